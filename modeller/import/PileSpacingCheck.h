#pragma once
// The pile-spacing question asked when the modeller's label is left.

/// When two piles (single piles and the piles of caps alike) stand closer, centre to centre,
/// than the larger one's diameter, asks "工程中有桩相距太近！是否调整？…" (caption "相交检测",
/// Yes/No), stores the answer (6 Yes, 7 No) and returns 1; else 0, answer unchanged.
int CheckPileSpacing(int& answer);
