#pragma once
// Parameters written back into the project's model database.

/// Stores "nGrid_Mark_New" (section "JcPara") as "1" or "0" in the "CalPara" table of the project's
/// "Dravo_0.MDB"; 0 when the database cannot be opened or written.
int SetGridMarkNew(int value);
