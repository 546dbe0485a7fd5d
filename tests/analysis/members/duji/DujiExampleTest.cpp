// The "footing-kinds" example read into the analysis model, and the footings of the "footings" example designed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/RunContext.h"
#include "members/pile/CSoilModel.h"
#include "fea/CFsbModel.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "stages/PostLoadTopology.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiSideBySide.h"
#include "members/duji/DujiSteps.h"
#include "members/duji/CDujiResult.h"
#include "classlib/CArchive.h"
#include "platform/classlib/TempFolder.h"
#include "stages/SoilOfRun.h"
#include "winapi/Headless.h"
#include "model/CLoadComb.h"
#include "model/CBaseModel.h"
#include "winapi/PathMap.h"
#include "analysis/model/DecoyGlobals.h"

namespace {

namespace fs = std::filesystem;

fs::path Example(const char* name) {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  std::string dir = bin != nullptr ? std::string(bin) : fs::current_path().string() + "/x";
  dir = dir.substr(0, dir.find_last_of('/'));
  return fs::path(dir) / "examples" / name;
}

class FootingKinds : public ::testing::Test {
 protected:
  void SetUp() override {
    g_fDbVersion = 1.5f;
    SetProjectPath(CString(ToWindowsPath(Example("footing-kinds").string()).c_str()));
  }
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
  }
};

TEST_F(FootingKinds, EveryKindIsReadWithItsStepsBeamsAndVolume) {
  ASSERT_EQ(ReadMainModelAfresh(), 1);
  CBaseModel& m = *g_pMainModel;
  ASSERT_EQ(m.m_aDuji.GetSize(), 5);
  const struct {
    int node, kind, steps;
    double height, volume;
  } rows[] = {
      {0, 2, 3, 900, 300.0 * (2400.0 * 2400 + 1700.0 * 1700 + 1000.0 * 1000)},
      {2, 2, 5, 1250, 250.0 * (3400.0 * 3400 + 2800.0 * 2800 + 2200.0 * 2200 + 1600.0 * 1600 + 1000.0 * 1000)},
      {4, 9, 1, 500, 3000.0 * 4000 * 500},
      {6, 2, 1, 500, 2000.0 * 2000 * 500},
      // 2400 square × 400 under a frustum of 300 up to 600 square: 100 · (5.76e6 + 3.6e5 + 1.44e6).
      {8, 0, 2, 700, 2400.0 * 2400 * 400 + 100.0 * (5.76e6 + 3.6e5 + 1.44e6)},
  };
  for (int i = 0; i < 5; ++i) {
    const CDuji* f = m.m_aDuji[i];
    const CDujiDef* d = f->GetDefPtr(*g_pCurModel);
    SCOPED_TRACE(i);
    EXPECT_EQ(f->m_nNode, rows[i].node);
    EXPECT_EQ(d->m_nKind, rows[i].kind);
    EXPECT_EQ(d->m_nSteps, rows[i].steps);
    EXPECT_DOUBLE_EQ(f->GetTotH(*g_pCurModel), rows[i].height);
    EXPECT_NEAR(d->GetVolumn(), rows[i].volume, 1.0);
    EXPECT_EQ(f->m_pDujiLiang != nullptr, rows[i].kind == 9);
  }
  // Two beams 800 mm in from the long edges of the 3000 × 4000 base at node 4 (6000, 6000).
  const CDujiLiang* beams = m.m_aDuji[2]->m_pDujiLiang;
  EXPECT_EQ(beams->m_nBeamNum, 2);
  EXPECT_NEAR(beams->m_lnBeam1.Point1().y, 6000 + 2000 - 800, 1e-6);
  EXPECT_NEAR(beams->m_lnBeam2.Point1().y, 6000 - 2000 + 800, 1e-6);
  EXPECT_NEAR(beams->m_lnBeam1.Point2().x - beams->m_lnBeam1.Point1().x, 3000, 1e-6);
  // Chinese-code model: no Eurocode 2 or ACI records.
  for (const CDuji* f : m.m_aDuji) {
    EXPECT_EQ(f->m_pSectEU, nullptr);
    EXPECT_EQ(f->m_pSectUS, nullptr);
  }
}

}  // namespace

// The four corner footings of the "footings" example under 1.3 D + 1.5 L: 2160 kN on 2.4 m × 2.4 m,
// p = 375 kPa; punching at the column face R/S = 0.7·1.27·1250·650 / (375·0.5375 m²) = 3.58.
class FootingsDesign : public FootingKinds {
 protected:
  void SetUp() override {
    FootingKinds::SetUp();
    SetProjectPath(CString(ToWindowsPath(Example("footings").string()).c_str()));
  }
};

TEST_F(FootingsDesign, CornerFootingsUnderTheFirstCombination) {
  ASSERT_EQ(ReadMainModelAfresh(), 1);
  CBaseModel& m = *g_pMainModel;
  BuildModelTopology(m, g_pFsbModel);
  BuildCombKindLists();
  m.CreateMemberResults();
  {
    // The design takes its model, lists and slab model by argument: the shared ones emptied meanwhile.
    const DecoyGlobals decoy;
    DesignAllDuji(RunContextOf(decoy.Model(), decoy.Fsb(), decoy.Lists(), decoy.Quasi(),
                               SoilState{decoy.Soil(), decoy.Column()}));
  }
  ASSERT_EQ(m.m_aDuji.GetSize(), 4);
  const double R = 0.7 * 1.27 * (600 + 1900) / 2 * 650 * 0.001, S = 375 * (1900.0 + 2400) / 2 * 250 * 1e-6;
  for (const CDuji* d : m.m_aDuji) {
    const CDujiResult* res = d->GetResult(0, 1);
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->m_nCombKind, 1);
    EXPECT_NEAR(res->m_fPmax, 375.0, 0.05);
    EXPECT_NEAR(res->m_fPmin, 375.0, 0.05);
    EXPECT_NEAR(res->m_fPavg, 375.0, 0.05);
    EXPECT_EQ(res->m_fZeroArea, 0.0f);
    EXPECT_NEAR(res->m_fPunchRatio, R / S, R / S * 0.02);
  }
}

// The same footings under Eurocode 2 and ACI 318M-14: the pressure is the same; the punching ratios are
// under EC2 the lower of the loaded-face check of EN 1992-1-1 6.4.5(3), 0.5·0.54·αcc·25/1.5 /
// (2160e3/(2400·650)) (αcc of the project's parameters), and the control perimeters within 2d of 6.4.4(2):
// at a, u1 = 2400 + 2πa, V = 2160 − 375·(600² + 2400a + πa²), vmin·2d/a with vmin = 0.035·k^1.5·√25,
// lowest 2.385 at a = 396.6; and the two-way shear of ACI 318M-14 22.6.5.2 at d/2,
// 0.75·0.33·5 / ((2160 − 375·1.25²)e3/(5000·650)) = 2.56.
TEST_F(FootingsDesign, CornerFootingsUnderEurocodeAndAci) {
  const struct {
    int code;
    double ratio;
  } cases[] = {{1, 0.5 * 0.6 * 0.9 * 25 / 1.5 / (2160e3 / (2400 * 650))},
               {2, 0.75 * 0.33 * 5 / ((2160 - 375 * 1.5625) * 1e3 / (5000 * 650.0))}};
  for (const auto& c : cases) {
    ASSERT_EQ(ReadMainModelAfresh(), 1);
    CBaseModel& m = *g_pMainModel;
    m.m_nCodeType = c.code;
    double ratio = c.code == 1 ? c.ratio * m.m_pCalPara->EuroConcreteCoef : c.ratio;
    if (c.code == 1) {
      const double pi = 3.14159265358979323846, k = 1 + std::sqrt(200 / 650.0), vmin = 0.035 * std::pow(k, 1.5) * 5;
      for (double a = 1; a <= 900; a += 0.1) {  // the base edge 900 from the column face
        const double u1 = 2400 + 2 * pi * a, V = 2160 - 375 * (600.0 * 600 + 2400 * a + pi * a * a) * 1e-6;
        ratio = std::min(ratio, vmin * 2 * 650 / a / (V * 1e3 / (u1 * 650)));
      }
      EXPECT_NEAR(ratio, 2.385, 0.001);
    }
    BuildModelTopology(m, g_pFsbModel);
    BuildCombKindLists();
    m.CreateMemberResults();
    {
      const DecoyGlobals decoy;
      DesignAllDuji(RunContextOf(decoy.Model(), decoy.Fsb(), decoy.Lists(), decoy.Quasi(),
                                 SoilState{decoy.Soil(), decoy.Column()}));
    }
    ASSERT_EQ(m.m_aDuji.GetSize(), 4);
    for (const CDuji* d : m.m_aDuji) {
      const CDujiResult* res = d->GetResult(0, 1);
      ASSERT_NE(res, nullptr);
      EXPECT_NEAR(res->m_fPmax, 375.0, 0.05) << c.code;
      EXPECT_NEAR(res->m_fPmin, 375.0, 0.05) << c.code;
      EXPECT_NEAR(res->m_fPavg, 375.0, 0.05) << c.code;
      EXPECT_NEAR(res->m_fPunchRatio, ratio, ratio * 0.01) << c.code;
    }
  }
}

// The five footings of "footing-kinds" (five kinds on five grids) designed under each edition on one thread
// and on four, three times: every footing's archive record, all its results, the same bytes, and the same
// lines printed. Two footings on one buffer would mix their grids.
TEST_F(FootingKinds, DesignedSideBySideAsInTurn) {
  struct Design {
    std::vector<std::vector<BYTE>> records;
    std::vector<std::wstring> lines;
    float leastPunch = 50;
  };
  const TempFolder tmp;
  const auto design = [&](int code, const char* threads, Design& out) {
    ASSERT_EQ(ReadMainModelAfresh(), 1);
    CBaseModel& m = *g_pMainModel;
    m.m_nCodeType = code;
    BuildModelTopology(m, g_pFsbModel);
    BuildCombKindLists();
    m.CreateMemberResults();
    ASSERT_EQ(m.m_aDuji.GetSize(), 5);
    ASSERT_TRUE(DujiDesignsIndependent(m));
    setenv("VEZA_THREADS", threads, 1);
    headless::SetLogSink([&out](const std::wstring& l) { out.lines.push_back(l); });
    DesignAllDuji(RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    headless::SetLogSink({});
    unsetenv("VEZA_THREADS");
    for (const CDuji* d : m.m_aDuji) {
      out.records.push_back(tmp.Store([&](CArchive& ar) { const_cast<CDuji*>(d)->Serialize(ar, kDujiVerNewest); }));
      for (INT_PTR k = 0; k < d->m_aCombResult.GetSize(); ++k)
        if (const CDujiResult* res = d->GetResult(static_cast<int>(k), 1))
          out.leastPunch = std::min(out.leastPunch, res->m_fPunchRatio);
    }
  };
  for (int code : {0, 1, 2}) {
    SCOPED_TRACE(code);
    Design one;
    design(code, "1", one);
    ASSERT_EQ(one.records.size(), 5u);
    EXPECT_LT(one.leastPunch, 50.0f);  // the checks ran
    for (int round = 0; round < 3; ++round) {
      Design four;
      design(code, "4", four);
      ASSERT_EQ(four.records.size(), 5u);
      for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(four.records[i] == one.records[i]) << "footing " << i;
      EXPECT_EQ(four.lines, one.lines);
    }
  }
}
