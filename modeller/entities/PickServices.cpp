#include "entities/PickServices.h"

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/clsJcModelDb.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppTJ.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlockMesh.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>

namespace {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

bool PickableKind(int kind) { return kind == 1 || kind == 2 || kind == 8 || kind == 16 || kind == 32 || kind == 4096; }

}  // namespace

int PickEntity(w3nDbBlock*& entity, const wchar_t* prompt, int kind, w3nCallBack* callback) {
  entity = nullptr;
  for (;;) {
    std::vector<w3nUniqueID> picked;
    const int rc = w3nInterfaceMgr::PickSCObject(picked, callback, prompt, 0);
    if (rc == W3N_RT_CANCEL) return -1;
    if (rc == W3N_RT_KEYWORD) {
      const int key = w3nInterfaceMgr::GetLastReTurnDatas();
      if (key == 27) return -2;
      if (key == 13 || key == 32) return -3;
      w3nInterfaceMgr::RefuseWord(false);
      continue;
    }
    if (!PickableKind(kind)) continue;
    for (const w3nUniqueID& id : picked)
      if (w3nDbBlock* b = Db()->GetBlock(id); b != nullptr && b->GetMemberKind() == kind) {
        entity = b;
        return 1;
      }
  }
}

int GetPointOrKey(zorPoint2D& point, const wchar_t* prompt) {
  for (;;) {
    double x = 0, y = 0;
    const int rc = w3nInterfaceMgr::GetSCPoint(x, y, nullptr, prompt, 32);
    if (rc == W3N_RT_CANCEL) return -1;
    if (rc == W3N_RT_NORMAL) {
      point = {x, y};
      return 1;
    }
    if (rc != W3N_RT_KEYWORD) return -2;
    const int key = w3nInterfaceMgr::GetLastReTurnDatas();
    if (key == 2 || key == 13 || key == 32) return -3;
    if (key == 27) return -2;
    w3nInterfaceMgr::RefuseWord(true);
  }
}

void CollectNodesInRegion(const std::vector<zorPoint2D>& polygon, std::vector<V_qelAppNode*>& nodes) {
  if (polygon.size() < 3) return;
  zorPoint2D lo = polygon[0], hi = polygon[0];
  for (const zorPoint2D& p : polygon) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const zorRect2D box(lo, hi);
  const double precision = zorUtil::GetPrecision();
  if (const w3nDbGroup* group = GetMemberGroup(kKindNode))
    for (const w3nUniqueID& id : group->Members())
      if (auto* n = BlockAs<V_qelAppNode>(id)) {
        const zorPoint2D p = n->GetPosition2D();
        if (box.PtIn(p, precision) &&
            zorMath::PolygonPtIn(p, polygon.data(), static_cast<int>(polygon.size()), precision) != 0)
          nodes.push_back(n);
      }
}

void CollectColumnsInRegion(const zorPoint2D* polygon, int count, std::vector<w3nDbBlock*>& columns) {
  if (polygon == nullptr || count < 3) return;
  if (const w3nDbGroup* group = GetMemberGroup(kKindPier))
    for (const w3nUniqueID& id : group->Members()) {
      auto* column = BlockAs<V_qelAppColumn>(id);
      const auto* node = column ? BlockAs<V_qelAppNode>(column->rec.idNode) : nullptr;
      if (node != nullptr && zorMath::PolygonPtIn(node->GetPosition2D(), polygon, count, zorUtil::GetPrecision()) != 0)
        columns.push_back(column);
    }
}

w3nUniqueID FindNearestNode(const zorPoint2D& point) {
  const w3nDbGroup* group = GetMemberGroup(kKindNode);
  if (group == nullptr) return w3nUniqueID::ERR;
  w3nUniqueID best = w3nUniqueID::ERR, first = w3nUniqueID::ERR;
  double bestDist = 999999999.0;
  for (const w3nUniqueID& id : group->Members()) {
    const auto* node = BlockAs<V_qelAppNode>(id);
    if (node == nullptr) continue;
    if (first == w3nUniqueID::ERR) first = id;
    if (!node->HasLinkedMembers()) continue;
    const double d = std::hypot(node->rec.x - point.x, node->rec.y - point.y);
    if (d < bestDist) bestDist = d, best = id;
  }
  return best != w3nUniqueID::ERR ? best : first;
}

zorPoint2D NearestPilePoint(const zorPoint2D& point, std::vector<w3nUniqueID>& piles, double& distance) {
  zorPoint2D nearest = point;
  distance = 1e30;
  for (const w3nUniqueID& id : piles)
    if (const auto* pile = BlockAs<V_qelAppPile>(id)) {
      const double d = std::hypot(pile->rec.x - point.x, pile->rec.y - point.y);
      if (d < distance) {
        distance = d;
        nearest = {pile->rec.x, pile->rec.y};
      }
    }
  piles.clear();
  return nearest;
}

bool GetDrawingExtents(zorPoint2D& min, zorPoint2D& max) {
  bool any = false;
  for (const w3nUniqueID& id : Db()->BlockIds()) {
    const auto* mesh = dynamic_cast<const w3nDbBlockMesh*>(Db()->GetBlock(id));
    if (mesh == nullptr) continue;
    for (const w3nDbMeshPart& part : mesh->Parts()) {
      w3nDbBoundBox box;
      if (!part.GetBoundBox(box)) continue;
      if (!any) {
        min = {box.minX, box.minY};
        max = {box.maxX, box.maxY};
        any = true;
        continue;
      }
      min = {std::min(min.x, box.minX), std::min(min.y, box.minY)};
      max = {std::max(max.x, box.maxX), std::max(max.y, box.maxY)};
    }
  }
  return any;
}

void LinkFootingToExtraNode(long nodeNumber, const w3nUniqueID& node) {
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  auto* owner = nodes ? BlockAs<V_qelAppNode>((*nodes)[static_cast<int>(std::labs(nodeNumber) - 1)]) : nullptr;
  auto* further = BlockAs<V_qelAppNode>(node);
  int other = 0;
  V_qelAppDJ* footing = owner ? owner->FindLinkedFooting(8, other, 0) : nullptr;
  if (footing == nullptr || further == nullptr) return;
  footing->furtherNodes.push_back(node);
  further->AddLinkedId(footing->Getid(), 1);
}

void LinkStripFootingToExtraGridLine(long gridNumber, long gridIndex) {
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  if (grids == nullptr) return;
  const auto* owner = BlockAs<V_qelAppNet>((*grids)[static_cast<int>(std::labs(gridNumber) - 1)]);
  auto* strip = owner ? dynamic_cast<V_qelAppTJ*>(owner->FindLinkedMember(kKindTJ)) : nullptr;
  auto* grid = BlockAs<V_qelAppNet>((*grids)[static_cast<int>(gridIndex)]);
  if (strip == nullptr || grid == nullptr) return;
  strip->furtherGrids.push_back(grid->Getid());
  grid->AddLinkedId(strip->Getid());
}

int CheckZivDataFile(const CString& path) {
  if (!path.IsEmpty() && GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES) return 1;
  MessageBoxW(QGetMainhWnd(), QGetLanguageCode() == 1 ? L"The project has no geological data: the command does not apply!" : L"你还没有使用地质资料，不能应用此功能！",
              QGetLanguageCode() == 1 ? L"No geological data" : L"没有地质资料", MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

CString ResolveZivDataPath(const CString& stored) {
  if (stored.IsEmpty() || stored.Find(L'\\') >= 0 || stored.Find(L'/') >= 0) return stored;
  const int slash = std::max(g_CurDbName.ReverseFind(L'\\'), g_CurDbName.ReverseFind(L'/'));
  return slash >= 0 ? g_CurDbName.Left(slash + 1) + stored : stored;
}

int GetZivDataPath(CString& path) {
  clsJcModelDb db;
  if (db.Open(g_CurDbName, 1) == 0) return 0;
  path = ResolveZivDataPath(db.ReadPathFromVer());
  db.Close();
  return CheckZivDataFile(path);
}
