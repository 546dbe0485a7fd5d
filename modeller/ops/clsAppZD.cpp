/*
 * Places pedestals under picked columns, either by giving them an existing definition or by
 * computing a size for each column. Every pick first passes the raft test of ColumnTakesPier; the
 * mode then decides the path. The app mode takes the selected definition and the from-model mode
 * takes the one on the reference column, and both write it straight to the columns. The auto mode
 * gathers the columns in m_columns, computes one entry per column into m_piers, turns the entries
 * into shared definitions and finally reseats the columns. m_columns and m_piers are matched by
 * index, so they must be filled in the same order.
 */
#include "ops/clsAppZD.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_ZD.h"
#include "ops/AutoPlacementWindows.h"
#include "ops/LinePlacementWindows.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "session/EditServices.h"
#include "entities/EntityServices.h"
#include "entities/FoundationServices.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppNode.h"
#include "framework/kovJcModelInterface.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kColumnPickMask = 4;
constexpr int kNoPierKinds = 0x8 | 0x20 | 0x1000 | 0x80;  // footing, cap, strip footing, beam
// Lacks the 0x80 beam bit of kNoPierKinds: a node with linked kinds 0x84 is refused by that mask
// (0x84 & 0x10A8 = 0x80) but passes this one (0x84 & 0x1028 = 0).
constexpr int kNoAutoPierKinds = 0x8 | 0x20 | 0x1000;
constexpr const wchar_t* kPrompt = L"请选择要布置柱墩的柱！";
constexpr const wchar_t* kPromptEn = L"Pick the columns to place pedestals on!";
constexpr const wchar_t* kAutoPrompt = L"请选择要自动布置柱墩的柱！";
constexpr const wchar_t* kAutoPromptEn = L"Pick the columns to place pedestals on automatically!";
constexpr const wchar_t* kNoColumn = L"没有找到满足条件的柱！布置条件：柱下有筏板但不能有独基，承台，地基梁和条基。";
constexpr const wchar_t* kNoPier = L"柱下无筏板，不予布置！或抗冲切承载力满足，无需布置！";

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// Null for a null column and also when the stored id does not lead to a node, so callers need a
// single check.
const V_qelAppNode* NodeOf(const V_qelAppColumn* column) {
  return column != nullptr ? dynamic_cast<const V_qelAppNode*>(Db()->GetBlock(column->rec.idNode)) : nullptr;
}

}  // namespace

clsAppZD::clsAppZD() { m_nMode = kModeApp; }

clsAppZD::~clsAppZD() {
  CloseAutoAppZDOne(m_pAutoWnd);
}

int clsAppZD::BeginPick() {
  SetPickableLayers(kColumnPickMask, 1);
  if (m_nMode == kModeAuto) ShowAutoAppZDOne(m_pAutoWnd);
  return 1;
}

void clsAppZD::EndPick() {
  clsAppBase::EndPick();
  RestorePickableLayers();
  CloseAutoAppZDOne(m_pAutoWnd);
  w3nInterfaceMgr::ClearTempData();
}

// Needs a node free of the excluded kinds and a raft region under the node's plan position.
// Picking and the hover preview share this test, so a column that shows a preview is also one that
// a click accepts.
bool clsAppZD::ColumnTakesPier(const V_qelAppColumn* column) {
  const V_qelAppNode* node = NodeOf(column);
  if (node == nullptr || (node->GetLinkedKinds() & kNoPierKinds) != 0) return false;
  V_qelAppRaft* raft = nullptr;
  return FindRaftRegionAtPoint(node->GetPosition2D(), raft, 0) && raft != nullptr;
}

// Appends to what the caller already put in the list and skips duplicates, so no column is
// computed twice. It does not look for a raft, and the node must have a column linked to it.
void clsAppZD::CollectAutoPierColumns(const std::vector<w3nDbBlock*>& objects,
                                      std::vector<V_qelAppColumn*>& columns) const {
  for (w3nDbBlock* object : objects) {
    V_qelAppColumn* column = V_qelAppColumn::AsAppColumn(object);
    if (column == nullptr || std::find(columns.begin(), columns.end(), column) != columns.end()) continue;
    const V_qelAppNode* node = NodeOf(column);
    if (node == nullptr || node->FindLinkedMember(kKindColumn) == nullptr) continue;
    if ((node->GetLinkedKinds() & kNoAutoPierKinds) != 0) continue;
    columns.push_back(column);
  }
}

// Returns 0 without a model and leaves m_piers as it was, so the result must be checked before the
// entries are used. Values set on the operation win over those of the window; with neither, the
// defaults apply and the type stays -1.
int clsAppZD::AutoCalcuPierSize() {
  JcModelBuilderBinding builder;
  kovJcModelInterface* model = builder.get();
  if (model == nullptr) return 0;
  m_piers.clear();
  PierAutoValues values;  // 1.05 and 2.0 m each without a window
  int type = -1;
  if (m_hasValues) {
    values = m_values;
    type = values.type;
  } else if (m_pAutoWnd != nullptr) {
    // The window keeps its values current with every change of its controls.
    values = m_pAutoWnd->m_values;
    type = values.type;
  }
  const w3nDbGroup* group = GetMemberGroup(kKindPier);
  for (V_qelAppColumn* column : m_columns) {
    const int number = group != nullptr ? group->IndexOf(column->Getid()) : -1;
    // The lengths are held in metres and passed in millimetres: 2.0 becomes 2000.0. The first
    // value is passed unscaled.
    model->SetColumnPierPara(values.rs, values.maxLength * 1000.0, values.maxWidth * 1000.0, values.maxHeight * 1000.0);
    int x = 0, y = 0, h = 0, h1 = 0;
    const int answer = model->CalcuColumnPier(number, type, &x, &y, &h, &h1);
    auto pier = std::make_unique<V_ClsData_Def_ZD>();
    if (answer == 1) {
      pier->kind = type;
      pier->x = x;
      pier->y = y;
      pier->h = h;
      pier->h1 = h1;
    } else {
      // A negative kind marks a column without a result. The entry is still stored, because
      // dropping it would shift the later piers onto the wrong columns.
      pier->kind = -1;
    }
    m_piers.push_back(std::move(pier));
  }
  return 1;
}

w3nUniqueID clsAppZD::FindSamePierDefinition(const V_ClsData_Def_ZD& def) {
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPier);
  if (defs == nullptr) return w3nUniqueID::ERR;
  for (const w3nUniqueID& id : defs->Members())
    if (const auto* d = dynamic_cast<const V_ClsData_Def_ZD*>(Db()->GetBlock(id)); d != nullptr && d->IsEqual(def))
      return id;
  return w3nUniqueID::ERR;
}

// Equal sizes share one definition. For results A, none, A the first A is added, the second is
// found in the group, and the ids become A, ERR, A. Returns true when at least one column received
// a definition.
bool clsAppZD::AssignPierDefinitions(std::vector<std::unique_ptr<V_ClsData_Def_ZD>>& piers) {
  std::vector<w3nUniqueID> ids;
  for (const std::unique_ptr<V_ClsData_Def_ZD>& pier : piers) {
    if (pier == nullptr || pier->kind < 0) {
      ids.push_back(w3nUniqueID::ERR);
      continue;
    }
    w3nUniqueID id = FindSamePierDefinition(*pier);
    if (id == w3nUniqueID::ERR) {
      auto* def = new V_ClsData_Def_ZD;
      def->CopyValues(*pier);
      id = GetDefinitionGroup(kKindPier, true)->Append(Db()->AddBlock(def));
    }
    ids.push_back(id);
  }
  bool any = false;
  // Fetched after the loop above, which may have created the group and extended it, so that the
  // numbers match its current content.
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPier);
  for (std::size_t i = 0; i < m_columns.size() && i < ids.size(); ++i) {
    // A column without a result keeps the definition it had before.
    if (ids[i] == w3nUniqueID::ERR) continue;
    V_qelAppColumn* column = m_columns[i];
    column->OpenforWrite(true, true);
    column->rec.idPierDef = ids[i];
    column->rec.nPierDefNo = defs != nullptr ? defs->IndexOf(ids[i]) : -1;
    column->Close();
    any = true;
  }
  return any;
}

void clsAppZD::ApplyComputedPiers() {
  BeginEditEntityNested();
  const bool any = AssignPierDefinitions(m_piers);
  EndEditEntityNested();
  if (!any) w3nInterfaceMgr::SetCmdLinePrompt(kNoPier);
}

void clsAppZD::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  std::vector<V_qelAppColumn*> listed;
  for (w3nDbBlock* object : objects)
    if (V_qelAppColumn* column = V_qelAppColumn::AsAppColumn(object); column != nullptr && ColumnTakesPier(column))
      listed.push_back(column);
  if (listed.empty()) {
    w3nInterfaceMgr::SetCmdLinePrompt(kNoColumn);
    return;
  }
  if (m_nMode == kModeApp || m_nMode == kModeFromModel) {
    w3nUniqueID pier = w3nUniqueID::ERR;
    if (m_nMode == kModeApp) {
      if (!HasSelectedDefinition()) return;
      pier = GetDefId();
    } else if (const auto* model = dynamic_cast<const V_qelAppColumn*>(m_pRefEntity)) {
      // If the reference entity is not a column, the id stays ERR and the pick changes nothing.
      pier = model->rec.idPierDef;
    }
    if (pier == w3nUniqueID::ERR) return;
    const w3nDbGroup* defs = GetDefinitionGroup(kKindPier);
    BeginEditEntityNested();
    for (V_qelAppColumn* column : listed) {
      column->OpenforWrite(true, true);
      column->rec.idPierDef = pier;
      column->rec.nPierDefNo = defs != nullptr ? defs->IndexOf(pier) : -1;
      column->SeatOnMember(nullptr);
      column->Close();
    }
    EndEditEntityNested();
    return;
  }
  if (m_nMode != kModeAuto) return;
  // A window field that is no number computes and seats no pier.
  if (!m_hasValues && m_pAutoWnd != nullptr && !m_pAutoWnd->ReadControls()) return;
  std::vector<V_qelAppColumn*> columns = listed;
  // Starts from the columns that passed the raft test and adds further picked ones under the
  // looser auto conditions. This is reached only when at least one column passed the strict test.
  CollectAutoPierColumns(objects, columns);
  m_columns = columns;
  if (!m_columns.empty() && AutoCalcuPierSize() == 1) ApplyComputedPiers();
  BeginEditEntityNested();
  // Reseats every gathered column, including those that got no new pier, and does so even when the
  // computation returned 0. It has to follow ApplyComputedPiers so that the columns are seated
  // with their new definitions.
  for (V_qelAppColumn* column : m_columns) {
    column->OpenforWrite(true, true);
    column->SeatOnMember(nullptr);
    column->Close();
  }
  EndEditEntityNested();
}

void clsAppZD::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d&) {
  if (view == nullptr || (m_nMode != kModeApp && m_nMode != kModeFromModel)) return;
  auto* column = V_qelAppColumn::AsAppColumn(object);
  if (column == nullptr || !ColumnTakesPier(column)) return;
  w3nUniqueID pier = w3nUniqueID::ERR;
  if (m_nMode == kModeApp) {
    if (!HasSelectedDefinition()) return;
    pier = GetDefId();
  } else if (const auto* model = dynamic_cast<const V_qelAppColumn*>(m_pRefEntity)) {
    pier = model->rec.idPierDef;
  }
  if (pier == w3nUniqueID::ERR) return;
  // The preview works on a clone owned here, so the hovered column keeps its own definition.
  std::unique_ptr<w3nDbBlock> copy(column->Clone());
  auto* temp = dynamic_cast<V_qelAppColumn*>(copy.get());
  if (temp == nullptr) return;
  temp->rec.idPierDef = pier;
  // Declared after the clone and therefore destroyed before it.
  TempPreview preview;
  view->SetColor(255, 0, 255);
  temp->ReDraw();
  for (const w3nDbMeshPart& part : temp->Parts()) part.DrawPlan(*view);
}

void ZDAppCommand() {
  if (ShowDefinitionList(kKindPier) == nullptr) return;
  clsAppZD op;
  op.SetMode(clsAppZD::kModeApp);
  op.PickObjectsLoop(Say(kPrompt, kPromptEn), &op);
}

void ZDAutoCommand() {
  clsAppZD op;
  op.SetMode(clsAppZD::kModeAuto);
  op.PickObjectsLoop(Say(kAutoPrompt, kAutoPromptEn), nullptr);
}
