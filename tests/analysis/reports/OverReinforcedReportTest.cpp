// Over-reinforcement report on hand-set design records: which members are listed and how.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/laliang/CLaliang.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CSlabSect.h"
#include "common/ReportText.h"
#include "reports/raft/RaftOverReinforce.h"
#include "reports/summary/OverReinforcedReport.h"
#include "tests/analysis/reports/ReportRun.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/MemFile.h"

namespace {

std::string TextOf(CBaseModel& model, void (*writer)(const RunContext&, FILE*)) {
  MemFile f;
  writer(ReportRunOf(model), f.fp());
  return f.text();
}

bool OverHas(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// Display widths of the lines of the first box after the heading.
std::vector<int> BoxWidths(const std::string& text) {
  std::vector<int> widths;
  for (std::size_t at = text.find("  *"), end; at != std::string::npos && (end = text.find('\n', at)) != std::string::npos;
       at = end + 1) {
    if (text.compare(at, 3, "  *") != 0) break;
    widths.push_back(DisplayWidth(std::string_view(text).substr(at + 2, end - at - 2)));
  }
  return widths;
}

TEST(OverReinforcedReport, HeadingsAndLegendsWithoutMembers) {
  MainModelScope scope;
  struct Case {
    void (*writer)(const RunContext&, FILE*);
    const char* heading;
    int width, lines;
  };
  const Case cases[] = {
      {WriteOverReinforcedRaft, "一、筏板\n\n", 82, 10},       {WriteOverReinforcedDais, "二、承台\n\n", 82, 8},
      {WriteOverReinforcedDiliang, "三、地基梁\n\n", 82, 17},  {WriteOverReinforcedTiaoji, "四、条形基础\n\n", 82, 8},
      {WriteOverReinforcedDuji, "五、独立基础\n\n", 83, 8},    {WriteOverReinforcedLaliang, "六、拉梁\n\n", 72, 9},
      {WriteOverReinforcedLaliang_EN, "6 Beam\n\n", 72, 9},     {WriteOverReinforcedDuji_EN, "5 Footing\n\n", 83, 8},
  };
  for (const Case& c : cases) {
    const std::string text = TextOf(scope.M(), c.writer);
    EXPECT_EQ(text.rfind(c.heading, 0), 0u) << text;
    const std::vector<int> widths = BoxWidths(text);
    EXPECT_EQ(widths, std::vector<int>(c.lines, c.width)) << text;
    EXPECT_EQ(text.substr(text.size() - 3), "*\n\n") << text;  // the box and its empty line end the section
  }
}

TEST(OverReinforcedReport, MembersOverTheLimit) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  struct CapCase {
    int calcuType;
    float rsx, rsy, rsxTop, rsyTop, asxTop;
    bool listed;
  };
  // The only excess in the bottom ratio in y lists a cap too; a two-pile cap (types 3 and 4) goes by its
  // two-pile values: a deep one only with the failure value 99999 of its distributed bars.
  const CapCase caps[] = {{16, 0.01f, 0.05f, 0, 0, 0, true},  {16, 0.04f, 0.04f, 0.04f, 0.04f, 0, false},
                          {16, 0, 0, 0, 0.041f, 0, true},      {3, 0.01f, 0.05f, 0, 0, 5.0f, false},
                          {4, 0.05f, 0, 0, 0, 5.0f, true},     {3, 0.01f, 99999.0f, 0, 0, 5.0f, true}};
  for (const CapCase& c : caps) {
    CDais* cap = new CDais;
    cap->m_nCalcuType = c.calcuType;
    cap->m_pSect->Rsx = c.rsx;
    cap->m_pSect->Rsy = c.rsy;
    cap->m_pSect->Rsx_top = c.rsxTop;
    cap->m_pSect->Rsy_top = c.rsyTop;
    cap->m_pSect->Asx_top = c.asxTop;
    m.m_aDais.Add(cap);
  }
  // A stored ratio of 2 % over 3.0e6 mm² stands for 60000 mm² of steel; on the governing section
  // (h0 940 + cover 50 + 10) × b0 1000 = 1.0e6 mm² that is 6 %: listed with its section table.
  CDais* governed = new CDais;
  governed->m_nCalcuType = 16;
  governed->m_pSect->Rsx = 0.02f;
  governed->m_pSect->Areax = 3.0e6f;
  CDaisSect::SecM sec;
  sec.b = sec.b0 = 1000;
  sec.h0 = 940;
  sec.AsCalc = 18800;
  governed->m_pSect->m_SecM.Add(sec);
  m.m_aDais.Add(governed);
  const std::string dais = TextOf(m, WriteOverReinforcedDais);
  EXPECT_TRUE(OverHas(dais, "  CT-1" + std::string(16, ' ') + "\n  *----------------------------*\n")) << dais;
  for (const char* name : {"CT-1 ", "CT-3 ", "CT-5 ", "CT-6 ", "CT-7 "}) EXPECT_TRUE(OverHas(dais, name)) << name;
  for (const char* name : {"CT-2 ", "CT-4 "}) EXPECT_FALSE(OverHas(dais, name)) << name;
  // Its row as the cap's book prints it: As' = 18800 mm²/m over b0 1000, Rs' = 18800 / (940 × 1000) = 2.0000 % over h0.
  EXPECT_TRUE(OverHas(dais, "  CT-7" + std::string(16, ' ') + "\n  *----------------------------*\n  截面号")) << dais;
  EXPECT_TRUE(OverHas(dais, "   18800.0    2.0000")) << dais;

  // Foundation beams: a failed shear design lists a beam although its ratios are low; a top ratio without a
  // hogging moment is not the section's ratio and lists nothing.
  CDiliangDef* beamDef = new CDiliangDef;
  beamDef->m_nB = 500;
  m.m_aDiliangDef.Add(beamDef);
  for (int i = 0; i < 3; ++i) {
    CDiliang* b = new CDiliang;
    b->m_nDef = 0;
    m.m_aDiliang.Add(b);
  }
  m.m_aDiliang[0]->m_pSect[8]->m_fV = 99999.0f;
  m.m_aDiliang[1]->m_pSect[2]->m_fRsTop = 0.042f;
  m.m_aDiliang[2]->m_pSect[2]->m_fRsTop = 0.042f;
  m.m_aDiliang[2]->m_pSect[2]->m_fMTop = -500.0f;
  const std::string foundation = TextOf(m, WriteOverReinforcedDiliang);
  EXPECT_TRUE(OverHas(foundation, "  DL-1" + std::string(16, ' ') + "\n  " + BoxBorder(82) + "\n")) << foundation;
  EXPECT_FALSE(OverHas(foundation, "DL-2 ")) << foundation;
  EXPECT_TRUE(OverHas(foundation, "DL-3 ")) << foundation;
  EXPECT_TRUE(OverHas(foundation, "      V>Vmax      NO      NO      NO      NO      NO      NO      NO      NO     YES\n"))
      << foundation;
  EXPECT_TRUE(OverHas(foundation, "       Rs(%)    0.00    0.00    4.20    0.00")) << foundation;

  m.m_aTiaojiDef.Add(new CTiaojiDef);
  for (float rs : {0.04f, 0.0401f}) {
    CTiaoji* t = new CTiaoji;
    t->m_nDef = 0;
    t->m_pSect->m_fRs = rs;
    m.m_aTiaoji.Add(t);
  }
  const std::string strips = TextOf(m, WriteOverReinforcedTiaoji);
  EXPECT_FALSE(OverHas(strips, "TJ-1 ")) << strips;
  EXPECT_TRUE(OverHas(strips, "  TJ-2" + std::string(16, ' ') + "\n  *------------------*\n")) << strips;
  EXPECT_TRUE(OverHas(strips, "不计算配筋\n")) << strips;  // the section table of a kind without bending design

  CLaliangDef* def = new CLaliangDef;
  def->B = 300;
  def->h = 600;
  m.m_aLaliangDef.Add(def);
  for (int i = 0; i < 3; ++i) {
    CLaliang* b = new CLaliang;
    b->m_nDefIndex = 0;
    m.m_aLaliang.Add(b);
  }
  m.m_aLaliang[0]->m_pSect[4]->m_fRsBtm = 0.04f;  // exactly the limit
  m.m_aLaliang[1]->m_pSect[4]->m_fRsBtm = 0.045f;
  m.m_aLaliang[2]->m_pSect[8]->m_fExcV = -99999.0f;  // shear above the capacity
  const std::string beams = TextOf(m, WriteOverReinforcedLaliang);
  EXPECT_FALSE(OverHas(beams, "LL-1 ")) << beams;
  EXPECT_TRUE(OverHas(beams, "  LL-2" + std::string(16, ' ') + "\n  " + BoxBorder(82) + "\n" +
                             "                 -I-     -1-     -2-     -3-     -4-     -5-     -6-     -7-     -J-\n"))
      << beams;
  EXPECT_TRUE(OverHas(beams, "       Rs(%)    0.00    0.00    0.00    0.00    4.50    0.00    0.00    0.00    0.00\n")) << beams;
  EXPECT_TRUE(OverHas(beams, "      V>Vmax      NO      NO      NO      NO      NO      NO      NO      NO     YES\n")) << beams;
}

// Raft 1 owns a column strip (X bottom 5 %, Y bottom 1 %), a wall strip at exactly 4 % and a room whose only
// excess is the Y top ratio; a column strip of raft 2 over the limit is not listed.
TEST(OverReinforcedReport, RaftStripsAndRoomsOverTheLimit) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  CRaft* raft = new CRaft;
  m.m_aRaft.Add(raft);
  m.m_aRaft.Add(new CRaft);
  CColumnSlab* c = new CColumnSlab;
  c->nMainRaft = 0;
  c->pSect[0]->fRsCalD = 0.05f;
  c->pSect[0]->fAsCalD = 2500.0f;
  c->pSect[0]->nCombD = 0;
  c->pSect[0]->mapMD.SetAt(CSlabSect::kMomentKey, 812.5f);
  c->pSect[1]->fRsMinD = 0.01f;
  m.m_aColumnSlab.Add(c);
  CColumnSlab* other = new CColumnSlab;
  other->nMainRaft = 1;
  other->pSect[0]->fRsCalD = 0.05f;
  m.m_aColumnSlab.Add(other);
  CWallSlab* w = new CWallSlab;
  w->nMainRaft = 0;
  w->pSect->fRsCalD = 0.04f;
  m.m_aWallSlab.Add(w);
  CRoomSlab* room = new CRoomSlab;
  room->nSubRaft = 0;
  room->pSect[1]->fRsCalU = 0.0401f;
  m.m_aRoomSlab.Add(room);
  MemFile f;
  const CCombKindLists combs;
  WriteRaftOverReinforceList(RunContextOf(m, nullptr, combs, -1, {}), f.fp(), *raft);
  const std::string text = f.text();
  const std::string rule30 = "  *----------------------------*\n";
  EXPECT_EQ(text,
            "  柱下板带Z-1      X向       Y向\n" + rule30 +
                "    +M(kN-m)     812.5       0.0\n"
                "    LoadComb     (  1)     (  0)\n"
                "     Btm Asd    2500.0       0.0\n"
                "     %_Steel      5.00      1.00\n"
                "   Rs>Rs,max       Yes        No\n\n"
                "  房间R-1          X向       Y向\n" + rule30 +
                "    +M(kN-m)       0.0       0.0\n"
                "    LoadComb     (  0)     (  0)\n"
                "     Btm Asd       0.0       0.0\n"
                "     %_Steel      0.00      0.00\n"
                "   Rs>Rs,max        No        No\n" + rule30 +
                "    -M(kN-m)       0.0       0.0\n"
                "    LoadComb     (  0)     (  0)\n"
                "     Top Asu       0.0       0.0\n"
                "     %_Steel      0.00      4.01\n"
                "   Rs>Rs,max        No       Yes\n\n");
}

}  // namespace
