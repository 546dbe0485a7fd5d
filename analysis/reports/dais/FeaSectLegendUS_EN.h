#pragma once
// Legend of the bending-section table of a member designed on 1 m strips under ACI 318M-14, English.
#include <cstdio>

/// The 107-column box: the minimum-ratio clauses, the symbols and the Rs,min formulas, then an empty line.
void WriteFeaSectLegendUS_EN(FILE* file);
