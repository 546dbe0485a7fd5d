#pragma once
// Raft haunches ("RaftYInfo") into stepped regions of the region table.

class zorDAODatabase;
struct MeshJob;

/// Appends one region per haunch step; mesh size in mm.
void ReadHaunchRegions(zorDAODatabase* db, MeshJob& job, int meshSize);

/// One haunch piece as read.
struct HaunchPiece {
  double x1, y1, x2, y2;
  int width, height, side;
};
/// Snaps crossing ends onto the crossing (join distance 500 mm), then extends free ends onto the lines
/// they meet. Pieces changed in place.
void JoinHaunchPieces(int count, HaunchPiece* pieces);
