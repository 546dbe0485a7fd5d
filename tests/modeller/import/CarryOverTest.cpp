// A re-import keeps the foundation: the previous database is read, the nodes and grid lines are
// renumbered by the superstructure, and every member comes back on its new node numbers.
#include <gtest/gtest.h>

#include "../../ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "import/CarryOver.h"
#include "precalc/ClassUpperImport.h"
#include "import/ImportDefaults.h"
#include "precalc/FoundationParams.h"
#include "import/SuperstructureImport.h"
#include "import/ForeignModelConversion.h"
#include "import/TakeOver.h"
#include "examples/SuperstructureBuilder.h"
#include "superstructure/QELCad.h"
#include "superstructure/qelCadNewData.h"
#include "model/JCData_DataSource.h"
#include "platform/winapi/TempDir.h"
#include "precalc/ExistingModel.h"
#include "session/ModellerGlobals.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace carry_over_test {

std::wstring Template() { return ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb"; }

void Exec(zorDAODatabase& db, const std::wstring& sql) { ASSERT_TRUE(db.Execute(sql.c_str())) << std::string(sql.begin(), sql.end()); }

// Rows of a query as numbers, column by column.
std::vector<std::vector<double>> Rows(zorDAODatabase& db, const wchar_t* sql, std::vector<const wchar_t*> columns) {
  std::vector<std::vector<double>> rows;
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, sql)) return rows;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    std::vector<double> r;
    for (const wchar_t* c : columns) r.push_back(DbDouble(rs, c));
    rows.push_back(r);
  }
  return rows;
}

using R = std::vector<std::vector<double>>;

// The previous model (0-based node numbers):
//   n0 (0,0) id 10, n1 (6000,0) id 11, n2 (6000,6000) id 12, n3 (0,6000) id 13,
//   n4 (3000,3000) added by the foundation program, n5 (9000,0) id 15 (gone in the new model),
//   n6 (6010,6005) added, 15 mm from n2.
// Grid lines: g0 n0-n1 (100), g1 n1-n2 (101, raft 7, haunch 3), g2 n2-n3 (102), g3 n3-n0 (103),
//   g4 n0-n4 added, g5 n1-n5 (105).
// The new superstructure: c0 (6000,6000) id 12, c1 (0,6000) id 13, c2 (0,0) id 10,
//   c3 (6000,0) id 11; lines L0 c0-c1 (102), L1 c1-c2 (103), L2 c2-c3 (100), L3 c0-c3 (101).
class CarryOver : public ::testing::Test {
 protected:
  void SetUp() override {
    g_WorkPath = CString(dir.win().c_str());
    ASSERT_TRUE(CopyFileW(Template().c_str(), dir.win(L"Dravo_0.mdb").c_str(), FALSE));
    zorDAODatabase old;
    ASSERT_TRUE(old.Open(dir.win(L"Dravo_0.mdb").c_str()));
    const double nodes[][5] = {{0, 0, 0, 10, 0},        {6000, 0, 0, 11, 0}, {6000, 6000, 0, 12, 0},
                               {0, 6000, 0, 13, 0},     {3000, 3000, -1.5, -1, 1}, {9000, 0, 0, 15, 0},
                               {6010, 6005, 0, -1, 1}};
    for (const auto& n : nodes)
      Exec(old, L"insert into node (X, Y, Z, id_old, jcAdd) values (" + std::to_wstring(n[0]) + L"," +
                    std::to_wstring(n[1]) + L"," + std::to_wstring(n[2]) + L"," + std::to_wstring(int(n[3])) + L"," +
                    std::to_wstring(int(n[4])) + L")");
    Exec(old,
         L"insert into iwag (nbg, ned, ngrid, lID, id_old, jcAdd, lIDDefY_L, lIDDefY_R, lIDRaft) values "
         L"(0,1,-1,0,100,0,-1,-1,-1), (1,2,-1,1,101,0,3,-1,7), (2,3,-1,2,102,0,-1,-1,-1), "
         L"(3,0,-1,3,103,0,-1,-1,-1), (0,4,-1,4,-1,1,-1,5,-1), (1,5,-1,5,105,0,-1,-1,-1)");
    Exec(old, L"insert into ParaNums (Nums_Points_All, Nums_Grid_Line, Nums_Grid_Arc) values (7, 6, 0)");
    Exec(old, L"insert into LoadsFuJia_Point (lID, data0, data9) values (4, 5.0, 2.0)");
    Exec(old, L"insert into LoadsFuJia_Line (lID, data2) values (1, 3.0)");
    // Definitions.
    Exec(old, L"insert into DEF_ZD (x, y, h, h1, kind, lID) values (800, 900, 600, 300, 2, 1)");
    Exec(old, L"insert into app_column (nj, kind, lZDKind) values (3, 1, 0), (1, 1, -1)");
    Exec(old,
         L"insert into DEF_DJ (lID, kind, n, ak, asx, asy, ecx, ecy, s0, b0, h0, s1, b1, h1, lBeamBearing) "
         L"values (1, 1, 2, 3, 2000, 2400, 10, 20, 100, 2000, 300, 200, 1200, 250, 1)");
    Exec(old,
         L"insert into DEF_TJ (lID, kind, b, h, bw1, wSpace, bw2, HEndR, lArea_b) values "
         L"(1, 2, 1500, 400, 245, 1234, 37, 77, 88)");
    Exec(old, L"insert into DEF_PILE (lID, B, H, F0, F1, F2, means, toph_b, weight) values (1, 500, 0, 800, 1.5, 2.5, 2, 9, 25)");
    Exec(old, L"insert into DEF_dais (lID, ns, means, nstep, npile, DaisFlag, ecx, ecy) values (1, 2, 1, 1, 2, 5, 0, 0)");
    Exec(old, L"insert into dais_stepH (H, DaisFlag, nstep) values (900, 5, 0)");
    Exec(old,
         L"insert into app_Pile (x, y, ang, kind, NIK, fKn, DaisFlag, idaispilelen) values "
         L"(-600, 0, 0, 1, 0, 1, 5, 12), (600, 0, 0, 1, 0, 1, 5, 12), (1000, 1000, 0.5, 1, 2, 3, -1, 18.5)");
    Exec(old, L"update app_Pile set z = -0.1 where DaisFlag = 5");
    Exec(old,
         L"insert into dais_pt (x, y, nstep, DaisFlag) values (-1000,-500,0,5), (1000,-500,0,5), (1000,500,0,5), "
         L"(-1000,500,0,5)");
    Exec(old, L"insert into DEF_fbeam (lID, b, h, bb, h1, h2, ec) values (1, 500, 1200, 800, 200, 100, 50)");
    Exec(old, L"insert into DEF_LL (B, H, zj, gj, lID) values (300, 600, 20, 8, 1)");
    // Members on nodes (1-based in the held lists, 0-based here).
    Exec(old,
         L"insert into app_DJ (nj, kind, ex, ey, ang, dBotElevat, isBGAbs, padd, fk, amb, amd, fk_dd, hsoil_dd, "
         L"nMarkCho) values (3, 1, 100, -50, 30, -1.35, 1, 0.1, 99999, 99999, 2.0, 99999, 99999, 1), "
         L"(5, 1, 0, 0, 0, -1.5, 0, 0, 160, 0, 1, 0, 0, 0), (0, -2, 0, 0, 0, -1.5, 0, 0, 170, 0, 1, 0, 0, 0), "
         L"(0, -6, 0, 0, 0, -1.5, 0, 0, 170, 0, 1, 0, 0, 0)");
    Exec(old, L"update app_DJ set ex2 = 250, baseZ = -1.25 where ID = 1");
    Exec(old,
         L"insert into app_dais (kind, nj, ex, ey, ang, idaispilelen, dBotElevat, isBGAbs, fk) values "
         L"(1, 2, 10, 20, 45, 12.5, -2.0, 0, 200)");
    // Members on grid lines.
    Exec(old,
         L"insert into App_fbeam (nbg, ned, ngrid, kind, ec, nMarkCho, dBotElevat, isBGAbs, fl_njl, fl_njr, fk, "
         L"strY) values (1, 2, 1, 1, 50, 1, -1.2, 0, 300, 400, 190, '1,2'), (0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, '')");
    Exec(old,
         L"insert into app_LL (nbg, ned, ngrid, kind, ec, fMD, fML, isBGAbs, dBotElevat, iHinge) values "
         L"(1, 2, 1, 1, 25, 1.5, 2.5, 1, -0.8, 1), (1, 5, 5, 1, 0, 0, 0, 0, 0, 0)");
    Exec(old,
         L"insert into app_TJ (nbg, ned, ngrid, kind, ec, dBotElevat, isBGAbs, fk) values "
         L"(2, 3, 2, 1, 40, -1.0, 0, 180), (2, 3, 3, -3, 0, -1.0, 0, 180), (1, 5, 5, 1, 0, 0, 0, 180)");
    // Rafts: a main slab with four corners, a pit of 301 mm and one of 0 mm.
    Exec(old,
         L"insert into RaftSlab (idUp, nCeng, lID, nMainRaftId, b_h, thick, BotElevat, fk, amb, amd, EndH, lOutB) "
         L"values (0, 1, 1, -1, 0.5, 500, -2.0, 99999, 1.0, 2.0, 99999, 600), (0, 2, 2, 1, 0, 301, -2.5, 210, 0, 1, "
         L"0, 0), (0, 2, 3, 1, 0, 0, -2.5, 210, 0, 1, 0, 0)");
    Exec(old,
         L"insert into RaftCornerPoint (RaftID, ec1, ec2, ptx, pty) values (1, 500, 500, 0, 0), "
         L"(1, 500, 500, 6000, 0), (1, 500, 500, 6000, 6000), (1, 500, 500, 0, 6000), (2, 0, 0, 1000, 1000)");
    Exec(old, L"insert into HouJiaoDai (xx, yy, ww, lID, nn) values (3000, 1500, 800, 2, 1)");
    old.Close();

    ResetImportParameters(ctx);  // fk 180, amb 0, amd 1, fk_dd 0, Elev_InRoom 0 until read
    ctx.AllocImportArrays();
    const double at[][3] = {{6000, 6000, 12}, {0, 6000, 13}, {0, 0, 10}, {6000, 0, 11}};
    for (const auto& p : at) {
      UpNode n;
      n.x = p[0];
      n.y = p[1];
      n.id_old = static_cast<int>(p[2]);
      ASSERT_TRUE(ctx.AddNode(n));
    }
    const int lines[][3] = {{0, 1, 102}, {1, 2, 103}, {2, 3, 100}, {0, 3, 101}};
    for (const auto& l : lines) {
      UpGridLine g;
      g.nbg = l[0];
      g.ned = l[1];
      g.id_old = l[2];
      g.nceng = 1;
      g.naxis = 4;
      ASSERT_TRUE(ctx.AddGridLine(g));
    }
  }
  void TearDown() override {
    FreeExistingModelArrays();
    FreeExistingLoadArrays();
    ClearKeptGridLines();
    ctx.FreeImportArrays();
    g_WorkPath.Empty();
  }
  // A fresh database from the template with every carried table written.
  void WriteAll(zorDAODatabase& db) {
    ASSERT_TRUE(CopyFileW(Template().c_str(), dir.win(L"new.mdb").c_str(), FALSE));
    ASSERT_TRUE(db.Open(dir.win(L"new.mdb").c_str()));
    WritePierDefs(db);
    WriteFoundationBeamDefs(db);
    WriteFoundationBeams(ctx, db);
    WritePileDefs(db);
    WriteSinglePiles(db);
    WriteCapDefs(db);
    WriteCaps(ctx, db);
    WriteFootingDefs(db);
    WriteFootings(ctx, db);
    WriteStripFootingDefs(db);
    WriteStripFootings(ctx, db);
    WriteRafts(db);
    WriteTieBeamDefs(db);
    WriteTieBeams(ctx, db);
    WritePostCastStrips(db);
  }
  TempDir dir;
  ClassUpperImport ctx;
};

TEST_F(CarryOver, FoundationAddedNodesAndGridLinesAreKeptAndRaftIdsFollowTheirLine) {
  MergeExistingFoundation(ctx);
  // n4 is appended; n6 lies 15 mm from c0 and merges into it.
  ASSERT_EQ(ctx.nodes.size(), 5u);
  EXPECT_DOUBLE_EQ(ctx.nodes[4].x, 3000);
  EXPECT_DOUBLE_EQ(ctx.nodes[4].z, -1.5);
  EXPECT_EQ(ctx.nodes[4].JcAdd, 1);
  EXPECT_EQ(ctx.nodes[4].id_old, -1);
  EXPECT_EQ(ctx.nodes[4].floorsAbove, -2);
  // g4 (n0-n4) is appended between c2 and the kept node, with the first line's storey and axis.
  ASSERT_EQ(ctx.gridLines.size(), 5u);
  const UpGridLine& kept = ctx.gridLines[4];
  EXPECT_EQ(kept.nbg, 2);
  EXPECT_EQ(kept.ned, 4);
  EXPECT_EQ(kept.JcAdd, 1);
  EXPECT_EQ(kept.id_old, -1);
  EXPECT_EQ(kept.nceng, 1);
  EXPECT_EQ(kept.naxis, 4);
  EXPECT_EQ(kept.lIDDefY_R, 5);
  // g1's raft and haunch ids follow its id_old to L3.
  EXPECT_EQ(ctx.gridLines[3].lIDRaft, 7);
  EXPECT_EQ(ctx.gridLines[3].lIDDefY_L, 3);
  EXPECT_EQ(ctx.gridLines[0].lIDRaft, -1);
  // Additional loads held per old node and per old segment with its end nodes.
  ASSERT_EQ(g_ExistingModel.pointLoads.size(), 7u);
  EXPECT_FLOAT_EQ(g_ExistingModel.pointLoads[4].v[0], 5.0f);
  EXPECT_FLOAT_EQ(g_ExistingModel.pointLoads[4].v[9], 2.0f);
  ASSERT_EQ(g_ExistingModel.lineLoads.size(), 6u);
  EXPECT_EQ(g_ExistingModel.lineLoads[1].n1, 1);
  EXPECT_EQ(g_ExistingModel.lineLoads[1].n2, 2);
  EXPECT_FLOAT_EQ(g_ExistingModel.lineLoads[1].v[2], 3.0f);
  // The pier row on n3 is held as (pier 0 + 1, node 3 + 1).
  ASSERT_EQ(g_ExistingModel.columns.size(), 2u);
  EXPECT_EQ(g_ExistingModel.columns[0].pier, 1);
  EXPECT_EQ(g_ExistingModel.columns[0].node, 4);
}

TEST_F(CarryOver, KeptGridLineWithoutSuperstructureGridTakesStoreyOneAndNoAxis) {
  ctx.gridLines.clear();
  MergeExistingFoundation(ctx);
  // Every old line between two new nodes is a kept one here only when added (JcAdd 1).
  ASSERT_EQ(ctx.gridLines.size(), 1u);
  EXPECT_EQ(ctx.gridLines[0].nceng, 1);
  EXPECT_EQ(ctx.gridLines[0].naxis, -1);
  EXPECT_EQ(std::wstring(ctx.gridLines[0].cName), L"NO");
}

TEST_F(CarryOver, NodesAreFoundByIdOldFirstThenByPositionWithinOneMillimetre) {
  MergeExistingFoundation(ctx);
  // Moving c3 away keeps it the node of old n1 (id 11).
  ctx.nodes[3].x = 7000;
  int n = 2;  // n1
  ASSERT_TRUE(FindNodeOfExisting(ctx, n));
  EXPECT_EQ(n, 3);
  // n4 (no id) by position; 1.0 mm off in x and y still matches, 1.002 does not.
  n = 5;
  ASSERT_TRUE(FindNodeOfExisting(ctx, n));
  EXPECT_EQ(n, 4);
  ctx.nodes[4].x = 3001.0;
  ctx.nodes[4].y = 2999.0;
  n = 5;
  EXPECT_TRUE(FindNodeOfExisting(ctx, n));
  ctx.nodes[4].x = 3001.002;
  n = 5;
  EXPECT_FALSE(FindNodeOfExisting(ctx, n));
  for (int bad : {0, -1, 8}) EXPECT_FALSE(FindNodeOfExisting(ctx, bad));
  // n5 (id 15) has no new node.
  n = 6;
  EXPECT_FALSE(FindNodeOfExisting(ctx, n));
}

TEST_F(CarryOver, ReimportKeepsEveryMemberOnItsRenumberedNodes) {
  MergeExistingFoundation(ctx);
  zorDAODatabase db;
  WriteAll(db);
  // Isolated footings: the one on n3 goes to c1 with its values, 99999 ("not given") kept; the
  // one on n5 is dropped; the footing whose partner n1 (kind -2) moved to c3 gets kind -(3 + 1);
  // the one whose partner n5 vanished is dropped although its own node survives.
  EXPECT_EQ(Rows(db, L"select * from app_DJ order by ID", {L"nj", L"kind", L"ex", L"ey", L"ang", L"dBotElevat",
                                                           L"isBGAbs", L"fk", L"amb", L"amd", L"fk_dd", L"hsoil_dd",
                                                           L"nMarkCho"}),
            (R{{1, 1, 100, -50, 30, -1.35, 1, 99999, 99999, 2, 99999, 99999, 1}, {2, -4, 0, 0, 0, -1.5, 0, 170, 0, 1, 0, 0, 0}}));
  // Columns the carry-over does not re-link come back as stored.
  EXPECT_EQ(Rows(db, L"select * from app_DJ order by ID", {L"ex2", L"baseZ"}), (R{{250, -1.25}, {0, 0}}));
  // The cap on n2 goes to c0 with its pile length; its definition keeps number 1 and its piles
  // carry the definition's position 0.
  EXPECT_EQ(Rows(db, L"select * from app_dais", {L"kind", L"nj", L"ex", L"ey", L"ang", L"idaispilelen", L"fk"}),
            (R{{1, 0, 10, 20, 45, 12.5, 200}}));
  EXPECT_EQ(Rows(db, L"select * from DEF_dais", {L"lID", L"ns", L"nstep", L"npile", L"DaisFlag"}),
            (R{{1, 2, 1, 2, 0}}));
  EXPECT_EQ(Rows(db, L"select * from dais_stepH", {L"H", L"DaisFlag", L"nstep"}), (R{{900, 0, 0}}));
  EXPECT_EQ(Rows(db, L"select * from dais_pt", {L"x", L"y", L"nstep", L"DaisFlag"}),
            (R{{-1000, -500, 0, 0}, {1000, -500, 0, 0}, {1000, 500, 0, 0}, {-1000, 500, 0, 0}}));
  EXPECT_TRUE(Rows(db, L"select * from dais_Cir", {L"D"}).empty());
  // Single and cap piles share app_Pile: DaisFlag -1 for the single pile, NIK as stored.
  EXPECT_EQ(Rows(db, L"select * from app_Pile order by DaisFlag, x",
                 {L"x", L"y", L"z", L"kind", L"NIK", L"DaisFlag", L"idaispilelen"}),
            (R{{1000, 1000, 0, 1, 2, -1, 18.5}, {-600, 0, -0.1, 1, 0, 0, 12}, {600, 0, -0.1, 1, 0, 0, 12}}));
  EXPECT_EQ(Rows(db, L"select * from DEF_PILE", {L"lID", L"B", L"F0", L"F1", L"F2", L"means", L"toph_b", L"weight"}),
            (R{{1, 500, 800, 1.5, 2.5, 2, 9, 25}}));
  // Foundation beam n1 -> n2 on g1: c3 -> c0 in its own direction, on L3; the diagonal one
  // (both nodes kept, no segment) is dropped.
  EXPECT_EQ(Rows(db, L"select * from App_fbeam", {L"nbg", L"ned", L"ngrid", L"kind", L"ec", L"fl_njl", L"fl_njr",
                                                  L"dBotElevat", L"fk"}),
            (R{{3, 0, 3, 1, 50, 300, 400, -1.2, 190}}));
  {
    zorDAORecordset rs(&db);
    ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select strY from App_fbeam"));
    EXPECT_EQ(std::wstring(rs.GetFieldValue(L"strY").bstrVal), L"1,2");
  }
  // Tie beam n1 -> n2 follows the segment c0 -> c3; the one on vanished n5 is dropped.
  EXPECT_EQ(Rows(db, L"select * from app_LL", {L"nbg", L"ned", L"ngrid", L"kind", L"ec", L"fMD", L"fML",
                                               L"isBGAbs", L"dBotElevat", L"iHinge"}),
            (R{{0, 3, 3, 1, 25, 1.5, 2.5, 1, -0.8, 1}}));
  // Strip footing on g2 -> L0 (c0 -> c1); its further line g3 -> L1, kind -(0 + 1); the one on
  // vanished n5 is dropped.
  EXPECT_EQ(Rows(db, L"select * from app_TJ order by ID", {L"nbg", L"ned", L"ngrid", L"kind", L"ec", L"dBotElevat"}),
            (R{{0, 1, 0, 1, 40, -1}, {0, 1, 1, -1, 0, -1}}));
  // Definitions keep their numbers and values.
  EXPECT_EQ(Rows(db, L"select * from DEF_ZD", {L"x", L"y", L"h", L"h1", L"kind", L"lID"}),
            (R{{800, 900, 600, 300, 2, 1}}));
  EXPECT_EQ(Rows(db, L"select * from DEF_DJ", {L"lID", L"kind", L"n", L"ak", L"asx", L"ecy", L"s0", L"b0", L"h0",
                                               L"s1", L"b1", L"h1", L"s2", L"lBeamBearing"}),
            (R{{1, 1, 2, 3, 2000, 20, 100, 2000, 300, 200, 1200, 250, 0, 1}}));
  // Strip-footing widths come back as read (not rounded to 10 mm).
  EXPECT_EQ(Rows(db, L"select * from DEF_TJ", {L"lID", L"kind", L"b", L"bw1", L"wSpace", L"bw2", L"HEndR",
                                               L"lArea_b"}),
            (R{{1, 2, 1500, 245, 1234, 37, 77, 88}}));
  EXPECT_EQ(Rows(db, L"select * from DEF_fbeam", {L"lID", L"b", L"h", L"bb", L"h1", L"h2", L"ec"}),
            (R{{1, 500, 1200, 800, 200, 100, 50}}));
  EXPECT_EQ(Rows(db, L"select * from DEF_LL", {L"B", L"H", L"zj", L"gj", L"lID"}), (R{{300, 600, 20, 8, 1}}));
  // Rafts: the main slab with its four corners, 99999 kept; pits of 301 and 0 mm come back as
  // read (not halved and doubled).
  EXPECT_EQ(Rows(db, L"select * from RaftSlab order by lID", {L"lID", L"nCeng", L"thick", L"b_h", L"BotElevat",
                                                               L"fk", L"amb", L"EndH", L"lOutB"}),
            (R{{1, 1, 500, 0.5, -2, 99999, 1, 99999, 600}, {2, 2, 301, 0, -2.5, 210, 0, 0, 0}, {3, 2, 0, 0, -2.5, 210, 0, 0, 0}}));
  EXPECT_EQ(Rows(db, L"select * from RaftCornerPoint order by ID", {L"RaftID", L"ec1", L"ptx", L"pty"}),
            (R{{1, 500, 0, 0}, {1, 500, 6000, 0}, {1, 500, 6000, 6000}, {1, 500, 0, 6000}, {2, 0, 1000, 1000}}));
  EXPECT_EQ(Rows(db, L"select * from HouJiaoDai", {L"nn", L"xx", L"yy", L"ww", L"lID"}),
            (R{{1, 3000, 1500, 800, 2}}));
  db.Close();
}

TEST_F(CarryOver, TheProjectsBearingValueIsKeptOverTheDefaultAndNotGivenStaysNotGiven) {
  {
    zorDAODatabase old;
    ASSERT_TRUE(old.Open(dir.win(L"Dravo_0.mdb").c_str()));
    Exec(old, L"insert into CalPara (strSecName, strName, strValue) values ('JcPara', 'fk', '150')");
  }
  ASSERT_FLOAT_EQ(g_FoundationParams.jc.fk, 180.0f);
  MergeExistingFoundation(ctx);
  EXPECT_FLOAT_EQ(g_FoundationParams.jc.fk, 150.0f);
  zorDAODatabase db;
  WriteAll(db);
  // 99999 keeps meaning "the project's value": a later change of the project's fk still applies.
  EXPECT_EQ(Rows(db, L"select * from app_DJ order by ID", {L"fk", L"hsoil_dd"}), (R{{99999, 99999}, {170, 0}}));
  EXPECT_EQ(Rows(db, L"select * from RaftSlab where lID = 1", {L"fk"}), (R{{99999}}));
}

TEST_F(CarryOver, ARegionWhoseMainRaftIsMinusTwoIsHeldOnStoreyMinusOne) {
  {
    zorDAODatabase old;
    ASSERT_TRUE(old.Open(dir.win(L"Dravo_0.mdb").c_str()));
    Exec(old, L"update RaftSlab set nMainRaftId = -2 where lID = 3");
  }
  MergeExistingFoundation(ctx);
  ASSERT_EQ(g_ExistingModel.rafts.size(), 3u);
  EXPECT_EQ(g_ExistingModel.rafts[2].nCeng, -1);
  EXPECT_EQ(g_ExistingModel.rafts[0].corners.size(), 4u);
}

TEST_F(CarryOver, WithoutAPreviousDatabaseNothingIsKept) {
  ASSERT_TRUE(DeleteFileW(dir.win(L"Dravo_0.mdb").c_str()));
  MergeExistingFoundation(ctx);
  EXPECT_EQ(ctx.nodes.size(), 4u);
  EXPECT_EQ(ctx.gridLines.size(), 4u);
  EXPECT_TRUE(g_ExistingModel.footings.empty());
  EXPECT_TRUE(g_ExistingModel.gridLines.empty());
  zorDAODatabase db;
  WriteAll(db);
  EXPECT_TRUE(Rows(db, L"select * from app_DJ", {L"nj"}).empty());
  EXPECT_TRUE(Rows(db, L"select * from RaftSlab", {L"lID"}).empty());
}

TEST_F(CarryOver, ADamagedPreviousDatabaseIsSaidAndMarked) {
  std::string log;
  headless::SetLogSink([&log](const std::wstring& line) { log += std::string(line.begin(), line.end()) + "\n"; });
  {
    std::filesystem::resize_file(dir.native() + "/Dravo_0.mdb", 3000);
  }
  MergeExistingFoundation(ctx);
  headless::SetLogSink({});
  EXPECT_TRUE(g_ExistingModel.unreadable);
  EXPECT_NE(log.find("Dravo_0.mdb"), std::string::npos);
  EXPECT_EQ(ctx.nodes.size(), 4u);
  // A readable one clears the mark.
  ASSERT_TRUE(CopyFileW(Template().c_str(), dir.win(L"Dravo_0.mdb").c_str(), FALSE));
  MergeExistingFoundation(ctx);
  EXPECT_FALSE(g_ExistingModel.unreadable);
}

// Without a column its readers need, every row would read 0 there (every cap on node 0): refused,
// the columns named. Checked on copies; the model held from the good file stays as read.
TEST_F(CarryOver, APreviousDatabaseWithoutANeededColumnIsSaidAndMarked) {
  using Missing = std::vector<std::pair<std::wstring, std::wstring>>;
  struct Case {
    const wchar_t* sql;
    Missing missing;
    const char* said;
  };
  const Case cases[] = {
      {L"alter table app_dais drop column nj", {{L"app_dais", L"nj"}}, "表\"app_dais\"缺少列\"nj\""},
      // Read per raft with a condition, and under a formatted name.
      {L"alter table RaftCornerPoint drop column ptx; alter table LoadsFuJia_Point drop column data9",
       {{L"LoadsFuJia_Point", L"data9"}, {L"RaftCornerPoint", L"ptx"}},
       "表\"LoadsFuJia_Point\"缺少列\"data9\"；表\"RaftCornerPoint\"缺少列\"ptx\""},
      // Older files have no "nType": their rows are of kind 0.
      {L"insert into ZiDingYi_Name (cName) values ('crane'); alter table ZiDingYi_Name drop column nType", {}, ""},
  };
  MergeExistingFoundation(ctx);
  ASSERT_FALSE(g_ExistingModel.unreadable);
  ASSERT_EQ(g_ExistingModel.caps.size(), 1u);
  const CString work = g_WorkPath;
  int n = 0;
  for (const Case& c : cases) {
    const std::wstring folder = dir.win(L"case" + std::to_wstring(n++));
    std::filesystem::create_directories(ToNativePath(folder));
    ASSERT_TRUE(CopyFileW(dir.win(L"Dravo_0.mdb").c_str(), (folder + L"\\Dravo_0.mdb").c_str(), FALSE));
    {
      zorDAODatabase db;
      ASSERT_TRUE(db.Open((folder + L"\\Dravo_0.mdb").c_str()));
      std::wstring all = c.sql;
      for (std::size_t at = 0, end; at < all.size(); at = end + 1) {
        end = std::min(all.find(L';', at), all.size());
        Exec(db, all.substr(at, end - at));
      }
    }
    const std::size_t caps = g_ExistingModel.caps.size(), nodes = ctx.nodes.size();
    const int capNode = g_ExistingModel.caps[0].node;
    EXPECT_EQ(MissingPreviousModelColumns(CString((folder + L"\\Dravo_0.mdb").c_str())), c.missing);
    ASSERT_EQ(g_ExistingModel.caps.size(), caps);
    EXPECT_EQ(g_ExistingModel.caps[0].node, capNode);
    EXPECT_EQ(ctx.nodes.size(), nodes);
    std::string log;
    headless::SetLogSink([&log](const std::wstring& line) { log += WideToUtf8(line) + "\n"; });
    g_WorkPath = CString(folder.c_str());
    MergeExistingFoundation(ctx);
    g_WorkPath = work;
    headless::SetLogSink({});
    EXPECT_EQ(g_ExistingModel.unreadable, !c.missing.empty());
    EXPECT_NE(log.find(c.said), std::string::npos) << log;
  }
}

TEST_F(CarryOver, OlderTemplatesGetNoPierKindAndNoRaftOutlineColumns) {
  MergeExistingFoundation(ctx);
  ASSERT_TRUE(CopyFileW(Template().c_str(), dir.win(L"old.mdb").c_str(), FALSE));
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(dir.win(L"old.mdb").c_str()));
  Exec(db, L"drop table DEF_ZD");
  Exec(db, L"create table DEF_ZD (ID counter primary key, x long, y long, h long, h1 long, lID long)");
  Exec(db, L"drop table RaftSlab");
  Exec(db,
       L"create table RaftSlab (ID counter primary key, idUp long, nCeng long, lID long, nMainRaftId long, "
       L"b_h double, thick long, BotElevat double, nDire long, padd double, padd_os double, FLD double, FLL double, "
       L"RfGrade long, RfLoad double, bRfPara long, RebarAngle double, EndH double, isBGAbs long, fk double, "
       L"amb double, amd double)");
  WritePierDefs(db);
  WriteRafts(db);
  EXPECT_EQ(Rows(db, L"select * from DEF_ZD", {L"x", L"lID"}), (R{{800, 1}}));
  EXPECT_EQ(Rows(db, L"select * from RaftSlab order by lID", {L"lID", L"thick"}), (R{{1, 500}, {2, 301}, {3, 0}}));
}

// The takeover of a model converted from SAP2000.
class TakeOver : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.native() + "/sap");
    std::filesystem::create_directories(dir.native() + "/proj");
    g_WorkPath = CString(dir.win(L"proj").c_str());
    g_strInstallDataFolder = CString((ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\").c_str());
    saved = g_DataSource;
    g_DataSource.SetFromThisSoft(48);
    g_DataSource.m_strFilePath = CString(dir.win(L"sap\\model.s2k").c_str());
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
  }
  void TearDown() override {
    headless::SetLogSink({});
    g_DataSource = saved;
    g_WorkPath.Empty();
  }
  void MakeSource() {
    ASSERT_TRUE(CopyFileW(Template().c_str(), dir.win(L"sap\\Dravo_0.mdb").c_str(), FALSE));
    zorDAODatabase src;
    ASSERT_TRUE(src.Open(dir.win(L"sap\\Dravo_0.mdb").c_str()));
    Exec(src, L"insert into node (X, Y, id_old) values (0, 0, 1), (5000, 0, 2), (5000, 4000, 3)");
    Exec(src, L"insert into iwag (nbg, ned, ngrid, lID) values (0, 1, -1, 0), (1, 2, -1, 1)");
    Exec(src, L"update ParaNums set Nums_Points_All = 3, Nums_Grid_Line = 2");
    Exec(src, L"insert into app_DJ (nj, kind) values (2, 9)");  // not a superstructure table
  }
  TempDir dir;
  JCData_DataSource saved;
  std::wstring log;
};

TEST_F(TakeOver, SuperstructureTablesAreReplacedAndTheFoundationStays) {
  MakeSource();
  ASSERT_TRUE(CopyFileW(Template().c_str(), dir.win(L"proj\\Dravo_0.mdb").c_str(), FALSE));
  {
    zorDAODatabase t;
    ASSERT_TRUE(t.Open(dir.win(L"proj\\Dravo_0.mdb").c_str()));
    Exec(t, L"insert into node (X, Y, id_old) values (1, 1, 7), (2, 2, 8)");
    Exec(t, L"update ParaNums set Nums_Points_All = 2");
    Exec(t, L"insert into app_DJ (nj, kind) values (1, 3)");
    Exec(t, L"insert into CalPara (strSecName, strName, strValue) values ('JcPara', 'fk', '150')");
    Exec(t, L"insert into RaftSlab (lID, thick) values (1, 500)");
  }
  TakeOverConvertedModel();
  zorDAODatabase t;
  ASSERT_TRUE(t.Open(dir.win(L"proj\\Dravo_0.mdb").c_str()));
  EXPECT_EQ(Rows(t, L"select * from node order by ID", {L"ID", L"X", L"Y", L"id_old"}),
            (R{{1, 0, 0, 1}, {2, 5000, 0, 2}, {3, 5000, 4000, 3}}));
  EXPECT_EQ(Rows(t, L"select * from iwag order by ID", {L"nbg", L"ned"}), (R{{0, 1}, {1, 2}}));
  EXPECT_EQ(Rows(t, L"select * from ParaNums", {L"Nums_Points_All", L"Nums_Grid_Line"}), (R{{3, 2}}));
  EXPECT_EQ(Rows(t, L"select * from app_DJ", {L"nj", L"kind"}), (R{{1, 3}}));
  EXPECT_EQ(Rows(t, L"select * from CalPara", {L"ID"}).size(), 1u);
  EXPECT_EQ(Rows(t, L"select * from RaftSlab", {L"thick"}), (R{{500}}));
}

TEST_F(TakeOver, AProjectWithoutDatabaseGetsOneFromTheTemplate) {
  MakeSource();
  TakeOverConvertedModel();
  zorDAODatabase t;
  ASSERT_TRUE(t.Open(dir.win(L"proj\\Dravo_0.mdb").c_str()));
  EXPECT_EQ(Rows(t, L"select * from node", {L"X"}).size(), 3u);
  EXPECT_TRUE(Rows(t, L"select * from app_DJ", {L"nj"}).empty());
}

TEST_F(TakeOver, AMissingConvertedDatabaseIsSaidAndChangesNothing) {
  TakeOverConvertedModel();
  EXPECT_NE(log.find(L"所选文件不存在"), std::wstring::npos);
  EXPECT_EQ(GetFileAttributesW(dir.win(L"proj\\Dravo_0.mdb").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TakeOver, NoConverterIsPartOfTheBuild) {
  EXPECT_FALSE(ImportSap2000Model());
  EXPECT_NE(log.find(L"未找到SAP2000接口模块"), std::wstring::npos);
}

// The superstructure's own foundation members go to the holder.
TEST(UpperFoundationMembersTest, DefinitionsOnceRaftsAndBeamsAtTheirStoreyElevation) {
  TempDir dir;
  fixtures::SuperstructureBuilder b;
  b.AddFBeamDef(500, 1000, 0, 0, 0, 0, 7);
  b.AddFBeamDef(500, 1000, 0, 0, 0, 0, 8);  // equal in its six section values: ignored
  b.AddFBeamDef(500, 1200, 0, 0, 0, 0, 9);
  b.AddFootDef(3, 1, 900, 900, 500, 300);
  b.AddFootDef(3, 1, 900, 900, 500, 300);
  b.AddFloor(1, 11);
  const int n1 = b.AddFloorNode(0, 0, 101), n2 = b.AddFloorNode(6000, 0, 102);
  const int g1 = b.AddFloorGrid(n1, n2, 201, 0);
  b.AddRaft(1, 400, -0.5, 1.5, 2.5, 3.5, {{0, 0}, {6000, 0}, {6000, 6000}});
  b.AddFBeamApp(9, 7, g1, -1.2, 25);
  qelcad::Reset();
  std::ofstream(dir.native() + "/proj.qel", std::ios::binary) << b.Text();
  qelSetPrjName(dir.win(L"proj").c_str());
  UpperFoundationMembers holder;
  ClassUpperImport ctx;
  ctx.holder = &holder;
  ReadUpperFoundationDefs(ctx);
  ASSERT_EQ(holder.fbeamDefs.size(), 2u);
  EXPECT_EQ(holder.fbeamDefs[1].h, 1200);
  ASSERT_EQ(holder.footDefs.size(), 1u);
  qelRedlyr(1);
  ReadUpperStoreyFoundations(ctx, 3000, 1);
  ASSERT_EQ(holder.mainSlabs.size(), 1u);
  const V_ClsData_RaftSlab& r = holder.mainSlabs[0];
  EXPECT_EQ(r.lID, 0);
  EXPECT_EQ(r.thick, 400);
  EXPECT_DOUBLE_EQ(r.BotElevat, 3.0 - 0.5);
  EXPECT_DOUBLE_EQ(r.amb, 99999.0);
  EXPECT_DOUBLE_EQ(r.padd, 99999.0);
  EXPECT_DOUBLE_EQ(r.padd_os, 1.5);
  EXPECT_DOUBLE_EQ(r.FLD, 2.5);
  EXPECT_DOUBLE_EQ(r.FLL, 3.5);
  ASSERT_EQ(r.corners.size(), 3u);
  EXPECT_DOUBLE_EQ(r.corners[2].pty, 6000);
  ASSERT_EQ(holder.fbeamApps.size(), 1u);
  EXPECT_DOUBLE_EQ(holder.fbeamApps[0].elevation, 3.0 - 1.2);
  EXPECT_EQ(holder.fbeamApps[0].ec, 25);
  EXPECT_EQ(holder.slabFloors, std::vector<int>{1});
  EXPECT_EQ(holder.beamFloors, std::vector<int>{1});
  qelcad::Reset();
}

}  // namespace carry_over_test
