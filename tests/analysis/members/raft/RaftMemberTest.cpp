// Raft member: archive record with its version gate, raft types, region polygon, look-up by id, copies.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fea/CFsbModel.h"
#include "model/CDijiCap.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"
#include "model/CZivPoly.h"
#include "platform/classlib/TempFolder.h"

namespace {

// Runs each test on a model of its own, installed as the global current model for the length of
// the test. The look-ups under test are handed m_model explicitly, so a raft finds its main raft,
// polygon or load definition only if the test put it there.
class Raft : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m_model;
  }
  // Runs before m_model is destroyed, so the global does not outlive the model it points to.
  void TearDown() override { g_pCurModel = m_saved; }
  // Files a raft in the model without checking the id, so a test can add duplicates. The default
  // -1 makes a main raft; a non-negative mainId is the lID of the main raft a sub-region belongs
  // to.
  CRaft* Add(int id, int mainId = -1) {
    auto* r = new CRaft();
    r->lID = id;
    r->nMainRaftId = mainId;
    m_model.m_aRaft.Add(r);
    return r;
  }
  CBaseModel m_model;
  CBaseModel* m_saved = nullptr;
  TempFolder tmp;
};

TEST_F(Raft, ArchiveReadsTheWaterAndCivilDefenceIdsAfter20190906) {
  CRaft src;
  src.nSoilGDefId = 1;
  src.nDeadLoadDefId = 2;
  src.nLiveLoadDefId = 3;
  src.nLowWaterDefId = 4;
  src.nHighWaterDefId = 5;
  src.nRfLoadDefId = 6;
  src.nRfGradeDefId = 7;
  src.dRebarAngle = 0.5;
  src.padd = 12.0;
  src.dSelfWeight = 15.0;
  src.dNetPressure = 88.0;
  src.pDijiCap->faE = 297.6;
  src.pDijiCap->fa = 228.9;
  src.pDijiCap->fk = 180;
  src.pDijiCap->amb = 0.3;
  src.pDijiCap->amd = 1.6;
  const std::vector<BYTE> full = tmp.Store([&](CArchive& ar) { src.Serialize(ar, 20191230); });
  // An ASSERT because the slices below cut at fixed offsets: ids in bytes 0 to 27, doubles in 28
  // to 59, the bearing record in 60 to 99, 100 bytes in all.
  ASSERT_EQ(full.size(), 7u * 4 + 4 * 8 + 5 * 8);  // seven ids, four doubles, the bearing record

  CRaft now;
  // The lowest number past the gate, which must already read all seven ids.
  tmp.Load(full, [&](CArchive& ar) { now.Serialize(ar, 20190907); });
  EXPECT_EQ(now.nRfGradeDefId, 7);
  EXPECT_EQ(now.nLowWaterDefId, 4);
  EXPECT_DOUBLE_EQ(now.dNetPressure, 88.0);
  EXPECT_DOUBLE_EQ(now.pDijiCap->faE, 297.6);
  EXPECT_DOUBLE_EQ(now.pDijiCap->amd, 1.6);

  // An old record lacks fields 4 to 7: they keep the values they held (-1 on a new raft).
  std::vector<BYTE> old(full.begin(), full.begin() + 12);
  // Leaves out bytes 12 to 27, the four gated ids, which gives an 84-byte record.
  old.insert(old.end(), full.begin() + 28, full.end());
  CRaft before;
  tmp.Load(old, [&](CArchive& ar) { before.Serialize(ar, 20190906); });
  EXPECT_EQ(before.nLiveLoadDefId, 3);
  for (int id : {before.nLowWaterDefId, before.nHighWaterDefId, before.nRfLoadDefId, before.nRfGradeDefId})
    EXPECT_EQ(id, -1);
  // The values after the gap come out right only if the reader skipped the four ids without
  // consuming 16 bytes for them.
  EXPECT_DOUBLE_EQ(before.dRebarAngle, 0.5);
  EXPECT_DOUBLE_EQ(before.pDijiCap->fa, 228.9);

  // A short record raises the archive's end-of-file exception.
  std::vector<BYTE> cut(full.begin(), full.begin() + 40);
  // The 40 bytes hold the seven ids, one double and half of the next, so the reading stops inside
  // a field.
  CRaft shortRaft;
  bool thrown = false;
  try {
    tmp.Load(cut, [&](CArchive& ar) { shortRaft.Serialize(ar, 20191230); });
  } catch (CArchiveException* e) {
    thrown = true;
    // MFC throws this exception by pointer, and the handler that ends it has to free it with
    // Delete.
    e->Delete();
  }
  EXPECT_TRUE(thrown);
}

// The main-raft marks -2 and -1 decide the type first. A sub-region is type 2 from layer 2 up or
// when thick enough (0.1 is, 0.05 is not), otherwise type 3; a negative thickness such as -200
// also gives 3.
TEST_F(Raft, TypesByKindThicknessAndLayer) {
  struct Case {
    int mainId;
    double thick;
    int ceng;
    int type;
  };
  for (const Case& c : {Case{-2, 0, 0, 4}, Case{-1, 0, 0, 1}, Case{5, 0.05, 0, 3}, Case{5, 0.05, 1, 3},
                        Case{5, 0.05, 2, 2}, Case{5, 0.05, 3, 2}, Case{5, 0.1, 0, 2}, Case{5, -200, 0, 3}}) {
    CRaft r;
    r.nMainRaftId = c.mainId;
    r.thick = c.thick;
    r.nCeng = c.ceng;
    EXPECT_EQ(r.GetRaftType(), c.type) << c.mainId << " " << c.thick << " " << c.ceng;
  }
}

TEST_F(Raft, RegionPolygonOnlyForMainRaftsAndWaterproofSlabsInRange) {
  m_model.m_aZivPoly.Add(new CZivPoly());
  CRaft* main = Add(1);
  main->nZivPolyIndex = 0;
  EXPECT_EQ(main->GetZivPolyPtr(m_model, g_pFsbModel), m_model.m_aZivPoly[0]);
  // The list holds one polygon, so 1 is the first index past its end.
  for (int bad : {-1, 1}) {
    main->nZivPolyIndex = bad;
    EXPECT_EQ(main->GetZivPolyPtr(m_model, g_pFsbModel), nullptr);
  }
  CRaft* sub = Add(2, 1);
  // A valid index, so the null result comes from the raft being a sub-region.
  sub->nZivPolyIndex = 0;
  EXPECT_EQ(sub->GetZivPolyPtr(m_model, g_pFsbModel), nullptr);
  CRaft* fsb = Add(3, -2);
  fsb->nZivPolyIndex = 0;
  CFsbModel* savedFsb = g_pFsbModel;
  g_pFsbModel = nullptr;
  EXPECT_EQ(fsb->GetZivPolyPtr(m_model, g_pFsbModel), nullptr);
  CFsbModel fsbModel;
  // The waterproof slab's index 0 now has a polygon in both models, and the one from the
  // waterproof-slab model must be returned.
  fsbModel.m_aZivPoly.Add(new CZivPoly());
  g_pFsbModel = &fsbModel;
  EXPECT_EQ(fsb->GetZivPolyPtr(m_model, g_pFsbModel), fsbModel.m_aZivPoly[0]);
  // The global has to be put back before the local fsbModel goes out of scope.
  g_pFsbModel = savedFsb;
}

TEST_F(Raft, LookUpByIdTakesTheFirstAndClonesAreIndependent) {
  CRaft* first = Add(7);
  Add(7);
  EXPECT_EQ(GetRaftByID(m_model, 7), first);
  EXPECT_EQ(GetRaftByID(m_model, 8), nullptr);

  auto* src = new CRaft();
  src->thick = 800;
  src->pDijiCap->fk = 150;
  src->pDijiCap->dd = 2.0;
  CRaft* copy = src->clone();
  // Deleting the source before reading the copy shows that the copy has its own bearing record; a
  // shared pDijiCap would be gone by now.
  delete src;
  ASSERT_NE(copy, nullptr);
  EXPECT_DOUBLE_EQ(copy->thick, 800);
  EXPECT_DOUBLE_EQ(copy->pDijiCap->fk, 150);
  delete copy;

  CRaftHjd h;
  h.dWidth = 800;
  h.nRaft = 2;
  h.lID = 4;
  CRaftHjd* hc = h.clone();
  EXPECT_EQ(hc->nRaft, 2);
  EXPECT_EQ(hc->lID, 4);
  EXPECT_DOUBLE_EQ(hc->dWidth, 800);
  delete hc;
  CRaftJiaYe j;
  j.B = 300;
  j.lDir = 2;
  CRaftJiaYe* jc = j.clone();
  EXPECT_DOUBLE_EQ(jc->B, 300);
  EXPECT_EQ(jc->lDir, 2);
  delete jc;
}

TEST_F(Raft, TextAnchorAtTheLowestCornerAlongTheOutline) {
  struct Case {
    std::vector<gePoint2d> pts;
    double x, angle;
  };
  const double pi = 3.14159265358979323846;
  // Counter-clockwise: the corner (0, 0) looks back to (0, 5), up; clockwise: on to (−4, 3), at 143.13°.
  const Case cases[] = {{{{0, 0}, {10, 0}, {10, 5}, {0, 5}}, 0, pi / 2},
                        {{{10, 0}, {0, 0}, {-4, 3}, {10, 5}}, 0, std::atan2(3.0, -4.0)}};
  for (const Case& c : cases) {
    CRaft r;
    for (const gePoint2d& p : c.pts) r.m_poly.Add(p);
    gePoint2d pt;
    // A start value that neither case expects, so an angle left unset fails the check.
    double a = -1;
    r.GetCornerAndAngle(pt, a);
    EXPECT_DOUBLE_EQ(pt.x, c.x);
    EXPECT_DOUBLE_EQ(pt.y, 0.0);
    EXPECT_NEAR(a, c.angle, 1e-12);
  }
}

TEST_F(Raft, SurfaceLoadsInheritFromTheMainRaft) {
  CRaft* main = Add(1);
  main->FLD = 5.0;
  main->FLL = 2.5;
  auto* def = new CPlateLoadDef();
  def->nId = 4;
  def->dValue = 3.0;
  // The key must equal the nDeadLoadDefId of the cases below; 9 is left out on purpose.
  m_model.m_mapPlateLoadDef.SetAt(4, def);
  struct Case {
    double fld;
    int ceng, defId;
    double dead;
  };
  for (const Case& c : {Case{-9999, 1, -1, 5.0},   // thickened area with the inherit mark
                        Case{-9999, 1, 4, 3.0},    // an assigned definition wins whatever FLD holds
                        Case{7.0, 2, -1, 5.0},     // layer 2 takes the main raft's value although its own is set
                        Case{7.0, 1, -1, 7.0},     // its own value
                        Case{7.0, 1, 9, 7.0}}) {   // a definition missing from the map: its own value
    // Stays outside the model's list: only the main raft is looked up there, by nMainRaftId.
    CRaft sub;
    sub.nMainRaftId = 1;
    sub.FLD = c.fld;
    sub.nCeng = c.ceng;
    sub.nDeadLoadDefId = c.defId;
    EXPECT_DOUBLE_EQ(sub.GetDeadLoad(m_model), c.dead) << c.fld << " " << c.ceng << " " << c.defId;
  }
  CRaft sub;
  sub.nMainRaftId = 1;
  sub.FLL = -9999;
  EXPECT_DOUBLE_EQ(sub.GetLiveLoad(m_model), 2.5);
  // Unresolved marks: the main raft's own -9999, or a main raft without a value: 0 kPa, not -9999.
  main->FLD = -9999;
  // Both rafts now carry the mark, so following it from the sub-region ends at another mark.
  sub.FLD = -9999;
  EXPECT_EQ(sub.GetDeadLoad(m_model), 0.0);
  EXPECT_EQ(main->GetDeadLoad(m_model), 0.0);
  sub.nMainRaftId = 77;  // no such main raft: its own mark, unresolved
  EXPECT_EQ(sub.GetDeadLoad(m_model), 0.0);
}

}  // namespace
