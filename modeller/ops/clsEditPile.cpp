/*
 * Runs a pick loop that writes the panel's length into the picked piles and caps. The command
 * switches the length display on, redraws, lets the loop run and switches the display off again.
 * BeginPick and EndPick frame the loop: the first builds the panel and limits the pickable layers,
 * the second undoes both. Each pick reads the panel afresh, so the length can change between
 * picks.
 */
#include "ops/clsEditPile.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/GlobalParameters.h"
#include "data/MemberGroups.h"
#include "dlg/V_Dlg_ModifyPileL.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppPile.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

clsEditPile::~clsEditPile() {
  if (m_pDlg != nullptr) {
    if (m_pDlg->GetSafeHwnd() != nullptr) m_pDlg->DestroyWindow();
    delete m_pDlg;
  }
}

int clsEditPile::BeginPick() {
  m_pDlg = new V_Dlg_ModifyPileL(CWnd::FromHandle(QGetActiveViewhWnd()));
  if (!m_pDlg->Create(V_Dlg_ModifyPileL::IDD, m_pDlg->m_pParentWnd)) {
    delete m_pDlg;
    m_pDlg = nullptr;
  } else {
    m_pDlg->ShowWindow(SW_SHOW);
  }
  SetPickableLayers(kKindPile | kKindDais, 1);
  return 1;
}

void clsEditPile::EndPick() {
  if (m_pDlg != nullptr) {
    if (m_pDlg->GetSafeHwnd() != nullptr) {
      // Read before DestroyWindow, since the controls go with the window; a length that fails the
      // check is not stored.
      if (m_pDlg->UpdateFromControls()) m_pDlg->StoreLength();
      m_pDlg->DestroyWindow();
    }
    delete m_pDlg;
    m_pDlg = nullptr;
  }
  RestorePickableLayers();
}

int clsEditPile::SetPileLengths(const std::vector<w3nDbBlock*>& objects, double length) {
  int changed = 0;
  BeginEditEntityNested();
  for (w3nDbBlock* object : objects) {
    // Piles and caps keep the length in different fields; an object that is neither is passed over
    // and not counted.
    if (auto* pile = V_qelAppPile::AsAppPile(object)) {
      pile->OpenforWrite(true, true);
      pile->rec.dLength = length;
      pile->Close();
      ++changed;
    } else if (auto* cap = dynamic_cast<V_qelAppDais*>(object)) {
      cap->OpenforWrite(true, true);
      cap->rec.idaispilelen = length;
      cap->Close();
      ++changed;
    }
  }
  EndEditEntityNested();
  return changed;
}

int clsEditPile::PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback) {
  BeginPick();
  const int state = w3nInterfaceMgr::GetPickState();
  w3nInterfaceMgr::RecoverPrimPickState();
  w3nInterfaceMgr::SetPickState(4, 1);
  std::vector<w3nDbBlock*> blocks;
  w3nPoint3d point;
  int code = 0;
  for (;;) {
    blocks.clear();
    const int rc = w3nInterfaceMgr::PickSCObject(code, blocks, point, callback, prompt);
    // Tested ahead of the panel, so Esc or a cancel ends the loop even while the panel holds an
    // invalid length.
    if (rc == W3N_PICK_CANCEL || code == 27) break;
    if (m_pDlg == nullptr || m_pDlg->GetSafeHwnd() == nullptr || !m_pDlg->UpdateFromControls()) continue;
    if (code != 1 && code != 2) continue;
    if (blocks.empty()) break;
    SetPileLengths(blocks, m_pDlg->m_dPileL);
    w3nInterfaceMgr::Regen();
  }
  w3nInterfaceMgr::RecoverPrimPickState();
  w3nInterfaceMgr::SetPickState(state, 1);
  EndPick();
  return 0;
}

void ModifyPileLengthCommand() {
  clsEditPile op;
  g_nShowPileLength = 1;
  // This outer bracket encloses the one SetPileLengths opens for each pick, so the whole command
  // is a single undo step.
  BeginEditEntityNested();
  if (drawing::Layer* layer = FindLayerByKind(1000)) layer->rec.SetOn(true);
  RegenEntitiesOfDef(kKindPile, w3nUniqueID::ERR);
  RegenEntitiesOfDef(kKindDais, w3nUniqueID::ERR);
  w3nInterfaceMgr::Regen();
  op.PickObjectsLoop(Say(L"请选择要修改桩长的桩或承台", L"Pick the piles or caps whose pile length to change"),
                     nullptr);
  g_nShowPileLength = 0;
  RegenEntitiesOfDef(kKindPile, w3nUniqueID::ERR);
  RegenEntitiesOfDef(kKindDais, w3nUniqueID::ERR);
  EndEditEntityNested();
}
