// Plates: closed-form plate and plate-on-springs cases, equilibrium, node-order independence,
// and the partial (first-stage) analysis.

#include "FeaTestKit.h"

using featest::Deck;
using featest::PlateMesh;

namespace {

constexpr double kE = 3.0e7;  // kN/m²

std::string Material(double nu)
{
    char b[128];
    std::snprintf(b, sizeof b, "1 P=%.4E,%.4E,0.0000E+00,0.0000E+00,0.0000E+00\n", kE, nu);
    return b;
}

struct SimplySupportedCase {
    const char* name;
    double a, h;
    int n;
    double wTol, mTol;
};

class SimplySupportedPlate : public ::testing::TestWithParam<SimplySupportedCase> {};

// Square plate, all edges simply supported (deflection and tangential rotation held), uniform q.
// Kirchhoff (Navier): w = 0.00406·q·a⁴/D, Mx = My = 0.0479·q·a² at the centre (ν = 0.3).
// Mindlin adds the moment sum over the shear stiffness: w = w_K + (Mx + My)/(1 + ν)/(κ·G·h).
TEST_P(SimplySupportedPlate, CentreDeflectionAndMoment)
{
    const SimplySupportedCase& p = GetParam();
    const double nu = 0.3, q = 10.0;
    Deck d;
    d.materials = Material(nu);
    PlateMesh m = featest::AddPlateMesh(d, p.n, p.n, p.a, p.a, p.h);
    int lc = d.AddCase("Dead");
    for (int j = 0; j <= p.n; ++j)
        for (int i = 0; i <= p.n; ++i) {
            d.NodeLoad(lc, m.Node(i, j), -q * m.Area(i, j));
            bool ex = i == 0 || i == p.n, ey = j == 0 || j == p.n;
            if (ex && ey) d.Support(m.Node(i, j), "0,0,1,1,1,0");
            else if (ex) d.Support(m.Node(i, j), "0,0,1,1,0,0");
            else if (ey) d.Support(m.Node(i, j), "0,0,1,0,1,0");
        }
    auto a = featest::Solve(d.Text(), p.name);
    ASSERT_TRUE(a);
    const double D = kE * p.h * p.h * p.h / (12.0 * (1 - nu * nu));
    const double G = kE / (2.0 * (1 + nu));
    const double mK = 0.0479 * q * p.a * p.a;
    const double w = 0.00406 * q * std::pow(p.a, 4) / D + (2.0 * mK / (1 + nu)) / (5.0 / 6.0 * G * p.h);
    const int centre = m.Node(p.n / 2, p.n / 2);
    EXPECT_NEAR(-featest::Disp(*a, lc, centre)[2], w, p.wTol * w);
    // Sagging moments are negative in the engine's sign (∫σ·z dz, z up).
    EXPECT_NEAR(-featest::Values(*a, lc, centre)[0], mK, p.mTol * mK);
    EXPECT_NEAR(-featest::Values(*a, lc, centre)[1], mK, p.mTol * mK);
    EXPECT_NEAR(featest::UpwardSupport(*a, lc), q * p.a * p.a, 1e-6 * q * p.a * p.a);
}

INSTANTIATE_TEST_SUITE_P(Plates, SimplySupportedPlate,
                         ::testing::Values(SimplySupportedCase{"thin", 8.0, 0.08, 16, 0.015, 0.03},
                                           SimplySupportedCase{"thick", 1.0, 0.2, 16, 0.025, 0.04}),
                         [](const auto& info) { return std::string(info.param.name); });

// Free plate on uniform springs under uniform load: rigid settlement w = q/k, no bending.
// Case 2 is the self weight through C=0,0,-1 (γ = 25 kN/m³): w = γ·h/k.
TEST(PlateOnSprings, UniformLoadSettlesWithoutBending)
{
    const double k = 20000.0, q = 50.0;
    Deck d;
    PlateMesh m = featest::AddPlateMesh(d, 10, 8, 10.0, 8.0, 0.6);
    int lc = d.AddCase("Dead");
    int self = d.AddCase("SelfWeight", false, "0.000,0.000,-1.000");
    for (int j = 0; j <= m.ny; ++j)
        for (int i = 0; i <= m.nx; ++i) {
            d.VerticalSpring(m.Node(i, j), m.Node(i, j), k * m.Area(i, j));
            d.NodeLoad(lc, m.Node(i, j), -q * m.Area(i, j));
        }
    auto a = featest::Solve(d.Text(), "uniform_springs");
    ASSERT_TRUE(a);
    for (int n = 1; n <= d.NodeCount(); ++n) {
        EXPECT_NEAR(featest::Disp(*a, lc, n)[2], -q / k, 1e-9);
        for (int v = 0; v < 5; ++v) EXPECT_NEAR(featest::Values(*a, lc, n)[v], 0.0, 1e-6 * q);
    }
    EXPECT_NEAR(featest::UpwardSupport(*a, lc), q * 80.0, 1e-6 * q * 80.0);
    for (int n = 1; n <= d.NodeCount(); ++n) EXPECT_NEAR(featest::Disp(*a, self, n)[2], -25.0 * 0.6 / k, 1e-9);
    EXPECT_NEAR(featest::UpwardSupport(*a, self), 25.0 * 0.6 * 80.0, 1e-6 * 1200.0);
}

// Point load inside a large thin plate on a Winkler foundation: w = P / (8·√(k·D)).
// (Thin, so that the shear deformation under the load stays below 0.5 %.)
TEST(PlateOnSprings, InteriorPointLoad)
{
    const double nu = 0.2, h = 0.05, k = 2000.0, P = 100.0;
    const double D = kE * h * h * h / (12.0 * (1 - nu * nu));
    const double l = std::pow(D / k, 0.25);  // radius of relative stiffness, about 0.64 m
    Deck d;
    d.materials = Material(nu);
    const int n = 50;
    PlateMesh m = featest::AddPlateMesh(d, n, n, 10.0 * l, 10.0 * l, h);
    int lc = d.AddCase("Live");
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) d.VerticalSpring(m.Node(i, j), m.Node(i, j), k * m.Area(i, j));
    d.NodeLoad(lc, m.Node(n / 2, n / 2), -P);
    auto a = featest::Solve(d.Text(), "point_on_springs");
    ASSERT_TRUE(a);
    const double w = P / (8.0 * std::sqrt(k * D));
    EXPECT_NEAR(-featest::Disp(*a, lc, m.Node(n / 2, n / 2))[2], w, 0.03 * w);
    EXPECT_NEAR(featest::UpwardSupport(*a, lc), P, 1e-6 * P);
}

// Reversing the node order of every plate changes nothing.
TEST(PlateOnSprings, NodeOrderDoesNotMatter)
{
    auto build = [](bool reversed) {
        Deck d;
        PlateMesh m = featest::AddPlateMesh(d, 6, 5, 6.0, 5.0, 0.5, reversed);
        int lc = d.AddCase("Dead");
        for (int j = 0; j <= m.ny; ++j)
            for (int i = 0; i <= m.nx; ++i) d.VerticalSpring(m.Node(i, j), m.Node(i, j), 15000.0 * m.Area(i, j));
        d.NodeLoad(lc, m.Node(1, 1), -800.0, 20.0, -35.0);
        d.NodeLoad(lc, m.Node(4, 3), -500.0);
        return featest::Solve(d.Text(), reversed ? "order_reversed" : "order_forward");
    };
    auto f = build(false);
    auto r = build(true);
    ASSERT_TRUE(f && r);
    double scaleW = 0, scaleM = 0;
    for (int n = 1; n <= 42; ++n) {
        scaleW = std::max(scaleW, std::fabs(featest::Disp(*f, 1, n)[2]));
        for (int v = 0; v < 5; ++v) scaleM = std::max(scaleM, std::fabs(featest::Values(*f, 1, n)[v]));
    }
    for (int n = 1; n <= 42; ++n) {
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(featest::Disp(*f, 1, n)[k], featest::Disp(*r, 1, n)[k], 1e-9 * scaleW);
        for (int v = 0; v < 5; ++v)
            EXPECT_NEAR(featest::Values(*f, 1, n)[v], featest::Values(*r, 1, n)[v], 1e-9 * scaleM) << "node " << n;
    }
    EXPECT_NEAR(featest::UpwardSupport(*f, 1), 1300.0, 1e-6 * 1300.0);
}

// A quadrilateral whose second corner lies on the line from the first to the third (a triangle
// with a node on its edge) once ran with NaN moments at that node: the run is refused and names
// the plate and its line.
TEST(PlateOnSprings, QuadrilateralWithThreeCornersInALineIsRefused)
{
    Deck d;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}, {1.0, 1.0}}) d.AddNode(x, y);
    d.Plate(1, {1, 2, 3, 4}, 0.3);
    for (int n = 1; n <= 4; ++n) d.VerticalSpring(n, n, 1000.0);
    d.NodeLoad(d.AddCase("Dead"), 4, -10.0);
    const std::string text = d.Text();
    const size_t at = text.find("1 T=PLATE");
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    const std::filesystem::path file = featest::TestFolder("collinear_quad") / "collinear_quad_MID.dat";
    std::ofstream(file, std::ios::binary) << text;
    qelfea::FeaAnalysis a;
    qelfea::FeaLog log;
    EXPECT_FALSE(a.Run(file.string(), 1, log, nullptr));
    EXPECT_NE(log.FirstError().find("plate 1 (line " + std::to_string(line) + "): quadrilateral with three corners in a line"),
              std::string::npos)
        << log.FirstError();
}

// A partial (first-stage) case sees only level-1 entities: it equals the same case on a model
// built without the level-2 plates and springs.
TEST(PartialAnalysis, LevelTwoEntitiesLeftOut)
{
    auto build = [](bool withStrip) {
        Deck d;
        PlateMesh m{8, 2, 8.0, 2.0};
        for (int j = 0; j <= m.ny; ++j)
            for (int i = 0; i <= m.nx; ++i) d.AddNode(m.X(i), m.Y(j));
        int e = 0;
        for (int j = 0; j < m.ny; ++j)
            for (int i = 0; i < m.nx; ++i) {
                bool strip = i == 4;     // the post-cast strip
                if (strip && !withStrip) continue;
                d.Plate(++e, {m.Node(i, j), m.Node(i + 1, j), m.Node(i + 1, j + 1), m.Node(i, j + 1)}, 0.5, strip ? 2 : 1);
            }
        for (int j = 0; j <= m.ny; ++j)
            for (int i = 0; i <= m.nx; ++i) {
                d.VerticalSpring(m.Node(i, j), m.Node(i, j), 10000.0 * m.Area(i, j));
                if (withStrip && (i == 4 || i == 5)) d.VerticalSpring(5 * 27 + m.Node(i, j), m.Node(i, j), 4000.0, 2);
            }
        int full = d.AddCase("Dead");
        int part = d.AddCase("Dead_p", withStrip);
        for (int c : {full, part}) {
            d.NodeLoad(c, m.Node(2, 1), -300.0);
            d.NodeLoad(c, m.Node(6, 1), -200.0, 15.0, 0.0);
        }
        if (withStrip) d.partial = "*PATIAL_ANALYSIS\nLC=2 AE=1\n";
        return featest::Solve(d.Text(), withStrip ? "two_level" : "one_level");
    };
    auto two = build(true);
    auto one = build(false);
    ASSERT_TRUE(two && one);
    for (int n = 1; n <= 27; ++n) {
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(featest::Disp(*two, 2, n)[k], featest::Disp(*one, 2, n)[k], 1e-12);
        for (int v = 0; v < 5; ++v) EXPECT_NEAR(featest::Values(*two, 2, n)[v], featest::Values(*one, 2, n)[v], 1e-8);
        EXPECT_NEAR(featest::SpringForce(*two, 2, n), featest::SpringForce(*one, 2, n), 1e-8);
    }
    // The full case does see the strip (it ties the halves together).
    EXPECT_GT(std::fabs(featest::Disp(*two, 1, 14)[2] - featest::Disp(*one, 1, 14)[2]), 1e-6);
    for (auto* a : {two.get(), one.get()})
        for (int c : {1, 2}) EXPECT_NEAR(featest::UpwardSupport(*a, c), 500.0, 1e-6 * 500.0);
}

// One plate on one corner spring can turn about that corner: a mechanism. With a corner 1 µm
// high (within the flatness tolerance) the in-plane dofs, held at zero, used to restrain the turn
// through the tilt, and the run returned a spring force of 9.9968 kN for a 10 kN load.
TEST(PlateOnSprings, AlmostFlatPlateOnOneSpringIsAMechanism)
{
    for (double z : {0.0, 1e-6}) {
        SCOPED_TRACE(z);
        featest::Deck d;
        d.AddNode(0.0, 0.0);
        d.AddNode(1.0, 0.0);
        d.AddNode(1.0, 1.0);
        d.AddNode(0.0, 1.0, z);
        d.Plate(1, {1, 2, 3, 4}, 0.3);
        d.VerticalSpring(1, 1, 1000.0);
        d.AddCase("Dead");
        d.NodeLoad(1, 3, -10.0);
        qelfea::FeaAnalysis a;
        qelfea::FeaLog log;
        EXPECT_FALSE(a.RunText(d.Text(), 1, log, nullptr));
        EXPECT_EQ(log.FirstError().find("mechanism: zero or negative pivot"), 0u) << log.FirstError();
    }
}

}  // namespace
