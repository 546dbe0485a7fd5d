#include "dlg/V_Dlg_ParaGroup.h"

#include "model/JCParaModel.h"
#include "classlib/CArchive.h"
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
  CallAnalysisParaExport("ImportAdvPara", &model);
}
