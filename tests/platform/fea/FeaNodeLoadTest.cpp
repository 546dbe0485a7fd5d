// Node loads through a run: the model gives them back bit for bit as read (zero, negative zero and
// all-zero loads included), and they act as read: springs and supports carry them (statics).

#include "FeaTestKit.h"
#include "fea/KeywordParser.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// Many loads, compacted and expanded in pieces side by side: every load back in its place, bit for
// bit, on 1 and 8 threads; the compact form one term per set component, one for a load of zeros.
TEST(FeaNodeLoads, ManyComeBackInTheirOrderOnEveryThreadCount)
{
    constexpr int kNodes = 9000, kLoads = 70000;
    qelfea::FeaModel model;
    model.nodes.resize(kNodes);
    std::vector<qelfea::FeaNodeLoad> loads(kLoads);
    size_t terms = 0;
    for (int i = 0; i < kLoads; ++i) {
        qelfea::FeaNodeLoad& nl = loads[static_cast<size_t>(i)];
        nl.caseIndex = i % 5;
        nl.node = (i * 7919) % kNodes;
        const int set = i % 8;   // 0: all zeros; 7: a negative zero; else the first `set` components
        for (int k = 0; k < 6 && k < set; ++k) nl.f[static_cast<size_t>(k)] = (i + 1) * 0.125 + k + 0.5;
        if (set == 7) nl.f[2] = -0.0;
        terms += set == 0 ? 1 : set == 7 ? 6 : static_cast<size_t>(set);
    }
    for (int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        ::setenv("VEZA_THREADS", std::to_string(threads).c_str(), 1);
        model.nodeLoads = loads;
        model.CompactNodeLoads();
        EXPECT_TRUE(model.nodeLoads.empty());
        EXPECT_EQ(model.nodeLoadTerms.size(), terms);
        model.ExpandNodeLoads();
        ::unsetenv("VEZA_THREADS");
        ASSERT_EQ(model.nodeLoads.size(), loads.size());
        for (size_t i = 0; i < loads.size(); ++i) {
            ASSERT_EQ(model.nodeLoads[i].caseIndex, loads[i].caseIndex) << i;
            ASSERT_EQ(model.nodeLoads[i].node, loads[i].node) << i;
            ASSERT_EQ(std::memcmp(model.nodeLoads[i].f.data(), loads[i].f.data(), sizeof loads[i].f), 0) << i;
        }
    }
}

}  // namespace
