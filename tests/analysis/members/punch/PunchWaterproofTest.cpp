// Loads of waterproof-slab plates on a punching body and the checks of waterproof-slab bodies.
#include <gtest/gtest.h>

#include "PunchHandFixture.h"

#include <cmath>
#include <memory>
#include <vector>

#include "fea/CFsbModel.h"
#include "geometry/gePolygon2d.h"
#include "members/raft/CRaft.h"
#include "members/punch/PunchCheck.h"
#include "model/CLoadComb.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

gePolygon2d SlabRect(double x0, double y0, double x1, double y1) {
  gePolygon2d p;
  p.Add(gePoint2d(x0, y0)), p.Add(gePoint2d(x1, y0)), p.Add(gePoint2d(x1, y1)), p.Add(gePoint2d(x0, y1));
  return p;
}

class PunchWaterproof : public punchtest::PunchHandFixture {
 protected:
  void SetUp() override {
    fsb = std::make_unique<CFsbModel>();
    g_pFsbModel = fsb.get();
  }
  void TearDown() override { g_pFsbModel = nullptr; }
  // A basic combination of the waterproof-slab model.
  void FsbComb(std::initializer_list<std::pair<int, double>> terms) {
    auto* c = new CLoadComb();
    c->nIndex = static_cast<int>(fsb->m_aLoadComb.GetSize());
    c->nType = 1;
    for (const auto& [type, coff] : terms) c->arrLoadType.Add(type), c->arrCoff.Add(coff);
    fsb->m_aLoadComb.Add(c);
  }
  // Square plates of the given size over a square of side span about the origin.
  std::vector<CFeaPlate*> FsbPlates(double size, double span, double dead, double lowWater) {
    std::vector<CFeaPlate*> out;
    const int n = static_cast<int>(span / size + 0.5);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        auto* p = new CFeaPlate();
        p->m_nIndex = static_cast<int>(fsb->m_aFeaPlate.GetSize());
        p->m_bFsb = 1;
        p->m_pt = gePoint2d(-span / 2 + size * (i + 0.5), -span / 2 + size * (j + 0.5));
        p->m_dArea = size * size;
        p->m_dDead = dead;
        p->m_dLowWater = lowWater;
        fsb->m_aFeaPlate.Add(p);
        out.push_back(p);
      }
    fsb->BuildFeaPlateChessBoard_Fsb(s.M().m_pSpatialIndex);  // as the slab's reader files them
    return out;
  }
  std::unique_ptr<CFsbModel> fsb;
};

// Plates of 4 m² with 10 kN/m² dead load under 1.35 × dead, scaled to 2 m²: N = 10 · 1.35 · 4 / 4 · 2 = 27;
// about a point 1 m left of the plates' centre each plate's 13.5 kN acts at 1.5 or 0.5 m: My = 54.
TEST_F(PunchWaterproof, PlateLoadAboutAPoint) {
  Build(10000, 10000);
  FsbComb({{101, 1.35}});
  const std::vector<CFeaPlate*> plates = FsbPlates(1000, 2000, 10, 0);
  double N = 0, Mx = 0, My = 0;
  const gePolygon2d half = SlabRect(-1000, -500, 1000, 500);
  SumPlateLoadAboutPoint(TestPunchInput(), 0, gePoint2d(0, 0), plates, half, &N, &Mx, &My);
  EXPECT_NEAR(N, 27.0, 1e-9);
  EXPECT_NEAR(Mx, 0.0, 1e-9);
  EXPECT_NEAR(My, 0.0, 1e-9);
  SumPlateLoadAboutPoint(TestPunchInput(), 0, gePoint2d(-1000, 0), plates, half, &N, &Mx, &My);
  EXPECT_NEAR(My, 54.0, 1e-9);
  SumPlateLoadAboutPoint(TestPunchInput(), 0, gePoint2d(0, 0), {}, half, &N, &Mx, &My);
  EXPECT_EQ(N, 0.0);
  EXPECT_EQ(My, 0.0);
}

// A thickened zone 2000² about the origin in the slab (lID 1): its plates' own weight 25 kPa, the slab's 10 kPa,
// plates of 500² over 4000². A polygon of 2400² holds only the zone's 16 plates by their centres; each area at its
// own weight: 4.0 × 25 + (5.76 − 4.0) × 10 = 117.6 kN (the zone's mean over the whole polygon would give 144.0);
// a polygon within the zone, 1000², takes the zone alone: 25 kN.
TEST_F(PunchWaterproof, ThickenedZoneAndSlabEachAtTheirOwnWeight) {
  Build(10000, 10000);
  CBaseModel& m = s.M();
  m.m_aRaft[0]->nMainRaftId = kWaterproofSlab, m.m_aRaft[0]->lID = 1;
  auto* zone = new CRaft();
  zone->m_nIndex = 1, zone->lID = 2, zone->nMainRaftId = 1, zone->thick = 1000;
  const double o[] = {-1000, -1000, 1000, -1000, 1000, 1000, -1000, 1000};
  zone->SetOutline(o, 4);
  m.m_aRaft.Add(zone);
  FsbComb({{101, 1.0}});
  const std::vector<CFeaPlate*> all = FsbPlates(500, 4000, 0, 0);
  for (CFeaPlate* p : all) {
    const bool in = std::fabs(p->m_pt.x) < 1000 && std::fabs(p->m_pt.y) < 1000;
    p->m_nOwner = 0, p->m_nEmbed = in ? 1 : -1, p->m_dSelfWeight = in ? 25.0 : 10.0;
  }
  const auto within = [&](double h) {
    std::vector<CFeaPlate*> out;
    for (CFeaPlate* p : all)
      if (std::fabs(p->m_pt.x) < h && std::fabs(p->m_pt.y) < h) out.push_back(p);
    return out;
  };
  const std::vector<CFeaPlate*> zonePlates = within(1200);
  ASSERT_EQ(zonePlates.size(), 16u);
  double N = 0, Mx = 0, My = 0;
  SumPlateLoadAboutPoint(TestPunchInput(), 0, gePoint2d(0, 0), zonePlates, SlabRect(-1200, -1200, 1200, 1200), &N, &Mx, &My);
  EXPECT_NEAR(N, 117.6, 1e-6);
  SumPlateLoadAboutPoint(TestPunchInput(), 0, gePoint2d(0, 0), within(500), SlabRect(-500, -500, 500, 500), &N, &Mx, &My);
  EXPECT_NEAR(N, 25.0, 1e-6);
}

// The upward twin of a waterproof-slab body takes the combinations without high water or civil defence and
// a net upward load: 10 kN/m² down, 30 up over the GB cone base 1700², F = −20 · 2.89 = −57.8 kN;
// R = 0.7 · 1.43 = 1.001, τ = 57.8e3 / (4600 · 550), R/S = 43.8.
TEST_F(PunchWaterproof, GbUpwardTwinIsChecked) {
  Build(10000, 10000);
  ColumnBody(Column(0, 0, 0));
  Combine();
  FsbComb({{101, 1.0}, {112, 1.0}});  // downward body only
  FsbComb({{101, 1.0}, {111, 1.0}});
  FsbPlates(200, 4000, 10, 30);
  body.m_bFsb = 1;
  body.m_bUpward = 1;
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchSectRec& g = Governing();
  EXPECT_EQ(g.nComb, 1);
  EXPECT_NEAR(g.dFl, -57.8, 1e-6);
  EXPECT_NEAR(g.dRatio, 1.001 / (57.8e3 / (4600.0 * 550.0)), 1e-3);
}

// EC2 and ACI: the upward twin's force is negative and is checked by its size (it used to read as 50).
class PunchWaterproofEdition : public PunchWaterproof, public ::testing::WithParamInterface<int> {};

TEST_P(PunchWaterproofEdition, UpwardTwinIsChecked) {
  Build(10000, 10000, GetParam());
  s.M().m_pCalPara->EuroConcreteCoef = 1.0;
  for (float& f : s.M().m_pCalPara->dKL_k) f = 500.0f;
  ColumnBody(Column(0, 0, 0));
  Combine();
  FsbComb({{101, 1.0}, {111, 1.0}});
  FsbPlates(200, 6000, 10, 300);
  body.m_bFsb = 1;
  body.m_bUpward = 1;
  ResetPunchWorkspace();
  body.CalcuPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_EQ(w.pSectRec[k].nComb, 0);
  EXPECT_LT(w.pSectRec[k].dFl, -1.0);
  EXPECT_LT(w.pSectRec[k].dRatio, 50.0);
}

INSTANTIATE_TEST_SUITE_P(Editions, PunchWaterproofEdition, ::testing::Values(1, 2));

}  // namespace
