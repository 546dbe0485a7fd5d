#include "dlg/V_Dlg_APPPILE_BEAM.h"

#include "dlg/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const wchar_t* kSection = L"AppPile_Beam";

void RegisterPileBeamTemplate() {
  using W = V_Dlg_APPPILE_BEAM;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Piles under a beam" : L"梁下布桩";
  t.items = {{W::kSingleRow, ui::CtlKind::Button, en ? L"Single row" : L"单排", BS_AUTORADIOBUTTON | WS_GROUP},
             {W::kDoubleRow, ui::CtlKind::Button, en ? L"Double row" : L"双排", BS_AUTORADIOBUTTON},
             {W::kStaggeredRows, ui::CtlKind::Button, en ? L"Staggered rows" : L"梅花双排", BS_AUTORADIOBUTTON},
             {W::kFixedSpacing, ui::CtlKind::Button, en ? L"Fixed spacing" : L"定间距", BS_AUTORADIOBUTTON | WS_GROUP},
             {W::kFixedNumber, ui::CtlKind::Button, en ? L"Fixed number" : L"定根数", BS_AUTORADIOBUTTON},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile spacing (mm)" : L"桩间距(mm)", WS_GROUP},
             {W::kSpacing, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Piles per row" : L"每排根数", 0},
             {W::kPilesPerRow, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Row spacing (mm)" : L"排距(mm)", 0},
             {W::kRowSpacing, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile length (m)" : L"桩长(m)", 0},
             {W::kLength, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile top (m)" : L"桩顶标高(m)", 0},
             {W::kTopElevation, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, L"*atuo adjust top to raft and beam", 0}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_APPPILE_BEAM::V_Dlg_APPPILE_BEAM(CWnd* pParent) : V_Dlg_Base(IDD, pParent) {
  RegisterPileBeamTemplate();
  m_rowStyle = std::clamp(_wtoi(ReadSetting(kSection, L"m_nAppStyle", L"0")), 0, 2);
  m_spacing = ReadSetting(kSection, L"m_lPileCenterDis", L"1500");
  m_rowSpacing = ReadSetting(kSection, L"m_lRowDis", L"1500");
  m_length = ReadSetting(kSection, L"m_dPileL", L"10");
  m_topElevation = ReadSetting(kSection, L"m_dTopBG", L"0");
  m_spacingMode = std::clamp(_wtoi(ReadSetting(kSection, L"m_nDisMod", L"0")), 0, 1);
  m_pilesPerRow = ReadSetting(kSection, L"m_nPileNums", L"0");
}

BOOL V_Dlg_APPPILE_BEAM::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  CheckRadioButton(kSingleRow, kStaggeredRows, kSingleRow + m_rowStyle);
  CheckRadioButton(kFixedSpacing, kFixedNumber, kFixedSpacing + m_spacingMode);
  SetDlgItemText(kSpacing, m_spacing);
  SetDlgItemText(kPilesPerRow, m_pilesPerRow);
  SetDlgItemText(kRowSpacing, m_rowSpacing);
  SetDlgItemText(kLength, m_length);
  SetDlgItemText(kTopElevation, m_topElevation);
  return TRUE;
}

void V_Dlg_APPPILE_BEAM::TakeTexts() {
  const int style = GetCheckedRadioButton(kSingleRow, kStaggeredRows);
  if (style != 0) m_rowStyle = style - kSingleRow;
  const int mode = GetCheckedRadioButton(kFixedSpacing, kFixedNumber);
  if (mode != 0) m_spacingMode = mode - kFixedSpacing;
  GetDlgItemText(kSpacing, m_spacing);
  GetDlgItemText(kPilesPerRow, m_pilesPerRow);
  GetDlgItemText(kRowSpacing, m_rowSpacing);
  GetDlgItemText(kLength, m_length);
  GetDlgItemText(kTopElevation, m_topElevation);
}

bool V_Dlg_APPPILE_BEAM::ReadValues(int& rowStyle, double& topElevation, int& spacingMode, long& spacing,
                                    int& pilesPerRow, long& rowSpacing, double& length, bool validate) {
  TakeTexts();
  rowStyle = m_rowStyle;
  spacingMode = m_spacingMode;
  if (validate) {
    const double a = WholeOrNaN(m_spacing), r = WholeOrNaN(m_rowSpacing);
    const double l = RealOrNaN(m_length), top = RealOrNaN(m_topElevation);
    if (!CheckInputRange(this, a, 10, 20000, 3, 0) || !CheckInputRange(this, r, 200, 20000, 3, 0) ||
        !CheckInputRange(this, l, 1, 200, 5, 0) || !CheckInputRange(this, top, -100, 100, 5, 0))
      return false;
    spacing = static_cast<long>(a);
    rowSpacing = static_cast<long>(r);
    length = l;
    topElevation = top;
    pilesPerRow = _wtoi(m_pilesPerRow);
    return true;
  }
  topElevation = std::clamp(_wtof(m_topElevation), -100.0, 100.0);
  spacing = std::clamp(static_cast<long>(_wtoi(m_spacing)), 10L, 20000L);
  rowSpacing = std::clamp(static_cast<long>(_wtoi(m_rowSpacing)), 200L, 20000L);
  length = std::clamp(_wtof(m_length), 1.0, 100.0);
  pilesPerRow = std::clamp(_wtoi(m_pilesPerRow), 1, 200);
  return true;
}

void V_Dlg_APPPILE_BEAM::StoreValues() {
  TakeTexts();
  const double a = WholeOrNaN(m_spacing), r = WholeOrNaN(m_rowSpacing), n = WholeOrNaN(m_pilesPerRow);
  const double l = RealOrNaN(m_length), top = RealOrNaN(m_topElevation);
  if (!Within(a, 10, 20000) || !Within(r, 200, 20000) || !Within(l, 1, 200) || !Within(top, -100, 100) || std::isnan(n))
    return;
  CString text;
  text.Format(L"%d", m_rowStyle);
  WriteSetting(kSection, L"m_nAppStyle", text);
  text.Format(L"%ld", static_cast<long>(a));
  WriteSetting(kSection, L"m_lPileCenterDis", text);
  text.Format(L"%ld", static_cast<long>(r));
  WriteSetting(kSection, L"m_lRowDis", text);
  text.Format(L"%f", l);
  WriteSetting(kSection, L"m_dPileL", text);
  text.Format(L"%f", top);
  WriteSetting(kSection, L"m_dTopBG", text);
  text.Format(L"%d", m_spacingMode);
  WriteSetting(kSection, L"m_nDisMod", text);
  text.Format(L"%d", static_cast<int>(n));
  WriteSetting(kSection, L"m_nPileNums", text);
}

bool OpenPileBeamWindow(V_Dlg_APPPILE_BEAM*& pWnd) {
  if (pWnd != nullptr) return true;
  auto* wnd = new V_Dlg_APPPILE_BEAM(CWnd::FromHandle(QGetActiveViewhWnd()));
  if (!wnd->Create(V_Dlg_APPPILE_BEAM::IDD, wnd->m_pParentWnd)) {
    delete wnd;
    return false;
  }
  wnd->ShowWindow(SW_SHOW);
  pWnd = wnd;
  return true;
}

int GetPileBeamParams(V_Dlg_APPPILE_BEAM* pWnd, int& rowStyle, double& topElevation, int& spacingMode, long& spacing,
                      int& pilesPerRow, long& rowSpacing, double& length, int bValidate) {
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return 0;
  return pWnd->ReadValues(rowStyle, topElevation, spacingMode, spacing, pilesPerRow, rowSpacing, length,
                          bValidate != 0)
             ? 1
             : 0;
}

void ClosePileBeamWindow(V_Dlg_APPPILE_BEAM*& pWnd) {
  if (pWnd == nullptr) return;
  if (pWnd->GetSafeHwnd() != nullptr) {
    pWnd->StoreValues();
    pWnd->DestroyWindow();
  }
  delete pWnd;
  pWnd = nullptr;
}
