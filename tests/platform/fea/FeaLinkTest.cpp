// Rigid links (out-of-plane: R=0,0,1,1,1,0) eliminated into their master: a row of nodes on
// equal springs, linked to the node at x = 0 (node 6 through node 5, a chain), moves as a rigid
// line: uz = w0 - θ·x with 6·w0 - Σx·θ = -P/k and M + k·(Σx·w0 - Σx²·θ) = 0.

#include "FeaTestKit.h"

using featest::Deck;

namespace {

TEST(RigidLink, LinkedRowMovesAsARigidLine)
{
    const double k = 5000.0, P = 300.0, M = 120.0;
    const double xs[6] = {-2, -1, 0, 1, 2, 3};
    Deck d;
    for (double x : xs) d.AddNode(x, 1.0, 0.0);
    for (int n = 1; n <= 6; ++n) d.VerticalSpring(n, n, k);
    d.extra << "*RIGIDLINK\n1 N=3 R=0,0,1,1,1,0\n2 N=3 R=0,0,1,1,1,0\n4 N=3 R=0,0,1,1,1,0\n"
               "5 N=3 R=0,0,1,1,1,0\n6 N=5 R=0,0,1,1,1,0\n\n";
    int lc = d.AddCase("Dead");
    d.NodeLoad(lc, 3, -P, 0.0, M);
    auto a = featest::Solve(d.Text(), "rigid_row");
    ASSERT_TRUE(a);
    double sx = 0, sxx = 0;
    for (double x : xs) {
        sx += x;
        sxx += x * x;
    }
    // [6 -Σx; kΣx -kΣx²] [w0 θ] = [-P/k; -M]
    const double a11 = 6, a12 = -sx, a21 = k * sx, a22 = -k * sxx, b1 = -P / k, b2 = -M;
    const double det = a11 * a22 - a12 * a21;
    const double w0 = (b1 * a22 - a12 * b2) / det;
    const double theta = (a11 * b2 - a21 * b1) / det;
    for (int n = 1; n <= 6; ++n) {
        EXPECT_NEAR(featest::Disp(*a, lc, n)[2], w0 - theta * xs[n - 1], 1e-10) << "node " << n;
        EXPECT_NEAR(featest::Disp(*a, lc, n)[4], theta, 1e-10) << "node " << n;
    }
    EXPECT_NEAR(featest::UpwardSupport(*a, lc), P, 1e-9);
}

}  // namespace
