/*
 * Files command objects by name and runs them when the command table calls back. A registration
 * puts its object in a shared map and adds the name to the table with one common callback. That
 * callback finds the object by the running command's name, asks the gate and the object whether it
 * may run, and wraps Do() in an undo step of the working database unless a step is already open or
 * the object opens its own.
 */
#include "w3n/w3nBaseCmd.h"

#include "framework/CommandFunc.h"
#include "w3n/w3nCmdAdministrator.h"
#include "w3n/w3nDbBlock.h"

#include <map>
#include <string>

namespace {

struct Registered {
  std::wstring name;
  w3nBaseCmd* command;
  std::uint16_t option;
};

// The map is built on first use, inside the first registration's constructor, so static
// registrations may come in whatever order their libraries load.
std::map<std::wstring, Registered>& Objects() {
  static std::map<std::wstring, Registered> objects;
  return objects;
}

// The table's callback for every command object: the running command's name picks the object.
void RunObject(WPARAM wParam, LPARAM lParam) {
  const CString name = CommandFunc::GetCurrentCommandName();
  if (!w3nCmdAdministrator::PassesCommandGate(name)) return;
  w3nBaseCmd* command = w3nRegistCommand::Find(name);
  // A destroyed registration leaves the map but is not taken out of the command table here, so a
  // run can find no object.
  if (command == nullptr) {
    CommandFunc::FailCommand((std::wstring(name.GetString()) + L": no command object").c_str());
    return;
  }
  if (!command->IsCommandValid()) {
    CommandFunc::FailCommand(L"");
    return;
  }
  // One run is one undo step under the command's name (a run that changes nothing leaves none).
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  const bool own = !db->IsRecordingUndo() && w3nRegistCommand::OptionOf(name) != w3nRegistCommand::kOwnUndoSteps;
  if (own) db->BeginUndoStep(name.GetString());
  try {
    command->Do(static_cast<std::uint64_t>(wParam), static_cast<std::int64_t>(lParam));
  } catch (...) {
    // The step is closed on an exception as well; otherwise recording would go on and later
    // commands would fall into this step.
    if (own) db->EndUndoStep();
    throw;
  }
  if (own) db->EndUndoStep();
}

}  // namespace

w3nRegistCommand::w3nRegistCommand(const wchar_t* name, w3nBaseCmd* command, std::uint16_t option) {
  m_key = w3nCmdAdministrator::NameKey(name);
  Objects()[m_key] = {name, command, option};
  CommandFunc::AddCommand(L"", name, &RunObject, option);
}

w3nRegistCommand::~w3nRegistCommand() { Objects().erase(m_key); }

w3nBaseCmd* w3nRegistCommand::Find(const wchar_t* name) {
  auto it = Objects().find(w3nCmdAdministrator::NameKey(name));
  return it == Objects().end() ? nullptr : it->second.command;
}

std::uint16_t w3nRegistCommand::OptionOf(const wchar_t* name) {
  auto it = Objects().find(w3nCmdAdministrator::NameKey(name));
  return it == Objects().end() ? 0 : it->second.option;
}

std::vector<std::wstring> w3nRegistCommand::Names() {
  std::vector<std::wstring> names;
  for (const auto& [key, r] : Objects()) names.push_back(r.name);
  return names;
}
