// Member definitions: copies by serialisation, column sections and their areas and texts, beam
// texts, and the model file carrying definitions with the data version of the parameter block.
#include <gtest/gtest.h>

#include <cmath>

#include "classlib/CException.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/clsSerialize.h"
#include "geometry/geShape.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

namespace {

TEST(Definitions, BaseDefaults) {
  V_ClsData_Def_Base base;
  PropertyRows rows = {{CString(L"a"), CString(L"b")}};
  base.GetPropertyRows(rows);
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_EQ(base.GetArea(), 0.0);
  EXPECT_EQ(base.GetTotalHeight(), 0.0);
  EXPECT_TRUE(base.GetTitle().IsEmpty());
  EXPECT_FALSE(base.IsEqual(base));
}

TEST(Definitions, CloneKeepsValuesAndHasNoId) {
  V_ClsData_Def_Column c;
  c.Setid(w3nUniqueID(9, 3));
  c.lID = 3;
  c.k = 1;
  c.b = 400;
  c.h = 600;
  c.poly = L"1,500,600";
  c.lExtra = 7;
  c.SetName(L"KZ1");
  std::unique_ptr<V_ClsData_Def_Base> copy(c.Clone());
  auto* col = dynamic_cast<V_ClsData_Def_Column*>(copy.get());
  ASSERT_NE(col, nullptr);
  EXPECT_EQ(col->Getid(), w3nUniqueID::ERR);
  EXPECT_EQ(col->lID, 3u);
  EXPECT_EQ(col->h, 600);
  EXPECT_EQ(col->lExtra, 7);
  EXPECT_EQ(std::wstring(col->poly.GetString()), L"1,500,600");
  EXPECT_EQ(std::wstring(col->GetName().GetString()), L"KZ1");
  V_ClsData_Def_Brace brace;
  std::unique_ptr<V_ClsData_Def_Base> braceCopy(brace.Clone());
  EXPECT_NE(dynamic_cast<V_ClsData_Def_Brace*>(braceCopy.get()), nullptr);
}

TEST(Definitions, ColumnNameKeepsEightCharactersInTheStream) {
  V_ClsData_Def_Column c;
  c.SetName(L"ABCDEFGHIJKL");
  std::unique_ptr<V_ClsData_Def_Base> copy(c.Clone());
  EXPECT_EQ(std::wstring(static_cast<V_ClsData_Def_Column*>(copy.get())->GetName().GetString()), L"ABCDEFGH");
}

TEST(Definitions, NameCountAboveItsBytesIsADamagedStream) {
  V_ClsData_Def_Column c;
  w3nSerializeMemory mem(true);
  c.V_ClsData_Def_Base::Serialize(&mem);
  mem << c.lID;
  for (int i = 0; i < 12; ++i) mem << std::int32_t{0};
  mem << std::int32_t{40};  // more than the name's 32 bytes
  for (int i = 0; i < 40; ++i) mem << std::int32_t{0};
  mem.SetToRead();
  V_ClsData_Def_Column back;
  bool thrown = false;
  try {
    back.Serialize(&mem);
  } catch (CException* e) {
    e->Delete();
    thrown = true;
  }
  EXPECT_TRUE(thrown);
}

TEST(Definitions, ColumnSections) {
  // 400 × 600 rectangle: 0.4 × 0.6 = 0.24 m².
  V_ClsData_Def_Column rect;
  rect.k = 1;
  rect.b = 400;
  rect.h = 600;
  EXPECT_NEAR(rect.GetConcreteArea(), 0.24, 1e-9);
  EXPECT_EQ(std::wstring(rect.GetSizeText().GetString()), L"400*600");
  // The value list replaces the fields: 500 × 600 = 0.30 m², result 1.
  rect.poly = L"1,500,600";
  geEncasedSteel steel;
  std::unique_ptr<geShape> shape;
  EXPECT_EQ(rect.CreateShape(shape, steel), 1);
  EXPECT_NEAR(rect.GetConcreteArea(), 0.30, 1e-9);
  double w = 0, h = 0;
  rect.GetShapeSize(w, h);
  EXPECT_NEAR(w, 500, 1e-9);
  EXPECT_NEAR(h, 600, 1e-9);
  // A polygon section without an outline: 123 × 123 rectangle, result 0.
  V_ClsData_Def_Column steelSection;
  steelSection.poly = L"26,2,0,0,100,0";
  EXPECT_EQ(steelSection.CreateShape(shape, steel), 0);
  ASSERT_TRUE(shape);
  EXPECT_NEAR(shape->Width(), 123, 1e-9);
  EXPECT_NEAR(shape->Height(), 123, 1e-9);
  struct Text {
    int k;
    const wchar_t* text;
  };
  const Text texts[] = {{10, L"800*600*20*30"}, {3, L"800"}, {26, L"型钢"}, {99, L""}, {22, L"0*0*600*800*30"}};
  V_ClsData_Def_Column c;
  c.b = 800;
  c.h = 600;
  c.t = 20;
  c.f = 30;
  for (const Text& t : texts) {
    c.k = t.k;
    EXPECT_EQ(std::wstring(c.GetSizeText().GetString()), t.text) << t.k;
  }
}

TEST(Definitions, BeamTexts) {
  V_ClsData_Def_Beam beam;
  EXPECT_EQ(std::wstring(beam.GetTitle().GetString()), L"400×600");
  EXPECT_EQ(std::wstring(beam.GetLabel().GetString()), L"宽：400,高：600");
  EXPECT_EQ(beam.GetTotalHeight(), 600.0);
  PropertyRows rows;
  beam.GetPropertyRows(rows);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::wstring(rows[1].first.GetString()), L"梁高(mm)");
  EXPECT_EQ(std::wstring(rows[1].second.GetString()), L"600");
  double x0, y0, x1, y1;
  beam.GetPlanExtents(x0, y0, x1, y1);
  EXPECT_EQ(x0, -300.0);
  EXPECT_EQ(y1, 300.0);
}

TEST(Definitions, ModelFileReadsTheParameterBlockFirst) {
  TempDir dir;
  w3nDataBase db;
  db.Group(L"clsSerialize").Append(db.AddBlock(new clsSerialize));
  auto* c = new V_ClsData_Def_Column;
  c->poly = L"1,500,600";
  c->lExtra = 5;
  db.Group(L"columns").Append(db.AddBlock(c));
  std::wstring error;
  ASSERT_TRUE(db.SaveFile(dir.win(L"m.tmp"), error));
  g_nDataVersion = 10003;
  w3nDataBase back;
  ASSERT_TRUE(back.OpenFile(dir.win(L"m.tmp"), error));
  EXPECT_EQ(g_nDataVersion, kCurrentDataVersion);  // read from the parameter block
  auto* col = dynamic_cast<V_ClsData_Def_Column*>(back.GetBlock((*back.FindGroup(L"columns"))[0]));
  ASSERT_NE(col, nullptr);
  EXPECT_EQ(col->lExtra, 5);
  EXPECT_EQ(std::wstring(col->poly.GetString()), L"1,500,600");
}

}  // namespace
