/*
 * Runs a colour chooser and a file chooser as edit-field dialogs: OnInitDialog fills the edits
 * from the stored value, and OnOK reads them back, stores the result and closes with IDOK. The
 * getters read that stored value, so until OK succeeds they still give what was held before.
 * Rejected input leaves the dialog open and the stored value unchanged.
 */
#include "ui/CommonDialogs.h"

#include "ui/WndState.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

#include <cwchar>

// ---- CColorDialog -------------------------------------------------------------------------

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CDialog(0u, pParentWnd) {
  m_cc.rgbResult = clrInit;
  m_cc.Flags = dwFlags;
}

BOOL CColorDialog::OnInitDialog() {
  if (ui::WndState* s = State()) s->text = L"颜色";
  SetDlgItemInt(COLOR_RED, GetRValue(m_cc.rgbResult), FALSE);
  SetDlgItemInt(COLOR_GREEN, GetGValue(m_cc.rgbResult), FALSE);
  SetDlgItemInt(COLOR_BLUE, GetBValue(m_cc.rgbResult), FALSE);
  return TRUE;
}

// All three edits are checked before anything is stored, so a bad green value cannot leave a
// half-changed colour. The first blank, non-numeric or above-255 field ends the attempt with a
// message.
void CColorDialog::OnOK() {
  UINT rgb[3];
  const int ids[3] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE};
  for (int i = 0; i < 3; ++i) {
    BOOL ok = FALSE;
    rgb[i] = GetDlgItemInt(ids[i], &ok, FALSE);
    if (!ok || rgb[i] > 255) {
      AfxMessageBox(L"Enter a value between 0 and 255.", MB_ICONEXCLAMATION);
      return;
    }
  }
  m_cc.rgbResult = RGB(static_cast<BYTE>(rgb[0]), static_cast<BYTE>(rgb[1]), static_cast<BYTE>(rgb[2]));
  EndDialog(IDOK);
}

// ---- CFileDialog --------------------------------------------------------------------------

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : CDialog(0u, pParentWnd),
      m_bOpen(bOpenFileDialog),
      m_defExt(lpszDefExt ? lpszDefExt : L""),
      m_path(lpszFileName ? lpszFileName : L""),
      m_filter(lpszFilter ? lpszFilter : L"") {
  m_ofn.Flags = dwFlags;
}

BOOL CFileDialog::OnInitDialog() {
  if (ui::WndState* s = State()) s->text = m_bOpen ? L"打开" : L"另存为";
  SetDlgItemText(edt1, m_path);
  return TRUE;
}

void CFileDialog::OnOK() {
  CString path;
  GetDlgItemText(edt1, path);
  if (path.IsEmpty()) return;  // as the system dialog: OK does nothing without a name
  // A bare file name lies in the folder the dialog shows: its initial folder, else the current one.
  const bool bare = path.Find(L'\\') < 0 && path.Find(L'/') < 0 && path.Find(L':') < 0;
  if (bare) {
    CString folder = m_ofn.lpstrInitialDir != nullptr ? CString(m_ofn.lpstrInitialDir) : CString();
    if (folder.IsEmpty()) {
      wchar_t cwd[1024] = {};
      const DWORD n = GetCurrentDirectoryW(1024, cwd);
      // When the buffer is too small the call returns the size it needs, so n of 1024 or more
      // means cwd was not filled; the bare name is then kept as typed.
      if (n > 0 && n < 1024) folder = cwd;
    }
    if (!folder.IsEmpty()) {
      if (folder[folder.GetLength() - 1] != L'\\') folder += L"\\";
      path = folder + path;
    }
  }
  int slash = path.ReverseFind(L'\\');
  int dot = path.ReverseFind(L'.');
  // A dot counts as an extension only after the last backslash: C:\a.b\map has its dot at 4 and
  // its slash at 6, so default extension txt gives C:\a.b\map.txt. With neither present both are
  // -1 and the extension is added too.
  if (!m_defExt.IsEmpty() && dot <= slash) path += CString(L".") + m_defExt;
  m_path = path;
  EndDialog(IDOK);
}

// Without a backslash, slash is -1 and Mid(0) returns the whole path.
CString CFileDialog::GetFileName() const {
  int slash = m_path.ReverseFind(L'\\');
  return m_path.Mid(slash + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFolderPath() const {
  int slash = m_path.ReverseFind(L'\\');
  return slash < 0 ? CString() : m_path.Left(slash);
}
