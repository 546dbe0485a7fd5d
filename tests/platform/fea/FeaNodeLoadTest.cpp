// Node loads through a run: the model gives them back bit for bit as read (zero, negative zero and
// all-zero loads included), and they act as read: springs and supports carry them (statics).

#include "FeaTestKit.h"
#include "fea/KeywordParser.h"

#include <cstring>

namespace {

TEST(FeaNodeLoads, ComeBackAsReadAndAreCarriedBySpringsAndSupports)
{
    featest::Deck d;
    const featest::PlateMesh m = featest::AddPlateMesh(d, 2, 2, 4.0, 4.0, 0.4);
    for (int n = 1; n <= d.NodeCount(); ++n) d.VerticalSpring(n, n, 20000.0);
    d.Support(9, "1,1,1,1,1,1");
    const int dead = d.AddCase("Dead"), live = d.AddCase("Live");
    d.NodeLoad(dead, m.Node(1, 1), -100.0);
    d.NodeLoad(dead, m.Node(0, 0), -0.0, 0.0, -0.0);
    d.NodeLoad(dead, m.Node(2, 0), 0.0);
    d.NodeLoad(dead, 9, -50.0, 3.0);
    d.NodeLoad(live, m.Node(1, 2), -40.0, 0.0, 12.5);
    const std::string text = d.Text();
    qelfea::FeaModel read;
    qelfea::ParseKeywordText(text, "loads.dat", read);
    ASSERT_EQ(read.nodeLoads.size(), 5u);

    auto a = featest::Solve(text, "node_loads");
    ASSERT_TRUE(a);
    const std::vector<qelfea::FeaNodeLoad>& back = a->Model().nodeLoads;
    ASSERT_EQ(back.size(), read.nodeLoads.size());
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].caseIndex, read.nodeLoads[i].caseIndex) << i;
        EXPECT_EQ(back[i].node, read.nodeLoads[i].node) << i;
        EXPECT_EQ(std::memcmp(back[i].f.data(), read.nodeLoads[i].f.data(), sizeof back[i].f), 0) << i;
    }
    EXPECT_TRUE(a->Model().nodeLoadTerms.empty());
    EXPECT_TRUE(std::signbit(back[1].f[2]));
    // Dead: 100 kN on the springs and the support, 50 kN straight into the support; live: 40 kN.
    EXPECT_NEAR(featest::AppliedVertical(*a, dead), -150.0, 1e-12);
    EXPECT_NEAR(featest::AppliedVertical(*a, live), -40.0, 1e-12);
    EXPECT_NEAR(featest::UpwardSupport(*a, dead), 150.0, 1e-9);
    EXPECT_NEAR(featest::UpwardSupport(*a, live), 40.0, 1e-9);
}

}  // namespace
