/*
 * Offers two small dialogs that supply design values: a table of suggested subgrade moduli and a
 * list of civil-defence loads by grade. The soil dialog builds its texts, shows them in a list and
 * parses the chosen row into m_dValue, where its owner can read it. The load dialog moves its
 * values from the ini file to the members, from there to the controls, and back the same way on
 * OK. Both share one registration function and one helper that places them at the top of the
 * active view.
 */
#include "shell/DlgGradeValues.h"

#include "common/ComFunc.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "winapi/Profile.h"

namespace {

constexpr UINT kSoilKTemplate = 16011;
constexpr UINT kRfLoadTemplate = 15041;
constexpr int kSoilKList = 15080;

// The index is the grade. These captions, the English ones, m_nCheck, m_dValue and the comma lists
// in the ini file all use the same order, so inserting a grade in the middle would shift the
// meaning of stored files.
const wchar_t* const kRfGradeCaptions[CDlgRfLoadByGrade::kGrades] = {
    L"非人防", L"4级(核)", L"4B级(核)", L"5级(核)", L"5级(常规)", L"6级(核)", L"6级(常规)", L"6B级(核)"};
const wchar_t* const kRfGradeCaptionsEn[CDlgRfLoadByGrade::kGrades] = {
    L"No", L"4(Nuclear)", L"4B(Nuclear)", L"5(Nuclear)", L"5(Normal)", L"6(Nuclear)", L"6(Normal)", L"6B(Nuclear)"};

// Registers both templates together, whichever dialog is constructed first. Later constructions
// skip the work, so the captions stay in the language of that first call.
void RegisterGradeValueTemplates() {
  static const bool registered = [] {
    using ui::CtlKind;
    const bool en = QGetLanguageCode() == 1;
    ui::DialogTemplate soilK;
    soilK.id = kSoilKTemplate;
    soilK.caption = en ? L"Suggest Value of Soil Stiff" : L"基床反力系数推荐值";
    soilK.items = {{kSoilKList, CtlKind::ListCtrl, L"", LVS_REPORT},
                   {IDOK, CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON},
                   {IDCANCEL, CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
    ui::RegisterDialogTemplate(soilK);
    ui::DialogTemplate rf;
    rf.id = kRfLoadTemplate;
    rf.caption = en ? L"Set civilization load by grade" : L"按等级设置底板人防荷载";
    rf.items = {{IDC_STATIC, CtlKind::Button, en ? L"Civilization load value" : L"底板人防荷载(kPa)", BS_GROUPBOX}};
    // Control ids are computed from the grade: grade 3 has check box 15121 and edit box 15195.
    // DoDataExchange repeats this arithmetic, so both places must change together.
    for (int i = 0; i < CDlgRfLoadByGrade::kGrades; ++i) {
      rf.items.push_back({15118 + i, CtlKind::Button, en ? kRfGradeCaptionsEn[i] : kRfGradeCaptions[i], BS_AUTOCHECKBOX});
      rf.items.push_back({15192 + i, CtlKind::Edit, L"", 0});
    }
    rf.items.push_back({IDOK, CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON});
    rf.items.push_back({IDCANCEL, CtlKind::Button, en ? L"Cancel" : L"取消", 0});
    ui::RegisterDialogTemplate(rf);
    return true;
  }();
  (void)registered;
}

// Top at the active view's top, right edge `inset` pixels left of the view's right edge.
void PlaceAtViewTop(CWnd& dlg, int inset) {
  const RECT view = QGetActiveViewRect();
  CRect r;
  dlg.GetWindowRect(&r);
  // Only the size is taken from the current rectangle. With a view right edge of 1920, an inset of
  // 206 and a width of 500, the left edge becomes 1214 and the right edge 1714.
  const int w = r.Width(), h = r.Height();
  dlg.MoveWindow(view.right - inset - w, view.top, w, h);
}

CString RfLoadIniPath() {
  CString path;
  GetStatusFilePath(path);
  return path;
}

}  // namespace

// ---- CDlgSoilKDefault ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgSoilKDefault, CDllDialog)
  ON_NOTIFY(NM_DBLCLK, kSoilKList, &CDlgSoilKDefault::OnListDblClk)
END_MESSAGE_MAP()

CDlgSoilKDefault::CDlgSoilKDefault(CWnd* pParent) : CDllDialog(kSoilKTemplate, pParent) {
  RegisterGradeValueTemplates();
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

// Fills the three text arrays that FillList shows and OnOK parses. A blank first column means that
// the row continues the group named above it.
void CDlgSoilKDefault::FillTableTexts() {
  static const wchar_t* const kSoilKRows[kRows][3] = {
      {L"松软土", L"流动砂土、软化湿土、新填土", L"1000 ~ 5000"},
      {L"", L"流塑粘性土、淤泥及淤泥质土、有机质土", L"5000 ~ 10000"},
      {L"中等密实土", L"粘土及亚粘土：软塑的", L"10000 ~ 20000"},
      {L"", L"              可塑的", L"20000 ~ 40000"},
      {L"", L"轻亚粘土：软塑的", L"10000 ~ 30000"},
      {L"", L"          可塑的", L"30000 ~ 50000"},
      {L"", L"砂土：松散或稍密的", L"10000 ~ 15000"},
      {L"", L"      中密的", L"15000 ~ 25000"},
      {L"", L"      密实的", L"25000 ~ 40000"},
      {L"", L"碎石土：稍密的", L"15000 ~ 25000"},
      {L"", L"        中密的", L"25000 ~ 40000"},
      {L"", L"黄土及黄土亚粘土", L"40000 ~ 50000"},
      {L"密实土", L"硬塑粘土及粘土", L"40000 ~ 100000"},
      {L"", L"硬塑轻亚粘土", L"50000 ~ 100000"},
      {L"", L"密实碎石土", L"50000 ~ 100000"},
      {L"极密实土", L"人工压实的填亚粘土、硬粘土", L"100000 ~ 200000"},
      {L"坚硬土", L"冻土层", L"200000 ~ 1000000"},
      {L"岩石", L"软质岩石、中等风化或强风化的硬岩石", L"200000 ~ 1000000"},
      {L"", L"微风化的硬岩石", L"1000000 ~ 15000000"},
      {L"桩基", L"弱土层内的摩擦桩", L"10000 ~ 50000"},
      {L"", L"穿过弱土层达密实砂层或粘性土层的桩", L"5000 ~ 150000"},
      {L"", L"打至岩层的支承桩", L"8000000"}};
  // The English table has no value column. Row i takes its range from kSoilKRows[i][2], so both
  // tables must keep the same row order.
  static const wchar_t* const kSoilKRowsEn[kRows][2] = {
      {L"Soft soil", L"Quicksand, softened wet soil, new fill"},
      {L"", L"Fluid-plastic clayey soil, mud and muddy soil, organic soil"},
      {L"Medium dense soil", L"Clay and silty clay: soft plastic"},
      {L"", L"                     plastic"},
      {L"", L"Light silty clay: soft plastic"},
      {L"", L"                  plastic"},
      {L"", L"Sand: loose or slightly dense"},
      {L"", L"      medium dense"},
      {L"", L"      dense"},
      {L"", L"Gravelly soil: slightly dense"},
      {L"", L"               medium dense"},
      {L"", L"Loess and loessial silty clay"},
      {L"Dense soil", L"Hard plastic clay"},
      {L"", L"Hard plastic light silty clay"},
      {L"", L"Dense gravelly soil"},
      {L"Very dense soil", L"Compacted silty clay fill, hard clay"},
      {L"Hard soil", L"Frozen ground"},
      {L"Rock", L"Soft rock, moderately or highly weathered hard rock"},
      {L"", L"Slightly weathered hard rock"},
      {L"Piles", L"Friction piles in weak soil"},
      {L"", L"Piles through weak soil into dense sand or clay"},
      {L"", L"End-bearing piles driven to rock"}};
  const bool en = QGetLanguageCode() == 1;
  for (int i = 0; i < kRows; ++i) {
    m_strGeneral[i] = en ? kSoilKRowsEn[i][0] : kSoilKRows[i][0];
    m_strKind[i] = en ? kSoilKRowsEn[i][1] : kSoilKRows[i][1];
    m_strValue[i] = kSoilKRows[i][2];
  }
}

void CDlgSoilKDefault::FillList() {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kSoilKList));
  if (list == nullptr) return;
  list->DeleteAllItems();
  // DeleteColumn fails once no column is left, which ends the loop. Clearing rows and columns
  // first lets the list be filled again without doubling them.
  while (list->DeleteColumn(0)) {
  }
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  const bool en = QGetLanguageCode() == 1;
  list->InsertColumn(0, en ? L"Ground" : L"地基一般特性", LVCFMT_LEFT, 100);
  list->InsertColumn(1, en ? L"Kind of soil" : L"土的种类", LVCFMT_LEFT, 250);
  list->InsertColumn(2, L"K(kN/m3)", LVCFMT_LEFT, 150);
  for (int i = 0; i < kRows; ++i) {
    // Items are inserted at their array index and the list has no sort style, so a list row number
    // can index m_strValue directly in OnOK.
    list->InsertItem(i, m_strGeneral[i]);
    list->SetItemText(i, 1, m_strKind[i]);
    list->SetItemText(i, 2, m_strValue[i]);
  }
}

BOOL CDlgSoilKDefault::OnInitDialog() {
  PlaceAtViewTop(*this, 206);
  // The texts must exist before FillList copies them into the control.
  FillTableTexts();
  FillList();
  return TRUE;
}

int CDlgSoilKDefault::GetSelectedRow() const {
  const auto* list = static_cast<const CListCtrl*>(GetDlgItem(kSoilKList));
  if (list == nullptr) return -1;
  POSITION pos = list->GetFirstSelectedItemPosition();
  // GetNextSelectedItem returns the item at pos and moves pos on; a single call therefore gives
  // the first selected row.
  return pos != nullptr ? list->GetNextSelectedItem(pos) : -1;
}

void CDlgSoilKDefault::OnOK() {
  const int row = GetSelectedRow();
  // Without a valid selection m_dValue keeps its earlier value, 10000 by default, and the dialog
  // still closes with IDOK.
  if (row >= 0 && row < kRows) {
    int pos = 0;
    // Reading starts at position 0, so the text "10000 ~ 20000" yields 10000, and the single
    // figure "8000000" is taken as it is.
    m_dValue = ReadTxt::ReadDouble(pos, m_strValue[row]);
  }
  EndDialog(IDOK);
}

void CDlgSoilKDefault::OnListDblClk(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  // The first click of the pair has already selected the row, so OnOK finds it through
  // GetSelectedRow.
  OnOK();
}

// ---- CDlgRfLoadByGrade --------------------------------------------------------------------

CDlgRfLoadByGrade::CDlgRfLoadByGrade(CWnd* pParent) : CDllDialog(kRfLoadTemplate, pParent) {
  RegisterGradeValueTemplates();
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

void CDlgRfLoadByGrade::DoDataExchange(CDataExchange* pDX) {
  for (int i = 0; i < kGrades; ++i) {
    DDX_Check(pDX, 15118 + i, m_nCheck[i]);
    DDX_Text(pDX, 15192 + i, m_dValue[i]);
    // The range check must directly follow the DDX_Text of the same edit box, because a failed
    // check returns the focus to the control exchanged last. A load outside 0 to 1000 kPa makes
    // UpdateData(TRUE) return FALSE.
    DDV_MinMaxDouble(pDX, m_dValue[i], 0.0, 1000.0);
  }
}

void CDlgRfLoadByGrade::LoadFromIni() {
  const CString path = RfLoadIniPath();
  if (path.IsEmpty()) return;
  wchar_t buf[260] = {};
  CStringArray pieces;
  GetPrivateProfileStringW(L"RfLoadByGrade", L"RfCheck", L"", buf, 260, path);
  // A list is accepted only with exactly eight entries. With seven, the members keep their present
  // values, so no grade receives its neighbour's entry; checks and loads are judged separately.
  if (ReadTxt::GetAllSubString(buf, L',', pieces) == kGrades) {
    for (int i = 0; i < kGrades; ++i) {
      int pos = 0;
      m_nCheck[i] = ReadTxt::ReadInt(pos, pieces[i]);
    }
  }
  // The array is emptied so that the next count covers the RfValue entries alone.
  pieces.RemoveAll();
  buf[0] = 0;
  GetPrivateProfileStringW(L"RfLoadByGrade", L"RfValue", L"", buf, 260, path);
  if (ReadTxt::GetAllSubString(buf, L',', pieces) == kGrades) {
    for (int i = 0; i < kGrades; ++i) {
      int pos = 0;
      m_dValue[i] = ReadTxt::ReadDouble(pos, pieces[i]);
    }
  }
}

void CDlgRfLoadByGrade::SaveToIni() const {
  const CString path = RfLoadIniPath();
  if (path.IsEmpty()) return;
  CString checks, values, item;
  for (int i = 0; i < kGrades; ++i) {
    // The comma goes in front of each entry except the first, which gives exactly the eight pieces
    // LoadFromIni expects.
    item.Format(i == 0 ? L"%d" : L",%d", m_nCheck[i] != 0 ? 1 : 0);
    checks += item;
    // Three decimals are kept, so 12.3456 comes back as 12.346. After validation an entry has at
    // most 8 characters, as in 1000.000, so the list of about 71 characters fits the 260-character
    // read buffer.
    item.Format(i == 0 ? L"%.3f" : L",%.3f", m_dValue[i]);
    values += item;
  }
  WritePrivateProfileStringW(L"RfLoadByGrade", L"RfCheck", checks, path);
  WritePrivateProfileStringW(L"RfLoadByGrade", L"RfValue", values, path);
}

BOOL CDlgRfLoadByGrade::OnInitDialog() {
  // The file is read before UpdateData(FALSE), which copies the members into the controls; the
  // other way round the boxes would show the defaults.
  LoadFromIni();
  PlaceAtViewTop(*this, 202);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgRfLoadByGrade::OnOK() {
  // Only valid entries are remembered: an entry out of range keeps the dialog open, the file unchanged.
  if (!UpdateData(TRUE)) return;
  SaveToIni();
  EndDialog(IDOK);
}
