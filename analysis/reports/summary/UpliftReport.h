#pragma once
// Combinations without high water and civil defence under which nodes of the finite-element model lift off,
// in projects whose springs differ in tension and compression.
#include <cstdio>

class CBaseModel;
struct RunContext;

/// The nodes of model lifting under its combinations (their combination results are made and dropped).
void WriteUpliftReport(CBaseModel& model, FILE* file);
void WriteUpliftReport_EN(CBaseModel& model, FILE* file);

/// "QEL-F非人防高水组合上抬验算.out" and its English twin: an existing file is only shown.
void ShowUpliftReport(const RunContext& run);
void ShowUpliftReport_EN(const RunContext& run);
