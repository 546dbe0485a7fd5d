#pragma once

/// Gives every command of the modelling plug-in its one-line description for the host's listing;
/// run once the commands and command objects are registered.
void DescribeModellerCommands();
