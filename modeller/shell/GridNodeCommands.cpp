#include "shell/GridNodeCommands.h"

#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/CapRegionServices.h"
#include "entities/EntityServices.h"
#include "entities/GridServices.h"
#include "w3n/w3nInterfaceMgr.h"

namespace {

constexpr int kNodesGridsTmpGrid = 0x10003;

}  // namespace

double GetNodeGridElevation() { return 0.0; }

void cmdAppNode::Do() {
  SetPickableLayers(kNodesGridsTmpGrid, 1);
  w3nPointCmd::Do();
  RestorePickableLayers();
}

void cmdAppNode::OnPointAdded(const w3nDbPoint& point, const w3nUniqueID&) {
  const double z = GetNodeGridElevation();
  const w3nPoint3d& p = point.GetPoint();
  if (FindNodeAt(p.x, p.y, z, kNodeTolerance) != w3nUniqueID::ERR) return;
  auto* node = new V_qelAppNode;
  node->rec.x = p.x;
  node->rec.y = p.y;
  node->rec.z = z;
  node->rec.jcAdd = 1;  // a node of the foundation model
  w3nUniqueID id;
  AddEntityByKind(kKindNode, node, id, 0);
  SplitGridAtNode(id);
  w3nInterfaceMgr::Regen();
}

namespace {

cmdAppNode g_appNode;
const w3nRegistCommand g_regAppNode(L"dravo_app_node", &g_appNode);

}  // namespace
