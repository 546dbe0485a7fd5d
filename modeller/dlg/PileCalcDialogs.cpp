#include "dlg/PileCalcDialogs.h"

#include "hostapi/VezaHost.h"
#include "ui/Controls.h"

namespace {

void RegisterPileNumsTemplate() {
  using ui::CtlKind;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = CDlgCalPileNums::IDD;
  t.caption = en ? L"Pile Num Graph" : L"桩数量图";
  t.cx = 137;
  t.cy = 63;
  t.items = {{IDC_STATIC, CtlKind::Button, en ? L"Type" : L"计算类型", BS_GROUPBOX},
             {CDlgCalPileNums::kPush, CtlKind::Button, en ? L"Push" : L"抗压", BS_AUTORADIOBUTTON | WS_GROUP},
             {CDlgCalPileNums::kPull, CtlKind::Button, en ? L"Pull" : L"抗拔", BS_AUTORADIOBUTTON},
             {IDOK, CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON | WS_GROUP},
             {IDCANCEL, CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

CDlgCalPileNums::CDlgCalPileNums(CWnd* pParent) : CDialog(IDD, pParent) { RegisterPileNumsTemplate(); }

void CDlgCalPileNums::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, kPush, m_nType);
}

bool ShowPileChangeKDialog(V_qelAppRaft*) { return false; }
