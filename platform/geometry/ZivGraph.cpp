// Segment noding, splitting at crossings, faces and ring classification.
#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "geometry/gePolygon2d.h"
#include "geometry/PolyCore.h"
#include "geometry/Ziv.h"
#include "geometry/kovZiv.h"

using zivcore::Ring;

namespace {

// The cell of a coordinate's quotient by the cell size, held within ±1e11 (NaN in cell 0): no cast of
// an infinite or huge quotient, and the keys made of two cells stay within 64 bits.
long long CellIndex(double q) {
    // With the quotient held to 1e11, the product x * 73856093 in a node key reaches about 7.4e18,
    // below the 64-bit limit of about 9.2e18. Comparisons with NaN are false, so NaN falls past
    // the tests to the final 0.
    constexpr double kFar = 1e11;
    if (q >= -kFar && q <= kFar) return static_cast<long long>(std::floor(q));
    return q > 0 ? static_cast<long long>(kFar) : q < 0 ? -static_cast<long long>(kFar) : 0;
}

// A directed segment with the caller's tag. Splitting keeps the direction and copies the tag to
// the pieces, so a piece can still be matched to its source.
struct Seg {
    gePoint2d a, b;
    int tag;
};

// Merges points closer than tol into numbered nodes (0-based), first point met gives the position.
class NodeIndex {
public:
    // The cell is twice the tolerance, so points within tol of each other lie in the same or
    // adjoining cells. With tol 0.01 the cell is 0.02: x = 0.019 and x = 0.021 fall in cells 0 and
    // 1 and still meet in the search. The 1e-9 floor keeps the divisor above zero when tol is 0.
    explicit NodeIndex(double tol) : m_tol(tol), m_cell(std::max(tol, 1e-9) * 2) {}
    // Returns the nearest node within tol or adds a new one. Stored positions do not move
    // afterwards, so the result depends on the order of calls: with tol 0.01, points at 0, 0.008
    // and 0.016 give nodes at 0 and 0.016, the middle point joining the first.
    int Find(const gePoint2d& p) {
        const long long cx = CellIndex(p.x / m_cell), cy = CellIndex(p.y / m_cell);
        int best = -1;
        double bd = 0;
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                auto it = m_grid.find(key(cx + dx, cy + dy));
                if (it == m_grid.end()) continue;
                for (int id : it->second) {
                    double d = m_nodes[static_cast<size_t>(id)].DistanceTo(p);
                    if (d <= m_tol && (best < 0 || d < bd)) { best = id; bd = d; }
                }
            }
        if (best >= 0) return best;
        int id = static_cast<int>(m_nodes.size());
        m_nodes.push_back(p);
        m_grid[key(cx, cy)].push_back(id);
        return id;
    }
    const std::vector<gePoint2d>& Nodes() const { return m_nodes; }

private:
    // Different cells may share a key. That costs extra distance checks but merges nothing
    // wrongly, since Find measures the real distance to whatever a bucket holds.
    static long long key(long long x, long long y) { return x * 73856093LL ^ y * 19349663LL; }
    double m_tol, m_cell;
    std::vector<gePoint2d> m_nodes;
    std::unordered_map<long long, std::vector<int>> m_grid;
};

// Uniform grid over segment boxes: candidate pairs (i < j) whose boxes meet within tol.
class SegGrid {
public:
    // Keeps a reference to segs, so the vector must outlive the grid and stay unchanged while it
    // is queried.
    SegGrid(const std::vector<Seg>& segs, double tol) : m_segs(segs), m_tol(tol) {
        if (segs.empty()) return;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300, len = 0;
        for (const Seg& s : segs) {
            x0 = std::min({x0, s.a.x, s.b.x}); x1 = std::max({x1, s.a.x, s.b.x});
            y0 = std::min({y0, s.a.y, s.b.y}); y1 = std::max({y1, s.a.y, s.b.y});
            len += s.a.DistanceTo(s.b);
        }
        m_x0 = x0 - tol; m_y0 = y0 - tol;
        double meanLen = len / static_cast<double>(segs.size());
        double area = std::max((x1 - x0) * (y1 - y0), 1e-9);
        // The cell follows the larger of the mean length and the spacing of the segments, so long
        // segments do not fill too many cells and sparse ones do not leave a huge empty grid. A
        // hundred segments of mean length 0.5 over a 10 by 10 area give max(0.5, sqrt(100 / 100))
        // = 1.
        m_cell = std::max({meanLen, std::sqrt(area / static_cast<double>(segs.size())), tol * 4, 1e-6});
        m_nx = std::min<long long>(CellIndex((x1 - x0 + 2 * tol) / m_cell) + 1, 4096);
        m_ny = std::min<long long>(CellIndex((y1 - y0 + 2 * tol) / m_cell) + 1, 4096);
        // The cell counts were rounded and capped at 4096, so the widths are worked out again to
        // make the cells span the whole extent. An extent of 10.02 in 11 cells gives about 0.911.
        // The 1e-12 avoids a zero width when the segments share one coordinate and tol is 0.
        m_cellX = (x1 - x0 + 2 * tol) / static_cast<double>(m_nx) + 1e-12;
        m_cellY = (y1 - y0 + 2 * tol) / static_cast<double>(m_ny) + 1e-12;
        m_cells.assign(static_cast<size_t>(m_nx * m_ny), {});
        for (size_t i = 0; i < segs.size(); ++i) {
            long long ax, ay, bx, by;
            range(segs[i], ax, ay, bx, by);
            for (long long x = ax; x <= bx; ++x)
                for (long long y = ay; y <= by; ++y) m_cells[static_cast<size_t>(y * m_nx + x)].push_back(static_cast<int>(i));
        }
        m_stamp.assign(segs.size(), -1);
    }
    // Calls f once for each other segment sharing a cell with segment i, on both sides of i in the
    // numbering. Sharing a cell is a coarse test, so the callback must do the exact one.
    template <class F> void ForCandidates(int i, F&& f) {
        long long ax, ay, bx, by;
        range(m_segs[static_cast<size_t>(i)], ax, ay, bx, by);
        for (long long x = ax; x <= bx; ++x)
            for (long long y = ay; y <= by; ++y)
                for (int j : m_cells[static_cast<size_t>(y * m_nx + x)]) {
                    // A long neighbour sits in several cells; its stamp holds the last segment
                    // that asked for it, which stops a second report. For the same reason, asking
                    // twice in a row for the same i yields nothing the second time.
                    if (j == i || m_stamp[static_cast<size_t>(j)] == i) continue;
                    m_stamp[static_cast<size_t>(j)] = i;
                    f(j);
                }
    }

private:
    // Gives the inclusive cell span of a segment's box grown by tol. Storing and querying both use
    // it, so segments within tol of each other share at least one cell. The clamp brings a box on
    // the outer edge back to the last valid index.
    void range(const Seg& s, long long& ax, long long& ay, long long& bx, long long& by) const {
        auto cx = [&](double v) { return std::clamp<long long>(CellIndex((v - m_x0) / m_cellX), 0, m_nx - 1); };
        auto cy = [&](double v) { return std::clamp<long long>(CellIndex((v - m_y0) / m_cellY), 0, m_ny - 1); };
        ax = cx(std::min(s.a.x, s.b.x) - m_tol); bx = cx(std::max(s.a.x, s.b.x) + m_tol);
        ay = cy(std::min(s.a.y, s.b.y) - m_tol); by = cy(std::max(s.a.y, s.b.y) + m_tol);
    }
    const std::vector<Seg>& m_segs;
    double m_tol;
    double m_x0 = 0, m_y0 = 0, m_cell = 1, m_cellX = 1, m_cellY = 1;
    long long m_nx = 1, m_ny = 1;
    std::vector<std::vector<int>> m_cells;
    std::vector<int> m_stamp;
};

// Turns the caller's 1-based arrays into a 0-based vector: array entry i becomes element i - 1.
// Without tags the segments get tag 0, and a negative count gives an empty vector. The copy lets
// callers write results back over the same arrays.
std::vector<Seg> ReadSegs(int n, const double* x1, const double* y1, const double* x2, const double* y2, const int* tags) {
    std::vector<Seg> s;
    s.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) s.push_back({gePoint2d(x1[i], y1[i]), gePoint2d(x2[i], y2[i]), tags ? tags[i] : 0});
    return s;
}

// Every segment split at the crossings and touch points of the others.
std::vector<Seg> Split(const std::vector<Seg>& segs, double tol) {
    size_t n = segs.size();
    std::vector<std::vector<gePoint2d>> cuts(n);
    SegGrid grid(segs, tol);
    for (size_t i = 0; i < n; ++i) {
        const Seg& s = segs[i];
        grid.ForCandidates(static_cast<int>(i), [&](int jj) {
            size_t j = static_cast<size_t>(jj);
            // A pair is handled once, from its lower index, because the code below records the cut
            // for both segments.
            if (j < i) return;
            const Seg& t = segs[j];
            geVector2d u = s.b - s.a, v = t.b - t.a;
            double lu = u.Length(), lv = v.Length();
            if (lu <= 0 || lv <= 0) return;
            double cr = u.CrossProduct(v);
            // Ends of one lying on the other (touches and collinear overlaps).
            auto onSeg = [&](const gePoint2d& p, const Seg& q) { return zivcore::SegDist(p, q.a, q.b) <= tol; };
            bool touched = false;
            for (const gePoint2d& p : {t.a, t.b})
                if (onSeg(p, s)) { cuts[i].push_back(p); touched = true; }
            for (const gePoint2d& p : {s.a, s.b})
                if (onSeg(p, t)) { cuts[j].push_back(p); touched = true; }
            // The cross product is lu * lv times the sine of the angle between the segments, so
            // this is a scale-free test for parallels. Collinear overlaps have been cut at their
            // ends by now, and going on would divide by almost zero.
            if (std::fabs(cr) <= 1e-12 * lu * lv) return;
            // Solves s.a + u * a = t.a + v * b by crossing with v and with u. For s from (0,0) to
            // (10,0) and t from (4,-2) to (4,6), cr is 80, a = 32 / 80 = 0.4 and b = 20 / 80 =
            // 0.25, which meet at (4,0).
            double a = (t.a - s.a).CrossProduct(v) / cr;
            double b = (t.a - s.a).CrossProduct(u) / cr;
            // The parameters run from 0 to 1, so they are multiplied by the lengths to compare
            // them with tol as a distance.
            if (a * lu < -tol || a * lu > lu + tol || b * lv < -tol || b * lv > lv + tol) return;
            gePoint2d x = s.a + u * a;
            if (touched) {
                // Already split at an end lying on the other segment when the crossing is that end.
                for (const gePoint2d& p : {s.a, s.b, t.a, t.b})
                    if (p.DistanceTo(x) <= tol) return;
            }
            cuts[i].push_back(x);
            cuts[j].push_back(x);
        });
    }
    std::vector<Seg> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Seg& s = segs[i];
        geVector2d u = s.b - s.a;
        double l2 = u.LenSqure();
        // Segments no longer than tol vanish from the result, so the output can be smaller than
        // the input even without crossings.
        if (l2 <= tol * tol) continue;
        std::vector<std::pair<double, gePoint2d>> pts{{0.0, s.a}, {1.0, s.b}};
        // Cuts were collected in the order of the neighbours; their position along the segment
        // puts them in running order before the merge.
        for (const gePoint2d& p : cuts[i]) pts.push_back({(p - s.a).DotProduct(u) / l2, p});
        std::sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Merge points closer than tol, the segment's own ends winning.
        std::vector<gePoint2d> keep{s.a};
        // A cut may project slightly before the start or past the end, but then it lies within tol
        // of that end, so leaving out the first and last sorted entries loses nothing. With tol
        // 0.01, cuts at 4, 4.005 and 9.995 on a segment from 0 to 10 leave the points 0, 4 and 10.
        for (size_t k = 1; k + 1 < pts.size(); ++k) {
            const gePoint2d& p = pts[k].second;
            if (p.DistanceTo(keep.back()) <= tol || p.DistanceTo(s.b) <= tol) continue;
            keep.push_back(p);
        }
        keep.push_back(s.b);
        for (size_t k = 0; k + 1 < keep.size(); ++k)
            if (keep[k].DistanceTo(keep[k + 1]) > tol) out.push_back({keep[k], keep[k + 1], s.tag});
    }
    return out;
}

// Writes from index 1 and returns the number written. A capacity of 0 or less means no limit, so
// the arrays must then hold the whole result; otherwise the segments past the capacity are
// dropped.
int WriteSegs(const std::vector<Seg>& segs, double* x1, double* y1, double* x2, double* y2, int* tags, int capacity) {
    int n = 0;
    for (const Seg& s : segs) {
        if (capacity > 0 && n >= capacity) break;
        ++n;
        x1[n] = s.a.x; y1[n] = s.a.y; x2[n] = s.b.x; y2[n] = s.b.y;
        if (tags) tags[n] = s.tag;
    }
    return n;
}

// Nodes are numbered from 1 in the order their points are first met, so segment 1 starts at node
// 1. The lists nodeSegs and nodeFar have ten slots per node starting at nd * 10, which takes
// (nodes + 1) * 10 entries. Slots past a node's degree are not written.
int SegmentNodesImpl(double tol, int segCount, const double* x1, const double* y1, const double* x2, const double* y2,
                     int& nodeCount, double* nx, double* ny, int* segStart, int* segEnd, int* degree, int* nodeSegs,
                     int* nodeFar, int nodeCapacity) {
    NodeIndex index(tol);
    nodeCount = 0;
    std::vector<std::pair<int, int>> ends;
    for (int i = 1; i <= segCount; ++i) {
        int a = index.Find(gePoint2d(x1[i], y1[i]));
        int b = index.Find(gePoint2d(x2[i], y2[i]));
        ends.push_back({a, b});
    }
    const std::vector<gePoint2d>& nodes = index.Nodes();
    int count = static_cast<int>(nodes.size());
    if (nodeCapacity > 0) count = std::min(count, nodeCapacity);
    for (int k = 1; k <= count; ++k) {
        nx[k] = nodes[static_cast<size_t>(k - 1)].x;
        ny[k] = nodes[static_cast<size_t>(k - 1)].y;
        degree[k] = 0;
    }
    for (int i = 1; i <= segCount; ++i) {
        int a = ends[static_cast<size_t>(i - 1)].first + 1, b = ends[static_cast<size_t>(i - 1)].second + 1;
        // A node beyond the capacity has no coordinates in the output, so segments refer to it as
        // 0.
        segStart[i] = a <= count ? a : 0;
        segEnd[i] = b <= count ? b : 0;
        for (int pass = 0; pass < 2; ++pass) {
            int nd = pass == 0 ? a : b, far = pass == 0 ? b : a;
            // A segment whose ends merged into one node is listed there once, not twice, and so
            // adds 1 to the degree.
            if (nd > count || (pass == 1 && a == b)) continue;
            // The degree goes on counting past ten while the lists stop, so a reader must limit
            // its loop to ten slots. The second segment at node 3 lands at index 31.
            int slot = degree[nd]++;
            if (slot < 10) {
                nodeSegs[nd * 10 + slot] = i;
                if (nodeFar) nodeFar[nd * 10 + slot] = far <= count ? far : 0;
            }
        }
    }
    nodeCount = count;
    return count;
}

}  // namespace

int ZivSegmentNodes(double tol, int segCount, const double* x1, const double* y1, const double* x2, const double* y2,
                    int& nodeCount, double* nx, double* ny, int* segStart, int* segEnd, int* degree, int* nodeSegs,
                    int nodeCapacity) {
    return SegmentNodesImpl(tol, segCount, x1, y1, x2, y2, nodeCount, nx, ny, segStart, segEnd, degree, nodeSegs, nullptr,
                            nodeCapacity);
}

int ZivSegmentNodes2(double tol, int segCount, const double* x1, const double* y1, const double* x2, const double* y2,
                     int& nodeCount, double* nx, double* ny, int* segStart, int* segEnd, int* degree, int* nodeSegs,
                     int* nodeFar, int nodeCapacity) {
    return SegmentNodesImpl(tol, segCount, x1, y1, x2, y2, nodeCount, nx, ny, segStart, segEnd, degree, nodeSegs, nodeFar,
                            nodeCapacity);
}

// The result replaces the input arrays and is often longer: two crossing segments become four. The
// arrays need room for capacity entries, or for the full result when no capacity is given.
int ZivSplitAtCrossings(double tol, int& segCount, double* x1, double* y1, double* x2, double* y2, int* tags, int capacity) {
    std::vector<Seg> out = Split(ReadSegs(segCount, x1, y1, x2, y2, tags), tol);
    segCount = WriteSegs(out, x1, y1, x2, y2, tags, capacity);
    return segCount;
}

// Removes segments that lie within tol of another one along their whole length. Partial overlaps
// stay: 0 to 6 and 4 to 10 on one line are both kept, since neither covers the other. The mode
// argument has no effect.
int ZivRemoveCoincidentSegments(int mode, double tol, int& segCount, double* x1, double* y1, double* x2, double* y2,
                                int* tags) {
    (void)mode;
    std::vector<Seg> segs = ReadSegs(segCount, x1, y1, x2, y2, tags);
    std::vector<char> removed(segs.size(), 0);
    SegGrid grid(segs, tol);
    // Checking the two ends is enough, because the points within tol of a segment form a convex
    // shape: if both ends are in it, so is everything between them.
    auto covers = [&](const Seg& big, const Seg& small) {
        return zivcore::SegDist(small.a, big.a, big.b) <= tol && zivcore::SegDist(small.b, big.a, big.b) <= tol;
    };
    for (size_t i = 0; i < segs.size(); ++i) {
        grid.ForCandidates(static_cast<int>(i), [&](int jj) {
            size_t j = static_cast<size_t>(jj);
            // A removed segment may not remove others, otherwise two equal segments could knock
            // each other out. When a larger one covers the coverer, that one takes over in its
            // turn.
            if (removed[i] || removed[j]) return;
            if (!covers(segs[j], segs[i])) return;
            // Two equal segments: the earlier one stays.
            if (covers(segs[i], segs[j]) && j > i) return;
            removed[i] = 1;
        });
    }
    std::vector<Seg> kept;
    for (size_t i = 0; i < segs.size(); ++i)
        if (!removed[i]) kept.push_back(segs[i]);
    // No capacity is needed, as the kept segments are a subset of those read from the same arrays.
    segCount = WriteSegs(kept, x1, y1, x2, y2, tags, 0);
    return segCount;
}

namespace {
// Faces of segments: bounded faces (counter-clockwise as traced) and part outlines (clockwise as traced).
void Faces(const std::vector<Seg>& segsIn, double tol, std::vector<Ring>& faces, std::vector<Ring>& outlines) {
    // Splitting must come first: the tracing works from nodes and edges, so a crossing without a
    // node would go unnoticed.
    std::vector<Seg> segs = Split(segsIn, tol);
    NodeIndex index(tol);
    std::vector<std::pair<int, int>> edges;
    std::set<std::pair<int, int>> seen;
    for (const Seg& s : segs) {
        int a = index.Find(s.a), b = index.Find(s.b);
        if (a == b) continue;
        // The pair is stored with the smaller node first, so overlapping pieces running in
        // opposite directions count as one edge. A doubled edge would enclose a face without area.
        if (!seen.insert(std::minmax(a, b)).second) continue;
        edges.push_back({a, b});
    }
    std::vector<std::vector<int>> cycles;
    zivcore::TraceFaces(index.Nodes(), edges, cycles);
    for (const std::vector<int>& c : cycles) {
        Ring r;
        for (int h : c) {
            // The cycles hold 1-based edge numbers so that the sign can carry the direction even
            // for the first edge. A value of -3 is edges[2] walked from its second node to its
            // first, which makes the second node the corner to add.
            const std::pair<int, int>& e = edges[static_cast<size_t>(std::abs(h) - 1)];
            r.push_back(index.Nodes()[static_cast<size_t>(h > 0 ? e.first : e.second)]);
        }
        // Spikes (there and back along one edge) out.
        bool changed = true;
        while (changed && r.size() >= 3) {
            changed = false;
            for (size_t i = 0; i < r.size() && r.size() >= 3; ++i) {
                size_t n = r.size();
                // Equal neighbours on both sides mark point i as the tip of a spike. Node
                // positions are shared, so an exact comparison works. In A B C B D the tip is C;
                // removing it and the following B leaves A B D. Longer spikes shrink by one step
                // per pass.
                if (r[(i + n - 1) % n].DistanceTo(r[(i + 1) % n]) <= 0) {
                    size_t nx = (i + 1) % n;
                    // The higher index is erased first so that the lower one still points at the
                    // right element; when i is the last point, its successor is index 0 and the
                    // order turns round.
                    if (nx > i) { r.erase(r.begin() + static_cast<long>(nx)); r.erase(r.begin() + static_cast<long>(i)); }
                    else { r.erase(r.begin() + static_cast<long>(i)); r.erase(r.begin() + static_cast<long>(nx)); }
                    changed = true;
                    break;
                }
            }
        }
        // Loose chains and trees shrink to fewer than three points here and give no ring.
        if (r.size() < 3) continue;
        double a = zivcore::SignedArea(r);
        if (a > 0) faces.push_back(std::move(r));
        else if (a < 0) outlines.push_back(std::move(r));
    }
}
}  // namespace

// Writes the faces first and the holes after them, packed back to back from index 1. The position
// of a hole in the output does not tell which face it belongs to.
int ZivBuildFaces(double tol, int segCount, const double* x1, const double* y1, const double* x2, const double* y2,
                  int& ringCount, int* ringSizes, double* xs, double* ys, int ringCapacity, int pointCapacity) {
    std::vector<Ring> faces, outlines;
    Faces(ReadSegs(segCount, x1, y1, x2, y2, nullptr), tol, faces, outlines);
    std::vector<Ring> rings;
    for (Ring& f : faces) {
        std::reverse(f.begin(), f.end());   // boundaries clockwise
        rings.push_back(f);
    }
    for (Ring& o : outlines) {
        // A part's outline is a hole only where it lies inside a face of another part.
        gePoint2d p;
        std::vector<Ring> one{o};
        if (!zivcore::InteriorPoint(one, p)) continue;
        bool inside = false;
        for (const Ring& f : faces) {
            // The faces of a part are no larger than its own outline, so they cannot count as its
            // surroundings. A lone square gives a face and an outline of equal area and therefore
            // no hole. Absolute values are needed because the faces have been reversed.
            if (std::fabs(zivcore::SignedArea(f)) <= std::fabs(zivcore::SignedArea(o))) continue;
            // The distance test leaves out parts that touch the face's boundary within tol at this
            // point.
            if (zivcore::InsideRing(o[0], f) && zivcore::RingDist(o[0], f) > tol) { inside = true; break; }
        }
        if (!inside) continue;
        std::reverse(o.begin(), o.end());   // holes counter-clockwise
        rings.push_back(o);
    }
    ringCount = 0;
    int at = 1;
    for (const Ring& r : rings) {
        if (ringCapacity > 0 && ringCount >= ringCapacity) break;
        // Output stops at the first ring that does not fit, even if a later one would. With a
        // capacity of 10 and 8 points written, a ring of 4 would need 12 and ends the loop.
        if (pointCapacity > 0 && at - 1 + static_cast<int>(r.size()) > pointCapacity) break;
        ++ringCount;
        ringSizes[ringCount] = zivcore::ToArrays(r, xs, ys, at, at + static_cast<int>(r.size()) - 1);
        at += ringSizes[ringCount];
    }
    return ringCount;
}

namespace {
// Works out the nesting from the geometry, then rewrites the arrays in place with each boundary
// directly followed by its holes. Rings with fewer than three points or without an interior point
// are left out, so ringCount may shrink but cannot grow.
int TidyImpl(int& ringCount, int* ringSizes, int* ringKinds, int* ringIds, double* xs, double* ys) {
    std::vector<Ring> rings = zivcore::RingSet(ringCount, ringSizes, xs, ys);
    size_t n = rings.size();
    std::vector<double> area(n);
    std::vector<gePoint2d> tp(n);
    std::vector<geRect2d> box(n);
    std::vector<char> valid(n, 1);
    for (size_t i = 0; i < n; ++i) {
        area[i] = zivcore::SignedArea(rings[i]);
        if (rings[i].size() < 3 || !zivcore::InteriorPoint({rings[i]}, tp[i])) { valid[i] = 0; continue; }
        box[i] = gePolygon2d(rings[i]).RectBound();
    }
    // The box test comes first because it is far cheaper than walking the ring.
    auto contains = [&](size_t a, size_t b) {   // ring a holds the interior point of ring b
        return valid[a] && box[a].PtIn(tp[b]) && zivcore::InsideRing(tp[b], rings[a]);
    };
    // Parent: the smallest ring strictly larger that holds the ring's interior point.
    std::vector<int> parent(n, -1);
    for (size_t i = 0; i < n; ++i) {
        if (!valid[i]) continue;
        for (size_t j = 0; j < n; ++j) {
            if (j == i || !valid[j]) continue;
            // The margin keeps congruent rings from becoming each other's parent through rounding:
            // two rings of area 100 stay siblings, since 100 is not above 100 * (1 + 1e-9) + 1e-6.
            if (std::fabs(area[j]) <= std::fabs(area[i]) * (1 + 1e-9) + 1e-6) continue;
            if (!contains(j, i)) continue;
            if (parent[i] < 0 || std::fabs(area[j]) < std::fabs(area[static_cast<size_t>(parent[i])])) parent[i] = static_cast<int>(j);
        }
    }
    // Larger rings first: a ring is a hole when its parent is a boundary of the opposite orientation.
    std::vector<size_t> bySize;
    for (size_t i = 0; i < n; ++i)
        if (valid[i]) bySize.push_back(i);
    // A parent is strictly larger than its child, so this order settles the parent's hole flag
    // before the child reads it.
    std::stable_sort(bySize.begin(), bySize.end(), [&](size_t a, size_t b) { return std::fabs(area[a]) > std::fabs(area[b]); });
    std::vector<char> hole(n, 0);
    for (size_t i : bySize) {
        if (parent[i] < 0) continue;
        size_t p = static_cast<size_t>(parent[i]);
        // Take areas -100, +16 and -4 nested in that order. The second opposes its boundary and is
        // a hole; the third opposes too, but its parent is a hole, so it becomes an island.
        hole[i] = !hole[p] && ((area[i] > 0) != (area[p] > 0));
    }
    auto isHole = [&](size_t i) { return hole[i] != 0; };
    std::vector<int> kind(n, kZivRingPlain);
    for (size_t i = 0; i < n; ++i) {
        if (!valid[i] || isHole(i) || parent[i] < 0) continue;
        size_t p = static_cast<size_t>(parent[i]);
        if (isHole(p)) continue;   // an island in a hole
        // Inside a hole of the parent (or one congruent with it): a boundary of its own.
        bool inHole = false;
        // A ring of the same area as a hole does not get that hole as its parent, so the holes of
        // the parent are searched as well.
        for (size_t h = 0; h < n && !inHole; ++h)
            if (h != i && isHole(h) && parent[h] == static_cast<int>(p) && contains(h, i)) inHole = true;
        if (!inHole) kind[i] = kZivRingNested;
    }
    // Output: each boundary in input order followed by its holes.
    std::vector<size_t> order;
    std::vector<int> kinds;
    for (size_t i = 0; i < n; ++i) {
        if (!valid[i] || isHole(i)) continue;
        std::vector<size_t> holes;
        for (size_t h = 0; h < n; ++h)
            if (valid[h] && isHole(h) && parent[h] == static_cast<int>(i)) holes.push_back(h);
        order.push_back(i);
        // Having holes outranks nesting: a nested ring with a hole of its own is reported as
        // outer. A hole's parent is a valid ring that is not a hole, so each hole is written
        // exactly once.
        kinds.push_back(holes.empty() ? kind[i] : kZivRingOuter);
        for (size_t h : holes) {
            order.push_back(h);
            kinds.push_back(kZivRingHole);
        }
    }
    std::vector<int> ids;
    // The ids are copied beforehand, since the output order differs from the input order and
    // writing in place would overwrite ids not yet read.
    if (ringIds)
        for (size_t i = 0; i < n; ++i) ids.push_back(ringIds[i + 1]);
    int at = 1;
    ringCount = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const Ring& r = rings[order[k]];
        ++ringCount;
        ringSizes[ringCount] = zivcore::ToArrays(r, xs, ys, at, at + static_cast<int>(r.size()) - 1);
        ringKinds[ringCount] = kinds[k];
        if (ringIds) ringIds[ringCount] = ids[order[k]];
        at += ringSizes[ringCount];
    }
    return ringCount;
}
}  // namespace

int ZivTidyRings(int& ringCount, int* ringSizes, int* ringKinds, double* xs, double* ys) {
    return TidyImpl(ringCount, ringSizes, ringKinds, nullptr, xs, ys);
}
int ZivTidyRings2(int& ringCount, int* ringSizes, int* ringKinds, int* ringIds, double* xs, double* ys) {
    return TidyImpl(ringCount, ringSizes, ringKinds, ringIds, xs, ys);
}

// Turns each segment into a rectangle of twice its half width and unites them. The ends are flat,
// with nothing added beyond the end points. Segments without length or with a half width of 0 or
// less are skipped.
int ZivStripOutlines(int segCount, const double* x1, const double* y1, const double* x2, const double* y2,
                     const double* halfWidths, int& outlineCount, int* outSizes, int* outKinds, double* outXs, double* outYs,
                     int pointCapacity) {
    outlineCount = 0;
    std::vector<Ring> bands;
    for (int i = 1; i <= segCount; ++i) {
        geVector2d d(x2[i] - x1[i], y2[i] - y1[i]);
        double l = d.Length();
        if (l <= 0 || halfWidths[i] <= 0) continue;
        geVector2d nrm = (d / l).Perp() * halfWidths[i];
        gePoint2d a(x1[i], y1[i]), b(x2[i], y2[i]);
        // For (0,0) to (10,0) with half width 0.5 and the left normal, the corners are (0,-0.5),
        // (10,-0.5), (10,0.5) and (0,0.5), which run counter-clockwise.
        bands.push_back({a - nrm, b - nrm, b + nrm, a + nrm});
    }
    if (bands.empty()) return 0;
    std::vector<int> outerOf;
    std::vector<Ring> res = zivcore::UnionAll(bands, &outerOf);
    int at = 1;
    for (size_t k = 0; k < res.size(); ++k) {
        Ring r = res[k];
        // An outer ring refers to itself in outerOf and a hole to its outer ring. The test for
        // holes further down looks just one ring ahead and so relies on holes directly following
        // their outer ring.
        bool outer = outerOf[k] == static_cast<int>(k);
        zivcore::CleanRing(r, 1e-3, true);
        if (r.size() < 3) continue;
        std::reverse(r.begin(), r.end());   // boundaries clockwise, holes counter-clockwise
        if (pointCapacity > 0 && at - 1 + static_cast<int>(r.size()) > pointCapacity) break;
        ++outlineCount;
        outSizes[outlineCount] = zivcore::ToArrays(r, outXs, outYs, at, at + static_cast<int>(r.size()) - 1);
        bool hasHoles = outer && k + 1 < res.size() && outerOf[k + 1] == static_cast<int>(k);
        outKinds[outlineCount] = outer ? (hasHoles ? kZivRingOuter : kZivRingPlain) : kZivRingHole;
        at += outSizes[outlineCount];
    }
    return outlineCount;
}

// ---- closed areas of a line graph ----
int kovZiv::FormCloseAreaOutline(const std::vector<std::pair<float, float>>& nodes,
                                 const std::vector<std::pair<int, int>>& segments, int mode,
                                 std::vector<std::vector<int>>& areas) {
    areas.clear();
    std::vector<gePoint2d> pts;
    for (const auto& p : nodes) pts.emplace_back(p.first, p.second);
    std::vector<std::pair<int, int>> edges;   // 0-based, duplicates and bad pairs reduced to self-loops
    std::set<std::pair<int, int>> seen;
    int nn = static_cast<int>(pts.size());
    for (const auto& s : segments) {
        int a = s.first - 1, b = s.second - 1;
        bool ok = a >= 0 && b >= 0 && a < nn && b < nn && a != b;
        if (ok && !seen.insert(std::minmax(a, b)).second) ok = false;
        // A rejected segment keeps its place in the list, because the position is what ties a
        // traced edge back to the caller's segment number.
        edges.push_back(ok ? std::make_pair(a, b) : std::make_pair(0, 0));
    }
    if (pts.empty()) return 0;
    std::vector<std::vector<int>> cycles;
    zivcore::TraceFaces(pts, edges, cycles);
    for (const std::vector<int>& c : cycles) {
        Ring r;
        for (int h : c) {
            const auto& e = edges[static_cast<size_t>(std::abs(h) - 1)];
            r.push_back(pts[static_cast<size_t>(h > 0 ? e.first : e.second)]);
        }
        double a = zivcore::SignedArea(r);
        std::vector<int> area;
        for (int h : c) area.push_back(std::abs(h));
        if (mode == 2) {
            if (a >= 0) continue;
            // Outlines are traced clockwise; reversing the list makes them run counter-clockwise
            // like the faces.
            std::reverse(area.begin(), area.end());
        } else if (a <= 0) {
            continue;
        }
        areas.push_back(std::move(area));
    }
    return static_cast<int>(areas.size());
}

// Walks the segments of an area in order and returns 0-based node indices, although the segments
// hold 1-based numbers. An area of fewer than three segments, a broken chain or an open end gives
// 0 and an empty list; a segment number out of range throws from at().
int kovZiv::GetAreaPoints(const std::vector<std::pair<int, int>>& segments, const std::vector<int>& area,
                          std::vector<int>& nodes) {
    nodes.clear();
    if (area.size() < 3) return 0;
    auto seg = [&](int k) { return segments.at(static_cast<size_t>(k - 1)); };
    std::pair<int, int> s0 = seg(area[0]), s1 = seg(area[1]);
    // The walk starts at the end of the first segment that the second does not share. For segments
    // (1,2), (2,3), (3,1) node 2 is shared, so it starts at 1, lists 0, 1, 2 and comes back to 1.
    int cur = (s0.second == s1.first || s0.second == s1.second) ? s0.first : s0.second;
    for (int k : area) {
        std::pair<int, int> s = seg(k);
        if (s.first != cur && s.second != cur) { nodes.clear(); return 0; }
        nodes.push_back(cur - 1);
        cur = s.first == cur ? s.second : s.first;
    }
    if (cur - 1 != nodes.front()) { nodes.clear(); return 0; }
    return static_cast<int>(nodes.size());
}
