#pragma once
// The host's geology command, kept beside the geology file check: attaches a geological data file to
// the project's model database. The host finds the registration by name in this library.

/// Registers "Geology_Attach FILE" in the command table (a name registered again keeps its first entry).
extern "C" void RegisterGeologyCommands();
