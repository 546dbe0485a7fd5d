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

// Two rafts at different levels (0 and -1 m), each on uniform springs, the lower one hung on the
// upper one along their common edge by out-of-plane links: a uniform load settles both rigidly,
// w = q/k, without bending (the in-plane dofs stay out of the analysis though the levels differ).
TEST(RigidLink, RaftsAtTwoLevelsSettleTogether)
{
    const double k = 20000.0, q = 40.0;
    Deck d;
    featest::PlateMesh m{4, 4, 4.0, 4.0};
    for (int level = 0; level < 2; ++level)
        for (int j = 0; j <= 4; ++j)
            for (int i = 0; i <= 4; ++i) d.AddNode(m.X(i) + 4.0 * level, m.Y(j), -1.0 * level);
    auto node = [&](int level, int i, int j) { return 1 + level * 25 + m.Node(i, j) - 1; };
    int e = 0;
    for (int level = 0; level < 2; ++level)
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                d.Plate(++e, {node(level, i, j), node(level, i + 1, j), node(level, i + 1, j + 1), node(level, i, j + 1)}, 0.5);
    int lc = d.AddCase("Dead");
    for (int level = 0; level < 2; ++level)
        for (int j = 0; j <= 4; ++j)
            for (int i = 0; i <= 4; ++i) {
                d.VerticalSpring(node(level, i, j), node(level, i, j), k * m.Area(i, j));
                d.NodeLoad(lc, node(level, i, j), -q * m.Area(i, j));
            }
    d.extra << "*RIGIDLINK\n";
    for (int j = 0; j <= 4; ++j) d.extra << node(1, 0, j) << " N=" << node(0, 4, j) << " R=0,0,1,1,1,0\n";
    d.extra << "\n";
    auto a = featest::Solve(d.Text(), "two_levels");
    ASSERT_TRUE(a);
    for (int n = 1; n <= 50; ++n) {
        EXPECT_NEAR(featest::Disp(*a, lc, n)[2], -q / k, 1e-9) << "node " << n;
        for (int v = 0; v < 2; ++v) EXPECT_NEAR(featest::Values(*a, lc, n)[v], 0.0, 1e-6 * q);
    }
    EXPECT_NEAR(featest::UpwardSupport(*a, lc), 2 * q * 16.0, 1e-6 * q * 32.0);
}

}  // namespace
