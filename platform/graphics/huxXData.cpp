/*
 * Converts extended-data items between integer, real and text, and copies named sets out of a
 * dictionary. The setters behind the constructors store the value in the one member that fits the
 * type code, and the readers switch on that code and convert on demand. Type 0 is the empty item,
 * read as 0 or an empty string.
 */
#include "graphics/huxXData.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace {
bool ParseNumber(const std::wstring& s, double& v) {
    if (s.empty()) return false;
    wchar_t* end = nullptr;
    v = std::wcstod(s.c_str(), &end);
    // The number must reach the end of the string: "12mm" is refused, so Int and Double give 0 for
    // it.
    return end && *end == L'\0';
}
}  // namespace

void huxXData::Set(long long v, int type) {
    m_type = type;
    if (type == kReal) m_real = double(v);
    else if (type == kText) m_text = std::to_wstring(v);
    else m_int = v;
}

void huxXData::SetDouble(double v, int type) {
    m_type = type;
    if (type == kInt) m_int = static_cast<long long>(std::trunc(v));
    else if (type == kText) m_text = huxXData(v).String();
    else m_real = v;
}

void huxXData::SetText(const std::wstring& s, int type) {
    m_type = type;
    double v = 0;
    if (type == kInt) m_int = ParseNumber(s, v) ? static_cast<long long>(std::trunc(v)) : 0;
    else if (type == kReal) m_real = ParseNumber(s, v) ? v : 0.0;
    else m_text = s;
}

int huxXData::Int() const {
    switch (m_type) {
        case kReal: return int(std::trunc(m_real));
        case kText: { double v = 0; return ParseNumber(m_text, v) ? int(std::trunc(v)) : 0; }
        case 0: return 0;
        default: return int(m_int);
    }
}

double huxXData::Double() const {
    switch (m_type) {
        case kReal: return m_real;
        case kText: { double v = 0; return ParseNumber(m_text, v) ? v : 0.0; }
        case 0: return 0.0;
        default: return double(m_int);
    }
}

std::wstring huxXData::String() const {
    switch (m_type) {
        case kText: return m_text;
        case 0: return L"";
        case kReal: {
            // Shortest form that reads back to the same double.
            char buf[64];
            // Tries one more digit per round: 0.25 fails as "0.2" and stops at two digits. 17
            // digits are enough for any finite double.
            for (int prec = 1; prec <= 17; ++prec) {
                std::snprintf(buf, sizeof buf, "%.*g", prec, m_real);
                if (std::strtod(buf, nullptr) == m_real) break;
            }
            return std::wstring(buf, buf + std::char_traits<char>::length(buf));
        }
        default: return std::to_wstring(m_int);
    }
}

bool operator==(const huxXData& a, const huxXData& b) {
    // Types must agree first: integer 2 and real 2.0 are unequal here, though CompareNode treats
    // them as equal.
    if (a.m_type != b.m_type) return false;
    switch (a.m_type) {
        case huxXData::kText: return a.m_text == b.m_text;
        case huxXData::kReal: return a.m_real == b.m_real;
        case 0: return true;
        default: return a.m_int == b.m_int;
    }
}

bool huxXDataDict::GetXDataset(const wchar_t* name, huxXDataArray& out) const {
    if (!name) return false;
    auto it = m_sets.find(name);
    // On failure out keeps its previous content.
    if (it == m_sets.end()) return false;
    out = it->second;
    return true;
}
