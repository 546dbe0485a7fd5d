// Definition records of the model: archive records byte for byte, grade names, pier sizes, section lists,
// automatic plate thicknesses.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ModelFixture.h"
#include "fea/CCalModel.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "geometry/geShape.h"
#include "model/CBrace.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CMaterial.h"
#include "model/CPlateThickDef.h"
#include "model/CFillWallDef.h"
#include "model/CRfGradeDef.h"
#include "model/CShearWallDef.h"
#include "model/RebarGradeNames.h"
#include "platform/classlib/TempFolder.h"

namespace {

using Bytes = std::vector<BYTE>;

// Little-endian bytes of an int32 and of a float64.
void PutI32(Bytes& b, std::uint32_t v) {
  // Shifting out the low byte first fixes the order whatever the host does: 10001 = 0x2711 is
  // appended as 11 27 00 00.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<BYTE>(v >> (8 * i)));
}
void PutF64Bits(Bytes& b, std::uint64_t bits) {
  // The caller passes the bit pattern instead of a double, so the expected bytes are independent
  // of how the code under test converts numbers. 0x4072C00000000000 (300.0) becomes five zero
  // bytes, then C0 72 40.
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<BYTE>(bits >> (8 * i)));
}

// Loading and storing go through the same Serialize, so a round trip alone would still pass if the
// field order changed in both directions. Comparing with bytes written by hand pins the layout
// itself; the other record tests here work the same way.
TEST(DefinitionRecords, CivilDefenceGradeRecordIsTwelveBytes) {
  TempFolder tmp;
  // number 1, grade 3, colour red 0x0000FF
  const Bytes hand = {0x01, 0, 0, 0, 0x03, 0, 0, 0, 0xFF, 0, 0, 0};
  CRfGradeDef read;
  tmp.Load(hand, [&](CArchive& ar) { read.Serialize(ar); });
  EXPECT_EQ(read.m_nID, 1);
  EXPECT_EQ(read.m_nGrade, 3);
  EXPECT_EQ(read.m_nColor, 0x0000FFu);
  EXPECT_EQ(read.GetRfGradeName(), CString(L"5级(核)"));
  EXPECT_EQ(GetRfGradeShortName(read.m_nGrade), CString(L"H5"));
  // The whole byte vector is compared, so a field added to or dropped from the store branch fails
  // here through the length alone.
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { read.Serialize(ar); }), hand);

  CRfGradeDef fresh;  // -1, 0, 0xC800C8
  const Bytes freshBytes = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xC8, 0x00, 0xC8, 0x00};
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { fresh.Serialize(ar); }), freshBytes);
}

// Four and three 32-bit fields make the 16 and 12 bytes. 300 = 0x012C appears as 2C 01 0 0, and
// 120 = 0x78 fits in its first byte. The trailing zero word of the infill record has to be read
// and written as well, or the stored bytes would be four short.
TEST(DefinitionRecords, WallDefinitionRecordsAreSixteenAndTwelveBytes) {
  TempFolder tmp;
  // wall definition 7: 300 mm, kind 2, material 3
  const Bytes wallHand = {0x07, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x02, 0, 0, 0, 0x03, 0, 0, 0};
  CShearWallDef wall;
  tmp.Load(wallHand, [&](CArchive& ar) { wall.Serialize(ar); });
  EXPECT_EQ(wall.m_nID, 7);
  EXPECT_EQ(wall.lW, 300);
  EXPECT_EQ(wall.k, 2);
  EXPECT_EQ(wall.m, 3);
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { wall.Serialize(ar); }), wallHand);
  CShearWallDef freshWall;  // -1, 0, 0, material 6
  const Bytes freshWallBytes = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0x06, 0, 0, 0};
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { freshWall.Serialize(ar); }), freshWallBytes);

  // infill-wall definition 4: 120 mm, reserved 0
  const Bytes fillHand = {0x04, 0, 0, 0, 0x78, 0, 0, 0, 0, 0, 0, 0};
  CFillWallDef fill;
  tmp.Load(fillHand, [&](CArchive& ar) { fill.Serialize(ar); });
  EXPECT_EQ(fill.m_nID, 4);
  EXPECT_EQ(fill.lW, 120);
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { fill.Serialize(ar); }), fillHand);
}

// The fields are packed: id at byte 0, thickness at byte 4, colour at byte 12, 4 + 8 + 4 = 16. A
// memory dump of a struct that aligns its double to 8 bytes would not match this record.
TEST(DefinitionRecords, PlateThicknessRecordIsSixteenBytes) {
  TempFolder tmp;
  Bytes hand;
  PutI32(hand, 10001);
  PutF64Bits(hand, 0x4072C00000000000ull);  // 300.0
  PutI32(hand, 0x000080);
  ASSERT_EQ(hand.size(), 16u);
  CPlateThickDef read;
  tmp.Load(hand, [&](CArchive& ar) { read.Serialize(ar); });
  EXPECT_EQ(read.m_nID, 10001);
  EXPECT_DOUBLE_EQ(read.m_dThick, 300.0);
  EXPECT_EQ(read.m_nColor, 0x000080u);
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { read.Serialize(ar); }), hand);
  // The clone belongs to the caller, hence the unique_ptr. Storing it and comparing the bytes
  // checks every serialized field of the copy in one step.
  std::unique_ptr<CPlateThickDef> copy(read.clone());
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { copy->Serialize(ar); }), hand);
}

// Two 32-bit integers and five doubles give 2·4 + 5·8 = 48 bytes. The values differ from one
// another, so two swapped fields would show up in the named checks after the load.
TEST(DefinitionRecords, MaterialRecordIsFortyEightBytes) {
  TempFolder tmp;
  Bytes hand;
  PutI32(hand, 2);
  PutI32(hand, 7);
  PutF64Bits(hand, 0x40DD4C0000000000ull);  // E 30000
  PutF64Bits(hand, 0x3FC999999999999Aull);  // Miu 0.2
  PutF64Bits(hand, 0x4039000000000000ull);  // Weight 25
  PutF64Bits(hand, 0x3FF0000000000000ull);  // Mass 1
  PutF64Bits(hand, 0xC000000000000000ull);  // Heat -2
  ASSERT_EQ(hand.size(), 48u);
  CMaterial read;
  tmp.Load(hand, [&](CArchive& ar) { read.Serialize(ar); });
  EXPECT_EQ(read.m_nID, 2);
  EXPECT_EQ(read.m_nKind, 7);
  EXPECT_DOUBLE_EQ(read.E, 30000.0);
  EXPECT_DOUBLE_EQ(read.Miu, 0.2);
  EXPECT_DOUBLE_EQ(read.Weight, 25.0);
  EXPECT_DOUBLE_EQ(read.Mass, 1.0);
  EXPECT_DOUBLE_EQ(read.Heat, -2.0);
  std::unique_ptr<CMaterial> copy(read.clone());
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { copy->Serialize(ar); }), hand);
}

// The six bytes hold the complete id and only two of the eight thickness bytes. The read of the
// double runs out of data and throws, and the id read before it stays in the object: a failed load
// does not roll back.
TEST(DefinitionRecords, ShortArchiveRaisesTheArchiveException) {
  TempFolder tmp;
  CPlateThickDef read;
  bool thrown = false;
  // MFC throws this exception as a pointer, and the handler that ends it has to call Delete. The
  // flag is needed because a load that returned normally would otherwise pass unnoticed.
  try {
    tmp.Load({0x01, 0, 0, 0, 0, 0}, [&](CArchive& ar) { read.Serialize(ar); });
  } catch (CArchiveException* e) {
    thrown = true;
    e->Delete();
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(read.m_nID, 1);  // partly filled
}

// Grades outside the table, here 9 and -1, give the unknown name in both languages, yet their
// short code is NRF, the same as for grade 0. The short code alone therefore cannot tell an
// unknown grade from one without civil defence.
TEST(DefinitionRecords, GradeNameTables) {
  struct Case {
    int grade;
    const wchar_t *cn, *en, *code;
  };
  const Case cases[] = {
      {0, L"非人防", L"NO", L"NRF"},       {2, L"4B级(核)", L"4B(Nuclear)", L"H4B"},
      {4, L"5级(常规)", L"5(Normal)", L"C5"}, {7, L"6B级(核)", L"6B(Nuclear)", L"H6B"},
      {9, L"未知", L"Unknown", L"NRF"},     {-1, L"未知", L"Unknown", L"NRF"},
  };
  for (const Case& c : cases) {
    CRfGradeDef def;
    def.m_nGrade = c.grade;
    EXPECT_EQ(def.GetRfGradeName(), CString(c.cn)) << c.grade;
    EXPECT_EQ(def.GetRfGradeNameEN(), CString(c.en)) << c.grade;
    EXPECT_EQ(GetRfGradeShortName(c.grade), CString(c.code)) << c.grade;
  }
  // Numbers without a name leave the output string as it was, so a caller that reuses a string
  // keeps the previous name. The preset "keep" makes that visible for 15 and 0; 14 still has a
  // name, as the narrow variant shows below.
  CString name(L"keep");
  GetRebarGradeName(15, name);
  EXPECT_EQ(name, CString(L"keep"));
  GetRebarGradeName(0, name);
  EXPECT_EQ(name, CString(L"keep"));
  GetRebarGradeName(7, name);
  EXPECT_EQ(name, CString(L"HTRB600"));
  GetRebarGradeName(1, name);
  EXPECT_EQ(name, CString(L"HPB235"));
  CStringA narrow("keep");
  GetRebarGradeNameA(14, narrow);
  EXPECT_EQ(narrow, CStringA("G75"));
  GetRebarGradeNameA(9, narrow);
  EXPECT_EQ(narrow, CStringA("B400"));
}

// For kind 0 the base equals x × y and h1 has no effect. For kind 1, h1 is the slope angle in
// degrees, and each side grows by 2·h / tan(h1). The volume is mean width times mean depth times
// height: 1300 · 1100 · 500 for the 45° row. The exact frustum formula would give more, so
// switching to it would fail the sloped rows. At 90° the growth vanishes and the base equals the
// top.
TEST(DefinitionRecords, PierBaseSizesAndVolume) {
  struct Case {
    int kind, x, y, h, h1;
    int b, hh;
    double volume;
  };
  const Case cases[] = {
      {0, 1200, 1000, 500, 300, 1200, 1000, 1200.0 * 1000 * 500},
      // 2·500 / tan 45° = 1000: base 1800 × 1600, volume (1800 + 800)(1600 + 600)·500 / 4
      {1, 800, 600, 500, 45, 1800, 1600, 2600.0 * 2200 * 500 / 4},
      // 2·300 / tan 60° = 346.4 truncated with the top size
      {1, 800, 600, 300, 60, 1146, 946, (1146.0 + 800) * (946 + 600) * 300 / 4},
      {1, 800, 600, 500, 90, 800, 600, 800.0 * 600 * 500},
  };
  for (const Case& c : cases) {
    CColumnPierDef pier;
    pier.kind = c.kind;
    pier.x = c.x;
    pier.y = c.y;
    pier.h = c.h;
    pier.h1 = c.h1;
    EXPECT_EQ(pier.GetB(), c.b) << c.h1;
    EXPECT_EQ(pier.GetH(), c.hh) << c.h1;
    EXPECT_DOUBLE_EQ(pier.GetVolume(), c.volume) << c.h1;
  }
  CColumnPierDef pier;
  pier.m_nID = 4;
  pier.kind = 1;
  pier.h1 = 45;
  std::unique_ptr<CColumnPierDef> copy(pier.clone());
  EXPECT_EQ(copy->m_nID, 4);
  EXPECT_EQ(copy->kind, 1);
  EXPECT_EQ(copy->h1, 45);
}

TEST(ColumnDefinition, DefaultsAndPolyLists) {
  CColumnDef def;
  EXPECT_EQ(def.m_nID, -1);
  EXPECT_EQ(def.B, 0.0);
  EXPECT_EQ(def.k, 1);
  EXPECT_EQ(def.m, 6);
  EXPECT_EQ(def.b + def.h + def.u + def.t + def.d + def.f + def.l + def.p + def.igzz + def.b1, 0);
  EXPECT_TRUE(def.Poly.IsEmpty());
  EXPECT_EQ(def.GetShapeCenter(), 0);

  // Empty and non-numeric items count as 0 instead of being skipped, so later values keep their
  // position: "12,,x,-7" has four items. An empty string has no items at all, not a single 0.
  struct Case {
    const wchar_t* poly;
    std::vector<int> values;
  };
  const Case cases[] = {
      {L"1,250,300", {1, 250, 300}},
      {L"", {}},
      {L"12,,x,-7", {12, 0, 0, -7}},
      {L" 5,6", {5, 6}},
  };
  for (const Case& c : cases) {
    def.Poly = c.poly;
    // The buffer is prefilled with 99 and has 8 places for at most 4 items, so buf[count] exists
    // in each case and reveals a write past the end.
    std::vector<int> buf(8, 99);
    int count = -1;
    def.AnalysisPoly(count, buf.data());
    ASSERT_EQ(count, static_cast<int>(c.values.size()));
    for (int i = 0; i < count; ++i) EXPECT_EQ(buf[i], c.values[i]);
    EXPECT_EQ(buf[count], 99);  // nothing written beyond the items
  }
  // A list longer than the caller's buffer is refused.
  def.Poly = L"1,2,3,4";
  // Four items against a capacity of 3 give a count of 0 and leave the buffer untouched; the list
  // is not cut down to its first three values.
  int buf[3] = {7, 7, 7};
  int count = -1;
  def.AnalysisPoly(count, buf, 3);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(buf[0], 7);
}

// GeShape hands a new shape to the caller, who deletes it before reusing the pointer. The return
// value does not say whether a shape was made: both polygon lists return 0 and still deliver one.
// The lists hold a leading number, the vertex count and then x, y pairs, so four vertices need 2 +
// 2·4 = 10 entries.
TEST(ColumnDefinition, ShapesFromSectionLists) {
  geEncasedSteel steel;
  geShape* shape = nullptr;
  // A polygon list gives 0 even when its shape is valid.
  const int square[] = {26, 4, 0, 0, 400, 0, 400, 300, 0, 300};
  EXPECT_EQ(CColumnDef::GeShape(10, square, shape, steel), 0);
  ASSERT_NE(shape, nullptr);
  EXPECT_DOUBLE_EQ(shape->Width(), 400.0);
  EXPECT_DOUBLE_EQ(shape->Height(), 300.0);
  delete shape;
  // A malformed polygon list falls back to a 123 × 123 rectangle.
  const int broken[] = {301, 2, 0, 0};
  EXPECT_EQ(CColumnDef::GeShape(4, broken, shape, steel), 0);
  ASSERT_NE(shape, nullptr);
  EXPECT_DOUBLE_EQ(shape->Width(), 123.0);
  EXPECT_DOUBLE_EQ(shape->Height(), 123.0);
  delete shape;
  const int rect[] = {1, 500, 700};
  EXPECT_EQ(CColumnDef::GeShape(3, rect, shape, steel), 1);
  ASSERT_NE(shape, nullptr);
  EXPECT_DOUBLE_EQ(shape->Height(), 700.0);
  delete shape;

  // L-shape 600 × 600 with legs 200: centroid (220, 220) from its corner, i.e. (−80, −80) from the box
  // centre; symmetric about the diagonal, so its principal axis lies at 45°.
  CColumnDef def;
  // Split into 600 × 200 and 200 × 400, the areas are 120000 and 80000, and the centroid is
  // (120000·300 + 80000·100) / 200000 = 220 in both directions. The box centre is at 300, hence
  // -80.
  def.Poly = L"26,6,0,0,600,0,600,200,200,200,200,600,0,600";
  double x = 0, y = 0, a = 0;
  EXPECT_EQ(def.GetShapeCenter(x, y, a), 1);
  EXPECT_NEAR(x, -80.0, 1e-9);
  EXPECT_NEAR(y, -80.0, 1e-9);
  // The two principal axes are perpendicular, so +45° and -45° describe the same pair; the sign is
  // left open.
  EXPECT_NEAR(std::fabs(a), std::atan(1.0), 1e-12);

  // The section is built before the copy is taken, and the width of 600 read from the clone at the
  // end shows that it travels along with the Poly text. The dynamic_cast checks that cloning a
  // CBraceDef keeps its type behind a CColumnDef pointer.
  def.SetGeColSect();
  EXPECT_TRUE(def.sect.IsOutlineAsIs());
  CBraceDef brace;
  brace.copy(def);
  std::unique_ptr<CColumnDef> copy(brace.clone());
  EXPECT_NE(dynamic_cast<CBraceDef*>(copy.get()), nullptr);
  EXPECT_EQ(copy->Poly, def.Poly);
  EXPECT_DOUBLE_EQ(copy->sect.GetWidth(), 600.0);
}

TEST(DefinitionRecords, MaterialStrengthsFromTheConcreteGrade) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  m.m_pCalPara->nBetonLevel[4] = 30;  // kind 0
  m.m_pCalPara->nBetonLevel[5] = 50;  // kind 7
  CMaterial mat;
  mat.SetE_Miu(30);
  EXPECT_NEAR(mat.E, 30000.0, 1e-6);  // GB 50010-2010 Table 4.1.5: C30 3.00e4
  EXPECT_DOUBLE_EQ(mat.Miu, 0.2);
  // SetE_Miu was given its grade directly, while GetFc looks the grade up in the model's
  // parameters by m_nKind, which is why the model scope is set up first. The result is in kN/m²:
  // 14.3 N/mm² is 14300.
  mat.m_nKind = 0;
  EXPECT_NEAR(mat.GetFc(), 14300.0f, 0.5f);  // C30 fc 14.3 N/mm²
  mat.m_nKind = 7;
  EXPECT_NEAR(mat.GetFc(), 23100.0f, 0.5f);  // C50 fc 23.1
  mat.m_nKind = 12;                           // unknown kinds use kind 0's grade
  EXPECT_NEAR(mat.GetFc(), 14300.0f, 0.5f);
}

TEST(DefinitionRecords, AutomaticPlateThicknessesRegrouped) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  auto def = [](int id, double t) {
    auto* d = new CPlateThickDef;
    d->m_nID = id;
    d->m_dThick = t;
    return d;
  };
  m.m_mapPlateThickDef.SetAt(3, def(3, 250.0));          // user definition: kept
  m.m_mapPlateThickDef.SetAt(10007, def(10007, 999.0));  // old automatic one: removed
  auto plate = [](CFeaPlateArray& list, double t, int thickDef) {
    auto* p = new CFeaPlate;
    p->m_dThick = t;
    p->m_nThickDef = thickDef;
    list.Add(p);
  };
  plate(m.m_aFeaPlate, 300.0, -1);
  plate(m.m_aFeaPlate, 300.005, 10007);
  plate(m.m_aFeaPlate, 250.0, 3);
  plate(m.m_aFeaPlate, 450.0, 0);
  CFsbModel fsb;
  plate(fsb.m_aFeaPlate, 500.0, -1);
  plate(fsb.m_aFeaPlate, 300.002, -1);

  // Main plates are numbered first, then slab plates, both from one series. Plates without a
  // definition (-1, 0) or with an old automatic id are regrouped: 300.0 opens 10001 and 300.005
  // joins it, 450 opens 10002, 500 on the slab opens 10003, and the slab's 300.002 joins 10001.
  // The plate on user definition 3 keeps it.
  RegroupAutoPlateThick(m, &fsb);

  const int expectMain[] = {10001, 10001, 3, 10002};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.m_aFeaPlate[i]->m_nThickDef, expectMain[i]) << i;
  EXPECT_EQ(fsb.m_aFeaPlate[0]->m_nThickDef, 10003);
  EXPECT_EQ(fsb.m_aFeaPlate[1]->m_nThickDef, 10001);
  // Definition 3 and the three new groups remain; 10007 is gone.
  EXPECT_EQ(m.m_mapPlateThickDef.GetCount(), 4);
  struct Expect {
    int id;
    double thick;
    COLORREF color;
  };
  // Colours: entry 10001 mod 7 = 5, 10002 mod 7 = 6; waterproof slab 10003 mod 6 = 1.
  const Expect expect[] = {{3, 250.0, 0xC800C8}, {10001, 300.0, 0x000080}, {10002, 450.0, 0x008080},
                           {10003, 500.0, 0x008000}};
  // A group keeps the thickness of the plate that opened it, so 10001 is exactly 300.0 although
  // 300.005 and 300.002 joined later.
  for (const Expect& e : expect) {
    CPlateThickDef* d = nullptr;
    ASSERT_TRUE(m.m_mapPlateThickDef.Lookup(e.id, d)) << e.id;
    EXPECT_EQ(d->m_nID, e.id);
    EXPECT_DOUBLE_EQ(d->m_dThick, e.thick);
    EXPECT_EQ(d->m_nColor, e.color) << e.id;
  }
}

}  // namespace
