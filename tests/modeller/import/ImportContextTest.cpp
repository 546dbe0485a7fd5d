// The import context: compaction, load-kind slots, capacities.
#include <gtest/gtest.h>

#include <vector>

#include "precalc/ClassUpperImport.h"

namespace import_context_test {

// Checks how ClassUpperImport holds an import's records between opening and freeing its arrays:
// deleted records are squeezed out in order, load kinds map to slots and families, and a full
// array refuses the next record. Adding works only between AllocImportArrays and FreeImportArrays.
// Grid counts and load flags also live in globals, which the tests compare or clear between cases.
// This helper reduces the grid lines to their id_old values, so one comparison covers both which
// lines are left and their order.
std::vector<int> LineIds(const ClassUpperImport& c) {
  std::vector<int> ids;
  for (const auto& g : c.gridLines) ids.push_back(g.id_old);
  return ids;
}

TEST(ImportContext, CompactionDropsDeletedRecordsAtStartMiddleAndEndKeepingTheOrder) {
  ClassUpperImport c;
  c.AllocImportArrays();
  // Lines 0..6, deleted: 0 (start), 3 (middle), 6 (end).
  for (int i = 0; i < 7; ++i) {
    UpGridLine g;
    g.id_old = i;
    g.deleted = (i == 0 || i == 3 || i == 6) ? 1 : 0;
    ASSERT_TRUE(c.AddGridLine(g));
  }
  for (int i = 0; i < 4; ++i) {
    UpGridArc a;
    a.id_old = 100 + i;
    a.deleted = i == 3 ? 1 : 0;
    ASSERT_TRUE(c.AddGridArc(a));
  }
  // Walls: opening marks 1 (replaced by pieces) and 2 (all opening) go, 0 stays.
  for (int mark : {2, 0, 1, 0, 0, 2}) {
    UpWall w;
    w.openingMark = mark;
    // The size before the add is the wall's position, 0 to 5, so ez later tells which walls
    // survived: marks 2, 0, 1, 0, 0, 2 leave 1, 3 and 4.
    w.ez = static_cast<int>(c.walls.size());
    ASSERT_TRUE(c.AddWall(w));
  }
  c.CompactImportArrays();
  EXPECT_EQ(LineIds(c), (std::vector<int>{1, 2, 4, 5}));
  ASSERT_EQ(c.gridArcs.size(), 3u);
  EXPECT_EQ(c.gridArcs.back().id_old, 102);
  std::vector<int> walls;
  for (const auto& w : c.walls) walls.push_back(w.ez);
  EXPECT_EQ(walls, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(c.gridTotal, 7);
  EXPECT_EQ(g_nUpGridLines, 4);
  EXPECT_EQ(g_nUpGridArcs, 3);

  c.CompactImportArrays();  // nothing left to drop
  EXPECT_EQ(LineIds(c), (std::vector<int>{1, 2, 4, 5}));
  c.FreeImportArrays();
  EXPECT_TRUE(c.gridLines.empty());
  EXPECT_EQ(g_nUpGridLines, 0);
  EXPECT_EQ(c.gridTotal, 0);
}

TEST(ImportContext, LoadKindsMapToTheirSlotsAndOtherKindsToNone) {
  // Ranges are probed at their ends and just outside: 131 gives slot 10 and 134 gives 13, while
  // 130 and 135 give -1.
  const std::pair<int, int> cases[] = {{100, 0}, {101, 1}, {41, 2}, {51, 3}, {1, 4}, {21, 5}, {104, 6}, {105, 7},
                                       {131, 10}, {134, 13}, {151, 14}, {154, 17},
                                       {0, -1}, {102, -1}, {130, -1}, {135, -1}, {150, -1}, {155, -1}, {109, -1}};
  for (auto [kind, slot] : cases) EXPECT_EQ(LoadKindToSlot(kind), slot) << kind;
}

TEST(ImportContext, LoadFamiliesAreFlaggedByKind) {
  struct Case {
    int userType, kind, flag, family;  // family -1: nothing flagged
  } cases[] = {
      {0, 100, 0, 1}, {0, 51, 0, 2}, {0, 104, 0, 3}, {0, 105, 0, 4}, {0, 152, 0, 5},
      {4, 0, 0, 6},    // a user load of type 4
      {1, 109, 1, 6},  // plan dead with the flag
      {1, 109, 0, -1}, // without it
      {3, 60, 1, 6}, {3, 200, 1, 6}, {2, 60, 1, -1}, {0, 0, 0, -1}, {7, 0, 0, -1},
  };
  for (const Case& c : cases) {
    // The flags are global; starting each case from zeros means a 1 found below comes from its own
    // call.
    std::fill(std::begin(g_LoadCaseUsed), std::end(g_LoadCaseUsed), 0);
    ClassUpperImport ctx;
    ctx.MarkLoadKind(c.userType, c.kind, 0, c.flag);
    // A family of -1 equals no f, so those rows demand seven zeros; the others demand exactly one
    // flag among the seven.
    for (int f = 0; f < 7; ++f) EXPECT_EQ(g_LoadCaseUsed[f], f == c.family ? 1 : 0) << c.kind << " family " << f;
  }
  std::fill(std::begin(g_LoadCaseUsed), std::end(g_LoadCaseUsed), 0);
}

TEST(ImportContext, RecordsPastACapacityAreRefusedWithTheLimit) {
  ClassUpperImport c;
  EXPECT_FALSE(c.AddNode(UpNode{}));  // arrays not open yet
  c.AllocImportArrays();
  // Default nodes have an id_old of -1, so a stray write of the extra node's 77 would show in the
  // last record.
  for (int i = 0; i < ClassUpperImport::kMaxNodes; ++i) ASSERT_TRUE(c.AddNode(UpNode{}));
  UpNode extra;
  extra.id_old = 77;
  EXPECT_FALSE(c.AddNode(extra));
  EXPECT_EQ(c.nodes.size(), 38000u);
  EXPECT_EQ(c.nodes.back().id_old, -1);  // nothing written past the limit
  EXPECT_EQ(c.nodes.back().floorsAbove, -1);
  EXPECT_NE(c.LastError().find(L"38000"), std::wstring::npos) << c.LastError();
  EXPECT_NE(c.LastError().find(L"节点"), std::wstring::npos) << c.LastError();

  // Wall loads: room for the grid lines + 2,000.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(c.AddGridLine(UpGridLine{}));
  // The grid lines must be in before this call, as the room follows their number: 3 + 2,000 =
  // 2,003 loads fit.
  c.AllocWallLoadArrays();
  for (int i = 0; i < 2003; ++i) ASSERT_TRUE(c.AddWallLoad(UpWallLoad{}));
  EXPECT_FALSE(c.AddWallLoad(UpWallLoad{}));
  EXPECT_NE(c.LastError().find(L"2003"), std::wstring::npos) << c.LastError();
  EXPECT_EQ(c.wallLoads.size(), 2003u);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(c.AddArcWallLoad(UpArcWallLoad{}));
  EXPECT_FALSE(c.AddArcWallLoad(UpArcWallLoad{}));

  struct Limit {
    bool (*add)(ClassUpperImport&);
    int capacity;
  } limits[] = {
      {[](ClassUpperImport& x) { return x.AddAxis(UpAxis{}); }, 8000},
      {[](ClassUpperImport& x) { return x.AddWall(UpWall{}); }, 12000},
      {[](ClassUpperImport& x) { return x.AddColumn(UpColumn{}); }, 8000},
      {[](ClassUpperImport& x) { return x.AddGridArc(UpGridArc{}); }, 4000},
  };
  for (const Limit& l : limits) {
    // These four arrays are still empty in c, so the successful adds equal the capacity. The bound
    // in the loop ends it at capacity + 1 if nothing is ever refused, and the comparison then
    // fails.
    int added = 0;
    while (l.add(c) && added <= l.capacity) ++added;
    EXPECT_EQ(added, l.capacity);
    EXPECT_NE(c.LastError().find(std::to_wstring(l.capacity)), std::wstring::npos) << c.LastError();
  }
  c.FreeImportArrays();
  EXPECT_TRUE(c.nodes.empty());
  EXPECT_FALSE(c.AddNode(UpNode{}));  // freed: closed until the next import
}

}  // namespace import_context_test
