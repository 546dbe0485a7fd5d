// Segment routines of the mesher: crossing codes, noding, splitting, faces, ring kinds, line-graph areas.
#include <gtest/gtest.h>

#include <cmath>

#include "GeoTestUtil.h"
#include "geometry/Ziv.h"
#include "geometry/kovZiv.h"

namespace {
// Slot 0 is a dummy in all five vectors, so segment i sits at index i counted from 1, as the
// routines called below expect. Add keeps the vectors at one length, and their indexes belong
// together.
struct Segs {
    std::vector<double> x1{0}, y1{0}, x2{0}, y2{0};
    std::vector<int> tag{0};
    void Add(double a, double b, double c, double d, int t = 0) {
        x1.push_back(a); y1.push_back(b); x2.push_back(c); y2.push_back(d); tag.push_back(t);
    }
    // The dummy slot is left out of the count. Once Reserve has run this gives the capacity less
    // one instead, so tests that reserve carry their own segment count.
    int n() const { return static_cast<int>(x1.size()) - 1; }
    // This really resizes, because the splitter writes extra pieces past the last segment through
    // raw pointers. The added slots hold zeros, and a capacity of 64 makes 63 the highest index
    // that may be written.
    void Reserve(size_t cap) { x1.resize(cap); y1.resize(cap); x2.resize(cap); y2.resize(cap); tag.resize(cap); }
};

// Shoelace sum over n vertices starting at index at, positive for a counter-clockwise ring and
// negative for a clockwise one. The last vertex joins back to the first: with at = 5 and n = 4, i
// = 3 pairs index 8 with index 5, so no closing point is stored.
double RingArea(const double* xs, const double* ys, int at, int n) {
    double s = 0;
    for (int i = 0; i < n; ++i) {
        int a = at + i, b = at + (i + 1) % n;
        s += xs[a] * ys[b] - xs[b] * ys[a];
    }
    return s / 2;
}

// Three horizontal and three vertical lines 0..2000 at 1000 spacing, optionally overhanging by 500.
Segs Grid(double over) {
    Segs s;
    for (int k = 0; k <= 2; ++k) {
        s.Add(-over, k * 1000, 2000 + over, k * 1000);
        s.Add(k * 1000, -over, k * 1000, 2000 + over);
    }
    return s;
}
}  // namespace

TEST(ZivSegments, CrossingCodes) {
    // The eight values are the two end points of segment 1, then those of segment 2. The sign of
    // tol picks the mode: with −0.001 the first segment 0..10 counts as an endless line, so it
    // reaches segment 2 at x = 500. Its size remains the distance limit, so with −1 an offset of
    // 0.5 is coincident and an offset of 5 is parallel.
    struct Case { double tol; double s[8]; int code; double px, py; };
    const Case cases[] = {
        {0.1, {0, 0, 1000, 0, 500, -500, 500, 500}, 4, 500, 0},       // proper crossing
        {0.1, {0, 0, 1000, 0, 1000, 0, 1000, 500}, 1, 1000, 0},       // at an end of both
        {0.1, {0, 0, 1000, 0, 500, 0, 500, 500}, 2, 500, 0},          // at an end of the second only
        {0.1, {500, 0, 500, 500, 0, 0, 1000, 0}, 3, 500, 0},          // at an end of the first only
        {0.1, {0, 0, 1000, 0, 0, 100, 1000, 100}, 111, 0, 0},         // parallel
        {0.1, {0, 0, 1000, 0, 500, 0, 1500, 0}, 222, 0, 0},           // collinear, overlapping
        {0.1, {0, 0, 1000, 0, 1500, -500, 1500, 500}, 0, 1500, 0},    // lines cross beside segment 1
        {0.1, {0, 0, 1000, 0, 500, 0.05, 500, 500}, 2, 500, 0},       // a touch within the tolerance
        {-0.001, {0, 0, 10, 0, 500, -500, 500, 500}, 3, 500, 0},      // line through the first meets segment 2
        {-0.001, {0, 0, 10, 0, 500, 100, 500, 500}, 0, 500, 0},       // beside segment 2
        {-1, {0, 0, 10, 0, 0, 0.5, 10, 0.5}, 222, 0, 0},              // coincident within 1
        {-1, {0, 0, 10, 0, 0, 5, 10, 5}, 111, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from zero lets the parallel and collinear rows expect (0, 0) whether the
        // routine clears the point or leaves it alone. Code 0 does not mean that there is no
        // point: the row with segment 2 at x = 1500 still expects (1500, 0), where the two lines
        // meet.
        double px = 0, py = 0;
        EXPECT_EQ(ZivLineIntersection(c.tol, c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7], px, py), c.code)
            << c.s[4] << "," << c.s[5];
        EXPECT_NEAR(px, c.px, 1e-9);
        EXPECT_NEAR(py, c.py, 1e-9);
    }
    double fx = 0, fy = 0;
    // The foot of (300, 200) falls within 0..1000, hence 1. The foot of x = 1300 lies past the
    // end, hence 0.
    EXPECT_EQ(ZivPerpendicularFoot(0.1, 300, 200, 0, 0, 1000, 0, fx, fy), 1);
    EXPECT_NEAR(fx, 300, 1e-12);
    EXPECT_EQ(ZivPerpendicularFoot(0.1, 1300, 200, 0, 0, 1000, 0, fx, fy), 0);
    // An end takes priority over the interior: 1000.05 is 0.05 past the end, within 0.1, and gives
    // 2. A point 0.05 above the middle gives 1, and one 0.5 above gives 0.
    EXPECT_EQ(ZivPointOnSegment(0.1, 1000.05, 0, 0, 0, 1000, 0), 2);
    EXPECT_EQ(ZivPointOnSegment(0.1, 600, 0.05, 0, 0, 1000, 0), 1);
    EXPECT_EQ(ZivPointOnSegment(0.1, 600, 0.5, 0, 0, 1000, 0), 0);
}

TEST(ZivSegments, AnglesAndAxes) {
    // The angle is that of the direction from the first point to the second and runs from 0 up
    // towards 2π, so straight down is 1.5π and not −π/2. The overload below takes the direction
    // vector itself.
    EXPECT_NEAR(geobaaf(0, 0, 0, -10), 1.5 * M_PI, 1e-12);
    EXPECT_NEAR(geobaaf(-1.0, 0.0), M_PI, 1e-12);
    EXPECT_NEAR(geojiajiao(0, 0, 10, 0, 0, 0, -10, 10), 135, 1e-9);
    // The two segments need not share a point, as only their directions (10, 0) and (0, 10) are
    // compared.
    EXPECT_NEAR(ZivAngleBetween(0, 0, 10, 0, 5, 5, 5, 15), 90, 1e-9);
    double xr = 0, yr = 0;
    // The axes turn and the point stays. After a quarter turn the new x axis points along the old
    // y axis, so (0, 100) reads as (100, 0).
    RotateCoordAxis(0, 100, M_PI / 2, xr, yr);
    EXPECT_NEAR(xr, 100, 1e-9);
    EXPECT_NEAR(yr, 0, 1e-9);
    // Candidate A(0,0)-B(1000,0); at A edges towards +y and −y; at B one edge towards (1000,−1000).
    double ax[] = {0, 0, 0}, ay[] = {0, 500, -500}, bx[] = {0, 1000}, by[] = {0, -1000};
    double a1, a2, b1, b2;
    // The first angle at each end is the gap counter-clockwise from the candidate to the nearest
    // edge, the second the gap clockwise. At A the candidate points to 0° and the edges to 90° and
    // 270°, so both gaps are 90.
    ZivEndAngles(0, 0, 1000, 0, 2, ax, ay, 1, bx, by, a1, a2, b1, b2);
    EXPECT_NEAR(a1, 90, 1e-9);
    EXPECT_NEAR(a2, 90, 1e-9);
    EXPECT_NEAR(b1, 90, 1e-9);    // from B→A (180°) counter-clockwise to 270°
    // A single edge at B bounds both sides, so the two gaps add up to 360: 90 one way and 270 the
    // other.
    EXPECT_NEAR(b2, 270, 1e-9);
}

TEST(ZivSegments, SplitAtCrossingsKeepsTags) {
    struct Case { std::vector<std::array<double, 4>> segs; int pieces; };
    const Case cases[] = {
        {{{0, 0, 1000, 1000}, {0, 1000, 1000, 0}}, 4},                 // X
        {{{0, 0, 1000, 0}, {500, 0, 500, 500}}, 3},                    // T
        {{{0, 0, 1000, 0}, {500, 0.05, 500, 500}}, 3},                 // T within tolerance 0.1
        {{{0, 0, 1000, 0}, {500, 0, 1500, 0}}, 4},                     // collinear overlap
        {{{0, 0, 1000, 0}, {0, 100, 1000, 100}}, 2},                   // apart
    };
    for (const Case& c : cases) {
        Segs s;
        // Tags start at 7 so that a kept tag cannot be mistaken for a segment index.
        int t = 7;
        for (const auto& g : c.segs) s.Add(g[0], g[1], g[2], g[3], t++);
        // Room must exist before the call, since two input segments can become four and the pieces
        // are written back into the same arrays.
        s.Reserve(64);
        int n = static_cast<int>(c.segs.size());
        EXPECT_EQ(ZivSplitAtCrossings(0.1, n, s.x1.data(), s.y1.data(), s.x2.data(), s.y2.data(), s.tag.data(), 63), c.pieces);
        double total = 0;
        // The call has updated n to the number of pieces, so this loop covers them all.
        for (int i = 1; i <= n; ++i) total += std::hypot(s.x2[i] - s.x1[i], s.y2[i] - s.y1[i]);
        double input = 0;
        for (const auto& g : c.segs) input += std::hypot(g[2] - g[0], g[3] - g[1]);
        // Cutting must neither lose nor merge length. The collinear overlap keeps both copies of
        // 500..1000, giving four pieces of 500 and a total of 2000, the same as the input. The 0.2
        // allows for ends that shift within the tolerance.
        EXPECT_NEAR(total, input, 0.2);
        // The collinear overlap also yields four pieces, so the second condition, the end y of the
        // first segment, picks out the X.
        if (c.pieces == 4 && c.segs[0][3] == 1000) {   // the X: pieces meet at the centre, tags kept
            EXPECT_EQ(s.tag[1], 7);
            // Pieces of one segment stay together and in order along it: 1 and 2 come from the
            // first diagonal, 3 and 4 from the second. Piece 1 therefore ends at the centre and
            // piece 2 starts there.
            EXPECT_EQ(s.tag[3], 8);
            EXPECT_NEAR(s.x2[1], 500, 1e-9);
            EXPECT_NEAR(s.y1[2], 500, 1e-9);
        }
    }
}

TEST(ZivSegments, SplitToleranceDecidesTouches) {
    // A segment ending 0.5 short of another: a touch with tolerance 1, apart with 0.1.
    struct Case { double tol; int pieces; };
    // Arrays and count are built afresh for each tolerance, because the splitter overwrites its
    // input.
    for (const Case& c : {Case{0.1, 2}, Case{1.0, 3}}) {
        Segs s;
        s.Add(0, 0, 1000, 0, 1);
        s.Add(500, 0.5, 500, 800, 2);
        s.Reserve(16);
        int n = 2;
        EXPECT_EQ(ZivSplitAtCrossings(c.tol, n, s.x1.data(), s.y1.data(), s.x2.data(), s.y2.data(), s.tag.data(), 15), c.pieces);
    }
}

TEST(ZivSegments, NodesAndCoincidentRemoval) {
    Segs s;
    s.Add(0, 0, 500, 500);
    s.Add(500.05, 500, 1000, 1000);   // joins within 0.1
    s.Add(0, 1000, 500, 500);
    s.Add(500, 500, 1000, 0);
    s.Reserve(16);
    int nodeCount = 0;
    std::vector<double> nx(16), ny(16);
    // The incidence lists have ten slots per node, so node k owns the entries from k * 10 onwards,
    // and 160 entries serve node indexes up to 15.
    std::vector<int> st(16), en(16), deg(16), segs(160), far(160);
    EXPECT_EQ(ZivSegmentNodes2(0.1, 4, s.x1.data(), s.y1.data(), s.x2.data(), s.y2.data(), nodeCount, nx.data(), ny.data(),
                               st.data(), en.data(), deg.data(), segs.data(), far.data()), 5);
    // Nodes are numbered as they first turn up: (0,0) is 1 and the centre is 2. Segment 2 starts
    // at 500.05 but shares node 2, which makes five nodes in place of the eight segment ends.
    EXPECT_EQ(en[1], 2);
    EXPECT_EQ(st[2], 2);
    EXPECT_EQ(deg[2], 4);
    EXPECT_EQ(segs[2 * 10 + 0], 1);
    EXPECT_EQ(segs[2 * 10 + 3], 4);
    EXPECT_EQ(far[2 * 10 + 0], 1);   // the far node of segment 1 seen from the centre
    EXPECT_EQ(ZivSegmentNodes(1e-3, 4, s.x1.data(), s.y1.data(), s.x2.data(), s.y2.data(), nodeCount, nx.data(), ny.data(),
                              st.data(), en.data(), deg.data(), segs.data()), 6);   // 0.05 apart stays two nodes

    Segs d;
    d.Add(0, 0, 1000, 0, 1);
    d.Add(200, 0.5, 700, 0, 2);    // lies on segment 1 within 1
    d.Add(1000, 0, 0, 0, 3);       // equal to segment 1 reversed: the earlier stays
    d.Add(0, 0, 0, 1000, 4);
    int n = 4;
    // Segments 2 and 3 go and the survivors close up, so the segment tagged 4 moves to index 2. It
    // touches segment 1 at the origin but runs at right angles to it, so it is not coincident.
    EXPECT_EQ(ZivRemoveCoincidentSegments(1, 1.0, n, d.x1.data(), d.y1.data(), d.x2.data(), d.y2.data(), d.tag.data()), 2);
    EXPECT_EQ(d.tag[1], 1);
    EXPECT_EQ(d.tag[2], 4);
}

TEST(ZivFaces, GridOfLines) {
    for (double over : {0.0, 500.0}) {   // overhanging ends are dangling and take no part
        Segs s = Grid(over);
        // A count of 4 also shows that the 2000 × 2000 outline around the panels is not returned
        // as a fifth ring.
        int rings = 0;
        std::vector<int> sizes(64);
        std::vector<double> xs(1024), ys(1024);
        ASSERT_EQ(ZivBuildFaces(1.0, s.n(), s.x1.data(), s.y1.data(), s.x2.data(), s.y2.data(), rings, sizes.data(), xs.data(),
                                ys.data(), 63, 1023), 4);
        // Rings are packed one after the other from index 1 with no gap, so with four corners each
        // they start at 1, 5, 9 and 13.
        int at = 1;
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(sizes[static_cast<size_t>(r)], 4);
            EXPECT_NEAR(RingArea(xs.data(), ys.data(), at, 4), -1e6, 1e-6);   // clockwise panels of 1000 × 1000
            at += 4;
        }
        std::vector<int> kinds(64);
        // Neighbouring panels share edges but none lies inside another, so tidying leaves four
        // separate outlines of kind 10001.
        ZivTidyRings(rings, sizes.data(), kinds.data(), xs.data(), ys.data());
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(kinds[static_cast<size_t>(r)], 10001);
    }
}

TEST(ZivFaces, NestedRingsAndKinds) {
    // Faces of a square with a separate square inside: the outer face with its hole, and the inner face.
    Segs s;
    for (const Pts& r : {Rect(0, 0, 1000, 1000), Rect(400, 400, 600, 600)})
        for (size_t k = 0; k < 4; ++k) s.Add(r[k].first, r[k].second, r[(k + 1) % 4].first, r[(k + 1) % 4].second);
    int rings = 0;
    std::vector<int> sizes(16), kinds(16);
    std::vector<double> xs(64), ys(64);
    // Two squares give three rings because the inner one appears twice, once as the hole of the
    // outer face and once as a face of its own.
    ASSERT_EQ(ZivBuildFaces(1.0, s.n(), s.x1.data(), s.y1.data(), s.x2.data(), s.y2.data(), rings, sizes.data(), xs.data(),
                            ys.data(), 15, 63), 3);
    ZivTidyRings(rings, sizes.data(), kinds.data(), xs.data(), ys.data());
    ASSERT_EQ(rings, 3);
    // An outline with a hole is marked 12333 and is followed directly by its hole, 12332. A plain
    // outline is 10001.
    EXPECT_EQ(kinds[1], 12333);
    EXPECT_NEAR(std::fabs(RingArea(xs.data(), ys.data(), 1, 4)), 1e6, 1e-6);
    EXPECT_EQ(kinds[2], 12332);
    EXPECT_EQ(kinds[3], 10001);
    // The third ring starts at 9, after two rings of four points. The absolute value is taken
    // because this check concerns size and not orientation.
    EXPECT_NEAR(std::fabs(RingArea(xs.data(), ys.data(), 9, 4)), 40000, 1e-6);

    // Tidying by orientation: same orientation nested is a further boundary, opposite a hole, an island in
    // a hole a boundary of its own; identifiers travel with their rings.
    struct Case { std::vector<Pts> in; std::vector<int> kinds; std::vector<int> ids; };
    const Case cases[] = {
        {{Reversed(Rect(0, 0, 1000, 1000)), Reversed(Rect(100, 100, 300, 300))}, {10001, 10022}, {1, 2}},
        {{Rect(100, 100, 300, 300), Reversed(Rect(0, 0, 1000, 1000))}, {12333, 12332}, {2, 1}},
        {{Reversed(Rect(0, 0, 1000, 1000)), Rect(200, 200, 800, 800), Reversed(Rect(400, 400, 600, 600))},
         {12333, 12332, 10001}, {1, 2, 3}},
        {{Rect(0, 0, 100, 100), Rect(500, 0, 600, 100)}, {10001, 10001}, {1, 2}},
    };
    for (const Case& c : cases) {
        Pts all;
        // The leading zeros fill slot 0, so ring k has its size and identifier at index k.
        std::vector<int> sz{0}, ids{0};
        for (size_t k = 0; k < c.in.size(); ++k) {
            all.insert(all.end(), c.in[k].begin(), c.in[k].end());
            sz.push_back(static_cast<int>(c.in[k].size()));
            ids.push_back(static_cast<int>(k) + 1);
        }
        Arr1 a(all);
        std::vector<int> kd(sz.size());
        int n = static_cast<int>(c.in.size());
        // Rings are reordered in place and the identifiers tell where each came from. In the
        // second row the hole is given first, so the outer square moves to the front and the
        // identifiers read 2, 1.
        ZivTidyRings2(n, sz.data(), kd.data(), ids.data(), a.x.data(), a.y.data());
        ASSERT_EQ(n, static_cast<int>(c.kinds.size()));
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(kd[static_cast<size_t>(k)], c.kinds[static_cast<size_t>(k - 1)]);
            EXPECT_EQ(ids[static_cast<size_t>(k)], c.ids[static_cast<size_t>(k - 1)]);
        }
    }
}

TEST(ZivFaces, ExtractInteriorPointAndStrips) {
    // Tidied set: 12333 outer with one hole, then a 10001 ring.
    Pts all = Reversed(Rect(0, 0, 1000, 1000));
    Pts h = Rect(100, 100, 900, 900), o = Reversed(Rect(2000, 0, 2100, 100));
    all.insert(all.end(), h.begin(), h.end());
    all.insert(all.end(), o.begin(), o.end());
    Arr1 a(all);
    int sizes[] = {0, 4, 4, 4}, kinds[] = {0, 12333, 12332, 10001};
    // off starts at −1 so that the expected 0 for the first face proves that it was written.
    int off = -1, rc = 0, pc = 0, os[8], ok[8];
    double ox[32], oy[32];
    // Asking for an outer ring brings its holes along: two rings and eight points. off is the
    // number of points stored before the face, 0 here and 8 for the third ring.
    EXPECT_EQ(ZivExtractFace(3, sizes, kinds, a.x.data(), a.y.data(), 1, off, rc, os, ok, pc, ox, oy), 2);
    EXPECT_EQ(pc, 8);
    EXPECT_EQ(off, 0);
    // Ring 2 is a hole and no face starts there, so nothing is extracted.
    EXPECT_EQ(ZivExtractFace(3, sizes, kinds, a.x.data(), a.y.data(), 2, off, rc, os, ok, pc, ox, oy), 0);
    EXPECT_EQ(ZivExtractFace(3, sizes, kinds, a.x.data(), a.y.data(), 3, off, rc, os, ok, pc, ox, oy), 1);
    EXPECT_EQ(off, 8);
    // The copied points start again at index 1, wherever the face lay in the input.
    EXPECT_NEAR(ox[1], 2000, 0);

    // A point inside the frame-shaped face lies between the rings.
    double px = 0, py = 0;
    // Passing a ring count of 2 leaves out the third ring. The frame is 100 wide, so there is room
    // for a point more than the tolerance of 1 from both rings, which code 1 below confirms.
    ASSERT_EQ(ZivInteriorPoint(1.0, 2, sizes, a.x.data(), a.y.data(), px, py), 1);
    EXPECT_EQ(ZivPointInRegion(px, py, 2, sizes, a.x.data(), a.y.data(), 1.0), 1);

    // Two crossing strips of half width 100 and length 2000: one outline of area 2·2000·200 − 200².
    double x1[] = {0, -1000, 0}, y1[] = {0, 0, -1000}, x2[] = {0, 1000, 0}, y2[] = {0, 0, 1000}, hw[] = {0, 100, 100};
    int cnt = 0, ssz[8], sk[8];
    double sx[64], sy[64];
    ASSERT_EQ(ZivStripOutlines(2, x1, y1, x2, y2, hw, cnt, ssz, sk, sx, sy, 63), 1);
    // The cross has the eight corners of the strip ends and four inner corners where the strips
    // meet. Its area is 800,000 − 40,000 = 760,000, negative because the outline runs clockwise.
    EXPECT_EQ(ssz[1], 12);
    EXPECT_EQ(sk[1], 10001);
    EXPECT_NEAR(RingArea(sx, sy, 1, 12), -(2 * 2000 * 200 - 200 * 200), 1e-3);
}

TEST(ZivPoints, SortDuplicatesAndCollinear) {
    Arr1 p({{30, 0}, {10, 0}, {20, 0}, {10.5, 0}});
    double keys[] = {0, 30, 10, 20, 10.5};
    int n = 4;
    // Points move with their keys. 10 and 10.5 differ by less than 1.0, so they merge, and the
    // smaller key survives.
    EXPECT_EQ(ZivSortByKey(1.0, n, keys, p.x.data(), p.y.data()), 3);
    EXPECT_EQ(p.x[1], 10);
    EXPECT_EQ(p.x[2], 20);
    EXPECT_EQ(p.x[3], 30);

    Arr1 r({{0, 0}, {0.5, 0}, {1000, 0}, {1000, 500}, {1000, 1000}, {0, 1000}, {0, 0.2}});
    n = 7;
    // The ring counts as closed, so the last point (0, 0.2) duplicates the first, just as (0.5, 0)
    // does, and 7 points become 5.
    EXPECT_EQ(ZivRemoveDuplicatePoints(1.0, n, r.x.data(), r.y.data(), 7), 5);
    // Next (1000, 500) goes, as it lies on the straight side between its neighbours. That moves
    // (1000, 1000) up to index 3.
    EXPECT_EQ(ZivRemoveCollinear(1.0, n, r.x.data(), r.y.data(), 5), 4);
    EXPECT_EQ(r.x[3], 1000);
    EXPECT_EQ(r.y[3], 1000);
}

TEST(KovZivAreas, ClosedAreasOfAGrid) {
    // Nodes of a 3 × 3 grid (0..2000), segments between neighbours, plus one dangling segment.
    std::vector<std::pair<float, float>> nodes;
    // Nodes go in row by row, so column i of row j has the number j * 3 + i + 1. The segments use
    // these numbers counted from 1.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) nodes.push_back({i * 1000.0f, j * 1000.0f});
    nodes.push_back({3000.0f, 0.0f});
    std::vector<std::pair<int, int>> segs;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) segs.push_back({j * 3 + i + 1, j * 3 + i + 2});
    // Adding 3 to a node number goes one row up: j = 0, i = 2 gives the segment 3–6.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) segs.push_back({j * 3 + i + 1, j * 3 + i + 4});
    segs.push_back({3, 10});
    std::vector<std::vector<int>> areas;
    // Mode 1 collects the smallest closed areas. The segment 3–10 bounds none of them, so every
    // area has exactly four segments.
    EXPECT_EQ(kovZiv::FormCloseAreaOutline(nodes, segs, 1, areas), 4);
    for (const auto& a : areas) {
        ASSERT_EQ(a.size(), 4u);
        std::vector<int> ns;
        // ns is used directly as an index into nodes, which counts from 0, unlike the node numbers
        // in segs.
        ASSERT_EQ(kovZiv::GetAreaPoints(segs, a, ns), 4);
        double s = 0;
        for (size_t k = 0; k < 4; ++k) {
            auto p = nodes[static_cast<size_t>(ns[k])], q = nodes[static_cast<size_t>(ns[(k + 1) % 4])];
            s += p.first * q.second - q.first * p.second;
        }
        EXPECT_NEAR(s / 2, 1e6, 1e-3);   // counter-clockwise panel
    }
    // Mode 2 gives the outline around the whole grid, two segments on each of four sides. areas[0]
    // now has 8 entries, so the earlier result was replaced and not added to.
    EXPECT_EQ(kovZiv::FormCloseAreaOutline(nodes, segs, 2, areas), 1);
    EXPECT_EQ(areas[0].size(), 8u);
}
