// Results of the cases, recovered side by side: the same on one thread and on eight, each case's
// own (linear cases scale with their loads) and in equilibrium with the loads.

#include "FeaTestKit.h"
#include "fea/SparseCholesky.h"

#include <cstdlib>
#include <string>

namespace {

/// Runs under VEZA_THREADS=threads, the variable put back after.
std::unique_ptr<qelfea::FeaAnalysis> SolveOn(const std::string& text, const std::string& name, int threads)
{
    const char* old = std::getenv("VEZA_THREADS");
    const std::string kept = old ? old : "";
    ::setenv("VEZA_THREADS", std::to_string(threads).c_str(), 1);
    auto a = featest::Solve(text, name);
    if (old) ::setenv("VEZA_THREADS", kept.c_str(), 1);
    else ::unsetenv("VEZA_THREADS");
    return a;
}

}  // namespace

// A 6 × 4 raft on springs, held at two corners, a beam line loaded along its length, a post-cast
// strip of level 2: cases 1-5 carry k times the loads of case 1, case 6 the same loads on the
// partial (first-stage) system.
TEST(FeaRecovery, CasesRecoveredSideBySideMatchOneThreadAndScaleWithTheirLoads)
{
    featest::Deck d;
    d.sections << "1  P=1.6000E-01,2.1333E-03,2.1333E-03,3.6096E-03,0.0000E+00,0.0000E+00\n";
    featest::PlateMesh m{6, 4, 6.0, 4.0};
    for (int j = 0; j <= m.ny; ++j)
        for (int i = 0; i <= m.nx; ++i) d.AddNode(m.X(i), m.Y(j));
    int e = 0;
    for (int j = 0; j < m.ny; ++j)
        for (int i = 0; i < m.nx; ++i)
            d.Plate(++e, {m.Node(i, j), m.Node(i + 1, j), m.Node(i + 1, j + 1), m.Node(i, j + 1)}, 0.4, i == 3 ? 2 : 1);
    for (int j = 0; j <= m.ny; ++j)
        for (int i = 0; i <= m.nx; ++i) d.VerticalSpring(m.Node(i, j), m.Node(i, j), 20000.0 * m.Area(i, j));
    d.Support(m.Node(0, 0), "1,1,1,1,1,1");
    d.Support(m.Node(6, 4), "1,1,1,1,1,1");
    for (int i = 0; i < m.nx; ++i)
        d.frames << i + 1 << " T=BEAM CS=7 N=" << m.Node(i, 2) << "," << m.Node(i + 1, 2)
                 << " M=1 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n";
    const double q = 12.0, p1 = 150.0, p2 = 80.0;   // kN/m on the beams, kN at two nodes
    for (int k = 1; k <= 6; ++k) {
        const int lc = d.AddCase("Case" + std::to_string(k), k == 6);
        const double f = k == 6 ? 1.0 : k;
        d.NodeLoad(lc, m.Node(1, 1), -f * p1);
        d.NodeLoad(lc, m.Node(5, 3), -f * p2, 0.0, 20.0 * f);
        for (int i = 1; i <= m.nx; ++i) {
            char line[128];
            std::snprintf(line, sizeof line, "%d T=UNILOAD DIR=GZ F=0.0,%.6f,-1.0,%.6f", i, -f * q, -f * q);
            d.FrameLoad(lc, line);
        }
    }
    d.partial = "*PATIAL_ANALYSIS\nLC=6 AE=1\n";
    const std::string text = d.Text();
    auto one = SolveOn(text, "recovery_one", 1);
    auto eight = SolveOn(text, "recovery_eight", 8);
    ASSERT_TRUE(one && eight);
    const double total = p1 + p2 + q * m.a;
    for (int k = 1; k <= 6; ++k) {
        const qelfea::FeaCaseResults& a = one->Case(one->CaseOfId(k));
        const qelfea::FeaCaseResults& b = eight->Case(eight->CaseOfId(k));
        EXPECT_EQ(a.x, b.x) << "case " << k;
        EXPECT_EQ(a.nodeValues, b.nodeValues) << "case " << k;
        EXPECT_EQ(a.springForce, b.springForce) << "case " << k;
        EXPECT_EQ(a.frameForces, b.frameForces) << "case " << k;
        EXPECT_EQ(a.frameReaction, b.frameReaction) << "case " << k;
        EXPECT_EQ(a.reactions, b.reactions) << "case " << k;
        const double f = k == 6 ? 1.0 : k;
        EXPECT_NEAR(featest::UpwardSupport(*eight, k), f * total, 1e-8 * total) << "case " << k;
        if (k == 6) continue;
        // Linear: every result of case k is k times case 1's.
        const qelfea::FeaCaseResults& c1 = eight->Case(eight->CaseOfId(1));
        ASSERT_EQ(b.springForce.size(), c1.springForce.size());
        for (size_t s = 0; s < b.springForce.size(); ++s)
            EXPECT_NEAR(b.springForce[s], k * c1.springForce[s], 1e-9 * total) << "case " << k << " spring " << s;
        for (size_t v = 0; v < b.nodeValues.size(); ++v)
            EXPECT_NEAR(b.nodeValues[v], k * c1.nodeValues[v], 1e-9 * total) << "case " << k << " value " << v;
        for (size_t v = 0; v < b.frameForces.size(); ++v)
            EXPECT_NEAR(b.frameForces[v], k * c1.frameForces[v], 1e-9 * total) << "case " << k << " force " << v;
    }
    // Case 6 was solved on the system without the strip: two systems recovered in one run.
    EXPECT_NE(eight->Case(eight->CaseOfId(1)).system, eight->Case(eight->CaseOfId(6)).system);
}

// A run of one case on several threads works its plates' values out side by side, in blocks of
// plates, each thread then adding them to the nodes of its own range; on one thread they are added
// plate after plate. On a raft of more plates than a block, with a beam line, springs and a held
// corner, eight threads give the bits of one, and the springs and the support carry the load.
TEST(FeaRecovery, OneCaseRunRecoversItsPlatesSideBySideAsInTurn)
{
    const int nx = 257, ny = 256;   // 65,792 plates
    featest::Deck d;
    d.sections << "1  P=1.6000E-01,2.1333E-03,2.1333E-03,3.6096E-03,0.0000E+00,0.0000E+00\n";
    const featest::PlateMesh m = featest::AddPlateMesh(d, nx, ny, 0.25 * nx, 0.25 * ny, 0.5);
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) d.VerticalSpring(m.Node(i, j), m.Node(i, j), 20000.0 * m.Area(i, j));
    d.Support(m.Node(0, 0), "1,1,1,1,1,1");
    for (int i = 0; i < nx; ++i)
        d.frames << i + 1 << " T=BEAM CS=7 N=" << m.Node(i, ny / 2) << "," << m.Node(i + 1, ny / 2)
                 << " M=1 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n";
    const int lc = d.AddCase("Case1");
    d.NodeLoad(lc, m.Node(40, 30), -900.0);
    d.NodeLoad(lc, m.Node(200, 220), -650.0, 35.0, -20.0);
    d.NodeLoad(lc, m.Node(nx, ny), -120.0);
    const std::string text = d.Text();
    auto eight = SolveOn(text, "recovery_alone_eight", 8);
    auto one = SolveOn(text, "recovery_alone_one", 1);
    ASSERT_TRUE(eight && one);
    const qelfea::FeaCaseResults& a = eight->Case(eight->CaseOfId(1));
    const qelfea::FeaCaseResults& b = one->Case(one->CaseOfId(1));
    ASSERT_EQ(a.nodeValues.size(), static_cast<size_t>((nx + 1) * (ny + 1)) * 5);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.nodeValues, b.nodeValues);
    EXPECT_EQ(a.springForce, b.springForce);
    EXPECT_EQ(a.frameForces, b.frameForces);
    EXPECT_EQ(a.reactions, b.reactions);
    EXPECT_NEAR(featest::UpwardSupport(*eight, 1), 900.0 + 650.0 + 120.0, 1e-8 * 1670.0);
}

// A run of one case gives the factor's kept memory back beside its recovery: by the recovery's end
// it is back; a run that is not recovered has it back when the analysis goes, and a run of two
// cases when the run ends.
TEST(FeaRecovery, TheFactorsMemoryIsBackByTheEndOfTheRecovery)
{
    auto deck = [](int cases) {
        featest::Deck d;
        const featest::PlateMesh m = featest::AddPlateMesh(d, 120, 120, 30.0, 30.0, 0.5);
        for (int j = 0; j <= m.ny; ++j)
            for (int i = 0; i <= m.nx; ++i) d.VerticalSpring(m.Node(i, j), m.Node(i, j), 20000.0 * m.Area(i, j));
        for (int k = 1; k <= cases; ++k) d.NodeLoad(d.AddCase("Case" + std::to_string(k)), m.Node(60, 60), -100.0 * k);
        return d.Text();
    };
    const std::filesystem::path one = featest::TestFolder("release_one") / "release_one_MID.dat";
    std::ofstream(one, std::ios::binary) << deck(1);
    const std::filesystem::path two = featest::TestFolder("release_two") / "release_two_MID.dat";
    std::ofstream(two, std::ios::binary) << deck(2);
    qelfea::SparseCholesky::ReleaseKeptMemory();
    {
        qelfea::FeaAnalysis a;
        qelfea::FeaLog log;
        ASSERT_TRUE(a.Run(one.string(), 1, log, nullptr)) << log.FirstError();
        ASSERT_TRUE(a.Extract(log)) << log.FirstError();
        EXPECT_EQ(qelfea::SparseCholesky::KeptBytes(), 0u);
        EXPECT_NEAR(featest::UpwardSupport(a, 1), 100.0, 1e-8 * 100.0);
    }
    {
        qelfea::FeaAnalysis a;
        qelfea::FeaLog log;
        ASSERT_TRUE(a.Run(one.string(), 1, log, nullptr)) << log.FirstError();
    }
    EXPECT_EQ(qelfea::SparseCholesky::KeptBytes(), 0u);
    {
        qelfea::FeaAnalysis a;
        qelfea::FeaLog log;
        ASSERT_TRUE(a.Run(two.string(), 1, log, nullptr)) << log.FirstError();
        EXPECT_EQ(qelfea::SparseCholesky::KeptBytes(), 0u);
    }
}

// A linear run's springs and plates wait packed while its factor and solves need neither (plates
// kept where a case takes the self weight, which the loads read from them): packed from the first
// byte, every result has the bits of the run that keeps them, on a raft on springs whose cases
// carry node loads, its self weight, and both.
TEST(FeaRecovery, ModelPackedAsideGivesTheBitsOfTheModelKept)
{
    const featest::PlateMesh m{8, 6, 8.0, 6.0};
    auto raft = [&m](featest::Deck& d) {
        for (int j = 0; j <= m.ny; ++j)
            for (int i = 0; i <= m.nx; ++i) d.AddNode(m.X(i), m.Y(j));
        int e = 0;
        for (int j = 0; j < m.ny; ++j)
            for (int i = 0; i < m.nx; ++i)
                d.Plate(++e, {m.Node(i, j), m.Node(i + 1, j), m.Node(i + 1, j + 1), m.Node(i, j + 1)}, 0.5);
        for (int j = 0; j <= m.ny; ++j)
            for (int i = 0; i <= m.nx; ++i) d.VerticalSpring(m.Node(i, j), m.Node(i, j), 20000.0 * m.Area(i, j));
    };
    featest::Deck d, weighed;
    raft(d);
    raft(weighed);
    const int loads = d.AddCase("Loads");
    d.NodeLoad(loads, m.Node(2, 2), -300.0);
    d.NodeLoad(loads, m.Node(6, 4), -200.0, 15.0, -10.0);
    const int l1 = weighed.AddCase("Loads");
    weighed.NodeLoad(l1, m.Node(2, 2), -300.0);
    weighed.AddCase("SelfWeight", false, "0.000,0.000,-1.000");
    const int l3 = weighed.AddCase("Both", false, "0.000,0.000,-1.000");
    weighed.NodeLoad(l3, m.Node(6, 4), -200.0);
    struct Guard {
        ~Guard() { qelfea::FeaAnalysis::PackModelFrom(size_t{8} << 20); }
    } guard;
    for (const featest::Deck* deck : {&d, &weighed}) {
        const std::string text = deck->Text();
        qelfea::FeaAnalysis::PackModelFrom(0);
        auto packed = SolveOn(text, "packed_aside", 8);
        qelfea::FeaAnalysis::PackModelFrom(~size_t{0});
        auto kept = SolveOn(text, "packed_kept", 8);
        ASSERT_TRUE(packed && kept);
        ASSERT_EQ(packed->Model().springs.size(), kept->Model().springs.size());
        for (int k = 1; k <= static_cast<int>(kept->Model().cases.size()); ++k) {
            const qelfea::FeaCaseResults& a = packed->Case(packed->CaseOfId(k));
            const qelfea::FeaCaseResults& b = kept->Case(kept->CaseOfId(k));
            EXPECT_EQ(a.x, b.x) << "case " << k;
            EXPECT_EQ(a.nodeValues, b.nodeValues) << "case " << k;
            EXPECT_EQ(a.springForce, b.springForce) << "case " << k;
            EXPECT_FALSE(a.springForce.empty()) << "case " << k;
        }
    }
}

// Lists packed aside come back before a failing run's message, which names the node as the run that
// keeps them does: a mechanism that the factor finds (a raft held by one spring), and a load on a node
// that nothing holds.
TEST(FeaRecovery, ListsPackedAsideComeBackForTheMessageOfAFailure)
{
    const featest::PlateMesh m{4, 3, 4.0, 3.0};
    struct Guard {
        ~Guard() { qelfea::FeaAnalysis::PackModelFrom(size_t{8} << 20); }
    } guard;
    for (const bool loose : {false, true}) {
        featest::Deck d;
        for (int j = 0; j <= m.ny; ++j)
            for (int i = 0; i <= m.nx; ++i) d.AddNode(m.X(i), m.Y(j));
        int e = 0;
        for (int j = 0; j < m.ny; ++j)
            for (int i = 0; i < m.nx; ++i)
                d.Plate(++e, {m.Node(i, j), m.Node(i + 1, j), m.Node(i + 1, j + 1), m.Node(i, j + 1)}, 0.5);
        for (int j = 0; j <= m.ny; ++j)
            for (int i = 0; i <= m.nx; ++i)
                if (loose || (i == 0 && j == 0)) d.VerticalSpring(m.Node(i, j), m.Node(i, j), 20000.0 * m.Area(i, j));
        const int lc = d.AddCase("Loads");
        d.NodeLoad(lc, m.Node(2, 2), -300.0);
        if (loose) d.NodeLoad(lc, d.AddNode(20.0, 20.0), -50.0);
        const std::string expected =
            loose ? "mechanism: load on node " + std::to_string(d.NodeCount()) + " dof UZ which no element or support holds"
                  : "mechanism: zero or negative pivot at node ";
        std::string first[2];
        for (const size_t from : {size_t{0}, ~size_t{0}}) {
            qelfea::FeaAnalysis::PackModelFrom(from);
            qelfea::FeaAnalysis a;
            qelfea::FeaLog log;
            EXPECT_FALSE(a.RunText(d.Text(), 1, log, nullptr));
            first[from == 0 ? 0 : 1] = log.FirstError();
        }
        EXPECT_EQ(first[0].rfind(expected, 0), 0u) << first[0];
        EXPECT_EQ(first[0], first[1]);
    }
}

// Two members pinned at a joint leave its rotation without stiffness: a moment on it is a mechanism,
// named alike whether the cases' loads are built before the factor and packed (from the first byte)
// or after it; the load on the joint alone is no mechanism either way.
TEST(FeaRecovery, LoadsBuiltBeforeTheFactorNameALoadOnAFreeDofAsAfter)
{
    struct Guard {
        ~Guard() { qelfea::FeaAnalysis::PackModelFrom(size_t{8} << 20); }
    } guard;
    std::ifstream in(featest::DataFile("frame_hinged_joint.dat"));
    std::stringstream read;
    read << in.rdbuf();
    const std::string held = read.str(), load = "2 F=0.0,0.0,-10.000,0.000,0.000,0.0";
    std::string turned = held;
    ASSERT_NE(turned.find(load), std::string::npos);
    turned.replace(turned.find(load), load.size(), "2 F=0.0,0.0,-10.000,0.000,5.000,0.0");
    std::string first[2];
    for (const size_t from : {size_t{0}, ~size_t{0}}) {
        qelfea::FeaAnalysis::PackModelFrom(from);
        {
            qelfea::FeaAnalysis a;
            qelfea::FeaLog log;
            EXPECT_TRUE(a.RunText(held, 1, log, nullptr)) << log.FirstError();
        }
        qelfea::FeaAnalysis a;
        qelfea::FeaLog log;
        EXPECT_FALSE(a.RunText(turned, 1, log, nullptr));
        first[from == 0 ? 0 : 1] = log.FirstError();
    }
    EXPECT_EQ(first[0], "mechanism: load on node 2 dof RY which no element stiffens");
    EXPECT_EQ(first[0], first[1]);
}
