// Plan grid index: cell keys, plates by centroid, grid nodes in cell order, buckets built once,
// and the waterproof-slab plates reached through the model root.
#include <gtest/gtest.h>

#include "fea/JCFeaPlate.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivPoly.h"
#include "model/JCBaseModel.h"
#include "model/JCChessBoard.h"
#include "model/JCFsbModel.h"
#include "walk/JCBaseMap.h"
#include "walk/JCModelRoots.h"

namespace {

// Makes a square plate with (x0, y0) as its lower left corner. CalcuGemoPara follows SetPosArray
// because the centroid used by the grid queries is derived from the vertices. The caller receives
// a bare pointer and places it in a model array.
JCFeaPlate* Plate(double x0, double y0, double size) {
  auto* p = new JCFeaPlate;
  double pts[][2] = {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
  p->SetPosArray(pts, 4);
  p->CalcuGemoPara();
  return p;
}

gePolygon2d Square(double x0, double y0, double x1, double y1) {
  return gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// 4 × 4 plates of 1 m from the origin, numbered row by row.
void Mesh4x4(JCBaseModel& m) {
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      JCFeaPlate* p = Plate(1000.0 * i, 1000.0 * j, 1000);
      // The index grows along x first, so the plate in column 2 of row 1 is 1 * 4 + 2 = 6.
      p->m_nIndex = j * 4 + i;
      m.m_FeaPlateArray.Add(p);
    }
}

}  // namespace

TEST(JCChessBoard, CellKeysOf5mCellsAroundTheOrigin) {
  JCChessBoard b;
  // (x + 163,837,500) / 5000 truncated: 0 → 32767 (32767.5), −2500 → 32767, −5000 → 32766.
  EXPECT_EQ(b.CellOf(0), 32767u);
  EXPECT_EQ(b.CellOf(2499), 32767u);
  // The offset is half a cell short of a multiple of 5000, so cell borders lie at odd multiples of
  // 2500: (2500 + 163,837,500) / 5000 is exactly 32768, while 2499 still falls in the cell around
  // the origin.
  EXPECT_EQ(b.CellOf(2500), 32768u);
  EXPECT_EQ(b.CellOf(-5000), 32766u);
  EXPECT_EQ(b.CellOf(-163840000), 0u);      // −0.5 truncates to 0
  EXPECT_EQ(b.CellOf(-163850000), 65534u);  // −2.5 → −2, wrapped
  // The y cell fills the upper 16 bits and the x cell the lower 16, so ordering by key runs
  // through the columns of one row before the next row. The value is above the signed 32-bit
  // range, so the key must stay unsigned.
  EXPECT_EQ(b.CellKey(0, 2500), 32768u * 65536u + 32767u);
}

TEST(JCChessBoard, PlatesWhoseCentroidsLieInside) {
  JCBaseModel m;
  Mesh4x4(m);
  JCFeaPlate* outside = Plate(9000, 1000, 1000);  // centroid (9500, 1500): beyond the square
  m.m_FeaPlateArray.Add(outside);
  JCFeaPlateArray found;
  // No build call comes first: the query fills the plate bucket itself. The four expected
  // centroids fall in four different cells, since 1500 maps to 32767 and 2500 to 32768, so the
  // search has to cover every cell the square touches.
  m.m_pChessBoard->QueryPlatesInPolygon(Square(1000, 1000, 3000, 3000), 0, found);
  ASSERT_EQ(found.GetSize(), 4);
  std::vector<int> ids;
  for (INT_PTR i = 0; i < found.GetSize(); ++i) ids.push_back(found.GetAt(i)->m_nIndex);
  // Sorted because the order in which the query returns plates is not part of this check.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{5, 6, 9, 10}));  // centroids (1500 | 2500, 1500 | 2500)
  // These plates also sit in the model's array, so the result list lets go of its pointers before
  // it is destroyed.
  found.RemoveAll();
}

TEST(JCChessBoard, EachItemOncePerCellAndBucketsBuiltOnce) {
  JCBaseModel m;
  JCChessBoard& b = *m.m_pChessBoard;
  JCFeaPlate* a = Plate(0, 0, 1000);
  // Same geometry as the first plate but a different object: duplicates are recognised by pointer,
  // not by position.
  JCFeaPlate* twin = Plate(0, 0, 1000);
  m.m_FeaPlateArray.Add(a);
  m.m_FeaPlateArray.Add(twin);
  b.AddPlate(a);
  b.AddPlate(a);
  b.AddPlate(twin);
  b.AddPlate(nullptr);
  // Held by reference, so the later checks see what the build calls do to the live bucket.
  const auto& cells = b.GetBucket(JCChessBoard::kFeaPlate);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells.begin()->second.size(), 2u);

  // Both plates were already added by hand, so even the first build, which goes through the
  // model's array, must not enter them twice.
  m.BuildFeaPlateChessBoard();
  m.BuildFeaPlateChessBoard();
  EXPECT_EQ(cells.begin()->second.size(), 2u);
  EXPECT_EQ(b.m_nBuiltFlags, 0x2u);
  // This plate would need a cell of its own, so an unchanged cell count shows it was not picked
  // up. Plates have to be in the model before the first build.
  m.m_FeaPlateArray.Add(Plate(20000, 0, 1000));
  m.BuildFeaPlateChessBoard();  // flag set: the new plate stays out
  EXPECT_EQ(cells.size(), 1u);
  m.BuildColWallChessBoard();
  m.BuildZivNodeChessBoard();
  // The plate flag 0x2 stays set while the other two builds add 0x40, 0x80 and 0x100 between them.
  EXPECT_EQ(b.m_nBuiltFlags, 0x2u | 0x40u | 0x80u | 0x100u);
}

TEST(JCChessBoard, EmptyModelGivesNothing) {
  JCBaseModel m;
  JCFeaPlateArray plates;
  CArray<int, int> nodes;
  m.m_pChessBoard->QueryPlatesInPolygon(Square(-1e6, -1e6, 1e6, 1e6), 0, plates);
  m.m_pChessBoard->QueryNodesInPolygon(Square(-1e6, -1e6, 1e6, 1e6), nodes);
  EXPECT_EQ(plates.GetSize(), 0);
  EXPECT_EQ(nodes.GetSize(), 0);
}

TEST(JCChessBoard, GridNodesInCellOrder) {
  JCBaseModel m;
  CArray<int, int> nodes;
  // Indices follow insertion, so x = 6000 is node 0, x = 1000 is node 1 and x = 50000 is node 2.
  // The query reports node 1 first because it goes by cell, and leaves node 2 out as it lies
  // beyond x = 7000.
  for (double x : {6000.0, 1000.0, 50000.0}) {
    auto* n = new JCZivNode;
    n->SetIndex(static_cast<int>(m.m_ZivNodeArray.GetSize()));
    n->SetPos(x, 0, 0);
    m.m_ZivNodeArray.Add(n);
  }
  m.m_pChessBoard->QueryNodesInPolygon(Square(0, -100, 7000, 100), nodes);
  ASSERT_EQ(nodes.GetSize(), 2);
  EXPECT_EQ(nodes[0], 1);  // cell column 32767 before 32768
  EXPECT_EQ(nodes[1], 0);
}

TEST(JCChessBoard, WaterproofSlabPlatesThroughTheRoot) {
  JCAuditModel root;
  JCFeaPlate* p = Plate(0, 0, 1000);
  p->m_bFsb = 1;
  root.m_pFsbModel->m_FeaPlateArray.Add(p);
  // An ordinary plate on the same spot, which the query must not return when waterproof-slab
  // plates are asked for.
  root.m_pBaseModel->m_FeaPlateArray.Add(Plate(0, 0, 1000));
  JCFeaPlateArray found;
  // The base model's board is asked, yet the plate comes from the separate slab model, reached
  // through the shared root. Flag 0x10 is then set on the base board, while the ordinary plate
  // flag 0x2 stays clear.
  root.m_pBaseModel->m_pChessBoard->QueryPlatesInPolygon(Square(0, 0, 1000, 1000), 1, found);
  ASSERT_EQ(found.GetSize(), 1);
  EXPECT_EQ(found.GetAt(0), p);
  EXPECT_EQ(root.m_pBaseModel->m_pChessBoard->m_nBuiltFlags, 0x10u);
  found.RemoveAll();
}

TEST(JCBaseMap, RegionPolygonsKnowTheirPlates) {
  JCBaseModel m;
  for (int i = 0; i < 2; ++i) m.m_ZivPolyArray.Add(new JCZivPoly);
  m.m_DetailFsbZivPolyArray.Add(new JCZivPoly);
  // Regions 0 and 1 exist. Plates 0 and 2 belong to region 0 and plate 1 to region 1; -1 and 7
  // match no region.
  for (int poly : {0, 1, 0, -1, 7}) {
    JCFeaPlate* p = Plate(0, 0, 1000);
    p->SetJCModel(&m);
    p->m_nPoly = poly;
    m.m_DetailFeaPlateArray.Add(p);
  }
  JCFeaPlate* fsb = Plate(0, 0, 1000);
  fsb->SetJCModel(&m);
  fsb->m_bFsb = 1;
  // For a waterproof-slab plate this 0 refers to m_DetailFsbZivPolyArray, so the plate must not
  // turn up in the list of ordinary region 0.
  fsb->m_nPoly = 0;
  m.m_DetailFsbFeaPlateArray.Add(fsb);

  for (int pass = 0; pass < 2; ++pass) {  // a second build gives the same lists
    m.m_pBaseMap->InitialMap();
    JCFeaPlateList* first = m.m_pBaseMap->GetPolyPlates(m.m_ZivPolyArray.GetAt(0), 0);
    ASSERT_NE(first, nullptr);
    // If a second build appended to the old lists, this count would be 4.
    ASSERT_EQ(first->GetCount(), 2);
    EXPECT_EQ(first->GetHead(), m.m_DetailFeaPlateArray.GetAt(0));
    EXPECT_EQ(first->GetTail(), m.m_DetailFeaPlateArray.GetAt(2));
    EXPECT_EQ(m.m_pBaseMap->GetPolyPlates(m.m_ZivPolyArray.GetAt(1), 0)->GetCount(), 1);
    EXPECT_EQ(m.m_pBaseMap->m_mapZivPolyFeaPlate.GetCount(), 2);  // −1 and 7 left out
    JCFeaPlateList* wp = m.m_pBaseMap->GetPolyPlates(m.m_DetailFsbZivPolyArray.GetAt(0), 1);
    ASSERT_NE(wp, nullptr);
    EXPECT_EQ(wp->GetHead(), fsb);
    // The last argument selects the map, and a polygon not found in it gives null, not an empty
    // list, so callers have to test the result.
    EXPECT_EQ(m.m_pBaseMap->GetPolyPlates(m.m_DetailFsbZivPolyArray.GetAt(0), 0), nullptr);
  }
}
