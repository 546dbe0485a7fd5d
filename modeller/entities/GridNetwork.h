#pragma once
// The plan network of nodes and grid lines built from drawn lines: nodes at the line ends and at
// every crossing, grid lines between consecutive nodes. Lines added in the foundation model are
// split where new lines cross them; superstructure lines never are. Two points are one node when
// their x and y both differ by less than 50 mm.
#include "geometry/zorZiv.h"
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nUniqueID.h"

#include <utility>
#include <vector>

#include <cstdint>

class V_qelAppNode;
class V_qelAppNet;

/// Coordinate tolerance of the network (mm).
inline constexpr double kNetworkTolerance = 50.0;
/// x and y both within 50 mm.
bool PointsCoincide(const zorPoint2D& a, const zorPoint2D& b);

/// Turns drawn lines (start, end) into nodes and grid lines and erases the grid lines the run made
/// superfluous (each once). A line whose two ends fall on one node makes nothing; a node that a
/// new line passes strictly inside (within 50 mm) splits it. Returns the grid lines added, net.
int BuildNetworkFromLines(const std::vector<std::pair<w3nPoint3d, w3nPoint3d>>& lines);

/// Erases a grid line (its members, its links at both nodes, the line).
void EraseGridLine(const w3nUniqueID& line);

/// The first node of the node group within 50 mm in x and y, null when none.
V_qelAppNode* FindNodeAtPoint(const zorPoint2D& p);
/// The grid line running from start to end (in that order), ERR when none.
w3nUniqueID FindGridLineByEnds(const w3nUniqueID& start, const w3nUniqueID& end);

/// Another node of the node group whose x and y both lie within 50 mm of the node's; null when none.
V_qelAppNode* FindCoincidentNode(const V_qelAppNode& node);
/// Another grid line, not marked as lying inside a new line, with the same start and end node.
V_qelAppNet* FindDuplicateGridLine(const V_qelAppNet& line);
/// "dravo_repeatgrid": the first grid line with a duplicate, "线 %u,JCADD = %d 与线 %u,JCADD = %d
/// 重复" (saved numbers); nothing changes. False when there is none.
bool CheckDuplicateGridLines();
/// "dravo_repeatnode": the first node with a coincident one, "点 %u,JCADD = %d 与点 %u,JCADD = %d 重复".
bool CheckDuplicateNodes();
/// Erases the added grid lines that carry no member and the added nodes that carry nothing but
/// grid lines; superstructure lines and nodes stay. Returns how many went.
int ClearAddedNetwork();

/// "dravo_formnode": the conversion of the temporary grid as one edit of the drawing.
void FormNodeCommand();
