// Haunches of foundation beams keyed to the end nearer the pick, their removal by click or by a
// pick over several beams, and the flanged section that takes none; on the beams example.
#include "EditFixture.h"

#include "data/V_ClsData_Def_FBeam.h"
#include "edit/clsHaunch.h"
#include "entities/V_qelAppFBeam.h"

namespace haunch_test {

class Haunch : public EditFixture {
 protected:
  // "at X,Y" a fraction t along the beam's grid line from its start node.
  static std::wstring Along(const V_qelAppFBeam& beam, double t) {
    const auto* a = BlockAs<V_qelAppNode>(beam.rec.idStart);
    const auto* b = BlockAs<V_qelAppNode>(beam.rec.idEnd);
    return L"at " + std::to_wstring(static_cast<int>(a->rec.x + t * (b->rec.x - a->rec.x))) + L"," +
           std::to_wstring(static_cast<int>(a->rec.y + t * (b->rec.y - a->rec.y)));
  }
  static long HandleOf(const w3nUniqueID& id) { return static_cast<long>(id.GetHandle()); }
  // The beams example's sections are inverted T (web 500, flange 2000): made rectangular here.
  static void MakeRectangular() {
    for (const w3nUniqueID& id : GetDefinitionGroup(kKindFBeam)->Members())
      if (auto* def = BlockAs<V_ClsData_Def_FBeam>(id)) def->bb = def->b;
    for (V_qelAppFBeam* beam : All<V_qelAppFBeam>(kKindFBeam)) {
      beam->OpenforWrite(true, false);
      beam->Close();
    }
    w3nInterfaceMgr::Regen();
  }
};

TEST_F(Haunch, KeyedToTheNearerEndReplacedThereAddedAtTheOther) {
  ReadExample("beams");
  MakeRectangular();
  V_qelAppFBeam* beam = All<V_qelAppFBeam>(kKindFBeam).at(1);
  const std::wstring nearStart = Along(*beam, 0.25), nearEnd = Along(*beam, 0.8);
  Panel(L"13032=1 3001=100 3061=30 3062=20 3077=100 3078=30 3007=20");
  Pick(nearStart.c_str());
  Pick(nearStart.c_str());  // the same end again: the panel keeps its values, so the haunch is only replaced
  Pick(nearEnd.c_str());
  FBeamHaunchCommand();
  // The beam under the last pick was previewed with its haunch, in magenta.
  EXPECT_GT(w3nInterfaceMgr::GetLastDragRecord().primitives, 0);
  EXPECT_EQ(w3nInterfaceMgr::GetLastDragRecord().colour, 0xFF00FFu);
  ASSERT_EQ(beam->haunches.size(), 2u);
  EXPECT_EQ(beam->haunches[0].node, HandleOf(beam->rec.idStart));
  EXPECT_EQ(beam->haunches[0].dir, 1);
  EXPECT_EQ(beam->haunches[0].sizes, (std::array<int, 6>{100, 30, 20, 100, 30, 20}));
  EXPECT_EQ(beam->haunches[1].node, HandleOf(beam->rec.idEnd));
  EXPECT_NE(SettingsText().find("VALUE=1,100,30,20,100,30,20"), std::string::npos);

  // Other sizes at the start replace that haunch.
  Panel(L"13031=1 3001=80 3061=40 3062=40");
  Pick(nearStart.c_str());
  FBeamHaunchCommand();
  ASSERT_EQ(beam->haunches.size(), 2u);
  EXPECT_EQ(beam->haunches[0].node, HandleOf(beam->rec.idStart));
  EXPECT_EQ(beam->haunches[0].dir, 0);
  EXPECT_EQ(beam->haunches[0].sizes[0], 80);
}

TEST_F(Haunch, ClickRemovesTheNearerOnePickOverSeveralRemovesAll) {
  ReadExample("beams");
  MakeRectangular();
  const std::vector<V_qelAppFBeam*> beams = All<V_qelAppFBeam>(kKindFBeam);
  V_qelAppFBeam* a = beams.at(1);
  V_qelAppFBeam* b = beams.at(2);
  for (V_qelAppFBeam* beam : {a, b}) {
    beam->SetHaunch({static_cast<int>(HandleOf(beam->rec.idStart)), 0, 100, 50, 50, 0, 0, 0});
    beam->SetHaunch({static_cast<int>(HandleOf(beam->rec.idEnd)), 0, 100, 50, 50, 0, 0, 0});
  }
  const std::wstring nearEnd = Along(*a, 0.75);
  Pick(nearEnd.c_str());
  FBeamDelHaunchCommand();
  ASSERT_EQ(a->haunches.size(), 1u);
  EXPECT_EQ(a->haunches[0].node, HandleOf(a->rec.idStart));

  const std::wstring both = Along(*a, 0.5) + L" " + Along(*b, 0.5);
  Pick(both.c_str());
  FBeamDelHaunchCommand();
  EXPECT_TRUE(a->haunches.empty());
  EXPECT_TRUE(b->haunches.empty());
}

TEST_F(Haunch, FlangedSectionTakesNone) {
  ReadExample("beams");
  V_qelAppFBeam* beam = All<V_qelAppFBeam>(kKindFBeam).at(1);
  const std::wstring at = Along(*beam, 0.25);
  Pick(at.c_str());
  FBeamHaunchCommand();
  EXPECT_TRUE(beam->haunches.empty());
  EXPECT_EQ(w3nInterfaceMgr::GetLastDragRecord().primitives, 0);  // and no preview
}

}  // namespace haunch_test
