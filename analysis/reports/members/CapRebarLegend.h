#pragma once
// Reinforcement legend of the pile-cap books, shared with the footing books of the plate-analysed footings.
#include <cstdio>

/// The governing-reinforcement legend box (As, Rs, Rs1, Rs,max of 4 %), then an empty line.
void WriteDaisRebarLegend(FILE* file);
