/*
 * Turns script text into a list of actions, each carrying the answers that belong to it.
 * ParseScript cuts the text into lines, trims them, and reads the first word in lower case to
 * choose between an answer, a label, an open or a plain command. An answer goes to the latest
 * action, or waits until the first one arrives. Parsing stops at the first malformed line, with
 * its number in the error.
 */
#include "host/VezaScript.h"

#include <cwctype>

namespace veza {
namespace {

std::wstring Trim(const std::wstring& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::iswspace(static_cast<wint_t>(s[b]))) ++b;
  while (e > b && std::iswspace(static_cast<wint_t>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::wstring Lower(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return s;
}

}  // namespace

bool ParseScript(const std::wstring& text, std::vector<ScriptAction>& actions, std::wstring& error) {
  std::vector<ScriptAnswer> pending;  // answers before the first action
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t nl = text.find(L'\n', pos);
    std::wstring line = text.substr(pos, nl == std::wstring::npos ? std::wstring::npos : nl - pos);
    pos = nl == std::wstring::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    // Left in place, the byte order mark would become part of the first word and hide a leading
    // "#".
    if (lineNo == 1 && !line.empty() && line[0] == L'\uFEFF') line.erase(0, 1);
    line = Trim(line);
    if (line.empty() || line[0] == L'#') continue;
    std::size_t sp = 0;
    while (sp < line.size() && !std::iswspace(static_cast<wint_t>(line[sp]))) ++sp;
    const std::wstring word = Lower(line.substr(0, sp));
    const std::wstring rest = Trim(line.substr(sp));
    auto answer = [&](ScriptAnswer::Kind k) -> bool {
      if (rest.empty()) {
        error = L"line " + std::to_wstring(lineNo) + L": '" + word + L"' needs a value";
        return false;
      }
      ScriptAnswer a{k, rest, lineNo};
      // An action already in the vector on entry would take the leading answers, so pass an empty
      // one.
      if (actions.empty()) pending.push_back(a);
      else actions.back().answers.push_back(a);
      return true;
    };
    if (word == L"answer") {
      if (!answer(ScriptAnswer::Prompt)) return false;
    } else if (word == L"pick") {
      if (!answer(ScriptAnswer::Pick)) return false;
    } else if (word == L"dialog") {
      if (!answer(ScriptAnswer::Dialog)) return false;
    } else if (word == L"msgbox") {
      if (!answer(ScriptAnswer::MessageBox)) return false;
    } else {
      ScriptAction a;
      a.line = lineNo;
      if (word == L"label") {
        a.kind = ScriptAction::Label;
        // Empty text means leaving the label, so a bare "label" and "label -" do the same.
        a.text = (rest == L"-") ? L"" : rest;
      } else if (word == L"open") {
        if (rest.empty()) {
          error = L"line " + std::to_wstring(lineNo) + L": 'open' needs a file";
          return false;
        }
        a.kind = ScriptAction::Open;
        a.text = rest;
      } else {
        a.kind = ScriptAction::Command;
        // The whole trimmed line is kept in its own letter case, parameters included.
        a.text = line;
      }
      if (actions.empty()) a.answers = std::move(pending);
      actions.push_back(std::move(a));
    }
  }
  if (actions.empty() && !pending.empty()) {
    error = L"line " + std::to_wstring(pending.front().line) + L": an answer without any command";
    return false;
  }
  return true;
}

}  // namespace veza
