#pragma once
// The modelling platform's command administrator: commands registered by name into the host's
// command table (no group, so the name alone runs them), and the working command stack.
#include "winapi/WinTypes.h"

#include <cstdint>
#include <string>

using w3nCmdEntry = void (*)();
using w3nCmdEntryEx = void (*)(std::uint64_t, std::int64_t);

/// The working command stack of the view: the running command and the commands pushed after it.
class w3nCmdViewHookStack {
 public:
  /// Ends the running command's interactive input (the text goes to the command line when not empty).
  void AbortCurrentCmd(const wchar_t* text);
  /// Starts a command by name after the running one (at once when none runs); 0 when queued.
  int PushCommand(const wchar_t* name);
};

class w3nCmdAdministrator {
 public:
  /// Makes a named command available: running the name calls entry; with entryEx, a run that
  /// carries two numbers (RunCmdFromName with wParam, lParam) calls entryEx with them. A name
  /// registered again keeps its first entries. The flags are kept in the table. True when added
  /// or already present.
  static bool AddCommand(const wchar_t* name, w3nCmdEntry entry, w3nCmdEntryEx entryEx, void* reserved1,
                         void* reserved2, std::uint16_t flags);
  static w3nCmdViewHookStack* GetWorkingHookStack();
  /// A check run before every registered command and command object (its name given); a command it
  /// refuses does not run. Null: none.
  static void SetCommandGate(bool (*gate)(const wchar_t* name));
  /// Whether the gate lets that command run (true without a gate); the command objects of
  /// w3nRegistCommand pass it as the registered commands do.
  static bool PassesCommandGate(const wchar_t* name);
  /// The key a command name is filed under, by commands and command objects alike: its upper case
  /// (a name runs whatever its case). Null gives an empty key.
  static std::wstring NameKey(const wchar_t* name);
  /// Number of AddCommand calls so far (tests).
  static int AddCommandCalls();
};
