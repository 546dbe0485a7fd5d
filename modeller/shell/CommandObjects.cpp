#include "shell/CommandObjects.h"

#include "entities/CommandDisplay.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/V_Dlg_CalPara_DataSource.h"
#include "edit/clsModifyProperty.h"
#include "entities/EntityServices.h"
#include "framework/CommandFunc.h"
#include "w3n/w3nInterfaceMgr.h"
#include "dlgbase/V_Dlg_Base.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kPile = 16;
constexpr int kNodesGridsPiles = 1 | 2 | 16;
constexpr int kRaft = 64;
constexpr int kNodesGridsRafts = 1 | 2 | 64;

// A pile takes the bottom of the raft region or foundation beam it stands on, when there is one.
void SetPileBottom(V_qelAppPile& pile) {
  double z = pile.rec.z;
  if (pile.FindRaftBottom(z)) pile.rec.z = z;
}

template <class Base>
void RunPileCommand(Base& command) {
  ResetCommandDisplay();
  SetPickableLayers(kPile, 1);
  command.Base::Do();
  RestorePickableLayers();
}

void PointsPickable() {
  RestorePickableLayers();
  SetPickableLayers(kNodesGridsPiles, 1);
}

template <class Base>
void RunRaftCommand(Base& command) {
  ResetCommandDisplay();
  SetPickableLayers(kRaft, 1);
  command.Base::Do();
  RestorePickableLayers();
}

void RaftPointsPickable() {
  RestorePickableLayers();
  SetPickableLayers(kNodesGridsRafts, 1);
}

// One undo step per pass until the user cancels: -1 at the selection, -3 at a point end the
// command with "dravo_null"; 0 (done) and -2 (nothing selected) ask again.
template <class Command>
void RaftEditLoop(Command& command, const wchar_t* stepName) {
  int r = 0;
  do {
    w3nDbAdministrator::BeginReadyUndo(stepName);
    command.Do();
    r = command.DoWithReturnValue();
    w3nDbAdministrator::EndReadyUndo();
  } while (r == 0 || r == -2);
  if (r == -1 || r == -3) w3nInterfaceMgr::RunCmdFromName(L"dravo_null");
}

}  // namespace

bool PileSpotFree(double x, double y, const std::vector<w3nUniqueID>& leaving) {
  const w3nDbGroup* piles = GetMemberGroup(kPile);
  if (piles == nullptr) return true;
  for (const w3nUniqueID& id : piles->Members()) {
    const auto* pile = BlockAs<V_qelAppPile>(id);
    if (pile == nullptr || std::find(leaving.begin(), leaving.end(), id) != leaving.end()) continue;
    if (std::hypot(pile->rec.x - x, pile->rec.y - y) >= 10.0) continue;
    CString reason;
    reason.Format(QGetLanguageCode() == 1 ? L"A pile at (%.0f, %.0f) would stand on the pile there: not placed!"
                                          : L"(%.0f,%.0f)处已有桩，桩不能重合，未布置!",
                  x + 0.0, y + 0.0);
    CommandFunc::FailCommand(reason);
    return false;
  }
  return true;
}

bool MainSlabSpotFree(const V_qelAppRaft& slab, const std::vector<w3nUniqueID>& leaving) {
  if (slab.rec.GetRegionType() != 0) return true;
  const std::vector<zorPoint2D> outline = slab.DiscretizeOutline();
  const w3nDbGroup* rafts = GetMemberGroup(kRaft);
  if (rafts == nullptr || outline.size() < 3) return true;
  for (const w3nUniqueID& id : rafts->Members()) {
    const auto* other = BlockAs<V_qelAppRaft>(id);
    if (other == nullptr || other->rec.GetRegionType() != 0 ||
        std::find(leaving.begin(), leaving.end(), id) != leaving.end())
      continue;
    const double common = OverlapArea(outline, other->DiscretizeOutline());
    if (common < 1.0) continue;
    CString reason;
    reason.Format(QGetLanguageCode() == 1 ? L"The main slab would overlap main slab %d on %.2f m²: not placed!"
                                          : L"主筏板不能与%d号主筏板相交（重叠%.2f m²），未布置!",
                  static_cast<int>(GetEntityNumber(other)), common / 1e6);
    CommandFunc::FailCommand(reason);
    return false;
  }
  return true;
}

void cmdBase::Do() { ResetCommandDisplay(); }

void cmdCopyPile::Do() { RunPileCommand<w3nCopyCmd>(*this); }

void cmdCopyPile::OnSelectionDone() { PointsPickable(); }

void cmdCopyPile::TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& t) {
  for (const w3nUniqueID& id : selection)
    if (const auto* source = BlockAs<V_qelAppPile>(id);
        source != nullptr && !PileSpotFree(source->rec.x + t.m[3][0], source->rec.y + t.m[3][1], {}))
      return;
  BeginEditEntityNested();
  for (const w3nUniqueID& id : selection) {
    const auto* source = BlockAs<V_qelAppPile>(id);
    if (source == nullptr) continue;
    auto* copy = new V_qelAppPile;
    copy->rec = source->rec;
    copy->rec.x += t.m[3][0];
    copy->rec.y += t.m[3][1];
    SetPileBottom(*copy);
    w3nUniqueID added;
    AddEntityByKind(kPile, copy, added, 0);
  }
  EndEditEntityNested();
}

void cmdMovePile::Do() { RunPileCommand<w3nMoveCmd>(*this); }

void cmdMovePile::OnSelectionDone() { PointsPickable(); }

void cmdMovePile::TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& t) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  BeginEditEntityNested();
  for (const w3nUniqueID& id : selection) {
    auto* pile = dynamic_cast<V_qelAppPile*>(db->GetBlock(id));
    if (pile == nullptr) continue;
    pile->OpenforWrite(true, true);
    pile->rec.x += t.m[3][0];
    pile->rec.y += t.m[3][1];
    SetPileBottom(*pile);
    pile->Close();
  }
  EndEditEntityNested();
}

void cmdCopyRaft::Do(std::uint64_t, std::int64_t) { RaftEditLoop(*this, L"DRAVO_RAFEDIT_COPY"); }

void cmdCopyRaft::Do() { RunRaftCommand<w3nCopyCmd>(*this); }

void cmdCopyRaft::OnSelectionDone() { RaftPointsPickable(); }

// Each selected raft region is cloned to a free number; a sub-region links to the main slab it
// overlaps most, whose sub-regions then take their elevations again.
void cmdCopyRaft::TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& t) {
  for (const w3nUniqueID& id : selection)
    if (const auto* source = BlockAs<V_qelAppRaft>(id); source != nullptr) {
      std::unique_ptr<V_qelAppRaft> copy(source->Clone());
      copy->MoveBy(t.m[3][0], t.m[3][1], t.m[3][2]);
      if (!MainSlabSpotFree(*copy, {})) return;
    }
  BeginEditEntityNested();
  for (const w3nUniqueID& id : selection) {
    const auto* source = BlockAs<V_qelAppRaft>(id);
    if (source == nullptr) continue;
    V_qelAppRaft* copy = source->Clone();
    copy->MoveBy(t.m[3][0], t.m[3][1], t.m[3][2]);
    copy->rec.lID = GetFreeRaftNo();
    V_qelAppRaft* parent = copy->rec.GetRegionType() >= 2 ? copy->FindHostMainSlab() : nullptr;
    if (parent != nullptr) copy->rec.nMainRaftId = parent->rec.lID;
    w3nUniqueID added;
    AddEntityByKind(kRaft, copy, added, 0);
    if (parent != nullptr) parent->UpdateChildRegions();
  }
  EndEditEntityNested();
}

void cmdMoveRaft::Do(std::uint64_t, std::int64_t) { RaftEditLoop(*this, L"DRAVO_RAFEDIT_MOVE"); }

void cmdMoveRaft::Do() { RunRaftCommand<w3nMoveCmd>(*this); }

void cmdMoveRaft::OnSelectionDone() { RaftPointsPickable(); }

void cmdMoveRaft::TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& t) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  BeginEditEntityNested();
  for (const w3nUniqueID& id : selection) {
    auto* raft = dynamic_cast<V_qelAppRaft*>(db->GetBlock(id));
    if (raft == nullptr) continue;
    db->OpenForWrite(id);
    raft->MoveBy(t.m[3][0], t.m[3][1], t.m[3][2]);
  }
  EndEditEntityNested();
}

namespace {

cmdCopyPile g_copyPile;
cmdCopyRaft g_copyRaft;
cmdMovePile g_movePile;
cmdMoveRaft g_moveRaft;
w3ntestCmd g_test;

const w3nRegistCommand g_regCopyPile(L"dravo_pile_copy", &g_copyPile);
const w3nRegistCommand g_regCopyRaft(L"dravo_raft_copy", &g_copyRaft, 5);
const w3nRegistCommand g_regMovePile(L"dravo_pile_move", &g_movePile);
const w3nRegistCommand g_regMoveRaft(L"dravo_raft_move", &g_moveRaft, 5);
const w3nRegistCommand g_regTest(L"t", &g_test);

cmdModifyProperty g_modifyProperty;
const w3nRegistCommand g_regModifyProperty(L"dravo_modifyproperty", &g_modifyProperty);
cmdSettingDataSource g_settingDataSource;
const w3nRegistCommand g_regDataSource(L"dravo_SetDSource", &g_settingDataSource, 20);

}  // namespace
