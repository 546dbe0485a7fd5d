/*
 * Checks and stores colour stops, then turns a value into a colour by blending between the two
 * stops around it. The three Set overloads differ only in how they reduce a colour to 0x00BBGGRR;
 * all go through SetStops.
 */
#include "graphics/huxCloudPic.h"

#include <cmath>

namespace {
template <class C, class F>
bool SetStops(std::vector<double>& vals, std::vector<std::uint32_t>& cols, int n, const double* values, const C* colors, F rgb) {
    if (n < 1 || !values || !colors) return false;
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i]) || (i > 0 && values[i] < values[i - 1])) return false;
    vals.assign(values, values + n);
    cols.clear();
    for (int i = 0; i < n; ++i) cols.push_back(rgb(colors[i]));
    return true;
}
}  // namespace

bool huxColorGradients::Set(int n, const double* values, const std::uint32_t* colors) {
    return SetStops(m_values, m_colors, n, values, colors, [](std::uint32_t c) { return c & 0x00FFFFFFu; });
}
bool huxColorGradients::Set(int n, const double* values, const int* colors) {
    return SetStops(m_values, m_colors, n, values, colors, [](int c) { return std::uint32_t(c) & 0x00FFFFFFu; });
}
bool huxColorGradients::Set(int n, const double* values, const huxColor* colors) {
    return SetStops(m_values, m_colors, n, values, colors, [](const huxColor& c) { return c.GetCOLORREF(); });
}

std::uint32_t huxColorGradients::ColorAt(double v) const {
    if (m_values.empty()) return 0;
    // Written as a negation so that NaN also ends here and never reaches the search.
    if (!(v > m_values.front())) return m_colors.front();
    if (v >= m_values.back()) return m_colors.back();
    // Stops at the first value not below v; v < back guarantees there is one.
    std::size_t k = 1;
    while (m_values[k] < v) ++k;
    const double a = m_values[k - 1], b = m_values[k];
    const double t = b > a ? (v - a) / (b - a) : 1.0;
    std::uint32_t out = 0;
    // Blends each byte separately: with stops 0 and 10, v = 2.5 gives t = 0.25, and a channel
    // going from 0 to 200 becomes 50.
    for (int s = 0; s < 24; s += 8) {
        const double c0 = (m_colors[k - 1] >> s) & 0xFF, c1 = (m_colors[k] >> s) & 0xFF;
        out |= std::uint32_t(std::lround(c0 + (c1 - c0) * t)) << s;
    }
    return out;
}
