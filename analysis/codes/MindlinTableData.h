#pragma once
// Compiled JGJ 94-2008 Appendix F tables (ν = 0.35, pile diameter considered), made at build time
// from data/code-tables. Cell (l/d index i, m index j, n index k) is number (i·30 + j)·13 + k.
constexpr int kMindlinCells = 12 * 30 * 13;
extern const double kMindlinIpData[kMindlinCells];
extern const double kMindlinIsrData[kMindlinCells];
extern const double kMindlinIstData[kMindlinCells];
