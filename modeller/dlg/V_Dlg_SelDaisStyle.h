#pragma once
// The pile-cap type dialog "选择承台类型": one of the seventeen standard pile arrangements, the pile
// spacing and the distance from a pile centre to the cap edge.
#include "ui/CDialog.h"
#include "ui/CImageList.h"

class V_Dlg_SelDaisStyle : public CDialog {
 public:
  static constexpr int kStyleCount = 17;
  V_Dlg_SelDaisStyle();
  /// The arrangement's name "%d 桩承台布置 %d" (pile count, variant).
  static CString GetStyleName(int index);

  int m_nStyle = -1;            ///< chosen arrangement 0-16 after OK
  long m_lPileSpaceDis = 1500;  ///< pile spacing, mm (100 to 10000)
  long m_lPileSideDis = 750;    ///< pile centre to cap edge, mm (0 to 5000)
  /// The arrangements' pictures, image i for item i (bitmap 3041, 64 × 64 each, white clear).
  CImageList m_images;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};
