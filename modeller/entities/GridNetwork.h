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

/// Ends a grid line at two nodes, marks it added in the foundation model and links it to both.
void SetEndNodes(V_qelAppNet& line, const w3nUniqueID& start, const w3nUniqueID& end);
/// Detaches a grid line from its end nodes and deletes it.
void EraseGridLine(const w3nUniqueID& line);

/// The first node of the node group within 50 mm in x and y, null when none.
V_qelAppNode* FindNodeAtPoint(const zorPoint2D& p);
/// The grid line running from start to end (in that order), ERR when none.
w3nUniqueID FindGridLineByEnds(const w3nUniqueID& start, const w3nUniqueID& end);

/// "dravo_formnode": the conversion of the temporary grid as one edit of the drawing.
void FormNodeCommand();
