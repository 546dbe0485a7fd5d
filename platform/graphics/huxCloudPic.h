#pragma once
// Colour-filled ("cloud") polygons: per-vertex colours, or values through colour stops.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "graphics/huxColor.h"

/// Colour stops: value[k] shows colour[k]; values between two stops blend linearly, values
/// outside take the end colour.
class huxColorGradients {
public:
    /// n stops (ascending values) and their colours 0x00BBGGRR. False (stops unchanged) when
    /// n < 1, a pointer is null or the values are not ascending.
    bool Set(int n, const double* values, const std::uint32_t* colors);
    bool Set(int n, const double* values, const int* colors);
    bool Set(int n, const double* values, const huxColor* colors);
    int GetCount() const { return int(m_values.size()); }
    /// Colour 0x00BBGGRR of a value (black when there are no stops).
    std::uint32_t ColorAt(double value) const;

private:
    std::vector<double> m_values;
    std::vector<std::uint32_t> m_colors;
};

/// A polygon of 3-D points (drawn in plan) with one colour per point, blended inside.
class huxCloudPic {
public:
    huxCloudPic() = default;
    /// From a point array and a colour array (GetCount/GetAt or size/operator[]).
    template <class PA, class CA, class = std::enable_if_t<!std::is_arithmetic_v<PA>>>
    huxCloudPic(const PA& points, const CA& colors) { SetPoints(points); SetColors(colors); }

    template <class PA> void SetPoints(const PA& points) {
        m_x.clear(); m_y.clear(); m_z.clear();
        const int n = Count(points);
        for (int i = 0; i < n; ++i) {
            const auto& p = Item(points, i);
            m_x.push_back(double(p.x)); m_y.push_back(double(p.y));
            if constexpr (requires { p.z; }) m_z.push_back(double(p.z)); else m_z.push_back(0.0);
        }
    }
    template <class CA> void SetColors(const CA& colors) {
        m_colors.clear();
        const int n = Count(colors);
        for (int i = 0; i < n; ++i) m_colors.push_back(Item(colors, i).GetCOLORREF());
    }
    void AddPoint(double x, double y, double z, const huxColor& c) {
        m_x.push_back(x); m_y.push_back(y); m_z.push_back(z); m_colors.push_back(c.GetCOLORREF());
    }
    /// No border polygon / no holes: the picture is its point polygon.
    void EmptyBorder() {}
    void EmptyHoles() {}

    int GetCount() const { return int(m_x.size()); }
    const std::vector<double>& X() const { return m_x; }
    const std::vector<double>& Y() const { return m_y; }
    const std::vector<double>& Z() const { return m_z; }
    const std::vector<std::uint32_t>& Colors() const { return m_colors; }

private:
    template <class A> static int Count(const A& a) {
        if constexpr (requires { a.GetCount(); }) return int(a.GetCount()); else return int(a.size());
    }
    template <class A> static decltype(auto) Item(const A& a, int i) {
        if constexpr (requires { a.GetAt(i); }) return a.GetAt(i); else return a[std::size_t(i)];
    }

    std::vector<double> m_x, m_y, m_z;
    std::vector<std::uint32_t> m_colors;
};
