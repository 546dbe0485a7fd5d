#pragma once
// Advanced calculation parameters: the six-page dialog and the older one-page dialog.
#include <map>
#include <vector>

#include "classlib/CString.h"
#include "shell/CDllDialog.h"

class CCalPara;
struct HELPINFO;

/// How a control maps onto the parameter block (or a global).
enum class AdvParaKind {
  OptionBit,      ///< check box: one bit of the option word
  Check,          ///< check box: the int field 1 or 0
  CheckInverted,  ///< check box: on stores 0, off stores 1
  Radio,          ///< radio group starting at the control: the index
  RadioInverted,  ///< radio group: 1 minus the index
  Double,         ///< number edit
  Int,            ///< integer edit
  LayerThick,     ///< number edit: absolute value, at least 0.1
  RoundDigit,     ///< integer edit: clamped to 0..10
  Memory,         ///< editable drop-down: a number, else 0 ("默认值")
  ThreePileTol,   ///< number edit of the three-pile tolerance global
};

struct AdvParaBinding {
  int id = 0;
  AdvParaKind kind = AdvParaKind::Double;
  unsigned bit = 0;
  int CCalPara::*intField = nullptr;
  double CCalPara::*doubleField = nullptr;
};

/// A page or dialog whose controls exchange with the current model's parameter block.
class CAdvParaExchangeDlg : public CDllDialog {
 public:
  CAdvParaExchangeDlg(UINT nIDTemplate, std::vector<AdvParaBinding> bindings, CWnd* pParent = nullptr);
  /// 0: parameter block into the controls; 1: controls into the block, each value stored as soon as
  /// it is read (a bad number stops there). FALSE when a number could not be read.
  BOOL ExchangeCalPara(int store);
  BOOL OnInitDialog() override;
  /// Enables the edits that belong to a chosen radio or a checked box.
  virtual void UpdateEnabling() {}
  UINT TemplateId() const { return m_nTemplate; }
  /// F1: the page's help topic (help string formatted with the program folder) shown through
  /// HTML Help when a window lies under the cursor; then the default help processing.
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  /// Help string of the page ("%s" stands for the program folder); empty: no topic.
  CString m_strHelpTopic;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  /// Enables edit while the button is checked.
  void EnableWhileChecked(int button, int edit);
  afx_msg void OnSwitchClicked();

  UINT m_nTemplate;
  std::vector<AdvParaBinding> m_bindings;
  bool m_bStoring = false;
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};

class CDlgAdvanParaRaft : public CAdvParaExchangeDlg {
 public:
  CDlgAdvanParaRaft();
  void UpdateEnabling() override;
};
class CDlgAdvanParaBeam : public CAdvParaExchangeDlg {
 public:
  CDlgAdvanParaBeam();
};
class CDlgAdvanParaDais : public CAdvParaExchangeDlg {
 public:
  CDlgAdvanParaDais();
};
class CDlgAdvanParaPunch : public CAdvParaExchangeDlg {
 public:
  CDlgAdvanParaPunch();
};
class CDlgAdvanParaSettle : public CAdvParaExchangeDlg {
 public:
  CDlgAdvanParaSettle();
  void UpdateEnabling() override;
};
class CDlgAdvanParaOther : public CAdvParaExchangeDlg {
 public:
  CDlgAdvanParaOther();
};

/// Modal dialog with a tree of the six pages; OK stores the pages that were shown.
class CDlgAdvanParaAll : public CDllDialog {
 public:
  CDlgAdvanParaAll(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  afx_msg void OnOkButton();
  afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);

  HTREEITEM AddPage(CAdvParaExchangeDlg* page, UINT titleId);
  HTREEITEM FindPageItem(UINT templateId) const;
  void ShowPage(HTREEITEM item);
  CString GetItemPath(HTREEITEM item) const;
  /// Shows the page of the item as a selection change does.
  void SelectPageItem(HTREEITEM item);

  CDlgAdvanParaRaft m_pageRaft;
  CDlgAdvanParaBeam m_pageBeam;
  CDlgAdvanParaDais m_pageDais;
  CDlgAdvanParaPunch m_pagePunch;
  CDlgAdvanParaSettle m_pageSettle;
  CDlgAdvanParaOther m_pageOther;
  std::map<HTREEITEM, CAdvParaExchangeDlg*> m_mapItemPage;
  wchar_t m_chSeparator = L'>';
  UINT m_nFirstPage = 16051;
  /// Number of page windows created so far.
  int m_nPagesCreated = 0;

 protected:
  CTreeCtrl& Tree() const;
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};

/// The older one-page dialog of a subset of the advanced parameters.
class CDlgRaftPeijinCoff : public CAdvParaExchangeDlg {
 public:
  CDlgRaftPeijinCoff(CWnd* pParent = nullptr);
  void OnOK() override;
  void UpdateEnabling() override;
};

/// Text of a page title or caption string (15029-15035) in the host's language.
CString AdvanParaString(UINT id);

/// Command "BaseCalOptionEx": the six-page dialog, then "jcdlg.pre" whatever it returned.
void RunAdvancedParameters();
/// Command "RaftPeijinPara": the one-page dialog.
void RunRaftPeijinPara();
