/*
 * Lets the user change the pile merge length, which lives in one global variable: opening the
 * window shows it, and OK replaces it once the typed number has passed the range check.
 */
#include "dlg/V_Dlg_MergerPile.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"

// Not written to the settings by this dialog, so an accepted value lasts until the next OK or
// until the module is unloaded.
double g_dPileMergeLength = 1.0;

namespace {

void RegisterMergerPileTemplate() {
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = V_Dlg_MergerPile::IDD;
  t.caption = en ? L"merge control of pile" : L"设置桩归并长度";
  t.items = {{IDC_STATIC, ui::CtlKind::Static, en ? L"length(m):" : L"归并长度(m)：", 0},
             {V_Dlg_MergerPile::kLength, ui::CtlKind::Edit, L"", 0},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_MergerPile::V_Dlg_MergerPile(CWnd* pParent) : CDialog(IDD, pParent) { RegisterMergerPileTemplate(); }

BOOL V_Dlg_MergerPile::OnInitDialog() {
  CDialog::OnInitDialog();
  // The shortest text that reads back as the length, with at least one decimal ("1.0").
  CString text;
  // 1.0 prints as "1" and becomes "1.0" below; 2.5 stays "2.5".
  text.Format(L"%.10g", g_dPileMergeLength);
  if (text.Find(L'.') < 0 && text.Find(L'e') < 0) text += L".0";
  SetDlgItemText(kLength, text);
  return TRUE;
}

void V_Dlg_MergerPile::OnOK() {
  CString text;
  GetDlgItemText(kLength, text);
  const double length = RealOrNaN(text);
  // Returning without the base class's OnOK keeps the window open and the global unchanged.
  if (!CheckInputRange(this, length, 0.01, 50, 5, 0)) return;
  g_dPileMergeLength = length;
  CDialog::OnOK();
}

int ShowMergerPileDialog() {
  V_Dlg_MergerPile dlg(CWnd::FromHandle(QGetMainhWnd()));
  return dlg.DoModal() == IDOK ? 1 : 0;
}
