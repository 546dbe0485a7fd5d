#pragma once
// Colour record of the drawing database: four bytes R, G, B, method from the lowest address.
#include <cstdint>

/// A drawing colour. The low three bytes hold a Windows colour 0x00BBGGRR for the method
/// ByColor, or the palette index in the red byte for ByACI; the high byte is the method.
class huxColor {
public:
    enum Method : std::uint8_t {
        ByLayer = 0xC0,  // 192: the entity takes its layer's colour
        ByBlock = 0xC1,  // 193: treated as ByLayer (the database has no blocks)
        ByColor = 0xC2,  // 194: true colour in the three colour bytes
        ByACI = 0xC3,    // 195: entry of the 256-colour palette, index in the red byte
        None = 0xC8      // 200: not drawn
    };
    static constexpr int kConfigCount = 32;
    static constexpr int kPaletteCount = 256;

    constexpr huxColor() : m_value(std::uint32_t(ByLayer) << 24) {}
    /// Colour from R, G, B (method ByColor).
    constexpr huxColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
        : m_value(r | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16) | (std::uint32_t(ByColor) << 24)) {}

    /// The four stored bytes as one value (method in the high byte).
    constexpr std::uint32_t GetValue() const { return m_value; }
    constexpr void SetValue(std::uint32_t v) { m_value = v; }
    static constexpr huxColor FromValue(std::uint32_t v) { huxColor c; c.m_value = v; return c; }

    constexpr int GetColorMethod() const { return int(m_value >> 24); }
    constexpr void SetColorMethod(int method) { m_value = (m_value & 0x00FFFFFFu) | (std::uint32_t(method & 0xFF) << 24); }
    /// Sets a true colour; the method becomes ByColor.
    constexpr void SetRGB(int r, int g, int b) {
        m_value = std::uint32_t(r & 0xFF) | (std::uint32_t(g & 0xFF) << 8) | (std::uint32_t(b & 0xFF) << 16) |
                  (std::uint32_t(ByColor) << 24);
    }
    /// Sets a Windows colour value 0x00BBGGRR (method ByColor).
    constexpr void SetCOLORREF(std::uint32_t rgb) { m_value = (rgb & 0x00FFFFFFu) | (std::uint32_t(ByColor) << 24); }
    constexpr int Red() const { return int(m_value & 0xFF); }
    constexpr int Green() const { return int((m_value >> 8) & 0xFF); }
    constexpr int Blue() const { return int((m_value >> 16) & 0xFF); }
    /// Palette entry (method ByACI).
    constexpr void SetColorIndex(int index) { m_value = std::uint32_t(index & 0xFF) | (std::uint32_t(ByACI) << 24); }
    constexpr int GetColorIndex() const { return GetColorMethod() == ByACI ? int(m_value & 0xFF) : -1; }
    constexpr bool IsByLayer() const { return GetColorMethod() == ByLayer || GetColorMethod() == ByBlock; }

    /// The shown colour as 0x00BBGGRR: the palette colour for ByACI, the stored colour for
    /// ByColor; for ByLayer/ByBlock/None the stored bytes (callers resolve the layer first).
    std::uint32_t GetCOLORREF() const;

    /// Nearest palette entry (least squared RGB distance) to a true colour, as a ByACI colour.
    /// Non-true colours are returned unchanged.
    static huxColor TrueColor2ACI(const huxColor& color);
    /// Palette colour 0x00BBGGRR of an index 0..255 (black outside).
    static std::uint32_t PaletteRGB(int index);
    /// The configured colours, ready before any plug-in is loaded (constant-initialised).
    static huxColor ColorCFG[kConfigCount];
    /// The colour that means "the colour of the entity's layer".
    static const huxColor ColorByLayer;

    friend constexpr bool operator==(const huxColor& a, const huxColor& b) { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(const huxColor& a, const huxColor& b) { return a.m_value != b.m_value; }

private:
    std::uint32_t m_value;
};

static_assert(sizeof(huxColor) == 4, "huxColor is a four-byte record");

inline constexpr huxColor huxColor::ColorByLayer{};
