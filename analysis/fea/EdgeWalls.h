#pragma once
#include <vector>

/// Plan box of a column or wall: reference point, its coordinates in a turned frame and the box
/// (angle, width across, length along).
struct MemberBox {
  double x = 0.0, y = 0.0;
  double X = 0.0, Y = 0.0;
  double angle = 0.0, width = 0.0, length = 0.0;
};

/// One flag per structural wall of the current model, 1 for a wall on the edge of a waterproof-slab
/// region; null until MarkFsbEdgeWalls.
extern int* g_FsbEdgeWallFlags;

/// Marks the walls that stand on a region edge with the slab on one side only.
void MarkFsbEdgeWalls();
/// Frees the edge-wall flags.
void FreeFsbEdgeWallFlags();
/// Boxes of the current model's columns, then its structural walls.
void FillColumnWallBoxes(std::vector<MemberBox>& boxes);
/// Turns each box's point into the frame of angle phi and replaces the box by its extents there.
void ProjectColumnWallBoxes(double phi, std::vector<MemberBox>& boxes);
