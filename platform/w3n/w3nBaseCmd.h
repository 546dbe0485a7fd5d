#pragma once
// Command objects of the modelling platform: objects registered under a name at library load and
// run when the name is run (the command table of CommandFunc).
#include "w3n/w3nUniqueID.h"

#include <cstdint>
#include <string>
#include <vector>

class w3nBaseCmd {
 public:
  virtual ~w3nBaseCmd() = default;
  /// 0 refuses the command (it fails).
  virtual int IsCommandValid() { return 1; }
  /// The platform starts a command here; the base runs Do().
  virtual void Do(std::uint64_t, std::int64_t) { Do(); }
  virtual void Do() {}
  virtual void Undo() {}
  virtual void Redo() {}
  virtual void FreeMemory(std::vector<w3nUniqueID>&) {}
};

/// A static registration: the object runs under the name until the registration is destroyed.
/// One run is one undo step under the command's name, except with option 5: such an object
/// opens its own steps (w3nDbAdministrator::BeginReadyUndo). The option goes to the command table.
class w3nRegistCommand {
 public:
  static constexpr std::uint16_t kOwnUndoSteps = 5;
  w3nRegistCommand(const wchar_t* name, w3nBaseCmd* command, std::uint16_t option = 0);
  ~w3nRegistCommand();
  w3nRegistCommand(const w3nRegistCommand&) = delete;
  w3nRegistCommand& operator=(const w3nRegistCommand&) = delete;
  /// The object registered under a name (letter case ignored), null when none.
  static w3nBaseCmd* Find(const wchar_t* name);
  /// The option of a registration (letter case ignored), 0 when none.
  static std::uint16_t OptionOf(const wchar_t* name);
  /// Names of the registered objects, as registered, in name order.
  static std::vector<std::wstring> Names();

 private:
  std::wstring m_key;
};
