#pragma once

/// Command "dravo1": writes the design-result database on demand (result of SaveJcSQLiteDB).
int RunDravo1();
void Cmd_dravo1();
