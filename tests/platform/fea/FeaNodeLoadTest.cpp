// Node loads through a run: held compactly, they read bit for bit as read (zero, negative zero and
// all-zero loads included), and they act as read: springs and supports carry them (statics).

#include "FeaTestKit.h"
#include "fea/KeywordParser.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct LoadTerm {
    int caseIndex;
    int64_t dof;
    double value;
};

// What ForEachNodeLoad gives, in its order.
std::vector<LoadTerm> TermsOf(const qelfea::FeaModel& m)
{
    std::vector<LoadTerm> out;
    m.ForEachNodeLoad([&](int c, int64_t dof, double v) { out.push_back({c, dof, v}); });
    return out;
}

void ExpectSameTerms(const std::vector<LoadTerm>& a, const std::vector<LoadTerm>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].caseIndex, b[i].caseIndex) << i;
        ASSERT_EQ(a[i].dof, b[i].dof) << i;
        ASSERT_EQ(std::memcmp(&a[i].value, &b[i].value, sizeof(double)), 0) << i;
    }
}

TEST(FeaNodeLoads, ReadAsReadAndAreCarriedBySpringsAndSupports)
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
    const std::vector<LoadTerm> asRead = TermsOf(read);
    ASSERT_EQ(asRead.size(), 7u);   // 1 + 2 negative zeros + 0 + 2 + 2: positive zeros are no term
    ExpectSameTerms(TermsOf(a->Model()), asRead);
    EXPECT_TRUE(a->Model().nodeLoads.empty());   // held compactly after the run
    EXPECT_TRUE(std::signbit(asRead[1].value) && std::signbit(asRead[2].value));
    // Dead: 100 kN on the springs and the support, 50 kN straight into the support; live: 40 kN.
    EXPECT_NEAR(featest::AppliedVertical(*a, dead), -150.0, 1e-12);
    EXPECT_NEAR(featest::AppliedVertical(*a, live), -40.0, 1e-12);
    EXPECT_NEAR(featest::UpwardSupport(*a, dead), 150.0, 1e-9);
    EXPECT_NEAR(featest::UpwardSupport(*a, live), 40.0, 1e-9);
}

// Many loads, compacted in pieces side by side: every component read in its place, bit for bit, on
// 1 and 8 threads; the compact form one term per set component, one for a load of zeros.
TEST(FeaNodeLoads, ManyReadInTheirOrderOnEveryThreadCount)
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
    model.nodeLoads = loads;
    const std::vector<LoadTerm> asRead = TermsOf(model);
    for (int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        ::setenv("VEZA_THREADS", std::to_string(threads).c_str(), 1);
        model.nodeLoads = loads;
        model.CompactNodeLoads();
        ::unsetenv("VEZA_THREADS");
        EXPECT_TRUE(model.nodeLoads.empty());
        EXPECT_EQ(model.nodeLoadTerms.size(), terms);
        EXPECT_EQ(model.NodeLoadPositions(), terms);
        ExpectSameTerms(TermsOf(model), asRead);
    }
}

}  // namespace
