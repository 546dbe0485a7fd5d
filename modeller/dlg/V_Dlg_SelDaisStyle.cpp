#include "dlg/V_Dlg_SelDaisStyle.h"

#include "ui/Controls.h"
#include "winapi/WinUser.h"

namespace {

constexpr UINT kStyleIdd = 3042;
constexpr int kStyleList = 3069;
constexpr int kSpacingEdit = 3001;
constexpr int kEdgeEdit = 3002;

// Pile count and variant of each arrangement, in list order.
constexpr int kStyles[V_Dlg_SelDaisStyle::kStyleCount][2] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 1},
                                                             {5, 1}, {5, 2}, {6, 1}, {6, 2}, {6, 3}, {7, 1},
                                                             {7, 2}, {8, 1}, {8, 2}, {8, 3}, {8, 4}};

}  // namespace

V_Dlg_SelDaisStyle::V_Dlg_SelDaisStyle() : CDialog(kStyleIdd) {
  ui::DialogTemplate t;
  t.id = kStyleIdd;
  t.caption = L"选择承台类型";
  t.items = {{kStyleList, ui::CtlKind::ListCtrl, L"", 0},
             {kSpacingEdit + 100, ui::CtlKind::Static, L"桩心间距(mm)：", 0},
             {kSpacingEdit, ui::CtlKind::Edit, L"", 0},
             {kEdgeEdit + 100, ui::CtlKind::Static, L"桩边距(mm)：", 0},
             {kEdgeEdit, ui::CtlKind::Edit, L"", 0},
             {IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, L"取消", 0}};
  ui::RegisterDialogTemplate(t);
}

CString V_Dlg_SelDaisStyle::GetStyleName(int index) {
  CString s;
  if (index >= 0 && index < kStyleCount) s.Format(L"%d 桩承台布置 %d", kStyles[index][0], kStyles[index][1]);
  return s;
}

void V_Dlg_SelDaisStyle::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSpacingEdit, m_lPileSpaceDis);
  DDV_MinMaxLong(pDX, m_lPileSpaceDis, 100, 10000);
  DDX_Text(pDX, kEdgeEdit, m_lPileSideDis);
  DDV_MinMaxLong(pDX, m_lPileSideDis, 0, 5000);
}

BOOL V_Dlg_SelDaisStyle::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kStyleList));
  for (int i = 0; i < kStyleCount; ++i) list->InsertItem(i, GetStyleName(i).GetString(), i);
  return TRUE;
}

void V_Dlg_SelDaisStyle::OnOK() {
  if (!UpdateData(TRUE)) return;
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kStyleList));
  const int selected = list->GetNextItem(-1, LVNI_SELECTED);
  if (selected < 0) {
    MessageBoxW(m_hWnd, L"请你选择承台类型！", L"承台设计", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  m_nStyle = selected;
  EndDialog(IDOK);
}
