// Settlement, average settlement and rebound commands, and the plates' rebound runs behind them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/model/DecoyGlobals.h"
#include "analysis/model/ModelFixture.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "shell/DrawingCommands.h"
#include "fea/CFeaPlate.h"
#include "stages/PlateReboundRuns.h"
#include "graphics/DrawingDatabase.h"
#include "winapi/Headless.h"
#include "members/pile/CSettlePoint.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "model/CBaseMap.h"
#include "model/CZivPoly.h"
#include "drawing/CBasePrinter.h"
#include "shell/ForcePanels.h"
#include "review/CjRunScope.h"
#include "stages/CurrentRun.h"

namespace {

class SettleViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    headless::ClearAnswers();
    // The sink captures this fixture, so TearDown has to remove it before the log it writes to is
    // destroyed.
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    g_pDrawer = &drawer;
    drawer.layer->FindLayerIds();
  }
  void TearDown() override {
    headless::SetLogSink(nullptr);
    g_pDrawer = nullptr;
    g_arrSettlePoint.DeepRemoveAll();
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
    g_nSettleCloud = switches[0];
    g_nSettleIsoline = switches[1];
    g_nSettleContour = switches[2];
  }
  int MessageBoxes() const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start, so this counts lines that
    // begin with the message box mark.
    for (const std::wstring& l : log) n += l.rfind(L"[msgbox]", 0) == 0 ? 1 : 0;
    return n;
  }
  // Two 2000 × 2000 plates of one region at level −3 m, settling 10 and 30 mm, on soil (modulus 5000).
  CZivPoly& TwoPlateRegion() {
    CBaseModel& m = model.M();
    auto* z = new CZivPoly();
    z->m_poly = gePolygon2d(std::vector<gePoint2d>{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}});
    z->m_ptCenter = gePoint2d(2000, 1000);
    z->m_dBaseElev = -3.0;
    m.m_aZivPoly.Add(z);
    for (int k = 0; k < 2; ++k) {
      auto* p = new CFeaPlate();
      p->m_nIndex = k;
      p->m_poly = gePolygon2d(std::vector<gePoint2d>{
          {2000.0 * k, 0}, {2000.0 * (k + 1), 0}, {2000.0 * (k + 1), 2000}, {2000.0 * k, 2000}});
      p->m_pt = gePoint2d(2000.0 * k + 1000, 1000);
      p->m_dArea = 4e6;
      p->m_dBotElev = -3.0;
      p->m_dSoilK = 5000.0;
      p->m_dCurK = 5000.0;
      // Plate 0 settles 10 mm and plate 1 settles 30 mm, which leaves a range for isolines to run
      // through.
      p->m_dSettle[0] = 10.0 + 20.0 * k;
      // 777 is a marker no computation here produces: if it is still there afterwards, the shown
      // value was never written.
      p->m_dShow[0] = 777.0;
      m.m_aFeaPlate.Add(p);
      // Plates are tied to their region through the base map, so adding them to the plate array
      // alone is not enough.
      m.m_pBaseMap->m_mapZivPolyFeaPlate.Append(z, p);
    }
    return *z;
  }
  int Isolines() const {
    int n = 0;
    for (const auto& e : drawing::Current().entities)
      for (std::uint64_t id : drawer.layer->contourLayer) n += e.kind == huxEntityKind::PolyCurve2d && e.layer == id ? 1 : 0;
    return n;
  }
  MainModelScope model;
  CZiziRedave drawer;
  std::vector<std::wstring> log;
  // Read when the fixture is constructed, before a test can change the globals, so TearDown can
  // put the initial view switches back.
  const int switches[3] = {g_nSettleCloud, g_nSettleIsoline, g_nSettleContour};
};

TEST_F(SettleViewTest, WithoutGeologyEveryCommandStopsAfterTheMessage) {
  TwoPlateRegion();
  void (*const commands[])() = {Cmd_DrawCjZud, Cmd_DrawAvgSettle, Cmd_DrawHuitanZud, Cmd_DrawHuitanPlusZud};
  for (auto* command : commands) {
    // Emptied for each command so that exactly one message is counted per command and not a
    // running sum.
    log.clear();
    drawer.printer->nDrawKind = 101;
    command();
    EXPECT_EQ(MessageBoxes(), 1);
    EXPECT_EQ(drawer.printer->nDrawKind, 101);
    EXPECT_TRUE(drawing::Current().entities.empty());
    // The untouched marker shows that the command stopped before computing values, not merely
    // before drawing them.
    EXPECT_EQ(model.M().m_aFeaPlate[0]->m_dShow[0], 777.0);
  }
}

TEST_F(SettleViewTest, SettlementCommandDrawsThePointsAndFreesThem) {
  TwoPlateRegion();
  g_pSoilModel = new CSoilModel();
  // With a borehole model present the geology check passes, so no message box may appear.
  g_pSoilModel->m_nMode = kSoilBoreholes;
  g_nSettleIsoline = 1;
  Cmd_DrawCjZud();
  EXPECT_EQ(MessageBoxes(), 0);
  EXPECT_EQ(drawer.printer->nDrawKind, 501);
  EXPECT_EQ(drawer.printer->bIsoline, 1);
  EXPECT_EQ(drawer.printer->bCloud, 0);
  // Settlements 10 and 30 mm: isolines between them, the points freed afterwards.
  EXPECT_GT(Isolines(), 0);
  EXPECT_EQ(g_arrSettlePoint.GetSize(), 0);
}

TEST_F(SettleViewTest, ReboundRunsByTheSwitchAndTheSubgradeModulus) {
  TwoPlateRegion();
  CFeaPlate& weak = *model.M().m_aFeaPlate[1];
  // Plate 0 keeps a modulus of 5000 and lies above the limit, so the two plates take different
  // branches when the switch is on.
  weak.m_dCurK = 99.0;  // not above 99: no rebound of its own
  struct Case {
    int on;
    bool plus;
    double first, second;
  };
  // Without soil layers the rebound itself is 0, so the values show which branch each plate took.
  const Case cases[] = {{0, false, 0.0, 0.0}, {0, true, 10.0, 30.0}, {1, false, 0.0, 0.0}, {1, true, 10.0, 30.0}};
  for (const Case& c : cases) {
    model.M().m_pCalPara->IFHUIT = c.on;
    // Setting the marker again makes an expected 0 mean that the run wrote 0, not that an earlier
    // case left it.
    for (CFeaPlate* p : model.M().m_aFeaPlate) p->m_dShow[0] = 777.0;
    if (c.plus)
      CalcuAllPlateReboundSettle(CurrentRunContext());
    else
      CalcuAllPlateRebound(CurrentRunContext());
    // The sum variant shows settlement plus a rebound of 0, hence 10 and 30; the plain variant
    // shows the rebound alone, hence 0 for both plates.
    EXPECT_EQ(model.M().m_aFeaPlate[0]->m_dShow[0], c.first);
    EXPECT_EQ(weak.m_dShow[0], c.second);
    // The run's own settlement model is gone again.
    EXPECT_EQ(g_pCjModel, nullptr);
    EXPECT_EQ(g_pCjDispPoint, nullptr);
  }
}

TEST_F(SettleViewTest, ReboundLoadsTheOverburdenOnAModelUnderWay) {
  TwoPlateRegion();
  CCalPara& para = *model.M().m_pCalPara;
  para.Elev_OutRoom = 0.0;
  para.fSoil_GG = 18.0;
  cjModel underWay;
  cjDispPoint point;
  const CjCalc calc{&underWay, &point};
  // A settlement model standing in the session is none of the rebound's, handed one or not.
  cjModel standing;
  g_pCjModel = &standing;
  // The handed-over model receives one load per plate. Plate sizes are in millimetres and load
  // sizes in metres, so a 2000 mm side becomes 2.0.
  CalcuAllPlateRebound(CurrentRunContext(), &calc);
  // Overburden without geology: (0 − (−3)) × 18 = 54 kPa on each 2 m square plate.
  ASSERT_EQ(underWay.m_aLoad.GetSize(), 2);
  for (const cjLoad* l : underWay.m_aLoad) {
    EXPECT_NEAR(l->m_dP0, 54.0, 1e-9);
    EXPECT_EQ(l->m_dP, 0.0);
    EXPECT_NEAR(l->m_dLength, 2.0, 1e-9);
    EXPECT_NEAR(l->m_pos.z, -3.0, 1e-9);
  }
  // Called without a model, the run must use one of its own: the loads under way stay at two and
  // the standing session model stays empty.
  CalcuAllPlateRebound(CurrentRunContext());
  EXPECT_EQ(underWay.m_aLoad.GetSize(), 2);
  EXPECT_EQ(standing.m_aLoad.GetSize(), 0);
  // The global points at a local object and has to be cleared before that object goes out of
  // scope.
  g_pCjModel = nullptr;
}

TEST_F(SettleViewTest, ReboundTakesTheRunsModelUnderADecoy) {
  TwoPlateRegion();
  CCalPara& para = *model.M().m_pCalPara;
  para.Elev_OutRoom = 0.0;
  para.fSoil_GG = 18.0;
  cjModel underWay;
  cjDispPoint point;
  const CjCalc calc{&underWay, &point};
  {
    // The context is taken before the decoy replaces the globals, so the run holds the real model
    // and parameters. Anything still read from a global during the call would show up as a wrong
    // load or settlement.
    const RunContext run = CurrentRunContext();
    const DecoyGlobals decoy;
    CalcuAllPlateReboundSettle(run, &calc);
  }
  // The run's parameters: 54 kPa of overburden on each plate; its plates' settlements shown (10 and 30 mm).
  ASSERT_EQ(underWay.m_aLoad.GetSize(), 2);
  for (const cjLoad* l : underWay.m_aLoad) EXPECT_NEAR(l->m_dP0, 54.0, 1e-9);
  EXPECT_EQ(model.M().m_aFeaPlate[1]->m_dShow[0], 30.0);
}

}  // namespace
