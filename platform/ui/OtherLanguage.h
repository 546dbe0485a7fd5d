#pragma once
// The texts of the other interface language, so that a scripted answer written under one language
// (a label, a button's caption, a page, a tree item, a list entry, a property's name or option)
// answers the dialog under the other. Dialogs note the pairs of texts they show (Chinese, English);
// the templates of the other language are made once, when an answer first names a text the
// window does not show, by running every dialog catalogue under that language.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

/// Notes a text in both languages (also without a closing unit in parentheses). Literals noted
/// again cost one look-up of their address.
void NoteTextPair(const wchar_t* zh, const wchar_t* en);
void NoteTextPair(const std::wstring& zh, const std::wstring& en);
/// Notes a table of pairs (Chinese, English) once.
void NoteTextTable(const std::pair<const wchar_t*, const wchar_t*>* pairs, std::size_t count);
/// The texts of the other language noted for a text (letters compared without case, blanks around
/// it, a mnemonic '&' and a closing colon dropped); the other-language templates are made first
/// when they are not yet. Empty when none is known.
std::vector<std::wstring> OtherLanguageTexts(const std::wstring& text);
/// How the other language is switched on (true) and back (false) while its templates are made;
/// the host sets it with the language. Without it only the noted pairs are known.
void SetOtherLanguageSwitch(std::function<void(bool other)> change);

/// Notes a former spelling of a label that was renamed: an answer that names it answers the control
/// that now shows `current` (a script keeps working across versions), and the listing names it.
void NoteFormerLabel(const std::wstring& current, const std::wstring& former);
/// The former spellings of a label, as they were shown; empty when none.
std::vector<std::wstring> FormerLabels(const std::wstring& current);
/// The labels a former spelling now reads (its unit in parentheses may be left out).
std::vector<std::wstring> CurrentLabels(const std::wstring& former);

}  // namespace ui
