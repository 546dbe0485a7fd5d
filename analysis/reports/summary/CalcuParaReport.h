#pragma once
// Calculation-parameter report "QEL-F计算参数.out" / "QEL-F Paremeter.out" of the run's model.
#include <cstdio>

struct RunContext;

void WriteParaHeader(FILE* file, bool english);
void WriteParaGeneral(const RunContext& run, FILE* file, bool english);
void WriteParaSettle(const RunContext& run, FILE* file, bool english);
void WriteParaFea(const RunContext& run, FILE* file, bool english);
void WriteParaMaterial(const RunContext& run, FILE* file, bool english);
/// Quasi-permanent, standard, then basic combinations (English: their formulas in English words).
void WriteParaCombinations(const RunContext& run, FILE* file, bool english = false);
void WriteParaMemberCounts(const RunContext& run, FILE* file, bool english);

/// Chinese report: an existing file is only shown when show is non-zero; otherwise written anew.
void ShowCalcuParaReport(const RunContext& run, int show);
/// English report "QEL-F Paremeter.out", with the Chinese report's show logic.
void ShowCalcuParaReport_EN(const RunContext& run, int show = 1);
