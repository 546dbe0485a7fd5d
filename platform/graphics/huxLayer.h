#pragma once
// Table records of the drawing database: layers, text styles and line types.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/huxColor.h"

/// A layer record: name, colour, line weight (1/100 mm; -1 default), line type, on/off and lock.
class huxLayer {
public:
    void SetName(const wchar_t* name) { m_name = name ? name : L""; }
    const std::wstring& GetName() const { return m_name; }
    void SetColor(const huxColor& c) { m_color = c; }
    const huxColor& GetColor() const { return m_color; }
    void SetLineWeight(int w) { m_lineWeight = w; }
    int GetLineWeight() const { return m_lineWeight; }
    void SetLineType(std::uint64_t lineTypeId) { m_lineType = lineTypeId; }
    std::uint64_t GetLineType() const { return m_lineType; }
    void SetOn(bool on) { m_on = on; }
    bool IsOn() const { return m_on; }
    void SetLocked(bool locked) { m_locked = locked; }
    bool IsLocked() const { return m_locked; }
    /// 0 opaque .. 1 invisible.
    void SetTransparency(double t) { m_transparency = t; }
    double GetTransparency() const { return m_transparency; }
    /// Save number of the layer's id (the member kind of a modeller layer; -1 none).
    void SetSave(int save) { m_save = save; }
    int GetSave() const { return m_save; }

private:
    std::wstring m_name;
    huxColor m_color = huxColor(255, 255, 255);
    int m_lineWeight = 0;
    std::uint64_t m_lineType = 0;
    bool m_on = true;
    bool m_locked = false;
    double m_transparency = 0.0;
    int m_save = -1;
};

/// A text style: shape-font files or a face name, flag word, width factor, fixed height (0 none).
class huxTextStyle {
public:
    void SetName(const wchar_t* name) { m_name = name ? name : L""; }
    const std::wstring& GetName() const { return m_name; }
    void SetFileName(const wchar_t* file) { m_fontFile = file ? file : L""; }
    const std::wstring& GetFileName() const { return m_fontFile; }
    void SetBigFontFileName(const wchar_t* file) { m_bigFontFile = file ? file : L""; }
    const std::wstring& GetBigFontFileName() const { return m_bigFontFile; }
    void SetFaceName(const wchar_t* face) { m_faceName = face ? face : L""; }
    const std::wstring& GetFaceName() const { return m_faceName; }
    void SetFlags(int flags) { m_flags = flags; }
    int GetFlags() const { return m_flags; }
    void SetWidthFactor(double f) { m_widthFactor = f; }
    double GetWidthFactor() const { return m_widthFactor; }
    void SetTextSize(double h) { m_textSize = h; }
    double GetTextSize() const { return m_textSize; }

private:
    std::wstring m_name, m_fontFile, m_bigFontFile, m_faceName;
    int m_flags = 0;
    double m_widthFactor = 1.0;
    double m_textSize = 0.0;
};

/// A line type: name and dash pattern (positive dash, negative gap, 0 dot; drawing units).
class huxLineType {
public:
    void SetName(const wchar_t* name) { m_name = name ? name : L""; }
    const std::wstring& GetName() const { return m_name; }
    void SetDescription(const wchar_t* text) { m_description = text ? text : L""; }
    const std::wstring& GetDescription() const { return m_description; }
    /// Reads a pattern written as comma-separated numbers ("200,-100,20,-100").
    /// False (pattern unchanged) when a piece is not a number or the list is empty.
    bool SetDashesByExplain(const wchar_t* pattern);
    void SetDashes(const std::vector<double>& d) { m_dashes = d; }
    const std::vector<double>& GetDashes() const { return m_dashes; }

private:
    std::wstring m_name, m_description;
    std::vector<double> m_dashes;
};
