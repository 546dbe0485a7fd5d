// The single-pick loop and the pick layer lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "drawing/EntityPick.h"
#include "winapi/Headless.h"

namespace {

class EntityPick : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    headless::ClearAnswers();
    kovcmd::ResetFramework();
    pickLayer = Layer(L"独基");
    otherLayer = Layer(L"柱");
  }
  void TearDown() override {
    headless::ClearAnswers();
    kovcmd::ResetFramework();
    GraphicFunc::ClearCurrentMdl();
  }
  static std::uint64_t Layer(const wchar_t* name) {
    huxLayer l;
    l.SetName(name);
    std::uint64_t id = 0;
    GraphicFunc::SetLayer(l, 1, &id);
    return id;
  }
  // A circle on the layer, with item 0 of "qz_Duji" when index >= 0.
  static std::uint64_t Entity(std::uint64_t layer, int index) {
    GraphicFunc::SetCurrentLayer(layer);
    std::uint64_t id = 0;
    GraphicFunc::AddCircle2d(0.0, 0.0, 100.0, &id);
    if (index >= 0) {
      huxXDataArray data;
      data.Add(huxXData(index));
      GraphicFunc::SetXDatasetAt(id, L"qz_Duji", data);
    }
    return id;
  }
  static void Pick(std::uint64_t id) { headless::PushAnswer(headless::Kind::Pick, std::to_wstring(id)); }
  static bool Locked(std::uint64_t layer) {
    huxLayer l;
    GraphicFunc::GetLayerAt(layer, l);
    return l.IsLocked();
  }
  std::uint64_t pickLayer = 0, otherLayer = 0;
};

// A pick off the filter asks again, an entity without the set is passed over, an unanswered pick ends
// the loop; every round aborts the interactive before it asks.
TEST_F(EntityPick, MissAsksAgainAndEntitiesWithoutTheSetArePassedOver) {
  const std::uint64_t tagged = Entity(pickLayer, 7), bare = Entity(pickLayer, -1), off = Entity(otherLayer, 3);
  for (std::uint64_t id : {off, bare, tagged}) Pick(id);
  const int aborts = kovcmd::AbortCount();
  std::vector<std::uint64_t> acted;
  std::vector<int> indexes;
  PickEntityLoop(hucEntOnLayer(L"独基"), [&](std::uint64_t id) {
    acted.push_back(id);
    int index = -1;
    if (ReadPickIndex(id, L"qz_Duji", index)) indexes.push_back(index);
  });
  EXPECT_EQ(acted, (std::vector<std::uint64_t>{bare, tagged}));
  EXPECT_EQ(indexes, std::vector<int>{7});
  EXPECT_EQ(kovcmd::AbortCount(), aborts + 4);  // three answers and the unanswered fourth
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 0u);
}

// Only the pick's layers that the drawing has are open while the lock lives.
TEST_F(EntityPick, LockOpensOnlyThePickLayers) {
  GraphicFunc::LockLayerBySel(huxSelection(), 1, 1, 0);  // everything locked
  huxSelection layers;
  AddPickLayers(layers, {L"独基", L"没有的图层"});
  ASSERT_EQ(layers.GetCount(), 1);
  PickLayerLock lock(layers);
  EXPECT_TRUE(Locked(otherLayer));
  EXPECT_FALSE(Locked(pickLayer));
}

}  // namespace
