/*
 * Parses a written dash pattern into a local list, so a rejected pattern leaves the earlier dashes
 * in place.
 */
#include "graphics/huxLayer.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

bool huxLineType::SetDashesByExplain(const wchar_t* pattern) {
    if (!pattern) return false;
    std::vector<double> dashes;
    const wchar_t* p = pattern;
    while (true) {
        while (std::iswspace(*p)) ++p;
        wchar_t* end = nullptr;
        double v = std::wcstod(p, &end);
        // No progress by wcstod means no number, as in "1,,2" or after a trailing comma.
        if (end == p || !std::isfinite(v)) return false;
        dashes.push_back(v);
        p = end;
        while (std::iswspace(*p)) ++p;
        if (*p == L'\0') break;
        if (*p != L',') return false;
        ++p;
    }
    m_dashes = dashes;
    return true;
}
