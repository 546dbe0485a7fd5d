/*
 * Asks for the two tolerances, in mm, by which isolated footings are merged. RunMegerDJDlg puts
 * the stored pair into the dialog's members, the data exchange moves them to and from the edits
 * and checks the range, and on OK the members go to the settings and to the caller. The
 * constructor registers the template, so a caller has nothing to prepare before the window opens.
 */
#include "dlg/V_Dlg_MegerDJ.h"

#include "dlg/DlgTextValues.h"
#include "entities/EntityUtilities.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kSection = L"V_Dlg_MegerDJ";

void RegisterMegerDJTemplate() {
  const bool en = QGetLanguageCode() == 1;
  using W = V_Dlg_MegerDJ;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Single base merging" : L"独基归并";
  t.items = {{IDC_STATIC, ui::CtlKind::Static, en ? L"Merge length unit:(mm)" : L"归并长度单位：（mm）", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Base plane length=" : L"基础平面边长≤", 0},
             {W::kSide, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Base total height=" : L"基础总高度≤", 0},
             {W::kHeight, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static,
              en ? L"*Note: 3 step single base, beam type single base is not involved in merging"
                 : L"*注：三阶独基，与基础梁式独基不参与归并",
              0},
             {IDC_STATIC, ui::CtlKind::Static,
              en ? L"compare each step, and second step must be same in conical single base"
                 : L"锥形独基每阶都参与比较,且第二阶边长必须完全相等",
              0},
             {IDC_STATIC, ui::CtlKind::Static,
              en ? L"rank independent base is only compared with first step and other step take largest"
                 : L"阶形独基只比较第一阶，其它阶取大",
              0},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_MegerDJ::V_Dlg_MegerDJ(CWnd* pParent) : CDialog(IDD, pParent) { RegisterMegerDJTemplate(); }

void V_Dlg_MegerDJ::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSide, m_nSideTol);
  // Each range check has to follow the exchange of its own control directly, because a refused
  // value sends the focus back to the control exchanged last.
  DDV_MinMaxInt(pDX, m_nSideTol, 50, 500);
  DDX_Text(pDX, kHeight, m_nHeightTol);
  DDV_MinMaxInt(pDX, m_nHeightTol, 50, 500);
}

bool RunMegerDJDlg(int& sideTolerance, int& heightTolerance) {
  V_Dlg_MegerDJ dlg(nullptr);
  std::vector<std::wstring> fields;
  SplitString(ReadSetting(kSection, L"VALUE", L"100,100").GetString(), L',', fields);
  // A short list keeps the defaults for its missing fields.
  if (fields.size() > 0) dlg.m_nSideTol = static_cast<int>(_wtol(fields[0].c_str()));
  // The stored fields are taken without a range check here. A stored "80" gives a side tolerance
  // of 80 and leaves the height at 100.
  if (fields.size() > 1) dlg.m_nHeightTol = static_cast<int>(_wtof(fields[1].c_str()));
  // Leaving here keeps both of the caller's variables as they were.
  if (dlg.DoModal() != IDOK) return false;
  CString text;
  // Side first, then height: the order in which the fields are read above.
  text.Format(L"%d,%d", dlg.m_nSideTol, dlg.m_nHeightTol);
  WriteSetting(kSection, L"VALUE", text);
  sideTolerance = dlg.m_nSideTol;
  heightTolerance = dlg.m_nHeightTol;
  return true;
}
