// Soil types, soil columns at plan points and the geological-data checks.
#include <gtest/gtest.h>

#include "stages/CurrentRun.h"
#include "tests/PrivateTemp.h"

#include <array>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "geometry/Ziv.h"
#include "hostapi/VezaHost.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "platform/classlib/TempFolder.h"
#include "winapi/PathMap.h"
#include "stages/SoilOfRun.h"

namespace {

struct L {
  double bottom, es, gamma;
};

/// A borehole at (x, y) with ground level top and layers from the top down.
CSoilData* Hole(double x, double y, double top, std::initializer_list<L> layers, double water = -10.0) {
  CSoilData* h = new CSoilData;
  h->m_pos = gePoint3d(x, y, top);
  h->m_dWater = water;
  int code = 1;
  for (const L& l : layers) {
    CSoilLayer* s = new CSoilLayer;
    s->m_nCode = code++;
    s->m_dTop = top;
    s->m_dBottom = l.bottom;
    s->m_dEs = l.es;
    s->m_dGamma = l.gamma;
    top = l.bottom;
    h->m_aLayer.Add(s);
  }
  return h;
}

/// Fresh soil model and template column as the plug-in creates them.
class SoilColumn : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pSoilModel = new CSoilModel;
    g_pSoilData = new CSoilData;
    g_pSoilData->InitLayerSlots();
  }
  void TearDown() override {
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
    delete g_pSoilData;
    g_pSoilData = nullptr;
  }
  CSoilModel& Model() { return *g_pSoilModel; }
  CSoilDataVirtual Recipe(double x, double y) {
    CSoilDataVirtual rec;
    MakeVirtualBorehole(g_pSoilModel, &rec, x, y);
    return rec;
  }
};

void ExpectColumnInvalidArg(const std::function<void()>& fn) {
  bool raised = false;
  try {
    fn();
  } catch (CInvalidArgException* e) {
    raised = true;
    e->Delete();
  }
  EXPECT_TRUE(raised);
}

}  // namespace

TEST_F(SoilColumn, EffectiveSelfWeightStress) {
  // Fill 0 to -2 m (γ 18), clay below (γ 19), water at -1 m:
  // σc(-5) = 2·18 − 1·9.806 + 3·19 − 3·9.806 = 53.776 kPa.
  CSoilData* h = Hole(0, 0, 0.0, {{-2.0, 5, 18.0}, {-4.0, 8, 19.0}}, -1.0);
  EXPECT_NEAR(h->CalcuSelfWeightStress(-5.0), 53.776, 1e-9);  // the last layer continues down
  EXPECT_NEAR(h->CalcuSelfWeightStress(-1.0), 18.0, 1e-9);
  EXPECT_EQ(h->CalcuSelfWeightStress(0.5), 0.0);
  h->m_dWater = -20.0;  // water below z takes nothing off
  EXPECT_NEAR(h->CalcuSelfWeightStress(-3.0), 36.0 + 19.0, 1e-9);
  h->m_dWater = 0.0;  // a layer lighter than water adds 0, not a negative amount
  h->m_aLayer[1]->m_dGamma = 9.0;
  EXPECT_NEAR(h->CalcuSelfWeightStress(-3.0), 2 * (18.0 - 9.806), 1e-9);
  delete h;
}

TEST_F(SoilColumn, TwoNearestBoreholesWeighedByDistance) {
  // Three boreholes, no triangle: squared distances 4 and 16 m² → 0.8 and 0.2.
  Model().m_aBorehole.Add(Hole(100, 100, 0, {{-5, 4, 18}}));
  Model().m_aBorehole.Add(Hole(2, 0, 0, {{-5, 10, 18}}));
  Model().m_aBorehole.Add(Hole(0, -4, 0, {{-5, 20, 18}}));
  CSoilDataVirtual rec = Recipe(0, 0);
  EXPECT_EQ(rec.m_nKind, 2);
  EXPECT_EQ(rec.m_nHole[0], 2);
  EXPECT_EQ(rec.m_nHole[1], 3);
  EXPECT_EQ(rec.m_nHole[2], -1);
  EXPECT_NEAR(rec.m_dWeight[0], 0.8, 1e-12);
  EXPECT_NEAR(rec.m_dWeight[1], 0.2, 1e-12);
  CSoilData column(*g_pSoilData);
  Model().GetSoilDataAt(0, 0, &column);
  EXPECT_EQ(column.GetUsedLayerCount(), 1);
  EXPECT_NEAR(column.m_aLayer[0]->m_dEs, 0.8 * 10 + 0.2 * 20, 1e-12);
  EXPECT_EQ(column.m_aLayer[0]->m_nCode, 1);
  EXPECT_NEAR(column.m_pos.x, 1.6, 1e-12);
  // Squared distances summing to less than 1 m²: half and half.
  Model().m_aBorehole[1]->m_pos = gePoint3d(0.5, 0, 0);
  Model().m_aBorehole[2]->m_pos = gePoint3d(0, -0.6, 0);
  rec = Recipe(0, 0);
  EXPECT_EQ(rec.m_dWeight[0], 0.5);
  EXPECT_EQ(rec.m_dWeight[1], 0.5);
}

TEST_F(SoilColumn, NearestBoreholeTies) {
  // |dx| + |dy|: borehole 0 wins a tie with 1; a later one equal to the second replaces it, one equal
  // to the first becomes the second.
  for (auto [x, y] : {std::pair{3.0, 0.0}, {0.0, 3.0}, {5.0, 0.0}, {-3.0, 0.0}})
    Model().m_aBorehole.Add(Hole(x, y, 0, {{-5, 4, 18}}));
  int out[2] = {-1, -1};
  ASSERT_EQ(Model().FindNearestBoreholes(0, 0, out), 2);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 3);
  Model().m_aBorehole[3]->m_pos = gePoint3d(-2.0, -1.0, 0);
  Model().m_aBorehole.Add(Hole(0, -3, 0, {{-5, 4, 18}}));
  Model().FindNearestBoreholes(0, 0, out);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 4);
}

TEST_F(SoilColumn, OneTwoOrNoBorehole) {
  CSoilData column(*g_pSoilData);
  Model().GetSoilDataAt(1, 1, &column);  // no borehole: unchanged
  EXPECT_EQ(column.GetUsedLayerCount(), 500);
  EXPECT_EQ(column.m_aLayer[0]->m_dEs, 0.0);
  Model().m_aBorehole.Add(Hole(50, 0, 1.0, {{-5, 4, 18}, {-9, 12, 19}}, -2.0));
  Model().GetSoilDataAt(1, 1, &column);  // one: its copy
  EXPECT_EQ(column.GetUsedLayerCount(), 2);
  EXPECT_EQ(column.m_aLayer[1]->m_dEs, 12.0);
  EXPECT_EQ(column.m_aLayer[1]->m_dTop, -5.0);
  EXPECT_EQ(column.m_dWater, -2.0);
  Model().m_aBorehole.Add(Hole(0, 0, 1.0, {{-5, 8, 18}, {-9, 16, 19}}, -2.0));
  const CSoilDataVirtual rec = Recipe(40, 0);  // two: both, borehole 0 first
  EXPECT_EQ(rec.m_nHole[0], 1);
  EXPECT_NEAR(rec.m_dWeight[0], 1600.0 / 1700.0, 1e-12);
  // A borehole with fewer layers than the first cannot be mixed.
  Model().m_aBorehole[1]->m_aLayer.DeepRemoveAll();
  ExpectColumnInvalidArg([&] { Model().GetSoilDataAt(40, 0, &column); });
}

TEST_F(SoilColumn, TriangleMixesByAreaCoordinates) {
  Model().m_aBorehole.Add(Hole(0, 0, 0.0, {{-6, 6, 18}}));
  Model().m_aBorehole.Add(Hole(9, 0, 0.0, {{-9, 9, 18}}));
  Model().m_aBorehole.Add(Hole(0, 9, 3.0, {{-12, 12, 18}}));
  Model().m_aBorehole.Add(Hole(9, 9, 0.0, {{-3, 3, 18}}));
  for (auto holes : {std::array{1, 2, 3}, std::array{2, 4, 3}}) {
    CSoilTri* t = new CSoilTri;
    for (int k = 0; k < 3; ++k) t->m_nHole[k] = holes[k];
    t->BuildOutline(*g_pSoilModel);
    Model().m_aTri.Add(t);
  }
  const CSoilDataVirtual rec = Recipe(3, 3);  // the centroid of the first triangle
  EXPECT_EQ(rec.m_nKind, 3);
  for (double w : rec.m_dWeight) EXPECT_NEAR(w, 1.0 / 3.0, 1e-9);
  CSoilData column(*g_pSoilData);
  Model().GetSoilDataAt(3, 3, &column);
  EXPECT_NEAR(column.m_aLayer[0]->m_dBottom, -9.0, 1e-9);
  EXPECT_NEAR(column.m_pos.z, 1.0, 1e-9);
  // On the common edge the first triangle of the list wins.
  EXPECT_EQ(Model().FindTriangleAt(4.5, 4.5), Model().m_aTri[0]);
  EXPECT_EQ(Model().FindTriangleAt(20, 20), nullptr);
  // A clone has no outline until it is built; a number past the list is refused.
  CSoilTri* copy = Model().m_aTri[1]->clone();
  EXPECT_EQ(copy->m_poly.NumVerts(), 0);
  copy->BuildOutline(*g_pSoilModel);
  EXPECT_EQ(copy->m_poly.NumVerts(), 3);
  copy->m_nHole[2] = 5;
  ExpectColumnInvalidArg([&] { copy->BuildOutline(*g_pSoilModel); });
  delete copy;
}

TEST_F(SoilColumn, LayerLookups) {
  CSoilData* h = Hole(0, 0, 0.0, {{-2, 10, 18}, {-2.005, 3, 18}, {-6, 20, 18}, {-6, 20, 18}, {-9, 5, 18}});
  EXPECT_EQ(h->GetLayerAt(3.0), h->m_aLayer[0]);
  EXPECT_EQ(h->GetLayerAt(-1.0), h->m_aLayer[0]);
  EXPECT_EQ(h->GetLayerAt(-4.0), h->m_aLayer[2]);
  EXPECT_EQ(h->GetLayerAt(-50.0), h->m_aLayer[4]);
  double lower = -3.0;
  int softer = -1;
  // From 0: the first layer, cut at its bottom; the 5 mm layer below does not count as softer, the
  // 5 MPa layer further down does.
  EXPECT_EQ(h->GetSettleLayerAt(0.0, lower, softer), h->m_aLayer[0]);
  EXPECT_EQ(lower, -2.0);
  EXPECT_EQ(softer, 1);
  lower = -3.0;  // from -2: the thin layer is skipped
  EXPECT_EQ(h->GetSettleLayerAt(-2.0, lower, softer), h->m_aLayer[2]);
  EXPECT_EQ(lower, -3.0);
  EXPECT_EQ(softer, 1);
  lower = -10.0;
  EXPECT_EQ(h->GetSettleLayerAt(-6.0, lower, softer), h->m_aLayer[4]);
  EXPECT_EQ(lower, -9.0);
  EXPECT_EQ(softer, 0);
  lower = -31.0;  // below everything: the last thick layer goes on
  EXPECT_EQ(h->GetSettleLayerAt(-30.0, lower, softer), h->m_aLayer[4]);
  EXPECT_EQ(lower, -31.0);
  h->m_nUsedLayers = 0;
  EXPECT_EQ(h->GetSettleLayerAt(0.0, lower, softer), nullptr);
  EXPECT_EQ(h->GetLayerAt(0.0), nullptr);
  delete h;
}

TEST_F(SoilColumn, CompressionCurve) {
  CSoilType t;
  t.m_aPressure = {200, 100, 50};
  t.m_aVoidRatio = {0.8, 0.9, 1.0};
  ASSERT_EQ(t.SortCurve(), 1);
  EXPECT_EQ(t.m_aPressure, (std::vector<double>{50, 100, 200}));
  EXPECT_EQ(t.m_aVoidRatio, (std::vector<double>{1.0, 0.9, 0.8}));
  EXPECT_NEAR(t.GetVoidRatio(75), 0.95, 1e-12);
  EXPECT_NEAR(t.GetVoidRatio(300), 0.7, 1e-12);  // last segment extended
  EXPECT_NEAR(t.GetVoidRatio(0), 1.1, 1e-12);    // first segment extended
  // Es over 100..200 kPa: (1 + 0.9) / a, a = 0.1 / 100 kPa = 1.0 MPa⁻¹ → 1.9 MPa.
  EXPECT_NEAR(t.GetEs(100, 200), 1.9, 1e-12);
  // A step below 1 kPa is taken over 1 kPa.
  EXPECT_NEAR(t.GetEs(60, 60.5), t.GetEs(60, 61), 1e-12);
  t.m_aVoidRatio = {0.9, 0.9, 0.8};  // flat segment: divisor 1e-6
  EXPECT_NEAR(t.GetEs(60, 61), (1.9 * 1.0 * 0.001) / 1e-6, 1e-6);
  t.m_aPressure = {50, 50, 200};  // equal pressures: the earlier point
  EXPECT_EQ(t.GetVoidRatio(50), 0.9);
  t.m_aPressure.pop_back();
  EXPECT_EQ(t.SortCurve(), 0);
}

TEST_F(SoilColumn, SoilTypeArchiveGate) {
  TempFolder tmp;
  CSoilLayer a;
  a.m_nCode = 73;
  a.m_dEs = 12.5;
  a.m_dQpk = 2400;
  a.m_nFlags = 3;
  a.m_aVoidRatio = {0.9, 0.8};
  a.m_aPressure = {100, 200};
  a.m_dTop = -1;
  a.m_dBottom = -7;
  const auto bytes = tmp.Store([&](CArchive& ar) { a.Serialize(ar, 20161027); });
  EXPECT_EQ(bytes.size(), 4u + 7 * 8 + 2 + 4 + 2 * 16 + 2 * 8);
  CSoilLayer b;
  tmp.Load(bytes, [&](CArchive& ar) { b.Serialize(ar, 20161027); });
  EXPECT_EQ(b.m_nCode, 73);
  EXPECT_EQ(b.m_nFlags, 3);
  EXPECT_EQ(b.m_aPressure, a.m_aPressure);
  EXPECT_EQ(b.m_dBottom, -7);
  // An older record holds only the code and the seven values.
  const auto old = tmp.Store([&](CArchive& ar) {
    ar << 74;
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}) ar << v;
  });
  CSoilType c;
  tmp.Load(old, [&](CArchive& ar) { c.Serialize(ar, 20161026); });
  EXPECT_EQ(c.m_nCode, 74);
  EXPECT_EQ(c.m_dQpk, 7.0);
  EXPECT_EQ(c.m_nFlags, 0);
  EXPECT_TRUE(c.m_aPressure.empty());
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { c.Serialize(ar, 20161026); }).size(), 4u + 7 * 8 + 2 + 4);
}

TEST_F(SoilColumn, NamesSlotsAndChecks) {
  CString name;
  EXPECT_TRUE(CSoilModel::SoilTypeName(84, name));
  EXPECT_EQ(name, CString(L"新鲜岩石"));
  EXPECT_FALSE(CSoilModel::SoilTypeName(7, name));
  EXPECT_FALSE(CSoilModel::SoilTypeName(80, name));
  int named = 0;
  for (int code = -10; code < 200; ++code) named += CSoilModel::SoilTypeName(code, name) ? 1 : 0;
  EXPECT_EQ(named, 21);

  CSoilData column;
  EXPECT_EQ(column.m_aLayer.GetSize(), 0);
  EXPECT_EQ(column.m_dWater, -10.0);
  EXPECT_EQ(column.m_nUsedLayers, -1);
  column.InitLayerSlots();
  EXPECT_EQ(column.m_aLayer.GetSize(), 500);
  EXPECT_EQ(column.m_aLayer[499]->m_nCode, -1);

  std::FILE* f = std::tmpfile();
  EXPECT_EQ(WriteNoSoilDataLine(g_pSoilModel, f), 0);
  EXPECT_EQ(CheckSoilDataLoaded(g_pSoilModel), 1);
  std::rewind(f);
  char line[128] = {};
  std::fgets(line, sizeof line, f);
  EXPECT_EQ(std::string(line), "  未输入地质资料，不计算沉降!\n");
  std::fclose(f);
  Model().m_nMode = kSoilBoreholes;
  EXPECT_EQ(WriteNoSoilDataLine_EN(g_pSoilModel, nullptr), 1);
  EXPECT_EQ(CheckSoilDataLoaded(g_pSoilModel), 0);
}

TEST_F(SoilColumn, SurfacePointWithoutLayersKeepsTheModel) {
  // No surface at the point: that column is empty, the model stays in its mode and says so once.
  Model().m_nMode = kSoilSurfaces;
  vezahost::ResetState();
  CSoilData column(*g_pSoilData);
  Model().GetSoilDataAt(12.0, 34.0, &column);
  EXPECT_EQ(Model().m_nMode, kSoilSurfaces);
  EXPECT_EQ(column.GetUsedLayerCount(), 0);
  ASSERT_EQ(vezahost::State().processLog.size(), 1u);
  EXPECT_NE(vezahost::State().processLog[0].find(L"12.000"), std::wstring::npos);
  EXPECT_EQ(Model().MakeSoilDataAt(12.0, 34.0, -3.0), -1);
}

TEST_F(SoilColumn, CacheOfVirtualBoreholes) {
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  Model().m_aBorehole.Add(Hole(0, 0, 0, {{-5, 4, 18}}));
  CPile* inFea = new CPile;
  inFea->m_bFea = 1;
  CPile* underCap = new CPile;
  g_pMainModel->m_aPile.Add(inFea);
  g_pMainModel->m_aPile.Add(underCap);
  CFeaPlate* plate = new CFeaPlate;
  g_pMainModel->m_aFeaPlate.Add(plate);
  const RunContext run = CurrentRunContext();
  BuildPileSoilCache(run);
  ASSERT_NE(FindCachedSoilData(run, inFea), nullptr);
  EXPECT_EQ(FindCachedSoilData(CurrentRunContext(), inFea), nullptr);  // the cache is the run's
  EXPECT_EQ(FindCachedSoilData(run, inFea)->m_nKind, 1);
  EXPECT_EQ(FindCachedSoilData(run, underCap), nullptr);
  EXPECT_NE(FindCachedSoilData(run, plate), nullptr);
  ClearSoilDataCache(run);
  EXPECT_EQ(FindCachedSoilData(run, inFea), nullptr);
  DeleteMainModel();
}

TEST_F(SoilColumn, CacheMadeAheadIsTheOneMadeInTurn) {
  // Two boreholes 100 m apart: an element's recipe weighs them by its place.
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  Model().m_nMode = kSoilBoreholes;
  Model().m_aBorehole.Add(Hole(0, 0, 0, {{-5, 4, 18}}));
  Model().m_aBorehole.Add(Hole(100, 0, 0, {{-5, 4, 18}}));
  CPile* pile = new CPile;
  pile->m_bFea = 1;
  pile->m_pt = gePoint2d(90000.0, 0.0);
  g_pMainModel->m_aPile.Add(pile);
  for (int i = 0; i < 600; ++i) {
    CFeaPlate* plate = new CFeaPlate;
    plate->m_pt = gePoint2d(i * 150.0, 0.0);
    plate->m_bNoSoil = i % 7 == 0 ? 1 : 0;
    g_pMainModel->m_aFeaPlate.Add(plate);
  }
  const RunContext run = CurrentRunContext();
  auto recipes = [&run] {
    std::vector<std::array<double, 3>> out;
    const auto add = [&](const void* e) {
      const CSoilDataVirtual* r = FindCachedSoilData(run, e);
      out.push_back(r == nullptr ? std::array<double, 3>{-1.0, 0.0, 0.0}
                                 : std::array<double, 3>{double(r->m_nKind), r->m_dWeight[0], double(r->m_nHole[0])});
    };
    for (const CPile* p : g_pMainModel->m_aPile) add(p);
    for (const CFeaPlate* p : g_pMainModel->m_aFeaPlate) add(p);
    return out;
  };
  BuildPileSoilCache(run);
  const auto inTurn = recipes();
  EXPECT_EQ(inTurn[0][0], 2.0);
  EXPECT_NE(inTurn[2], inTurn.back());  // plates 0.15 m and 89.85 m along share the holes otherwise
  EXPECT_EQ(inTurn[1][0], -1.0);  // no soil under plate 0
  ClearSoilDataCache(run);
  {
    const RunSoilCacheAhead ahead(run);
    EXPECT_EQ(FindCachedSoilData(run, pile), nullptr);  // not there before it is asked for
    BuildPileSoilCache(run);
    EXPECT_EQ(recipes(), inTurn);
  }
  EXPECT_NE(FindCachedSoilData(run, pile), nullptr);  // taken: it stays
  ClearSoilDataCache(run);
  {
    const RunSoilCacheAhead ahead(run);  // never asked for: nothing is left
  }
  EXPECT_EQ(FindCachedSoilData(run, pile), nullptr);
  BuildPileSoilCache(run);
  EXPECT_EQ(recipes(), inTurn);
  ClearSoilDataCache(run);
  DeleteMainModel();
}

TEST_F(SoilColumn, LayeredSurfacesGiveTheColumnBetweenThem) {
  // Three surfaces (m): ground 0; −5 at x 0 and −7 at x 10; −4 and −12. At x 5: levels 0, −6, −8 m.
  // Each layer takes the values of the surface at its bottom; the water level is kept as loaded.
  const std::string text =
      "Y layered\n"
      "WATER -1.5\n"
      "SURFACE 0 0 0 0 0 0 0 0\n0 0 0\n10 0 0\n"
      "SURFACE 3 40 0 6 18.5 0.8 20 15\n0 0 -5\n10 0 -7\n"
      "SURFACE 5 60 1500 12 19 0.6 30 0\n0 0 -4\n10 0 -12\n";
  const std::string path = (veza_test::PrivateTemp().string() + "/") + "soil_surfaces.txt";
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(text.c_str(), f);
  std::fclose(f);
  ASSERT_EQ(ZivLoadSoilSurfaces(ToWindowsPath(path).c_str()), 3);
  Model().m_nMode = kSoilSurfaces;

  CSoilData column(*g_pSoilData);
  Model().GetSoilDataAt(5.0, 0.0, &column);
  ASSERT_EQ(column.GetUsedLayerCount(), 2);
  const CSoilLayer& top = *column.m_aLayer[0];
  const CSoilLayer& low = *column.m_aLayer[1];
  EXPECT_NEAR(top.m_dTop, 0.0, 1e-9);
  EXPECT_NEAR(top.m_dBottom, -6.0, 1e-9);
  EXPECT_NEAR(low.m_dTop, -6.0, 1e-9);
  EXPECT_NEAR(low.m_dBottom, -8.0, 1e-9);
  EXPECT_EQ(top.m_dEs, 6.0);
  EXPECT_EQ(top.m_dGamma, 18.5);
  EXPECT_EQ(top.m_dQsk, 40.0);
  EXPECT_EQ(top.m_dC, 15.0);
  EXPECT_EQ(low.m_dQpk, 1500.0);
  EXPECT_EQ(low.m_dPhi, 30.0);
  EXPECT_EQ(top.m_nCode, -1);
  EXPECT_EQ(column.m_dWater, -1.5);
  // σc(−8) = 6·18.5 − 4.5·9.806 + 2·19 − 2·9.806 = 85.261 kPa.
  EXPECT_NEAR(column.CalcuSelfWeightStress(-8.0), 85.261, 1e-9);
  // Layers of this form carry no soil type code.
  EXPECT_EQ(Model().MakeSoilDataAt(5.0, 0.0, -7.0), -1);
  EXPECT_EQ(Model().m_nMode, kSoilSurfaces);
  ZivLoadSoilSurfaces(L"Z:\\no\\such\\file.txt");
}
