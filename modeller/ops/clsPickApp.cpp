/*
 * Lets the user pick one member as a model and then either places copies of it or writes its
 * values into other members of its kind. The base loop calls BeginPick, hands the hit to OnPicked,
 * which records model and kind, and then calls EndPick; the derived EndPick starts the second
 * stage from there, so both stages run inside one call of PickObjectsLoop. Copies go through the
 * placement operation of the kind, changes through SelectLoop and ApplyModelTo. The cap
 * replacement has no model stage and passes its selection on to a page.
 */
#include "ops/clsPickApp.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "dlg/V_Dlg_Def_Replace.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppPile.h"
#include "entities/V_qelAppTJ.h"
#include "entities/v_AppEntityBase.h"
#include "ops/clsAppDJ.h"
#include "ops/clsAppDais.h"
#include "ops/clsAppLine.h"
#include "ops/clsAppPile.h"
#include "ops/clsAppZD.h"
#include "hostapi/VezaHost.h"
#include "session/ModuleState.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#include <string>

namespace {

// Columns, isolated footings, piles, caps, foundation beams, tie beams and strip footings.
constexpr int kModelKinds = 4 | 8 | 16 | 32 | 128 | 1024 | 4096;
static_assert(kModelKinds == 5308);

// For a column the id is that of its pier definition, because copying a column places its pier and
// not the column; other kinds give their own definition. A null model, or one without a
// definition, gives ERR.
w3nUniqueID ModelDefinitionId(const v_AppEntityBase* model) {
  if (const auto* column = dynamic_cast<const V_qelAppColumn*>(model)) return column->rec.idPierDef;
  const V_ClsData_Def_Base* def = model != nullptr ? model->GetDef() : nullptr;
  return def != nullptr ? def->Getid() : w3nUniqueID::ERR;
}

// The operation in mode 888 with the model as reference, its pick loop with itself as callback.
template <class Op>
void PlaceCopies(v_AppEntityBase* model, const wchar_t* prompt) {
  Op op;
  op.SetMode(kModeFromModel);
  op.SetDefId(ModelDefinitionId(model));
  op.SetRefEntity(model);
  op.PickObjectsLoop(prompt, &op);
}

// A line member takes the model's record and keeps its grid line and end nodes.
template <class Member>
bool CopyLineRecord(const v_AppEntityBase* modelEntity, w3nDbBlock* object) {
  const auto* model = dynamic_cast<const Member*>(modelEntity);
  auto* member = dynamic_cast<Member*>(object);
  // Both casts are tested before OpenforWrite, so a member of another type is left unopened and
  // unchanged.
  if (model == nullptr || member == nullptr) return false;
  member->OpenforWrite(true, true);
  const w3nUniqueID grid = member->rec.idGrid, start = member->rec.idStart, end = member->rec.idEnd;
  // The whole record is overwritten, so the three ids that tie the member to its place must be
  // read before this line and written back after it; a new field of that sort in the record would
  // need the same.
  member->rec = model->rec;
  member->rec.idGrid = grid;
  member->rec.idStart = start;
  member->rec.idEnd = end;
  member->Close();
  return true;
}

// Key code of the last operation pick (0 when none).
int LastKeyCode() {
  // The buffers belong to the latest pick, so the code has to be read before the next
  // PickSCObject; the first key entry wins.
  const w3nResBuf* buffers = nullptr;
  const int n = w3nInterfaceMgr::GetReTurnDatas(buffers);
  for (int i = 0; i < n; ++i)
    if (buffers[i].type == W3N_RB_KEY) return buffers[i].value;
  return 0;
}

}  // namespace

int clsPickObj::PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback) {
  w3nInterfaceMgr::RecoverPrimPickState();
  BeginPick();
  std::vector<w3nDbBlock*> blocks;
  w3nPoint3d point;
  int code = 0;
  for (;;) {
    // The state is set again on each turn: a finished pick that hit nothing comes back here and
    // the user is asked again.
    w3nInterfaceMgr::SetPickState(16, 1);
    blocks.clear();
    const int rc = w3nInterfaceMgr::PickSCObject(code, blocks, point, callback, prompt);
    if (rc == W3N_PICK_CANCEL || (rc & W3N_PICK_DONE) == 0) break;
    if (!blocks.empty()) {
      OnPicked(blocks, point);
      break;
    }
  }
  // Reached after a cancel too, with m_pModel still null on a fresh operation; the derived
  // versions test for that before their second stage.
  EndPick();
  return 0;
}

int clsPickObj::SelectLoop(const wchar_t* prompt) {
  w3nInterfaceMgr::RecoverPrimPickState();
  BeginSelect();
  w3nInterfaceMgr::SetPickState(4, 1);
  std::vector<w3nDbBlock*> objects;
  for (;;) {
    objects.clear();
    const int rc = w3nInterfaceMgr::PickSCObject(objects, nullptr, prompt, 0);
    if (rc == W3N_PICK_CANCEL) break;
    const int code = LastKeyCode();
    // Esc drops the selection, while Enter (2) ends the loop even when nothing is selected; other
    // codes only ask again.
    if (code == 27) break;
    if (code == 2) {
      if (!objects.empty()) OnSelection(objects, w3nInterfaceMgr::GetLastPickPoint());
      break;
    }
  }
  EndSelect();
  w3nInterfaceMgr::SetPickState(4, 0);
  return 0;
}

int clsPickApp::BeginPick() {
  w3nInterfaceMgr::SetPickState(1, 1);
  SetPickableLayers(kModelKinds, 1);
  return 1;
}

void clsPickApp::OnPicked(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  // On a hit the locks are given back here already; EndPick repeats it for the path where the pick
  // was cancelled and this method did not run.
  RestorePickableLayers();
  w3nInterfaceMgr::SetPickState(1, 0);
  for (w3nDbBlock* object : objects) {
    m_nKind = GetMemberKindOfEntity(object);
    m_pModel = dynamic_cast<v_AppEntityBase*>(object);
  }
}

void clsPickApp::EndPick() {
  RestorePickableLayers();
  w3nInterfaceMgr::SetPickState(1, 0);
}

void clsAppFromPick::EndPick() {
  // The model stage gives its locks back first, because the placement loop below picks other
  // things than the model stage did, such as nodes, grid lines or walls.
  clsPickApp::EndPick();
  w3nInterfaceMgr::Regen();
  if (m_pModel == nullptr) return;
  switch (m_nKind) {
    case kKindDJ:
      PlaceCopies<clsAppDJ>(m_pModel,
                            Say(L"请选择要布置独基的柱或节点！", L"Pick the columns or nodes to place footings on!"));
      break;
    case kKindDais:
      PlaceCopies<clsAppDais>(m_pModel, Say(L"请选择要布置承台的节点！", L"Pick the nodes to place caps on!"));
      break;
    case kKindFBeam:
      PlaceCopies<clsAppFBeam>(
          m_pModel, Say(L"请选择要布置地基梁的网格！", L"Pick the grid lines to place foundation beams on!"));
      break;
    case kKindLL:
      PlaceCopies<clsAppLL>(m_pModel, Say(L"请选择要布置拉梁的网格！", L"Pick the grid lines to place tie beams on!"));
      break;
    case kKindTJ:
      PlaceCopies<clsAppTJ>(m_pModel, Say(L"请选择要布置条基的墙！", L"Pick the walls to place strip footings on!"));
      break;
    case kKindColumn: {
      const auto* column = dynamic_cast<const V_qelAppColumn*>(m_pModel);
      // A column serves as a model only with a reference entity; without one there is no pier to
      // copy and the command ends here.
      if (column != nullptr && column->GetRefEntity() != nullptr)
        PlaceCopies<clsAppZD>(m_pModel, Say(L"请选择要布置柱墩的柱！", L"Pick the columns to place pedestals on!"));
      break;
    }
    case kKindPile: {
      // The pile operation asks for its points itself.
      clsAppPile op;
      op.SetMode(kModeFromModel);
      op.SetDefId(ModelDefinitionId(m_pModel));
      op.SetRefEntity(m_pModel);
      op.PickPilePointsLoop();
      break;
    }
    default: break;
  }
}

const wchar_t* PickModifyKindName(int kind) {
  switch (kind) {
    case kKindColumn:
      return Say(L"柱", L"columns");
    case kKindDJ:
      return Say(L"独基", L"footings");
    case kKindPile:
      return Say(L"桩", L"piles");
    case kKindDais:
      return Say(L"承台", L"caps");
    case kKindFBeam:
      return Say(L"地基梁", L"foundation beams");
    case kKindLL:
      return Say(L"拉梁", L"tie beams");
    case kKindTJ:
      return Say(L"条基", L"strip footings");
    default: return L"";
  }
}

void clsModifyFromPick::EndPick() {
  clsPickApp::EndPick();
  w3nInterfaceMgr::Regen();
  const std::wstring name = PickModifyKindName(m_nKind);
  // A cancelled pick, or a kind that PickModifyKindName does not name, ends the command here, so a
  // kind added to ApplyModelTo needs a name as well.
  if (m_pModel == nullptr || name.empty()) return;
  CString prompt;
  prompt.Format(Say(L"请选择要修改属性的%s！", L"Pick the %s whose properties to change!"), name.c_str());
  SelectLoop(prompt.GetString());
}

int clsModifyFromPick::BeginSelect() {
  SetPickableLayers(m_nKind, 1);
  return 1;
}

void clsModifyFromPick::EndSelect() { RestorePickableLayers(); }

// Footings, caps and piles take the model's whole record, with their node or coordinates saved
// first and restored last, so that they stay where they stand. A column takes the pier definition
// alone and keeps the rest of its record. The model itself may be among the selected objects and
// is refused.
bool clsModifyFromPick::ApplyModelTo(w3nDbBlock* object) const {
  if (object == nullptr || object == m_pModel) return false;
  switch (m_nKind) {
    case kKindColumn: {
      const auto* model = dynamic_cast<const V_qelAppColumn*>(m_pModel);
      auto* column = dynamic_cast<V_qelAppColumn*>(object);
      if (model == nullptr || column == nullptr || model->GetRefEntity() == nullptr || column->GetRefEntity() == nullptr)
        return false;
      column->OpenforWrite(true, true);
      column->rec.idPierDef = model->rec.idPierDef;
      column->Close();
      return true;
    }
    case kKindDJ: {
      const auto* model = dynamic_cast<const V_qelAppDJ*>(m_pModel);
      auto* footing = dynamic_cast<V_qelAppDJ*>(object);
      if (model == nullptr || footing == nullptr) return false;
      footing->OpenforWrite(true, true);
      const w3nUniqueID node = footing->rec.idNode;
      footing->rec = model->rec;
      footing->rec.idNode = node;
      footing->Close();
      return true;
    }
    case kKindPile: {
      const auto* model = V_qelAppPile::AsAppPile(m_pModel);
      auto* pile = V_qelAppPile::AsAppPile(object);
      if (model == nullptr || pile == nullptr) return false;
      pile->OpenforWrite(true, true);
      const double x = pile->rec.x, y = pile->rec.y;
      pile->rec = model->rec;
      pile->rec.x = x;
      pile->rec.y = y;
      pile->Close();
      return true;
    }
    case kKindDais: {
      const auto* model = dynamic_cast<const V_qelAppDais*>(m_pModel);
      auto* cap = dynamic_cast<V_qelAppDais*>(object);
      if (model == nullptr || cap == nullptr) return false;
      cap->OpenforWrite(true, true);
      const w3nUniqueID node = cap->rec.idNode;
      cap->rec = model->rec;
      cap->rec.idNode = node;
      cap->Close();
      return true;
    }
    case kKindFBeam: return CopyLineRecord<V_qelAppFBeam>(m_pModel, object);
    case kKindLL: return CopyLineRecord<V_qelAppLL>(m_pModel, object);
    case kKindTJ: return CopyLineRecord<V_qelAppTJ>(m_pModel, object);
    default: return false;
  }
}

void clsModifyFromPick::OnSelection(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  BeginEditEntityNested();
  // Members that ApplyModelTo refuses are passed over; the others still change, all inside one
  // edit bracket.
  for (w3nDbBlock* object : objects) ApplyModelTo(object);
  EndEditEntityNested();
  w3nInterfaceMgr::Regen();
}

void PickAppCommand() {
  clsAppFromPick op;
  op.PickObjectsLoop(Say(L"请选择要拾取的构件", L"Pick the member to take"), nullptr);
}

void PickModifyCommand() {
  clsModifyFromPick op;
  op.PickObjectsLoop(Say(L"请选择要拾取的构件", L"Pick the member to take"), nullptr);
}

int clsDefReplace::SelectLoop(const wchar_t* prompt) {
  w3nInterfaceMgr::RecoverPrimPickState();
  BeginSelect();
  w3nInterfaceMgr::SetPickState(32, 1);
  std::vector<w3nDbBlock*> objects;
  int keys = 0;  // Enter or Esc in a row
  for (;;) {
    objects.clear();
    if (w3nInterfaceMgr::PickSCObject(objects, nullptr, prompt, 0) == W3N_PICK_CANCEL) break;
    const int code = LastKeyCode();
    if (code == 1) {
      keys = 0;
      OnSelection(objects, w3nInterfaceMgr::GetLastPickPoint());
    } else if (code == 2 || code == 27) {
      // Enter, Enter ends on the second key and hands the selection over once; Enter, pick, Enter
      // does not end, because the pick sets the count back to 0.
      if (++keys >= 2) break;
      OnSelection(objects, w3nInterfaceMgr::GetLastPickPoint());
    }
  }
  EndSelect();
  w3nInterfaceMgr::SetPickState(32, 0);
  return 0;
}

void clsDefReplace::OnSelection(std::vector<w3nDbBlock*>&, const w3nPoint3d&) {
  V_Dlg_Def_Replace* page = V_Dlg_Def_Replace::Current();
  // Picking can go on without a page window, hence the test; the page is given no objects and
  // works from the current selection.
  if (page == nullptr || page->GetSafeHwnd() == nullptr) return;
  page->SyncWithSelection();
}

void DefReplaceCommand() {
  clsDefReplace op;
  QRegisterCommandLifeCleaner(&CloseDefReplacePage);
  ShowDefReplacePage();
  SetPickableLayers(kKindDais, 1);
  op.SelectLoop(Say(L"请选择要改变的承台(按shift反选)", L"Pick the caps to change (Shift deselects)"));
  RestorePickableLayers();
  CloseParaPanels();
}
