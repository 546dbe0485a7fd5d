#pragma once
// The upper-structure load viewer "上部荷载显示" (command "dravo_show_top_load"): the loads a load
// case or combination of the analysed superstructure hands to the foundation, drawn as labels on
// the temporary layer 989 "DRAVO_TMP"; point loads yellow at their points, line loads green at the
// middle of their lines, plan cases their N only (red when negative).
#include "dlgbase/V_Dlg_Base.h"
#include "loads/UpperLoadDb.h"

#include <cstdint>
#include <memory>
#include <vector>

class QControlBar;

class V_Dlg_ShowUpLoad : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3086;
  static constexpr int kList = 3069;
  /// Load kinds of the radio group from 13031: single case, quasi-permanent, standard, basic.
  static constexpr int kCase = 13031, kQuasi = 13032, kStandard = 13033, kBasic = 13034;
  static constexpr int kTempKind = 989;
  /// The case group, the hidden label-height group with its "+" and "-" buttons and their labels.
  static constexpr int kCaseGroup = 3144, kHeightGroup = 3147, kBigger = 3145, kSmaller = 3146;
  static constexpr int kBiggerLabel = 3148, kSmallerLabel = 3149;

  explicit V_Dlg_ShowUpLoad(CWnd* pParent = nullptr);
  ~V_Dlg_ShowUpLoad() override;
  BOOL OnInitDialog() override;

  /// Fills the list for the chosen kind; shows its first entry (an empty list keeps the labels).
  void FillUpperList();
  /// Shows the loads of one list item.
  void ShowSelectedLoads(int item, int subItem);
  /// Labels drawn (tests): texts created by the last ShowSelectedLoads.
  int LabelCount() const { return m_labels; }

  int m_nLoadKind = 0;
  double m_dLabelHeight = 300.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnKindRange(UINT id);
  afx_msg void OnListClick(NMHDR* hdr, LRESULT* result);
  afx_msg void OnBigger();
  afx_msg void OnSmaller();
 public:
  /// The case group kept at the bottom left with its buttons, the hidden height group at the
  /// bottom right, the list above them (the panel fills its bar).
  afx_msg void OnSize(UINT nType, int cx, int cy);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  int DrawPointLoads(bool planCase);
  int DrawLineLoads(bool planCase);

  std::unique_ptr<UpperLoadDb> m_db;
  std::vector<UpperLoadName> m_names[4];
  std::vector<double> m_px, m_py, m_angle, m_pValues;
  std::vector<double> m_x1, m_y1, m_x2, m_y2, m_lValues;
  int m_labels = 0;
  bool m_editing = false;
};

/// Opens the viewer in its bar (closing one already open); the model database is brought up to
/// date first. Returns what QAdjustFloatWnd returns.
int OpenUpperLoadPanel();
/// Closes the viewer's bar when it is open; 1.
int CloseUpperLoadPanel();
/// Close handler of the load editing panel's and the viewer's bars: each bar that exists is
/// destroyed and forgotten; when the editor's existed "dravo_null" ends a waiting pick. 1.
int CloseLoadPanels();
/// The command "dravo_show_top_load".
void ShowTopLoadCommand();

/// The label of one load (values Vx, Vy, N, Mx, My): in a plan case N alone as "%0.1f" when
/// |N| > 0.001, red when negative; otherwise the five values "%0.1f" one above the other when one
/// of them reaches 0.1 in magnitude, in the positive colour. False: no label.
bool UpperLoadLabelText(const double* values, bool planCase, std::uint32_t positive, CString& text, std::uint32_t& colour);
/// A point load's angle (radians) less 3.14 while it exceeds 3.14.
double FoldPointLoadAngle(double angle);

/// The bars of the two load panels (null when closed).
extern QControlBar* g_pLoadEditorBar;
extern QControlBar* g_pUpperLoadBar;
/// The viewer's dialog while it is open (null otherwise).
V_Dlg_ShowUpLoad* GetUpperLoadViewer();
