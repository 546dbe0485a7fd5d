#pragma once
// Display settings: a tab control with the page "构件" (the member kinds whose layers are shown)
// and the page "截面信息" (the member kinds whose section labels are drawn).
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ui/CDialog.h"

/// Page "构件" (template 3088): 13 boxes, the hidden "圈梁" (3012) among them.
class V_Dlg_ShowGJ : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3088;
  static constexpr int kBoxes = 13;
  /// Box ids in the order of the values: 独基, 地基梁, 筏板, 防水板, 承台, 非承台桩, 柱, 拉梁, 条基,
  /// 圈梁 (hidden), 节点, 网格, 墙.
  static constexpr int kBoxIds[kBoxes] = {3106, 3005, 3006, 3015, 3007, 3008, 3009, 3010, 3011, 3012, 3157, 3013, 3014};
  static constexpr int kRingBeam = 3012, kSelectAll = 3046, kInvert = 3047;

  V_Dlg_ShowGJ();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnSelectAll();
  afx_msg void OnInvert();

  int m_values[kBoxes];

 protected:
  DECLARE_MESSAGE_MAP()
};

/// Page "截面信息" (template 3110): eight boxes, one per switch of g_SectionLabelSwitches; the
/// raft's box (3006) and a "圈梁" box (3012) are hidden.
class V_Dlg_ShowSection : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3110;
  static constexpr int kBoxes = 8;
  /// Box of each switch, in the order of g_SectionLabelSwitches: 独基, 地基梁, 筏板 (hidden), 承台,
  /// 非承台桩, 柱墩, 拉梁, 条基.
  static constexpr int kBoxIds[kBoxes] = {3106, 3005, 3006, 3007, 3008, 3009, 3010, 3011};
  static constexpr int kRingBeam = 3012, kSelectAll = 3046, kInvert = 3047;

  V_Dlg_ShowSection();
  BOOL OnInitDialog() override;
  afx_msg void OnSelectAll();
  afx_msg void OnInvert();

 protected:
  DECLARE_MESSAGE_MAP()
};

/// "显示设置" (template 3087, tab control 3045).
class V_Dlg_Show_Setting : public CDialog {
 public:
  static constexpr UINT IDD = 3087;
  static constexpr int kTabs = 3045;
  static constexpr int kBoxes = V_Dlg_ShowGJ::kBoxes;

  explicit V_Dlg_Show_Setting(CWnd* pParent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override { return ShowSettingInit(); }
  void OnOK() override { ShowSettingOk(); }

  /// Both pages into the tab control, the layer switches into the first, the first page shown.
  BOOL ShowSettingInit();
  /// The first page's boxes become the layer switches (the dialog stays open when its exchange
  /// fails), the second page's the section-label switches; then IDOK.
  void ShowSettingOk();
  /// The eight boxes of the page "截面信息" into g_SectionLabelSwitches.
  void StoreSectionLabelSwitches();

  V_Dlg_ShowGJ* MemberPage() const;
  V_Dlg_ShowSection* SectionPage() const;

  /// Layer switches (0 or 1), in the order of V_Dlg_ShowGJ::kBoxIds; all 1 when built.
  int m_values[kBoxes];
  V_Cls_TabCtrl m_tabs;
};

/// The display dialog over the layer table: 0 cancelled (nothing changes), 1 the member layers
/// switched as the boxes say (the layer of post-cast strips with the rafts, the wall beams with the
/// hidden "圈梁" switch) and the section-label switches set.
int EditLayerDisplaySettings();
