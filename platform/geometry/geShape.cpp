/*
 * Turns lists of section sizes into polygon outlines centred on their bounding box, and derives
 * widths, areas and inertias from those outlines. CreateByValue splits off the kind and hands the
 * sizes to the factory, which builds the points, centres them and allocates the shape; polygon
 * kinds go through CreateBy26Sect, which checks its list and throws when it is malformed.
 * geColSect keeps the value list as its source of truth and builds a fresh shape from it after
 * each change. Flanged sections are drawn separately, about the centre of their web.
 */
#include "geometry/geShape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "geometry/geColSect.h"
#include "geometry/xAngle.h"

using Pts = std::vector<gePoint2d>;

// Builds the outlines of the section kinds, centred on their bounding box.
class geShapeFactory {
public:
    // v holds the sizes without the kind, so v[0] is b. The caller owns the returned shape; null
    // means the sizes make no outline. steel may be null; otherwise it is reset even when no shape
    // results.
    static geShape* Make(int kind, const std::vector<double>& v, geEncasedSteel* steel = nullptr);
};

namespace {
// Sizes missing from the end of a short list read as 0, which the positive-size checks then
// reject.
double At(const std::vector<double>& v, size_t i) { return i < v.size() ? v[i] : 0.0; }

Pts Rect(double b, double h) { return {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}}; }

// Vertices run counter-clockwise from the +x axis, and the first one is not repeated at the end.
Pts Circle(double d, int n) {
    Pts p;
    for (int k = 0; k < n; ++k) {
        double a = xAngle::D360 * k / n;
        p.emplace_back(d / 2 * std::cos(a), d / 2 * std::sin(a));
    }
    return p;
}

// Moves the centre of the bounding box, not the centroid, to the origin. The box is seeded from
// the first point because a default rectangle would also take in the origin.
void Centre(Pts& p) {
    if (p.empty()) return;
    geRect2d r(p[0].x, p[0].y, p[0].x, p[0].y);
    for (const gePoint2d& q : p) r.Extend(q);
    gePoint2d c = r.Center();
    for (gePoint2d& q : p) { q.x -= c.x; q.y -= c.y; }
}

// A chord's sagitta is d/2·(1 − cos(π/n)); setting it to 1 mm gives n = π/acos(1 − 2/d). For d =
// 400 that is 31.4, so 32 sides. The early return keeps small diameters away from acos, whose
// argument drops below −1 for d under 1.
int CircleSides(double d) {
    // Chords of sagitta at most 1 mm, 16 to 256 sides.
    if (d <= 2) return 16;
    return std::clamp(static_cast<int>(std::ceil(xAngle::D180 / std::acos(1 - 2 / d))), 16, 256);
}
}  // namespace

namespace {
// I-section of flange width b, depth h, web u and flange t about its centre; empty when it makes none.
Pts ISection(double b, double h, double u, double t) {
    // The test is written as a negated conjunction so that a NaN size is rejected as well.
    if (!(b > 0 && h > 0 && u > 0 && t > 0 && u < b && 2 * t < h)) return {};
    return {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, -h / 2 + t}, {u / 2, -h / 2 + t}, {u / 2, h / 2 - t},
            {b / 2, h / 2 - t}, {b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, h / 2 - t}, {-u / 2, h / 2 - t},
            {-u / 2, -h / 2 + t}, {-b / 2, -h / 2 + t}};
}

// The steel of a composite kind inside a concrete box of width w and height h (diameter w for a
// circle); nothing when it would not lie inside.
void CompositeSteel(int kind, const std::vector<double>& v, geEncasedSteel& steel) {
    const double b = At(v, 0), h = At(v, 1), u = At(v, 2), t = At(v, 3), d = At(v, 4), f = At(v, 5);
    // Each early return below leaves this reset state, with kind 0 and no boundaries.
    steel = geEncasedSteel();
    switch (kind) {
        case 101: {  // I of u × t, web d, flange f
            Pts i = ISection(u, t, d, f);
            if (i.empty() || u >= b || t >= h) return;
            steel.outer = gePolygon2d(i);
            break;
        }
        case 102:  // box u × t, wall d
            if (!(u > 0 && t > 0 && d > 0 && 2 * d < u && 2 * d < t && u < b && t < h)) return;
            steel.outer = gePolygon2d(Rect(u, t));
            steel.inner = gePolygon2d(Rect(u - 2 * d, t - 2 * d));
            break;
        case 103:
        case 104: {  // round tube of diameter u, wall t
            // In a rectangle the tube is limited by the shorter side; in a circle h has no
            // meaning, so the diameter b alone counts.
            const double room = kind == 103 ? std::min(b, h) : b;
            if (!(u > 0 && t > 0 && 2 * t < u && u < room)) return;
            steel.outer = gePolygon2d(Circle(u, CircleSides(u)));
            // The hole gets its own side count from its smaller diameter, so the two boundaries
            // need not have matching vertices.
            steel.inner = gePolygon2d(Circle(u - 2 * t, CircleSides(u - 2 * t)));
            // The exact radii are kept beside the chord polygons: u = 300 and t = 10 give 150 and
            // 140.
            steel.outerRadius = u / 2;
            steel.innerRadius = u / 2 - t;
            break;
        }
        default: return;
    }
    // Set last, so a nonzero kind tells that the steel passed its checks.
    steel.kind = kind;
}
}  // namespace

geShape* geShapeFactory::Make(int kind, const std::vector<double>& v, geEncasedSteel* steel) {
    // v: b, h, u, t, d, f, l, p, igzz, b1, m
    double b = At(v, 0), h = At(v, 1), u = At(v, 2), t = At(v, 3);
    Pts p;
    if (steel) *steel = geEncasedSteel();
    switch (kind) {
        case 101: case 102: case 103: if (b > 0 && h > 0) p = Rect(b, h); break;
        case 104: if (b > 0) p = Circle(b, CircleSides(b)); break;
        case 1: if (b > 0 && h > 0) p = Rect(b, h); break;
        case 2: p = ISection(b, h, u, t); break;  // I: flange width b, depth h, web u, flange t
        case 3: if (b > 0) p = Circle(b, CircleSides(b)); break;
        case 4: case 7:   // box and ring: the outline is the outer one
            if (kind == 4 && b > 0 && h > 0) p = Rect(b, h);
            if (kind == 7 && b > 0) p = Circle(b, CircleSides(b));
            break;
        case 5:   // cross: bar b × u along x, bar t × h along y
            if (b > 0 && h > 0 && u > 0 && t > 0 && u < h && t < b)
                p = {{-t / 2, -h / 2}, {t / 2, -h / 2}, {t / 2, -u / 2}, {b / 2, -u / 2}, {b / 2, u / 2}, {t / 2, u / 2},
                     {t / 2, h / 2}, {-t / 2, h / 2}, {-t / 2, u / 2}, {-b / 2, u / 2}, {-b / 2, -u / 2}, {-t / 2, -u / 2}};
            break;
        case 6: {
            // m is the eleventh size. The overload with separate int arguments ends at b1, so
            // through it kind 6 takes the default of six sides.
            int m = static_cast<int>(At(v, 10));
            if (m < 3) m = 6;
            if (b > 0) p = Circle(b, m);
            break;
        }
        case 8:   // T: flange b × t on top of web u
            if (b > 0 && h > 0 && u > 0 && t > 0 && u < b && t < h)
                p = {{-u / 2, -h / 2}, {u / 2, -h / 2}, {u / 2, h / 2 - t}, {b / 2, h / 2 - t}, {b / 2, h / 2},
                     {-b / 2, h / 2}, {-b / 2, h / 2 - t}, {-u / 2, h / 2 - t}};
            break;
        // Drawn from its outer corner, so Centre does real work here: legs 100 and 200 shift the
        // points by −50 and −100.
        case 9:   // L: legs b (along x) and h, thickness t
            if (b > 0 && h > 0 && t > 0 && t < b && t < h) p = {{0, 0}, {b, 0}, {b, t}, {t, t}, {t, h}, {0, h}};
            break;
        default: break;
    }
    // An unknown kind or rejected sizes leave p empty and end here, before anything is allocated.
    if (p.size() < 3) return nullptr;
    Centre(p);
    geShape* s = new geShape(kind);
    s->m_outline = gePolygon2d(p);
    if (s->IsCircular()) s->m_diameter = b;
    // b = 500 and t = 50 give a hole of 400. A wall that reaches the centre leaves the inner
    // diameter at 0.
    if (kind == 7 && t > 0 && 2 * t < b) s->m_innerDiameter = b - 2 * t;
    if (steel && kind >= 101 && kind <= 104) CompositeSteel(kind, v, *steel);
    return s;
}

geShape* geShape::CreateByValue(geEncasedSteel& steel, float& area, int count, const int* values) {
    // Both outputs are reset before the arguments are checked, so a null result leaves no values
    // from an earlier call.
    steel = geEncasedSteel();
    area = 0;
    if (count < 1 || !values) return nullptr;
    std::vector<double> v;
    for (int i = 1; i < count; ++i) v.push_back(values[i]);
    geShape* s = geShapeFactory::Make(values[0], v, &steel);
    if (s) area = static_cast<float>(s->Area());
    return s;
}

geShape* geShape::CreateByValue(geEncasedSteel& steel, float& area, int kind, int b, int h, int u, int t, int d, int f,
                                int l, int p, int igzz, int b1) {
    int v[] = {kind, b, h, u, t, d, f, l, p, igzz, b1};
    return CreateByValue(steel, area, 11, v);
}

// The caller owns the result. Values after the n coordinate pairs are ignored.
geShape* geShape::CreateBy26Sect(int count, const int* values, const wchar_t* name) {
    (void)name;
    if (count < 2 || !values) throw std::invalid_argument("section list too short");
    int kind = values[0];
    if (kind != 26 && (kind < 301 || kind > 304)) throw std::invalid_argument("not a polygon section kind");
    int n = values[1];
    if (n < 3 || count < 2 + 2 * n) throw std::invalid_argument("polygon section needs n >= 3 and 2n coordinates");
    Pts p;
    for (int i = 0; i < n; ++i) p.emplace_back(values[2 + 2 * i], values[3 + 2 * i]);
    gePolygon2d poly(p);
    if (poly.Area() <= 0) throw std::invalid_argument("polygon section without area");
    // The outline must run counter-clockwise, whichever way round the points were listed.
    if (poly.IsClockwise()) poly.Reverse();
    Pts q = poly.Vertices().Std();
    Centre(q);
    geShape* s = new geShape(kind);
    s->m_outline = gePolygon2d(q);
    return s;
}

double geShape::Width() const { return m_outline.RectBound().Width(); }
double geShape::Height() const { return m_outline.RectBound().Height(); }
double geShape::Area() const { return m_outline.Area(); }
gePoint2d geShape::Center() const { return m_outline.BaryCenter(); }
// GetZivPara fills six values; index 3 is the inertia about the axis parallel to x, index 4 the
// one about the axis parallel to y. They are computed anew on each call.
double geShape::Inertia() const { double v[6]; m_outline.GetZivPara(v); return v[3]; }
double geShape::Inertia2() const { double v[6]; m_outline.GetZivPara(v); return v[4]; }

double geRectShape::RectJTorsion(double b, double h) {
    // Sorting the sides makes the result independent of argument order. For 300 × 600, r = 0.5 and
    // β ≈ 0.2289, so J ≈ 3.71e9.
    double a = std::max(b, h), c = std::min(b, h);
    if (a <= 0 || c <= 0) return 0.0;
    double r = c / a;
    double beta = 1.0 / 3.0 - 0.21 * r * (1 - r * r * r * r / 12.0);
    return beta * a * c * c * c;
}

geFlangedShape::geFlangedShape(double b, double h, const geFlangeSet& fl) {
    // Web centred at the origin; flanges 0/1 at the top left/right, 2/3 at the bottom left/right.
    const geFlange &tl = fl[0], &tr = fl[1], &bl = fl[2], &br = fl[3];
    // A tip height of zero or less means a flange of constant height h1.
    auto h2 = [](const geFlange& f) { return f.h2 > 0 ? f.h2 : f.h1; };
    Pts p;
    double x = b / 2, y = h / 2;
    // The points go counter-clockwise from the bottom left of the web, and each flange is inserted
    // where the path passes it. Keep this order when adding points, or the outline crosses itself.
    // Centre is not applied, so unequal flanges leave the bounding box off the origin.
    p.emplace_back(-x, -y);
    p.emplace_back(x, -y);
    if (br.width > 0) { p.emplace_back(x + br.width, -y); p.emplace_back(x + br.width, -y + h2(br)); p.emplace_back(x, -y + br.h1); }
    if (tr.width > 0) { p.emplace_back(x, y - tr.h1); p.emplace_back(x + tr.width, y - h2(tr)); p.emplace_back(x + tr.width, y); }
    p.emplace_back(x, y);
    p.emplace_back(-x, y);
    if (tl.width > 0) { p.emplace_back(-x - tl.width, y); p.emplace_back(-x - tl.width, y - h2(tl)); p.emplace_back(-x, y - tl.h1); }
    if (bl.width > 0) { p.emplace_back(-x, -y + bl.h1); p.emplace_back(-x - bl.width, -y + h2(bl)); p.emplace_back(-x - bl.width, -y); }
    gePolygon2d poly(p);
    poly.Purge();
    m_outline = poly;
    m_j = geRectShape::RectJTorsion(b, h);
    for (int i = 0; i < 4; ++i)
        if (fl[i].width > 0) m_j += geRectShape::RectJTorsion(fl[i].width, (fl[i].h1 + h2(fl[i])) / 2);
}
double geFlangedShape::Area() const { return m_outline.Area(); }
double geFlangedShape::Inertia() const { double v[6]; m_outline.GetZivPara(v); return v[3]; }
double geFlangedShape::Inertia2() const { double v[6]; m_outline.GetZivPara(v); return v[4]; }

// ---- geColSect ----
geColSect::~geColSect() { delete m_shape; }

void geColSect::SetShapeValue(int kind, int b, int h, int u, int t, int d, int f, int l, int p, int igzz, int b1) {
    m_kind = kind;
    m_values = {kind, b, h, u, t, d, f, l, p, igzz, b1};
    rebuild();
}
void geColSect::SetSectValue(int count, const int* values) {
    m_values.assign(values, values + std::max(count, 0));
    m_kind = m_values.empty() ? 0 : m_values[0];
    rebuild();
}
// Copies the values and builds a separate shape; sharing the pointer would make both destructors
// delete it.
void geColSect::Copy(const geColSect& o) {
    m_kind = o.m_kind;
    m_values = o.m_values;
    rebuild();
}
void geColSect::rebuild() {
    delete m_shape;
    // Cleared at once, so that an exception during the build cannot leave a pointer to the deleted
    // shape.
    m_shape = nullptr;
    if (m_values.empty()) return;
    // m_kind wins over the first list entry, keeping the two in step.
    m_values[0] = m_kind;
    geEncasedSteel steel;
    float area = 0;
    if (IsOutlineAsIs()) {
        try {
            m_shape = geShape::CreateBy26Sect(static_cast<int>(m_values.size()), m_values.data(), nullptr);
        } catch (const std::invalid_argument&) {
            // A malformed polygon list is not an error for the caller: the section just has no
            // shape, and its bounding box is the default one of zero size.
            m_shape = nullptr;
        }
    } else {
        m_shape = geShape::CreateByValue(steel, area, static_cast<int>(m_values.size()), m_values.data());
    }
}
// Returns the stored size b even when no shape could be built; sections drawn as given have no
// such size and report their bounding width.
double geColSect::GetValue1() const { return m_values.size() > 1 && !IsOutlineAsIs() ? m_values[1] : GetBoundBox().Width(); }
double geColSect::GetValue2() const {
    if (IsCircular()) return GetValue1();
    return m_values.size() > 2 && !IsOutlineAsIs() ? m_values[2] : GetBoundBox().Height();
}
geRect2d geColSect::GetBoundBox() const { return m_shape ? m_shape->Outline().RectBound() : geRect2d(); }
void geColSect::GetPolyCurve(gePolyCurve& curve) const {
    curve.RemoveAll();
    if (!m_shape) return;
    if (IsCircular()) {
        // Gives a true circle rather than the chords stored in the outline.
        curve.SetCircle(gePoint2d(), GetValue1() / 2);
        return;
    }
    for (const gePoint2d& p : m_shape->Outline().Vertices()) curve.Add(p, 0.0);
}
