#pragma once
// Combinations without high water and civil defence under which nodes of the finite-element model lift off,
// in projects whose springs differ in tension and compression.
#include <cstdio>

void WriteUpliftReport(FILE* file);
void WriteUpliftReport_EN(FILE* file);

/// "QEL-F非人防高水组合上抬验算.out" and its English twin: an existing file is only shown.
void ShowUpliftReport();
void ShowUpliftReport_EN();
/// Command "Txt_Uplift": the host language chooses the report.
void Cmd_Txt_Uplift();
