// Plate moments at the nodes of a beam line (frames along plate edges) under a line load.

#include "FeaTestKit.h"

using featest::Deck;

namespace {

struct StripCase {
    const char* name;
    double angleDeg;   // plan angle of the beam line
    bool triangles;    // each quadrilateral split into two triangles
    double tol;        // relative, on the moment across the line and the settlement
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class BeamLineStrip : public ::testing::TestWithParam<StripCase> {};

// A 36 m × 1.2 m raft strip (t 0.6 m, E 3e7 kPa, ν 0) on springs k = 20,000 kN/m³, meshed at
// 0.3 m, with a deep beam along its middle line carrying q = 150 kN/m. With ν = 0 the strip bends
// as a beam on an elastic foundation (Hetényi) and the beam along the line neither bends nor
// twists. D = E·t³/12 = 540,000 kN·m, β = (k/4D)^¼ = 0.310201 /m:
// M across the line = q/(4β) = 120.89 kN·m/m (sagging), M along it 0, w = q·β/(2k) = 1.1633 mm.
// Averaging the element corners of both sides gives the mean of the first element rows,
// about (1 - βh)·M = 110 kN·m/m.
TEST_P(BeamLineStrip, MomentAcrossTheLineIsTheClosedForm)
{
    const StripCase& p = GetParam();
    const double E = 3.0e7, t = 0.6, k = 20000.0, q = 150.0, h = 0.3;
    const int nx = 4, ny = 120, line = ny / 2;
    const double a = p.angleDeg * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    Deck d;
    d.materials = "1 P=3.0000E+07,0.0000E+00,0.0000E+00,0.0000E+00,0.0000E+00\n";
    // Wall 0.3 × 2.0 m: A, I about the horizontal axis, I about the vertical axis, J.
    d.sections << "1  P=6.0000E-01,2.0000E-01,4.5000E-03,1.6300E-02,0.0000E+00,0.0000E+00\n";
    auto node = [&](int i, int j) { return 1 + i + j * (nx + 1); };
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            const double x = i * h, y = (j - line) * h;  // along the line, across it
            d.AddNode(x * c - y * s, x * s + y * c);
        }
    int e = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int n0 = node(i, j), n1 = node(i + 1, j), n2 = node(i + 1, j + 1), n3 = node(i, j + 1);
            if (!p.triangles) {
                d.Plate(++e, {n0, n1, n2, n3}, t);
            } else if ((i + j) % 2 == 0) {
                d.Plate(++e, {n0, n1, n2}, t);
                d.Plate(++e, {n0, n2, n3}, t);
            } else {
                d.Plate(++e, {n0, n1, n3}, t);
                d.Plate(++e, {n1, n2, n3}, t);
            }
        }
    for (int i = 0; i < nx; ++i)
        d.frames << i + 1 << " T=BEAM CS=7 N=" << node(i, line) << "," << node(i + 1, line)
                 << " M=1 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n";
    const int lc = d.AddCase("Dead");
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            const double wx = (i == 0 || i == nx) ? 0.5 : 1.0, wy = (j == 0 || j == ny) ? 0.5 : 1.0;
            d.VerticalSpring(node(i, j), node(i, j), k * wx * wy * h * h);
        }
    for (int i = 0; i <= nx; ++i) d.NodeLoad(lc, node(i, line), -q * h * ((i == 0 || i == nx) ? 0.5 : 1.0));
    auto an = featest::Solve(d.Text(), std::string("beam_line_") + p.name);
    ASSERT_TRUE(an);

    const double D = E * t * t * t / 12.0;
    const double beta = std::pow(k / (4.0 * D), 0.25);
    const double m0 = q / (4.0 * beta), w0 = q * beta / (2.0 * k);
    EXPECT_NEAR(beta, 0.310201, 1e-6);
    EXPECT_NEAR(featest::UpwardSupport(*an, lc), q * nx * h, 1e-6 * q);
    for (int i = 0; i <= nx; ++i) {
        const int n = node(i, line);
        EXPECT_NEAR(-featest::Disp(*an, lc, n)[2], w0, p.tol * w0) << "node " << i;
        // Engine sign: M = ∫σ·z dz, sagging negative. Moment on the direction θ:
        // (Mx + My)/2 + (Mx − My)/2·cos 2θ + Mxy·sin 2θ.
        const double* v = featest::Values(*an, lc, n);
        auto along = [&](double th) { return 0.5 * (v[0] + v[1]) + 0.5 * (v[0] - v[1]) * std::cos(2 * th) + v[2] * std::sin(2 * th); };
        EXPECT_NEAR(-along(a + M_PI / 2), m0, p.tol * m0) << "node " << i;
        EXPECT_NEAR(along(a), 0.0, 0.01 * m0) << "node " << i;
    }
}

// A 3 m × 4 m plate (t 0.4 m, ν 0), clamped along y = 0, with m = 50 kN·m/m about x applied
// along y = 4 m: uniform bending, θx,y = m/D everywhere, so My = −D·θx,y = −m, Mx = Mxy = 0 at
// every node. Beam lines along x at y = 1.5 and 2.0 m (a band one plate wide between them, whose
// sides are too narrow for a fit) and a line of slender frames along x = 1.5 m from y = 2.0 m up (a
// junction of three sides); each must give back the uniform field.
TEST(BeamLineMoments, UniformBendingIsKeptAtEveryKindOfLineNode)
{
    const double t = 0.4, m = 50.0, h = 0.5;
    const int nx = 6, ny = 8;
    Deck d;
    d.materials = "1 P=3.0000E+07,0.0000E+00,0.0000E+00,0.0000E+00,0.0000E+00\n";
    d.sections << "1  P=6.0000E-01,2.0000E-01,4.5000E-03,1.6300E-02,0.0000E+00,0.0000E+00\n";
    d.sections << "2  P=1.0000E-08,1.0000E-12,1.0000E-12,1.0000E-12,0.0000E+00,0.0000E+00\n";
    featest::PlateMesh mesh = featest::AddPlateMesh(d, nx, ny, nx * h, ny * h, t);
    int f = 0;
    std::vector<int> lineNodes;
    for (int j : {3, 4})
        for (int i = 0; i < nx; ++i)
            d.frames << ++f << " T=BEAM CS=7 N=" << mesh.Node(i, j) << "," << mesh.Node(i + 1, j)
                     << " M=1 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n";
    for (int j = 4; j < ny; ++j)
        d.frames << ++f << " T=BEAM CS=7 N=" << mesh.Node(3, j) << "," << mesh.Node(3, j + 1)
                 << " M=1 SEC=2 DIR=0.000,0.000,1.000 L=1 TWR=1\n";
    for (int j : {3, 4})
        for (int i = 0; i <= nx; ++i) lineNodes.push_back(mesh.Node(i, j));
    for (int j = 5; j <= ny; ++j) lineNodes.push_back(mesh.Node(3, j));
    const int lc = d.AddCase("Moment");
    for (int i = 0; i <= nx; ++i) {
        d.Support(mesh.Node(i, 0), "1,1,1,1,1,1");
        d.NodeLoad(lc, mesh.Node(i, ny), 0.0, m * h * ((i == 0 || i == nx) ? 0.5 : 1.0));
    }
    auto an = featest::Solve(d.Text(), "beam_line_uniform");
    ASSERT_TRUE(an);
    for (int n : lineNodes) {
        const double* v = featest::Values(*an, lc, n);
        EXPECT_NEAR(v[1], -m, 1e-6 * m) << "node " << n;
        EXPECT_NEAR(v[0], 0.0, 1e-6 * m) << "node " << n;
        EXPECT_NEAR(v[2], 0.0, 1e-6 * m) << "node " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, BeamLineStrip,
                         ::testing::Values(StripCase{"quads", 0.0, false, 0.015}, StripCase{"quads_at_30deg", 30.0, false, 0.015},
                                           StripCase{"triangles", 0.0, true, 0.03}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
