#include "dlg/V_Dlg_CalPara_DataSource.h"

#include "entities/CommandDisplay.h"
#include "data/clsJcModelDb.h"
#include "dlg/DlgTextValues.h"
#include "dlgbase/V_Dlg_Base.h"
#include "hostapi/VezaHost.h"
#include "session/DataReread.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "ui/CommonDialogs.h"
#include "winapi/FileApi.h"

namespace {

using D = V_Dlg_CalPara_DataSource;

struct SourceRow {
  const wchar_t* button;
  const wchar_t* caption;
  const wchar_t* filter;
  const wchar_t* title;
  const wchar_t* buttonEn;
  const wchar_t* captionEn;
  const wchar_t* titleEn;
};
const SourceRow kSources[7] = {
    {L"QEL-A", L"QEL-A无需指定文件路径", L"QEL-A File|*.qel;|ALL File|*.*;||", L"导入QEL-A模型", L"QEL-A",
     L"QEL-A needs no file path", L"Import QEL-A model"},
    {L"STAAD", L"STAAD文件路径", L"STAAD File|*.staad;|ALL File|*.*;||", L"导入STAAD模型", L"STAAD", L"STAAD file path",
     L"Import STAAD model"},
    {L"PDS", L"PDS文件路径", L"PDS File|*.pds;|ALL File|*.*;||", L"导入PDS模型", L"PDS", L"PDS file path",
     L"Import PDS model"},
    {L"PDMS", L"PDMS文件路径", L"PDMS File|*.pdms;|ALL File|*.*;||", L"导入PDMS模型", L"PDMS", L"PDMS file path",
     L"Import PDMS model"},
    {L"MidasGen", L"MidasGen(*.mgt)文件路径", L"MIDASGen File|*.mgt;|ALL File|*.*;||", L"导入MIDASGen模型", L"MidasGen",
     L"MidasGen(*.mgt) file path", L"Import MIDASGen model"},
    {L"Etabs", L"ETabs(*.e2k)文件路径", L"ETabs File|*.e2k;|ALL File|*.*;||", L"导入ETabs模型", L"Etabs",
     L"ETabs(*.e2k) file path", L"Import ETabs model"},
    {L"SAP2000（试用）", L"SAP2000(*.s2k)文件路径", L"SAP2000 File|*.s2k;|ALL File|*.*;||", L"导入SAP2000模型",
     L"SAP2000 (trial)", L"SAP2000(*.s2k) file path", L"Import SAP2000 model"}};

void RegisterDataSourceTemplate() {
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.caption = en ? L"ReLoad Option" : L"设置【重读】参数";
  t.items.push_back({3337, ui::CtlKind::Button, en ? L"Source program" : L"导入软件选项", BS_GROUPBOX});
  for (int i = 0; i < 7; ++i) {
    DWORD style = BS_AUTORADIOBUTTON;
    if (i == 0) style |= WS_GROUP;
    if (i >= 1 && i <= 5) style |= WS_DISABLED;
    t.items.push_back({D::kFirstSource + i, ui::CtlKind::Button, Say(kSources[i].button, kSources[i].buttonEn), style});
  }
  t.items.push_back({3345, ui::CtlKind::Button, en ? L"Contents" : L"导入数据内容选项", BS_GROUPBOX | WS_GROUP});
  t.items.push_back({D::kGround, ui::CtlKind::Button,
                     en ? L"  Ground structure (required)\n(nodes, grids, members and forces)"
                        : L"  接地结构数据（必备信息）\n（节点、网格、构件及内力等）",
                     BS_AUTOCHECKBOX | WS_GROUP});
  t.items.push_back({D::kLoadComb, ui::CtlKind::Button,
                     en ? L"  Load combinations (optional for QEL-A)\n(required for other programs)"
                        : L"  荷载组合（QEL-A可以不勾选）\n（其他软件必须勾选）",
                     BS_AUTOCHECKBOX});
  ui::DialogItem stiffness{D::kStiffness, ui::CtlKind::Button,
                           en ? L"  Superstructure stiffness\n(integrated model)" : L"  上部结构刚度\n（上部基础一体化协同模型）",
                           BS_AUTOCHECKBOX};
  stiffness.hidden = true;
  t.items.push_back(stiffness);
  // The English template carries the path group too: the data exchange needs it.
  t.items.push_back({D::kPathGroup, ui::CtlKind::Button, L"", BS_GROUPBOX | WS_GROUP});
  t.items.push_back({D::kPath, ui::CtlKind::Edit, L"", 0});
  t.items.push_back({D::kBrowse, ui::CtlKind::Button, en ? L"Browse" : L"浏览", 0});
  t.items.push_back({IDC_STATIC, ui::CtlKind::Static,
                     en ? L"Note: OK reloads the data with the options chosen" : L"注：改变选项点击【确定】，\n       会执行【重读读取】"});
  t.items.push_back({IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON});
  t.items.push_back({IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0});
  ui::RegisterDialogTemplate(t);
  ui::NoteControl(D::IDD, D::kPath, en ? L"the path of the source program's data file (\"Browse\" chooses it)" : L"源程序数据文件的路径(“浏览”选择)");
}

void Enable(CWnd& dlg, int id, BOOL on) {
  if (CWnd* w = dlg.GetDlgItem(id)) w->EnableWindow(on);
}

}  // namespace

V_Dlg_CalPara_DataSource::V_Dlg_CalPara_DataSource(CWnd* pParent) : CDialog(IDD, pParent) { RegisterDataSourceTemplate(); }

int V_Dlg_CalPara_DataSource::PositionOfCode(int code) {
  for (int i = 0; i < 7; ++i)
    if (kSourceCodes[i] == code) return i;
  return 0;
}

const wchar_t* V_Dlg_CalPara_DataSource::PathCaption(int position) {
  const SourceRow& row = kSources[position >= 0 && position < 7 ? position : 0];
  return Say(row.caption, row.captionEn);
}

void V_Dlg_CalPara_DataSource::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, kFirstSource, m_nSource);
  DDX_Check(pDX, kGround, m_nGround);
  DDX_Check(pDX, kLoadComb, m_nLoadComb);
  DDX_Check(pDX, kStiffness, m_nStiffness);
  DDX_Text(pDX, kPathGroup, m_strPathCaption);
  DDX_Text(pDX, kPath, m_strPath);
}

BOOL V_Dlg_CalPara_DataSource::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nSource = PositionOfCode(m_source.m_eSourceSFW);
  m_nGround = 1;
  m_nLoadComb = m_source.IsItemNeedLoad(2);
  m_nStiffness = m_source.IsItemNeedLoad(4);
  m_strPath = m_source.m_strFilePath;
  m_strPathCaption = PathCaption(m_nSource);
  UpdateData(FALSE);
  ApplyEnabling();
  return TRUE;
}

void V_Dlg_CalPara_DataSource::ApplyEnabling() {
  m_nGround = 1;
  if (m_nSource == 0) {
    m_nStiffness = 0;
    Enable(*this, kGround, FALSE);
    Enable(*this, kStiffness, FALSE);
    Enable(*this, kLoadComb, TRUE);
    Enable(*this, kPath, FALSE);
  } else {
    m_nLoadComb = 1;
    Enable(*this, kGround, FALSE);
    Enable(*this, kLoadComb, FALSE);
    Enable(*this, kPath, TRUE);
  }
  for (int id = kFirstSource + 1; id <= kFirstSource + 5; ++id) Enable(*this, id, FALSE);
  UpdateData(FALSE);
}

BOOL V_Dlg_CalPara_DataSource::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id >= kFirstSource && id <= kLastSource) {
    UpdateData(TRUE);
    ApplyEnabling();
    m_strPathCaption = PathCaption(m_nSource);
    UpdateData(FALSE);
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == kBrowse) {
    OnBrowse();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void V_Dlg_CalPara_DataSource::OnBrowse() {
  UpdateData(TRUE);
  wchar_t current[1024] = {};
  GetCurrentDirectoryW(1024, current);
  const SourceRow& row = kSources[m_nSource >= 0 && m_nSource < 7 ? m_nSource : 0];
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, row.filter, this);
  dlg.m_ofn.lpstrTitle = Say(row.title, row.titleEn);
  if (dlg.DoModal() == IDOK) {
    const CString chosen = dlg.GetPathName();
    const DWORD a = GetFileAttributesW(chosen);
    if (!chosen.IsEmpty() && a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY)) m_strPath = chosen;
  }
  SetCurrentDirectoryW(current);
  UpdateData(FALSE);
}

void V_Dlg_CalPara_DataSource::OnOK() {
  if (!UpdateData(TRUE)) return;
  m_source.SetFromThisSoft(kSourceCodes[m_nSource >= 0 && m_nSource < 7 ? m_nSource : 0]);
  m_source.SetItemNeedLoad(1, 1);
  m_source.SetItemNeedLoad(2, m_nLoadComb);
  m_source.SetItemNeedLoad(4, m_nStiffness);
  m_source.m_strFilePath = m_strPath;
  CDialog::OnOK();
}

int cmdSettingDataSource::Run() {
  ResetCommandDisplay();
  g_DataSource.m_strFilePath = ReadSetting(L"InputFilePathName", L"VALUE", g_DataSource.m_strFilePath);
  V_Dlg_CalPara_DataSource dlg;
  dlg.m_source = g_DataSource;
  if (dlg.DoModal() != IDOK) return 0;
  g_DataSource = dlg.m_source;
  const CString dbPath = GetModelDbPath();
  const DWORD a = GetFileAttributesW(dbPath);
  if (a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY)) {
    clsJcModelDb db;
    if (db.Open(dbPath, 0)) {
      db.WriteDataSource(g_DataSource);
      db.Close();
    }
  }
  // Every OK reads the superstructure again, a SAP2000 model through its converter.
  RereadData(g_DataSource.IsFromThisSoft(48) ? 3 : 1, 1);
  WriteSetting(L"InputFilePathName", L"VALUE", g_DataSource.m_strFilePath);
  return 1;
}

void cmdSettingDataSource::Do() { Run(); }
