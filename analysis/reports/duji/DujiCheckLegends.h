#pragma once
// Legend boxes of the punching, shear and local-compression chapters of the isolated-footing reports,
// by code edition (0 Chinese codes, 1 EC2, 2 ACI 318M-14) and language; each ends with an empty line. The
// punching and shear legends of the Chinese codes are the book's (CDujiTxt, CDujiTxt_EN).
#include <cstdio>

/// EC2 and ACI; punchCount: the record's punching count (ACI writes only the empty line unless it is
/// above 0).
void WriteDujiPunchLegendOf(FILE* file, int edition, bool en, int punchCount);
/// EC2 shear at the column face (EN 1992-1-1 6.4.5(3)).
void WriteDujiDirectShearLegendEU(FILE* file, bool en);
/// EC2 and ACI.
void WriteDujiShearLegendOf(FILE* file, int edition, bool en);
void WriteDujiCompressLegendOf(FILE* file, int edition, bool en);
