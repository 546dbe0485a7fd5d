#pragma once
// What the definition manager's page and the section library share: the definition tree (3246),
// the property list (3069, columns "内容" and "值"), the preview canvas (1009) of the definition
// selected in the tree, and the two splitters (3072 between the tree and the right side, 3071
// between the list and the canvas).
#include "dlg/CxSplitterWnd.h"
#include "dlg/DefinitionPreviewSet.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Tree_Entity_Ex.h"

class CDialog;
class CListCtrl;
class V_ClsData_Def_Base;

class DefinitionBrowser {
 public:
  static constexpr int kTree = 3246, kList = 3069, kCanvas = 1009, kTreeLabel = 3248, kInfoLabel = 3249,
                       kTreeBar = 3072, kListBar = 3071;

  /// Takes the dialog's tree and canvas, lays out the splitters and gives the list its styles and
  /// columns: "内容" two thirds of (client width − a scroll bar), "值" the rest.
  void Attach(CDialog& dialog);
  /// A tree selection: a definition leaf becomes the current definition, its preview chosen by
  /// kind, its rows listed and its plan drawn; any other item changes nothing.
  void OnSelectionChanged(HTREEITEM item);
  /// The definition's property rows, name in column 0, value in column 1.
  void FillPropertyList(const V_ClsData_Def_Base* def);
  /// The kind's preview object and its view switcher (footings, caps and piers on).
  void SelectPreview(int kind);
  /// The preview set up for the current definition in the view; nothing without a preview.
  void RefreshPreview(int view);
  /// The canvas's repaint request: the current definition drawn while the tree has a selected
  /// item (1), else 0.
  LRESULT OnCanvasDraw();
  /// Current preview, switcher, definition and kind cleared.
  void ClearCurrent();
  CListCtrl* PropertyList() const;

  V_Cls_Tree_Entity_Ex m_tree;
  V_Cls_CanvasStatic m_canvas;
  CxSplitterWnd m_treeSplitter;
  CySplitterWnd m_listSplitter;
  DefinitionPreviewSet m_previews;
  V_Cls_Draw_Ent* m_pCurDraw = nullptr;  // one of m_previews; null until a definition is selected
  V_ClsData_Def_Base* m_pCurDef = nullptr;  // not owned
  int m_nCurKind = 0;
  bool m_bViewSwitcher = false;

 private:
  CDialog* m_pDialog = nullptr;
};
