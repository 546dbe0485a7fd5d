/*
 * Keeps one process-wide, mutex-guarded table that leads from a normalised text to its texts in
 * the other language, and two more maps between old and new spellings of renamed labels. Noting a
 * pair files it in both directions, so a lookup need not know which language it was given. The
 * first OtherLanguageTexts call after a language switch is set also builds the dialog templates
 * under both languages and pairs their captions and items. Keys come from PairKey, while the
 * stored answers keep their letter case through PairShown.
 */
#include "ui/OtherLanguage.h"

#include "ui/CDialog.h"
#include "ui/DialogDriver.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <mutex>
#include <set>

namespace ui {
namespace {

// mu guards the other fields; the helpers that take a PairTables expect the caller to hold it.
struct PairTables {
  std::mutex mu;
  std::map<std::wstring, std::vector<std::wstring>> former, current;  // key of a label -> its old / new shown texts
  std::map<std::wstring, std::vector<std::wstring>> other;  // key of a text -> its other-language texts
  std::set<const void*> noted;                               // literals and tables noted
  std::function<void(bool)> change;
  bool templatesMade = false;
};

PairTables& PairTable() {
  static auto* t = new PairTables;  // never destroyed: dialogs of plug-ins may note texts at exit
  return *t;
}

// A text as it is compared: no mnemonic '&', no blanks around it, no closing colon, lower case.
std::wstring PairKey(const std::wstring& text) {
  std::wstring t = LabelText(text);
  for (wchar_t& c : t) c = static_cast<wchar_t>(std::towlower(c));
  return t;
}

// The shown text without blanks around it and without a closing colon, as an answer gives it.
std::wstring PairShown(const std::wstring& text) {
  std::wstring t;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A single '&' marks a mnemonic and is dropped, a doubled one stands for a real '&': "&Open"
    // gives "Open", "A && B" gives "A & B".
    if (text[i] == L'&' && i + 1 < text.size() && text[i + 1] != L'&') continue;
    if (text[i] == L'&') ++i;
    t += text[i];
  }
  while (!t.empty() && (std::iswspace(t.back()) || t.back() == L':' || t.back() == L'\uFF1A')) t.pop_back();
  std::size_t a = 0;
  while (a < t.size() && std::iswspace(t[a])) ++a;
  return t.substr(a);
}

// Drops a closing unit in ASCII or full-width parentheses: "Width (mm)" gives "Width". An empty
// result means there is no shorter form, as for "Width" or "(mm)".
std::wstring UnitlessText(const std::wstring& t) {
  if (t.empty() || (t.back() != L')' && t.back() != L'\uFF09')) return std::wstring();
  const std::size_t open = t.find_last_of(L"(\uFF08");
  if (open == std::wstring::npos || open == 0) return std::wstring();
  std::wstring s = t.substr(0, open);
  while (!s.empty() && std::iswspace(s.back())) s.pop_back();
  return s;
}

void AddOneWay(PairTables& t, const std::wstring& from, const std::wstring& to) {
  const std::wstring k = PairKey(from), shown = PairShown(to);
  // A text that has the same key in both languages would only lead back to itself.
  if (k.empty() || shown.empty() || k == PairKey(to)) return;
  auto& list = t.other[k];
  for (const std::wstring& s : list)
    if (s == shown) return;
  list.push_back(shown);
}

void AddBothWays(PairTables& t, const std::wstring& zh, const std::wstring& en) {
  AddOneWay(t, zh, en);
  AddOneWay(t, en, zh);
  const std::wstring zu = UnitlessText(PairShown(zh)), eu = UnitlessText(PairShown(en));
  // Needs a unit on both sides: "长度(mm)" and "Length (mm)" also pair "长度" with "Length".
  if (!zu.empty() && !eu.empty()) {
    AddOneWay(t, zu, eu);
    AddOneWay(t, eu, zu);
  }
}

// The templates of both languages, item by item where the two have the same controls.
void PairOtherTemplates() {
  std::function<void(bool)> change;
  {
    std::lock_guard<std::mutex> lk(PairTable().mu);
    // Without a switch the flag stays clear, so a lookup made after SetOtherLanguageSwitch still
    // builds the templates.
    if (PairTable().templatesMade || !PairTable().change) return;
    PairTable().templatesMade = true;
    change = PairTable().change;
  }
  // Runs with mu released: std::mutex is not recursive, and a NoteTextPair call made during the
  // switch or by a catalogue would lock it again.
  change(true);
  const std::map<UINT, DialogTemplate> other = TemplatesAsCataloguesMakeThem();
  change(false);
  const std::map<UINT, DialogTemplate> current = TemplatesAsCataloguesMakeThem();
  // Read after change(false), so it names the language that current was made in.
  const bool english = DriverEnglish();
  std::lock_guard<std::mutex> lk(PairTable().mu);
  for (const auto& [id, cur] : current) {
    auto it = other.find(id);
    if (it == other.end()) continue;
    const DialogTemplate& oth = it->second;
    auto pair = [&](const std::wstring& c, const std::wstring& o) {
      if (english) AddBothWays(PairTable(), o, c);
      else AddBothWays(PairTable(), c, o);
    };
    pair(cur.caption, oth.caption);
    // Items by id in order; a template whose other language has other controls pairs those that match.
    std::size_t j = 0;
    for (const DialogItem& item : cur.items) {
      // The search starts behind the last match, so repeated ids pair in order. With ids 1, 2, 3
      // here and 1, 3 there, 2 finds no partner and leaves j at 1, where 3 then matches.
      std::size_t k = j;
      while (k < oth.items.size() && (oth.items[k].id != item.id || oth.items[k].kind != item.kind)) ++k;
      if (k == oth.items.size()) continue;
      pair(item.text, oth.items[k].text);
      j = k + 1;
    }
  }
}

}  // namespace

void NoteTextPair(const wchar_t* zh, const wchar_t* en) {
  if (zh == nullptr || en == nullptr) return;
  std::lock_guard<std::mutex> lk(PairTable().mu);
  // The address stands for the text, so this overload is for literals, not for buffers that are
  // refilled.
  if (!PairTable().noted.insert(zh).second) return;
  AddBothWays(PairTable(), zh, en);
}

void NoteTextPair(const std::wstring& zh, const std::wstring& en) {
  std::lock_guard<std::mutex> lk(PairTable().mu);
  AddBothWays(PairTable(), zh, en);
}

void NoteTextTable(const std::pair<const wchar_t*, const wchar_t*>* pairs, std::size_t count) {
  if (pairs == nullptr) return;
  std::lock_guard<std::mutex> lk(PairTable().mu);
  if (!PairTable().noted.insert(pairs).second) return;
  for (std::size_t i = 0; i < count; ++i)
    if (pairs[i].first != nullptr && pairs[i].second != nullptr) AddBothWays(PairTable(), pairs[i].first, pairs[i].second);
}

std::vector<std::wstring> OtherLanguageTexts(const std::wstring& text) {
  // Must come before the lock below, since it takes mu itself.
  PairOtherTemplates();
  std::lock_guard<std::mutex> lk(PairTable().mu);
  auto it = PairTable().other.find(PairKey(text));
  return it == PairTable().other.end() ? std::vector<std::wstring>() : it->second;
}

void SetOtherLanguageSwitch(std::function<void(bool other)> change) {
  std::lock_guard<std::mutex> lk(PairTable().mu);
  PairTable().change = std::move(change);
  // Makes the next lookup build the templates again; pairs noted so far stay.
  PairTable().templatesMade = false;
}

void NoteFormerLabel(const std::wstring& current, const std::wstring& former) {
  std::lock_guard<std::mutex> lk(PairTable().mu);
  const auto add = [](std::vector<std::wstring>& list, const std::wstring& text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
  };
  const std::wstring now = PairShown(current), old = PairShown(former);
  if (PairKey(now).empty() || PairKey(old).empty() || PairKey(now) == PairKey(old)) return;
  add(PairTable().former[PairKey(now)], old);
  add(PairTable().current[PairKey(old)], now);
  // After "Offset (mm)" became "Shift", both "offset (mm)" and "offset" lead to "Shift".
  if (const std::wstring bare = UnitlessText(old); !bare.empty()) add(PairTable().current[PairKey(bare)], now);
}

std::vector<std::wstring> FormerLabels(const std::wstring& current) {
  std::lock_guard<std::mutex> lk(PairTable().mu);
  auto it = PairTable().former.find(PairKey(current));
  return it == PairTable().former.end() ? std::vector<std::wstring>() : it->second;
}

std::vector<std::wstring> CurrentLabels(const std::wstring& former) {
  std::lock_guard<std::mutex> lk(PairTable().mu);
  auto it = PairTable().current.find(PairKey(former));
  return it == PairTable().current.end() ? std::vector<std::wstring>() : it->second;
}

}  // namespace ui
