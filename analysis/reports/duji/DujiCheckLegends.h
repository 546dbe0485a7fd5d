#pragma once
// Legend boxes of the punching, shear and local-compression chapters of the isolated-footing reports,
// by code edition (0 Chinese codes, 1 EC2, 2 ACI 318M-14) and language; each ends with an empty line.
#include <cstdio>

/// punchCount: the record's punching count (GB and ACI: -1 rigid angle, 0 punching members; the GB box
/// of the members for 0, ACI writes only the empty line unless the count is above 0).
void WriteDujiPunchLegendOf(FILE* file, int edition, bool en, int punchCount);
/// EC2 shear at the column face (EN 1992-1-1 6.4.5(3)).
void WriteDujiDirectShearLegendEU(FILE* file, bool en);
/// GB: codeChoice 5 is DBJ50-047-2016; coefficient the shear coefficient; squareCut 0 adds the line that
/// square footings are not checked.
void WriteDujiShearLegendOf(FILE* file, int edition, bool en, int codeChoice, double coefficient, int squareCut);
void WriteDujiCompressLegendOf(FILE* file, int edition, bool en);
