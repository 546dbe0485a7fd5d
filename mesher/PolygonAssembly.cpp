// Polygon assembly: chaining segments into rings, uniting regions, inside tests, beam outlines.
#include <algorithm>
#include <cmath>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "geometry/Ziv.h"

namespace quorvel {

using namespace util;

int GridMesher::ChainSegmentsToRings(double size, double tol, int& segCount, double* x1, double* y1, double* x2,
                                     double* y2, PolyList& rings) {
    rings.Clear();
    if (segCount <= 0) return 0;
    std::vector<int> tags(static_cast<size_t>(segCount) + 1, 0);
    ZivRemoveCoincidentSegments(1, tol, segCount, x1, y1, x2, y2, tags.data());
    PruneDanglingSegments(segCount, x1, y1, x2, y2);

    constexpr int kMaxChain = 2000;
    std::vector<char> used(static_cast<size_t>(segCount) + 1, 0);
    const double minArea = 0.1 * size * size;
    for (int i = 1; i <= segCount; ++i) {
        if (used[static_cast<size_t>(i)]) continue;
        used[static_cast<size_t>(i)] = 1;
        std::vector<double> cx{0.0, x1[i], x2[i]}, cy{0.0, y1[i], y2[i]};
        bool growing = true;
        while (growing && static_cast<int>(cx.size()) - 1 < kMaxChain) {
            growing = false;
            double lx = cx.back(), ly = cy.back();
            for (int j = 1; j <= segCount; ++j) {
                if (used[static_cast<size_t>(j)]) continue;
                double ox, oy;
                if (Near(x1[j], y1[j], lx, ly, tol + 1e-12)) {
                    ox = x2[j];
                    oy = y2[j];
                } else if (Near(x2[j], y2[j], lx, ly, tol + 1e-12)) {
                    ox = x1[j];
                    oy = y1[j];
                } else {
                    continue;
                }
                used[static_cast<size_t>(j)] = 1;
                if (!Near(ox, oy, cx[1], cy[1], tol + 1e-12)) {
                    cx.push_back(ox);
                    cy.push_back(oy);
                    growing = true;
                }
                break;
            }
        }
        int n = static_cast<int>(cx.size()) - 1;
        if (n > 2 && Area(cx.data(), cy.data(), n) > minArea) rings.Append(n, cx.data(), cy.data());
    }
    return rings.count;
}

namespace {

struct Piece {
    double ax, ay, bx, by;
    int poly;
    bool removed = false;
};

// Region (outer ring and its following holes) of polygon p: ring indices.
std::vector<int> RegionRings(const PolyList& list, int p) {
    std::vector<int> r{p};
    if (list.kinds[static_cast<size_t>(p)] == kZivRingOuter)
        for (int q = p + 1; q <= list.count && list.kinds[static_cast<size_t>(q)] == kZivRingHole; ++q) r.push_back(q);
    return r;
}

void RegionArrays(const PolyList& list, const std::vector<int>& rings, std::vector<int>& sizes, std::vector<double>& xs,
                  std::vector<double>& ys) {
    sizes.assign(1, 0);
    xs.assign(1, 0.0);
    ys.assign(1, 0.0);
    for (int r : rings) {
        int off = list.Offset(r), n = list.sizes[static_cast<size_t>(r)];
        sizes.push_back(n);
        for (int i = 1; i <= n; ++i) {
            xs.push_back(list.xs[static_cast<size_t>(off + i)]);
            ys.push_back(list.ys[static_cast<size_t>(off + i)]);
        }
    }
}

}  // namespace

int GridMesher::UniteRegions(double tol, const PolyList& input, PolyList& united) {
    united.Clear();
    // Small polygons out.
    PolyList in;
    for (int p = 1; p <= input.count; ++p) {
        int off = input.Offset(p), n = input.sizes[static_cast<size_t>(p)];
        int kind = input.kinds[static_cast<size_t>(p)];
        if (kind != kZivRingHole && std::fabs(DoubledArea(&input.xs[static_cast<size_t>(off)], &input.ys[static_cast<size_t>(off)], n)) < tol) {
            // drop the polygon with its holes
            while (p + 1 <= input.count && input.kinds[static_cast<size_t>(p) + 1] == kZivRingHole) ++p;
            continue;
        }
        in.Append(n, &input.xs[static_cast<size_t>(off)], &input.ys[static_cast<size_t>(off)], kind);
    }
    if (in.count == 0) return 0;

    // Ring edges of every region, oriented (outer clockwise, holes counter-clockwise).
    std::vector<double> ex1{0.0}, ey1{0.0}, ex2{0.0}, ey2{0.0};
    std::vector<int> etag{0};
    std::vector<std::vector<int>> regSizes(static_cast<size_t>(in.count) + 1);
    std::vector<std::vector<double>> regX(static_cast<size_t>(in.count) + 1), regY(static_cast<size_t>(in.count) + 1);
    std::vector<double> bx0(static_cast<size_t>(in.count) + 1), by0(bx0), bx1(bx0), by1(bx0);
    for (int p = 1; p <= in.count; ++p) {
        if (in.kinds[static_cast<size_t>(p)] == kZivRingHole) continue;
        std::vector<int> rings = RegionRings(in, p);
        auto& sz = regSizes[static_cast<size_t>(p)];
        auto& rx = regX[static_cast<size_t>(p)];
        auto& ry = regY[static_cast<size_t>(p)];
        RegionArrays(in, rings, sz, rx, ry);
        int rc = static_cast<int>(sz.size()) - 1;
        ZivMakeClockwise(1, sz.data(), rx.data(), ry.data());
        if (rc > 1) ZivMakeCounterClockwise(rc - 1, sz.data() + 1, rx.data() + sz[1], ry.data() + sz[1]);
        bx0[static_cast<size_t>(p)] = by0[static_cast<size_t>(p)] = 1e300;
        bx1[static_cast<size_t>(p)] = by1[static_cast<size_t>(p)] = -1e300;
        int off = 0;
        for (int r = 1; r <= rc; ++r) {
            int n = sz[static_cast<size_t>(r)];
            for (int i = 1; i <= n; ++i) {
                int j = i == n ? 1 : i + 1;
                ex1.push_back(rx[static_cast<size_t>(off + i)]);
                ey1.push_back(ry[static_cast<size_t>(off + i)]);
                ex2.push_back(rx[static_cast<size_t>(off + j)]);
                ey2.push_back(ry[static_cast<size_t>(off + j)]);
                etag.push_back(p);
                bx0[static_cast<size_t>(p)] = std::min(bx0[static_cast<size_t>(p)], rx[static_cast<size_t>(off + i)]);
                by0[static_cast<size_t>(p)] = std::min(by0[static_cast<size_t>(p)], ry[static_cast<size_t>(off + i)]);
                bx1[static_cast<size_t>(p)] = std::max(bx1[static_cast<size_t>(p)], rx[static_cast<size_t>(off + i)]);
                by1[static_cast<size_t>(p)] = std::max(by1[static_cast<size_t>(p)], ry[static_cast<size_t>(off + i)]);
            }
            off += n;
        }
    }
    int segCount = static_cast<int>(ex1.size()) - 1;
    int capacity = segCount * 8 + 64;
    ex1.resize(static_cast<size_t>(capacity) + 1);
    ey1.resize(ex1.size());
    ex2.resize(ex1.size());
    ey2.resize(ex1.size());
    etag.resize(ex1.size());
    ZivSplitAtCrossings(tol, segCount, ex1.data(), ey1.data(), ex2.data(), ey2.data(), etag.data(), capacity);

    std::vector<Piece> pc;
    for (int i = 1; i <= segCount; ++i)
        pc.push_back({ex1[static_cast<size_t>(i)], ey1[static_cast<size_t>(i)], ex2[static_cast<size_t>(i)],
                      ey2[static_cast<size_t>(i)], etag[static_cast<size_t>(i)]});
    auto within = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
    // Shared edges (run both ways) cancel.
    for (size_t i = 0; i < pc.size(); ++i) {
        if (pc[i].removed) continue;
        for (size_t j = 0; j < pc.size(); ++j) {
            if (j == i || pc[j].removed) continue;
            if (within(pc[j].ax, pc[i].bx) && within(pc[j].ay, pc[i].by) && within(pc[j].bx, pc[i].ax) &&
                within(pc[j].by, pc[i].ay)) {
                pc[i].removed = pc[j].removed = true;
                break;
            }
        }
    }
    // Duplicates (same direction): the later goes.
    for (size_t i = 0; i < pc.size(); ++i) {
        if (pc[i].removed) continue;
        for (size_t j = 0; j < pc.size(); ++j) {
            if (j == i || pc[j].removed) continue;
            if (within(pc[j].ax, pc[i].ax) && within(pc[j].ay, pc[i].ay) && within(pc[j].bx, pc[i].bx) &&
                within(pc[j].by, pc[i].by)) {
                pc[j].removed = true;
                break;
            }
        }
    }
    // Pieces inside another region.
    for (Piece& s : pc) {
        if (s.removed) continue;
        double mx = (s.ax + s.bx) / 2, my = (s.ay + s.by) / 2;
        for (int p = 1; p <= in.count; ++p) {
            if (p == s.poly || in.kinds[static_cast<size_t>(p)] == kZivRingHole) continue;
            if (mx < bx0[static_cast<size_t>(p)] || mx > bx1[static_cast<size_t>(p)] || my < by0[static_cast<size_t>(p)] ||
                my > by1[static_cast<size_t>(p)])
                continue;
            const auto& sz = regSizes[static_cast<size_t>(p)];
            if (ZivPointInRegion(mx, my, static_cast<int>(sz.size()) - 1, sz.data(), regX[static_cast<size_t>(p)].data(),
                                 regY[static_cast<size_t>(p)].data(), 0.01) == 1) {
                s.removed = true;
                break;
            }
        }
    }
    std::vector<double> fx1{0.0}, fy1{0.0}, fx2{0.0}, fy2{0.0};
    for (const Piece& s : pc)
        if (!s.removed) {
            fx1.push_back(s.ax);
            fy1.push_back(s.ay);
            fx2.push_back(s.bx);
            fy2.push_back(s.by);
        }
    int fc = static_cast<int>(fx1.size()) - 1;
    if (fc == 0) return 0;
    int ringCap = fc + 16, pointCap = fc * 4 + 64;
    std::vector<int> rs(static_cast<size_t>(ringCap) + 1), rk(static_cast<size_t>(ringCap) + 1, kZivRingPlain);
    std::vector<double> rx(static_cast<size_t>(pointCap) + 1), ry(static_cast<size_t>(pointCap) + 1);
    int rc = 0;
    ZivBuildFaces(1.0, fc, fx1.data(), fy1.data(), fx2.data(), fy2.data(), rc, rs.data(), rx.data(), ry.data(), ringCap,
                  pointCap);
    if (rc == 0) return 0;
    ZivTidyRings(rc, rs.data(), rk.data(), rx.data(), ry.data());
    PolyList faces;
    {
        int off = 0;
        for (int r = 1; r <= rc; ++r) {
            faces.Append(rs[static_cast<size_t>(r)], &rx[static_cast<size_t>(off)], &ry[static_cast<size_t>(off)],
                         rk[static_cast<size_t>(r)]);
            off += rs[static_cast<size_t>(r)];
        }
    }
    if (rc == 1) {
        united.Append(faces.sizes[1], faces.xs.data(), faces.ys.data(), kZivRingPlain);
        return 1;
    }
    for (int f = 1; f <= faces.count; ++f) {
        if (faces.kinds[static_cast<size_t>(f)] == kZivRingHole) continue;
        std::vector<int> rings = RegionRings(faces, f);
        std::vector<int> sz;
        std::vector<double> gx, gy;
        RegionArrays(faces, rings, sz, gx, gy);
        double px, py;
        if (!ZivInteriorPoint(1.0, static_cast<int>(sz.size()) - 1, sz.data(), gx.data(), gy.data(), px, py)) continue;
        bool held = false;
        for (int p = 1; p <= in.count && !held; ++p) {
            if (in.kinds[static_cast<size_t>(p)] == kZivRingHole) continue;
            const auto& isz = regSizes[static_cast<size_t>(p)];
            held = ZivPointInRegion(px, py, static_cast<int>(isz.size()) - 1, isz.data(), regX[static_cast<size_t>(p)].data(),
                                    regY[static_cast<size_t>(p)].data(), tol) == 1;
        }
        if (!held) continue;
        for (int r : rings) {
            int off = faces.Offset(r);
            united.Append(faces.sizes[static_cast<size_t>(r)], &faces.xs[static_cast<size_t>(off)],
                          &faces.ys[static_cast<size_t>(off)], faces.kinds[static_cast<size_t>(r)]);
        }
    }
    return united.count;
}

int GridMesher::IsPolygonInsideAny(int n, const double* xs, const double* ys, int k, const int* sizes, const double* pxs,
                                   const double* pys) {
    int one[2] = {0, n};
    double px, py;
    if (!ZivInteriorPoint(1.0, 1, one, xs, ys, px, py)) return 0;
    int off = 0;
    for (int p = 1; p <= k; ++p) {
        int ps[2] = {0, sizes[p]};
        if (ZivPointInRegion(px, py, 1, ps, pxs + off, pys + off, 0.01) == 1) return 1;
        off += sizes[p];
    }
    return 0;
}

int GridMesher::BuildBeamOutlines(double h, const double* nodeX, const double* nodeY, int beamCount,
                                  const int* startNode, const int* endNode, const int* centreNode, const int* offset,
                                  const int* width, PolyList& outlines) {
    outlines.Clear();
    h = std::fabs(h);
    constexpr int kMaxArcPoints = 299;
    for (int b = 1; b <= beamCount; ++b) {
        double sx = nodeX[startNode[b]], sy = nodeY[startNode[b]];
        double ex = nodeX[endNode[b]], ey = nodeY[endNode[b]];
        double e = offset[b];
        double w2 = width[b] / 2;  // integer halving: an odd width loses half a millimetre each side
        std::vector<double> px, py;
        if (centreNode[b] == -1) {
            double a = DirAngle(ex - sx, ey - sy), L = Dist(sx, sy, ex, ey);
            double c = std::cos(a), s = std::sin(a);
            const double lx[4] = {0, L, L, 0}, ly[4] = {e - w2, e - w2, e + w2, e + w2};
            for (int k = 0; k < 4; ++k) {
                px.push_back(sx + lx[k] * c - ly[k] * s);
                py.push_back(sy + lx[k] * s + ly[k] * c);
            }
        } else {
            double cx = nodeX[centreNode[b]], cy = nodeY[centreNode[b]];
            double R = Dist(cx, cy, sx, sy);
            double a1 = DirAngle(sx - cx, sy - cy), a2 = DirAngle(ex - cx, ey - cy);
            if (a1 > a2) a2 += 2 * kPi;
            int k = h > 0 ? static_cast<int>(R * (a2 - a1) / h + 0.9) : 0;
            if (k <= 0) continue;  // an arc shorter than a tenth of the mesh size gives no outline
            k = std::min(k, kMaxArcPoints - 1);
            double step = (a2 - a1) / k;
            for (int i = 0; i <= k; ++i) {
                px.push_back(cx + (R + e + w2) * std::cos(a1 + i * step));
                py.push_back(cy + (R + e + w2) * std::sin(a1 + i * step));
            }
            for (int i = k; i >= 0; --i) {
                px.push_back(cx + (R + e - w2) * std::cos(a1 + i * step));
                py.push_back(cy + (R + e - w2) * std::sin(a1 + i * step));
            }
        }
        outlines.AppendVec(px, py);
    }
    return outlines.count;
}

}  // namespace quorvel
