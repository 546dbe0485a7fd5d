// Sparse Cholesky: our supernodal numeric phase against a dense Cholesky on random positive
// definite systems of several supernode shapes, against the library's numeric phase on a raft,
// our symbolic analysis on the node graph against the library's of the same order,
// and the failing pivot named for matrices that are not positive definite.

#include "FeaTestKit.h"
#include "fea/FeaSystem.h"
#include "fea/KeywordParser.h"
#include "fea/SparseCholesky.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern "C" int openblas_get_num_threads(void);
extern "C" int blas_thread_shutdown_(void);

namespace {

using qelfea::SparseCholesky;
using qelfea::SymmetricPattern;

/// Dense symmetric matrix (column-major, n × n).
struct Dense {
    int n = 0;
    std::vector<double> a;
    double& operator()(int i, int j) { return a[static_cast<size_t>(j) * n + i]; }
    double operator()(int i, int j) const { return a[static_cast<size_t>(j) * n + i]; }
};

/// Upper triangle of the non-zeros, diagonal stored.
void ToSparse(const Dense& d, SymmetricPattern& p, std::vector<double>& values)
{
    p.n = d.n;
    p.colStart.assign(1, 0);
    p.rowIndex.clear();
    values.clear();
    for (int j = 0; j < d.n; ++j) {
        for (int i = 0; i <= j; ++i)
            if (d(i, j) != 0.0 || i == j) {
                p.rowIndex.push_back(i);
                values.push_back(d(i, j));
            }
        p.colStart.push_back(static_cast<int64_t>(p.rowIndex.size()));
    }
}

/// x = A⁻¹b by a dense Cholesky factorisation.
std::vector<double> DenseSolve(Dense a, std::vector<double> b)
{
    const int n = a.n;
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < j; ++k)
            for (int i = j; i < n; ++i) a(i, j) -= a(i, k) * a(j, k);
        const double d = std::sqrt(a(j, j));
        for (int i = j; i < n; ++i) a(i, j) /= d;
    }
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < i; ++k) b[i] -= a(i, k) * b[k];
        b[i] /= a(i, i);
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int k = i + 1; k < n; ++k) b[i] -= a(k, i) * b[k];
        b[i] /= a(i, i);
    }
    return b;
}

/// Positive definite matrix on a graph: a random stiffness w·(e_i - e_j)(e_i - e_j)ᵀ per edge
/// plus a random spring to ground at every unknown.
Dense FromEdges(int n, const std::vector<std::pair<int, int>>& edges, std::mt19937& gen)
{
    std::uniform_real_distribution<double> w(0.5, 2.0);
    Dense d{n, std::vector<double>(static_cast<size_t>(n) * n, 0.0)};
    for (auto [i, j] : edges) {
        const double k = w(gen);
        d(i, i) += k;
        d(j, j) += k;
        d(i, j) -= k;
        d(j, i) -= k;
    }
    for (int i = 0; i < n; ++i) d(i, i) += 0.01 * w(gen);
    return d;
}

struct Shape {
    const char* name;
    int n;
    std::vector<std::pair<int, int>> edges;
};

std::vector<Shape> Shapes()
{
    std::vector<Shape> out;
    {   // one dense block: a single supernode
        Shape s{"dense block", 60, {}};
        for (int i = 0; i < s.n; ++i)
            for (int j = i + 1; j < s.n; ++j) s.edges.push_back({i, j});
        out.push_back(s);
    }
    {   // independent blocks of several widths: supernodes without updates between them
        Shape s{"separate blocks", 0, {}};
        for (int w : {1, 3, 7, 2, 20, 5}) {
            for (int i = 0; i < w; ++i)
                for (int j = i + 1; j < w; ++j) s.edges.push_back({s.n + i, s.n + j});
            s.n += w;
        }
        out.push_back(s);
    }
    {   // a grid: a tree of supernodes, each updated by the ones below it
        const int g = 17;
        Shape s{"grid", g * g, {}};
        for (int y = 0; y < g; ++y)
            for (int x = 0; x < g; ++x) {
                if (x + 1 < g) s.edges.push_back({y * g + x, y * g + x + 1});
                if (y + 1 < g) s.edges.push_back({y * g + x, (y + 1) * g + x});
                if (x + 1 < g && y + 1 < g) s.edges.push_back({y * g + x, (y + 1) * g + x + 1});
            }
        out.push_back(s);
    }
    {   // an arrow: every unknown tied to the last four (tall, narrow updates into one block)
        Shape s{"arrow", 150, {}};
        for (int i = 0; i < s.n - 4; ++i) {
            for (int k = 1; k <= 4; ++k) s.edges.push_back({i, s.n - k});
            if (i % 5) s.edges.push_back({i, i - 1});
        }
        out.push_back(s);
    }
    return out;
}

TEST(SparseCholesky, SupernodalFactorMatchesADenseCholesky)
{
    std::mt19937 gen(1217);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const Dense a = FromEdges(shape.n, shape.edges, gen);
        SymmetricPattern p;
        std::vector<double> values;
        ToSparse(a, p, values);
        std::vector<double> b(static_cast<size_t>(shape.n) * 2);
        for (double& v : b) v = u(gen);
        for (SparseCholesky::Numeric numeric : {SparseCholesky::Numeric::Own, SparseCholesky::Numeric::Library}) {
            SparseCholesky chol;
            chol.SetNumeric(numeric);
            std::string err;
            int64_t bad = -1;
            ASSERT_TRUE(chol.Analyze(p, &err)) << err;
            // Twice, 2·A then A: the second factorisation reuses the factor's storage and must
            // keep nothing of the first.
            for (int round = 0; round < 2; ++round) {
                const double f = round == 0 ? 2.0 : 1.0;
                std::vector<double> scaled(values);
                for (double& v : scaled) v *= f;
                ASSERT_TRUE(chol.Factorize(scaled, bad, &err)) << err;
                std::vector<double> x(b.size());
                ASSERT_TRUE(chol.Solve(b.data(), x.data(), 2, &err)) << err;
                for (int c = 0; c < 2; ++c) {
                    const std::vector<double> col(b.begin() + c * shape.n, b.begin() + (c + 1) * shape.n);
                    const std::vector<double> ref = DenseSolve(a, col);
                    double scale = 0.0;
                    for (double v : ref) scale = std::max(scale, std::fabs(v));
                    for (int i = 0; i < shape.n; ++i)
                        ASSERT_NEAR(x[static_cast<size_t>(c) * shape.n + i], ref[i] / f, 1e-10 * scale) << "unknown " << i;
                }
            }
        }
    }
}

TEST(SparseCholesky, NotPositiveDefiniteNamesTheFailingEquation)
{
    std::mt19937 gen(7);
    const Shape grid = Shapes()[2];
    for (int badAt : {0, 100, grid.n - 1}) {
        SCOPED_TRACE(badAt);
        Dense a = FromEdges(grid.n, grid.edges, gen);
        // Pulling one diagonal far below what its neighbours need makes a negative pivot there
        // whatever the order.
        a(badAt, badAt) = -50.0;
        SymmetricPattern p;
        std::vector<double> values;
        ToSparse(a, p, values);
        SparseCholesky chol;
        std::string err;
        int64_t bad = -1;
        ASSERT_TRUE(chol.Analyze(p, &err)) << err;
        EXPECT_FALSE(chol.Factorize(values, bad, &err));
        EXPECT_EQ(bad, badAt);
    }
}

/// A 20 × 20 raft on springs with a dead load and a point load: its assembled system and loads.
struct Raft {
    qelfea::FeaModel model;
    qelfea::ElementCache cache;
    qelfea::FeaSystem sys;
    std::vector<double> rhs;
    std::vector<int64_t> groups;

    explicit Raft(int n = 20)
    {
        featest::Deck d;
        const featest::PlateMesh mesh = featest::AddPlateMesh(d, n, n, 10.0, 10.0, 0.5);
        int springs = 0;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) d.VerticalSpring(++springs, mesh.Node(i, j), 30000.0 * mesh.Area(i, j));
        d.AddCase("Dead");
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                d.NodeLoad(1, mesh.Node(i, j), -20.0 * mesh.Area(i, j) - (i == n / 2 && j == n / 3 ? 800.0 : 0.0), 0.0);
        qelfea::ParseKeywordText(d.Text(), "raft.dat", model);
        qelfea::FeaLog log;
        sys.Build(model, INT_MAX, true, cache, log);
        sys.BuildLoads({0}, rhs, cache);
        groups = sys.EquationNodes();
    }
};

/// Analysis (on the node graph when groups are given), factorisation and solve of one column.
std::vector<double> SolveOnce(const SymmetricPattern& p, const std::vector<double>& values, const std::vector<double>& b,
                              const std::vector<int64_t>* groups, SparseCholesky::Numeric numeric = SparseCholesky::Numeric::Own)
{
    SparseCholesky chol;
    chol.SetNumeric(numeric);
    std::string err;
    int64_t bad = -1;
    std::vector<double> x(b.size());
    EXPECT_TRUE(chol.Analyze(p, &err, groups)) << err;
    EXPECT_TRUE(chol.Factorize(values, bad, &err)) << err;
    EXPECT_TRUE(chol.Solve(b.data(), x.data(), 1, &err)) << err;
    return x;
}

double MaxAbs(const std::vector<double>& x)
{
    double m = 0.0;
    for (double v : x) m = std::max(m, std::fabs(v));
    return m;
}

// A raft on springs: the same deflections from our numeric phase and from the library's.
TEST(SparseCholesky, RaftMatchesTheLibrarysFactorisation)
{
    Raft r;
    const std::vector<double> own = SolveOnce(r.sys.Pattern(), r.sys.BaseValues(), r.rhs, &r.groups);
    const std::vector<double> lib =
        SolveOnce(r.sys.Pattern(), r.sys.BaseValues(), r.rhs, &r.groups, SparseCholesky::Numeric::Library);
    const double scale = MaxAbs(lib);
    ASSERT_GT(scale, 0.0);
    for (size_t e = 0; e < own.size(); ++e) ASSERT_NEAR(own[e], lib[e], 1e-11 * scale) << "equation " << e;
}

// The order of the node graph expanded to the equations and METIS's order of the equations'
// own graph give the same deflections.
TEST(SparseCholesky, NodeGraphOrderGivesTheSameSolution)
{
    Raft r;
    const std::vector<double> byNodes = SolveOnce(r.sys.Pattern(), r.sys.BaseValues(), r.rhs, &r.groups);
    const std::vector<double> byEquations = SolveOnce(r.sys.Pattern(), r.sys.BaseValues(), r.rhs, nullptr);
    const double scale = MaxAbs(byEquations);
    ASSERT_GT(scale, 0.0);
    for (size_t e = 0; e < byNodes.size(); ++e) ASSERT_NEAR(byNodes[e], byEquations[e], 1e-12 * scale) << "equation " << e;
}

/// A system whose unknowns come in nodes of the given widths, every pair of unknowns of coupled
/// nodes (and of one node) coupled: the pattern an assembly of elements gives.
struct NodeBlocks {
    Dense a;
    std::vector<int64_t> groups;
};

NodeBlocks FromNodeEdges(const std::vector<int>& widths, const std::vector<std::pair<int, int>>& nodeEdges,
                         std::mt19937& gen)
{
    std::vector<int> first(widths.size() + 1, 0);
    NodeBlocks out;
    for (size_t v = 0; v < widths.size(); ++v) {
        first[v + 1] = first[v] + widths[v];
        for (int k = 0; k < widths[v]; ++k) out.groups.push_back(static_cast<int64_t>(v));
    }
    std::vector<std::pair<int, int>> edges;
    auto couple = [&](int u, int v) {
        for (int i = first[u]; i < first[u + 1]; ++i)
            for (int j = first[v]; j < first[v + 1]; ++j)
                if (i < j) edges.push_back({i, j});
    };
    for (size_t v = 0; v < widths.size(); ++v) couple(static_cast<int>(v), static_cast<int>(v));
    for (auto [u, v] : nodeEdges) couple(u, v);
    out.a = FromEdges(first.back(), edges, gen);
    return out;
}

std::vector<std::pair<const char*, NodeBlocks>> NodeBlockShapes(std::mt19937& gen)
{
    std::vector<std::pair<const char*, NodeBlocks>> out;
    std::uniform_int_distribution<int> width(1, 6);
    {   // a quad mesh of 12 × 9 nodes of mixed widths, and a separate strip of three nodes
        const int nx = 12, ny = 9;
        std::vector<int> widths(nx * ny + 3);
        for (int& w : widths) w = width(gen);
        std::vector<std::pair<int, int>> edges;
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                const int v = y * nx + x;
                if (x + 1 < nx) edges.push_back({v, v + 1});
                if (y + 1 < ny) edges.push_back({v, v + nx});
                if (x + 1 < nx && y + 1 < ny) {
                    edges.push_back({v, v + nx + 1});
                    edges.push_back({v + 1, v + nx});
                }
            }
        edges.push_back({nx * ny, nx * ny + 1});
        edges.push_back({nx * ny + 1, nx * ny + 2});
        out.push_back({"mixed widths", FromNodeEdges(widths, edges, gen)});
    }
    {   // a star: one node of six unknowns tied to forty nodes of three, a chain among them
        std::vector<int> widths(41, 3);
        widths[0] = 6;
        std::vector<std::pair<int, int>> edges;
        for (int v = 1; v <= 40; ++v) {
            edges.push_back({0, v});
            if (v > 1 && v % 4) edges.push_back({v - 1, v});
        }
        out.push_back({"star", FromNodeEdges(widths, edges, gen)});
    }
    {   // sixty nodes each tied to two hubs, every third to a third hub too: a node of the tree
        // with sixty children of two weights
        std::vector<int> widths(63);
        for (int& w : widths) w = width(gen);
        std::vector<std::pair<int, int>> edges = {{60, 61}, {61, 62}};
        for (int v = 0; v < 60; ++v) {
            edges.push_back({v, 60});
            edges.push_back({v, 61});
            if (v % 3 == 0) edges.push_back({v, 62});
        }
        out.push_back({"hubs", FromNodeEdges(widths, edges, gen)});
    }
    return out;
}

// The symbolic analysis on the node graph is the library's of the same order: the same fill and
// flops, and the same factor to the last bit, with our numeric phase and the library's.
TEST(SparseCholesky, NodeGraphSymbolicIsTheLibrarysOfTheSameOrder)
{
    std::mt19937 gen(4409);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<std::pair<const char*, NodeBlocks>> shapes = NodeBlockShapes(gen);
    Raft raft;
    for (auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        SymmetricPattern p;
        std::vector<double> values;
        ToSparse(shape.a, p, values);
        std::vector<double> b(static_cast<size_t>(p.n));
        for (double& v : b) v = u(gen);
        const std::vector<double> ref = DenseSolve(shape.a, b);
        for (SparseCholesky::Numeric numeric : {SparseCholesky::Numeric::Own, SparseCholesky::Numeric::Library}) {
            std::vector<double> x[2];
            double lnz[2], fl[2], stored[2];
            int64_t supernodes[2];
            for (int k = 0; k < 2; ++k) {
                SparseCholesky chol;
                chol.SetNumeric(numeric);
                chol.SetSymbolic(k == 0 ? SparseCholesky::Symbolic::Own : SparseCholesky::Symbolic::Library);
                std::string err;
                int64_t bad = -1;
                ASSERT_TRUE(chol.Analyze(p, &err, &shape.groups)) << err;
                ASSERT_TRUE(chol.Factorize(values, bad, &err)) << err;
                x[k].resize(b.size());
                ASSERT_TRUE(chol.Solve(b.data(), x[k].data(), 1, &err)) << err;
                lnz[k] = chol.FactorNonZeros();
                fl[k] = chol.FactorFlops();
                stored[k] = chol.StoredValues();
                supernodes[k] = chol.SupernodeCount();
            }
            EXPECT_EQ(supernodes[0], supernodes[1]);
            EXPECT_EQ(stored[0], stored[1]);
            EXPECT_EQ(lnz[0], lnz[1]);
            EXPECT_EQ(fl[0], fl[1]);
            EXPECT_EQ(x[0], x[1]);
            const double scale = MaxAbs(ref);
            for (size_t i = 0; i < ref.size(); ++i) ASSERT_NEAR(x[0][i], ref[i], 1e-10 * scale) << "unknown " << i;
        }
    }
    {   // the raft: our numeric phase on both analyses, to the last bit
        std::vector<double> x[2];
        int64_t supernodes[2];
        for (int k = 0; k < 2; ++k) {
            SparseCholesky chol;
            chol.SetSymbolic(k == 0 ? SparseCholesky::Symbolic::Own : SparseCholesky::Symbolic::Library);
            std::string err;
            int64_t bad = -1;
            ASSERT_TRUE(chol.Analyze(raft.sys.Pattern(), &err, &raft.groups)) << err;
            ASSERT_TRUE(chol.Factorize(raft.sys.BaseValues(), bad, &err)) << err;
            x[k].resize(raft.rhs.size());
            ASSERT_TRUE(chol.Solve(raft.rhs.data(), x[k].data(), 1, &err)) << err;
            supernodes[k] = chol.SupernodeCount();
        }
        EXPECT_EQ(supernodes[0], supernodes[1]);
        EXPECT_EQ(x[0], x[1]);
    }
}

// A second analysis of the same pattern (a new factor object, as the next run on one mesh makes)
// takes the kept one and solves to the same bits; a pattern with one entry more is analysed anew.
// On n × n plates; large: a pattern large enough for its hash to be made beside the ordering.
void SecondAnalysisTakenFromTheFirst(int n, bool large)
{
    Raft r(n);
    ASSERT_EQ(r.sys.Pattern().rowIndex.size() >= (size_t{1} << 17), large);
    SparseCholesky::ForgetAnalyses();
    const int64_t computed = SparseCholesky::AnalysesComputed(), reused = SparseCholesky::AnalysesReused();
    const std::vector<double> first = SolveOnce(r.sys.Pattern(), r.sys.BaseValues(), r.rhs, &r.groups);
    EXPECT_EQ(SparseCholesky::AnalysesComputed(), computed + 1);
    const std::vector<double> second = SolveOnce(r.sys.Pattern(), r.sys.BaseValues(), r.rhs, &r.groups);
    EXPECT_EQ(SparseCholesky::AnalysesComputed(), computed + 1);
    EXPECT_EQ(SparseCholesky::AnalysesReused(), reused + 1);
    EXPECT_EQ(first, second);

    // The same matrix with one more stored entry (an explicit zero in row 0 of the last column):
    // same size, another pattern.
    SymmetricPattern p = r.sys.Pattern();
    std::vector<double> values = r.sys.BaseValues();
    const int64_t at = p.colStart[p.n - 1];
    ASSERT_GT(p.rowIndex[at], 0);
    p.rowIndex.insert(p.rowIndex.begin() + at, 0);
    values.insert(values.begin() + at, 0.0);
    p.colStart[p.n] += 1;
    const std::vector<double> third = SolveOnce(p, values, r.rhs, &r.groups);
    for (size_t e = 0; e < first.size(); ++e) ASSERT_NEAR(third[e], first[e], 1e-12 * MaxAbs(first)) << "equation " << e;
    EXPECT_EQ(SparseCholesky::AnalysesComputed(), computed + 2);
    EXPECT_EQ(SparseCholesky::AnalysesReused(), reused + 1);
}

TEST(SparseCholesky, ASecondAnalysisOfOnePatternIsTakenFromTheFirst) { SecondAnalysisTakenFromTheFirst(20, false); }

TEST(SparseCholesky, ASecondAnalysisOfALargePatternIsTakenFromTheFirst) { SecondAnalysisTakenFromTheFirst(60, true); }

// The pattern given back after the analysis: our numeric phase factorises from the values alone
// (the same bits as with the pattern there) and still finds a vanishing pivot; the library's,
// which would read the pattern, refuses.
TEST(SparseCholesky, TheFactorisationNeedsNoPatternAfterTheAnalysis)
{
    Raft r;
    const std::vector<double> kept = SolveOnce(r.sys.Pattern(), r.sys.BaseValues(), r.rhs, &r.groups);
    std::string err;
    int64_t bad = -1;
    {
        auto p = std::make_unique<SymmetricPattern>(r.sys.Pattern());
        SparseCholesky chol;
        ASSERT_TRUE(chol.Analyze(*p, &err, &r.groups)) << err;
        chol.ReleasePattern();
        p.reset();
        ASSERT_TRUE(chol.Factorize(r.sys.BaseValues(), bad, &err)) << err;
        std::vector<double> x(r.rhs.size());
        ASSERT_TRUE(chol.Solve(r.rhs.data(), x.data(), 1, &err)) << err;
        EXPECT_EQ(x, kept);
    }
    // Unknowns 0 and 1 move together but for 1e-14 of their stiffness; 2 stands apart. The second
    // of the pair to be eliminated has the pivot 1e-14 against a diagonal of 1.
    SymmetricPattern p;
    p.n = 3;
    p.colStart = {0, 1, 3, 4};
    p.rowIndex = {0, 0, 1, 2};
    const std::vector<double> values = {1.0, 1.0, 1.0 + 1e-14, 2.0};
    {
        SparseCholesky chol;
        ASSERT_TRUE(chol.Analyze(p, &err)) << err;
        chol.ReleasePattern();
        EXPECT_FALSE(chol.Factorize(values, bad, &err));
        EXPECT_EQ(err, "vanishing pivot");
        EXPECT_TRUE(bad == 0 || bad == 1) << bad;
    }
    {
        SparseCholesky chol;
        chol.SetNumeric(SparseCholesky::Numeric::Library);
        ASSERT_TRUE(chol.Analyze(p, &err)) << err;
        chol.ReleasePattern();
        EXPECT_FALSE(chol.Factorize(values, bad, &err));
        EXPECT_EQ(bad, -1);
    }
}

/// Largest difference of a and b over the largest entry of a.
double RelativeDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double diff = 0.0;
    for (size_t i = 0; i < a.size(); ++i) diff = std::max(diff, std::fabs(a[i] - b[i]));
    return diff / MaxAbs(a);
}

/// Factorises on the given threads and solves the columns of b (n × nrhs).
std::vector<double> SolveOnThreads(const SymmetricPattern& p, const std::vector<double>& values, const std::vector<double>& b,
                                   int nrhs, const std::vector<int64_t>* groups, int threads)
{
    SparseCholesky::ForgetAnalyses();   // analysed anew: A's entry places are found on these threads too
    SparseCholesky chol;
    chol.SetThreads(threads);
    std::string err;
    int64_t bad = -1;
    std::vector<double> x(b.size());
    EXPECT_TRUE(chol.Analyze(p, &err, groups)) << err;
    EXPECT_TRUE(chol.Factorize(values, bad, &err)) << err;
    EXPECT_TRUE(chol.Solve(b.data(), x.data(), nrhs, &err)) << err;
    return x;
}

/// A random sparse positive definite matrix of m unknowns, three random neighbours each (its fill
/// makes large supernodes at the top).
Dense RandomSparse(int m, std::mt19937& gen)
{
    std::uniform_int_distribution<int> pick(0, m - 1);
    std::vector<std::pair<int, int>> edges;
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < 3; ++k)
            if (int j = pick(gen); j != i) edges.push_back({i, j});
    return FromEdges(m, edges, gen);
}

// A raft of 80 × 80 plates on springs and a random sparse positive definite matrix (whose fill
// makes large supernodes at the top): factorised on 2, 3 and 8 threads, the solutions of several
// columns equal the one-thread solution to 1e-12.
TEST(SparseCholesky, ManyThreadsSolveAsOne)
{
    featest::Deck d;
    const int n = 80;
    const featest::PlateMesh mesh = featest::AddPlateMesh(d, n, n, 40.0, 40.0, 0.8);
    int springs = 0;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) d.VerticalSpring(++springs, mesh.Node(i, j), 30000.0 * mesh.Area(i, j));
    d.AddCase("Dead");
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) d.NodeLoad(1, mesh.Node(i, j), -20.0 * mesh.Area(i, j) - (i % 16 == 8 && j % 16 == 8 ? 3000.0 : 0.0), 0.0);
    qelfea::FeaModel model;
    qelfea::ParseKeywordText(d.Text(), "raft.dat", model);
    qelfea::ElementCache cache;
    qelfea::FeaLog log;
    qelfea::FeaSystem sys;
    sys.Build(model, INT_MAX, true, cache, log);
    std::vector<double> rhs;
    sys.BuildLoads({0}, rhs, cache);
    const std::vector<int64_t> groups = sys.EquationNodes();

    std::mt19937 gen(31);
    const int m = 1500;
    const Dense random = RandomSparse(m, gen);
    SymmetricPattern rp;
    std::vector<double> rv;
    ToSparse(random, rp, rv);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> rb(static_cast<size_t>(m) * 3);
    for (double& v : rb) v = u(gen);

    const std::vector<double> raftOne = SolveOnThreads(sys.Pattern(), sys.BaseValues(), rhs, 1, &groups, 1);
    const std::vector<double> randomOne = SolveOnThreads(rp, rv, rb, 3, nullptr, 1);
    ASSERT_GT(MaxAbs(raftOne), 0.0);
    for (int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        EXPECT_LT(RelativeDifference(raftOne, SolveOnThreads(sys.Pattern(), sys.BaseValues(), rhs, 1, &groups, threads)), 1e-12);
        EXPECT_LT(RelativeDifference(randomOne, SolveOnThreads(rp, rv, rb, 3, nullptr, threads)), 1e-12);
    }
    // And the one-thread solution is the system's: A·x = b.
    std::vector<double> r(static_cast<size_t>(m));
    rp.Multiply(rv.data(), randomOne.data(), r.data());
    for (int i = 0; i < m; ++i) ASSERT_NEAR(r[i], rb[i], 1e-9) << "unknown " << i;
}

// Plates on springs large enough for the top of the tree to go on all threads (gathers in shares,
// blocks factorised by steps and tiles): the deflections of the library's numeric phase, on every
// thread count the bits of one thread, and A·x = b.
TEST(SparseCholesky, PlatesOnManyThreadsMatchTheLibrarysFactorisation)
{
    struct Plate {
        int nx, ny;
    };
    for (const Plate& plate : {Plate{40, 40}, Plate{90, 90}, Plate{140, 45}, Plate{200, 120}}) {
        SCOPED_TRACE(std::to_string(plate.nx) + " x " + std::to_string(plate.ny));
        featest::Deck d;
        const featest::PlateMesh mesh = featest::AddPlateMesh(d, plate.nx, plate.ny, 0.5 * plate.nx, 0.5 * plate.ny, 0.6);
        int springs = 0;
        for (int j = 0; j <= plate.ny; ++j)
            for (int i = 0; i <= plate.nx; ++i) d.VerticalSpring(++springs, mesh.Node(i, j), 20000.0 * mesh.Area(i, j));
        d.AddCase("Dead");
        for (int j = 0; j <= plate.ny; ++j)
            for (int i = 0; i <= plate.nx; ++i)
                d.NodeLoad(1, mesh.Node(i, j), -15.0 * mesh.Area(i, j) - (i % 10 == 5 && j % 10 == 5 ? 2000.0 : 0.0), 0.0);
        qelfea::FeaModel model;
        qelfea::ParseKeywordText(d.Text(), "plate.dat", model);
        qelfea::ElementCache cache;
        qelfea::FeaLog log;
        qelfea::FeaSystem sys;
        sys.Build(model, INT_MAX, true, cache, log);
        std::vector<double> rhs;
        sys.BuildLoads({0}, rhs, cache);
        const std::vector<int64_t> groups = sys.EquationNodes();
        const std::vector<double> lib =
            SolveOnce(sys.Pattern(), sys.BaseValues(), rhs, &groups, SparseCholesky::Numeric::Library);
        ASSERT_GT(MaxAbs(lib), 0.0);
        std::vector<double> one;
        for (int threads : {1, 2, 3, 8}) {
            SCOPED_TRACE(threads);
            const std::vector<double> own = SolveOnThreads(sys.Pattern(), sys.BaseValues(), rhs, 1, &groups, threads);
            EXPECT_LT(RelativeDifference(lib, own), 1e-12);
            if (threads == 1) {
                one = own;
            } else {
                EXPECT_EQ(own, one);
            }
            std::vector<double> r(own.size());
            sys.Pattern().Multiply(sys.BaseValues().data(), own.data(), r.data());
            double worst = 0.0;
            for (size_t e = 0; e < r.size(); ++e) worst = std::max(worst, std::fabs(r[e] - rhs[e]));
            EXPECT_LT(worst, 1e-9 * MaxAbs(rhs));
            // The top's updates are gathered in runs as they come done: the same bits every time.
            if (threads > 1)
                for (int again = 0; again < 2; ++again)
                    EXPECT_EQ(own, SolveOnThreads(sys.Pattern(), sys.BaseValues(), rhs, 1, &groups, threads));
        }
    }
}

// Values given away to the factorisation are freed once they are in the factor, and the factor is
// bit for bit the one of kept values: A's entries one by one and by node blocks, on one thread and
// on several, in fresh factor memory and in memory that holds the last factor; a vanishing pivot is
// still found against A's diagonal.
TEST(SparseCholesky, GivenAwayValuesFactoriseToTheSameBits)
{
    std::mt19937 gen(37);
    const int m = 2500;   // enough work for the factorisation to take threads
    SymmetricPattern rp;
    std::vector<double> rv;
    ToSparse(RandomSparse(m, gen), rp, rv);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> rb(static_cast<size_t>(m) * 3);
    for (double& v : rb) v = u(gen);
    Raft raft;
    struct System {
        const char* name;
        const SymmetricPattern& p;
        const std::vector<double>& values;
        const std::vector<double>& b;
        int nrhs;
        const std::vector<int64_t>* groups;
    };
    const System systems[] = {{"random", rp, rv, rb, 3, nullptr},
                              {"raft", raft.sys.Pattern(), raft.sys.BaseValues(), raft.rhs, 1, &raft.groups}};
    for (const System& sys : systems)
        for (int threads : {1, 4}) {
            SCOPED_TRACE(std::string(sys.name) + " on " + std::to_string(threads) + " threads");
            SparseCholesky::ForgetAnalyses();
            std::string err;
            int64_t bad = -1;
            auto solve = [&](SparseCholesky& chol) {
                std::vector<double> x(sys.b.size());
                EXPECT_TRUE(chol.Solve(sys.b.data(), x.data(), sys.nrhs, &err)) << err;
                return x;
            };
            SparseCholesky chol;
            chol.SetThreads(threads);
            ASSERT_TRUE(chol.Analyze(sys.p, &err, sys.groups)) << err;
            ASSERT_TRUE(chol.Factorize(sys.values, bad, &err)) << err;
            const std::vector<double> kept = solve(chol);
            // Into the factor's memory, which holds the factor of the same values.
            std::vector<double> given = sys.values;
            ASSERT_TRUE(chol.Factorize(std::move(given), bad, &err)) << err;
            EXPECT_EQ(given.capacity(), 0u);
            EXPECT_EQ(solve(chol), kept);
            // Into fresh memory.
            SparseCholesky fresh;
            fresh.SetThreads(threads);
            ASSERT_TRUE(fresh.Analyze(sys.p, &err, sys.groups)) << err;
            ASSERT_TRUE(fresh.Factorize(std::vector<double>(sys.values), bad, &err)) << err;
            EXPECT_EQ(solve(fresh), kept);
        }
    // Unknowns 0 and 1 move together but for 1e-14 of their stiffness.
    SymmetricPattern p;
    p.n = 3;
    p.colStart = {0, 1, 3, 4};
    p.rowIndex = {0, 0, 1, 2};
    SparseCholesky chol;
    std::string err;
    int64_t bad = -1;
    ASSERT_TRUE(chol.Analyze(p, &err)) << err;
    EXPECT_FALSE(chol.Factorize(std::vector<double>{1.0, 1.0, 1.0 + 1e-14, 2.0}, bad, &err));
    EXPECT_EQ(err, "vanishing pivot");
    EXPECT_TRUE(bad == 0 || bad == 1) << bad;
}

constexpr int kFailingThreads[] = {1, 3, 8};

/// a analysed and factorised on each of kFailingThreads, which must fail: the equation each names
/// and its message.
std::vector<std::pair<int64_t, std::string>> FailuresOnThreads(const Dense& a)
{
    SymmetricPattern p;
    std::vector<double> values;
    ToSparse(a, p, values);
    std::vector<std::pair<int64_t, std::string>> out;
    for (int threads : kFailingThreads) {
        SparseCholesky chol;
        chol.SetThreads(threads);
        std::string err;
        int64_t bad = -1;
        EXPECT_TRUE(chol.Analyze(p, &err)) << err;
        EXPECT_FALSE(chol.Factorize(values, bad, &err)) << threads << " threads";
        out.emplace_back(bad, err);
    }
    return out;
}

// A negative pivot anywhere in a factor whose top is factorised by blocks on all threads (its
// last supernode some hundred columns wide): every thread count names the same equation.
TEST(SparseCholesky, ManyThreadsNameTheFailingEquationAsOne)
{
    std::mt19937 gen(31);
    const int m = 2500;   // enough work for the factorisation to take threads
    const Dense good = RandomSparse(m, gen);
    {
        SymmetricPattern p;
        std::vector<double> values;
        ToSparse(good, p, values);
        std::vector<double> b(static_cast<size_t>(m) * 2);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        for (double& v : b) v = u(gen);
        const std::vector<double> one = SolveOnThreads(p, values, b, 2, nullptr, 1);
        for (int threads : {3, 8}) EXPECT_LT(RelativeDifference(one, SolveOnThreads(p, values, b, 2, nullptr, threads)), 1e-12);
    }
    std::uniform_int_distribution<int> pick(0, m - 1);
    for (int trial = 0; trial < 12; ++trial) {
        const int badAt = trial == 0 ? m - 1 : pick(gen);
        SCOPED_TRACE(badAt);
        Dense a = good;
        a(badAt, badAt) = -50.0;
        const auto failures = FailuresOnThreads(a);
        for (size_t t = 0; t < failures.size(); ++t) EXPECT_EQ(failures[t].first, badAt) << kFailingThreads[t] << " threads";
    }
}

// Two unknowns i and j of a factor whose top is factorised by blocks on all threads made one but
// for δ = 1e-13 of the diagonal (row and column j a copy of i's, A(j,j) = A(i,i) + δ): the second
// of them to be eliminated has the pivot δ exactly (its Schur complement S(j,j) - S(i,j)² / S(i,i)
// with S(j,j) = S(i,i) + δ and S(i,j) = S(i,i)), which is below 1e-12 of its diagonal A(j,j): the
// factorisation reports a vanishing pivot at i or j, the same on every thread count, wherever the
// pair lies in the tree.
TEST(SparseCholesky, AVanishingPivotIsFoundAnywhereInALargeFactor)
{
    std::mt19937 gen(41);
    const int m = 2500;   // enough work for the factorisation to take threads
    const Dense good = RandomSparse(m, gen);
    // The unknowns by their count of neighbours, the most first: the ordering leaves those to the
    // top; the first trials take them, the others take any.
    std::vector<int> byDegree(static_cast<size_t>(m));
    std::vector<int> degree(static_cast<size_t>(m), 0);
    for (int c = 0; c < m; ++c) {
        byDegree[static_cast<size_t>(c)] = c;
        for (int r = 0; r < m; ++r) degree[static_cast<size_t>(c)] += good.a[static_cast<size_t>(c) * m + r] != 0.0;
    }
    std::stable_sort(byDegree.begin(), byDegree.end(), [&](int x, int y) { return degree[x] > degree[y]; });
    std::uniform_int_distribution<int> pick(0, m - 1);
    for (int trial = 0; trial < 10; ++trial) {
        const int i = trial < 3 ? byDegree[2 * trial] : pick(gen);
        int j = trial < 3 ? byDegree[2 * trial + 1] : pick(gen);
        if (j == i) j = (i + 1) % m;
        SCOPED_TRACE(std::to_string(i) + " and " + std::to_string(j));
        Dense a = good;
        for (int k = 0; k < m; ++k) {
            a(j, k) = a(i, k);
            a(k, j) = a(k, i);
        }
        a(i, j) = a(j, i) = a(i, i);
        a(j, j) = a(i, i) + 1e-13 * a(i, i);
        const auto failures = FailuresOnThreads(a);
        for (size_t t = 0; t < failures.size(); ++t) {
            const auto& [bad, err] = failures[t];
            EXPECT_EQ(err, "vanishing pivot") << kFailingThreads[t] << " threads";
            EXPECT_TRUE(bad == i || bad == j) << bad << " on " << kFailingThreads[t] << " threads";
            EXPECT_EQ(bad, failures[0].first) << kFailingThreads[t] << " threads";
        }
    }
}

/// Five-point grid operator plus a spring to ground at every unknown: upper triangle.
void Grid(int g, SymmetricPattern& p, std::vector<double>& values)
{
    p.n = static_cast<int64_t>(g) * g;
    p.colStart.assign(1, 0);
    p.rowIndex.clear();
    values.clear();
    for (int y = 0; y < g; ++y)
        for (int x = 0; x < g; ++x) {
            const int64_t j = static_cast<int64_t>(y) * g + x;
            if (y > 0) {
                p.rowIndex.push_back(j - g);
                values.push_back(-1.0);
            }
            if (x > 0) {
                p.rowIndex.push_back(j - 1);
                values.push_back(-1.0);
            }
            p.rowIndex.push_back(j);
            values.push_back(4.001);
            p.colStart.push_back(static_cast<int64_t>(p.rowIndex.size()));
        }
}

// A freed factor's memory serves the next, smaller factor (as the partial analysis follows the
// full one), holds no trace of the old values, and is handed back on request.
TEST(SparseCholesky, FreedFactorMemoryServesTheNextFactor)
{
    SparseCholesky::ReleaseKeptMemory();
    SymmetricPattern p;
    std::vector<double> values;
    std::string err;
    int64_t bad = -1;
    double bigBytes = 0.0;
    {
        Grid(300, p, values);
        SparseCholesky big;
        ASSERT_TRUE(big.Analyze(p, &err)) << err;
        ASSERT_TRUE(big.Factorize(values, bad, &err)) << err;
        bigBytes = big.FactorNonZeros() * 8.0;
        ASSERT_GT(bigBytes, 16.0 * 1048576.0);   // large enough to be kept
    }
    EXPECT_GE(static_cast<double>(SparseCholesky::KeptBytes()), bigBytes);
    {
        Grid(260, p, values);
        SparseCholesky next;
        ASSERT_TRUE(next.Analyze(p, &err)) << err;
        ASSERT_TRUE(next.Factorize(values, bad, &err)) << err;
        ASSERT_GE(next.FactorNonZeros() * 8.0, 0.6 * bigBytes);   // more than half of the kept block
        EXPECT_EQ(SparseCholesky::KeptBytes(), 0u);   // taken by the new factor
        // b = A·1: the solution is 1 everywhere.
        std::vector<double> ones(static_cast<size_t>(p.n), 1.0), b(ones.size()), x(ones.size());
        p.Multiply(values.data(), ones.data(), b.data());
        ASSERT_TRUE(next.Solve(b.data(), x.data(), 1, &err)) << err;
        for (size_t i = 0; i < x.size(); ++i) ASSERT_NEAR(x[i], 1.0, 1e-9) << "unknown " << i;
    }
    EXPECT_GT(SparseCholesky::KeptBytes(), 0u);
    SparseCholesky::ReleaseKeptMemory();
    EXPECT_EQ(SparseCholesky::KeptBytes(), 0u);
}

// Solves on a factor large enough to run on several threads: one and several columns satisfy
// A·x = b to rounding, after a refactorisation with other values too.
TEST(SparseCholesky, SolvesOfALargeFactorSatisfyTheSystem)
{
    SymmetricPattern p;
    std::vector<double> values;
    Grid(160, p, values);
    const size_t n = static_cast<size_t>(p.n);
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    SparseCholesky chol;
    std::string err;
    int64_t bad = -1;
    ASSERT_TRUE(chol.Analyze(p, &err)) << err;
    for (double shift : {0.5, 0.0}) {
        std::vector<double> a = values;
        for (int64_t j = 0; j < p.n; ++j) a[static_cast<size_t>(p.colStart[j + 1] - 1)] += shift;
        ASSERT_TRUE(chol.Factorize(a, bad, &err)) << err;
        for (int nrhs : {1, 3, 7}) {
            SCOPED_TRACE(nrhs);
            std::vector<double> b(n * nrhs), x(b.size()), r(n);
            for (double& v : b) v = u(gen);
            ASSERT_TRUE(chol.Solve(b.data(), x.data(), nrhs, &err)) << err;
            std::vector<double> inPlace = b;
            ASSERT_TRUE(chol.Solve(inPlace, nrhs, &err)) << err;
            ASSERT_EQ(inPlace, x);
            for (int c = 0; c < nrhs; ++c) {
                p.Multiply(a.data(), x.data() + c * n, r.data());
                for (size_t i = 0; i < n; ++i) ASSERT_NEAR(r[i], b[c * n + i], 1e-9) << "column " << c << ", unknown " << i;
            }
        }
    }
    // The factor alone still solves; a refactorisation is refused, not read from freed arrays.
    std::vector<double> b(n, 1.0), x(n), again(n);
    ASSERT_TRUE(chol.Solve(b.data(), x.data(), 1, &err)) << err;
    chol.KeepFactorOnly();
    p = SymmetricPattern{};
    ASSERT_TRUE(chol.Solve(b.data(), again.data(), 1, &err)) << err;
    EXPECT_EQ(again, x);
    EXPECT_FALSE(chol.Factorize(values, bad, &err));
}

// The solves' tree formed aside (while the caller builds its loads) solves to the bits of the one
// the first solve forms, also after a refactorisation begun while it was still being formed.
TEST(SparseCholesky, SolvesPreparedAsideGiveTheBitsOfSolvesPreparedInTurn)
{
    SymmetricPattern p;
    std::vector<double> values;
    Grid(160, p, values);
    const size_t n = static_cast<size_t>(p.n);
    const int nrhs = 11;
    std::vector<double> b(n * nrhs);
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (double& v : b) v = u(gen);
    std::string err;
    int64_t bad = -1;
    std::vector<double> x[2];
    for (int k = 0; k < 2; ++k) {
        SparseCholesky chol;
        chol.SetThreads(4);
        ASSERT_TRUE(chol.Analyze(p, &err)) << err;
        ASSERT_TRUE(chol.Factorize(values, bad, &err)) << err;
        if (k == 1) {
            chol.PrepareSolvesAside();
            chol.PrepareSolvesAside();   // while one is under way: nothing more
            ASSERT_TRUE(chol.Factorize(values, bad, &err)) << err;
            chol.PrepareSolvesAside();
        }
        x[k] = b;
        ASSERT_TRUE(chol.Solve(x[k], nrhs, &err)) << err;
    }
    EXPECT_EQ(x[0], x[1]);
}

}  // namespace

namespace {

// A kept analysis is found whatever threads the next one runs on (the pattern's hash is worked in
// ranges side by side, on a pattern large enough for several).
TEST(SparseCholesky, AKeptAnalysisIsFoundOnOtherThreads)
{
    SymmetricPattern p;
    std::vector<double> values;
    Grid(300, p, values);
    ASSERT_GE(p.rowIndex.size(), size_t{1} << 18);
    SparseCholesky::ForgetAnalyses();
    const int64_t computed = SparseCholesky::AnalysesComputed(), reused = SparseCholesky::AnalysesReused();
    std::string err;
    for (int threads : {1, 8, 3}) {
        SparseCholesky chol;
        chol.SetThreads(threads);
        ASSERT_TRUE(chol.Analyze(p, &err)) << err;
    }
    EXPECT_EQ(SparseCholesky::AnalysesComputed(), computed + 1);
    EXPECT_EQ(SparseCholesky::AnalysesReused(), reused + 2);
}

// p a grid, q the same but in column j the entry of row j - 1 moved to row j - 2 (diagonals of 8 keep
// it positive definite: at most five off-diagonal entries of -1 in a row): the same size and count of
// entries, another pattern; b of each for a solution of ones.
struct TwoGrids {
    SymmetricPattern p, q;
    std::vector<double> pv, qv, pb, qb;
    TwoGrids()
    {
        Grid(40, p, pv);
        q = p;
        qv = pv;
        const int64_t j = 41 * 10 + 5;
        const int64_t at = q.colStart[j + 1] - 2;
        EXPECT_EQ(q.rowIndex[at], j - 1);
        q.rowIndex[at] = j - 2;
        for (int64_t c = 0; c < q.n; ++c) qv[static_cast<size_t>(q.colStart[c + 1] - 1)] = 8.0;
        const std::vector<double> ones(static_cast<size_t>(p.n), 1.0);
        pb.resize(ones.size());
        qb.resize(ones.size());
        p.Multiply(pv.data(), ones.data(), pb.data());
        q.Multiply(qv.data(), ones.data(), qb.data());
    }
};

// With every pattern hashing alike, a kept analysis is reused for its own pattern only: another
// pattern of the same size and entry count (one entry moved within its column) is analysed anew
// and solved right, with our numeric phase (the kept entry places stand for the pattern) and the
// library's (a kept copy of the pattern).
TEST(SparseCholesky, APatternThatHashesAlikeButDiffersIsAnalysedAnew)
{
    struct HashGuard {
        HashGuard() { SparseCholesky::HashPatternsAlike(true); }
        ~HashGuard() { SparseCholesky::HashPatternsAlike(false); }
    } alike;
    TwoGrids g;
    const SymmetricPattern &p = g.p, &q = g.q;
    const std::vector<double> &pv = g.pv, &qv = g.qv, &pb = g.pb, &qb = g.qb;
    for (SparseCholesky::Numeric numeric : {SparseCholesky::Numeric::Own, SparseCholesky::Numeric::Library}) {
        SCOPED_TRACE(numeric == SparseCholesky::Numeric::Own ? "own" : "library");
        SparseCholesky::ForgetAnalyses();
        const int64_t computed = SparseCholesky::AnalysesComputed(), reused = SparseCholesky::AnalysesReused();
        const std::vector<double> first = SolveOnce(p, pv, pb, nullptr, numeric);
        const std::vector<double> other = SolveOnce(q, qv, qb, nullptr, numeric);
        EXPECT_EQ(SparseCholesky::AnalysesComputed(), computed + 2);
        EXPECT_EQ(SparseCholesky::AnalysesReused(), reused);
        for (size_t i = 0; i < other.size(); ++i) ASSERT_NEAR(other[i], 1.0, 1e-9) << "unknown " << i;
        // p once more: its kept analysis, the same bits.
        const std::vector<double> again = SolveOnce(p, pv, pb, nullptr, numeric);
        EXPECT_EQ(SparseCholesky::AnalysesReused(), reused + 1);
        EXPECT_EQ(again, first);
        for (size_t i = 0; i < first.size(); ++i) ASSERT_NEAR(first[i], 1.0, 1e-9) << "unknown " << i;
    }
}

// Once a factor is kept alone its analysis's entry places wait packed, and once no factor uses it its
// symbolic factor too: a later factor of the pattern unpacks them and solves to the bits of the
// first; a pattern that hashes alike but differs is told from them unpacked and analysed anew.
TEST(SparseCholesky, PackedEntryPlacesServeTheNextFactorOfThePattern)
{
    struct Guard {
        Guard()
        {
            SparseCholesky::PackKeptPlacesFrom(0);
            SparseCholesky::HashPatternsAlike(true);
        }
        ~Guard()
        {
            SparseCholesky::PackKeptPlacesFrom(size_t{8} << 20);
            SparseCholesky::HashPatternsAlike(false);
        }
    } guard;
    TwoGrids g;
    const SymmetricPattern &p = g.p, &q = g.q;
    const std::vector<double> &pv = g.pv, &qv = g.qv, &pb = g.pb, &qb = g.qb;
    // As the engine runs a linear case: analysed, factorised, the factor alone kept, solved, the
    // freed factor's kept block given back.
    auto run = [](const SymmetricPattern& a, const std::vector<double>& v, const std::vector<double>& b) {
        std::vector<double> x(b.size());
        {
            SparseCholesky chol;
            std::string err;
            int64_t bad = -1;
            EXPECT_TRUE(chol.Analyze(a, &err)) << err;
            EXPECT_TRUE(chol.Factorize(v, bad, &err)) << err;
            chol.KeepFactorOnly();
            EXPECT_GT(SparseCholesky::PackedPlacesBytes(), 0u);
            EXPECT_TRUE(chol.Solve(b.data(), x.data(), 1, &err)) << err;
        }
        SparseCholesky::ReleaseKeptMemory();
        for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], 1.0, 1e-9) << "unknown " << i;
        return x;
    };
    SparseCholesky::ForgetAnalyses();
    const int64_t computed = SparseCholesky::AnalysesComputed(), reused = SparseCholesky::AnalysesReused();
    const std::vector<double> first = run(p, pv, pb);
    const size_t packedOne = SparseCholesky::PackedSymbolicBytes();
    EXPECT_GT(packedOne, 0u);
    run(q, qv, qb);   // told from p's packed places: analysed anew
    EXPECT_GT(SparseCholesky::PackedSymbolicBytes(), packedOne);   // both wait packed
    EXPECT_EQ(SparseCholesky::AnalysesComputed(), computed + 2);
    EXPECT_EQ(SparseCholesky::AnalysesReused(), reused);
    const std::vector<double> again = run(p, pv, pb);
    EXPECT_EQ(SparseCholesky::AnalysesComputed(), computed + 2);
    EXPECT_EQ(SparseCholesky::AnalysesReused(), reused + 1);
    EXPECT_EQ(again, first);
}

// Two callers at once on one pattern, each analysing, factorising, keeping the factor alone (which
// packs the places) and solving, over and over: every solution the first one's bits, and every
// analysis but the first taken from the kept one.
TEST(SparseCholesky, PackedEntryPlacesAreSharedByCallersAtOnce)
{
    struct Guard {
        Guard() { SparseCholesky::PackKeptPlacesFrom(0); }
        ~Guard() { SparseCholesky::PackKeptPlacesFrom(size_t{8} << 20); }
    } guard;
    TwoGrids g;
    auto run = [&g] {
        SparseCholesky chol;
        chol.SetThreads(1);
        std::string err;
        int64_t bad = -1;
        std::vector<double> x(g.pb.size());
        const bool ok = chol.Analyze(g.p, &err) && chol.Factorize(g.pv, bad, &err);
        chol.KeepFactorOnly();
        return ok && chol.Solve(g.pb.data(), x.data(), 1, &err) ? x : std::vector<double>{};
    };
    SparseCholesky::ForgetAnalyses();
    const int64_t computed = SparseCholesky::AnalysesComputed();
    const std::vector<double> first = run();
    ASSERT_EQ(first.size(), g.pb.size());
    constexpr int kRounds = 12;
    std::vector<std::vector<double>> got(2 * kRounds);
    std::thread other([&] {
        for (int r = 0; r < kRounds; ++r) got[static_cast<size_t>(2 * r + 1)] = run();
    });
    for (int r = 0; r < kRounds; ++r) got[static_cast<size_t>(2 * r)] = run();
    other.join();
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], first) << "run " << i;
    EXPECT_EQ(SparseCholesky::AnalysesComputed(), computed + 1);
}

// The cases of a solve go in shares of columns to the threads beyond the solver's lanes: each
// case's result is, to the last bit, the one all cases together give on the lanes alone (one
// case, case counts that are no multiple of the shares, many cases), and it solves A·x = b.
TEST(SparseCholesky, CasesInSharesOfColumnsSolveToTheBitsOfAllTogether)
{
    SymmetricPattern p;
    std::vector<double> values;
    Grid(160, p, values);
    const size_t n = static_cast<size_t>(p.n);
    SparseCholesky chol;
    chol.SetThreads(4);
    std::string err;
    int64_t bad = -1;
    ASSERT_TRUE(chol.Analyze(p, &err)) << err;
    ASSERT_TRUE(chol.Factorize(values, bad, &err)) << err;
    std::vector<double> first(n, 1.0);
    ASSERT_TRUE(chol.Solve(first, 1, &err)) << err;   // the solver made on four lanes
    std::mt19937 gen(77);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int nrhs : {1, 5, 14, 20}) {
        SCOPED_TRACE(nrhs);
        std::vector<double> b(n * nrhs), together(b.size()), r(n);
        for (double& v : b) v = u(gen);
        chol.SetThreads(1);   // the four lanes in turn, all columns at once
        ASSERT_TRUE(chol.Solve(b.data(), together.data(), nrhs, &err)) << err;
        for (int threads : {2, 3, 8, 13}) {
            chol.SetThreads(threads);
            std::vector<double> x(b.size());
            ASSERT_TRUE(chol.Solve(b.data(), x.data(), nrhs, &err)) << err;
            EXPECT_EQ(x, together) << threads << " threads";
        }
        for (int c = 0; c < nrhs; ++c) {
            p.Multiply(values.data(), together.data() + c * n, r.data());
            for (size_t i = 0; i < n; ++i) ASSERT_NEAR(r[i], b[c * n + i], 1e-9) << "column " << c << ", unknown " << i;
        }
    }
}

}  // namespace

/// A mesh of nx × ny nodes of one to six unknowns each, coupled as the plates of a quad mesh
/// couple them (every unknown of two coupled nodes, and of one node); diagonally dominant values.
/// dropAt: an equation whose column loses its first entry, making the pattern not block full.
struct NodeMesh {
    SymmetricPattern p;
    std::vector<double> values;
    std::vector<int64_t> groups;
};

NodeMesh MixedNodeMesh(int nx, int ny, std::mt19937& gen, int64_t dropAt = -1)
{
    const int nodes = nx * ny;
    std::uniform_int_distribution<int> width(1, 6);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<int64_t> first(static_cast<size_t>(nodes) + 1, 0);
    NodeMesh m;
    for (int v = 0; v < nodes; ++v) {
        first[v + 1] = first[v] + width(gen);
        m.groups.insert(m.groups.end(), static_cast<size_t>(first[v + 1] - first[v]), v);
    }
    m.p.n = first[nodes];
    m.p.colStart.assign(1, 0);
    std::vector<double> rowSum(static_cast<size_t>(m.p.n), 0.0);
    std::vector<int64_t> diagonal;
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            const int v = y * nx + x;
            std::vector<int> lower;   // coupled nodes before v, ascending
            for (int dy = -1; dy <= 0; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if ((dy == 0 && dx >= 0) || xx < 0 || xx >= nx || yy < 0) continue;
                    lower.push_back(yy * nx + xx);
                }
            for (int64_t j = first[v]; j < first[v + 1]; ++j) {
                std::vector<int64_t> rows;
                for (int w : lower)
                    for (int64_t i = first[w]; i < first[w + 1]; ++i) rows.push_back(i);
                for (int64_t i = first[v]; i < j; ++i) rows.push_back(i);
                if (j == dropAt && !rows.empty()) rows.erase(rows.begin());
                for (int64_t i : rows) {
                    const double a = u(gen);
                    m.p.rowIndex.push_back(i);
                    m.values.push_back(a);
                    rowSum[i] += std::fabs(a);
                    rowSum[j] += std::fabs(a);
                }
                m.p.rowIndex.push_back(j);
                diagonal.push_back(static_cast<int64_t>(m.values.size()));
                m.values.push_back(0.0);
                m.p.colStart.push_back(static_cast<int64_t>(m.p.rowIndex.size()));
            }
        }
    for (int64_t j = 0; j < m.p.n; ++j) m.values[diagonal[j]] = 1.0 + rowSum[j];
    return m;
}

// The node graph of a large pattern is built in ranges of equations and of nodes side by side,
// nodes of mixed widths straddling the ranges' bounds, and the supernodes' rows are found in runs
// of rows side by side (over 2^14 nodes): on 2, 3 and 8 threads the factor has the one-thread
// factor's structure and solution, block full and with one entry gone, and A·x = b.
TEST(SparseCholesky, TheNodeGraphOnManyThreadsIsTheOneThreadGraph)
{
    std::mt19937 gen(977);
    const NodeMesh full = MixedNodeMesh(130, 130, gen);
    const NodeMesh gap = MixedNodeMesh(130, 130, gen, 30001);
    for (const NodeMesh* m : {&full, &gap}) {
        SCOPED_TRACE(m == &full ? "block full" : "an entry gone");
        ASSERT_GE(m->p.rowIndex.size(), size_t{1} << 17);   // large enough for ranges
        std::vector<double> b(static_cast<size_t>(m->p.n));
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        for (double& v : b) v = u(gen);
        double lnz[2] = {0, 0}, fl[2] = {0, 0};
        int64_t supernodes[2] = {0, 0};
        std::vector<double> x[2];
        for (int threads : {1, 2, 3, 8}) {
            SCOPED_TRACE(threads);
            SparseCholesky::ForgetAnalyses();
            SparseCholesky chol;
            chol.SetThreads(threads);
            std::string err;
            int64_t bad = -1;
            ASSERT_TRUE(chol.Analyze(m->p, &err, &m->groups)) << err;
            ASSERT_TRUE(chol.Factorize(m->values, bad, &err)) << err;
            const int k = threads == 1 ? 0 : 1;
            x[k].resize(b.size());
            ASSERT_TRUE(chol.Solve(b.data(), x[k].data(), 1, &err)) << err;
            lnz[k] = chol.FactorNonZeros();
            fl[k] = chol.FactorFlops();
            supernodes[k] = chol.SupernodeCount();
            if (k == 0) continue;
            EXPECT_EQ(lnz[1], lnz[0]);
            EXPECT_EQ(fl[1], fl[0]);
            EXPECT_EQ(supernodes[1], supernodes[0]);
            EXPECT_LT(RelativeDifference(x[0], x[1]), 1e-12);
        }
        std::vector<double> r(b.size());
        m->p.Multiply(m->values.data(), x[0].data(), r.data());
        for (size_t i = 0; i < b.size(); ++i) ASSERT_NEAR(r[i], b[i], 1e-9) << "equation " << i;
    }
}

namespace {

/// A raft of (n + 1)² nodes on vertical springs under its weight and a point load, with the
/// nodes' coordinates (the dissection's order).
struct LargeRaft {
    qelfea::FeaModel model;
    qelfea::ElementCache cache;
    qelfea::FeaSystem sys;
    std::vector<double> rhs, xyz;
    std::vector<int64_t> groups;

    explicit LargeRaft(int n)
    {
        featest::Deck d;
        const featest::PlateMesh mesh = featest::AddPlateMesh(d, n, n, 40.0, 40.0, 0.8);
        int springs = 0;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) d.VerticalSpring(++springs, mesh.Node(i, j), 20000.0 * mesh.Area(i, j));
        d.AddCase("Dead");
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                d.NodeLoad(1, mesh.Node(i, j), -25.0 * mesh.Area(i, j) - (i == n / 3 && j == n / 2 ? 1500.0 : 0.0), 0.0);
        qelfea::ParseKeywordText(d.Text(), "raft.dat", model);
        qelfea::FeaLog log;
        sys.Build(model, INT_MAX, true, cache, log);
        sys.BuildLoads({0}, rhs, cache);
        groups = sys.EquationNodes();
        xyz = sys.NodeCoordinates();
    }
};

/// A system by name: its pattern and values, the node of every equation and the nodes'
/// coordinates (both may be empty).
struct NamedSystem {
    const char* name;
    SymmetricPattern p;
    std::vector<double> values;
    std::vector<int64_t> groups;
    std::vector<double> xyz;
};

}  // namespace

// The analysis's passes side by side (over 2^14 nodes) give the factor of the one-thread analysis
// and of the library's analysis of the same order: the same supernodes and stored values, and,
// the numeric phase on one thread, a solution to the last bit; on a raft ordered on its
// coordinates and on random node blocks, block full and with one entry gone.
TEST(SparseCholesky, AnAnalysisOnManyThreadsFactorisesToTheBitsOfOneThread)
{
    std::mt19937 gen(5113);
    const NodeMesh full = MixedNodeMesh(131, 127, gen);
    const NodeMesh gap = MixedNodeMesh(131, 127, gen, 41017);
    const LargeRaft raft(130);
    struct Case {
        const char* name;
        const SymmetricPattern& p;
        const std::vector<double>& values;
        const std::vector<int64_t>& groups;
        const std::vector<double>* xyz;
        std::vector<double> b;
    };
    std::vector<Case> cases = {{"raft", raft.sys.Pattern(), raft.sys.BaseValues(), raft.groups, &raft.xyz, raft.rhs},
                               {"block full", full.p, full.values, full.groups, nullptr, {}},
                               {"an entry gone", gap.p, gap.values, gap.groups, nullptr, {}}};
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(c.groups.back(), int64_t{1} << 14);
        if (c.b.empty()) {
            c.b.resize(static_cast<size_t>(c.p.n));
            for (double& v : c.b) v = u(gen);
        }
        struct Way {
            SparseCholesky::Symbolic symbolic;
            int threads;
        };
        const Way ways[] = {{SparseCholesky::Symbolic::Library, 1}, {SparseCholesky::Symbolic::Own, 1},
                            {SparseCholesky::Symbolic::Own, 3}, {SparseCholesky::Symbolic::Own, 8}};
        std::vector<double> ref;
        int64_t supernodes = 0;
        double stored = 0.0, lnz = 0.0, fl = 0.0;
        for (const Way& w : ways) {
            SCOPED_TRACE(w.threads);
            SparseCholesky::ForgetAnalyses();
            SparseCholesky chol;
            chol.SetSymbolic(w.symbolic);
            chol.SetThreads(w.threads);
            if (c.xyz) chol.SetNodeCoordinates(*c.xyz);
            std::string err;
            int64_t bad = -1;
            ASSERT_TRUE(chol.Analyze(c.p, &err, &c.groups)) << err;
            chol.SetThreads(1);
            ASSERT_TRUE(chol.Factorize(c.values, bad, &err)) << err;
            std::vector<double> x(c.b.size());
            ASSERT_TRUE(chol.Solve(c.b.data(), x.data(), 1, &err)) << err;
            if (ref.empty()) {
                ref = x;
                supernodes = chol.SupernodeCount();
                stored = chol.StoredValues();
                lnz = chol.FactorNonZeros();
                fl = chol.FactorFlops();
                std::vector<double> r(x.size());
                c.p.Multiply(c.values.data(), x.data(), r.data());
                const double scale = MaxAbs(c.b);
                for (size_t i = 0; i < r.size(); ++i) ASSERT_NEAR(r[i], c.b[i], 1e-9 * scale) << "equation " << i;
                continue;
            }
            EXPECT_EQ(chol.SupernodeCount(), supernodes);
            EXPECT_EQ(chol.StoredValues(), stored);
            EXPECT_EQ(chol.FactorNonZeros(), lnz);
            EXPECT_EQ(chol.FactorFlops(), fl);
            EXPECT_EQ(x, ref);
        }
    }
}

namespace {

// Several sets of columns solved at once (as the engine solves its blocks of cases) give every
// set, to the last bit, its own solve's solution, on a solver of four lanes and of one and on 1, 2
// and 8 threads: a raft of plates on springs and a random sparse matrix (large supernodes at the
// top), sets of 1, 7, 8, 9, 14 and 30 columns; and the solutions satisfy A·x = b.
TEST(SparseCholesky, SetsSolvedTogetherKeepTheBitsOfEachAlone)
{
    std::vector<NamedSystem> systems(2);
    {
        const LargeRaft raft(60);
        systems[0] = {"raft", raft.sys.Pattern(), raft.sys.BaseValues(), raft.groups, {}};
    }
    std::mt19937 gen(43);
    systems[1].name = "random";
    ToSparse(RandomSparse(1500, gen), systems[1].p, systems[1].values);

    const std::vector<int> widths = {1, 7, 8, 9, 14, 30};
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (const NamedSystem& s : systems) {
        const size_t n = static_cast<size_t>(s.p.n);
        std::vector<std::vector<double>> b;
        for (int w : widths) {
            b.emplace_back(n * static_cast<size_t>(w));
            for (double& v : b.back()) v = u(gen);
        }
        for (int lanes : {4, 1}) {
            SCOPED_TRACE(std::string(s.name) + ", lanes " + std::to_string(lanes));
            SparseCholesky::ForgetAnalyses();
            SparseCholesky chol;
            chol.SetThreads(lanes);
            std::string err;
            int64_t bad = -1;
            ASSERT_TRUE(chol.Analyze(s.p, &err, s.groups.empty() ? nullptr : &s.groups)) << err;
            ASSERT_TRUE(chol.Factorize(s.values, bad, &err)) << err;
            std::vector<std::vector<double>> alone;
            for (size_t k = 0; k < widths.size(); ++k) {
                alone.emplace_back(b[k].size());
                ASSERT_TRUE(chol.Solve(b[k].data(), alone[k].data(), widths[k], &err)) << err;
            }
            for (int threads : {1, 2, 8}) {
                chol.SetThreads(threads);
                std::vector<std::vector<double>> x = b;
                std::vector<std::pair<double*, int>> sets;
                for (size_t k = 0; k < widths.size(); ++k) sets.push_back({x[k].data(), widths[k]});
                ASSERT_TRUE(chol.Solve(sets, &err)) << err;
                for (size_t k = 0; k < widths.size(); ++k)
                    EXPECT_EQ(x[k], alone[k]) << widths[k] << " columns, " << threads << " threads";
            }
            std::vector<double> r(n);
            for (size_t k = 0; k < widths.size(); ++k)
                for (int c = 0; c < widths[k]; ++c) {
                    s.p.Multiply(s.values.data(), alone[k].data() + c * n, r.data());
                    const double scale = std::max(1.0, MaxAbs(alone[k]));
                    for (size_t i = 0; i < n; ++i)
                        ASSERT_NEAR(r[i], b[k][c * n + i], 1e-9 * scale) << "set " << k << ", column " << c;
                }
        }
    }
}

/// Every supernode whole while it lives (as the library lays them), for the reference factors.
class WholeSupernodes {
public:
    WholeSupernodes() { SparseCholesky::LaySupernodesWhole(true); }
    ~WholeSupernodes() { SparseCholesky::LaySupernodesWhole(false); }
    WholeSupernodes(const WholeSupernodes&) = delete;
    WholeSupernodes& operator=(const WholeSupernodes&) = delete;
};

// The factor keeps its supernodes' diagonal blocks without their upper triangles (every one but the
// top of a large factor's tree): its solutions are bit for bit those of the factor holding every
// supernode whole, on supernodes of one column, of many, node blocks and a large factor's top
// beside its subtrees; for one solve and several sets, A's values kept and given away, new values
// on the same pattern, and a second factor on the kept analysis. A dense block of n unknowns (one
// supernode) stores n(n + 1)/2 values instead of n², unknowns alone n either way (the memory report
// counting n(n - 1)/2 unused when whole); A·x = b; and the library's numeric phase, chosen after the
// analysis, still factorises.
TEST(SparseCholesky, TheFactorWithoutUpperTrianglesKeepsTheBitsOfWholeSupernodes)
{
    struct System : NamedSystem {
        double stored = 0.0;   // values the factor stores without the triangles (0: not known by hand)
        double whole = 0.0;    // and with them
    };
    std::mt19937 gen(6151);
    std::vector<System> systems;
    auto add = [&](const char* name, const Dense& a, double stored = 0.0, double whole = 0.0) {
        System s;
        s.name = name;
        ToSparse(a, s.p, s.values);
        s.stored = stored;
        s.whole = whole;
        systems.push_back(std::move(s));
    };
    add("unknowns alone", FromEdges(40, {}, gen), 40.0, 40.0);
    for (const Shape& shape : Shapes()) {
        if (std::string(shape.name) == "dense block") add(shape.name, FromEdges(shape.n, shape.edges, gen), 60.0 * 61.0 / 2.0, 3600.0);
        else add(shape.name, FromEdges(shape.n, shape.edges, gen));
    }
    add("random sparse", RandomSparse(1500, gen));
    {
        const LargeRaft raft(110);   // a large factor: its top factorised in place on the threads
        System s;
        static_cast<NamedSystem&>(s) = {"raft, node blocks", raft.sys.Pattern(), raft.sys.BaseValues(), raft.groups, raft.xyz};
        systems.push_back(std::move(s));
    }
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const std::vector<int> widths = {1, 16, 3};
    for (const System& s : systems) {
        SCOPED_TRACE(s.name);
        const size_t n = static_cast<size_t>(s.p.n);
        std::vector<std::vector<double>> b;
        for (int w : widths) {
            b.emplace_back(n * static_cast<size_t>(w));
            for (double& v : b.back()) v = u(gen);
        }
        // Per layout: the solutions of each set alone and of the sets together, for A then for 2·A
        // (given away); and the values stored.
        struct Run {
            std::vector<std::vector<double>> x;
            double stored = 0.0;
            double unused = 0.0;   // the memory report's unused upper triangles, in values
        };
        auto run = [&](bool whole) {
            std::unique_ptr<WholeSupernodes> laid(whole ? new WholeSupernodes : nullptr);
            SparseCholesky::ForgetAnalyses();
            Run out;
            SparseCholesky chol;
            chol.SetThreads(3);
            if (!s.xyz.empty()) chol.SetNodeCoordinates(s.xyz);
            std::string err;
            int64_t bad = -1;
            EXPECT_TRUE(chol.Analyze(s.p, &err, s.groups.empty() ? nullptr : &s.groups)) << err;
            out.stored = chol.StoredValues();
            const SparseCholesky::HeldParts held = chol.HeldBytes();
            EXPECT_EQ(held.stored, 8.0 * out.stored);
            out.unused = held.unusedTriangles / 8.0;
            for (int round = 0; round < 2; ++round) {
                if (round == 0) {
                    EXPECT_TRUE(chol.Factorize(s.values, bad, &err)) << err;
                } else {
                    std::vector<double> twice(s.values);
                    for (double& v : twice) v *= 2.0;
                    EXPECT_TRUE(chol.Factorize(std::move(twice), bad, &err)) << err;
                }
                for (size_t k = 0; k < widths.size(); ++k) {
                    out.x.emplace_back(b[k].size());
                    EXPECT_TRUE(chol.Solve(b[k].data(), out.x.back().data(), widths[k], &err)) << err;
                }
                std::vector<std::vector<double>> together = b;
                std::vector<std::pair<double*, int>> sets;
                for (size_t k = 0; k < widths.size(); ++k) sets.push_back({together[k].data(), widths[k]});
                EXPECT_TRUE(chol.Solve(sets, &err)) << err;
                for (std::vector<double>& x : together) out.x.push_back(std::move(x));
            }
            {   // a second factor of the pattern takes the kept analysis and its entry places
                const int64_t reused = SparseCholesky::AnalysesReused();
                SparseCholesky again;
                again.SetThreads(3);
                if (!s.xyz.empty()) again.SetNodeCoordinates(s.xyz);
                std::vector<double> x(b[0].size());
                EXPECT_TRUE(again.Analyze(s.p, &err, s.groups.empty() ? nullptr : &s.groups)) << err;
                EXPECT_EQ(SparseCholesky::AnalysesReused(), reused + 1);
                EXPECT_TRUE(again.Factorize(s.values, bad, &err)) << err;
                EXPECT_TRUE(again.Solve(b[0].data(), x.data(), widths[0], &err)) << err;
                EXPECT_EQ(x, out.x[0]);
            }
            if (!whole) {
                // The library's numeric phase lays the values out its own way.
                chol.SetNumeric(SparseCholesky::Numeric::Library);
                std::vector<double> x(b[1].size());
                EXPECT_TRUE(chol.Factorize(s.values, bad, &err)) << err;
                EXPECT_TRUE(chol.Solve(b[1].data(), x.data(), widths[1], &err)) << err;
                EXPECT_LT(RelativeDifference(out.x[1], x), 1e-10);
            }
            return out;
        };
        const Run whole = run(true), packed = run(false);
        ASSERT_EQ(packed.x.size(), whole.x.size());
        for (size_t k = 0; k < whole.x.size(); ++k) EXPECT_EQ(packed.x[k], whole.x[k]) << "solution " << k;
        EXPECT_LE(packed.stored, whole.stored);
        // The two layouts differ by the upper triangles of the supernodes only the first lays whole.
        EXPECT_EQ(whole.stored - packed.stored, whole.unused - packed.unused);
        if (s.stored > 0.0) {
            EXPECT_EQ(packed.stored, s.stored);
            EXPECT_EQ(whole.stored, s.whole);
            EXPECT_EQ(packed.unused, 0.0);
            EXPECT_EQ(whole.unused, s.whole - s.stored);
        }
        // A·x = b for every column of the first round.
        std::vector<double> r(n);
        for (size_t k = 0; k < widths.size(); ++k)
            for (int c = 0; c < widths[k]; ++c) {
                s.p.Multiply(s.values.data(), packed.x[k].data() + c * n, r.data());
                const double scale = std::max(1.0, MaxAbs(packed.x[k]));
                for (size_t i = 0; i < n; ++i) ASSERT_NEAR(r[i], b[k][c * n + i], 1e-9 * scale) << "set " << k << ", column " << c;
            }
    }
}

/// The whole supernodes' pages brought in after A's values however small these are, while it lives.
class TopAfterValues {
public:
    TopAfterValues() { SparseCholesky::TopAfterValuesFrom(0); }
    ~TopAfterValues() { SparseCholesky::TopAfterValuesFrom(size_t{64} << 20); }
    TopAfterValues(const TopAfterValues&) = delete;
    TopAfterValues& operator=(const TopAfterValues&) = delete;
};

// A large fresh factor's top (its supernodes laid whole) comes into memory once A's values, given away,
// are in the factor, and the pages wholly inside the top's unused upper triangles never: the solution is bit
// for bit that of the factor whose pages all came in beside the analysis, on one and four threads (where
// the pages all came in, the memory report counts those pages in memory), and A·x = b.
TEST(SparseCholesky, TheTopComesInAfterAsValuesAndItsUnusedTrianglesNever)
{
    const LargeRaft raft(200);
    const size_t n = raft.rhs.size();
    for (int threads : {1, 4}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        struct Run {
            std::vector<double> x;
            SparseCholesky::HeldParts held;
        };
        auto run = [&](bool after) {
            std::unique_ptr<TopAfterValues> hold(after ? new TopAfterValues : nullptr);
            SparseCholesky::ForgetAnalyses();
            SparseCholesky::ReleaseKeptMemory();   // a fresh factor's block
            Run out;
            SparseCholesky chol;
            chol.SetThreads(threads);
            chol.SetNodeCoordinates(raft.xyz);
            std::string err;
            int64_t bad = -1;
            EXPECT_TRUE(chol.Analyze(raft.sys.Pattern(), &err, &raft.groups)) << err;
            EXPECT_TRUE(chol.Factorize(std::vector<double>(raft.sys.BaseValues()), bad, &err)) << err;
            out.held = chol.HeldBytes();
            out.x.resize(n);
            EXPECT_TRUE(chol.Solve(raft.rhs.data(), out.x.data(), 1, &err)) << err;
            return out;
        };
        const Run first = run(false), after = run(true);
        EXPECT_EQ(after.x, first.x);
        EXPECT_GT(first.held.unusedInMemory, 0.0);
        EXPECT_LT(first.held.unusedInMemory, first.held.unusedTriangles);
        EXPECT_EQ(after.held.unusedInMemory, 0.0);
        std::vector<double> r(n);
        raft.sys.Pattern().Multiply(raft.sys.BaseValues().data(), after.x.data(), r.data());
        const double scale = std::max(1.0, MaxAbs(raft.rhs));
        for (size_t i = 0; i < n; ++i) ASSERT_NEAR(r[i], raft.rhs[i], 1e-9 * scale) << "equation " << i;
    }
}

// Once A's values, given away, are in the factor, its entry places wait packed in the kept analyses
// (from then on, before the factor is kept alone) and the factor holds them without their entries'
// blocks: the solution has the bits of a factor whose places stay whole, and so have a second
// factorisation of the same object (the places unpacked for it) and a factor of a new analysis of the
// pattern (the kept one, its places packed), on one and four threads; A·x = b.
TEST(SparseCholesky, EntryPlacesPackedBesideTheNumericPhaseServeLaterFactors)
{
    struct Guard {
        ~Guard() { SparseCholesky::PackKeptPlacesFrom(size_t{8} << 20); }
    } guard;
    const LargeRaft raft(110);
    const size_t n = raft.rhs.size();
    std::string err;
    int64_t bad = -1;
    auto analyse = [&](SparseCholesky& chol, int threads) {
        chol.SetThreads(threads);
        chol.SetNodeCoordinates(raft.xyz);
        EXPECT_TRUE(chol.Analyze(raft.sys.Pattern(), &err, &raft.groups)) << err;
    };
    auto factorise = [&](SparseCholesky& chol) {
        EXPECT_TRUE(chol.Factorize(std::vector<double>(raft.sys.BaseValues()), bad, &err)) << err;
    };
    auto solve = [&](SparseCholesky& chol) {
        std::vector<double> x(n);
        EXPECT_TRUE(chol.Solve(raft.rhs.data(), x.data(), 1, &err)) << err;
        return x;
    };
    for (int threads : {1, 4}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        SparseCholesky::PackKeptPlacesFrom(~size_t{0});
        SparseCholesky::ForgetAnalyses();
        std::vector<double> whole;
        {
            SparseCholesky chol;
            analyse(chol, threads);
            const double before = chol.HeldBytes().places;
            factorise(chol);
            EXPECT_EQ(chol.HeldBytes().places, before);   // A's diagonal's places gone, its values by the factor's columns in
            whole = solve(chol);
        }
        SparseCholesky::PackKeptPlacesFrom(0);
        SparseCholesky::ForgetAnalyses();
        SparseCholesky chol;
        analyse(chol, threads);
        const double before = chol.HeldBytes().places;
        EXPECT_EQ(SparseCholesky::PackedPlacesBytes(), 0u);
        factorise(chol);
        EXPECT_LT(chol.HeldBytes().places, before);
        EXPECT_GT(SparseCholesky::PackedPlacesBytes(), 0u);
        EXPECT_EQ(solve(chol), whole);
        factorise(chol);
        EXPECT_EQ(solve(chol), whole);
        const int64_t reused = SparseCholesky::AnalysesReused();
        SparseCholesky again;
        analyse(again, threads);
        EXPECT_EQ(SparseCholesky::AnalysesReused(), reused + 1);
        factorise(again);
        EXPECT_EQ(solve(again), whole);
        std::vector<double> r(n);
        raft.sys.Pattern().Multiply(raft.sys.BaseValues().data(), whole.data(), r.data());
        const double scale = std::max(1.0, MaxAbs(raft.rhs));
        for (size_t i = 0; i < n; ++i) ASSERT_NEAR(r[i], raft.rhs[i], 1e-9 * scale) << "equation " << i;
    }
}

int ProcessThreads()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return -1;
}

// This program links the engine without setting the BLAS's threads: the pool the BLAS started as it
// loaded (before main) is already stopped, and stays so after factorisations, so stopping it once more
// ends no thread.
// A dense matrix of two nodes of three equations is one supernode of six columns and six rows: the
// permutation (6) and the supernodes' bounds (3 arrays of 2) in 64 bits, the six rows in 32. Both
// numeric phases read those rows: x = 1 for b = A·1.
TEST(SparseCholesky, TheSymbolicFactorHoldsItsRowsIn32Bits)
{
    const int n = 6;
    Dense d;
    d.n = n;
    d.a.assign(static_cast<size_t>(n) * n, 1.0);
    for (int i = 0; i < n; ++i) d(i, i) = n + 1.0;
    SymmetricPattern p;
    std::vector<double> v;
    ToSparse(d, p, v);
    const std::vector<int64_t> groups = {0, 0, 0, 1, 1, 1};
    const std::vector<double> b(n, 2.0 * n);   // every row: n + 1 + (n - 1)
    SparseCholesky::ForgetAnalyses();
    SparseCholesky chol;
    std::string err;
    ASSERT_TRUE(chol.Analyze(p, &err, &groups)) << err;
    EXPECT_EQ(chol.SupernodeCount(), 1);
    EXPECT_EQ(chol.HeldBytes().symbolic, 8.0 * (n + 3 * 2) + 4.0 * n);
    for (SparseCholesky::Numeric numeric : {SparseCholesky::Numeric::Own, SparseCholesky::Numeric::Library}) {
        chol.SetNumeric(numeric);
        int64_t bad = -1;
        ASSERT_TRUE(chol.Factorize(v, bad, &err)) << err;
        std::vector<double> x(n);
        ASSERT_TRUE(chol.Solve(b.data(), x.data(), 1, &err)) << err;
        for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], 1.0, 1e-14) << "unknown " << i;
    }
    SparseCholesky::ForgetAnalyses();
}

TEST(SparseCholesky, LeavesNoIdleBlasPoolInAProgramThatSetNothing)
{
    if (std::getenv("OPENBLAS_NUM_THREADS") != nullptr) GTEST_SKIP() << "the BLAS's threads were chosen";
    SparseCholesky f;
    (void)f;
    EXPECT_EQ(openblas_get_num_threads(), 1);
    // A thread joined by an earlier test may still be counted for a moment: take the count once it stops
    // falling (no thread of the BLAS's pool ends before the shutdown below).
    int before = ProcessThreads();
    for (int i = 0; i < 200 && before > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const int now = ProcessThreads();
        if (now == before) break;
        before = now;
    }
    ASSERT_GT(before, 0);
    blas_thread_shutdown_();
    EXPECT_EQ(ProcessThreads(), before);
}

}  // namespace
