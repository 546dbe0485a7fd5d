#pragma once
// Anti-floating stability of every foundation region: resisting dead weight against the buoyancy, then with
// the uplift capacity of the region's piles.
#include <cstdio>

struct RunContext;

// Chinese report under the Chinese codes, English report (any edition), Chinese report under ACI 318M-14.
void WriteAntiFloatHeader(FILE* file);
void WriteAntiFloatRegions(const RunContext& run, FILE* file);
void WriteAntiFloatHeader_EN(FILE* file);
void WriteAntiFloatRegions_EN(const RunContext& run, FILE* file);
void WriteAntiFloatHeaderUS(FILE* file);
void WriteAntiFloatRegionsUS(const RunContext& run, FILE* file);

/// "QEL-F抗浮稳定性验算.out": an existing file is only shown; edition 2 hands over to the ACI form.
void ShowAntiFloatReport(const RunContext& run);
void ShowAntiFloatReportUS(const RunContext& run);
/// "QEL-F Anti-floating stability checking.out".
void ShowAntiFloatReport_EN(const RunContext& run);
