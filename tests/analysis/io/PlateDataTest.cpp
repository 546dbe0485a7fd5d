// "element.data" and the plates' reinforcement files: the layout by hand, read back into a fresh model,
// a plate naming a node the file lacks, and a face outside 0 … 3.
#include <gtest/gtest.h>

#include <string>

#include "ArchiveBytes.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "io/PlateElementData.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "io/ReinforceFiles.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"
#include "platform/winapi/TempDir.h"

namespace {

const std::string kElements = "基础计算及结果输出/element.data";

// Each test starts with a small model as g_pCurModel, which the save and load functions work on,
// and with an empty project folder. Code type 0 selects the result folder that kElements spells
// out, so changing the code type here would make the file checks look in the wrong folder.
class PlateData : public ::testing::Test {
 protected:
  void SetUp() override {
    VezaSetBuildingCodeType(0);
    SetProjectPath(m_project.win().c_str());
    m_saved = g_pCurModel;
    g_pCurModel = &m;
    m.m_nCodeType = 0;
    auto* z = new CZivPoly();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {3000.0, 0.0}, {3000.0, 2000.0}, {0.0, 2000.0}}) z->m_poly.AddVertex(gePoint2d(x, y));
    z->m_nOwner = 5;
    m.m_aZivPoly.Add(z);
    // Index i gives column i % 4 and row i / 4: node 7 lies at (3000, 1000), and node 12 starts a
    // fourth row at (0, 3000).
    for (int i = 0; i < 13; ++i) {  // a 4 × 3 grid of 1 m and one more node
      auto* p = new CFeaPoint();
      p->m_nIndex = i;
      p->m_pos = gePoint3d(1000.0 * (i % 4), 1000.0 * (i / 4), -1.6);
      m.m_aFeaPoint.Add(p);
    }
    auto* e = new CFeaPlate();
    e->m_pt = gePoint2d(3500, 2500);
    e->m_nOwner = 10002;
    e->m_nColumn = 3;
    e->m_nRegion = 0;
    // Node 12 is the highest index in the model, so the plate fits only if all 13 points are read
    // back.
    for (int n : {7, 8, 12, 11}) e->m_aNode.Add(n);
    e->m_dShow[0] = 650.5;
    e->m_dShow[1] = 420.0;
    m.m_aFeaPlate.Add(e);
  }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so the global never points at a
    // dead m.
    g_pCurModel = m_saved;
    SetProjectPath(L"");
  }
  TempDir m_project;
  CBaseModel m;
  CBaseModel* m_saved = nullptr;
};

TEST_F(PlateData, ElementDataLayoutAndReadBack) {
  ASSERT_EQ(SaveElementData(), 1);
  // The expected bytes are built by hand, so a layout change that writer and reader share still
  // fails here. Three blocks follow one another: polygons, points and plates, each with its count
  // ahead of its records. Of a point only x and y are stored.
  ArchiveBytes b;
  b.i32(20191230).i32(1).i32(4).f64(0).f64(0).f64(3000).f64(0).f64(3000).f64(2000).f64(0).f64(2000).i32(0).i32(5);
  b.i32(0).i32(13);
  for (int i = 0; i < 13; ++i) b.f64(1000.0 * (i % 4)).f64(1000.0 * (i / 4));
  b.i32(0).i32(1).f64(3500).f64(2500).i32(10002).i32(3).i32(4).i32(7).i32(8).i32(12).i32(11).i32(0).i32(0);
  const std::string bytes = m_project.read(kElements);
  EXPECT_TRUE(bytes == b.s);

  CBaseModel fresh;
  g_pCurModel = &fresh;
  ASSERT_EQ(LoadElementData(), 1);
  ASSERT_EQ(fresh.m_aZivPoly.GetSize(), 1);
  EXPECT_EQ(fresh.m_aZivPoly[0]->m_nOwner, 5);
  EXPECT_EQ(fresh.m_aZivPoly[0]->m_poly.NumVerts(), 4);
  ASSERT_EQ(fresh.m_aFeaPoint.GetSize(), 13);
  EXPECT_EQ(fresh.m_aFeaPoint[12]->m_pos.x, 0.0);
  EXPECT_EQ(fresh.m_aFeaPoint[12]->m_pos.y, 3000.0);
  // The saved node had z = -1.6; the file carries no height, so a loaded point has 0.
  EXPECT_EQ(fresh.m_aFeaPoint[12]->m_pos.z, 0.0);
  ASSERT_EQ(fresh.m_aFeaPlate.GetSize(), 1);
  const CFeaPlate& p = *fresh.m_aFeaPlate[0];
  ASSERT_EQ(p.m_aNode.GetSize(), 4);
  EXPECT_EQ(p.m_aNode[0], 7);
  EXPECT_EQ(p.m_aNode[2], 12);
  EXPECT_EQ(p.m_aNode[3], 11);
  EXPECT_EQ(p.m_nOwner, 10002);
  EXPECT_EQ(p.m_nColumn, 3);

  // A plate naming node 13 of 13 does not fit: nothing of the file is taken.
  std::string bad = bytes;
  // The file ends with nodes 7, 8, 12, 11 and two zeros, four bytes each, so the 12 starts 16
  // bytes before the end. Overwriting its low byte turns it into 13, one past the last valid index
  // 12. Any field added after the nodes shifts this offset.
  bad[bad.size() - 16] = 13;
  m_project.write(kElements, bad);
  CBaseModel other;
  g_pCurModel = &other;
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadElementData(), -1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(other.m_aFeaPoint.GetSize(), 0);
  EXPECT_EQ(other.m_aZivPoly.GetSize(), 0);
  // The global must leave the local models before they go out of scope.
  g_pCurModel = &m;
}

TEST_F(PlateData, ReinforcementFilesByFace) {
  ASSERT_EQ(SaveReinforceFile(1), 1);
  EXPECT_TRUE(m_project.read("基础计算及结果输出/Asdx.data") ==
              ArchiveBytes().i32(20191230).i32(1).f64(650.5).f64(420.0).i32(0).s);
  // Cleared first, so that 650.5 and 420.0 can only come back from the file.
  m.m_aFeaPlate[0]->m_dShow[0] = 0.0;
  m.m_aFeaPlate[0]->m_dShow[1] = 0.0;
  ASSERT_EQ(LoadPlateAsData(1), 1);
  EXPECT_EQ(m.m_aFeaPlate[0]->m_dShow[0], 650.5);
  EXPECT_EQ(m.m_aFeaPlate[0]->m_dShow[1], 420.0);
  // Face 4 writes and reads nothing; a face whose file is missing reads nothing.
  EXPECT_EQ(SaveReinforceFile(4), 0);
  EXPECT_EQ(LoadPlateAsData(4), 0);
  // Only face 1 was saved above, so face 0 has no file: the result is 0, not the -1 of a file that
  // does not fit.
  EXPECT_EQ(LoadPlateAsData(0), 0);
  // More plates in the file than the model holds.
  CBaseModel empty;
  // The file holds one plate and this model none, so the counts clash and the load is refused.
  g_pCurModel = &empty;
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadPlateAsData(1), -1);
  testing::internal::GetCapturedStdout();
  g_pCurModel = &m;
}

}  // namespace
