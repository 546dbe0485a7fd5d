#pragma once
#include "ui/CDialog.h"

/// Display settings, page "构件": one box per member kind switching its layers on or off.
class V_Dlg_Show_Setting : public CDialog {
 public:
  static constexpr UINT IDD = 3087;
  static constexpr int kBoxes = 13;
  /// Control id of box i (0-based, in the order of the values).
  static constexpr int BoxId(int i) { return 3300 + i; }
  /// Box 10, ring beams, is hidden.
  static constexpr int kRingBeamBox = 9;

  explicit V_Dlg_Show_Setting(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  int m_values[kBoxes];
};

/// The display dialog over the layer table: 0 cancelled (nothing changes), 1 the member layers
/// switched as the boxes say (the layer of post-cast strips with the rafts).
int EditLayerDisplaySettings();
