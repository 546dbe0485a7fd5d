/*
 * Finds which shown entities lie under the cursor and hands that pick list to the enabled hover
 * monitors. Enable and Disable maintain one shared list of monitor pointers; NotifyHover builds a
 * single point through At, then calls the monitors in the order they were enabled. At leaves the
 * geometry to Hit, which measures in x and y only, so the z of 3D points plays no part.
 */
#include "graphics/huxInputPoint.h"

#include <numbers>
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/DrawingDatabase.h"

namespace {


// The list does not own the monitors; the destructor's call to Disable takes a dying one out of
// it.
std::vector<huxInputPointMoniter*>& Monitors() {
    static std::vector<huxInputPointMoniter*> m;
    return m;
}

double SegDist(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a fraction of the segment, clamped to its ends. From
    // (13,4) to the segment (0,0)-(10,0), t = 1.3 becomes 1 and the distance is 5. A zero-length
    // segment measures to its start.
    double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Distance to an arc swept counter-clockwise from a0 to a1.
double ArcDist(double px, double py, double cx, double cy, double r, double a0, double a1) {
    double a = std::atan2(py - cy, px - cx);
    auto norm = [](double v) { v = std::fmod(v, 2 * std::numbers::pi); return v < 0 ? v + 2 * std::numbers::pi : v; };
    // Angles are taken relative to a0, so a sweep across zero works: from 350 to 10 degrees, a
    // point at 0 gives 10 <= 20 and lies within the sweep. Outside it, the nearer arc end counts.
    if (norm(a - a0) <= norm(a1 - a0)) return std::fabs(std::hypot(px - cx, py - cy) - r);
    return std::min(std::hypot(px - cx - r * std::cos(a0), py - cy - r * std::sin(a0)),
                    std::hypot(px - cx - r * std::cos(a1), py - cy - r * std::sin(a1)));
}

bool Inside(double px, double py, const std::vector<drawing::Point2>& poly) {
    bool in = false;
    // Even-odd rule. j starts at the last vertex so that the closing edge is included; an empty
    // polygon never enters the loop.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const auto& a = poly[i];
        const auto& b = poly[j];
        // The first test passes only when the edge ends lie on different sides of py, so b.y - a.y
        // cannot be zero in the division.
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool Hit(const drawing::Database& db, const drawing::Entity& e, double x, double y, double tol) {
    using K = huxEntityKind;
    switch (e.kind) {
        case K::Line: return SegDist(x, y, e.pts[0].x, e.pts[0].y, e.pts[1].x, e.pts[1].y) <= tol;
        case K::Point: return std::hypot(x - e.pts[0].x, y - e.pts[0].y) <= tol;
        case K::Circle: return std::fabs(std::hypot(x - e.pts[0].x, y - e.pts[0].y) - e.radius) <= tol;
        case K::Arc: return ArcDist(x, y, e.pts[0].x, e.pts[0].y, e.radius, e.startAngle, e.endAngle) <= tol;
        case K::PolyCurve2d: {
            std::size_t n = e.verts.size();
            // A closed curve has n segments, an open one n - 1; adding 1 to i instead of
            // subtracting it from n keeps n = 0 from wrapping.
            for (std::size_t i = 0; i + (e.closed ? 0 : 1) < n; ++i) {
                const auto& a = e.verts[i];
                const auto& b = e.verts[(i + 1) % n];
                double cx, cy, r, a0, a1, d;
                bool ccw;
                if (drawing::BulgeArc(a, b, cx, cy, r, a0, a1, ccw))
                    d = ccw ? ArcDist(x, y, cx, cy, r, a0, a1) : ArcDist(x, y, cx, cy, r, a1, a0);
                else
                    d = SegDist(x, y, a.x, a.y, b.x, b.y);
                if (d <= tol + e.width / 2) return true;
            }
            return false;
        }
        case K::PolyLine3d:
            for (std::size_t i = 0; i + 1 < e.pts3.size(); ++i)
                if (SegDist(x, y, e.pts3[i].x, e.pts3[i].y, e.pts3[i + 1].x, e.pts3[i + 1].y) <= tol) return true;
            return false;
        case K::Text:
        case K::MText: return Inside(x, y, drawing::TextBox(db, e));
        // Areas are hit anywhere inside their outline, without tol.
        case K::Hatch: return e.pts.size() >= 3 && Inside(x, y, e.pts);
        case K::Cloud: {
            std::vector<drawing::Point2> poly;
            for (const auto& p : e.pts3) poly.push_back({p.x, p.y});
            return poly.size() >= 3 && Inside(x, y, poly);
        }
    }
    return false;
}

}  // namespace

huxInputPointMoniter::~huxInputPointMoniter() { Disable(); }

int huxInputPointMoniter::Enable(int) {
    auto& m = Monitors();
    // Registering once keeps a repeated Enable from causing two calls per hover.
    if (std::find(m.begin(), m.end(), this) == m.end()) m.push_back(this);
    m_enabled = true;
    return 0;
}

int huxInputPointMoniter::Disable() {
    auto& m = Monitors();
    auto it = std::find(m.begin(), m.end(), this);
    if (it == m.end()) return 1;
    m.erase(it);
    m_enabled = false;
    return 0;
}

int huxInputPointMoniter::EnabledCount() { return int(Monitors().size()); }

huxInputPoint huxInputPoint::At(double x, double y, double pickRadius) {
    const auto& db = drawing::Current();
    huxObjectIDVector picked;
    // Walks backwards so that the entities stored last come first in the pick list.
    for (auto it = db.entities.rbegin(); it != db.entities.rend(); ++it)
        if (db.IsShown(*it) && Hit(db, *it, x, y, pickRadius)) picked.push_back(it->id);
    return huxInputPoint(x, y, picked);
}

std::wstring huxInputPointMoniter::NotifyHover(double x, double y, double pickRadius) {
    const huxInputPoint at = huxInputPoint::At(x, y, pickRadius);
    std::wstring tip;
    // A monitor may disable itself while being called: iterate over a copy.
    auto monitors = Monitors();
    for (huxInputPointMoniter* m : monitors) {
        // Each monitor gets its own copy, so changes it makes to the point do not reach the next
        // one.
        huxInputPoint pt = at;
        huxInputPointMonitorResult res;
        m->ShowHoverInfo(pt, res);
        if (!res.GetTooltipString().empty()) tip = res.GetTooltipString();
    }
    return tip;
}
