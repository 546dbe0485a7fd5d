// A stored ACI row with an earthquake term designed through the host: the beam of a two-column footing takes
// φ 0.60 for shear only where the earthquake case loads the model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "codes/MaterialStrength.h"
#include "members/duji/CDuji.h"
#include "model/CCalPara.h"
#include "model/CurCalPara.h"
#include "tests/analysis/members/SeismicMemberProject.h"

namespace {

namespace fs = std::filesystem;
using namespace fixtures;

// One footing of one beam (kind 8, 5000 × 2000 × 500, beam 600 × 1000 along x, C30, cover 40 + 10) under two
// 500 × 500 columns 500 from the beam ends, dead 1000 and live 300 kN each, earthquake N `quake` kN each; the
// stored rows made for ACI: 1.2D + 1.0L + 1.0E (marked seismic), 1.0D + 1.0L, 1.0D + 0.5L.
void BuildProject(const fs::path& project, double quake) {
  ModelDbBuilder b;
  ASSERT_TRUE(BeginProject(project, b));
  const int centre = b.AddNode(2500.0, 0.0);
  const int left = b.AddNode(500.0, 0.0), right = b.AddNode(4500.0, 0.0);
  b.AddGridLine(left, right, b.AddAxis(left, right, L"A"));
  const int column = b.AddColumnDef(500, 500);
  for (int n : {left, right}) {
    b.AddColumn(n, column);
    b.SetNodeLoad(n, Dead, N, 1000.0);
    b.SetNodeLoad(n, Live, N, 300.0);
    if (quake != 0) b.SetNodeLoad(n, QuakeX, N, quake);
  }
  FootingBeams beam;
  beam.b1 = 600;
  beam.h1 = 1000;
  b.AddFooting(centre, b.AddFootingDef(8, {{5000, 2000, 500}}, beam), -1.5);
  for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 5, 1.0);
  b.SetLoadChoice({0, 1, 0, 1, 0, 0, 0});
  b.AddCombination(2, {{Dead, 1.2}, {Live, 1.0}, {QuakeX, 1.0}}, 1);
  b.AddCombination(1, {{Dead, 1.0}, {Live, 1.0}});
  b.AddCombination(0, {{Dead, 1.0}, {Live, 0.5}});
  b.SetParameter(L"MaterialPara", L"nBetonLevel3", L"30");
  b.SetParameter(L"MaterialPara", L"nBHC3", L"40");
  b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1");
  ASSERT_TRUE(FinishProject(project, b, 2));
}

// ACI 318M-14 22.5.5.1 and 22.5.10.5.3 on the beam's inner column face: the columns' N = 1.2 × 1000 + 300 +
// quake over the 5 m beam, p = 2N / 5, V = N − p × (0.5 + 0.25) = 0.7 N; Vc = 0.17 √fc' b d, d = 950;
// Av = (V/φ − Vc) s / (fyt d). Without an earthquake load the row is not seismic: φ 0.75 (21.2.1); with one,
// φ 0.60 (21.2.4.1).
TEST(DujiLiangSeismicRow, AnEarthquakeThatLoadsNothingLeavesTheRowNonSeismic) {
  const struct Case { double quake, phi; } cases[] = {{0.0, 0.75}, {100.0, 0.60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quake);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "seismic-row";
    BuildProject(project, c.quake);
    int status = -1;
    const std::string out = RunProjectScript(project, "aci", "run.vzs", kAnalyse, status);
    ASSERT_EQ(status, 0) << out;
    {
      const LoadedResults loaded(project.string(), 2);
      ASSERT_TRUE(loaded.Loaded()) << out;
      ASSERT_EQ(g_pCurModel->m_aDuji.GetSize(), 1);
      const CDujiLiang* beams = g_pCurModel->m_aDuji[0]->m_pDujiLiang;
      ASSERT_NE(beams, nullptr);
      const CCalPara& p = CurCalPara();
      const int k = CCalPara::kFBEAM;
      EXPECT_EQ(p.nBetonLevel[k], 30);
      float fyt = 0, fytc = 0;
      GetRebarFyk(CurOrMainCalParaPtr(), p.nGJLevel[k], &fyt, &fytc);
      const double fc = 30, b = 600, d = 950, s = p.m_nFBeamSteelSpace;
      const double n = 1.2 * 1000 + 300 + c.quake, v = 0.7 * n;
      const double vc = 0.17 * std::sqrt(fc) * b * d / 1000;
      const double av = (v / c.phi - vc) * 1000 * s / (std::min<double>(fyt, 420) * d);
      std::printf("quake %.0f: V %.1f kN, Av %.1f mm2 (hand %.1f, fyt %.0f, s %.0f)\n", c.quake,
                  beams->m_pBeam1Sect[0]->m_fV, beams->m_pBeam1Sect[0]->m_fAsv1, av, fyt, s);
      for (int i : {0, 2}) {
        const CDujiLiangSect& sect = *beams->m_pBeam1Sect[i];
        EXPECT_NEAR(sect.m_fV, v, 0.05) << i;
        EXPECT_EQ(sect.m_nCombV, 0) << i;
        EXPECT_NEAR(sect.m_fAsv1, av, 0.005 * av) << i;
      }
    }
  }
}

}  // namespace
