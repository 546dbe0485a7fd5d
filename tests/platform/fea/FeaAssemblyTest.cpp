// The system's pattern and stiffness formed on several threads: the same bits on any thread count,
// every element added once (springs against a rigid lift, each beam's own term), and the first bad
// plate the one reported.

#include "FeaTestKit.h"
#include "fea/FeaSystem.h"
#include "fea/KeywordParser.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using qelfea::FeaSystem;

/// Sets VEZA_THREADS for its lifetime.
struct Threads {
    explicit Threads(int n)
    {
        const char* old = std::getenv("VEZA_THREADS");
        had = old != nullptr;
        if (had) kept = old;
        ::setenv("VEZA_THREADS", std::to_string(n).c_str(), 1);
    }
    ~Threads()
    {
        if (had) ::setenv("VEZA_THREADS", kept.c_str(), 1);
        else ::unsetenv("VEZA_THREADS");
    }
    bool had = false;
    std::string kept;
};

constexpr int kN = 66;   // 67 × 67 nodes: enough for the work to be split

/// A raft of kN × kN plates on springs k = 1000 + node number; the nodes of the last row are
/// linked to nodes of the first (so elements reach across the whole numbering); with beams, one
/// along every row of nodes but the linked one (their matrices outgrow the copies kept at once).
std::string RaftText(bool beams, const std::string& extraPlates = "")
{
    featest::Deck d;
    d.sections << "1  P=6.0000E-01,2.0000E-01,4.5000E-03,1.6300E-02,0.0000E+00,0.0000E+00\n";
    const featest::PlateMesh m = featest::AddPlateMesh(d, kN, kN, 33.0, 33.0, 0.5);
    d.plates << extraPlates;
    for (int n = 1; n <= d.NodeCount(); ++n) d.VerticalSpring(n, n, 1000.0 + n);
    d.extra << "*RIGIDLINK\n";
    for (int i = 0; i <= kN; ++i) d.extra << m.Node(i, kN) << " N=" << m.Node((i * 7) % (kN + 1), 0) << " R=0,0,1,1,1,0\n";
    d.extra << "\n";
    if (beams) {
        int f = 0;
        for (int j = 0; j < kN; ++j)
            for (int i = 0; i < kN; ++i)
                d.frames << ++f << " T=BEAM CS=7 N=" << m.Node(i, j) << "," << m.Node(i + 1, j)
                         << " M=1 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n";
    }
    d.AddCase("Dead");
    return d.Text();
}

struct Built {
    qelfea::FeaModel model;
    qelfea::ElementCache cache;
    FeaSystem sys;
};

std::unique_ptr<Built> Build(const std::string& text, int threads)
{
    Threads t(threads);
    auto b = std::make_unique<Built>();
    qelfea::ParseKeywordText(text, "raft.dat", b->model);
    qelfea::FeaLog log;
    b->sys.Build(b->model, INT_MAX, true, b->cache, log);
    return b;
}

/// A system built with the ordering's input taken beside it, as the factor's analysis takes it.
struct BuiltWithOrdering : Built {
    qelfea::EquationNodeList groups;
    qelfea::NodeXyzList xyz;
    qelfea::NodeAdjacency graph;
};

std::unique_ptr<BuiltWithOrdering> BuildTakingOrdering(const std::string& text, int threads)
{
    Threads t(threads);
    auto b = std::make_unique<BuiltWithOrdering>();
    qelfea::ParseKeywordText(text, "raft.dat", b->model);
    qelfea::FeaLog log;
    b->sys.Build(b->model, INT_MAX, true, b->cache, log, [&] { b->sys.TakeOrderingInput(b->groups, b->xyz, b->graph); });
    return b;
}

/// Equation of dof k of node position n (-1 without one of its own).
int64_t EquationOf(const FeaSystem& sys, int n, int k)
{
    const qelfea::DofTerms terms = sys.TermsOf(static_cast<int64_t>(n) * 6 + k);
    const qelfea::DofTerm *b = terms.begin(), *e = terms.end();
    return e - b == 1 && b->coef == 1.0 && sys.EquationNodes()[static_cast<size_t>(b->eq)] == n ? b->eq : -1;
}

TEST(FeaAssembly, SameBitsOnAnyThreadCount)
{
    const std::string text = RaftText(true);
    const auto one = Build(text, 1);
    ASSERT_GT(one->model.nodes.size(), 4096u);
    const auto& p1 = one->sys.Pattern();
    const auto& v1 = one->sys.BaseValues();
    for (int threads : {2, 3, 8, 13}) {
        const auto other = Build(text, threads);
        const auto& p = other->sys.Pattern();
        EXPECT_EQ(p.colStart, p1.colStart) << threads << " threads";
        EXPECT_EQ(p.rowIndex, p1.rowIndex) << threads << " threads";
        ASSERT_EQ(other->sys.BaseValues().size(), v1.size());
        EXPECT_EQ(std::memcmp(other->sys.BaseValues().data(), v1.data(), v1.size() * sizeof(double)), 0)
            << threads << " threads";
    }
}

// Without links, a flat raft of more nodes than one piece numbers uz, rx, ry of every node in turn,
// pieces of nodes side by side: three equations a node, each dof its own term, on any thread count.
TEST(FeaAssembly, NumberingInPiecesIsNodeByNode)
{
    constexpr int kCells = 130;   // 131 × 131 nodes
    featest::Deck d;
    featest::AddPlateMesh(d, kCells, kCells, 65.0, 65.0, 0.5);
    for (int n = 1; n <= d.NodeCount(); ++n) d.VerticalSpring(n, n, 1000.0);
    d.AddCase("Dead");
    const std::string text = d.Text();
    for (int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        const auto b = Build(text, threads);
        const FeaSystem& sys = b->sys;
        const int nn = static_cast<int>(b->model.nodes.size());
        ASSERT_GT(nn, 1 << 14);
        ASSERT_EQ(sys.EquationCount(), 3 * static_cast<int64_t>(nn));
        for (int n = 0; n < nn; ++n)
            for (int k = 0; k < 6; ++k) {
                const qelfea::DofTerms terms = sys.TermsOf(static_cast<int64_t>(n) * 6 + k);
                const qelfea::DofTerm *t0 = terms.begin(), *t1 = terms.end();
                if (k == 0 || k == 1 || k == 5) {
                    ASSERT_EQ(t1 - t0, 0) << "node " << n << " dof " << k;
                } else {
                    ASSERT_EQ(t1 - t0, 1) << "node " << n << " dof " << k;
                    ASSERT_EQ(t0->eq, 3 * static_cast<int64_t>(n) + (k - 2)) << "node " << n << " dof " << k;
                    ASSERT_EQ(t0->coef, 1.0);
                }
            }
    }
}

// A flat grid without links: column 3n + d (uz, rx, ry of node n) holds the three equations of each
// node below n in a plate with it, then node n's own up to the column, ascending; built on eight
// threads after another system's blocks were freed, so an entry not written shows.
TEST(FeaAssembly, GridPatternIsItsClosedForm)
{
    constexpr int kCells = 130;   // 131 × 131 nodes
    featest::Deck d;
    featest::AddPlateMesh(d, kCells, kCells, 65.0, 65.0, 0.5);
    for (int n = 1; n <= d.NodeCount(); ++n) d.VerticalSpring(n, n, 1000.0);
    d.AddCase("Dead");
    Build(RaftText(true), 8).reset();
    const auto b = Build(d.Text(), 8);
    const auto& p = b->sys.Pattern();
    constexpr int w = kCells + 1;
    std::vector<int64_t> colStart{0}, rows;
    for (int n = 0; n < w * w; ++n)
        for (int k = 0; k < 3; ++k) {
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di) {
                    const int i = n % w + di, j = n / w + dj;
                    const int m = i + j * w;
                    if (i < 0 || i >= w || j < 0 || j >= w || m >= n) continue;
                    for (int r = 0; r < 3; ++r) rows.push_back(3 * int64_t{m} + r);
                }
            for (int r = 0; r <= k; ++r) rows.push_back(3 * int64_t{n} + r);
            colStart.push_back(static_cast<int64_t>(rows.size()));
        }
    ASSERT_EQ(std::vector<int64_t>(p.colStart.begin(), p.colStart.end()), colStart);
    ASSERT_EQ(p.rowIndex.size(), rows.size());
    for (size_t e = 0; e < rows.size(); ++e) ASSERT_EQ(p.rowIndex[e], rows[e]) << "entry " << e;
}

// The nodes' numbering handed to the ordering with the graph, on a grid of more nodes than one
// piece with every 97th node held in every dof: the free nodes in turn, three equations each.
TEST(FeaAssembly, OrderingNodesSkipHeldNodesAcrossPieces)
{
    constexpr int kCells = 130;   // 131 × 131 nodes
    featest::Deck d;
    featest::AddPlateMesh(d, kCells, kCells, 65.0, 65.0, 0.5);
    for (int n = 1; n <= d.NodeCount(); ++n) d.VerticalSpring(n, n, 1000.0);
    for (int n = 1; n <= d.NodeCount(); n += 97) d.Support(n, "1,1,1,1,1,1");
    d.AddCase("Dead");
    const auto b = BuildTakingOrdering(d.Text(), 8);
    const FeaSystem& sys = b->sys;
    const qelfea::EquationNodeList& groups = b->groups;
    const qelfea::NodeAdjacency& graph = b->graph;
    const int nn = d.NodeCount();
    ASSERT_GT(nn, 1 << 14);
    std::vector<int> freeNodes;
    for (int n = 0; n < nn; ++n)
        if (n % 97 != 0) freeNodes.push_back(n);
    const size_t g = freeNodes.size();
    ASSERT_EQ(sys.EquationCount(), 3 * static_cast<int64_t>(g));
    ASSERT_EQ(graph.xadj.size(), g + 1);
    ASSERT_EQ(graph.first.size(), g + 1);
    ASSERT_EQ(graph.weight.size(), g);
    ASSERT_EQ(graph.groupOf.size(), 3 * g);
    for (size_t v = 0; v < g; ++v) {
        ASSERT_EQ(graph.first[v], 3 * static_cast<int64_t>(v)) << "node " << v;
        ASSERT_EQ(graph.weight[v], 3) << "node " << v;
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(graph.groupOf[3 * v + k], static_cast<int32_t>(v)) << "node " << v;
            ASSERT_EQ(groups[3 * v + k], freeNodes[v]) << "node " << v;
        }
    }
    ASSERT_EQ(graph.first[g], 3 * static_cast<int64_t>(g));
}

// The raft's last row of nodes is linked to its first (slave (i, kN) to master (7i mod (kN + 1), 0)),
// so a plate of the last cell row joins its two nodes below the slaves to both masters, nodes at the
// other end of the numbering; a spring joins nodes 75 and 3000. The slaves have no equations: the
// graph's nodes are the other nodes in order, uz, rx, ry each, and column 3v + d holds the three
// equations of every node below v that v meets, then v's own up to d.
TEST(FeaAssembly, LinkedRaftPatternAndGraphAreTheirClosedForm)
{
    std::string text = RaftText(false);
    text.insert(text.find("*SPRING\n") + 8, "90001 T=0 N=75,3000 K=500.000000 DIR=0,0,1 G=1 L=1 TWR=1\n");
    constexpr int w = kN + 1;
    const int vertices = w * kN;   // node (i, j) of the rows below the last is vertex i + j w
    auto vertex = [](int i, int j) { return i + j * w; };
    std::vector<std::set<int>> want(static_cast<size_t>(vertices));
    auto join = [&](int a, int b) {
        if (a == b) return;
        want[static_cast<size_t>(a)].insert(b);
        want[static_cast<size_t>(b)].insert(a);
    };
    for (int j = 0; j < kN; ++j)
        for (int i = 0; i < w; ++i)
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di)
                    if (i + di >= 0 && i + di < w && j + dj >= 0 && j + dj < kN) join(vertex(i, j), vertex(i + di, j + dj));
    for (int c = 0; c < kN; ++c) {
        const int cell[4] = {vertex(c, kN - 1), vertex(c + 1, kN - 1), vertex((7 * c) % w, 0), vertex((7 * (c + 1)) % w, 0)};
        for (int a : cell)
            for (int b : cell) join(a, b);
    }
    join(vertex(74 % w, 74 / w), vertex(2999 % w, 2999 / w));
    std::vector<int64_t> colStart{0}, rows;
    for (int v = 0; v < vertices; ++v)
        for (int d = 0; d < 3; ++d) {
            for (int u : want[static_cast<size_t>(v)])
                if (u < v)
                    for (int r = 0; r < 3; ++r) rows.push_back(3 * int64_t{u} + r);
            for (int r = 0; r <= d; ++r) rows.push_back(3 * int64_t{v} + r);
            colStart.push_back(static_cast<int64_t>(rows.size()));
        }
    for (int threads : {3, 8}) {
        SCOPED_TRACE(threads);
        const auto b = BuildTakingOrdering(text, threads);
        const qelfea::FeaModel& model = b->model;
        ASSERT_EQ(model.nodes.size(), static_cast<size_t>(w * w));
        for (int p = 0; p < w * w; ++p) ASSERT_EQ(model.nodes[static_cast<size_t>(p)].number, p + 1);
        const qelfea::NodeAdjacency& graph = b->graph;
        const qelfea::SymmetricPattern& p = b->sys.Pattern();
        ASSERT_EQ(std::vector<int64_t>(p.colStart.begin(), p.colStart.end()), colStart);
        ASSERT_EQ(p.rowIndex.size(), rows.size());
        for (size_t e = 0; e < rows.size(); ++e) ASSERT_EQ(p.rowIndex[e], rows[e]) << "entry " << e;
        ASSERT_EQ(graph.xadj.size(), static_cast<size_t>(vertices) + 1);
        ASSERT_EQ(graph.xadj[0], 0);
        ASSERT_EQ(graph.adjncy.size(), static_cast<size_t>(graph.xadj.back()));
        for (int v = 0; v < vertices; ++v)
            ASSERT_EQ(std::vector<int>(graph.adjncy.begin() + graph.xadj[v], graph.adjncy.begin() + graph.xadj[v + 1]),
                      std::vector<int>(want[v].begin(), want[v].end())) << "node " << v;
    }
}

// Lifting every node by 1 strains the springs alone: K·u is k at each free node, and at a master
// its slaves' k on uz, k·dy on rx and -k·dx on ry (uz_s = uz_m + rx·dy - ry·dx).
TEST(FeaAssembly, RigidLiftLoadsTheSpringsOnly)
{
    for (bool beams : {false, true}) {
        const auto b = Build(RaftText(beams), 8);
        const FeaSystem& sys = b->sys;
        const qelfea::FeaModel& m = b->model;
        const size_t nn = m.nodes.size();
        std::vector<double> u(static_cast<size_t>(sys.EquationCount()), 0.0), y(u.size());
        std::vector<double> want(u.size(), 0.0);
        for (size_t n = 0; n < nn; ++n) {
            const int64_t e = EquationOf(sys, static_cast<int>(n), 2);
            if (e >= 0) {
                u[static_cast<size_t>(e)] = 1.0;
                want[static_cast<size_t>(e)] += 1000.0 + m.nodes[n].number;
            }
        }
        for (const qelfea::FeaRigidLink& l : m.rigidLinks) {
            const double k = 1000.0 + m.nodes[l.slave].number;
            const double dx = m.nodes[l.slave].xyz.x - m.nodes[l.master].xyz.x;
            const double dy = m.nodes[l.slave].xyz.y - m.nodes[l.master].xyz.y;
            want[static_cast<size_t>(EquationOf(sys, l.master, 2))] += k;
            want[static_cast<size_t>(EquationOf(sys, l.master, 3))] += k * dy;
            want[static_cast<size_t>(EquationOf(sys, l.master, 4))] -= k * dx;
        }
        sys.Pattern().Multiply(sys.BaseValues().data(), u.data(), y.data());
        for (size_t e = 0; e < y.size(); ++e)
            ASSERT_NEAR(y[e], want[e], 1e-6 * (1.0 + std::fabs(want[e]))) << sys.DescribeEquation(static_cast<int64_t>(e))
                                                                          << (beams ? " with beams" : "");
    }
}

// The uz-uz term between a beam's ends is the plates' plus the beam's own, once.
TEST(FeaAssembly, EveryBeamAddedOnce)
{
    const auto with = Build(RaftText(true), 8);
    const auto without = Build(RaftText(false), 8);
    const FeaSystem& sw = with->sys;
    ASSERT_EQ(sw.Pattern().rowIndex, without->sys.Pattern().rowIndex);
    ASSERT_GT(with->model.frames.size() * 144 * sizeof(double), FeaSystem::kCopiedBytes);
    for (size_t i = 0; i < with->model.frames.size(); ++i) {
        const qelfea::FeaFrame& f = with->model.frames[i];
        qelfea::ElementMatrix k;
        std::string err;
        ASSERT_TRUE(qelfea::FrameStiffness(sw.MakeFrameInput(static_cast<int>(i)), k, &err)) << err;
        const int64_t a = EquationOf(sw, f.node[0], 2), c = EquationOf(sw, f.node[1], 2);
        ASSERT_TRUE(a >= 0 && c >= 0);
        const int64_t pos = sw.Pattern().Find(std::min(a, c), std::max(a, c));
        ASSERT_GE(pos, 0);
        const double beam = sw.BaseValues()[static_cast<size_t>(pos)] - without->sys.BaseValues()[static_cast<size_t>(pos)];
        ASSERT_NEAR(beam, k(2, 8), 1e-9 * std::fabs(without->sys.BaseValues()[static_cast<size_t>(pos)])) << "beam " << f.number;
    }
}

// Two flat plates (four nodes in a row) after the mesh: the first of them in the file is named,
// whatever the threads.
TEST(FeaAssembly, FirstBadPlateIsTheOneReported)
{
    const std::string bad = "90002 T=PLATE N=1,2,3,4 M=1 H=0.5 L=1 TWR=1\n90001 T=PLATE N=5,6,7,8 M=1 H=0.5 L=1 TWR=1\n";
    const std::string text = RaftText(false, bad);
    for (int threads : {1, 8}) {
        Threads t(threads);
        qelfea::FeaModel model;
        qelfea::ParseKeywordText(text, "raft.dat", model);
        qelfea::ElementCache cache;
        FeaSystem sys;
        qelfea::FeaLog log;
        try {
            sys.Build(model, INT_MAX, true, cache, log);
            ADD_FAILURE() << "flat plates accepted";
        } catch (const qelfea::FeaInputError& e) {
            EXPECT_NE(std::string(e.what()).find("plate 90002 "), std::string::npos) << e.what();
        }
    }
}

// The raft's plates are all of one shape; three more over its first cells, of two other thicknesses:
// three shapes formed, every other plate a hit, on any thread count.
TEST(FeaAssembly, EachPlateShapeIsFormedOnce)
{
    const std::string extra = "90001 T=PLATE N=1,2,69,68 M=1 H=0.6 L=1 TWR=1\n"
                              "90002 T=PLATE N=2,3,70,69 M=1 H=0.7 L=1 TWR=1\n"
                              "90003 T=PLATE N=3,4,71,70 M=1 H=0.6 L=1 TWR=1\n";
    const std::string text = RaftText(false, extra);
    for (int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        const auto b = Build(text, threads);
        EXPECT_EQ(b->cache.Misses(), 3u);
        EXPECT_EQ(b->cache.Hits(), static_cast<size_t>(kN * kN + 3 - 3));
    }
}

// The node graph the assembly hands the ordering is the pattern's: the nodes with equations in the
// order of their equations, two of them joined where a column of one holds an equation of the other.
// The raft's links reach across the numbering; a node held in every dof has no equation, and a
// spring joins two nodes far apart.
TEST(FeaAssembly, OrderingGraphIsThePatternsNodeGraph)
{
    std::string text = RaftText(true);
    text.insert(text.find("*CONSTRAINT\n") + 12, "70 R=1,1,1,1,1,1 G=1\n");
    text.insert(text.find("*SPRING\n") + 8, "90001 T=0 N=75,3000 K=500.000000 DIR=0,0,1 G=1 L=1 TWR=1\n");
    for (int threads : {2, 8}) {
        SCOPED_TRACE(threads);
        const auto b = BuildTakingOrdering(text, threads);
        const qelfea::FeaModel& model = b->model;
        const qelfea::EquationNodeList& groups = b->groups;
        const qelfea::NodeAdjacency& graph = b->graph;
        const qelfea::SymmetricPattern& p = b->sys.Pattern();
        ASSERT_EQ(static_cast<int64_t>(groups.size()), p.n);
        std::vector<int> vertexOf(groups.size());
        int vertices = 0;
        for (size_t e = 0; e < groups.size(); ++e) vertexOf[e] = e > 0 && groups[e] == groups[e - 1] ? vertices - 1 : vertices++;
        ASSERT_EQ(vertices + 1, static_cast<int>(model.nodes.size()) - (kN + 1));   // the links' slaves and the held node
        std::vector<std::set<int>> want(static_cast<size_t>(vertices));
        for (int64_t j = 0; j < p.n; ++j)
            for (int64_t q = p.colStart[j]; q < p.colStart[j + 1]; ++q) {
                const int a = vertexOf[static_cast<size_t>(p.rowIndex[q])], b = vertexOf[static_cast<size_t>(j)];
                if (a == b) continue;
                want[static_cast<size_t>(a)].insert(b);
                want[static_cast<size_t>(b)].insert(a);
            }
        ASSERT_EQ(graph.xadj.size(), static_cast<size_t>(vertices) + 1);
        ASSERT_EQ(graph.xadj[0], 0);
        // The groups' numbering handed with the graph is the groups' own.
        ASSERT_EQ(graph.groupOf.size(), groups.size());
        ASSERT_EQ(graph.first.size(), static_cast<size_t>(vertices) + 1);
        ASSERT_EQ(graph.weight.size(), static_cast<size_t>(vertices));
        for (size_t e = 0; e < groups.size(); ++e) {
            ASSERT_EQ(graph.groupOf[e], vertexOf[e]) << "equation " << e;
            if (e == 0 || vertexOf[e] != vertexOf[e - 1]) ASSERT_EQ(graph.first[static_cast<size_t>(vertexOf[e])], static_cast<int64_t>(e));
        }
        ASSERT_EQ(graph.first.back(), p.n);
        for (int v = 0; v < vertices; ++v) ASSERT_EQ(graph.weight[v], graph.first[v + 1] - graph.first[v]) << "node " << v;
        ASSERT_EQ(graph.adjncy.size(), static_cast<size_t>(graph.xadj.back()));
        for (int v = 0; v < vertices; ++v)
            ASSERT_EQ(std::vector<int>(graph.adjncy.begin() + graph.xadj[v], graph.adjncy.begin() + graph.xadj[v + 1]),
                      std::vector<int>(want[v].begin(), want[v].end())) << "node " << v;
    }
}

}  // namespace
