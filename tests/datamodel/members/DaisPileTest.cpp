// Pile caps and piles of a model filled in memory: positions, spans and deep-beam data, outlines and
// their normal orientation through the modelling plug-in, triangle classes, texts, owners, pile tops.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "entities/DaisPolygonInfo.h"
#include "datamodel/members/CapsAndPiles.h"
#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "geometry/JCZivNode.h"
#include "graphics/DrawingDatabase.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCColumnPierDef.h"
#include "members/JCDiliang.h"
#include "members/JCRaft.h"
#include "model/JCCalPara.h"
#include "results/JCDaisSect.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"

namespace {

constexpr double kPi = std::numbers::pi;

JCZivNode* AddNode(JCBaseModel& m, double x, double y) {
  auto* n = new JCZivNode;
  n->SetIndex(static_cast<int>(m.m_ZivNodeArray.GetSize()));
  n->SetPos(x, y, 0);
  m.m_ZivNodeArray.Add(n);
  return n;
}

// A square pile definition of the given size and kind.
int AddPileDef(JCBaseModel& m, int size, int kind) {
  auto* d = new JCPileDef;
  d->m_nB = size;
  d->m_nMeans = kind;
  m.m_PileDefArray.Add(d);
  return static_cast<int>(m.m_PileDefArray.GetSize()) - 1;
}

JCPile* AddFreePile(JCBaseModel& m, int def, double x, double y, int owner) {
  auto* p = new JCPile;
  p->SetJCModel(&m);
  p->SetIndex(static_cast<int>(m.m_PileArray.GetSize()));
  p->m_nDef = def;
  p->m_nOwnerID = owner;
  p->SetLocalPos(x, y);
  m.m_PileArray.Add(p);
  p->CalcuPilePos(0);
  return p;
}

// A rectangle a × b centred on the origin turned by angle, counter-clockwise, starting with an a edge.
gePolygon2d TurnedRect(double a, double b, double angle) {
  gePolygon2d p;
  const double c = std::cos(angle), s = std::sin(angle);
  for (auto [x, y] : {std::pair{-a / 2, -b / 2}, {a / 2, -b / 2}, {a / 2, b / 2}, {-a / 2, b / 2}})
    p.AddVertex(gePoint2d(x * c - y * s, x * s + y * c));
  return p;
}

// Triangle with sides on lines of the triangle ABC, corners cut by parallels to the opposite sides at a
// tenth of each side: long sides (edges 0, 2, 4) are 0.8 of AB, BC and CA.
gePolygon2d CutTriangle(double ab, double bc, double ca) {
  const double ax = 0, ay = 0, bx = ab;
  const double cx = (ab * ab + ca * ca - bc * bc) / (2 * ab), cy = std::sqrt(ca * ca - cx * cx);
  const auto at = [](double x0, double y0, double x1, double y1, double t) { return gePoint2d(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t); };
  gePolygon2d p;
  p.AddVertex(at(ax, ay, bx, 0, 0.1));
  p.AddVertex(at(ax, ay, bx, 0, 0.9));
  p.AddVertex(at(bx, 0, cx, cy, 0.1));
  p.AddVertex(at(bx, 0, cx, cy, 0.9));
  p.AddVertex(at(cx, cy, ax, ay, 0.1));
  p.AddVertex(at(cx, cy, ax, ay, 0.9));
  return p;
}

// Stand-in of the plug-in's export: records the count it was given, answers shape 2 and 0.5 rad.
int64_t g_lastCount = 0;
double CountingPolygonInfo(double*, double*, int64_t* count, int64_t* shape) {
  g_lastCount = *count;
  *shape = 2;
  return 0.5;
}

struct MessageLog {
  MessageLog() { headless::SetLogSink([this](const std::wstring& l) { lines.push_back(l); }); }
  ~MessageLog() { headless::SetLogSink({}); }
  int Boxes(const wchar_t* text) const {
    int n = 0;
    for (const std::wstring& l : lines) n += l.find(L"[msgbox]") == 0 && l.find(text) != std::wstring::npos;
    return n;
  }
  std::vector<std::wstring> lines;
};

}  // namespace

TEST(JCDais, TwoPileSpanAndDeepBeamData) {
  JCBaseModel m;
  AddNode(m, 0, 0);
  auto* def = new JCDaisDef;
  def->m_nShape = 2;
  def->m_nStep = 2;
  def->m_nH1 = 600;
  def->m_nH2 = 400;
  def->m_Poly1 = TurnedRect(6000, 1200, 0);
  m.m_DaisDefArray.Add(def);
  const int square = AddPileDef(m, 400, 1), round = AddPileDef(m, 500, 2);
  JCDais cap;
  cap.SetJCModel(&m);
  cap.m_nDef = 0;
  cap.m_nZivNode = 0;
  double ln = 0, h = 0;
  for (int piles : {1, 3}) {  // not two piles: -1, and the setting decides
    cap.m_arrPile.RemoveAll();
    for (int i = 0; i < piles; ++i) cap.m_arrPile.Add(AddFreePile(m, square, 1000.0 * i, 0, -1)->GetIndex());
    EXPECT_EQ(cap.CalcuTwoPileDaisLn(), -1.0);
    EXPECT_EQ(cap.GetDeepBeamPara(ln, h), 1);
    EXPECT_EQ(ln, -1.0);
    EXPECT_EQ(h, 1000.0);
  }
  // Centres 4750 apart, square 400 and round 500 (equal side 400): ln = 4750 − 400 = 4350, ln/h 4.35.
  struct Case {
    double distance;
    int setting, code;
  } cases[] = {{4750, 0, 0}, {4750, 1, 0}, {4740, 0, 1}, {4740, 1, 2}, {4740, 2, 0}, {4740, 7, 0}};
  for (const Case& c : cases) {
    cap.m_arrPile.RemoveAll();
    cap.m_arrPile.Add(AddFreePile(m, square, 0, 0, -1)->GetIndex());
    cap.m_arrPile.Add(AddFreePile(m, round, c.distance, 0, -1)->GetIndex());
    m.m_pCalPara->iTwoPileDaisMethod = c.setting;
    EXPECT_NEAR(cap.CalcuTwoPileDaisLn(), c.distance - 400, 1e-9);
    EXPECT_EQ(cap.GetDeepBeamPara(ln, h), c.code) << c.distance << " " << c.setting;
  }
  EXPECT_EQ(cap.GetDefH(), 1000.0);
  cap.m_arrPile.Add(99);
  cap.m_arrPile.RemoveAt(0);  // two entries, one outside the pile list
  EXPECT_ANY_THROW(cap.CalcuTwoPileDaisLn());
}

TEST(JCDais, PositionOfPolygonalAndCircularCaps) {
  JCBaseModel m;
  AddNode(m, 5000, 5000);
  auto* rect = new JCDaisDef;
  rect->m_nShape = 2;
  rect->m_Poly1 = TurnedRect(2000, 1000, 0);
  m.m_DaisDefArray.Add(rect);
  auto* circle = new JCDaisDef;
  circle->m_nShape = 0;
  circle->m_nStep = 2;
  circle->m_dCircle1 = 1500;
  circle->m_dCircle2 = 800;
  circle->ChangeCirceToPoly12();
  m.m_DaisDefArray.Add(circle);
  ASSERT_EQ(circle->m_Poly1.NumVerts(), 12);
  ASSERT_EQ(circle->m_Poly2.NumVerts(), 12);
  EXPECT_NEAR(circle->m_Poly1[0].x, 1500, 1e-9);
  EXPECT_NEAR(circle->m_Poly1[3].y, 1500, 1e-9);  // 90°
  EXPECT_NEAR(circle->m_Poly2[0].x, 800, 1e-9);
  rect->ChangeCirceToPoly12();
  EXPECT_EQ(rect->m_Poly1.NumVerts(), 4);

  JCDais a;
  a.SetJCModel(&m);
  a.m_nDef = 0;
  a.m_nZivNode = 0;
  a.m_dEx = 100;
  a.m_dAngle = kPi / 2;
  a.CalcuDaisPos();
  const geRect2d box = a.GetPoly().RectBound();  // 1000 along x, 2000 along y about (5100, 5000)
  EXPECT_NEAR(box.left, 4600, 1e-9);
  EXPECT_NEAR(box.top, 6000, 1e-9);
  EXPECT_NEAR(a.GetCenter().x, 5100, 1e-9);
  EXPECT_EQ(a.IsCircle(), 0);

  JCDais b;
  b.SetJCModel(&m);
  b.m_nDef = 1;
  b.m_nZivNode = 0;
  b.m_dEy = -200;
  b.CalcuDaisPos();
  EXPECT_EQ(b.IsCircle(), 1);
  EXPECT_EQ(b.GetDiameter(), 1500);
  EXPECT_NEAR(b.GetPoly()[0].x, 6500, 1e-9);
  EXPECT_NEAR(b.GetPoly()[0].y, 4800, 1e-9);

  JCDais c;
  c.SetJCModel(&m);
  c.m_nDef = 5;
  c.m_nZivNode = 0;
  EXPECT_ANY_THROW(c.CalcuDaisPos());
}

TEST(JCDaisDef, VolumeEqualHeightAndSections) {
  JCBaseModel m;
  JCDaisDef d;
  d.SetJCModel(&m);
  d.m_Poly1 = TurnedRect(2000, 2000, 0);
  d.m_Poly2 = TurnedRect(1000, 1000, 0);
  d.m_nH1 = 600;
  d.m_nH2 = 300;
  d.m_nStep = 1;
  EXPECT_EQ(d.GetEqualH(), 600);
  d.m_nStep = 2;
  d.m_nMeans = 10;  // stepped: 4e6 × 600 + 1e6 × 300
  EXPECT_NEAR(d.CalcuVolumn(), 2.7e9, 1e-3);
  EXPECT_NEAR(d.GetEqualH(), 675, 1e-9);
  d.m_nMeans = 11;  // tapered: 300/3 × (4e6 + 1e6 + 2e6) = 7e8
  EXPECT_NEAR(d.CalcuVolumn(), 2.4e9 + 7e8, 1e-3);
  EXPECT_EQ(d.Step2IsConical(), 1);

  // A section through the centre: L1 2000, L2 1000; cover 50 + 10.
  geLine2d line(gePoint2d(-3000, 0), gePoint2d(3000, 0));
  EXPECT_NEAR(d.CalcuL_InPoly1(line), 2000, 1e-9);
  double area = 0, width = 0, depth = 0;
  d.CalcuSecMPara(line, 2, area, width, depth);  // tapered: 600 × 2000 + 300 × 1500
  EXPECT_NEAR(area, 1.65e6, 1e-6);
  EXPECT_NEAR(depth, 840, 1e-9);
  EXPECT_NEAR(width, (1.65e6 - 2000 * 60) / 840, 1e-9);
  d.CalcuSecQPara(line, 1, area, width, depth);
  EXPECT_NEAR(area, 540 * 2000, 1e-6);
  EXPECT_NEAR(width, 2000, 1e-9);
  d.m_nMeans = 10;
  d.CalcuSecQPara(line, 2, area, width, depth);  // stepped: 540 × 2000 + 300 × 1000
  EXPECT_NEAR(area, 1.38e6, 1e-6);
  d.CalcuSecQPara(line, 3, area, width, depth);
  EXPECT_EQ(area + width + depth, 0.0);
  geLine2d miss(gePoint2d(-3000, 5000), gePoint2d(3000, 5000));
  EXPECT_EQ(d.CalcuL_InPoly1(miss), -1.0);
  // A line crossing a concave outline four times: the outermost crossings.
  JCDaisDef u;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {3000.0, 0.0}, {3000.0, 2000.0}, {2000.0, 2000.0}, {2000.0, 500.0},
                      {1000.0, 500.0}, {1000.0, 2000.0}, {0.0, 2000.0}})
    u.m_Poly1.AddVertex(gePoint2d(x, y));
  geLine2d across(gePoint2d(-500, 1000), gePoint2d(3500, 1000));
  EXPECT_NEAR(u.CalcuL_InPoly1(across), 3000, 1e-9);
}

TEST(JCDaisDef, AskewOutlinesAndTriangleClasses) {
  JCDaisDef d;
  struct Askew {
    double degrees;
    int askew;
  };
  // The long edge of 6000 rises 6000 sin 0.5° = 52.4 (askew), 6000 sin 0.4° = 41.9 (not).
  for (Askew c : {Askew{0.5, 1}, Askew{0.4, 0}, Askew{0, 0}, Askew{90.5, 1}}) {
    d.m_Poly1 = TurnedRect(6000, 3000, c.degrees * kPi / 180);
    EXPECT_EQ(d.NeedRotate(), c.askew) << c.degrees;
  }
  d.m_Poly1.AddVertex(d.m_Poly1[3]);  // a repeated vertex is purged first
  EXPECT_EQ(d.NeedRotate(), 1);
  d.m_Poly1 = CutTriangle(3750, 3750, 3750);
  EXPECT_EQ(d.NeedRotate(), 0);

  struct Triangle {
    double ab, bc, ca;  // long sides 0.8 of these on edges 0, 2, 4
    int base, type;
  } cases[] = {
      {3750, 3750, 3750, 0, 0},
      {3761, 3750, 3750, 0, 0},  // 3008.8 against 3000: within 10
      {3787.5, 3750, 3750, 0, 1},  // 3030, 3000, 3000: isosceles on edge 0
      {3750, 3787.5, 3750, 2, 1},
      {3750, 3750, 3787.5, 4, 1},
      {3750, 3787.5, 3825, -1, -1},  // 3000, 3030, 3060 differ pairwise by 10 or more
  };
  for (const Triangle& c : cases) {
    d.m_Poly1 = CutTriangle(c.ab, c.bc, c.ca);
    EXPECT_EQ(d.GetMinSideIndex_Triangle(), c.base) << c.ab << " " << c.bc << " " << c.ca;
    EXPECT_EQ(d.GetTriangleType_DB_DY(), c.type) << c.ab << " " << c.bc << " " << c.ca;
  }
  d.m_Poly1 = TurnedRect(6000, 3000, 0);
  EXPECT_EQ(d.GetMinSideIndex_Triangle(), -1);
}

TEST(JCDaisDef, ConstructionAndShapeTexts) {
  JCDaisDef d;
  struct Kind {
    int means;
    const wchar_t* text;
  };
  for (Kind k : {Kind{0, L"阶形预制"}, Kind{1, L"锥形预制"}, Kind{10, L"阶形现浇"}, Kind{11, L"锥形现浇"}, Kind{5, L"未知"}}) {
    d.m_nMeans = k.means;
    CString text;
    d.GetZuofa(text);
    EXPECT_STREQ(text.GetString(), k.text) << k.means;
    CStringA narrow;
    d.GetZuofaA(narrow);
    EXPECT_EQ(CString(narrow), text);
  }
  struct Shape {
    int code;
    const wchar_t* text;
  };
  for (Shape s : {Shape{0, L"圆形"}, Shape{2, L"矩形"}, Shape{6, L"正6边形"}, Shape{-7, L"7边形"}, Shape{1, L""}}) {
    d.m_nShape = s.code;
    CStringA text("before");
    d.GetShape(text);
    EXPECT_EQ(CString(text), CString(s.text)) << s.code;
  }
}

TEST(JCDaisDef, RotateToNormalThroughTheModellingPlugIn) {
  MessageLog log;
  // 6000 × 3000 turned by 30°, counter-clockwise from its long edge: the export answers a rectangle
  // and the direction of the long edge taken from its end back to its start, 30° + 180°.
  RegisterStandInModule(L"dravo.dll", {{"GetDaisPolygonInfo", reinterpret_cast<void*>(&GetDaisPolygonInfo)}});
  JCDaisDef d;
  d.m_nShape = -4;
  d.m_Poly1 = TurnedRect(6000, 3000, kPi / 6);
  d.m_Poly2 = TurnedRect(3000, 1500, kPi / 6);
  double a1 = 9, a2 = 9;
  int shape = -9;
  d.RotateToNormal(a1, a2, shape);
  EXPECT_EQ(shape, 1);
  EXPECT_NEAR(a1, 7 * kPi / 6, 1e-9);
  EXPECT_NEAR(a2, 7 * kPi / 6, 1e-9);
  for (const gePolygon2d* p : {&d.m_Poly1, &d.m_Poly2})
    for (int i = 0; i < 4; ++i) {
      const geLine2d e = p->EdgeAt(i);  // axis-parallel edges
      EXPECT_NEAR(std::fabs(e.Point2().x - e.Point1().x) * std::fabs(e.Point2().y - e.Point1().y), 0, 1e-3);
    }
  EXPECT_NEAR(d.m_Poly1.RectBound().Width(), 6000, 1e-6);

  // A regular outline code: the library is loaded, no call, angles 0, outline kept.
  JCDaisDef regular;
  regular.m_nShape = 2;
  regular.m_Poly1 = TurnedRect(6000, 3000, kPi / 6);
  a1 = a2 = 9;
  shape = -9;
  regular.RotateToNormal(a1, a2, shape);
  EXPECT_EQ(a1, 0.0);
  EXPECT_EQ(a2, 0.0);
  EXPECT_EQ(shape, -9);
  EXPECT_NEAR(regular.m_Poly1[0].y, TurnedRect(6000, 3000, kPi / 6)[0].y, 1e-9);
  UnregisterStandInModule(L"dravo.dll");

  // Without the plug-in: the message, outputs and outline untouched.
  a1 = a2 = 9;
  shape = -9;
  d.m_Poly1 = TurnedRect(6000, 3000, kPi / 6);
  d.RotateToNormal(a1, a2, shape);
  EXPECT_EQ(log.Boxes(L"加载dravo.dll失败"), 1);
  EXPECT_EQ(a1, 9.0);
  EXPECT_EQ(shape, -9);
  EXPECT_NEAR(d.m_Poly1[0].y, TurnedRect(6000, 3000, kPi / 6)[0].y, 1e-9);
  // A four-vertex outline that is not askew never loads the library: no message.
  d.m_Poly1 = TurnedRect(6000, 3000, 0);
  d.RotateToNormal(a1, a2, shape);
  EXPECT_EQ(log.Boxes(L"加载dravo.dll失败"), 1);
  EXPECT_EQ(a1, 0.0);
  EXPECT_EQ(a2, 0.0);
}

TEST(JCDaisDef, RotateToNormalPassesAnOutlineOfAnyLength) {
  RegisterStandInModule(L"dravo.dll", {{"GetDaisPolygonInfo", reinterpret_cast<void*>(&CountingPolygonInfo)}});
  JCDaisDef d;
  d.m_nShape = -3000;
  for (int i = 0; i < 3000; ++i) {
    const double a = 2 * kPi * i / 3000;
    d.m_Poly1.AddVertex(gePoint2d(1000 * std::cos(a), 1000 * std::sin(a)));
  }
  double a1 = 0, a2 = 9;
  int shape = 0;
  d.RotateToNormal(a1, a2, shape);
  UnregisterStandInModule(L"dravo.dll");
  EXPECT_EQ(g_lastCount, 3000);
  EXPECT_EQ(a1, 0.5);
  EXPECT_EQ(a2, 0.0);  // an empty second step makes no call
  EXPECT_EQ(shape, 2);
  EXPECT_NEAR(d.m_Poly1[0].x, 1000 * std::cos(0.5), 1e-9);  // (1000, 0) turned by −0.5
  EXPECT_NEAR(d.m_Poly1[0].y, -1000 * std::sin(0.5), 1e-9);
}

TEST(JCDais, SectionRecordReadsTheParametersOfTheCapsModel) {
  JCBaseModel m;
  m.m_pCalPara->m_nFBeamSteelSpace = 100.0f;
  JCDais cap;  // constructed before the readers give it its model
  cap.SetJCModel(&m);
  JCDaisSect& s = cap.Sect();
  const int r = s.AddRecord(JCDaisSect::kTwoPile);
  s.At(JCDaisSect::kTwoPile, r, 1).f = 400;  // b
  s.At(JCDaisSect::kTwoPile, r, 12).f = 100;  // Asv
  EXPECT_FLOAT_EQ(s.GetRsv_TwoPile(), 0.0025f);  // 100 / (100 × 400), not the default spacing 200
}

TEST(JCDais, FiniteElementParticipation) {
  JCBaseModel m;
  JCDais cap;
  cap.SetJCModel(&m);
  cap.m_nFea = 1;
  cap.m_nGroupRef = 3;
  EXPECT_EQ(cap.IsFea(), 1);  // switch off
  m.m_pCalPara->SetMutiWCoAllIlUnFea(1);
  EXPECT_EQ(cap.IsFea(), 1);  // no group
  cap.m_mapWallColGroup[0].m_arrInFlag.Add(1);
  EXPECT_EQ(cap.IsFea(), 0);
  cap.m_mapWallColGroup[0].m_arrInFlag.Add(0);
  EXPECT_EQ(cap.IsFea(), 1);  // a member standing partly outside
  cap.m_mapWallColGroup[0].m_arrInFlag.RemoveAt(1);
  cap.m_mapWallColGroup[1];
  EXPECT_EQ(cap.IsFea(), 1);  // two groups
  cap.m_mapWallColGroup.erase(1);
  cap.m_nGroupRef = -1;
  EXPECT_EQ(cap.IsFea(), 1);  // ungrouped: the flag whatever the groups

  JCWallColGroup empty;
  EXPECT_EQ(empty.IsAllIn(), 1);
  JCWallColGroup copy(cap.m_mapWallColGroup[0]);
  EXPECT_EQ(copy.m_arrInFlag.GetSize(), 0);  // copies start empty
}

TEST(JCPile, OwnersAndLookUps) {
  JCBaseModel m;
  for (int i = 0; i < 3; ++i) m.m_RaftArray.Add(new JCRaft);
  m.m_DaisArray.Add(new JCDais);
  m.m_DiliangArray.Add(new JCDiliang);
  struct Owner {
    int id, type;
    bool raft, cap, beam;
  };
  for (Owner o : {Owner{9999, 1, false, false, false}, Owner{2, 1, true, false, false},
                  Owner{10000, 2, false, true, false}, Owner{19999, 2, false, false, false},
                  Owner{20000, 3, false, false, true}, Owner{-1, 0, false, false, false}}) {
    JCPile p;
    p.SetJCModel(&m);
    p.m_nOwnerID = o.id;
    EXPECT_EQ(p.GetEleType(), o.type) << o.id;
    if (o.id == 19999) {
      EXPECT_ANY_THROW(p.GetDaisPtr());  // cap 9999 is not in the list
      continue;
    }
    if (o.id >= 0) {
      EXPECT_EQ(p.GetRaftPtr() != nullptr, o.raft) << o.id;
    }
    EXPECT_EQ(p.GetDaisPtr() != nullptr, o.cap) << o.id;
    EXPECT_EQ(p.GetDiliangPtr() != nullptr, o.beam) << o.id;
    EXPECT_EQ(p.IsDiLiangPile(), o.id >= 20000 ? 1 : 0);
  }
  JCPile p;
  p.SetJCModel(&m);
  p.m_nOwnerID = 5;  // beyond the three rafts
  EXPECT_EQ(p.GetRaftPtr(), nullptr);
  p.m_nOwnerID = -1;
  EXPECT_EQ(p.CalcuTopZ(), 0.0);
  EXPECT_EQ(p.IsFeaPile(), 1);
  EXPECT_EQ(p.IsDiasPile(), 0);
  p.m_nDais = 0;
  EXPECT_EQ(p.IsDiasPile(), 1);
}

TEST(JCPile, SizesAndPositions) {
  JCBaseModel m;
  const int square = AddPileDef(m, 400, 1), round = AddPileDef(m, 600, 2);
  JCPile* r = AddFreePile(m, round, 100, 200, -1);
  EXPECT_EQ(r->GetEqualB(), 480);
  EXPECT_EQ(r->GetDiamB(), 600);
  EXPECT_EQ(r->IsCircle(), 1);
  EXPECT_EQ(r->GetDiameter(), 600);
  EXPECT_EQ(r->GetPoly().NumVerts(), 0);
  JCPile* s = AddFreePile(m, square, 0, 0, -1);
  EXPECT_EQ(s->GetEqualB(), 400);
  EXPECT_EQ(s->GetDiamB(), 400);

  // A 400 square pile at local (1000, 0) in a cap at (5000, 5000) turned by π/2.
  AddNode(m, 5000, 5000);
  auto* def = new JCDaisDef;
  def->m_nShape = 2;
  def->m_Poly1 = TurnedRect(3000, 1000, 0);
  m.m_DaisDefArray.Add(def);
  auto* cap = new JCDais;
  cap->SetJCModel(&m);
  cap->m_nDef = 0;
  cap->m_nZivNode = 0;
  cap->m_dAngle = kPi / 2;
  m.m_DaisArray.Add(cap);
  cap->CalcuDaisPos();
  JCPile p;
  p.SetJCModel(&m);
  p.m_nDef = square;
  p.m_nOwnerID = 10000;
  p.m_nDais = 0;
  p.SetLocalPos(1000, 0);
  p.CalcuPilePos(1);
  EXPECT_NEAR(p.GetCenter().x, 5000, 1e-9);
  EXPECT_NEAR(p.GetCenter().y, 6000, 1e-9);
  ASSERT_EQ(p.GetPoly().NumVerts(), 4);
  EXPECT_NEAR(p.GetPoly()[0].x, 4800, 1e-9);  // local corner (200, 200) turned by π/2
  EXPECT_NEAR(p.GetPoly()[0].y, 6200, 1e-9);
  JCPile loose;
  loose.SetJCModel(&m);
  loose.m_nDef = square;
  EXPECT_ANY_THROW(loose.CalcuPilePos(1));  // no cap owner
}

TEST(JCPile, TopElevationFromTheOwner) {
  JCBaseModel m;
  const int def = AddPileDef(m, 400, 1);
  auto* raft = new JCRaft;
  raft->SetJCModel(&m);
  raft->m_nRaftID = 1;
  raft->m_dBotElev = -5.0;
  double big[][2] = {{0, 0}, {20000, 0}, {20000, 20000}, {0, 20000}};
  raft->SetPosArray(big, 4);
  m.m_RaftArray.Add(raft);
  auto* pit = new JCRaft;  // a sub-region reaching 1.5 m lower over (2000, 2000)-(4000, 4000)
  pit->SetJCModel(&m);
  pit->m_nRaftID = 2;
  pit->m_nParentID = 1;
  pit->m_dThick = 1500;
  pit->m_dBotElev = -6.5;
  double small[][2] = {{2000, 2000}, {4000, 2000}, {4000, 4000}, {2000, 4000}};
  pit->SetPosArray(small, 4);
  m.m_RaftArray.Add(pit);
  auto* cap = new JCDais;
  cap->m_dBotElev = -3.2;
  m.m_DaisArray.Add(cap);
  auto* beam = new JCDiliang;
  beam->m_dBotElevat = -2.4;
  m.m_DiliangArray.Add(beam);
  // A lower pier 800 × 800, 400 high, 45° under a column at (10000, 10000): spread to 1600.
  AddNode(m, 10000, 10000);
  auto* cdef = new JCColumnDef;
  cdef->SetGeColSectEx(1, 600, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  m.m_ColumnDefArray.Add(cdef);
  auto* pier = new JCColumnPierDef;
  pier->m_nB = pier->m_nH = 800;
  pier->m_nHeight = 400;
  pier->m_nValue4 = 45;
  pier->m_nLower = 1;
  m.m_ColumnPierDefArray.Add(pier);
  auto* col = new JCColumn;
  col->SetJCModel(&m);
  col->SetZivNode(0);
  col->SetDefID(0);
  col->SetPierDefID(0);
  m.m_ColumnArray.Add(col);
  col->CalcuColumnCenterPos();

  struct Case {
    int owner;
    double x, y, top;
  } cases[] = {
      {0, 15000, 15000, -5.0},   // the raft's bottom
      {0, 3000, 3000, -6.5},     // inside the deeper sub-region
      {0, 10700, 10000, -5.4},   // under the lower pier: −5.0 − 0.4
      {0, 11000, 10000, -5.0},   // beyond the pier's 1600 square
      {10000, 0, 0, -3.2},
      {20000, 0, 0, -2.4},
      {-1, 3000, 3000, 0.0},
      {7, 0, 0, 0.0},            // no such raft
  };
  for (const Case& c : cases) {
    JCPile* p = AddFreePile(m, def, c.x, c.y, c.owner);
    EXPECT_NEAR(p->CalcuTopZ(), c.top, 1e-9) << c.owner << " " << c.x;
  }
  pit->m_nDire = 2;  // a sub-region with its bottom at the main raft's: a pile owned by it takes the parent's
  EXPECT_NEAR(AddFreePile(m, def, 3000, 3000, 1)->CalcuTopZ(), -5.0, 1e-9);
  JCPile beyond;
  beyond.SetJCModel(&m);
  beyond.m_nOwnerID = 20001;
  EXPECT_ANY_THROW(beyond.CalcuTopZ());
}

TEST(JCPileDef, Texts) {
  JCPileDef d;
  struct Kind {
    int means;
    const wchar_t *zuofa, *material, *shape;
  } cases[] = {
      {1, L"预制方桩", L"混凝土", L"方形"},
      {-1, L"预制方桩(采用后注浆技术)", L"混凝土", L"圆形"},
      {-2, L"水下冲(钻)孔桩(采用后注浆技术)", L"混凝土", L"圆形"},
      {5, L"预制砼管桩", L"kept", L"圆形"},
      {6, L"钢管桩", L"钢", L"圆形"},
      {7, L"双圆桩", L"混凝土", L"圆形"},
      {8, L"锚杆", L"kept", L"圆形"},
      {9, L"kept", L"kept", L"圆形"},
      {-9, L"kept(采用后注浆技术)", L"kept", L"圆形"},
  };
  for (const Kind& k : cases) {
    d.m_nMeans = k.means;
    CString zuofa(L"kept"), material(L"kept"), shape(L"kept");
    d.GetZuofa(zuofa);
    d.GetMaterial(material);
    d.GetShape(shape);
    EXPECT_STREQ(zuofa.GetString(), k.zuofa) << k.means;
    EXPECT_STREQ(material.GetString(), k.material) << k.means;
    EXPECT_STREQ(shape.GetString(), k.shape) << k.means;
  }
  d.m_dF0 = 1.5;
  d.m_nMeans = 8;
  EXPECT_EQ(d.GetCapH(), 0.0);
  d.m_nMeans = -8;
  EXPECT_EQ(d.GetCapH(), 1.5);
}

TEST(JCDais, CapsAndPilesDrawnWithLabelsAndTags) {
  drawing::Current().Reset();
  JCBaseModel m;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) AddNode(m, 6000.0 * i, 6000.0 * j);
  AddFourPileCaps(m, {4, 5});
  ASSERT_EQ(m.m_PileArray.GetSize(), 8);
  EXPECT_NEAR(m.m_PileArray.GetAt(5)->GetCenter().x, 12800, 1e-9);  // cap 2 at (12000, 6000), pile (+800, −800)
  EXPECT_NEAR(m.m_PileArray.GetAt(5)->GetCenter().y, 5200, 1e-9);
  JCZiziRedave dc;
  dc.SetJCModel(&m);
  dc.m_pLayer->Initialize();
  dc.m_pPrinter->SetOption_JcAuditAll();
  ASSERT_EQ(dc.m_pPrinter->m_nDisplayMode, 981);
  DrawCapsAndPiles(m, dc);
  int caps = 0, piles = 0, texts = 0;
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (e.text == L"CT-1" || e.text == L"CT-2" || e.text == L"8") ++texts;
    for (const auto& [name, data] : e.xdata) {
      caps += name == L"qz_Dais";
      piles += name == L"qz_Pile";
    }
  }
  EXPECT_EQ(texts, 3);
  EXPECT_EQ(caps, 2);
  EXPECT_EQ(piles, 16);  // outline and number of each pile

  drawing::Current().Reset();
  dc.m_pPrinter->m_nFeaDaisFilter = 2;  // caps and piles outside the finite-element model are skipped
  DrawCapsAndPiles(m, dc);
  EXPECT_TRUE(drawing::Current().entities.empty());
}
