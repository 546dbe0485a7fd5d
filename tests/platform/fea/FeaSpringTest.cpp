// Tension/compression springs: two levers on a pivot, each with a spring at either end and a
// load P at one end (arm a = 1 m, lever rigid). Lever 1: kt = 500, kc = 1000 kN/m, uplift cap
// FTU = 8 kN and, in cases 3 and 4, a pretension of 6 kN at its uplifting end. Lever 2: kt = 0
// (lifts off). Hand results from rotation equilibrium P·a = Σ F·a, compression positive.

#include "FeaTestKit.h"

#include <random>

namespace {

struct LeverCase {
    int id;
    double P;
    double a1, b1;   // lever 1: force of the uplifting spring (node 1) and the loaded one (node 3)
    double a2, b2;   // lever 2
};

// case 1: θ(kt + kc) = P           -> F = -kt·θ, kc·θ
// case 2: uncapped -10 > FTU        -> capped: θ = (P - 8)/kc
// case 3: pretension 6 holds the contact: θ = P/(2kc), F = -5 > -6
// case 4: past the pretension: 1000θ + 6 + 500(θ - 0.006) = 16 -> θ = 13/1500
const LeverCase kLever[] = {
    {1, 10.0, -10.0 / 3.0, 20.0 / 3.0, 0.0, 10.0},
    {2, 30.0, -8.0, 22.0, 0.0, 30.0},
    {3, 10.0, -5.0, 5.0, 0.0, 10.0},
    {4, 16.0, -(6.0 + 500.0 * (13.0 / 1500.0 - 0.006)), 1000.0 * 13.0 / 1500.0, 0.0, 16.0},
};

// Both ways of solving a changed spring set: conjugate gradients preconditioned by the one
// factorisation, and refactorisation on the kept pattern.
class CombinedSprings : public ::testing::TestWithParam<qelfea::FeaAnalysis::SpringUpdate> {};

TEST_P(CombinedSprings, LeverLiftsOffWithCapAndPretension)
{
    auto a = std::make_unique<qelfea::FeaAnalysis>();
    a->SetSpringUpdate(GetParam());
    qelfea::FeaLog log;
    ASSERT_TRUE(a->Run(featest::DataFile("lever_combined.dat").string(), 1, log, nullptr) && a->Extract(log))
        << log.FirstError();
    for (const LeverCase& c : kLever) {
        SCOPED_TRACE("case " + std::to_string(c.id));
        EXPECT_NEAR(featest::SpringForce(*a, c.id, 1), c.a1, 1e-5);
        EXPECT_NEAR(featest::SpringForce(*a, c.id, 3), c.b1, 1e-5);
        EXPECT_NEAR(featest::SpringForce(*a, c.id, 4), c.a2, 1e-5);
        EXPECT_NEAR(featest::SpringForce(*a, c.id, 6), c.b2, 1e-5);
        // Deflection of the loaded end: the compressed spring's force over kc.
        EXPECT_NEAR(featest::Disp(*a, c.id, 3)[2], -c.b1 / 1000.0, 1e-7);
        EXPECT_NEAR(featest::Disp(*a, c.id, 6)[2], -c.b2 / 1000.0, 1e-7);
        // Pivot reactions close the vertical equilibrium.
        const auto& r = a->Case(a->CaseOfId(c.id)).reactions;
        EXPECT_NEAR(r[1 * 6 + 2], c.P - c.a1 - c.b1, 1e-5);
        EXPECT_NEAR(featest::UpwardSupport(*a, c.id), 2 * c.P, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Updates, CombinedSprings,
                         ::testing::Values(qelfea::FeaAnalysis::SpringUpdate::Iterative,
                                           qelfea::FeaAnalysis::SpringUpdate::Refactor),
                         [](const auto& info) {
                             return info.param == qelfea::FeaAnalysis::SpringUpdate::Iterative ? "Iterative" : "Refactor";
                         });

// Run mode 2 analyses linearly: every combined spring stays on its compression branch.
TEST(CombinedSpringsLinear, RunModeTwoIsLinear)
{
    auto a = featest::SolveFile(featest::DataFile("lever_combined.dat"), 2);
    ASSERT_TRUE(a);
    for (const LeverCase& c : kLever) {
        for (int s : {1, 4}) EXPECT_NEAR(featest::SpringForce(*a, c.id, s), -c.P / 2, 1e-5);
        for (int s : {3, 6}) EXPECT_NEAR(featest::SpringForce(*a, c.id, s), c.P / 2, 1e-5);
    }
}

// A square raft of n × n plates, 0.3 m thick, on soil springs of 20,000 kN/m³ that take no tension.
featest::PlateMesh TensionFreeRaft(featest::Deck& d, int n, double size)
{
    const featest::PlateMesh mesh = featest::AddPlateMesh(d, n, n, size, size, 0.3);
    char line[160];
    int springs = 0;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            std::snprintf(line, sizeof line, "%d T=COMBINED N=%d,0 K=0.0,%.6f DIR=0,0,-1 G=1 L=1 TWR=1\n", ++springs,
                          mesh.Node(i, j), 20000.0 * mesh.Area(i, j));
            d.springs << line;
        }
    return mesh;
}

// A raft on tension-free soil springs under random loads that lift parts of it: the
// preconditioned iteration finds the same lift-off and deflections as refactorising, and the
// springs carry the whole load (no support).
TEST(CombinedSprings, RandomRaftMatchesRefactorisation)
{
    featest::Deck d;
    const int n = 12;
    const featest::PlateMesh mesh = TensionFreeRaft(d, n, 12.0);
    std::mt19937 gen(20261217);
    auto uniform = [&gen](double lo, double hi) { return lo + (hi - lo) * (gen() / 4294967296.0); };
    const int cases = 7;
    for (int c = 1; c <= cases; ++c) {
        d.AddCase("Random" + std::to_string(c));
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                // Dead weight everywhere; lifting forces and moments near one random corner (the
                // fourth case keeps the raft in contact).
                double fz = -10.0 * mesh.Area(i, j), mx = 0.0;
                if (uniform(0.0, 1.0) < 0.15 && c != 4) fz += uniform(-60.0, 150.0) * (i + j < n ? 1.0 : 0.2);
                if (uniform(0.0, 1.0) < 0.1 && c != 4) mx = uniform(-50.0, 50.0);
                d.NodeLoad(c, mesh.Node(i, j), fz, mx);
            }
    }
    const std::string text = d.Text();
    // Iterative; iterative with solves handed to refactorisation after two iterations (the
    // matrix it gave back is formed again, and the iteration goes on from the direct solutions);
    // refactorisation (the reference).
    struct Mode {
        qelfea::FeaAnalysis::SpringUpdate update;
        int cgLimit;
    };
    const Mode modes[3] = {{qelfea::FeaAnalysis::SpringUpdate::Iterative, qelfea::FeaAnalysis::kCgMaxIterations},
                           {qelfea::FeaAnalysis::SpringUpdate::Iterative, 2},
                           {qelfea::FeaAnalysis::SpringUpdate::Refactor, qelfea::FeaAnalysis::kCgMaxIterations}};
    std::unique_ptr<qelfea::FeaAnalysis> runs[3];
    for (int k = 0; k < 3; ++k) {
        std::filesystem::path file = featest::TestFolder("random_raft") / "RAFT_MID.dat";
        std::ofstream(file, std::ios::binary) << text;
        runs[k] = std::make_unique<qelfea::FeaAnalysis>();
        runs[k]->SetSpringUpdate(modes[k].update);
        runs[k]->SetCgIterationLimit(modes[k].cgLimit);
        qelfea::FeaLog log;
        ASSERT_TRUE(runs[k]->Run(file.string(), 1, log, nullptr) && runs[k]->Extract(log)) << log.FirstError();
        for (const std::string& l : log.Lines()) EXPECT_EQ(l.find("not converged, "), std::string::npos) << l;
        if (k < 2) {
            std::string iteration;
            for (const std::string& l : log.Lines())
                if (l.find("spring iteration") != std::string::npos) iteration = l;
            // Handed on: none by default, some at the limit of two.
            EXPECT_EQ(iteration.find(" 0 handed on") != std::string::npos, k == 0) << iteration;
        }
    }
    int lifted = 0;
    for (int c = 1; c <= cases; ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        const auto& b = runs[2]->Case(runs[2]->CaseOfId(c));
        const std::vector<double> bDisp = b.Disp();
        double scale = 0.0;
        for (double v : bDisp) scale = std::max(scale, std::fabs(v));
        ASSERT_GT(scale, 0.0);
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE("mode " + std::to_string(k));
            const auto& a = runs[k]->Case(runs[k]->CaseOfId(c));
            const std::vector<double> aDisp = a.Disp();
            ASSERT_EQ(aDisp.size(), bDisp.size());
            for (size_t i = 0; i < aDisp.size(); ++i) ASSERT_NEAR(aDisp[i], bDisp[i], 1e-6 * scale) << "dof " << i;
            for (size_t s = 0; s < a.springForce.size(); ++s) {
                EXPECT_GE(a.springForce[s], 0.0);
                if (k == 0) lifted += a.springForce[s] == 0.0;
                if (c == 4) {
                    EXPECT_GT(a.springForce[s], 0.0);
                }
            }
            EXPECT_NEAR(featest::UpwardSupport(*runs[k], c), -featest::AppliedVertical(*runs[k], c),
                        1e-9 * std::fabs(featest::AppliedVertical(*runs[k], c)));
        }
    }
    EXPECT_GT(lifted, (cases - 1) * 5);   // the loads do lift parts of the raft
}

}  // namespace

namespace {

// A raft on soil springs that take no tension, lifted by a net upward load: nothing holds it. The
// conjugate gradients' relative criterion passed such a case, its energy growing with its
// displacements (to 1e9 m on this 20 × 20 raft); both ways of solving now refuse it.
TEST(CombinedSprings, RaftLiftedOffEverywhereIsAMechanism)
{
    for (int steps : {1, 4})
    for (auto update : {qelfea::FeaAnalysis::SpringUpdate::Iterative, qelfea::FeaAnalysis::SpringUpdate::Refactor}) {
        SCOPED_TRACE(std::to_string(steps) + " steps");
        featest::Deck d;
        if (steps > 1) d.nonlinear = "*NONL_CTRL T=1 STEPS=4 ITER=30 ON=0,0,0 ERR=1e-3,1e-3,1e-3 SAVE=0\n\n";
        const int n = 20;
        const featest::PlateMesh mesh = TensionFreeRaft(d, n, 6.0);
        d.AddCase("Dead");
        d.AddCase("Buoyancy");
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                d.NodeLoad(1, mesh.Node(i, j), -10.0 * mesh.Area(i, j));
                // 5 kPa up, a 20 kN column load down at the centre: 160 kN up in all.
                d.NodeLoad(2, mesh.Node(i, j), 5.0 * mesh.Area(i, j) - ((i == n / 2 && j == n / 2) ? 20.0 : 0.0));
            }
        qelfea::FeaAnalysis a;
        a.SetSpringUpdate(update);
        qelfea::FeaLog log;
        EXPECT_FALSE(a.RunText(d.Text(), 1, log, nullptr));
        EXPECT_EQ(log.FirstError().find("mechanism in case 2 after uplift"), 0u) << log.FirstError();
    }
}

// A node load on a node that nothing holds is refused whether or not combined springs send the
// cases through the spring iteration: that path dropped it and reported a 10 kN case carried by
// nothing as solved.
TEST(CombinedSprings, LoadOnANodeThatNothingHoldsIsRefused)
{
    for (const char* type : {"T=0", "T=COMBINED"}) {
        SCOPED_TRACE(type);
        featest::Deck d;
        const int held = d.AddNode(0.0, 0.0);
        const int loose = d.AddNode(1.0, 0.0);
        d.springs << "1 " << type << " N=" << held << ",0 K=500.000000,1000.000000 DIR=0,0,-1 G=1 L=1 TWR=1\n";
        d.AddCase("Dead");
        d.NodeLoad(1, held, -10.0);
        d.NodeLoad(1, loose, -10.0);
        qelfea::FeaAnalysis a;
        qelfea::FeaLog log;
        EXPECT_FALSE(a.RunText(d.Text(), 1, log, nullptr));
        EXPECT_EQ(log.FirstError(), "mechanism: load on node 2 dof UZ which no element or support holds");
    }
}

}  // namespace
