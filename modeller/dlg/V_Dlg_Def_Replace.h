#pragma once
// The pile-cap definition-replacement page (template 3129, 342 × 423 dialog units), the child
// dialog of the docked panel "L_Properties_ReplaceDef": on the left the cap definitions grouped
// by pile count with the placed caps under them, checked in the tree or picked in the drawing;
// on the right every cap definition, the row clicked last being the new definition, previewed
// below. "替换" moves the checked caps to it; "清理" destroys the cap definitions no member uses.
#include "dlg/CxSplitterWnd.h"
#include "dlg/EntityTreeControls.h"
#include "dlg/LoadPageControls.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw_Ent_Dais.h"
#include "dlgbase/V_Dlg_Base.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

class V_ClsData_Def_Dais;
class V_qelAppDais;
class w3nDbBlock;

class V_Dlg_Def_Replace : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3129;
  static constexpr int kTree = 3246, kList = 3069, kCanvas = 1009, kClean = 3050, kReplace = 3250, kHint = 3175;
  static constexpr int kTreeLabel = 3248, kListLabel = 3249, kBarX = 3072, kBarY = 3071;

  /// One placed cap of the tree.
  struct CapEntry {
    w3nUniqueID id;
    bool checked = false;
  };

  explicit V_Dlg_Def_Replace(CWnd* pParent = nullptr);
  ~V_Dlg_Def_Replace() override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  /// The placed caps of the tree in tree order, with their checks.
  std::vector<CapEntry> GetCapEntries() const;
  /// The caps among the objects of the working drawing's selection set (each once, in selection
  /// order) become exactly the checked caps of the tree, and exactly those are selected in the
  /// drawing; returns them. Selected objects that are no cap of the tree are ignored.
  std::vector<w3nDbBlock*> SyncWithSelection();
  /// One row per cap definition in group order ("%d" and its description, the block as the
  /// row's object); the chosen definition becomes the selected row's, and the preview follows.
  void FillDefinitionRows();
  /// Sets the canvas and the cap preview up for the chosen definition in the view and repaints.
  void RefreshPreview(int view, int switcher);
  /// "替换": every checked cap takes the selected row's definition; the page is rebuilt.
  void OnReplace();
  /// "清理": the cap definitions that no placed member uses destroyed, from the last row up.
  void OnCleanUnused();
  /// Every tree item, row and list column gone; no chosen definition, no current preview.
  void ResetPage();
  /// Layout for a new client size of the docking window.
  void OnSize(UINT nType, int cx, int cy);
  /// The docking window closes: the page reset, the drawing's selection cleared.
  void OnPanelClosed();

  afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg LRESULT OnTreeCheckToggled(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCanvasView(WPARAM wParam, LPARAM lParam);

  /// The page while one exists, else null.
  static V_Dlg_Def_Replace* Current() { return s_pCurrent; }

  V_Cls_Tree_Entity m_tree;
  CySplitterWnd m_splitterY;  // bar 3071: list above, canvas below
  CxSplitterWnd m_splitterX;  // bar 3072: tree side left, list side right
  V_Cls_CanvasStatic m_canvas;
  V_Cls_Draw_Ent_Dais m_drawDais;
  /// The new definition; not owned, null when none.
  V_ClsData_Def_Dais* m_pChosenDef = nullptr;
  /// The preview drawing the canvas shows; null after ResetPage.
  V_Cls_Draw_Ent_Dais* m_pCurPreview = nullptr;
  CMyToolTipCtrl m_toolTip;
  V_StaticWarring m_hint;
  CSortMFCListCtrl m_list;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void InsertColumns();
  /// The selected row's definition (null when none is selected) becomes the chosen one.
  void ChooseSelectedRow();
  /// The member numbers of the placed caps as temporary texts in the drawing.
  void LabelCapsInDrawing();
  /// Clears the drawing's selection and selects the caps' drawings; regenerates.
  static void ShowSelected(const std::vector<V_qelAppDais*>& caps);
  /// The caps whose leaves are checked, in the order of the cap group.
  std::vector<V_qelAppDais*> CheckedCaps() const;

  static V_Dlg_Def_Replace* s_pCurrent;
};

/// Shows the replacement panel (created when the host has not yet) with a new page in it; the
/// earlier page goes. Null when the page cannot be created.
V_Dlg_Def_Replace* ShowDefReplacePage();
/// The page closed as its panel closes it (OnPanelClosed), then destroyed (CloseParaPanels closes
/// the panel itself); returns 1.
int CloseDefReplacePage();
