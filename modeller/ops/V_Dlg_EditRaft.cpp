#include "ops/V_Dlg_EditRaft.h"

#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/EntityUtilities.h"
#include "entities/MemberKinds.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "ops/clsAppRaftEdit.h"
#include "session/ModellerGlobals.h"
#include "ui/Controls.h"
#include "ui/DialogDriver.h"
#include "w3n/w3nCmdAdministrator.h"
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kEditRaftSection = L"V_Dlg_EditRaft";
using W = V_Dlg_EditRaft;

const wchar_t* const kMethodCommands[] = {L"dravo_raft_edit_linkptnew", L"dravo_raft_edit_tretchlinenew",
                                          L"dravo_raft_edit_outlennew", L"dravo_raft_edit_regionnew",
                                          L"dravo_raft_move",           L"dravo_raft_copy",
                                          L"dravo_raft_mirror"};

void RegisterToolbarTemplate() {
  if (ui::FindDialogTemplate(W::IDD) != nullptr) return;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Raft edit" : L"筏板编辑";
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Edit method" : L"编辑方式", BS_GROUPBOX});
  if (en)
    AddRadioGroup(t, W::kMethod0, {L"Link points", L"Extend two lines", L"Out length", L"Region edit", L"Move", L"Copy", L"Mirror"});
  else
    AddRadioGroup(t, W::kMethod0, {L"点点连接", L"双线延伸", L"外挑长度", L"区域编辑", L"移动", L"复制", L"镜像"});
  t.items.push_back({W::kOutLength, ui::CtlKind::Edit, L"", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static, L"mm", 0});
  AddRadioGroup(t, W::kAdd, {en ? L"Add" : L"增补", en ? L"Cut" : L"切割"});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, en ? L"Edit object" : L"编辑对象", BS_GROUPBOX});
  if (en)
    AddRadioGroup(t, W::kObject0, {L"All (auto)", L"Raft", L"Waterproof slab", L"Thickened zone", L"Elevator pit", L"Opening"});
  else
    AddRadioGroup(t, W::kObject0, {L"全部(自动判断)", L"筏板", L"防水板", L"加厚区", L"电梯井", L"洞口"});
  t.items.push_back({W::kLegendWait, ui::CtlKind::Static, en ? L"*yellow: waiting" : L"*黄色等待选择", 0});
  t.items.push_back({W::kLegendPicked, ui::CtlKind::Static, en ? L"*green: selected" : L"*绿色已选中", 0});
  t.items.push_back({W::kClose, ui::CtlKind::Button, en ? L"Close" : L"关闭", 0});
  ui::RegisterDialogTemplate(t);
  ui::NoteControl(W::IDD, W::kOutLength, en ? L"the length (mm) the raft's edge moves out by, with \"Out length\"" : L"外挑长度(mm)，选“外挑长度”时");
}

int IndexIn(int value, int count) { return value >= 0 && value < count ? value : 0; }

void Enable(CWnd& wnd, int first, int last, bool on) {
  for (int id = first; id <= last; ++id)
    if (CWnd* c = wnd.GetDlgItem(id)) c->EnableWindow(on ? TRUE : FALSE);
}

void Show(CWnd& wnd, int id, bool on) {
  if (CWnd* c = wnd.GetDlgItem(id)) c->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

RaftEditCommandRunner g_runner = nullptr;

void RunCommand(const wchar_t* name, WPARAM wParam = 0, LPARAM lParam = 0) {
  if (g_runner != nullptr) return g_runner(name, wParam, lParam);
  if (wParam != 0) w3nInterfaceMgr::RunCmdFromName(name, wParam, lParam);
  else w3nInterfaceMgr::RunCmdFromName(name);
}

void AbortPick() { w3nCmdAdministrator::GetWorkingHookStack()->AbortCurrentCmd(nullptr); }

void DeleteBar(V_Dlg_EditRaft* bar) {
  if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
  delete bar;
}

}  // namespace

RaftEditCommandRunner SetRaftEditCommandRunner(RaftEditCommandRunner runner) {
  const RaftEditCommandRunner before = g_runner;
  g_runner = runner;
  return before;
}

int RaftEditObjectFilter(int object) {
  static const int filters[6] = {7, 0, 1, 2, 4, 3};
  return filters[IndexIn(object, 6)];
}

BEGIN_MESSAGE_MAP(V_Dlg_EditRaft, V_Dlg_Base)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

V_Dlg_EditRaft::V_Dlg_EditRaft() : V_Dlg_Base(IDD, nullptr) { RegisterToolbarTemplate(); }

BOOL V_Dlg_EditRaft::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  m_nSnap[0] = GlobalVariable::IsObjectSnapOn();
  m_nSnap[1] = GlobalVariable::IsObjectSnapTrackOn();
  m_nSnap[2] = GlobalVariable::IsPolorTrackOn();
  GlobalVariable::RecordSnapSwiths();
  CString text;
  text.Format(L"%d", g_RaftEditDistance);
  SetDlgItemText(kOutLength, text);
  ui::MarkNumberField(this, kOutLength, true);
  CheckRadioButton(kMethod0, kMethodLast, kMethod0 + IndexIn(m_nMethod, 7));
  CheckRadioButton(kAdd, kCut, m_nAddCut == 0 ? kAdd : kCut);
  CheckRadioButton(kObject0, kObjectLast, kObject0 + IndexIn(m_nObject, 6));
  return TRUE;
}

void V_Dlg_EditRaft::ReadRadios() {
  const int method = GetCheckedRadioButton(kMethod0, kMethodLast);
  m_nMethod = method != 0 ? method - kMethod0 : 0;
  m_nAddCut = IsDlgButtonChecked(kAdd) ? 0 : 1;
  const int object = GetCheckedRadioButton(kObject0, kObjectLast);
  m_nObject = object != 0 ? object - kObject0 : 0;
}

BOOL V_Dlg_EditRaft::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == BN_CLICKED && ((id >= kMethod0 && id <= kMethodLast) || (id >= kObject0 && id <= kObjectLast))) {
    ApplyRaftEditMode(true);
    return TRUE;
  }
  if (code == BN_CLICKED && (id == kAdd || id == kCut)) {
    g_RaftEditOperation = id == kAdd ? 3 : 0;
    return TRUE;
  }
  if (code == EN_CHANGE && id == kOutLength) {
    // Only a whole number becomes the distance; the text on its way to one keeps the last.
    CString text;
    GetDlgItemText(kOutLength, text);
    long distance = 0;
    if (ParseWholeNumber(text, distance)) g_RaftEditDistance = static_cast<int>(distance);
    return TRUE;
  }
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

void V_Dlg_EditRaft::OnOK() {
  // "关闭": the running pick ends, the bar goes, and the host leaves the edit command.
  AbortPick();
  CloseRaftEditToolbar();
  RunCommand(L"dravo_null");
}

void V_Dlg_EditRaft::OnClose() { OnOK(); }

V_Dlg_EditRaft*& RaftEditToolbarSlot() {
  static V_Dlg_EditRaft* slot = nullptr;
  return slot;
}

void OpenRaftEditToolbar() {
  V_Dlg_EditRaft*& slot = RaftEditToolbarSlot();
  if (slot != nullptr) return;
  auto* bar = new V_Dlg_EditRaft;
  // The stored method and object; every bar opens with "增补". A hand-edited value with fewer
  // fields takes the defaults for the missing ones.
  std::vector<std::wstring> fields;
  SplitString(ReadSetting(kEditRaftSection, L"VALUE", L"2,0").GetString(), L',', fields);
  bar->m_nMethod = !fields.empty() && !fields[0].empty() ? _wtoi(fields[0].c_str()) : 2;
  bar->m_nObject = fields.size() >= 2 ? _wtoi(fields[1].c_str()) : 0;
  bar->m_nAddCut = 0;
  // In the slot before it is created: a script's answer clicks the bar as it opens.
  slot = bar;
  if (!bar->Create(V_Dlg_EditRaft::IDD, ActiveViewWindow())) {
    if (slot == bar) slot = nullptr;
    delete bar;
    return;
  }
  bar->ShowWindow(SW_SHOW);
}

void CloseRaftEditToolbar() {
  V_Dlg_EditRaft*& slot = RaftEditToolbarSlot();
  if (slot == nullptr) return;
  V_Dlg_EditRaft* bar = slot;
  slot = nullptr;
  if (bar->GetSafeHwnd() != nullptr) bar->ReadRadios();
  CString text;
  text.Format(L"%ld,%ld", static_cast<long>(bar->m_nMethod), static_cast<long>(bar->m_nObject));
  WriteSetting(kEditRaftSection, L"VALUE", text);
  DeleteBar(bar);
}

int RaftEditLifeCleaner() {
  CloseRaftEditToolbar();
  return 1;
}

void ApplyRaftEditMode(bool reRead) {
  V_Dlg_EditRaft* bar = RaftEditToolbarSlot();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
  if (reRead) bar->ReadRadios();
  Enable(*bar, W::kObject0, W::kObjectLast, true);
  const int method = bar->m_nMethod, object = bar->m_nObject;
  if (method != 4 && method != 5 && method == bar->m_nPrevMethod && object == bar->m_nPrevObject) return;
  bar->m_nPrevMethod = method;
  bar->m_nPrevObject = object;
  Enable(*bar, W::kAdd, W::kCut, method == 3);
  g_RaftEditRegionKind = g_RaftEditPickKind = RaftEditObjectFilter(object);
  g_RaftEditOperation = bar->m_nAddCut == 0 ? 3 : 0;
  Show(*bar, W::kLegendWait, method >= 0 && method <= 2);
  Show(*bar, W::kLegendPicked, method >= 0 && method <= 2);
  AbortPick();
  const int index = IndexIn(method, 7);
  if (index >= 4) Enable(*bar, W::kObject0, W::kObjectLast, false);
  // The out-length command reads the bar's edit itself: the bar is its parameter.
  RunCommand(kMethodCommands[index], index == 2 ? static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(bar)) : 0, 0);
}

void RaftEditCommand() {
  bool found = false;
  for (const V_qelAppRaft* raft : GroupMembersAs<V_qelAppRaft>(kKindRaft))
    if (raft->rec.nMainRaftId == -1 || raft->rec.nMainRaftId == -2) found = true;
  if (!found) {
    MessageBoxW(QGetMainhWnd(),
                QGetLanguageCode() == 1 ? L"The project has no raft or waterproof slab: the command does not apply!"
                                        : L"工程中没有筏板或防水板，不能应用此功能!",
                ModellerCaption(), MB_ICONEXCLAMATION);
    CommandFunc::FailCommand(L"");
    return;
  }
  QRegisterCommandLifeCleaner(&RaftEditLifeCleaner);
  CloseRaftEditToolbar();
  OpenRaftEditToolbar();
  ApplyRaftEditMode(false);
  if (CWnd* view = ActiveViewWindow()) view->SetFocus();
}
