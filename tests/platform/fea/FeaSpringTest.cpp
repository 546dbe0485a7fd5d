// Tension/compression springs: two levers on a pivot, each with a spring at either end and a
// load P at one end (arm a = 1 m, lever rigid). Lever 1: kt = 500, kc = 1000 kN/m, uplift cap
// FTU = 8 kN and, in cases 3 and 4, a pretension of 6 kN at its uplifting end. Lever 2: kt = 0
// (lifts off). Hand results from rotation equilibrium P·a = Σ F·a, compression positive.

#include "FeaTestKit.h"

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

// Both ways of solving a changed spring set: low-rank correction of the one factorisation and
// refactorisation on the kept pattern.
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
                         ::testing::Values(qelfea::FeaAnalysis::SpringUpdate::LowRank,
                                           qelfea::FeaAnalysis::SpringUpdate::Refactor),
                         [](const auto& info) {
                             return info.param == qelfea::FeaAnalysis::SpringUpdate::LowRank ? "LowRank" : "Refactor";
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

}  // namespace
