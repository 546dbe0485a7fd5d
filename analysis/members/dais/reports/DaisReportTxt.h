#pragma once
// Section writers of the pile-cap reports: moments per basic combination and the pile reactions of the
// standard combinations. Each writes into an open report file.
#include <cstdio>

class CDais;

void WriteDaisMomentLegend(FILE* file);
void WriteDaisMomentLegend_EN(FILE* file);
/// Mx(+), My(+) in the cap's axes per basic combination for which the cap holds a result.
void WriteDaisMomentTable(FILE* file, const CDais& cap);
void WriteDaisMomentTable_EN(FILE* file, const CDais& cap);

void WriteDaisPileLegend(FILE* file);
void WriteDaisPileLegend_EN(FILE* file);
/// Standard non-seismic combinations ("W" marks wind ones under the wind switch), then seismic ones:
/// average, largest and smallest pile reaction against R with the two verdicts.
void WriteDaisPileSection(FILE* file, const CDais& cap);
void WriteDaisPileSection_EN(FILE* file, const CDais& cap);

/// Largest vertical capacity Ra over the definitions of the cap's piles; -1 without piles.
double DaisPileCapacity(const CDais& cap);
