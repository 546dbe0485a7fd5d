#pragma once
// Corners of wall ends at a node: a lone wall ends square, walls meeting at a node are mitred
// against their neighbours in angle order around it (face lines intersected), walls in line or
// next to a curved wall keep their square-end point on that side. Plan values in mm.
#include "geometry/zorZiv.h"
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

class V_qelAppNode;
class V_qelAppWall;
class w3nDbBlock;

/// One wall met at a node: its line from the node outwards (shifted by its ec), the centre and
/// radius of a curved grid line (radius −1 straight), 0 when it starts at the node and 1 when it
/// ends there, and the line's direction.
struct WallJointItem {
  V_qelAppWall* wall = nullptr;
  zorLine2D line;
  zorPoint2D centre;
  double radius = -1.0;
  int endFlag = 0;
  double angle = 0.0;
};

/// Corners of the wall's end at the node for member kind 256 (GetWallEndCorners); other kinds 0.
int GetEndCorners(int kind, const w3nUniqueID& node, const w3nUniqueID& wall, w3nPoint3d& a, w3nPoint3d& b);
/// 0 no wall at the node (or the wall not among them), 1 a square end (one wall), 2 mitred.
int GetWallEndCorners(const w3nUniqueID& node, const w3nUniqueID& wall, w3nPoint3d& a, w3nPoint3d& b);
/// The two points at half the thickness either side of the wall's line at the node's end: a on
/// the left of the wall's direction (face A), b on its right.
void GetSquareEndCorners(const w3nUniqueID& node, const V_qelAppWall& wall, w3nPoint3d& a, w3nPoint3d& b);
/// Mitred corners against the neighbours; 2 when the wall is among the walls, else 0.
int GetJointCorners(const V_qelAppNode& node, const std::vector<w3nDbBlock*>& walls, const V_qelAppWall& wall,
                    w3nPoint3d& a, w3nPoint3d& b);
/// The items of the walls, sorted by ascending angle.
void BuildJointItems(const V_qelAppNode& node, const std::vector<w3nDbBlock*>& walls, std::vector<WallJointItem>& items);
/// Index of the wall's item and of its neighbours before and after it (cyclic; with two items
/// the other is both); false when the wall has no item.
bool FindJointNeighbours(const V_qelAppWall& wall, const std::vector<WallJointItem>& items, int& self, int& prev,
                         int& next);
/// The two lines parallel to the line at d to either side: face 1 on its left, face 2 on its right.
void GetFaceLines(const zorLine2D& line, double d, zorLine2D& face1, zorLine2D& face2);
/// The point at d left (first) or right of the line at its start (atEnd 0) or end (1).
zorPoint2D SideLinePoint(const zorLine2D& line, double d, int atEnd, int first);
