// Element topology and the local repair passes of a region mesh.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"
#include "geometry/Ziv.h"

namespace quorvel {

using namespace util;

namespace {

// Builds node and edge tables for an element table and uses them for local repair passes. A pass
// walks the elements or nodes, marks the elements to drop and collects replacement polygons;
// Compact then rewrites the element table from the unmarked elements and the replacements. The
// marks also keep a dropped element from entering a second repair in the same pass. Because
// Compact renumbers the elements, a topology fits only the table it was built from and has to be
// rebuilt before the next pass. Element rows have four slots and node rows ten, both addressed as
// row times width plus slot.
size_t At(int row, int k) { return static_cast<size_t>(row) * 4 + static_cast<size_t>(k); }
size_t At10(int row, int k) { return static_cast<size_t>(row) * 10 + static_cast<size_t>(k); }

void BuildTopology(const ElementTable& el, ElementTopology& t, bool skipDegenerate) {
    NodeMerger nodes(1.0);
    t.elemNode.assign(At(el.count + 1, 0), 0);
    t.elemEdge.assign(At(el.count + 1, 0), 0);
    std::vector<int> elemCount{0}, elems(10, 0);
    for (int e = 1; e <= el.count; ++e)
        for (int k = 0; k < el.size[static_cast<size_t>(e)]; ++k) {
            int before = nodes.Count();
            int n = nodes.Add(el.x[At(e, k)], el.y[At(e, k)]);
            // A number above the earlier count means a new node, which needs its own counter and
            // ten slots; otherwise the corner fell on a node already known.
            if (n > before) {
                elemCount.push_back(0);
                elems.resize(At10(n + 1, 0), 0);
            }
            t.elemNode[At(e, k)] = n;
            int& c = elemCount[static_cast<size_t>(n)];
            // Ten elements per node are stored, but the counter runs on. A reader of nodeElems has
            // to cap the count at 10, as RemeshTriangleStars does.
            if (c < 10) elems[At10(n, c)] = e;
            ++c;
        }
    t.nodeCount = nodes.Count();
    t.nx = nodes.X();
    t.ny = nodes.Y();
    t.nodeElemCount = elemCount;
    t.nodeElems = elems;
    t.nodeEdgeCount.assign(static_cast<size_t>(t.nodeCount) + 1, 0);
    t.nodeEdges.assign(At10(t.nodeCount + 1, 0), 0);
    t.edgeCount = 0;
    t.edgeStart.assign(1, 0);
    t.edgeEnd.assign(1, 0);
    t.edgeFirst.assign(1, 0);
    t.edgeSecond.assign(1, 0);
    std::map<std::pair<int, int>, int> byEnds;
    for (int e = 1; e <= el.count; ++e) {
        int n = el.size[static_cast<size_t>(e)];
        for (int k = 0; k < n; ++k) {
            int c = t.elemNode[At(e, k)], d = t.elemNode[At(e, (k + 1) % n)];
            // A side whose ends merged into one node gets no edge here; its elemEdge entry stays
            // 0, which the passes test for with edge <= 0.
            if (skipDegenerate && c == d) continue;
            // Neighbours that turn the same way run along their shared side in opposite
            // directions, so the search is for the reversed pair. If element 1 goes from node 5 to
            // 6, it creates edge (5, 6); element 2 going from 6 to 5 finds that edge and becomes
            // its second element. An edge takes two elements at most, and a further side on it
            // starts a new edge.
            auto it = byEnds.find({d, c});
            if (it != byEnds.end() && t.edgeSecond[static_cast<size_t>(it->second)] == 0) {
                t.elemEdge[At(e, k)] = it->second;
                t.edgeSecond[static_cast<size_t>(it->second)] = e;
                continue;
            }
            ++t.edgeCount;
            t.edgeStart.push_back(c);
            t.edgeEnd.push_back(d);
            t.edgeFirst.push_back(e);
            // Zero means that no second element has been found; it stays on the outer boundary.
            t.edgeSecond.push_back(0);
            // If the pair is already there, emplace leaves the old entry, so a lookup still gives
            // the first edge with these ends.
            byEnds.emplace(std::make_pair(c, d), t.edgeCount);
            t.elemEdge[At(e, k)] = t.edgeCount;
            for (int node : {c, d}) {
                int& ec = t.nodeEdgeCount[static_cast<size_t>(node)];
                if (ec < 10) t.nodeEdges[At10(node, ec)] = t.edgeCount;
                ++ec;
                // An edge from a node to itself is registered there once, not twice.
                if (c == d) break;
            }
        }
    }
}

// Keeps the elements not marked, rebuilt from the given corner coordinates without repeated points.
void Compact(ElementTable& el, const std::vector<char>& gone, const std::vector<std::vector<double>>& extraX,
             const std::vector<std::vector<double>>& extraY, const ElementTopology* moved) {
    // The result is gathered in a separate table, since el is still being read in the loop below.
    ElementTable out;
    auto keep = [&out](std::vector<double> px, std::vector<double> py) {
        int n = static_cast<int>(px.size());
        if (n <= 2) return;
        // The dummy front value shifts the points to index 1 for the duplicate removal; the table
        // gets them from data() + 1.
        px.insert(px.begin(), 0.0);
        py.insert(py.begin(), 0.0);
        ZivRemoveDuplicatePoints(1.0, n, px.data(), py.data(), n);
        // The count is checked again after the removal: a quad with two corners on one spot goes
        // on as a triangle, and what falls below three points disappears.
        if (n == 3 || n == 4) out.Add(n, px.data() + 1, py.data() + 1);
    };
    for (int e = 1; e <= el.count; ++e) {
        if (gone[static_cast<size_t>(e)]) continue;
        std::vector<double> px, py;
        for (int k = 0; k < el.size[static_cast<size_t>(e)]; ++k) {
            // With moved given, corners come from the node positions, so a shifted node takes
            // along all the kept elements around it.
            if (moved) {
                int n = moved->elemNode[At(e, k)];
                px.push_back(moved->nx[static_cast<size_t>(n)]);
                py.push_back(moved->ny[static_cast<size_t>(n)]);
            } else {
                px.push_back(el.x[At(e, k)]);
                py.push_back(el.y[At(e, k)]);
            }
        }
        keep(px, py);
    }
    // Replacements come after the kept elements, so element numbers change even where the shape
    // did not.
    for (size_t i = 0; i < extraX.size(); ++i) keep(extraX[i], extraY[i]);
    el = out;
}

}  // namespace

void GridMesher::BuildElementTopology(const ElementTable& el, ElementTopology& topo) { BuildTopology(el, topo, false); }
void GridMesher::BuildCleanElementTopology(const ElementTable& el, ElementTopology& topo) { BuildTopology(el, topo, true); }

// Removes a quad whose two opposite corners each have exactly three elements and three edges, by
// drawing both corners to the middle of their diagonal. The elements around it close the gap. Node
// positions in t are changed in place, while its counts and element lists stay as they were.
void GridMesher::CollapseDiagonalQuads(ElementTable& el, ElementTopology& t) {
    std::vector<char> collapsed(static_cast<size_t>(el.count) + 1, 0);
    auto threeNode = [&t](int n) {
        return t.nodeElemCount[static_cast<size_t>(n)] == 3 && t.nodeEdgeCount[static_cast<size_t>(n)] == 3;
    };
    // Reads three slots without a check, so it may be asked only about nodes that passed
    // threeNode; the order of the tests below sees to that.
    auto untouched = [&](int n) {
        for (int k = 0; k < 3; ++k)
            if (collapsed[static_cast<size_t>(t.nodeElems[At10(n, k)])]) return false;
        return true;
    };
    for (int e = 1; e <= el.count; ++e) {
        if (el.size[static_cast<size_t>(e)] != 4) continue;
        int k = 0;
        while (k < 4 && !threeNode(t.elemNode[At(e, k)])) ++k;
        if (k == 4) continue;
        int a = t.elemNode[At(e, k)], b = t.elemNode[At(e, (k + 2) % 4)];
        // The untouched test keeps a node from being moved twice, as a node moved earlier has a
        // collapsed quad among its three elements.
        if (!threeNode(b) || !untouched(a) || !untouched(b)) continue;
        // Corners at (0, 0) and (10, 4) both go to (5, 2).
        double mx = (t.nx[static_cast<size_t>(a)] + t.nx[static_cast<size_t>(b)]) / 2;
        double my = (t.ny[static_cast<size_t>(a)] + t.ny[static_cast<size_t>(b)]) / 2;
        t.nx[static_cast<size_t>(a)] = t.nx[static_cast<size_t>(b)] = mx;
        t.ny[static_cast<size_t>(a)] = t.ny[static_cast<size_t>(b)] = my;
        collapsed[static_cast<size_t>(e)] = 1;
    }
    Compact(el, collapsed, {}, {}, &t);
}

// Joins two quads that share two successive sides. The node between those sides has just these two
// elements and two edges, so it can go, and the four remaining corners form one quad.
void GridMesher::MergeDoubletQuads(ElementTable& el, const ElementTopology& t) {
    std::vector<char> gone(static_cast<size_t>(el.count) + 1, 0);
    std::vector<std::vector<double>> ax, ay;
    auto posOf = [&](int e, int n) {
        for (int k = 0; k < el.size[static_cast<size_t>(e)]; ++k)
            if (t.elemNode[At(e, k)] == n) return k;
        return -1;
    };
    for (int n = 1; n <= t.nodeCount; ++n) {
        if (t.nodeElemCount[static_cast<size_t>(n)] != 2 || t.nodeEdgeCount[static_cast<size_t>(n)] != 2) continue;
        int A = t.nodeElems[At10(n, 0)], B = t.nodeElems[At10(n, 1)];
        if (el.size[static_cast<size_t>(A)] != 4 || el.size[static_cast<size_t>(B)] != 4) continue;
        if (gone[static_cast<size_t>(A)] || gone[static_cast<size_t>(B)]) continue;
        int iA = posOf(A, n), iB = posOf(B, n);
        if (iA < 0 || iB < 0) continue;
        // If A runs n, P, Q, R and B runs n, R, S, P, the corners taken are Q, R from A and S, P
        // from B. That is the outline in order, with n left out and P and R used once.
        const int corners[4][2] = {{A, (iA + 2) % 4}, {A, (iA + 3) % 4}, {B, (iB + 2) % 4}, {B, (iB + 3) % 4}};
        std::vector<double> qx, qy;
        for (const auto& c : corners) {
            qx.push_back(el.x[At(c[0], c[1])]);
            qy.push_back(el.y[At(c[0], c[1])]);
        }
        gone[static_cast<size_t>(A)] = gone[static_cast<size_t>(B)] = 1;
        ax.push_back(qx);
        ay.push_back(qy);
    }
    // No node has moved, so the kept elements take their corners from the table itself.
    Compact(el, gone, ax, ay, nullptr);
}

// Turns a quad with triangles on two opposite sides, and quads on the other two, into two quads.
// It is cut along the diagonal from corner 0 to corner 2, and each half is joined to the triangle
// at its side.
void GridMesher::MergeTrianglesAcrossQuad(ElementTable& el, const ElementTopology& t) {
    const int entry = el.count;
    std::vector<char> used(static_cast<size_t>(entry) + 1, 0);
    std::vector<std::vector<double>> ax, ay;
    // Gives the element on the other side of side k, or 0 if there is none or the side has no
    // edge.
    auto across = [&](int e, int k) {
        int edge = t.elemEdge[At(e, k)];
        if (edge <= 0) return 0;
        int f = t.edgeFirst[static_cast<size_t>(edge)], s = t.edgeSecond[static_cast<size_t>(edge)];
        return f == e ? s : f;
    };
    // First point of element o that is neither node a nor node b, as coordinates.
    auto apex = [&](int o, int a, int b, double& px, double& py) {
        for (int k = 0; k < el.size[static_cast<size_t>(o)]; ++k) {
            int n = t.elemNode[At(o, k)];
            if (n != a && n != b) {
                px = el.x[At(o, k)];
                py = el.y[At(o, k)];
                return;
            }
        }
        // Reached when all corners of o are on a or b; the first corner then stands in so that px
        // and py are set.
        px = el.x[At(o, 0)];
        py = el.y[At(o, 0)];
    };
    for (int e = 1; e <= entry; ++e) {
        if (el.size[static_cast<size_t>(e)] != 4 || used[static_cast<size_t>(e)]) continue;
        int N[4];
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k) {
            N[k] = across(e, k);
            ok = N[k] > 0 && !used[static_cast<size_t>(N[k])];
        }
        // The search stops at the first missing or used neighbour and leaves the rest of N unset,
        // so this exit must come before sz reads it.
        if (!ok) continue;
        auto sz = [&](int k) { return el.size[static_cast<size_t>(N[k])]; };
        int C[4];
        double cx[4], cy[4];
        for (int k = 0; k < 4; ++k) {
            C[k] = t.elemNode[At(e, k)];
            cx[k] = el.x[At(e, k)];
            cy[k] = el.y[At(e, k)];
        }
        if (sz(0) == 3 && sz(2) == 3 && sz(1) == 4 && sz(3) == 4) {
            double t1x, t1y, t3x, t3y;
            apex(N[0], C[0], C[1], t1x, t1y);
            apex(N[2], C[2], C[3], t3x, t3y);
            // For the square (0,0), (10,0), (10,10), (0,10) with apexes (5,-8) and (5,18), the new
            // quads are (0,0), (5,-8), (10,0), (10,10) and (0,0), (10,10), (5,18), (0,10).
            ax.push_back({cx[0], t1x, cx[1], cx[2]});
            ay.push_back({cy[0], t1y, cy[1], cy[2]});
            ax.push_back({cx[0], cx[2], t3x, cx[3]});
            ay.push_back({cy[0], cy[2], t3y, cy[3]});
            // The two neighbouring quads stay unmarked: their shared sides are unchanged, and they
            // may still be repaired themselves.
            used[static_cast<size_t>(e)] = used[static_cast<size_t>(N[0])] = used[static_cast<size_t>(N[2])] = 1;
        } else if (sz(0) == 4 && sz(2) == 4 && sz(1) == 3 && sz(3) == 3) {
            double t2x, t2y, t4x, t4y;
            apex(N[1], C[1], C[2], t2x, t2y);
            apex(N[3], C[3], C[0], t4x, t4y);
            ax.push_back({cx[0], cx[1], t2x, cx[2]});
            ay.push_back({cy[0], cy[1], t2y, cy[2]});
            ax.push_back({cx[0], cx[2], cx[3], t4x});
            ay.push_back({cy[0], cy[2], cy[3], t4y});
            used[static_cast<size_t>(e)] = used[static_cast<size_t>(N[1])] = used[static_cast<size_t>(N[3])] = 1;
        }
    }
    Compact(el, used, ax, ay, nullptr);
}

// Takes the elements around a node that has at least two triangles, finds their common outline and
// divides it anew. The new pieces replace the old elements only if all of them are triangles or
// quads.
void GridMesher::RemeshTriangleStars(double meshSize, ElementTable& el, const ElementTopology& t) {
    const double h = std::fabs(meshSize);
    std::vector<char> gone(static_cast<size_t>(el.count) + 1, 0);
    std::vector<std::vector<double>> ax, ay;
    for (int n = 1; n <= t.nodeCount; ++n) {
        int ec = std::min(t.nodeElemCount[static_cast<size_t>(n)], 10);
        int tri = 0;
        bool touched = false;
        for (int k = 0; k < ec; ++k) {
            int e = t.nodeElems[At10(n, k)];
            if (el.size[static_cast<size_t>(e)] == 3) ++tri;
            if (gone[static_cast<size_t>(e)]) touched = true;
        }
        if (touched || tri < 2) continue;
        std::map<int, int> seen;
        std::vector<int> order;
        for (int k = 0; k < ec; ++k) {
            int e = t.nodeElems[At10(n, k)];
            for (int s = 0; s < el.size[static_cast<size_t>(e)]; ++s) {
                int edge = t.elemEdge[At(e, s)];
                if (edge <= 0) continue;
                // An edge between two elements of the star is counted twice, an outline edge once.
                // Four triangles around a node give 12 sides: four spokes seen twice and four
                // outer edges seen once. The separate order list keeps the edges as met, where the
                // map would sort them by number.
                if (seen[edge]++ == 0) order.push_back(edge);
            }
        }
        std::vector<double> x1{0.0}, y1{0.0}, x2{0.0}, y2{0.0};
        for (int edge : order) {
            if (seen[edge] != 1) continue;
            int a = t.edgeStart[static_cast<size_t>(edge)], b = t.edgeEnd[static_cast<size_t>(edge)];
            x1.push_back(t.nx[static_cast<size_t>(a)]);
            y1.push_back(t.ny[static_cast<size_t>(a)]);
            x2.push_back(t.nx[static_cast<size_t>(b)]);
            y2.push_back(t.ny[static_cast<size_t>(b)]);
        }
        int sc = static_cast<int>(x1.size()) - 1;
        PolyList loops;
        if (ChainSegmentsToRings(h, 0.1, sc, x1.data(), y1.data(), x2.data(), y2.data(), loops) == 0) continue;
        PolyList pieces;
        // The first ring starts at index 1 of the loop arrays, which is where Append begins to
        // read, so no offset is needed.
        pieces.Append(loops.sizes[1], loops.xs.data(), loops.ys.data());
        SplitPolygonIntoPieces(h, pieces);
        bool good = pieces.count > 0;
        for (int p = 1; p <= pieces.count && good; ++p) good = pieces.sizes[static_cast<size_t>(p)] == 3 || pieces.sizes[static_cast<size_t>(p)] == 4;
        if (!good) continue;
        // Marked only after the pieces passed the test, so a star that cannot be divided well
        // stays whole.
        for (int k = 0; k < ec; ++k) gone[static_cast<size_t>(t.nodeElems[At10(n, k)])] = 1;
        int off = 0;
        for (int p = 1; p <= pieces.count; ++p) {
            int m = pieces.sizes[static_cast<size_t>(p)];
            // The extra 1 skips the dummy entry. Pieces of 4 and 3 points are taken from indices 1
            // to 4 and 5 to 7.
            ax.emplace_back(pieces.xs.begin() + off + 1, pieces.xs.begin() + off + 1 + m);
            ay.emplace_back(pieces.ys.begin() + off + 1, pieces.ys.begin() + off + 1 + m);
            off += m;
        }
    }
    Compact(el, gone, ax, ay, nullptr);
}

}  // namespace quorvel
