/*
 * Holds the five parameter pages of the import dialog and stores their values as comma-separated
 * lists in one settings section. ReadImportDwgSettings fills one block per page, the dialog hands
 * each block to its page before the window exists, and Get returns it once the page's input has
 * passed its checks. Every page constructor makes sure the templates are registered. On the raft
 * and pier pages a control does not map directly to a stored field, so they translate when showing
 * and again in Get.
 */
#include "import/V_Dlg_ImportGjFromDwg_Pages.h"

#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/EntityUtilities.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"

#include <cstdarg>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kSection = L"ImportDwg";

// Language code 1 selects the English text; any other code gives the Chinese one.
const wchar_t* Tr(const wchar_t* zh, const wchar_t* en) { return QGetLanguageCode() == 1 ? en : zh; }

// Fields of a stored list; those it lacks keep the defaults' values.
std::vector<std::wstring> Fields(const wchar_t* key, const wchar_t* def) {
  std::vector<std::wstring> stored, defaults;
  SplitString(ReadSetting(kSection, key, def).GetString(), L',', stored);
  SplitString(def, L',', defaults);
  // Callers index the result without checking its length, so a short list is filled up here. A
  // stored "600,-2" for the raft becomes 600, -2, 0, 0, 1 with the defaults "500,-1.5,0,0,1".
  for (std::size_t i = stored.size(); i < defaults.size(); ++i) stored.push_back(defaults[i]);
  return stored;
}
// Parsing stops at the first character that is no digit, so a capacity written as "800.000000"
// reads back as 800. Text without a leading number gives 0.
long Whole(const std::wstring& s) { return std::wcstol(s.c_str(), nullptr, 10); }
double Real(const std::wstring& s) { return std::wcstod(s.c_str(), nullptr); }

// The arguments are not checked against the format: a double needs %f and an int %d. The finished
// text has to fit into 260 characters including the terminator.
void Write(const wchar_t* key, const wchar_t* format, ...) {
  wchar_t buf[260];
  va_list args;
  va_start(args, format);
  std::vswprintf(buf, 260, format, args);
  va_end(args);
  WriteSetting(kSection, key, buf);
}

void Label(ui::DialogTemplate& t, const wchar_t* text, int id = IDC_STATIC) {
  t.items.push_back({id, ui::CtlKind::Static, text, 0});
}
void Edit(ui::DialogTemplate& t, int id, const wchar_t* label) {
  Label(t, label);
  t.items.push_back({id, ui::CtlKind::Edit, L"", 0});
}
// The first button of a set carries WS_GROUP. DDX_Radio starts counting there, so the value
// exchanged is the button's position in its group, from 0.
void Radio(ui::DialogTemplate& t, int id, const wchar_t* text, bool first) {
  t.items.push_back({id, ui::CtlKind::Button, text, DWORD(BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0))});
}
void Register(ui::DialogTemplate& t, UINT id) {
  t.id = id;
  ui::RegisterDialogTemplate(t);
}

void RegisterTemplates() {
  // The pier template is registered last, so finding it means that all five are there. A new
  // page's template has to be added before it.
  if (ui::FindDialogTemplate(V_Dlg_ImportGjFromDwg_ZD::IDD) != nullptr) return;
  {
    ui::DialogTemplate t;
    // Control ids need to be unique only within one page: 3003 is the uplift capacity here and the
    // total height on the pier page.
    Edit(t, 3001, Tr(L"竖向承载力(kN)：", L"Vertical capacity(kN):"));
    Edit(t, 3002, Tr(L"水平承载力(kN)：", L"Horizontal capacity(kN):"));
    Edit(t, 3003, Tr(L"抗拔承载力(kN)：", L"Uplift capacity(kN):"));
    Edit(t, 3094, Tr(L"桩顶标高(m)：", L"Pile top level(m):"));
    Edit(t, 3095, Tr(L"桩长(m)：", L"Pile length(m):"));
    Edit(t, 3092, Tr(L"方桩角度(°)：", L"Square pile angle(°):"));
    Label(t, Tr(L"导入后桩直径的取值范围", L"Pile diameters imported"));
    Edit(t, 3226, Tr(L"从", L"From"));
    Edit(t, 3227, Tr(L"到", L"To"));
    Register(t, V_Dlg_ImportGjFromDwg_Pile::IDD);
  }
  {
    ui::DialogTemplate t;
    Edit(t, 3061, Tr(L"承台一阶高(mm)：", L"Cap step height(mm):"));
    Edit(t, 3093, Tr(L"基底标高(m)：", L"Bottom level(m):"));
    Radio(t, 13031, Tr(L"相对于柱底", L"Relative to the column base"), true);
    Radio(t, 13032, Tr(L"相对于结构正负0", L"Relative to the structure's ±0"), false);
    Register(t, V_Dlg_ImportGjFromDwg_Dais::IDD);
  }
  {
    ui::DialogTemplate t;
    Edit(t, 3062, Tr(L"厚度(mm)", L"Thickness(mm)"));
    Edit(t, 3096, Tr(L"基底标高(m)：", L"Bottom level(m):"));
    Radio(t, 13033, Tr(L"相对于柱底", L"Relative to the column base"), true);
    Radio(t, 13034, Tr(L"相对于结构正负0", L"Relative to the structure's ±0"), false);
    Label(t, Tr(L"加厚区识别设置", L"Thickened zones"));
    // This starts a second group, separate from 13033 and 13034 above, so that each pair keeps its
    // own selection.
    Radio(t, 13031, Tr(L"自动识别加厚区与筏板", L"Tell thickened zones from rafts"), true);
    Radio(t, 13032, Tr(L"全部按筏板导入", L"Import all as rafts"), false);
    // 13035 thickens downward in either language: each English text on the button it names.
    const bool en = QGetLanguageCode() == 1;
    Radio(t, 13035, en ? L"down thickening" : L"向下加厚", true);
    Radio(t, 13036, en ? L"up thickening" : L"向上加厚", false);
    Register(t, V_Dlg_ImportGjFromDwg_Raft::IDD);
  }
  {
    ui::DialogTemplate t;
    Label(t, Tr(L"基础类型：", L"Footing type:"));
    t.items.push_back({3049, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST});
    Edit(t, 3251, Tr(L"一阶高(mm)：", L"Step 1 height(mm):"));
    Edit(t, 3252, Tr(L"二阶高(mm)：", L"Step 2 height(mm):"));
    Edit(t, 3253, Tr(L"三阶高(mm)：", L"Step 3 height(mm):"));
    Edit(t, 3093, Tr(L"基底标高(m)：", L"Bottom level(m):"));
    Radio(t, 13031, Tr(L"相对于柱底", L"Relative to the column base"), true);
    Radio(t, 13032, Tr(L"相对于结构正负0", L"Relative to the structure's ±0"), false);
    t.items.push_back({3411, ui::CtlKind::Button, Tr(L"当独基内只有一个柱(或节点)时，调整独基到柱心", L"Centre a footing on its column when it holds one column (or node)"), BS_AUTOCHECKBOX});
    Register(t, V_Dlg_ImportGjFromDwg_DJ::IDD);
  }
  {
    ui::DialogTemplate t;
    Label(t, Tr(L"柱墩方向", L"Pier direction"));
    Radio(t, 13031, Tr(L"上柱墩", L"Upper pier"), true);
    Radio(t, 13032, Tr(L"下柱墩", L"Lower pier"), false);
    Edit(t, 3003, Tr(L"总高(mm)：", L"Total height(mm):"));
    // This label has an id of its own because ShowKindValue changes its text together with the
    // meaning of box 3252.
    Label(t, Tr(L"端高(mm)：", L"End height(mm):"), 3215);
    t.items.push_back({3252, ui::CtlKind::Edit, L"", 0});
    Register(t, V_Dlg_ImportGjFromDwg_ZD::IDD);
  }
}

}  // namespace

// Positions in each list are the file format: they must match the order in WriteImportDwgSettings,
// and a new field belongs at the end, where older lists get its default.
void ReadImportDwgSettings(ImportDwgSettings& s) {
  auto f = Fields(L"pile", L"800,200,300,0,10,0,100,3000");
  s.pile.dVertical = double(Whole(f[0]));
  s.pile.dHorizontal = double(Whole(f[1]));
  s.pile.dUplift = double(Whole(f[2]));
  s.pile.dTopElevat = Real(f[3]);
  s.pile.dLength = Real(f[4]);
  s.pile.nSquareAngle = int(Whole(f[5]));
  s.pile.nMinD = int(Whole(f[6]));
  s.pile.nMaxD = int(Real(f[7]));
  f = Fields(L"dais", L"300,-1.5,0");
  s.dais.nStep1H = int(Whole(f[0]));
  s.dais.dBotElevat = Real(f[1]);
  s.dais.isBGAbs = int(Whole(f[2]));
  f = Fields(L"raft", L"500,-1.5,0,0,1");
  s.raft.nThick = int(Whole(f[0]));
  s.raft.dBotElevat = Real(f[1]);
  s.raft.isBGAbs = int(Whole(f[2]));
  s.raft.nRecognise = int(Whole(f[3]));
  s.raft.nDire = int(Whole(f[4]));
  f = Fields(L"dj", L"2,300,300,300,-1.5,0,1");
  s.dj.nType = int(Whole(f[0]));
  // The three step heights are fields 1 to 3, between the footing type in field 0 and the bottom
  // level in field 4.
  for (int i = 0; i < 3; ++i) s.dj.nStepH[i] = int(Whole(f[1 + std::size_t(i)]));
  s.dj.dBotElevat = Real(f[4]);
  s.dj.isBGAbs = int(Whole(f[5]));
  s.dj.nCentre = int(Whole(f[6]));
  // Kind, total height, end height and angle. The last two are both stored whatever the kind, so
  // switching the kind does not lose the other value.
  f = Fields(L"zd", L"0,800,0,45");
  s.zd.nKind = int(Whole(f[0]));
  s.zd.nTotalH = int(Whole(f[1]));
  s.zd.nEndH = int(Whole(f[2]));
  s.zd.nAngle = int(Whole(f[3]));
  f = Fields(L"parentdlg", L"1");
  s.dRatio = Real(f[0]);
}

void WriteImportDwgSettings(const ImportDwgSettings& s) {
  const ImportPileBlock& p = s.pile;
  // The doubles are written with six decimals, so a top level of -1.5 is stored as "-1.500000".
  Write(L"pile", L"%f,%f,%f,%f,%f,%d,%d,%d", p.dVertical, p.dHorizontal, p.dUplift, p.dTopElevat, p.dLength,
        p.nSquareAngle, p.nMinD, p.nMaxD);
  Write(L"dais", L"%d,%f,%d", s.dais.nStep1H, s.dais.dBotElevat, s.dais.isBGAbs);
  Write(L"raft", L"%d,%f,%d,%d,%d", s.raft.nThick, s.raft.dBotElevat, s.raft.isBGAbs, s.raft.nRecognise,
        s.raft.nDire);
  Write(L"dj", L"%d,%d,%d,%d,%f,%d,%d", s.dj.nType, s.dj.nStepH[0], s.dj.nStepH[1], s.dj.nStepH[2],
        s.dj.dBotElevat, s.dj.isBGAbs, s.dj.nCentre);
  Write(L"zd", L"%d,%d,%d,%d", s.zd.nKind, s.zd.nTotalH, s.zd.nEndH, s.zd.nAngle);
  Write(L"parentdlg", L"%f", s.dRatio);
}

// ---- pile page ----

V_Dlg_ImportGjFromDwg_Pile::V_Dlg_ImportGjFromDwg_Pile() : V_ChildDlg_Base(IDD, nullptr) { RegisterTemplates(); }

BOOL V_Dlg_ImportGjFromDwg_Pile::OnInitDialog() { return V_ChildDlg_Base::OnInitDialog(); }

void V_Dlg_ImportGjFromDwg_Pile::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Text(pDX, 3001, m_b.dVertical);
  // Each range check follows the exchange of its own field, so a refusal concerns the box just
  // read. The horizontal and uplift capacities accept any number.
  DDV_MinMaxDouble(pDX, m_b.dVertical, 100, 9999999999.0);
  DDX_Text(pDX, 3002, m_b.dHorizontal);
  DDX_Text(pDX, 3003, m_b.dUplift);
  DDX_Text(pDX, 3094, m_b.dTopElevat);
  DDV_MinMaxDouble(pDX, m_b.dTopElevat, -100, 100);
  DDX_Text(pDX, 3095, m_b.dLength);
  DDV_MinMaxDouble(pDX, m_b.dLength, 1, 100);
  DDX_Text(pDX, 3092, m_b.nSquareAngle);
  DDV_MinMaxInt(pDX, m_b.nSquareAngle, 0, 360);
  DDX_Text(pDX, 3226, m_b.nMinD);
  DDV_MinMaxInt(pDX, m_b.nMinD, 100, 10000);
  DDX_Text(pDX, 3227, m_b.nMaxD);
  DDV_MinMaxInt(pDX, m_b.nMaxD, 101, 50000);
}

bool V_Dlg_ImportGjFromDwg_Pile::Get(ImportPileBlock& b) {
  // A page whose window was never created has nothing to read and returns the block it was given.
  // When the input is refused, b stays untouched. The cap and footing pages work the same way.
  if (m_hWnd != nullptr && !UpdateData(TRUE)) return false;
  b = m_b;
  return true;
}

// ---- cap page ----

V_Dlg_ImportGjFromDwg_Dais::V_Dlg_ImportGjFromDwg_Dais() : V_ChildDlg_Base(IDD, nullptr) { RegisterTemplates(); }

BOOL V_Dlg_ImportGjFromDwg_Dais::OnInitDialog() { return V_ChildDlg_Base::OnInitDialog(); }

void V_Dlg_ImportGjFromDwg_Dais::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Text(pDX, 3061, m_b.nStep1H);
  DDV_MinMaxInt(pDX, m_b.nStep1H, 300, 10000);
  DDX_Text(pDX, 3093, m_b.dBotElevat);
  DDV_MinMaxDouble(pDX, m_b.dBotElevat, -100, 100);
  // 0 takes the level relative to the column base, 1 relative to the structure's ±0, after the
  // order of the two buttons.
  DDX_Radio(pDX, 13031, m_b.isBGAbs);
}

bool V_Dlg_ImportGjFromDwg_Dais::Get(ImportDaisBlock& b) {
  if (m_hWnd != nullptr && !UpdateData(TRUE)) return false;
  b = m_b;
  return true;
}

// ---- raft page ----

BEGIN_MESSAGE_MAP(V_Dlg_ImportGjFromDwg_Raft, V_ChildDlg_Base)
  ON_BN_CLICKED(13031, &V_Dlg_ImportGjFromDwg_Raft::OnRecognise)
  ON_BN_CLICKED(13032, &V_Dlg_ImportGjFromDwg_Raft::OnAllRaft)
END_MESSAGE_MAP()

V_Dlg_ImportGjFromDwg_Raft::V_Dlg_ImportGjFromDwg_Raft() : V_ChildDlg_Base(IDD, nullptr) { RegisterTemplates(); }

BOOL V_Dlg_ImportGjFromDwg_Raft::OnInitDialog() {
  // The direction is stored as 1 (down) or 2 (up), while the radio group counts 0 and 1. The index
  // has to be set before the base call, whose data exchange selects the button; any value other
  // than 2 shows as down.
  m_nDireIndex = m_b.nDire == 2 ? 1 : 0;
  V_ChildDlg_Base::OnInitDialog();
  // The thickening direction matters only while thickened zones are recognised (index 0), so its
  // buttons are disabled when everything is imported as rafts.
  EnableDirection(m_b.nRecognise == 0);
  return TRUE;
}

void V_Dlg_ImportGjFromDwg_Raft::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Text(pDX, 3062, m_b.nThick);
  DDV_MinMaxInt(pDX, m_b.nThick, 10, 10000);
  DDX_Text(pDX, 3096, m_b.dBotElevat);
  DDV_MinMaxDouble(pDX, m_b.dBotElevat, -100, 100);
  DDX_Radio(pDX, 13033, m_b.isBGAbs);
  DDX_Radio(pDX, 13031, m_b.nRecognise);
  DDX_Radio(pDX, 13035, m_nDireIndex);
}

void V_Dlg_ImportGjFromDwg_Raft::EnableDirection(bool on) {
  for (int id : {13035, 13036})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
}

// The click handlers pass the new state themselves, because m_b.nRecognise changes only at the
// next UpdateData.
void V_Dlg_ImportGjFromDwg_Raft::OnRecognise() { EnableDirection(true); }
void V_Dlg_ImportGjFromDwg_Raft::OnAllRaft() { EnableDirection(false); }

bool V_Dlg_ImportGjFromDwg_Raft::Get(ImportRaftBlock& b) {
  if (m_hWnd != nullptr) {
    if (!UpdateData(TRUE)) return false;
    // Undoes the shift made in OnInitDialog: index 1 becomes direction 2 again. Without a window
    // the stored direction is returned as it is.
    m_b.nDire = m_nDireIndex + 1;
  }
  b = m_b;
  return true;
}

// ---- footing page ----

V_Dlg_ImportGjFromDwg_DJ::V_Dlg_ImportGjFromDwg_DJ() : V_ChildDlg_Base(IDD, nullptr) { RegisterTemplates(); }

BOOL V_Dlg_ImportGjFromDwg_DJ::OnInitDialog() {
  // The list is filled before the base call, because the data exchange there selects an entry by
  // index. The order defines nType: the default 2 is the stepped footing cast in place.
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(3049)))
    for (const wchar_t* type : {Tr(L"锥形现浇", L"Tapered, cast in place"), Tr(L"锥形预制", L"Tapered, precast"), Tr(L"阶形现浇", L"Stepped, cast in place"), Tr(L"阶形预制", L"Stepped, precast")}) combo->AddString(type);
  return V_ChildDlg_Base::OnInitDialog();
}

void V_Dlg_ImportGjFromDwg_DJ::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_CBIndex(pDX, 3049, m_b.nType);
  const int ids[3] = {3251, 3252, 3253};
  // All three heights must lie between 200 and 10000, whichever footing type is chosen.
  for (int i = 0; i < 3; ++i) {
    DDX_Text(pDX, ids[i], m_b.nStepH[i]);
    DDV_MinMaxInt(pDX, m_b.nStepH[i], 200, 10000);
  }
  DDX_Text(pDX, 3093, m_b.dBotElevat);
  DDV_MinMaxDouble(pDX, m_b.dBotElevat, -100, 100);
  DDX_Radio(pDX, 13031, m_b.isBGAbs);
  DDX_Check(pDX, 3411, m_b.nCentre);
}

bool V_Dlg_ImportGjFromDwg_DJ::Get(ImportDJBlock& b) {
  if (m_hWnd != nullptr && !UpdateData(TRUE)) return false;
  // The combo box yields -1 when nothing is selected; that becomes the first type, so callers get
  // no negative index.
  if (m_b.nType < 0) m_b.nType = 0;
  b = m_b;
  return true;
}

// ---- pier page ----

BEGIN_MESSAGE_MAP(V_Dlg_ImportGjFromDwg_ZD, V_ChildDlg_Base)
  ON_BN_CLICKED(13031, &V_Dlg_ImportGjFromDwg_ZD::OnKindChanged)
  ON_BN_CLICKED(13032, &V_Dlg_ImportGjFromDwg_ZD::OnKindChanged)
END_MESSAGE_MAP()

V_Dlg_ImportGjFromDwg_ZD::V_Dlg_ImportGjFromDwg_ZD() : V_ChildDlg_Base(IDD, nullptr) { RegisterTemplates(); }

BOOL V_Dlg_ImportGjFromDwg_ZD::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  // m_nShownKind records which value box 3252 currently holds, the end height (0) or the angle
  // (1). It is set after the base call, when the controls exist and can be filled.
  m_nShownKind = m_b.nKind;
  ShowKindValue();
  return TRUE;
}

void V_Dlg_ImportGjFromDwg_ZD::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  // Box 3252 is left out of the exchange because its target depends on the kind; OnKindChanged and
  // Get read it themselves.
  DDX_Radio(pDX, 13031, m_b.nKind);
  DDX_Text(pDX, 3003, m_b.nTotalH);
  DDV_MinMaxInt(pDX, m_b.nTotalH, 10, 10000);
}

void V_Dlg_ImportGjFromDwg_ZD::ShowKindValue() {
  SetDlgItemText(3215, m_nShownKind == 1 ? Tr(L"角度(°)：", L"Angle(°):") : Tr(L"端高(mm)：", L"End height(mm):"));
  CString text;
  text.Format(L"%d", m_nShownKind == 1 ? m_b.nAngle : m_b.nEndH);
  SetDlgItemText(3252, text);
}

// Stores the box under the kind shown so far, then switches. With the defaults, typing 200 as end
// height and choosing the lower pier keeps nEndH = 200 and shows the angle 45; switching back
// shows 200 again.
void V_Dlg_ImportGjFromDwg_ZD::OnKindChanged() {
  CString text;
  GetDlgItemText(3252, text);
  // A text that is no whole number keeps the value shown before.
  long value = m_nShownKind == 1 ? m_b.nAngle : m_b.nEndH;
  ParseWholeNumber(text, value);
  (m_nShownKind == 1 ? m_b.nAngle : m_b.nEndH) = static_cast<int>(value);
  // The button is asked directly, since m_b.nKind still has the value of the last data exchange.
  // This must come after the old value is stored, or it would land in the wrong field.
  m_nShownKind = IsDlgButtonChecked(13032) == BST_CHECKED ? 1 : 0;
  ShowKindValue();
}

bool V_Dlg_ImportGjFromDwg_ZD::Get(ImportZDBlock& b) {
  if (m_hWnd != nullptr) {
    if (!UpdateData(TRUE)) return false;
    long value = 0;
    // Unlike OnKindChanged, which falls back to the previous value, this refuses text that is no
    // whole number. It runs after UpdateData, so m_b.nKind already names the field the box belongs
    // to.
    if (!ReadControlWhole(*this, 3252, value)) return false;
    (m_b.nKind == 1 ? m_b.nAngle : m_b.nEndH) = static_cast<int>(value);
  }
  b = m_b;
  return true;
}
