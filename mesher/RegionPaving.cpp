// Paving of three- and four-sided regions: rows of quadrilaterals cut off side by side, fixed patterns
// for what is left, faces read off the line pattern.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshGeneration.h"

namespace quorvel {

using namespace util;

namespace {

struct P2 {
    double x, y;
};

struct Edge {
    P2 a, b;
};

// Holds the rest of the region that is still open as a ring of sides: the last point of each side
// is the first of the next. Run cuts rows off this ring until a fixed pattern fits, and records
// each new line in edges. The sides shrink on the way, so outline lines must be taken from them
// before Run.
class Paver {
public:
    std::vector<std::vector<P2>> side;  // side[s][k], both 0-based
    // Set for a side that has been cut since the flags were last cleared, so that the rows are
    // spread over all sides instead of piling up on one.
    std::vector<char> flag;
    // How often all sides have been flagged; some choices are made only in cycle 0.
    int cycle = 0;
    std::vector<Edge> edges;

    void Run();

private:
    int A() const { return static_cast<int>(side.size()); }
    int N(int s) const { return static_cast<int>(side[static_cast<size_t>(Wrap(s))].size()); }
    // Lets callers use c - 1 and c + 2 without care. The % of a negative number is not positive in
    // C++, so a is added: for four sides, -1 gives (-1 + 4) % 4 = 3.
    int Wrap(int s) const { return ((s % A()) + A()) % A(); }
    // P(s, k) with k counted from 1.
    P2 Pt(int s, int k) const { return side[static_cast<size_t>(Wrap(s))][static_cast<size_t>(k - 1)]; }
    void Add(P2 a, P2 b) { edges.push_back({a, b}); }
    // The last point of each side is left out because the next side starts with it, so every
    // corner is listed once.
    std::vector<P2> Boundary() const {
        std::vector<P2> b;
        for (const auto& s : side)
            for (size_t k = 0; k + 1 < s.size(); ++k) b.push_back(s[k]);
        return b;
    }
    bool FillSmall(int m);
    bool FillThree(int n, int c, int m);
    bool FillFour(int t, int longest, int shortest);
    bool BestDiagonalSplit(const std::vector<P2>& barred);
    int ChooseSide();
    void Cut(int c);
};

// Fixed patterns for 5 or 6 boundary points. c is the longest side, the first one if several are
// equal; p is the side before it, q the one after and q2 the one after that, which is opposite c
// in a four-sided rest. Side p ends and side q starts at the ends of c, so Pt(p, 1) and Pt(q, 2)
// are the corners across from c when those sides have two points. Returns whether a line was
// added.
bool Paver::FillSmall(int m) {
    const int a = A();
    int c = 0;
    for (int s = 1; s < a; ++s)
        if (N(s) > N(c)) c = s;
    const int nmax = N(c), p = c - 1, q = c + 1, q2 = c + 2;
    size_t before = edges.size();
    auto mid = [](P2 u, P2 v) { return P2{(u.x + v.x) / 2, (u.y + v.y) / 2}; };
    if (a == 4 && m == 5) {
        P2 x = Pt(c, 2);
        // One side has a middle point. Joining it to the nearer of the two opposite corners gives
        // a triangle and a quadrilateral.
        if (Dist(x.x, x.y, Pt(p, 1).x, Pt(p, 1).y) < Dist(x.x, x.y, Pt(q, 2).x, Pt(q, 2).y)) Add(x, Pt(p, 1));
        else Add(x, Pt(q, 2));
    } else if (a == 4 && m == 6 && nmax == 3 && N(q2) == 3) {
        // Opposite sides have a middle point each, and the line between them gives two
        // quadrilaterals.
        Add(Pt(q2, 2), Pt(c, 2));
    } else if (a == 4 && m == 6 && nmax == 3 && N(p) == 3) {
        // Two adjacent sides with middle points: M is halfway along the diagonal between their far
        // ends. Its lines to both middle points and to the opposite corner make three
        // quadrilaterals.
        P2 M = mid(Pt(p, 1), Pt(c, 3));
        Add(Pt(p, 2), M);
        Add(Pt(c, 2), M);
        Add(Pt(q, 2), M);
    } else if (a == 4 && m == 6 && nmax == 3 && N(q) == 3) {
        // The mirror image of the case before, with the second middle point on the side after c.
        P2 M = mid(Pt(c, 1), Pt(q, 3));
        Add(Pt(p, 1), M);
        Add(Pt(c, 2), M);
        Add(Pt(q, 2), M);
    } else if (a == 4 && m == 6 && nmax == 4) {
        // A side with four points facing two corners: a triangle at each end and a quadrilateral
        // between them.
        Add(Pt(c, 2), Pt(p, 1));
        Add(Pt(c, 3), Pt(q, 2));
    } else if (a == 3 && m == 6 && N(0) == 3 && N(1) == 3 && N(2) == 3) {
        // All three sides have a middle point, so joining these gives four triangles.
        Add(Pt(c, 2), Pt(q, 2));
        Add(Pt(q, 2), Pt(q2, 2));
        Add(Pt(q2, 2), Pt(c, 2));
    } else if (a == 3 && m == 5 && N(p) == 3) {
        // The line cuts off a triangle at the corner shared by c and p and leaves a quadrilateral.
        Add(Pt(c, 2), Pt(p, 2));
    } else if (a == 3 && m == 5 && N(q) == 3) {
        Add(Pt(c, 2), Pt(q, 2));
    } else if (a == 3 && m == 5 && nmax == 4) {
        Add(Pt(c, 2), Pt(p, 1));
        Add(Pt(c, 3), Pt(p, 1));
    } else if (a == 3 && m == 6 && nmax == 5) {
        // The other two sides have no inner points, so the three inner points of c fan out to the
        // corner opposite and give four triangles.
        for (int k : {2, 3, 4}) Add(Pt(c, k), Pt(p, 1));
    } else if (a == 3 && m == 6 && nmax == 4 && N(p) == 3) {
        if (cycle == 0) Add(Pt(c, 2), Pt(p, 2));
        Add(Pt(c, 3), Pt(p, 2));
    } else if (a == 3 && m == 6 && nmax == 4 && N(q) == 3) {
        Add(Pt(c, 2), Pt(q, 2));
        Add(Pt(c, 3), Pt(q, 2));
    }
    return edges.size() > before;
}

// Fills a three-sided rest from its shortest side c. Run calls it when c has two points, or three
// with equal counts on the other sides. p runs toward c and q away from it, so Pt(p, np - k) and
// Pt(q, k + 1) are both k steps from c.
bool Paver::FillThree(int n, int c, int) {
    const int p = c - 1, q = c + 1;
    const int np = N(p), nq = N(q);
    size_t before = edges.size();
    if (n == 3) {
        P2 S = Pt(c, 2);
        // Climbs from the middle of c to the tip. Each step draws a rung across with a middle
        // point M and joins M to the one below, which gives two quadrilaterals per row. With four
        // points on p and q there are two rungs, p3 to q2 and p2 to q3.
        for (int k = 1; k <= nq - 2; ++k) {
            P2 E = Pt(q, k + 1), G = Pt(p, np - k), M{(E.x + G.x) / 2, (E.y + G.y) / 2};
            Add(G, M);
            Add(M, E);
            Add(S, M);
            S = M;
        }
    } else if (cycle == 0 && nq == 2 && np == 5) {
        P2 M{(Pt(c, 2).x + Pt(p, 3).x) / 2, (Pt(c, 2).y + Pt(p, 3).y) / 2};
        Add(Pt(c, 2), M);
        Add(Pt(p, 3), M);
        Add(Pt(p, 2), M);
        Add(Pt(p, 4), M);
    } else if (np == 2) {
        // Lines go from the corner opposite q to every second point of q, so most cells have four
        // corners, one of them in the straight side. With seven points on q the lines end at
        // points 3 and 5, giving three such cells.
        for (int k = 3; k < nq; k += 2) Add(Pt(c, 1), Pt(q, k));
    } else if (nq == np) {
        // Rungs between points at the same distance from c; the last cell at the tip is a
        // triangle.
        for (int k = 1; k <= nq - 2; ++k) Add(Pt(q, k + 1), Pt(p, np - k));
    } else {
        // The tip where p and q meet is barred, so no diagonal ends there.
        return BestDiagonalSplit({Pt(p, 1)});
    }
    return edges.size() > before;
}

// Fills a four-sided rest in which two opposite sides, or three sides, have just their two end
// points. Returns false if no line was added, and Run then goes on cutting rows.
bool Paver::FillFour(int t, int longest, int shortest) {
    size_t before = edges.size();
    if (t == 3) {
        // The opposite side runs the other way round: Pt(o, 1) faces the end of b and Pt(o, 2) its
        // start.
        const int b = longest, o = longest + 2;
        switch (N(b)) {
            case 7:
                Add(Pt(o, 2), Pt(b, 3));
                Add(Pt(o, 2), Pt(b, 4));
                Add(Pt(o, 1), Pt(b, 5));
                break;
            case 6:
                // With six points on b the lines end at points 3 and 4. This gives three cells of
                // four corners: points 1 to 3 with one far corner, 3 and 4 with both, and 4 to 6
                // with the other.
                Add(Pt(o, 1), Pt(b, 4));
                Add(Pt(o, 2), Pt(b, 3));
                break;
            case 5:
                Add(Pt(o, 1), Pt(b, 3));
                Add(Pt(o, 2), Pt(b, 3));
                break;
            case 4:
            case 3:
                Add(Pt(o, 1), Pt(b, 2));
                break;
            default:
                // Eight points or more match no pattern; the result is false.
                break;
        }
        return edges.size() > before;
    }
    // Both sides have two points, so their ends are the four corners of the rest. With these
    // barred, diagonals run only between inner points of the two long sides.
    const int o = shortest + 2;
    return BestDiagonalSplit({Pt(shortest, 1), Pt(shortest, N(shortest)), Pt(o, 1), Pt(o, N(o))});
}

// Splits the boundary polygon by one diagonal at a time until each piece has at most four corners
// or allows no further diagonal. Barred points are recognised by position within 1.0.
bool Paver::BestDiagonalSplit(const std::vector<P2>& barredPts) {
    std::vector<P2> bnd = Boundary();
    const int m = static_cast<int>(bnd.size());
    std::vector<char> barred(static_cast<size_t>(m), 0);
    for (int i = 0; i < m; ++i)
        for (const P2& b : barredPts)
            if (Near(bnd[static_cast<size_t>(i)].x, bnd[static_cast<size_t>(i)].y, b.x, b.y, 1.0)) barred[static_cast<size_t>(i)] = 1;
    std::vector<std::vector<int>> work{std::vector<int>()};
    for (int i = 0; i < m; ++i) work[0].push_back(i);
    size_t before = edges.size();
    for (size_t w = 0; w < work.size(); ++w) {
        // A copy, because push_back below can move the contents of work and a reference would then
        // dangle.
        const std::vector<int> poly = work[w];
        const int n = static_cast<int>(poly.size());
        if (n <= 4) continue;
        auto P = [&](int k) { return bnd[static_cast<size_t>(poly[static_cast<size_t>(((k % n) + n) % n)])]; };
        std::vector<double> ang(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) ang[static_cast<size_t>(k)] = InteriorAngle(P(k - 1).x, P(k - 1).y, P(k).x, P(k).y, P(k + 1).x, P(k + 1).y);
        int bi = -1, bj = -1;
        double best = 0;
        for (int i = 0; i < n; ++i) {
            if (barred[static_cast<size_t>(poly[static_cast<size_t>(i)])]) continue;
            for (int j = i + 1; j < n; ++j) {
                if (barred[static_cast<size_t>(poly[static_cast<size_t>(j)])]) continue;
                // Neighbouring corners are already joined by a side; the second test catches the
                // pair of first and last corner.
                if (j == i + 1 || (i == 0 && j == n - 1)) continue;
                P2 pi = P(i), pj = P(j);
                double i1 = InteriorAngle(P(i - 1).x, P(i - 1).y, pi.x, pi.y, pj.x, pj.y);
                double i2 = InteriorAngle(pj.x, pj.y, pi.x, pi.y, P(i + 1).x, P(i + 1).y);
                double j1 = InteriorAngle(P(j - 1).x, P(j - 1).y, pj.x, pj.y, pi.x, pi.y);
                double j2 = InteriorAngle(pi.x, pi.y, pj.x, pj.y, P(j + 1).x, P(j + 1).y);
                // The diagonal divides the angle at each end. If a part is larger than the whole
                // angle there, the diagonal leaves the polygon at that end and is skipped.
                if (i1 > ang[static_cast<size_t>(i)] || i2 > ang[static_cast<size_t>(i)] || j1 > ang[static_cast<size_t>(j)] ||
                    j2 > ang[static_cast<size_t>(j)])
                    continue;
                double smallest = std::min({i1, i2, j1, j2});
                // The best diagonal is the one whose smallest of four angles is largest. Starting
                // from 0 rules out diagonals that lie on a side, and the first of equal ones wins.
                if (smallest > best) {
                    best = smallest;
                    bi = i;
                    bj = j;
                }
            }
        }
        if (bi < 0) continue;
        Add(P(bi), P(bj));
        // Both pieces keep the two ends of the diagonal. With eight corners and a diagonal from 1
        // to 5, the first is 0, 1, 5, 6, 7 and the second 1 to 5; both have five corners and are
        // split again if possible.
        std::vector<int> first, second;
        for (int k = 0; k <= bi; ++k) first.push_back(poly[static_cast<size_t>(k)]);
        for (int k = bj; k < n; ++k) first.push_back(poly[static_cast<size_t>(k)]);
        for (int k = bi; k <= bj; ++k) second.push_back(poly[static_cast<size_t>(k)]);
        work.push_back(first);
        work.push_back(second);
    }
    return edges.size() > before;
}

// Picks the side for the next row among those without a flag, or returns -1. The tests look at the
// neighbours because Cut takes one point from each: a neighbour with two points is left with one
// and disappears, which changes the number of sides. Roomy neighbours are therefore tried first.
int Paver::ChooseSide() {
    const int a = A();
    int nmin = 0, nmax = 0, u = 0;
    for (int s = 0; s < a; ++s) {
        if (flag[static_cast<size_t>(s)]) continue;
        ++u;
        if (N(s) > 2) {
            nmin = nmin == 0 ? N(s) : std::min(nmin, N(s));
            nmax = std::max(nmax, N(s));
        }
    }
    // Tries sides with more than two points, fewest points first. With belowMax the sides with the
    // highest count are left out, unless all candidates have the same count.
    auto byCount = [&](auto test, bool belowMax) {
        if (nmin == 0) return -1;
        for (int n = nmin; n <= nmax; ++n) {
            if (belowMax && n >= nmax && n != nmin) break;
            for (int s = 0; s < a; ++s)
                if (!flag[static_cast<size_t>(s)] && N(s) == n && test(N(s - 1), N(s + 1))) return s;
        }
        return -1;
    };
    auto twoPoint = [&](auto test) {
        for (int s = 0; s < a; ++s)
            if (!flag[static_cast<size_t>(s)] && N(s) == 2 && test(N(s - 1), N(s + 1))) return s;
        return -1;
    };
    int c = byCount([](int p, int q) { return p > 3 && q > 3; }, false);
    if (c >= 0) return c;
    // In cycle 0, with at most three sides still open, the longest open side is taken before the
    // weaker tests below get their turn.
    if (!(cycle > 0 || u > 3)) {
        for (int s = 0; s < a; ++s)
            if (!flag[static_cast<size_t>(s)] && nmax > 0 && N(s) == nmax) return s;
    }
    if ((c = byCount([](int p, int q) { return (p > 3 && q > 2) || (q > 3 && p > 2); }, false)) >= 0) return c;
    if ((c = byCount([](int p, int q) { return p > 2 && q > 2; }, false)) >= 0) return c;
    if ((c = byCount([](int p, int q) { return (p == 2 && q > 2) || (q == 2 && p > 2); }, true)) >= 0) return c;
    if ((c = twoPoint([](int p, int q) { return p > 2 && q > 2; })) >= 0) return c;
    if ((c = twoPoint([](int p, int q) { return (p == 2 && q > 2) || (q == 2 && p > 2); })) >= 0) return c;
    if ((c = twoPoint([](int p, int q) { return p == 2 && q == 2; })) >= 0) return c;
    return -1;
}

// Moves side c inward by one row. The new line runs between the neighbours' points next to c and
// has as many points as c, evenly spaced. For four points this adds three segments and two rungs,
// making three cells.
void Paver::Cut(int c) {
    const int n = N(c), p = Wrap(c - 1), q = Wrap(c + 1);
    // Read before the neighbours are shortened below. Run has dropped sides with fewer than two
    // points, so both points exist and n - 1 is not 0.
    P2 a = Pt(p, N(p) - 1), b = Pt(q, 2);
    std::vector<P2> line;
    for (int k = 1; k <= n; ++k) line.push_back({a.x + (b.x - a.x) * (k - 1) / (n - 1), a.y + (b.y - a.y) * (k - 1) / (n - 1)});
    for (int k = 1; k <= n - 1; ++k) Add(line[static_cast<size_t>(k) - 1], line[static_cast<size_t>(k)]);
    // Inner points only; the end rungs are the outermost segments of the neighbouring sides and
    // are in the pattern already.
    for (int k = 1; k <= n - 2; ++k) Add(Pt(c, k + 1), line[static_cast<size_t>(k)]);
    side[static_cast<size_t>(Wrap(c))] = line;
    flag[static_cast<size_t>(Wrap(c))] = 1;
    // Each neighbour loses the point it shared with the old side, so it now meets the new line at
    // its end and the ring stays closed.
    side[static_cast<size_t>(q)].erase(side[static_cast<size_t>(q)].begin());
    side[static_cast<size_t>(p)].pop_back();
}

// Each pass first tries to finish the rest with a fixed pattern and otherwise cuts off one row.
// The order matters: collapsed sides go first, because all later tests count sides and points.
void Paver::Run() {
    flag.assign(side.size(), 0);
    for (int guard = 0; guard < 100000; ++guard) {
        for (size_t s = 0; s < side.size();) {
            // A side with one point is just a corner shared by its neighbours, so the ring stays
            // closed without it. Its flag is removed as well to keep both lists in step.
            if (side[s].size() < 2) {
                side.erase(side.begin() + static_cast<long>(s));
                flag.erase(flag.begin() + static_cast<long>(s));
            } else {
                ++s;
            }
        }
        const int a = A();
        if (a < 3) return;
        if (std::all_of(flag.begin(), flag.end(), [](char f) { return f != 0; })) {
            std::fill(flag.begin(), flag.end(), 0);
            ++cycle;
        }
        const int m = static_cast<int>(Boundary().size());
        // Three or four points left are a finished cell, whose lines are already in the pattern.
        if (m < 5) return;
        if (m < 7 && FillSmall(m)) return;
        int c = 0, longest = 0, t = 0;
        for (int s = 0; s < a; ++s) {
            if (N(s) < N(c)) c = s;
            if (N(s) > N(longest)) longest = s;
            if (N(s) == 2) ++t;
        }
        const int n = N(c);
        // c is the shortest side here. A three-sided rest that does not fit falls through to the
        // cutting below.
        if (a == 3 && (n == 2 || (n == 3 && N(c + 1) == N(c - 1))) && FillThree(n, c, m)) return;
        if (a == 4 && n == 2 && (t == 3 || N(c + 2) == 2) && FillFour(t, longest, c)) return;
        if (m < 7) return;
        int cut = ChooseSide();
        if (cut < 0) {
            // The open sides all failed the tests, so the cut ones are admitted again. This does
            // not count as a new cycle, and the guard bounds the number of passes.
            std::fill(flag.begin(), flag.end(), 0);
            continue;
        }
        Cut(cut);
    }
}

// The flat arrays are 1-based in side and point, with kSideStride entries per side; the result is
// 0-based in both. counts is 1-based too.
std::vector<std::vector<P2>> ReadSides(int sides, const int* counts, const double* sideX, const double* sideY) {
    std::vector<std::vector<P2>> s(static_cast<size_t>(sides));
    for (int i = 1; i <= sides; ++i)
        for (int k = 1; k <= counts[i]; ++k)
            s[static_cast<size_t>(i) - 1].push_back({sideX[static_cast<size_t>(i) * kSideStride + static_cast<size_t>(k)],
                                                     sideY[static_cast<size_t>(i) * kSideStride + static_cast<size_t>(k)]});
    return s;
}

// The ends are passed by value on purpose: callers hand in the side's own front and back, which
// the loop overwrites. The number of points stays the same, and a single point lands on from.
void Respace(std::vector<P2>& s, P2 from, P2 to) {
    const size_t n = s.size();
    for (size_t k = 0; k < n; ++k) {
        double f = n > 1 ? static_cast<double>(k) / static_cast<double>(n - 1) : 0;
        s[k] = {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
    }
}

// Has to run before Paver::Run, which shortens and replaces the sides.
void BoundaryEdges(Paver& pv) {
    for (const auto& s : pv.side)
        for (size_t k = 0; k + 1 < s.size(); ++k) pv.edges.push_back({s[k], s[k + 1]});
}

int PatternCells(const Paver& pv, PolyList& cells) {
    std::vector<double> x1{0.0}, y1{0.0}, x2{0.0}, y2{0.0};
    for (const Edge& e : pv.edges) {
        x1.push_back(e.a.x);
        y1.push_back(e.a.y);
        x2.push_back(e.b.x);
        y2.push_back(e.b.y);
    }
    return GridMesher::BuildFacesFromSegments(static_cast<int>(pv.edges.size()), x1.data(), y1.data(), x2.data(), y2.data(),
                                              cells);
}

}  // namespace

// Three sides are paved here, four go to PaveFourSidedRegion, and any other number gives 0 and no
// cells. The pattern is made on straight, evenly spaced sides, and the boundary points are then
// put back on their given places.
int GridMesher::PaveRegion(int sides, const int* counts, const double* sideX, const double* sideY, PolyList& cells) {
    cells.Clear();
    if (sides == 4) return PaveFourSidedRegion(counts, sideX, sideY, cells);
    if (sides != 3) return 0;
    Paver pv;
    pv.side = ReadSides(3, counts, sideX, sideY);
    const P2 o = pv.side[0][0];
    // Works relative to the first corner, which keeps the numbers small; o is added back at the
    // end.
    for (auto& s : pv.side)
        for (P2& p : s) p = {p.x - o.x, p.y - o.y};
    const auto input = pv.side;
    for (auto& s : pv.side) Respace(s, s.front(), s.back());
    const auto straight = pv.side;
    BoundaryEdges(pv);
    pv.Run();
    PatternCells(pv, cells);
    // input and straight share their indices, so a cell point within 1.0 of a straight side point
    // takes the given position of that point. Inner points keep the place the pattern gave them.
    for (size_t i = 1; i < cells.xs.size(); ++i) {
        bool done = false;
        for (size_t s = 0; s < straight.size() && !done; ++s)
            for (size_t k = 0; k < straight[s].size() && !done; ++k)
                if (Near(cells.xs[i], cells.ys[i], straight[s][k].x, straight[s][k].y, 1.0)) {
                    cells.xs[i] = input[s][k].x;
                    cells.ys[i] = input[s][k].y;
                    done = true;
                }
        cells.xs[i] += o.x;
        cells.ys[i] += o.y;
    }
    return cells.count;
}

// Paves an ideal shape first and then carries the cells over to the real boundary. Only the
// positions change in that step; which corners make up a cell stays as found in the ideal shape.
int GridMesher::PaveFourSidedRegion(const int* counts, const double* sideX, const double* sideY, PolyList& cells) {
    cells.Clear();
    Paver pv;
    pv.side = ReadSides(4, counts, sideX, sideY);
    const auto input = pv.side;
    const P2 A = pv.side[0].front(), B = pv.side[0].back();
    // Straight distances between the ends of the second and fourth side, used as the depths of the
    // ideal shape at B and A.
    const double L2 = Dist(pv.side[1].front().x, pv.side[1].front().y, pv.side[1].back().x, pv.side[1].back().y);
    const double L4 = Dist(pv.side[3].front().x, pv.side[3].front().y, pv.side[3].back().x, pv.side[3].back().y);
    const double th = DirAngle(B.x - A.x, B.y - A.y);
    // To the right of A->B: local y reduced.
    auto moved = [th](P2 p, double d) {
        double c = std::cos(th), s = std::sin(th);
        double lx = p.x * c + p.y * s, ly = p.y * c - p.x * s;
        ly -= d;
        return P2{lx * c - ly * s, lx * s + ly * c};
    };
    // The ideal shape has right angles at A and B. With A = (0, 0), B = (100, 0) and L2 = 50, C
    // becomes (100, -50), so the region has to lie to the right of its first side.
    const P2 C = moved(B, L2), D = moved(A, L4);
    Respace(pv.side[0], A, B);
    Respace(pv.side[1], B, C);
    Respace(pv.side[2], C, D);
    Respace(pv.side[3], D, A);
    const auto ideal = pv.side;
    BoundaryEdges(pv);
    pv.Run();
    PolyList faces;
    PatternCells(pv, faces);

    std::vector<double> nx, ny, ex, ey;
    std::vector<int> pointNode, ea, eb;
    int nodeCount = 0, edgeCount = 0;
    BuildNodeEdgeTables(faces.count, faces.sizes.data(), faces.xs.data(), faces.ys.data(), nx, ny, nodeCount, pointNode, ea,
                        eb, edgeCount);
    // Ten entries per node: slot 0 is unused and at most nine neighbours are kept. The count stops
    // at nine too, so the rows cannot run into each other.
    std::vector<int> nbCount(static_cast<size_t>(nodeCount) + 1, 0), nb(static_cast<size_t>(nodeCount + 1) * 10, 0);
    for (int e = 1; e <= edgeCount; ++e) {
        int a = ea[static_cast<size_t>(e)], b = eb[static_cast<size_t>(e)];
        if (a == b) continue;
        if (nbCount[static_cast<size_t>(a)] < 9) nb[static_cast<size_t>(a) * 10 + static_cast<size_t>(++nbCount[static_cast<size_t>(a)])] = b;
        if (nbCount[static_cast<size_t>(b)] < 9) nb[static_cast<size_t>(b) * 10 + static_cast<size_t>(++nbCount[static_cast<size_t>(b)])] = a;
    }
    std::vector<unsigned char> fixed(static_cast<size_t>(nodeCount) + 1, 0);
    std::vector<int> idealSide(fixed.size(), -1), idealIndex(fixed.size(), -1);
    for (int n = 1; n <= nodeCount; ++n)
        for (size_t s = 0; s < ideal.size() && idealSide[static_cast<size_t>(n)] < 0; ++s)
            for (size_t k = 0; k < ideal[s].size(); ++k)
                if (Near(nx[static_cast<size_t>(n)], ny[static_cast<size_t>(n)], ideal[s][k].x, ideal[s][k].y, 1.0)) {
                    fixed[static_cast<size_t>(n)] = 1;
                    idealSide[static_cast<size_t>(n)] = static_cast<int>(s);
                    idealIndex[static_cast<size_t>(n)] = static_cast<int>(k);
                    break;
                }
    for (int n = 1; n <= nodeCount; ++n) {
        if (fixed[static_cast<size_t>(n)]) continue;
        int d = nbCount[static_cast<size_t>(n)];
        int* row = &nb[static_cast<size_t>(n) * 10];
        // Neighbours of a free node are sorted by direction, on the positions in the ideal shape.
        // Fixed nodes keep the order of the edge list.
        std::sort(row + 1, row + 1 + d, [&](int u, int v) {
            return DirAngle(nx[static_cast<size_t>(u)] - nx[static_cast<size_t>(n)], ny[static_cast<size_t>(u)] - ny[static_cast<size_t>(n)]) <
                   DirAngle(nx[static_cast<size_t>(v)] - nx[static_cast<size_t>(n)], ny[static_cast<size_t>(v)] - ny[static_cast<size_t>(n)]);
        });
    }
    // Smooths twice: first the inner nodes inside the ideal outline, then, with the outline nodes
    // moved to their input places, once more to adapt the inner ones to the real shape.
    SmoothMeshNodes(fixed.data(), nodeCount, nx.data(), ny.data(), nbCount.data(), nb.data());
    for (int n = 1; n <= nodeCount; ++n) {
        int s = idealSide[static_cast<size_t>(n)];
        if (s >= 0) {
            const P2& p = input[static_cast<size_t>(s)][static_cast<size_t>(idealIndex[static_cast<size_t>(n)])];
            nx[static_cast<size_t>(n)] = p.x;
            ny[static_cast<size_t>(n)] = p.y;
        }
    }
    SmoothMeshNodes(fixed.data(), nodeCount, nx.data(), ny.data(), nbCount.data(), nb.data());
    // Every cell point takes the position of its node, so cells that share a node still meet
    // exactly.
    for (int i = 1; i <= faces.PointCount(); ++i) {
        faces.xs[static_cast<size_t>(i)] = nx[static_cast<size_t>(pointNode[static_cast<size_t>(i)])];
        faces.ys[static_cast<size_t>(i)] = ny[static_cast<size_t>(pointNode[static_cast<size_t>(i)])];
    }
    cells = faces;
    return cells.count;
}

// Reads the faces off a set of lines that meet at their ends; crossings are not computed. From
// each directed side it keeps taking the next line around the node until it is back at the start.
// Groups of lines that do not touch are traced separately, so a face is not linked to the lines
// lying inside it.
int GridMesher::BuildFacesFromSegments(int segCount, const double* x1, const double* y1, const double* x2, const double* y2,
                                       PolyList& faces) {
    faces.Clear();
    NodeMerger nodes(0.001);
    std::vector<int> sa(static_cast<size_t>(segCount) + 1), sb(sa.size());
    for (int i = 1; i <= segCount; ++i) {
        sa[static_cast<size_t>(i)] = nodes.Add(x1[i], y1[i]);
        sb[static_cast<size_t>(i)] = nodes.Add(x2[i], y2[i]);
    }
    const int nn = nodes.Count();
    const auto& X = nodes.X();
    const auto& Y = nodes.Y();
    std::vector<std::vector<int>> star(static_cast<size_t>(nn) + 1);
    for (int i = 1; i <= segCount; ++i) {
        // Both ends merged into one node, so the line has no direction and would upset the
        // sorting.
        if (sa[static_cast<size_t>(i)] == sb[static_cast<size_t>(i)]) continue;
        star[static_cast<size_t>(sa[static_cast<size_t>(i)])].push_back(i);
        star[static_cast<size_t>(sb[static_cast<size_t>(i)])].push_back(i);
    }
    auto other = [&](int seg, int n) { return sa[static_cast<size_t>(seg)] == n ? sb[static_cast<size_t>(seg)] : sa[static_cast<size_t>(seg)]; };
    for (int n = 1; n <= nn; ++n) {
        auto& st = star[static_cast<size_t>(n)];
        std::stable_sort(st.begin(), st.end(), [&](int u, int v) {
            int a = other(u, n), b = other(v, n);
            return DirAngle(X[static_cast<size_t>(a)] - X[static_cast<size_t>(n)], Y[static_cast<size_t>(a)] - Y[static_cast<size_t>(n)]) <
                   DirAngle(X[static_cast<size_t>(b)] - X[static_cast<size_t>(n)], Y[static_cast<size_t>(b)] - Y[static_cast<size_t>(n)]);
        });
    }
    // Each directed side is walked once, so every face is traced once.
    std::vector<char> walkedFromA(static_cast<size_t>(segCount) + 1, 0), walkedFromB(walkedFromA.size(), 0);
    // Returns a reference, so the same call reads and sets the mark. Each side has one mark per
    // direction, because it borders a face on either side.
    auto walked = [&](int seg, int from) -> char& {
        return sa[static_cast<size_t>(seg)] == from ? walkedFromA[static_cast<size_t>(seg)] : walkedFromB[static_cast<size_t>(seg)];
    };
    for (int s = 1; s <= nn; ++s) {
        for (int e : star[static_cast<size_t>(s)]) {
            if (walked(e, s)) continue;
            std::vector<int> corners{s}, segs{e};
            int at = other(e, s), via = e;
            bool closed = false;
            for (int guard = 0; guard < 4 * segCount + 8; ++guard) {
                const auto& st = star[static_cast<size_t>(at)];
                size_t i = static_cast<size_t>(std::find(st.begin(), st.end(), via) - st.begin());
                // The next line by rising direction after the one just arrived on, which keeps the
                // face on the right and traces it clockwise. At a dead end the only line is the
                // arriving one, so the walk turns back.
                int next = st[(i + 1) % st.size()];
                // Closed only when the first side is about to be walked again in the same
                // direction. Merely passing through the start node is not enough, as a face can
                // touch a node more than once.
                if (at == s && next == e) {
                    closed = true;
                    break;
                }
                if (walked(next, at)) break;
                corners.push_back(at);
                segs.push_back(next);
                via = next;
                at = other(next, at);
            }
            if (!closed) continue;
            // Marks are set only for closed walks. corners[k] is the node where segs[k] starts,
            // which gives the direction to mark.
            for (size_t k = 0; k < segs.size(); ++k) walked(segs[k], corners[k]) = 1;
            // Sides walked there and back leave their corners out of the orientation test.
            std::vector<char> skip(corners.size(), 0);
            bool twice = false;
            for (size_t k = 0; k < segs.size(); ++k)
                for (size_t j = k + 1; j < segs.size(); ++j)
                    if (segs[k] == segs[j]) {
                        // For a spur from corner s to a tip, this skips the tip and one mention of
                        // s. The other mention, where the ring goes on, stays in the test.
                        skip[k] = skip[j] = 1;
                        twice = true;
                    }
            int code = twice ? 10002 : 10001;
            std::vector<double> tx{0.0}, ty{0.0};
            for (size_t k = 0; k < corners.size(); ++k)
                if (!skip[k]) {
                    tx.push_back(X[static_cast<size_t>(corners[k])]);
                    ty.push_back(Y[static_cast<size_t>(corners[k])]);
                }
            int left = static_cast<int>(tx.size()) - 1;
            if (left >= 3) {
                if (!(DoubledArea(tx.data(), ty.data(), left) < 0)) continue;  // the outer boundary runs the other way
            } else {
                // Fewer than three corners remain, so the lines enclose no area. They are still
                // returned, under their own code.
                code = 1001;
            }
            std::vector<double> fx, fy;
            // All corners go into the face, including those skipped in the test, so spurs appear
            // in it there and back.
            for (int c : corners) {
                fx.push_back(X[static_cast<size_t>(c)]);
                fy.push_back(Y[static_cast<size_t>(c)]);
            }
            faces.AppendVec(fx, fy, code);
        }
    }
    return faces.count;
}

}  // namespace quorvel
