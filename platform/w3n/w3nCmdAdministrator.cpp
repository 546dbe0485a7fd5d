/*
 * Keeps plain and argument entries by upper-case name and registers each new name in the host's
 * command table with one shared callback. When the table runs a name, the callback asks the gate,
 * then takes the argument entry if the run carries numbers and such an entry is filed, else the
 * plain one. The stack object holds no state of its own and passes its calls on to CommandFunc.
 */
#include "w3n/w3nCmdAdministrator.h"

#include "framework/CommandFunc.h"
#include "winapi/TextCodec.h"

#include <map>
#include <string>

namespace {

// Argument entries by upper-case name; the table's callback forwards the two numbers.
std::map<std::wstring, w3nCmdEntryEx>& ExEntries() {
  static std::map<std::wstring, w3nCmdEntryEx> entries;
  return entries;
}

std::map<std::wstring, w3nCmdEntry>& PlainEntries() {
  static std::map<std::wstring, w3nCmdEntry> entries;
  return entries;
}

int g_addCalls = 0;

// One trampoline serves every registered name: the table calls it with the numbers of the run;
// the running command's name picks the entry.
bool (*g_gate)(const wchar_t*) = nullptr;

void Dispatch(WPARAM wParam, LPARAM lParam) {
  // The gate gets the name as the table gives it, not the upper-case key, so a gate that compares
  // names has to deal with letter case itself.
  if (!w3nCmdAdministrator::PassesCommandGate(CommandFunc::GetCurrentCommandName().GetString())) return;
  const std::wstring name = w3nCmdAdministrator::NameKey(CommandFunc::GetCurrentCommandName().GetString());
  // A run with the numbers 0 and 0 cannot be told from one without numbers and goes to the plain
  // entry.
  if (wParam != 0 || lParam != 0) {
    auto ex = ExEntries().find(name);
    if (ex != ExEntries().end() && ex->second != nullptr) {
      ex->second(static_cast<std::uint64_t>(wParam), static_cast<std::int64_t>(lParam));
      return;
    }
  }
  auto it = PlainEntries().find(name);
  if (it != PlainEntries().end() && it->second != nullptr) it->second();
}

}  // namespace

std::wstring w3nCmdAdministrator::NameKey(const wchar_t* name) {
  return WideUpper(name ? name : L"");
}

bool w3nCmdAdministrator::AddCommand(const wchar_t* name, w3nCmdEntry entry, w3nCmdEntryEx entryEx, void*, void*,
                                     std::uint16_t flags) {
  // Counted before the checks, so refused and repeated names count too.
  ++g_addCalls;
  if (name == nullptr || *name == 0) return false;
  const std::wstring key = NameKey(name);
  if (PlainEntries().count(key)) return true;
  // Filed even when entry is null, because this map is what marks a name as registered.
  PlainEntries()[key] = entry;
  if (entryEx != nullptr) ExEntries()[key] = entryEx;
  return CommandFunc::AddCommand(L"", name, &Dispatch, flags) == 0;
}

int w3nCmdAdministrator::AddCommandCalls() { return g_addCalls; }

void w3nCmdAdministrator::SetCommandGate(bool (*gate)(const wchar_t*)) { g_gate = gate; }

bool w3nCmdAdministrator::PassesCommandGate(const wchar_t* name) { return g_gate == nullptr || g_gate(name); }

w3nCmdViewHookStack* w3nCmdAdministrator::GetWorkingHookStack() {
  static w3nCmdViewHookStack stack;
  return &stack;
}

void w3nCmdViewHookStack::AbortCurrentCmd(const wchar_t* text) {
  if (text != nullptr && *text != 0) CommandFunc::RefPrint(text);
  CommandFunc::AbortCurrentInteractive();
}

int w3nCmdViewHookStack::PushCommand(const wchar_t* name) { return CommandFunc::PushCommand(name); }
