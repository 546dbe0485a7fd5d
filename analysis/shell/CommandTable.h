#pragma once
// The analysis plug-in's command table (the modeller's own: modeller/shell/CommandTable.h).
#include "framework/CommandFunc.h"

class PluginBase;

/// One registration of the plug-in's command table. `family` is the kind of callback: A
/// analysis request, V result view, C check picture or result tool, R report, S picture
/// saving, P script, T code-table generator, H hidden parameter, M viewers and folders.
/// A null callback is a command whose routine is not in this build; it is not registered.
/// `description`: what the command does, in one line (the host lists it).
struct CommandTableEntry {
  const wchar_t* name;
  UINT flags;
  char family;
  CommandCallback callback;
  const wchar_t* description;
};

constexpr UINT kCmdFlagsUsual = 0x1800000;
constexpr UINT kCmdFlagsOther = 0x1000000;

/// The command table in registration order (259 registrations, "SetGroup" twice).
const CommandTableEntry* GetCommandTable(int& count);

/// Whether the command shows or uses results, so that data generation and analysis (or the reload
/// of stored results) must come first: result views, check pictures and tools, reports (but the
/// hidden-command list and the test meshes), the result database, saving and redesigning results.
bool CommandNeedsResults(const CommandTableEntry& entry);

/// Registers every entry with a callback under the plug-in's group (asked of the plug-in
/// before each call) with the arguments "", null, -1, null, with its description and whether it
/// needs results; returns the last result (0 when nothing was registered).
int RegisterCommandEntries(PluginBase& plugin, const CommandTableEntry* table, int count);
