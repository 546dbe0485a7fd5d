// Frames: simply supported beam, beam on elastic foundation, element direction.

#include "FeaTestKit.h"

using featest::Deck;

namespace {

const qelfea::FeaCaseResults& CaseOf(const qelfea::FeaAnalysis& a, int id) { return a.Case(a.CaseOfId(id)); }

const double* Sections(const qelfea::FeaAnalysis& a, int id, int frame)
{
    return CaseOf(a, id).frameForces.data() + static_cast<size_t>(a.Model().frameIndex.Find(frame)) * 54;
}

// Simply supported frame, downward q over L: Vy(0) = +qL/2, Mz(L/2) = -qL²/8, reactions qL/2.
// The same beam entered from its other end gives the same moments and opposite shears.
TEST(Frame, SimplySupportedUnderDownwardLoad)
{
    const double L = 6.0, q = 10.0;
    auto a = featest::SolveFile(featest::DataFile("frame_simply_supported.dat"));
    ASSERT_TRUE(a);
    const double* f = Sections(*a, 1, 1);
    EXPECT_NEAR(f[1], q * L / 2, 1e-6);
    EXPECT_NEAR(f[4 * 6 + 5], -q * L * L / 8, 1e-6);
    EXPECT_NEAR(f[8 * 6 + 1], -q * L / 2, 1e-6);
    for (int s = 0; s < 9; ++s) {
        double x = L * s / 8;
        EXPECT_NEAR(f[s * 6 + 5], -q * x * (L - x) / 2, 1e-6) << "section " << s;
    }
    const double* g = Sections(*a, 1, 2);   // frame 2: the same beam, nodes given end first
    for (int s = 0; s < 9; ++s) {
        EXPECT_NEAR(g[s * 6 + 5], f[(8 - s) * 6 + 5], 1e-6);
        EXPECT_NEAR(g[s * 6 + 1], -f[(8 - s) * 6 + 1], 1e-6);
    }
    EXPECT_NEAR(featest::UpwardSupport(*a, 1), 2 * q * L, 1e-6);
    const auto& r = CaseOf(*a, 1).reactions;
    EXPECT_NEAR(r[0 * 6 + 2], q * L / 2, 1e-6);
    EXPECT_NEAR(r[1 * 6 + 2], q * L / 2, 1e-6);
}

// An axial force at mid-span (case 2) loads the model in its plane, so every dof is analysed:
// the fixed end takes it back, the part up to the load is stretched (N = -20 kN in the engine's
// sign, the force of the part before on the part after), the rest carries nothing.
TEST(Frame, AxialForceInThePlane)
{
    auto a = featest::SolveFile(featest::DataFile("frame_simply_supported.dat"));
    ASSERT_TRUE(a);
    const double* f = Sections(*a, 2, 1);
    for (int s = 0; s < 4; ++s) EXPECT_NEAR(f[s * 6 + 0], -20.0, 1e-6) << "section " << s;
    for (int s = 5; s < 9; ++s) EXPECT_NEAR(f[s * 6 + 0], 0.0, 1e-6) << "section " << s;
    EXPECT_NEAR(CaseOf(*a, 2).reactions[0], -20.0, 1e-6);
    EXPECT_NEAR(featest::Disp(*a, 2, 2)[0], featest::Disp(*a, 2, 1)[0] + 20.0 * 3.0 / (3.0e7 * 0.18), 1e-12);
}

// Long beam on a Winkler foundation under a central point load (Hetényi):
// λ = (k·b / 4EI)^¼, w = P·λ / (2·k·b), M = P / (4λ); the reactions carry P.
TEST(Frame, LongBeamOnElasticFoundation)
{
    const double E = 3.0e7, b = 1.0, h = 1.0, k = 20000.0, P = 1000.0;
    const double I = b * h * h * h / 12.0;
    const double kb = k * b;
    const double lambda = std::pow(kb / (4.0 * E * I), 0.25);
    const int n = 60;
    const double len = 1.0;
    Deck d;
    char line[256];
    std::snprintf(line, sizeof line, "1  P=%.4E,%.4E,%.4E,%.4E,%.4E,%.4E\n", b * h, I, I, 0.141 * b * b * b * h, 0.0, 0.0);
    d.sections << line;
    for (int i = 0; i <= n; ++i) d.AddNode(i * len, 3.0, 0.0);
    for (int i = 1; i <= n; ++i) {
        std::snprintf(line, sizeof line,
                      "%d T=BASEBM K=%.1f B=1 CS=7 N=%d,%d M=1 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n", i, kb, i, i + 1);
        d.frames << line;
    }
    d.Support(1, "0,0,0,1,0,0");   // torsion only; the foundation carries the rest
    int lc = d.AddCase("Live");
    d.NodeLoad(lc, n / 2 + 1, -P);
    auto a = featest::Solve(d.Text(), "beam_on_foundation");
    ASSERT_TRUE(a);
    const double w = P * lambda / (2.0 * kb);
    EXPECT_NEAR(-featest::Disp(*a, lc, n / 2 + 1)[2], w, 0.01 * w);
    const double* right = Sections(*a, lc, n / 2 + 1);   // element starting at the load
    EXPECT_NEAR(-right[5], P / (4.0 * lambda), 0.01 * P / (4.0 * lambda));
    // Simpson over the nine sections of every element.
    double total = 0.0;
    const auto& reaction = CaseOf(*a, lc).frameReaction;
    for (int e = 0; e < n; ++e) {
        const double* r = reaction.data() + e * 9;
        double s = r[0] + r[8];
        for (int i = 1; i < 8; ++i) s += (i % 2 ? 4.0 : 2.0) * r[i];
        total += s * (len / 8) / 3.0;
    }
    EXPECT_NEAR(total, P, 0.002 * P);
    EXPECT_NEAR(CaseOf(*a, lc).frameReaction[(n / 2) * 9], k * b * w, 0.01 * k * b * w);
}

// Two cantilevers fixed at their far ends and pinned to each other (both members released at the
// joint, R=100): a load P at the joint splits in half, w = (P/2)·L³/(3EI), M = (P/2)·L at the
// supports (hogging, positive in the engine's sign). The joint's rotation has no stiffness at all
// and is held at zero without being a mechanism.
TEST(Frame, CantileversPinnedAtAJoint)
{
    const double P = 10.0, L = 4.0, EI = 3.0e7 * 5.4e-3;
    qelfea::FeaLog log;
    auto a = featest::SolveFile(featest::DataFile("frame_hinged_joint.dat"), 1, &log);
    ASSERT_TRUE(a);
    EXPECT_NEAR(featest::Disp(*a, 1, 2)[2], -(P / 2) * L * L * L / (3 * EI), 1e-9);
    const double* f1 = Sections(*a, 1, 1);
    const double* f2 = Sections(*a, 1, 2);
    EXPECT_NEAR(f1[5], P / 2 * L, 1e-6);
    EXPECT_NEAR(f1[8 * 6 + 5], 0.0, 1e-6);
    EXPECT_NEAR(f2[5], 0.0, 1e-6);
    EXPECT_NEAR(f2[8 * 6 + 5], P / 2 * L, 1e-6);
    EXPECT_NEAR(f1[1], P / 2, 1e-6);
    EXPECT_NEAR(featest::UpwardSupport(*a, 1), P, 1e-9);
    bool held = false;
    for (const std::string& line : log.Lines()) held = held || line.find("held at zero") != std::string::npos;
    EXPECT_TRUE(held);
}

// A free beam on a Winkler foundation under a uniform load on every member settles evenly by
// q/kb and the soil carries the whole load, however short its members (rafts split foundation
// beams at every plate node). Members of 0.1 m once lost 1 % of the load, of 0.05 m 15 %.
TEST(Frame, FreeBeamOnFoundationCarriesAUniformLoadAtAnyMemberLength)
{
    const double b = 0.4, h = 0.4, kb = 20000.0, q = 100.0, total = 2.0;
    const double I = b * h * h * h / 12.0;
    for (double len : {1.0, 0.25, 0.1, 0.05}) {
        const int n = static_cast<int>(std::lround(total / len));
        Deck d;
        char line[256];
        std::snprintf(line, sizeof line, "1  P=%.4E,%.4E,%.4E,%.4E,%.4E,%.4E\n", b * h, I, I, 0.141 * b * b * b * h, 0.0, 0.0);
        d.sections << line;
        for (int i = 0; i <= n; ++i) d.AddNode(i * len, 0.0, 0.0);
        int lc = d.AddCase("Uniform");
        for (int i = 1; i <= n; ++i) {
            std::snprintf(line, sizeof line,
                          "%d T=BASEBM K=%.1f B=1 CS=7 N=%d,%d M=1 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n", i, kb, i, i + 1);
            d.frames << line;
            std::snprintf(line, sizeof line, "%d T=UNILOAD DIR=GZ F=0.0,%.6f,-1.0,%.6f", i, -q, -q);
            d.FrameLoad(lc, line);
        }
        d.Support(1, "0,0,0,1,0,0");
        auto a = featest::Solve(d.Text(), "free_beam_on_foundation");
        ASSERT_TRUE(a);
        double sum = 0.0;
        const auto& reaction = CaseOf(*a, lc).frameReaction;
        for (int e = 0; e < n; ++e) {
            const double* r = reaction.data() + e * 9;
            double s = r[0] + r[8];
            for (int i = 1; i < 8; ++i) s += (i % 2 ? 4.0 : 2.0) * r[i];
            sum += s * (len / 8) / 3.0;
        }
        // Double precision bounds it: the soil's k·ℓ is stored in entries of the size of 12EI/ℓ³.
        const double floor = 5.0 * 2.2e-16 * 12.0 * 3.0e7 * I / (kb * len * len * len * len);
        EXPECT_NEAR(sum / (q * total), 1.0, std::max(1e-9, floor)) << "members of " << len << " m";
        for (int i = 1; i <= n + 1; ++i)
            EXPECT_NEAR(-featest::Disp(*a, lc, i)[2] / (q / kb), 1.0, 1e-6) << "node " << i << ", members of " << len << " m";
    }
}

}  // namespace
