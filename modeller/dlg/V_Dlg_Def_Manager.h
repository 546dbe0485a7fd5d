#pragma once
// The section library "截面库": the definitions read from an exchange file in a tree with check
// boxes, the selected one listed and previewed. The user drops what the import is not to take
// and confirms the checked definitions.
#include "dlg/DefinitionBrowser.h"
#include "entities/DefinitionExchange.h"
#include "ui/CDialog.h"

#include <vector>

class V_Dlg_Def_Manager : public CDialog {
 public:
  static constexpr UINT IDD = 3294;
  static constexpr int kSelectAll = 3295, kDrop = 3051;

  explicit V_Dlg_Def_Manager(CWnd* pParent = nullptr);
  /// The seven lists the library shows (not owned); set before the dialog runs.
  void SetLists(ExchangeLists& lists) { m_pLists = &lists; }
  /// The entries checked when the user pressed OK.
  const std::vector<TreeDefItem>& GetPicked() const { return m_picked; }
  V_Cls_Tree_Entity_Ex& Tree() { return m_browser.m_tree; }
  const DefinitionBrowser& Browser() const { return m_browser; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelectAll();
  /// The checked definitions dropped from the lists after one confirmation (a pile definition
  /// that a remaining cap stands on stays); the tree rebuilt, nothing checked.
  void OnDrop();

 protected:
  afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCanvasView(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void BuildTree();
  DefinitionBrowser m_browser;
  ExchangeLists* m_pLists = nullptr;
  std::vector<TreeDefItem> m_picked;
};
