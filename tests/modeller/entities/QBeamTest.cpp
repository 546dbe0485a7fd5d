// QBeams as entities: their beam hanging below the node line, a property that keeps nothing, no
// height or volume of their own; the developer's test block.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Beam.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppQL.h"
#include "entities/V_qelTest.h"
#include "graphics/DrawingDatabase.h"
#include "w3n/w3nSerializeFilter.h"

namespace qbeam_test {

class QBeam : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  static V_qelAppNode* Node(double x, double y, double z) {
    auto* node = new V_qelAppNode;
    node->rec = {x, y, z};
    w3nUniqueID id;
    AddEntityByKind(1, node, id, 1);
    return node;
  }
};

// A 400 × 600 beam from a node at 0 to one at 600 (6 m away): its top follows the sloping node
// line, its width is centred on it whatever its off-axis distance.
TEST_F(QBeam, BeamHangsBelowTheSlopingNodeLine) {
  auto* def = new V_ClsData_Def_Beam;
  def->B = 400;
  def->H = 600;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  auto* beam = new V_qelAppQL;
  beam->rec.idDef = GetDefinitionGroup(2048, true)->Append(db->AddBlock(def));
  beam->rec.idStart = Node(0, 0, 0)->Getid();
  beam->rec.idEnd = Node(6000, 0, 600)->Getid();
  beam->rec.ec = 500;
  w3nUniqueID id;
  AddEntityByKind(2048, beam, id, 1);
  ASSERT_EQ(beam->GetPartCount(), 1);
  w3nDbBoundBox box;
  ASSERT_TRUE(beam->GetPart(0)->GetBoundBox(box));
  // The section stands square to the slope (1 in 10): its bottom edge H sin θ further along.
  const double shift = 600 * 0.1 / std::sqrt(1.01);
  EXPECT_NEAR(box.minX, 0, 1e-9);
  EXPECT_NEAR(box.maxX, 6000 + shift, 1e-9);
  EXPECT_NEAR(box.minZ, -600 / std::sqrt(1.01), 1e-9);
  EXPECT_NEAR(box.minY, -200, 1e-9);
  EXPECT_NEAR(box.maxY, 200, 1e-9);
  EXPECT_NEAR(box.maxZ, 600, 1e-9);
  EXPECT_EQ(beam->GetPart(0)->layer.GetSave(), 2048);
  // The end faces: the top edge at each node's elevation, H below it, square to the slope.
  double startTop = -1e9, endTop = -1e9;
  for (const auto& face : beam->GetPart(0)->faces)
    for (const w3nPoint3d& p : face) {
      if (std::abs(p.x) < 1.0) startTop = std::max(startTop, p.z);
      if (std::abs(p.x - 6000) < 1.0) endTop = std::max(endTop, p.z);
    }
  EXPECT_NEAR(startTop, 0, 1e-9);
  EXPECT_NEAR(endTop, 600, 1e-9);
  EXPECT_EQ(beam->GetDef(), def);
  EXPECT_EQ(beam->GetDefHeight(), 0.0);
  EXPECT_EQ(beam->GetDefArea(), 0.0);

  std::vector<VexPropertyItemInfo> rows;
  beam->GetPropertiesArray(rows);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_STREQ(rows[0].caption, L"布置信息");
  EXPECT_EQ(rows[0].kind, -1);
  EXPECT_STREQ(rows[1].caption, L"顶部标高(m)");
  EXPECT_EQ(rows[1].id, 10007);
  EXPECT_EQ(rows[1].kind, 4);
  VexPropertyItemData v;
  v.value = 12.5;
  EXPECT_EQ(beam->GetPropertyValue(10007, v), 1);
  EXPECT_EQ(v.value, 12.5);  // nothing of its own shown
  EXPECT_EQ(beam->ChangePropertyValue(10007, v), 1);
  EXPECT_EQ(beam->GetPropertyValue(10005, v), 0);
  EXPECT_EQ(std::wstring(beam->GetTypeName()), L"地梁布置");

  w3nSerializeMemory bytes(true);
  beam->Serialize(&bytes);
  bytes.SetToRead();
  V_qelAppQL again;
  again.Serialize(&bytes);
  EXPECT_EQ(again.GetLayerId(), beam->GetLayerId());
  EXPECT_EQ(again.rec.idEnd, beam->rec.idEnd);
  EXPECT_EQ(again.rec.ec, 500);
}

TEST_F(QBeam, WithoutItsDefinitionNothingIsDrawn) {
  auto* beam = new V_qelAppQL;
  beam->rec.idStart = Node(0, 0, 0)->Getid();
  beam->rec.idEnd = Node(6000, 0, 0)->Getid();
  w3nUniqueID id;
  AddEntityByKind(2048, beam, id, 1);
  EXPECT_EQ(beam->GetPartCount(), 0);
  EXPECT_EQ(beam->GetDef(), nullptr);
}

// The developer's test block: registered, one tube on the pile layer.
TEST_F(QBeam, TestBlockIsOneTubeOnThePileLayer) {
  std::unique_ptr<w3nDbBlock> block(w3nDbBlockClassID::Create(L"V_qelTest"));
  auto* test = dynamic_cast<V_qelTest*>(block.get());
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(std::wstring(test->GetTypeName()), L"节点");
  test->ReDraw();
  ASSERT_EQ(test->GetPartCount(), 1);
  EXPECT_EQ(test->GetPart(0)->layer.GetSave(), 16);
  w3nDbBoundBox box;
  ASSERT_TRUE(test->GetPart(0)->GetBoundBox(box));
  EXPECT_NEAR(box.maxX, 500, 1e-9);
  EXPECT_NEAR(box.maxZ, 1000, 1e-9);
}

}  // namespace qbeam_test
