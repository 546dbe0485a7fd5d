#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"
#include <unistd.h>

#include <filesystem>
#include <string>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "examples/ModelDbBuilder.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace {

namespace fs = std::filesystem;

std::wstring Template() {
  const char* bin = std::getenv("VEZA_BIN_DIR");
  return ToWindowsPath(fs::absolute(fs::path(bin ? bin : "bin") / "qeljc" / "ZIZAZEDU.mdb").string());
}

int Count(zorDAODatabase& db, const wchar_t* sql) {
  zorDAORecordset rs(&db);
  rs.Open(dbOpenDynaset, sql);
  return rs.GetRecordCount();
}

}  // namespace

// The member helpers write the rows the tables' writers would, with their numbering rules:
// a model of four nodes on a 6 m square with one member of each kind on the grid lines.
TEST(ModelDbBuilder, MembersFollowTheTableConventions) {
  const fs::path file = veza_test::PrivateTemp() / ("veza_builder_" + std::to_string(::getpid()) + ".mdb");
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(Template(), ToWindowsPath(file.string())));
    for (auto [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}, {6000.0, 6000.0}, {0.0, 6000.0}}) b.AddNode(x, y);
    const int axis = b.AddAxis(0, 1, L"A");
    for (int g = 0; g < 4; ++g) b.AddGridLine(g, (g + 1) % 4, axis);
    EXPECT_EQ(b.AddBeam(0, b.AddBeamDef(500, 1200, 1500, 300, 200), -2.0), 0);
    EXPECT_EQ(b.AddTieBeam(1, b.AddTieBeamDef(300, 600), -1.0), 0);
    const int strip = b.AddStripFootingDef(1200, 400);
    EXPECT_EQ(strip, 1);  // strip-footing definitions count from 1
    b.AddStripFooting(2, strip, -1.2);
    const int pileDef = b.AddPileDef(600, 2000.0);
    EXPECT_EQ(pileDef, 0);
    b.AddPile(3000.0, 3000.0, pileDef, 15.0);
    const int raft = b.AddRaft(500, -1.0, {{-500, -500}, {6500, -500}, {6500, 6500}, {-500, 6500}});
    const int zone = b.AddRaftRegion(raft, 1, 300, -1.3, {{2000, 2000}, {4000, 2000}, {4000, 4000}, {2000, 4000}});
    EXPECT_EQ(zone, raft + 1);
    EXPECT_EQ(b.AddPostCastStrip(raft, 800, {{3000, -500}, {3000, 6500}}), 0);
    EXPECT_EQ(b.AddPostCastStrip(raft, 800, {{-500, 3000}, {1000, 3000}, {6500, 3000}}), 1);
    b.SetExtraNodeLoad(2, {10, 1, 2, 0, 0, 5, 0, 0, 0, 0});
    b.SetExtraGridLoad(3, {20, 0, 4, 0, 0, 0});
    b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::Live, 1.0}});
    ASSERT_TRUE(b.Finish());
  }
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(ToWindowsPath(file.string()).c_str()));
  struct Case {
    const wchar_t* sql;
    int rows;
  };
  const Case cases[] = {
      // Beams span their grid line's nodes; "jcAdd" is left to the default 0.
      {L"select * from app_fbeam where nbg = 0 and ned = 1 and ngrid = 0 and kind = 0 and jcAdd = 0", 1},
      {L"select * from DEF_fbeam where lID = 0 and b = 500 and bb = 1500", 1},
      {L"select * from app_LL where nbg = 1 and ned = 2 and ngrid = 1 and kind = 0 and iHinge = 0", 1},
      {L"select * from DEF_LL where lID = 0 and B = 300 and H = 600", 1},
      {L"select * from app_tj where nbg = 2 and ned = 3 and ngrid = 2 and kind = 1", 1},
      {L"select * from DEF_TJ where lID = 1 and kind = 2 and b = 1200 and h = 400", 1},
      // A single pile is a row with DaisFlag -1.
      {L"select * from app_Pile where daisflag = -1 and kind = 0 and idaispilelen = 15", 1},
      // The thickened zone hangs under the main slab by its number.
      {L"select * from RaftSlab where nMainRaftId = -1 and lID = 0", 1},
      {L"select * from RaftSlab where nMainRaftId = 0 and lID = 1 and nCeng = 1 and thick = 300", 1},
      {L"select * from RaftCornerPoint where RaftID = 1", 4},
      // Post-cast strips: one row per vertex, numbered from 0, linked to the raft's lID.
      {L"select * from HouJiaoDai where nn = 0 and lID = 0", 2},
      {L"select * from HouJiaoDai where nn = 1 and lID = 0 and ww = 800", 3},
      // Additional loads: rows only for the node and the grid line that have them.
      {L"select * from LoadsFuJia_Point where lID = 2 and data0 = 10 and data5 = 5 and mark0 = 0", 1},
      {L"LoadsFuJia_Point", 1},
      {L"select * from LoadsFuJia_Line where lID = 3 and data0 = 20 and data2 = 4", 1},
      {L"LoadsFuJia_Line", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Count(db, c.sql), c.rows) << WideToUtf8(c.sql);
  db.Close();
  fs::remove(file);
}
