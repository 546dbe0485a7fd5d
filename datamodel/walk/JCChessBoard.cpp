/*
 * Sorts model items into square cells by position, so that a polygon query looks at nearby cells
 * and not at whole lists. Each bucket is a cell map for one kind of item, and a bit in
 * m_nBuiltFlags records that it has been filled. The two queries fill their bucket on first use
 * through the builders of the base or waterproof-slab model, walk the cells around the outline and
 * keep the items whose reference point passes the polygon test. A filled bucket does not follow
 * later changes to the lists.
 */
#include "model/JCChessBoard.h"

#include <algorithm>

#include "fea/JCFeaPlate.h"
#include "fea/JCFeaPoint.h"
#include "geometry/JCZivNode.h"
#include "geometry/gePolygon2d.h"
#include "geometry/geRect2d.h"
#include "geometry/xTol.h"
#include "members/JCColumn.h"
#include "members/JCPile.h"
#include "members/JCShearWall.h"
#include "model/JCBaseModel.h"
#include "model/JCFsbModel.h"
#include "model/JCTypedArrays.h"

// Only the cells go; the items in them are plain pointers that belong to the model's lists.
JCChessBoard::~JCChessBoard() = default;

// With origin 0 and cell size 1000, 2500 falls in cell 2 and -2500 in -2, stored as 65534.
// Truncation puts -500 in cell 0 too, so that cell is twice as wide as the others. Numbers repeat
// every 65536 cells, so distant points can share a cell and callers still need an exact test.
std::uint32_t JCChessBoard::CellOf(double v) const {
  auto cell = static_cast<std::int64_t>((v - m_dOrigin) / m_dCellSize);  // truncates towards zero
  return static_cast<std::uint32_t>(cell) & 0xFFFFu;
}

// The row fills the upper 16 bits and the column the lower ones: row 2, column 3 gives 131075.
// VisitCells composes its keys the same way, so both must change together.
std::uint32_t JCChessBoard::CellKey(double x, double y) const { return CellOf(y) * 65536u + CellOf(x); }

// Creates the cell when it is missing and ignores an item that the cell already holds. The check
// covers this one cell only: an item added again after moving is listed in its old cell as well.
void JCChessBoard::Add(Bucket bucket, JCObject* item, const gePoint2d& pos) {
  if (!item) return;
  std::vector<JCObject*>& cell = m_buckets[bucket][CellKey(pos.x, pos.y)];
  if (std::find(cell.begin(), cell.end(), item) == cell.end()) cell.push_back(item);
}

// The caller names the bucket because the mesh nodes of both models come through here. Add tests
// for null too, but the position is read before that call, so the check is needed here as well.
void JCChessBoard::AddItem(Bucket bucket, JCFeaPoint* node) {
  if (node) Add(bucket, node, node->GetCenterPoint2D());
}
void JCChessBoard::AddPlate(JCFeaPlate* plate) {
  if (plate) Add(kFeaPlate, plate, plate->m_ptCenter);
}
void JCChessBoard::AddFsbPlate(JCFeaPlate* plate) {
  if (plate) Add(kFsbFeaPlate, plate, plate->m_ptCenter);
}
void JCChessBoard::AddPile(JCPile* pile) {
  if (pile) Add(kPile, pile, pile->m_ptCenter);
}
void JCChessBoard::AddFsbPile(JCPile* pile) {
  if (pile) Add(kFsbPile, pile, pile->m_ptCenter);
}
void JCChessBoard::AddColumn(JCColumn* column) {
  if (column) Add(kColumn, column, column->m_ptCenter);
}
void JCChessBoard::AddWall(JCShearWall* wall) {
  if (wall) Add(kWall, wall, wall->m_ptCenter);
}
void JCChessBoard::AddNode(JCZivNode* node) {
  if (node) Add(kZivNode, node, node->GetPos().To2d());
}

// Calls visit for the items in the cells under the bounding box of the outline, plus a ring of one
// cell on each side for points that only the tolerance lets in. An outline without vertices visits
// nothing. Items arrive unfiltered, column by column.
template <class Visit>
void JCChessBoard::VisitCells(Bucket bucket, const gePolygon2d& outline, Visit visit) const {
  if (outline.NumVerts() == 0) return;
  double x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
  for (int i = 1; i < outline.NumVerts(); ++i) {
    x0 = std::min(x0, outline[i].x);
    x1 = std::max(x1, outline[i].x);
    y0 = std::min(y0, outline[i].y);
    y1 = std::max(y1, outline[i].y);
  }
  const std::uint32_t c0 = CellOf(x0), c1 = CellOf(x1), r0 = CellOf(y0), r1 = CellOf(y1);
  // The masks let a box run across the origin: from column 65534, which is -2, to column 1 the
  // difference is 3, so six columns are walked, 65533 to 65535 and then 0 to 2. This holds for
  // boxes less than 65536 cells across.
  const std::uint32_t nc = ((c1 - c0) & 0xFFFFu) + 3, nr = ((r1 - r0) & 0xFFFFu) + 3;
  const CellMap& cells = m_buckets[bucket];
  for (std::uint32_t i = 0; i < nc; ++i) {
    const std::uint32_t c = (c0 - 1 + i) & 0xFFFFu;
    for (std::uint32_t j = 0; j < nr; ++j) {
      const std::uint32_t r = (r0 - 1 + j) & 0xFFFFu;
      auto it = cells.find(r * 65536u + c);
      if (it == cells.end()) continue;
      for (JCObject* item : it->second)
        if (item) visit(item);
    }
  }
}

// Replaces the content of result; the plates come in cell order, not list order. The
// waterproof-slab mesh is reached through m_pRoot, so until SetRoot has been called an unfilled
// bucket stays empty and the query finds nothing.
void JCChessBoard::QueryPlatesInPolygon(const gePolygon2d& outline, int fsb, JCFeaPlateArray& result) {
  result.RemoveAll();
  const Bucket bucket = fsb ? kFsbFeaPlate : kFeaPlate;
  if (!(m_nBuiltFlags & Flag(bucket))) {
    JCBaseModel* base = GetBaseModel();
    if (!fsb && base) base->BuildFeaPlateChessBoard();
    JCFsbModel* fsbModel = m_pRoot ? m_pRoot->GetFsbModel() : nullptr;
    if (fsb && fsbModel) fsbModel->BuildFeaPlateChessBoard_Fsb(*this);
  }
  VisitCells(bucket, outline, [&](JCObject* item) {
    // The cast relies on this bucket holding plates only.
    auto* plate = static_cast<JCFeaPlate*>(item);
    if (outline.PtIn(plate->m_ptCenter, xTol::kTolApprox)) result.Add(plate);
  });
}

// Yields the GetIndex numbers of the nodes, not pointers. A node counts by its plan position; its
// height is dropped.
void JCChessBoard::QueryNodesInPolygon(const gePolygon2d& outline, CArray<int, int>& result) {
  result.RemoveAll();
  if (!(m_nBuiltFlags & Flag(kZivNode))) {
    JCBaseModel* base = GetBaseModel();
    if (base) base->BuildZivNodeChessBoard();
  }
  VisitCells(kZivNode, outline, [&](JCObject* item) {
    auto* node = static_cast<JCZivNode*>(item);
    if (outline.PtIn(node->GetPos().To2d(), xTol::kTolApprox)) result.Add(node->GetIndex());
  });
}

// Builders of the base model and the waterproof-slab model: each list once, in list order.

namespace {

// The flag is set even for an empty list, so items appended to the list later are found only if
// they are also added one by one.
template <class Array, class AddFn>
void FillBucketOnce(JCChessBoard& board, JCChessBoard::Bucket bucket, Array& list, AddFn add) {
  if (board.m_nBuiltFlags & JCChessBoard::Flag(bucket)) return;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list.GetAt(i)) add(list.GetAt(i));
  board.m_nBuiltFlags |= JCChessBoard::Flag(bucket);
}

}  // namespace

void JCBaseModel::BuildFeaPointChessBoard() {
  FillBucketOnce(*m_pChessBoard, JCChessBoard::kFeaPoint, m_FeaPointArray,
                 [&](JCFeaPoint* p) { m_pChessBoard->AddItem(JCChessBoard::kFeaPoint, p); });
}
void JCBaseModel::BuildFeaPlateChessBoard() {
  FillBucketOnce(*m_pChessBoard, JCChessBoard::kFeaPlate, m_FeaPlateArray,
                 [&](JCFeaPlate* p) { m_pChessBoard->AddPlate(p); });
}
void JCBaseModel::BuildPilesChessBoard() {
  FillBucketOnce(*m_pChessBoard, JCChessBoard::kPile, m_PileArray, [&](JCPile* p) { m_pChessBoard->AddPile(p); });
}
void JCBaseModel::BuildColChessBoard() {
  FillBucketOnce(*m_pChessBoard, JCChessBoard::kColumn, m_ColumnArray,
                 [&](JCColumn* c) { m_pChessBoard->AddColumn(c); });
}
void JCBaseModel::BuildWallChessBoard() {
  FillBucketOnce(*m_pChessBoard, JCChessBoard::kWall, m_ShearWallArray,
                 [&](JCShearWall* w) { m_pChessBoard->AddWall(w); });
}
void JCBaseModel::BuildZivNodeChessBoard() {
  FillBucketOnce(*m_pChessBoard, JCChessBoard::kZivNode, m_ZivNodeArray,
                 [&](JCZivNode* n) { m_pChessBoard->AddNode(n); });
}
// Columns and walls have a flag each, so a bucket that is already filled is left alone and only
// the other one is built.
void JCBaseModel::BuildColWallChessBoard() {
  BuildColChessBoard();
  BuildWallChessBoard();
}
// There is no bucket of braces: the brace-made columns sit in the column bucket.
void JCBaseModel::BuildBraceChessBoard() { BuildColChessBoard(); }

// The waterproof-slab builders write into the board they are given, under buckets of their own, so
// both meshes share one index without mixing.
void JCFsbModel::BuildFeaPointChessBoardFsb(JCChessBoard& board) {
  FillBucketOnce(board, JCChessBoard::kFsbFeaPoint, m_FeaPointArray,
                 [&](JCFeaPoint* p) { board.AddItem(JCChessBoard::kFsbFeaPoint, p); });
}
void JCFsbModel::BuildFeaPlateChessBoard_Fsb(JCChessBoard& board) {
  FillBucketOnce(board, JCChessBoard::kFsbFeaPlate, m_FeaPlateArray, [&](JCFeaPlate* p) { board.AddFsbPlate(p); });
}
void JCFsbModel::BuildPilesChessBoard_Fsb(JCChessBoard& board) {
  FillBucketOnce(board, JCChessBoard::kFsbPile, m_PileArray, [&](JCPile* p) { board.AddFsbPile(p); });
}
