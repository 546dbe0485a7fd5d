// The plug-in's 31 groups of the working drawing: look-up by member kind and mode, creation for
// a new drawing, the groups older drawings lack, opening and closing around edits.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GlobalParameters.h"
#include "data/MemberGroups.h"
#include "w3n/w3nDbBlock.h"

namespace member_groups_test {

// These tests drive the group functions through global tables and the one working database, so
// each test starts and ends with that database cleared and both sets of groups closed. Creation or
// rebinding first puts the groups in the database and fills the tables; look-up, opening and
// erasing then work on what the tables hold. Slots count from 0, while the group numbers in the
// database count from 1. Mode 0 selects the entity groups and mode 1 the definition groups.
w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

class MemberGroups : public ::testing::Test {
 protected:
  void SetUp() override {
    Db()->Clear();
    CloseGroups(0);
    CloseGroups(1);
  }
  // Groups are closed while the global tables still point at them; the reset then nulls those
  // pointers and zeroes the numbers, so nothing carries over into the next test.
  void TearDown() override {
    CloseGroups(0);
    CloseGroups(1);
    ResetMemberGroups();
    Db()->Clear();
  }
};

// A kind is matched as a whole value, not bit by bit: 1 and 2 each have a group, yet 3 has none,
// while 65 has its own slot 25 although 64 alone gives 6. A mode other than 0 or 1 finds nothing.
TEST_F(MemberGroups, KindAndModeFindTheirGroup) {
  CreateMemberGroups();
  struct Case {
    int kind, mode, slot;  // slot -1: no group
  };
  const Case cases[] = {
      {4, 0, -1},       {8192, 0, 11},    {4, 1, 16},      {0x20000, 0, 0}, {0x20000, 1, 26}, {1, 0, 0},
      {2, 0, 1},        {8, 0, 2},        {8, 1, 13},      {16, 1, 14},     {32, 0, 4},       {64, 0, 6},
      {64, 1, -1},      {65, 0, 25},      {128, 1, 17},    {256, 0, 10},    {512, 0, -1},     {512, 1, 21},
      {1024, 0, 7},     {2048, 0, -1},    {2048, 1, 19},   {4096, 0, 12},   {4096, 1, 23},    {0x8000, 0, 24},
      {0x40000, 0, 30}, {0x40000, 1, -1}, {8, 2, -1},      {8, -1, -1},     {3, 0, -1},       {0, 0, -1}};
  for (const Case& c : cases) {
    w3nDbGroup* expected = c.slot < 0 ? nullptr : MemberGroupAt(c.slot);
    // Without this check a group missing from the drawing would pass unnoticed, since a failed
    // look-up and a missing expected group are both null.
    if (c.slot >= 0) ASSERT_NE(expected, nullptr) << c.slot;
    EXPECT_EQ(GetGroupByKind(c.kind, c.mode), expected) << c.kind << " mode " << c.mode;
  }
  EXPECT_EQ(GetEntityGroupByKind(8192), MemberGroupAt(11));
  EXPECT_EQ(GetDefGroupByKind(4), MemberGroupAt(16));
}

TEST_F(MemberGroups, ANewDrawingGetsAllGroupsInOrderOnceOnly) {
  CreateMemberGroups();
  for (int slot = 0; slot < kMemberGroupCount; ++slot) {
    EXPECT_EQ(Db()->GroupNumber(MemberGroupName(slot)), slot + 1) << slot;
    EXPECT_EQ(g_GroupIds[slot], static_cast<std::uint32_t>(slot + 1)) << slot;
    EXPECT_EQ(g_MemberGroups[slot], Db()->FindGroup(MemberGroupName(slot))) << slot;
    EXPECT_NE(g_MemberGroups[slot], nullptr) << slot;
  }
  EXPECT_EQ(GetBlockTableCached(), Db());
  // The added member is the witness: had the second creation replaced the group, its count would
  // be back at 0.
  const w3nUniqueID kept = MemberGroupAt(0)->Append(w3nUniqueID(42));
  CreateMemberGroups();  // the node group exists: nothing changes
  EXPECT_EQ(MemberGroupAt(0)->GetCount(), 1);
  EXPECT_EQ(GetGroupMemberId(MemberGroupAt(0), 0), kept);
  EXPECT_EQ(GetGroupMemberId(MemberGroupAt(0), 1), w3nUniqueID::ERR);  // index = count
  EXPECT_EQ(GetGroupMemberId(MemberGroupAt(0), -1), w3nUniqueID::ERR);
  EXPECT_EQ(GetGroupMemberId(nullptr, 0), w3nUniqueID::ERR);
}

TEST_F(MemberGroups, OpeningTwiceOpensEachGroupOnceAndOneCloseClosesIt) {
  CreateMemberGroups();
  // Slots 8, 9, 16, 19, 21, 26, 29 and 30 are in neither list, so a group found by kind is not
  // necessarily opened: kind 4 in mode 1 gives slot 16, which stays closed.
  const int entitySlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 11, 24, 25, 27};
  const int defSlots[] = {13, 14, 15, 17, 23, 18, 20, 22, 28};
  OpenGroupsForWrite(0);
  // The repeated call must leave the open count at 1; at 2, the single close below would leave the
  // groups open.
  OpenGroupsForWrite(0);
  for (int slot = 0; slot < kMemberGroupCount; ++slot) {
    const bool entity = std::find(std::begin(entitySlots), std::end(entitySlots), slot) != std::end(entitySlots);
    EXPECT_EQ(MemberGroupAt(slot)->GetOpenCount(), entity ? 1 : 0) << slot;
    EXPECT_EQ(MemberGroupAt(slot)->IsOpenForWrite(), entity) << slot;
  }
  CloseGroups(1);  // the definition groups were never opened: nothing closes
  for (int slot : entitySlots) EXPECT_TRUE(MemberGroupAt(slot)->IsOpenForWrite()) << slot;
  CloseGroups(0);
  for (int slot : entitySlots) {
    EXPECT_FALSE(MemberGroupAt(slot)->IsOpenForWrite()) << slot;
    EXPECT_EQ(IsGroupHeldOpen(slot), 0);
  }
  OpenDefGroupsForWrite();
  for (int slot : defSlots) EXPECT_EQ(IsGroupHeldOpen(slot), 1) << slot;
  EXPECT_EQ(IsGroupHeldOpen(16), 0);  // column definitions are not opened
  CloseDefGroups();
  for (int slot : defSlots) EXPECT_FALSE(MemberGroupAt(slot)->IsOpenForWrite()) << slot;
}

TEST_F(MemberGroups, AnOlderDrawingGetsTheGroupsItLacksOnRebinding) {
  struct Case {
    // As a count, 27 fills slots 0 to 26. Slot 26 is then present, so the pair 26 and 27 is not
    // made and slot 27 stays missing, while 28 to 30 are added.
    int present;                  // slots 0 .. present-1 in the drawing
    bool missing[kMemberGroupCount - 25];  // slots 25-30 missing afterwards
  };
  // Without 26-31; with 26 and 27 but not 28 (27 and 28 come together, by 27); all 31.
  const Case cases[] = {{25, {false, false, false, false, false, false}},
                        {27, {false, false, true, false, false, false}},
                        {31, {false, false, false, false, false, false}}};
  for (const Case& c : cases) {
    Db()->Clear();
    for (int slot = 0; slot < c.present; ++slot) MemberGroupAt(slot, true);
    RebindMemberGroups();
    for (int slot = 25; slot < kMemberGroupCount; ++slot)
      EXPECT_EQ(MemberGroupAt(slot) == nullptr, c.missing[slot - 25]) << c.present << " slot " << slot;
    EXPECT_EQ(g_GroupNumbers[0], 1u);
    // Compared with the database rather than with 31, because a drawing still lacking slot 27 has
    // only 30 groups.
    EXPECT_EQ(Db()->GroupNumber(MemberGroupName(30)), static_cast<int>(g_GroupNumbers[30]));
  }
}

TEST_F(MemberGroups, ErasingAGroupsMembersEmptiesItAndResetClearsTheNumbers) {
  CreateMemberGroups();
  class Plain : public w3nDbBlock {
   public:
    const wchar_t* GetClassNameW() const override { return L"PlainBlock"; }
  };
  w3nDbGroup* piles = GetGroupByKind(16, 0);
  for (int i = 0; i < 3; ++i) piles->Append(Db()->AddBlock(new Plain));
  // Taken after the three blocks are added, so the drop of 3 shows that erasing removes the blocks
  // from the database, not just their ids from the group.
  const int blocks = Db()->BlockCount();
  EraseGroupMembers(piles);
  EXPECT_EQ(piles->GetCount(), 0);
  EXPECT_EQ(Db()->BlockCount(), blocks - 3);
  EraseGroupMembers(nullptr);
  ResetMemberGroups();
  EXPECT_EQ(g_GroupNumbers[0], 0u);
  EXPECT_EQ(g_GroupNumbers[30], 0u);
  for (w3nDbBlockGroup* g : g_MemberGroups) EXPECT_EQ(g, nullptr);
}

}  // namespace member_groups_test
