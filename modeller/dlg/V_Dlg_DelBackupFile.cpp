#include "dlg/V_Dlg_DelBackupFile.h"

#include "hostapi/VezaHost.h"
#include "session/BackupManager.h"
#include "ui/Controls.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

namespace {

constexpr int kScrollBarWidth = 17;  // px, a vertical scroll bar

void RegisterTemplate() {
  using ui::CtlKind;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = V_Dlg_DelBackupFile::IDD;
  t.caption = en ? L"Delete manual backup" : L"删除手工备份";
  t.items = {{V_Dlg_DelBackupFile::kList, CtlKind::ListCtrl, L"", LVS_REPORT},
             {V_Dlg_DelBackupFile::kDelete, CtlKind::Button, en ? L"Delete" : L"删除", 0},
             {IDCANCEL, CtlKind::Button, en ? L"Close" : L"关闭", 0}};
  ui::RegisterDialogTemplate(t);
}

void Renumber(CListCtrl& list) {
  for (int i = 0; i < list.GetItemCount(); ++i) {
    CString n;
    n.Format(L"%d", i + 1);
    list.SetItemText(i, 0, n);
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_DelBackupFile, CDialog)
  ON_BN_CLICKED(V_Dlg_DelBackupFile::kDelete, &V_Dlg_DelBackupFile::OnDelete)
END_MESSAGE_MAP()

V_Dlg_DelBackupFile::V_Dlg_DelBackupFile(const CString& backupFolder, CWnd* pParent)
    : CDialog(IDD, pParent), m_folder(backupFolder) {
  RegisterTemplate();
}

BOOL V_Dlg_DelBackupFile::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  if (list == nullptr) return TRUE;
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  CRect r;
  list->GetClientRect(&r);
  const int width = r.Width() - kScrollBarWidth;
  const bool en = QGetLanguageCode() == 1;
  list->InsertColumn(0, en ? L"No." : L"序号", LVCFMT_LEFT, width / 10);
  list->InsertColumn(1, en ? L"Name" : L"名称", LVCFMT_LEFT, width - width / 10);
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(m_folder + L"\\*.qlc", &data);
  if (find == INVALID_HANDLE_VALUE) return TRUE;
  int row = 0;
  do {
    const CString name = data.cFileName;
    if (!IsManualBackupName(name)) continue;
    CString n;
    n.Format(L"%d", row);
    list->InsertItem(row, n);
    list->SetItemText(row, 1, name);
    ++row;
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return TRUE;
}

void V_Dlg_DelBackupFile::OnDelete() {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  const int row = list == nullptr ? -1 : list->GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) {
    MessageBoxW(QGetMainhWnd(),
                (QGetLanguageCode() == 1 ? L"Select the item to delete first!" : L"请先选择要删除的项！"),
                (QGetLanguageCode() == 1 ? L"Delete" : L"删除"), MB_OK | MB_ICONSTOP);
    return;
  }
  if (MessageBoxW(QGetMainhWnd(), (QGetLanguageCode() == 1 ? L"Delete this item?" : L"您确定要删除该项吗？"),
                  (QGetLanguageCode() == 1 ? L"Delete" : L"删除"), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return;
  const CString path = m_folder + L"\\" + list->GetItemText(row, 1);
  CString project, model, db;
  ParseBackupPath(path, project, model, db);
  DeleteFileW(path);
  if (!db.IsEmpty()) DeleteFileW(db);
  list->DeleteItem(row);
  const int count = list->GetItemCount();
  if (count > 0) {
    const int next = row < count ? row : count - 1;
    list->SetItemState(next, LVIS_SELECTED, LVIS_SELECTED);
    list->SetSelectionMark(next);
  }
  Renumber(*list);
}
