// Column-pier sizing against a stand-in punching check whose ratio grows with the pier's size.
#include <gtest/gtest.h>

#include <functional>

#include "members/dais/CDais.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CZivNode.h"
#include "model/ColumnPiers.h"
#include "shell/PierLimits.h"
#include "ModelFixture.h"

namespace {

// Stand-in check: the ratio of a body as a function of its kind and its first column's pier.
std::function<double(const CPunchMember&, const CColumnPierDef*)> g_ratio;

// Stands where the real check is called, through a plain function pointer, so the ratio has to
// reach it by the global g_ratio. That must be set before any sizing: an empty std::function
// throws when called. A ratio of 50 or more is reported as no result at all, with no record
// written; the sizing then works with 50 itself.
int StandInCheck(CPunchMember& body, const PunchInput& ctx) {
  const CColumn* c = ctx.model.m_aColumn[body.m_aColumn[0]];
  const double r = g_ratio(body, c->GetPierDefPtr(ctx.model));
  if (r >= 50.0) return 0;  // nothing applies
  ctx.ws.pSectRec[0].dRatio = r;
  ctx.ws.nSectRecCount = 1;
  return 1;
}

// Every test starts from one 500 × 500 column at the centre of a 10 m square raft, 500 thick, and
// no pier definitions. The check and the ratio are globals, so they are reset after each test.
class ColumnPiers : public ::testing::Test {
 protected:
  void SetUp() override {
    CBaseModel& m = s.M();
    CZivNode* node = new CZivNode();
    node->SetIndex(0);
    m.m_aZivNode.Add(node);
    CColumnDef* def = new CColumnDef();
    def->B = def->H = 500;
    m.m_aColumnDef.Add(def);
    CRaft* raft = new CRaft();
    raft->m_nIndex = 0;
    raft->thick = 500;
    const double outline[] = {-5000, -5000, 5000, -5000, 5000, 5000, -5000, 5000};
    raft->SetOutline(outline, 4);
    m.m_aRaft.Add(raft);
    AddColumn(0, 0);
    g_pfnPunchCheck = &StandInCheck;
  }
  void TearDown() override {
    g_pfnPunchCheck = nullptr;
    g_ratio = nullptr;
  }
  CColumn* AddColumn(double x, double y) {
    CBaseModel& m = s.M();
    CColumn* c = new CColumn();
    // Taken before the column is added, so the index equals its position in the array.
    c->m_nIndex = static_cast<int>(m.m_aColumn.GetSize());
    c->m_nZivNode = 0;
    c->m_nDef = 0;
    c->m_nRaft = 0;
    c->m_pt = c->m_ptCenter = gePoint2d(x, y);
    m.m_aColumn.Add(c);
    return c;
  }
  CColumn* Col() { return s.M().m_aColumn[0]; }

  MainModelScope s;
};

// Bare column 0.6; the pier's group body 0.6 + 0.001·(x − 500) up to x = 1400 and nothing applies
// from 1500 on; the column on its pier 0.6 + 0.002·h.
double SteepGroup(const CPunchMember& body, const CColumnPierDef* pier) {
  if (pier == nullptr) return 0.6;
  // Kind 0 is the column standing on its pier, governed by the pier's height; the other bodies are
  // governed by its width. The two searches can thus be steered apart.
  if (body.m_nKind == 0) return 0.6 + 0.002 * pier->h;
  return pier->x >= 1500 ? 50.0 : 0.6 + 0.001 * (pier->x - 500);
}

TEST_F(ColumnPiers, RatioAboveTheLimitNeedsNoPier) {
  g_ratio = [](const CPunchMember&, const CColumnPierDef*) { return 1.2; };
  CColumnPierDef def;
  EXPECT_EQ(CalcuColumnPierSize(Col(), 0, def), 0);
  EXPECT_EQ(CalcuColumnPierSize(Col(), 1, def), 0);
  EXPECT_EQ(s.M().m_aColumnPierDef.GetSize(), 0);
  EXPECT_EQ(Col()->m_nPier, -1);
  EXPECT_EQ(CalcuColumnPierSize(nullptr, 0, def), -1);
}

TEST_F(ColumnPiers, SearchEndingAtFiftyBacksOffAndSizesTheHeight) {
  g_ratio = SteepGroup;
  // An arbitrary mark, different from the initial value, so that its return after the sizing
  // proves a restore.
  Col()->m_nPierPunch = 7;
  CColumnPierDef def;
  // Coarse: 1500 gives 50 (e = 50, f = 0.6); back-off g = int(49·10 / 49.4)·100 = 900 → 600 (0.7);
  // up by 100 until 1000 (1.1 ≥ 1.05). Height: 200 → 1.0, 300 → 1.2.
  ASSERT_EQ(CalcuColumnPierSize(Col(), 0, def), 1);
  EXPECT_EQ(def.x, 1000);
  EXPECT_EQ(def.y, 1000);
  // The height 200 gives only 1.0, below the 1.05 needed, so one more step of 100 is taken.
  EXPECT_EQ(def.h, 300);
  EXPECT_EQ(def.h1, 300);
  EXPECT_EQ(def.kind, 0);
  // The trial definition and the column are restored.
  EXPECT_EQ(s.M().m_aColumnPierDef.GetSize(), 0);
  EXPECT_EQ(Col()->m_nPier, -1);
  EXPECT_EQ(Col()->m_nPierPunch, 7);
}

TEST_F(ColumnPiers, SearchBeyondTheLimitsGivesTwo) {
  g_ratio = [](const CPunchMember& body, const CColumnPierDef* pier) {
    return pier == nullptr || body.m_nKind == 0 ? 0.6 : 0.6 + 0.0001 * (pier->x - 500);
  };
  CColumnPierDef def;
  // 1500 → 0.7, 2500 → 0.8, then 2500 > 2000 ends the search.
  EXPECT_EQ(CalcuColumnPierSize(Col(), 0, def), 2);
  EXPECT_EQ(def.x, 2500);
  EXPECT_EQ(s.M().m_aColumnPierDef.GetSize(), 0);
  EXPECT_EQ(Col()->m_nPier, -1);
  EXPECT_EQ(Col()->m_nPierPunch, 0);
}

TEST_F(ColumnPiers, BackOffStepsUpOrDownByHundreds) {
  // Group ratios by pier x; the column on its pier 1.1 (h stays 200). Coarse search: 1500.
  struct Case {
    const char* name;
    double (*group)(int x);
    int x;
  };
  const Case cases[] = {
      // 4.6 at 1500: g = int(3.6·10/4.0)·100 = 900 → 600 (1.0 < 1.05), up to 700 (1.4).
      {"up", [](int x) { return 0.6 + 0.004 * (x - 500); }, 700},
      // 1.5 from 700: g = int(0.5·10/0.9)·100 = 500 → 1000; down while above 1.2 until 600 (0.6),
      // which is undone.
      {"down", [](int x) { return x >= 700 ? 1.5 : 0.6; }, 700},
      // 1.5 everywhere: down to the column's 500 and no further.
      {"column", [](int) { return 1.5; }, 500},
  };
  for (const Case& c : cases) {
    // Static, so the lambda reaches it without a capture and it outlives the loop body. The
    // initialiser runs only once, which is why each case assigns it anew.
    static double (*group)(int) = nullptr;
    group = c.group;
    g_ratio = [](const CPunchMember& body, const CColumnPierDef* pier) {
      if (pier == nullptr) return 0.6;
      // 1.1 already passes at the first height of 200, so only the width differs between the
      // cases.
      return body.m_nKind == 0 ? 1.1 : group(pier->x);
    };
    CColumnPierDef def;
    ASSERT_EQ(CalcuColumnPierSize(Col(), 0, def), 1) << c.name;
    EXPECT_EQ(def.x, c.x) << c.name;
    EXPECT_EQ(def.y, c.x) << c.name;
    EXPECT_EQ(def.h, 200) << c.name;
  }
}

TEST_F(ColumnPiers, LowerPierGrowsWithItsHeight) {
  // d = 2 × (500 + 100) = 1200 → 1700; column on pier 0.6 + 0.002·h: 200 → 1.0, 300 → 1.2.
  g_ratio = [](const CPunchMember& body, const CColumnPierDef* pier) {
    if (pier == nullptr) return 0.6;
    return body.m_nKind == 0 ? 0.6 + 0.002 * pier->h : 2.0;
  };
  CColumnPierDef def;
  ASSERT_EQ(CalcuColumnPierSize(Col(), 1, def), 1);
  EXPECT_EQ(def.kind, 1);
  EXPECT_EQ(def.h, 300);
  // This equals 500 + 2 × (500 + 300): the column's side plus, on both sides, the raft's thickness
  // and the final pier height. The width has followed the height up from 1700.
  EXPECT_EQ(def.x, 2100);
  EXPECT_EQ(def.y, 2100);
  EXPECT_EQ(def.h1, 90);
  EXPECT_EQ(s.M().m_aColumnPierDef.GetSize(), 0);
}

TEST_F(ColumnPiers, UncheckedCapGivesFifty) {
  // The check itself would give 0.5 throughout, so the 50 below comes from the cap's kind 4 alone;
  // the same cap changed to kind 2 lets the 0.5 through.
  g_ratio = [](const CPunchMember&, const CColumnPierDef*) { return 0.5; };
  CDais* cap = new CDais();
  const double outline[] = {-1000, -1000, 1000, -1000, 1000, 1000, -1000, 1000};
  cap->SetOutline(outline, 4);
  cap->m_nZivPoly = 0;
  cap->m_nKind = 4;
  s.M().m_aDais.Add(cap);
  double r = 0.0;
  EXPECT_EQ(GetPunchRatio(Col(), r, 0), 1);
  EXPECT_DOUBLE_EQ(r, 50.0);
  cap->m_nKind = 2;
  GetPunchRatio(Col(), r, 0);
  EXPECT_DOUBLE_EQ(r, 0.5);
}

TEST_F(ColumnPiers, MergeKeepsTheDominatingAndTheMostUsed) {
  CBaseModel& m = s.M();
  // Six definitions, one more than the number left alone. For the last, 850 × 850 × 200,
  // definition 2 is high enough but too narrow; 0, 1, 3 and 4 cover it, and 4 has the least
  // volume, 0.243 m³ against 0.3 m³ for 1.
  const int sizes[6][3] = {{2000, 2000, 500}, {1000, 1000, 300}, {800, 800, 300},
                           {1200, 1200, 300}, {900, 900, 300}, {850, 850, 200}};
  for (int i = 0; i < 6; ++i) {
    CColumnPierDef* d = new CColumnPierDef();
    d->m_nID = i;
    d->x = sizes[i][0];
    d->y = sizes[i][1];
    d->h = sizes[i][2];
    m.m_aColumnPierDef.Add(d);
    // One column per definition keeps the usages equal, so the order among them is decided by
    // index.
    CColumn* c = i == 0 ? Col() : AddColumn(100.0 * i, 0);
    c->m_nPier = i;
  }
  // Definition 0 dominates all; usages are equal, so 1 to 4 join it by index; 5 (850 × 850 × 200)
  // maps to the smallest kept volume that dominates it: 4 (900 × 900 × 300), not 2 (800).
  MergeColumnPierDefs();
  ASSERT_EQ(m.m_aColumnPierDef.GetSize(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(m.m_aColumnPierDef[i]->m_nID, i);
    EXPECT_EQ(m.m_aColumnPierDef[i]->x, sizes[i][0]);
    EXPECT_EQ(m.m_aColumn[i]->m_nPier, i);
  }
  EXPECT_EQ(m.m_aColumn[5]->m_nPier, 4);
}

TEST_F(ColumnPiers, MergeLeavesFiveDefinitionsAlone) {
  CBaseModel& m = s.M();
  for (int i = 0; i < 5; ++i) {
    CColumnPierDef* d = new CColumnPierDef();
    d->m_nID = i;
    d->x = d->y = 1000;
    // Definition 4 is as wide as the others and the highest, so it could replace them all; they
    // stay because there are only five.
    d->h = 100 * (i + 1);
    m.m_aColumnPierDef.Add(d);
  }
  Col()->m_nPier = 3;
  MergeColumnPierDefs();
  EXPECT_EQ(m.m_aColumnPierDef.GetSize(), 5);
  EXPECT_EQ(Col()->m_nPier, 3);
}

TEST_F(ColumnPiers, AutoPiersShareEqualDefinitions) {
  g_ratio = SteepGroup;
  AddColumn(3000, 0);
  CColumn* off = AddColumn(-3000, 0);
  // Without a raft the column gets no pier, while the other two arrive at the same size and must
  // share one definition instead of adding a second.
  off->m_nRaft = -1;  // not on a raft
  AutoColumnPiers();
  CBaseModel& m = s.M();
  ASSERT_EQ(m.m_aColumnPierDef.GetSize(), 1);
  EXPECT_EQ(m.m_aColumnPierDef[0]->x, 1000);
  EXPECT_EQ(m.m_aColumn[0]->m_nPier, 0);
  EXPECT_EQ(m.m_aColumn[1]->m_nPier, 0);
  EXPECT_EQ(m.m_aColumn[2]->m_nPier, -1);
}

TEST_F(ColumnPiers, PunchCaseFollowsTheRigidMark) {
  CBaseModel& m = s.M();
  for (int kind : {0, 1}) {
    CColumnPierDef* d = new CColumnPierDef();
    d->m_nID = kind;
    d->x = d->y = 1000;
    d->h = 300;
    d->h1 = kind == 0 ? 300 : 90;
    d->kind = kind;
    m.m_aColumnPierDef.Add(d);
  }
  CColumn* lower = AddColumn(2000, 0);
  CColumn* beam = AddColumn(-2000, 0);
  CZivNode* node = new CZivNode();
  node->SetIndex(1);
  node->AddDiliangToNode(0);
  m.m_aZivNode.Add(node);
  beam->m_nZivNode = 1;
  Col()->m_nPier = 0;
  lower->m_nPier = 1;
  beam->m_nPier = 0;
  static int mark = 0;
  // Replaces the fixture's check for this test and reports only the rigid mark, so g_ratio is not
  // needed. The lambda must stay without captures to convert to the function pointer, hence the
  // static mark.
  g_pfnPunchCheck = [](CPunchMember&, const PunchInput& ctx) {
    ctx.ws.nPierState = mark;
    return 1;
  };
  // Mark 1 changes only the upper pier's case, from 3 to 1, and mark 2 only the lower one's, from
  // 4 to 2. The same model is used for all three rows, so each call must overwrite the case left
  // by the one before.
  const int expect[3][3] = {{0, 3, 4}, {1, 1, 4}, {2, 3, 2}};  // mark, upper case, lower case
  for (const auto& row : expect) {
    mark = row[0];
    SetPierPunchCases();
    EXPECT_EQ(Col()->m_nPierPunch, row[1]) << mark;
    EXPECT_EQ(lower->m_nPierPunch, row[2]) << mark;
    // This column has a pier too, but its node carries the entry from AddDiliangToNode, and its
    // case stays 0 under every mark.
    EXPECT_EQ(beam->m_nPierPunch, 0) << mark;
  }
}

}  // namespace
