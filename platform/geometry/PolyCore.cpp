// Ring helpers and the bridge to the polygon clipper.
#include "geometry/PolyCore.h"

#include <algorithm>
#include <cmath>

#include <clipper.hpp>

namespace zivcore {

double SignedArea(const Ring& r) {
    double s = 0;
    size_t n = r.size();
    for (size_t i = 0; i < n; ++i) {
        const gePoint2d& a = r[i];
        const gePoint2d& b = r[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

double SegDist(const gePoint2d& p, const gePoint2d& a, const gePoint2d& b) {
    geVector2d d = b - a;
    double l2 = d.LenSqure();
    double t = l2 > 0 ? std::clamp((p - a).DotProduct(d) / l2, 0.0, 1.0) : 0.0;
    return p.DistanceTo(a + d * t);
}

bool InsideRing(const gePoint2d& p, const Ring& r) {
    bool in = false;
    size_t n = r.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const gePoint2d& a = r[i];
        const gePoint2d& b = r[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) in = !in;
        }
    }
    return in;
}

double RingDist(const gePoint2d& p, const Ring& r) {
    double d = 1e300;
    size_t n = r.size();
    for (size_t i = 0; i < n; ++i) d = std::min(d, SegDist(p, r[i], r[(i + 1) % n]));
    return d;
}

Ring OffsetRight(const Ring& r, const std::vector<double>& dists) {
    size_t n = r.size();
    Ring out(n);
    if (n < 2) return r;
    std::vector<geVector2d> rn(n);   // right unit normals of the edges
    for (size_t k = 0; k < n; ++k) {
        geVector2d d = r[(k + 1) % n] - r[k];
        d.Normalize();
        rn[k] = geVector2d(d.y, -d.x);
    }
    for (size_t k = 0; k < n; ++k) {
        size_t p = (k + n - 1) % n;
        // Moved edge p: point r[k] + rn[p]·dp with direction along edge p; moved edge k: r[k] + rn[k]·dk.
        gePoint2d a = r[k] + rn[p] * dists[p];
        gePoint2d b = r[k] + rn[k] * dists[k];
        geVector2d dp(-rn[p].y, rn[p].x), dk(-rn[k].y, rn[k].x);   // edge directions
        double cr = dp.CrossProduct(dk);
        if (std::fabs(cr) < 1e-9) {
            // Straight or folded-back corner: move along the mean normal.
            gePoint2d m((a.x + b.x) / 2, (a.y + b.y) / 2);
            out[k] = m;
        } else {
            double t = (b - a).CrossProduct(dk) / cr;
            out[k] = a + dp * t;
        }
    }
    return out;
}

Ring FromArrays(const double* xs, const double* ys, int n, int first) {
    Ring r;
    r.reserve(n > 0 ? static_cast<size_t>(n) : 0);
    for (int i = 0; i < n; ++i) r.emplace_back(xs[first + i], ys[first + i]);
    return r;
}

int ToArrays(const Ring& r, double* xs, double* ys, int at, int capacityEnd) {
    int w = 0;
    for (const gePoint2d& p : r) {
        if (at + w > capacityEnd) break;
        xs[at + w] = p.x;
        ys[at + w] = p.y;
        ++w;
    }
    return w;
}

void StartAtBottom(Ring& r) {
    if (r.empty()) return;
    size_t best = 0;
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].y < r[best].y || (r[i].y == r[best].y && r[i].x < r[best].x)) best = i;
    std::rotate(r.begin(), r.begin() + static_cast<long>(best), r.end());
}

void CleanRing(Ring& r, double tol, bool collinear) {
    bool changed = true;
    while (changed && r.size() >= 3) {
        changed = false;
        Ring out;
        for (const gePoint2d& p : r)
            if (out.empty() || out.back().DistanceTo(p) > tol) out.push_back(p);
        while (out.size() > 1 && out.back().DistanceTo(out.front()) <= tol) out.pop_back();
        if (out.size() != r.size()) changed = true;
        r.swap(out);
        if (!collinear || r.size() < 3) continue;
        for (size_t i = 0; i < r.size() && r.size() >= 3; ++i) {
            size_t n = r.size();
            const gePoint2d& a = r[(i + n - 1) % n];
            const gePoint2d& b = r[(i + 1) % n];
            geVector2d d = b - a;
            double l = d.Length();
            double dist = l > 0 ? std::fabs(d.CrossProduct(r[i] - a)) / l : r[i].DistanceTo(a);
            // Only a vertex between its neighbours is straight-through; a spike back is removed too.
            if (dist <= tol) {
                r.erase(r.begin() + static_cast<long>(i));
                --i;
                changed = true;
            }
        }
    }
}

std::vector<Ring> RingSet(int ringCount, const int* ringSizes, const double* xs, const double* ys) {
    std::vector<Ring> rings;
    int at = 1;
    for (int k = 1; k <= ringCount; ++k) {
        int n = ringSizes[k];
        rings.push_back(FromArrays(xs, ys, n, at));
        at += n;
    }
    return rings;
}

// ---- clipper bridge ----
namespace {
constexpr double kScale = 1000.0;   // 1 unit = 1 µm

ClipperLib::Path ToPath(const Ring& r) {
    ClipperLib::Path p;
    p.reserve(r.size());
    for (const gePoint2d& q : r)
        p.emplace_back(static_cast<ClipperLib::cInt>(std::llround(q.x * kScale)),
                       static_cast<ClipperLib::cInt>(std::llround(q.y * kScale)));
    return p;
}
Ring FromPath(const ClipperLib::Path& p) {
    Ring r;
    r.reserve(p.size());
    for (const ClipperLib::IntPoint& q : p) r.emplace_back(static_cast<double>(q.X) / kScale, static_cast<double>(q.Y) / kScale);
    return r;
}
ClipperLib::Paths ToPaths(const std::vector<Ring>& rings) {
    ClipperLib::Paths ps;
    for (const Ring& r : rings)
        if (r.size() >= 3) ps.push_back(ToPath(r));
    return ps;
}
void Collect(const ClipperLib::PolyNode* node, std::vector<Ring>& out, std::vector<int>* outerOf) {
    for (const ClipperLib::PolyNode* outer : node->Childs) {
        int idx = static_cast<int>(out.size());
        Ring r = FromPath(outer->Contour);
        if (SignedArea(r) < 0) std::reverse(r.begin(), r.end());
        out.push_back(std::move(r));
        if (outerOf) outerOf->push_back(idx);
        for (const ClipperLib::PolyNode* hole : outer->Childs) {
            Ring h = FromPath(hole->Contour);
            if (SignedArea(h) > 0) std::reverse(h.begin(), h.end());
            out.push_back(std::move(h));
            if (outerOf) outerOf->push_back(idx);
        }
        for (const ClipperLib::PolyNode* hole : outer->Childs) Collect(hole, out, outerOf);
    }
}
}  // namespace

std::vector<Ring> Boolean(const std::vector<Ring>& subject, const std::vector<Ring>& clip, BoolOp op,
                          std::vector<int>* outerOf) {
    ClipperLib::Clipper c;
    c.AddPaths(ToPaths(subject), ClipperLib::ptSubject, true);
    c.AddPaths(ToPaths(clip), ClipperLib::ptClip, true);
    ClipperLib::ClipType ct = op == BoolOp::Union ? ClipperLib::ctUnion
                            : op == BoolOp::Intersection ? ClipperLib::ctIntersection
                                                         : ClipperLib::ctDifference;
    ClipperLib::PolyTree tree;
    // Subject rings by non-zero winding; the clip region by even-odd (a ring set with holes).
    c.Execute(ct, tree, ClipperLib::pftNonZero, op == BoolOp::Union ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd);
    std::vector<Ring> out;
    if (outerOf) outerOf->clear();
    Collect(&tree, out, outerOf);
    return out;
}

std::vector<Ring> UnionAll(const std::vector<Ring>& rings, std::vector<int>* outerOf) {
    // Orientation of the inputs must not matter for a union: make every ring counter-clockwise.
    std::vector<Ring> ccw = rings;
    for (Ring& r : ccw)
        if (SignedArea(r) < 0) std::reverse(r.begin(), r.end());
    return Boolean(ccw, {}, BoolOp::Union, outerOf);
}

}  // namespace zivcore

namespace zivcore {

bool InteriorPoint(const std::vector<Ring>& rings, gePoint2d& best) {
    std::vector<double> levels;
    for (const Ring& r : rings)
        for (const gePoint2d& p : r) levels.push_back(p.y);
    if (levels.size() < 3) return false;
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    // Scan lines between vertex levels; the midpoint of an inside stretch farthest from every ring wins.
    double bestClear = -1;
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        for (double f : {0.5, 0.25, 0.75}) {
            double y = levels[i] + (levels[i + 1] - levels[i]) * f;
            std::vector<double> cut;
            for (const Ring& r : rings) {
                size_t n = r.size();
                for (size_t a = 0, b = n - 1; a < n; b = a++)
                    if ((r[a].y > y) != (r[b].y > y)) cut.push_back(r[a].x + (y - r[a].y) * (r[b].x - r[a].x) / (r[b].y - r[a].y));
            }
            std::sort(cut.begin(), cut.end());
            for (size_t k = 0; k + 1 < cut.size(); k += 2) {
                gePoint2d c((cut[k] + cut[k + 1]) / 2, y);
                double clear = 1e300;
                for (const Ring& r : rings) clear = std::min(clear, RingDist(c, r));
                if (clear > bestClear) {
                    bestClear = clear;
                    best = c;
                }
            }
        }
    }
    return bestClear >= 0;
}

void TraceFaces(const std::vector<gePoint2d>& nodes, const std::vector<std::pair<int, int>>& edges,
                std::vector<std::vector<int>>& cycles) {
    cycles.clear();
    size_t nn = nodes.size(), ne = edges.size();
    std::vector<char> alive(ne, 1);
    std::vector<int> degree(nn, 0);
    std::vector<std::vector<int>> at(nn);
    for (size_t e = 0; e < ne; ++e) {
        auto [u, v] = edges[e];
        if (u == v) { alive[e] = 0; continue; }
        at[static_cast<size_t>(u)].push_back(static_cast<int>(e));
        at[static_cast<size_t>(v)].push_back(static_cast<int>(e));
        ++degree[static_cast<size_t>(u)];
        ++degree[static_cast<size_t>(v)];
    }
    // Prune dangling edges.
    std::vector<int> stack;
    for (size_t i = 0; i < nn; ++i)
        if (degree[i] == 1) stack.push_back(static_cast<int>(i));
    while (!stack.empty()) {
        int u = stack.back();
        stack.pop_back();
        if (degree[static_cast<size_t>(u)] != 1) continue;
        for (int e : at[static_cast<size_t>(u)]) {
            if (!alive[static_cast<size_t>(e)]) continue;
            alive[static_cast<size_t>(e)] = 0;
            int v = edges[static_cast<size_t>(e)].first == u ? edges[static_cast<size_t>(e)].second : edges[static_cast<size_t>(e)].first;
            --degree[static_cast<size_t>(u)];
            if (--degree[static_cast<size_t>(v)] == 1) stack.push_back(v);
        }
    }
    // Outgoing half-edges per node sorted by angle (counter-clockwise).
    auto other = [&](int e, int u) { return edges[static_cast<size_t>(e)].first == u ? edges[static_cast<size_t>(e)].second : edges[static_cast<size_t>(e)].first; };
    std::vector<std::vector<int>> out(nn);   // signed half-edge refs leaving the node
    for (size_t u = 0; u < nn; ++u) {
        for (int e : at[u]) {
            if (!alive[static_cast<size_t>(e)]) continue;
            out[u].push_back(edges[static_cast<size_t>(e)].first == static_cast<int>(u) ? e + 1 : -(e + 1));
        }
        gePoint2d o = nodes[u];
        std::sort(out[u].begin(), out[u].end(), [&](int a, int b) {
            gePoint2d pa = nodes[static_cast<size_t>(other(std::abs(a) - 1, static_cast<int>(u)))];
            gePoint2d pb = nodes[static_cast<size_t>(other(std::abs(b) - 1, static_cast<int>(u)))];
            return std::atan2(pa.y - o.y, pa.x - o.x) < std::atan2(pb.y - o.y, pb.x - o.x);
        });
    }
    auto from = [&](int h) { int e = std::abs(h) - 1; return h > 0 ? edges[static_cast<size_t>(e)].first : edges[static_cast<size_t>(e)].second; };
    auto to = [&](int h) { int e = std::abs(h) - 1; return h > 0 ? edges[static_cast<size_t>(e)].second : edges[static_cast<size_t>(e)].first; };
    std::vector<char> usedFwd(ne, 0), usedBwd(ne, 0);
    auto used = [&](int h) -> char& { return h > 0 ? usedFwd[static_cast<size_t>(h - 1)] : usedBwd[static_cast<size_t>(-h - 1)]; };
    for (size_t e = 0; e < ne; ++e) {
        if (!alive[e]) continue;
        for (int start : {static_cast<int>(e) + 1, -(static_cast<int>(e) + 1)}) {
            if (used(start)) continue;
            std::vector<int> cyc;
            int h = start;
            while (!used(h)) {
                used(h) = 1;
                cyc.push_back(h);
                int v = to(h);
                // Next: the half-edge leaving v just clockwise of the reverse of h.
                const std::vector<int>& ov = out[static_cast<size_t>(v)];
                int rev = -h;
                size_t k = static_cast<size_t>(std::find(ov.begin(), ov.end(), rev) - ov.begin());
                h = ov[(k + ov.size() - 1) % ov.size()];
                (void)from;
            }
            cycles.push_back(std::move(cyc));
        }
    }
}

}  // namespace zivcore

namespace zivcore {
std::vector<Ring> OffsetArea(const Ring& path, bool closed, double d, bool squareEnds) {
    ClipperLib::ClipperOffset co(4.0, 0.25);
    Ring r = path;
    if (closed && SignedArea(r) < 0) std::reverse(r.begin(), r.end());
    co.AddPath(ToPath(r), ClipperLib::jtMiter, closed        ? ClipperLib::etClosedPolygon
                : squareEnds ? ClipperLib::etOpenSquare
                             : ClipperLib::etOpenButt);
    ClipperLib::PolyTree tree;
    co.Execute(tree, d * kScale);
    std::vector<Ring> out;
    Collect(&tree, out, nullptr);
    return out;
}
}  // namespace zivcore

namespace zivcore {
bool InsideRingSet(double x, double y, int ringCount, const int* ringSizes, const double* xs, const double* ys, double tol,
                   int& onRing) {
    onRing = 0;
    bool in = false;
    double tol2 = tol * tol;
    int at = 1;
    for (int k = 1; k <= ringCount; ++k) {
        int n = ringSizes[k];
        for (int i = 0; i < n; ++i) {
            int a = at + i, b = at + (i + 1 == n ? 0 : i + 1);
            double ax = xs[a], ay = ys[a], bx = xs[b], by = ys[b];
            // Distance to the edge.
            double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
            double t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0.0;
            t = t < 0 ? 0 : (t > 1 ? 1 : t);
            double ex = ax + dx * t - x, ey = ay + dy * t - y;
            if (ex * ex + ey * ey <= tol2) {
                onRing = k;
                return false;
            }
            if ((ay > y) != (by > y) && n >= 3) {
                double cx = ax + (y - ay) * dx / dy;
                if (x < cx) in = !in;
            }
        }
        at += n;
    }
    return in;
}
}  // namespace zivcore
