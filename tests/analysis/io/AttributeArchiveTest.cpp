// "dravo.pre": assignments carried over to a new mesh by position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fea/CFeaPlate.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "io/AnalysisArchives.h"
#include "session/ProjectFiles.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CSlabGroup.h"
#include "platform/winapi/TempDir.h"

namespace {

CFeaPlate* Plate(double x0, double y0, double x1, double y1) {
  auto* p = new CFeaPlate();
  p->m_poly = gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  p->CalcuGemoPara();
  return p;
}

CPile* Pile(double x, double y, int kc) {
  auto* p = new CPile();
  p->m_pt = gePoint2d(x, y);
  p->m_nKcDef = kc;
  return p;
}

class AttributeArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VezaSetBuildingCodeType(0);
    SetProjectPath(m_project.win().c_str());
  }
  void TearDown() override {
    g_pCurModel = nullptr;
    SetProjectPath(L"");
  }
  TempDir m_project;
};

TEST_F(AttributeArchiveTest, NewPlatesAndPilesTakeTheAssignmentsAtTheirPlace) {
  CBaseModel old;
  // Two old 2 m plates side by side: the left one with user values, the right one with an
  // automatic thickness definition and a slab group that the new model does not have.
  CFeaPlate* left = Plate(0, 0, 2000, 2000);
  left->m_nThickDef = 5;
  left->m_nSoilKDef = 3;
  left->m_nDeadDef = 7;
  left->m_nSlabGroup = 2;
  left->m_dAngle = 0.5;
  CFeaPlate* right = Plate(2000, 0, 4000, 2000);
  right->m_nThickDef = 10001;
  right->m_nSlabGroup = 9;
  old.m_aFeaPlate.Add(left);
  old.m_aFeaPlate.Add(right);
  old.m_aPile.Add(Pile(0, 0, 11));
  old.m_aPile.Add(Pile(600, 0, 22));
  g_pCurModel = &old;
  SaveDravoPre();

  CBaseModel m;
  auto* group = new CSlabGroup();
  group->nId = 2;
  group->arrPlates.Add(99);
  m.m_mapSlabGroup.SetAt(2, group);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 4; ++i) {
      CFeaPlate* p = Plate(i * 1000.0, j * 1000.0, (i + 1) * 1000.0, (j + 1) * 1000.0);
      p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
      m.m_aFeaPlate.Add(p);
    }
  m.m_aPile.Add(Pile(300, 400, -1));   // 500 mm from both old piles: the first one in the file
  m.m_aPile.Add(Pile(3000, 0, -1));    // beyond 1000 mm of both: keeps its own
  g_pCurModel = &m;
  ASSERT_EQ(LoadDravoPre(), 1);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const CFeaPlate* p = m.m_aFeaPlate[k];
    const bool inLeft = p->m_pt.x < 2000;
    EXPECT_EQ(p->m_nThickDef, inLeft ? 5 : -1);
    EXPECT_EQ(p->m_nSoilKDef, inLeft ? 3 : -1);
    EXPECT_EQ(p->m_nDeadDef, inLeft ? 7 : -1);
    EXPECT_EQ(p->m_nSlabGroup, inLeft ? 2 : 9);
    EXPECT_EQ(p->m_dAngle, inLeft ? 0.5 : 0.0);
  }
  // The group lists the four plates that name it, and nothing else; group 9 does not exist.
  EXPECT_EQ(group->arrPlates.GetSize(), 4);
  for (int k = 0; k < group->arrPlates.GetSize(); ++k) EXPECT_LT(m.m_aFeaPlate[group->arrPlates[k]]->m_pt.x, 2000);
  EXPECT_EQ(m.m_aPile[0]->m_nKcDef, 11);
  EXPECT_EQ(m.m_aPile[1]->m_nKcDef, -1);

  // Kept assignments of the model database: nothing is carried over.
  CBaseModel kept;
  kept.m_pCalPara->nSave_KSoil = 1;
  kept.m_aFeaPlate.Add(Plate(0, 0, 1000, 1000));
  g_pCurModel = &kept;
  EXPECT_EQ(LoadDravoPre(), 0);
  EXPECT_EQ(kept.m_aFeaPlate[0]->m_nThickDef, -1);
}

// A 300 mm mesh of 40 x 40 plates from the origin, over the index's cell borders at 2500 and 7500.
void Mesh(CBaseModel& m) {
  for (int j = 0; j < 40; ++j)
    for (int i = 0; i < 40; ++i) {
      CFeaPlate* p = Plate(i * 300.0, j * 300.0, (i + 1) * 300.0, (j + 1) * 300.0);
      p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
      m.m_aFeaPlate.Add(p);
    }
}

TEST_F(AttributeArchiveTest, SecondRunOnTheSameMeshTakesTheEditsOnTheSamePlates) {
  // Edited: plates across the border x = 2500 (2400..2700), at the corner of four cells, beside a
  // border and inside a cell; two piles stand beside each other within their reach.
  struct Edit {
    int i, j, soilK, dead;
    double angle;
  } edits[] = {{8, 0, 3, 4, 0.25}, {8, 8, 5, 6, 0.5}, {7, 20, 7, -1, 0.0}, {24, 24, 9, 2, 1.0}, {39, 39, 11, 12, -0.5}};
  CBaseModel first;
  Mesh(first);
  for (const Edit& e : edits) {
    CFeaPlate* p = first.m_aFeaPlate[e.j * 40 + e.i];
    p->m_nSoilKDef = e.soilK;
    p->m_nDeadDef = e.dead;
    p->m_dAngle = e.angle;
  }
  first.m_aPile.Add(Pile(2499, 0, 21));
  first.m_aPile.Add(Pile(2501, 0, 22));
  g_pCurModel = &first;
  SaveDravoPre();

  CBaseModel second;
  Mesh(second);
  second.m_aPile.Add(Pile(2501, 0, -1));
  second.m_aPile.Add(Pile(2499, 0, -1));
  second.m_aPile.Add(Pile(3600, 0, -1));  // 1099 mm from the nearer one: keeps its own
  g_pCurModel = &second;
  ASSERT_EQ(LoadDravoPre(), 1);
  int edited = 0;
  for (int k = 0; k < 1600; ++k) {
    const CFeaPlate* p = second.m_aFeaPlate[k];
    const Edit* e = nullptr;
    for (const Edit& x : edits)
      if (x.j * 40 + x.i == k) e = &x;
    edited += e != nullptr ? 1 : 0;
    EXPECT_EQ(p->m_nSoilKDef, e != nullptr ? e->soilK : -1) << k;
    EXPECT_EQ(p->m_nDeadDef, e != nullptr ? e->dead : -1) << k;
    EXPECT_EQ(p->m_dAngle, e != nullptr ? e->angle : 0.0) << k;
  }
  EXPECT_EQ(edited, 5);
  // Both old piles are within reach of both new ones: each takes the first in the file.
  EXPECT_EQ(second.m_aPile[0]->m_nKcDef, 21);
  EXPECT_EQ(second.m_aPile[1]->m_nKcDef, 21);
  EXPECT_EQ(second.m_aPile[2]->m_nKcDef, -1);
}

TEST_F(AttributeArchiveTest, NewMeshTakesTheStoredPlateHoldingEachCentreAcrossACellBorder) {
  // The stored plates' centres lie right of the index's cell border x = 2500, the new plates' centres
  // left of it; a centre is held within 0.001 of an outline.
  CBaseModel old;
  const double bands[3][2] = {{0, 500}, {1000, 1500}, {2000, 2500}};
  const double storedLeft[3] = {2500, 2500, 2400};
  for (int k = 0; k < 3; ++k) {
    CFeaPlate* p = Plate(storedLeft[k], bands[k][0], storedLeft[k] + 500, bands[k][1]);
    p->m_nSoilKDef = k + 1;
    old.m_aFeaPlate.Add(p);
  }
  g_pCurModel = &old;
  SaveDravoPre();

  struct Case {
    double right;  // the new plate spans 2000 .. right: its centre is at (2000 + right) / 2
    int soilK;
  } cases[] = {
      {2999.9982, 1},  // centre 0.0009 left of the stored plate's edge
      {2999.9978, -1},  // 0.0011 left of it
      {2900.0, 3},      // centre 2450, inside the stored plate 2400 .. 2900
  };
  CBaseModel m;
  for (int k = 0; k < 3; ++k) m.m_aFeaPlate.Add(Plate(2000, bands[k][0], cases[k].right, bands[k][1]));
  g_pCurModel = &m;
  ASSERT_EQ(LoadDravoPre(), 1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(m.m_aFeaPlate[k]->m_nSoilKDef, cases[k].soilK) << k;
}

// The archive of one 1 m plate with soil definition 3.
std::string SaveOnePlate(TempDir& project) {
  CBaseModel old;
  CFeaPlate* p = Plate(0, 0, 1000, 1000);
  p->m_nSoilKDef = 3;
  old.m_aFeaPlate.Add(p);
  g_pCurModel = &old;
  SaveDravoPre();
  g_pCurModel = nullptr;
  return project.read("基础计算及结果输出/dravo.pre");
}

// The damaged archive is refused and a new plate keeps its own value.
void ExpectRefused(TempDir& project, const std::string& damaged) {
  project.write("基础计算及结果输出/dravo.pre", damaged);
  CBaseModel m;
  m.m_aFeaPlate.Add(Plate(0, 0, 1000, 1000));
  g_pCurModel = &m;
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadDravoPre(), -1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(m.m_aFeaPlate[0]->m_nSoilKDef, -1);
  g_pCurModel = nullptr;
}

TEST_F(AttributeArchiveTest, DamagedFileChangesNothing) {
  const std::string file = SaveOnePlate(m_project);
  ExpectRefused(m_project, file.substr(0, file.size() - 6));
}

TEST_F(AttributeArchiveTest, VertexCountBeyondTheFileChangesNothing) {
  // The plate's vertex count (after the stamp and the plate count) set to a few more than the file
  // holds, or to far more.
  const std::string file = SaveOnePlate(m_project);
  for (const int count : {50, 1 << 30}) {
    SCOPED_TRACE(count);
    std::string damaged = file;
    for (int b = 0; b < 4; ++b) damaged[8 + b] = static_cast<char>((count >> (8 * b)) & 0xFF);
    ExpectRefused(m_project, damaged);
  }
}

TEST_F(AttributeArchiveTest, RaftWithoutOutlineReadsBack) {
  // The smallest raft record: eight ids, thickness, storey and an empty outline (48 bytes).
  CBaseModel old;
  CFeaPlate* p = Plate(0, 0, 1000, 1000);
  p->m_nSoilKDef = 3;
  old.m_aFeaPlate.Add(p);
  old.m_aRaft.Add(new CRaft());
  g_pCurModel = &old;
  SaveDravoPre();
  CBaseModel m;
  m.m_aFeaPlate.Add(Plate(0, 0, 1000, 1000));
  g_pCurModel = &m;
  EXPECT_EQ(LoadDravoPre(), 1);
  EXPECT_EQ(m.m_aFeaPlate[0]->m_nSoilKDef, 3);
}

}  // namespace
