#pragma once
// The results panel "校验": the issues of the last "优化+检查" in a property grid grouped by check;
// a click on an issue highlights its members and zooms to them.
#include "dlgbase/V_Dlg_Base.h"
#include "checks/clsVerifyBase.h"
#include "ui/CMFCPropertyGridCtrl.h"

class QControlBar;

class V_Dlg_VerifyIndex : public V_ChildDlg_Base {
 public:
  enum : int { IDD = 3144, kFrame = 3042 };
  V_Dlg_VerifyIndex();
  /// Empties g_CheckIssues.
  ~V_Dlg_VerifyIndex() override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  /// The grid over the frame static: no header, description area, categorised; then FillResults.
  void InitResultGrid();
  /// One group per run of consecutive issues of one kind (named after the run's first category),
  /// one row per issue whose members are still in the drawing; the issues of deleted members go.
  void FillResults();
  /// The issue of the row: the temporary drawing cleared, its members highlighted and zoomed to.
  /// An issue whose member was deleted since is dropped and the grid filled again.
  void OnShowResult(WPARAM wParam, CMFCPropertyGridProperty* property);
  void OnSize(UINT type, int cx, int cy);
  /// Light colours on a display of 16 bits per pixel or more, the old high-contrast set below.
  void SetGridColors();
  /// The default GUI font at the height, weight and slant of the system's menu font.
  void SetGridFont();

  CMFCPropertyGridCtrl m_grid;
  CFont m_font;
};

/// Opens the docked panel with g_CheckIssues.
void OpenResultsPanel();
/// Closes the panel when it is open (its clean-up runs in OnResultsPanelClose).
void CloseResultsPanel();
/// The bar's close handler: the panel deleted (the issues with it), the bar destroyed. 1.
int OnResultsPanelClose();
/// The open panel, or null.
V_Dlg_VerifyIndex* GetResultsPanel();
