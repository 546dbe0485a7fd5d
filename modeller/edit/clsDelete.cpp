#include "edit/clsDelete.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/V_Dlg_DelSetting.h"
#include "ops/clsEditBase.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/TmpGrid.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppPile.h"
#include "entities/V_qelAppQL.h"
#include "entities/V_qelAppTJ.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#include <cwchar>

namespace {

w3nDataBase* DeleteDb() { return w3nDbAdministrator::GetWorkingDataBase(); }

// Ids of the selection first: an erase may take later objects of the selection with it.
std::vector<w3nUniqueID> IdsOf(const std::vector<w3nDbBlock*>& objects) {
  std::vector<w3nUniqueID> ids;
  for (w3nDbBlock* object : objects) {
    w3nDbBlock* block = nullptr;
    if (clsAppBase::GetPickedBlock(object, block) != 0 && block != nullptr) ids.push_back(block->Getid());
  }
  return ids;
}

// Unlinks the member from what keeps its id, then destroys it.
void EraseMember(w3nDbBlock* block) {
  const w3nUniqueID id = block->Getid();
  if (v_AppEntityBase* entity = v_AppEntityBase::AsAppEntityBase(block)) entity->Erase();
  if (DeleteDb()->GetBlock(id) != nullptr) DeleteDb()->EraseBlock(id);
}

bool OnLayerOfKind(const w3nDbBlock* block, int kind) {
  const wchar_t* layer = MemberKindLayerName(kind);
  return layer != nullptr && *layer != 0 && std::wcscmp(block->GetLayerName(), layer) == 0;
}

}  // namespace

int ConvertCapPilesToSinglePiles(const V_qelAppDais& cap) {
  std::vector<V_ClsData_App_Pile> records;
  cap.GetPileRecords(records);
  int added = 0;
  for (V_ClsData_App_Pile& record : records) {
    // Piles of a cap definition name their pile definition by number.
    if (record.idDef.IsErr()) record.idDef = FindIdByDefNo(kKindPile, record.nDefNo);
    auto* pile = new V_qelAppPile;
    pile->rec = record;
    w3nUniqueID id;
    AddEntityByKind(kKindPile, pile, id, 0);
    ++added;
  }
  return added;
}

clsDelObj::clsDelObj() = default;
clsDelObj::~clsDelObj() = default;

int clsDelObj::BeginPick() {
  m_bracket = std::make_unique<EditBracket>();
  OpenDeletePanel();
  return 0;
}

void clsDelObj::EndPick() {
  RestorePickableLayers();
  CloseDeletePanel();
  m_bracket.reset();
}

void clsDelObj::OpenDeletePanel() {
  if (m_pDlg != nullptr) return;
  auto* dlg = new V_Dlg_DelSetting(CWnd::FromHandle(QGetActiveViewhWnd()));
  if (!dlg->Create(V_Dlg_DelSetting::IDD, dlg->m_pParentWnd)) {
    delete dlg;
    return;
  }
  m_pDlg = dlg;
  // The boxes come from the settings when the panel is created; a script's answer then sets them
  // as a user would. The start mask is taken from the boxes as they stand.
  dlg->m_nMask = dlg->ComputeStartMask();
  UpdateSelectAllButton(dlg);
  RestorePickableLayers();
  SetPickableLayers(dlg->m_nMask, 0);
  if (dlg->IsTicked(V_Dlg_DelSetting::kGravity)) SetPickableLayer(17, 1);
  dlg->ShowWindow(SW_SHOW);
}

void clsDelObj::CloseDeletePanel() {
  if (m_pDlg == nullptr) return;
  if (m_pDlg->GetSafeHwnd() != nullptr) {
    m_pDlg->WriteSettings();
    m_pDlg->DestroyWindow();
  }
  delete m_pDlg;
  m_pDlg = nullptr;
}

void clsDelObj::OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  if (m_pDlg == nullptr || m_pDlg->GetSafeHwnd() == nullptr) return;
  using W = V_Dlg_DelSetting;
  const bool dj = m_pDlg->IsTicked(W::kDJ), beam = m_pDlg->IsTicked(W::kFBeam), raft = m_pDlg->IsTicked(W::kRaft),
             dais = m_pDlg->IsTicked(W::kDais), pile = m_pDlg->IsTicked(W::kPile), pier = m_pDlg->IsTicked(W::kZD),
             tie = m_pDlg->IsTicked(W::kLL), strip = m_pDlg->IsTicked(W::kTJ),
             withPiles = m_pDlg->IsTicked(W::kDaisPile), gravity = m_pDlg->IsTicked(W::kGravity);
  EditBracket bracket;
  for (const w3nUniqueID& id : IdsOf(objects)) {
    w3nDbBlock* block = DeleteDb()->GetBlock(id);
    if (block == nullptr) continue;  // went with an earlier object
    if (dj && V_qelAppDJ::AsAppDJ(block)) {
      EraseMember(block);
    } else if (beam && V_qelAppFBeam::AsAppFBeam(block)) {
      EraseMember(block);
    } else if (raft && (V_qelAppRaft::AsAppRaft(block) || dynamic_cast<V_qelAppRaftHJD*>(block))) {
      EraseMember(block);
    } else if (auto* cap = V_qelAppDais::AsAppDais(block); dais && cap) {
      if (!withPiles) ConvertCapPilesToSinglePiles(*cap);
      EraseMember(cap);
    } else if (pile && V_qelAppPile::AsAppPile(block)) {
      EraseMember(block);
    } else if (auto* column = V_qelAppColumn::AsAppColumn(block); pier && column) {
      if (column->rec.idPierDef.IsErr()) continue;
      column->OpenforWrite(true, true);
      column->ClearPier();
      column->Close();
    } else if (tie && V_qelAppLL::AsAppLL(block)) {
      EraseMember(block);
    } else if (strip && V_qelAppTJ::AsAppTJ(block)) {
      EraseMember(block);
    } else if (gravity && OnLayerOfKind(block, 17)) {
      DeleteDb()->EraseBlock(id);
    }
  }
  bracket.End();
  w3nInterfaceMgr::Regen();
}

clsDelNodeGrid::clsDelNodeGrid() = default;
clsDelNodeGrid::~clsDelNodeGrid() = default;

int clsDelNodeGrid::BeginPick() {
  SetPickableLayers(1 + 2 + 0x10000, 1);
  m_bracket = std::make_unique<EditBracket>();
  return 0;
}

void clsDelNodeGrid::EndPick() {
  RestorePickableLayers();
  m_bracket.reset();
}

void clsDelNodeGrid::OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  EditBracket bracket;
  for (const w3nUniqueID& id : IdsOf(objects)) {
    w3nDbBlock* block = DeleteDb()->GetBlock(id);
    if (block == nullptr) continue;
    if (auto* grid = V_qelAppNet::AsAppNet(block)) {
      // Grid lines of the superstructure carry no foundation mark and stay.
      if (grid->IsAddedLine()) grid->Erase();
    } else if (auto* node = V_qelAppNode::AsAppNode(block)) {
      if (node->IsAddedNode()) node->Erase();
    } else if (dynamic_cast<V_qelTmpGridLine*>(block) != nullptr) {
      DeleteDb()->EraseBlock(id);
    }
  }
  bracket.End();
  w3nInterfaceMgr::Regen();
}

void DelObjCommand() {
  clsDelObj op;
  op.SelectObjectsLoop(Say(L"请选择要删除的对象！", L"Pick the objects to delete!"));
}

void DelNodeGridCommand() {
  clsDelNodeGrid op;
  op.SelectObjectsLoop(
      Say(L"选择基础中增加的节点 网格线！", L"Pick the nodes and grid lines added in the foundation!"));
}
