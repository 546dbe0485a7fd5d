#pragma once
#include "geometry/gePolygon2d.h"
#include "geometry/gePolyCurve.h"

/// Encased steel of a composite section, filled by the shape factories for the composite kinds (0
/// otherwise): the steel's outer boundary and, for a hollow steel shape, its inner boundary, about
/// the section's reference point; round steel keeps its radii too (0 otherwise).
class geEncasedSteel {
public:
    int kind = 0;
    gePolygon2d outer, inner;
    double outerRadius = 0.0, innerRadius = 0.0;
    bool HasSteel() const { return outer.GetCount() >= 3; }
    bool IsRound() const { return outerRadius > 0.0; }
    /// Area of the steel (mm²): outer less inner.
    double Area() const { return HasSteel() ? outer.Area() - (inner.GetCount() >= 3 ? inner.Area() : 0.0) : 0.0; }
};

/// Cross-section shape, mm. Kinds of the value list (kind, then up to eleven sizes b, h, u, t, d, f, l,
/// p, igzz, b1, m):
///   1 rectangle b × h; 2 I-section (flange width b, depth h, web u, flange t); 3 circle of diameter b;
///   4 box b × h with wall t; 5 cross (b × h bars of thickness u and t); 6 regular polygon of m sides
///   (default 6) circumscribed by a circle of diameter b; 7 ring of outer diameter b and wall t;
///   8 T-section (flange width b, depth h, web u, flange t); 9 L-section (legs b, h, thickness t).
///   Composite (concrete outline, encased steel about its centre): 101 rectangle b × h with an I of
///   flange width u, depth t, web d and flange f; 102 rectangle b × h with a box u × t of wall d;
///   103 rectangle b × h with a round tube of diameter u and wall t; 104 circle of diameter b with a
///   round tube of diameter u and wall t. Steel that does not fit inside the concrete is left out.
///   26 and 301-304 (CreateBy26Sect): a polygon given as n, then n pairs of x, y.
class geShape {
public:
    virtual ~geShape() = default;
    /// Shape from a kind and its sizes; area receives the section area (mm²). Null for an unknown kind or
    /// sizes that make no outline.
    static geShape* CreateByValue(geEncasedSteel& steel, float& area, int count, const int* values);
    static geShape* CreateByValue(geEncasedSteel& steel, float& area, int kind, int b, int h, int u, int t,
                                  int d, int f, int l, int p, int igzz, int b1);
    /// Polygon section (kinds 26 and 301-304): values = kind, n, x1, y1, ... ; throws std::invalid_argument
    /// on a malformed list.
    static geShape* CreateBy26Sect(int count, const int* values, const wchar_t* name);

    int Kind() const { return m_kind; }
    /// Outline about the section's reference point (the centre of its bounding box), counter-clockwise.
    virtual void GetPolygon(gePolygon2d& poly) const { poly = m_outline; }
    virtual const gePolygon2d& Outline() const { return m_outline; }
    /// Overall width (along x) and height (along y).
    virtual double Width() const;
    virtual double Height() const;
    virtual double Area() const;
    /// Area centroid relative to the reference point.
    virtual gePoint2d Center() const;
    /// Second moment about the centroidal axis parallel to x (Inertia) and to y (Inertia2), mm⁴.
    virtual double Inertia() const;
    virtual double Inertia2() const;
    virtual bool IsCircular() const { return m_kind == 3 || m_kind == 7 || m_kind == 104; }
    /// Diameter b of a circular shape (its outline is a polygon of chords); 0 otherwise.
    double Diameter() const { return m_diameter; }
    /// Diameter of the hole of a ring (kind 7 with 0 < 2 t < b); 0 otherwise.
    double InnerDiameter() const { return m_innerDiameter; }

protected:
    explicit geShape(int kind) : m_kind(kind) {}
    int m_kind;
    gePolygon2d m_outline;
    double m_diameter = 0.0, m_innerDiameter = 0.0;
    friend class geShapeFactory;
};

/// Solid rectangle b × h (b along x): section values.
class geRectShape {
public:
    geRectShape(double b, double h) : m_b(b), m_h(h) {}
    double Area() const { return m_b * m_h; }
    /// b·h³/12 about the axis along b.
    double Inertia() const { return m_b * m_h * m_h * m_h / 12.0; }
    /// h·b³/12 about the axis along h.
    double Inertia2() const { return m_h * m_b * m_b * m_b / 12.0; }
    double JTorsion() const { return RectJTorsion(m_b, m_h); }
    /// Shear areas 5/6 of the area (solid rectangle).
    double AreaShear() const { return Area() * 5.0 / 6.0; }
    double AreaShear2() const { return Area() * 5.0 / 6.0; }
    /// Saint-Venant torsion constant of a solid rectangle: β·a·b³ with a ≥ b,
    /// β = 1/3 − 0.21·(b/a)·(1 − (b/a)⁴/12) (Roark, Table 10.7 case 4).
    static double RectJTorsion(double b, double h);

private:
    double m_b, m_h;
};

/// Flange of a flanged section (width, first and second height).
class geFlange {
public:
    double width = 0.0, h1 = 0.0, h2 = 0.0;
    void SetWidth(double w) { width = w; }
    void SetH1(double h) { h1 = h; }
    void SetH2(double h) { h2 = h; }
};

/// Flanges 0..3 of a flanged section (0 top left, 1 top right, 2 bottom left, 3 bottom right).
class geFlangeSet {
public:
    geFlange& operator[](int i) { return m_f[i & 3]; }
    const geFlange& operator[](int i) const { return m_f[i & 3]; }

private:
    geFlange m_f[4];
};

/// Web b × h with flanges: a flange of width w and heights h1 (at the web) and h2 (at the tip, default h1)
/// sits on the web face at the top (0, 1) or bottom (2, 3) of the web. Section values of the outline.
class geFlangedShape {
public:
    geFlangedShape(double b, double h, const geFlangeSet& flanges);
    const gePolygon2d& Outline() const { return m_outline; }
    double Area() const;
    double Inertia() const;
    double Inertia2() const;
    /// Sum of the rectangles' Saint-Venant constants (web, then each flange with its mean height).
    double JTorsion() const { return m_j; }

private:
    gePolygon2d m_outline;
    double m_j = 0.0;
};
