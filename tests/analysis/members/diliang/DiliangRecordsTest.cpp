// Beam-line lengths, raft flanges, the beam-element sections, extra case forces and the archive records of beams, groups, lines and tie beams.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "geometry/gePolyCurve.h"
#include "session/StagedRunEntries.h"
#include "members/diliang/CDiliang.h"
#include "members/laliang/CLaliang.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "model/CZivRoom.h"
#include "platform/classlib/TempFolder.h"
#include "DiliangFixture.h"

namespace {

using Bytes = std::vector<BYTE>;

// The bytes with [at, at + n) taken out: an older layout without that field.
Bytes Without(Bytes v, size_t at, size_t n) {
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(at), v.begin() + static_cast<std::ptrdiff_t>(at + n));
  return v;
}

class DiliangRecords : public DiliangModel {
 protected:
  // Three beams on one axis: 3000 + 4000 mm in a line, and a lone 2500 mm beam.
  void SetUp() override {
    const int d = Def(500, 1000);
    const int a = Axis();
    const int n0 = Node(0, 0), n1 = Node(3000, 0), n2 = Node(7000, 0), n3 = Node(7000, 2500);
    Beam(n0, n1, a, d);
    Beam(n1, n2, a, d);
    Beam(n2, n3, Axis(), d);
    auto* line = new CDiliangMacro();
    line->m_aDiliang.Add(0);
    line->m_aDiliang.Add(1);
    M().m_aDiliangMacro.Add(line);
    M().m_aDiliang[0]->m_nMacroNo = 0;
    M().m_aDiliang[1]->m_nMacroNo = 0;
  }
  TempFolder tmp;
};

TEST_F(DiliangRecords, LineLengthIsTheSumOfItsBeams) {
  EXPECT_DOUBLE_EQ(M().m_aDiliangMacro[0]->GetSumLength(M()), 7000.0);
  EXPECT_DOUBLE_EQ(M().m_aDiliang[0]->GetDesignLength(M()), 7000.0);
  EXPECT_DOUBLE_EQ(M().m_aDiliang[1]->GetDesignLength(M()), 7000.0);
  EXPECT_DOUBLE_EQ(M().m_aDiliang[2]->GetDesignLength(M()), 2500.0);  // in no line
  CDiliangMacro empty;
  EXPECT_DOUBLE_EQ(empty.GetSumLength(M()), 0.0);
  empty.m_aDiliang.Add(7);  // a number past the beams counts nothing
  EXPECT_DOUBLE_EQ(empty.GetSumLength(M()), 0.0);
}

// A slab panel x0..x1 × y0..y1 on grid line `line` with one plate of 400 mm at its centre.
void Panel(CBaseModel& m, int line, double x0, double y0, double x1, double y1, double plateBottom) {
  auto* room = new CZivRoom();
  room->m_nIndex = static_cast<int>(m.m_aZivRoom.GetSize());
  for (const gePoint2d& p : {gePoint2d(x0, y0), gePoint2d(x1, y0), gePoint2d(x1, y1), gePoint2d(x0, y1)})
    room->m_poly.AddVertex(p);
  m.m_aZivRoom.Add(room);
  m.m_pBaseMap->AddLineRoom(m.m_aZivLine[line], room);
  auto* plate = new CFeaPlate();
  plate->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
  plate->m_pt = gePoint2d((x0 + x1) / 2, (y0 + y1) / 2);
  plate->m_dThick = 400.0;
  plate->m_dBotElev = plateBottom;
  m.m_aFeaPlate.Add(plate);
}

TEST_F(DiliangRecords, RaftFlangeFromThePanelsOfTheGridLine) {
  for (CDiliang* b : M().m_aDiliang) b->m_dBotElevat = -1.5;
  // Plate bottom against the beam bottom -1.5 m: flag 1 only when more than 0.01 m above it.
  const struct {
    double bottom;
    int flag;
  } rows[] = {{-1.0, 1}, {-1.489, 1}, {-1.491, 0}, {-1.5, 0}, {-2.0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.bottom);
    M().m_aFeaPlate.DeepRemoveAll();
    M().m_aZivRoom.DeepRemoveAll();
    delete M().m_pBaseMap;
    M().m_pBaseMap = new CBaseMap();
    delete M().m_pSpatialIndex;
    M().m_pSpatialIndex = new CSpatialIndex();
    M().m_pSpatialIndex->m_pOwner = &M();
    // Panels 3000 × 3000 above the first beam (area / perimeter 750) and 3000 × 6000 below (1000).
    Panel(M(), 0, 0, 0, 3000, 3000, -1.0);
    Panel(M(), 0, 0, -6000, 3000, 0, r.bottom);
    double width = -1, thick = -1;
    int flag = -1;
    ASSERT_EQ(M().m_aDiliang[0]->GetRaftFlange(M(), width, thick, flag), 1);
    EXPECT_DOUBLE_EQ(width, 1750.0);
    EXPECT_DOUBLE_EQ(thick, 400.0);
    EXPECT_EQ(flag, r.flag);
    // The third beam's grid line has no panels.
    EXPECT_EQ(M().m_aDiliang[2]->GetRaftFlange(M(), width, thick, flag), 0);
  }
  // The beam-element sections: the flange on beam 0 only, so the three beams of one definition give two.
  BuildVirtualBeams(M());
  ASSERT_EQ(M().m_aDiliangSectDef.GetSize(), 2);
  const CDiliangDef* t = M().m_aDiliang[0]->m_pSectDef;
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->m_nBf, 1750);
  EXPECT_EQ(t->m_nHf1, 400);
  EXPECT_EQ(t->m_nHf2, 400);
  EXPECT_EQ(M().m_aDiliang[1]->m_pSectDef, M().m_aDiliang[2]->m_pSectDef);
  EXPECT_EQ(M().m_aDiliang[2]->m_pSectDef->m_nBf, M().m_aDiliangDef[0]->m_nBf);
  EXPECT_EQ(M().m_aDiliang[2]->m_pSectDef->m_nId, 1);
  BuildVirtualBeams(M());  // rebuilt, not appended
  EXPECT_EQ(M().m_aDiliangSectDef.GetSize(), 2);
}

TEST_F(DiliangRecords, ExtraAndWaterCaseForcesByLoadType) {
  Cases({101, 102});
  CDiliang& d = *M().m_aDiliang[0];
  d.m_aHjdResult.DeepRemoveAll();
  d.m_aFsbResult.DeepRemoveAll();
  double out[9] = {7};
  EXPECT_EQ(d.SumExtraCaseM(101, out, 1), 0);  // neither kind of result
  EXPECT_EQ(out[0], 0.0);
  // Extra results 1 and 2, water results 10 … 50 (moments; shears ten times, pressures a hundred).
  for (int k = 0; k < 2; ++k) {
    auto* r = new CDiliangResult();
    for (int j = 0; j < 9; ++j) r->m_dM[j] = k + 1, r->m_dV[j] = 10 * (k + 1), r->m_dP[j] = 100 * (k + 1);
    d.m_aHjdResult.Add(r);
  }
  for (int k = 0; k < 5; ++k) {
    auto* r = new CDiliangResult();
    for (int j = 0; j < 9; ++j) r->m_dM[j] = 10 * (k + 1), r->m_dV[j] = 100 * (k + 1), r->m_dP[j] = 1000 * (k + 1);
    d.m_aFsbResult.Add(r);
  }
  const struct {
    int type, water;
    double m;
  } rows[] = {{101, 1, 11}, {101, 0, 1},  {109, 1, 12}, {109, 0, 2},  {102, 1, 20}, {110, 1, 20},
              {111, 1, 30}, {112, 1, 40}, {108, 1, 50}, {108, 0, 0},  {113, 1, 0},  {105, 1, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.type * 10 + r.water);
    double m[9], v[9], p[9];
    EXPECT_EQ(d.SumExtraCaseM(r.type, m, r.water), 1);
    d.SumExtraCaseV(r.type, v, r.water);
    d.SumExtraCaseP(r.type, p, r.water);
    EXPECT_DOUBLE_EQ(m[8], r.m);
    EXPECT_DOUBLE_EQ(v[4], 10 * r.m);
    EXPECT_DOUBLE_EQ(p[0], 100 * r.m);
  }
  // Only one extra result: the live twin finds none.
  delete d.m_aHjdResult[1];
  d.m_aHjdResult.RemoveAt(1);
  EXPECT_EQ(d.SumExtraCaseM(109, out, 0), 1);
  EXPECT_DOUBLE_EQ(out[3], 0.0);
  // Case results of the model: the sums replace or add.
  CDiliangResult res;
  res.m_dM[2] = 5, res.m_dV[2] = 5;
  EXPECT_EQ(d.GetLoadCaseForce(M(), 0, &res, 0, 1), 1);
  EXPECT_DOUBLE_EQ(res.m_dM[2], 5 + 11);
  EXPECT_DOUBLE_EQ(res.m_dV[2], 5 + 110);
  EXPECT_EQ(d.GetLoadCaseForce(M(), 1, &res, 1, 1), 1);
  EXPECT_DOUBLE_EQ(res.m_dM[2], 20);
  EXPECT_DOUBLE_EQ(res.m_dP[2], 2000);
  ExpectInvalidArg([&] { d.GetLoadCaseForce(M(), 2, &res, 1, 1); });
}

TEST_F(DiliangRecords, OutlineBandsAboutTheAxis) {
  // Beams of 1000 and 2000 mm along x from (0, 5000).
  const int n0 = Node(0, 5000), n1 = Node(1000, 5000), n2 = Node(3000, 5000);
  CDiliang& shortBeam = *M().m_aDiliang[Beam(n0, n1, Axis(), 0)];
  CDiliang& longBeam = *M().m_aDiliang[Beam(n1, n2, Axis(), 0)];
  const struct {
    CDiliang* beam;
    double t, x0, x1;
  } rows[] = {{&shortBeam, 300, 250, 750},   // a quarter at most
              {&longBeam, 300, 1300, 2700},  // 300 mm
              {&shortBeam, 0.001, 0, 1000},  // nothing cut
              {&longBeam, 0, 1000, 3000}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.t);
    gePolyCurve c;
    c.Add(gePoint2d(9, 9));  // emptied first
    r.beam->GetOutlineCurve(c, 200, r.t);
    ASSERT_EQ(c.NumVerts(), 4);
    EXPECT_NEAR(c.PointAt(0).x, r.x0, 1e-9);
    EXPECT_NEAR(c.PointAt(1).x, r.x1, 1e-9);
    EXPECT_NEAR(std::fabs(c.PointAt(0).y - c.PointAt(3).y), 400, 1e-9);
    EXPECT_NEAR(c.Area(), (r.x1 - r.x0) * 400, 1e-6);
  }
  // Moved through a point 700 mm beside the axis, ends projected.
  gePolyCurve c;
  longBeam.GetOutlineAtPoint(c, gePoint2d(2000, 5700), 100);
  ASSERT_EQ(c.NumVerts(), 4);
  EXPECT_NEAR(c.PointAt(0).x, 1000, 1e-9);
  EXPECT_NEAR(c.PointAt(1).x, 3000, 1e-9);
  EXPECT_NEAR(c.PointAt(0).y + c.PointAt(3).y, 2 * 5700, 1e-9);
  EXPECT_NEAR(c.Area(), 2000 * 200, 1e-6);
  // Bottom width: the larger of b and bb, centred on the axis.
  const int t = Def(500, 1000, 2000, 400, 250);
  longBeam.m_nDef = t;
  longBeam.GetEcOutlineCurve(M(), c);
  EXPECT_NEAR(c.Area(), 2000 * 2000, 1e-6);
  EXPECT_TRUE(c.PtIn(gePoint2d(2000, 5990)));
  EXPECT_TRUE(c.PtIn(gePoint2d(2000, 4010)));
  longBeam.m_nDef = -1;
  ExpectInvalidArg([&] { longBeam.GetEcOutlineCurve(M(), c); });
}

TEST_F(DiliangRecords, LineArchiveAtItsDateGate) {
  CDiliangMacro src;
  src.m_nNodeBg = 0, src.m_nNodeEd = 2, src.m_dStart = 0.1, src.m_dEnd = 0.94, src.m_bOverhang = 1;
  src.m_dFactor = 0.75;
  src.m_aDiliang.Add(0);
  src.m_aDiliang.Add(1);
  const Bytes full = tmp.Store([&](CArchive& ar) { src.Serialize(M(), ar, 20150101); });  // writes the newest
  // Two ints, two doubles, an int, the factor at byte 28.
  const struct {
    int version;
    bool factor;
  } rows[] = {{20150911, false}, {20150912, true}, {20191019, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.version);
    CDiliangMacro back;
    tmp.Load(r.factor ? full : Without(full, 28, 8), [&](CArchive& ar) {
      back.Serialize(M(), ar, r.version);
      EXPECT_EQ(ar.GetBytesLeft(), 0u);
    });
    EXPECT_EQ(back.m_nNodeEd, 2);
    EXPECT_DOUBLE_EQ(back.m_dStart, 0.1);
    EXPECT_DOUBLE_EQ(back.m_dEnd, 0.94);
    EXPECT_EQ(back.m_bOverhang, 1);
    EXPECT_DOUBLE_EQ(back.m_dFactor, r.factor ? 0.75 : 1.0);
    ASSERT_EQ(back.m_aDiliang.GetSize(), 2);
    EXPECT_EQ(back.m_aDiliang[1], 1);
  }
  // A beam number past the model's beams is refused.
  src.m_aDiliang.Add(3);
  const Bytes bad = tmp.Store([&](CArchive& ar) { src.Serialize(M(), ar, 20191019); });
  CDiliangMacro back;
  ExpectInvalidArg([&] { tmp.Load(bad, [&](CArchive& ar) { back.Serialize(M(), ar, 20191019); }); });
}

TEST_F(DiliangRecords, GroupArchiveAtItsDateGates) {
  CDiliangGroup src;
  src.m_ptCenter = gePoint2d(3500, 0);
  src.m_nIndex = 4;
  src.m_dArea = 3.5e6, src.m_dBaseElev = -1.5, src.m_dP0 = 120, src.m_dPileLoad = 400, src.m_dDz = 0.8;
  src.m_dB = 2.0, src.m_dPsiS = 0.7, src.m_dSoilShare = 0.2;
  src.m_aDiliang.Add(0);
  src.m_aDiliang.Add(2);
  src.m_aZivNode.Add(3);
  const Bytes full = tmp.Store([&](CArchive& ar) { src.Serialize(M(), ar, 20150101); });
  // Centre (16), number (4), five doubles (40): the width at 60, ψs, then the soil share at 76.
  const struct {
    int version;
    bool width, share;
  } rows[] = {{20150406, false, false}, {20150407, false, true}, {20180425, false, true}, {20180426, true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.version);
    Bytes v = full;
    if (!r.share) v = Without(v, 76, 8);
    if (!r.width) v = Without(v, 60, 8);
    CDiliangGroup back;
    tmp.Load(v, [&](CArchive& ar) {
      back.Serialize(M(), ar, r.version);
      EXPECT_EQ(ar.GetBytesLeft(), 0u);
    });
    EXPECT_EQ(back.m_nIndex, 4);
    EXPECT_DOUBLE_EQ(back.m_dDz, 0.8);
    EXPECT_DOUBLE_EQ(back.m_dB, r.width ? 2.0 : 0.0);
    EXPECT_DOUBLE_EQ(back.m_dPsiS, 0.7);
    EXPECT_DOUBLE_EQ(back.m_dSoilShare, r.share ? 0.2 : 0.0);
    ASSERT_EQ(back.m_aDiliang.GetSize(), 2);
    EXPECT_EQ(back.m_aDiliang[1], 2);
    ASSERT_EQ(back.m_aZivNode.GetSize(), 1);
  }
  // A count above the numbers the archive holds ends in the archive exception, not a read past it.
  Bytes cut = full;
  cut.resize(cut.size() - 4);
  CDiliangGroup back;
  bool thrown = false;
  try {
    tmp.Load(cut, [&](CArchive& ar) { back.Serialize(M(), ar, 20191019); });
  } catch (CArchiveException* e) {
    thrown = true;
    e->Delete();
  }
  EXPECT_TRUE(thrown);
  // A node past the model's nodes is refused.
  src.m_aZivNode.Add(99);
  const Bytes bad = tmp.Store([&](CArchive& ar) { src.Serialize(M(), ar, 20191019); });
  ExpectInvalidArg([&] { tmp.Load(bad, [&](CArchive& ar) { back.Serialize(M(), ar, 20191019); }); });
}

TEST(DiliangSectArchive, ThreeDateGates) {
  TempFolder tmp;
  CDiliangSect src;
  src.m_fAsTop = 1523.0f;
  src.m_nExt1 = 3, src.m_fExt1 = 11.0f, src.m_fExt2 = 12.0f;
  src.m_fFlg7 = 7.0f, src.m_fFlg8 = 8.0f, src.m_nFlg2 = 2;
  src.m_fFlg9 = 9.0f;
  src.m_fFlg6 = 6.0f;
  const Bytes full = tmp.Store([&](CArchive& ar) { src.Serialize(ar, 20150101); });
  const Bytes maps = tmp.Store([&](CArchive& ar) {
    src.m_mapVal1.Serialize(ar);
    src.m_mapVal2.Serialize(ar);
  });
  // 3 × 8 values + 3 ints + 3 spacing floats ... : 172 bytes before the two maps.
  ASSERT_EQ(full.size(), 172u + maps.size());
  const struct {
    int version;
    bool ext, flg, flg9;
  } rows[] = {{20150526, false, false, false},
              {20150527, false, true, false},
              {20150724, false, true, false},
              {20150725, true, true, false},
              {20190827, true, true, false},
              {20190828, true, true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.version);
    Bytes v = full;
    if (!r.flg9) v = Without(v, 168, 4);
    if (!r.flg) v = Without(v, 156, 12);
    if (!r.ext) v = Without(v, 100, 12);
    CDiliangSect back;
    back.m_fFlg9 = -1.0f;  // absent fields keep what they held
    tmp.Load(v, [&](CArchive& ar) {
      back.Serialize(ar, r.version);
      EXPECT_EQ(ar.GetBytesLeft(), 0u);
    });
    EXPECT_EQ(back.m_fAsTop, 1523.0f);
    EXPECT_EQ(back.m_fFlg6, 6.0f);
    EXPECT_EQ(back.m_nExt1, r.ext ? 3 : -1);
    EXPECT_EQ(back.m_fExt2, r.ext ? 12.0f : 0.0f);
    EXPECT_EQ(back.m_fFlg7, r.flg ? 7.0f : 50.0f);
    EXPECT_EQ(back.m_nFlg2, r.flg ? 2 : -1);
    EXPECT_EQ(back.m_fFlg9, r.flg9 ? 9.0f : -1.0f);
  }
}

TEST(LaliangSectArchive, ShearLimitFromItsDateOn) {
  TempFolder tmp;
  CLaliangSect src;
  src.m_fAsTop = 942.0f, src.m_nCombVmax = 5, src.m_fVChk = 0.6f, src.m_fVmax = 1128.0f, src.m_fAst1 = 3.0f;
  const Bytes full = tmp.Store([&](CArchive& ar) { src.Serialize(ar, 20150101); });
  const Bytes tail = tmp.Store([&](CArchive& ar) { src.m_mapShear.Serialize(ar); });
  const size_t gate = full.size() - tail.size() - 12;  // an int and two floats before the shear map
  const struct {
    int version;
    bool limit;
  } rows[] = {{20190310, false}, {20190311, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.version);
    CLaliangSect back;
    back.m_fVmax = -1.0f;
    tmp.Load(r.limit ? full : Without(full, gate, 12), [&](CArchive& ar) {
      back.Serialize(ar, r.version);
      EXPECT_EQ(ar.GetBytesLeft(), 0u);
    });
    EXPECT_EQ(back.m_fAsTop, 942.0f);
    EXPECT_EQ(back.m_fAst1, 3.0f);
    EXPECT_EQ(back.m_fVmax, r.limit ? 1128.0f : -1.0f);
    EXPECT_EQ(back.m_nCombVmax, r.limit ? 5 : -1);
  }
}

}  // namespace
