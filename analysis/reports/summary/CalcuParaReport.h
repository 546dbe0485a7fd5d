#pragma once
// Calculation-parameter report "QEL-F计算参数.out" / "QEL-F Paremeter.out" of the run's model.
#include <cstdio>

struct RunContext;

void WriteParaHeader(FILE* file, bool english);
void WriteParaGeneral(const RunContext& run, FILE* file, bool english);
void WriteParaSettle(const RunContext& run, FILE* file, bool english);
void WriteParaFea(const RunContext& run, FILE* file, bool english);
void WriteParaMaterial(const RunContext& run, FILE* file, bool english);
/// Chinese only: quasi-permanent, standard, then basic combinations.
void WriteParaCombinations(const RunContext& run, FILE* file);
void WriteParaMemberCounts(const RunContext& run, FILE* file, bool english);

/// Chinese report: an existing file is only shown when show is non-zero; otherwise written anew.
void ShowCalcuParaReport(const RunContext& run, int show);
/// English report: shown when it exists, else written and shown.
void ShowCalcuParaReport_EN(const RunContext& run);
