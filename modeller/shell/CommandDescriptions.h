#pragma once

/// Gives every command of the modelling plug-in its one-line description for the host's listing;
/// run once the commands and command objects are registered.
void DescribeModellerCommands();
/// Whether the command works on the members read by "dravo_read" (false for a name not listed).
bool ModellerCommandNeedsModel(const wchar_t* name);
