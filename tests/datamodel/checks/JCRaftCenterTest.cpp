// Raft centre check on models filled in memory: section modulus and area of a raft with and without an
// opening, load resultants of cases and combinations, line-load shares over edge elements with the
// diagnostic "Load.txt", and the pile capacity centroid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <vector>
#include <type_traits>

#include "ExampleDirs.h"
#include "checks/JCRaftCenter.h"
#include "fea/JCFeaBrim.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivPoly.h"
#include "loads/JCLineLoad.h"
#include "loads/JCLoad.h"
#include "loads/JCLoadComb.h"
#include "loads/JCPointLoad.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "model/JCBaseModel.h"
#include "readers/JCBaseReader.h"
#include "walk/JCBaseMap.h"
#include "walk/JCModelRoots.h"
#include "winapi/PathMap.h"

namespace {

namespace fs = std::filesystem;

JCZivPoly Rect(double x0, double y0, double x1, double y1, int number = 0) {
  JCZivPoly p;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) p.m_Poly.AddVertex(gePoint2d(x, y));
  p.m_dArea = p.m_Poly.Area();
  p.m_ptCenter = p.m_Poly.BaryCenter();
  p.m_nIndex = number;
  return p;
}

struct CentreModel {
  CentreModel() : base(*check.GetModel()->GetBaseModel()) { JCBaseReader::SetWorkPath(CString()); }
  ~CentreModel() { JCBaseReader::SetWorkPath(CString()); }
  JCLoad& Case() {
    auto* lc = new JCLoad;
    base.m_LoadArray.Add(lc);
    return *lc;
  }
  void Point(JCLoad& lc, double x, double y, double n) {
    auto* p = new JCPointLoad;
    p->m_ptLoad = gePoint2d(x, y);
    p->SetLoad(n, 0, 0, 0, 0);
    lc.m_arrPointLoad_Cal.Add(p);
  }
  // A grid line from (x0, y) to (x1, y) carrying q kN/m in the case's calculation list.
  JCZivLine* Line(JCLoad& lc, double x0, double x1, double y, double q) {
    auto* g = new JCZivLine;
    g->SetIndex(static_cast<int>(base.m_ZivLineArray.GetSize()));
    base.m_ZivLineArray.Add(g);
    auto* l = new JCLineLoad;
    gePoint2d a(x0, y), b(x1, y);
    l->SetLine(a, b);
    l->SetLoad(q, 0, 0, 0, 0);
    l->m_nZivLineIndex = g->GetIndex();
    lc.m_arrLineLoad_Cal.Add(l);
    return g;
  }
  // Edge elements of a grid line: (from x, to x, polygon number, skip mark) at height y.
  void Edges(JCZivLine* g, double y, const std::vector<std::tuple<double, double, int, int>>& edges) {
    auto* list = new JCFeaBrimList;
    for (auto [x0, x1, poly, skip] : edges) {
      auto* e = new JCFeaBrim;
      gePoint2d a(x0, y), b(x1, y);
      e->SetLine(a, b);
      e->m_nPoly = poly;
      e->m_nSkip = skip;
      base.m_FeaBrimArray.Add(e);
      list->AddTail(e);
    }
    base.m_pBaseMap->m_mapZivLineFeaBrim.SetAt(g, list);
  }
  int Comb(std::initializer_list<std::pair<double, int>> terms) {
    auto* c = new JCLoadComb;
    std::vector<double> k;
    std::vector<int> kinds;
    for (auto [coff, kind] : terms) k.push_back(coff), kinds.push_back(kind);
    c->SetCoff(k.data(), kinds.data(), static_cast<int>(k.size()));
    base.m_LoadCombArray.Add(c);
    return static_cast<int>(base.m_LoadCombArray.GetSize()) - 1;
  }
  JCRaftCenter check;
  JCBaseModel& base;
};

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

static_assert(!std::is_copy_constructible_v<JCRaftCenter> && !std::is_copy_assignable_v<JCRaftCenter>);

TEST(JCRaftCenter, SectionModulusAndAreaOfTheRaftBase) {
  JCRaftCenter check;
  JCZivPoly raft = Rect(-5000, -3000, 5000, 3000);  // 10,000 × 6,000
  std::vector<JCZivPoly*> none;
  double w = 0, a = 0;
  check.CalcuW(&raft, 1, 0, w, a, none);  // along x: 6000 × 10000³ / 12 / 5000
  EXPECT_NEAR(w, 1.0e11, 1.0);
  EXPECT_NEAR(a, 6.0e7, 1e-3);
  const double wm3 = w * 1e-9, am2 = a * 1e-6;
  check.CalcuW(&raft, 0, 0, w, a, none);  // no eccentricity: along y, 10000 × 6000² / 6
  EXPECT_NEAR(w, 6.0e10, 1.0);
  check.CalcuW(&raft, 300, 300, w, a, none);
  EXPECT_NEAR(a, 6.0e7, 1e-3);

  // A 2,000 × 2,000 opening centred 3,000 right of the centre.
  JCZivPoly hole = Rect(2000, -1000, 4000, 1000, 1);
  JCZivPoly away = Rect(8000, -1000, 10000, 1000, 2);  // its centre outside the raft: ignored
  std::vector<JCZivPoly*> openings{&hole, &away};
  check.CalcuW(&raft, 1, 0, w, a, openings);
  const double e = -4.0e6 * 3000 / 5.6e7;  // net centroid −214.3
  const double i = 6000 * std::pow(10000.0, 3) / 12 + 6.0e7 * e * e - (std::pow(2000.0, 4) / 12 + 4.0e6 * std::pow(3000 - e, 2));
  EXPECT_NEAR(i, 4.601e14, 0.001e14);
  EXPECT_NEAR(a, 5.6e7, 1e-3);
  EXPECT_NEAR(w, i / (5000 - e), 1.0);  // d = 5,214.3
  const double wOpen = w * 1e-9, aOpen = a * 1e-6;
  EXPECT_NEAR(wOpen, 88.24, 0.005);

  gePoint2d g;
  check.CalcuRaftQualityCenter(&raft, g, openings);
  EXPECT_NEAR(g.x, e, 1e-6);
  EXPECT_NEAR(g.y, 0, 1e-9);
  check.CalcuRaftQualityCenter(&raft, g, none);
  EXPECT_NEAR(g.x, 0, 1e-9);

  std::printf("centre.W_m3 = %.0f\n", wm3);
  std::printf("centre.A_m2 = %.0f\n", am2);
  std::printf("centre.W_open_m3 = %.2f\n", wOpen);
  std::printf("centre.A_open_m2 = %.0f\n", aOpen);
}

TEST(JCRaftCenter, LoadResultantsOfCasesAndCombinations) {
  CentreModel f;
  JCZivPoly region = Rect(-5000, -3000, 5000, 3000);
  JCLoad& dead = f.Case();
  f.Point(dead, 2000, 0, 100);
  f.Point(dead, 20000, 0, 500);  // outside
  JCLoad& water = f.Case();
  f.Point(water, 0, 0, 1000);
  f.Case();  // an empty case

  double n = 0, mx = 0, my = 0;
  gePoint2d c;
  f.check.CalcuLoadCenter(&region, 0, 0, n, mx, my, c);
  EXPECT_NEAR(n, 100, 1e-9);
  EXPECT_NEAR(my, 200, 1e-9);  // 100 kN × 2 m
  EXPECT_NEAR(mx, 0, 1e-9);
  EXPECT_NEAR(c.x, 2000, 1e-9);
  const double dx = c.x - region.m_ptCenter.x;
  n = 1000, mx = my = 0;  // seeded: the raft's own weight at the centre
  f.check.CalcuLoadCenter(&region, 0, 0, n, mx, my, c);
  EXPECT_NEAR(c.x, 2000.0 * 100 / 1100, 1e-9);
  n = mx = my = 0;
  c = gePoint2d(7, 7);
  f.check.CalcuLoadCenter(&region, 2, 0, n, mx, my, c);  // nothing inside: the region's centre
  EXPECT_NEAR(c.x, 0, 1e-9);
  EXPECT_NEAR(c.y, 0, 1e-9);

  // 0.5 × dead; buoyancy at the lowest and highest water ignored whatever the coefficient.
  const int comb = f.Comb({{0.5, 101}, {1.0, 111}, {2.0, 112}});
  n = mx = my = 0;
  f.check.CalcuLoadCenter(&region, comb, 1, n, mx, my, c);
  EXPECT_NEAR(n, 50, 1e-9);
  EXPECT_NEAR(my, 100, 1e-9);
  EXPECT_NEAR(c.x, 2000, 1e-9);
  const int nothing = f.Comb({{1.0, 101}, {1.0, 111}, {1.0, 102}});
  JCZivPoly far = Rect(30000, 30000, 31000, 31000);
  n = mx = my = 0;
  f.check.CalcuLoadCenter(&far, nothing, 1, n, mx, my, c);  // left edge − 1000, top edge + 1000
  EXPECT_NEAR(c.x, 29000, 1e-9);
  EXPECT_NEAR(c.y, 32000, 1e-9);
  f.check.CalcuLoadCenter(&region, 0, 5, n, mx, my, c);  // no such mode: unchanged
  EXPECT_NEAR(c.x, 29000, 1e-9);

  EXPECT_ANY_THROW(f.check.EqualVertLoad(&region, -1, n, mx, my, 0));
  EXPECT_ANY_THROW(f.check.CalcuLoadCenter(&region, 9, 1, n, mx, my, c));
  n = 5;
  f.check.EqualVertLoad(&region, 9, n, mx, my, 0);  // beyond the cases: untouched
  EXPECT_EQ(n, 5);
  // A combination whose coefficients are fewer than its kinds.
  auto* shortComb = new JCLoadComb;
  shortComb->m_arrLoadType.Add(101);
  shortComb->m_arrLoadType.Add(102);
  shortComb->m_arrCoff.Add(1.0);
  f.base.m_LoadCombArray.Add(shortComb);
  EXPECT_ANY_THROW(f.check.CalcuLoadCenter(&region, 2, 1, n, mx, my, c));

  std::printf("centre.load_dx_mm = %.0f\n", dx);
}

TEST(JCRaftCenter, LineLoadSharesOverEdgeElements) {
  CentreModel f;
  JCZivPoly region = Rect(-5000, -3000, 5000, 3000, 0);
  struct Case {
    std::vector<std::tuple<double, double, int, int>> edges;  // on a 6 m line of 10 kN/m
    double inCase, inComb;  // N of the region, kN
  } cases[] = {
      // two own elements of 2 m, a skipped one of 1 m: r = 6000 / 4000
      {{{-3000, -1000, 0, 0}, {-1000, 1000, 0, 0}, {1000, 2000, 0, 1}}, 60, 60},
      // plus 1 m of another region: r = 5000 / 4000, in a case 1 (mixed)
      {{{-3000, -1000, 0, 0}, {-1000, 1000, 0, 0}, {1000, 2000, 7, 0}}, 40, 50},
      // 2 m unassigned, 2 m own, 2 m skipped: r = 4000 / 2000, in a case 1 (mixed)
      {{{-3000, -1000, -1, 0}, {-1000, 1000, 0, 0}, {1000, 3000, 0, 1}}, 20, 40},
      // nothing of the region: no share
      {{{-3000, 3000, 7, 0}}, 0, 0},
  };
  for (const Case& c : cases) {
    JCLoad& lc = f.Case();
    JCZivLine* g = f.Line(lc, -3000, 3000, 2000, 10);
    f.Edges(g, 2000, c.edges);
    const int index = static_cast<int>(f.base.m_LoadArray.GetSize()) - 1;
    double n = -1, mx = 0, my = 0;
    f.check.EqualVertLoad(&region, index, n, mx, my, 0);
    EXPECT_NEAR(n, c.inCase, 1e-9) << c.edges.size();
    EXPECT_NEAR(mx, -n * 2.0, 1e-9);  // every share acts 2 m above the centre
    f.check.EqualVertLoad(&region, index, n, mx, my, 1);
    EXPECT_NEAR(n, c.inComb, 1e-9) << c.edges.size();
  }
}

TEST(JCRaftCenter, LineLoadWithoutEdgeElementsAndItsLoadListing) {
  const fs::path work = fs::path(BuildDir()) / "test-output" / "datamodel" / "centre";
  const fs::path listing = work / "基础计算及结果输出" / "Load.txt";
  fs::remove_all(work);
  fs::create_directories(work);
  CentreModel f;
  JCZivPoly region = Rect(-5000, -3000, 5000, 3000);
  JCLoad& lc = f.Case();
  f.Line(lc, -3000, 3000, 2000, 10);   // grid line 1: 60 kN at (0, 2000)
  f.Line(lc, 4000, 40000, 0, 1);       // one end inside: 36 kN whole at (22000, 0)
  auto* added = new JCLineLoad;        // the added list counts, without a line
  gePoint2d a(-1000, -1000), b(1000, -1000);
  added->SetLine(a, b);
  added->SetLoad(5, 0, 0, 0, 0);
  added->m_nZivLineIndex = 0;
  lc.m_arrLineLoad_Add.Add(added);

  double n = 0, mx = 0, my = 0;
  f.check.EqualVertLoad(&region, 0, n, mx, my, 0);  // no project folder: no file
  EXPECT_NEAR(n, 60 + 36 + 10, 1e-9);
  EXPECT_NEAR(mx, -60 * 2.0 + 10 * 1.0, 1e-9);
  EXPECT_NEAR(my, 36 * 22.0, 1e-9);
  EXPECT_FALSE(fs::exists(listing));

  f.check.SetWorkPath(CString(ToWindowsPath(work.string()).c_str()));
  f.check.EqualVertLoad(&region, 0, n, mx, my, 0);
  // Text mode, as the analysis plug-in's listing: lines end in CR LF.
  EXPECT_EQ(ReadText(listing), "1             60      -120         0\r\n"
                               "2             36         0       792\r\n");
  f.check.ReadMDB();  // no "Dravo_0.MDB" in the folder: nothing read
  EXPECT_EQ(f.base.m_LoadArray.GetSize(), 1);
  EXPECT_EQ(f.base.m_ZivLineArray.GetSize(), 2);
}

TEST(JCRaftCenter, PileCapacityCentroid) {
  CentreModel f;
  for (double cap : {2000.0, 1000.0}) {
    auto* d = new JCPileDef;
    d->m_nMeans = 2;
    d->m_nB = 600;
    d->m_dF1 = cap;
    f.base.m_PileDefArray.Add(d);
  }
  for (auto [x, def] : {std::pair{0.0, 0}, {3000.0, 1}, {9000.0, 0}}) {
    auto* p = new JCPile;
    p->SetJCModel(&f.base);
    p->m_nDef = def;
    p->SetLocalPos(x, 0);
    f.base.m_PileArray.Add(p);
    p->CalcuPilePos(0);
  }
  double xs[] = {-1000, 4000, 4000, -1000}, ys[] = {-1000, -1000, 1000, 1000};
  double r = 0;
  gePoint2d c(5, 5);
  f.check.CalcuPileCenter(xs, ys, 4, r, c);
  EXPECT_NEAR(r, 3000, 1e-9);
  EXPECT_NEAR(c.x, 1000, 1e-9);  // (2000 × 0 + 1000 × 3000) / 3000
  EXPECT_NEAR(c.y, 0, 1e-9);
  const double centreX = c.x;
  double ex[] = {20000, 21000, 21000, 20000};
  c = gePoint2d(5, 5);
  f.check.CalcuPileCenter(ex, ys, 4, r, c);
  EXPECT_EQ(r, 0.0);
  EXPECT_EQ(c.x, 5.0);

  // The load centre of the same picked polygon, its own edge elements those of no polygon.
  JCLoad& lc = f.Case();
  f.Point(lc, 3000, 0, 300);
  double n = 0, mx = 0, my = 0;
  f.check.CalcuLoadCenter_v2(xs, ys, 4, 0, 0, n, mx, my, c);
  EXPECT_NEAR(n, 300, 1e-9);
  EXPECT_NEAR(c.x, 3000, 1e-9);
  std::printf("pile.centre_x_mm = %.0f\n", centreX);
}

TEST(JCRaftCenter, ClosedCheckerIsHarmlessTwice) {
  JCRaftCenter check;
  check.CloseMDB();
  check.CloseMDB();
  EXPECT_EQ(check.GetModel(), nullptr);
  check.ReadMDB();
  // Used afterwards it answers as over an empty model.
  JCZivPoly region = Rect(-5000, -3000, 5000, 3000);
  double n = 0, mx = 0, my = 0;
  gePoint2d c(7, 7);
  check.CalcuLoadCenter(&region, 0, 0, n, mx, my, c);
  EXPECT_EQ(n, 0.0);
  EXPECT_NEAR(c.x, 0, 1e-9);
  EXPECT_ANY_THROW(check.CalcuLoadCenter(&region, 0, 1, n, mx, my, c));
  double xs[] = {-1, 1, 1, -1}, ys[] = {-1, -1, 1, 1}, r = 5;
  check.CalcuPileCenter(xs, ys, 4, r, c);
  EXPECT_EQ(r, 0.0);
}
