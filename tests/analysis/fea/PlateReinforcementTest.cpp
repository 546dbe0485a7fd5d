// Plate reinforcement per metre under GB 50010-2010, ACI 318M-14 and EN 1992-1-1 against hand values, and the
// four reinforcement files.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "FeaPlateFixture.h"
#include "analysis/model/DecoyGlobals.h"
#include "fea/CFsbModel.h"
#include "io/PlateElementData.h"
#include "session/ProjectFiles.h"
#include "io/ReinforceFiles.h"
#include "members/raft/CRaft.h"
#include "model/StripPlateServices.h"
#include "stages/CurrentRun.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CSlabSect.h"
#include "model/CZivPoly.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

class PlateReinforcement : public FeaPlateFixture {
 protected:
  void SetUp() override {
    CCalPara& p = P();
    p.nBetonLevel[CCalPara::kRAFT] = 30;  // C30: fc 14.3
    p.nSteelLevel[CCalPara::kRAFT] = 4;   // HRB400: fy 360, fyk 400
    p.nBHC[CCalPara::kRAFT] = 40;         // "nBHC4" "40,40"
    p.nBHC_Top = 40;
    p.MINGJ[CCalPara::kRAFT] = 0.0;
    p.Safety = 1.0f;
    M().m_aRaft.Add(new CRaft());
    AddCases(M(), {101});
    AddComb(M(), 1, {1.0});
    g_CombKindLists.BasicNonSeismicCombs.Add(0);
    g_CombKindLists.BasicCombs.Add(0);
  }
  void TearDown() override {
    FeaPlateFixture::TearDown();
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
  }
  // A plate of thickness h whose every node carries Mx (and My) in the one load case.
  CFeaPlate* Plate(double h, double mx, double my = 0.0) {
    CFeaPlate* p = AddSquarePlate(1000);
    p->m_dThick = h;
    SetNodeCase(*p, 0, {.mx = mx, .my = my});
    return p;
  }
  // A project in the empty folder dir holding three plates (one designed by bending, two at the floor
  // 0.0015 · 1000 · h): its result folder.
  fs::path ThreePlatesInProject(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    SetProjectPath(CString(ToWindowsPath(dir.string()).c_str()));
    CString result;
    GetResultPath(result);
    P().MINGJ[CCalPara::kRAFT] = 0.0015;
    Plate(500, 200);
    Plate(500, -100);
    Plate(600, 20);
    return ToNativePath(result.GetString());
  }
};

// GB 50010-2010 6.2.10 by hand, b 1000: αs = M/(α1 fc b h0²), ξ = 1 − √(1 − 2αs), As = α1 fc b ξ h0 / fy.
double GbArea(double m, double h0) {
  const double a = m * 1e6 / (14.3 * 1000 * h0 * h0);
  return 14.3 * 1000 * (1 - std::sqrt(1 - 2 * a)) * h0 / 360.0;
}

}  // namespace

TEST_F(PlateReinforcement, BottomXOfTwoHundredKilonewtonMetresByHand) {
  ASSERT_NEAR(GbArea(200, 450), 1280.4, 0.1);
  struct Case {
    double angle, mx, my;
  };
  // The moment along the axis angle: Mx at 0, My at π/2.
  const Case cases[] = {{0.0, 200, 0}, {std::numbers::pi / 2, 0, 200}};
  for (const Case& c : cases) {
    CFeaPlate* p = Plate(500, c.mx, c.my);
    p->m_dAngle = c.angle;
    p->m_nGovComb = -5;
    p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 1);
    EXPECT_NEAR(p->m_dShow[0], 1280.0, 12.8) << c.angle;
    EXPECT_NEAR(p->m_dShow[1], p->m_dShow[0], 1e-9);
    EXPECT_EQ(p->m_nGovComb, 0);
    // No negative moment: the top face takes the library's minimum only.
    p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 0, 1);
    EXPECT_LT(p->m_dShow[1], 1e-6);
  }
}

TEST_F(PlateReinforcement, MinimumRatioFloorAndCovers) {
  P().MINGJ[CCalPara::kRAFT] = 0.0015;  // "MINGJ4" 0.15 (percent)
  CFeaPlate* p = Plate(500, 50);
  p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 1);
  EXPECT_NEAR(p->m_dShow[1], GbArea(50, 450), 0.01 * GbArea(50, 450));  // 311 from bending
  EXPECT_NEAR(p->m_dShow[0], 750.0, 1e-3);                             // 0.0015 · 1000 · 500
  p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 0);  // without the minimum
  EXPECT_NEAR(p->m_dShow[0], GbArea(50, 450), 0.01 * GbArea(50, 450));
  // "nBHC4" "40,50": bottom faces 50, top faces 60 to the bars.
  P().nBHC_Top = 50;
  EXPECT_EQ(p->GetCoverToBar(M(), 1), 50.0f);
  EXPECT_EQ(p->GetCoverToBar(M(), 3), 50.0f);
  EXPECT_EQ(p->GetCoverToBar(M(), 0), 60.0f);
  EXPECT_EQ(p->GetCoverToBar(M(), 2), 60.0f);
  P().MINGJ[CCalPara::kRAFT] = 0.0;
  CFeaPlate* top = Plate(500, -200);
  top->CalcuReinforce(CurFeaModels(), g_CombKindLists, 0, 1);
  EXPECT_NEAR(top->m_dShow[0], GbArea(200, 440), 0.01 * GbArea(200, 440));  // 1312
  // Cap and footing plates take their own covers.
  P().nBHC[CCalPara::kDAIS] = 70;
  P().nBHC[CCalPara::kDJ] = 35;
  p->m_nOwner = 10000;
  EXPECT_EQ(p->GetCoverToBar(M(), 0), 80.0f);
  p->m_nOwner = 20000;
  EXPECT_EQ(p->GetCoverToBar(M(), 0), 45.0f);
}

TEST_F(PlateReinforcement, UpperPierDeductsItsHeightFromTopFacesUnderTheChineseCodesOnly) {
  CColumnPierDef* pier = new CColumnPierDef();
  pier->h = 600;
  pier->kind = 0;
  M().m_aColumnPierDef.Add(pier);
  CColumn* col = new CColumn();
  col->m_nPier = 0;
  col->m_nPierPunch = 1;
  M().m_aColumn.Add(col);
  P().MINGJ[CCalPara::kRAFT] = 0.0001;  // a floor below the areas compared
  CFeaPlate* p = Plate(1100, -200);
  p->m_nColumn = 0;
  p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 0, 1);
  EXPECT_NEAR(p->m_dShow[0], 1280.0, 12.8);  // designed on 1100 − 600 = 500
  col->m_nPierPunch = 3;
  p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 0, 1);
  EXPECT_NEAR(p->m_dShow[0], GbArea(200, 1050), 0.01 * GbArea(200, 1050));
  col->m_nPierPunch = 1;
  SetNodeCase(*p, 0, {.mx = 200});
  p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 1);  // bottom faces keep the full thickness
  EXPECT_NEAR(p->m_dShow[0], GbArea(200, 1050), 0.01 * GbArea(200, 1050));
}

TEST_F(PlateReinforcement, LowerPierRaisesTopFacesOnRaftAndParentThickness) {
  // The parent raft has id 0: a valid id.
  CRaft* parent = M().m_aRaft[0];
  parent->lID = 0;
  parent->thick = 800;
  CRaft* sub = new CRaft();
  sub->nMainRaftId = 0;
  sub->thick = 400;
  M().m_aRaft.Add(sub);
  CColumnPierDef* pier = new CColumnPierDef();
  pier->h = 500;
  pier->kind = CColumnPierDef::kLower;
  M().m_aColumnPierDef.Add(pier);
  CColumn* col = new CColumn();
  col->m_nPier = 0;
  M().m_aColumn.Add(col);
  CFeaPlate* p = Plate(400, -20);
  p->m_nColumn = 0;
  p->m_nEmbed = 1;
  double bending = 100.0, governing = 100.0;
  p->ApplyPierMinSteel(M(), bending, governing, 0.0015);
  EXPECT_NEAR(governing, 0.0015 * 1000 * (400 + 800), 1e-9);  // 1800
  bending = 2000.0;
  governing = 2000.0;
  p->ApplyPierMinSteel(M(), bending, governing, 0.0015);
  EXPECT_EQ(governing, 2000.0);
  P().MINGJ[CCalPara::kRAFT] = 0.0015;
  p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 0, 1);
  EXPECT_NEAR(p->m_dShow[0], 1800.0, 1e-6);
}

TEST_F(PlateReinforcement, AciMinimumOnTheEffectiveDepth) {
  M().m_nCodeType = 2;
  P().nBHC[CCalPara::kRAFT] = 50;  // bars at 60 mm: d = 540
  P().MINGJ[CCalPara::kRAFT] = 0.001;
  // fy 400 < 420: r = 0.002 · 600 / 540 = 0.00222 above ρmin 0.001; the floor is r · b · d = 1200.
  CFeaPlate* p = Plate(600, 5);
  p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 1);
  EXPECT_NEAR(p->m_dShow[0], 0.002 * 600 / 540 * 1000 * 540, 0.5);
  EXPECT_LT(p->m_dShow[1], 100.0);
  // Under ACI an upper pier leaves the thickness alone.
  CColumnPierDef* pier = new CColumnPierDef();
  pier->h = 300;
  M().m_aColumnPierDef.Add(pier);
  CColumn* col = new CColumn();
  col->m_nPier = 0;
  col->m_nPierPunch = 1;
  M().m_aColumn.Add(col);
  p->m_nColumn = 0;
  SetNodeCase(*p, 0, {.mx = -5});
  p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 0, 1);
  EXPECT_NEAR(p->m_dShow[0], 1200.0, 0.5);
}

// A slab 250 thick, bars at 50 (d 200), fyk 335 (HRB335), 5 kN·m, the user's ratio 0.15 % (375 on b·h):
// EN 1992-1-1 9.3.1.1 → 9.2.1.1: 0.26·0.30·fck^(2/3)/335·1000·200 = 449.6 (C30), 544.6 (C40);
// ACI 318M-14 7.6.1.1, 8.6.1.1: 0.0020·1000·250 = 500 for both grades. A user ratio of 0.30 % governs both:
// 750 on b·h under EC2, 600 on b·d under ACI (its floor is written on the effective depth).
TEST_F(PlateReinforcement, SlabMinimumOfEachEditionAboveTheUsersFloor) {
  struct Case {
    int edition, grade;
    double rho, bottom;
  } cases[] = {{1, 30, 0.0015, 449.6}, {1, 40, 0.0015, 544.6}, {2, 30, 0.0015, 500.0},
               {2, 40, 0.0015, 500.0}, {1, 30, 0.0030, 750.0}, {2, 40, 0.0030, 600.0}};
  P().nSteelLevel[CCalPara::kRAFT] = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition << " C" << c.grade << " " << c.rho);
    M().m_nCodeType = c.edition;
    P().nBetonLevel[CCalPara::kRAFT] = c.grade;
    P().MINGJ[CCalPara::kRAFT] = c.rho;
    CFeaPlate* p = Plate(250, 5);
    p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 1);
    EXPECT_NEAR(p->m_dShow[0], c.bottom, 0.5);
    if (c.edition != 1) continue;
    CSlabSect sect;
    p->CalcuReinforce_EC2(CurFeaModels(), g_CombKindLists, 1, 1, nullptr, &sect);
    EXPECT_NEAR(sect.fAsMinD, c.bottom, 0.5);
  }
}

TEST_F(PlateReinforcement, Ec2RecordsNoCombinationAndFillsAStripSection) {
  M().m_nCodeType = 1;
  CFeaPlate* p = Plate(500, 200);
  p->m_nGovComb = 7;
  p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 1);
  EXPECT_EQ(p->m_nGovComb, 7);
  EXPECT_GT(p->m_dShow[0], 1000.0);
  EXPECT_EQ(p->m_dShow[1], p->m_dShow[0]);
  // Strip mode: the section gets the results, the plate's display values stay 0.
  CSlabSect sect;
  P().MINGJ[CCalPara::kRAFT] = 0.0015;
  p->CalcuReinforce_EC2(CurFeaModels(), g_CombKindLists, 1, 1, nullptr, &sect);
  EXPECT_EQ(p->m_dShow[0], 0.0);
  EXPECT_GT(sect.fAsCalD, 1000.0f);
  EXPECT_EQ(sect.nCombD, 0);
  // EN 1992-1-1 9.2.1.1 on d 450: 0.26·0.30·30^(2/3)/400·1000·450 = 847.2 above the user's 750 on b·h.
  EXPECT_NEAR(sect.fAsMinD, 847.2f, 0.1);
  EXPECT_NEAR(sect.fRsMinD, 847.2f / 500000, 1e-6);
  EXPECT_NEAR(sect.GetM_dn(), 200.0f, 1e-3);
}

// EN 1992-1-1 plate bending takes αcc of the parameters, as every EC2 routine does: 500 thick, d 450, C30,
// fyk 400, 200 kN·m/m: As = (1 − √(1 − 2μ))·b·d·fcd/fyd, μ = M/(b·d²·fcd), fcd = αcc·30/1.5
// (αcc 1.00: 1311.0 mm²/m; 0.85: 1317.1).
TEST_F(PlateReinforcement, Ec2BendingTakesTheParametersAlphaCc) {
  M().m_nCodeType = 1;
  for (const double acc : {1.0, 0.85}) {
    P().EuroConcreteCoef = acc;
    CFeaPlate* p = Plate(500, 200);
    p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 1);
    const double fcd = acc * 30 / 1.5, mu = 200e6 / (1000 * 450.0 * 450 * fcd);
    EXPECT_NEAR(p->m_dShow[0], (1 - std::sqrt(1 - 2 * mu)) * 1000 * 450 * fcd / (400 / 1.15), 0.5) << acc;
  }
}

TEST_F(PlateReinforcement, MissingListsKeepAreaZeroAndTheOldCombination) {
  FreeCombKindLists();
  CFeaPlate* p = Plate(500, 200);
  p->m_nGovComb = 3;
  p->m_dShow[0] = 99.0;
  p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 1);
  EXPECT_EQ(p->m_dShow[0], 0.0);
  EXPECT_EQ(p->m_nGovComb, 3);
}

TEST_F(PlateReinforcement, StripServicesReadThePlates) {
  ASSERT_TRUE(FeaStripPlateServices().Ready());
  CFeaPlate* p = Plate(500, 200);
  EXPECT_NEAR(FeaStripPlateServices().steelArea(CurFeaModels(), g_CombKindLists, *p, 1, 0, nullptr), 1280.0, 12.8);
  // M 100 on h0 450: αs 0.0345, ξ 0.0351, As = 628 from the moment; the minimum 45 ft/fy = 0.179 % of
  // 500 × 1000 = 894 governs the area.
  double bending = 0.0;
  EXPECT_NEAR(FeaStripPlateServices().steelArea(CurFeaModels(), g_CombKindLists, *Plate(500, 100), 1, 0,
                                                     &bending), 0.45 * 1.43 / 360 * 500000, 1.0);
  EXPECT_NEAR(bending, 628.1, 1.0);
  double along = 0, across = 0;
  FeaStripPlateServices().moments(CurFeaModels(), *p, 0, 1, std::numbers::pi / 2, along, across);
  EXPECT_EQ(along, 0.0);
  EXPECT_EQ(across, 200.0);
}

namespace {

std::vector<unsigned char> ReadAll(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// The stage's entry on the run's model and lists, the current ones a decoy: the same bottom-x areas as
// by hand below (1280 by bending, the floors 750 and 900).
TEST_F(PlateReinforcement, FilesTakeTheRunsModelUnderADecoy) {
  const fs::path dir = veza_test::PrivateTemp() / ("plate-reinforce-decoy-" + std::to_string(::getpid()));
  const fs::path folder = ThreePlatesInProject(dir);
  {
    const RunContext run = CurrentRunContext();
    const DecoyGlobals decoy;
    ASSERT_EQ(CalcuAndSaveFeaPlateReinforce(run), 0);
  }
  const std::vector<unsigned char> b = ReadAll(folder / "Asdx.data");
  ASSERT_EQ(b.size(), 4u + 4 + 3 * 16 + 4);
  double v[6];
  std::memcpy(v, b.data() + 8, sizeof v);
  EXPECT_NEAR(v[0], 1280.0, 12.8);
  EXPECT_NEAR(v[2], 750.0, 1e-6);
  EXPECT_NEAR(v[4], 900.0, 1e-6);
  SetProjectPath(CString());
  fs::remove_all(dir);
}

TEST_F(PlateReinforcement, FilesHoldEveryPlateOfBothModels) {
  const fs::path dir = veza_test::PrivateTemp() / ("plate-reinforce-" + std::to_string(::getpid()));
  const fs::path folder = ThreePlatesInProject(dir);
  ASSERT_EQ(CalcuAndSaveFeaPlateReinforce(CurrentRunContext()), 0);
  const char* names[] = {"Asux.data", "Asdx.data", "Asuy.data", "Asdy.data"};
  for (const char* n : names) {
    const std::vector<unsigned char> b = ReadAll(folder / n);
    ASSERT_EQ(b.size(), 4u + 4 + 3 * 16 + 4) << n;  // version, count, three pairs, no waterproof slab
    int version = 0, count = 0, fsb = -1;
    std::memcpy(&version, b.data(), 4);
    std::memcpy(&count, b.data() + 4, 4);
    std::memcpy(&fsb, b.data() + 56, 4);
    EXPECT_EQ(version, 20191230);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(fsb, 0);
  }
  // Bottom x: the first plate by bending, the others at the floor 0.0015 · 1000 · h.
  const std::vector<unsigned char> b = ReadAll(folder / "Asdx.data");
  double v[6];
  std::memcpy(v, b.data() + 8, sizeof v);
  EXPECT_NEAR(v[0], 1280.0, 12.8);
  EXPECT_NEAR(v[2], 750.0, 1e-6);
  EXPECT_NEAR(v[4], 900.0, 1e-6);
  // Waterproof-slab plates are designed too before their pair is written.
  g_pFsbModel = new CFsbModel();
  g_CombKindLists.FsbBasicNoRenfangCombs.Add(0);
  CFeaPlate* w = new CFeaPlate();
  w->m_bFsb = 1;
  w->m_dThick = 400;
  w->m_dShow[0] = w->m_dShow[1] = 12345.0;  // a value left over from a view
  g_pFsbModel->m_aFeaPlate.Add(w);
  ASSERT_EQ(CalcuAndSaveFeaPlateReinforce(CurrentRunContext()), 0);
  const std::vector<unsigned char> f = ReadAll(folder / "Asdx.data");
  ASSERT_EQ(f.size(), 4u + 4 + 3 * 16 + 4 + 16);
  double pair[2];
  std::memcpy(pair, f.data() + 60, sizeof pair);
  EXPECT_NEAR(pair[0], 0.0015 * 1000 * 400, 1e-6);  // no node moments: the floor alone
  EXPECT_EQ(pair[1], 0.0);
  SetProjectPath(CString());
  fs::remove_all(dir);
}

TEST_F(PlateReinforcement, FilesWrittenBesideTheDesignAreThoseWrittenInTurn) {
  // The four faces designed on a thread of their own while this one writes the files: every file as
  // the run on one thread writes it, and the faces' files not all alike (a file of another face shows).
  const fs::path dir = veza_test::PrivateTemp() / ("plate-reinforce-turn-" + std::to_string(::getpid()));
  const fs::path folder = ThreePlatesInProject(dir);
  const char* names[] = {"element.data", "Asux.data", "Asdx.data", "Asuy.data", "Asdy.data"};
  const auto run = [&](const char* threads) {
    ::setenv("VEZA_THREADS", threads, 1);
    EXPECT_EQ(CalcuAndSaveFeaPlateReinforce(CurrentRunContext()), 0) << threads;
    std::vector<std::vector<unsigned char>> files;
    for (const char* n : names) files.push_back(ReadAll(folder / n));
    return files;
  };
  const char* before = std::getenv("VEZA_THREADS");
  const std::string kept = before != nullptr ? before : "";
  const std::vector<std::vector<unsigned char>> inTurn = run("1"), beside = run("4");
  if (before != nullptr)
    ::setenv("VEZA_THREADS", kept.c_str(), 1);
  else
    ::unsetenv("VEZA_THREADS");
  for (std::size_t k = 0; k < inTurn.size(); ++k) {
    EXPECT_FALSE(inTurn[k].empty()) << names[k];
    EXPECT_EQ(beside[k], inTurn[k]) << names[k];
  }
  EXPECT_NE(inTurn[1], inTurn[2]);  // top and bottom x
  SetProjectPath(CString());
  fs::remove_all(dir);
}

TEST_F(PlateReinforcement, BaseDesignOfOneCombination) {
  P().MINGJ[CCalPara::kRAFT] = 0.0015;  // no minimum in base designs
  CFeaPlate* p = Plate(500, 200);
  p->CalcuReinforceOfBase(CurFeaModels(), g_CombKindLists, 1, 0);
  EXPECT_NEAR(p->m_dShow[0], 1280.0, 12.8);
  p->CalcuReinforceOfBase(CurFeaModels(), g_CombKindLists, 0, 0);  // a moment of the wrong sign for the face
  EXPECT_EQ(p->m_dShow[0], 0.0);
  SetNodeCase(*p, 0, {.mx = 20});
  p->CalcuReinforceOfBase(CurFeaModels(), g_CombKindLists, 1, 0);
  EXPECT_NEAR(p->m_dShow[0], GbArea(20, 450), 0.01 * GbArea(20, 450));
  AddComb(M(), 1, {2.0});  // in no list
  p->CalcuReinforceOfBase(CurFeaModels(), g_CombKindLists, 1, 1);
  EXPECT_EQ(p->m_dShow[0], 0.0);
}

namespace {

struct RecordBytes {
  std::vector<unsigned char> b;
  RecordBytes& I(int v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    b.insert(b.end(), p, p + 4);
    return *this;
  }
  RecordBytes& D(double v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    b.insert(b.end(), p, p + 8);
    return *this;
  }
};

}  // namespace

// "element.data" beside the four files: a square region and an opening of a cap, 13 nodes and a plate on
// nodes 7, 8, 12, 11 of the main model; a triangle of the waterproof slab; then the same with no slab.
TEST_F(PlateReinforcement, ElementDataHoldsTheLightModelOfBothModels) {
  const fs::path dir = veza_test::PrivateTemp() / ("element-data-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  SetProjectPath(CString(ToWindowsPath(dir.string()).c_str()));
  CString result;
  GetResultPath(result);
  const fs::path file = fs::path(ToNativePath(result.GetString())) / "element.data";

  auto region = [](CZivPolyArray& list, double size, int owner, int opening) {
    CZivPoly* z = new CZivPoly;
    z->m_poly = gePolygon2d(std::vector<gePoint2d>{{0, 0}, {size, 0}, {size, size}, {0, size}});
    z->m_nOwner = owner;
    z->m_bExclude = opening;
    list.Add(z);
  };
  region(M().m_aZivPoly, 4000, 0, 0);
  region(M().m_aZivPoly, 1000, 10003, 1);
  for (int i = 0; i < 13; ++i) {
    CFeaPoint* n = new CFeaPoint;
    n->m_pos = gePoint3d(100.0 * i, 50.0 * i, 7.0);
    n->m_nIndex = i;
    M().m_aFeaPoint.Add(n);
  }
  CFeaPlate* p = new CFeaPlate;
  p->m_pt = gePoint2d(1500, 2500);
  p->m_nOwner = 10003;
  p->m_nColumn = 2;
  p->m_nRegion = 1;
  for (int k : {7, 8, 12, 11}) p->m_aNode.Add(k);
  M().m_aFeaPlate.Add(p);

  g_pFsbModel = new CFsbModel();
  region(g_pFsbModel->m_aZivPoly, 2000, 0, 0);
  for (int i = 0; i < 3; ++i) {
    CFeaPoint* n = new CFeaPoint;
    n->m_pos = gePoint3d(10.0 * i, 5.0 * i + 1.0, 0);
    n->m_nIndex = i;
    g_pFsbModel->m_aFeaPoint.Add(n);
  }
  CFeaPlate* w = new CFeaPlate;
  w->m_pt = gePoint2d(10, -10);
  w->m_bFsb = 1;
  w->m_nRegion = 0;
  for (int k : {0, 2, 1}) w->m_aNode.Add(k);
  g_pFsbModel->m_aFeaPlate.Add(w);

  ASSERT_EQ(SaveElementData(), 1);
  RecordBytes want;
  want.I(20191230);
  want.I(2);
  want.I(4).D(0).D(0).D(4000).D(0).D(4000).D(4000).D(0).D(4000).I(0).I(0);
  want.I(4).D(0).D(0).D(1000).D(0).D(1000).D(1000).D(0).D(1000).I(1).I(10003);
  want.I(1).I(4).D(0).D(0).D(2000).D(0).D(2000).D(2000).D(0).D(2000).I(0).I(0);
  want.I(13);
  for (int i = 0; i < 13; ++i) want.D(100.0 * i).D(50.0 * i);
  want.I(3).D(0).D(1).D(10).D(6).D(20).D(11);
  want.I(1).D(1500).D(2500).I(10003).I(2).I(4).I(7).I(8).I(12).I(11).I(1);
  want.I(1).D(10).D(-10).I(-1).I(-1).I(3).I(0).I(2).I(1).I(0);
  EXPECT_EQ(ReadAll(file), want.b);

  // Without a waterproof slab its three sections are empty; the design run writes the file first.
  delete g_pFsbModel;
  g_pFsbModel = nullptr;
  fs::remove(file);
  ASSERT_EQ(CalcuAndSaveFeaPlateReinforce(CurrentRunContext()), 0);
  const std::vector<unsigned char> got = ReadAll(file);
  ASSERT_GE(got.size(), 4u);
  int zeros[3] = {-1, -1, -1};
  // Stamp, main polygons (4 + 2 × 76), the empty slab count, 13 nodes (4 + 13 × 16), then the slab's.
  const size_t slabNodes = 4 + 4 + 2 * 76 + 4 + 4 + 13 * 16;
  std::memcpy(&zeros[0], got.data() + 4 + 4 + 2 * 76, 4);
  std::memcpy(&zeros[1], got.data() + slabNodes, 4);
  std::memcpy(&zeros[2], got.data() + got.size() - 4, 4);
  EXPECT_EQ(zeros[0], 0);
  EXPECT_EQ(zeros[1], 0);
  EXPECT_EQ(zeros[2], 0);
  SetProjectPath(CString());
  fs::remove_all(dir);
}

// Slabs and rafts read under EC2 and ACI take the edition's default materials (minimum-ratio parameter 0):
// C30, B500 (fyk 500) under EC2 and G60 (fy 420) under ACI; bars at 40 + 10 = 50 mm.
// EN 1992-1-1 9.3.1.1(1) → 9.2.1.1(1): max(0.26·fctm/fyk, 0.0013)·b·d, fctm = 0.30·30^(2/3) = 2.8965,
// 0.26·2.8965/500 = 0.0015062: 250 slab (d 200) 301.2, 600 raft (d 550) 828.4 (5 kN·m/m).
// ACI 318M-14 7.6.1.1 / 8.6.1.1: 0.0018·b·h (fy 420): 450 and 1080, not the beam minimum of 9.6.1.2,
// min(1.4/fy·b·d, 4/3·As): moments of 28 and 190 kN·m/m need As ≈ 390 and 950, below the slab minimum, whose
// 4/3 (≈ 520 and 1270) lie above it.
TEST_F(PlateReinforcement, SlabAndRaftMinimaOfEachEditionOnItsOwnClause) {
  struct Case {
    int edition, steel;
    double h, m, minimum;
  } cases[] = {{1, 10, 250, 5, 301.2}, {1, 10, 600, 5, 828.4}, {2, 13, 250, 28, 450.0}, {2, 13, 600, 190, 1080.0}};
  P().nBetonLevel[CCalPara::kRAFT] = 30;
  P().MINGJ[CCalPara::kRAFT] = 0.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition << " h " << c.h);
    M().m_nCodeType = c.edition;
    P().nSteelLevel[CCalPara::kRAFT] = c.steel;
    CFeaPlate* p = Plate(c.h, c.m);
    p->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 1);
    EXPECT_NEAR(p->m_dShow[0], c.minimum, 0.1);
    if (c.edition != 1) continue;
    CSlabSect sect;  // a strip section designed from the plate
    p->CalcuReinforce_EC2(CurFeaModels(), g_CombKindLists, 1, 1, nullptr, &sect);
    EXPECT_NEAR(sect.fAsMinD, c.minimum, 0.1);
  }
}
