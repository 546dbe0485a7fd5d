#include "tables/TieBeamSplit.h"

#include "hostapi/VezaHost.h"
#include "data/MemberGroups.h"
#include "data/clsJcModelDb.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "framework/CommandFunc.h"
#include "geometry/zorZiv.h"
#include "w3n/w3nDbBlock.h"

namespace {

constexpr double kOnLineTolerance = 5.0;  // mm

zorZiv::zorPoint2D PlanOf(const w3nUniqueID& node) {
  zorZiv::zorPoint2D p;
  GetNodePlanPosition(node, p.x, p.y);
  return p;
}

long SaveNumber(const w3nDbGroup* group, const w3nUniqueID& id) { return group ? group->IndexOf(id) + 1 : 0; }

}  // namespace

void SplitTieBeamByGrid(const V_qelAppLL& tie, std::vector<V_qelAppLL*>& list) {
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  if (grids == nullptr) return;
  const zorZiv::zorLine2D beam(PlanOf(tie.rec.idStart), PlanOf(tie.rec.idEnd));
  for (int i = 0; i < grids->GetCount(); ++i) {
    const auto* grid = BlockAs<V_qelAppNet>((*grids)[i]);
    if (grid == nullptr) continue;
    if (beam.PtOn(PlanOf(grid->rec.idStart), kOnLineTolerance) == 0 ||
        beam.PtOn(PlanOf(grid->rec.idEnd), kOnLineTolerance) == 0)
      continue;
    auto* made = new V_qelAppLL;
    made->AssignBySerialize(tie);
    made->SetGridLine(*grid);
    list.push_back(made);
  }
}

TieBeamSplitCounts SplitTieBeamsByGrid(clsJcModelDb& db) {
  TieBeamSplitCounts counts;
  w3nDbGroup* ties = GetMemberGroup(kKindLL);
  if (ties == nullptr) return counts;
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  std::vector<V_qelAppLL*> made;
  std::vector<w3nUniqueID> erased;
  for (int i = 0; i < ties->GetCount(); ++i) {
    auto* tie = BlockAs<V_qelAppLL>((*ties)[i]);
    if (tie == nullptr) continue;
    const std::size_t before = made.size();
    SplitTieBeamByGrid(*tie, made);
    if (made.size() > before) {
      erased.push_back(tie->Getid());
      continue;
    }
    // Kept whole: it covers no grid line, so it is linked to none.
    tie->rec.idGrid = w3nUniqueID::ERR;
    ++counts.kept;
    CString line;
    line.Format(QGetLanguageCode() == 1
                    ? L"The tie beam (node %ld - node %ld) lies on no grid line: kept as it is, linked to no grid line."
                    : L"拉梁(节点%ld-节点%ld)不在任何网格线上，保持原样，不关联网格线。",
                SaveNumber(nodes, tie->rec.idStart), SaveNumber(nodes, tie->rec.idEnd));
    CommandFunc::RefPrint(line);
  }
  BeginEditEntityNested();
  w3nDataBase* drawing = w3nDbAdministrator::GetWorkingDataBase();
  for (auto it = erased.rbegin(); it != erased.rend(); ++it) {
    w3nDbBlock* block = drawing->GetBlock(*it);
    if (auto* tie = BlockAs<V_qelAppLL>(*it)) tie->Erase();
    if (block != nullptr) drawing->EraseBlock(*it);
  }
  for (V_qelAppLL* tie : made) {
    w3nUniqueID id;
    AddEntityByKind(kKindLL, tie, id, 0);
    if (auto* grid = BlockAs<V_qelAppNet>(tie->rec.idGrid)) grid->AddLinkedId(id);
    for (const w3nUniqueID& end : {tie->rec.idStart, tie->rec.idEnd})
      if (auto* node = BlockAs<V_qelAppNode>(end)) node->AddLinkedId(id);
  }
  EndEditEntityNested();
  counts.beams = static_cast<int>(made.size());
  db.WriteAppLL();
  return counts;
}
