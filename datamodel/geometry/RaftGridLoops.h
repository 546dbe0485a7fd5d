#pragma once
// Grid lines inside a raft and the closed loops they form.
// Functions defined in higher layers (scripts/layer-check --halves):
//   CollectGridLinesInRaft: walk/JCZivRoom.cpp
//   GetRaftGridLoops: walk/JCZivRoom.cpp
#include <vector>

class JCModel;
class JCBaseEle;

/// Appends to inside the grid lines whose begin and end lie inside the raft's outline, and to
/// loops the grid lines of every outer loop of at least three lines they form (mode 2 of the
/// closed-area search), loop after loop without separator. Nothing without nodes or grid lines.
void GetRaftGridLoops(JCModel* root, JCBaseEle* raft, std::vector<int>& loops, std::vector<int>& inside);
/// The same with every loop of more than two lines as a list of its own, its lines in outline order.
void CollectGridLinesInRaft(JCModel* root, JCBaseEle* raft, std::vector<std::vector<int>>& outlines,
                            std::vector<int>& inside);
