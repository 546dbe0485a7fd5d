#pragma once
// The veza script: one action per line (a command, "label NAME", "open FILE"); the lines
// "answer", "pick", "dialog" and "msgbox" that follow an action are its scripted answers
// (answers before the first action go to it); "#" starts a comment line.
#include <string>
#include <vector>

namespace veza {

struct ScriptAnswer {
  enum Kind { Prompt, Pick, Dialog, MessageBox } kind;
  std::wstring text;
  int line = 0;
};

struct ScriptAction {
  enum Kind { Command, Label, Open } kind = Command;
  std::wstring text;  // command with its parameters, label name or file path
  int line = 0;       // 0 for actions given on the command line
  std::vector<ScriptAnswer> answers;
};

/// Parses script text (UTF-8 lines); false with a message for a malformed line.
bool ParseScript(const std::wstring& text, std::vector<ScriptAction>& actions, std::wstring& error);

}  // namespace veza
