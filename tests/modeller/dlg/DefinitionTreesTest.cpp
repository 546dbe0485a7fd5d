// The definition trees: cap definitions under their pile counts with the placed caps as leaves,
// and the definitions of the seven member kinds under one node per kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/V_Cls_Tree_Entity_Ex.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDais.h"
#include "graphics/DrawingDatabase.h"
#include "ui/CWnd.h"
#include "w3n/w3nDbBlock.h"

namespace definition_trees_test {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

class DefinitionTrees : public ::testing::Test {
 protected:
  void SetUp() override {
    Db()->Clear();
    drawing::Current().Reset();
    ASSERT_TRUE(owner.Create(nullptr, L"owner", WS_VISIBLE, CRect(0, 0, 300, 400), nullptr, 0));
  }
  void TearDown() override {
    owner.DestroyWindow();
    Db()->Clear();
    drawing::Current().Reset();
  }
  // A square cap definition of side (mm) with that many piles.
  static V_ClsData_Def_Dais* AddCapDef(int piles, double side) {
    auto* def = new V_ClsData_Def_Dais;
    def->ns = 2;
    def->nstep = 1;
    def->H = {1000, 0, 0};
    const double h = side / 2;
    def->outline[0] = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    for (int i = 0; i < piles; ++i) {
      V_ClsData_App_Pile p;
      p.x = -h / 2 + i * 100.0;
      def->AddPile(p);
    }
    def->npile = def->GetPileCount();
    GetDefinitionGroup(kKindDais, true)->Append(Db()->AddBlock(def));
    return def;
  }
  static V_qelAppDais* PlaceCap(const V_ClsData_Def_Dais* def) {
    auto* cap = new V_qelAppDais;
    cap->rec.idDef = def->Getid();
    w3nUniqueID id;
    AddEntityByKind(kKindDais, cap, id, 0);
    return cap;
  }
  std::wstring Text(const CTreeCtrl& tree, HTREEITEM item) const { return tree.GetItemText(item).GetString(); }
  std::vector<HTREEITEM> Children(const CTreeCtrl& tree, HTREEITEM item) const {
    std::vector<HTREEITEM> out;
    for (HTREEITEM c = item == nullptr ? tree.GetRootItem() : tree.GetChildItem(item); c != nullptr;
         c = tree.GetNextSiblingItem(c))
      out.push_back(c);
    return out;
  }
  CWnd owner;
};

// Definitions of 4, 2, 4 and 6 piles: roots "2桩", "4桩", "6桩", the four-pile root with both
// four-pile definitions in group order; two caps of one definition numbered in cap-group order.
TEST_F(DefinitionTrees, CapDefinitionsUnderTheirPileCountsWithTheirPlacedCaps) {
  V_ClsData_Def_Dais* four = AddCapDef(4, 2400);
  V_ClsData_Def_Dais* two = AddCapDef(2, 1200);
  V_ClsData_Def_Dais* fourBig = AddCapDef(4, 3000);
  V_ClsData_Def_Dais* six = AddCapDef(6, 3000);
  V_qelAppDais* capA = PlaceCap(fourBig);
  V_qelAppDais* capB = PlaceCap(two);
  V_qelAppDais* capC = PlaceCap(fourBig);
  V_Cls_Tree_Entity tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 300, 400), &owner, 100));
  tree.InitTreeImageLists();
  tree.FillCapTree();

  const std::vector<HTREEITEM> roots = Children(tree, nullptr);
  ASSERT_EQ(roots.size(), 3u);
  const int counts[] = {2, 4, 6};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Text(tree, roots[i]), std::to_wstring(counts[i]) + L"桩");
    EXPECT_EQ(tree.GetItemData(roots[i]), static_cast<DWORD_PTR>(counts[i]));
  }
  const std::vector<TreeDefItem>& defs = tree.GetDefRecords();
  ASSERT_EQ(defs.size(), 4u);
  const std::vector<HTREEITEM> fours = Children(tree, roots[1]);
  ASSERT_EQ(fours.size(), 2u);
  EXPECT_EQ(defs[tree.GetItemData(fours[0])].def, four);
  EXPECT_EQ(defs[tree.GetItemData(fours[1])].def, fourBig);
  EXPECT_EQ(defs[tree.GetItemData(Children(tree, roots[2])[0])].def, six);
  // Cap numbers 1 and 3 under the big four-pile definition, 2 under the two-pile one.
  const std::vector<HTREEITEM> bigCaps = Children(tree, fours[1]);
  ASSERT_EQ(bigCaps.size(), 2u);
  EXPECT_EQ(Text(tree, bigCaps[0]), L"1");
  EXPECT_EQ(Text(tree, bigCaps[1]), L"3");
  EXPECT_TRUE(Children(tree, fours[0]).empty());
  const std::vector<HTREEITEM> twoCaps = Children(tree, Children(tree, roots[0])[0]);
  ASSERT_EQ(twoCaps.size(), 1u);
  EXPECT_EQ(Text(tree, twoCaps[0]), L"2");

  const std::vector<TreeCapItem>& caps = tree.GetRecords();
  ASSERT_EQ(caps.size(), 3u);
  EXPECT_EQ(caps[0].cap, capA);
  EXPECT_EQ(caps[1].cap, capB);
  EXPECT_EQ(caps[2].cap, capC);

  // Nothing to check: every box cleared, nothing returned.
  std::vector<TreeCapItem> out;
  tree.CheckCaps({}, out);
  EXPECT_TRUE(out.empty());
  tree.CollectCheckedCaps(out);
  EXPECT_TRUE(out.empty());
  // Checking cap 3: its leaf checked, its definition partly (cap 1 is not), the root partly.
  tree.CheckCaps({{capC, nullptr, -1}}, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].item, bigCaps[1]);
  EXPECT_EQ(tree.GetCheckState(bigCaps[1]), 3);
  EXPECT_EQ(tree.GetCheckState(fours[1]), 2);
  EXPECT_EQ(tree.GetCheckState(roots[1]), 2);
  // Both caps of the definition: the definition checked, the root still partly (the other
  // four-pile definition is not).
  out.clear();
  tree.CheckCaps({{capA, nullptr, -1}, {capC, nullptr, -1}}, out);
  EXPECT_EQ(tree.GetCheckState(fours[1]), 3);
  EXPECT_EQ(tree.GetCheckState(roots[1]), 2);
  EXPECT_EQ(tree.GetCheckState(twoCaps[0]), 1);
  out.clear();
  tree.CollectCheckedCaps(out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].cap, capA);
  EXPECT_EQ(out[1].cap, capC);
  tree.DestroyWindow();
}

// A cap whose definition is not listed gets no leaf; without cap definitions the tree is empty.
TEST_F(DefinitionTrees, CapsWithoutAListedDefinitionAreLeftOut) {
  V_Cls_Tree_Entity tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 300, 400), &owner, 100));
  tree.FillCapTree();
  EXPECT_EQ(tree.GetCount(), 0u);
  V_ClsData_Def_Dais* def = AddCapDef(3, 2000);
  auto* stray = new V_qelAppDais;  // its definition is in no group
  stray->rec.idDef = w3nUniqueID::ERR;
  w3nUniqueID id;
  AddEntityByKind(kKindDais, stray, id, 0);
  PlaceCap(def);
  tree.FillCapTree();
  EXPECT_EQ(tree.GetCount(), 3u);  // "3桩", the definition, cap 2
  ASSERT_EQ(tree.GetRecords().size(), 1u);
  EXPECT_EQ(Text(tree, tree.GetRecords()[0].item), L"2");
  tree.DestroyWindow();
}

// One node per kind whose definition group exists, also an empty one, in the kind order; the
// node's data points into the kind list; leaves give their records.
TEST_F(DefinitionTrees, KindTreeNodesAndTheirRecords) {
  V_Cls_Tree_Entity_Ex tree;
  const int kinds[] = {8, 128, 32, 16, 8192, 4096, 1024};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(tree.GetTreeKindAt(i), kinds[i]);
  EXPECT_EQ(tree.GetTreeKindAt(7), 0);
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 300, 400), &owner, 100));
  V_ClsData_Def_Dais* cap = AddCapDef(4, 2400);
  auto* pile = new V_ClsData_Def_Pile;
  GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(pile));
  GetDefinitionGroup(kKindTJ, true);  // an empty group
  tree.InitTreeImageLists();
  tree.Entries() = {{kKindDais, cap, nullptr, cap->Getid()}, {kKindPile, pile, nullptr, pile->Getid()}};
  tree.FillKindTree();
  const std::vector<HTREEITEM> roots = Children(tree, nullptr);
  ASSERT_EQ(roots.size(), 3u);
  struct Root {
    const wchar_t* text;
    int kind, image;
    std::size_t leaves;
  };
  const Root expected[] = {{L"承台", 32, 2, 1}, {L"桩", 16, 3, 1}, {L"条基", 4096, 4, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Text(tree, roots[i]), expected[i].text);
    EXPECT_EQ(*reinterpret_cast<const int*>(tree.GetItemData(roots[i])), expected[i].kind);
    int image = -1, selected = -1;
    tree.GetItemImage(roots[i], image, selected);
    EXPECT_EQ(image, expected[i].image);
    EXPECT_EQ(Children(tree, roots[i]).size(), expected[i].leaves);
    EXPECT_EQ(tree.GetSelectedDefRecord(roots[i]), nullptr);
  }
  EXPECT_EQ(tree.GetSelectedDefRecord(nullptr), nullptr);
  HTREEITEM pileLeaf = Children(tree, roots[1])[0];
  TreeDefItem* record = tree.GetSelectedDefRecord(pileLeaf);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->def, pile);
  EXPECT_EQ(record->item, pileLeaf);
  int image = -1, selected = -1;
  tree.GetItemImage(pileLeaf, image, selected);
  EXPECT_EQ(selected, 13);
  tree.ResetKindTree();
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_TRUE(tree.Entries().empty());
  tree.DestroyWindow();
}

}  // namespace definition_trees_test
