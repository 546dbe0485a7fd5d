#pragma once
// Prepared one-line and multi-line texts, added by GraphicFunc::AddText / AddMText.
#include <cstdint>
#include <string>

#include "graphics/huxClassDesc.h"
#include "graphics/huxColor.h"

/// A one-line text. Alignment code: low digit 0 left, 1 centre, 2 right; high digit (x16)
/// 0 baseline, 1 bottom, 2 middle, 3 top (17 bottom centre, 33 middle centre, 48 top left).
class huxText {
public:
    virtual ~huxText() = default;
    static const huxClassDesc* Desc();

    void SetTextString(const wchar_t* text) { m_text = text ? text : L""; }
    /// Narrow text is UTF-8.
    void SetTextString(const char* text);
    const std::wstring& GetTextString() const { return m_text; }
    void SetTextStyle(std::uint64_t styleId) { m_style = styleId; }
    std::uint64_t GetTextStyle() const { return m_style; }
    void SetPosition(double x, double y, double z = 0.0) { m_x = x; m_y = y; m_z = z; }
    /// Any point value with members x and y.
    template <class P, class = decltype(P::x)>
    void SetPosition(const P& p) { m_x = double(p.x); m_y = double(p.y); }
    double X() const { return m_x; }
    double Y() const { return m_y; }
    double Z() const { return m_z; }
    void SetAlignMode(int code) { m_align = code; }
    int GetAlignMode() const { return m_align; }
    /// Height in drawing units; 0 takes the style's fixed height, else the last height given.
    void SetHeight(double h) { m_height = h; }
    double GetHeight() const { return m_height; }
    /// Rotation in radians, counter-clockwise.
    void SetRotation(double a) { m_rotation = a; }
    double GetRotation() const { return m_rotation; }
    /// Width factor; 0 takes the style's.
    void SetWidthFactor(double f) { m_widthFactor = f; }
    double GetWidthFactor() const { return m_widthFactor; }
    void SetColor(const huxColor& c) { m_color = c; }
    const huxColor& GetColor() const { return m_color; }

private:
    std::wstring m_text;
    std::uint64_t m_style = 0;
    double m_x = 0, m_y = 0, m_z = 0;
    int m_align = 0;
    double m_height = 0, m_rotation = 0, m_widthFactor = 0;
    huxColor m_color;
};

/// A multi-line text; "\P" in the string breaks a paragraph. The alignment code places the
/// whole block at the insertion point.
class huxMText : public huxText {
public:
    static const huxClassDesc* Desc();
    /// Line spacing as a factor of the normal spacing (1.0 = 1.6 x height).
    void SetLineSpaceFactor(double f) { m_lineSpace = f; }
    double GetLineSpaceFactor() const { return m_lineSpace; }

private:
    double m_lineSpace = 1.0;
};
