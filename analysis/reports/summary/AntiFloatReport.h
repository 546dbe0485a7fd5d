#pragma once
// Anti-floating stability of every foundation region: resisting dead weight against the buoyancy, then with
// the uplift capacity of the region's piles.
#include <cstdio>

// Chinese report under the Chinese codes, English report (any edition), Chinese report under ACI 318M-14.
void WriteAntiFloatHeader(FILE* file);
void WriteAntiFloatRegions(FILE* file);
void WriteAntiFloatHeader_EN(FILE* file);
void WriteAntiFloatRegions_EN(FILE* file);
void WriteAntiFloatHeaderUS(FILE* file);
void WriteAntiFloatRegionsUS(FILE* file);

/// "QEL-F抗浮稳定性验算.out": an existing file is only shown; edition 2 hands over to the ACI form.
void ShowAntiFloatReport();
void ShowAntiFloatReportUS();
/// "QEL-F Anti-floating stability checking.out".
void ShowAntiFloatReport_EN();
/// Command "Txt_jckf": the host language chooses the report.
void Cmd_Txt_jckf();
