// Clean-up of the faces of a region's mesh lines, and the slab section of every element.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "geometry/Ziv.h"
#include "winapi/Threads.h"

namespace quorvel {

using namespace util;

namespace {

// Rings lie packed one after another in xs and ys, with the points of ring k at Offset(k) + 1 up
// to Offset(k) + sizes[k]. The pointers handed over aim at the slot before the first point, which
// matches the 1-based layout used throughout.
double RingArea(const PolyList& p, int k) {
    int off = p.Offset(k);
    return Area(&p.xs[static_cast<size_t>(off)], &p.ys[static_cast<size_t>(off)], p.sizes[static_cast<size_t>(k)]);
}

// Last ring of the face that starts at ring k (its holes follow it).
int FaceEnd(const PolyList& p, int k) {
    // Relies on ring order: holes stand directly behind their outer ring. A face without holes
    // gives e equal to k, so callers can loop from k to e either way.
    int e = k;
    while (e + 1 <= p.count && p.kinds[static_cast<size_t>(e) + 1] == kZivRingHole) ++e;
    return e;
}

// Rebuilds the list instead of erasing in place, so ring numbers, offsets and marks taken before
// the call no longer fit afterwards. The marks need count + 1 entries because slot 0 is unused.
// Rings of two points or fewer are dropped even when unmarked.
void RemoveMarked(PolyList& p, const std::vector<char>& marked) {
    PolyList out;
    for (int k = 1; k <= p.count; ++k) {
        if (marked[static_cast<size_t>(k)] || p.sizes[static_cast<size_t>(k)] <= 2) continue;
        int off = p.Offset(k);
        out.Append(p.sizes[static_cast<size_t>(k)], &p.xs[static_cast<size_t>(off)], &p.ys[static_cast<size_t>(off)],
                   p.kinds[static_cast<size_t>(k)], p.flags[static_cast<size_t>(k)]);
    }
    p = out;
}

}  // namespace

// Works in three steps, each with marks of its own, because RemoveMarked renumbers the rings.
// Faces inside openings go first, then faces with hardly any area left, and last the touching
// holes of the remaining faces are merged.
void GridMesher::CleanRegionFaces(const PolyList& openings, PolyList& faces, const PolyList& regions) {
    // Faces lying in an opening (and in no nested slab ring).
    if (openings.count > 0) {
        // A copy is needed because regions must stay as it is, while the kinds are reset here and
        // then set anew by ZivTidyRings.
        PolyList grouped = regions;
        for (int k = 1; k <= grouped.count; ++k) grouped.kinds[static_cast<size_t>(k)] = kZivRingPlain;
        ZivTidyRings(grouped.count, grouped.sizes.data(), grouped.kinds.data(), grouped.xs.data(), grouped.ys.data());
        PolyList nested;
        for (int k = 1; k <= grouped.count; ++k)
            if (grouped.kinds[static_cast<size_t>(k)] == kZivRingNested) {
                int off = grouped.Offset(k);
                nested.Append(grouped.sizes[static_cast<size_t>(k)], &grouped.xs[static_cast<size_t>(off)],
                              &grouped.ys[static_cast<size_t>(off)]);
            }
        std::vector<char> marked(static_cast<size_t>(faces.count) + 1, 0);
        for (int k = 1; k <= faces.count; ++k) {
            if (faces.kinds[static_cast<size_t>(k)] == kZivRingHole) continue;
            int off = faces.Offset(k), n = faces.sizes[static_cast<size_t>(k)];
            const double* fx = &faces.xs[static_cast<size_t>(off)];
            const double* fy = &faces.ys[static_cast<size_t>(off)];
            // Only the leading ring of a face is tested, and the verdict covers the holes behind
            // it. Being inside a nested ring overrides being inside an opening.
            if (IsPolygonInsideAny(n, fx, fy, openings.count, openings.sizes.data(), openings.xs.data(),
                                   openings.ys.data()) &&
                !IsPolygonInsideAny(n, fx, fy, nested.count, nested.sizes.data(), nested.xs.data(), nested.ys.data()))
                for (int r = k; r <= FaceEnd(faces, k); ++r) marked[static_cast<size_t>(r)] = 1;
        }
        RemoveMarked(faces, marked);
    }
    // Faces filled by their holes, and tiny opening rings.
    {
        std::vector<char> marked(static_cast<size_t>(faces.count) + 1, 0);
        for (int k = 1; k <= faces.count; ++k) {
            int kind = faces.kinds[static_cast<size_t>(k)];
            if (kind == kZivRingOuter) {
                double a = RingArea(faces, k);
                int e = FaceEnd(faces, k);
                // An outer ring of 100 with holes of 60 and 35 leaves 5, which is below 10, so the
                // outer ring and both holes are marked together. Holes left behind would be
                // counted by FaceEnd as part of the face before them.
                for (int r = k + 1; r <= e; ++r) a -= RingArea(faces, r);
                if (a < 10)
                    for (int r = k; r <= e; ++r) marked[static_cast<size_t>(r)] = 1;
            } else if (kind == kZivRingNested && RingArea(faces, k) < 10) {
                marked[static_cast<size_t>(k)] = 1;
            }
        }
        RemoveMarked(faces, marked);
    }
    // Touching holes united.
    {
        const int entry = faces.count;
        std::vector<char> marked(static_cast<size_t>(entry) + 1, 0);
        // New rings wait in a separate list, so the offsets and ring numbers of faces stay fixed
        // while this loop reads them.
        PolyList appended;
        for (int k = 1; k <= entry; ++k) {
            if (faces.kinds[static_cast<size_t>(k)] == kZivRingHole) continue;
            int e = FaceEnd(faces, k), holes = e - k;
            if (holes < 2) continue;
            std::vector<int> sizes{0}, kinds{0};
            std::vector<double> hx{0.0}, hy{0.0};
            for (int r = k + 1; r <= e; ++r) {
                int off = faces.Offset(r), n = faces.sizes[static_cast<size_t>(r)];
                sizes.push_back(n);
                kinds.push_back(kZivRingPlain);
                hx.insert(hx.end(), faces.xs.begin() + off + 1, faces.xs.begin() + off + n + 1);
                hy.insert(hy.end(), faces.ys.begin() + off + 1, faces.ys.begin() + off + n + 1);
            }
            // Output room is four times the input plus 64: two holes of four points each make
            // hx.size() 9 and cap 100.
            const size_t cap = hx.size() * 4 + 64;
            std::vector<int> os(static_cast<size_t>(holes) + 2), ok(os.size());
            std::vector<double> ox(cap), oy(cap);
            int flag = 0;
            int outCount = ZivUnionOutlines(1.0, holes, 1, sizes.data(), kinds.data(), hx.data(), hy.data(), flag, os.data(),
                                            ok.data(), ox.data(), oy.data());
            // A count that did not fall means no holes merged, and zero or less gives nothing to
            // use; both leave the face untouched. Of three holes with two touching, the union
            // gives 2 and the face is rebuilt.
            if (outCount <= 0 || outCount >= holes) continue;
            for (int r = k; r <= e; ++r) marked[static_cast<size_t>(r)] = 1;
            int off = faces.Offset(k);
            appended.Append(faces.sizes[static_cast<size_t>(k)], &faces.xs[static_cast<size_t>(off)], &faces.ys[static_cast<size_t>(off)],
                            kZivRingOuter);
            int uo = 0;
            for (int u = 1; u <= outCount; ++u) {
                // Each slice starts one slot early so that its points begin at index 1. With os of
                // 4 and 6, the first slice takes entries 0 to 4 and the second 4 to 10.
                std::vector<double> ux(ox.begin() + uo, ox.begin() + uo + os[static_cast<size_t>(u)] + 1);
                std::vector<double> uy(oy.begin() + uo, oy.begin() + uo + os[static_cast<size_t>(u)] + 1);
                ZivMakeCounterClockwise(os[static_cast<size_t>(u)], ux.data(), uy.data());
                appended.Append(os[static_cast<size_t>(u)], ux.data(), uy.data(), kZivRingHole);
                uo += os[static_cast<size_t>(u)];
            }
        }
        // Each outer ring was stored ahead of its united holes, and that order must be kept here
        // for FaceEnd to find them.
        for (int a = 1; a <= appended.count; ++a) {
            int off = appended.Offset(a);
            faces.Append(appended.sizes[static_cast<size_t>(a)], &appended.xs[static_cast<size_t>(off)],
                         &appended.ys[static_cast<size_t>(off)], appended.kinds[static_cast<size_t>(a)]);
            // RemoveMarked reads one mark per ring, so the marks have to grow with the list.
            marked.push_back(0);
        }
        RemoveMarked(faces, marked);
    }
}

}  // namespace quorvel

#include "ElementSections.h"

namespace quorvel {

// Gives each element the section of the face that holds its middle point. The faces are rebuilt on
// every call, but faceSections is filled only while ready is 0 and is indexed by face number, so
// later calls must pass the same polygons. An element whose point falls in no face keeps the value
// already in sections.
void AssignSectionsFromMap(int elemCount, const int* nodeCounts, const int* nodes, int nodeOffset, const double* nodeX,
                           const double* nodeY, int polyCount, const int* polySizes, const int* polySections,
                           const double* sectionThickness, const double* polyX, const double* polyY, int& ready,
                           std::vector<int>& faceSections, int* n1, int* n2, int* n3, int* n4, int* sections) {
    // Faces of the arrangement of the section polygons, with their boxes.
    // (the faces of the overlay of all polygon sides: a polygon lying in another is a face of its own and
    // a hole of the one around it)
    PolyList faces;
    {
        std::vector<double> x1{0.0}, y1{0.0}, x2{0.0}, y2{0.0};
        // off is advanced before k, so it grows by the size of the polygon just finished. Swapping
        // the two would shift every later polygon.
        for (int k = 1, off = 0; k <= polyCount; off += polySizes[k], ++k)
            for (int i = 1; i <= polySizes[k]; ++i) {
                // The last point joins back to the first, so polygons are given without a repeated
                // closing point.
                int j = i == polySizes[k] ? 1 : i + 1;
                x1.push_back(polyX[off + i]);
                y1.push_back(polyY[off + i]);
                x2.push_back(polyX[off + j]);
                y2.push_back(polyY[off + j]);
            }
        const int segCount = static_cast<int>(x1.size()) - 1;
        // One square has 4 sides and gets room for 32 rings and 128 points; the vectors add one
        // more slot for the unused index 0.
        const int ringCap = 4 * segCount + 16, pointCap = 16 * segCount + 64;
        int rc = 0;
        std::vector<int> rs(static_cast<size_t>(ringCap) + 1), rk(rs.size(), kZivRingPlain);
        std::vector<double> rx(static_cast<size_t>(pointCap) + 1), ry(rx.size());
        if (segCount > 0) {
            ZivBuildFaces(1.0, segCount, x1.data(), y1.data(), x2.data(), y2.data(), rc, rs.data(), rx.data(), ry.data(), ringCap,
                          pointCap);
            // The kinds start out plain, and this call has to come before the grouping below,
            // which finds the holes of a face by their kind.
            ZivTidyRings(rc, rs.data(), rk.data(), rx.data(), ry.data());
        }
        for (int r = 1, off = 0; r <= rc; off += rs[static_cast<size_t>(r)], ++r)
            faces.Append(rs[static_cast<size_t>(r)], &rx[static_cast<size_t>(off)], &ry[static_cast<size_t>(off)], rk[static_cast<size_t>(r)]);
    }
    // A face as a run of rings, outer ring first and holes up to last, with the box around all
    // their points.
    struct Face {
        int first, last;
        double x0, y0, x1, y1;
    };
    // Indexed by the number of the face's first ring. Slots of hole rings keep first at 0, which
    // the loops below use to skip them.
    std::vector<Face> list(static_cast<size_t>(faces.count) + 1, Face{0, 0, 0, 0, 0, 0});
    for (int k = 1; k <= faces.count; ++k) {
        if (faces.kinds[static_cast<size_t>(k)] == kZivRingHole) continue;
        // The box starts inside out, so the first point sets all four limits.
        Face f{k, k, 1e300, 1e300, -1e300, -1e300};
        while (f.last + 1 <= faces.count && faces.kinds[static_cast<size_t>(f.last) + 1] == kZivRingHole) ++f.last;
        for (int r = f.first; r <= f.last; ++r) {
            int off = faces.Offset(r);
            for (int i = 1; i <= faces.sizes[static_cast<size_t>(r)]; ++i) {
                f.x0 = std::min(f.x0, faces.xs[static_cast<size_t>(off + i)]);
                f.x1 = std::max(f.x1, faces.xs[static_cast<size_t>(off + i)]);
                f.y0 = std::min(f.y0, faces.ys[static_cast<size_t>(off + i)]);
                f.y1 = std::max(f.y1, faces.ys[static_cast<size_t>(off + i)]);
            }
        }
        list[static_cast<size_t>(k)] = f;
    }
    // Returns the number of the first face holding the point, or 0 for none. It only reads shared
    // data, which lets the parallel loop below call it.
    auto faceOf = [&](double px, double py) {
        for (int k = 1; k <= faces.count; ++k) {
            const Face& f = list[static_cast<size_t>(k)];
            if (f.first == 0) continue;
            // Cheap rejection before the polygon test; the margin of 1 keeps points on or just
            // outside the edge in play.
            if (px < f.x0 - 1 || px > f.x1 + 1 || py < f.y0 - 1 || py > f.y1 + 1) continue;
            std::vector<int> sz{0};
            for (int r = f.first; r <= f.last; ++r) sz.push_back(faces.sizes[static_cast<size_t>(r)]);
            // Outer ring and holes lie next to each other in xs and ys, so one pointer and the
            // list of sizes describe the whole face.
            int off = faces.Offset(f.first);
            if (ZivPointInRegion(px, py, f.last - f.first + 1, sz.data(), &faces.xs[static_cast<size_t>(off)],
                                 &faces.ys[static_cast<size_t>(off)], 0.01) == 1)
                return k;
        }
        return 0;
    };
    if (!ready) {
        ready = 1;
        // The map may keep more entries than there are faces but never shrinks: 50 entries stay 50
        // for 12 faces. Zero means no section found.
        faceSections.assign(std::max<size_t>(faceSections.size(), static_cast<size_t>(faces.count) + 1), 0);
        std::fill(faceSections.begin(), faceSections.end(), 0);
        // Every face takes the section of the innermost (smallest) polygon holding it whose section has a
        // thickness; of equal ones the later. The polygon order (innermost first or last) does not matter.
        std::vector<double> polyArea(static_cast<size_t>(polyCount) + 1, 0.0);
        for (int k = 1, off = 0; k <= polyCount; off += polySizes[k], ++k)
            polyArea[static_cast<size_t>(k)] = Area(polyX + off, polyY + off, polySizes[k]);
        for (int f = 1; f <= faces.count; ++f) {
            const Face& face = list[static_cast<size_t>(f)];
            if (face.first == 0) continue;
            std::vector<int> sz{0};
            for (int r = face.first; r <= face.last; ++r) sz.push_back(faces.sizes[static_cast<size_t>(r)]);
            const int foff = faces.Offset(face.first);
            double px, py;
            // A face for which no inner point is found stays at section 0.
            if (!ZivInteriorPoint(1.0, face.last - face.first + 1, sz.data(), &faces.xs[static_cast<size_t>(foff)],
                                  &faces.ys[static_cast<size_t>(foff)], px, py))
                continue;
            double best = 0;
            for (int k = 1, off = 0; k <= polyCount; off += polySizes[k], ++k) {
                int one[2] = {0, polySizes[k]};
                // One inner point can stand for the whole face because no polygon side crosses a
                // face. A polygon without thickness is passed over, so the face takes the next
                // larger one around it.
                if (ZivPointInRegion(px, py, 1, one, polyX + off, polyY + off, 0.01) != 1 || !(sectionThickness[polySections[k]] > 0))
                    continue;
                // Areas 100, 20 and 20 are all accepted in turn, and the last one stays. In the
                // order 20, 20, 100 the last is refused because 100 exceeds best.
                if (faceSections[static_cast<size_t>(f)] != 0 && polyArea[static_cast<size_t>(k)] > best) continue;
                faceSections[static_cast<size_t>(f)] = polySections[k];
                best = polyArea[static_cast<size_t>(k)];
            }
        }
    }
    // Elements side by side, each writing its own entries.
    std::vector<int> starts(static_cast<size_t>(std::max(elemCount, 0)) + 1, 0);
    // Running start positions are worked out beforehand so that each parallel step finds its nodes
    // alone: node counts 4, 3, 4 give starts 0, 4, 7.
    for (int e = 1, at = 0; e <= elemCount; at += nodeCounts[e], ++e) starts[static_cast<size_t>(e)] = at;
    RunParallel(elemCount, 512, [&](int k) {
        const int e = k + 1, at = starts[static_cast<size_t>(e)];
        const int c = nodeCounts[e];
        const int a = nodes[at + 1], b = nodes[at + 2], d = nodes[at + 3];
        // The offset goes into the output numbers only; a, b and d still index nodeX and nodeY
        // without it.
        n1[e] = a + nodeOffset;
        n2[e] = b + nodeOffset;
        n3[e] = d + nodeOffset;
        n4[e] = c == 4 ? nodes[at + 4] + nodeOffset : -1;
        double px, py;
        // Four-node elements use the middle of the diagonal from first to third node: corners
        // (0,0), (4,0), (4,2), (0,2) give (2,1). The others use the middle of the median from the
        // first node: (0,0), (4,0), (0,4) gives (1,1).
        if (c == 4) {
            px = (nodeX[a] + nodeX[d]) / 2;
            py = (nodeY[a] + nodeY[d]) / 2;
        } else {
            px = (nodeX[a] + (nodeX[b] + nodeX[d]) / 2) / 2;
            py = (nodeY[a] + (nodeY[b] + nodeY[d]) / 2) / 2;
        }
        int f = faceOf(px, py);
        if (f && static_cast<size_t>(f) < faceSections.size()) sections[e] = faceSections[static_cast<size_t>(f)];
    });
}

}  // namespace quorvel

#if __has_include("MeshJob.h")
#include "MeshJob.h"

namespace quorvel {

// The ready flag and the face map live in the job, so calls with the same job share one map until
// sectionMapReady is set back to 0.
void GridMesher::AssignElementSections(int elemCount, const int* nodeCounts, const int* nodes, int nodeOffset,
                                       const double* nodeX, const double* nodeY, int polyCount, const int* polySizes,
                                       const int* polySections, const double* sectionThickness, const double* polyX,
                                       const double* polyY, MeshJob& job, int* n1, int* n2, int* n3, int* n4,
                                       int* sections) {
    AssignSectionsFromMap(elemCount, nodeCounts, nodes, nodeOffset, nodeX, nodeY, polyCount, polySizes, polySections,
                          sectionThickness, polyX, polyY, job.sectionMapReady, job.faceSectionMap, n1, n2, n3, n4, sections);
}

}  // namespace quorvel
#endif
