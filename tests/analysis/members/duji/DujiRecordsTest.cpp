// Footing definitions, result records and the footing's archive record.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "classlib/CArchive.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "platform/classlib/TempFolder.h"

namespace {

// Checks the names, heights and volumes of footing definitions and the exact byte layout of a
// footing's archived results. The archive tests store a record through TempFolder, compare its
// size with a sum of field widths, and load the bytes into a second object, sometimes preset so
// that a field the loader skips stays visible. A section record carries no version of its own: the
// number passed to Serialize decides which fields are read. Counts larger than the receiving
// tables or lists are refused. Def takes its steps from the bottom up, as two plan sides and a
// height in mm.
CDujiDef Def(int kind, std::vector<std::array<double, 3>> steps) {
  CDujiDef d;
  d.m_nKind = kind;
  d.m_nSteps = static_cast<int>(steps.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    d.m_dS[i] = steps[i][0];
    d.m_dB[i] = steps[i][1];
    d.m_dH[i] = steps[i][2];
  }
  return d;
}

TEST(DujiDef, KindNames) {
  const struct {
    int kind;
    const wchar_t* zh;
    const wchar_t* en;
  } rows[] = {
      {0, L"锥形现浇", L"Pyramid Shape & Cast-In-situ"},   {1, L"锥形杯口", L"Pyramid Shape & Cup-Like"},
      {2, L"阶形现浇", L"Step Shape & Cast-In-situ"},      {3, L"阶形杯口", L"Step Shape & Cup-Like"},
      {4, L"锥形短柱", L"Pyramid Shape & Short Column"},   {5, L"锥形高杯", L"Pyramid Shape & High-Cup-Like"},
      {6, L"阶形短柱", L"Step Shape & Short Column"},      {7, L"阶形高杯", L"Step Shape & High-Cup-Like"},
      {8, L"双柱单梁", L"Two Columns & One Beam"},         {9, L"四柱双梁", L"Four Columns & Two Beams"},
  };
  for (const auto& r : rows) {
    CDujiDef d;
    d.m_nKind = r.kind;
    CString zh, en;
    d.GetZuofa(zh);
    d.GetZuofa_EN(en);
    EXPECT_STREQ(zh.GetString(), r.zh);
    EXPECT_STREQ(en.GetString(), r.en);
    // Kinds 0, 1, 4 and 5 have bit 1 clear, but so do the beam kinds 8 and 9, so a bare bit test
    // would count those two as pyramids.
    EXPECT_EQ(CDujiDef::IsPyramidKind(r.kind), r.kind == 0 || r.kind == 1 || r.kind == 4 || r.kind == 5) << r.kind;
  }
  // One below and one above the table. Both getters leave the string as it was for such a kind, so
  // a caller needs its own default in place beforehand.
  for (int kind : {-1, 10}) {
    CDujiDef d;
    d.m_nKind = kind;
    CString s = L"keep";
    d.GetZuofa(s);
    d.GetZuofa_EN(s);
    EXPECT_STREQ(s.GetString(), L"keep");
  }
}

TEST(DujiDef, HeightAndVolume) {
  // Frustum between 4.0e6 and 3.6e5 mm² of height 400: 400/3 · (4.0e6 + 3.6e5 + √(4.0e6 · 3.6e5) = 1.2e6).
  const double frustum = 400.0 / 3.0 * (4.0e6 + 3.6e5 + 1.2e6);
  // The kind changes the volume of identical steps. Kind 2 adds the prism 600 · 600 · 400 = 1.44e8
  // to the 1.2e9 base, while kind 0 adds a frustum of about 7.41e8 that narrows from the 2000
  // square below to the 600 square.
  const struct {
    CDujiDef def;
    double h, v;
  } rows[] = {
      {Def(2, {{2000, 1600, 500}}), 500, 1.6e9},
      {Def(0, {{2000, 2000, 300}, {600, 600, 400}}), 700, 1.2e9 + frustum},
      {Def(2, {{2000, 2000, 300}, {600, 600, 400}}), 700, 1.344e9},
      // Only the second step slopes; the third stays a prism.
      {Def(4, {{2000, 2000, 300}, {600, 600, 400}, {500, 500, 1000}}), 1700, 1.2e9 + frustum + 2.5e8},
      // Beam-type kinds sum their steps only.
      {Def(9, {{3000, 4000, 600}}), 600, 7.2e9},
  };
  for (const auto& r : rows) {
    EXPECT_DOUBLE_EQ(r.def.GetTotH(), r.h);
    EXPECT_NEAR(r.def.GetVolumn(), r.v, 1e-6 * r.v);
  }
  // "footings": a 2400 square, 400 high, under a 300 mm frustum up to 600 square (pyramid).
  const CDujiDef f = Def(0, {{2400, 2400, 400}, {600, 600, 300}});
  // The factor 100 is the frustum's height 300 over 3, and 1.44e6 is √(5.76e6 · 3.6e5) = 2400 ·
  // 600. The sum is 2.304e9 + 7.56e8 = 3.06e9 mm³, held to an absolute 1 mm³.
  EXPECT_NEAR(f.GetVolumn(), 2400.0 * 2400 * 400 + 100.0 * (5.76e6 + 3.6e5 + 1.44e6), 1.0);
  // Despite its name, clone gives a blank definition: f has two steps, the result has none and the
  // ID -1. The caller owns it and deletes it.
  CDujiDef* c = f.clone();
  EXPECT_EQ(c->m_nSteps, 0);
  EXPECT_EQ(c->m_nID, -1);
  delete c;
}

TEST(DujiResult, RecordIs84BytesInFieldOrder) {
  TempFolder tmp;
  CDujiResult r;
  r.m_nCombKind = 3;
  r.m_fMxMax = 1;
  r.m_fPmax = 375;
  r.m_fPunchRatio = 3.58f;
  r.m_fPCorner[3] = -2;
  const auto bytes = tmp.Store([&](CArchive& ar) { r.Serialize(ar); });
  // 21 slots of 4 bytes: the integer kind in slot 0, then 20 floats.
  ASSERT_EQ(bytes.size(), 84u);
  // Copies the bytes out, since reading a float through a cast byte pointer would break the
  // aliasing rules and might be misaligned.
  auto f32 = [&](int slot) {
    float v;
    std::memcpy(&v, bytes.data() + 4 * slot, 4);
    return v;
  };
  std::int32_t kind;
  std::memcpy(&kind, bytes.data(), 4);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(f32(1), 1.0f);       // Mx max first
  EXPECT_EQ(f32(10), 375.0f);    // Pmax after the nine moments, areas and shear
  EXPECT_EQ(f32(14), 3.58f);     // punching ratio after Pmin, Pavg, zero area
  // The four corners fill slots 17 to 20, so this one is bytes 80 to 83, the end of the record.
  EXPECT_EQ(f32(20), -2.0f);     // the last corner
  CDujiResult back;
  tmp.Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.m_nCombKind, 3);
  EXPECT_EQ(back.m_fPCorner[3], -2.0f);
}

// One bending record with every field set.
DujiBendRec Bend(float m) { return DujiBendRec{m, 1, 2, 3, 1, 1500, 1200, 650, 800, 450}; }

TEST(DujiSect, VersionGatesOfTheBendingAndShearRecords) {
  TempFolder tmp;
  CDujiSect s;
  s.m_nSecX = 1;
  s.m_BendX[0] = Bend(273.4f);
  s.m_nShear = 1;
  s.m_Shear[0] = DujiShearRec{0, 2, 4, 100, 2e6f, 650, 900, 3.1f};
  // 20140711 is older than the gates tested below, yet nTop, fB, fAsMin and fDist are stored too:
  // 35 values, 140 bytes. A reader must therefore pass a version that matches what was written.
  const auto full = tmp.Store([&](CArchive& ar) { s.Serialize(ar, 20140711); });  // the writer writes the newest
  // 5 counts + 12 floats, one bending record of 10 values, one shear record of 8.
  EXPECT_EQ(full.size(), 4u * (5 + 12 + 10 + 8));
  {
    CDujiSect b;
    tmp.Load(full, [&](CArchive& ar) { b.Serialize(ar, 20191230); });
    EXPECT_EQ(b.m_BendX[0].fB, 1500.0f);
    EXPECT_EQ(b.m_BendX[0].fB0, 1200.0f);
    EXPECT_EQ(b.m_BendX[0].fAsMin, 450.0f);
    EXPECT_EQ(b.m_BendX[0].nTop, 1);
    EXPECT_EQ(b.m_Shear[0].fDist, 900.0f);
    EXPECT_EQ(b.m_Shear[0].fRatio, 3.1f);
  }
  // Older layouts, written by hand: counts, 12 floats, then the gated records.
  auto header = [](std::vector<BYTE>& v) {
    // Counts in file order: x sections, y sections, punching, shear, then the local compression
    // flag. A 1 in the last place would make the loader expect six more values at the end.
    const std::int32_t counts[5] = {1, 0, 0, 1, 0};
    v.insert(v.end(), reinterpret_cast<const BYTE*>(counts), reinterpret_cast<const BYTE*>(counts) + 20);
    v.insert(v.end(), 48, 0);
  };
  // Copies exactly 4 bytes, so x must be a 4-byte type. That is why the calls spell out
  // std::int32_t and the f suffix; a double would lose half its bytes.
  auto put = [](std::vector<BYTE>& v, auto x) {
    v.insert(v.end(), reinterpret_cast<const BYTE*>(&x), reinterpret_cast<const BYTE*>(&x) + 4);
  };
  // Each pair of rows stands on either side of one gate: nTop comes in with 20180313, fDist with
  // 20190621, and fB together with fAsMin with 20191230.
  const struct {
    int version;
    bool top, width, dist;
  } rows[] = {{20180312, false, false, false},
              {20180313, true, false, false},
              {20190620, true, false, false},
              {20190621, true, false, true},
              {20191229, true, false, true},
              {20191230, true, true, true}};
  for (const auto& r : rows) {
    std::vector<BYTE> v;
    header(v);
    put(v, 273.4f);
    // nTop sits directly behind the moment, so a wrong gate here would shift the values after it
    // by 4 bytes.
    if (r.top) put(v, std::int32_t{1});
    put(v, std::int32_t{2}), put(v, std::int32_t{3}), put(v, std::int32_t{1});
    if (r.width) put(v, 1500.0f);
    put(v, 1200.0f), put(v, 650.0f), put(v, 800.0f);
    if (r.width) put(v, 450.0f);
    put(v, std::int32_t{0}), put(v, std::int32_t{2}), put(v, std::int32_t{4});
    put(v, 100.0f), put(v, 2e6f), put(v, 650.0f);
    if (r.dist) put(v, 900.0f);
    put(v, 3.1f);
    CDujiSect b;
    b.m_BendX[0].fB = 7;  // absent fields keep what memory holds
    tmp.Load(v, [&](CArchive& ar) {
      b.Serialize(ar, r.version);
      // The oldest row holds 68 + 4 · (7 + 7) = 124 bytes and the newest 68 + 4 · (10 + 8) = 140.
      // A gate that skips a stored field leaves bytes over, even where the compared values happen
      // to agree.
      EXPECT_EQ(ar.GetBytesLeft(), 0u) << r.version;
    });
    SCOPED_TRACE(r.version);
    EXPECT_EQ(b.m_BendX[0].fM, 273.4f);
    EXPECT_EQ(b.m_BendX[0].nTop, r.top ? 1 : 0);
    EXPECT_EQ(b.m_BendX[0].nComb, 2);
    EXPECT_EQ(b.m_BendX[0].fB, r.width ? 1500.0f : 7.0f);
    EXPECT_EQ(b.m_BendX[0].fB0, 1200.0f);
    EXPECT_EQ(b.m_BendX[0].fAs, 800.0f);
    // fDist was not preset as fB was, so an absent one shows the 0 of a new section.
    EXPECT_EQ(b.m_Shear[0].fDist, r.dist ? 900.0f : 0.0f);
    EXPECT_EQ(b.m_Shear[0].fRatio, 3.1f);
  }
}

TEST(DujiSect, NoPunchingCheckRoundTrips) {
  TempFolder tmp;
  CDujiSect s;
  // -1 marks a check that was not made. It is stored as it stands and must not be taken as a
  // number of records to write or read.
  s.m_nPunch = -1;
  s.m_bCompress = 1;
  s.m_Compress = DujiCompressRec{0, 2160, 1, 2, 3, 4.5f};
  const auto bytes = tmp.Store([&](CArchive& ar) { s.Serialize(ar, kDujiVerNewest); });
  EXPECT_EQ(bytes.size(), 4u * (5 + 12 + 6));
  CDujiSect b;
  // The 9 would be overwritten if the loader touched the punching table despite the -1.
  b.m_Punch[0].fRatio = 9;
  tmp.Load(bytes, [&](CArchive& ar) { b.Serialize(ar, kDujiVerNewest); });
  EXPECT_EQ(b.m_nPunch, -1);
  EXPECT_EQ(b.m_Punch[0].fRatio, 9.0f);
  EXPECT_EQ(b.m_Compress.fRatio, 4.5f);
}

TEST(DujiSect, FiveStepsFitAndLargerCountsAreRefused) {
  TempFolder tmp;
  // Five steps: two sections per step and direction, four sides per step.
  CDujiSect s;
  s.m_nSecX = s.m_nSecY = 10;
  s.m_nPunch = s.m_nShear = 20;
  // The y moments start at 100, so swapping the two directions on load would show: record 9 holds
  // 9 in x and 109 in y.
  for (int i = 0; i < 10; ++i) s.m_BendX[i] = Bend(float(i)), s.m_BendY[i] = Bend(float(100 + i));
  // The ratios run in opposite directions for the same reason; at index 19 punching holds 19 and
  // shear 31.
  for (int i = 0; i < 20; ++i) s.m_Punch[i].fRatio = float(i), s.m_Shear[i].fRatio = float(50 - i);
  const auto bytes = tmp.Store([&](CArchive& ar) { s.Serialize(ar, kDujiVerNewest); });
  EXPECT_EQ(bytes.size(), 4u * (5 + 12 + 20 * 10 + 20 * 8 + 20 * 8));
  CDujiSect b;
  tmp.Load(bytes, [&](CArchive& ar) { b.Serialize(ar, kDujiVerNewest); });
  EXPECT_EQ(b.m_nSecX, 10);
  EXPECT_EQ(b.m_BendX[9].fM, 9.0f);
  EXPECT_EQ(b.m_BendY[9].fM, 109.0f);
  EXPECT_EQ(b.m_Punch[19].fRatio, 19.0f);
  EXPECT_EQ(b.m_Shear[19].fRatio, 31.0f);

  // A count above a table is refused before anything past it is read.
  for (int slot = 0; slot < 4; ++slot) {
    std::vector<BYTE> v = bytes;
    // Slots 0 and 1 count sections, with room for 10; slots 2 and 3 count sides, with room for 20.
    // Both values are one too many.
    const std::int32_t big = slot < 2 ? 11 : 21;
    std::memcpy(v.data() + 4 * slot, &big, 4);
    CDujiSect c;
    ExpectInvalidArg([&] { tmp.Load(v, [&](CArchive& ar) { c.Serialize(ar, kDujiVerNewest); }); });
    // For slots 1 to 3 the x count in the file is a valid 10, yet m_nSecX is still 0: a refused
    // load must not leave a count without its records.
    EXPECT_EQ(c.m_nSecX, 0) << slot;
  }
}

TEST(DujiSect, InitializeSetsWidthsAndRatios) {
  CDujiSect s;
  s.m_nSecX = 4;
  s.m_fAsx = 9;
  s.Initialize();
  EXPECT_EQ(s.m_nSecX, 0);
  EXPECT_EQ(s.m_fAsx, 0.0f);
  // Widths start at the largest float, so any real width compares smaller. The indices 9 and 19
  // are the last entries of their tables.
  EXPECT_EQ(s.m_BendY[9].fB, FLT_MAX);
  EXPECT_EQ(s.m_Punch[19].fRatio, 50.0f);
  EXPECT_EQ(s.m_Shear[0].fRatio, 50.0f);
  EXPECT_EQ(s.m_Compress.fRatio, 50.0f);
}

TEST(DujiArchive, EmptyCombinationSlotsAndCrackMoments) {
  TempFolder tmp;
  CDuji a;
  a.m_nSoilGDef = 4;
  a.m_dP0 = 120.5;
  a.m_aCombResult.Add(new CDujiResult());
  a.m_aCombResult.Add(nullptr);  // a combination in none of the three lists
  a.m_aCombResult.Add(new CDujiResult());
  a.m_aCombResult[0]->m_nCombKind = 1;
  a.m_aCombResult[2]->m_nCombKind = 3;
  a.m_aCombResult[2]->m_fPavg = 180;
  a.m_aCaseResult.Add(new CDujiResult());
  a.m_pDijiCap->fa = 210;
  a.m_fCrackM[1][0] = 7;
  a.m_fCrackM[0][1] = 8;
  const auto bytes = tmp.Store([&](CArchive& ar) { a.Serialize(ar, kDujiVerNewest); });
  // 4 + 4·8, three lists of 3, 1, 0 records, the section record, five doubles, eight floats.
  const size_t sect = 4 * (5 + 12);
  ASSERT_EQ(bytes.size(), 36 + 4 + 3 * 84 + 4 + 84 + 4 + sect + 40 + 32);
  // The eight crack moments close the file with the first index running fastest: [i][j] lands in
  // slot 4 · j + i, so [1][0] is slot 1 and [0][1] is slot 4. Memory order would put them
  // elsewhere.
  float crack[8];
  std::memcpy(crack, bytes.data() + bytes.size() - 32, 32);
  EXPECT_EQ(crack[1], 7.0f);
  EXPECT_EQ(crack[4], 8.0f);
  std::int32_t emptyKind;
  // The first list starts after 36 fixed bytes and a 4-byte count; one 84-byte record further on
  // is the null slot. It is written as a full record of kind -1, which keeps the later
  // combinations at their positions.
  std::memcpy(&emptyKind, bytes.data() + 40 + 84, 4);
  EXPECT_EQ(emptyKind, -1);

  CDuji b;
  // The list needs its length before loading, because the loader fills existing slots. Slot 1 is
  // left without a record to show that the loader creates one.
  b.m_aCombResult.SetSize(3);
  b.m_aCombResult[0] = new CDujiResult();
  b.m_aCombResult[2] = new CDujiResult();
  b.m_aCaseResult.Add(new CDujiResult());
  tmp.Load(bytes, [&](CArchive& ar) { b.Serialize(ar, kDujiVerNewest); });
  EXPECT_EQ(b.m_nSoilGDef, 4);
  EXPECT_EQ(b.m_dP0, 120.5);
  ASSERT_NE(b.m_aCombResult[1], nullptr);
  // A null slot does not come back as null, so after a load an empty combination is recognised by
  // its kind -1.
  EXPECT_EQ(b.m_aCombResult[1]->m_nCombKind, -1);
  EXPECT_EQ(b.m_aCombResult[2]->m_fPavg, 180.0f);
  EXPECT_EQ(b.m_pDijiCap->fa, 210.0);
  EXPECT_EQ(b.m_fCrackM[1][0], 7.0f);
  EXPECT_EQ(b.m_fCrackM[0][1], 8.0f);
  EXPECT_EQ(b.GetResult(1, 1), b.m_aCombResult[1]);
  // Arguments that point at no stored record give null, negative ones included.
  EXPECT_EQ(b.GetResult(3, 1), nullptr);
  EXPECT_EQ(b.GetResult(0, 2), nullptr);
  EXPECT_EQ(b.GetResult(-1, 0), nullptr);

  // More records in the file than the footing's list holds.
  CDuji c;
  c.m_aCombResult.Add(new CDujiResult());
  // One slot against three stored records: the list is not grown to fit.
  ExpectInvalidArg([&] { tmp.Load(bytes, [&](CArchive& ar) { c.Serialize(ar, kDujiVerNewest); }); });
}

}  // namespace
