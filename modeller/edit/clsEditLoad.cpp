/*
 * Places and deletes additional loads through one operation whose mode is set before its loop
 * starts. BeginPick raises the shared display flag, filters what can be picked, redraws the loaded
 * members and opens the mode's panel. The loop then hands picks to OnPickObjects, which resolves
 * each to a node or a grid line, because the loads are stored there and not on the column, beam or
 * wall picked. EndPick undoes the display and pick settings, and the loop finally writes the whole
 * model's loads to the database.
 */
#include "edit/clsEditLoad.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "data/clsJcModelDb.h"
#include "dlg/AdditionalLoadPanels.h"
#include "dlg/DlgTextValues.h"
#include "ops/clsEditBase.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppWall.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nInterfaceMgr.h"

#include <cmath>

namespace {

constexpr const wchar_t* kDelSection = L"delload";

// Ids that no longer resolve to a T are skipped, as are members without loads, so only what has a
// load to show is reopened.
template <class T>
void RegenLoaded(int kind) {
  if (const w3nDbGroup* group = GetMemberGroup(kind))
    for (const w3nUniqueID& id : group->Members())
      if (T* e = BlockAs<T>(id); e != nullptr && !e->GetAdditionalLoads().empty()) {
        e->OpenforWrite(true, false);
        e->Close();
      }
}

// Returns null when the window cannot be made, with the object already freed. The caller owns a
// returned panel and ends it with Destroy.
template <class Panel>
Panel* Create() {
  auto* panel = new Panel(CWnd::FromHandle(QGetActiveViewhWnd()));
  if (!panel->Create(Panel::IDD, panel->m_pParentWnd)) {
    delete panel;
    return nullptr;
  }
  panel->ShowWindow(SW_SHOW);
  return panel;
}

// Works on a null pointer and on a panel whose window is already gone. The pointer is cleared
// through the reference, so the destructor can run this again after EndPick without a double
// delete.
template <class Panel>
void Destroy(Panel*& panel) {
  if (panel == nullptr) return;
  if (panel->GetSafeHwnd() != nullptr) panel->DestroyWindow();
  delete panel;
  panel = nullptr;
}

// Tests magnitude, so -5 counts as a load while 0.005 does not.
bool AnyAbove(const double* v, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fabs(v[i]) > 0.01) return true;
  return false;
}

template <class T>
void SetLoads(T& target, const double* values, int n) {
  target.OpenforWrite(true, true);
  target.SetAdditionalLoads(values, n);  // replaces what the target carried
  target.Close();
}

}  // namespace

void RegenLoadedNodes() { RegenLoaded<V_qelAppNode>(kKindNode); }
void RegenLoadedGridLines() { RegenLoaded<V_qelAppNet>(kKindGrid); }

clsEditLoad::~clsEditLoad() {
  Destroy(m_pLineDlg);
  Destroy(m_pPointDlg);
  Destroy(m_pDelDlg);
}

int clsEditLoad::BeginPick() {
  // The flag goes up before the regeneration below, because that redraw is what makes the members
  // show their loads.
  GetLoadDisplayState().editing = 1;
  EditBracket bracket;
  w3nInterfaceMgr::RecoverPrimPickState();
  if (m_nMode == kModePoint) SetPickableLayers(5, 1);
  else if (m_nMode == kModeLine) SetPickableLayers(386, 1);
  else if (m_nMode == kModeDelete) w3nInterfaceMgr::SetPickState(4, 1);
  if (m_nMode == kModePoint || m_nMode == kModeLine || m_nMode == kModeDelete) {
    RegenLoadedNodes();
    RegenLoadedGridLines();
  }
  bracket.End();
  OpenLoadPanel();
  return 0;
}

void clsEditLoad::EndPick() {
  // Lowered before the members are redrawn, or they would be drawn once more as if the edit were
  // still running.
  GetLoadDisplayState().editing = 0;
  EditBracket bracket;
  w3nInterfaceMgr::SetPickState(m_nMode == kModePoint || m_nMode == kModeLine ? 1 : 4, 0);
  CloseLoadPanel();
  RestorePickableLayers();
  RegenLoadedNodes();
  RegenLoadedGridLines();
}

void clsEditLoad::OpenLoadPanel() {
  if (m_nMode == kModePoint) {
    m_pPointDlg = Create<V_Dlg_Point_Load>();
  } else if (m_nMode == kModeLine) {
    m_pLineDlg = Create<V_Dlg_Line_Load>();
  } else if (m_nMode == kModeDelete) {
    m_pDelDlg = Create<V_Dlg_Load_Del>();
    if (m_pDelDlg == nullptr) return;
    // The answer's box clicks applied their masks; the boxes as they stand decide.
    RestorePickableLayers();
    const bool point = ReadSetting(kDelSection, L"IDC_CHECK_PT", L"1") != L"0";
    const bool line = ReadSetting(kDelSection, L"IDC_CHECK_LINE", L"1") != L"0";
    // The saved ticks are used only when the new panel has neither box ticked; a missing setting
    // counts as ticked.
    if (!m_pDelDlg->IsTicked(V_Dlg_Load_Del::kPoint) && !m_pDelDlg->IsTicked(V_Dlg_Load_Del::kLine)) {
      m_pDelDlg->CheckDlgButton(V_Dlg_Load_Del::kPoint, point ? BST_CHECKED : BST_UNCHECKED);
      m_pDelDlg->CheckDlgButton(V_Dlg_Load_Del::kLine, line ? BST_CHECKED : BST_UNCHECKED);
    }
    const bool p = m_pDelDlg->IsTicked(V_Dlg_Load_Del::kPoint), l = m_pDelDlg->IsTicked(V_Dlg_Load_Del::kLine);
    m_pDelDlg->m_nMask = p && l ? 32376 : p ? 32762 : l ? 32381 : 0x7fff;
    SetPickableLayers(m_pDelDlg->m_nMask, 0);
  }
}

void clsEditLoad::CloseLoadPanel() {
  // The boxes and fields are read while the windows still exist, so this must come before the
  // Destroy calls. A panel whose window is already gone saves nothing.
  if (m_pPointDlg != nullptr && m_pPointDlg->GetSafeHwnd() != nullptr) m_pPointDlg->UpdateValues();
  if (m_pLineDlg != nullptr && m_pLineDlg->GetSafeHwnd() != nullptr) m_pLineDlg->UpdateValues();
  if (m_pDelDlg != nullptr && m_pDelDlg->GetSafeHwnd() != nullptr) {
    WriteSetting(kDelSection, L"IDC_CHECK_PT", m_pDelDlg->IsTicked(V_Dlg_Load_Del::kPoint) ? L"1" : L"0");
    WriteSetting(kDelSection, L"IDC_CHECK_LINE", m_pDelDlg->IsTicked(V_Dlg_Load_Del::kLine) ? L"1" : L"0");
  }
  Destroy(m_pPointDlg);
  Destroy(m_pLineDlg);
  Destroy(m_pDelDlg);
}

bool clsEditLoad::ReadPointLoadPanel(double values[10]) {
  // ReadValues fills the panel's static values, which are copied out only on success. A panel
  // holding nothing but zeros returns false, so a pick with it leaves the target's present loads
  // alone.
  if (m_pPointDlg == nullptr || m_pPointDlg->GetSafeHwnd() == nullptr || !m_pPointDlg->ReadValues()) return false;
  for (int i = 0; i < 10; ++i) values[i] = V_Dlg_Point_Load::s_values[i];
  return AnyAbove(values, 10);
}

bool clsEditLoad::ReadLineLoadPanel(double values[6]) {
  if (m_pLineDlg == nullptr || m_pLineDlg->GetSafeHwnd() == nullptr || !m_pLineDlg->ReadValues()) return false;
  for (int i = 0; i < 6; ++i) values[i] = V_Dlg_Line_Load::s_values[i];
  return AnyAbove(values, 6);
}

int clsEditLoad::PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback) {
  BeginPick();
  std::vector<w3nDbBlock*> blocks;
  w3nPoint3d point;
  int code = 0;
  // A deletion gathers its picks into a selection that a confirmation applies.
  std::vector<w3nUniqueID> selection;
  // Picks arrive with code 1 and a confirmation with code 2. In delete mode a confirmation applies
  // the gathered picks and the loop goes on; a second one with nothing gathered ends it. A cancel
  // drops picks not yet confirmed.
  for (;;) {
    blocks.clear();
    const int rc = w3nInterfaceMgr::PickSCObject(code, blocks, point, callback, prompt);
    if (rc == W3N_PICK_CANCEL || code == 27) break;
    if (code == 2) {
      if (m_nMode != kModeDelete || selection.empty()) break;
      std::vector<w3nDbBlock*> picked;
      // The selection holds ids, not pointers, so a member that went away since its pick is simply
      // left out here.
      for (const w3nUniqueID& id : selection)
        if (w3nDbBlock* b = w3nDbAdministrator::GetWorkingDataBase()->GetBlock(id)) picked.push_back(b);
      selection.clear();
      OnPickObjects(picked, point);
    } else if (code == 1 && !blocks.empty()) {
      if (m_nMode == kModePoint || m_nMode == kModeLine) OnPickObjects(blocks, point);
      else if (m_nMode == kModeDelete)
        for (w3nDbBlock* b : blocks) selection.push_back(b->Getid());
    }
  }
  EndPick();
  // The additional loads of the whole model go to the model database.
  clsJcModelDb db;
  // Reached after a cancel too, since edits applied at earlier picks are already in the model.
  if (db.Open(g_CurDbName, 1) == 1) {
    db.WriteLoadsFuJiaPoint();
    db.WriteLoadsFuJiaLine();
    db.Close();
  }
  return 0;
}

void clsEditLoad::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  double point[10] = {}, line[6] = {};
  // The panel read once for the picks: a field that is no number sets no load.
  const bool pointLoad = m_nMode == kModePoint && ReadPointLoadPanel(point);
  const bool lineLoad = m_nMode == kModeLine && ReadLineLoadPanel(line);
  // One bracket per call, so each pick, or each confirmed deletion, is an undo step of its own.
  EditBracket bracket;
  for (w3nDbBlock* object : objects) {
    w3nDbBlock* block = nullptr;
    if (GetPickedBlock(object, block) == 0 || block == nullptr) continue;
    V_qelAppNode* node = V_qelAppNode::AsAppNode(block);
    // A column stands for the node it refers to. Loads are replaced and not added, so picking both
    // the column and its node gives the node the load once.
    if (node == nullptr)
      if (const V_qelAppColumn* column = V_qelAppColumn::AsAppColumn(block)) {
        node = BlockAs<V_qelAppNode>(column->rec.idNode);
        if (node == nullptr) continue;
      }
    if (node != nullptr) {
      if (pointLoad) SetLoads(*node, point, 10);
      else if (m_nMode == kModeDelete) SetLoads(*node, nullptr, 0);
      continue;
    }
    V_qelAppNet* grid = V_qelAppNet::AsAppNet(block);
    if (grid == nullptr) {
      if (const V_qelAppFBeam* beam = V_qelAppFBeam::AsAppFBeam(block)) grid = beam->GetGridLine();
      else if (const V_qelAppWall* wall = V_qelAppWall::AsAppWall(block)) grid = BlockAs<V_qelAppNet>(wall->rec.idGrid);
    }
    if (grid == nullptr) continue;
    if (lineLoad) SetLoads(*grid, line, 6);
    else if (m_nMode == kModeDelete) SetLoads(*grid, nullptr, 0);
  }
}

namespace {
void RunLoadEdit(int mode, const wchar_t* prompt) {
  clsEditLoad op;
  // The mode must be set before the loop, as the pick filter, the panel and the handling of picks
  // all branch on it.
  op.SetMode(mode);
  op.PickObjectsLoop(prompt, nullptr);
}
}  // namespace

void PointLoadEditCommand() {
  RunLoadEdit(clsEditLoad::kModePoint, Say(L"请选择节点或柱！", L"Pick nodes or columns!"));
}
void LineLoadEditCommand() {
  RunLoadEdit(clsEditLoad::kModeLine,
              Say(L"请选择网格线，墙，地基梁！", L"Pick grid lines, walls or foundation beams!"));
}
void LoadDeleteCommand() {
  RunLoadEdit(clsEditLoad::kModeDelete, Say(L"请选择要删除的荷载！", L"Pick the loads to delete!"));
}
