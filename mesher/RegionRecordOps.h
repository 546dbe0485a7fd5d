/*
 * Edits a region table in place: merges thicknesses, drops duplicate or unwanted regions, rewrites
 * codes, appends further regions and snaps loose points to the outlines. Table is a light view
 * passed by value; its count is a pointer, so the caller sees the changes. Passes that remove
 * records first fill one mark per record and then call Compact once, which keeps indices and point
 * offsets valid while the tests run. Much of the selection goes by code, and NormaliseRegionList
 * overwrites the codes with 10001, so AddSubSlabThickness and DropEnclosingOpenings find nothing
 * to work on after it.
 */
#pragma once
// Operations on a region record table (records with pointCount, code, thickness, lowerSlab and
// bottomElevation; their points one region after another in 1-based x/y arrays). Templates so that the
// same code serves the mesher's region records and small test records.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "geometry/Ziv.h"

namespace quorvel::records {

// View of a caller's record and point arrays; it owns nothing. The start of a region's points is
// not stored but summed from the point counts, so a pointCount may not change unless the points
// are moved to match.
template <class R>
struct Table {
    int* count;
    R* rec;  // rec[1..*count]
    double* xs;
    double* ys;
    // Array length including the unused slot 0, so the highest usable index is capacity - 1;
    // pointCapacity works the same way.
    int capacity;
    int pointCapacity;

    // Number of points before region k, for k from 1 to count + 1. With sizes 4, 3, 5, Offset(3)
    // is 7 and the third region's points are 8 to 12. The sum is redone on each call.
    int Offset(int k) const {
        int off = 0;
        for (int i = 1; i < k; ++i) off += rec[i].pointCount;
        return off;
    }
    int Points() const { return Offset(*count + 1); }
    // A region without points yields the inverted box 1e300 to -1e300.
    void Box(int k, double& x0, double& y0, double& x1, double& y1) const {
        int off = Offset(k);
        x0 = y0 = 1e300;
        x1 = y1 = -1e300;
        for (int i = 1; i <= rec[k].pointCount; ++i) {
            x0 = std::min(x0, xs[off + i]);
            x1 = std::max(x1, xs[off + i]);
            y0 = std::min(y0, ys[off + i]);
            y1 = std::max(y1, ys[off + i]);
        }
    }
    // Passes the region as a one-ring list: sz[0] is a filler, and xs + off puts the first point
    // at index 1. A nonzero answer of any kind counts as contained, whereas LoopRelation tells 1
    // apart from the others.
    bool Contains(int k, double px, double py, double tol) const {
        int sz[2] = {0, rec[k].pointCount};
        int off = Offset(k);
        return ZivPointInRegion(px, py, 1, sz, xs + off, ys + off, tol) != 0;
    }
    // px and py are meaningful only when this returns true.
    bool InteriorPoint(int k, double& px, double& py) const {
        int sz[2] = {0, rec[k].pointCount};
        int off = Offset(k);
        return ZivInteriorPoint(1.0, 1, sz, xs + off, ys + off, px, py) != 0;
    }
    /// Keeps the records not marked, moving their points down (whole records move).
    void Compact(const std::vector<char>& marked) {
        // to never passes from and k never passes i, so copying forwards overwrites nothing that
        // is still needed. The marks are indexed from 1 and need count + 1 entries. With sizes 4,
        // 3, 5 and the second marked, points 8 to 12 move to 5 to 9.
        int k = 0, to = 0, from = 0;
        for (int i = 1; i <= *count; ++i) {
            const int n = rec[i].pointCount;
            if (!marked[static_cast<size_t>(i)]) {
                for (int p = 1; p <= n; ++p) {
                    xs[to + p] = xs[from + p];
                    ys[to + p] = ys[from + p];
                }
                rec[++k] = rec[i];
                to += n;
            }
            from += n;
        }
        *count = k;
    }
    // Adds a region at the end, with px and py 1-based. If the record or its points do not fit, it
    // returns false and leaves the table unchanged.
    bool Append(const R& r, const double* px, const double* py) {
        if (*count + 1 >= capacity) return false;
        // Has to be read before the count goes up, since Points would then include the new record.
        const int off = Points();
        if (off + r.pointCount >= pointCapacity) return false;
        rec[++*count] = r;
        for (int p = 1; p <= r.pointCount; ++p) {
            xs[off + p] = px[p];
            ys[off + p] = py[p];
        }
        return true;
    }
};

// Adds to a region with code 1000 to 1998 the thickness of a slab that contains it, judged by one
// interior point. A region 200 thick with bottom -200, inside a slab 500 thick with bottom -700,
// becomes 700 thick with bottom -700. The records changed have codes from 1000 and the slabs read
// have codes below 999, so no sum feeds into another.
template <class R>
void AddSubSlabThickness(Table<R> t) {
    for (int i = 1; i <= *t.count; ++i) {
        R& r = t.rec[i];
        // Written as a negated comparison so that a NaN thickness is skipped as well.
        if (!(r.thickness >= 0) || r.code < 1000 || r.code > 1998) continue;
        double px, py;
        if (!t.InteriorPoint(i, px, py)) continue;
        for (int k = 1; k <= *t.count; ++k) {
            const R& s = t.rec[k];
            if (k == i || !(s.thickness > 0) || s.code >= 999) continue;
            if (!t.Contains(k, px, py, 0.01)) continue;
            r.bottomElevation = std::min(r.bottomElevation, s.bottomElevation);
            r.thickness += s.thickness;
            // Only the first matching slab in table order counts; overlapping slabs are not added
            // up.
            break;
        }
    }
}

// Treats two regions as duplicates when their boxes agree within 1 on all four sides; the outlines
// themselves are not compared. With flag 1 the later one goes. Otherwise the thinner one goes, and
// the later one on a tie, provided the thinner is above 0.01: of 300 and 200 the 200 is dropped,
// while 300 and 0 both stay.
template <class R>
void DropDuplicateRegions(Table<R> t, int flag) {
    const int n = *t.count;
    std::vector<double> x0(static_cast<size_t>(n) + 1), y0(x0.size()), x1(x0.size()), y1(x0.size());
    for (int k = 1; k <= n; ++k) t.Box(k, x0[static_cast<size_t>(k)], y0[static_cast<size_t>(k)], x1[static_cast<size_t>(k)], y1[static_cast<size_t>(k)]);
    std::vector<char> marked(static_cast<size_t>(n) + 1, 0);
    // A marked record still takes part in later pairs, so it can cause another to be marked too.
    for (int j = 1; j <= n; ++j)
        for (int k = j + 1; k <= n; ++k) {
            const size_t a = static_cast<size_t>(j), b = static_cast<size_t>(k);
            if (!(std::fabs(x0[a] - x0[b]) < 1 && std::fabs(y0[a] - y0[b]) < 1 && std::fabs(x1[a] - x1[b]) < 1 &&
                  std::fabs(y1[a] - y1[b]) < 1))
                continue;
            const double tj = t.rec[j].thickness, tk = t.rec[k].thickness;
            if (flag == 1) {
                marked[b] = 1;
            } else if (tj >= tk && tk > 0.01) {
                marked[b] = 1;
            } else if (tk > tj && tj > 0.01) {
                marked[a] = 1;
            }
        }
    t.Compact(marked);
}

/// Relation of loop B to loop A: 0 apart, 1 A's points partly inside B, 2 B inside A, 3 touching
/// without either inside, 4 crossing or partly inside.
inline int LoopRelation(int na, const double* ax, const double* ay, int nb, const double* bx, const double* by) {
    // Works on copies, because the removal of collinear points edits its arrays and the callers
    // pass pointers straight into the table.
    std::vector<double> axs(ax, ax + na + 1), ays(ay, ay + na + 1), bxs(bx, bx + nb + 1), bys(by, by + nb + 1);
    auto box = [](int n, const std::vector<double>& x, const std::vector<double>& y, double* b) {
        b[0] = b[1] = 1e300;
        b[2] = b[3] = -1e300;
        for (int i = 1; i <= n; ++i) {
            b[0] = std::min(b[0], x[static_cast<size_t>(i)]);
            b[1] = std::min(b[1], y[static_cast<size_t>(i)]);
            b[2] = std::max(b[2], x[static_cast<size_t>(i)]);
            b[3] = std::max(b[3], y[static_cast<size_t>(i)]);
        }
    };
    double ba[4], bb[4];
    box(na, axs, ays, ba);
    box(nb, bxs, bys, bb);
    axs.resize(static_cast<size_t>(na) + 2);
    ays.resize(axs.size());
    bxs.resize(static_cast<size_t>(nb) + 2);
    bys.resize(bxs.size());
    ZivRemoveCollinear(1.0, na, axs.data(), ays.data(), na + 1);
    ZivRemoveCollinear(1.0, nb, bxs.data(), bys.data(), nb + 1);
    // The comparisons are strict, so boxes that merely share an edge count as apart: A from 0 to
    // 1000 and B from 1000 to 2000 in x give 0, not 3. Result 3 therefore needs boxes that
    // overlap.
    if (!(ba[0] < bb[2]) || !(ba[1] < bb[3]) || !(bb[0] < ba[2]) || !(bb[1] < ba[3])) return 0;
    for (int i = 1; i <= na; ++i)
        for (int j = 1; j <= nb; ++j) {
            int i2 = i == na ? 1 : i + 1, j2 = j == nb ? 1 : j + 1;
            double px, py;
            if (ZivLineIntersection(1.0, axs[static_cast<size_t>(i)], ays[static_cast<size_t>(i)], axs[static_cast<size_t>(i2)],
                                    ays[static_cast<size_t>(i2)], bxs[static_cast<size_t>(j)], bys[static_cast<size_t>(j)],
                                    bxs[static_cast<size_t>(j2)], bys[static_cast<size_t>(j2)], px, py) == 4)
                return 4;
        }
    // No sides cross, so the midpoints of B's sides decide. Midpoints are used since a corner of B
    // may lie on A's outline and say nothing. Answers other than 0 and 1 are counted neither way.
    int sa[2] = {0, na}, sb[2] = {0, nb};
    bool in = false, out = false;
    for (int j = 1; j <= nb && !(in && out); ++j) {
        int j2 = j == nb ? 1 : j + 1;
        int r = ZivPointInRegion((bxs[static_cast<size_t>(j)] + bxs[static_cast<size_t>(j2)]) / 2,
                                 (bys[static_cast<size_t>(j)] + bys[static_cast<size_t>(j2)]) / 2, 1, sa, axs.data(), ays.data(), 0.01);
        if (r == 1) in = true;
        if (r == 0) out = true;
    }
    // Some sides of B lie inside A and some outside although no crossing was reported, for
    // instance where the outlines pass through each other at a corner.
    if (in && out) return 4;
    if (in) return 2;
    // No side of B was found inside A, so what remains is whether A reaches into B; one corner of
    // A inside is enough.
    for (int i = 1; i <= na; ++i)
        if (ZivPointInRegion(axs[static_cast<size_t>(i)], ays[static_cast<size_t>(i)], 1, sb, bxs.data(), bys.data(), 0.01) == 1) return 1;
    return 3;
}

// Drops a region with code 10022 when a later region lies inside it, that is when LoopRelation
// gives 2. Regions with code 12332 do not count as the inner one. Records before i are not tried,
// so the result depends on the table order.
template <class R>
void DropEnclosingOpenings(Table<R> t) {
    const int n = *t.count;
    std::vector<char> marked(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        if (t.rec[i].code != 10022) continue;
        const int oi = t.Offset(i);
        for (int j = i + 1; j <= n; ++j) {
            if (t.rec[j].code == 12332) continue;
            const int oj = t.Offset(j);
            if (LoopRelation(t.rec[i].pointCount, t.xs + oi, t.ys + oi, t.rec[j].pointCount, t.xs + oj, t.ys + oj) == 2) {
                marked[static_cast<size_t>(i)] = 1;
                break;
            }
        }
    }
    t.Compact(marked);
}

// Appends the secondary regions under code 10001, leaving the record's other fields at their
// defaults. A region that does not fit is passed over and the next is still tried. The two tables
// must be distinct, or the loop would chase its own growing count.
template <class R>
void AppendSecondaryRegions(Table<R> secondary, Table<R> regions) {
    for (int k = 1; k <= *secondary.count; ++k) {
        R r{};
        r.pointCount = secondary.rec[k].pointCount;
        r.code = 10001;
        r.thickness = secondary.rec[k].thickness;
        r.bottomElevation = secondary.rec[k].bottomElevation;
        const int off = secondary.Offset(k);
        regions.Append(r, secondary.xs + off, secondary.ys + off);
    }
}

// Reduces the table to plain regions: code 12332 is dropped and the rest get code 10001. A region
// whose box agrees with a secondary region's within 100 on all four sides takes over that one's
// thickness and bottom, so a box from 0 to 5000 matches one from 60 to 4950.
template <class R>
void NormaliseRegionList(Table<R> t, int secondaryCount, const int* secSizes, const double* secThickness,
                         const double* secBottom, const double* secX, const double* secY) {
    std::vector<double> sx0(static_cast<size_t>(secondaryCount) + 1), sy0(sx0.size()), sx1(sx0.size()), sy1(sx0.size());
    {
        int off = 0;
        for (int s = 1; s <= secondaryCount; ++s) {
            // An empty secondary region keeps these extremes and so cannot match a region that has
            // points.
            double a = 1e300, b = 1e300, c = -1e300, d = -1e300;
            for (int i = 1; i <= secSizes[s]; ++i) {
                a = std::min(a, secX[off + i]);
                c = std::max(c, secX[off + i]);
                b = std::min(b, secY[off + i]);
                d = std::max(d, secY[off + i]);
            }
            sx0[static_cast<size_t>(s)] = a;
            sy0[static_cast<size_t>(s)] = b;
            sx1[static_cast<size_t>(s)] = c;
            sy1[static_cast<size_t>(s)] = d;
            off += secSizes[s];
        }
    }
    std::vector<char> marked(static_cast<size_t>(*t.count) + 1, 0);
    for (int k = 1; k <= *t.count; ++k) {
        if (t.rec[k].code == 12332) {
            marked[static_cast<size_t>(k)] = 1;
            continue;
        }
        // Starts from an empty record, so fields not copied here are reset. The point count must
        // be carried over, because the offsets of the later regions are summed from it.
        R r{};
        r.pointCount = t.rec[k].pointCount;
        r.code = 10001;
        r.thickness = t.rec[k].thickness;
        r.bottomElevation = t.rec[k].bottomElevation;
        double x0, y0, x1, y1;
        t.Box(k, x0, y0, x1, y1);
        for (int s = 1; s <= secondaryCount; ++s)
            if (std::fabs(x0 - sx0[static_cast<size_t>(s)]) < 100 && std::fabs(y0 - sy0[static_cast<size_t>(s)]) < 100 &&
                std::fabs(x1 - sx1[static_cast<size_t>(s)]) < 100 && std::fabs(y1 - sy1[static_cast<size_t>(s)]) < 100) {
                r.thickness = secThickness[s];
                r.bottomElevation = secBottom[s];
                // The first matching secondary region wins.
                break;
            }
        t.rec[k] = r;
    }
    t.Compact(marked);
}

// Pulls loose points onto nearby region sides and lines, then keeps those that are neither at a
// corner nor outside the outlines. In the flags, 1 means on an end point and 2 means outside; both
// are removed at the end, as are points that came in with these values.
template <class R>
void SnapPointsToBoundaries(int& pointCount, int* pointFlags, double* px, double* py, Table<R> t, int lineCount,
                            const double* lx1, const double* ly1, const double* lx2, const double* ly2,
                            const PolyList& outlines) {
    std::vector<double> x(px, px + pointCount + 1), y(py, py + pointCount + 1);
    std::vector<int> flag(pointFlags, pointFlags + pointCount + 1);
    // Tries both ends before the side itself, so a corner takes precedence. Beside a side from (0,
    // 0) to (5000, 0), the point (40, 30) goes to the corner and gets flag 1, while (2000, 30)
    // moves to its foot (2000, 0) with its flag unchanged. The end test is per axis, so (90, 90)
    // still counts as near (0, 0).
    auto snap = [&](int i, double ax, double ay, double bx, double by) {
        if (std::fabs(x[static_cast<size_t>(i)] - ax) < 100 && std::fabs(y[static_cast<size_t>(i)] - ay) < 100) {
            x[static_cast<size_t>(i)] = ax;
            y[static_cast<size_t>(i)] = ay;
            flag[static_cast<size_t>(i)] = 1;
            return true;
        }
        if (std::fabs(x[static_cast<size_t>(i)] - bx) < 100 && std::fabs(y[static_cast<size_t>(i)] - by) < 100) {
            x[static_cast<size_t>(i)] = bx;
            y[static_cast<size_t>(i)] = by;
            flag[static_cast<size_t>(i)] = 1;
            return true;
        }
        double fx, fy;
        if (ZivPerpendicularFoot(1.0, x[static_cast<size_t>(i)], y[static_cast<size_t>(i)], ax, ay, bx, by, fx, fy) == 1 &&
            util::Dist(fx, fy, x[static_cast<size_t>(i)], y[static_cast<size_t>(i)]) < 100) {
            x[static_cast<size_t>(i)] = fx;
            y[static_cast<size_t>(i)] = fy;
            return true;
        }
        return false;
    };
    for (int i = 1; i <= pointCount; ++i) {
        bool done = false;
        for (int k = 1; k <= *t.count && !done; ++k) {
            const int off = t.Offset(k), n = t.rec[k].pointCount;
            for (int p = 1; p <= n && !done; ++p) {
                int q = p == n ? 1 : p + 1;
                done = snap(i, t.xs[off + p], t.ys[off + p], t.xs[off + q], t.ys[off + q]);
            }
        }
    }
    // Starts from the positions the first pass left, so a point already moved to a region side can
    // move again onto a line.
    for (int i = 1; i <= pointCount; ++i)
        for (int s = 1; s <= lineCount; ++s)
            if (snap(i, lx1[s], ly1[s], lx2[s], ly2[s])) break;
    // Tested after the moves, since a snap can carry a point over an outline. With no outlines at
    // all, no point survives.
    for (int i = 1; i <= pointCount; ++i) {
        bool inside = false;
        for (int o = 1; o <= outlines.count && !inside; ++o) {
            int off = outlines.Offset(o);
            int sz[2] = {0, outlines.sizes[static_cast<size_t>(o)]};
            inside = ZivPointInRegion(x[static_cast<size_t>(i)], y[static_cast<size_t>(i)], 1, sz, &outlines.xs[static_cast<size_t>(off)],
                                      &outlines.ys[static_cast<size_t>(off)], 0.01) != 0;
        }
        if (!inside) flag[static_cast<size_t>(i)] = 2;
    }
    // Reads from the copies and writes to the caller's arrays, closing the gaps; k never passes i.
    int k = 0;
    for (int i = 1; i <= pointCount; ++i) {
        if (flag[static_cast<size_t>(i)] == 2 || flag[static_cast<size_t>(i)] == 1) continue;
        ++k;
        px[k] = x[static_cast<size_t>(i)];
        py[k] = y[static_cast<size_t>(i)];
        pointFlags[k] = flag[static_cast<size_t>(i)];
    }
    pointCount = k;
}

// Removes member outlines (codes 10000 to 29999) that neither lie in a slab nor carry anything,
// then appends openings and strips. An outline carries something if it holds the midpoint of a
// member segment piece or at least two columns. The table must not change before Compact, because
// inside, removed and drop are indexed by the original positions.
template <class R>
void PrepareLevelRegions(int columnCount, const double* colX, const double* colY, const PolyList& openings,
                         const PolyList& strips, int memberSegCount, const double* mx1, const double* my1,
                         const double* mx2, const double* my2, Table<R> t, PolyList& removedCaps) {
    removedCaps.Clear();
    const int n = *t.count;
    auto member = [&](int k) { return t.rec[k].code >= 10000 && t.rec[k].code <= 29999; };
    auto edge = [&](int k, int i, double& ax, double& ay, double& bx, double& by) {
        const int off = t.Offset(k), m = t.rec[k].pointCount;
        const int j = i == m ? 1 : i + 1;
        ax = t.xs[off + i];
        ay = t.ys[off + i];
        bx = t.xs[off + j];
        by = t.ys[off + j];
    };
    // Member outlines inside the raft: crossing a slab outline, or an edge midpoint in a thick slab.
    std::vector<char> inside(static_cast<size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        if (!member(r)) continue;
        // A crossing puts the outline inside at once, and a side midpoint in a slab of thickness 0
        // puts it outside at once. A midpoint in a thicker slab is only noted, because a later
        // slab can still overrule it. The first slab to settle the matter ends the search.
        bool noted = false, out = false, crossing = false;
        for (int s = 1; s <= n && !out && !crossing; ++s) {
            if (t.rec[s].code >= 10000) continue;
            for (int i = 1; i <= t.rec[r].pointCount && !crossing; ++i)
                for (int j = 1; j <= t.rec[s].pointCount && !crossing; ++j) {
                    double ax, ay, bx, by, cx, cy, dx, dy, px, py;
                    edge(r, i, ax, ay, bx, by);
                    edge(s, j, cx, cy, dx, dy);
                    crossing = ZivLineIntersection(1.0, ax, ay, bx, by, cx, cy, dx, dy, px, py) == 4;
                }
            if (crossing) break;
            for (int i = 1; i <= t.rec[r].pointCount; ++i) {
                double ax, ay, bx, by;
                edge(r, i, ax, ay, bx, by);
                if (!t.Contains(s, (ax + bx) / 2, (ay + by) / 2, 0.01)) continue;
                if (t.rec[s].thickness == 0) {
                    out = true;
                    break;
                }
                if (t.rec[s].thickness > 0) noted = true;
            }
        }
        inside[static_cast<size_t>(r)] = crossing || (!out && noted);
    }
    // Midpoints of the member line pieces after splitting with the outlines outside the raft.
    std::vector<double> x1{0.0}, y1{0.0}, x2{0.0}, y2{0.0};
    std::vector<int> tag{0};
    for (int r = 1; r <= n; ++r) {
        if (!member(r) || inside[static_cast<size_t>(r)]) continue;
        for (int i = 1; i <= t.rec[r].pointCount; ++i) {
            double ax, ay, bx, by;
            edge(r, i, ax, ay, bx, by);
            x1.push_back(ax);
            y1.push_back(ay);
            x2.push_back(bx);
            y2.push_back(by);
            tag.push_back(0);
        }
    }
    for (int s = 1; s <= memberSegCount; ++s) {
        x1.push_back(mx1[s]);
        y1.push_back(my1[s]);
        x2.push_back(mx2[s]);
        y2.push_back(my2[s]);
        tag.push_back(1);
    }
    int segCount = static_cast<int>(x1.size()) - 1;
    const int capacity = 8 * segCount + 64;
    x1.resize(static_cast<size_t>(capacity) + 1);
    y1.resize(x1.size());
    x2.resize(x1.size());
    y2.resize(x1.size());
    tag.resize(x1.size());
    // Without the split a long segment would speak through one midpoint only. A segment from 0 to
    // 9000 through an outline from 1000 to 3000 has its midpoint at 4500, outside; the piece
    // between the crossings has it at 2000, inside.
    if (segCount > 0) ZivSplitAtCrossings(1.0, segCount, x1.data(), y1.data(), x2.data(), y2.data(), tag.data(), capacity);
    std::vector<double> midX, midY;
    for (int s = 1; s <= segCount; ++s)
        if (tag[static_cast<size_t>(s)] == 1) {
            midX.push_back((x1[static_cast<size_t>(s)] + x2[static_cast<size_t>(s)]) / 2);
            midY.push_back((y1[static_cast<size_t>(s)] + y2[static_cast<size_t>(s)]) / 2);
        }
    // Removal test of the outlines outside the raft.
    std::vector<char> removed(static_cast<size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        if (!member(r) || inside[static_cast<size_t>(r)]) continue;
        double x0, y0, xb, yb;
        t.Box(r, x0, y0, xb, yb);
        // The box, widened by 1, spares most points the costlier polygon test.
        auto holds = [&](double px, double py) {
            return px >= x0 - 1 && px <= xb + 1 && py >= y0 - 1 && py <= yb + 1 && t.Contains(r, px, py, 0.01);
        };
        bool stays = false;
        for (size_t m = 0; m < midX.size() && !stays; ++m) stays = holds(midX[m], midY[m]);
        int columns = 0;
        // One column alone does not keep an outline; the second one found does.
        for (int c = 1; c <= columnCount && !stays; ++c)
            if (holds(colX[c], colY[c]) && ++columns >= 2) stays = true;
        removed[static_cast<size_t>(r)] = !stays;
    }
    std::vector<char> drop(static_cast<size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        const R& rec = t.rec[r];
        if (rec.pointCount <= 2 || rec.code == 200000 || removed[static_cast<size_t>(r)]) drop[static_cast<size_t>(r)] = 1;
        // Has to happen before Compact moves the points. Removed outlines with codes from 19999 up
        // are not reported to the caller.
        if (rec.pointCount > 2 && removed[static_cast<size_t>(r)] && rec.code >= 10000 && rec.code <= 19998) {
            const int off = t.Offset(r);
            removedCaps.Append(rec.pointCount, t.xs + off, t.ys + off, rec.code);
        }
    }
    t.Compact(drop);
    // Added after the compaction, so these records can use the freed room and are not put through
    // the removal tests above.
    for (int o = 1; o <= openings.count; ++o) {
        R r{};
        r.pointCount = openings.sizes[static_cast<size_t>(o)];
        r.code = 999999;
        const int off = openings.Offset(o);
        t.Append(r, &openings.xs[static_cast<size_t>(off)], &openings.ys[static_cast<size_t>(off)]);
    }
    for (int s = 1; s <= strips.count; ++s) {
        R r{};
        r.pointCount = strips.sizes[static_cast<size_t>(s)];
        // The strip's kind stays readable in the code: kind 2 becomes 800002.
        r.code = 800000 + strips.kinds[static_cast<size_t>(s)];
        const int off = strips.Offset(s);
        t.Append(r, &strips.xs[static_cast<size_t>(off)], &strips.ys[static_cast<size_t>(off)]);
    }
}

}  // namespace quorvel::records
