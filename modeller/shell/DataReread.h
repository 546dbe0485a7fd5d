#pragma once
// The data re-read ("dravo_read"): the model rebuilt from the host project's model database.

/// kind 1, 2 or 3; 1 when the drawing was rebuilt, 0 otherwise (a box says why).
int RereadData(int kind, int bWriteCombFactors);
