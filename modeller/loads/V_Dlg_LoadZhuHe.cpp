/*
 * Lets the user choose the source of loads and the factors for combining them, and writes the
 * choice back into a LoadZhuHeDialogValues. RunLoadZhuHeDialog copies the values into
 * V_Dlg_LoadZhuHe, runs it, and copies them back only on OK. Part of the state goes through
 * DoDataExchange; the load kind boxes and the storey factors are set and read by hand in
 * OnInitDialog and OnOK. The custom loads have a second dialog, which works on copies of the
 * comma-separated flags and the names separated by '$'. The dialog function is handed over by
 * SetLoadZhuHeDialog during static initialisation.
 */
#include "loads/V_Dlg_LoadZhuHe.h"

#include "dlgbase/CheckInputRange.h"
#include "entities/EntityUtilities.h"
#include "hostapi/VezaHost.h"
#include "loads/LoadSources.h"
#include "session/ModellerGlobals.h"
#include "session/ShellFiles.h"
#include "ui/Controls.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"
#include "dlgbase/V_Dlg_Base.h"

#include <cwchar>
#include <iterator>

namespace {

// Registers the templates of both dialogs; each constructor calls it, so either dialog can be made
// on its own and takes its texts in the current language.
void RegisterLoadZhuHeTemplates() {
  const bool en = QGetLanguageCode() == 1;
  using D = V_Dlg_LoadZhuHe;
  auto edit = [](int id) { return ui::DialogItem{id, ui::CtlKind::Edit, L"", 0}; };
  auto box = [](int id, const wchar_t* text) { return ui::DialogItem{id, ui::CtlKind::Button, text, BS_AUTOCHECKBOX}; };
  auto label = [](int id, const wchar_t* text) { return ui::DialogItem{id, ui::CtlKind::Static, text, 0}; };
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.cx = 497;
  t.cy = 267;
  t.caption = en ? L"enter load combination parameters" : L"请输入荷载组合参数";
  t.items = {box(D::kGB50068, en ? L"Apply to«Unified Standard for Reliability Design of Building Structures»(GB50068)"
                                 : L"执行《建筑结构可靠性设计统一标准》(GB50068)")};
  // The factors, each after its label (kFactorEdits order).
  const wchar_t* const factorLabels[13][2] = {
      {L"由永久荷载效应控制永久荷载分项系数：", L"permanent load factor, permanent load effects govern:"},
      {L"由可变荷载效应控制永久荷载分项系数：", L"permanent load factor, variable load effects govern:"},
      {L"可变荷载分项系数：", L"variable load factor:"},
      {L"活荷载组合值系数：", L"combination factor of live load:"},
      {L"活荷载准永久值系数：", L"quasi-permanent factor of live load:"},
      {L"风荷载组合值系数：", L"combination factor of wind load:"},
      {L"地震作用组合风荷载组合系数：", L"wind factor combined with earthquake:"},
      {L"活荷载重力代表值组合系数：", L"factor of live load gravity:"},
      {L"水平地震作用分项系数：", L"factor of horizontal earthquake:"},
      {L"竖向地震作用分项系数：", L"factor of vertical earthquake:"},
      {L"吊车荷载组合值系数：", L"factor of crane load:"},
      {L"吊车荷载准永久值系数：", L"quasi-permanent factor of crane load:"},
      {L"重力荷载分项系数：", L"Gravity load factor:"}};
  for (std::size_t k = 0; k < std::size(D::kFactorEdits); ++k) {
    t.items.push_back(label(IDC_STATIC, factorLabels[k][en ? 1 : 0]));
    t.items.push_back(edit(D::kFactorEdits[k]));
  }
  // WS_GROUP starts the group, so the three source buttons read as 0, 1 and 2 in m_nSource: plan
  // values, own analysis, TARVO.
  t.items.push_back({D::kPlan, ui::CtlKind::Button, en ? L"Standard value of plane" : L"平面恒活标准值",
                     static_cast<DWORD>(BS_AUTORADIOBUTTON | WS_GROUP)});
  t.items.push_back({D::kOwn, ui::CtlKind::Button, en ? L"QEL-A Result" : L"QEL-A计算荷载", BS_AUTORADIOBUTTON});
  t.items.push_back({D::kTarvo, ui::CtlKind::Button, en ? L"TARVO result" : L"TARVO计算荷载", BS_AUTORADIOBUTTON});
  const wchar_t* kinds[5] = {en ? L"dead and live" : L"计算恒活标准值", en ? L"wind" : L"风荷载标准值",
                             en ? L"earthquake" : L"地震荷载标准值", en ? L"civil defence" : L"人防荷载标准值",
                             en ? L"crane load" : L"吊车荷载标准值"};
  for (int k = 0; k < 5; ++k) t.items.push_back(box(D::kKindBoxes[k], kinds[k]));
  t.items.push_back(box(D::kTopRF, en ? L"no top-slab civil defence" : L"不考虑顶板人防"));
  t.items.push_back(box(D::kCustomBox, en ? L"Custom load" : L"自定义荷载"));
  t.items.push_back({D::kMoment, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST});
  t.items.push_back(box(D::kStorey, en ? L"reduce live load by floors" : L"自动按楼层折减活荷载"));
  t.items.push_back(label(3102, en ? L"reduce factor by floors:" : L"活荷载按楼层折减系数："));
  t.items.push_back(edit(D::kLiveFactor));
  t.items.push_back(label(3196, en ? L"floor number" : L"基础以上层数"));
  t.items.push_back(label(3108, en ? L"reduce factor" : L"折减系数"));
  const wchar_t* storeys[6] = {L"1", L"2-3", L"4-5", L"6-8", L"9-20", en ? L"20 more" : L"20层以上"};
  for (int k = 0; k < 6; ++k) {
    t.items.push_back(label(3197 + k, storeys[k]));
    t.items.push_back(edit(D::kStoreyEdits[k]));
  }
  t.items.push_back({D::kCustom, ui::CtlKind::Button, en ? L"soil pressure, water pressure, custom load" : L"土压力,水压力,自定义荷载",
                     BS_PUSHBUTTON});
  t.items.push_back({IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON});
  t.items.push_back({IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", BS_PUSHBUTTON});
  ui::RegisterDialogTemplate(t);

  using C = V_Dlg_LoadZhuHe_Custom;
  ui::DialogTemplate c;
  c.id = C::IDD;
  c.cx = 257;
  c.cy = 320;
  c.caption = en ? L"Custom load" : L"自定义荷载";
  c.items = {label(-1, en ? L"select custom dead load" : L"选择自定义恒载加到计算恒载"),
             {C::kDeadGrid, ui::CtlKind::Grid, L"", 0},
             label(-1, en ? L"select custom live load" : L"选择自定义活载加到计算活载"),
             {C::kLiveGrid, ui::CtlKind::Grid, L"", 0},
             box(C::kSoil, en ? L"soil pressure as dead load" : L"挡土墙土压力加到计算恒载"),
             box(C::kWater, en ? L"water pressure as live load" : L"挡土墙水压力加到计算活载"),
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", BS_PUSHBUTTON}};
  ui::RegisterDialogTemplate(c);
}

// Both ends are included: 1 to 5 tests five flags and leaves out index 0.
bool AnyOf(const int* flags, int from, int to) {
  for (int i = from; i <= to; ++i)
    if (flags[i] != 0) return true;
  return false;
}

}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_LoadZhuHe, CDialog)
  ON_BN_CLICKED(V_Dlg_LoadZhuHe::kPlan, &V_Dlg_LoadZhuHe::OnPlan)
  ON_BN_CLICKED(V_Dlg_LoadZhuHe::kOwn, &V_Dlg_LoadZhuHe::OnOwn)
  ON_BN_CLICKED(V_Dlg_LoadZhuHe::kTarvo, &V_Dlg_LoadZhuHe::OnTarvo)
  ON_BN_CLICKED(V_Dlg_LoadZhuHe::kStorey, &V_Dlg_LoadZhuHe::OnStorey)
  ON_BN_CLICKED(V_Dlg_LoadZhuHe::kRF, &V_Dlg_LoadZhuHe::OnRF)
  ON_BN_CLICKED(V_Dlg_LoadZhuHe::kGB50068, &V_Dlg_LoadZhuHe::OnGB50068)
  ON_BN_CLICKED(V_Dlg_LoadZhuHe::kCustom, &V_Dlg_LoadZhuHe::OnCustom)
END_MESSAGE_MAP()

V_Dlg_LoadZhuHe::V_Dlg_LoadZhuHe() : CDialog(IDD, nullptr) { RegisterLoadZhuHeTemplates(); }

// The kind boxes, kCustomBox and the six storey edits are left out on purpose of this exchange:
// their state depends on the source or on the storey switch, and OnOK reads them itself.
void V_Dlg_LoadZhuHe::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, kGB50068, m_nGB50068);
  for (int i = 0; i < 13; ++i) DDX_Text(pDX, kFactorEdits[i], m_dFactors[i]);
  DDX_Radio(pDX, kPlan, m_nSource);
  DDX_Check(pDX, kStorey, m_nStorey);
  DDX_Text(pDX, kLiveFactor, m_dLiveFactor);
  // MFC applies a DDV check to the control exchanged just before it, so this line has to stay
  // right after the live factor's DDX_Text. A value outside 0 to 1.01 makes UpdateData fail and
  // keeps the dialog open.
  DDV_MinMaxDouble(pDX, m_dLiveFactor, 0.0, 1.01);
  DDX_CBIndex(pDX, kMoment, m_nMoment);
  DDX_Check(pDX, kTopRF, m_nTopRF);
}

BOOL V_Dlg_LoadZhuHe::OnInitDialog() {
  auto* moment = static_cast<CComboBox*>(GetDlgItem(kMoment));
  const bool en = QGetLanguageCode() == 1;
  for (const wchar_t* item :
       {en ? L"1.0 not magnified" : L"1.0不放大", en ? L"1.7 frames of seismic grade 1" : L"1.7适用一级框架",
        en ? L"1.5 frames of seismic grade 2" : L"1.5适用二级框架",
        en ? L"1.3 frames of seismic grade 3" : L"1.3适用三级框架",
        en ? L"1.2 frames of seismic grade 4" : L"1.2适用四级框架"})
    moment->AddString(item);
  // Index 0 of the availability flags is the plan values and 1 to 5 are the load kinds. Index 6,
  // the custom loads, does not by itself make the own analysis selectable.
  const bool plan = m_nOwnAvailable[0] != 0, own = AnyOf(m_nOwnAvailable, 1, 5), tarvo = AnyOf(m_nTarvoAvailable, 1, 5);
  // Also before the base call, so the radio buttons show the corrected source. If own results are
  // chosen but absent, the plan values take over, then TARVO; -1 leaves no button set and OnOK
  // refuses it.
  if (m_nSource == 1 && !own) m_nSource = plan ? 0 : tarvo ? 2 : -1;
  CDialog::OnInitDialog();
  GetDlgItem(kPlan)->EnableWindow(plan);
  GetDlgItem(kOwn)->EnableWindow(own);
  GetDlgItem(kTarvo)->EnableWindow(tarvo);
  GetDlgItem(IDOK)->EnableWindow(plan || own || tarvo);
  for (int k = 0; k < 5; ++k) {
    // Kind k has its availability at k + 1. A box is ticked only if the kind was chosen before and
    // the results hold it now; for the plan source the own flags are shown.
    const bool ticked = m_nSource == 2 ? m_nTarvoAvailable[k + 1] && m_nTarvoKinds[k] : m_nOwnAvailable[k + 1] && m_nOwnKinds[k];
    CheckDlgButton(kKindBoxes[k], ticked ? BST_CHECKED : BST_UNCHECKED);
  }
  CheckDlgButton(kCustomBox, m_nSource != 2 && m_nOwnAvailable[6] && m_nOwnCustom ? BST_CHECKED : BST_UNCHECKED);
  ShowStoreyFactors();
  // Follows the ticking above because it changes ticks as well: it sets the first box for source 1
  // and clears unavailable ones for source 2.
  EnableSource(m_nSource);
  EnableStoreyTable();
  GetDlgItem(kTopRF)->EnableWindow(IsDlgButtonChecked(kRF) == BST_CHECKED);
  GetDlgItem(kCustom)->EnableWindow(m_nCustomDead || m_nCustomLive || m_nSoilHave || m_nWaterHave);
  // Of these two controls exactly one is enabled, by the GB50068 switch; OnGB50068 flips them the
  // same way on a click.
  GetDlgItem(1262)->EnableWindow(m_nGB50068 == 0);
  GetDlgItem(3502)->EnableWindow(m_nGB50068 != 0);
  return TRUE;
}

// Called at start-up and on each click of a source button. Source 0 locks the boxes but leaves
// their ticks, so they are still there when the user goes back. A source of -1 changes nothing.
void V_Dlg_LoadZhuHe::EnableSource(int source) {
  if (source == 0) {
    for (int id : kKindBoxes) GetDlgItem(id)->EnableWindow(FALSE);
    GetDlgItem(kCustomBox)->EnableWindow(FALSE);
  } else if (source == 1) {
    for (int k = 0; k < 5; ++k) GetDlgItem(kKindBoxes[k])->EnableWindow(m_nOwnAvailable[k + 1] != 0);
    GetDlgItem(kCustomBox)->EnableWindow(m_nOwnAvailable[6] != 0);
    // The first kind is always part of this source; OnOK ticks it again before reading the boxes.
    CheckDlgButton(kKindBoxes[0], BST_CHECKED);
  } else if (source == 2) {
    for (int k = 0; k < 5; ++k) {
      const bool on = m_nTarvoAvailable[k + 1] != 0;
      GetDlgItem(kKindBoxes[k])->EnableWindow(on);
      if (!on) CheckDlgButton(kKindBoxes[k], BST_UNCHECKED);
    }
    GetDlgItem(kCustomBox)->EnableWindow(FALSE);
  }
}

// The table of factors by storey and the single live factor exclude each other: one is enabled
// while the other is locked. A locked live factor is still read and range-checked by
// DoDataExchange.
void V_Dlg_LoadZhuHe::EnableStoreyTable() {
  const BOOL on = IsDlgButtonChecked(kStorey) == BST_CHECKED;
  for (int id : kStoreyEdits) GetDlgItem(id)->EnableWindow(on);
  for (int id : {3196, 3108, 3197, 3198, 3199, 3200, 3201, 3202}) GetDlgItem(id)->EnableWindow(on);
  GetDlgItem(3102)->EnableWindow(!on);
  GetDlgItem(kLiveFactor)->EnableWindow(!on);
}

void V_Dlg_LoadZhuHe::ShowStoreyFactors() {
  for (int k = 0; k < 6; ++k) {
    CString text;
    // Two decimals are shown, and ReadStoreyFactors takes its values from this text, so 0.654
    // comes back as 0.65 once the table is in use.
    text.Format(L"%.2f", m_dStorey[k]);
    SetDlgItemText(kStoreyEdits[k], text);
  }
}

// Returns 1 when the values may be used and 0 when one was refused. With the storey box unticked
// the edits are not looked at and m_dStorey keeps its values.
int V_Dlg_LoadZhuHe::ReadStoreyFactors() {
  if (IsDlgButtonChecked(kStorey) != BST_CHECKED) return 1;
  double values[6] = {};
  for (int k = 0; k < 6; ++k) {
    CString text;
    GetDlgItemText(kStoreyEdits[k], text);
    wchar_t* end = nullptr;
    values[k] = std::wcstod(text.GetString(), &end);
    // An empty field, or one with anything after the number such as "0.8x", becomes 0.0. That lies
    // below the lower limit of 0.01, so the range check refuses it too.
    if (end == text.GetString() || *end != 0) values[k] = 0.0;
    if (!CheckInputRange(this, values[k], 0.01, 1.0, 5, 0.001)) {
      auto* edit = static_cast<CEdit*>(GetDlgItem(kStoreyEdits[k]));
      // Puts the cursor in the refused field with its whole text selected, ready to be typed over.
      edit->SetFocus();
      edit->SetSel(0, -1);
      return 0;
    }
  }
  // Copied only after all six have passed, so a refusal at the last one leaves m_dStorey as it
  // was.
  for (int k = 0; k < 6; ++k) m_dStorey[k] = values[k];
  return 1;
}

void V_Dlg_LoadZhuHe::OnPlan() { EnableSource(0); }
void V_Dlg_LoadZhuHe::OnOwn() { EnableSource(1); }
void V_Dlg_LoadZhuHe::OnTarvo() { EnableSource(2); }
void V_Dlg_LoadZhuHe::OnStorey() { EnableStoreyTable(); }
void V_Dlg_LoadZhuHe::OnRF() { GetDlgItem(kTopRF)->EnableWindow(IsDlgButtonChecked(kRF) == BST_CHECKED); }

void V_Dlg_LoadZhuHe::OnGB50068() {
  // The GB50068 box is the first control in DoDataExchange, so its new state arrives even if a
  // later field cannot be read. Whatever was typed in the factor edits is replaced below.
  UpdateData(TRUE);
  const bool gb = m_nGB50068 != 0;
  GetDlgItem(1262)->EnableWindow(!gb);
  GetDlgItem(3502)->EnableWindow(gb);
  // GB 50068-2018 8.2.9: permanent 1.3, variable 1.5; before it 1.2 and 1.4.
  const double defaults[13] = {1.35, gb ? 1.3 : 1.2, gb ? 1.5 : 1.4, 0.7, 0.5, 0.6, 0.2, 0.5, 1.3, 0.5, 0.7, 0.0, 1.2};
  std::copy(defaults, defaults + 13, m_dFactors);
  for (int i = 0; i < 13; ++i) {
    CString text;
    text.Format(L"%g", m_dFactors[i]);
    SetDlgItemText(kFactorEdits[i], text);
  }
}

// The second dialog works on copies, so Cancel leaves flags, counts and the soil and water choices
// untouched. The names go in but not back, as they are only shown there.
void V_Dlg_LoadZhuHe::OnCustom() {
  V_Dlg_LoadZhuHe_Custom dlg;
  dlg.m_strLiveFlags = m_strLiveFlags;
  dlg.m_strDeadFlags = m_strDeadFlags;
  dlg.m_strDeadNames = m_strDeadNames;
  dlg.m_strLiveNames = m_strLiveNames;
  dlg.m_nDeadRows = m_nCustomDead;
  dlg.m_nLiveRows = m_nCustomLive;
  dlg.m_nSoilAsDead = m_nSoilAsDead;
  dlg.m_nWaterAsLive = m_nWaterAsLive;
  if (dlg.DoModal() != IDOK) return;
  m_strLiveFlags = dlg.m_strLiveFlags;
  m_strDeadFlags = dlg.m_strDeadFlags;
  m_nCustomDead = dlg.m_nDeadRows;
  m_nCustomLive = dlg.m_nLiveRows;
  m_nSoilAsDead = dlg.m_nSoilAsDead;
  m_nWaterAsLive = dlg.m_nWaterAsLive;
}

// Each check that fails returns before EndDialog, so the dialog stays open for a correction.
// CDialog::OnOK is not called, since the exchange is already done here.
void V_Dlg_LoadZhuHe::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!ReadStoreyFactors()) return;
  auto kindsFromBoxes = [this](int* kinds) {
    for (int k = 0; k < 5; ++k) kinds[k] = IsDlgButtonChecked(kKindBoxes[k]) == BST_CHECKED ? 1 : 0;
  };
  switch (m_nSource) {
    case 0:
      // The plan values have no kinds to choose, so the kinds kept for the other two sources stay
      // as they were.
      m_nResult = 0;
      break;
    case 1:
      m_nResult = 1;
      // Ticked before the boxes are read, so entry 0 of the kinds is 1 whatever the user did; the
      // TARVO case does the same.
      CheckDlgButton(kKindBoxes[0], BST_CHECKED);
      kindsFromBoxes(m_nOwnKinds);
      m_nOwnCustom = IsDlgButtonChecked(kCustomBox) == BST_CHECKED ? 1 : 0;
      break;
    case 2:
      if (!AnyOf(m_nTarvoAvailable, 1, 4)) {
        MessageBoxW(m_hWnd, Say(L"没有发现TARVO荷载！", L"No TARVO loads found!"), Say(L"荷载组合", L"Load combinations"), MB_ICONEXCLAMATION);
        return;
      }
      CheckDlgButton(kKindBoxes[0], BST_CHECKED);
      m_nResult = 2;
      kindsFromBoxes(m_nTarvoKinds);
      break;
    // Reached with m_nSource at -1, when no source button is set.
    default:
      MessageBoxW(m_hWnd, Say(L"没有选择荷载！", L"No load chosen!"), Say(L"荷载组合", L"Load combinations"), MB_ICONEXCLAMATION);
      return;
  }
  EndDialog(IDOK);
}

// ---- custom loads -------------------------------------------------------------------------

V_Dlg_LoadZhuHe_Custom::V_Dlg_LoadZhuHe_Custom() : CDialog(IDD, nullptr) { RegisterLoadZhuHeTemplates(); }

void V_Dlg_LoadZhuHe_Custom::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kDeadGrid, m_deadGrid);
  DDX_Control(pDX, kLiveGrid, m_liveGrid);
  DDX_Check(pDX, kSoil, m_nSoilAsDead);
  DDX_Check(pDX, kWater, m_nWaterAsLive);
}

BOOL V_Dlg_LoadZhuHe_Custom::OnInitDialog() {
  // The base call runs DDX_Control, which ties the two grid members to their windows; filling them
  // has to wait for that.
  CDialog::OnInitDialog();
  // The number of rows really shown replaces the count that was passed in, and OnCustom takes it
  // over on OK.
  m_nDeadRows = FillCustomGrid(m_deadGrid, m_strDeadFlags, m_strDeadNames, false);
  m_nLiveRows = FillCustomGrid(m_liveGrid, m_strLiveFlags, m_strLiveNames, true);
  return TRUE;
}

void V_Dlg_LoadZhuHe_Custom::OnOK() {
  CollectCustomFlags(m_deadGrid, m_strDeadFlags);
  CollectCustomFlags(m_liveGrid, m_strLiveFlags);
  UpdateData(TRUE);
  EndDialog(IDOK);
}

// Builds a one-column list of tick boxes from a flag string and a name string and returns the
// number of items. Row 0 is the heading, so item i stands in row i + 1.
int FillCustomGrid(CGridCtrl& grid, const CString& flags, const CString& names, bool live) {
  std::vector<std::wstring> flagList;
  SplitString(flags.GetString(), L',', flagList);
  // The shorter list decides: three flags against four names give three rows, so each row has both
  // a name and a flag.
  const int n = std::min(static_cast<int>(flagList.size()), CountSubStrings(names.GetString(), L'$'));
  grid.SetRowCount(n + 1);
  grid.SetColumnCount(1);
  grid.SetFixedRowCount(1);
  grid.SetBkColor(RGB(255, 255, 255));
  grid.GetDefaultCell(FALSE, FALSE)->SetBackClr(RGB(255, 255, 255));
  grid.SetCompareFunction(&CGridCtrl::pfnCellNumericCompare);
  CRect rc;
  grid.GetClientRect(&rc);
  grid.SetColumnWidth(0, rc.Width());
  const bool en = QGetLanguageCode() == 1;
  grid.SetItemText(0, 0, live ? (en ? L"Live" : L"活载") : (en ? L"Dead" : L"恒载"));
  grid.SetRowHeight(0, 20);
  std::wstring all = names.GetString();
  for (int i = 0; i < n; ++i) {
    grid.SetItemText(i + 1, 0, GetSubStringByIndex(all, i, L'$').c_str());
    // The cell has to become a CGridCellCheck first, because the cast on the next line is not
    // checked at run time. Any flag that reads as a nonzero number ticks the box.
    grid.SetCellType(i + 1, 0, RUNTIME_CLASS(CGridCellCheck));
    static_cast<CGridCellCheck*>(grid.GetCell(i + 1, 0))->SetCheck(std::wcstol(flagList[i].c_str(), nullptr, 10) != 0);
    grid.SetRowHeight(i + 1, 20);
  }
  return n;
}

// The reverse of FillCustomGrid: three rows ticked, unticked, ticked give "1,0,1". A cell that is
// no tick box counts as 0, and a grid with only its heading gives an empty string.
void CollectCustomFlags(CGridCtrl& grid, CString& flags) {
  std::wstring out;
  for (int r = 1; r < grid.GetRowCount(); ++r) {
    if (r > 1) out += L",";
    auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCell(r, 0));
    out += check != nullptr && check->GetCheck() ? L"1" : L"0";
  }
  flags = out.c_str();
}

int RunLoadZhuHeDialog(LoadZhuHeDialogValues& v) {
  V_Dlg_LoadZhuHe dlg;
  // Availability: the plan values always; the load families of the own analysis and of TARVO as
  // their results hold them.
  int own[7] = {}, tarvo[7] = {};
  ReadUpperStructLoadCases(own, 7, tarvo, 7);
  dlg.m_nOwnAvailable[0] = 1;
  for (int i = 1; i <= 6; ++i) dlg.m_nOwnAvailable[i] = own[i] != 0 ? 1 : 0;
  for (int i = 1; i <= 5; ++i) dlg.m_nTarvoAvailable[i] = tarvo[i] != 0 ? 1 : 0;
  // Flag 2 means TARVO, any other nonzero flag the own analysis, and 0 the plan values.
  dlg.m_nSource = v.loadFlag == 2 ? 2 : v.loadFlag != 0 ? 1 : 0;
  for (int k = 0; k < 5; ++k) {
    dlg.m_nOwnKinds[k] = v.kinds[k];
    // Kinds are kept apart by source: v.kinds holds those of the own analysis with the custom
    // loads at index 5, v.values those of TARVO.
    dlg.m_nTarvoKinds[k] = v.values[k];
  }
  dlg.m_nOwnCustom = v.kinds[5];
  std::copy(v.factors, v.factors + 13, dlg.m_dFactors);
  // The fourteenth factor is no factor but carries the GB50068 switch in its sign: above 0 is on,
  // 0 or below is off. It is written back as 1.0 or -1.0.
  dlg.m_nGB50068 = v.factors[13] > 0 ? 1 : 0;
  dlg.m_nStorey = v.liveType;
  dlg.m_dLiveFactor = v.liveFactor;
  dlg.m_nMoment = v.columnMomentFlag;
  std::copy(v.xishu.fLiveLoad_Blp, v.xishu.fLiveLoad_Blp + 6, dlg.m_dStorey);
  const ParaNumsValues& p = v.paraNums;
  dlg.m_strDeadFlags = p.cMarkDead;
  dlg.m_strLiveFlags = p.cMarkLive;
  dlg.m_strDeadNames = p.strDead;
  dlg.m_strLiveNames = p.strLive;
  dlg.m_nCustomDead = static_cast<int>(p.numsDead);
  dlg.m_nCustomLive = static_cast<int>(p.numsLive);
  dlg.m_nSoilAsDead = static_cast<int>(p.soilUse);
  dlg.m_nWaterAsLive = static_cast<int>(p.waterUse);
  dlg.m_nSoilHave = static_cast<int>(p.soilHave);
  dlg.m_nWaterHave = static_cast<int>(p.waterHave);
  dlg.m_nTopRF = static_cast<int>(p.rfdb);
  // Nothing has been written to v up to here, so Cancel leaves the caller's values as they were.
  if (dlg.DoModal() != IDOK) return IDCANCEL;
  v.loadFlag = dlg.m_nResult;
  for (int k = 0; k < 5; ++k) {
    v.kinds[k] = dlg.m_nOwnKinds[k];
    v.values[k] = dlg.m_nTarvoKinds[k];
  }
  v.kinds[5] = dlg.m_nOwnCustom;
  std::copy(dlg.m_dFactors, dlg.m_dFactors + 13, v.factors);
  v.factors[13] = dlg.m_nGB50068 ? 1.0 : -1.0;
  v.liveType = dlg.m_nStorey;
  v.liveFactor = dlg.m_dLiveFactor;
  v.columnMomentFlag = dlg.m_nMoment;
  std::copy(dlg.m_dStorey, dlg.m_dStorey + 6, v.xishu.fLiveLoad_Blp);
  ParaNumsValues& q = v.paraNums;
  q.cMarkDead = dlg.m_strDeadFlags;
  q.cMarkLive = dlg.m_strLiveFlags;
  q.numsDead = dlg.m_nCustomDead;
  q.numsLive = dlg.m_nCustomLive;
  q.soilUse = dlg.m_nSoilAsDead;
  q.waterUse = dlg.m_nWaterAsLive;
  q.rfdb = dlg.m_nTopRF;
  return IDOK;
}

namespace {
// The settings command runs this dialog.
const bool g_loadZhuHeDialogBound = (SetLoadZhuHeDialog(&RunLoadZhuHeDialog), true);
}  // namespace
