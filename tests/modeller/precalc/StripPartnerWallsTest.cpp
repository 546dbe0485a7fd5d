// The strip-footing check of one footing under two walls whose grid lines run opposite ways: each wall's moment
// about its own line and its shear across it turn the footing by the sense they have about the footing's axis.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ExampleDirs.h"
#include "ExampleWorkFolder.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "examples/ModelDbBuilder.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/StripFootingCheck.h"
#include "session/ModellerGlobals.h"
#include "winapi/PathMap.h"

namespace strip_partner {

using namespace fixtures;

// Two 240 walls 6 m long and 600 mm apart: the footing's own grid line from (0, 0) to (6000, 0), the partner's
// from (6000, −600) to (0, −600), the other way round. One 2000 × 500 strip on the own line, centred between the
// walls (EC −300), with the partner entry on the other line; base −1.5 m, fk 150, ηb 0.3, ηd 1.6, fk_dd 1.5.
// Each wall carries dead 150 kN/m and its own moment My and shear Qx; the one row: standard 1.0D.
class StripPartnerWalls : public WorkFolderTest {
 protected:
  void Build(double ownMy, double partnerMy, double partnerQx, int partnerWallEc = 0) {
    ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.mdb")));
    const auto [own, partner] = AddStripUnderTwoWalls(b);
    for (const int g : {own, partner}) b.SetGridLoad(g, Dead, N, 150.0);
    b.SetGridLoad(own, Dead, My, ownMy);
    b.SetGridLoad(partner, Dead, My, partnerMy);
    b.SetGridLoad(partner, Dead, Qx, partnerQx);
    for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 1, 1.0);
    b.SetLoadChoice({0, 1, 0, 0, 0, 0, 0});
    b.AddCombination(1, {{Dead, 1.0}});
    ASSERT_TRUE(b.Finish());
    Execute(L"update app_tj set ec = -300 where kind = 1");
    CString sql;
    sql.Format(L"update app_wall set ec = %d where ngrid = %d", partnerWallEc, partner);
    Execute(sql);
  }
  // Pk,max − Pk of the book's first row and its width (m).
  void FirstRow(double& spread, double& width) {
    const std::string book = Book();
    const std::size_t table = book.find("    序号  荷载号    线荷载(kN/m)");
    ASSERT_NE(table, std::string::npos) << book;
    const std::size_t rowAt = book.find("\r\n", table) + 2;
    const std::string row = book.substr(rowAt, book.find("\r\n", rowAt) - rowAt);
    int n = 0, comb = 0, b = 0;
    double N = 0, Pkmax = 0, Pk = 0, fa = 0;
    ASSERT_EQ(std::sscanf(row.c_str(), "%d %d %lf %lf %lf %lf %d", &n, &comb, &N, &Pkmax, &Pk, &fa, &b), 7) << row;
    EXPECT_NEAR(N, 300.0, 0.01);
    spread = Pkmax - Pk;
    width = b / 1000.0;
  }
  std::string Book() {
    std::ifstream in(dir.native() + "/" + WideToUtf8(StripBookName(1)), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// In the footing's axes (its own line's direction, the normal to its right) the partner's moment and shear about
// and across its own line change sign. The walls' 150 kN/m stand 300 mm either side of the centre and cancel, so
// Mb = |M − H·z| with z = −1.5 m: My 20 and 20 give 20 − 20 = 0; 20 and −20 (both turning the same way) 40; My 15
// on the own line and Qx 10 across the partner's, H = −10: |15 − 15| = 0. GB 50007-2011 5.2.2 within the kern:
// pk,max − pk = 6·Mb/b² on the least width b, pk = N/b + G with N = 300 kN/m.
TEST_F(StripPartnerWalls, TheReversedPartnersMomentAndShearTurnTheOtherWay) {
  const struct Case {
    double ownMy, partnerMy, partnerQx, Mb;
  } cases[] = {{20, 20, 0, 0}, {20, -20, 0, 40}, {15, 0, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ownMy) + " " + std::to_string(c.partnerMy) + " " + std::to_string(c.partnerQx));
    Build(c.ownMy, c.partnerMy, c.partnerQx);
    ASSERT_TRUE(RunStripFootingCheck(1, 2, 1, 0, false));
    double spread = 0, width = 0;
    FirstRow(spread, width);
    EXPECT_NEAR(spread, 6.0 * c.Mb / (width * width), 0.2);
  }
}

// The partner wall's offset of 60 mm from its own line, to the left of that line, lies to the right of the footing's
// line: the wall's centre 600 + 60 = 660 mm off the own line, 360 mm from the footing's centre (300 mm off it), the
// own wall 300 mm the other side. With My 20 on the own line: Mb = 150 × (0.36 − 0.3) + 20 = 29 kN·m/m (the
// offset taken the footing's way round, 540 mm, would give 150 × (0.24 − 0.3) + 20 = 11).
TEST_F(StripPartnerWalls, TheReversedPartnersWallOffsetTurnsToo) {
  Build(20, 0, 0, 60);
  ASSERT_TRUE(RunStripFootingCheck(1, 2, 1, 0, false));
  double spread = 0, width = 0;
  FirstRow(spread, width);
  EXPECT_NEAR(spread, 6.0 * 29.0 / (width * width), 0.2) << width;
}

// The sizing centres the footing between the walls' outer faces: the own wall's at −120, the partner's at
// 660 + 120 = 780 (its offset of 60 mm turned into the footing's sides), centre 330, EC −330 (−270 with the
// offset taken the footing's way round).
TEST_F(StripPartnerWalls, SizingCentresOnTheReversedPartnersOffsetWall) {
  Build(0, 0, 0, 60);
  ClassCalData data;
  zorDAODatabase db;
  ASSERT_TRUE(LoadCalStrips(data, db));
  ClsCal_TJ_JXW_GuiFan sizing;
  sizing.Size(-1, {0, 1}, 1, -1.5);
  ASSERT_EQ(sizing.m_placed.size(), 2u);
  EXPECT_EQ(sizing.m_placed[0].grid, 0);
  EXPECT_EQ(sizing.m_placed[0].EC, -330);
  EXPECT_EQ(sizing.m_placed[1].grid, 1);
  data.FreeCalStrips();
  data.ReleaseCalModel(db);
}

}  // namespace strip_partner
