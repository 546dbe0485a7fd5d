#pragma once
// The definition manager: the page of the floating bar "定 义 管 理" that shows the section
// definitions of seven member kinds in one tree with check boxes. Checked definitions are shown
// in the drawing, deleted, exported; the selected one is modified in its kind's dialog, listed
// and previewed; the page also runs the definition clean-up and the import. Everything the page
// changes in the model forms one undo step, open from the first change until the page goes.
#include "dlg/DefinitionBrowser.h"
#include "dlgbase/V_Dlg_Base.h"
#include "entities/DefinitionExchange.h"

#include <vector>

class QControlBar;

class V_Dlg_ImExport : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3293;
  static constexpr int kSelectAll = 3295, kImport = 3296, kExport = 3255, kShow = 3049, kDelete = 3051, kClean = 3050,
                       kModify = 3047, kLine = 3297;

  /// Last page action: select all, import, export, show, delete, clean, modify.
  enum Action { kNone = -1, kActSelectAll = 0, kActImport = 2, kActExport = 3, kActShow = 4, kActDelete = 5,
                kActClean = 6, kActModify = 7 };

  explicit V_Dlg_ImExport(CWnd* pParent = nullptr);
  /// Closes the page's undo step when it opened one.
  ~V_Dlg_ImExport() override;
  /// The tree of the model's definitions, the splitters and the property list.
  BOOL OnInitDialog() override;

  void OnSelectAll();
  void OnImport();
  void OnExport();
  void OnShow();
  void OnDelete();
  void OnClean();
  void OnModify();

  /// The tree rebuilt from the definition groups (a kind without its group gets no root).
  void RefreshTree();
  /// Root by root, depth first, the checked definitions.
  void CollectCheckedEntries(std::vector<TreeDefItem>& list) const;
  /// Current preview and definition cleared, the tree rebuilt.
  void ResetAndRefresh();
  /// The page's layout for its new client size.
  afx_msg void OnSize(UINT nType, int cx, int cy);

  V_Cls_Tree_Entity_Ex& Tree() { return m_browser.m_tree; }
  const DefinitionBrowser& Browser() const { return m_browser; }
  int GetLastAction() const { return m_nLastAction; }
  bool IsUndoOpen() const { return m_bUndoOpen != 0; }

 protected:
  afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg LRESULT OnTreeCheck(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCanvasView(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void OpenUndoStep();
  DefinitionBrowser m_browser;
  int m_nLastAction = kNone;
  int m_bUndoOpen = 0;
};

/// The manager's bar and page while the bar is open, else null.
extern QControlBar* g_pDefManagerBar;
extern V_Dlg_ImExport* g_pDefManagerPage;

/// "dravo_def_manager": opens the floating bar with its page; a bar already open is shown again
/// with its page, which takes the run's answer. Returns what QAdjustFloatWnd returns.
int OpenDefinitionManager();
/// The bar's close handler: the page (and its undo step) and the bar go, both globals cleared; 1.
int CloseDefinitionManager();
/// Command-life cleaner: closes the bar through the host when one is open; 1.
int CloseManagerOnCommandEnd(void* context);
/// "dravo_clear_all": the definition clean-up dialog, modal, without the bar.
void RunDefinitionCleanUp();
