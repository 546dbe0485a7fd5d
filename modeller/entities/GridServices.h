#pragma once
// Services of the plan grid: a node inserted into the added grid line it stands on, grid lines
// of one axis and their end nodes, and raft-haunch definitions cleared from the grid lines.
#include "w3n/w3nUniqueID.h"

#include <vector>

class V_qelAppNet;
class V_qelAppNode;

/// Node tolerance of the grid operations (mm, in each coordinate).
constexpr double kNodeTolerance = 50.0;

/// The line now ends at the node; a new line (the line's record, loads and haunches) runs from
/// the node to the old end, carrying copies of the line's beams, strips and tie beams.
void SplitGridLineAtNode(V_qelAppNet& line, V_qelAppNode& node);
/// The first straight grid line added in the foundation model, at the node's elevation (50 mm),
/// that the node stands strictly inside (within 50 mm): the node moves onto the line (jcAdd 1)
/// and splits it. 1 when split, 0 when no such line. Superstructure lines are never split.
int InsertNodeIntoNetwork(V_qelAppNode& node);

/// The grid lines in group order, each in the list whose first line has its nAxis and nCeng.
int GroupGridLinesByAxis(std::vector<std::vector<V_qelAppNet*>>& groups);
/// An added line alone; otherwise every grid line of its nAxis and nCeng, in group order. 0
/// without a line.
int CollectGridLinesOfAxis(const V_qelAppNet* line, std::vector<V_qelAppNet*>& list);
/// The start and then the end node of each line, each node once.
int CollectEndNodes(const std::vector<V_qelAppNet*>& lines, std::vector<V_qelAppNode*>& nodes);
/// Clears the definition from the left and right side of every grid line that names it.
void ClearRaftHaunchDefFromGridLines(const w3nUniqueID& definition);
/// The distinct node elevations of the model (mm, ascending, equal within 1 mm), kept between
/// calls; reset rebuilds the list from the nodes first.
const std::vector<double>& CollectNodeElevations(bool reset);
