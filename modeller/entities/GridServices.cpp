/*
 * Works on grid lines already in the model: splitting one at a node, gathering lines by axis with
 * their end nodes, and clearing haunch definitions. InsertNodeIntoNetwork finds the line under a
 * node and leaves the cut to SplitGridLineAtNode. The collecting functions append to lists owned
 * by the caller and do not empty them first.
 */
#include "entities/GridServices.h"

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/MemberKinds.h"

#include <algorithm>
#include <cmath>
#include <vector>

void SplitGridLineAtNode(V_qelAppNet& line, V_qelAppNode& node) {
  // Both ends are saved first, because SetEndNodes changes the line and the second half still
  // needs the old end.
  const w3nUniqueID oldStart = line.rec.idStart, oldEnd = line.rec.idEnd;
  line.SetEndNodes(oldStart, node.Getid(), 0);
  auto* second = new V_qelAppNet;
  // The record is copied after the first half was shortened, so both node ids are set again: for a
  // line A-B cut at N, the halves are A-N and N-B.
  second->rec = line.rec;
  second->rec.idStart = node.Getid();
  second->rec.idEnd = oldEnd;
  // Line loads are per metre and the haunches run along the whole line: both halves keep them.
  second->loads = line.loads;
  second->addLoads = line.addLoads;
  second->id_old = line.id_old;
  second->idDefLeft = line.idDefLeft;
  second->idDefRight = line.idDefRight;
  second->idRaft = line.idRaft;
  w3nUniqueID id;
  AddEntityByKind(kKindGrid, second, id, 0);
  node.AddLinkedId(id, 1);
  if (auto* end = BlockAs<V_qelAppNode>(oldEnd)) end->AddLinkedId(id, 1);
  // Comes last, when the second half already has its id, its place in the group and its links to
  // both nodes.
  line.CopyMembersTo(*second);
}

// Cuts at most one line, the first match in group order, and returns straight after it. Arcs and
// superstructure lines are passed over.
int InsertNodeIntoNetwork(V_qelAppNode& node) {
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  if (grids == nullptr) return 0;
  const zorPoint2D p = node.GetPosition2D();
  const std::vector<w3nUniqueID> lines = grids->Members();
  for (const w3nUniqueID& id : lines) {
    auto* line = BlockAs<V_qelAppNet>(id);
    if (line == nullptr || !line->IsAddedLine() || line->IsArc()) continue;
    w3nPoint3d a, b;
    if (!line->GetEndPoints(a, b) || std::abs(a.z - node.rec.z) > kNodeTolerance) continue;
    const zorRect2D box({a.x, a.y}, {b.x, b.y});
    const zorLine2D axis({a.x, a.y}, {b.x, b.y});
    if (!box.PtIn(p, kNodeTolerance) || axis.PtOn(p, kNodeTolerance) != 3) continue;
    const zorPoint2D foot = axis.FootOfPerpendicular(p);
    // The node moves onto the axis before the cut so that the halves stay straight: on an axis
    // along y = 0, a node at (2000, 30) goes to (2000, 0).
    node.SetPosition(foot.x, foot.y, node.rec.z, 1);
    SplitGridLineAtNode(*line, node);
    return 1;
  }
  return 0;
}

int GroupGridLinesByAxis(std::vector<std::vector<V_qelAppNet*>>& groups) {
  if (const w3nDbGroup* grids = GetMemberGroup(kKindGrid))
    for (const w3nUniqueID& id : grids->Members()) {
      auto* line = BlockAs<V_qelAppNet>(id);
      if (line == nullptr) continue;
      // Comparing with the first line of a list is enough, since a list only takes lines with the
      // same nAxis and nCeng.
      auto same = std::find_if(groups.begin(), groups.end(), [line](const std::vector<V_qelAppNet*>& g) {
        return !g.empty() && g.front()->rec.nAxis == line->rec.nAxis && g.front()->rec.nCeng == line->rec.nCeng;
      });
      if (same != groups.end())
        same->push_back(line);
      else
        groups.push_back({line});
    }
  return 1;
}

int CollectGridLinesOfAxis(const V_qelAppNet* line, std::vector<V_qelAppNet*>& list) {
  if (line == nullptr) return 0;
  // An added line stands alone and is not matched by nAxis and nCeng.
  if (line->IsAddedLine()) {
    list.push_back(const_cast<V_qelAppNet*>(line));
    return 1;
  }
  if (const w3nDbGroup* grids = GetMemberGroup(kKindGrid))
    for (const w3nUniqueID& id : grids->Members())
      if (auto* g = BlockAs<V_qelAppNet>(id); g != nullptr && g->rec.nAxis == line->rec.nAxis && g->rec.nCeng == line->rec.nCeng)
        list.push_back(g);
  return 1;
}

int CollectEndNodes(const std::vector<V_qelAppNet*>& lines, std::vector<V_qelAppNode*>& nodes) {
  for (const V_qelAppNet* line : lines) {
    V_qelAppNode *a = nullptr, *b = nullptr;
    line->GetEndNodes(a, b);
    for (V_qelAppNode* n : {a, b})
      if (n != nullptr && std::none_of(nodes.begin(), nodes.end(), [n](const V_qelAppNode* m) { return m->Getid() == n->Getid(); }))
        nodes.push_back(n);
  }
  return 1;
}

void ClearRaftHaunchDefFromGridLines(const w3nUniqueID& definition) {
  if (definition.IsErr()) return;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  if (const w3nDbGroup* grids = GetMemberGroup(kKindGrid))
    for (const w3nUniqueID& id : grids->Members()) {
      const auto* line = BlockAs<V_qelAppNet>(id);
      // Checked on the read pointer first, so only lines that name the definition are opened for
      // writing.
      if (line == nullptr || (line->idDefLeft != definition && line->idDefRight != definition)) continue;
      if (auto* open = dynamic_cast<V_qelAppNet*>(db->OpenForWrite(id))) open->ClearHaunchId(definition);
    }
}

// Keeps its own static list, separate from the one behind NodeElevations. It is empty until the
// first call with reset, and the returned reference shows the new values after every later reset.
const std::vector<double>& CollectNodeElevations(bool reset) {
  static std::vector<double> elevations;
  if (!reset) return elevations;
  elevations.clear();
  for (const V_qelAppNode* node : GroupMembersAs<V_qelAppNode>(kKindNode)) elevations.push_back(node->rec.z);
  std::sort(elevations.begin(), elevations.end());
  // Sorting first puts near-equal values side by side, which unique needs: 3000, 0, 0.4 becomes 0,
  // 3000.
  elevations.erase(std::unique(elevations.begin(), elevations.end(),
                               [](double a, double b) { return std::fabs(a - b) < 1.0; }),
                   elevations.end());
  return elevations;
}
