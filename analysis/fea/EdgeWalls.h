#pragma once
// Walls on the edge of a waterproof-slab region: the slab reaches the wall from one side only.
#include <vector>

class CBaseModel;
class CFsbModel;

/// Plan box of a column or wall: reference point, its coordinates in a turned frame and the box
/// (angle, width across, length along).
struct MemberBox {
  double x = 0.0, y = 0.0;
  double X = 0.0, Y = 0.0;
  double angle = 0.0, width = 0.0, length = 0.0;
};

/// One flag per structural wall of the model, 1 for a wall that stands on an edge of a region of its
/// waterproof-slab model fsb with the slab on one side only (all 0 without fsb; empty without walls).
std::vector<int> MarkFsbEdgeWalls(const CBaseModel& model, const CFsbModel* fsb);
/// Boxes of the model's columns, then its structural walls.
void FillColumnWallBoxes(const CBaseModel& model, std::vector<MemberBox>& boxes);
/// Turns each box's point into the frame of angle phi and replaces the box by its extents there.
void ProjectColumnWallBoxes(double phi, std::vector<MemberBox>& boxes);
