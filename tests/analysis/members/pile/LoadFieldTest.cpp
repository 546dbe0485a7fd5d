// The grouped load stress of a settlement point against the load-by-load sum.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "members/pile/CjModel.h"
#include "model/CBaseModel.h"
#include "winapi/Threads.h"
#include "members/pile/CSoilModel.h"
#include "review/CjRunScope.h"

namespace {

class LoadField : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    g_pCjModel = new cjModel;
  }
  void TearDown() override {
    cjLoadPack::s_dFarTolerance = cjLoadField::kTolerance;
    FreeCjModel();
    DeleteMainModel();
  }
  static void AddLoad(double x, double y, double z, double side, double p0, double p) {
    cjLoad* l = new cjLoad;
    l->m_pos = gePoint3d(x, y, z);
    l->m_dLength = l->m_dWidth = side;
    l->m_dP0 = p0;
    l->m_dP = p;
    g_pCjModel->m_aLoad.Add(l);
  }
  // Every load's stress at the point's sub-layers down to 40 m below it, both pressures: the grouped
  // sum within kTolerance of the load-by-load one (every pressure here is positive, so the bound's
  // Σ|P|·K is at most the full sum).
  static int CompareAt(cjDispPoint& point, double x, double y, double level) {
    point.m_pos = gePoint3d(x, y, level);
    point.SelectNearMembers(g_pCjModel, -1.0);
    int worse = 0;
    for (int rebound : {0, 1}) {
      const cjLoadField field(point, rebound);
      for (double mid = level - 0.15; mid > level - 40.0; mid -= 1.3) {
        cjStressPoint sp;
        sp.m_pos = gePoint3d(x, y, mid);
        const double full = CalcuLoadStress(sp, point, rebound);
        if (std::fabs(field.Stress(mid) - full) > cjLoadField::kTolerance * full + 1e-12) ++worse;
      }
    }
    return worse;
  }
  // At every load of the model and at extra points, inside a run of points (which packs the loads):
  // the packed field against the point's own list of the loads within the radius, both pressures,
  // down to 40 m; the same nearest load. Returns the count of depths or points that differ.
  // Far boxes off, the packed field equals the list's; on, it stays within kTolerance of the full sum.
  // The load-by-load sums do not depend on the far boxes: the second run reads those of the first.
  struct FullSums {
    std::vector<std::vector<double>> point, list;  // per point of the run: both pressures, each depth
  };
  static int ComparePackedAt(const std::vector<gePoint3d>& extra, double radius) {
    int worse = 0;
    FullSums sums;
    for (double far : {0.0, cjLoadField::kTolerance}) {
      cjLoadPack::s_dFarTolerance = far;
      worse += ComparePackedAt(extra, radius, far == 0.0, sums);
    }
    return worse;
  }
  static int ComparePackedAt(const std::vector<gePoint3d>& extra, double radius, bool asList, FullSums& sums) {
    std::vector<gePoint3d> at(extra);
    for (const cjLoad* l : g_pCjModel->m_aLoad)
      if (std::isfinite(l->m_pos.x + l->m_pos.y + l->m_pos.z)) at.push_back(l->m_pos);
    const int count = static_cast<int>(std::max<std::size_t>(at.size(), 16));
    if (sums.point.empty()) {
      sums.point.resize(static_cast<std::size_t>(count));
      sums.list.resize(static_cast<std::size_t>(count));
    }
    std::atomic<int> worse{0};
    RunSettlePoints(g_pCjModel, g_pSoilModel, count, [&](int i, cjDispPoint& point) {
      const gePoint3d pos = at[static_cast<std::size_t>(i) % at.size()];
      point.m_pos = pos;
      point.SelectNearMembers(g_pCjModel, radius);
      if (CurrentLoadPack(g_pCjModel) == nullptr || point.LoadsOf() != g_pCjModel || point.m_aLoad.GetSize() != 0) {
        ++worse;
        return;
      }
      cjDispPoint list;
      list.m_pos = pos;
      for (cjLoad* l : g_pCjModel->m_aLoad) {
        const double dx = l->m_pos.x - pos.x, dy = l->m_pos.y - pos.y;
        if (radius < 0.0 || dx * dx + dy * dy < radius * radius + 1e-6) list.m_aLoad.Add(l);
      }
      list.FindNearestMember();
      const cjLoad* nearest = point.m_nNearest >= 0 ? point.Loads()[point.m_nNearest] : nullptr;
      if (nearest != (list.m_nNearest >= 0 ? list.m_aLoad[list.m_nNearest] : nullptr)) ++worse;
      std::vector<double>& fullOfPoint = sums.point[static_cast<std::size_t>(i)];
      std::vector<double>& fullOfList = sums.list[static_cast<std::size_t>(i)];
      std::size_t k = 0;
      for (int rebound : {0, 1}) {
        const cjLoadField packed(point, rebound), own(list, rebound);
        for (double mid = pos.z - 0.15; mid > pos.z - 40.0; mid -= 1.3, ++k) {
          if (fullOfPoint.size() == k) {
            cjStressPoint sp;
            sp.m_pos = gePoint3d(pos.x, pos.y, mid);
            fullOfPoint.push_back(CalcuLoadStress(sp, point, rebound));
            fullOfList.push_back(CalcuLoadStress(sp, list, rebound));
          }
          const double full = fullOfPoint[k];
          if (!(std::fabs(full - fullOfList[k]) <= 1e-12 * std::fabs(full) + 1e-15)) ++worse;
          const double p = packed.Stress(mid), o = own.Stress(mid);
          if (asList && !(std::fabs(p - o) <= 1e-12 * std::fabs(full) + 1e-15)) ++worse;
          if (!(std::fabs(p - full) <= cjLoadField::kTolerance * full + 1e-12)) ++worse;
        }
      }
    });
    return worse;
  }
  // Inside a run (far boxes taken): at every point and at sub-layers down to 40 m, both pressures,
  // |fast − full| ≤ kTolerance · full (every load presses). Counts the far boxes taken and the largest
  // |fast − full| / full.
  struct Fast {
    int worse = 0;
    long farBoxes = 0;
    double largest = 0.0;
  };
  static Fast CompareFastAt(const std::vector<gePoint3d>& at) {
    std::vector<Fast> each(at.size());
    RunSettlePoints(g_pCjModel, g_pSoilModel, static_cast<int>(at.size()), [&](int i, cjDispPoint& point) {
      Fast& f = each[static_cast<std::size_t>(i)];
      point.m_pos = at[static_cast<std::size_t>(i)];
      point.SelectNearMembers(g_pCjModel, -1.0);
      for (int rebound : {0, 1}) {
        const cjLoadField field(point, rebound);
        f.farBoxes += field.FarBoxes();
        for (double mid = point.m_pos.z - 0.15; mid > point.m_pos.z - 40.0; mid -= 1.3) {
          cjStressPoint sp;
          sp.m_pos = gePoint3d(point.m_pos.x, point.m_pos.y, mid);
          const double full = CalcuLoadStress(sp, point, rebound), d = std::fabs(field.Stress(mid) - full);
          if (!(d <= cjLoadField::kTolerance * full + 1e-12)) ++f.worse;
          if (full > 0.0) f.largest = std::max(f.largest, d / full);
        }
      }
    });
    Fast all;
    for (const Fast& f : each) {
      all.worse += f.worse;
      all.farBoxes += f.farBoxes;
      all.largest = std::max(all.largest, f.largest);
    }
    return all;
  }
};

}  // namespace

TEST_F(LoadField, FastSumEqualsTheFullSumAtEveryPlateOfALargeRaft) {
  // 80 x 25 plates of 0.3 m (2,000; 24 m x 7.5 m) at -1.6 m, a 3 m x 3 m thickened area at -2.0 m,
  // the pressures varying over the raft: far boxes are taken beyond about 10 m.
  for (int j = 0; j < 25; ++j)
    for (int i = 0; i < 80; ++i) {
      const double x = 0.15 + 0.3 * i, y = 0.15 + 0.3 * j;
      const bool thick = x > 10.0 && x < 13.0 && y > 2.0 && y < 5.0;
      AddLoad(x, y, thick ? -2.0 : -1.6, 0.3, 80.0 + 40.0 * std::sin(0.1 * i) * std::cos(0.2 * j),
              150.0 + 5.0 * (i % 7));
    }
  std::vector<gePoint3d> at;
  for (const cjLoad* l : g_pCjModel->m_aLoad) at.push_back(l->m_pos);
  const Fast f = CompareFastAt(at);
  EXPECT_EQ(f.worse, 0);
  EXPECT_GT(f.farBoxes, 500);
  std::printf("far boxes %ld, largest relative difference %.3g\n", f.farBoxes, f.largest);
}

TEST_F(LoadField, FastSumEqualsTheFullSumOnAPileRaft) {
  // A 24 m x 12 m raft of 0.3 m plates on a 6 x 3 grid of 15 m piles 4 m apart: the points are the
  // plates and the pile tips.
  for (int j = 0; j < 40; ++j)
    for (int i = 0; i < 80; ++i) AddLoad(0.15 + 0.3 * i, 0.15 + 0.3 * j, -1.6, 0.3, 40.0 + 0.5 * i, 60.0);
  std::vector<gePoint3d> at;
  for (const cjLoad* l : g_pCjModel->m_aLoad) at.push_back(l->m_pos);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 6; ++i) {
      cjPile* p = new cjPile;
      p->m_pos = gePoint3d(2.0 + 4.0 * i, 2.0 + 4.0 * j, -1.6);
      p->m_dLength = 15.0;
      p->m_dQ = 1500.0;
      g_pCjModel->m_aPile.Add(p);
      at.emplace_back(p->m_pos.x, p->m_pos.y, -16.6);
    }
  const Fast f = CompareFastAt(at);
  EXPECT_EQ(f.worse, 0);
  EXPECT_GT(f.farBoxes, 2000);
  std::printf("far boxes %ld, largest relative difference %.3g\n", f.farBoxes, f.largest);
}

TEST_F(LoadField, AFarBoxJustBeyondItsCutOffKeepsItsBound) {
  // One box of 17 x 17 loads of 0.25 m (289: twice its 144 node forces and more; its children have
  // fewer), side 4 m, centre at (0, 0); points on the x axis at -d. The cut-off d* where FarBound
  // reaches kTolerance is found by bisection; 0.1 % beyond it the box is taken and its actual error
  // stays below its bound times the absolute stress of its loads at every depth; 0.1 % inside it the
  // box is opened.
  for (int j = 0; j < 17; ++j)
    for (int i = 0; i < 17; ++i) AddLoad(-2.0 + 0.25 * i, -2.0 + 0.25 * j, -1.6, 0.25, 100.0 + 3.0 * i - 2.0 * j, 120.0);
  const cjLoadPack pack(*g_pCjModel);
  ASSERT_EQ(pack.Levels().size(), 1u);
  const cjLoadPack::Node& root = pack.Levels()[0].nodes[0];
  ASSERT_GE(root.far, 0);
  ASSERT_EQ(root.farCount, 144);
  // By hand: 2 C(16, 4) = 3640; Λ_12 ≤ 1 + (2/π) ln 12 = 2.58194; coef = 3640 (1 + 2.58194) (2/2)^12
  // = 13038.26.
  EXPECT_NEAR(root.farCoef, 3640.0 * (2.0 + 2.0 / M_PI * std::log(12.0)), 1e-9);
  auto bound = [&](double d) {
    const double lo = (d - 2.0) * (d - 2.0), hi = (d + 2.0) * (d + 2.0) + 2.0 * 2.0;
    return cjLoadPack::FarBound(root, 0, lo, hi);
  };
  double a = 4.0, b = 200.0;
  for (int k = 0; k < 100; ++k) (bound((a + b) / 2.0) > cjLoadField::kTolerance ? a : b) = (a + b) / 2.0;
  const double cut = b;
  for (double d : {cut * 1.001, cut * 0.999}) {
    RunSettlePoints(g_pCjModel, g_pSoilModel, 16, [&](int i, cjDispPoint& point) {
      if (i != 0) return;
      point.m_pos = gePoint3d(-d, 0.0, -1.6);
      point.SelectNearMembers(g_pCjModel, -1.0);
      const cjLoadField field(point, 0);
      EXPECT_EQ(field.FarBoxes(), d > cut ? 1 : 0) << d;
      const double rel = bound(d);
      for (double z = 0.01; z < 60.0; z *= 1.25) {
        cjStressPoint sp;
        sp.m_pos = gePoint3d(-d, 0.0, -1.6 - z);
        const double full = CalcuLoadStress(sp, point, 0), diff = std::fabs(field.Stress(-1.6 - z) - full);
        // Every load presses: the absolute stress of the box is the full sum.
        if (d > cut) EXPECT_LE(diff, rel * full) << d << " " << z;
        EXPECT_LE(diff, cjLoadField::kTolerance * full) << d << " " << z;
      }
    });
  }
  std::printf("cut-off %.3f m for a 4 m box\n", cut);
}

TEST_F(LoadField, EqualsTheFullSumAtEveryPlateOfARaft) {
  // 50 x 40 plates of 0.5 m (2,000) at -1.6 m, those of a 5 m x 5 m thickened area at -2.0 m, the
  // pressures varying over the raft.
  for (int j = 0; j < 40; ++j)
    for (int i = 0; i < 50; ++i) {
      const double x = 0.25 + 0.5 * i, y = 0.25 + 0.5 * j;
      const bool thick = x > 10.0 && x < 15.0 && y > 8.0 && y < 13.0;
      AddLoad(x, y, thick ? -2.0 : -1.6, 0.5, 80.0 + 40.0 * std::sin(0.3 * i) * std::cos(0.2 * j),
              150.0 + 5.0 * (i % 7));
    }
  cjDispPoint point;
  int worse = 0;
  for (const cjLoad* l : g_pCjModel->m_aLoad) worse += CompareAt(point, l->m_pos.x, l->m_pos.y, l->m_pos.z);
  EXPECT_EQ(worse, 0);
}

TEST_F(LoadField, EqualsTheFullSumOnAPileRaft) {
  // A 20 m x 20 m raft of 0.4 m plates on a 5 x 5 grid of piles 4 m apart, 15 m long; the points are
  // the plates and the pile tips, whose stress the loads and the piles both make.
  for (int j = 0; j < 50; ++j)
    for (int i = 0; i < 50; ++i) AddLoad(0.2 + 0.4 * i, 0.2 + 0.4 * j, -1.6, 0.4, 40.0 + 0.5 * i, 60.0);
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i) {
      cjPile* p = new cjPile;
      p->m_pos = gePoint3d(2.0 + 4.0 * i, 2.0 + 4.0 * j, -1.6);
      p->m_dLength = 15.0;
      p->m_dQ = 1500.0;
      g_pCjModel->m_aPile.Add(p);
    }
  cjDispPoint point;
  int worse = 0;
  for (const cjLoad* l : g_pCjModel->m_aLoad) worse += CompareAt(point, l->m_pos.x, l->m_pos.y, l->m_pos.z);
  for (const cjPile* p : g_pCjModel->m_aPile) worse += CompareAt(point, p->m_pos.x, p->m_pos.y, p->m_pos.z - 15.0);
  EXPECT_EQ(worse, 0);
}

TEST_F(LoadField, ALoadAtTheEdgeOfTheFirstBinKeepsTheBound) {
  // The bound by hand: η = (2^(1/4) − 1)/(2^(1/4) + 1) = 0.0864272, the 8th binomial coefficient of
  // (1 + x)^(−5/2) is 21.14365, η^8 = 3.11318e-9, the tail ratio (10.5/9)·η = 0.1008318, so
  // (1 + η)^3 · 21.14365 · 3.11318e-9 / (1 − 0.1008318) = 9.3874e-8.
  EXPECT_NEAR(cjLoadField::kBound, 9.3874e-8, 1e-11);
  // Loads are grouped from 1 m on; the first bin holds t in [1, 2^(1/4)) m² about its middle
  // 1.0946036 m². The worst case is a load at one of its edges just beneath it (z → 0), where
  // |Δ/(tc + z²)| comes nearest to η.
  cjDispPoint point;
  point.m_pos = gePoint3d(0.0, 0.0, 0.0);
  for (double r : {1.0, std::sqrt(std::pow(2.0, 0.25)) - 1e-12}) {
    FreeCjModel();
    g_pCjModel = new cjModel;
    AddLoad(r, 0.0, 0.0, 1.0, 100.0, 0.0);
    point.SelectNearMembers(g_pCjModel, -1.0);
    // Beyond 2 m of the point it would be a point force anyway; inside, the level of the point must
    // differ by more than 0.5 m for it to be one: a point 0.6 m below the load.
    point.m_pos.z = -0.6;
    const cjLoadField field(point, 0);
    for (double z : {0.002, 0.01, 0.05}) {
      // 3 P z³ / (2π (r² + z²)^(5/2)), P = 100 kN.
      const double exact = 3.0 * 100.0 * z * z * z / (2.0 * M_PI * std::pow(r * r + z * z, 2.5));
      EXPECT_LE(std::fabs(field.Stress(-z) - exact), cjLoadField::kBound * exact) << r << " " << z;
    }
    point.m_pos.z = 0.0;
  }
}

TEST_F(LoadField, PackedLoadsGiveTheListsStressAndNearestLoad) {
  // The raft of the first test and a 20 m x 2 m strip at -2.4 m (a second level), every plate a
  // point and the corners of plates (four loads equally near by |dx| + |dy|: the first of the list
  // is the nearest), with every load and within 6 m.
  for (int j = 0; j < 40; ++j)
    for (int i = 0; i < 50; ++i) {
      const double x = 0.25 + 0.5 * i, y = 0.25 + 0.5 * j;
      const bool thick = x > 10.0 && x < 15.0 && y > 8.0 && y < 13.0;
      AddLoad(x, y, thick ? -2.0 : -1.6, 0.5, 80.0 + 40.0 * std::sin(0.3 * i) * std::cos(0.2 * j),
              150.0 + 5.0 * (i % 7));
    }
  for (int i = 0; i < 40; ++i) AddLoad(0.25 + 0.5 * i, 25.0, -2.4, 0.5, 60.0, 50.0);
  const std::vector<gePoint3d> corners = {{0.5, 0.5, -1.6}, {12.0, 9.0, -1.6}, {20.0, 15.5, -1.6}, {7.0, 25.0, -2.4}};
  for (double radius : {-1.0, 6.0}) EXPECT_EQ(ComparePackedAt(corners, radius), 0) << radius;
}

TEST_F(LoadField, PackedLoadsAtTheEdgesOfBoxesAndBins) {
  struct Case {
    const char* what;
    std::function<void()> loads;
  };
  const Case cases[] = {
      // Forty loads on one point (a box of no size with more loads than a leaf) 7.3 m off.
      {"one point", [] { for (int i = 0; i < 40; ++i) AddLoad(7.3, 0.0, -1.6, 0.3, 90.0 + i, 200.0); }},
      // A 3 m square of 0.1 m loads across the bins about r = 5.2 m and the 2 m of the near loads.
      {"across bins",
       [] {
         for (int j = 0; j < 30; ++j)
           for (int i = 0; i < 30; ++i) AddLoad(3.7 + 0.1 * i, -1.5 + 0.1 * j, -1.6, 0.1, 100.0, 120.0);
         for (int j = 0; j < 30; ++j)
           for (int i = 0; i < 30; ++i) AddLoad(-0.05 - 0.1 * i, 0.05 + 0.1 * j, -1.6, 0.1, 100.0, 120.0);
       }},
      // Loads about 1 m and 2 m off on the point's level and 0.6 m below it.
      {"near and direct",
       [] {
         for (int i = 0; i < 64; ++i) {
           const double a = 0.1 * i, r = 0.9 + 0.0375 * i;
           AddLoad(r * std::cos(a), r * std::sin(a), -1.6, 0.2, 70.0, 90.0);
           AddLoad(-r * std::cos(a), -r * std::sin(a), -2.2, 0.2, 70.0, 90.0);
         }
       }},
      // 0.1 m loads within 2 m of the points on their level and 0.3 m below it (the near square of
      // both), pressures varying, a lone load with its own shape 1.5 m off on a third level.
      {"near boxes",
       [] {
         for (int j = 0; j < 50; ++j)
           for (int i = 0; i < 50; ++i) {
             const double x = -2.45 + 0.1 * i, y = -2.45 + 0.1 * j;
             AddLoad(x, y, x > 0.5 && y > 0.5 ? -1.9 : -1.6, 0.1, 80.0 + 10.0 * std::sin(3.0 * x + y),
                     100.0 + 20.0 * std::cos(x - 2.0 * y));
           }
         AddLoad(-1.5, 0.0, -2.0, 0.4, 90.0, 95.0);
         g_pCjModel->m_aLoad[g_pCjModel->m_aLoad.GetSize() - 1]->m_bOwnShape = true;
       }},
      // A level whose loads carry nothing (p below p0: no rebound force either) beside a loaded one.
      {"empty level",
       [] {
         for (int i = 0; i < 30; ++i) AddLoad(0.5 * i, 3.0, -3.0, 0.5, 0.0, -10.0);
         for (int i = 0; i < 30; ++i) AddLoad(0.5 * i, -3.0, -1.6, 0.5, 50.0, 80.0);
       }},
      // Loads at no finite place (a damaged mesh) add nothing beside loads of a strip.
      {"no finite place",
       [] {
         for (int i = 0; i < 30; ++i) AddLoad(0.5 * i, 1.0, -1.6, 0.5, 50.0, 80.0);
         AddLoad(std::nan(""), 0.0, -1.6, 0.5, 50.0, 80.0);
         AddLoad(2.0, std::numeric_limits<double>::infinity(), -1.6, 0.5, 50.0, 80.0);
         AddLoad(3.0, 0.0, std::nan(""), 0.5, 50.0, 80.0);
       }},
  };
  const std::vector<gePoint3d> extra = {{0.0, 0.0, -1.6}, {5.0, 0.3, -1.6}, {-20.0, 7.0, -1.6}, {3.0, 3.0, -2.2}};
  for (const Case& c : cases) {
    FreeCjModel();
    g_pCjModel = new cjModel;
    c.loads();
    for (double radius : {-1.0, 4.0}) EXPECT_EQ(ComparePackedAt(extra, radius), 0) << c.what << " " << radius;
  }
  // No loads at all: nothing, and no nearest load.
  FreeCjModel();
  g_pCjModel = new cjModel;
  RunSettlePoints(g_pCjModel, g_pSoilModel, 16, [](int, cjDispPoint& point) {
    point.m_pos = gePoint3d(0.0, 0.0, -1.6);
    point.SelectNearMembers(g_pCjModel, -1.0);
    EXPECT_EQ(point.m_nNearest, -1);
    EXPECT_EQ(cjLoadField(point, 0).Stress(-3.0), 0.0);
  });
}

// Two 3 m × 3 m footings at the same level (base −1.5 m), 100 kPa net, 1.5 m and 2.5 m apart (centres 4.5
// and 5.5 m, beyond the 2 m of the near loads). Below the first's centre, 1.5 m under its base, the second
// presses by the corner points of GB 50007-2011 5.3.5 and Appendix K.0.1 (b = 1.5, z/b = 1):
// 1.5 m apart 2 · 100 · (α(l/b 4) − α(l/b 2)) = 200 · (0.20417 − 0.19994) = 0.846 kPa (the table's cells);
// 2.5 m apart 200 · (α(7/1.5) − α(4/1.5)) = 0.3095 kPa by the closed form. Its own footing 4 · 100 · α(1, 1) =
// 70.088 kPa. As a point force of 900 kN the neighbour gave 0.604 and 0.241 kPa (29 % and 22 % low).
TEST_F(LoadField, ANeighbourWithItsOwnShapePressesByItsRectangle) {
  const auto corner = [](double l, double b, double z) {  // α of Appendix K.0.1, sides l × b
    const double r = std::sqrt(l * l + b * b + z * z);
    return (l * b * z * (l * l + b * b + 2 * z * z) / ((l * l + z * z) * (b * b + z * z) * r) + std::atan(l * b / (z * r))) /
           (2 * std::numbers::pi);
  };
  const double own = 400.0 * 0.17522;
  struct Case {
    double gap, neighbour;
  } cases[] = {{1.5, 200.0 * (0.20417 - 0.19994)}, {2.5, 200.0 * (corner(7.0, 1.5, 1.5) - corner(4.0, 1.5, 1.5))}};
  EXPECT_NEAR(cases[1].neighbour, 0.3095, 0.0001);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    FreeCjModel();
    g_pCjModel = new cjModel;
    AddLoad(0.0, 0.0, -1.5, 3.0, 100.0, 130.0);
    AddLoad(3.0 + c.gap, 0.0, -1.5, 3.0, 100.0, 130.0);
    for (cjLoad* l : g_pCjModel->m_aLoad) l->m_bOwnShape = true;
    cjDispPoint point;
    point.m_pos = gePoint3d(0.0, 0.0, -1.5);
    point.SelectNearMembers(g_pCjModel, -1.0);
    cjStressPoint sp;
    sp.m_pos = gePoint3d(0.0, 0.0, -3.0);
    EXPECT_NEAR(CalcuLoadStress(sp, point, 0), own + c.neighbour, 0.002);
    EXPECT_NEAR(cjLoadField(point, 0).Stress(-3.0), own + c.neighbour, 0.002);
    // Inside a run, from the pack of the loads.
    double packed = 0.0;
    RunSettlePoints(g_pCjModel, g_pSoilModel, 1, [&](int, cjDispPoint& p) {
      p.m_pos = gePoint3d(0.0, 0.0, -1.5);
      p.SelectNearMembers(g_pCjModel, -1.0);
      packed = cjLoadField(p, 0).Stress(-3.0);
    });
    EXPECT_NEAR(packed, own + c.neighbour, 0.002);
  }
}

TEST_F(LoadField, CountsWhatAPointReads) {
  // 40 x 40 loads of 0.5 m (20 m x 20 m); a point 5 m off one side. Far boxes off, no zone: every
  // load read once, none at an edge; a 12 m zone: the loads within it read, and the leaves across its
  // edge give loads beyond it too.
  for (int j = 0; j < 40; ++j)
    for (int i = 0; i < 40; ++i) AddLoad(0.25 + 0.5 * i, 0.25 + 0.5 * j, -1.6, 0.5, 80.0, 100.0);
  cjLoadPack::s_dFarTolerance = 0.0;
  int within = 0;
  for (const cjLoad* l : g_pCjModel->m_aLoad) {
    const double dx = l->m_pos.x + 5.0, dy = l->m_pos.y - 10.0;
    within += dx * dx + dy * dy < 144.0;
  }
  RunSettlePoints(g_pCjModel, g_pSoilModel, 16, [&](int i, cjDispPoint& point) {
    if (i != 0) return;
    point.m_pos = gePoint3d(-5.0, 10.0, -1.6);
    point.SelectNearMembers(g_pCjModel, -1.0);
    const cjLoadField all(point, 0);
    EXPECT_EQ(all.LoadsRead(), 1600);
    EXPECT_EQ(all.EdgeLoadsRead(), 0);
    EXPECT_EQ(all.NodeForces(), 0);
    point.SelectNearMembers(g_pCjModel, 12.0);
    const cjLoadField zone(point, 0);
    EXPECT_GT(zone.LoadsRead(), within);
    EXPECT_GT(zone.EdgeLoadsRead(), 0);
    EXPECT_LT(zone.LoadsRead() - zone.EdgeLoadsRead(), within);
  });
}

TEST_F(LoadField, PackBuiltSideBySideIsThePackBuiltInTurn) {
  // 90 x 70 plates of 0.3 m at -1.6 m, p0 = 100 + (i mod 5) kPa, and a strip of 20 at -2.4 m: enough
  // loads for the tree's lower boxes to be built side by side.
  for (int j = 0; j < 70; ++j)
    for (int i = 0; i < 90; ++i) AddLoad(0.15 + 0.3 * i, 0.15 + 0.3 * j, -1.6, 0.3, 100.0 + i % 5, 150.0);
  for (int i = 0; i < 20; ++i) AddLoad(0.15 + 0.3 * i, 25.0, -2.4, 0.3, 60.0, 50.0);
  const cjLoadPack sideBySide(*g_pCjModel);
  std::unique_ptr<cjLoadPack> inTurn;
  // Inside a run of two threads the pack's own work goes in turn.
  RunParallel(2, 1, [&](int i) {
    if (i == 0) inTurn = std::make_unique<cjLoadPack>(*g_pCjModel);
  }, 2);
  ASSERT_NE(inTurn, nullptr);
  const std::vector<cjLoadPack::Level>& a = sideBySide.Levels();
  const std::vector<cjLoadPack::Level>& b = inTurn->Levels();
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  // Root of the raft's level: 6,300 × 0.09 m²; Σ p0 = 70 × (90 × 100 + 18 × (0 + 1 + 2 + 3 + 4)) = 642,600.
  EXPECT_NEAR(a[0].nodes[0].area, 6300 * 0.09, 1e-9);
  EXPECT_NEAR(a[0].nodes[0].force, 642600 * 0.09, 1e-6);
  EXPECT_NEAR(a[0].nodes[0].reboundForce, (6300 * 150.0 - 642600) * 0.09, 1e-6);
  for (std::size_t g = 0; g < 2; ++g) {
    EXPECT_EQ(a[g].index, b[g].index) << g;
    EXPECT_EQ(a[g].farForce, b[g].farForce) << g;
    EXPECT_EQ(a[g].farRebound, b[g].farRebound) << g;
    ASSERT_EQ(a[g].nodes.size(), b[g].nodes.size()) << g;
    for (std::size_t k = 0; k < a[g].nodes.size(); ++k) {
      const cjLoadPack::Node &p = a[g].nodes[k], &q = b[g].nodes[k];
      EXPECT_TRUE(p.begin == q.begin && p.end == q.end && p.next == q.next && p.x0 == q.x0 && p.x1 == q.x1 &&
                  p.y0 == q.y0 && p.y1 == q.y1 && p.force == q.force && p.far == q.far &&
                  p.farOmega[0] == q.farOmega[0] && p.farOmega[1] == q.farOmega[1] && p.farCoef == q.farCoef)
          << g << " " << k;
    }
  }
  EXPECT_GT(a[0].nodes.size(), 400u);  // 6,300 loads in leaves of at most 16
}
