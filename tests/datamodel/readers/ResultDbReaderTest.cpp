// Design-result database reader: list texts, version gate, parameters, rooms and raft tables.
#include <gtest/gtest.h>

#include <fstream>

#include "ReaderProject.h"
#include "examples/ResultDbBuilder.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivRoom.h"
#include "members/JCDijiCap.h"
#include "members/JCRoomSlab.h"
#include "model/JCCalPara.h"
#include "readers/JCSQLiteDB.h"
#include "results/JCRaftResult.h"

using fixtures::ResultDbBuilder;
namespace fs = std::filesystem;

TEST(ResultDbLists, NumberTextsToLists) {
  struct Case {
    const wchar_t* text;
    std::vector<double> doubles;
    std::vector<int> ints;
  };
  const Case cases[] = {
      {L"12.5,-0.25,7,", {12.5, -0.25, 7.0}, {125, -25, 7}},
      {L"3,4", {3.0}, {3}},  // text after the last comma is dropped
      {L"", {}, {}},
      {L"5,,6,", {5.0, 6.0}, {5, 6}},  // an empty item gives nothing
      {L"1200.000,-0.500,", {1200.0, -0.5}, {1200000, -500}},
  };
  for (const Case& c : cases) {
    std::vector<double> d = {99.0};
    std::vector<int> i = {99};
    ParseDoubleList(d, c.text);
    ParseIntList(i, c.text);
    ASSERT_EQ(d.size(), c.doubles.size()) << c.text;
    for (size_t k = 0; k < d.size(); ++k) EXPECT_NEAR(d[k], c.doubles[k], 1e-12) << c.text;
    // The integer list takes no decimal point: "12.5" reads as the digits 125.
    EXPECT_EQ(i, c.ints) << c.text;
  }
}

TEST(ResultDbVersion, OldStampIsRefusedShownAndDeleted) {
  for (int stamp : {20190128, 20190129, 0}) {
    ReaderProject project("result-version");
    ResultDbBuilder b(ResultDbBuilder::Results);
    b.SetStamp(stamp);
    ASSERT_TRUE(b.Write(project.AuditWin("dravo_1.vdb")));
    JCAuditModel model;
    ReaderProject::AddRafts(model, 1);
    const bool accepted = stamp >= 20190129;
    EXPECT_EQ(model.ReadResultDb(), accepted ? 0 : 1) << stamp;
    EXPECT_EQ(fs::exists(project.Audit("dravo_1.vdb")), accepted) << stamp;
    EXPECT_EQ(project.LogCount(L"工程校审文件版本低于于计算数据版本，无法读取!"), accepted ? 0 : 1) << stamp;
  }
  // A damaged copy (not a database) is named as damaged, never as old.
  {
    ReaderProject project("result-version-damaged");
    fs::create_directories(project.Audit("dravo_1.vdb").parent_path());
    std::ofstream(project.Audit("dravo_1.vdb"), std::ios::binary) << std::string(4096, 'x');
    JCAuditModel model;
    ReaderProject::AddRafts(model, 1);
    EXPECT_EQ(model.ReadResultDb(), 1);
    EXPECT_FALSE(fs::exists(project.Audit("dravo_1.vdb")));
    EXPECT_EQ(project.LogCount(L"工程校审文件dravo_1.vdb已损坏，无法读取!"), 1);
    EXPECT_EQ(project.LogCount(L"版本低于"), 0);
  }
  // No file: refused without a box.
  ReaderProject project("result-version-missing");
  JCAuditModel model;
  EXPECT_EQ(model.ReadResultDb(), 1);
  EXPECT_EQ(project.LogCount(L"版本低于"), 0);
}

TEST(ResultDbParameters, MissingRowsLeaveTheModelReadersValues) {
  ReaderProject project("result-parameters");
  ResultDbBuilder b(ResultDbBuilder::Results);
  b.AddRow(L"tblAllCalPara", {2, 3, std::wstring(L"istander")});
  b.AddRow(L"tblAllCalPara", {14, 1.1, std::wstring(L"Safety")});
  b.AddRow(L"tblAllCalPara", {20, 1, std::wstring(L"FsbNoDeadLive")});
  b.AddRow(L"tblAllCalPara", {22, 0, std::wstring(L"NoFsbImpact")});
  b.AddRow(L"tblAllCalPara", {40, 1.2, std::wstring(L"dPileImportant")});
  ASSERT_TRUE(b.Write(project.AuditWin("dravo_1.vdb")));
  JCAuditModel model;
  JCCalPara& p = *model.GetBaseModel()->m_pCalPara;
  p.Elev_OutRoom = -0.45;   // no row 10: the analysis never writes it
  p.SetDiLiangOverLap(0);   // no row 24
  p.SetNoFsbImpact(1);      // row 22 = 0 clears it
  p.nCengZaiLi = 1;         // no row 3
  ASSERT_EQ(model.ReadResultDb(), 0);
  EXPECT_EQ(p.istander, 3);
  EXPECT_FLOAT_EQ(p.Safety, 1.1f);
  EXPECT_EQ(p.IsFsbNoDeadLive(), 1);
  EXPECT_EQ(p.IsNoFsbImpact(), 0);
  EXPECT_DOUBLE_EQ(p.m_dPileImportance, 1.2);
  EXPECT_DOUBLE_EQ(p.Elev_OutRoom, -0.45);
  EXPECT_EQ(p.IsDiLiangOverLap(), 0);
  EXPECT_EQ(p.nCengZaiLi, 1);
}

TEST(ResultDbRaftTables, RowsGoToTheirRaftInRowOrderAndStrangersAreSkipped) {
  ReaderProject project("result-raft");
  ResultDbBuilder b(ResultDbBuilder::Results);
  for (int r = 0; r < 3; ++r)
    b.AddRow(L"tblZivRoom", {10 + r, 0.1 * r, ResultDbBuilder::IntBlob({0, 1, 2}), ResultDbBuilder::IntBlob({5, 6})});
  // Rooms 0-2 of raft 1 (SubRaftID -1, MainRaftID 1); a row of sub-region 1 under main raft 7; a row
  // naming raft 9, which the model lacks.
  for (int r = 0; r < 3; ++r)
    b.AddRow(L"tblRaft_Moment_Room", {r, 1, -1, 400.0, 100.0 + r, 200.0, 300.0, 400.0, 1.0, 2.0, 3.0, 4.0});
  b.AddRow(L"tblRaft_Moment_Grid", {4, 7, 1, 400.0, 11.0, 12.0, 13.0, 14.0});
  b.AddRow(L"tblRaft_Moment_Column", {2, 9, -1, 400.0, 21.0, 22.0});
  b.AddRow(L"tblRaft_Punch", {0, 1, 3, 0, 2, 0.982, 0});
  b.AddRow(L"tblRaft_Punch", {1, 1, 4, 2, 5, 1.25, 1});
  b.AddRow(L"tblRaft_Punch", {2, 9, 4, 2, 5, 0.10, 1});
  b.AddRow(L"tblFsb_Punch", {0, 0, 6, 6, 1, 0.8, 0});
  b.AddRow(L"tblRaft_Compress", {0, 1, 2, 1, 3, 1500.0, 2.25, 1});
  b.AddRow(L"tblRaft_DijiCZL", {1, 180.0, 3, 210.0, std::wstring(L"FALSE"), 3, 205.0, std::wstring(L"TRUE"), 225.0});
  b.AddRow(L"tblRaft_Settle", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 180.0, 4, 1});
  b.AddRow(L"tblRaft_HT", {1, 12.0, 40.0, 2});
  b.AddRow(L"tblCenterCheck_Raft", {1, 9000.0, 0.0, 0.0, 0.3, 457.33, 196.0, 1.286});
  b.AddRow(L"tblRaft_Load", {1, 0.0, 0.0, std::wstring(L"9000.000,8000.000,"), std::wstring(L"-1.500,"),
                             std::wstring(L""), std::wstring(L"2.000,"), std::wstring(L"3.000,"), 5});
  ASSERT_TRUE(b.Write(project.AuditWin("dravo_1.vdb")));

  JCAuditModel model;
  ReaderProject::AddRafts(model, 2);
  JCBaseModel& base = *model.GetBaseModel();
  for (int n = 0; n < 3; ++n) {  // room corners (0, 0), (6000, 0), (6000, 6000)
    auto* node = new JCZivNode();
    node->SetIndex(n);
    node->SetPos(n == 0 ? 0.0 : 6000.0, n == 2 ? 6000.0 : 0.0, 0.0);
    base.m_ZivNodeArray.Add(node);
  }
  ASSERT_EQ(model.ReadResultDb(), 0);
  const JCRaftResult& r0 = base.m_RaftArray[0]->Result();
  const JCRaftResult& r1 = base.m_RaftArray[1]->Result();

  ASSERT_EQ(base.m_ZivRoomArray.GetSize(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(base.m_ZivRoomArray[i]->m_nIndex, i);  // by row, not by the ID column
    EXPECT_EQ(base.m_ZivRoomArray[i]->m_aNodes.GetSize(), 3);
    EXPECT_EQ(base.m_ZivRoomArray[i]->m_aGrids.GetSize(), 2);
    EXPECT_EQ(base.m_ZivRoomArray[i]->m_nRoomSlab, i);
  }
  EXPECT_DOUBLE_EQ(base.m_ZivRoomArray[2]->m_dAngle, 0.2);
  EXPECT_NEAR(base.m_ZivRoomArray[0]->m_ptCenter.x, 4000.0, 1e-6);  // barycentre of the triangle
  EXPECT_NEAR(base.m_ZivRoomArray[0]->m_ptCenter.y, 2000.0, 1e-6);
  // Three room rows for raft 1: three entries in each list and slab indexes 0, 1, 2.
  ASSERT_EQ(r1.m_roomMoments.RoomID.size(), 3u);
  EXPECT_EQ(r1.m_roomMoments.Asux, (std::vector<double>{100.0, 101.0, 102.0}));
  EXPECT_EQ(r1.m_roomMoments.AsdyMid, (std::vector<double>{4.0, 4.0, 4.0}));
  ASSERT_EQ(base.m_RoomSlabArray.GetSize(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(base.m_RoomSlabArray[i]->m_nIndex, i);
  // SubRaftID 1 goes to raft 1 whatever MainRaftID holds; raft 9 does not exist: skipped.
  EXPECT_EQ(r1.m_gridMoments.GridID, (std::vector<int>{4}));
  EXPECT_TRUE(r0.m_columnMoments.ColumnID.empty());
  EXPECT_TRUE(r1.m_columnMoments.ColumnID.empty());
  // Punching in row order; the waterproof-slab table fills its own list.
  ASSERT_EQ(r1.m_punch.size(), 2u);
  EXPECT_EQ(r1.m_punch[0].PunchID, 3);
  EXPECT_DOUBLE_EQ(r1.m_punch[0].RS, 0.982);
  EXPECT_EQ(r1.m_punch[1].PunchType, 2);
  EXPECT_EQ(r1.m_punch[1].Comb, 5);
  EXPECT_EQ(r1.m_punch[1].bLambda, 1);
  EXPECT_TRUE(r0.m_punch.empty());
  ASSERT_EQ(r0.m_fsbPunch.size(), 1u);
  EXPECT_DOUBLE_EQ(r0.m_fsbPunch[0].RS, 0.8);
  // Compression keeps R/S of column 6, not the force of column 5.
  ASSERT_EQ(r1.m_compress.size(), 1u);
  EXPECT_DOUBLE_EQ(r1.m_compress[0].RS, 2.25);
  EXPECT_EQ(r1.m_compress[0].Notes, 1);
  EXPECT_EQ(r1.m_compress[0].Type, 1);
  // Soil: fd into the capacity, flags copied as they stand, empty columns as empty texts.
  EXPECT_DOUBLE_EQ(base.m_RaftArray[1]->DijiCap().m_fa, 180.0);
  EXPECT_DOUBLE_EQ(base.m_RaftArray[1]->DijiCap().m_faE, 225.0);
  EXPECT_DOUBLE_EQ(r1.m_soil.pkavg, 210.0);
  EXPECT_EQ(r1.m_soil.AVG, CString(L"FALSE"));
  EXPECT_EQ(r1.m_soil.MAX, CString(L"TRUE"));
  EXPECT_TRUE(r1.m_soil.AVGE.IsEmpty());
  // Settlement and rebound fill one block.
  EXPECT_DOUBLE_EQ(r1.m_settle.s, 180.0);
  EXPECT_EQ(r1.m_settle.PileNum, 4);
  EXPECT_EQ(r1.m_settle.Notes, 1);
  EXPECT_DOUBLE_EQ(r1.m_settle.sc_p, 40.0);
  EXPECT_EQ(r1.m_settle.NotesHT, 2);
  EXPECT_DOUBLE_EQ(r1.m_centre.e, 0.3);
  EXPECT_DOUBLE_EQ(r1.m_centre.W, 457.33);
  EXPECT_DOUBLE_EQ(r1.m_centre.A, 196.0);
  EXPECT_EQ(r1.m_load.N, (std::vector<double>{9000.0, 8000.0}));
  EXPECT_TRUE(r1.m_load.My.empty());
  EXPECT_EQ(r1.m_load.Notes, 5);
}

TEST(ResultDbRaftTables, DamagedFileFailsTheRead) {
  ReaderProject project("result-damaged");
  ResultDbBuilder b(ResultDbBuilder::Results);
  b.OmitTable(L"tblRaft_Punch");
  ASSERT_TRUE(b.Write(project.AuditWin("dravo_1.vdb")));
  JCAuditModel model;
  ReaderProject::AddRafts(model, 1);
  EXPECT_NE(model.ReadResultDb(), 0);
}
