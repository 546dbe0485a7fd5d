#include "dlg/V_Dlg_ParaGroup.h"

#include "model/JCParaModel.h"
#include "classlib/CArchive.h"
#include "hostapi/VezaHost.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "data/CalcParameterEdit.h"
#include "dlg/LoadPageControls.h"
#include "ui/CommonDialogs.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Module.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

namespace {

constexpr wchar_t kFilter[] = L"基础设计参数(*.jcpar)|*.jcpar|";
constexpr DWORD kFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;

bool ChooseFile(BOOL open, const CString& modelName, const CString& folder, const wchar_t* title, CString& path) {
  CString name;
  name.Format(L"%s.jcpar", modelName.GetString());
  CFileDialog dlg(open, L"jcpar", name, kFlags, kFilter);
  dlg.m_ofn.lpstrTitle = title;
  dlg.m_ofn.lpstrInitialDir = folder.IsEmpty() ? nullptr : folder.GetString();
  if (dlg.DoModal() != IDOK) return false;
  path = dlg.GetPathName();
  return !path.IsEmpty();
}

}  // namespace

void RegisterParaGroupTemplate() {
  if (ui::FindDialogTemplate(V_Dlg_ParaGroup::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = V_Dlg_ParaGroup::kTemplate;
  t.caption = L"参数设置";
  t.cx = 539;
  t.cy = 400;
  t.items = {{V_Dlg_ParaGroup::kTree, ui::CtlKind::TreeCtrl, L"", 0},
             {V_Dlg_ParaGroup::kGroup, ui::CtlKind::Static, L"", 0},
             {V_Dlg_ParaGroup::kFrame, ui::CtlKind::Static, L"", 0},
             {V_Dlg_ParaGroup::kImport, ui::CtlKind::Button, L"导入", 0},
             {V_Dlg_ParaGroup::kExport, ui::CtlKind::Button, L"导出", 0},
             {V_Dlg_ParaGroup::kAdvanced, ui::CtlKind::Button, L"高级参数", 0},
             {IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, L"取消", 0}};
  ui::RegisterDialogTemplate(t);
}

V_Dlg_ParaGroup::V_Dlg_ParaGroup() : CDialog(kTemplate, nullptr) { RegisterParaGroupTemplate(); }

V_Dlg_ParaGroup::~V_Dlg_ParaGroup() = default;

CTreeCtrl& V_Dlg_ParaGroup::Tree() const { return *static_cast<CTreeCtrl*>(GetDlgItem(kTree)); }

void V_Dlg_ParaGroup::AddPage(CDialog* page, UINT titleId) {
  const HTREEITEM item = Tree().InsertItem(PluginString(titleId), TVI_ROOT, TVI_LAST);
  if (item == nullptr) return;
  Tree().SetItemData(item, titleId);
  m_itemPages[item] = page;
}

void V_Dlg_ParaGroup::PlaceOnPageArea(CWnd& page) {
  CWnd* frame = GetDlgItem(kFrame);
  if (frame == nullptr || page.m_hWnd == nullptr) return;
  CRect area;
  frame->GetClientRect(&area);
  frame->ClientToScreen(&area);
  ScreenToClient(&area);
  page.MoveWindow(&area, FALSE);
}

BOOL V_Dlg_ParaGroup::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pageOption.m_option = m_option;
  // The pages are parts of this dialog: created hidden, without taking a modeless window's answer.
  m_pageOption.CDialog::Create(CDlgStandardOption::kTemplate, this);
  m_pageLoad.m_nLoadSource = static_cast<int>(m_loadFlag);
  m_pageLoad.m_rows = m_combinations;
  m_pageLoad.m_pRaft = &m_raft;
  m_pageLoad.m_pOption = &m_pageOption;
  m_pageLoad.CDialog::Create(V_Dlg_CalPara_Load::kTemplate, this);
  for (CDialog* page : {static_cast<CDialog*>(&m_pageLoad), static_cast<CDialog*>(&m_pageOption)}) {
    PlaceOnPageArea(*page);
    page->ShowWindow(SW_HIDE);
  }
  // The option page is created and checked under every edition; only the foreign editions list it.
  AddPage(&m_pageLoad, 3125);
  const int code = QGetBuildingCodeType();
  if (code == 1 || code == 2) AddPage(&m_pageOption, 3138);
  if (CWnd* advanced = GetDlgItem(kAdvanced)) advanced->ShowWindow(g_ParaExtendedFlag == 0 ? SW_SHOW : SW_HIDE);
  HTREEITEM first = FindPageItem(m_nFirstPage);
  if (first == nullptr) first = FindPageItem(0);
  if (first != nullptr) {
    ShowPage(first);
    Tree().SelectItem(first);
    Tree().SetFocus();
  }
  return FALSE;
}

HTREEITEM V_Dlg_ParaGroup::FindPageItem(UINT templateId) const {
  if (m_hWnd == nullptr || GetDlgItem(kTree) == nullptr) return nullptr;
  if (templateId == 0) return Tree().GetRootItem();
  const CDialog* page = templateId == V_Dlg_CalPara_Load::kTemplate  ? static_cast<const CDialog*>(&m_pageLoad)
                        : templateId == CDlgStandardOption::kTemplate ? static_cast<const CDialog*>(&m_pageOption)
                                                                       : nullptr;
  for (const auto& [item, p] : m_itemPages)
    if (page != nullptr && p == page) return item;
  return nullptr;
}

void V_Dlg_ParaGroup::ShowPage(HTREEITEM item) {
  const auto found = m_itemPages.find(item);
  if (found == m_itemPages.end()) return;
  const CString title = Tree().GetItemText(item);
  CString caption;
  caption.Format(PluginString(3027).GetString(), title.GetString());
  SetWindowText(caption);
  SetDlgItemText(kGroup, title);
  for (const auto& [other, page] : m_itemPages)
    if (page->m_hWnd != nullptr && page != found->second) page->ShowWindow(SW_HIDE);
  if (found->second->m_hWnd != nullptr) found->second->ShowWindow(SW_SHOW);
}

CWnd* V_Dlg_ParaGroup::ShownPage() const {
  for (const auto& [item, page] : m_itemPages)
    if (page->m_hWnd != nullptr && (page->GetStyle() & WS_VISIBLE) != 0) return page;
  return nullptr;
}

BOOL V_Dlg_ParaGroup::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr != nullptr && hdr->idFrom == kTree && hdr->code == TVN_SELCHANGED) {
    ShowPage(reinterpret_cast<const NMTREEVIEW*>(lParam)->itemNew);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, pResult);
}

BOOL V_Dlg_ParaGroup::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kExport) {
    OnExportPara();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kImport) {
    OnImportPara();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAdvanced) {
    OnBaseCalOptionEx();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void V_Dlg_ParaGroup::OnOK() {
  // A page that refuses its values is shown (when the tree lists it) and the dialog stays open.
  auto refuse = [this](UINT templateId) {
    if (const HTREEITEM item = FindPageItem(templateId)) {
      Tree().SelectItem(item);
      ShowPage(item);
    }
  };
  if (m_pageLoad.m_hWnd != nullptr) {
    if (!m_pageLoad.SaveToRecord()) return refuse(V_Dlg_CalPara_Load::kTemplate);
    m_combinations = m_pageLoad.m_rows;
  }
  if (m_pageOption.m_hWnd != nullptr) {
    if (!m_pageOption.ApplyOptions()) return refuse(CDlgStandardOption::kTemplate);
    m_option = m_pageOption.m_option;
  }
  // The analysis side takes the imported advanced parameters only now (it stores them at once).
  if (m_pImported != nullptr) {
    CallAnalysisParaExport("ImportAdvPara", m_pImported.get());
    m_pImported.reset();
  }
  CDialog::OnOK();
}

BOOL V_Dlg_ParaGroup::PreTranslateMessage(MSG* pMsg) {
  if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

LRESULT V_Dlg_ParaGroup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Esc handed on by a page that forwards it.
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
    OnCancel();
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void V_Dlg_ParaGroup::OnBaseCalOptionEx() { w3nInterfaceMgr::RunCmdFromName(L"zorozari_BaseCalOptionEx"); }

int CallAnalysisParaExport(const char* name, JCParaModel* model) {
  HMODULE lib = LoadLibraryW(L"qelZoroZari.dll");
  if (lib == nullptr) return 0;
  int result = 0;
  if (FARPROC p = GetProcAddress(lib, name)) result = ProcAs<int (*)(JCParaModel*)>(p)(model);
  FreeLibrary(lib);
  return result;
}

void V_Dlg_ParaGroup::OnExportPara() {
  CString path;
  if (!ChooseFile(FALSE, m_strModelName, m_strWorkFolder, L"导出基础设计参数", path)) return;
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return;
  JCParaModel model;
  if (m_pageLoad.m_hWnd != nullptr) m_pageLoad.ExportToParaModel(model);
  if (m_pageOption.m_hWnd != nullptr) m_pageOption.ExportParams(model);
  CallAnalysisParaExport("ExportAdvPara", &model);
  try {
    CArchive ar(&file, CArchive::store, 4096);
    model.Serialize(ar);
    ar.Close();
  } catch (CException* e) {
    e->Delete();
    AfxMessageBox(L"参数文件写入失败");
  }
  file.Close();
}

void V_Dlg_ParaGroup::OnImportPara() {
  CString path;
  if (!ChooseFile(TRUE, m_strModelName, m_strWorkFolder, L"导入基础设计参数", path)) return;
  if (_waccess(path, 0) == -1) return;
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return;
  JCParaModel model;
  try {
    // Read whole before any page takes a value.
    CArchive ar(&file, CArchive::load, 4096);
    model.Serialize(ar);
  } catch (CException* e) {
    // A short or damaged file: nothing is taken over.
    e->Delete();
    AfxMessageBox(L"参数文件不完整，未导入");
    return;
  }
  if (m_pageLoad.m_hWnd != nullptr) m_pageLoad.ImportFromParaModel(model);
  if (m_pageOption.m_hWnd != nullptr) m_pageOption.ImportParams(model);
  m_pImported = std::make_unique<JCParaModel>(std::move(model));
}
