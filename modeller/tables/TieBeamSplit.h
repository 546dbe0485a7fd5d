#pragma once
// Older model databases kept a tie beam between any two nodes, possibly across several grid lines;
// the current model keeps one tie beam per grid line, linked to it ("ngrid" of "app_LL").
#include <vector>

class clsJcModelDb;
class V_qelAppLL;

/// What the split did: new tie beams made, old ones kept because they cover no grid line.
struct TieBeamSplitCounts {
  int beams = 0;
  int kept = 0;
};

/// Appends to list one new tie beam, a copy of the tie beam with the grid line's nodes and its
/// grid link, for each grid line whose two nodes lie on the tie beam (within 5 mm), in group order.
void SplitTieBeamByGrid(const V_qelAppLL& tie, std::vector<V_qelAppLL*>& list);

/// Replaces every tie beam of the drawing by its split, each new one linked both ways with its grid
/// line and its nodes, and rewrites "app_LL". A tie beam that covers no grid line stays as it was
/// (no grid link) with one line naming it. Nothing without the tie-beam group.
TieBeamSplitCounts SplitTieBeamsByGrid(clsJcModelDb& db);
