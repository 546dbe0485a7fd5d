/*
 * Builds check trees from a set of switches and compares the keys and labels that come out. OnlyOn
 * picks the switches, BuildNodes turns them into numbered nodes, and Nodes flattens the tree for
 * comparison. Items go to the group of their check code, and node colours and filtered copies are
 * read from those groups. A changed switch shows up only after BuildNodes runs again, which also
 * drops the groups and items of the earlier build.
 */
#include "JcAuditSetting.h"
#include "JcItem.h"
#include "TreeItemGrp.h"

#include "winapi/TextCodec.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A new setting has its checks on, so codes 1 to 909 are cleared first; otherwise unlisted checks
// would add nodes and shift the numbering.
void OnlyOn(JcAuditSetting& s, std::initializer_list<int> codes) {
  for (int c = 1; c <= 909; ++c) s.SetCheckOn(c, false);
  for (int c : codes) s.SetCheckOn(c, true);
}

// Pairs keep the node index order, so comparing the lists also checks the order of the tree.
std::vector<std::pair<std::wstring, std::wstring>> Nodes(const TreeItemGrp& t) {
  std::vector<std::pair<std::wstring, std::wstring>> v;
  for (int i = 0; i < t.GetNodeCount(); ++i) v.emplace_back(t.GetNodeKey(i), t.GetNodeLabel(i));
  return v;
}

}  // namespace

TEST(TreeItemGrp, IsolatedFootingsAlone) {
  JcAuditSetting s;
  OnlyOn(s, {102, 103, 104, 106, 107, 108, 109, 110, 111});
  TreeItemGrp t;
  t.BuildNodes(s);
  const std::vector<std::pair<std::wstring, std::wstring>> expected = {
      {L"001", L"1 独基"},           {L"001.001", L"1.1 构造要求"},     {L"001.001.001", L"1.1.1 配筋"},
      {L"001.001.002", L"1.1.2 截面构造"}, {L"001.001.003", L"1.1.3 混凝土强度"}, {L"001.002", L"1.2 地基承载力"},
      {L"001.003", L"1.3 受弯"},      {L"001.004", L"1.4 冲切"},          {L"001.005", L"1.5 受剪"},
      {L"001.006", L"1.6 局部受压"},  {L"001.007", L"1.7 变形（沉降）"}};
  EXPECT_EQ(Nodes(t), expected);
}

TEST(TreeItemGrp, NumberingCountsOnlyPresentSiblings) {
  JcAuditSetting s;
  // The heading 截面构造 of code 103 is 1.1.1 here but 1.1.2 in the test above, where 102 stands
  // before it. Chapters close up the same way: the codes from 311 to 322 give chapter 2 and 402
  // gives chapter 3.
  OnlyOn(s, {103, 311, 315, 322, 402});
  TreeItemGrp t;
  t.BuildNodes(s);
  const std::vector<std::pair<std::wstring, std::wstring>> expected = {
      {L"001", L"1 独基"},         {L"001.001", L"1.1 构造要求"},      {L"001.001.001", L"1.1.1 截面构造"},
      {L"002", L"2 筏板"},         {L"002.001", L"2.1 冲切"},          {L"002.001.001", L"2.1.1 柱墩冲板"},
      {L"002.001.002", L"2.1.2 单桩冲板"}, {L"002.002", L"2.2 重心校核"}, {L"003", L"3 桩基承台"},
      {L"003.001", L"3.1 构造要求"}, {L"003.001.001", L"3.1.1 配筋"}};
  EXPECT_EQ(Nodes(t), expected);
}

TEST(TreeItemGrp, WaterproofPunchingGroupNeedsItsOwnSwitch) {
  JcAuditSetting s;
  // 906 is on but 905, the switch of its parent group, is off, so neither the group nor its child
  // gets a node.
  OnlyOn(s, {904, 906});
  TreeItemGrp t;
  t.BuildNodes(s);
  const std::vector<std::pair<std::wstring, std::wstring>> expected = {{L"001", L"1 防水板"},
                                                                       {L"001.001", L"1.1 受弯"}};
  EXPECT_EQ(Nodes(t), expected);
  // Items of 906 go into a group without key that no node shows.
  t.AddItem(906, CreateAuditItem(906));
  ASSERT_NE(t.GetGroupByCode(906), nullptr);
  EXPECT_TRUE(t.GetGroupByCode(906)->m_key.empty());
  s.SetCheckOn(905, true);
  t.BuildNodes(s);
  // With 905 on, the punching group 1.2 takes index 2, after the chapter and 1.1, and 906 follows
  // at index 3.
  EXPECT_EQ(t.GetNodeKey(3), L"001.002.001");
  EXPECT_EQ(t.GetNodeLabel(3), L"1.2.1 独基冲板");
  EXPECT_EQ(t.GetGroupByCode(906), nullptr);  // rebuilt: the old groups are gone
}

TEST(TreeItemGrp, KeysOfTenAndMoreSortAfterNine) {
  EXPECT_EQ(TreeItemGrp::FormatKey1(9), L"009");
  EXPECT_EQ(TreeItemGrp::FormatKey1(10), L"010");
  EXPECT_EQ(TreeItemGrp::FormatKey1(100), L"100");
  // Padding to three digits makes text order equal number order: 001.009 sorts before 001.010,
  // while unpadded 1.10 would sort before 1.9.
  EXPECT_LT(TreeItemGrp::FormatKey2(1, 9), TreeItemGrp::FormatKey2(1, 10));
  EXPECT_EQ(TreeItemGrp::FormatKey3(2, 10, 3), L"002.010.003");
  // The raft punching group is the largest level: nine nodes 310-318.
  JcAuditSetting s;
  OnlyOn(s, {310, 311, 312, 313, 314, 315, 316, 317, 318});
  TreeItemGrp t;
  t.BuildNodes(s);
  EXPECT_EQ(t.GetNodeKey(static_cast<int>(t.GetNodeCount()) - 1), L"001.001.009");
}

TEST(TreeItemGrp, FilteredCopySharesGroupsAndKeepsTheMemberCodeRange) {
  JcAuditSetting s;  // every check on
  TreeItemGrp all;
  all.BuildNodes(s);
  all.AddItem(501, CreateAuditItem(501));
  all.AddItem(602, CreateAuditItem(602));
  TreeItemGrp shown;
  shown.CopyFiltered(500, all);
  ASSERT_EQ(shown.GetNodeCount(), 5);  // 500 and 501-504
  // The copy keeps the numbers of the full tree: piles stay chapter 5 although they are the first
  // node shown.
  EXPECT_EQ(shown.GetNodeLabel(0), L"5 桩");
  EXPECT_EQ(shown.FindGroupByKey(shown.GetNodeKey(1)), all.GetGroupByCode(501));
  // The filter limits the nodes only; a lookup by code still reaches group 602, outside the 500
  // range.
  EXPECT_EQ(shown.GetGroupByCode(602), all.GetGroupByCode(602));
  TreeItemGrp every;
  every.CopyFiltered(910, all);
  EXPECT_EQ(every.GetNodeCount(), all.GetNodeCount());
  // Both copies point at the groups of the full tree, so they let go of them before they leave
  // scope; the item of 501 is still there afterwards.
  shown.Detach();
  every.Detach();
  EXPECT_EQ(all.GetGroupByCode(501)->GetItemCount(), 1);
}

TEST(TreeItemGrp, NodeColourIsTheWorstFailedClass) {
  JcAuditSetting s;
  OnlyOn(s, {407});
  TreeItemGrp t;
  t.BuildNodes(s);
  auto add = [&](int state, int clause) {
    JcItemCom* it = CreateAuditItem(407);
    it->SetResult(1, 407, state, clause, "", "x", -1);
    t.AddItem(407, it);
  };
  EXPECT_EQ(t.GetNodeColour(1), 0u);
  add(1, 2);  // satisfied items do not count
  add(2, 5);
  EXPECT_EQ(t.GetNodeColour(1), 8421631u);
  // A failed item of clause 2 outranks the failed item of clause 5 already in the group.
  add(2, 2);
  EXPECT_EQ(t.GetNodeColour(1), 255u);
  // A parent does not take over the colour of its child, and index 9, past the last node, reads as
  // 0 instead of failing.
  EXPECT_EQ(t.GetNodeColour(0), 0u);  // 400 has no group
  EXPECT_EQ(t.GetNodeColour(9), 0u);
  EXPECT_EQ(t.GetNodeFlag(9), 0);
  t.SetNodeFlag(1, false);
  EXPECT_EQ(t.GetNodeFlag(1), 0);
}
