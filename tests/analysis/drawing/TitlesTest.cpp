// Titles and legends of the result views, written into the drawing by the title dispatcher.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "analysis/members/punch/PunchHandFixture.h"
#include "analysis/model/ModelFixture.h"
#include "drawing/CDrawTitle.h"
#include "drawing/CZiziRedave.h"
#include "drawing/ViewText.h"
#include "drawing/ViewTitles.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "graphics/DrawingDatabase.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseMap.h"
#include "model/CLineLoad.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

namespace {

std::string Utf8(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) {
    const auto u = static_cast<std::uint32_t>(c);
    if (u < 0x80) {
      s += static_cast<char>(u);
    } else if (u < 0x800) {
      s += static_cast<char>(0xC0 | (u >> 6));
      s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      s += static_cast<char>(0xE0 | (u >> 12));
      s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return s;
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  for (std::size_t i = text.find(L"\\P"); i != std::wstring::npos; i = text.find(L"\\P", start)) {
    lines.push_back(text.substr(start, i - start));
    start = i + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

bool StartsWith(const std::wstring& text, const wchar_t* head) { return text.rfind(head, 0) == 0; }

class LanguageScope {
 public:
  explicit LanguageScope(int code) { VezaSetLanguageCode(code); }
  ~LanguageScope() { VezaSetLanguageCode(0); }
};

class TitlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    drawer.layer->FindLayerIds();
    drawer.titlePos = gePoint2d(1000.0, 2000.0);
    VezaSetLanguageCode(0);
  }
  void TearDown() override {
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
    g_CombKindLists = CCombKindLists();
  }
  /// Entities the title of the draw kind adds.
  const std::vector<drawing::Entity>& Draw(int kind) {
    drawing::Current().entities.clear();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    DrawKindTitle(drawer);
    return drawing::Current().entities;
  }
  /// Text of the only entity the title adds; empty (and a failure) otherwise.
  std::wstring Title(int kind) {
    const auto& e = Draw(kind);
    EXPECT_EQ(e.size(), 1u) << "kind " << kind;
    return e.empty() ? std::wstring() : e[0].text;
  }
  /// Lines of the first entity the title adds (the block; legends follow it).
  std::vector<std::wstring> Lines(int kind) {
    const auto& e = Draw(kind);
    EXPECT_FALSE(e.empty()) << "kind " << kind;
    return e.empty() ? std::vector<std::wstring>() : SplitLines(e[0].text);
  }

  MainModelScope model;
  CZiziRedave drawer;
};

CRaft* AddRaft(CBaseModel& m, int mainId, int subKind, double thick, double areaM2) {
  CRaft* r = new CRaft();
  r->nMainRaftId = mainId;
  r->nCeng = subKind;
  r->thick = thick;
  r->dArea = areaM2 * 1e6;
  m.m_aRaft.Add(r);
  return r;
}

int AddPileDef(CBaseModel& m, double ra, double rt) {
  CPileDef* d = new CPileDef();
  d->F1 = ra;
  d->F2 = rt;
  m.m_aPileDef.Add(d);
  return static_cast<int>(m.m_aPileDef.GetSize()) - 1;
}

/// A pile with one load-case result per value (vertical force N, kN).
CPile* AddPile(CBaseModel& m, int def, int owner, int groupFlag, std::initializer_list<double> caseN) {
  CPile* p = new CPile();
  p->m_nDef = def;
  p->m_nOwner = owner;
  p->m_bFea = groupFlag;
  for (double n : caseN) {
    CPileResult* r = new CPileResult();
    r->dValue[0] = n;
    p->m_aCaseResult.Add(r);
  }
  m.m_aPile.Add(p);
  return p;
}

// ---- calculation diagram, meshes and stiffness views ----

TEST_F(TitlesTest, CalculationDiagramCountsRaftClassesPilesAndMembers) {
  EXPECT_EQ(Lines(101), (std::vector<std::wstring>{L"计算简图", L"主筏板 0，加厚区 0，洞口 0，承台桩 0，非承台桩 0",
                                                    L"承台 0，地基梁 0，拉梁 0，条形基础 0，独立基础 0"}));
  CBaseModel& m = model.M();
  AddRaft(m, -1, 0, 500, 200);
  AddRaft(m, -2, 0, 300, 100);  // waterproof slab: in no count
  AddRaft(m, 0, 0, 200, 10);    // thickened
  AddRaft(m, 0, 2, 0.0, 10);    // no slab but sub-kind 2: thickened
  AddRaft(m, 0, 3, 0.05, 10);   // sub-kind 3: thickened
  AddRaft(m, 0, 1, 0.0, 10);    // opening
  for (int owner : {10000, 10004, 19999, 20000, -1}) AddPile(m, -1, owner, 0, {});
  m.m_aDais.Add(new CDais());
  CDiliang* slabBeam = new CDiliang();
  slabBeam->m_nFsbRegionNo = 0;  // a beam of the waterproof-slab analysis
  m.m_aDiliang.Add(slabBeam);
  m.m_aDiliang.Add(new CDiliang());
  m.m_aLaliang.Add(new CLaliang());
  m.m_aLaliang.Add(new CLaliang());
  m.m_aTiaoji.Add(new CTiaoji());
  for (int i = 0; i < 3; ++i) m.m_aDuji.Add(new CDuji());
  const auto lines = Lines(101);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], L"主筏板 1，加厚区 3，洞口 1，承台桩 3，非承台桩 2");
  EXPECT_EQ(lines[2], L"承台 1，地基梁 1，拉梁 2，条形基础 1，独立基础 3");
}

TEST_F(TitlesTest, MeshTitlesOfBothModels) {
  CBaseModel& m = model.M();
  m.m_aFeaPlate.Add(new CFeaPlate());
  m.m_aFeaPlate.Add(new CFeaPlate());
  m.m_aFeaBeam.Add(new CFeaBeam());
  EXPECT_EQ(Lines(102), (std::vector<std::wstring>{L"基本模型网格划分", L"板元总数 2，梁元总数 1"}));
  EXPECT_EQ(Lines(112), (std::vector<std::wstring>{L"基本模型实体网格划分", L"实体元总数 0，节点总数 0"}));
  drawer.printer->nModel = 1;
  EXPECT_TRUE(Draw(102).empty());  // no waterproof-slab model
  g_pFsbModel = new CFsbModel();
  g_pFsbModel->m_aFeaPlate.Add(new CFeaPlate());
  EXPECT_EQ(Lines(102), (std::vector<std::wstring>{L"防水板模型网格划分", L"板元总数 1，梁元总数 0"}));
  EXPECT_EQ(Lines(112), (std::vector<std::wstring>{L"防水板模型实体网格划分"}));
  EXPECT_EQ(Title(902), L"防水板网格划分图\\P[板元总数]1，[梁元总数]0");
}

TEST_F(TitlesTest, SubgradeViewsAreOneLineTextsAsHighAsTheBlocks) {
  drawer.textSize = 400.0;
  for (int kind : {103, 110, 108, 111}) {
    const auto& e = Draw(kind);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kind, huxEntityKind::Text);
    EXPECT_DOUBLE_EQ(e[0].height, 600.0);
    EXPECT_EQ(e[0].align, 49);
  }
  const auto& block = Draw(105);
  ASSERT_EQ(block.size(), 1u);
  EXPECT_EQ(block[0].kind, huxEntityKind::MText);
  EXPECT_DOUBLE_EQ(block[0].height, 600.0);
  EXPECT_EQ(Title(108), L"沉降模型 基床系数图(单位:kN/m3) (由程序自动计算)");
  EXPECT_EQ(Lines(109).size(), 3u);
}

// ---- load views ----

TEST_F(TitlesTest, UpsideLoadOfACaseShowsItsAxialTotal) {
  CBaseModel& m = model.M();
  AddCases(m, {101});
  m.m_aLoad[0]->strName = L"恒载";
  m.m_aZivNode.Add(new CZivNode());
  m.m_aZivNode.Add(new CZivNode());
  m.m_aZivLine.Add(new CZivLine());
  for (int node : {0, 1, -1}) {  // a load without grid node does not count
    CPointLoad* p = new CPointLoad();
    p->nNode = node;
    p->dN = 1200.0;
    m.m_aLoad[0]->m_aPointLoad2.Add(p);
  }
  CLineLoad* l = new CLineLoad();
  l->nLine = 0;
  l->line = geLine2d(gePoint2d(0, 0), gePoint2d(6000, 0));
  l->dN = 150.0;
  m.m_aLoad[0]->m_aLineLoad2.Add(l);
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  const auto lines = Lines(201);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], L"上部荷载图 - 工况：恒载");
  EXPECT_TRUE(StartsWith(lines[2], L"绿色: 按均布力显示线荷载"));
  // 2 × 1200 + 150 kN/m × 6 m = 3300.0 kN.
  EXPECT_EQ(lines[3], L"合计: 3300.0 (kN)");
  EXPECT_EQ(lines[5], L"墙局部坐标系：垂直墙身为x向，平行墙身为y向");
  drawer.bLineLoadAsForce = 1;
  EXPECT_TRUE(StartsWith(Lines(201)[2], L"绿色: 按集中力显示线荷载"));
}

TEST_F(TitlesTest, UpsideLoadOfACombinationHasNoTotalAndMissingRecordsDrawNothing) {
  CBaseModel& m = model.M();
  AddCases(m, {101, 102});
  AddComb(m, 1, {1.3, 1.5});
  m.AddCombLoads();
  m.AddCombResults();
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 1;
  const auto lines = Lines(201);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_TRUE(StartsWith(lines[0], L"上部荷载图 - 工况：基本组合 "));
  EXPECT_EQ(lines[3], L"柱局部坐标系：按转角确定");
  for (int bad : {-1, 1}) {
    drawer.nCurResult = bad;
    EXPECT_TRUE(Draw(201).empty());
    EXPECT_TRUE(Draw(202).empty());
    EXPECT_TRUE(Draw(301).empty());
    EXPECT_TRUE(Draw(228).empty());
  }
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 2;
  EXPECT_TRUE(Draw(201).empty());
}

TEST_F(TitlesTest, CombinationCaptionCutBeforeTheDashNearNm) {
  struct Case {
    int set;
    const wchar_t* name;
    const wchar_t* caption;
  };
  // A combination's caption starts "基本组合 " (5 characters): the name starts at position 5.
  const Case cases[] = {
      {1, L"ab-cdefgnm", L"基本组合 a"},          // "nm" at 13, "-" at 7 (from 7): first 6 characters
      {1, L"a-bcdefgnm", L"基本组合 a-bcdefgnm"},  // "-" at 6 is before 13 - 6 = 7
      {1, L"nm-x", L"基本组合 nm-x"},              // "nm" at 5, before 6
      {1, L"1.0恒+1.0活", L"基本组合 1.0恒+1.0活"},  // no "nm"
      {0, L"ab-cdefgnm", L"ab-cdefgnm"},          // load cases stay whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.name));
    CResult r;
    r.nSet = c.set;
    r.nType = 1;
    r.strName = c.name;
    EXPECT_EQ(std::wstring(TrimmedLoadCaption(r).GetString()), c.caption);
  }
}

TEST_F(TitlesTest, TargetLoadViewsJoinThePrefixAndTheViewName) {
  CBaseModel& m = model.M();
  AddCases(m, {101});
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  drawer.targetCombKind = 2;
  auto lines = Lines(231);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], L"上部荷载的标准组合 Mx_min 图");
  EXPECT_TRUE(StartsWith(lines[1], L" 黄色: 点荷载"));
  EXPECT_EQ(lines[3], L"括号内数字为目标组合工况号");
  drawer.targetCombKind = 1;
  EXPECT_EQ(Lines(228)[0], L"上部荷载的基本组合 N_max 图");
  drawer.targetCombKind = 3;
  EXPECT_TRUE(Draw(233).empty());
}

TEST_F(TitlesTest, PairedLoadKindsGiveTheSameTitle) {
  const int pairs[][2] = {{203, 208}, {204, 209}, {205, 210}, {206, 211}, {207, 212}, {223, 226},
                          {213, 218}, {214, 219}, {215, 220}, {216, 221}, {217, 222}, {114, 116},
                          {117, 122}, {804, 854}, {607, 610}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p[0]);
    const std::wstring a = Title(p[0]);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Title(p[1]));
  }
  EXPECT_EQ(Title(203), L"筏板恒载图(单位:kPa)\\P注：[基础建模]模块支持按构件修改，[基础计算及结果输出]仅支持按单元修改");
  EXPECT_EQ(Lines(223).size(), 3u);  // the soil-cover note holds its own break
}

TEST_F(TitlesTest, BasePressureTitleIsOneLineWithTheCombinationKind) {
  CBaseModel& m = model.M();
  AddCases(m, {101, 102});
  AddComb(m, 2, {1.0, 1.0});
  m.AddCombResults();
  m.m_aCombResult[0]->strName = L"1.0恒+1.0活";
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 1;
  const auto& e = Draw(301);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, huxEntityKind::Text);
  EXPECT_EQ(e[0].text, L"基底压力图(单位:kPa) - 标准组合 1.0恒+1.0活");
  LanguageScope english(1);
  EXPECT_EQ(Title(301), L"Base pressure (unit: kPa) - StandComb 1.0恒+1.0活");
}

// ---- pile reactions and pile checks ----

// Rafts: 1 main of 100 m² on two piles, 2 main of 40 m² on a pile, 3 a 60 m² sub-region on a pile, 4 a main
// raft without piles; one more pile under a single-column cap. Ra 1000 kN, Rt 300 kN, no self weight.
class PileTitlesTest : public TitlesTest {
 protected:
  void SetUp() override {
    TitlesTest::SetUp();
    CBaseModel& m = model.M();
    AddCases(m, {101, 102});
    const int def = AddPileDef(m, 1000.0, 300.0);
    CRaft* big = AddRaft(m, -1, 0, 500, 100);
    CRaft* small = AddRaft(m, -1, 0, 500, 40);
    CRaft* sub = AddRaft(m, 0, 0, 800, 60);
    AddRaft(m, -1, 0, 500, 80);
    raftPiles[0] = AddPile(m, def, -1, 1, {600.0, 100.0});
    raftPiles[1] = AddPile(m, def, -1, 1, {400.0, 100.0});
    CPile* p2 = AddPile(m, def, -1, 1, {50.0, 0.0});
    CPile* p3 = AddPile(m, def, -1, 1, {50.0, 0.0});
    capPile = AddPile(m, def, 10000, 0, {-100.0, 0.0});
    CMapRaftPile& map = m.m_pBaseMap->m_mapRaftPile;
    map.Append(big, raftPiles[0]);
    map.Append(big, raftPiles[1]);
    map.Append(small, p2);
    map.Append(sub, p3);
    drawer.nCurResult = 0;
    drawer.nCurResultKind = 0;
  }
  CPile* raftPiles[2] = {};
  CPile* capPile = nullptr;
};

TEST_F(PileTitlesTest, ReactionSumsPerRaftAndPerGroup) {
  const std::wstring header = L"按筏板统计（恒载）对应的桩反力总值∑Np、桩竖向承载力总值∑Ra(抗拔时为∑Rt+∑Gp)：";
  const std::wstring expect =
      L"桩顶竖向力图(单位:kN) - 恒载\\P标注桩顶竖向力，向下为正"
      L"\\P\\P\\P" + header +
      L"\\P筏板 1，∑Np= 1000 kN，∑Ra= 2000 kN，∑Ra/∑Np=2.00"
      L"\\P"  // the sub-region's empty line; the 40 m² raft and the raft without piles have none
      L"\\P\\P"
      L"\\P筏板、地基梁和多柱墙承台：∑Np= 1100 kN，∑Ra= 4000 kN，∑Ra/∑Np=3.64"
      L"\\P单柱承台：∑Np= -100 kN，∑Rt+∑Gp= 300 kN，|(∑Rt+∑Gp)/∑Np|=3.00"
      L"\\P全部桩：∑Np= 1000 kN，∑Ra= 5000 kN，∑Ra/∑Np=5.00";
  EXPECT_EQ(Title(302), expect);
}

TEST_F(PileTitlesTest, ZeroReactionAndWaterproofSlabExtras) {
  capPile->m_aCaseResult[0]->dValue[0] = 0.0;
  drawer.nCurResult = 1;  // live case: 100 + 100 on the large raft, 0 elsewhere
  auto lines = Lines(302);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[5], L"筏板 1，∑Np= 200 kN，∑Ra= 2000 kN，∑Ra/∑Np=10.00");
  EXPECT_EQ(lines[10], L"单柱承台：∑Np= 0 kN，∑Ra= 1000 kN，∑Ra/∑Np > 99999");
  // Dead case with the waterproof-slab parts: −1500 kN under each raft pile turns the raft to uplift.
  for (CPile* p : raftPiles) {
    CPileResult* r = new CPileResult();
    r->dValue[0] = -1500.0;
    p->m_aFsbResult.Add(r);
  }
  drawer.nCurResult = 0;
  drawer.bReactionWithFsbLoad = 1;
  lines = Lines(302);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[5], L"筏板 1，∑Np= -2000 kN，∑Rt+∑Gp= 600 kN，|(∑Rt+∑Gp)/∑Np|=0.30");
  // A combination selected: the option has no effect.
  AddComb(model.M(), 1, {1.0, 0.0});
  model.M().AddCombResults();
  drawer.nCurResultKind = 1;
  lines = Lines(302);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_TRUE(StartsWith(lines[0], L"桩顶竖向力图(单位:kN) - 基本组合 "));
  EXPECT_EQ(lines[5], L"筏板 1，∑Np= 1000 kN，∑Ra= 2000 kN，∑Ra/∑Np=2.00");
}

TEST_F(TitlesTest, ModelWithoutPilesShowsTheTwoLinesOnly) {
  AddCases(model.M(), {101});
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  AddRaft(model.M(), -1, 0, 500, 100);
  EXPECT_EQ(Lines(302).size(), 2u);
  EXPECT_EQ(Title(303), L"桩顶水平力图(单位:kN) - 恒载\\P标注桩顶X向和Y向的水平力(Fx,Fy)");
  drawer.nCurResult = 4;
  EXPECT_TRUE(Draw(302).empty());
  EXPECT_TRUE(Draw(303).empty());
}

TEST_F(PileTitlesTest, WorstCombinationOfTheVerticalCheck) {
  CBaseModel& m = model.M();
  // Dead 600/400 on the large raft: ∑Nk = 1000 c; ∑Ra = 2000.
  AddComb(m, 2, {1.0, 0.0});   // 1000 → 2.00
  AddComb(m, 2, {1.5, 0.0});   // 1500 → 1.33, governs
  AddComb(m, 2, {1.5, 0.0});   // equal: the earlier stays
  AddComb(m, 2, {-1.0, 0.0});  // no compression
  for (int c : {0, 1, 2}) g_CombKindLists.StandNonSeismicCombs.Add(c);
  auto lines = Lines(307);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[1], L"非地震组合 : 当Nk,avg>Ra 或 Nk,max>1.2Ra显红色");
  EXPECT_EQ(lines[7], L"筏板 1，最不利组合 2，∑Ra/∑Nk= 1.33，∑Nk= 1500 kN，∑Ra= 2000 kN");
  EXPECT_EQ(lines[8], L"");  // the sub-region
  // All piles: 1500 kN (the cap pile's −150 included) against 5 × 1000.
  EXPECT_EQ(lines[13], L"全部桩，最不利组合 2，∑Ra/∑Nk= 3.33，∑Nk= 1500 kN，∑Ra= 5000 kN");

  // Seismic list: first combination without compression, ratio shown as 50.00 and kept by a later 66.7.
  g_CombKindLists.StandSeismicCombs.Add(3);
  lines = Lines(308);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[7], L"筏板 1，最不利组合 4，∑Ra/∑Nk= 50.00，∑Nk= 0 kN，∑Ra= 2000 kN");
  AddComb(m, 2, {0.03, 0.0});  // 30 kN → 66.67, not below 50
  AddComb(m, 2, {0.1, 0.0});   // 100 kN → 20.00, taken
  g_CombKindLists.StandSeismicCombs.Add(4);
  EXPECT_EQ(Lines(308)[7], L"筏板 1，最不利组合 4，∑Ra/∑Nk= 50.00，∑Nk= 0 kN，∑Ra= 2000 kN");
  g_CombKindLists.StandSeismicCombs.Add(5);
  EXPECT_EQ(Lines(308)[7], L"筏板 1，最不利组合 6，∑Ra/∑Nk= 20.00，∑Nk= 100 kN，∑Ra= 2000 kN");
}

TEST_F(PileTitlesTest, EmptyCombinationListLeavesOutTheRaftBlock) {
  auto lines = Lines(307);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[4], L"");
  EXPECT_TRUE(StartsWith(lines[5], L"以下按全部桩输出∑Ra/∑Nk"));
  // No combination to search: none is named (the index 0 would be the first combination).
  EXPECT_EQ(lines[6], L"筏板、地基梁和多柱墙承台，最不利组合 无（列表中没有组合）");
  EXPECT_EQ(lines[7], L"单柱承台，最不利组合 无（列表中没有组合）");
}

TEST_F(PileTitlesTest, UpliftCheckListsSmallRaftsAndSkipsCombinationsWithoutUplift) {
  CBaseModel& m = model.M();
  AddComb(m, 2, {-1.0, 0.0});  // −1000 on the large raft: 600 / 1000 = 0.60; −50 on the small one: 6.00
  AddComb(m, 2, {1.0, 0.0});   // no uplift: never replaces
  AddComb(m, 2, {-2.0, 0.0});  // 600 / 2000 = 0.30
  g_CombKindLists.StandCombs.Add(0);
  g_CombKindLists.StandCombs.Add(1);
  auto lines = Lines(310);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[5], L"筏板 1，最不利组合 1，(∑Rt+∑Gp)/∑Nk= 0.60，∑Nk= 1000 kN，∑Rt+∑Gp= 600 kN");
  EXPECT_EQ(lines[6], L"筏板 2，最不利组合 1，(∑Rt+∑Gp)/∑Nk= 6.00，∑Nk= 50 kN，∑Rt+∑Gp= 300 kN");
  g_CombKindLists.StandCombs.Add(2);
  EXPECT_EQ(Lines(310)[5], L"筏板 1，最不利组合 3，(∑Rt+∑Gp)/∑Nk= 0.30，∑Nk= 2000 kN，∑Rt+∑Gp= 600 kN");
}

TEST_F(TitlesTest, BearingRulesByEditionAndTheStripNote) {
  struct Case {
    int kind, edition;
    bool beam;
    const wchar_t* rule;
  };
  const Case cases[] = {
      {304, 0, false, L"非地震组合 : 当pk,avg>fa 或 pk,max>1.2fa,显红色"},
      {304, 1, true, L"非地震组合 : 当pk,avg>fa 或 pk,max>1.2fa,显红色"},
      {304, 2, false, L"非地震组合 : 当pk,max>fak,显红色"},
      {305, 0, true, L"地震组合 : 当pk,avg>faE 或 pk,max>1.2faE,显红色"},
      {305, 2, true, L"地震组合 : 当pk,max>ξa*fak,显红色"},
      // Piles: JGJ 94-2008 5.2.1 under every edition.
      {307, 2, false, L"非地震组合 : 当Nk,avg>Ra 或 Nk,max>1.2Ra显红色"},
      {308, 1, false, L"地震组合 : 当Nk,avg>1.25Ra 或 Nk,max>1.5Ra显红色"},
      {308, 2, false, L"地震组合 : 当Nk,avg>1.25Ra 或 Nk,max>1.5Ra显红色"},
      {313, 2, false, L"竖向荷载与风荷载的组合 : 当Nk,avg>1.2Ra 或 Nk,max>1.3Ra显红色"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.edition);
    model.M().m_nCodeType = c.edition;
    model.M().m_aDiliang.DeepRemoveAll();
    if (c.beam) model.M().m_aDiliang.Add(new CDiliang());
    const auto lines = Lines(c.kind);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], c.rule);
    if (c.kind < 306) {
      EXPECT_EQ(lines.size(), c.beam ? 3u : 2u);
      if (c.beam) {
        EXPECT_EQ(lines[2], L"十字形、T形、L形交叉的条形基础，考虑底面积重叠，A'为有效底面积，A为底面积");
      }
    }
  }
}

TEST_F(TitlesTest, ZeroStressAndTargetReactionTitles) {
  const auto& e = Draw(306);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].text, L"零应力区面积校验结果");
  EXPECT_EQ(e[0].align, 49);
  EXPECT_EQ(e[1].align, 48);
  const auto notes = SplitLines(e[1].text);
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0], L"");
  EXPECT_EQ(notes[2], L"      2）筏板零应力区统计是以相联通的多筏板区域为对象进行的；");

  drawer.targetCombKind = 1;
  EXPECT_EQ(Title(317), L"基本组合最大桩反力\\P(单位:kN，压正拉负，括号内为控制组合号)");
  drawer.targetCombKind = 2;
  EXPECT_EQ(Title(316), L"标准组合最小基底压力\\P(单位:kPa，压正拉负，括号内为控制组合号)");
  drawer.targetCombKind = 0;
  for (int kind : {315, 316, 317, 318}) EXPECT_EQ(Title(kind), L"");
}

// ---- centroid and reinforcement views ----

TEST_F(TitlesTest, MaterialLinesListOnlyTheKindsPresent) {
  CBaseModel& m = model.M();
  CCalPara& para = *m.m_pCalPara;
  para.nBetonLevel[CCalPara::kRAFT] = 30;
  para.nBetonLevel[CCalPara::kPILE] = 35;
  para.nBetonLevel[CCalPara::kLL] = 25;
  para.nSteelLevel[CCalPara::kRAFT] = 3;
  para.nSteelLevel[CCalPara::kLL] = 2;
  para.dKL[2] = 360.0f;
  para.dKL[1] = 300.0f;
  para.dKL_k[2] = 400.0f;
  para.dKL_k[1] = 335.0f;
  para.m_nFBeamSteelSpace = 150.0f;
  para.nCalOption &= ~(1u << 11);  // inverted-T beams designed as a whole
  // Nothing present: bare headers.
  auto lines = Lines(802);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], L"地基梁箍筋面积为箍筋间距ss=150mm对应的Asv");
  EXPECT_EQ(lines[3], L"[混凝土强度等级]");
  EXPECT_EQ(lines[4], L"[主筋强度]");

  AddRaft(m, -1, 0, 500, 100);
  m.m_aLaliang.Add(new CLaliang());
  AddPile(m, -1, -1, 1, {});
  struct Case {
    int edition;
    const wchar_t* concrete;
    const wchar_t* bars;
  };
  const Case cases[] = {
      {0, L"[混凝土强度等级]  筏板:C30(板下桩:C35)  拉梁:C25", L"[主筋强度]  筏板:fy=360  拉梁:fy=300"},
      {1, L"[混凝土强度标准值，单位MPa]  筏板:fck=30.0(板下桩:fck=35.0)  拉梁:fck=25.0",
       L"[主筋强度标准值，单位MPa]  筏板:fyk=400.0  拉梁:fyk=335.0"},
      {2, L"[混凝土强度等级]  筏板:C30(板下桩:C35)  拉梁:C25", L"[主筋强度]  筏板:fy=360  拉梁:fy=300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    m.m_nCodeType = c.edition;
    lines = Lines(802);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], c.concrete);
    EXPECT_EQ(lines[4], c.bars);
    EXPECT_EQ(lines[5], L"超过最大配筋率时显示为红色");
    // The ratio view always shows grades and fy.
    const auto ratio = SplitLines(Draw(803)[0].text);
    ASSERT_EQ(ratio.size(), 5u);
    EXPECT_EQ(ratio[1], L"地基梁配箍率按Asv/(b*s)输出，Asv为箍筋间距取150mm时的箍筋面积，b为地基梁宽度，s为箍筋间距150mm");
    EXPECT_EQ(ratio[2], cases[0].concrete);
    EXPECT_EQ(ratio[3], cases[0].bars);
  }
  para.nCalOption |= 1u << 11;  // inverted-T beams with web and flange bars
  EXPECT_EQ(SplitLines(Draw(802)[0].text).size(), 7u);
  EXPECT_EQ(SplitLines(Draw(851)[0].text).size(), 6u);
}

TEST_F(TitlesTest, LegendsAndCentroidTitlesSitWhereTheViewsSay) {
  drawer.textSize = 200.0;
  // Area view: the block, then the legend upright 20 text sizes below and turned 5000 right, 200 up.
  auto e = Draw(802);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_DOUBLE_EQ(e[1].pts[0].y, 2000.0 - 4000.0);
  EXPECT_DOUBLE_EQ(e[2].pts[0].x, 1000.0 + 5000.0);
  EXPECT_DOUBLE_EQ(e[2].pts[0].y, 2000.0 - 4000.0 + 200.0);
  // Two-layer bar view: 5 text sizes below; the single-layer views have none.
  e = Draw(811);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_DOUBLE_EQ(e[1].pts[0].y, 2000.0 - 1000.0);
  EXPECT_EQ(e[0].text, L"筏板双层双向配筋面积图(cm^2/m)");
  EXPECT_EQ(Draw(807).size(), 1u);
  drawer.printer->nModel = 1;
  EXPECT_EQ(Title(858), L"防水板Y向底筋面积图(cm^2/m)");
  // Centroid views: one line 8 × 1.5 text sizes below the title point.
  e = Draw(702);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].text, L"群桩重心校核图");
  EXPECT_DOUBLE_EQ(e[0].pts[0].y, 2000.0 - 8 * 300.0);
  EXPECT_DOUBLE_EQ(e[0].height, 300.0);
  EXPECT_TRUE(Draw(703).empty());
  EXPECT_TRUE(Draw(805).empty());
}

TEST_F(TitlesTest, CivilDefenceNoteOnlyWithACivilDefenceCombination) {
  CBaseModel& m = model.M();
  AddCases(m, {101, 108});
  AddComb(m, 1, {1.2, 0.0});
  EXPECT_EQ(Title(808), L"筏板X向底筋面积图(cm^2/m)");
  AddComb(m, 1, {1.2, 1.0});
  EXPECT_EQ(Title(808), L"筏板X向底筋面积图(cm^2/m)\\P显示为紫色表示配筋由人防组合控制");
}

// ---- waterproof slab ----

TEST_F(TitlesTest, WaterproofSlabResultViewsNeedTheirResult) {
  for (int kind : {908, 910, 912, 916, 917, 918}) EXPECT_TRUE(Draw(kind).empty()) << kind;
  EXPECT_EQ(Draw(909).size(), 3u);  // envelope with both legends, no result needed
  EXPECT_EQ(Draw(913).size(), 1u);
  g_pFsbModel = new CFsbModel();
  CResult* r = new CResult();
  r->nNumber = 0;
  r->nSet = 0;
  r->nType = 101;
  r->strName = L"恒载";
  g_pFsbModel->m_aCaseResult.Add(r);
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  const auto& e = Draw(908);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].text, L"防水板弯矩图 - 恒载\\P单位:kN-m/m，板底受拉为正");
  EXPECT_DOUBLE_EQ(e[1].pts[0].y, 2000.0 - 20 * 500.0);
  EXPECT_DOUBLE_EQ(e[2].angle, std::numbers::pi / 2);
  EXPECT_EQ(Draw(910).size(), 1u);  // Mx: no legend
  EXPECT_EQ(Lines(917).size(), 4u);
}

TEST_F(TitlesTest, WaterproofSlabPunchingPrintsTheStirrupSpacing) {
  model.M().m_pCalPara->m_nFBeamSteelSpace = 150.0f;
  for (int kind : {921, 922}) {
    const auto lines = Lines(kind);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], L"抗冲切箍筋面积为箍筋间距ss=150mm对应的Asv");
  }
  EXPECT_EQ(Lines(922)[0], L"防水板冲切验算结果(下柱墩反向冲切)");
  EXPECT_EQ(Draw(901)[0].kind, huxEntityKind::Text);
}

// ---- punching, shear and local compression ----

TEST_F(TitlesTest, PunchingTitlesByEditionAndForm) {
  struct Case {
    int kind, edition;
    std::size_t lines;
  };
  const Case cases[] = {{601, 1, 3}, {601, 0, 2}, {601, 2, 2}, {604, 1, 3}, {604, 2, 2}, {605, 0, 1}, {606, 0, 3},
                        {607, 0, 5}, {607, 1, 5}, {610, 2, 4}, {609, 0, 1}, {611, 0, 2}, {612, 2, 2}, {613, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.edition);
    model.M().m_nCodeType = c.edition;
    const auto& e = Draw(c.kind);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kind, huxEntityKind::MText);
    EXPECT_EQ(SplitLines(e[0].text).size(), c.lines);
  }
  model.M().m_nCodeType = 2;
  EXPECT_EQ(Lines(607)[1], L"需满足：Nl <= φ*Bn (ACI318M-14第22.8.3.2条)");
  const auto& one = Draw(608);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].kind, huxEntityKind::Text);
  EXPECT_EQ(one[0].text, L"筏板冲切验算(单柱，单墙肢，单桩，组合墙肢，多柱)");
}

TEST_F(TitlesTest, EnglishHostLanguage) {
  CBaseModel& m = model.M();
  AddCases(m, {101, 102});
  AddComb(m, 1, {1.3, 1.5});
  m.AddCombResults();
  m.m_aCombResult[0]->strName = L"1";
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 1;
  LanguageScope english(1);
  // Titles and the combination kind follow the host language.
  EXPECT_EQ(Lines(401)[0], L"Moments - BasicComb 1");
  EXPECT_EQ(Lines(405)[0], L"Shear - BasicComb 1");
  // Pile punching: the fixed title without a block is English too.
  EXPECT_EQ(Lines(604)[0], L"Punching of piles (R/S)");
  drawer.punchTitle = CDrawTitle::Create(604);
  drawer.punchTitle->Offer(0.8, {10, 20}, -1);
  const auto& e = Draw(604);
  ASSERT_EQ(e.size(), 1u);
  const auto lines = SplitLines(e[0].text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], L"Result of pile punch (R/S)");
  EXPECT_EQ(lines[2], L"The governing position (x,y)=(10,20), R/S=0.80");
  BindRun(drawer);
  EXPECT_EQ(e[0].layer, drawer.layer->failLayer);
  // A block of another kind is not used.
  drawer.printer->nDrawKind = 601;
  EXPECT_EQ(Lines(601)[0], L"Punching of columns and walls (R/S)");
  drawer.punchTitle.reset();
}

// The punching view draws a column body on the raft and offers its ratio to the title block; a body whose
// first id list holds more than 100 entries is left out.
class PunchBodyLimitTest : public punchtest::PunchHandFixture {
 protected:
  // Ratio texts drawn and the least ratio offered to the title block, with n entries in the wall list.
  std::pair<int, double> DrawWithWalls(int n) {
    CPunchMember* b = s.M().m_aPunchMember[0];
    b->m_aWall.RemoveAll();
    for (int i = 0; i < n; ++i) b->m_aWall.Add(0);
    drawing::Current().Reset();
    drawer.layer->FindLayerIds();
    drawer.printer->nDrawKind = 601;
    drawer.punchTitle = CDrawTitle::Create(601);
    BindRun(drawer);
    drawer.DrawPunchMembers();
    int texts = 0;
    for (const drawing::Entity& e : drawing::Current().entities) texts += e.text.empty() ? 0 : 1;
    const double least = drawer.punchTitle->m_dMinRatio;
    drawer.punchTitle.reset();
    return {texts, least};
  }
  CZiziRedave drawer;
};

TEST_F(PunchBodyLimitTest, ABodyWithMoreThanAHundredIdsIsNotDrawn) {
  Build(10000, 10000, 2);
  CCalPara& p = *s.M().m_pCalPara;
  for (float& f : p.dKL_k) f = 500.0f;
  p.EuroConcreteCoef = 1.0;
  const int column = Column(0, 0, 1000);
  Combine();
  CPunchMember* b = new CPunchMember();
  b->m_nKind = kPunchColumn;
  b->m_aColumn.Add(column);
  b->m_nBearId = 0;
  b->m_nBearSubId = -1;
  s.M().m_aPunchMember.Add(b);
  const auto drawn = DrawWithWalls(0);
  EXPECT_EQ(drawn.first, 1);
  EXPECT_LT(drawn.second, 50.0);
  // The ids name no wall of the model: drawing the body would raise the invalid-argument exception.
  const auto skipped = DrawWithWalls(101);
  EXPECT_EQ(skipped.first, 0);
  EXPECT_EQ(skipped.second, 50.0);
}

}  // namespace

// A view text's English twin is formatted with the Chinese text's arguments: the same conversions in the
// same order, the same line breaks, and nothing of a CJK character left.
TEST(ViewTextTest, EnglishTwinsKeepTheConversionsAndLineBreaksAndHoldNoChinese) {
  const std::wregex conversion(L"%[-+ #0]*[0-9]*(\\.[0-9]+)?[a-zA-Z%]");
  const auto conversions = [&](const std::wstring& s) {
    std::vector<std::wstring> found;
    for (std::wsregex_iterator i(s.begin(), s.end(), conversion), end; i != end; ++i) found.push_back(i->str());
    return found;
  };
  const auto breaks = [](const std::wstring& s) {
    std::size_t n = 0;
    for (std::size_t p = s.find(L"\\P"); p != std::wstring::npos; p = s.find(L"\\P", p + 2)) ++n;
    return n;
  };
  const auto pairs = ViewTextPairs();
  ASSERT_GT(pairs.size(), 250u);
  for (const auto& [zh, en] : pairs) {
    EXPECT_EQ(conversions(zh), conversions(en)) << std::wstring(zh);
    EXPECT_EQ(breaks(zh), breaks(en)) << std::wstring(zh);
    for (const wchar_t* c = en; *c != 0; ++c)
      EXPECT_FALSE((*c >= 0x3000 && *c <= 0x303f) || (*c >= 0x3400 && *c <= 0x9fff) || (*c >= 0xff00 && *c <= 0xffef))
          << std::wstring(en);
  }
  // The lookup answers in the session's language; a text without a twin passes unchanged.
  EXPECT_STREQ(ViewText(L"沉降图(单位:mm)"), L"沉降图(单位:mm)");
  VezaSetLanguageCode(1);
  EXPECT_STREQ(ViewText(L"沉降图(单位:mm)"), L"Settlement (unit: mm)");
  EXPECT_STREQ(ViewText(L"Z-1"), L"Z-1");
  VezaSetLanguageCode(0);
}
