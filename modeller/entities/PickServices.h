#pragma once
// Look-ups over the placed entities that the commands and the model reader share: one entity of
// a kind picked, a point or an end key asked, the nodes, columns and piles inside a fenced
// region, the pile nearest to a point, the drawing's extents, the further nodes and grid lines
// of footings and strip footings read from the model database, and the geological data check.
#include "classlib/CString.h"
#include "geometry/zorZiv.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

class w3nCallBack;
class w3nDbBlock;
class V_qelAppNode;

/// Picks until an entity of the kind is among the picked (1 node, 2 grid line, 8 isolated
/// footing, 16 pile, 32 pile cap, 4096 strip footing; no other kind ever matches): 1 with it.
/// −1 the input cancelled (here also escape and no answer), −2 escape typed, −3 Enter or Space.
int PickEntity(w3nDbBlock*& entity, const wchar_t* prompt, int kind, w3nCallBack* callback);
/// Asks for a point until one is given (1) or the input ends: cancelled −1, escape −2, Enter
/// (the other end key) −3; other words ask again.
int GetPointOrKey(zorPoint2D& point, const wchar_t* prompt);
/// Appends the nodes whose plan position lies in the polygon (its box first, then the polygon
/// within the geometry library's precision).
void CollectNodesInRegion(const std::vector<zorPoint2D>& polygon, std::vector<V_qelAppNode*>& nodes);
/// Appends the columns (with or without pier) whose node lies inside the polygon.
void CollectColumnsInRegion(const zorPoint2D* polygon, int count, std::vector<w3nDbBlock*>& columns);
/// The position of the pile of the list nearest to the point and its distance; the list is
/// emptied. The point itself (distance 1e30) for an empty list.
zorPoint2D NearestPilePoint(const zorPoint2D& point, std::vector<w3nUniqueID>& piles, double& distance);
/// Among the nodes with at least one linked member, the one nearest to the plan point (the first
/// met on a tie); when no node has a linked member, the first node of the group; ERR without nodes.
w3nUniqueID FindNearestNode(const zorPoint2D& point);
/// Plan extents of every mesh part of the drawing; false for a drawing that shows nothing.
bool GetDrawingExtents(zorPoint2D& min, zorPoint2D& max);
/// The isolated footing on node |nodeNumber| − 1 of the node group takes the node as a further
/// node, and the node links the footing. Nothing without such a footing.
void LinkFootingToExtraNode(long nodeNumber, const w3nUniqueID& node);
/// The strip footing on grid line |gridNumber| − 1 takes the grid line at gridIndex as a further
/// line, and that line links the strip. Nothing without such a strip.
void LinkStripFootingToExtraGridLine(long gridNumber, long gridIndex);
/// 1 when the path names an existing file; else "你还没有使用地质资料，不能应用此功能！" (caption
/// "没有地质资料") and 0.
int CheckZivDataFile(const CString& path);
/// The geological data path as stored in table ver: a bare file name lies beside the model database.
CString ResolveZivDataPath(const CString& stored);
/// The geological data file named in the current model database's table ver, checked; 0 when the
/// database cannot be opened (its open says so).
int GetZivDataPath(CString& path);
