#pragma once
// Balance check of the analysis: load put on the foundation against the reactions, per load case.
#include <cstdio>

struct RunContext;

/// Relative error cell: "%.1f%%" of diff / load × 100 when |load| > 100 kN, else "-".
void FormatRelativeError(double load, double diff, char* text, int size);

// Chinese report "QEL-F平衡校核.out", in writing order.
void WriteBalanceHeader(FILE* file);
void WriteBalanceIntegral(const RunContext& run, FILE* file);
void WriteBalanceNonlinear(const RunContext& run, FILE* file);
void WriteBalanceFsbOnIntegral(const RunContext& run, FILE* file);
void WriteBalanceSeparate(const RunContext& run, FILE* file);
void WriteBalanceFsbOnSeparate(const RunContext& run, FILE* file);
void WriteBalanceFsb(const RunContext& run, FILE* file);

// English report "QEL-F Balance Check.out": the Chinese report's sections, rows and numbers.
void WriteBalanceHeader_EN(FILE* file);
void WriteBalanceIntegral_EN(const RunContext& run, FILE* file);
void WriteBalanceNonlinear_EN(const RunContext& run, FILE* file);
void WriteBalanceFsbOnIntegral_EN(const RunContext& run, FILE* file);
void WriteBalanceSeparate_EN(const RunContext& run, FILE* file);
void WriteBalanceFsbOnSeparate_EN(const RunContext& run, FILE* file);
void WriteBalanceFsb_EN(const RunContext& run, FILE* file);

/// The cases out of balance and the loads on no member, when there are any.
void WriteBalanceWarnings(const RunContext& run, FILE* file, bool english);

/// Chinese report: an existing file is only shown when show is non-zero; otherwise written anew
/// (and shown when show is non-zero).
void ShowBalanceCheckReport(const RunContext& run, int show);
/// English report, with the Chinese report's show logic.
void ShowBalanceCheckReport_EN(const RunContext& run, int show = 1);
