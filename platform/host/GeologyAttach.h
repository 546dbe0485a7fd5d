#pragma once
// The host's geology command: attaches a geological data file to the project's model database.

/// Registers "Geology_Attach FILE" in the command table (once; later calls do nothing).
void RegisterGeologyCommands();
