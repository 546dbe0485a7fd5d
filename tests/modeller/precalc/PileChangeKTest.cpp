// The variable-stiffness pile layout on a copy of "pileraft" (a 14 m square raft with a 2.4 m
// thickened zone in its middle): the parameter rows in, per zone the result rows and piles out;
// the window's settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "dlg/PileCalcDialogs.h"
#include "platform/winapi/TempDir.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/Headless.h"

namespace pile_change_k_test {

namespace fs = std::filesystem;

// One TmpData record, whose fields change meaning with its place in the table. After the layout,
// the first record holds the zone count in n1 and the status in n2, the next two hold a pile count
// in nn, and the rest are piles: length in mm in nn, position in xx and yy, row angle in zz.
struct Row {
  double nn, n1, n2, xx, yy, zz;
};

// Reads the table in ID order, because a record's place tells what it is. If the query can't be
// opened the result is empty, which the callers' size checks catch before they index it.
std::vector<Row> Rows(zorDAODatabase& db) {
  std::vector<Row> rows;
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, L"select nn, n1, n2, xx, yy, zz from TmpData order by ID")) return rows;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    Row r{};
    // The pointers follow the column order of the select, since fields are fetched by index; a
    // column added or moved in one list must be changed in the other.
    double* f[6] = {&r.nn, &r.n1, &r.n2, &r.xx, &r.yy, &r.zz};
    for (int i = 0; i < 6; ++i) {
      COleVariant v;
      rs.GetFieldValue(i, v);
      *f[i] = v.ToDouble();
    }
    rows.push_back(r);
  }
  return rows;
}

TEST(PileChangeK, ZonesLaidOutAndTheirPilesListed) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "pileraft";
  CopyExample("pileraft", project);
  SetWorkFolder(CString(dir.win(L"pileraft").c_str()));
  {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(g_CurDbName, L"", L""));
    // Records left in the table would shift the places by which Rows and the checks below tell
    // header, zones and piles apart.
    db.Execute(L"delete from TmpData", dbFailOnError);
    // Raft 0, both zones pile type 0 (600 mm, F1 2000 kN); 1500-3000 mm, rows at 0°, 12 m (weak)
    // and 15 m (strong) piles.
    db.Execute(L"insert into TmpData (nn, n1, n2, xx, yy, zz) values (0, 0, 0, 0, 0, 0)", dbFailOnError);
    db.Execute(L"insert into TmpData (nn, n1, n2, xx, yy, zz) values (0, 0, 0, 1500, 3000, 12)", dbFailOnError);
    // The weak zone goes in before the strong one, but the results come back strong first. The 45
    // in n2 returns as zz of each strong pile, and the 15 m in zz as 15000 mm in nn.
    db.Execute(L"insert into TmpData (nn, n1, n2, xx, yy, zz) values (0, 0, 45, 1500, 3000, 15)", dbFailOnError);
    db.Close();
  }
  const int status = RunPileChangeKLayout();
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(g_CurDbName, L"", L""));
  const auto rows = Rows(db);
  db.Close();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].n1, 2);  // the thickened zone, then the weakened zone
  EXPECT_EQ(rows[0].n2, status);
  EXPECT_EQ(status, 1);
  // The counts are stored as doubles. They split the pile list: records 3 to 2 + strong belong to
  // the thickened zone, the remainder to the weakened one. With 4 and 20 piles the table must hold
  // 27 records.
  const int strong = static_cast<int>(rows[1].nn), weak = static_cast<int>(rows[2].nn);
  EXPECT_GT(strong, 0);
  EXPECT_GT(weak, 0);
  ASSERT_EQ(rows.size(), 3u + strong + weak);
  for (int i = 0; i < strong; ++i) {
    const Row& p = rows[3 + i];
    EXPECT_EQ(p.nn, 15000);
    EXPECT_EQ(p.zz, 45);
    // The thickened zone is 2400 mm wide about x = 6000, so it runs from 4800 to 7200; the
    // tolerance admits a pile on its edge.
    EXPECT_GE(p.xx, 4800 - 1e-3);
    EXPECT_LE(p.xx, 7200 + 1e-3);
  }
  for (int i = 0; i < weak; ++i) {
    const Row& p = rows[3 + strong + i];
    EXPECT_EQ(p.nn, 12000);
    // Strict comparisons, so a weak pile exactly on the border of the thickened zone counts as
    // outside it.
    const bool inZone = p.xx > 4800 && p.xx < 7200 && p.yy > 4800 && p.yy < 7200;
    EXPECT_FALSE(inZone) << p.xx << "," << p.yy;
  }
  ClearProjectPaths();
}

// An opening of the raft (a sub-region of thickness 0), x and y 8500-11500, takes no pile of the raft's layout.
TEST(PileChangeK, NoPileIsLaidInAnOpening) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "pileraft";
  CopyExample("pileraft", project);
  SetWorkFolder(CString(dir.win(L"pileraft").c_str()));
  {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(g_CurDbName, L"", L""));
    db.Execute(L"insert into RaftSlab (idUp, nCeng, lID, nMainRaftId, b_h, thick, BotElevat, nDire) "
               L"values (0, 1, 2, 0, 0, 0, 0, 1)",
               dbFailOnError);
    // The corners refer to the sub-region through RaftID 2, its lID above, and run round the
    // square in order.
    db.Execute(L"insert into RaftCornerPoint (RaftID, ec1, ec2, ptx, pty) values (2, 0, 0, 8500, 8500), "
               L"(2, 0, 0, 11500, 8500), (2, 0, 0, 11500, 11500), (2, 0, 0, 8500, 11500)",
               dbFailOnError);
    db.Execute(L"delete from TmpData", dbFailOnError);
    db.Execute(L"insert into TmpData (nn, n1, n2, xx, yy, zz) values (0, 0, 0, 0, 0, 0)", dbFailOnError);
    // Rows are asked for 1500 mm apart, half the side of the opening, so a layout that ignored the
    // opening would put piles in it.
    db.Execute(L"insert into TmpData (nn, n1, n2, xx, yy, zz) values (0, 0, 0, 1500, 1500, 12)", dbFailOnError);
    db.Execute(L"insert into TmpData (nn, n1, n2, xx, yy, zz) values (0, 0, 0, 1500, 1500, 15)", dbFailOnError);
    db.Close();
  }
  EXPECT_EQ(RunPileChangeKLayout(), 1);
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(g_CurDbName, L"", L""));
  const auto rows = Rows(db);
  db.Close();
  ASSERT_GE(rows.size(), 3u);
  const int strong = static_cast<int>(rows[1].nn), weak = static_cast<int>(rows[2].nn);
  // Without any piles the loop below would check nothing and still pass.
  EXPECT_GT(weak, 0);
  ASSERT_EQ(rows.size(), 3u + strong + weak);
  for (std::size_t i = 3; i < rows.size(); ++i) {
    const Row& p = rows[i];
    EXPECT_FALSE(p.xx > 8500 && p.xx < 11500 && p.yy > 8500 && p.yy < 11500) << p.xx << "," << p.yy;
  }
  ClearProjectPaths();
}

TEST(PileChangeK, SettingsDefaultsAndTheirStoredForms) {
  TempDir dir;
  const CString before = g_SettingsIniPath;
  // Nothing is stored yet in the fresh temporary folder, so the first load has to yield the
  // defaults.
  g_SettingsIniPath = CString(dir.win(L"Dravo_0").c_str());
  SetPile_CahngeK_Dlg dlg;
  dlg.LoadSettings();
  EXPECT_EQ(dlg.m_nMinMm[0], 1500);
  EXPECT_EQ(dlg.m_nMaxMm[1], 3000);
  EXPECT_EQ(dlg.m_dMinTimes[0], 2.0);
  EXPECT_EQ(dlg.m_dLength[1], 10.0);
  EXPECT_EQ(dlg.m_nPileType[0], -1);
  dlg.m_dMinTimes[0] = 2.5;
  dlg.m_nMinUnit[0] = 1;
  dlg.SaveSettings();
  // A second dialog object, so that the values can only come from the stored settings and not from
  // the members set above.
  SetPile_CahngeK_Dlg again;
  again.LoadSettings();
  EXPECT_EQ(again.m_dMinTimes[0], 2.5);
  EXPECT_EQ(again.m_nMinUnit[0], 1);
  // The path is a global that other tests share. The checks above are EXPECT, not ASSERT, so this
  // line is reached even when one fails.
  g_SettingsIniPath = before;
}

}  // namespace pile_change_k_test
