// Pile definitions and single piles in the model database, the calculated pile lengths copied back,
// and the pile definition's sizes, areas and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "examples/ModelDbBuilder.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"
#include "winapi/PathMap.h"

namespace {

// The kind decides which of B, H and topd enter the result. Sizes are in millimetres, while the
// expected area is in square metres and the expected length in millimetres. Kind 5 takes topd as a
// wall thickness: B 500 and topd 100 give radii 0.25 and 0.15.
TEST(PileDefinition, SizesAreasAndTexts) {
  struct Case {
    int kind, B, H, topd;
    double area;  // m², by hand
    int across;
  };
  const Case cases[] = {
      {2, 500, 0, 0, std::numbers::pi * 0.25 * 0.25, 500},                 // π × 0.25² = 0.19635
      {1, 400, 0, 0, 0.16, 400},                                            // 0.4²
      {5, 500, 0, 100, std::numbers::pi * (0.0625 - 0.0225), 500},          // π (0.25² − 0.15²) = 0.12566
      {7, 400, 300, 500, std::numbers::pi * 0.16 / 2 + std::numbers::pi * 0.09 / 2 + 0.7 * 0.5, 700},  // 0.7427
      {7, 400, 0, 500, std::numbers::pi * 0.16 / 2 + 0.4 * 0.5, 900},
      {-5, 500, 0, 100, std::numbers::pi * (0.0625 - 0.0225), 500},
      {0, 400, 0, 0, std::numbers::pi * 0.2 * 0.2, 400},  // the examples' piles: a round section
  };
  for (const Case& c : cases) {
    V_ClsData_Def_Pile d;
    d.kind = c.kind;
    d.B = c.B;
    d.H = c.H;
    d.topd = c.topd;
    EXPECT_NEAR(d.GetSectionArea(), c.area, 1e-12) << c.kind;
    EXPECT_EQ(d.GetTotalLength(), c.across) << c.kind;
  }
  V_ClsData_Def_Pile fresh;
  EXPECT_EQ(std::wstring(fresh.GetLabel().GetString()), L"水下冲(钻)孔桩,500,800");
  EXPECT_EQ(std::wstring(PileTypeName(-5).GetString()), L"预制砼管桩");
  // Only the kind changes, yet the last number goes from 800 to 300, so the label picks its fields
  // by kind.
  fresh.kind = 8;
  EXPECT_EQ(std::wstring(fresh.GetLabel().GetString()), L"锚杆,500,300(抗拔)");
  EXPECT_EQ(GetPileUnitWeight(8), 78.0);
  fresh.kind = 1;
  PropertyRows rows;
  fresh.GetPropertyRows(rows);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::wstring(rows[1].first.GetString()), L"桩边长(mm)");
}

TEST(PileDefinition, WeightFromVersion10024) {
  V_ClsData_Def_Pile src;
  src.weight = 78.0;
  src.nExtra = 4;
  w3nSerializeMemory mem(true);
  src.Serialize(&mem);
  mem.SetToRead();
  V_ClsData_Def_Pile old;
  g_nDataVersion = 10023;
  old.Serialize(&mem);
  // The version is a global, so it is restored before the checks; otherwise later tests would read
  // their data as the old format.
  g_nDataVersion = kCurrentDataVersion;
  EXPECT_EQ(old.weight, 25.0);
  EXPECT_EQ(old.nExtra, 4);
}

class PileTables : public ::testing::Test {
 protected:
  // The working database is shared by the whole process, so it is emptied before and after each
  // test. If the model file can't be built, the fatal assertion makes GoogleTest skip the test
  // body.
  void SetUp() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
  }
  void TearDown() override { w3nDbAdministrator::GetWorkingDataBase()->Clear(); }
  CString path() const { return CString(dir.win(L"Dravo_0.MDB").c_str()); }
  static w3nUniqueID AddPile(double x, double y, const w3nUniqueID& def) {
    auto* p = new V_qelAppPile;
    p->rec.x = x;
    p->rec.y = y;
    p->rec.idDef = def;
    return GetMemberGroup(kKindPile, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(p));
  }
  TempDir dir;
};

// The references are crossed on purpose: the first pile uses the second definition and the second
// pile the first. Matching by order alone would give the first pile B 500 instead of 400.
TEST_F(PileTables, DefinitionsAndSinglePilesReadBack) {
  w3nDataBase* wd = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup* defs = GetDefinitionGroup(kKindPile, true);
  auto* a = new V_ClsData_Def_Pile;
  auto* b = new V_ClsData_Def_Pile;
  b->kind = 1;
  b->B = 400;
  b->F1 = 400.0;
  const w3nUniqueID ida = defs->Append(wd->AddBlock(a));
  const w3nUniqueID idb = defs->Append(wd->AddBlock(b));
  AddPile(0, 0, idb);
  AddPile(1500, 0, ida);
  GetMemberGroup(kKindPile)->Append(wd->AddBlock(new V_qelAppPile));  // length 12, no definition
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  db.WriteDefPile();
  db.WriteAppPile();
  // Emptied so that whatever is found below came from the file. The ids taken before this point no
  // longer serve, so the piles are checked through their new idDef.
  wd->Clear();
  db.ReadDefPiles();
  db.ReadSinglePiles();
  const w3nDbGroup* piles = GetMemberGroup(kKindPile);
  ASSERT_EQ(piles->GetCount(), 3);
  const auto* p0 = BlockAs<V_qelAppPile>((*piles)[0]);
  const auto* d0 = BlockAs<V_ClsData_Def_Pile>(p0->rec.idDef);
  ASSERT_NE(d0, nullptr);
  EXPECT_EQ(d0->B, 400);
  EXPECT_EQ(d0->F1, 400.0);
  EXPECT_EQ(BlockAs<V_qelAppPile>((*piles)[1])->rec.nDefNo, 0);
  // Index 0 is a real definition, so a pile without one must come back as ERR and not as the
  // first.
  EXPECT_EQ(BlockAs<V_qelAppPile>((*piles)[2])->rec.idDef, w3nUniqueID::ERR);
  db.Close();
}

// An index counts only if the row's position agrees with that pile; otherwise the pile is sought
// by position, and a row matching none is dropped.
TEST_F(PileTables, CalculatedLengthsByIndexElseByPosition) {
  AddPile(0, 0, w3nUniqueID::ERR);
  AddPile(1000, 0, w3nUniqueID::ERR);
  AddPile(2000, 0, w3nUniqueID::ERR);
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path(), 0), 1);
  db.WriteAppPile();
  // Rows as the length calculation leaves them: the second row now names the third pile's place,
  // the third a place where no pile stands.
  ASSERT_TRUE(db.GetDatabase()->Execute(L"update app_Pile set idaispilelen = 18 where x = 0"));
  ASSERT_TRUE(db.GetDatabase()->Execute(L"update app_Pile set idaispilelen = 21, x = 2000 where x = 1000"));
  // After the previous update two rows have x = 2000; the untouched length of 12 singles out the
  // third pile's own row.
  ASSERT_TRUE(db.GetDatabase()->Execute(L"update app_Pile set idaispilelen = 30, x = 5000 where x = 2000 and idaispilelen = 12"));
  db.ReadPilePileLen();
  const w3nDbGroup* piles = GetMemberGroup(kKindPile);
  EXPECT_EQ(BlockAs<V_qelAppPile>((*piles)[0])->rec.dLength, 18.0);
  EXPECT_EQ(BlockAs<V_qelAppPile>((*piles)[1])->rec.dLength, 12.0);  // its row went elsewhere
  // The second row's 21 arrives by position. The third row's 30 is not taken although its index
  // names this pile, because its x is 5000.
  EXPECT_EQ(BlockAs<V_qelAppPile>((*piles)[2])->rec.dLength, 21.0);
  db.Close();
}

}  // namespace
