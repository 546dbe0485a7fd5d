#pragma once
// Walls with their door openings, columns and braces of one superstructure storey, and the
// completion of the braces after the last storey.
#include <vector>

class ClassUpperImport;
struct UpGridLine;

/// What the storey loop knows of the storey being read.
struct UpperStoreyRead {
  int storey = 0;          // 0-based natural storey v
  int elevation = 0;       // mm
  int firstNode = 0;       // context index of the storey's first appended node
  int firstWall = 0;       // context index of the storey's first wall
  std::vector<int> floorsAbove;   // per node of the floor's list; empty when none given
  float reduction[7] = {1, 1, 1, 1, 1, 1, 1};  // live-load reduction table, places 1 to 6
};

/// Live-load reduction factor for a number of floors above a node (GB 50009-2012 5.1.2).
float LiveLoadReduction(int floors, const float* table);
/// The storey's walls (splitting or recording their door openings by nDiv_doorHole).
void ReadStoreyWalls(ClassUpperImport& ctx, const UpperStoreyRead& s);
/// The storey's columns and braces standing on context nodes.
void ReadStoreyColumns(ClassUpperImport& ctx, const UpperStoreyRead& s);
void ReadStoreyBraces(ClassUpperImport& ctx, const UpperStoreyRead& s);
/// After the last storey: braces take storey 1 and follow the column sections; the section counts.
void CompleteColumnsAndBraces(ClassUpperImport& ctx);

/// Appends a piece of grid line from between two nodes; its index, -1 when the array is full.
int CopyGridLinePiece(ClassUpperImport& ctx, const UpGridLine& from, int nbg, int ned, int JcAdd);
/// Cuts the straight segment of wall at the split nodes (in order from its start): a grid piece
/// for each part, a wall on each part but the opening piece; the segment and the wall are marked
/// replaced.
void SplitWallAtOpening(ClassUpperImport& ctx, int upperWall, const std::vector<int>& splitNodes, int wall,
                        int openingStart, int openingEnd, int segmentKind, int segment);
