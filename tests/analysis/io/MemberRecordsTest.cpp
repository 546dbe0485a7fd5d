// Result-archive records of foundation beams, tie beams, strip footings and their groups, lines and
// strips: byte layouts built by hand, the date gates of older files, and numbers that do not fit the
// model.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ArchiveBytes.h"
#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "session/ProjectFiles.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/laliang/CLaliang.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "platform/winapi/TempDir.h"

namespace {

// Records that name members are checked against the current model, so the fixture makes its own
// model current for the length of a test and puts the previous one back.
class MemberRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m;
    // Three of each kind: the numbers 0 to 2 are valid in a record, and 3 is the first that must
    // be refused.
    for (int i = 0; i < 3; ++i) {
      m.m_aZivNode.Add(new CZivNode());
      m.m_aZivLine.Add(new CZivLine());
      m.m_aDiliang.Add(new CDiliang());
      m.m_aTiaoji.Add(new CTiaoji());
    }
  }
  void TearDown() override { g_pCurModel = m_saved; }

  // The inner block closes the archive and destroys the file object before the bytes are read
  // back; reading earlier could miss data still buffered.
  std::string Store(const std::function<void(CArchive&)>& fn) {
    {
      CFile f(m_dir.win(L"a.bin").c_str(), CFile::modeCreate | CFile::modeWrite);
      CArchive ar(&f, CArchive::store);
      fn(ar);
      ar.Close();
    }
    return m_dir.read("a.bin");
  }
  // Loads the bytes followed by a marker and checks that the record used exactly its own bytes.
  void Load(const std::string& bytes, const std::function<void(CArchive&)>& fn) {
    // A record that reads too few bytes leaves some of its own where the marker is expected, so a
    // wrong length fails even if the values checked by the caller are right.
    m_dir.write("b.bin", bytes + ArchiveBytes().i32(424242).s);
    CFile f(m_dir.win(L"b.bin").c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    fn(ar);
    int marker = 0;
    ar >> marker;
    EXPECT_EQ(marker, 424242);
  }
  // Whether loading the bytes raises an invalid-argument or archive exception.
  bool Refused(const std::string& bytes, const std::function<void(CArchive&)>& fn) {
    // No marker here, since loading is expected to stop midway. Exceptions are thrown by pointer,
    // so the handler has to release them with Delete; other exception types pass through and fail
    // the test.
    m_dir.write("c.bin", bytes);
    CFile f(m_dir.win(L"c.bin").c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    try {
      fn(ar);
    } catch (CException* e) {
      e->Delete();
      return true;
    }
    return false;
  }

  CBaseModel m;
  CBaseModel* m_saved = nullptr;
  TempDir m_dir;
};

// A foundation-beam section record of the newest layout: defaults except the torsion stirrup area
// and the flange shear value, with one entry in the first map.
std::string BeamSectBytes(float ext5, float flg9, int key, float value) {
  // With both maps empty the record has 176 bytes: two faces of 32, shear 32, spacing 4, check 12,
  // torsion 16, flange bending 28, flange shear 12, the last value 4 and two 2-byte map counts. An
  // entry in the first map adds 8, a 4-byte key and a 4-byte value.
  ArchiveBytes b;
  for (int face = 0; face < 2; ++face) b.f32(0).f32(1).f32(0).f32(0).f32(0).f32(0).i32(-1).f32(0);
  b.f32(1).f32(0).f32(0).f32(0).f32(9999).f32(0).f32(0).i32(-1);  // shear block
  b.f32(200);                                                       // stirrup spacing
  b.i32(-1).f32(0).f32(0);                                          // section check
  b.f32(0).f32(0).f32(ext5).i32(-1);                                // torsion
  b.f32(0).f32(0).f32(1).f32(0).f32(0).i32(-1).f32(0);              // flange bending
  b.f32(50).f32(0).i32(-1);                                         // flange shear
  b.f32(flg9);
  // A negative key stands for an empty map, which is stored as its count alone.
  if (key < 0)
    b.u16(0);
  else
    b.u16(1).i32(key).f32(value);
  b.u16(0);
  return b.s;
}

TEST_F(MemberRecords, FoundationBeamRecordByHand) {
  CDiliang& d = *m.m_aDiliang[0];
  // The values set here differ from the defaults and sit at the start, middle or end of their
  // arrays, so a shifted or transposed layout changes the bytes.
  d.m_nGroup = -3;
  d.m_nSoilGDef = 2;
  d.m_dSoilG = 4.5;
  d.m_dSelfWeight = 12.5;
  d.m_aCaseResult.Add(new CDiliangResult());
  d.m_aCaseResult[0]->m_dM[0] = 1.5;
  d.m_aCaseResult[0]->m_dP[8] = -2.0;
  d.m_aCaseResult[0]->m_dEdgeP2 = 7.0;
  d.m_aSrcResult.Add(new CDiliangResult());
  d.m_dAreaRatio = 0.8;
  d.m_pDijiCap->fa = 200.0;
  d.m_pSect[3]->m_fExt5 = 6.0f;
  d.m_pSect[8]->m_fFlg9 = 3.0f;
  d.m_pSect[8]->m_mapVal1[4] = 5.0f;
  d.m_fStdVal[4][1] = 9.0f;

  ArchiveBytes b;
  b.i32(-3).i32(2).f64(4.5).f64(12.5);
  // Five quantities at nine sections make 45 doubles. m_dM[0] is number 0 and m_dP[8] number 44,
  // that is 1 + 43 places on; the two edge values follow, 47 doubles in all.
  b.i32(1).f64(1.5).f64s(4 + 8 * 5 - 1, 0).f64(-2).f64(0).f64(7);  // M V T N P per section, edges
  // Two zeros separate the case results from the source results, whose count of 1 is followed by
  // 47 default doubles.
  b.i32(0).i32(0).i32(1).f64s(47, 0);
  b.f64(0.8).f64(0).f64(200).f64(0).f64(0).f64(0);
  for (int k = 0; k < 9; ++k)
    b.add(ArchiveBytes{BeamSectBytes(k == 3 ? 6.0f : 0.0f, k == 8 ? 3.0f : 0.0f, k == 8 ? 4 : -1, 5.0f)});
  // The 9 x 2 array is stored with the second index outermost: [4][1] is number 1 * 9 + 4 = 13,
  // after nine and then four zeros. Stored row by row it would be number 9.
  b.f32s(9, 0).f32s(4, 0).f32(9).f32s(4, 0);
  const std::string bytes = Store([&](CArchive& ar) { d.Serialize(ar, 20191230); });
  // Header 24, case results 4 + 47 * 8 = 380, source results with the two zeros 12 + 376 = 388,
  // area ratio and bearing values 48, nine sections with one map entry, and 18 floats: 2504 bytes.
  EXPECT_EQ(bytes.size(), 24u + 380 + 388 + 48 + 9 * 176 + 8 + 72);
  EXPECT_TRUE(bytes == b.s);

  CDiliang& back = *m.m_aDiliang[1];
  // Loading fills result records that already exist, so the beam needs as many as the file holds
  // before Serialize is called.
  back.m_aCaseResult.Add(new CDiliangResult());
  back.m_aSrcResult.Add(new CDiliangResult());
  Load(bytes, [&](CArchive& ar) { back.Serialize(ar, 20191230); });
  EXPECT_EQ(back.m_nGroup, -3);
  EXPECT_EQ(back.m_aCaseResult[0]->m_dP[8], -2.0);
  EXPECT_EQ(back.m_aCaseResult[0]->m_dEdgeP2, 7.0);
  EXPECT_EQ(back.m_dAreaRatio, 0.8);
  EXPECT_EQ(back.m_pDijiCap->fa, 200.0);
  EXPECT_EQ(back.m_pSect[8]->m_fFlg9, 3.0f);
  EXPECT_EQ(back.m_pSect[8]->m_mapVal1[4], 5.0f);
  EXPECT_EQ(back.m_fStdVal[4][1], 9.0f);

  // A beam with fewer result records than the file holds does not fit it.
  CDiliang fewer;
  EXPECT_TRUE(Refused(bytes, [&](CArchive& ar) { fewer.Serialize(ar, 20191230); }));
}

// Files of older dates hold fewer section values: the blocks present are read, the others keep
// their defaults.
TEST_F(MemberRecords, FoundationBeamSectionsOfOlderDates) {
  struct Case {
    int version;
    bool check, flangeShear, flg9;
  };
  // The blocks were not added in file order: the section check comes before the flange shear in
  // the record but appears at a later date. The flags therefore have to be tested separately, not
  // as one growing tail.
  const Case cases[] = {{20150526, false, false, false}, {20150601, false, true, false},
                        {20150725, true, true, false},   {20190828, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    ArchiveBytes b;
    // 24 four-byte values cover the two faces (16) and the shear block (8). Their integer fields
    // receive the bits of 2.0f, which does no harm because the test does not look at them; the
    // spacing of 150 comes next.
    b.f32s(24, 2.0f).f32(150);
    if (c.check) b.i32(7).f32(11).f32(12);
    b.f32s(3, 0).i32(-1).f32s(5, 0).i32(-1).f32(0);
    if (c.flangeShear) b.f32(21).f32(22).i32(8);
    if (c.flg9) b.f32(31);
    b.u16(0).u16(0);
    CDiliangSect s;
    Load(b.s, [&](CArchive& ar) { s.Serialize(ar, c.version); });
    EXPECT_EQ(s.m_fSs, 150.0f);
    // Where a block is absent the expected value is the constructor's default: -1 for a
    // combination number, 50 for m_fFlg7 and 0 for the rest.
    EXPECT_EQ(s.m_nExt1, c.check ? 7 : -1);
    EXPECT_EQ(s.m_fExt2, c.check ? 12.0f : 0.0f);
    EXPECT_EQ(s.m_nFlg2, c.flangeShear ? 8 : -1);
    EXPECT_EQ(s.m_fFlg7, c.flangeShear ? 21.0f : 50.0f);
    EXPECT_EQ(s.m_fFlg9, c.flg9 ? 31.0f : 0.0f);
  }
  // Before 20150912 a beam holds no area ratio.
  ArchiveBytes b;
  // Group, soil definition and two doubles, then four empty lists and five doubles; the newest
  // layout has six there, the area ratio being the first.
  b.i32(1).i32(-1).f64(0).f64(0).i32(0).i32(0).i32(0).i32(0).f64s(5, 0);
  std::string sect = BeamSectBytes(0, 0, -1, 0);
  // The record ends with this 4-byte value and two 2-byte map counts, so it starts 8 bytes before
  // the end; removing it leaves 172 of 176 bytes.
  sect.erase(sect.size() - 8, 4);  // no flange shear value before 20190828
  for (int k = 0; k < 9; ++k) b.add(ArchiveBytes{sect});
  b.f32s(18, 0);
  CDiliang old;
  // A value that is neither the default nor in the file: it survives only if the load leaves the
  // field alone.
  old.m_dAreaRatio = 0.5;
  Load(b.s, [&](CArchive& ar) { old.Serialize(ar, 20150911); });
  EXPECT_EQ(old.m_dAreaRatio, 0.5);
}

TEST_F(MemberRecords, TieBeamRecordByHand) {
  CLaliang t;
  t.m_dSelfWeight = 3.75;
  t.m_arrCaseResult.Add(new CLaliangResult());
  t.m_arrCaseResult[0]->m_dMEndJ = -2.0;
  t.m_arrCaseResult[0]->m_dN[8] = 4.0;
  t.m_arrCaseResult[0]->m_dVEndJ = 3.0;
  t.m_pSect[0]->m_mapBtm[2] = 1.25f;
  t.m_pSect[0]->m_fVmax = 88.0f;
  t.m_fCrackM[8][0] = 6.0f;

  // Section: two maps, top and bottom blocks, shear block, spacing, torsion, the section check, map.
  const auto sect = [](bool first, bool check) {
    // 126 bytes with the check and empty maps: two map counts 4, faces 56, shear 32, spacing and
    // torsion 20, check 12, last count 2. Without the check it is 114; the entry in the second map
    // adds 8 to the first section.
    ArchiveBytes b;
    b.u16(0);
    if (first)
      b.u16(1).i32(2).f32(1.25f);
    else
      b.u16(0);
    for (int face = 0; face < 2; ++face) b.f32(0).f32(1).f32(0).f32(0).f32(0).f32(0).i32(-1);
    b.f32(1).f32(0).f32(0).f32(0).f32(9999).f32(0).f32(0).i32(-1);
    b.f32(200).f32(0).f32(0).f32(0).i32(-1);
    if (check) b.i32(-1).f32(0).f32(first ? 88.0f : 0.0f);
    b.u16(0);
    return b;
  };
  ArchiveBytes b;
  // The result has 42 doubles: m_dMEndJ is number 1, m_dN[8] number 4 + 35 = 39 and m_dVEndJ the
  // last, number 41.
  b.f64(3.75).i32(1).f64(0).f64(-2).f64(0).f64(0).f64s(35, 0).f64(4).f64(0).f64(3);
  for (int k = 0; k < 9; ++k) b.add(sect(k == 0, true));
  // Again the second index is outermost: [8][0] is the ninth of 18 floats.
  b.f32s(8, 0).f32(6).f32s(9, 0);
  const std::string bytes = Store([&](CArchive& ar) { t.Serialize(ar, 20191230); });
  EXPECT_EQ(bytes.size(), 12u + 42 * 8 + 9 * 126 + 8 + 72);
  EXPECT_TRUE(bytes == b.s);

  CLaliang back;
  back.m_arrCaseResult.Add(new CLaliangResult());
  Load(bytes, [&](CArchive& ar) { back.Serialize(ar, 20191230); });
  EXPECT_EQ(back.m_arrCaseResult[0]->m_dVEndJ, 3.0);
  EXPECT_EQ(back.m_arrCaseResult[0]->m_dN[8], 4.0);
  EXPECT_EQ(back.m_pSect[0]->m_mapBtm[2], 1.25f);
  EXPECT_EQ(back.m_fCrackM[8][0], 6.0f);

  // Up to 20190310 the section check is not in the file.
  ArchiveBytes old;
  // With a count of 0 no result records follow, so the beam that reads this needs none.
  old.f64(1).i32(0);
  for (int k = 0; k < 9; ++k) old.add(sect(false, false));
  old.f32s(18, 0);
  CLaliang older;
  Load(old.s, [&](CArchive& ar) { older.Serialize(ar, 20190310); });
  EXPECT_EQ(older.m_dSelfWeight, 1.0);
  EXPECT_EQ(older.m_pSect[0]->m_fVRatioDen, 9999.0f);
}

TEST_F(MemberRecords, StripFootingRecordAndItsDates) {
  CTiaoji& t = *m.m_aTiaoji[0];
  t.m_nSoilGDef = 5;
  t.m_dSoilG = 1.5;
  t.m_dSettle = 20.0;
  t.m_aCombResult.Add(new CTiaojiResult());
  t.m_aCombResult[0]->m_nCombKind = 2;
  t.m_aCombResult[0]->m_fPkMax = 150.0f;
  t.m_aCombResult[0]->m_fPk2 = 140.0f;
  t.m_aCaseResult.Add(new CTiaojiResult());
  t.m_pSect->m_nSecM = 1;
  t.m_pSect->m_secM[0].m_fAs = 700.0f;
  t.m_pSect->m_nSecV = 2;
  t.m_pSect->m_secV[1].m_fRatio = 1.5f;
  t.m_nReserved2 = 9;

  ArchiveBytes b;
  // The final 1 is the default area ratio, which the 20161026 layout below does not have.
  b.i32(5).f64(1.5).f64(0).f64(0).f64(20).f64(1);
  // Kind and ten floats: m_fPkMax is number 1 and m_fPk2 number 9. Older files stop after eight,
  // so m_fPk2 is beyond what they hold.
  b.i32(1).i32(2).f32(0).f32(150).f32s(7, 0).f32(140);
  b.i32(1).i32(-1).f32s(10, 0).i32(0);
  b.f64s(5, 0);
  // Both section counts, 1 and 2, come first, then three floats, then as many entries as counted.
  // The bending entry has five values and ends with the area of 700.
  b.i32(1).i32(2).f32s(3, 0).f32(0).i32(0).i32(0).f32(0).f32(700);
  // Two shear entries of two integers and four floats; the ratio of 1.5 closes the second. Unused
  // entries of the fixed arrays are not written.
  b.i32(0).i32(0).f32s(4, 0).i32(0).i32(0).f32s(3, 0).f32(1.5f);
  b.i32(0).i32(9);
  const std::string bytes = Store([&](CArchive& ar) { t.Serialize(ar, 20191230); });
  EXPECT_TRUE(bytes == b.s);

  CTiaoji& back = *m.m_aTiaoji[1];
  back.m_aCombResult.Add(new CTiaojiResult());
  back.m_aCaseResult.Add(new CTiaojiResult());
  Load(bytes, [&](CArchive& ar) { back.Serialize(ar, 20191230); });
  EXPECT_EQ(back.m_aCombResult[0]->m_fPk2, 140.0f);
  EXPECT_EQ(back.m_pSect->m_secM[0].m_fAs, 700.0f);
  EXPECT_EQ(back.m_pSect->m_secV[1].m_fRatio, 1.5f);
  EXPECT_EQ(back.m_nReserved2, 9);

  // 20161026: no area ratio, no case lists and results without the marked-cell pressures.
  ArchiveBytes old;
  old.i32(1).f64(2).f64(0).f64(0).f64(0);
  old.i32(1).i32(3).f32s(8, 4.0f);
  old.f64s(5, 0).i32(0).i32(0).f32s(3, 0).i32(0).i32(0);
  CTiaoji older;
  older.m_aCombResult.Add(new CTiaojiResult());
  older.m_dAreaRatio = 0.5;
  Load(old.s, [&](CArchive& ar) { older.Serialize(ar, 20161026); });
  EXPECT_EQ(older.m_dSoilG, 2.0);
  EXPECT_EQ(older.m_dAreaRatio, 0.5);
  EXPECT_EQ(older.m_aCombResult[0]->m_nCombKind, 3);
  EXPECT_EQ(older.m_aCombResult[0]->m_fShearRatio, 4.0f);

  // A section count beyond the record's two entries is damage.
  CTiaojiSect s;
  // Three bending entries would need 80 bytes and 168 are supplied, so the refusal comes from the
  // count and not from running out of data.
  EXPECT_TRUE(Refused(ArchiveBytes().i32(3).i32(0).f32s(40, 0).s, [&](CArchive& ar) { s.Serialize(ar); }));
}

TEST_F(MemberRecords, GroupLineAndStripRecordsByHand) {
  CDiliangGroup g;
  g.m_ptCenter = gePoint2d(1000, 2000);
  g.m_nIndex = 4;
  g.m_dP0 = 55.0;
  g.m_dB = 2.5;
  g.m_dSoilShare = 0.3;
  g.m_aDiliang.Add(2);
  g.m_aZivLine.Add(1);
  g.m_aZivLine.Add(0);
  ArchiveBytes gb;
  // The two values of 0.3 are different fields: the first is a default that older files also hold,
  // the last is the soil share set above. Width 2.5 and m_dPsiS, 1 by default, lie between them.
  gb.f64(1000).f64(2000).i32(4).f64(0).f64(0).f64(55).f64(0).f64(0.3).f64(2.5).f64(1).f64(0.3);
  // Five lists, each a 4-byte count and its numbers: one beam (2), three empty lists, two grid
  // lines (1 and 0).
  gb.i32(1).i32(2).i32(0).i32(0).i32(0).i32(2).i32(1).i32(0);
  const std::string gbytes = Store([&](CArchive& ar) { g.Serialize(*g_pCurModel, ar, 20191230); });
  EXPECT_TRUE(gbytes == gb.s);
  CDiliangGroup gback;
  Load(gbytes, [&](CArchive& ar) { gback.Serialize(*g_pCurModel, ar, 20191230); });
  EXPECT_EQ(gback.m_dB, 2.5);
  ASSERT_EQ(gback.m_aZivLine.GetSize(), 2);
  EXPECT_EQ(gback.m_aZivLine[1], 0);
  // Up to 20150406 neither width nor soil share; up to 20180425 no width.
  ArchiveBytes old;
  old.f64(0).f64(0).i32(1).f64s(5, 0).f64(0.9).i32(0).i32(0).i32(0).i32(0).i32(0);
  CDiliangGroup gold;
  Load(old.s, [&](CArchive& ar) { gold.Serialize(*g_pCurModel, ar, 20150406); });
  EXPECT_EQ(gold.m_dPsiS, 0.9);
  EXPECT_EQ(gold.m_dSoilShare, 0.0);
  // A beam number the model does not have.
  ArchiveBytes bad = gb;
  // The lists take the last 32 bytes. The beam count is at 32 from the end and the beam number at
  // 28, so this changes the number's low byte from 2 to 3, one past the last beam.
  bad.s[gb.s.size() - 28] = 3;
  EXPECT_TRUE(Refused(bad.s, [&](CArchive& ar) { CDiliangGroup().Serialize(*g_pCurModel, ar, 20191230); }));

  CDiliangMacro line;
  line.m_nNodeBg = 0;
  line.m_nNodeEd = 2;
  line.m_dEnd = 0.75;
  line.m_bOverhang = 1;
  line.m_aDiliang.Add(0);
  line.m_aDiliang.Add(1);
  ArchiveBytes lb;
  // Here the beam list has a 2-byte count, unlike the 4-byte counts of the group record. The 1
  // before it is the factor, absent from the 20150911 layout read below, where it keeps its
  // default.
  lb.i32(0).i32(2).f64(0).f64(0.75).i32(1).f64(1).u16(2).i32(0).i32(1);
  const std::string lbytes = Store([&](CArchive& ar) { line.Serialize(*g_pCurModel, ar, 20191230); });
  EXPECT_TRUE(lbytes == lb.s);
  CDiliangMacro lold;
  Load(ArchiveBytes().i32(1).i32(0).f64(0).f64(1).i32(0).u16(1).i32(2).s,
       [&](CArchive& ar) { lold.Serialize(*g_pCurModel, ar, 20150911); });
  EXPECT_EQ(lold.m_dFactor, 1.0);
  EXPECT_EQ(lold.m_aDiliang[0], 2);
  // The same old layout as above except for beam 3 in place of 2, so the number alone causes the
  // refusal.
  EXPECT_TRUE(Refused(ArchiveBytes().i32(1).i32(0).f64(0).f64(1).i32(0).u16(1).i32(3).s,
                      [&](CArchive& ar) { CDiliangMacro().Serialize(*g_pCurModel, ar, 20150911); }));

  CDiliangSlab strip;
  strip.nId = 6;
  strip.nMainRaft = 0;
  strip.nDiliang = 2;
  strip.dThick = 500;
  strip.pSect->nCombD = 3;
  strip.arrPlate.Add(9);
  strip.fCrackM[0][1] = 11;  // largest positive, reference combination 1
  strip.fCrackM[1][0] = -12;  // most negative, reference combination 0
  ArchiveBytes sb;
  sb.i32(0).i32(6).i32(0).i32(-1).i32(2).f64(500).u16(0).u16(0);
  sb.f32(0).f32(1).f32s(4, 0).i32(-1).f32(0).f32(1).f32s(4, 0).i32(3);
  // After the plate list the crack moments follow with the second index outermost: [0][0], [1][0],
  // [0][1], [1][1], hence 0, -12, 11, 0.
  sb.u16(1).i32(9).f32(0).f32(-12).f32(11).f32(0);
  const std::string sbytes = Store([&](CArchive& ar) { strip.Serialize(*g_pCurModel, ar); });
  EXPECT_TRUE(sbytes == sb.s);
  CDiliangSlab sback;
  Load(sbytes, [&](CArchive& ar) { sback.Serialize(*g_pCurModel, ar); });
  EXPECT_EQ(sback.fCrackM[0][1], 11.0f);
  EXPECT_EQ(sback.fCrackM[1][0], -12.0f);
  // Loading a strip also changes the model: it writes the strip's id into the beam named by
  // nDiliang. That beam must therefore exist before strips are read.
  EXPECT_EQ(m.m_aDiliang[2]->m_nSlab, 6);

  CTiaojiGroup tg;
  tg.m_nIndex = 1;
  tg.m_aTiaoji.Add(2);
  tg.m_aZivNode.Add(0);
  tg.m_aZivNode.Add(2);
  tg.m_aZivLine.Add(1);
  ArchiveBytes tb;
  // After the index and two doubles come the footings (one: 2), the nodes (two: 0 and 2) and the
  // grid lines (one: 1), which puts the line number in the last four bytes.
  tb.f64(0).f64(0).i32(1).f64(0).f64(0).i32(1).i32(2).i32(2).i32(0).i32(2).i32(1).i32(1);
  const std::string tbytes = Store([&](CArchive& ar) { tg.Serialize(m, ar); });
  EXPECT_TRUE(tbytes == tb.s);
  CTiaojiGroup tback;
  Load(tbytes, [&](CArchive& ar) { tback.Serialize(m, ar); });
  EXPECT_EQ(tback.m_aZivNode[1], 2);
  ArchiveBytes tbad = tb;
  tbad.s[tb.s.size() - 4] = 5;  // grid line 5 of three
  EXPECT_TRUE(Refused(tbad.s, [&](CArchive& ar) { CTiaojiGroup().Serialize(m, ar); }));
}

TEST_F(MemberRecords, CapSectionSetsOfTheOtherEditions) {
  // Empty sets: the header (12 floats and the bending count) and the further counts.
  CDaisSectEU eu;
  CDaisSectUS us;
  // The EC2 set has ten 4-byte counts and the ACI set eight, so they take 88 and 80 bytes when
  // empty.
  EXPECT_TRUE(Store([&](CArchive& ar) { eu.Serialize(ar, 20191230); }) == ArchiveBytes().f32s(12, 0).s + std::string(40, '\0'));
  EXPECT_TRUE(Store([&](CArchive& ar) { us.Serialize(ar, 20191230); }) == ArchiveBytes().f32s(12, 0).s + std::string(32, '\0'));

  // EC2 two-pile record: 64 bytes up to 20191206 (three values skipped), 52 bytes until the layout of
  // 20191230, which adds the pile distance, the axial load and the copied combination.
  struct Case {
    int version;
    bool skipped, current;
  };
  // The oldest and the newest record are both 64 bytes, 13 common values and three more in
  // different places, so length cannot tell them apart; the version has to decide.
  for (const Case& c : {Case{20191206, true, false}, Case{20191210, false, false}, Case{20191230, false, true}}) {
    SCOPED_TRACE(c.version);
    ArchiveBytes b;
    // Twelve header floats, no bending records, one two-pile record. The 32 zero bytes appended
    // further down are the other eight counts.
    b.f32s(12, 0).i32(0).i32(1);
    b.f32(0.5f).f32(800).f32(700).f32(50);
    if (c.skipped) b.f32(-1);
    if (c.current) b.f32(2400).f32(900);
    b.f32(320).f32(410);
    if (c.current) b.i32(6);
    b.i32(6).i32(7).f32(1500).f32(0.002f).f32(1.25f);
    if (c.skipped) b.f32(-1);
    b.f32(0.001f);
    if (c.skipped) b.f32(-1);
    b.f32(950);
    b.s += std::string(32, '\0');
    CDaisSectEU back;
    Load(b.s, [&](CArchive& ar) { back.Serialize(ar, c.version); });
    ASSERT_EQ(back.m_SecTwoPile.GetSize(), 1);
    const CDaisSectEU::SecTwoPile& r = back.m_SecTwoPile[0];
    EXPECT_EQ(r.d, 700.0f);
    // Fields the older layouts lack stay 0, while the values after them must still land in their
    // own members.
    EXPECT_EQ(r.zivLen, c.current ? 2400.0f : 0.0f);
    EXPECT_EQ(r.M, 320.0f);
    EXPECT_EQ(r.combV, 7);
    EXPECT_EQ(r.RsvMin, 0.001f);
    EXPECT_EQ(r.Vmax, 950.0f);
  }

  // ACI punching record: 132 bytes, the five sides interleaved flag, length, depth.
  CDaisSectUS::SecColPunch p;
  p.formula = 2;
  p.comb = 5;
  p.VEd2 = 1200.5;
  p.perSide = 1;
  p.sideFlag[3] = 1;
  p.len[0] = 4000;
  p.dep[4] = 650;
  p.RS = 1.2f;
  us.m_SecColPunch.Add(p);
  ArchiveBytes b;
  b.f32s(12, 0).i32(0).i32(0).i32(1);
  b.i32(2).i32(0).i32(5).f64(1200.5).i32(1);
  // The members are separate arrays but the file goes side by side, 4 + 8 + 8 = 20 bytes each:
  // 4000 in side 0, the flag in side 3, 650 as the depth of side 4.
  b.i32(0).f64(4000).f64(0).i32(0).f64(0).f64(0).i32(0).f64(0).f64(0).i32(1).f64(0).f64(0).i32(0).f64(0).f64(650);
  b.f32(0).f32(1.2f);
  b.s += std::string(20, '\0');
  const std::string bytes = Store([&](CArchive& ar) { us.Serialize(ar, 20191230); });
  // 52 is the header with the bending count, 8 the next two counts, 132 the record (24 + 5 * 20 +
  // 8) and 20 the remaining five counts.
  EXPECT_EQ(bytes.size(), 52u + 8 + 132 + 20);
  EXPECT_TRUE(bytes == b.s);

  // A cap stores its EC2 set after the Chinese one, before its bearing record.
  CDais cap;
  cap.m_pSectEU = new CDaisSectEU();
  cap.m_pSectEU->Areax = 7.0f;
  cap.m_pDijiCap->faE = 3.0;
  const std::string capBytes = Store([&](CArchive& ar) { cap.Serialize(ar, 20191230); });
  // The EC2 set starts at byte 122. It takes 88 bytes when empty, so the bearing record's five
  // doubles start at 210 and 32 more bytes end the cap, 282 in all.
  const std::size_t euAt = 4 + 24 + 4 + 8 + 2 + 80;
  ASSERT_EQ(capBytes.size(), euAt + 88 + 40 + 32);
  EXPECT_TRUE(capBytes.substr(euAt, 4) == ArchiveBytes().f32(7).s);
  EXPECT_TRUE(capBytes.substr(euAt + 88, 8) == ArchiveBytes().f64(3).s);
  CDais capBack;
  // The receiving cap gets its EC2 set before the load, matching the cap that was written; the
  // set's 88 bytes need somewhere to go.
  capBack.m_pSectEU = new CDaisSectEU();
  Load(capBytes, [&](CArchive& ar) { capBack.Serialize(ar, 20191230); });
  EXPECT_EQ(capBack.m_pSectEU->Areax, 7.0f);
  EXPECT_EQ(capBack.m_pDijiCap->faE, 3.0);
}

// A model holding every kind writes "dravo.result", reads it into a fresh model with the same
// members and writes the same bytes again; the derived lists are rebuilt from the file.
TEST_F(MemberRecords, ResultArchiveWithBeamsTieBeamsAndStripFootings) {
  TempDir project;
  VezaSetBuildingCodeType(0);
  SetProjectPath(project.win().c_str());
  // Gives both models the same members and empty result records, because the archive fills these
  // rather than creating them. Groups, lines and strips are left out: the fresh model must obtain
  // them from the file.
  const auto fill = [](CBaseModel& model) {
    model.m_nCodeType = 0;
    model.m_aLaliang.Add(new CLaliang());
    model.m_aLaliang[0]->m_arrCaseResult.Add(new CLaliangResult());
    for (CDiliang* d : model.m_aDiliang) d->m_aCaseResult.Add(new CDiliangResult());
    for (CTiaoji* t : model.m_aTiaoji) t->m_aCombResult.Add(new CTiaojiResult());
  };
  fill(m);
  m.m_aDiliang[1]->m_aCaseResult[0]->m_dV[4] = 33.0;
  m.m_aLaliang[0]->m_arrCaseResult[0]->m_dVEndI = 2.0;
  m.m_aTiaoji[2]->m_aCombResult[0]->m_fAs = 810.0f;
  auto* group = new CDiliangGroup();
  group->m_aDiliang.Add(1);
  m.m_aDiliangGroup.Add(group);
  auto* line = new CDiliangMacro();
  line->m_aDiliang.Add(1);
  line->m_aDiliang.Add(2);
  m.m_aDiliangMacro.Add(line);
  m.m_aTiaojiGroup.Add(new CTiaojiGroup());
  auto* strip = new CDiliangSlab();
  strip->nId = 0;
  strip->nDiliang = 1;
  m.m_aDiliangSlab.Add(strip);
  ASSERT_EQ(SaveDravoResult(), 1);
  const std::string first = project.read("基础计算及结果输出/dravo.result");

  CBaseModel fresh;
  for (int i = 0; i < 3; ++i) {
    fresh.m_aZivNode.Add(new CZivNode());
    fresh.m_aZivLine.Add(new CZivLine());
    fresh.m_aDiliang.Add(new CDiliang());
    fresh.m_aTiaoji.Add(new CTiaoji());
  }
  fill(fresh);
  // Saving and loading work on the current model, so moving this pointer decides which model is
  // filled and then written.
  g_pCurModel = &fresh;
  ASSERT_EQ(LoadDravoResult(), 1);
  EXPECT_EQ(fresh.m_aDiliang[1]->m_aCaseResult[0]->m_dV[4], 33.0);
  EXPECT_EQ(fresh.m_aLaliang[0]->m_arrCaseResult[0]->m_dVEndI, 2.0);
  EXPECT_EQ(fresh.m_aTiaoji[2]->m_aCombResult[0]->m_fAs, 810.0f);
  ASSERT_EQ(fresh.m_aDiliangMacro.GetSize(), 1);
  // A line's record has no index of its own, as the hand-built bytes above show, so the number
  // cannot have been read from the file.
  EXPECT_EQ(fresh.m_aDiliangMacro[0]->m_nIndex, 0);
  EXPECT_EQ(fresh.m_aDiliangGroup.GetSize(), 1);
  EXPECT_EQ(fresh.m_aTiaojiGroup.GetSize(), 1);
  ASSERT_EQ(fresh.m_aDiliangSlab.GetSize(), 1);
  // The back reference from beam to strip is restored by reading the strip, whose id is 0 and
  // whose beam is 1.
  EXPECT_EQ(fresh.m_aDiliang[1]->m_nSlab, 0);
  ASSERT_EQ(SaveDravoResult(), 1);
  EXPECT_TRUE(project.read("基础计算及结果输出/dravo.result") == first);
  // The fresh model is a local that ends with this test, so the pointer must leave it first.
  g_pCurModel = &m;
  SetProjectPath(L"");
}

}  // namespace
