// Springs: the branches of the tension/compression law (pretension, uplift cap) and the state
// iteration of a node on a linear and a combined spring against closed forms.

#include <gtest/gtest.h>

#include <cmath>

#include "fea/elements/ElementApi.h"

using namespace qelfea;

namespace {

SpringInput Combined(double kt, double kc, double ftu)
{
    SpringInput s;
    s.kind = SpringKind::Combined;
    s.dir = {0, 0, -1};
    s.kt = kt;
    s.kc = kc;
    s.ftu = ftu;
    return s;
}

}  // namespace

TEST(SpringElement, BranchesOfTheLaw)
{
    struct Case {
        const char* name;
        double d, pretension, ftu;
        double force;
        SpringBranch branch;
    };
    // kc = 1000, kt = 200 kN/m; d > 0 compresses
    const Case cases[] = {
        {"compression", 0.01, 0, 0, 10.0, SpringBranch::Compression},
        {"tension", -0.01, 0, 0, -2.0, SpringBranch::Tension},
        {"tension at the cap", -0.01, 0, 1.0, -1.0, SpringBranch::Capped},
        {"tension below the cap", -0.004, 0, 1.0, -0.8, SpringBranch::Tension},
        {"pretension keeps contact", -0.004, 5, 0, -4.0, SpringBranch::Compression},
        {"pretension overcome", -0.01, 5, 0, -5.0 + 200 * (-0.01 + 0.005), SpringBranch::Tension},
        {"pretension overcome, capped", -0.01, 5, 5.5, -5.5, SpringBranch::Capped},
        {"cap below the pretension", -0.004, 5, 3.0, -3.0, SpringBranch::Capped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpringState s = SpringBranchAt(Combined(200, 1000, c.ftu), c.d, c.pretension);
        EXPECT_EQ(s.branch, c.branch);
        EXPECT_NEAR(s.k * c.d + s.f0, c.force, 1e-12);
    }
    // continuous where the branches meet (d0 = -P/kc)
    const SpringInput s = Combined(200, 1000, 0);
    const double d0 = -5.0 / 1000;
    const SpringState a = SpringBranchAt(s, d0 + 1e-12, 5), b = SpringBranchAt(s, d0 - 1e-12, 5);
    EXPECT_NEAR(a.k * d0 + a.f0, b.k * d0 + b.f0, 1e-9);

    SpringInput lin;
    lin.k = 500;
    const SpringState l = SpringBranchAt(lin, 0.01, 0);
    EXPECT_EQ(l.branch, SpringBranch::Linear);
    EXPECT_NEAR(l.k * 0.01 + l.f0, 5.0, 1e-12);
}

// A node held by a linear spring k1 (dir up) and a combined spring (dir down), vertical load Q:
// uplift w = Q/(k1 + kt) while kt·w < FTU, else w = (Q - FTU)/k1; settlement w = Q/(k1 + kc).
TEST(SpringElement, StateIterationReachesClosedForm)
{
    const double k1 = 1000, kt = 400, kc = 3000, ftu = 20;
    SpringInput lin;
    lin.k = k1;
    const SpringInput comb = Combined(kt, kc, ftu);
    struct Case {
        double Q, w;
    };
    const Case cases[] = {{10.0, 10.0 / (k1 + kt)}, {100.0, (100.0 - ftu) / k1}, {-50.0, -50.0 / (k1 + kc)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Q);
        double w = 0.0;
        SpringBranch last = SpringBranch::Linear;
        int it = 0;
        for (; it < 20; ++it) {
            const double d = -w;   // elongation along dir (0,0,-1)
            const SpringState st = SpringBranchAt(comb, d, 0.0);
            ElementMatrix k1m, kcm;
            SpringStiffness(lin, k1, k1m);
            SpringStiffness(comb, st.k, kcm);
            // the spring pushes the node with -F·dir: z part +F = k·d + f0 = -k·w + f0
            const double kzz = k1m(2, 2) + kcm(2, 2);
            w = (c.Q + st.f0) / kzz;
            if (it > 0 && st.branch == last) break;
            last = st.branch;
        }
        EXPECT_LT(it, 5);
        EXPECT_NEAR(w, c.w, 1e-12);
    }
}

TEST(SpringElement, TwoNodeSpringStiffness)
{
    SpringInput s;
    s.grounded = false;
    const double c = 1 / std::sqrt(2.0);
    s.dir = {c, 0, c};
    ElementMatrix k;
    SpringStiffness(s, 100.0, k);
    ASSERT_EQ(k.n, 12);
    EXPECT_NEAR(k(0, 2), 50.0, 1e-12);
    EXPECT_NEAR(k(0, 8), -50.0, 1e-12);
    EXPECT_NEAR(k(8, 8), 50.0, 1e-12);
    EXPECT_EQ(k(3, 3), 0.0);
}
