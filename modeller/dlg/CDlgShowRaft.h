#pragma once
// The raft display bar: a floating bar listing every raft region in its own colour, each
// region's outline drawn in that colour as temporary graphics; the chosen row's region is
// outlined in white and selected.
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"
#include "w3n/w3nDbObjects.h"

class QControlBar;
class V_qelAppRaft;

/// The bar's page (template 3167): the colour list 3069 filling the bar.
class CDlgShowRaft : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3167;
  static constexpr int kList = 3069;

  CDlgShowRaft();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// The page ignores Enter and Esc.
  void OnOK() override {}
  void OnCancel() override {}

  /// One row per member of the raft group (text the region's name, colour the host's scale at
  /// n / (count + 1), owner value the region), its outline drawn in the row's colour and the
  /// region selected; a region without outline gets its row only.
  void FillRaftList();
  /// The chosen region outlined in white, the previous row's region again in its own colour,
  /// the chosen one the only selected region.
  afx_msg void OnRaftListSelChange();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  /// Selection and temporary graphics cleared, the view regenerated, the rows freed.
  afx_msg void OnDestroy();

  /// The region's outline (arcs divided) as a closed temporary polyline in the colour.
  static void DrawRaftOutline(const V_qelAppRaft& raft, COLORREF colour);

  CListBoxColorPickerST m_list;
  int m_nLastSel = -1;

 protected:
  DECLARE_MESSAGE_MAP()
};

/// A closed polyline of the points in the colour (0x00BBGGRR) on the temporary layer; nothing
/// for fewer than one point.
void DrawTempPolyline(int count, const w3nPoint3d* points, COLORREF colour);

/// "dravo_raft_show": creates the bar "筏 板 显 示 设 置" with its page, floating; CloseRaftBar
/// becomes the command-life cleaner. Returns what QAdjustFloatWnd returns.
int ShowRaftBar();
/// Command-life cleaner: asks the host to close the current bar when its window is valid.
int CloseRaftBar();
/// Close handler of the bar: page and bar deleted, both globals cleared.
int OnRaftBarClose();

/// The open bar and its page (null when none).
extern QControlBar* g_pRaftBar;
extern CDlgShowRaft* g_pRaftPage;
