#include "entities/GridServices.h"

#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/EntityServices.h"

#include <cmath>
#include <vector>

int SplitGridAtNode(const w3nUniqueID& nodeId) {
  const auto* node = BlockAs<V_qelAppNode>(nodeId);
  w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  if (node == nullptr || grids == nullptr) return 0;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  const double px = node->rec.x, py = node->rec.y;
  int split = 0;
  const std::vector<w3nUniqueID> lines = grids->Members();
  for (const w3nUniqueID& id : lines) {
    const auto* line = BlockAs<V_qelAppNet>(id);
    if (line == nullptr || line->HasLinkedId() || line->rec.idStart == nodeId || line->rec.idEnd == nodeId) continue;
    const auto* a = BlockAs<V_qelAppNode>(line->rec.idStart);
    const auto* b = BlockAs<V_qelAppNode>(line->rec.idEnd);
    if (a == nullptr || b == nullptr) continue;
    const double dx = b->rec.x - a->rec.x, dy = b->rec.y - a->rec.y;
    const double len = std::hypot(dx, dy);
    if (len <= 0) continue;
    // Distance along and across the line; the node must stand inside it, off both ends.
    const double along = ((px - a->rec.x) * dx + (py - a->rec.y) * dy) / len;
    const double across = std::fabs((px - a->rec.x) * dy - (py - a->rec.y) * dx) / len;
    if (across >= kNodeTolerance || along < kNodeTolerance || along > len - kNodeTolerance) continue;
    auto* second = new V_qelAppNet;
    second->rec = line->rec;
    second->loads = line->loads;
    second->idDefLeft = line->idDefLeft;
    second->idDefRight = line->idDefRight;
    second->idRaft = line->idRaft;
    second->rec.idStart = nodeId;
    auto* first = dynamic_cast<V_qelAppNet*>(db->OpenForWrite(id));
    first->rec.idEnd = nodeId;
    w3nUniqueID added;
    AddEntityByKind(kKindGrid, second, added, 0);
    ++split;
  }
  return split;
}
