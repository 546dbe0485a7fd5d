// Straight member segments of the walls and foundation beams of a level.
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

// Turns the walls and beams of a level into straight segments, shifted by their offsets and joined
// where they meet. Walls covered by a beam go first; then arcs are cut into chords, and the pieces
// are split at crossings and cleared of repeats. Ends are matched to nodes while the segments
// still lie on their axes, because after the shift they no longer meet; the joints then pull them
// together again. Offset, grid and member reference travel with each piece through these steps,
// and the result leaves in vectors whose slot 0 is a dummy.
struct Seg {
    double x1, y1, x2, y2;
    int offset, grid, ref;
};

}  // namespace

// The lists behind L are input and output: covered walls are squeezed out and the caller's line
// count drops with them. Returns the number of segments; when there are none, the output vectors
// hold just their dummy slot.
int GridMesher::BuildMemberLines(double h, const double* nodeX, const double* nodeY, int pairCount, const int* pairStart,
                                 const int* pairEnd, MemberLines L, std::vector<double>& ox1, std::vector<double>& oy1,
                                 std::vector<double>& ox2, std::vector<double>& oy2, std::vector<int>& gridId,
                                 std::vector<int>& memberRef) {
    ox1.assign(1, 0.0);
    oy1.assign(1, 0.0);
    ox2.assign(1, 0.0);
    oy2.assign(1, 0.0);
    gridId.assign(1, 0);
    memberRef.assign(1, 0);
    h = std::fabs(h);
    int& count = *L.lineCount;
    const int walls = count - L.beamCount;

    // Walls under beams: the wall goes, the beam takes its offset and is marked.
    std::vector<char> removed(static_cast<size_t>(count) + 1, 0), marked(removed.size(), 0);
    for (int w = 1; w <= walls; ++w)
        for (int b = walls + 1; b <= count; ++b)
            if (L.startNode[b] == L.startNode[w] && L.endNode[b] == L.endNode[w] && std::abs(L.offset[b] - L.offset[w]) < 200) {
                // The match needs the same start and the same end node, so a wall running the
                // opposite way stays. Offsets of 0 and 150 match, 0 and 200 do not.
                removed[static_cast<size_t>(w)] = 1;
                marked[static_cast<size_t>(b)] = 1;
                // Takes effect at once for the walls still to come: a beam at 0 that meets a wall
                // at 150 then also matches one at 300.
                L.offset[b] = L.offset[w];
            }
    {
        int k = 0;
        for (int i = 1; i <= count; ++i) {
            if (removed[static_cast<size_t>(i)]) continue;
            ++k;
            L.startNode[k] = L.startNode[i];
            L.endNode[k] = L.endNode[i];
            L.centreNode[k] = L.centreNode[i];
            L.gridId[k] = L.gridId[i];
            L.offset[k] = L.offset[i];
            // The mark is carried in the reference itself: beam 12 that replaced a wall becomes
            // 1000012.
            L.memberRef[k] = L.memberRef[i] + (marked[static_cast<size_t>(i)] ? 1000000 : 0);
        }
        count = k;
    }

    // Loaded arcs are meshed as straight lines.
    std::vector<char> loaded(static_cast<size_t>(count) + 1, 0);
    // Pairs match in either direction, and each pair marks at most the first arc found. Lines with
    // centre -1 are already straight and need no mark.
    for (int p = 1; p <= pairCount; ++p)
        for (int i = 1; i <= count; ++i)
            if (L.centreNode[i] != -1 && ((L.startNode[i] == pairStart[p] && L.endNode[i] == pairEnd[p]) ||
                                          (L.startNode[i] == pairEnd[p] && L.endNode[i] == pairStart[p]))) {
                loaded[static_cast<size_t>(i)] = 1;
                break;
            }

    std::vector<Seg> segs;
    for (int i = 1; i <= count; ++i) {
        const double sx = nodeX[L.startNode[i]], sy = nodeY[L.startNode[i]];
        const double ex = nodeX[L.endNode[i]], ey = nodeY[L.endNode[i]];
        const int off = L.offset[i], grid = L.gridId[i], ref = L.memberRef[i];
        if (L.centreNode[i] == -1) {
            segs.push_back({sx, sy, ex, ey, off, grid, ref});
            // Takes the mark off again to index the extension arrays: 1000012 and 12 both give
            // beam 12, while a wall's reference of 0 or less gives 0 and no extension.
            int beam = ref > 1000000 ? ref - 1000000 : (ref > 0 ? ref : 0);
            double len = Dist(sx, sy, ex, ey);
            if (beam > 0 && len > 0) {
                double ux = (ex - sx) / len, uy = (ey - sy) / len;
                // Extensions become segments of their own with the member's values, so the axis
                // between its nodes stays as it is. The start needs more than 1 to count, the end
                // more than 10.
                if (L.beamStartExt && L.beamStartExt[beam] > 1)
                    segs.push_back({sx, sy, sx - ux * L.beamStartExt[beam], sy - uy * L.beamStartExt[beam], off, grid, ref});
                if (L.beamEndExt && L.beamEndExt[beam] > 10)
                    segs.push_back({ex, ey, ex + ux * L.beamEndExt[beam], ey + uy * L.beamEndExt[beam], off, grid, ref});
            }
        } else if (loaded[static_cast<size_t>(i)]) {
            // Rounds to the nearest count: a chord of 1000 with h 300 gives 3 pieces. A chord
            // shorter than half of h gives none, and neither does an h of 0.
            int n = h > 0 ? static_cast<int>(Dist(sx, sy, ex, ey) / h + 0.5) : 0;
            for (int k = 0; k < n; ++k)
                segs.push_back({sx + (ex - sx) * k / n, sy + (ey - sy) * k / n, sx + (ex - sx) * (k + 1) / n,
                                sy + (ey - sy) * (k + 1) / n, off, grid, ref});
        } else {
            const double cx = nodeX[L.centreNode[i]], cy = nodeY[L.centreNode[i]];
            double a1 = DirAngle(sx - cx, sy - cy), a2 = DirAngle(ex - cx, ey - cy);
            // The arc is swept with rising angle, so an end angle below the start gets a full turn
            // added: from 270 to 90 degrees becomes 270 to 450, a sweep of 180.
            if (a1 > a2) a2 += 2 * kPi;
            const double r = Dist(cx, cy, sx, sy);
            // Rounds up except for a small excess: an arc of 1100 with h 500 gives 3 pieces, one
            // of 1025 gives 2.
            int n = h > 0 ? static_cast<int>(r * (a2 - a1) / h + 0.9) : 0;
            for (int k = 0; k < n; ++k) {
                double b1 = a1 + k * (a2 - a1) / n, b2 = a1 + (k + 1) * (a2 - a1) / n;
                segs.push_back({cx + r * std::cos(b1), cy + r * std::sin(b1), cx + r * std::cos(b2), cy + r * std::sin(b2), off,
                                grid, ref});
            }
        }
    }
    if (segs.empty()) return 0;

    // Split at crossings (pieces keep their segment's values), then repeats out.
    int n = static_cast<int>(segs.size());
    // Splitting adds pieces to these same arrays, so they get spare room beforehand: 10 segments
    // reserve 144 entries.
    int capacity = 8 * n + 64;
    std::vector<double> x1(static_cast<size_t>(capacity) + 1), y1(x1.size()), x2(x1.size()), y2(x1.size());
    std::vector<int> tag(x1.size());
    for (int i = 1; i <= n; ++i) {
        const Seg& s = segs[static_cast<size_t>(i) - 1];
        x1[static_cast<size_t>(i)] = s.x1;
        y1[static_cast<size_t>(i)] = s.y1;
        x2[static_cast<size_t>(i)] = s.x2;
        y2[static_cast<size_t>(i)] = s.y2;
        // The tag is the 0-based index into segs, through which each piece finds the values of its
        // source after the split.
        tag[static_cast<size_t>(i)] = i - 1;
    }
    ZivSplitAtCrossings(0.1, n, x1.data(), y1.data(), x2.data(), y2.data(), tag.data(), capacity);
    // Sized only now, since n has become the number of pieces.
    std::vector<int> off(static_cast<size_t>(n) + 1), grid(off.size()), ref(off.size());
    for (int i = 1; i <= n; ++i) {
        const Seg& s = segs[static_cast<size_t>(tag[static_cast<size_t>(i)])];
        off[static_cast<size_t>(i)] = s.offset;
        grid[static_cast<size_t>(i)] = s.grid;
        ref[static_cast<size_t>(i)] = s.ref;
    }
    RemoveDuplicateSegmentsHook(1, 1.0, n, x1.data(), y1.data(), x2.data(), y2.data(), off.data(), grid.data(), ref.data());

    // Ends indexed before the offsets move them.
    int nodeCount = 0;
    // Each segment brings at most two new nodes, which bounds the node arrays by 2n plus the
    // unused slot.
    std::vector<double> nx(static_cast<size_t>(2 * n) + 2), ny(nx.size());
    std::vector<int> ss(static_cast<size_t>(n) + 1), se(ss.size()), deg(nx.size(), 0), nsegs(nx.size() * 10, 0);
    ZivSegmentNodes(1.0, n, x1.data(), y1.data(), x2.data(), y2.data(), nodeCount, nx.data(), ny.data(), ss.data(), se.data(),
                    deg.data(), nsegs.data());
    for (int i = 1; i <= n; ++i) {
        double len = Dist(x1[static_cast<size_t>(i)], y1[static_cast<size_t>(i)], x2[static_cast<size_t>(i)], y2[static_cast<size_t>(i)]);
        if (len <= 0 || off[static_cast<size_t>(i)] == 0) continue;
        // A positive offset moves the segment to its left: from (0,0) to (100,0) with offset 50 it
        // lands at y = 50.
        double lx = -(y2[static_cast<size_t>(i)] - y1[static_cast<size_t>(i)]) / len * off[static_cast<size_t>(i)];
        double ly = (x2[static_cast<size_t>(i)] - x1[static_cast<size_t>(i)]) / len * off[static_cast<size_t>(i)];
        x1[static_cast<size_t>(i)] += lx;
        x2[static_cast<size_t>(i)] += lx;
        y1[static_cast<size_t>(i)] += ly;
        y2[static_cast<size_t>(i)] += ly;
    }

    // Joints: the ends meeting at a node brought together.
    struct End {
        // Names one end of a segment. The accessors below return references, so assigning through
        // them moves the end in the coordinate arrays.
        int seg;
        bool atStart;
    };
    auto endX = [&](const End& e) -> double& { return e.atStart ? x1[static_cast<size_t>(e.seg)] : x2[static_cast<size_t>(e.seg)]; };
    auto endY = [&](const End& e) -> double& { return e.atStart ? y1[static_cast<size_t>(e.seg)] : y2[static_cast<size_t>(e.seg)]; };
    auto cross = [&](const End& a, const End& b, double tol, double& px, double& py) {
        int s = a.seg, t = b.seg;
        return ZivLineIntersection(tol, x1[static_cast<size_t>(s)], y1[static_cast<size_t>(s)], x2[static_cast<size_t>(s)],
                                   y2[static_cast<size_t>(s)], x1[static_cast<size_t>(t)], y1[static_cast<size_t>(t)],
                                   x2[static_cast<size_t>(t)], y2[static_cast<size_t>(t)], px, py);
    };
    // Crossings are computed from the current coordinates, so an end moved at one node already
    // counts when the segment's other node comes up. A node with a single end is left as it is.
    for (int node = 1; node <= nodeCount; ++node) {
        std::vector<End> ends;
        for (int k = 0; k < 10 && k < deg[static_cast<size_t>(node)]; ++k) {
            int s = nsegs[static_cast<size_t>(node) * 10 + static_cast<size_t>(k)];
            // Passes over slots that hold no valid segment number.
            if (s < 1 || s > n) continue;
            ends.push_back({s, ss[static_cast<size_t>(s)] == node});
        }
        if (ends.size() == 2) {
            // Starts from the first end, so that the point is defined even if the crossing sets
            // nothing.
            double px = endX(ends[0]), py = endY(ends[0]);
            cross(ends[0], ends[1], -0.001, px, py);
            // It is enough for one of the two ends to lie within 1000 of the crossing. Otherwise,
            // as with nearly parallel lines that cross far away, both ends stay apart.
            if (Dist(px, py, endX(ends[0]), endY(ends[0])) < 1000 || Dist(px, py, endX(ends[1]), endY(ends[1])) < 1000)
                for (const End& e : ends) {
                    endX(e) = px;
                    endY(e) = py;
                }
        } else if (ends.size() == 3) {
            const End &A = ends[0], &B = ends[1], &C = ends[2];
            // Crossing of two lines; one lying more than 1,000 from either segment end gives their ends' midpoint.
            auto pairPoint = [&](const End& u, const End& v, double& px, double& py) {
                px = endX(u);
                py = endY(u);
                int code = cross(u, v, -1, px, py);
                if (code == 111 || code == 222 || Dist(px, py, endX(u), endY(u)) > 1000 || Dist(px, py, endX(v), endY(v)) > 1000) {
                    px = (endX(u) + endX(v)) / 2;
                    py = (endY(u) + endY(v)) / 2;
                }
                return code;
            };
            double tx, ty;
            // Only the three codes matter here; the points are discarded, and the first pair with
            // code 222 or 111 picks the case, in the order AB, AC, BC.
            int ab = cross(A, B, -1, tx, ty), ac = cross(A, C, -1, tx, ty), bc = cross(B, C, -1, tx, ty);
            double px, py, qx, qy;
            // With 222 one line of the pair stands for both, so a single crossing with the third
            // line settles the joint.
            if (ab == 222) {
                pairPoint(A, C, px, py);
            } else if (ab == 111) {
                // With 111 both lines of the pair are crossed with the third, and the joint lies
                // midway between the two points.
                pairPoint(A, C, px, py);
                pairPoint(B, C, qx, qy);
                px = (px + qx) / 2;
                py = (py + qy) / 2;
            } else if (ac == 222) {
                pairPoint(A, B, px, py);
            } else if (ac == 111) {
                pairPoint(A, B, px, py);
                pairPoint(B, C, qx, qy);
                px = (px + qx) / 2;
                py = (py + qy) / 2;
            } else if (bc == 222) {
                pairPoint(B, A, px, py);
            } else if (bc == 111) {
                pairPoint(A, B, px, py);
                pairPoint(A, C, qx, qy);
                px = (px + qx) / 2;
                py = (py + qy) / 2;
            } else {
                // No special pair: the joint is the mean of the three pair points, so (0,0),
                // (30,0) and (0,30) give (10,10). All are computed before an end is moved, since
                // each would change the next.
                double ax, ay, bx, by, cx, cy;
                pairPoint(A, B, ax, ay);
                pairPoint(A, C, bx, by);
                pairPoint(B, C, cx, cy);
                px = (ax + bx + cx) / 3;
                py = (ay + by + cy) / 3;
            }
            for (const End& e : ends) {
                endX(e) = px;
                endY(e) = py;
            }
        } else if (ends.size() >= 4) {
            // With four or more ends no crossings are sought; they meet at the mean of their
            // positions.
            double sx = 0, sy = 0;
            for (const End& e : ends) {
                sx += endX(e);
                sy += endY(e);
            }
            sx /= static_cast<double>(ends.size());
            sy /= static_cast<double>(ends.size());
            for (const End& e : ends) {
                endX(e) = sx;
                endY(e) = sy;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        // Joining can shrink a piece to almost nothing; those shorter than 1 are not passed on.
        if (Dist(x1[static_cast<size_t>(i)], y1[static_cast<size_t>(i)], x2[static_cast<size_t>(i)], y2[static_cast<size_t>(i)]) < 1) continue;
        ox1.push_back(x1[static_cast<size_t>(i)]);
        oy1.push_back(y1[static_cast<size_t>(i)]);
        ox2.push_back(x2[static_cast<size_t>(i)]);
        oy2.push_back(y2[static_cast<size_t>(i)]);
        gridId.push_back(grid[static_cast<size_t>(i)]);
        memberRef.push_back(ref[static_cast<size_t>(i)]);
    }
    // The dummy slot is not counted.
    return static_cast<int>(ox1.size()) - 1;
}

}  // namespace quorvel
