// Solids and the column values of *INT_LINE: a simply supported slab strip of solid layers under
// uniform load reads like a plate: Mx = -q·x·(L - x)/2 and Qx = -q·(L/2 - x) per unit width
// (engine signs: Mx = ∫σx·(z - zc) dz, so sagging is negative).

#include "FeaTestKit.h"

using featest::Deck;

namespace {

struct SolidCase {
    // Goes into both the gtest case name and the folder of the input file, so it must be unique
    // and hold only letters, digits and underscores.
    const char* name;
    bool wedges;
    double tol;
};

class SolidStrip : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidStrip, ColumnValuesMatchBeamStatics)
{
    const SolidCase& p = GetParam();
    const int nx = 16, ny = 1, nz = 4;
    const double L = 8.0, b = 1.0, h = 0.8, q = 20.0;
    Deck d;
    // Must count in the order of the loops below, i fastest and k slowest, because AddNode numbers
    // nodes as they come: one layer holds 17 · 2 = 34 nodes, so node(8, 0, 4) = 1 + 8 + 136 = 145.
    auto node = [&](int i, int j, int k) { return 1 + i + j * (nx + 1) + k * (nx + 1) * (ny + 1); };
    for (int k = 0; k <= nz; ++k)
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) d.AddNode(L * i / nx, b * j / ny, h * k / nz);
    std::ostringstream solids;
    solids << "*SOLID\n";
    int e = 0;
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const int c[4] = {node(i, j, k), node(i + 1, j, k), node(i + 1, j + 1, k), node(i, j + 1, k)};
                const int up = (nx + 1) * (ny + 1);
                // Two wedges share the diagonal c[0]-c[2] of the cell, each listing its bottom
                // triangle and then the same corners one layer up; 64 cells give 128 wedges.
                if (p.wedges) {
                    solids << ++e << " T=P615 N=" << c[0] << "," << c[1] << "," << c[2] << "," << c[0] + up << ","
                           << c[1] + up << "," << c[2] + up << " M=1  RFK=1.000 L=1 TWR=1\n";
                    solids << ++e << " T=P615 N=" << c[0] << "," << c[2] << "," << c[3] << "," << c[0] + up << ","
                           << c[2] + up << "," << c[3] + up << " M=1  RFK=1.000 L=1 TWR=1\n";
                } else {
                    solids << ++e << " T=NH11 N=" << c[0] << "," << c[1] << "," << c[2] << "," << c[3] << ","
                           << c[0] + up << "," << c[1] + up << "," << c[2] + up << "," << c[3] + up
                           << " M=1  RFK=1.000 L=1 TWR=1\n";
                }
            }
    solids << "\n*INT_LINE\n";
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            // A column takes the number of its bottom node, which the lookup below relies on; its
            // nodes run from top to bottom, so column 9 reads 145,111,77,43,9.
            solids << 1 + i + j * (nx + 1) << " ND=";
            for (int k = nz; k >= 0; --k) solids << node(i, j, k) << (k ? "," : " \n");
        }
    solids << "\n";
    d.extra << solids.str();
    for (int j = 0; j <= ny; ++j) {
        // Only one node holds y and only this end holds x, so the strip stays statically
        // determinate in its plane and can stretch freely.
        d.Support(node(0, j, 0), j == 0 ? "1,1,1,0,0,0" : "1,0,1,0,0,0");
        d.Support(node(nx, j, 0), "0,0,1,0,0,0");
    }
    int lc = d.AddCase("Dead");
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            // Tributary shares: 5 kN at an inner node, 2.5 kN at a corner, 160 kN = q·L·b over
            // both rows.
            double wx = (i == 0 || i == nx) ? 0.5 : 1.0, wy = (j == 0 || j == ny) ? 0.5 : 1.0;
            d.NodeLoad(lc, node(i, j, nz), -q * wx * wy * (L / nx) * (b / ny));
        }
    auto a = featest::Solve(d.Text(), std::string("solid_") + p.name);
    ASSERT_TRUE(a);
    const qelfea::FeaCaseResults& r = a->Case(a->CaseOfId(lc));
    // Five values are stored per column; the checks read Mx at 0 and Qx at 3.
    auto column = [&](int i, int j) { return r.intLine.data() + static_cast<size_t>(a->Model().intLineIndex.Find(1 + i + j * (nx + 1))) * 5; };
    const double mMid = q * L * L / 8.0;
    const double vQuarter = q * L / 4.0;
    for (int j = 0; j <= ny; ++j) {
        EXPECT_NEAR(column(nx / 2, j)[0], -mMid, p.tol * mMid);
        EXPECT_NEAR(column(nx / 4, j)[0], -q * (L / 4) * (3 * L / 4) / 2, p.tol * mMid);
        EXPECT_NEAR(column(nx / 4, j)[3], -vQuarter, 2 * p.tol * vQuarter);
        // The exact shear is zero here, so the tolerance is scaled by the quarter-point shear of
        // 40 kN/m: 2.4 for hexahedra.
        EXPECT_NEAR(column(nx / 2, j)[3], 0.0, 2 * p.tol * vQuarter);
    }
    EXPECT_NEAR(featest::UpwardSupport(*a, lc), q * L * b, 1e-6 * q * L * b);
}

INSTANTIATE_TEST_SUITE_P(Solids, SolidStrip,
                         ::testing::Values(SolidCase{"hexahedra", false, 0.03}, SolidCase{"wedges", true, 0.05}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
