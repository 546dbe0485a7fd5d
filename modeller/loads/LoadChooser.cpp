/*
 * Shows the load combinations of one kind in a list and hands back the index of the one picked.
 * Opening the dialog reads the names of all kinds into m_names; switching a radio button then only
 * refills the list from that memory. The choice travels as item data, from FillComboList to OnOK,
 * and reaches the caller in m_nChosen.
 */
#include "loads/LoadChooser.h"

#include "entities/EntityServices.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "winapi/WinUser.h"
#include "dlgbase/V_Dlg_Base.h"

namespace {

// Runs in each constructor, so the texts follow the language set when the dialog object is made.
void RegisterChooserTemplate() {
  const bool en = QGetLanguageCode() == 1;
  using D = V_Dlg_SelOneZhuHe;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.cx = 394;
  t.cy = 246;
  t.caption = en ? L"Select combination" : L"选择组合";
  // Only the first radio button opens a group, which makes the three exclude each other and lets
  // DDX_Radio number them 0 to 2.
  auto radio = [](int id, const wchar_t* text, bool group) {
    return ui::DialogItem{id, ui::CtlKind::Button, text, static_cast<DWORD>(BS_AUTORADIOBUTTON | (group ? WS_GROUP : 0))};
  };
  t.items = {{D::kList, ui::CtlKind::ListCtrl, L"", LVS_REPORT | LVS_SINGLESEL},
             radio(D::kQuasi, en ? L"Quasi permanent combination" : L"准永久组合", true),
             radio(D::kStandard, en ? L"Standard combination" : L"标准组合", false),
             radio(D::kBasic, en ? L"Basic combination" : L"基本组合", false),
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", BS_PUSHBUTTON}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_SelOneZhuHe, CDialog)
  ON_BN_CLICKED(V_Dlg_SelOneZhuHe::kQuasi, &V_Dlg_SelOneZhuHe::OnKind)
  ON_BN_CLICKED(V_Dlg_SelOneZhuHe::kStandard, &V_Dlg_SelOneZhuHe::OnKind)
  ON_BN_CLICKED(V_Dlg_SelOneZhuHe::kBasic, &V_Dlg_SelOneZhuHe::OnKind)
END_MESSAGE_MAP()

V_Dlg_SelOneZhuHe::V_Dlg_SelOneZhuHe() : CDialog(IDD, nullptr) {
  RegisterChooserTemplate();
}

V_Dlg_SelOneZhuHe::~V_Dlg_SelOneZhuHe() = default;

void V_Dlg_SelOneZhuHe::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, kQuasi, m_nKind);
}

BOOL V_Dlg_SelOneZhuHe::OnInitDialog() {
  // The base call sets the radio buttons from m_nKind. It has to come first, because FillComboList
  // reads the kind back from them.
  CDialog::OnInitDialog();
  // OpenLoadDB as the dialog opens (not when it is only made, as a listing does), CloseLoadDB at the end.
  if (!m_db) m_db = std::make_unique<UpperLoadDb>();
  m_db->FillLoadNames(m_names);
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  CRect rc;
  list->GetClientRect(&rc);
  list->InsertColumn(0, L"            荷载工况", LVCFMT_LEFT, rc.Width());
  FillComboList();
  if (list->GetItemCount() > 0) SelectListItem(list, 0);
  return TRUE;
}

void V_Dlg_SelOneZhuHe::FillComboList() {
  if (!UpdateData(TRUE)) return;
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  list->DeleteAllItems();
  static constexpr int kListOfKind[3] = {3, 2, 1};  // quasi-permanent, standard, basic
  // The kinds are stored in another order than the buttons: standard is button 1 but list 2. A
  // kind outside 0 to 2, such as -1 with no button checked, falls back to the quasi-permanent
  // list.
  const std::vector<UpperLoadName>& names = m_names[kListOfKind[m_nKind >= 0 && m_nKind < 3 ? m_nKind : 0]];
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int item = list->InsertItem(static_cast<int>(i), names[i].name);
    // The combination's own index may differ from its row, so it is attached to the item for OnOK
    // to read.
    list->SetItemData(item, static_cast<DWORD_PTR>(names[i].index));
  }
}

void V_Dlg_SelOneZhuHe::OnKind() { FillComboList(); }

// Both refusals return before EndDialog, leaving the dialog open and m_nChosen unchanged. The
// second one is reached after a change of kind, since refilling leaves no row selected.
void V_Dlg_SelOneZhuHe::OnOK() {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  if (list->GetItemCount() == 0) {
    MessageBoxW(m_hWnd, Say(L"没有荷载组合数据不能进行计算！讲先进行荷载组合设置。", L"Without load combinations nothing can be calculated! Set the load combinations first."), Say(L"荷载组合数据没有找到", L"No load combinations"), MB_ICONEXCLAMATION);
    return;
  }
  const int item = GetListFirstSelected(list);
  if (item < 0) {
    MessageBoxW(m_hWnd, Say(L"没有选择荷载组合！", L"No load combination chosen!"), Say(L"荷载组合", L"Load combinations"), MB_ICONEXCLAMATION);
    return;
  }
  m_nChosen = static_cast<int>(list->GetItemData(item));
  EndDialog(IDOK);
}
