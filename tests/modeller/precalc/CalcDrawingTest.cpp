// The exchange between the drawing and the calculation model on the footings example read into
// the drawing: footings with the project's values, definitions, new records collected after a
// calculation added some, the marks copied back, and the strip width code.
#include <gtest/gtest.h>

#include <filesystem>
#include <list>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/clsJcModelDb.h"
#include "entities/V_qelAppDJ.h"
#include "graphics/DrawingDatabase.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nInterfaceMgr.h"
#include "data/CalParaRecords.h"

namespace {

class CalcDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
    clsJcModelDb db;
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    data.AllocCalFootings(1, 1);
  }
  void TearDown() override {
    data.FreeCalFootings();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  TempDir dir;
  ClassCalData data;
};

TEST_F(CalcDrawing, FootingsAndDefinitionsOfTheDrawing) {
  int items = 0, defs = 0, ties = 0, tieDefs = 0;
  ASSERT_EQ(CountFootingAndTieBeamItems(items, defs, ties, tieDefs), 1);
  EXPECT_EQ(items, 4);
  EXPECT_EQ(defs, 1);
  g_JcPara.fk = 210;
  auto* first = BlockAs<V_qelAppDJ>((*GetMemberGroup(kKindDJ))[0]);
  ASSERT_NE(first, nullptr);
  first->rec.padd = 99998;  // kept: only values above 99998 are the project's
  ReadDrawingFootings();
  ReadDrawingFootingDefs();
  ASSERT_EQ(g_nCalFootings, 4);
  EXPECT_EQ(g_nCalDrawnFootings, 4);
  EXPECT_FLOAT_EQ(g_CalFootings[0].fk, 210.0f);
  EXPECT_FLOAT_EQ(g_CalFootings[0].padd, 99998.0f);
  EXPECT_EQ(g_CalFootings[0].kind, 1);
  EXPECT_EQ(g_CalFootings[0].node, 1);
  EXPECT_EQ(g_nCalFootingDefs, 1);
  EXPECT_EQ(g_CalFootingDefs[0].lid, 1);
  // Nothing new until a calculation appends footings.
  std::list<V_ClsData_App_DJ> fresh;
  EXPECT_EQ(CollectNewFootings(fresh), 0);
  CalFooting added = g_CalFootings[1];
  added.node = 4;  // the node's 0-based index
  added.ang = 90;
  added.mark = 2;
  g_CalFootings.push_back(added);
  ++g_nCalFootings;
  ASSERT_EQ(CollectNewFootings(fresh), 1);
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_EQ(fresh.front().idNode, (*GetMemberGroup(kKindNode))[4]);
  EXPECT_NEAR(fresh.front().ang, 3.14159265358979 / 2, 1e-6);
  EXPECT_EQ(fresh.front().fk, kProjectValue);
  // A new definition whose first step has no width is not collected.
  g_CalFootingDefs.push_back(CalFootingDef{});
  ++g_nCalFootingDefs;
  std::list<V_ClsData_Def_DJ> newDefs;
  EXPECT_EQ(CollectNewFootingDefs(newDefs), 0);
  // Marks go back into the drawing.
  g_CalFootings[2].mark = 1;
  MarkDrawnFootings();
  EXPECT_EQ(BlockAs<V_qelAppDJ>((*GetMemberGroup(kKindDJ))[2])->rec.nReserved, 1);
  EXPECT_EQ(g_nCalFootings, 4);
}

TEST_F(CalcDrawing, StripsAndTheirWidthCode) {
  std::list<V_ClsData_App_TJ> strips;
  g_nCalStrips = 0;
  EXPECT_EQ(CollectNewStrips(strips), 0);  // as many drawn as the model holds
  int bw1 = 0, wSpace = 0, bw2 = 0;
  DecodeStripWidths(12345678, bw1, wSpace, bw2);
  EXPECT_EQ(bw2, 1230);
  EXPECT_EQ(wSpace, 4560);
  EXPECT_EQ(bw1, 780);
}

}  // namespace
