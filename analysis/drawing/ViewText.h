#pragma once
// Titles, legends and notes of the result views in the session's language.
#include <utility>
#include <vector>

#include "classlib/CString.h"

/// The English of a view text under an English session (--lang en); the text itself otherwise or when it has none.
const wchar_t* ViewText(const wchar_t* zh);
CString ViewText(const CString& zh);
/// Every text with an English twin and its twin, in table order.
std::vector<std::pair<const wchar_t*, const wchar_t*>> ViewTextPairs();
