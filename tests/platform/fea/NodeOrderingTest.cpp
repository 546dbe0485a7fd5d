// Ordering of node graphs by nested dissection on the nodes' coordinates.

#include "FeaTestKit.h"
#include "fea/FeaLog.h"
#include "fea/FeaSystem.h"
#include "fea/NodeOrdering.h"
#include "fea/SparseCholesky.h"

#include <gtest/gtest.h>
#include <metis.h>

#include <Eigen/Dense>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

using namespace qelfea;

namespace {

/// Node graph with coordinates, built from element connectivity (every two nodes of an element
/// adjacent).
struct Mesh {
    int32_t n = 0;
    std::vector<std::set<int32_t>> nbr;
    std::vector<double> xyz;
    std::vector<int32_t> xadj, adj, weight;

    int32_t Add(double x, double y, double z)
    {
        nbr.emplace_back();
        xyz.insert(xyz.end(), {x, y, z});
        return n++;
    }
    void Element(const std::vector<int32_t>& nodes)
    {
        for (int32_t a : nodes)
            for (int32_t b : nodes)
                if (a != b) nbr[a].insert(b);
    }
    /// Compressed rows, w unknowns a node.
    const OrderingGraph& Graph(int32_t w = 6)
    {
        xadj.assign(1, 0);
        adj.clear();
        for (const auto& s : nbr) {
            adj.insert(adj.end(), s.begin(), s.end());
            xadj.push_back(static_cast<int32_t>(adj.size()));
        }
        weight.assign(static_cast<size_t>(n), w);
        view = {n, xadj.data(), adj.data(), weight.data()};
        return view;
    }
    OrderingGraph view;
};

/// kx × ky nodes at unit spacing in the plane z = 0, joined by quadrilaterals; node (i, j) is i + kx·j.
Mesh Grid(int kx, int ky, double jitter = 0.0, uint32_t seed = 1)
{
    Mesh m;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> d(-jitter, jitter);
    for (int j = 0; j < ky; ++j)
        for (int i = 0; i < kx; ++i) m.Add(i + (jitter > 0 ? d(rng) : 0.0), j + (jitter > 0 ? d(rng) : 0.0), 0.0);
    for (int j = 0; j + 1 < ky; ++j)
        for (int i = 0; i + 1 < kx; ++i) m.Element({i + kx * j, i + 1 + kx * j, i + 1 + kx * (j + 1), i + kx * (j + 1)});
    return m;
}

bool IsPermutation(const std::vector<int32_t>& order, int32_t n)
{
    std::vector<int32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int32_t k = 0; k < n; ++k)
        if (static_cast<int32_t>(sorted.size()) != n || sorted[k] != k) return false;
    return true;
}

/// Below-diagonal entries of every column of the factor of the graph in this order (counted in
/// vertices; elimination tree and row subtrees).
std::vector<int64_t> ColumnCounts(const OrderingGraph& g, const std::vector<int32_t>& order)
{
    const int32_t n = g.vertices;
    std::vector<int32_t> pos(n), parent(n, -1), ancestor(n, -1), mark(n, -1);
    for (int32_t k = 0; k < n; ++k) pos[order[k]] = k;
    for (int32_t k = 0; k < n; ++k)
        for (int32_t q = g.xadj[order[k]]; q < g.xadj[order[k] + 1]; ++q)
            for (int32_t i = pos[g.adjncy[q]]; i != -1 && i < k;) {
                const int32_t next = ancestor[i];
                ancestor[i] = k;
                if (next == -1) parent[i] = k;
                i = next;
            }
    std::vector<int64_t> count(n, 0);
    for (int32_t k = 0; k < n; ++k) {
        mark[k] = k;
        for (int32_t q = g.xadj[order[k]]; q < g.xadj[order[k] + 1]; ++q)
            for (int32_t i = pos[g.adjncy[q]]; i < k && mark[i] != k; i = parent[i]) {
                ++count[i];
                mark[i] = k;
            }
    }
    return count;
}

/// Non-zeros of the factor of the expanded system (w unknowns a vertex, as the graph's weights).
double FactorNonZeros(const OrderingGraph& g, const std::vector<int32_t>& order)
{
    const std::vector<int64_t> count = ColumnCounts(g, order);
    const double w = g.weight[0];
    double nnz = 0.0;
    for (int64_t c : count) nnz += w * (w + 1) / 2 + w * w * static_cast<double>(c);
    return nnz;
}

std::vector<int32_t> MetisOrder(const OrderingGraph& g)
{
    idx_t n = g.vertices;
    std::vector<idx_t> perm(n), iperm(n);
    idx_t options[METIS_NOPTIONS];
    METIS_SetDefaultOptions(options);
    METIS_NodeND(&n, const_cast<idx_t*>(g.xadj), const_cast<idx_t*>(g.adjncy), const_cast<idx_t*>(g.weight), options,
                 perm.data(), iperm.data());
    return perm;
}

}  // namespace

TEST(NodeOrdering, GridSeparatorIsTheMiddleLineAcrossTheLongerSide)
{
    // 41 × 41: the middle column i = 20 comes last. 61 × 31: the column across the longer side.
    struct Case {
        int kx, ky;
    } cases[] = {{41, 41}, {61, 31}, {31, 61}};
    for (const Case& c : cases) {
        Mesh m = Grid(c.kx, c.ky);
        const std::vector<int32_t> order = CoordinateDissection(m.Graph(), m.xyz.data(), 4);
        ASSERT_TRUE(IsPermutation(order, m.n));
        const bool alongX = c.kx >= c.ky;
        const int line = (alongX ? c.ky : c.kx);
        std::set<int32_t> last(order.end() - line, order.end()), middle;
        for (int t = 0; t < line; ++t)
            middle.insert(alongX ? (c.kx / 2) + c.kx * t : t + c.kx * (c.ky / 2));
        EXPECT_EQ(last, middle) << c.kx << " x " << c.ky;
    }
}

TEST(NodeOrdering, ComponentsAreOrderedApart)
{
    // Two 30 × 30 plates 100 apart and a lone node: each plate's nodes take consecutive positions.
    Mesh m = Grid(30, 30);
    const int32_t first = m.n;
    Mesh other = Grid(30, 30);
    for (int32_t v = 0; v < other.n; ++v) m.Add(other.xyz[3 * v] + 100.0, other.xyz[3 * v + 1], 0.0);
    for (int32_t v = 0; v < other.n; ++v)
        for (int32_t u : other.nbr[v]) m.nbr[first + v].insert(first + u);
    const int32_t lone = m.Add(50.0, 0.0, 0.0);
    const std::vector<int32_t> order = CoordinateDissection(m.Graph(), m.xyz.data(), 2);
    ASSERT_TRUE(IsPermutation(order, m.n));
    EXPECT_EQ(order[0], lone);   // the small component first
    for (int32_t k = 1; k < m.n; ++k) EXPECT_EQ(order[k] < first, k <= first) << k;
}

TEST(NodeOrdering, LoneNodesAloneOrWithAPlateAreOrdered)
{
    // Nodes held by springs alone have no neighbours: three of them beside a 30 x 30 plate come first,
    // and five with no plate at all are ordered too (no pattern to fill: any order).
    Mesh m = Grid(30, 30);
    const int32_t plate = m.n;
    for (int k = 0; k < 3; ++k) m.Add(50.0 + k, 0.0, 0.0);
    const std::vector<int32_t> order = CoordinateDissection(m.Graph(), m.xyz.data(), 2);
    ASSERT_TRUE(IsPermutation(order, m.n));
    for (int32_t k = 0; k < m.n; ++k) EXPECT_EQ(order[k] >= plate, k < 3) << k;
    Mesh lone;
    for (int k = 0; k < 5; ++k) lone.Add(k, 0.0, 0.0);
    EXPECT_TRUE(IsPermutation(CoordinateDissection(lone.Graph(), lone.xyz.data(), 2), lone.n));
}

TEST(NodeOrdering, ComponentsOfALargeGraphNumberedInTurnAreOrderedApartOnAnyThreadCount)
{
    // Two 100 × 100 plates 200 apart, their nodes numbered in turn (plate 0 even, plate 1 odd), and
    // a lone node: the lone node first, then plate 0 (it holds node 0), then plate 1.
    constexpr int k = 100;
    Mesh m;
    for (int v = 0; v < 2 * k * k; ++v) m.Add((v / 2) % k + 200.0 * (v % 2), (v / 2) / k, 0.0);
    auto node = [](int plate, int i, int j) { return 2 * (i + k * j) + plate; };
    for (int plate = 0; plate < 2; ++plate)
        for (int j = 0; j + 1 < k; ++j)
            for (int i = 0; i + 1 < k; ++i)
                m.Element({node(plate, i, j), node(plate, i + 1, j), node(plate, i + 1, j + 1), node(plate, i, j + 1)});
    const int32_t lone = m.Add(150.0, 0.0, 0.0);
    const OrderingGraph& g = m.Graph();
    const std::vector<int32_t> one = CoordinateDissection(g, m.xyz.data(), 1);
    ASSERT_TRUE(IsPermutation(one, m.n));
    EXPECT_EQ(one[0], lone);
    for (int32_t p = 1; p < m.n; ++p) ASSERT_EQ(one[p] % 2, p <= k * k ? 0 : 1) << p;
    for (int threads : {2, 8}) EXPECT_EQ(CoordinateDissection(g, m.xyz.data(), threads), one) << threads;
}

TEST(NodeOrdering, BeamLineOffAPlateStaysOutOfTheSeparators)
{
    // A 40 × 40 plate with a 60-node pile hanging from its middle node: the pile is eliminated
    // before the node it hangs from and takes no part in the plate's separators, so each of its
    // columns holds at most its two path neighbours or one and that node (a pile in a separator
    // would hold the separator's dozens).
    Mesh m = Grid(40, 40);
    int32_t above = 20 + 40 * 20;
    std::vector<int32_t> pile;
    for (int k = 1; k <= 60; ++k) {
        const int32_t v = m.Add(20.0, 20.0, -0.5 * k);
        m.Element({above, v});
        pile.push_back(v);
        above = v;
    }
    const OrderingGraph& g = m.Graph();
    const std::vector<int32_t> order = CoordinateDissection(g, m.xyz.data(), 8);
    ASSERT_TRUE(IsPermutation(order, m.n));
    const std::vector<int64_t> count = ColumnCounts(g, order);
    std::vector<int32_t> pos(m.n);
    for (int32_t k = 0; k < m.n; ++k) pos[order[k]] = k;
    int64_t pileEntries = 0;
    for (int32_t v : pile) {
        EXPECT_LE(count[pos[v]], 2) << "pile node " << v;
        pileEntries += count[pos[v]];
    }
    EXPECT_GE(pileEntries, 60);     // its 60 edges
}

TEST(NodeOrdering, SameOrderOnAnyThreadCountAndRun)
{
    Mesh m = Grid(180, 150, 0.3, 7);
    const OrderingGraph& g = m.Graph();
    const std::vector<int32_t> one = CoordinateDissection(g, m.xyz.data(), 1);
    ASSERT_TRUE(IsPermutation(one, m.n));
    for (int threads : {2, 8, 8, 3}) EXPECT_EQ(CoordinateDissection(g, m.xyz.data(), threads), one) << threads;
}

// The parts the dissection orders apart: ascending, apart, most of the graph, and no vertex of one
// has a neighbour placed before the part outside it; asking for them leaves the order as it is.
TEST(NodeOrdering, ThePartsOrderedApartReachNothingPlacedBeforeThem)
{
    Mesh m = Grid(180, 150, 0.3, 7);
    const OrderingGraph& g = m.Graph();
    const std::vector<int32_t> plain = CoordinateDissection(g, m.xyz.data(), 1);
    for (int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        std::vector<std::pair<int32_t, int32_t>> parts;
        const std::vector<int32_t> order = CoordinateDissection(g, m.xyz.data(), threads, &parts);
        EXPECT_EQ(order, plain);
        ASSERT_GE(parts.size(), size_t{4});
        std::vector<int32_t> pos(m.n);
        for (int32_t k = 0; k < m.n; ++k) pos[order[k]] = k;
        int32_t end = 0, covered = 0;
        for (const auto& [b, e] : parts) {
            ASSERT_LE(end, b);
            ASSERT_LT(b, e);
            ASSERT_LE(e, m.n);
            end = e;
            covered += e - b;
            for (int32_t k = b; k < e; ++k)
                for (int32_t q = g.xadj[order[k]]; q < g.xadj[order[k] + 1]; ++q)
                    ASSERT_GE(pos[g.adjncy[q]], b) << "position " << k << " in [" << b << ", " << e << ")";
        }
        EXPECT_GE(covered, m.n * 9 / 10);
    }
    Mesh plate = Grid(40, 40);
    plate.xyz[3 * 777 + 1] = std::nan("");
    std::vector<std::pair<int32_t, int32_t>> none = {{0, 1}};
    EXPECT_TRUE(CoordinateDissection(plate.Graph(), plate.xyz.data(), 4, &none).empty());
    EXPECT_TRUE(none.empty());
}

TEST(NodeOrdering, FillWithinFivePercentOfMetisOnAGrid)
{
    // A regular and a jittered plate of 120 × 90 nodes, 6 unknowns a node.
    for (double jitter : {0.0, 0.35}) {
        Mesh m = Grid(120, 90, jitter, 3);
        const OrderingGraph& g = m.Graph();
        const double ours = FactorNonZeros(g, CoordinateDissection(g, m.xyz.data(), 4));
        const double metis = FactorNonZeros(g, MetisOrder(g));
        EXPECT_LE(ours, 1.05 * metis) << "jitter " << jitter << ": " << ours << " against " << metis;
    }
}

TEST(NodeOrdering, SolidMeshOrUnusableCoordinatesAreLeftToTheCaller)
{
    // 16 × 16 × 16 nodes of hexahedra: separators of 16² nodes against 3·√4096 + 16 allowed.
    Mesh solid;
    const int k = 16;
    for (int z = 0; z < k; ++z)
        for (int y = 0; y < k; ++y)
            for (int x = 0; x < k; ++x) solid.Add(x, y, z);
    auto id = [k](int x, int y, int z) { return x + k * (y + k * z); };
    for (int z = 0; z + 1 < k; ++z)
        for (int y = 0; y + 1 < k; ++y)
            for (int x = 0; x + 1 < k; ++x)
                solid.Element({id(x, y, z), id(x + 1, y, z), id(x, y + 1, z), id(x + 1, y + 1, z), id(x, y, z + 1),
                               id(x + 1, y, z + 1), id(x, y + 1, z + 1), id(x + 1, y + 1, z + 1)});
    EXPECT_TRUE(CoordinateDissection(solid.Graph(), solid.xyz.data(), 4).empty());

    Mesh plate = Grid(40, 40);
    plate.xyz[3 * 777 + 1] = std::nan("");
    EXPECT_TRUE(CoordinateDissection(plate.Graph(), plate.xyz.data(), 4).empty());
    EXPECT_TRUE(CoordinateDissection(plate.Graph(), nullptr, 4).empty());
}

namespace {

/// Block-full pattern of the mesh, w unknowns a node in node order, with values of a positive
/// definite matrix (diagonally dominant, random couplings).
struct System {
    SymmetricPattern pattern;
    std::vector<double> values;
    std::vector<int64_t> groups;
};

System MakeSystem(const Mesh& m, int w, uint32_t seed)
{
    System s;
    const int64_t n = static_cast<int64_t>(m.n) * w;
    s.pattern.n = n;
    s.pattern.colStart.push_back(0);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    for (int32_t v = 0; v < m.n; ++v)
        for (int a = 0; a < w; ++a) {
            s.groups.push_back(v);
            for (int32_t u : m.nbr[v])
                if (u < v)
                    for (int b = 0; b < w; ++b) {
                        s.pattern.rowIndex.push_back(static_cast<int64_t>(u) * w + b);
                        s.values.push_back(d(rng));
                    }
            for (int b = 0; b <= a; ++b) {
                s.pattern.rowIndex.push_back(static_cast<int64_t>(v) * w + b);
                s.values.push_back(b == a ? 4.0 * w * (m.nbr[v].size() + 1) : d(rng));
            }
            s.pattern.colStart.push_back(static_cast<int64_t>(s.pattern.rowIndex.size()));
        }
    return s;
}

}  // namespace

TEST(NodeOrdering, FactorOnTheDissectionSolvesAsADenseSolve)
{
    // A 40 × 30 plate with a pile, 2 unknowns a node: the factor on the coordinates' order, and on
    // METIS's (coordinates missing a node), against a dense Cholesky solve.
    Mesh m = Grid(40, 30, 0.2, 5);
    int32_t above = 5 + 40 * 7;
    for (int k = 1; k <= 12; ++k) {
        const int32_t v = m.Add(m.xyz[3 * above], m.xyz[3 * above + 1], -1.0 * k);
        m.Element({above, v});
        above = v;
    }
    const int w = 2;
    const System s = MakeSystem(m, w, 11);
    const int64_t n = s.pattern.n;
    Eigen::MatrixXd dense = Eigen::MatrixXd::Zero(n, n);
    for (int64_t j = 0; j < n; ++j)
        for (int64_t p = s.pattern.colStart[j]; p < s.pattern.colStart[j + 1]; ++p)
            dense(s.pattern.rowIndex[p], j) = dense(j, s.pattern.rowIndex[p]) = s.values[p];
    Eigen::VectorXd b(n);
    for (int64_t e = 0; e < n; ++e) b[e] = std::sin(0.37 * static_cast<double>(e)) + 0.5;
    const Eigen::VectorXd exact = dense.llt().solve(b);

    std::vector<double> shortOfOne(m.xyz.begin(), m.xyz.end() - 3);
    double lnz[2] = {0, 0};
    int k = 0;
    for (const std::vector<double>* xyz : {&m.xyz, &shortOfOne}) {
        SparseCholesky::ForgetAnalyses();
        SparseCholesky chol;
        chol.SetNodeCoordinates(*xyz);
        std::string err;
        ASSERT_TRUE(chol.Analyze(s.pattern, &err, &s.groups)) << err;
        int64_t bad = -1;
        ASSERT_TRUE(chol.Factorize(s.values, bad, &err)) << err;
        std::vector<double> x(b.data(), b.data() + n);
        ASSERT_TRUE(chol.Solve(x, 1, &err)) << err;
        double diff = 0.0;
        for (int64_t e = 0; e < n; ++e) diff = std::max(diff, std::fabs(x[e] - exact[e]));
        EXPECT_LE(diff, 1e-12 * exact.cwiseAbs().maxCoeff());
        lnz[k++] = chol.FactorNonZeros();
    }
    // Coordinates missing a node: METIS's order, whose fill the test recomputes.
    EXPECT_EQ(lnz[1], FactorNonZeros(m.Graph(w), MetisOrder(m.Graph(w))));
    EXPECT_EQ(lnz[0], FactorNonZeros(m.Graph(w), CoordinateDissection(m.Graph(w), m.xyz.data(), 1)));

    // A graph below the dissection's size keeps METIS's order, coordinates or not.
    Mesh small = Grid(30, 30, 0.2, 9);
    ASSERT_LT(small.n, kDissectionFrom);
    const System t = MakeSystem(small, w, 13);
    SparseCholesky::ForgetAnalyses();
    SparseCholesky chol;
    chol.SetNodeCoordinates(small.xyz);
    std::string err;
    ASSERT_TRUE(chol.Analyze(t.pattern, &err, &t.groups)) << err;
    EXPECT_EQ(chol.FactorNonZeros(), FactorNonZeros(small.Graph(w), MetisOrder(small.Graph(w))));
    SparseCholesky::ForgetAnalyses();
}

TEST(NodeOrdering, RaftThroughTheEngineOnTheDissection)
{
    // A 40 × 30 raft on uniform springs (1271 nodes: the dissection orders it) through the whole
    // engine. Under a uniform load it settles rigidly by q/k; under point loads its displacements
    // are those of a METIS-ordered factor of the same system.
    const double k = 20000.0, q = 50.0;
    featest::Deck d;
    const featest::PlateMesh m = featest::AddPlateMesh(d, 40, 30, 20.0, 15.0, 0.6);
    const int uniform = d.AddCase("Dead");
    const int point = d.AddCase("Live");
    for (int j = 0; j <= m.ny; ++j)
        for (int i = 0; i <= m.nx; ++i) {
            d.VerticalSpring(m.Node(i, j), m.Node(i, j), k * m.Area(i, j));
            d.NodeLoad(uniform, m.Node(i, j), -q * m.Area(i, j));
        }
    struct Load {
        int node;
        double fz, mx, my;
    } loads[] = {{m.Node(10, 7), -800.0, 20.0, -35.0}, {m.Node(31, 22), -500.0, 0.0, 0.0}};
    for (const Load& l : loads) d.NodeLoad(point, l.node, l.fz, l.mx, l.my);
    SparseCholesky::ForgetAnalyses();
    FeaLog engineLog;
    auto a = featest::Solve(d.Text(), "raft_on_the_dissection", 1, &engineLog);
    ASSERT_TRUE(a);
    ASSERT_GE(static_cast<int32_t>(a->Model().nodes.size()), kDissectionFrom);
    for (int n = 1; n <= d.NodeCount(); ++n) {
        const std::array<double, 6> u = featest::Disp(*a, uniform, n);
        EXPECT_NEAR(u[2], -q / k, 1e-10 * q / k) << "node " << n;
        EXPECT_NEAR(u[3], 0.0, 1e-10 * q / k);
        EXPECT_NEAR(u[4], 0.0, 1e-10 * q / k);
    }

    ElementCache cache;
    FeaLog log;
    FeaSystem sys;
    sys.Build(a->Model(), INT_MAX, true, cache, log);
    std::vector<double> b(static_cast<size_t>(sys.EquationCount()), 0.0), x(b.size());
    for (const Load& l : loads) {
        const int64_t at = 6 * static_cast<int64_t>(a->Model().nodeIndex.Find(l.node));
        sys.AddDofLoad(at + 2, l.fz, b.data());
        sys.AddDofLoad(at + 3, l.mx, b.data());
        sys.AddDofLoad(at + 4, l.my, b.data());
    }
    SparseCholesky::ForgetAnalyses();
    SparseCholesky metis;
    const std::vector<int64_t> groups = sys.EquationNodes();
    std::string err;
    int64_t bad = -1;
    ASSERT_TRUE(metis.Analyze(sys.Pattern(), &err, &groups) && metis.Factorize(sys.BaseValues(), bad, &err) &&
                metis.Solve(b.data(), x.data(), 1, &err))
        << err;
    std::vector<double> disp(6 * a->Model().nodes.size());
    sys.Expand(x.data(), disp.data());
    const std::vector<double> engine = a->Case(a->CaseOfId(point)).Disp();
    ASSERT_EQ(engine.size(), disp.size());
    double scale = 0.0, diff = 0.0;
    for (size_t g = 0; g < disp.size(); ++g) {
        scale = std::max(scale, std::fabs(disp[g]));
        diff = std::max(diff, std::fabs(disp[g] - engine[g]));
    }
    EXPECT_GT(scale, 0.0);
    EXPECT_LE(diff, 1e-12 * scale);

    // The engine's factor is the dissection's (its fill, as the log gives it), not METIS's.
    SparseCholesky::ForgetAnalyses();
    SparseCholesky dissected;
    dissected.SetNodeCoordinates(sys.NodeCoordinates());
    ASSERT_TRUE(dissected.Analyze(sys.Pattern(), &err, &groups)) << err;
    double engineFill = -1.0;
    for (const std::string& line : engineLog.Lines())
        if (line.rfind("factor: ", 0) == 0) engineFill = std::atof(line.substr(line.find("equations, ") + 11).c_str());
    EXPECT_EQ(engineFill, dissected.FactorNonZeros());
    EXPECT_NE(dissected.FactorNonZeros(), metis.FactorNonZeros());
    SparseCholesky::ForgetAnalyses();
}
