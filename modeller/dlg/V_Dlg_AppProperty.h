#pragma once
// The definition list of the placement commands, the page of the docked panel "基础截面列表":
// one row per definition of the member kind being placed (its number and description), the
// buttons add, modify, delete, show and clean up, and the selected definition previewed below the
// list. The placement operations place the definition of the selected row.
#include "dlg/CxSplitterWnd.h"
#include "dlg/DefinitionPreviewSet.h"
#include "dlg/EntityTreeControls.h"
#include "dlg/LoadPageControls.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlgbase/V_Dlg_Base.h"
#include "w3n/w3nUniqueID.h"

class w3nDbBlock;
class w3nDbGroup;
class V_ClsData_Def_Base;

/// List kinds of the definition list (the placement operations' modes); 9999 none.
enum DefinitionListKind : int {
  kListDJ = 0,
  kListDais = 10,
  kListPile = 20,
  kListFBeam = 30,
  kListPier = 60,
  kListLL = 61,
  kListTJ = 80,
  kListRaftY = 91,
  kListNone = 9999
};

class V_Dlg_AppProperty : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3036;
  static constexpr int kAdd = 1013, kModify = 3047, kDelete = 1014, kShow = 3049, kClean = 3050;
  static constexpr int kList = 3069, kSplitter = 3071, kCanvas = 1009, kHiddenDefault = 3046;
  /// Tool tip of the clean-up button: "清理无用的定义".
  static constexpr UINT kCleanTipString = 3126;
  /// Panel widths up to this (pixels) leave the buttons where they are.
  static constexpr int kMinLayoutWidth = 20;

  explicit V_Dlg_AppProperty(CWnd* pParent = nullptr);
  ~V_Dlg_AppProperty() override;

  /// The first selected row, -1 when none.
  int GetSelectedRow() const;
  /// The definition block of the selected row; null when none is selected or it left the drawing.
  w3nDbBlock* GetSelectedDefinition() const;
  /// The id of the selected row's definition; ERR when none.
  w3nUniqueID GetSelectedDefId() const;
  /// The definition of a row (null outside the rows or when it left the drawing).
  V_ClsData_Def_Base* GetRowDefinition(int row) const;
  int GetRowCount() const;

  /// The panel closed: no current definition; unless the shell hid it, the running pick ends;
  /// the drawing's selection cleared.
  void OnPanelClosed();
  /// Lays the page out on the panel's client size (pixels); also the page's own WM_SIZE.
  afx_msg void OnSize(UINT nType, int cx, int cy);
  /// The row's definition becomes the previewed one, shown in the kind's first view.
  void SelectRow(int row);
  /// Sets the canvas up for the current definition in the view and repaints it.
  void RefreshPreview(int view);

  afx_msg void OnAdd();
  afx_msg void OnModify();
  afx_msg void OnDelete();
  afx_msg void OnShow();
  afx_msg void OnCleanUnused();

  /// The page of the definition-list panel while its window exists, else null.
  static V_Dlg_AppProperty* Current();

  int m_nKind = kListNone;
  /// View-switcher flag given to the canvas before each repaint.
  bool m_bViewSwitcher = false;
  /// The previewed definition (not owned); null when none.
  V_ClsData_Def_Base* m_pCurDef = nullptr;
  /// The kind's preview object (one of m_previews); null before the first fill.
  V_Cls_Draw_Ent* m_pCurDraw = nullptr;
  /// Last list command: -1 none, 0 add, 1 modify, 2 delete, 3 show, 4 clean.
  int m_nLastAction = -1;
  /// 1 while the shell hides the panel by itself.
  int m_bClosingByProgram = 0;

  CMyToolTipCtrl m_toolTip;
  CySplitterWnd m_splitter;
  DefinitionPreviewSet m_previews;
  CSortMFCListCtrl m_list;
  V_Cls_CanvasStatic m_canvas;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCanvasView(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  /// Destroys the row's definition, deletes the row, selects the row now at its index (or the
  /// new last one) and numbers the rows again.
  void RemoveDefinitionRow(int row, V_ClsData_Def_Base* def);
  /// After removals: the first selected row previewed, or no current definition.
  void FollowSelectionAfterRemoval();
  bool m_bLayingOut = false;

  friend void FillDefinitionList(V_Dlg_AppProperty* dlg, int listKind);
};

/// Switches the page to a list kind and refills it from the kind's definition group; the first
/// row selected and previewed. A kind outside the list kinds is stored and nothing else changes.
void FillDefinitionList(V_Dlg_AppProperty* dlg, int listKind);
/// Member kind of a list kind (0 → 8, 10 → 32, 20 → 16, 30 → 128, 60 → 8192, 61 → 1024,
/// 80 → 4096, 91 → 0x20000); 0 for any other.
int GetMemberKind(int listKind);
/// List kind of a member kind; kListNone for a kind without a list.
int GetListKind(int memberKind);

/// The placement callbacks' entry: shows the definition-list panel (created when the host has
/// not yet) filled with the member kind's definitions; the list then takes the next dialog answer
/// of the command ("3069=#N" or "3069=NUMBER" selects a row; unanswered, the first row stays).
V_Dlg_AppProperty* ShowDefinitionList(int memberKind);
/// Destroys the definition-list panel and its page (the next ShowDefinitionList makes new ones).
void CloseDefinitionList();
