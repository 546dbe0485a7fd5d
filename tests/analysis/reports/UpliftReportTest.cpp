// Lifting nodes per combination on a small node set with hand-set case displacements.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "members/pile/CSoilModel.h"
#include "reports/summary/UpliftReport.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/MemFile.h"

namespace {

// Cases: 0 dead (101), 1 live (102), 2 high water (112).
struct UpliftModel {
  MainModelScope scope;
  UpliftModel() { AddCases(scope.M(), {101, 102, 112}); }
  // A node with its vertical displacement (mm, negative upward) in each case.
  CFeaPoint* Node(std::initializer_list<double> disp) {
    CFeaPoint* n = new CFeaPoint;
    for (double d : disp) {
      CFeaPointResult* r = new CFeaPointResult;
      r->dValue[3] = d;
      n->m_aCaseResult.Add(r);
    }
    n->m_nIndex = static_cast<int>(scope.M().m_aFeaPoint.GetSize());
    scope.M().m_aFeaPoint.Add(n);
    return n;
  }
  void Spring(CFeaPoint* n, double tension, double compression) {
    n->m_pPileSpring = new double[7]();
    n->m_pPileSpring[0] = tension;
    n->m_pPileSpring[1] = compression;
  }
  std::string Text(void (*writer)(CBaseModel&, FILE*)) {
    MemFile f;
    writer(scope.M(), f.fp());
    return f.text();
  }
};

const char* kNotes =
    "\n\n功能说明：\n\n"
    "1）只对于存在拉压刚度不同弹簧的基础工程；\n"
    "2）对于无高水无人防的组合工况检查位移值；\n"
    "3）如果存在有节点的位移上抬量大于 0.1MM\n"
    "   将被视为需要进行非线性迭代分析。\n";

TEST(UpliftReport, ListsCombinationsWithTwoLiftingNodes) {
  UpliftModel m;
  CFeaPoint* a = m.Node({-0.5, -0.3, -50});
  m.Node({-0.2, 0, -50});
  m.Node({-0.1, 0, -50});  // exactly 0.1 mm up: not counted
  m.Node({1.0, 0, -50});
  m.Spring(a, 500, 1000);
  CBaseModel& model = m.scope.M();
  AddComb(model, 1, {1, 0, 0});     // 1: two nodes lift, -0.5 the largest
  AddComb(model, 1, {0, 1, 0});     // 2: one node lifts: not listed
  AddComb(model, 1, {1, 0, 1});     // 3: high water: not examined
  AddComb(model, 2, {1, 0, 0}, 5);  // 4: has its own run for the soil check: not examined
  AddComb(model, 3, {2, 0, 0}, 5);  // 5: quasi-permanent: three nodes lift (-1.0, -0.4, -0.2)
  const std::string text = m.Text(WriteUpliftReport);
  EXPECT_EQ(text.find("第1工况："), 0u) << text;
  EXPECT_NE(text.find("\n有2个点出现了向上的位移，其中最大值为：-0.500\n建议对该工况进行迭代非线性分析\n第5工况："),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n有3个点出现了向上的位移，其中最大值为：-1.000\n建议对该工况进行迭代非线性分析\n"
                      "\n\n非高水非人防组合位移检验结论：\n\n尚有2非高水非人防组合工况需要再指定为迭代非线性分析\n" +
                      std::string(kNotes)),
            std::string::npos)
      << text;
  for (const char* absent : {"第2工况", "第3工况", "第4工况"}) EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  // The combination results built for the test are gone again.
  for (const CFeaPoint* n : model.m_aFeaPoint)
    for (int i = 0; i < n->m_aCombResult.GetSize(); ++i) EXPECT_EQ(n->m_aCombResult[i], nullptr);

  const std::string en = m.Text(WriteUpliftReport_EN);
  EXPECT_NE(en.find("3 nodes move upward, the largest displacement is -1.000\n"), std::string::npos) << en;
  EXPECT_NE(en.find("2 combinations without high water and civil defence still need"), std::string::npos) << en;
}

TEST(UpliftReport, OneListedCombinationAndEqualSprings) {
  struct Case {
    double tension, compression;
    const char* expected;
  };
  const Case cases[] = {
      {500, 1000, "第1工况："},
      {1000, 1001, "该工程不存在拉压不同的弹簧！！\n\n\n非高水非人防组合位移检验结论：\n\n"
                   "没有非高水非人防组合工况需要再指定为迭代非线性分析\n"},
  };
  for (const Case& c : cases) {
    UpliftModel m;
    m.Spring(m.Node({-0.5, 0, 0}), c.tension, c.compression);
    m.Node({-0.5, 0, 0});
    AddComb(m.scope.M(), 1, {1, 0, 0});
    const std::string text = m.Text(WriteUpliftReport);
    EXPECT_EQ(text.rfind(c.expected, 0), 0u) << text;
    if (c.tension == 500) {
      EXPECT_NE(text.find("尚有1非高水非人防组合工况"), std::string::npos) << text;
    }
  }
}

// A quasi-permanent combination with its own run (boreholes present) takes the kept run result; a node
// without one is left out.
TEST(UpliftReport, KeptRunResultsAndNodesWithoutOne) {
  UpliftModel m;
  CSoilModel soil;
  soil.m_aBorehole.Add(new CSoilData);
  m.scope.M().TakeGeology(&soil);
  for (int i = 0; i < 3; ++i) {
    CFeaPoint* n = m.Node({0.5, 0, 0});
    if (i == 0) m.Spring(n, 0, 1000);
    if (i == 2) continue;
    n->m_aSrcResult.SetSize(6);
    n->m_aSrcResult[5] = new CFeaPointResult;
    n->m_aSrcResult[5]->dValue[3] = -2.0 - i;
  }
  AddComb(m.scope.M(), 3, {1, 0, 0}, 5);
  const std::string text = m.Text(WriteUpliftReport);
  EXPECT_EQ(text.rfind("第1工况：1.0恒\n有2个点出现了向上的位移，其中最大值为：-3.000\n", 0), 0u) << text;
}

}  // namespace
