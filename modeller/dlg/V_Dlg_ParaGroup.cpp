#include "dlg/V_Dlg_ParaGroup.h"

#include "model/JCParaModel.h"
#include "classlib/CArchive.h"
#include "hostapi/VezaHost.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "ui/CommonDialogs.h"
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

BOOL V_Dlg_ParaGroup::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pageOption.m_option = m_option;
  // The pages are parts of this dialog: created without taking a modeless window's answer.
  m_pageOption.CDialog::Create(CDlgStandardOption::kTemplate, this);
  m_pageLoad.m_nLoadSource = static_cast<int>(m_loadFlag);
  m_pageLoad.m_rows = m_combinations;
  m_pageLoad.m_pRaft = &m_raft;
  m_pageLoad.m_pOption = &m_pageOption;
  m_pageLoad.CDialog::Create(V_Dlg_CalPara_Load::kTemplate, this);
  // Shown, so that the dialog's answers reach their controls; the option page only under the
  // foreign editions, as its tree item.
  m_pageLoad.ShowWindow(SW_SHOW);
  const int code = QGetBuildingCodeType();
  m_pageOption.ShowWindow(code == 1 || code == 2 ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void V_Dlg_ParaGroup::OnOK() {
  if (m_pageLoad.m_hWnd != nullptr) {
    if (!m_pageLoad.SaveToRecord()) return;
    m_combinations = m_pageLoad.m_rows;
  }
  if (m_pageOption.m_hWnd != nullptr) {
    if (!m_pageOption.ApplyOptions()) return;
    m_option = m_pageOption.m_option;
  }
  CDialog::OnOK();
}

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
  CallAnalysisParaExport("ImportAdvPara", &model);
}
