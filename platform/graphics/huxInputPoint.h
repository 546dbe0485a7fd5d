#pragma once
// Cursor-hover monitoring: the framework calls every enabled monitor with the input point.
#include <cstdint>
#include <string>

#include "graphics/huxSelection.h"

/// The cursor position (drawing units) and the entities under it, topmost first.
class huxInputPoint {
public:
    huxInputPoint() = default;
    huxInputPoint(double x, double y, huxObjectIDVector picked) : m_x(x), m_y(y), m_picked(std::move(picked)) {}
    /// The point (x, y) with the shown entities within pickRadius of it, topmost first.
    static huxInputPoint At(double x, double y, double pickRadius);
    const huxObjectIDVector& EntitiesPicked() const { return m_picked; }
    double X() const { return m_x; }
    double Y() const { return m_y; }

private:
    double m_x = 0, m_y = 0;
    huxObjectIDVector m_picked;
};

/// What a monitor hands back: the tooltip text.
class huxInputPointMonitorResult {
public:
    void SetTooltipString(const wchar_t* text) { m_tooltip = text ? text : L""; }
    const std::wstring& GetTooltipString() const { return m_tooltip; }

private:
    std::wstring m_tooltip;
};

/// Base of the hover monitors. While enabled, the framework calls ShowHoverInfo as the
/// cursor moves (NotifyHover). Disabled on destruction.
class huxInputPointMoniter {
public:
    huxInputPointMoniter() = default;
    huxInputPointMoniter(const huxInputPointMoniter&) = delete;
    huxInputPointMoniter& operator=(const huxInputPointMoniter&) = delete;
    virtual ~huxInputPointMoniter();

    virtual int ShowHoverInfo(huxInputPoint& point, huxInputPointMonitorResult& result) { return 0; }
    virtual int MonitorMouseMove(huxInputPoint&) { return 0; }
    virtual int MonitorLButtonDown(huxInputPoint&) { return 0; }
    virtual int MonitorLButtonUp(huxInputPoint&) { return 0; }
    virtual int MonitorLButtonDblClick(huxInputPoint&) { return 0; }
    virtual int MonitorRButtonDown(huxInputPoint&) { return 0; }
    virtual int MonitorRButtonUp(huxInputPoint&) { return 0; }
    virtual int MonitorRButtonDblClick(huxInputPoint&) { return 0; }
    virtual int MonitorPause() { return 0; }
    virtual int MonitorResume() { return 0; }
    virtual int MonitorEscapeKey() { return 0; }
    virtual const wchar_t* MonitorName() const { return m_name.c_str(); }
    virtual void SetMonitorName(const wchar_t* name) { m_name = name ? name : L""; }
    virtual int MonitorLabelEditBegin() { return 0; }
    virtual int MonitorLabelEditEnd() { return 0; }

    /// Registers the monitor with the current view; 0 on success (also when already enabled).
    int Enable(int mode);
    /// Unregisters it; 0 on success, non-zero when it was not enabled.
    int Disable();
    bool IsEnabled() const { return m_enabled; }

    /// Host side: the cursor stands at (x, y); every enabled monitor is called with the
    /// entities within `pickRadius` (drawing units) of the point. Returns the last non-empty
    /// tooltip (empty when none).
    static std::wstring NotifyHover(double x, double y, double pickRadius);
    /// Number of enabled monitors.
    static int EnabledCount();

private:
    bool m_enabled = false;
    std::wstring m_name;
};
