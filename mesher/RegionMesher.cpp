// Region mesher: peeling into boundary strips, meshing the faces of the line pattern, local repairs.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "MesherLinks.h"
#include "geometry/Ziv.h"

namespace quorvel {

using namespace util;

namespace {

// Loop `l` as 1-based arrays.
void LoopOf(const PolyList& list, int l, std::vector<double>& x, std::vector<double>& y) {
    // Offset(l) is the index just before the loop's first point, so the copy starts there and
    // takes n + 1 entries. Slot k of x and y is then point k of the loop.
    int off = list.Offset(l), n = list.sizes[static_cast<size_t>(l)];
    x.assign(list.xs.begin() + off, list.xs.begin() + off + n + 1);
    y.assign(list.ys.begin() + off, list.ys.begin() + off + n + 1);
    // For any loop after the first, the extra entry in front is the last point of the loop before
    // it, so it is cleared.
    x[0] = y[0] = 0.0;
}

// Whether loop b lies inside loop a (its points inside or on a, at least one inside).
bool LoopInside(const PolyList& list, int b, int a) {
    // One point of b outside a settles the answer at once. Loops that touch are still nested as
    // long as no point of b is outside and at least one is strictly inside.
    std::vector<double> ax, ay, bx, by;
    LoopOf(list, a, ax, ay);
    LoopOf(list, b, bx, by);
    int sz[2] = {0, list.sizes[static_cast<size_t>(a)]};
    int inside = 0;
    const int n = list.sizes[static_cast<size_t>(b)];
    for (int i = 1; i <= n; ++i) {
        // The result is 0 outside, 1 inside and something else on the outline, within 0.01. Points
        // on the outline count neither for nor against.
        int r = ZivPointInRegion(bx[static_cast<size_t>(i)], by[static_cast<size_t>(i)], 1, sz, ax.data(), ay.data(), 0.01);
        if (r == 0) return false;
        if (r == 1) ++inside;
    }
    if (inside > 0) return true;
    for (int i = 1; i <= n; ++i) {  // every point on a: decide by the side midpoints
        int j = i == n ? 1 : i + 1;
        double mx = (bx[static_cast<size_t>(i)] + bx[static_cast<size_t>(j)]) / 2, my = (by[static_cast<size_t>(i)] + by[static_cast<size_t>(j)]) / 2;
        int r = ZivPointInRegion(mx, my, 1, sz, ax.data(), ay.data(), 0.01);
        if (r == 0) return false;
        if (r == 1) return true;
    }
    // All points and all side midpoints of b lie on a, so the two loops run along each other and
    // the smaller area counts as the inner one. Equal areas give false.
    return Area(bx.data(), by.data(), n) < Area(ax.data(), ay.data(), list.sizes[static_cast<size_t>(a)]);
}

// Appends the polygon (1-based x, y of n points, clockwise); a quadrilateral whose corner B measures
// more than 175 degrees goes in as the triangles (B, B+1, B+2) and (B, B+2, B-1).
void SplitFlatQuad(int n, const std::vector<double>& x, const std::vector<double>& y, PolyList& out) {
    // The area limit applies to triangles here; a quadrilateral without a flat corner is appended
    // whatever its area.
    if (n == 3 && Area(x.data(), y.data(), 3) < 1) return;  // three points in a row
    if (n == 4) {
        for (int b = 1; b <= 4; ++b) {
            const size_t bp = static_cast<size_t>(b == 1 ? 4 : b - 1), bc = static_cast<size_t>(b);
            // bnn is the corner opposite b: for b = 3 it is 4 % 4 + 1 = 1, for b = 4 it is 5 % 4 +
            // 1 = 2.
            const size_t bn = static_cast<size_t>(b == 4 ? 1 : b + 1), bnn = static_cast<size_t>((b + 1) % 4 + 1);
            // The angle is taken at b from its previous to its next corner, which is the inner
            // angle only for clockwise points. Corners turned inward, such as 200 degrees, also
            // pass the limit, and the cut from b to the opposite corner suits them too.
            if (InteriorAngle(x[bp], y[bp], x[bc], y[bc], x[bn], y[bn]) > 175) {
                const double t1x[4] = {0, x[bc], x[bn], x[bnn]}, t1y[4] = {0, y[bc], y[bn], y[bnn]};
                const double t2x[4] = {0, x[bc], x[bnn], x[bp]}, t2y[4] = {0, y[bc], y[bnn], y[bp]};
                // Both triangles keep the order of the quadrilateral and so stay clockwise. One
                // with an area below 1 is dropped rather than stored as a sliver.
                if (Area(t1x, t1y, 3) >= 1) out.Append(3, t1x, t1y);
                if (Area(t2x, t2y, 3) >= 1) out.Append(3, t2x, t2y);
                return;
            }
        }
    }
    out.Append(n, x.data(), y.data());
}

// Cuts that join every hole of a face with holes to the face's other rings: from each hole point to
// the nearest point of another ring of the face, where the cut runs inside the face and meets no side
// or earlier cut. The faces of the pattern then have no holes, so none is meshed across one.
int BridgeFaceHoles(int ringCount, const std::vector<int>& sizes, const std::vector<int>& kinds,
                    const std::vector<double>& xs, const std::vector<double>& ys, std::vector<double>& sx1,
                    std::vector<double>& sy1, std::vector<double>& sx2, std::vector<double>& sy2) {
    int added = 0;
    std::vector<int> offsets(static_cast<size_t>(ringCount) + 2, 0);
    // Entry r holds the number of points before ring r, so point i of ring r is at offsets[r] + i.
    for (int r = 1; r <= ringCount; ++r) offsets[static_cast<size_t>(r) + 1] = offsets[static_cast<size_t>(r)] + sizes[static_cast<size_t>(r)];
    for (int r = 1; r <= ringCount; ++r) {
        // The rings must come in the order ZivTidyRings leaves them in MeshRegion: an outer ring,
        // then its holes directly behind it. The run up to last is one face.
        if (kinds[static_cast<size_t>(r)] != kZivRingOuter) continue;
        int last = r;
        while (last < ringCount && kinds[static_cast<size_t>(last) + 1] == kZivRingHole) ++last;
        if (last == r) continue;
        // The face's rings as one region, and its sides as segments.
        std::vector<int> fs{0};
        // fs, fx and fy are 1-based with a dummy in slot 0, as ZivPointInRegion takes them. The
        // side arrays ax, ay, bx and by are 0-based and later also take the accepted cuts.
        std::vector<double> fx{0.0}, fy{0.0}, ax, ay, bx, by;
        for (int q = r; q <= last; ++q) {
            const int off = offsets[static_cast<size_t>(q)], n = sizes[static_cast<size_t>(q)];
            fs.push_back(n);
            for (int i = 1; i <= n; ++i) {
                const int j = i == n ? 1 : i + 1;
                fx.push_back(xs[static_cast<size_t>(off + i)]);
                fy.push_back(ys[static_cast<size_t>(off + i)]);
                ax.push_back(xs[static_cast<size_t>(off + i)]);
                ay.push_back(ys[static_cast<size_t>(off + i)]);
                bx.push_back(xs[static_cast<size_t>(off + j)]);
                by.push_back(ys[static_cast<size_t>(off + j)]);
            }
        }
        const int faceRings = last - r + 1;
        // A cut is clear when it crosses no side or earlier cut, overlaps none, passes through no
        // ring point and has its midpoint inside the face.
        auto clear = [&](double px, double py, double qx, double qy) {
            for (size_t s = 0; s < ax.size(); ++s) {
                double ix, iy;
                const int c = ZivLineIntersection(0.001, px, py, qx, qy, ax[s], ay[s], bx[s], by[s], ix, iy);
                if (c == 4) return false;
                if (c == 222 &&  // collinear: only an overlap of some length blocks
                    (ZivPointOnSegment(0.1, px, py, ax[s], ay[s], bx[s], by[s]) == 1 ||
                     ZivPointOnSegment(0.1, qx, qy, ax[s], ay[s], bx[s], by[s]) == 1 ||
                     ZivPointOnSegment(0.1, ax[s], ay[s], px, py, qx, qy) == 1 ||
                     ZivPointOnSegment(0.1, bx[s], by[s], px, py, qx, qy) == 1 ||
                     (Near(px, py, ax[s], ay[s], 0.1) && Near(qx, qy, bx[s], by[s], 0.1)) ||
                     (Near(px, py, bx[s], by[s], 0.1) && Near(qx, qy, ax[s], ay[s], 0.1))))
                    return false;
            }
            // The cut's own two ends are among these points, so a result of 1 has to mean strictly
            // between the ends. A cut running through a third point would touch a ring halfway and
            // is refused.
            for (size_t v = 1; v < fx.size(); ++v)
                if (ZivPointOnSegment(0.1, fx[v], fy[v], px, py, qx, qy) == 1) return false;
            // After the tests above the cut does not change sides on its way, so its midpoint
            // alone tells whether it runs through the face or through a hole or the outside.
            return ZivPointInRegion((px + qx) / 2, (py + qy) / 2, faceRings, fs.data(), fx.data(), fy.data(), 0.1) == 1;
        };
        // Every point of every hole may get one cut, so a hole with four corners can yield up to
        // four. This divides the ring around the hole into several faces instead of leaving one
        // slit.
        for (int hole = r + 1; hole <= last; ++hole) {
            const int hoff = offsets[static_cast<size_t>(hole)];
            for (int i = 1; i <= sizes[static_cast<size_t>(hole)]; ++i) {
                const double px = xs[static_cast<size_t>(hoff + i)], py = ys[static_cast<size_t>(hoff + i)];
                // The nearest clear point of the face's other rings.
                std::vector<std::pair<double, int>> near;
                for (int q = r; q <= last; ++q) {
                    if (q == hole) continue;
                    const int off = offsets[static_cast<size_t>(q)];
                    for (int k = 1; k <= sizes[static_cast<size_t>(q)]; ++k) {
                        const double d = Dist(px, py, xs[static_cast<size_t>(off + k)], ys[static_cast<size_t>(off + k)]);
                        // Points closer than 1 are passed over, since MeshRegion builds faces with
                        // a tolerance of 1.0 and a shorter cut would fall within it.
                        if (d >= 1) near.emplace_back(d, off + k);
                    }
                }
                // Sorted by distance, so the first clear candidate is the nearest one. Equal
                // distances are decided by the lower point index.
                std::sort(near.begin(), near.end());
                int target = 0;
                for (const auto& [d, at] : near)
                    if (clear(px, py, xs[static_cast<size_t>(at)], ys[static_cast<size_t>(at)])) {
                        target = at;
                        break;
                    }
                if (target == 0) continue;
                const double qx = xs[static_cast<size_t>(target)], qy = ys[static_cast<size_t>(target)];
                // The cut joins the sides tested by clear at once. When a cut runs from one hole
                // to another, the same line tried later from the far end is found to overlap it
                // and is refused. fx and fy need no new entry because both ends are ring points
                // already.
                ax.push_back(px);
                ay.push_back(py);
                bx.push_back(qx);
                by.push_back(qy);
                sx1.push_back(px);
                sy1.push_back(py);
                sx2.push_back(qx);
                sy2.push_back(qy);
                ++added;
            }
        }
    }
    return added;
}

}  // namespace

/// Loops regrouped as regions by nesting: each outer loop (clockwise; 10001, or 12333 with holes)
/// followed by the loops lying directly inside it (counter-clockwise, 12332); flags carried.
void GroupLoops(PolyList& loops) {
    // The nesting depth decides the role: even depth starts a region, odd depth is a hole of its
    // parent. Three nested squares with sides 100, 60 and 20 have depths 0, 1 and 2, giving a
    // region of the first two and a plain region for the third.
    const int n = loops.count;
    std::vector<int> parent(static_cast<size_t>(n) + 1, 0), depth(static_cast<size_t>(n) + 1, 0);
    std::vector<double> area(static_cast<size_t>(n) + 1, 0);
    for (int l = 1; l <= n; ++l) {
        std::vector<double> x, y;
        LoopOf(loops, l, x, y);
        area[static_cast<size_t>(l)] = Area(x.data(), y.data(), loops.sizes[static_cast<size_t>(l)]);
    }
    for (int l = 1; l <= n; ++l) {
        int best = 0;
        for (int k = 1; k <= n; ++k) {
            if (k == l || area[static_cast<size_t>(k)] < area[static_cast<size_t>(l)]) continue;
            // Of two loops with the same area only the one with the lower index can be the
            // container, so they cannot become each other's parent.
            if (area[static_cast<size_t>(k)] == area[static_cast<size_t>(l)] && k > l) continue;
            if (!LoopInside(loops, l, k)) continue;
            // Among the loops around l the smallest is its direct parent; a larger one would skip
            // a level and spoil the depth count.
            if (best == 0 || area[static_cast<size_t>(k)] < area[static_cast<size_t>(best)]) best = k;
        }
        parent[static_cast<size_t>(l)] = best;
    }
    for (int l = 1; l <= n; ++l) {
        int d = 0;
        // The walk up the parents stops after n + 1 steps at the latest, even if the links did not
        // end at 0.
        for (int p = parent[static_cast<size_t>(l)]; p && d <= n; p = parent[static_cast<size_t>(p)]) ++d;
        depth[static_cast<size_t>(l)] = d;
    }
    PolyList out;
    for (int l = 1; l <= n; ++l) {
        if (depth[static_cast<size_t>(l)] % 2) continue;
        std::vector<int> holes;
        for (int k = 1; k <= n; ++k)
            if (parent[static_cast<size_t>(k)] == l && depth[static_cast<size_t>(k)] % 2) holes.push_back(k);
        std::vector<double> x, y;
        LoopOf(loops, l, x, y);
        int m = loops.sizes[static_cast<size_t>(l)];
        // The direction is set on the copy, outer loops clockwise and holes the other way,
        // whatever direction the input had.
        ZivMakeClockwise(m, x.data(), y.data());
        out.Append(m, x.data(), y.data(), holes.empty() ? kZivRingPlain : kZivRingOuter, loops.flags[static_cast<size_t>(l)]);
        for (int k : holes) {
            LoopOf(loops, k, x, y);
            m = loops.sizes[static_cast<size_t>(k)];
            ZivMakeCounterClockwise(m, x.data(), y.data());
            out.Append(m, x.data(), y.data(), kZivRingHole, loops.flags[static_cast<size_t>(k)]);
        }
    }
    // Loops change their position here, so an index taken before the call no longer names the same
    // loop. Flags travel with their loops.
    loops = out;
}

// All angles are measured on the untouched polygon before a point goes, so removing one spike does
// not affect the verdict on its neighbours. n can drop below 3, which the caller has to check.
void GridMesher::RemoveSpikeVertices(double angleDeg, int& n, double* xs, double* ys) {
    if (n < 3) return;
    std::vector<char> mark(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        int ip = i == 1 ? n : i - 1, in = i == n ? 1 : i + 1;
        double a = InteriorAngle(xs[ip], ys[ip], xs[i], ys[i], xs[in], ys[in]);
        // Angles near 0 are spikes pointing out and those near 360 are slits pointing in. With a
        // limit of 5, corners of 3 and 357 degrees go and one of 10 stays.
        mark[static_cast<size_t>(i)] = a < angleDeg || a > 360 - angleDeg;
    }
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        if (mark[static_cast<size_t>(i)]) continue;
        ++k;
        // k never passes i, so moving points down in place overwrites nothing that is still to be
        // read.
        xs[k] = xs[i];
        ys[k] = ys[i];
    }
    n = k;
}

// Loops with flag 0 pass unchanged, those with flag 1 are thinned out, and loops with another flag
// are dropped. MeshRegion relies on flag 0 loops surviving, as it skips groups without one.
void GridMesher::CleanInsetLoops(double meshSize, PolyList& loops) {
    const double h = std::fabs(meshSize);
    PolyList out;
    for (int l = 1; l <= loops.count; ++l) {
        std::vector<double> x, y;
        LoopOf(loops, l, x, y);
        int n = loops.sizes[static_cast<size_t>(l)];
        const int flag = loops.flags[static_cast<size_t>(l)], kind = loops.kinds[static_cast<size_t>(l)];
        if (flag == 0) {
            out.Append(n, x.data(), y.data(), kind, 0);
            continue;
        }
        if (flag != 1) continue;
        const int entry = n;
        // One slot more than the points need; the capacity handed to ZivRemoveCollinear is the
        // array size without slot 0.
        x.resize(static_cast<size_t>(n) + 2);
        y.resize(x.size());
        // Each pass can create new work for the others, for example a removed spike can leave a
        // short side, so the three run until a whole round removes nothing. The start value -1
        // forces the first round.
        for (int before = -1; before != n && n > 0;) {
            before = n;
            ZivRemoveCollinear(1.0, n, x.data(), y.data(), static_cast<int>(x.size()) - 1);
            // Short sides: a point making a side shorter than h/2 goes.
            for (bool removed = true; removed && n > 2;) {
                removed = false;
                for (int i = 1; i <= n && n > 2; ++i) {
                    int j = i == n ? 1 : i + 1;
                    if (Dist(x[static_cast<size_t>(i)], y[static_cast<size_t>(i)], x[static_cast<size_t>(j)], y[static_cast<size_t>(j)]) < h / 2) {
                        // The far end of the short side goes and point i stays. At i = n the far
                        // end is point 1, so the numbering shifts, and the outer loop starts again
                        // after any removal.
                        x.erase(x.begin() + j);
                        y.erase(y.begin() + j);
                        // A filler replaces the erased entry, so the arrays keep the size that the
                        // capacity above is computed from.
                        x.push_back(0.0);
                        y.push_back(0.0);
                        --n;
                        removed = true;
                    }
                }
            }
            RemoveSpikeVertices(5.0, n, x.data(), y.data());
        }
        // A loop that lost no point is kept whatever its area. One that did must still have an
        // area above 2 * h * h: with h = 100 the limit is 20000, so a rest of 150 by 150 (22500)
        // stays and one of 100 by 150 goes.
        if (n == entry || (n > 2 && Area(x.data(), y.data(), n) > 2 * h * h)) out.Append(n, x.data(), y.data(), kind, 1);
    }
    loops = out;
}

// Layers are peeled off and their lines collected, the faces of all lines are read off, large
// faces are divided, and the elements are repaired. All input arrays are 1-based, loop 1 is the
// outline and the others are holes. Returns the number of elements, 0 for no loop or a size of 0.
int GridMesher::MeshRegion(double meshSize, int loopCount, const int* loopSizes, const double* xs, const double* ys,
                           PolyList& elements) {
    elements.Clear();
    const double h = std::fabs(meshSize);
    if (loopCount < 1 || h <= 0) return 0;

    // Boundary edges and the work list.
    std::vector<double> sx1{0.0}, sy1{0.0}, sx2{0.0}, sy2{0.0};
    PolyList work;
    {
        int off = 0;
        for (int l = 1; l <= loopCount; ++l) {
            int n = loopSizes[l];
            for (int i = 1; i <= n; ++i) {
                int j = i == n ? 1 : i + 1;
                sx1.push_back(xs[off + i]);
                sy1.push_back(ys[off + i]);
                sx2.push_back(xs[off + j]);
                sy2.push_back(ys[off + j]);
            }
            work.Append(n, xs + off, ys + off, loopCount == 1 ? kZivRingPlain : (l == 1 ? kZivRingOuter : kZivRingHole));
            off += n;
        }
    }
    // A copy of the input sides, taken before any cut or strip line is added. The edge collapse
    // further down uses it to leave the given boundary alone.
    const std::vector<double> ox1 = sx1, oy1 = sy1, ox2 = sx2, oy2 = sy2;

    // Hole boxes; a hole joined to the outline by a slit adds its box to those of the hole loops.
    std::vector<double> hx0, hy0, hx1, hy1;
    for (int l = 2; l <= work.count; ++l) {
        int off = work.Offset(l), n = work.sizes[static_cast<size_t>(l)];
        auto bx = std::minmax_element(work.xs.begin() + off + 1, work.xs.begin() + off + n + 1);
        auto by = std::minmax_element(work.ys.begin() + off + 1, work.ys.begin() + off + n + 1);
        hx0.push_back(*bx.first);
        hx1.push_back(*bx.second);
        hy0.push_back(*by.first);
        hy1.push_back(*by.second);
    }
    AppendBridgedHoleBox(work, hx0, hy0, hx1, hy1);

    // Peeling.
    constexpr int kMaxPolygons = 49999;
    // Regions left over from a peel are appended to the list this loop walks, so peeling moves
    // inward layer by layer. It ends when no region yields another inset loop, or at the limit on
    // the number of polygons.
    for (int p = 1; p <= work.count && work.count < kMaxPolygons; ++p) {
        int kind = work.kinds[static_cast<size_t>(p)];
        // Holes are picked up together with the outer ring in front of them, so they are not
        // peeled by themselves.
        if (kind == kZivRingHole || kind == kZivRingNested) continue;
        PolyList region;
        {
            std::vector<double> x, y;
            LoopOf(work, p, x, y);
            region.Append(work.sizes[static_cast<size_t>(p)], x.data(), y.data(), kind);
            if (kind == kZivRingOuter)
                for (int q = p + 1; q <= work.count && work.kinds[static_cast<size_t>(q)] == kZivRingHole; ++q) {
                    LoopOf(work, q, x, y);
                    region.Append(work.sizes[static_cast<size_t>(q)], x.data(), y.data(), kZivRingHole);
                }
        }
        PolyList loops;
        InsetRegionBoundaryHook(0.1, -h, region, loops);
        bool anyInset = false;
        // Asked before the cleaning, because CleanInsetLoops may drop every loop with flag 1, and
        // the strip pieces must still go back on the work list then.
        for (int l = 1; l <= loops.count; ++l) anyInset = anyInset || loops.flags[static_cast<size_t>(l)] == 1;
        CleanInsetLoops(h, loops);
        GroupLoops(loops);
        PolyList collected;
        for (int g = 1; g <= loops.count; ++g) {
            int gk = loops.kinds[static_cast<size_t>(g)];
            if (gk == kZivRingHole || gk == kZivRingNested) continue;
            PolyList grp;
            std::vector<double> x, y;
            bool boundary = false;
            // A group is one outer loop with the holes directly behind it, the order GroupLoops
            // has just set up; a plain loop is a group by itself.
            for (int q = g; q <= loops.count && (q == g || loops.kinds[static_cast<size_t>(q)] == kZivRingHole); ++q) {
                LoopOf(loops, q, x, y);
                grp.Append(loops.sizes[static_cast<size_t>(q)], x.data(), y.data(), loops.kinds[static_cast<size_t>(q)],
                           loops.flags[static_cast<size_t>(q)]);
                boundary = boundary || loops.flags[static_cast<size_t>(q)] == 0;
                if (gk != kZivRingOuter) break;
            }
            if (!boundary) continue;
            std::vector<double> cx1, cy1, cx2, cy2;
            PolyList polys;
            SplitBoundaryStrip(-h, grp, cx1, cy1, cx2, cy2, polys);
            for (size_t c = 1; c < cx1.size(); ++c) {
                sx1.push_back(cx1[c]);
                sy1.push_back(cy1[c]);
                sx2.push_back(cx2[c]);
                sy2.push_back(cy2[c]);
            }
            // Each piece is used twice: its sides join the line pattern from which the faces are
            // read, and the piece itself is collected for the next layer.
            for (int q = 1; q <= polys.count; ++q) {
                LoopOf(polys, q, x, y);
                int n = polys.sizes[static_cast<size_t>(q)];
                for (int i = 1; i <= n; ++i) {
                    int j = i == n ? 1 : i + 1;
                    sx1.push_back(x[static_cast<size_t>(i)]);
                    sy1.push_back(y[static_cast<size_t>(i)]);
                    sx2.push_back(x[static_cast<size_t>(j)]);
                    sy2.push_back(y[static_cast<size_t>(j)]);
                }
                collected.Append(n, x.data(), y.data());
            }
        }
        // Without an inset loop the region was too narrow for another layer. Its lines are already
        // in the pattern, and appending its pieces again would keep the peeling going.
        if (!anyInset) continue;
        GroupLoops(collected);
        for (int q = 1; q <= collected.count; ++q) {
            std::vector<double> x, y;
            LoopOf(collected, q, x, y);
            work.Append(collected.sizes[static_cast<size_t>(q)], x.data(), y.data(), collected.kinds[static_cast<size_t>(q)]);
        }
    }

    // Faces of the line pattern; a face left with holes gets cuts joining them to its outline.
    PolyList faces;
    // The first four rounds may add cuts and start over with the longer list of lines; the fifth
    // takes the faces as they are, so the loop ends even if a hole cannot be joined.
    for (int round = 0; round < 5; ++round) {
        int segCount = static_cast<int>(sx1.size()) - 1;
        std::vector<int> tags(static_cast<size_t>(segCount) + 1, 0);
        // Neighbouring pieces both bring their common side, so most inner lines occur twice.
        // segCount comes back reduced, and the arrays are cut to it so that BridgeFaceHoles
        // appends right behind the last valid line.
        ZivRemoveCoincidentSegments(1, 1.0, segCount, sx1.data(), sy1.data(), sx2.data(), sy2.data(), tags.data());
        sx1.resize(static_cast<size_t>(segCount) + 1);
        sy1.resize(sx1.size());
        sx2.resize(sx1.size());
        sy2.resize(sx1.size());
        int ringCap = segCount + 16, pointCap = 4 * segCount + 64, rc = 0;
        std::vector<int> rs(static_cast<size_t>(ringCap) + 1), rk(static_cast<size_t>(ringCap) + 1, kZivRingPlain);
        std::vector<double> rx(static_cast<size_t>(pointCap) + 1), ry(static_cast<size_t>(pointCap) + 1);
        ZivBuildFaces(1.0, segCount, sx1.data(), sy1.data(), sx2.data(), sy2.data(), rc, rs.data(), rx.data(), ry.data(),
                      ringCap, pointCap);
        ZivTidyRings(rc, rs.data(), rk.data(), rx.data(), ry.data());
        if (round < 4 && BridgeFaceHoles(rc, rs, rk, rx, ry, sx1, sy1, sx2, sy2) > 0) continue;
        faces.Clear();
        int off = 0;
        for (int r = 1; r <= rc; ++r) {
            int n = rs[static_cast<size_t>(r)];
            double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
            for (int i = 1; i <= n; ++i) {
                bx0 = std::min(bx0, rx[static_cast<size_t>(off + i)]);
                bx1 = std::max(bx1, rx[static_cast<size_t>(off + i)]);
                by0 = std::min(by0, ry[static_cast<size_t>(off + i)]);
                by1 = std::max(by1, ry[static_cast<size_t>(off + i)]);
            }
            bool hole = false;
            // The tracing also yields the inside of each hole as a face. It is recognised by its
            // bounding box, which matches a hole's box within 1 on all four sides.
            for (size_t b = 0; b < hx0.size() && !hole; ++b)
                hole = std::fabs(bx0 - hx0[b]) < 1 && std::fabs(by0 - hy0[b]) < 1 && std::fabs(bx1 - hx1[b]) < 1 &&
                       std::fabs(by1 - hy1[b]) < 1;
            if (!hole && rk[static_cast<size_t>(r)] != kZivRingHole)
                faces.Append(n, &rx[static_cast<size_t>(off)], &ry[static_cast<size_t>(off)], rk[static_cast<size_t>(r)]);
            off += n;
        }
        break;
    }

    // Large faces through the direct mesher.
    PolyList polys;
    for (int f = 1; f <= faces.count; ++f) {
        std::vector<double> x, y;
        LoopOf(faces, f, x, y);
        int n = faces.sizes[static_cast<size_t>(f)];
        if (n > 4) {
            PolyList simple;
            // A face with more than four corners is replaced by the triangles and quadrilaterals
            // of the direct mesher. If that gives nothing, the face goes on undivided and is split
            // into pieces later.
            if (MeshSmallPolygonHook(2, h, n, x.data(), y.data(), simple) > 0) CollapseShortEdgesHook(h / 10, simple);
            if (simple.count > 0) {
                for (int q = 1; q <= simple.count; ++q) {
                    int m = simple.sizes[static_cast<size_t>(q)];
                    if (m != 3 && m != 4) continue;
                    std::vector<double> qx, qy;
                    LoopOf(simple, q, qx, qy);
                    polys.Append(m, qx.data(), qy.data());
                }
                continue;
            }
        }
        polys.Append(n, x.data(), y.data());
    }

    // Short interior edges collapse to their midpoints.
    {
        std::vector<double> nx, ny;
        std::vector<int> pointNode, ea, eb;
        int nodeCount = 0, edgeCount = 0;
        BuildNodeEdgeTables(polys.count, polys.sizes.data(), polys.xs.data(), polys.ys.data(), nx, ny, nodeCount, pointNode,
                            ea, eb, edgeCount);
        // Compares with the input sides in both directions within 1.0, using the nodes' present
        // positions.
        auto ownEdge = [&](double ax, double ay, double bx, double by) {
            for (size_t s = 1; s < ox1.size(); ++s)
                if ((Near(ax, ay, ox1[s], oy1[s], 1.0) && Near(bx, by, ox2[s], oy2[s], 1.0)) ||
                    (Near(bx, by, ox1[s], oy1[s], 1.0) && Near(ax, ay, ox2[s], oy2[s], 1.0)))
                    return true;
            return false;
        };
        // Moving two nodes changes the length of the edges next to them, so the pass repeats until
        // nothing moves, at most 1000 times.
        for (int guard = 0; guard < 1000; ++guard) {
            bool moved = false;
            for (int e = 1; e <= edgeCount; ++e) {
                int a = ea[static_cast<size_t>(e)], b = eb[static_cast<size_t>(e)];
                double L = Dist(nx[static_cast<size_t>(a)], ny[static_cast<size_t>(a)], nx[static_cast<size_t>(b)], ny[static_cast<size_t>(b)]);
                // With h = 500 this picks edges from 0.1 up to just under 50. The lower limit
                // passes over edges already collapsed, whose length is 0; without it each pass
                // would count as a move.
                if (L < 0.1 || L >= h / 10) continue;
                if (ownEdge(nx[static_cast<size_t>(a)], ny[static_cast<size_t>(a)], nx[static_cast<size_t>(b)], ny[static_cast<size_t>(b)])) continue;
                double mx = (nx[static_cast<size_t>(a)] + nx[static_cast<size_t>(b)]) / 2, my = (ny[static_cast<size_t>(a)] + ny[static_cast<size_t>(b)]) / 2;
                nx[static_cast<size_t>(a)] = nx[static_cast<size_t>(b)] = mx;
                ny[static_cast<size_t>(a)] = ny[static_cast<size_t>(b)] = my;
                moved = true;
            }
            if (!moved) break;
        }
        PolyList rebuilt;
        int off = 0;
        for (int q = 1; q <= polys.count; ++q) {
            int n = polys.sizes[static_cast<size_t>(q)];
            std::vector<double> x, y;
            for (int i = 1; i <= n; ++i) {
                int node = pointNode[static_cast<size_t>(off + i)];
                int next = pointNode[static_cast<size_t>(off + (i == n ? 1 : i + 1))];
                // A corner that fell together with the next one is left out, so a quadrilateral
                // with one collapsed side becomes a triangle and a triangle with one disappears.
                if (Near(nx[static_cast<size_t>(node)], ny[static_cast<size_t>(node)], nx[static_cast<size_t>(next)], ny[static_cast<size_t>(next)], 1.0)) continue;
                x.push_back(nx[static_cast<size_t>(node)]);
                y.push_back(ny[static_cast<size_t>(node)]);
            }
            if (x.size() > 2) rebuilt.AppendVec(x, y);
            off += n;
        }
        polys = rebuilt;
    }

    // Remaining large polygons; then only clockwise triangles and quadrilaterals.
    {
        // The pieces are appended to the same list, so the loop stops at the old count. The large
        // originals stay in it until the size test below drops them.
        const int entry = polys.count;
        for (int q = 1; q <= entry; ++q) {
            if (polys.sizes[static_cast<size_t>(q)] <= 4) continue;
            std::vector<double> x, y;
            LoopOf(polys, q, x, y);
            PolyList one;
            one.Append(polys.sizes[static_cast<size_t>(q)], x.data(), y.data());
            SplitPolygonIntoPieces(h, one);
            for (int k = 1; k <= one.count; ++k) {
                std::vector<double> px, py;
                LoopOf(one, k, px, py);
                polys.Append(one.sizes[static_cast<size_t>(k)], px.data(), py.data());
            }
        }
        PolyList kept;
        for (int q = 1; q <= polys.count; ++q) {
            int n = polys.sizes[static_cast<size_t>(q)];
            if (n != 3 && n != 4) continue;
            std::vector<double> x, y;
            LoopOf(polys, q, x, y);
            // SplitFlatQuad measures its angles for clockwise points, so the direction is set
            // first.
            ZivMakeClockwise(n, x.data(), y.data());
            SplitFlatQuad(n, x, y, kept);
        }
        polys = kept;
    }

    // Repairs.
    ElementTable el;
    el.FromPolys(polys);
    ElementTopology topo;
    // The topology describes the elements at the time it is built. The repairs change the
    // elements, so it is built again before each following one.
    BuildElementTopology(el, topo);
    CollapseDiagonalQuads(el, topo);
    BuildElementTopology(el, topo);
    MergeDoubletQuads(el, topo);
    {
        // Triangles are paired in a table of their own, so the topology used for it knows no
        // quadrilaterals. These are added back behind the result. Element e has its corners at e *
        // 4 to e * 4 + 3.
        ElementTable tri, quad;
        for (int e = 1; e <= el.count; ++e)
            (el.size[static_cast<size_t>(e)] == 3 ? tri : quad)
                .Add(el.size[static_cast<size_t>(e)], &el.x[static_cast<size_t>(e) * 4], &el.y[static_cast<size_t>(e) * 4]);
        BuildElementTopology(tri, topo);
        PairCornerTrianglesHook(tri, topo);
        for (int e = 1; e <= quad.count; ++e) tri.Add(4, &quad.x[static_cast<size_t>(e) * 4], &quad.y[static_cast<size_t>(e) * 4]);
        el = tri;
    }
    BuildCleanElementTopology(el, topo);
    MergeTrianglesAcrossQuad(el, topo);
    BuildCleanElementTopology(el, topo);
    RemeshTriangleStars(-h, el, topo);
    BuildElementTopology(el, topo);
    MergeDoubletQuads(el, topo);
    // The repairs can make quadrilaterals with a straight corner again (a merged pair, a re-split star):
    // those are split like the flat ones before the repairs.
    // Corners that are one node (within 1 mm) take one position, so that callers matching points more
    // tightly see shared corners.
    BuildElementTopology(el, topo);
    for (int e = 1; e <= el.count; ++e)
        for (int k = 0; k < el.size[static_cast<size_t>(e)]; ++k) {
            const int n = topo.elemNode[static_cast<size_t>(e) * 4 + static_cast<size_t>(k)];
            el.x[static_cast<size_t>(e) * 4 + static_cast<size_t>(k)] = topo.nx[static_cast<size_t>(n)];
            el.y[static_cast<size_t>(e) * 4 + static_cast<size_t>(k)] = topo.ny[static_cast<size_t>(n)];
        }
    PolyList repaired;
    el.ToPolys(repaired);
    elements.Clear();
    for (int q = 1; q <= repaired.count; ++q) {
        std::vector<double> x, y;
        LoopOf(repaired, q, x, y);
        // No element inside a hole, whatever the inset loops gave the peeling.
        const int n = repaired.sizes[static_cast<size_t>(q)];
        // The mean of the corners stands for the whole element in the hole test.
        double cx = 0, cy = 0;
        for (int i = 1; i <= n; ++i) {
            cx += x[static_cast<size_t>(i)] / n;
            cy += y[static_cast<size_t>(i)] / n;
        }
        bool inHole = false;
        // loopSizes[1] skips the outline. off grows by the size of loop l before l moves on, so it
        // stays the number of points before loop l.
        for (int l = 2, off = loopSizes[1]; l <= loopCount && !inHole; off += loopSizes[l], ++l) {
            int one[2] = {0, loopSizes[l]};
            inHole = ZivPointInRegion(cx, cy, 1, one, xs + off, ys + off, 0.01) == 1;
        }
        if (inHole) continue;
        // The last step can turn one quadrilateral into two triangles, so the count returned may
        // exceed that of the repaired elements.
        SplitFlatQuad(n, x, y, elements);
    }
    return elements.count;
}

}  // namespace quorvel
