#pragma once
// The audit parameter sheet "工程校审参数设置": general parameters, design codes and clause classes,
// and nine pages of check items (a check-box tree per member kind with a clause-tip browser). The
// pages edit the settings of the current audit context in memory; Apply and OK store them.
#include "ui/CFolderTreeCtrl.h"

#include "ui/CPropertySheet.h"
#include "ui/CWebBrowser.h"

#include <string>
#include <vector>

class CAuditPropSheet : public CPropertySheet {
 public:
  CAuditPropSheet() = default;
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  BOOL IsClauseTipsShown() const { return m_bTipsShown ? TRUE : FALSE; }
  void ToggleClauseTips();
  /// Buttons in a column at the right edge and the sheet 150 pixels shorter on the first call;
  /// later calls give the saved size, 150 pixels taller when expanded.
  void LayoutSheet(bool expanded);

 private:
  CRect m_rcSaved{0, 0, 0, 0};
  bool m_bTipsShown = false;
};

/// Base of the nine check-item pages.
class DlgParaAuditPage_CheckItems : public CPropertyPage {
 public:
  /// One tree row: the check code and the position of its parent in the page's list (-1 root).
  struct Row {
    int code;
    int parent;
  };
  enum class TipRule { Plain, Raft, PrefixOnly };
  DlgParaAuditPage_CheckItems(UINT templateId, int treeId, int browserId, const wchar_t* tipPrefix,
                              std::vector<Row> rows, std::vector<int> updateAfter, TipRule rule = TipRule::Plain);

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnApply() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// The tip name of an item text by the page's rule.
  std::wstring TipName(const std::wstring& itemText) const;

  CAuditPropSheet* m_pSheet = nullptr;
  CFolderTreeCtrl m_tree;
  CWebBrowser m_browser;

 protected:
  afx_msg void OnItemSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnTreeSelChangedRange(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnTipsButton();
  afx_msg LRESULT OnCheckChanged(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void BuildItemTree();
  void StoreItemSwitches(HTREEITEM item);
  int m_treeId, m_browserId;
  std::wstring m_prefix;
  std::vector<Row> m_rows;
  std::vector<int> m_updateAfter;  // codes after which the ancestors are recomputed, in order
  TipRule m_rule;
};

class DlgParaAuditPage_Duji : public DlgParaAuditPage_CheckItems {
 public:
  DlgParaAuditPage_Duji();
};
class DlgParaAuditPage_Diliang : public DlgParaAuditPage_CheckItems {
 public:
  DlgParaAuditPage_Diliang();
};
class DlgParaAuditPage_Raft : public DlgParaAuditPage_CheckItems {
 public:
  DlgParaAuditPage_Raft();
};
class DlgParaAuditPage_Dais : public DlgParaAuditPage_CheckItems {
 public:
  DlgParaAuditPage_Dais();
};
class DlgParaAuditPage_Pile : public DlgParaAuditPage_CheckItems {
 public:
  DlgParaAuditPage_Pile();
};
class DlgParaAuditPage_Tiaoji : public DlgParaAuditPage_CheckItems {
 public:
  DlgParaAuditPage_Tiaoji();
};
class DlgParaAuditPage_Pier : public DlgParaAuditPage_CheckItems {
 public:
  DlgParaAuditPage_Pier();
};
class DlgParaAuditPage_Laliang : public DlgParaAuditPage_CheckItems {
 public:
  DlgParaAuditPage_Laliang();
};
class DlgParaAuditPage_Fsb : public DlgParaAuditPage_CheckItems {
 public:
  DlgParaAuditPage_Fsb();
};

/// Design codes (tree 1003, shown without boxes) and the clause classes 强条 / 非强条.
class DlgParaAuditPage_JcCode : public CPropertyPage {
 public:
  DlgParaAuditPage_JcCode();
  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  CPropertySheet* m_pSheet = nullptr;
  CFolderTreeCtrl m_tree;

 protected:
  afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg LRESULT OnCheckChanged(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void LoadControls();
  void SaveControls();
  void BuildCodeTree();
  void SaveCodes(HTREEITEM item);
};

/// Construction-drawing audit, foundation grade and the deformation limits.
class DlgParaAuditPage_JcParameter : public CPropertyPage {
 public:
  DlgParaAuditPage_JcParameter();
  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  void OnOK() override;
  CPropertySheet* m_pSheet = nullptr;

 protected:
  afx_msg LRESULT OnCheckChanged(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void LoadControls();
  void SaveControls();
};

/// Runs the sheet modally on the settings of the current audit context.
void ShowAuditParameterSheet();
/// The same on a sheet object of the caller's: the eleven pages added, page 1 active.
void RunAuditParameterSheet(CAuditPropSheet& sheet);
/// Registers the dialog templates of the eleven pages (done by ShowAuditParameterSheet).
void RegisterAuditPageTemplates();

/// New tree item under the parent (or as a root): the check name of the code as text, the code as
/// item data; an item with a parent gets the code's switch as check state.
HTREEITEM AddCheckItem(CTreeCtrl& tree, int code, HTREEITEM parent);
/// Expands, depth first, every item with children after its children were visited.
void ExpandAllItems(CTreeCtrl& tree, HTREEITEM item);
void SelectRootItem(CTreeCtrl& tree);
/// Folder of this library, then "\AppRes\JcCodeTips\" and the trimmed name with ".html", or
/// "default.htm" for an empty name (Windows form).
std::wstring GetClauseTipPath(const std::wstring& name);
/// Navigates the browser to the tip (the default page when useDefault); a missing file shows its
/// path followed by "不存在!" and the browser keeps its page.
void ShowClauseTip(CWebBrowser& browser, const std::wstring& name, bool useDefault);
/// The tip name of a raft item: every punching item but "单桩冲板" shares "单柱冲板".
std::wstring RaftTipName(const std::wstring& itemText);
