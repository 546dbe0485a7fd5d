#pragma once
// Bending tables of a pile cap's book under the Chinese codes, one form for both languages.
#include <cstdio>

class CDais;
struct RunContext;

/// The bending sections: As' and As,min over b0 (per metre for a finite-element cap), Rs' over h0 and
/// Rs,min over the whole depth, in percent.
void WriteDaisGbSectTable(const RunContext& run, FILE* f, const CDais& cap, bool fea, bool en);
/// The governing bar of each direction: As per metre, Rs and the first step's Rs1 in percent, the
/// over-reinforcement verdict.
void WriteDaisGbBarTable(const RunContext& run, FILE* f, const CDais& cap, bool fea, bool en);
