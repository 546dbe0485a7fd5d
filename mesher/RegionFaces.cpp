// Clean-up of the faces of a region's mesh lines, and the slab section of every element.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "geometry/Ziv.h"

namespace quorvel {

using namespace util;

namespace {

double RingArea(const PolyList& p, int k) {
    int off = p.Offset(k);
    return Area(&p.xs[static_cast<size_t>(off)], &p.ys[static_cast<size_t>(off)], p.sizes[static_cast<size_t>(k)]);
}

// Last ring of the face that starts at ring k (its holes follow it).
int FaceEnd(const PolyList& p, int k) {
    int e = k;
    while (e + 1 <= p.count && p.kinds[static_cast<size_t>(e) + 1] == kZivRingHole) ++e;
    return e;
}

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

void GridMesher::CleanRegionFaces(const PolyList& openings, PolyList& faces, const PolyList& regions) {
    // Faces lying in an opening (and in no nested slab ring).
    if (openings.count > 0) {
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
            const size_t cap = hx.size() * 4 + 64;
            std::vector<int> os(static_cast<size_t>(holes) + 2), ok(os.size());
            std::vector<double> ox(cap), oy(cap);
            int flag = 0;
            int outCount = ZivUnionOutlines(1.0, holes, 1, sizes.data(), kinds.data(), hx.data(), hy.data(), flag, os.data(),
                                            ok.data(), ox.data(), oy.data());
            if (outCount <= 0 || outCount >= holes) continue;
            for (int r = k; r <= e; ++r) marked[static_cast<size_t>(r)] = 1;
            int off = faces.Offset(k);
            appended.Append(faces.sizes[static_cast<size_t>(k)], &faces.xs[static_cast<size_t>(off)], &faces.ys[static_cast<size_t>(off)],
                            kZivRingOuter);
            int uo = 0;
            for (int u = 1; u <= outCount; ++u) {
                std::vector<double> ux(ox.begin() + uo, ox.begin() + uo + os[static_cast<size_t>(u)] + 1);
                std::vector<double> uy(oy.begin() + uo, oy.begin() + uo + os[static_cast<size_t>(u)] + 1);
                ZivMakeCounterClockwise(os[static_cast<size_t>(u)], ux.data(), uy.data());
                appended.Append(os[static_cast<size_t>(u)], ux.data(), uy.data(), kZivRingHole);
                uo += os[static_cast<size_t>(u)];
            }
        }
        for (int a = 1; a <= appended.count; ++a) {
            int off = appended.Offset(a);
            faces.Append(appended.sizes[static_cast<size_t>(a)], &appended.xs[static_cast<size_t>(off)],
                         &appended.ys[static_cast<size_t>(off)], appended.kinds[static_cast<size_t>(a)]);
            marked.push_back(0);
        }
        RemoveMarked(faces, marked);
    }
}

}  // namespace quorvel
