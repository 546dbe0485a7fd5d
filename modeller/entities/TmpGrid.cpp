#include "entities/TmpGrid.h"

#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/CapRegionServices.h"
#include "entities/EntityServices.h"
#include "entities/GridServices.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

constexpr int kTmpGrid = 0x10000;

using LineKey = std::tuple<double, double, double, double, double, double>;

LineKey KeyOf(const w3nDbLine& l) {
  const w3nPoint3d& a = l.GetStartVertex();
  const w3nPoint3d& b = l.GetEndVertex();
  return {a.x, a.y, a.z, b.x, b.y, b.z};
}

// g_TmpGridCopies: drawn line → its copy on the temporary grid.
std::map<LineKey, w3nUniqueID>& TmpGridCopies() {
  static std::map<LineKey, w3nUniqueID> copies;
  return copies;
}

w3nDbBlock* MakeTmpGridLine() { return new V_qelTmpGridLine; }
const int g_tmpGridClass = w3nDbBlockClassID::AddClass(L"V_qelTmpGridLine", &MakeTmpGridLine);

// The node at a point (within the node tolerance), created when missing.
w3nUniqueID NodeAt(const w3nPoint3d& p, std::vector<w3nUniqueID>& added) {
  const w3nUniqueID found = FindNodeAt(p.x, p.y, p.z, kNodeTolerance);
  if (found != w3nUniqueID::ERR) return found;
  auto* node = new V_qelAppNode;
  node->rec.x = p.x;
  node->rec.y = p.y;
  node->rec.z = p.z;
  node->rec.jcAdd = 1;
  w3nUniqueID id;
  AddEntityByKind(kKindNode, node, id, 0);
  added.push_back(id);
  return id;
}

bool Joined(const w3nUniqueID& a, const w3nUniqueID& b) {
  if (const w3nDbGroup* grids = GetMemberGroup(kKindGrid))
    for (const w3nUniqueID& id : grids->Members())
      if (const auto* l = BlockAs<V_qelAppNet>(id); l != nullptr && !l->HasLinkedId())
        if ((l->rec.idStart == a && l->rec.idEnd == b) || (l->rec.idStart == b && l->rec.idEnd == a)) return true;
  return false;
}

}  // namespace

void V_qelTmpGridLine::Serialize(w3nSerializeFilter* filter) {
  if (filter->IsStoring())
    *filter << start.x << start.y << start.z << end.x << end.y << end.z;
  else
    *filter >> start.x >> start.y >> start.z >> end.x >> end.y >> end.z;
}

const wchar_t* V_qelTmpGridLine::GetLayerName() const { return L"DRAVO_TMP_GRID"; }

void ConvertLineToGrid(const w3nDbLine& line) {
  auto* copy = new V_qelTmpGridLine;
  copy->start = line.GetStartVertex();
  copy->end = line.GetEndVertex();
  TmpGridCopies()[KeyOf(line)] = w3nDbAdministrator::GetWorkingDataBase()->AddBlock(copy);
}

int FindTmpGridCopy(const w3nDbLine& line, w3nUniqueID& copy) {
  auto it = TmpGridCopies().find(KeyOf(line));
  if (it == TmpGridCopies().end()) return 0;
  copy = it->second;
  return 1;
}

int ConvertTmpGridToNet() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<w3nUniqueID> tmp;
  for (const w3nUniqueID& id : db->BlockIds())
    if (dynamic_cast<const V_qelTmpGridLine*>(db->GetBlock(id)) != nullptr) tmp.push_back(id);
  int lines = 0;
  std::vector<w3nUniqueID> newNodes;
  for (const w3nUniqueID& id : tmp) {
    const auto* t = dynamic_cast<const V_qelTmpGridLine*>(db->GetBlock(id));
    const w3nUniqueID a = NodeAt(t->start, newNodes), b = NodeAt(t->end, newNodes);
    if (a != b && !Joined(a, b)) {
      auto* grid = new V_qelAppNet;
      grid->rec.idStart = a;
      grid->rec.idEnd = b;
      grid->rec.jcAdd = 1;
      w3nUniqueID added;
      AddEntityByKind(kKindGrid, grid, added, 0);
      ++lines;
    }
    db->EraseBlock(id);
  }
  // New nodes split the lines they stand on, and new lines are split at the nodes they pass.
  if (lines > 0)
    if (const w3nDbGroup* nodes = GetMemberGroup(kKindNode)) {
      const std::vector<w3nUniqueID> all = nodes->Members();
      for (const w3nUniqueID& n : all) SplitGridAtNode(n);
    }
  TmpGridCopies().clear();
  return lines;
}
