#pragma once
// Property sheets: a modal dialog with a tab control, one page per tab and the buttons OK,
// Cancel and Apply. Headless: the dialog driver answers the sheet; a page-qualified id
// ("CAPTION:ID=VALUE", see ui/DialogDriver.h) selects that page's tab first, as a user would.
//
// A page's window is created the first time its tab is shown (OnInitDialog, then OnSetActive).
// Apply and OK ask the shown page's OnKillActive, then call OnApply of every created page
// (the base OnApply calls OnOK); Cancel calls OnReset (base: OnCancel) of every created page.
// Apply is enabled while a page is marked modified.
#include "ui/CDialog.h"
#include "ui/Controls.h"

#include <vector>

class CPropertySheet;

/// Id of the sheet's tab control and of its Apply button.
#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021

class CPropertyPage : public CDialog {
 public:
  CPropertyPage() = default;
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

  /// The page becomes the shown one; the base refreshes its controls (UpdateData(FALSE)) from the
  /// second showing on. TRUE lets it show.
  virtual BOOL OnSetActive();
  /// The page is about to be left or applied: UpdateData(TRUE); FALSE keeps it shown.
  virtual BOOL OnKillActive();
  /// Apply or OK: calls OnOK; FALSE keeps the sheet open on this page.
  virtual BOOL OnApply();
  /// Cancel: calls OnCancel.
  virtual void OnReset();
  /// Called by OnApply; the base does nothing (a page does not end the sheet).
  void OnOK() override {}
  /// Called by OnReset; the base does nothing.
  void OnCancel() override {}

  /// Marks the page changed (Apply enabled) or unchanged.
  void SetModified(BOOL bChanged = TRUE);
  BOOL IsModified() const { return m_bModified ? TRUE : FALSE; }
  /// The tab text: the template's caption.
  CString GetCaption() const;
  /// The sheet the page was added to (null before).
  CPropertySheet* GetParentSheet() const { return m_pOwnerSheet; }
  bool IsPageCreated() const { return m_hWnd != nullptr; }

 private:
  friend class CPropertySheet;
  bool CreatePage(CPropertySheet* sheet);
  CPropertySheet* m_pOwnerSheet = nullptr;
  bool m_bFirstSetActive = true;
  bool m_bModified = false;
};

class CPropertySheet : public CDialog {
 public:
  CPropertySheet() = default;
  explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  void AddPage(CPropertyPage* pPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  int GetPageIndex(const CPropertyPage* pPage) const;
  /// The page shown (before the window exists: the start page).
  CPropertyPage* GetActivePage() const;
  /// The selected tab while the sheet is open (already the new one while TCN_SELCHANGE is
  /// handled), else the start page.
  int GetActiveIndex() const;
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);
  void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
  CTabCtrl* GetTabControl() const;

  INT_PTR DoModal() override;
  /// The start page is already shown when it runs.
  BOOL OnInitDialog() override;
  /// TCN_SELCHANGE of the tab control shows the selected tab's page.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnApplyNow();
  /// A page changed its modified mark: Apply follows the pages.
  void UpdateApplyButton();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  bool ShowPage(int index);
  bool ApplyPages();
  std::vector<CPropertyPage*> m_pages;
  int m_nStartPage = 0;
  int m_nShown = -1;
  CString m_strCaption;
  CTabCtrl m_tab;
};
