/*
 * Builds the 256-colour palette and converts between palette indices and true colours. The palette
 * is computed once, on first use, and both GetCOLORREF and TrueColor2ACI read it, so an index and
 * its shown colour agree in both directions. The configured colours are a separate table that does
 * not depend on it.
 */
#include "graphics/huxColor.h"

#include <array>
#include <cmath>

namespace {

// Has to stay constexpr, as the constinit table below is built from it.
constexpr huxColor Rgb(int r, int g, int b) { return huxColor(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)); }

// 0 black, 1-7 the six primaries and white, 8-9 greys, 10-249 24 hues (15 degree steps) in ten
// shades (five brightness levels, full and half saturation), 250-255 greys.
std::array<std::uint32_t, 256> MakePalette() {
    std::array<std::uint32_t, 256> p{};
    // Clamps each channel to 0..1, scales it to 0..255 and packs red into the lowest byte, the
    // layout of a Windows colour.
    auto put = [&](int i, double r, double g, double b) {
        auto c = [](double v) { return std::uint32_t(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255.0)); };
        p[std::size_t(i)] = c(r) | (c(g) << 8) | (c(b) << 16);
    };
    const double basic[10][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1},
                                 {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0.5, 0.5, 0.5}, {0.75, 0.75, 0.75}};
    for (int i = 0; i < 10; ++i) put(i, basic[i][0], basic[i][1], basic[i][2]);
    const double value[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
    for (int h = 0; h < 24; ++h) {
        // Hue h*15 degrees, HSV to RGB.
        double hue = h * 15.0 / 60.0;
        // The sector is the 60-degree part of the colour circle, and f is the position inside it.
        int sector = int(hue) % 6;
        double f = hue - std::floor(hue);
        for (int k = 0; k < 10; ++k) {
            // Even k is fully saturated, odd k half; each pair shares one brightness.
            double v = value[k / 2], s = (k % 2 == 0) ? 1.0 : 0.5;
            double pp = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
            double r = v, g = t, b = pp;
            switch (sector) {
                case 0: r = v; g = t; b = pp; break;
                case 1: r = q; g = v; b = pp; break;
                case 2: r = pp; g = v; b = t; break;
                case 3: r = pp; g = q; b = v; break;
                case 4: r = t; g = pp; b = v; break;
                default: r = v; g = pp; b = q; break;
            }
            // Hue 1 (15 degrees) with k = 0 has f = 0.25 and t = 0.25, so index 20 holds (255, 64,
            // 0). The last index written here is 10 + 230 + 9 = 249, just below the greys.
            put(10 + h * 10 + k, r, g, b);
        }
    }
    const double greys[6] = {0.2, 0.31, 0.41, 0.51, 0.75, 1.0};
    for (int i = 0; i < 6; ++i) put(250 + i, greys[i], greys[i], greys[i]);
    return p;
}

const std::array<std::uint32_t, 256>& Palette() {
    // A function-local static is built on the first call, so it is also ready for static
    // initialisers elsewhere that ask for a palette colour.
    static const std::array<std::uint32_t, 256> p = MakePalette();
    return p;
}

}  // namespace

// Constant-initialised, so a plug-in's own static initialisers may copy entries.
constinit huxColor huxColor::ColorCFG[huxColor::kConfigCount] = {
    Rgb(0, 0, 0),       Rgb(255, 0, 0),     Rgb(255, 255, 0),   Rgb(0, 255, 0),     // 0-3
    Rgb(0, 255, 255),   Rgb(0, 0, 255),     Rgb(255, 0, 255),   Rgb(255, 255, 255), // 4-7
    Rgb(128, 128, 128), Rgb(192, 192, 192), Rgb(255, 128, 0),   Rgb(255, 96, 208),  // 8-11: 11 attribute text
    Rgb(255, 64, 64),   Rgb(0, 160, 255),   Rgb(128, 128, 255), Rgb(255, 255, 255), // 12-15: 15 foreground
    Rgb(0, 128, 0),     Rgb(0, 0, 128),     Rgb(128, 0, 0),     Rgb(128, 0, 128),   // 16-19
    Rgb(0, 128, 128),   Rgb(128, 128, 0),   Rgb(64, 64, 64),    Rgb(255, 192, 128), // 20-23
    Rgb(128, 255, 128), Rgb(128, 192, 255), Rgb(255, 128, 128), Rgb(192, 128, 255), // 24-27
    Rgb(255, 224, 128), Rgb(128, 255, 255), Rgb(160, 82, 45),   Rgb(96, 96, 96),    // 28-31
};

std::uint32_t huxColor::PaletteRGB(int index) {
    if (index < 0 || index > 255) return 0;
    return Palette()[std::size_t(index)];
}

std::uint32_t huxColor::GetCOLORREF() const {
    // Only the red byte carries the index; the other two colour bytes are ignored.
    if (GetColorMethod() == ByACI) return PaletteRGB(int(m_value & 0xFF));
    return m_value & 0x00FFFFFFu;
}

huxColor huxColor::TrueColor2ACI(const huxColor& color) {
    if (color.GetColorMethod() != ByColor) return color;
    const auto& pal = Palette();
    int best = 0;
    long bestD = -1;
    for (int i = 0; i < 256; ++i) {
        long dr = long(pal[std::size_t(i)] & 0xFF) - color.Red();
        long dg = long((pal[std::size_t(i)] >> 8) & 0xFF) - color.Green();
        long db = long((pal[std::size_t(i)] >> 16) & 0xFF) - color.Blue();
        long d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index on a tie: pure red gives 1, although entry
        // 10 is the same colour.
        if (bestD < 0 || d < bestD) { bestD = d; best = i; }
    }
    huxColor out;
    out.SetColorIndex(best);
    return out;
}
