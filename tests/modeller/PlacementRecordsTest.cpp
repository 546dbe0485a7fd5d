// Placement records through the platform's memory filter: version gates, the old cap axes and the
// pile comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classlib/CException.h"
#include "data/V_ClsData_App.h"
#include "import/blockSuperPile.h"
#include "platform/winapi/TempDir.h"
#include "w3n/w3nDbBlock.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

namespace {

// Writes src at the current version, reads it into dst as a file of data version `version`.
template <class R>
void RoundTrip(R& src, R& dst, std::uint32_t version) {
  g_nDataVersion = kCurrentDataVersion;
  w3nSerializeMemory mem(true);
  src.Serialize(&mem);
  mem.SetToRead();
  g_nDataVersion = version;
  dst.Serialize(&mem);
  g_nDataVersion = kCurrentDataVersion;
}

// A stream as an older version wrote it: the values of that version only.
std::vector<unsigned char> OldColumnStream(bool withIdUp) {
  w3nSerializeMemory mem(true);
  w3nUniqueID def(7, 2), pier = w3nUniqueID::ERR, node(3, 0);
  mem << def << pier << node << 10.0 << 20.0 << 0.0 << 0.5 << 1.2;
  if (withIdUp) mem << static_cast<long>(41);
  return mem.Bytes();
}

TEST(PlacementRecords, ColumnIdUpFromVersion10017) {
  for (std::uint32_t version : {10016u, 10017u}) {
    w3nSerializeMemory in(OldColumnStream(version >= 10017));
    V_ClsData_App_Column c;
    g_nDataVersion = version;
    c.Serialize(&in);
    g_nDataVersion = kCurrentDataVersion;
    EXPECT_EQ(c.idUp, version >= 10017 ? 41 : 0) << version;
    EXPECT_EQ(in.Position(), in.Bytes().size()) << version;  // every stored byte read
    EXPECT_EQ(c.idDef.GetSave(), 2);
    EXPECT_DOUBLE_EQ(c.hgh, 1.2);
  }
}

TEST(PlacementRecords, CapEccentricityOfOldFilesTurnedIntoPlanAxes) {
  V_ClsData_App_Dais src;
  src.ang = std::numbers::pi / 2;
  src.ex = 100;
  src.ey = 0;
  src.fk_dd = 1.5;
  // Before 10013: ex 100 along π/2 → plan (0, 100).
  V_ClsData_App_Dais old;
  RoundTrip(src, old, 10012);
  EXPECT_NEAR(old.ex, 0.0, 1e-9);
  EXPECT_NEAR(old.ey, 100.0, 1e-9);
  V_ClsData_App_Dais now;
  RoundTrip(src, now, 10013);
  EXPECT_DOUBLE_EQ(now.ex, 100.0);
  EXPECT_DOUBLE_EQ(now.ey, 0.0);
  EXPECT_DOUBLE_EQ(now.fk_dd, 1.5);
}

TEST(PlacementRecords, WallFieldsByVersion) {
  V_ClsData_App_Entity_Wall src;
  src.ndist_bg = 300;
  src.nlen_hole = 900;
  src.nStyle = 1;
  src.ez = -50;
  // A file of version 10004 holds nStyle but neither the opening nor ez.
  w3nSerializeMemory mem(true);
  V_ClsData_App_Entity_L line;
  line.Serialize(&mem);
  std::int32_t style = 1;
  mem.Write(&style, 4);
  mem.SetToRead();
  V_ClsData_App_Entity_Wall w;
  g_nDataVersion = 10004;
  w.Serialize(&mem);
  g_nDataVersion = kCurrentDataVersion;
  EXPECT_EQ(w.ndist_bg, 0);
  EXPECT_EQ(w.nlen_hole, 0);
  EXPECT_EQ(w.nStyle, 1);
  EXPECT_EQ(w.ez, 0);
  V_ClsData_App_Entity_Wall all;
  RoundTrip(src, all, kCurrentDataVersion);
  EXPECT_EQ(all.ndist_bg, 300);
  EXPECT_EQ(all.nlen_hole, 900);
  EXPECT_EQ(all.ez, -50);
}

TEST(PlacementRecords, BeamForcesResetOnRead) {
  V_ClsData_App_FBeam src;
  src.fl_njl = 5;
  src.idUp = 12;
  V_ClsData_App_FBeam dst;
  RoundTrip(src, dst, kCurrentDataVersion);
  EXPECT_EQ(dst.fl_njl, 0.0);
  EXPECT_EQ(dst.idUp, 12);
}

TEST(PlacementRecords, PileComparison) {
  V_ClsData_App_Pile a;
  a.x = 1000;
  a.y = 2000;
  struct Case {
    double dx;
    int dNik;
    double dLength;
    bool same;
  };
  const Case cases[] = {{4, 0, 0, true}, {6, 0, 0, false}, {0, 1, 0, false}, {0, 0, 0.02, false}, {0, 0, 0.005, true}};
  for (const Case& c : cases) {
    V_ClsData_App_Pile b = a;
    b.x += c.dx;
    b.NIK += c.dNik;
    b.dLength += c.dLength;
    EXPECT_EQ(a.IsSame(b), c.same) << c.dx << " " << c.dNik << " " << c.dLength;
  }
  V_ClsData_App_Pile other = a;
  other.idDef = w3nUniqueID(5);
  EXPECT_FALSE(a.IsSame(other));
  EXPECT_TRUE(a.IsSameKind(other));  // cap-definition piles compare by definition number
  EXPECT_DOUBLE_EQ(a.dLength, 12.0);
  EXPECT_EQ(a.nDefNo, 1);
  V_ClsData_App_DJ dj;
  EXPECT_DOUBLE_EQ(dj.dBotElevat, -2.0);
  EXPECT_DOUBLE_EQ(dj.hsoil_dd, 99999.0);
}

TEST(PlacementRecords, ShortStreamRaisesArchiveException) {
  w3nSerializeMemory in(std::vector<unsigned char>(6, 0));
  V_ClsData_App_Pile p;
  g_nDataVersion = kCurrentDataVersion;
  EXPECT_THROW(
      {
        try {
          p.Serialize(&in);
        } catch (CException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
}

// The model checks' pile block is read back from a model file by its registered class name.
TEST(PlacementRecords, SuperPileBlockReadBackFromAModelFile) {
  TempDir dir;
  w3nDataBase db;
  auto* block = new blockSuperPile;
  EXPECT_EQ(block->value, 0);
  block->pile.x = 1500.0;
  block->pile.dLength = 18.0;
  block->value = 7;
  const w3nUniqueID id = db.AddBlock(block);
  std::wstring error;
  ASSERT_TRUE(db.SaveFile(dir.win(L"m.qlc"), error)) << error;
  w3nDataBase back;
  ASSERT_TRUE(back.OpenFile(dir.win(L"m.qlc"), error)) << error;
  const auto* read = dynamic_cast<const blockSuperPile*>(back.GetBlock(id));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->pile.x, 1500.0);
  EXPECT_EQ(read->pile.dLength, 18.0);
  EXPECT_EQ(read->value, 7);
}

}  // namespace
