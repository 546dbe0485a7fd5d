// Raft region records (kinds, names, outline, corner order) and the raft tables: regions with their
// corners and the derived zones round pits, post-cast strips and assist lines.
#include <gtest/gtest.h>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_Wall.h"
#include "data/clsJcModelDb.h"
#include "examples/ModelDbBuilder.h"
#include "platform/winapi/TempDir.h"
#include "w3n/w3nSerializeFilter.h"
#include "winapi/PathMap.h"

#include <cmath>
#include <string>

namespace {

V_ClsData_RaftSlab Region(int mainRaftId, int nCeng, int thick) {
  V_ClsData_RaftSlab r;
  r.nMainRaftId = mainRaftId;
  r.nCeng = nCeng;
  r.thick = thick;
  return r;
}

void AddCorner(V_ClsData_RaftSlab& r, double x, double y) {
  V_ClsData_CornerPoint c;
  c.ptx = x;
  c.pty = y;
  r.corners.push_back(c);
}

V_ClsData_RaftSlab Square(int mainRaftId, int nCeng, int thick, double x0, double y0, double side) {
  V_ClsData_RaftSlab r = Region(mainRaftId, nCeng, thick);
  AddCorner(r, x0, y0);
  AddCorner(r, x0 + side, y0);
  AddCorner(r, x0 + side, y0 + side);
  AddCorner(r, x0, y0 + side);
  return r;
}

TEST(RaftRegionRecord, KindsAndNames) {
  struct Case {
    int main, ceng, thick, type, kind;
    const wchar_t* name;
  } cases[] = {
      {-1, 3, 0, 0, 0, L"主板"},       {-2, 1, 0, 1, 1, L"防水板"},        {0, 1, 0, 3, 3, L"洞口"},
      {0, 1, 300, 2, 2, L"加厚区"},    {0, 2, 300, 2, 2, L"加厚区"},       {0, 3, 1500, 4, 4, L"电梯井"},
      {0, 3, 0, 4, 5, L"减薄区-底平"}, {0, 3, -200, 4, 6, L"减薄区-顶平\t"}, {0, 0, 500, -1, -1, L""},
  };
  for (const Case& c : cases) {
    const V_ClsData_RaftSlab r = Region(c.main, c.ceng, c.thick);
    EXPECT_EQ(r.GetRegionType(), c.type) << c.main << " " << c.ceng << " " << c.thick;
    EXPECT_EQ(r.GetRegionKind(), c.kind) << c.main << " " << c.ceng << " " << c.thick;
    EXPECT_EQ(std::wstring(r.GetRegionKindName()), c.name);
  }
  EXPECT_EQ(Region(0, 1, 0).GetThickClass(), 1);
  EXPECT_EQ(Region(0, 1, 300).GetThickClass(), 2);
}

TEST(RaftRegionRecord, OutlineAreaArcsAndCornerOrder) {
  V_ClsData_RaftSlab r = Square(-1, 0, 500, 0, 0, 2000);
  std::vector<zorPoint2D> pts;
  int n = 0;
  r.GetOutlineVertices(pts, n, 0.1);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(r.CountOutlineVertices(0.1), 4);
  EXPECT_DOUBLE_EQ(r.GetOutlineArea(0.1), 4e6);
  // The top edge as a half circle bulging upward about (1000, 2000): its points, the end not repeated.
  r.corners[2].rad = 1000;
  r.corners[2].cx = 1000;
  r.corners[2].cy = 2000;
  r.GetOutlineVertices(pts, n, 0.1);
  EXPECT_GT(n, 5);
  EXPECT_EQ(r.CountOutlineVertices(0.1), n);
  EXPECT_EQ(pts[2].x, 2000.0);
  // Corner 3 ends the arc once: the point before it is the arc's last inner point.
  EXPECT_EQ(pts[static_cast<std::size_t>(n - 1)].x, 0.0);
  EXPECT_EQ(pts[static_cast<std::size_t>(n - 1)].y, 2000.0);
  EXPECT_GT(pts[static_cast<std::size_t>(n - 2)].x, 1.0);
  EXPECT_GT(pts[static_cast<std::size_t>(n - 2)].y, 2000.0);
  // k chords inscribed in the half circle: (k / 2) r² sin(π / k) above the square.
  const int k = n - 3;
  EXPECT_NEAR(r.GetOutlineArea(0.1), 4e6 + k / 2.0 * 1e6 * std::sin(M_PI / k), 1e-3);
  r.corners[2].rad = 0;
  r.ReverseCorners();
  EXPECT_DOUBLE_EQ(r.GetOutlineArea(0.1), -4e6);
  EXPECT_EQ(r.corners[0].ptx, 0.0);
  EXPECT_EQ(r.corners[0].pty, 2000.0);
  r.RotateCorners(2);
  EXPECT_EQ(r.corners[0].ptx, 2000.0);
  EXPECT_EQ(r.corners[0].pty, 0.0);
  EXPECT_EQ(r.corners[3].pty, 2000.0);
  // Two low corners 0.0005 apart in y: the one further left wins although it is higher.
  V_ClsData_RaftSlab low = Region(-1, 0, 500);
  AddCorner(low, 100, 0.0);
  AddCorner(low, 50, 0.0005);
  AddCorner(low, 80, 900);
  double x = 0, y = 0;
  EXPECT_EQ(low.FindLowestCorner(x, y), 1);
  EXPECT_EQ(x, 50.0);
  EXPECT_EQ(y, 0.0005);
}

TEST(RaftRegionRecord, AssistLineStoredForm) {
  V_ClsData_AssistLine line;
  line.points = {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 1}};
  line.idRaft = w3nUniqueID(42);
  line.ww = 300;
  w3nSerializeMemory mem(true);
  line.Serialize(&mem);
  mem.SetToRead();
  std::int32_t count = 0;
  mem >> count;
  EXPECT_EQ(count, 3);
  double v[9];
  for (double& d : v) mem >> d;
  EXPECT_EQ(v[6], 1000.0);
  EXPECT_EQ(v[8], 1.0);
  w3nUniqueID id;
  long ww = 0;
  mem >> id >> ww;
  EXPECT_EQ(id, w3nUniqueID(42));
  EXPECT_EQ(ww, 300);
  mem.SetToRead();
  V_ClsData_RaftHJD back;
  back.points = {{9, 9, 9}};
  back.Serialize(&mem);
  EXPECT_EQ(back.points.size(), 3u);
  EXPECT_EQ(back.ww, 300);
}

TEST(RaftRegionRecord, EntityStoredFormByDataVersion) {
  V_qelAppRaft raft;
  raft.rec = Square(-1, 0, 600, 0, 0, 1000);
  raft.rec.RfGrade = 3;
  raft.rec.bRfPara = false;
  raft.rec.lOutB = 250;
  raft.rec.idUp = 17;
  w3nSerializeMemory mem(true);
  raft.Serialize(&mem);
  mem.SetToRead();
  V_qelAppRaft back;
  back.Serialize(&mem);
  EXPECT_EQ(back.rec.RfGrade, 3);
  EXPECT_FALSE(back.rec.bRfPara);
  EXPECT_EQ(back.rec.lOutB, 250);
  EXPECT_EQ(back.rec.idUp, 17);
  EXPECT_EQ(back.rec.corners.size(), 4u);
}

class RaftTables : public ::testing::Test {
 protected:
  void SetUp() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
    ASSERT_TRUE(b.Finish());
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
  }
  void TearDown() override {
    db.Close();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
  w3nUniqueID AddRaft(const V_ClsData_RaftSlab& r) {
    auto* raft = new V_qelAppRaft;
    raft->rec = r;
    return GetMemberGroup(kKindRaft, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(raft));
  }
  template <class T>
  void AddLine(int kind, const w3nUniqueID& raft, int ww, std::vector<zorPoint3D> points) {
    auto* line = new T;
    line->rec.idRaft = raft;
    line->rec.ww = ww;
    line->rec.points = std::move(points);
    GetMemberGroup(kind, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(line));
  }
  long Count(const wchar_t* sql) {
    zorDAORecordset rs(db.GetDatabase());
    EXPECT_TRUE(rs.Open(dbOpenDynaset, sql));
    return rs.GetRecordCount();
  }
  TempDir dir;
  clsJcModelDb db;
};

TEST_F(RaftTables, RegionsCornersAndTheZonesRoundPits) {
  V_ClsData_RaftSlab main = Square(-1, 0, 600, 0, 0, 12000);
  main.lID = 0;
  main.BotElevat = -1.6;
  main.fk = 180;
  const w3nUniqueID mainId = AddRaft(main);
  V_ClsData_RaftSlab two = Region(0, 1, 300);
  two.lID = 1;
  AddCorner(two, 0, 0);
  AddCorner(two, 100, 0);
  AddRaft(two);
  V_ClsData_RaftSlab pit = Square(0, 3, 1000, 2000, 2000, 2000);
  pit.lID = 2;
  pit.b_h = 1.0;
  pit.lOutB = 200;
  AddRaft(pit);
  V_ClsData_RaftSlab pit2 = Square(0, 3, 500, 8000, 8000, 1000);
  pit2.lID = 3;
  pit2.b_h = 0.5;
  AddRaft(pit2);
  // Column bottoms: -300 mm near the main slab's centroid, 0 far off (the first node).
  for (const double z : {0.0, -300.0}) {
    auto* node = new V_qelAppNode;
    node->rec.x = node->rec.y = z == 0.0 ? 30000.0 : 6100.0;
    node->rec.z = z;
    node->AddLinkedId(mainId);
    GetMemberGroup(kKindNode, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(node));
  }
  ASSERT_TRUE(db.WriteAll());

  // The two-corner region has no row; each pit adds its zone, numbered from 9999.
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from RaftSlab order by ID"));
  const long ids[] = {0, 2, 9999, 3, 10000};
  const long ceng[] = {0, 3, 2, 3, 2};
  ASSERT_EQ(rs.GetRecordCount(), 5);
  for (int i = 0; i < 5; ++i, rs.MoveNext()) {
    EXPECT_EQ(DbLong(rs, L"lID"), ids[i]);
    EXPECT_EQ(DbLong(rs, L"nCeng"), ceng[i]);
  }
  rs.MoveFirst();
  EXPECT_EQ(DbDouble(rs, L"BotElevat"), -1.6);
  EXPECT_EQ(DbDouble(rs, L"baseZ"), -300.0);
  rs.MoveNext();
  EXPECT_EQ(DbDouble(rs, L"baseZ"), -300.0);  // the pit takes its main slab's
  rs.MoveFirst();
  EXPECT_EQ(DbDouble(rs, L"fk"), 180.0);
  rs.Close();
  EXPECT_EQ(Count(L"select * from RaftCornerPoint where RaftID = 0"), 4);
  EXPECT_EQ(Count(L"select * from RaftCornerPoint where RaftID = 1"), 0);
  // The zone round the first pit: its outline moved out by 1000 × 1.0 + 200 = 1200 mm.
  zorDAORecordset zone(db.GetDatabase());
  ASSERT_TRUE(zone.Open(dbOpenDynaset, L"select * from RaftCornerPoint where RaftID = 9999 order by ID"));
  ASSERT_EQ(zone.GetRecordCount(), 4);
  EXPECT_NEAR(DbDouble(zone, L"ptx"), 800.0, 1e-9);
  EXPECT_NEAR(DbDouble(zone, L"pty"), 800.0, 1e-9);
  zone.MoveLast();
  EXPECT_NEAR(DbDouble(zone, L"ptx"), 800.0, 1e-9);
  EXPECT_NEAR(DbDouble(zone, L"pty"), 5200.0, 1e-9);
  zone.Close();
  // Second pit: 500 × 0.5 + 0 = 250 mm.
  zorDAORecordset zone2(db.GetDatabase());
  ASSERT_TRUE(zone2.Open(dbOpenDynaset, L"select * from RaftCornerPoint where RaftID = 10000 order by ID"));
  EXPECT_NEAR(DbDouble(zone2, L"ptx"), 7750.0, 1e-9);
  zone2.Close();

  // Read back: the regions with rows, not the derived zones; a second write gives the same rows.
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  db.ReadRaftSlab();
  ASSERT_EQ(GetGroupCount(kKindRaft), 3);
  const auto* first = BlockAs<V_qelAppRaft>((*GetMemberGroup(kKindRaft))[0]);
  EXPECT_EQ(first->rec.corners.size(), 4u);
  EXPECT_EQ(first->rec.fk, 180.0);
  EXPECT_EQ(BlockAs<V_qelAppRaft>((*GetMemberGroup(kKindRaft))[2])->rec.lID, 3);
  db.WriteRaftSlab();
  EXPECT_EQ(Count(L"select * from RaftSlab"), 5);
  EXPECT_EQ(Count(L"select * from RaftCornerPoint"), 20);
}

TEST_F(RaftTables, StripsAndAssistLinesNumberedAndLinked) {
  V_ClsData_RaftSlab main = Square(-1, 0, 600, 0, 0, 12000);
  main.lID = 5;
  const w3nUniqueID raft = AddRaft(main);
  V_ClsData_RaftSlab two = Region(-1, 0, 600);
  two.lID = 6;
  AddCorner(two, 0, 0);
  AddCorner(two, 100, 0);
  const w3nUniqueID small = AddRaft(two);
  AddLine<V_qelAppRaftHJD>(kKindHouJiaoDai, raft, 800, {{0, 6000, 0}, {6000, 6000, 0}, {12000, 6000, 0}});
  AddLine<V_qelAppRaftHJD>(kKindHouJiaoDai, small, 800, {{0, 0, 0}, {100, 0, 0}});  // region of two corners
  AddLine<V_qelAppRaftHJD>(kKindHouJiaoDai, raft, 1000, {{6000, 0, 0}, {6000, 12000, 0}});
  AddLine<V_qelAppAssistLine>(kKindAssistLine, small, 0, {{0, 0, 0}, {50, 0, 0}});
  AddLine<V_qelAppAssistLine>(kKindAssistLine, w3nUniqueID::ERR, 0, {{0, 0, 0}, {50, 0, 0}});
  ASSERT_TRUE(db.WriteAll());
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from HouJiaoDai order by ID"));
  ASSERT_EQ(rs.GetRecordCount(), 5);
  const long nn[] = {0, 0, 0, 1, 1};
  const long ww[] = {800, 800, 800, 1000, 1000};
  for (int i = 0; i < 5; ++i, rs.MoveNext()) {
    EXPECT_EQ(DbLong(rs, L"nn"), nn[i]);
    EXPECT_EQ(DbLong(rs, L"ww"), ww[i]);
    EXPECT_EQ(DbLong(rs, L"lID"), 5);
  }
  rs.Close();
  // The assist line needs its region only; one without a region is left out.
  EXPECT_EQ(Count(L"select * from AssistLine where lID = 6 and nn = 0"), 2);
  EXPECT_EQ(Count(L"select * from AssistLine"), 2);

  // A strip whose lID matches no region is read without a raft link.
  ASSERT_TRUE(db.GetDatabase()->Execute(L"insert into HouJiaoDai (xx, yy, ww, lID, nn) values (1, 2, 700, 77, 2)"));
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  db.ReadRaftSlab();
  db.ReadHouJiaoDai();
  db.ReadAssistLine();
  ASSERT_EQ(GetGroupCount(kKindHouJiaoDai), 3);
  const auto* strip = BlockAs<V_qelAppRaftHJD>((*GetMemberGroup(kKindHouJiaoDai))[0]);
  EXPECT_EQ(strip->rec.points.size(), 3u);
  EXPECT_EQ(strip->rec.ww, 800);
  EXPECT_EQ(strip->rec.idRaft, (*GetMemberGroup(kKindRaft))[0]);
  const auto* stray = BlockAs<V_qelAppRaftHJD>((*GetMemberGroup(kKindHouJiaoDai))[2]);
  EXPECT_EQ(stray->rec.idRaft, w3nUniqueID::ERR);
  EXPECT_EQ(stray->rec.ww, 700);
  EXPECT_EQ(GetGroupCount(kKindAssistLine), 1);
}

// Three grid lines along x from (0, y) to (6000, y): a 300 wall with haunches on both sides, a
// 400 × 1000 beam with its 1500 flange (half width 750, the larger of b and bb) with an eccentricity
// of 50 and a left haunch only, and a line with haunches but nothing on it. The lines lie at the
// raft's level: bottom −1600 mm plus its 600 thickness.
TEST_F(RaftTables, HaunchLinesOfGridLinesWithAWallOrBeam) {
  w3nDataBase* wd = w3nDbAdministrator::GetWorkingDataBase();
  V_ClsData_RaftSlab main = Square(-1, 0, 600, -1000, -1000, 20000);
  main.BotElevat = -1.6;
  const w3nUniqueID raft = AddRaft(main);
  auto def = [&](int kind, w3nDbBlock* block) { return GetDefinitionGroup(kind, true)->Append(wd->AddBlock(block)); };
  auto* left = new V_ClsData_Def_RaftY;
  left->B = 500;
  left->H = 300;
  auto* right = new V_ClsData_Def_RaftY;
  right->B = 600;
  right->H = 400;
  const w3nUniqueID l = def(kKindRaftY, left), r = def(kKindRaftY, right);
  auto* wallDef = new V_ClsData_Def_Wall;
  wallDef->lW = 300;
  auto* beamDef = new V_ClsData_Def_FBeam;
  beamDef->b = 400;
  beamDef->h = 1000;
  const w3nUniqueID wd0 = def(256, wallDef), bd0 = def(128, beamDef);
  for (int g = 0; g < 3; ++g) {
    auto* a = new V_qelAppNode;
    a->rec.y = 4000.0 * g;
    auto* b = new V_qelAppNode;
    b->rec.x = 6000;
    b->rec.y = 4000.0 * g;
    const w3nUniqueID na = GetMemberGroup(kKindNode, true)->Append(wd->AddBlock(a));
    const w3nUniqueID nb = GetMemberGroup(kKindNode, true)->Append(wd->AddBlock(b));
    auto* grid = new V_qelAppNet;
    grid->rec.idStart = na;
    grid->rec.idEnd = nb;
    grid->idRaft = raft;
    grid->SetHaunchId(g == 1 ? 1 : 0, l);
    if (g != 1) grid->SetHaunchId(2, r);
    const w3nUniqueID gid = GetMemberGroup(kKindGrid, true)->Append(wd->AddBlock(grid));
    if (g == 0) {
      auto* wall = new V_qelAppWall(256);
      wall->rec.idDef = wd0;
      wall->rec.idGrid = gid;
      grid->AddLinkedId(GetMemberGroup(256, true)->Append(wd->AddBlock(wall)));
    } else if (g == 1) {
      auto* beam = new V_qelAppFBeam;
      beam->rec.idDef = bd0;
      beam->rec.idGrid = gid;
      beam->rec.ec = 50;
      grid->AddLinkedId(GetMemberGroup(128, true)->Append(wd->AddBlock(beam)));
    }
  }
  ASSERT_TRUE(db.WriteAll());
  zorDAORecordset rs(db.GetDatabase());
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from RaftYInfo order by ID"));
  ASSERT_EQ(rs.GetRecordCount(), 3);
  struct Row {
    long dir;
    double y, b, h, offset;
  } rows[] = {{-1, 150, 500, 300, 150}, {1, -150, 600, 400, 150}, {-1, 4000 + 50 + 750, 500, 300, 750}};
  for (const Row& row : rows) {
    EXPECT_EQ(DbLong(rs, L"lDir"), row.dir);
    EXPECT_NEAR(DbDouble(rs, L"x1"), 0.0, 1e-9);
    EXPECT_NEAR(DbDouble(rs, L"x2"), 6000.0, 1e-9);
    EXPECT_NEAR(DbDouble(rs, L"y1"), row.y, 1e-9);
    EXPECT_NEAR(DbDouble(rs, L"y2"), row.y, 1e-9);
    EXPECT_EQ(DbDouble(rs, L"z1"), -1000.0);
    EXPECT_EQ(DbDouble(rs, L"z2"), -1000.0);
    EXPECT_EQ(DbDouble(rs, L"B"), row.b);
    EXPECT_EQ(DbDouble(rs, L"H"), row.h);
    EXPECT_EQ(DbDouble(rs, L"dOffsetL"), row.offset);
    rs.MoveNext();
  }
}

}  // namespace
