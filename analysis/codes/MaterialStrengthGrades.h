#pragma once
// Rebar grade tables and the civil-defence factor shared by the strength formulas and the reads of
// the current model's strength rows.

// Member-design library codes of the rebar grade indexes 1 to 14.
inline constexpr int kRebarLibraryCode[14] = {1, 12, 2, 3, 13, 4, 14, 15, 31, 32, 33, 41, 42, 43};
// Default characteristic yield strengths fyk of the indexes 1 to 14.
inline constexpr float kRebarDefaultFyk[14] = {235, 300, 335, 400, 500, 400, 600, 630, 400, 500, 600, 280, 420, 520};

// Position 0 to 13 of a rebar grade index; any value outside 2 to 14 counts as index 1.
inline int RebarGradeSlot(int grade) { return grade >= 2 && grade <= 14 ? grade - 1 : 0; }

// Dynamic strength factor under civil-defence combinations (GB 50038-2005 Table 4.2.3).
double CivilDefenceFactor(int actionKind, int bySteel, int grade);
