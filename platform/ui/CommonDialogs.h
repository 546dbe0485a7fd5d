#pragma once
// The system's colour and file dialogs, answered by the dialog driver like any dialog.
#include "ui/CDialog.h"

// Colour dialog: the red, green and blue edits (answer "706=255 707=0 708=0 IDOK").
#define COLOR_RED 706
#define COLOR_GREEN 707
#define COLOR_BLUE 708
#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
// File dialog: the file-name edit (answer "1152=Z:\\work\\a.qlc IDOK").
#define edt1 0x0480
#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000

struct CHOOSECOLORW {
  COLORREF rgbResult = 0;
  DWORD Flags = 0;
};

/// The colour chooser; IDOK when a colour was chosen (GetColor).
class CColorDialog : public CDialog {
 public:
  explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
  COLORREF GetColor() const { return m_cc.rgbResult; }
  CHOOSECOLORW m_cc;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

struct OPENFILENAMEW {
  DWORD Flags = 0;
  LPCWSTR lpstrInitialDir = nullptr;
  LPCWSTR lpstrTitle = nullptr;
};

/// The open or save-as chooser; IDOK with the chosen path (GetPathName). A bare file name is taken
/// in m_ofn.lpstrInitialDir when set, else in the current folder.
class CFileDialog : public CDialog {
 public:
  CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
              DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
              CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);
  CString GetPathName() const { return m_path; }
  /// File name with extension.
  CString GetFileName() const;
  /// File name without extension.
  CString GetFileTitle() const;
  CString GetFileExt() const;
  CString GetFolderPath() const;
  OPENFILENAMEW m_ofn;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL m_bOpen;
  CString m_defExt, m_path, m_filter;
};
