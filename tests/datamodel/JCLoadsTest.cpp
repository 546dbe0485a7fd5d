// Foundation-design combinations and loads on ranges; analysis combinations, their text and
// factors; point and line loads.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/JCZivNode.h"
#include "loads/JCColumnMoments.h"
#include "loads/JCLoadBase.h"
#include "loads/JCLoadComb.h"
#include "loads/JCLoadCombFD.h"
#include "loads/JCLoadModel.h"
#include "loads/JCLoadPoint.h"
#include "loads/JCLoadRange.h"
#include "loads/JCLineLoad.h"
#include "loads/JCPointLoad.h"
#include "loads/JCResult.h"
#include "model/JCBaseModel.h"
#include "model/JCFsbModel.h"
#include "walk/JCModelRoots.h"

TEST(JCLoadCombFD, KindFactorsAndTerms) {
  struct Row {
    double f;
    int kind;
  };
  for (Row r : {Row{1.0, 1}, Row{1.0001, 1}, Row{1.2, 2}, Row{-1.35, 2}}) {
    double f1[] = {1.0, r.f}, f2[] = {1, 1};
    int s[] = {1, 1};
    JCLoadCombFD c(0, 0, -1, 0, f1, f2, s, 2, 0, L"");
    c.SetCombTypeByCoff();
    EXPECT_EQ(c.GetCombType(), r.kind) << r.f;
  }
  std::vector<double> a(40, 1.2), b(40, 0.9);
  std::vector<int> s(40, -1);
  JCLoadCombFD c(3, 2, -1, 2, a, b, s, 1.05, L"x");
  std::vector<double> g1, g2;
  std::vector<int> gs;
  c.GetCoff(g1, g2, gs);
  ASSERT_EQ(g1.size(), 68u);
  EXPECT_EQ(g1[39], 1.2);
  EXPECT_EQ(g2[39], 0.9);
  EXPECT_EQ(gs[39], -1);
  EXPECT_EQ(g1[40], 0.0);
  EXPECT_EQ(g2[67], 0.0);
  EXPECT_EQ(gs[40], 1);
  // Vectors of lengths 3, 3 and 2 change nothing.
  std::vector<double> x(3, 5.0), y(3, 5.0);
  std::vector<int> z(2, 1);
  c.SetCoff(x, y, z);
  EXPECT_EQ(c.m_arrCoff1.GetSize(), 40);
  EXPECT_EQ(c.m_arrCoff1[0], 1.2);
  // Init zeroes the terms, keeps their count and the kind.
  c.Init();
  EXPECT_EQ(c.m_arrSign.GetSize(), 40);
  EXPECT_EQ(c.m_arrSign[5], 0);
  EXPECT_EQ(c.m_arrCoff2[5], 0.0);
  EXPECT_EQ(c.GetCombType(), 2);
  EXPECT_EQ(c.m_nIndex, -1);
  EXPECT_EQ(c.GetWaterGK(), 0);
}

TEST(JCLoadBase, RangesThroughTheOwner) {
  JCUpModel up;
  JCLoadModel* m = up.GetLoadModel(1);
  auto* node = new JCZivNode;
  node->SetPos(100, 200, -1.5);
  up.GetBaseModel()->m_ZivNodeArray.Add(node);
  auto* atNode = new JCLoadRgPoint;
  atNode->SetJCModel(&up);
  atNode->m_nNodeID = 0;
  auto* own = new JCLoadRgPoint;
  own->SetJCModel(&up);
  own->m_nNodeID = 9;
  own->m_pPoint = new gePoint3d(7, 8, 9);
  auto* none = new JCLoadRgPoint;
  none->SetJCModel(&up);
  none->m_nNodeID = 9;
  m->m_vecLoadRgPoint = {atNode, own, none};

  struct Row {
    int range;
    int found;
    double x, y;
  };
  for (Row r : {Row{0, 1, 100, 200}, Row{1, 1, 7, 8}, Row{2, 1, 0, 0}, Row{3, 0, 0, 0}}) {
    JCPointLoadFD l(1, r.range, 1, 0, 0, 0, 0);
    l.SetJCModel(&up);
    gePoint2d p(55, 55);
    EXPECT_EQ(l.GetLoadCenter(p), r.found) << r.range;
    EXPECT_EQ(p.x, r.x) << r.range;
    EXPECT_EQ(p.y, r.y) << r.range;
  }
  JCPointLoadFD out(1, 3, 0, 0, 0, 0, 0);
  out.SetJCModel(&up);
  EXPECT_EQ(out.GetLoadRgPoint(), nullptr);
  EXPECT_EQ(out.GetNodeID(), -1);
  gePoint3d q(5, 5, 5);
  EXPECT_EQ(out.GetLoadCenter(q), 0);
  EXPECT_EQ(q.x, 5);

  // A straight range with an unset node has no line; with both nodes it builds one.
  auto* node2 = new JCZivNode;
  node2->SetPos(3100, 200, 0);
  up.GetBaseModel()->m_ZivNodeArray.Add(node2);
  JCLoadRgLine unset;
  unset.SetJCModel(&up);
  unset.m_nBgNodeID = 0;
  EXPECT_EQ(unset.GetLine(), nullptr);
  JCLoadRgLine line;
  line.SetJCModel(&up);
  line.m_nBgNodeID = 0;
  line.m_nEdNodeID = 1;
  ASSERT_NE(line.GetLine(), nullptr);
  EXPECT_DOUBLE_EQ(line.GetLine()->Length(), 3000.0);

  JCLoadBase l;
  l.SetValue(1, 0, 0.0004, 0.0002, 0.0002, 0.0001, 0.0);
  EXPECT_EQ(l.LoadIsZero(), 1);
  l.Add_Force_All(0.001, 0, 0, 0, 0);
  EXPECT_EQ(l.LoadIsZero(), 0);
  l.SetItemFlag(6, 1);
  EXPECT_EQ(l.IsItemFlag(2), 1);
  l.SetItemFlag(2, 0);
  EXPECT_EQ(l.IsItemFlag(6), 0);
}

namespace {
// Combination over the codes 101-114 (14 terms) with the given coefficients.
JCLoadComb* Comb(int kind, std::initializer_list<std::pair<int, double>> terms, int index = 0) {
  auto* c = new JCLoadComb;
  double coff[14] = {};
  int types[14];
  for (int i = 0; i < 14; ++i) types[i] = 101 + i;
  for (auto [code, v] : terms) coff[code - 101] = v;
  c->SetCoff(coff, types, 14);
  c->m_nKind = kind;
  c->m_nIndex = index;
  return c;
}
}  // namespace

TEST(JCLoadComb, TextOfTheCombination) {
  struct Row {
    std::initializer_list<std::pair<int, double>> terms;
    int kind, turn;
    const wchar_t* text;
  };
  const Row rows[] = {
      {{{101, 1.3}, {102, 1.5}}, 1, 0, L"1.3恒+1.5活"},
      {{{101, 1.35}, {102, 0.98}}, 1, 0, L"1.35恒+0.98活"},
      {{{101, 1.0}, {111, 1.0}}, 2, 0, L"1.0恒-1.0浮(低)"},  // buoyancy printed negated
      {{{101, 1.0}, {112, -0.5}}, 2, 0, L"1.0恒+0.5浮(高)"},
      {{{101, 1.0}, {108, 1.0}}, 1, 1, L"1.0恒-1.0人防"},   // civil defence turned for the waterproof slab
      {{{101, 1.0}, {108, 1.0}}, 1, 0, L"1.0恒+1.0人防"},
      {{{101, 0.0005}, {102, -0.0009}}, 1, 0, L""},
      {{{113, 1.2}, {114, 1.1}, {102, 1.4}}, 1, 0, L"1.1平面恒+1.2恒+1.4活"},
  };
  for (const Row& r : rows) {
    JCLoadComb* c = Comb(r.kind, r.terms);
    CString text;
    c->GetCombName(text, r.turn);
    EXPECT_EQ(text, CString(r.text)) << CStringA(r.text).GetString();
    delete c;
  }
  // After the transfer the dead coefficient stands at term 12 and is printed first.
  JCLoadComb* c = Comb(1, {{101, 1.3}, {102, 1.5}});
  c->TransferToNoWeightComb();
  EXPECT_EQ(c->m_arrCoff[0], 0.0);
  EXPECT_EQ(c->m_arrCoff[12], 1.3);
  CString text;
  c->GetCombName(text, 0);
  EXPECT_EQ(text, CString(L"1.3恒+1.5活"));
  delete c;
  // A standard combination is not transferred.
  c = Comb(2, {{101, 1.0}});
  c->TransferToNoWeightComb();
  EXPECT_EQ(c->m_arrCoff[0], 1.0);
  delete c;
}

TEST(JCLoadComb, UserCaseLabelsTakeTheSingleCaseNames) {
  JCBaseModel m;
  int ids[] = {0, 1};
  int kinds[] = {101, 500};
  m.InitResult_LoadCase(ids, kinds, 2);
  m.m_ResultArray[1]->m_strName = L"设备";
  auto* c = new JCLoadComb;
  c->SetJCModel(&m);
  double coff[] = {1.2, 1.4};
  int types[] = {101, 500};
  c->SetCoff(coff, types, 2);
  CString text;
  c->GetCombName(text, 0);
  EXPECT_EQ(text, CString(L"1.2恒+1.4设备"));
  m.m_ResultArray.DeepRemoveAll();  // lengths differ now: the short name
  c->GetCombName(text, 0);
  EXPECT_EQ(text, CString(L"1.2恒+1.4自定义恒"));
  delete c;
}

TEST(JCLoadComb, TermTestsFactorsAndLabels) {
  JCLoadComb* wind = Comb(1, {{101, 1.2}, {103, 1.4}}, 4);
  CString label;
  wind->GetName_IndexWithType(label);
  EXPECT_EQ(label, CString(L"W(  5)"));
  CStringA narrow;
  wind->GetNameA_IndexWithType(narrow);
  EXPECT_EQ(narrow, CStringA("W(  5)"));
  EXPECT_EQ(wind->SoilPileModify_US(), 1);
  JCLoadComb* quake = Comb(1, {{101, 1.2}, {105, 1.3}, {103, 0.28}}, 9);
  quake->GetName_IndexWithType(label);
  EXPECT_EQ(label, CString(L"E( 10)"));
  EXPECT_EQ(quake->SoilPileModify_US(), 0);
  JCLoadComb* dead = Comb(2, {{101, 0.0}});
  dead->GetName_IndexWithType(label);
  EXPECT_EQ(label, CString(L"(  1)"));
  EXPECT_EQ(JCLoadComb().OnlyHaveDeadComb(), 1);
  EXPECT_EQ(dead->OnlyHaveDeadComb(), 0);  // it has terms of other codes

  JCLoadComb* dl = Comb(2, {{101, 1.0}, {102, 1.0}, {111, 1.0}});
  EXPECT_EQ(dl->IsDeadLiveCrack(), 1);
  JCLoadComb* dlw = Comb(2, {{101, 1.0}, {102, 1.0}, {103, 0.6}});
  EXPECT_EQ(dlw->IsDeadLiveCrack(), 0);
  JCLoadComb* dwf = Comb(2, {{101, 1.0}, {103, 0.6}, {112, 1.0}});
  EXPECT_EQ(dwf->IsDeadFlotCrack(), 1);
  EXPECT_EQ(dwf->IsAddFsbPartComb(), 1);
  EXPECT_EQ(dwf->GetHighWaterCoff(), 1.0);
  EXPECT_EQ(dl->GetHighWaterCoff(), 0.0);  // the stored coefficient, even 0
  EXPECT_EQ(JCLoadComb().GetHighWaterCoff(), 1.0);

  struct Row {
    double d101, d109, dead;
  };
  for (Row r : {Row{1.0, 0, 1.0}, Row{0.9, 0, 1.0}, Row{1.35, 0, 1.35}, Row{0.0, 1.2, 1.2}}) {
    JCLoadComb* c = Comb(1, {{101, r.d101}, {109, r.d109}});
    EXPECT_EQ(c->GetDeadCoff(), r.dead) << r.d101;
    delete c;
  }
  // Fewer coefficients than codes is an invalid-argument error.
  JCLoadComb bad;
  bad.m_arrLoadType.Add(101);
  EXPECT_THROW(
      {
        try {
          bad.HaveLiveComb();
        } catch (CException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
  for (JCLoadComb* c : {wind, quake, dead, dl, dlw, dwf}) delete c;

  // Copies carry nothing.
  JCLoadComb src;
  src.m_nIndex = 3;
  JCLoadComb copy(src);
  EXPECT_EQ(copy.m_nIndex, -1);
  JCResult r;
  r.m_nKind = 101;
  JCResult rc(r);
  EXPECT_EQ(rc.m_nKind, -1);
}

TEST(JCResult, NamesOfCasesAndCombinations) {
  CString s;
  JCResult::GetShortNameChs(510, s);
  EXPECT_EQ(s, CString(L"未知"));
  JCResult::GetShortNameEng(206, s);
  EXPECT_EQ(s, CString(L"DCE2"));
  EXPECT_EQ(JCResult::GetCaseName(510), CString());
  EXPECT_EQ(JCResult::GetCaseName(2), CString());
  EXPECT_EQ(JCResult::GetCaseName(114), CString(L"平面恒载（不计自重和覆土重）"));

  // A combination result named from the waterproof-slab model's list.
  JCAuditModel audit;
  JCLoadComb* c = Comb(1, {{101, 1.0}, {108, 1.0}});
  audit.m_pFsbModel->m_LoadCombArray.Add(c);
  JCResult r;
  r.SetJCModel(&audit);
  r.m_nType1 = 1;
  r.m_nIndex = 0;
  r.InitialName(1);
  EXPECT_EQ(r.m_strName, CString(L"1.0恒-1.0人防"));
  JCResult orphan;
  orphan.m_nType1 = 1;
  orphan.InitialName(0);
  EXPECT_EQ(orphan.m_strName, CString());
}

// A new result case, and its name by flag and code: single cases by the fixed texts, combinations by
// the text of their coefficients in the base model's list.
TEST(JCResult, DefaultsAndInitialName) {
  const JCResult fresh;
  EXPECT_EQ(fresh.GetJCModel(), nullptr);
  EXPECT_EQ(fresh.m_nIndex, 0);
  EXPECT_EQ(fresh.m_nType1, -1);
  EXPECT_EQ(fresh.m_nKind, -1);
  EXPECT_TRUE(fresh.m_strName.IsEmpty());

  JCBaseModel m;
  m.m_LoadCombArray.Add(Comb(1, {{101, 1.2}, {102, 1.4}}));
  m.m_LoadCombArray.Add(Comb(2, {{101, 1.0}, {111, 1.0}}, 1));
  struct Case {
    int flag, kind, index;
    const wchar_t* name;
  };
  const Case cases[] = {
      {0, 101, 0, L"恒载"},          {0, 102, 0, L"活载"},   {0, 103, 0, L"X风"},
      {0, 111, 0, L"水浮力（最低水位）"}, {0, 205, 0, L"吊震1"}, {0, 508, 0, L"侧向土压力"},
      {0, 509, 0, L"侧向水压力"},    {0, 510, 0, L""},       {0, 2, 0, L""},
      {1, 1, 0, L"1.2恒+1.4活"},     {1, 2, 1, L"1.0恒-1.0浮(低)"},
      {-1, 101, 0, L""},
  };
  for (const Case& c : cases) {
    JCResult r;
    r.SetJCModel(&m);
    r.m_strName = L"old";
    r.m_nType1 = c.flag;
    r.m_nKind = c.kind;
    r.m_nIndex = c.index;
    r.InitialName(0);
    EXPECT_EQ(r.m_strName, CString(c.name)) << c.flag << " " << c.kind;
  }
}

// The import moves a column's moments from its centroid, at (ex, ey) from the node, to the node; the reader
// moves them back. N = 500 kN, e = (200, −100) mm, at the centroid Mx = 100, My = 50 kN·m: at the node
// Mx' = 100 − 500·(−0.1) = 150, My' = 50 + 500·0.2 = 150. In tension (N = −300 kN) with e = (−50, 400) mm:
// Mx' = 100 + 300·0.4 = 220, My' = 50 + (−300)·(−0.05) = 65. Back at the centroid: 100 and 50 again, as a
// point load moved from the node by e (Offset) reads them.
TEST(JCColumnMoments, ImportShiftAndReaderInverseRoundTrip) {
  struct Row {
    double n, ex, ey, mxNode, myNode;
  };
  for (const Row r : {Row{500, 200, -100, 150, 150}, Row{-300, -50, 400, 220, 65}}) {
    double mx = 100, my = 50;
    ColumnMomentsToNode(r.n, r.ex / 1000.0, r.ey / 1000.0, mx, my);
    EXPECT_NEAR(mx, r.mxNode, 1e-9) << r.n;
    EXPECT_NEAR(my, r.myNode, 1e-9) << r.n;
    JCPointLoad moved;
    moved.SetLoad(r.n, mx, my, 0, 0);
    moved.Offset(r.ex, r.ey);
    ColumnMomentsToCentroid(r.n, r.ex, r.ey, mx, my);
    EXPECT_NEAR(mx, 100, 1e-9) << r.n;
    EXPECT_NEAR(my, 50, 1e-9) << r.n;
    EXPECT_NEAR(moved.m_dMx, mx, 1e-9) << r.n;
    EXPECT_NEAR(moved.m_dMy, my, 1e-9) << r.n;
  }
}

// Moving N = 100 kN by dx = 1000 mm reduces My by 100 kN·m (My −= N·dx); dy = 500 mm adds 50 to Mx.
TEST(JCPointLoad, OffsetRotateAndGlobalMoments) {
  JCPointLoad p;
  p.SetLoad(100, 10, 20, 1, 2);
  p.Offset(1000, 500);
  EXPECT_DOUBLE_EQ(p.m_dMy, 20 - 100);
  EXPECT_DOUBLE_EQ(p.m_dMx, 10 + 50);
  EXPECT_DOUBLE_EQ(p.m_ptLoad.x, 1000);
  p.SetLoad(100, 10, 0, 1, 0);
  p.Rotate(M_PI / 2);  // Mx' = cos·Mx + sin·My, My' = cos·My − sin·Mx
  EXPECT_NEAR(p.m_dMx, 0, 1e-12);
  EXPECT_NEAR(p.m_dMy, -10, 1e-12);
  EXPECT_NEAR(p.m_dQy, -1, 1e-12);

  // Live factor of the load point; global moments at an angle of 90°.
  JCBaseModel m;
  auto* lp = new JCLoadPoint;
  lp->m_dLiveCoff = 0.5;
  m.m_LoadPointArray.Add(lp);
  JCPointLoad live;
  live.SetJCModel(&m);
  live.m_nPointIndex = 0;
  live.SetLiveLoad(1);
  live.SetLoad(100, 10, 0, 0, 0);
  live.m_dAngle = M_PI / 2;
  EXPECT_DOUBLE_EQ(live.GetF_GlobalSys(), 50);
  double mx = 0, my = 0;
  live.GetM_GlobalSys(mx, my, 1);
  EXPECT_NEAR(mx, 0, 1e-9);
  EXPECT_NEAR(my, 5, 1e-9);  // c·My − s·Mx with c = cos(−90°), s = sin(−90°) = −1
  live.m_nPointIndex = 3;
  EXPECT_EQ(live.GetLiveCoff(), 1.0);
}

TEST(JCLineLoad, TransformOfTheLine) {
  double t[2][2];
  JCLineLoad::Cal2DGlobal2LocalTm(geLine2d({0, 0}, {0.0005, 0}), t);
  EXPECT_EQ(t[0][0], 1.0);
  EXPECT_EQ(t[0][1], 0.0);
  JCLineLoad::Cal2DGlobal2LocalTm(geLine2d({0, 0}, {3000, 4000}), t);
  EXPECT_DOUBLE_EQ(t[0][0], 0.8);
  EXPECT_DOUBLE_EQ(t[0][1], -0.6);
  EXPECT_DOUBLE_EQ(t[1][0], 0.6);
  JCLineLoad l;
  gePoint2d a(0, 0), b(3000, 4000);
  l.SetLine(a, b);
  l.SetLoad(10, 5, 0, 0, 0);
  double mx = 0, my = 0;
  l.GetM_GlobalSys(mx, my);
  EXPECT_DOUBLE_EQ(mx, 4.0);   // 0.8·5
  EXPECT_DOUBLE_EQ(my, -3.0);  // −0.6·5
  EXPECT_DOUBLE_EQ(l.GetLength(), 5000.0);
  // Live factor: mean of the end points found.
  JCBaseModel m;
  for (double f : {0.5, 0.9}) {
    auto* p = new JCLoadPoint;
    p->m_dLiveCoff = f;
    m.m_LoadPointArray.Add(p);
  }
  l.SetJCModel(&m);
  l.m_nBgPointIndex = 0;
  l.m_nEdPointIndex = 1;
  EXPECT_DOUBLE_EQ(l.GetLiveCoff(), 0.7);
  l.m_nEdPointIndex = 7;
  EXPECT_DOUBLE_EQ(l.GetLiveCoff(), 0.5);
  JCLineLoad copy(l);
  EXPECT_EQ(copy.GetJCModel(), nullptr);
  EXPECT_EQ(copy.m_dMx, 5.0);
}
