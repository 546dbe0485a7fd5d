#pragma once
// The modeller's command table: 108 registrations under 107 names (namesake: analysis/shell/CommandTable.h).

/// Registers every command with the platform; returns the number of registrations made.
int RegisterModellerCommands();
