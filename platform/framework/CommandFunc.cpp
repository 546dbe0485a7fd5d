/*
 * Keeps the command table and runs commands without a window: input comes from scripted answers,
 * while the view, progress and PDF pages are plain state plus log lines. ExecuteTopLevel hands a
 * line to RunCaught, which turns exceptions and reported failures into a status around RunNow, and
 * then drains the lines PushCommand queued meanwhile. The input methods all take their text
 * through Ask and refuse a malformed one through BadAnswer. Nearly everything is held in the
 * single State behind S(), which has no lock, so calls must come from one thread at a time. A
 * command has to be added before SetCommandInfo or a run can find it.
 */
#include "framework/CommandFunc.h"
#include "framework/DraftingAids.h"
#include "framework/PickInput.h"

#include "classlib/CException.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "graphics/DrawingHitTest.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxDynamicDraw.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <cwctype>
#include <deque>
#include <exception>
#include <sstream>

namespace {

// One registered command. Exactly one of the two callbacks is set, because each AddCommand
// overload passes null for the other and AddEntry refuses an entry with neither.
struct Entry {
  kovcmd::CommandEntry info;
  std::wstring key;  // upper-case identifier
  // Upper-case bare name, the fallback Find uses when no full identifier matches.
  std::wstring nameKey;
  CommandCallback plain = nullptr;
  CommandCallbackEx withArgs = nullptr;
};

// A command in progress; params is what followed the identifier on its line, kept so that the
// command can fetch it through GetScriptParamString.
struct Running {
  std::wstring id;
  std::wstring params;
};

struct State {
  int floorIndex = 0;
  // In order of registration, which decides between two commands that share a bare name.
  std::vector<Entry> table;
  std::vector<std::pair<std::wstring, CommandFunc::CommandPrologue>> prologues;  // upper-case group
  std::vector<Running> stack;  // nested RunCommand calls
  std::wstring lastFailure;     // reason given to the last FailCommand that gave one
  // Command lines queued while another command runs; ExecuteTopLevel takes them from the front, so
  // they run in the order they were pushed.
  std::deque<std::wstring> pushed;
  // Run once after the current top-level command and then dropped; a command that wants the call
  // again must register again.
  std::vector<std::function<void()>> endCallbacks;
  std::vector<std::uint64_t> selectSet;
  int abortCount = 0;
  // progress
  bool progressShown = false;
  int progressLower = 0, progressUpper = 100, progressPos = 0;
  // view switches
  int showLineWidth = 0, scaleOfLineWidth = 1, preSelect = 1, propertyBar = 1, selectByTab = 0;
  // True between BeginPDFPage and the first RenderPDF; RenderPDF refuses to print without it.
  bool pdfPageOpen = false;
  // drafting aids of interactive input
  int objectSnap = 1, objectTrack = 1, polarTrack = 1;
  // the view: its centre in the drawing and drawing units per screen pixel
  double viewX = 0.0, viewY = 0.0, unitsPerPixel = CommandFunc::kDefaultUnitsPerPixel;
};

// Built on first use, so commands can be registered from static initialisers in other translation
// units whatever their order.
State& S() {
  static State s;
  return s;
}

// Lets callers pass null for an optional text: it becomes an empty string, where constructing a
// wstring from null would be undefined.
std::wstring Str(const wchar_t* s) { return s ? s : L""; }

std::wstring TrimW(const std::wstring& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::iswspace(static_cast<wint_t>(s[b]))) ++b;
  while (e > b && std::iswspace(static_cast<wint_t>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// The result points into the table and is good only until an entry is added or removed. Matching
// ignores letter case.
const Entry* Find(const std::wstring& id) {
  const std::wstring key = WideUpper(id);
  for (const auto& e : S().table)
    if (e.key == key) return &e;
  // A second pass, not a second test in the first loop: a full identifier must win over another
  // command's bare name even when that other command was registered earlier.
  for (const auto& e : S().table)
    if (e.nameKey == key) return &e;
  return nullptr;
}

bool IsHostCommand(const std::wstring& id) {
  const std::wstring k = WideUpper(id);
  return k == L"_REDRAW" || k == L"_REGEN" || k == L"ZOOMALL" || k == L"_ZOOMALL";
}

// Cuts at the first blank after the identifier. "  LINE  1,2  3 " gives "LINE" and "1,2  3": the
// ends are trimmed, blanks inside the parameters stay. An empty line gives two empty strings.
void SplitIdParams(const std::wstring& line, std::wstring& id, std::wstring& params) {
  std::wstring t = TrimW(line);
  std::size_t sp = 0;
  while (sp < t.size() && !std::iswspace(static_cast<wint_t>(t[sp]))) ++sp;
  id = t.substr(0, sp);
  params = TrimW(t.substr(sp));
}

// Returns 1 for a missing name or callback. A duplicate returns 0 like a fresh entry, so
// registering the same command twice is harmless but does not replace the callback.
int AddEntry(const wchar_t* group, const wchar_t* name, CommandCallback plain, CommandCallbackEx withArgs, UINT flags) {
  if (!name || !*name || (!plain && !withArgs)) return 1;
  Entry e;
  e.info.group = Str(group);
  e.info.name = name;
  e.info.flags = flags;
  e.key = WideUpper(e.info.Id());
  e.nameKey = WideUpper(e.info.name);
  for (const auto& old : S().table)
    if (old.key == e.key) return 0;  // the first registration stands
  e.plain = plain;
  e.withArgs = withArgs;
  S().table.push_back(std::move(e));
  return 0;
}

// Runs one command inside the current call; exceptions pass through.
void HostSave();

// Returns 1 only for an identifier nobody knows. A command that fails still gives 0; its failure
// shows in the headless failure count, which RunCaught compares, or as an exception.
int RunNow(const std::wstring& idAndParams, WPARAM w, LPARAM l) {
  std::wstring id, params;
  SplitIdParams(idAndParams, id, params);
  if (WideUpper(id) == L"_SAVE") {
    HostSave();
    return 0;
  }
  if (IsHostCommand(id)) {
    GraphicFunc::Regen();
    // "zoomall" also fits the view to what is shown; an empty drawing leaves it as it is.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Only the two zoomall spellings contain this text, so _REDRAW and _REGEN stop after the
    // regeneration.
    if (WideUpper(id).find(L"ZOOMALL") != std::wstring::npos && drawing::ShownExtents(drawing::Current(), x0, y0, x1, y1))
      CommandFunc::ZoomWindow(x0, y0, x1, y1);
    return 0;
  }
  const Entry* e = Find(id);
  if (!e) return 1;
  // Copied out before anything is called: the prologue or the command may add or remove entries,
  // which would leave e dangling.
  CommandCallback plain = e->plain;
  CommandCallbackEx withArgs = e->withArgs;
  CommandFunc::CommandPrologue prologue = nullptr;
  // The prologue guards only the outermost command. A command started from within another finds
  // the stack filled and runs without one.
  if (S().stack.empty())
    for (const auto& [group, fn] : S().prologues)
      if (group == WideUpper(e->info.group)) prologue = fn;
  const std::wstring name = e->info.name;
  // Pushed before the prologue runs, so that the prologue can already ask for the current
  // command's name and parameters.
  S().stack.push_back({e->info.Id(), params});
  // Pops on every way out, a refused prologue and an exception included; otherwise
  // IsCommandRunning would stay true and later commands would skip their prologue.
  struct Pop {
    ~Pop() { S().stack.pop_back(); }
  } pop;
  // A prologue that returns false stops the command. That counts as a reported failure, not as an
  // unknown command, hence the 0.
  if (prologue != nullptr && !prologue(name.c_str())) {
    headless::ReportFailure();
    return 0;
  }
  if (plain) plain();
  else withArgs(w, l);
  return 0;
}

// Answer of an interactive input, logged; false when unanswered or cancelled.
bool Ask(headless::Kind kind, const wchar_t* prompt, const wchar_t* tag, std::wstring& answer) {
  const std::wstring p = Str(prompt);
  // No answer waiting is treated like a cancel, so a run without a user never blocks here.
  if (!headless::PopAnswer(kind, answer)) {
    headless::Log(std::wstring(L"[") + tag + L"] " + p + L" -> cancelled (no answer)");
    return false;
  }
  // Trimmed before the cancel words are compared, so " esc " cancels as well. An answer that is
  // empty after trimming still returns true, and the caller has to judge it.
  answer = TrimW(answer);
  std::wstring k = WideUpper(answer);
  if (k == L"CANCEL" || k == L"ESC") {
    headless::Log(std::wstring(L"[") + tag + L"] " + p + L" -> cancelled (script)");
    return false;
  }
  headless::Log(std::wstring(L"[") + tag + L"] " + p + L" -> " + answer);
  return true;
}

// The host's save of the current drawing: the drawing has no file of its own here, so the file
// name is asked for (a prompt answer); unanswered, nothing is saved.
void HostSave() {
  std::wstring path;
  if (!Ask(headless::Kind::Prompt, QGetLanguageCode() == 1 ? L"Drawing file name" : L"图形文件名", L"prompt", path) ||
      path.empty())
    return;
  if (GraphicFunc::SaveAs(path.c_str()) == 0)
    headless::Log(L"[drawing] saved " + path);
  else
    headless::Log(L"[drawing] " + path + L" not saved: " + GraphicFunc::LastErrorMessage());
}

// A prompt answer of the wrong form cancels the prompt and fails the command.
// The refusal of an answer in the session's language ("is not a point" and the like, English).
void BadAnswer(const std::wstring& answer, const wchar_t* what) {
  // A line number of 0 or less means there is none to show, and the log then leaves it out.
  const int line = headless::LastAnswerLine();
  if (QGetLanguageCode() == 1) {
    headless::Log(L"[prompt] '" + answer + L"' " + what + L": cancelled" +
                  (line > 0 ? L" (script line " + std::to_wstring(line) + L")" : std::wstring()));
  } else {
    // Looked up by the exact English phrase. A new phrase passed as what needs a row here, or it
    // appears in English inside the Chinese message.
    static const std::pair<const wchar_t*, const wchar_t*> kChinese[] = {
        {L"is not a point (at X,Y)", L"不是一个点(at X,Y)"}, {L"is not a point", L"不是一个点"},
        {L"is not an integer", L"不是整数"}, {L"is not a number", L"不是数"}};
    std::wstring why = what;
    for (const auto& [en, zh] : kChinese)
      if (why == en) why = zh;
    headless::Log(L"[prompt] “" + answer + L"”" + why + L"：已取消" +
                  (line > 0 ? L"（脚本第" + std::to_wstring(line) + L"行）" : std::wstring()));
  }
  headless::ReportFailure();
}

// The whole text must be used up, so "12mm" and an empty text fail. The result does not depend on
// the locale: the decimal sign is always a point.
bool ParseDouble(const std::wstring& w, double& v) {
  std::string a = WideToUtf8(TrimW(w));
  // from_chars takes a leading minus but not a plus, so "+5" would be refused without this.
  if (!a.empty() && a[0] == '+') a.erase(0, 1);
  auto r = std::from_chars(a.data(), a.data() + a.size(), v);
  // No infinity, NaN or a magnitude beyond every length, load or stiffness the commands take.
  return r.ec == std::errc() && r.ptr == a.data() + a.size() && std::isfinite(v) && std::fabs(v) <= 1e15;
}

// Whether the text reads as a number at all (infinity and NaN included): not a key word.
bool ReadsAsNumber(const std::wstring& w) {
  // The error code is left out of the test on purpose: for "1e999" from_chars reports out of range
  // but still consumes all the text, so it counts as a number. GetPointOrWord then refuses it
  // instead of taking it for a key word.
  std::string a = WideToUtf8(TrimW(w));
  if (!a.empty() && (a[0] == '+' || a[0] == '-')) a.erase(0, 1);
  double v = 0;
  auto r = std::from_chars(a.data(), a.data() + a.size(), v);
  return !a.empty() && r.ptr == a.data() + a.size();
}

// A point of the plan (mm): both coordinates within 1e9 mm (1000 km) of the origin.
bool ParsePlanCoordinate(const std::wstring& w, double& v) { return ParseDouble(w, v) && std::fabs(v) <= 1e9; }

// Plain decimal digits only: from_chars for an unsigned type accepts no sign, and a value beyond
// 64 bits fails.
bool ParseId(const std::wstring& w, std::uint64_t& v) {
  std::string a = WideToUtf8(TrimW(w));
  auto r = std::from_chars(a.data(), a.data() + a.size(), v);
  return !a.empty() && r.ec == std::errc() && r.ptr == a.data() + a.size();
}

// Blanks and commas both separate, and runs of them count as one: "at 1, 5" gives "at", "1", "5".
// Empty tokens are never produced, so a caller that cares about the commas themselves needs
// CoordinateCount.
std::vector<std::wstring> Tokens(const std::wstring& s) {
  std::vector<std::wstring> out;
  std::wstring cur;
  for (wchar_t c : s) {
    if (std::iswspace(static_cast<wint_t>(c)) || c == L',') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// "xdata:NAME=A/B/...": the first entity that passes the filter and whose extended-data set NAME (letter
// case ignored) holds A, B, ... as its first values in order (a number compares as a number), as a user
// would click the member.
bool PickByXData(const std::wstring& token, const huxCondition* filter, std::uint64_t& id) {
  static const std::wstring kPrefix = L"xdata:";
  if (token.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  const std::size_t eq = token.find(L'=', kPrefix.size());
  // Both a missing "=" and an empty set name are refused.
  if (eq == std::wstring::npos || eq == kPrefix.size()) return false;
  const std::wstring name = token.substr(kPrefix.size(), eq - kPrefix.size());
  huxCondition match = filter != nullptr ? *filter : huxCondition();
  int item = 0;
  // Each turn takes one value between slashes, and item is its position in the set. "xdata:M=B/3"
  // demands "B" at item 0 and the number 3 at item 1.
  for (std::size_t start = eq + 1;; ++item) {
    const std::size_t slash = token.find(L'/', start);
    const std::wstring value = token.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start);
    // An empty value, as in "A//B" or after a closing slash, refuses the whole token; it is not a
    // wildcard for that position.
    if (value.empty()) return false;
    std::uint64_t number = 0;
    const huxXData data = ParseId(value, number) ? huxXData(static_cast<long long>(number)) : huxXData(value);
    // The conditions are joined by "and" on top of the caller's filter, so an entity must pass the
    // filter and match every value.
    match = match & hucCompareXData(name.c_str(), item, L"==", data);
    if (slash == std::wstring::npos) break;
    start = slash + 1;
  }
  huxSelection found;
  GraphicFunc::FilterEntities(match, found);
  if (found.empty()) return false;
  // Several entities may match; the first in the selection's order is taken.
  id = found[0];
  return true;
}

// The number of tokens from token `first` on that are joined by commas (blanks around them allowed),
// as Tokens splits the text.
std::size_t CoordinateCount(const std::wstring& s, std::size_t first) {
  // In "at 1,5,6000" with first = 1 the count is 3. In "at 1,5 77" it is 2, since no comma stands
  // before 77, which PickIds can then read as an entity id.
  std::size_t token = 0, count = 0;
  bool inToken = false, comma = false;
  for (wchar_t c : s) {
    const bool sep = std::iswspace(static_cast<wint_t>(c)) || c == L',';
    if (!sep && !inToken) {
      if (token >= first) {
        // The first counted token needs no comma before it; each later one does, and the first
        // without ends the run.
        if (count > 0 && !comma) break;
        ++count;
      }
      ++token;
      comma = false;
    }
    if (sep && c == L',') comma = true;
    inToken = !sep;
  }
  return count;
}

// Word of the last pick or prompt answer that named a key instead of entities or a point.
std::wstring& LastInputWord() {
  static std::wstring word;
  return word;
}

// "at X,Y": the topmost shown entity at the point on an unlocked layer that the filter takes.
bool PickAt(double x, double y, const huxCondition* filter, std::uint64_t& id) {
  // An empty condition stands in for a missing filter. It has to outlive the EntityAt call,
  // because the lambda tests through a reference to it.
  const huxCondition all;
  const huxCondition& f = filter ? *filter : all;
  id = drawing::EntityAt(drawing::Current(), x, y, kovpick::kPickRadius,
                         [&f](std::uint64_t candidate) { return f.Test(candidate); });
  // Id 0 means that nothing was hit.
  return id != 0;
}

// given tells a real point at 0,0 from no point at all.
struct PickPoint {
  bool given = false;
  double x = 0, y = 0;
};

PickPoint& LastPickPoint() {
  static PickPoint point;
  return point;
}

// Shared by all the pick methods. Returns CMD_INPUT_CANCEL for a cancelled or malformed answer,
// CMD_INPUT_MISS when no entity was taken, and 0 with at least one id. One answer may mix ids, "at
// X,Y" and "xdata:" tokens; duplicates are not removed here.
int PickIds(const huxCondition* filter, const wchar_t* prompt, std::vector<std::uint64_t>& ids) {
  std::wstring answer;
  // Both are cleared before asking, so that after a cancelled pick nobody reads the word or point
  // of an earlier one.
  LastInputWord().clear();
  LastPickPoint() = {};
  if (!Ask(headless::Kind::Pick, prompt, L"pick", answer)) return CMD_INPUT_CANCEL;
  const auto tokens = Tokens(answer);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::wstring& t = tokens[i];
    std::uint64_t id = 0;
    double x = 0, y = 0;
    if (WideUpper(t) == L"AT") {
      // "at X,Y" takes two coordinates: a third joined by a comma ("at 1,5,6000") is no point.
      const bool third = i + 3 < tokens.size() && CoordinateCount(answer, i + 1) > 2;
      // Needs two tokens after "at", each a plan coordinate. With i = 0, "at 5" has 2 tokens and
      // fails at 0 + 2 >= 2.
      if (third || i + 2 >= tokens.size() || !ParsePlanCoordinate(tokens[i + 1], x) ||
          !ParsePlanCoordinate(tokens[i + 2], y)) {
        BadAnswer(answer, L"is not a point (at X,Y)");
        return CMD_INPUT_CANCEL;
      }
      // Steps over the two coordinates; otherwise they would be read as entity ids.
      i += 2;
      // Stored before the hit test, so the point stays available when it hits nothing. With
      // several "at" in one answer the last one remains.
      LastPickPoint() = {true, x, y};
      if (PickAt(x, y, filter, id)) ids.push_back(id);
      continue;
    }
    if (t.rfind(L"xdata:", 0) == 0) {
      // A member named by its tag that the view does not show fits nothing: the line fails.
      if (PickByXData(t, filter, id)) {
        ids.push_back(id);
      } else {
        headless::Log(L"[pick] " + t + L" fits no pickable entity of the view: nothing picked");
        headless::ReportFailure();
      }
      continue;
    }
    // Reached by tokens that are neither a point, a tag nor an id. A lone word such as "All" is
    // kept in lower case as a key word, and the pick itself still reports CMD_INPUT_MISS; among
    // other tokens such a word is skipped.
    if (!ParseId(t, id)) {
      // "none" picks nothing; another word is a key.
      if (WideUpper(t) != L"NONE" && tokens.size() == 1) {
        std::wstring word = t;
        for (auto& c : word) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        LastInputWord() = word;
      }
      continue;
    }
    // Even without a filter the id is put to an empty condition, not taken unchecked.
    if (filter ? filter->Test(id) : huxCondition().Test(id)) ids.push_back(id);
  }
  return ids.empty() ? CMD_INPUT_MISS : 0;
}

void RunEndOfCommand() {
  // Taken out of the state first: a callback may register another one, which must go to the next
  // run and not change the vector being walked. The clear is needed because a moved-from vector
  // has no guaranteed content.
  auto callbacks = std::move(S().endCallbacks);
  S().endCallbacks.clear();
  for (auto& cb : callbacks) cb();
}

// The command-life cleaners of the command before run as this one starts, with this one in the air:
// a cleaner can tell the next command (a chain of line commands converts its grid once) and what it
// leaves in the drawing stays there until the next command.
kovcmd::RunStatus RunCaught(const std::wstring& line) {
  kovcmd::RunStatus status = kovcmd::RunStatus::Ok;
  std::wstring id, params;
  SplitIdParams(line, id, params);
  const Entry* e = Find(id);
  // The full identifier when the command is known, so cleaners see the same text whether the line
  // used the bare name or the full one.
  const std::wstring starting = e != nullptr ? e->info.Id() : id;
  // Read before the cleaners run, so a failure they report also marks this command as failed.
  const unsigned failuresBefore = headless::FailureCount();
  try {
    vezahost::RunCommandLifeCleaners(starting);
    if (RunNow(line, 0, 0) != 0) status = kovcmd::RunStatus::Unknown;
  } catch (CException* e) {
    headless::Log(L"[error] " + line + L": " + std::wstring(e->What().GetString()));
    // The exception arrives as a pointer the handler owns; it is released only after its text has
    // been logged.
    e->Delete();
    status = kovcmd::RunStatus::Failed;
  } catch (const std::exception& e) {
    headless::Log(L"[error] " + line + L": " + Utf8ToWide(e.what()));
    status = kovcmd::RunStatus::Failed;
  } catch (...) {
    headless::Log(L"[error] " + line + L": unknown exception");
    status = kovcmd::RunStatus::Failed;
  }
  S().stack.clear();
  // Runs after failed and unknown commands too, with the stack already empty: a callback that
  // calls PushCommand therefore starts its command at once.
  RunEndOfCommand();
  // Catches failures that were reported without an exception, through FailCommand or a refused
  // answer, and those from the end callbacks. An Unknown or Failed status is kept.
  if (status == kovcmd::RunStatus::Ok && headless::FailureCount() != failuresBefore) status = kovcmd::RunStatus::Failed;
  return status;
}

}  // namespace

int CommandFunc::AddCommand(const wchar_t* group, const wchar_t* name, CommandCallback callback, UINT flags,
                            const wchar_t*, void*, int, HMODULE) {
  return AddEntry(group, name, callback, nullptr, flags);
}

int CommandFunc::AddCommand(const wchar_t* group, const wchar_t* name, CommandCallbackEx callback, UINT flags,
                            const wchar_t*, void*, int, HMODULE) {
  return AddEntry(group, name, nullptr, callback, flags);
}

// Holds at most one prologue per group: the old one is removed first, and null just removes it.
// The group is matched without regard to case.
int CommandFunc::SetCommandPrologue(const wchar_t* group, CommandPrologue prologue) {
  const std::wstring g = WideUpper(Str(group));
  auto& list = S().prologues;
  std::erase_if(list, [&](const auto& p) { return p.first == g; });
  if (prologue != nullptr) list.emplace_back(g, prologue);
  return 0;
}

int CommandFunc::SetCommandInfo(const wchar_t* group, const wchar_t* name, const wchar_t* description,
                                bool needsResults) {
  return SetCommandInfo(group, name, description, needsResults, nullptr, false);
}

// Fills in the description of a command already in the table and returns 1 when there is none, so
// it has to follow AddCommand.
int CommandFunc::SetCommandInfo(const wchar_t* group, const wchar_t* name, const wchar_t* description,
                                bool needsResults, const wchar_t* listedGroup, bool needsModel) {
  // Must come out equal to the upper-cased info.Id() that AddEntry stored, or nothing is found.
  const std::wstring key = WideUpper(Str(group).empty() ? Str(name) : Str(group) + L"_" + Str(name));
  for (auto& e : S().table) {
    if (e.key != key) continue;
    e.info.description = Str(description);
    e.info.needsResults = needsResults;
    e.info.listedGroup = Str(listedGroup);
    e.info.needsModel = needsModel;
    return 0;
  }
  return 1;
}

// Drops the group's prologue as well. The result is 0 only if at least one command was removed; a
// group that had just a prologue gives 1.
int CommandFunc::RemoveCmdGroup(const wchar_t* group) {
  const std::wstring g = WideUpper(Str(group));
  std::erase_if(S().prologues, [&](const auto& p) { return p.first == g; });
  auto& t = S().table;
  std::size_t before = t.size();
  std::erase_if(t, [&](const Entry& e) { return WideUpper(e.info.group) == g; });
  return t.size() < before ? 0 : 1;
}

// Runs within the caller and lets exceptions through. The cleaners, the end callbacks and the
// pushed queue belong to the top-level path and are not touched here.
int CommandFunc::RunCommand(const wchar_t* id, int) { return RunNow(Str(id), 0, 0); }

int CommandFunc::Zoome() { return RunCommand(L"zoomall"); }

int CommandFunc::RunCommand(const wchar_t* id, WPARAM wParam, LPARAM lParam) { return RunNow(Str(id), wParam, lParam); }

// Called while a command runs, it only queues the line and 0 means accepted, not succeeded. With
// no command running it executes at once, and 0 means the line and everything it queued went well.
int CommandFunc::PushCommand(const wchar_t* id, int) {
  std::wstring line = TrimW(Str(id));
  std::wstring name, params;
  SplitIdParams(line, name, params);
  // Checked before queueing, so the caller learns of an unknown name now and not after its own
  // command has ended.
  if (!IsHostCommand(name) && !Find(name)) return 1;
  if (S().stack.empty()) return kovcmd::ExecuteTopLevel(line) == kovcmd::RunStatus::Ok ? 0 : 1;
  S().pushed.push_back(line);
  return 0;
}

int CommandFunc::RegisterCmdEndCallback(void (*fn)(), void*, void*) {
  if (!fn) return 1;
  S().endCallbacks.push_back([fn] { fn(); });
  return 0;
}

int CommandFunc::RegisterCmdEndCallback(void (*fn)(void*), void* data, void*) {
  if (!fn) return 1;
  S().endCallbacks.push_back([fn, data] { fn(data); });
  return 0;
}

int CommandFunc::RegisterCmdEndCallback(int (*fn)(void*), void* data, void*) {
  if (!fn) return 1;
  S().endCallbacks.push_back([fn, data] { fn(data); });
  return 0;
}

// False as well while cleaners and end callbacks of a top-level command run, since only RunNow
// fills the stack.
BOOL CommandFunc::IsCommandRunning() { return S().stack.empty() ? FALSE : TRUE; }

CString CommandFunc::GetCurrentCommandName() { return S().stack.empty() ? CString() : CString(S().stack.back().id.c_str()); }

// Only records the failure; the calling command goes on until it returns by itself. Without a
// reason the previous one stays in place for LastFailureReason.
int CommandFunc::FailCommand(const wchar_t* reason) {
  if (reason != nullptr && *reason != 0) {
    headless::Log(reason);
    S().lastFailure = reason;
  }
  headless::ReportFailure();
  return 0;
}

CString CommandFunc::LastFailureReason() { return CString(S().lastFailure.c_str()); }

int CommandFunc::RefPrint(const wchar_t* text, int) {
  headless::Log(Str(text));
  return 0;
}

int CommandFunc::RefFlush() {
  std::fflush(stdout);
  return 0;
}

int CommandFunc::GetInt(int& value, const wchar_t* prompt) {
  std::wstring a;
  if (!Ask(headless::Kind::Prompt, prompt, L"prompt", a)) return CMD_INPUT_CANCEL;
  double d = 0;
  // Read as a double, so "3.0" and "1e3" pass as 3 and 1000 while 2.5 fails because the cast gives
  // 2. The cast to long long is defined because ParseDouble caps the magnitude at 1e15; the last
  // two tests keep the value within int.
  if (!ParseDouble(a, d) || d != static_cast<double>(static_cast<long long>(d)) || d < INT32_MIN || d > INT32_MAX) {
    BadAnswer(a, L"is not an integer");
    return CMD_INPUT_CANCEL;
  }
  value = static_cast<int>(d);
  return 0;
}

int CommandFunc::GetReal(double& value, const wchar_t* prompt) {
  std::wstring a;
  if (!Ask(headless::Kind::Prompt, prompt, L"prompt", a)) return CMD_INPUT_CANCEL;
  double d = 0;
  if (!ParseDouble(a, d)) {
    BadAnswer(a, L"is not a number");
    return CMD_INPUT_CANCEL;
  }
  value = d;
  return 0;
}

int CommandFunc::GetString(CString& value, const wchar_t* prompt) {
  std::wstring a;
  if (!Ask(headless::Kind::Prompt, prompt, L"prompt", a)) return CMD_INPUT_CANCEL;
  value = a.c_str();
  return 0;
}

// For an answer that had the right form but that the command cannot use. The reason also becomes
// the one LastFailureReason returns.
void kovpick::RefuseAnswer(const wchar_t* why) {
  const int line = headless::LastAnswerLine();
  const std::wstring reason = Str(why);
  headless::Log(L"[prompt] answer refused" + (line > 0 ? L" (script line " + std::to_wstring(line) + L")" : std::wstring()) +
                L": " + reason);
  S().lastFailure = reason;
  headless::RefuseAnswer(L"prompt");
}

CString kovpick::GetLastInputWord() { return CString(LastInputWord().c_str()); }

bool kovpick::GetLastPickPoint(double& x, double& y) {
  if (!LastPickPoint().given) return false;
  x = LastPickPoint().x;
  y = LastPickPoint().y;
  return true;
}

// Returns 0 for a point, 1 for a key word in lower case, and CMD_INPUT_CANCEL otherwise. x and y
// change only for a point; word is emptied in every case.
int kovpick::GetPointOrWord(double& x, double& y, CString& word, const wchar_t* prompt) {
  std::wstring a;
  word.Empty();
  if (!Ask(headless::Kind::Prompt, prompt, L"prompt", a)) return CMD_INPUT_CANCEL;
  auto t = Tokens(a);
  double px = 0, py = 0;
  if (t.size() == 2 && ParsePlanCoordinate(t[0], px) && ParsePlanCoordinate(t[1], py)) {
    x = px;
    y = py;
    return 0;
  }
  // A single number such as "5" is half a point rather than a word, so it goes on to the refusal
  // below.
  if (t.size() == 1 && !ReadsAsNumber(t[0])) {
    std::wstring w = t[0];
    for (auto& c : w) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    word = w.c_str();
    LastInputWord() = w;
    return 1;
  }
  BadAnswer(a, L"is not a point");
  return CMD_INPUT_CANCEL;
}

int CommandFunc::GetPoint(double& x, double& y, const wchar_t* prompt) {
  std::wstring a;
  if (!Ask(headless::Kind::Prompt, prompt, L"prompt", a)) return CMD_INPUT_CANCEL;
  auto t = Tokens(a);
  double px = 0, py = 0;
  if (t.size() != 2 || !ParsePlanCoordinate(t[0], px) || !ParsePlanCoordinate(t[1], py)) {
    BadAnswer(a, L"is not a point");
    return CMD_INPUT_CANCEL;
  }
  x = px;
  y = py;
  return 0;
}

int CommandFunc::GetEntityS(const huxSelection& filter, std::uint64_t& id, const wchar_t* prompt, double* x, double* y) {
  return GetEntityS(static_cast<const huxCondition&>(filter.GetFilter()), id, prompt, x, y);
}

// Takes the first entity of the answer and ignores further ones; id stays as it was unless the
// result is 0.
int CommandFunc::GetEntityS(const huxCondition& filter, std::uint64_t& id, const wchar_t* prompt, double*, double*) {
  std::vector<std::uint64_t> ids;
  int rc = PickIds(&filter, prompt, ids);
  if (rc == 0) id = ids.front();
  return rc;
}

int CommandFunc::GetEntitiesM(huxSelection& selection, const wchar_t* prompt) {
  std::vector<std::uint64_t> ids;
  int rc = PickIds(selection.HasFilter() ? &selection.GetFilter() : nullptr, prompt, ids);
  // Skips ids already selected, so naming an entity twice adds it once.
  for (auto id : ids)
    if (!selection.Contains(id)) selection.Add(id);
  return rc;
}

int CommandFunc::DragMove(huxDynamicDraw* draw, const wchar_t* prompt, double*, huxObjectIDVector& picked) {
  std::vector<std::uint64_t> ids;
  int rc = PickIds(nullptr, prompt, ids);
  // Only a cancel ends the drag. A pick that hit nothing still goes through the three drag steps
  // with an empty id list and returns 0.
  if (rc == CMD_INPUT_CANCEL) return rc;
  huxInputPoint at(0.0, 0.0, huxObjectIDVector(ids.begin(), ids.end()));
  if (draw) {
    huxDynamicDrawContext context;
    draw->OnDragBegin(at, context);
    draw->OnDragMove(at, context);
    draw->OnDragEnd(at, context);
  }
  // Appended: ids already in picked stay.
  picked.insert(picked.end(), ids.begin(), ids.end());
  return 0;
}

int CommandFunc::AbortCurrentInteractive() {
  ++S().abortCount;
  return 0;
}

int CommandFunc::SetSelectSet(const huxSelection& selection) {
  S().selectSet.assign(selection.Ids().begin(), selection.Ids().end());
  return 0;
}

const std::vector<std::uint64_t>& CommandFunc::GetSelectSetIds() { return S().selectSet; }

int CommandFunc::ZoomEntities(const huxSelection& selection, int) {
  SetSelectSet(selection);
  headless::Log(L"[view] zoom to " + std::to_wstring(selection.size()) + L" entities");
  const drawing::Database& d = drawing::Current();
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (std::uint64_t id : selection.Ids()) {
    const drawing::Entity* e = d.FindEntity(id);
    double a0 = 0, b0 = 0, a1 = 0, b1 = 0;
    if (e == nullptr || !drawing::EntityExtents(d, *e, a0, b0, a1, b1)) continue;
    // The first box sets the bounds. Starting from the zeros above would stretch the window to the
    // origin of the drawing.
    if (!any) x0 = a0, y0 = b0, x1 = a1, y1 = b1;
    x0 = std::min(x0, a0), y0 = std::min(y0, b0), x1 = std::max(x1, a1), y1 = std::max(y1, b1);
    any = true;
  }
  if (any) ZoomWindow(x0, y0, x1, y1);
  return 0;
}

int CommandFunc::ZoomByScale(double scale) {
  wchar_t text[64];
  std::swprintf(text, 64, L"[view] zoom by scale %g", scale);
  headless::Log(text);
  // A scale of 2 halves the units per pixel, so things appear twice as large; the centre stays.
  // Zero, negative and non-finite scales are logged but change nothing.
  if (scale > 0.0 && std::isfinite(scale)) S().unitsPerPixel /= scale;
  return 0;
}

int CommandFunc::ZoomWindow(double x0, double y0, double x1, double y1, int) {
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return 1;
  State& s = S();
  s.viewX = (x0 + x1) / 2;
  s.viewY = (y0 + y1) / 2;
  // The larger ratio wins, so the whole window fits in both directions. The corners may come in
  // any order because of the absolute values.
  const double fit = std::max(std::fabs(x1 - x0) / kScreenWidth, std::fabs(y1 - y0) / kScreenHeight);
  // A window of no size, such as a single point, moves the centre and keeps the scale; a scale of
  // zero would collapse the view.
  if (fit > 0.0) s.unitsPerPixel = fit;
  return 0;
}

void CommandFunc::GetViewPortCenter(double& x, double& y) {
  x = S().viewX;
  y = S().viewY;
}

void CommandFunc::GetViewPortSize(double& width, double& height) {
  width = kScreenWidth * S().unitsPerPixel;
  height = kScreenHeight * S().unitsPerPixel;
}

double CommandFunc::GetViewScale() { return S().unitsPerPixel; }

void CommandFunc::ScreenToDrawing(double sx, double sy, double& x, double& y) {
  const State& s = S();
  // The screen's middle maps to the view centre. At 10 units per pixel, 3 pixels right of the
  // middle is viewX + 30.
  x = s.viewX + (sx - kScreenWidth / 2.0) * s.unitsPerPixel;
  // Minus, because screen y grows downward and drawing y upward: 3 pixels below the middle at 10
  // units per pixel is viewY - 30.
  y = s.viewY - (sy - kScreenHeight / 2.0) * s.unitsPerPixel;
}

int CommandFunc::FloorComboSetCurSel(int index) {
  S().floorIndex = index;
  headless::Log(L"[view] floor " + std::to_wstring(index));
  return 0;
}

int CommandFunc::FloorComboGetCurSel() { return S().floorIndex; }

int CommandFunc::InitProgressBar(const wchar_t* caption, int lower, int upper) {
  S().progressShown = true;
  S().progressLower = lower;
  S().progressUpper = upper;
  S().progressPos = lower;
  headless::Log(L"[progress] " + Str(caption));
  return 0;
}

int CommandFunc::SetProgressBarPos(int pos) {
  S().progressPos = pos;
  return 0;
}

int CommandFunc::OffsetProgressBar(int step) {
  // Not clamped to the bounds given to InitProgressBar; the position is stored as it comes.
  S().progressPos += step;
  return 0;
}

int CommandFunc::RestoreProgressBar() {
  S().progressShown = false;
  return 0;
}

int CommandFunc::GetProgressBarPos() { return S().progressPos; }
BOOL CommandFunc::IsProgressBarShown() { return S().progressShown ? TRUE : FALSE; }

BOOL CommandFunc::IsScriptRunning() { return headless::IsScriptRunning() ? TRUE : FALSE; }

bool CommandFunc::HasScriptedDialogAnswer() { return headless::PendingAnswers(headless::Kind::Dialog) > 0; }

int CommandFunc::GetScriptParamString(CString& text) {
  // The innermost command's parameters, so a nested command sees its own and not those of its
  // caller; empty when nothing runs.
  text = S().stack.empty() ? L"" : S().stack.back().params.c_str();
  return 0;
}

// Cuts the first element off a parameter text and returns its length, or -1 when only separators
// are left. For 12, "a b" 7 the element is 12 and the rest is "a b" 7.
int CommandFunc::GetElement(const CString& text, CString& element, CString& rest) {
  // A copy, so the caller may pass the same string as text and rest and loop until -1.
  const std::wstring s = text.GetString();
  std::size_t i = 0;
  auto sep = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) || c == L','; };
  while (i < s.size() && sep(s[i])) ++i;
  if (i == s.size()) {
    element = L"";
    rest = L"";
    return -1;
  }
  std::size_t start = i;
  // Blanks and commas inside quotes do not separate. The quotes stay in the element, for
  // AmendString to take off; without a closing quote everything to the end belongs to it.
  if (s[i] == L'"') {
    std::size_t close = s.find(L'"', i + 1);
    i = close == std::wstring::npos ? s.size() : close + 1;
  } else {
    while (i < s.size() && !sep(s[i])) ++i;
  }
  element = s.substr(start, i - start).c_str();
  while (i < s.size() && sep(s[i])) ++i;
  rest = s.substr(i).c_str();
  return element.GetLength();
}

CString CommandFunc::GetAppDataPath() {
  std::string dir;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) dir = std::string(x) + "/veza";
  else if (const char* h = std::getenv("HOME"); h && *h) dir = std::string(h) + "/.local/share/veza";
  else dir = "/tmp/veza-appdata";
  std::string partial;
  // Creates the path level by level, since mkdir makes only one: "/tmp/veza-appdata" gives "/tmp",
  // then the full path when find returns npos. Results are ignored, so levels that already exist
  // do no harm.
  for (std::size_t p = 0; p != std::string::npos;) {
    p = dir.find('/', p + 1);
    partial = dir.substr(0, p);
    ::mkdir(partial.c_str(), 0777);
  }
  return CString(ToWindowsPath(dir).c_str());
}

int CommandFunc::IsShowLineWidth() { return S().showLineWidth; }
int CommandFunc::SetShowLineWidth(int show) { S().showLineWidth = show; return 0; }
int CommandFunc::SetShowScaleofLineWidth(int scale) { S().scaleOfLineWidth = scale; return 0; }
int CommandFunc::GetShowScaleofLineWidth() { return S().scaleOfLineWidth; }
int CommandFunc::SetPreSelect(int on) { S().preSelect = on; return 0; }
int CommandFunc::GetPreSelect() { return S().preSelect; }
int CommandFunc::EnablePropertyBar(int on) { S().propertyBar = on; return 0; }
int CommandFunc::IsPropertyBarEnabled() { return S().propertyBar; }
int CommandFunc::EnableChangeSelectMethodbyTab(int on) { S().selectByTab = on; return 0; }
int CommandFunc::IsChangeSelectMethodbyTabEnabled() { return S().selectByTab; }

namespace kovcmd {
int GetObjectSnap() { return S().objectSnap; }
int SetObjectSnap(int on) { S().objectSnap = on; return 0; }
int GetObjectTrack() { return S().objectTrack; }
int SetObjectTrack(int on) { S().objectTrack = on; return 0; }
int GetPolarTrack() { return S().polarTrack; }
int SetPolarTrack(int on) { S().polarTrack = on; return 0; }
}  // namespace kovcmd

int CommandFunc::SetPDFParam() {
  headless::Log(L"[dialog] PDF settings (nothing to set headless)");
  return 0;
}

int CommandFunc::SetDefaultDWGFilterIndexbyDlg() {
  headless::Log(L"[dialog] drawing export settings (nothing to set headless)");
  return 0;
}

// The calls go in order: this one, then BeginPDFPage, RenderPDF and EndPDFPage for each page, then
// EndRenderPDFFile. The page is added by RenderPDF, so a page begun and ended without it adds
// nothing to the book.
int CommandFunc::BeginRenderPDFFile(const wchar_t* path) {
  if (path == nullptr || !BeginPdfBook(path)) {
    headless::Log(L"[pdf] not started: " + LastExportError());
    return 1;
  }
  S().pdfPageOpen = false;
  headless::Log(std::wstring(L"[pdf] ") + path);
  return 0;
}

int CommandFunc::BeginPDFPage() {
  S().pdfPageOpen = true;
  return 0;
}

int CommandFunc::RenderPDF(void*) {
  if (!S().pdfPageOpen) return 1;
  // Closed before printing, so a second RenderPDF needs a new BeginPDFPage even if this one fails.
  S().pdfPageOpen = false;  // one view per page
  if (AddPdfBookPage()) return 0;
  headless::Log(L"[pdf] page not printed: " + LastExportError());
  return 1;
}

int CommandFunc::EndPDFPage() {
  S().pdfPageOpen = false;
  return 0;
}

int CommandFunc::EndRenderPDFFile() {
  S().pdfPageOpen = false;
  // Read while the book is still open, for the message after it has been closed.
  const int pages = PdfBookPageCount();
  if (!EndPdfBook()) {
    headless::Log(L"[pdf] not finished: " + LastExportError());
    return 1;
  }
  headless::Log(L"[pdf] finished with " + std::to_wstring(pages) + L" pages");
  return 0;
}

BOOL IsRunScript() { return CommandFunc::IsScriptRunning(); }

CString GetScriptBuffer() {
  CString s;
  CommandFunc::GetScriptParamString(s);
  return s;
}

int GetElement(const CString& text, CString& element, CString& rest) { return CommandFunc::GetElement(text, element, rest); }

// Trims and then removes one pair of enclosing quotes; blanks inside the quotes stay. The length
// test keeps a lone quote mark from being taken as both ends.
void AmendString(CString& text) {
  text.Trim();
  if (text.GetLength() >= 2 && text[0] == L'"' && text[text.GetLength() - 1] == L'"') text = text.Mid(1, text.GetLength() - 2);
}

namespace kovcmd {

RunStatus ExecuteTopLevel(const std::wstring& idAndParams) {
  // Despite the name, this keeps the first status that is not Ok; later ones do not replace it. A
  // failure does not stop the queue.
  RunStatus worst = RunCaught(idAndParams);
  while (!S().pushed.empty()) {
    // Copied and removed before it runs, because the command may push further lines, which this
    // same loop then takes up.
    std::wstring next = S().pushed.front();
    S().pushed.pop_front();
    RunStatus s = RunCaught(next);
    if (s != RunStatus::Ok && worst == RunStatus::Ok) worst = s;
  }
  return worst;
}

bool IsKnownCommand(const std::wstring& id) {
  std::wstring name, params;
  SplitIdParams(id, name, params);
  return IsHostCommand(name) || Find(name) != nullptr;
}

std::vector<CommandEntry> Commands() {
  std::vector<CommandEntry> out;
  for (const auto& e : S().table) out.push_back(e.info);
  return out;
}

int AbortCount() { return S().abortCount; }

// Replaces the whole state: registered commands, prologues, queue, selection, view and switches go
// back to their initial values, so commands must be added again afterwards.
void ResetFramework() { S() = State(); }

}  // namespace kovcmd
