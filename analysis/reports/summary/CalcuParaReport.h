#pragma once
// Calculation-parameter report "QEL-F计算参数.out" / "QEL-F Paremeter.out".
#include <cstdio>

void WriteParaHeader(FILE* file, bool english);
void WriteParaGeneral(FILE* file, bool english);
void WriteParaSettle(FILE* file, bool english);
void WriteParaFea(FILE* file, bool english);
void WriteParaMaterial(FILE* file, bool english);
/// Chinese only: quasi-permanent, standard, then basic combinations.
void WriteParaCombinations(FILE* file);
void WriteParaMemberCounts(FILE* file, bool english);

/// Chinese report: an existing file is only shown when show is non-zero; otherwise written anew.
void ShowCalcuParaReport(int show);
/// English report: shown when it exists, else written and shown.
void ShowCalcuParaReport_EN();
