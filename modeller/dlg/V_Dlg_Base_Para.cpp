/*
 * Carries the general foundation parameters between three forms: the record m_rec, the dialog
 * members bound to the controls, and numbered entries of a JCParaModel. ShowRecord goes from
 * record to members to controls; ValidateAndCollect goes the other way and replaces the record at
 * the end, once the checks have passed. ExportPara and ImportPara build on these two. The storeys
 * on the foundation are one text on the page but a count and nine ints in the record, so
 * FormatStoreyList and ParseStoreyList convert between them. The superstructure project open at
 * the moment decides in OnInitDialog whether the reading rules can be edited.
 */
#include "dlg/V_Dlg_Base_Para.h"

#include "dao/CalParaRanges.h"
#include "data/CalcParameterEdit.h"
#include "dlg/CDlgWaterDescription.h"
#include "entities/EntityUtilities.h"
#include "entities/PluginGlobals.h"
#include "model/JCParaModel.h"
#include "superstructure/QELCad.h"
#include "ui/Controls.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cwchar>

namespace {

using BasePara = V_Dlg_Base_Para;
// Turns a plain number into the model's key type; ExportPara and ImportPara must use the same
// number for the same field.
JCParaModel::E_JCPARA Id(int n) { return static_cast<JCParaModel::E_JCPARA>(n); }

// Lets the nine separate fields n1_zqw to n9_zqw be used as an array. The assertion holds the
// layout to that: n9_zqw must start exactly eight ints after n1_zqw, so a field of another size
// put between them stops the build instead of shifting the storeys.
int* Storeys(JcParaRec& r) {
  static_assert(offsetof(JcGeneralPara, n9_zqw) - offsetof(JcGeneralPara, n1_zqw) == 8 * sizeof(int));
  return &r.n1_zqw;
}
const int* Storeys(const JcParaRec& r) { return &r.n1_zqw; }

// The controls OnInitDialog disables as one group when the superstructure cannot be read again
// from here.
constexpr int kReloadGroup[] = {BasePara::kModeOrdinary, BasePara::kModeListed, BasePara::kDoorNo, BasePara::kDoorYes, BasePara::kMaxStorey,
                                BasePara::kStoreys, BasePara::kMaxStoreyLabel, BasePara::kStoreysLabel, BasePara::kStoreysNote};

}  // namespace

// Called by the constructor, so it runs once per page object; the lookup makes the second and
// later calls return at once. Controls are added in reading order, and the order of the radios
// fixes the numbers stored for them: "No" is 0 and "Yes" is 1 in nDiv_doorHole.
void RegisterGeneralPageTemplate() {
  if (ui::FindDialogTemplate(V_Dlg_Base_Para::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = V_Dlg_Base_Para::kTemplate;
  PageTemplateItems b{t};
  b.label(Say(L"结构重要性系数：", L"Structure importance factor:"));
  b.edit(BasePara::kSafety);
  b.label(Say(L"基础底面以上覆土厚度(m)：", L"Soil cover above the base(m):"));
  b.edit(BasePara::kCover);
  b.label(BasePara::kWarning, Say(L"* 筏板覆土重在筏板布置对话框中设置，与此参数无关", L"* The raft's soil cover is set in the raft placement dialog, not here"));
  b.label(Say(L"覆土重度(kN/m3)：", L"Soil cover unit weight(kN/m3):"));
  b.edit(BasePara::kSoilWeight);
  b.label(Say(L"拉梁承担弯矩比例：", L"Moment share of tie beams:"));
  b.edit(BasePara::kMomentRatio);
  b.label(Say(L"* 拉梁承担弯矩比例只影响独基和桩承台的计算", L"* The tie beams' moment share affects footings and pile caps only"));
  b.check(BasePara::kWaterSlab, Say(L"独基、承台自动布置、抗压桩数量图考虑板面恒活低水", L"Footing and cap auto layout and compression pile counts with slab dead, live and low water loads"));
  b.label(Say(L"抗拔桩数量图考虑板面恒活高水", L"Uplift pile counts with slab dead, live and high water loads"));
  b.add(BasePara::kWaterGuide, ui::CtlKind::Button, Say(L"使用说明", L"Notes"));
  b.label(Say(L"以下参数变动会引起重读数据", L"A change below reads the data again"));
  b.label(Say(L"上部门洞墙线是否打断", L"Break wall lines at door openings"));
  b.radio(BasePara::kDoorNo, Say(L"否", L"No"), true);
  b.radio(BasePara::kDoorYes, Say(L"是", L"Yes"), false);
  b.label(Say(L"(多用于桩筏筏板弹性地基梁式基础)", L"(mostly for piled rafts, rafts and elastic foundation beams)"));
  b.label(Say(L"(多用于独基，承台式基础)", L"(mostly for footings and pile caps)"));
  b.label(Say(L"与基础相接的楼层号输入方式", L"Storeys on the foundation given as"));
  b.radio(BasePara::kModeOrdinary, Say(L"普通楼层", L"Ordinary storeys"), true);
  b.radio(BasePara::kModeListed, Say(L"广义楼层", L"Generalised storeys"), false);
  b.label(BasePara::kMaxStoreyLabel, Say(L"与基础相接的最大楼层号：", L"Highest storey on the foundation:"));
  // WS_GROUP starts a new control group here, which ends the group of the two storey mode radios
  // above it.
  b.add(BasePara::kMaxStorey, ui::CtlKind::Edit, L"", WS_GROUP);
  b.label(BasePara::kStoreysLabel, Say(L"与基础相接的楼层号：", L"Storeys on the foundation:"));
  b.edit(BasePara::kStoreys);
  b.label(BasePara::kStoreysNote, Say(L"(楼层号之间请用 , 隔开，如：1,2,...最多9个楼层)", L"(storeys separated by commas, as 1,2,... at most 9)"));
  b.check(BasePara::kRead3D, Say(L"读取空间层(只读取有支座的节点)", L"Read spatial storeys (supported nodes only)"));
  // Created hidden; OnInitDialog decides whether it is shown.
  b.label(BasePara::kNoProject, Say(L"*没有打开过上部模型,不能重读数据", L"*No superstructure model opened: the data cannot be read again"), true);
  // The controls from here on stay hidden but have to exist, because DoDataExchange moves the
  // outdoor level and the seismic choices through them.
  b.label(Say(L"室外自然地坪标高(m)：", L"Outdoor ground level(m):"), true);
  b.edit(BasePara::kOutdoor, true);
  b.label(Say(L"抗震构造措施的抗震等级", L"Seismic grade of detailing"), true);
  b.radio(BasePara::kSeismicAdjust, Say(L"提高一级", L"One grade higher"), true, true);
  b.radio(BasePara::kSeismicAdjust + 1, Say(L"降低一级", L"One grade lower"), false, true);
  b.radio(BasePara::kSeismicAdjust + 2, Say(L"保持一致", L"Same"), false, true);
  b.label(Say(L"基础抗震等级：", L"Foundation seismic grade:"), true);
  b.add(BasePara::kSeismicGrade, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP, true);
  ui::RegisterDialogTemplate(t);
}

// Copies field by field, so a field added to the general part has to be added here too. All nine
// storey slots go over together with nums_zqw, whatever the count, so that numbers and count
// always match.
void CopyGeneralPart(const JcParaRec& from, JcParaRec& to) {
  to.Elev_InRoom = from.Elev_InRoom;
  to.Elev_OutRoom = from.Elev_OutRoom;
  to.Safety = from.Safety;
  to.llkw = from.llkw;
  to.nCeng_All = from.nCeng_All;
  to.m_lKZGZ = from.m_lKZGZ;
  to.m_lKZLEVEL = from.m_lKZLEVEL;
  to.nCeng_zqw = from.nCeng_zqw;
  to.nums_zqw = from.nums_zqw;
  std::copy(Storeys(from), Storeys(from) + 9, Storeys(to));
  to.nDiv_doorHole = from.nDiv_doorHole;
  to.fSoil_GG = from.fSoil_GG;
  to.nWaterSlab = from.nWaterSlab;
  to.nRead3D = from.nRead3D;
}

CString FormatStoreyList(const JcParaRec& rec) {
  CString text;
  // The clamp keeps a bad stored count inside the nine slots: 12 prints nine numbers, -1 gives an
  // empty text.
  for (int i = 0; i < std::clamp(rec.nums_zqw, 0, 9); ++i) {
    CString n;
    n.Format(L"%ld", static_cast<long>(Storeys(rec)[i]));
    if (i > 0) text += L",";
    text += n;
  }
  return text;
}

// Works on a local array and writes to rec after the last field has passed, which is why a refused
// text leaves rec as it was. Example: "5,2,3" gives nums_zqw = 3 and the slots 2, 3, 5; slots four
// to nine keep their old numbers, which FormatStoreyList does not print. Repeated storeys are kept
// as they are.
bool ParseStoreyList(const CString& text, JcParaRec& rec, CString* message) {
  std::wstring s = text.GetString();
  if (s.find_first_not_of(L',') == std::wstring::npos) {
    if (message != nullptr) *message = L"与基础相接的楼层号：不能为空!";
    return false;
  }
  // Fields after the ninth are dropped without being looked at, so they cannot cause a refusal
  // either.
  const int count = std::min(CountSubStrings(s, L','), 9);
  int numbers[9] = {};
  for (int i = 0; i < count; ++i) {
    const std::wstring field = GetSubStringByIndex(s, i, L',');
    // wcstol stops at the first character that is no digit: "3a" reads as 3, while "a" reads as 0
    // and is refused below.
    numbers[i] = static_cast<int>(std::wcstol(field.c_str(), nullptr, 10));
    if (numbers[i] < 1) {
      if (message != nullptr) *message = L"请输入大于1的数!";
      return false;
    }
  }
  std::sort(numbers, numbers + count);
  rec.nums_zqw = count;
  std::copy(numbers, numbers + count, Storeys(rec));
  return true;
}

BEGIN_MESSAGE_MAP(V_Dlg_Base_Para, V_ChildDlg_Base)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

V_Dlg_Base_Para::V_Dlg_Base_Para(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  RegisterGeneralPageTemplate();
  m_bEscToParent = TRUE;
}

// Each range check follows the exchange of its own field, so that a refusal leaves the focus on
// that field. The lower limit -0.001 lets a cover of 0 through despite rounding, and 1.01 does the
// same for a moment share of 1. The highest storey is checked against 1 to 20 in both storey
// modes, even while its edit is disabled.
void V_Dlg_Base_Para::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Control(pDX, kWarning, m_warning);
  DDX_Text(pDX, kCover, m_dCover);
  DDV_MinMaxDouble(pDX, m_dCover, -0.001, 100);
  DDX_Text(pDX, kSafety, m_dSafety);
  DDV_MinMaxDouble(pDX, m_dSafety, 0.5, 2);
  DDX_Text(pDX, kMomentRatio, m_dMomentRatio);
  DDV_MinMaxDouble(pDX, m_dMomentRatio, 0, 1.01);
  DDX_Text(pDX, kMaxStorey, m_nMaxStorey);
  DDV_MinMaxInt(pDX, m_nMaxStorey, 1, 20);
  DDX_Text(pDX, kSoilWeight, m_dSoilWeight);
  // The range the stored value is read back within: a soil no lighter than 1 kN/m³, none heavier than 100.
  const dbrows::CalParaRange* soil = dbrows::FindCalParaRange(L"JcPara", L"fSoil_GG");
  DDV_MinMaxDouble(pDX, m_dSoilWeight, soil->lo, soil->hi);
  DDX_Radio(pDX, kModeOrdinary, m_nStoreyMode);
  DDX_Radio(pDX, kDoorNo, m_nDoor);
  DDX_Text(pDX, kStoreys, m_strStoreys);
  DDX_Check(pDX, kWaterSlab, m_nWaterSlab);
  DDX_Check(pDX, kRead3D, m_nRead3D);
  // The hidden fields pass through: the outdoor level is no field the user can mend, so it is
  // exchanged without a range check.
  DDX_Text(pDX, kOutdoor, m_dOutdoor);
  DDX_Radio(pDX, kSeismicAdjust, m_nSeismicAdjust);
  DDX_CBIndex(pDX, kSeismicGrade, m_nSeismicGrade);
}

BOOL V_Dlg_Base_Para::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  // The list must be filled before ShowRecord, which selects by index. The order is the stored
  // value: 0 is special grade 1, 3 is grade 3, 5 is non-seismic.
  if (auto* grades = static_cast<CComboBox*>(GetDlgItem(kSeismicGrade)); grades != nullptr && grades->GetCount() == 0)
    for (const wchar_t* g : {Say(L"特一级", L"Special grade 1"), Say(L"一级", L"Grade 1"), Say(L"二级", L"Grade 2"), Say(L"三级", L"Grade 3"), Say(L"四级", L"Grade 4"), Say(L"非抗震", L"Non-seismic")}) grades->AddString(g);
  ShowRecord();
  EnableStoreyMode();
  // The reading rules can change only for the superstructure of this foundation model, and not
  // from the analysis side.
  wchar_t path[1024] = {};
  const bool open = qelGetPrjName(path, 1024) != 0;
  bool locked = !open, note = !open;
  // With the automatic pages on, the last part of the project path plus "_F" must equal the model
  // name: for "D:\job\tower" that is "tower_F". Otherwise the group is locked and the note shown.
  // In the branch below, with a project open but those pages off, the group is locked without the
  // note.
  if (open && g_bParaGroupAutoPages == 1) {
    const CString p(path);
    if (p.Mid(p.ReverseFind(L'\\') + 1) + L"_F" != GetModelName()) locked = note = true;
  } else if (open) {
    locked = true;
  }
  // Has to come after EnableStoreyMode, which enables one half of the storey controls and would
  // undo part of the lock.
  if (locked)
    for (int id : kReloadGroup)
      if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
  if (CWnd* w = GetDlgItem(kNoProject)) w->ShowWindow(note ? SW_SHOW : SW_HIDE);
  m_warning.SetColors(GetSysColor(COLOR_BTNFACE), RGB(255, 0, 0));
  m_toolTip.Create(this);
  m_toolTip.AddWindowTool(GetDlgItem(kSafety), 3102);
  m_toolTip.AddWindowTool(GetDlgItem(kCover), 3100);
  m_toolTip.AddWindowTool(GetDlgItem(kMomentRatio), 3101);
  m_toolTip.AddWindowTool(GetDlgItem(kDoorNo), 3103);
  m_toolTip.AddWindowTool(GetDlgItem(kDoorYes), 3103);
  m_toolTip.SetDelayTime(1000);
  m_toolTip.SetMaxTipWidth(300);
  if (CWnd* w = GetDlgItem(kWaterGuide)) w->EnableWindow(IsDlgButtonChecked(kWaterSlab) != 0);
  return TRUE;
}

// Fills the members even when there is no window yet, so the page can be given its record before
// it is created.
void V_Dlg_Base_Para::ShowRecord() {
  m_dCover = m_rec.Elev_InRoom;
  m_dOutdoor = m_rec.Elev_OutRoom;
  m_dSafety = m_rec.Safety;
  m_dMomentRatio = m_rec.llkw;
  m_nMaxStorey = m_rec.nCeng_All;
  m_nSeismicAdjust = m_rec.m_lKZGZ;
  m_nSeismicGrade = m_rec.m_lKZLEVEL;
  m_nStoreyMode = m_rec.nCeng_zqw;
  m_strStoreys = FormatStoreyList(m_rec);
  m_nDoor = m_rec.nDiv_doorHole;
  m_dSoilWeight = m_rec.fSoil_GG;
  m_nWaterSlab = m_rec.nWaterSlab;
  m_nRead3D = m_rec.nRead3D;
  if (m_hWnd != nullptr) UpdateData(FALSE);
}

// Returns 0 without a window, which lets ExportPara fall back on the stored record. The new values
// are gathered in the copy r, because the storey list can still be refused after the other fields
// have been taken.
int V_Dlg_Base_Para::ValidateAndCollect() {
  if (m_hWnd == nullptr || !UpdateData(TRUE)) return 0;
  JcParaRec r = m_rec;
  r.Elev_InRoom = m_dCover;
  r.Elev_OutRoom = m_dOutdoor;
  r.Safety = m_dSafety;
  r.llkw = m_dMomentRatio;
  r.nCeng_All = m_nMaxStorey;
  r.m_lKZGZ = m_nSeismicAdjust;
  r.m_lKZLEVEL = m_nSeismicGrade;
  r.nCeng_zqw = m_nStoreyMode;
  r.nDiv_doorHole = m_nDoor;
  r.fSoil_GG = m_dSoilWeight;
  r.nWaterSlab = m_nWaterSlab;
  r.nRead3D = m_nRead3D;
  // In mode 0 the storey text is not read, and the list already in the record stays.
  if (r.nCeng_zqw == 1) {
    CString message;
    if (!ParseStoreyList(m_strStoreys, r, &message)) {
      MessageBoxW(m_hWnd, message, QGetLanguageCode() == 1 ? L"Data check" : L"数据较验", MB_ICONEXCLAMATION);
      if (CWnd* w = GetDlgItem(kStoreys)) w->SetFocus();
      return 0;
    }
  }
  m_rec = r;
  return 1;
}

// After a refused check the entries come from the record as last accepted, not from the controls.
void V_Dlg_Base_Para::ExportPara(JCParaModel& model) {
  ValidateAndCollect();
  model.SetDouble(Id(1), m_rec.Safety);
  model.SetDouble(Id(2), m_rec.Elev_InRoom);
  model.SetDouble(Id(3), m_rec.fSoil_GG);
  model.SetDouble(Id(4), m_rec.llkw);
  model.SetBool(Id(5), m_rec.nWaterSlab);
  model.SetInt(Id(6), m_rec.nDiv_doorHole);
  model.SetInt(Id(7), m_rec.nCeng_zqw);
  model.SetInt(Id(8), m_rec.nCeng_All);
  // The text is taken from the edit because in mode 0 it never reaches the record. It is parsed
  // into a throwaway copy just to test it, then sent as typed: "3,1" goes out as "3,1", not
  // sorted.
  CString text = m_strStoreys;
  if (m_hWnd != nullptr) GetDlgItemText(kStoreys, text);
  JcParaRec probe = m_rec;
  if (ParseStoreyList(text, probe, nullptr)) model.SetString(Id(9), text);
  model.SetBool(Id(10), m_rec.nRead3D);
}

void V_Dlg_Base_Para::ImportPara(const JCParaModel& model) {
  m_rec.Safety = model.GetDouble(Id(1));
  m_rec.Elev_InRoom = model.GetDouble(Id(2));
  m_rec.fSoil_GG = model.GetDouble(Id(3));
  m_rec.llkw = model.GetDouble(Id(4));
  m_rec.nWaterSlab = model.GetBool(Id(5));
  m_rec.nDiv_doorHole = model.GetInt(Id(6));
  m_rec.nCeng_zqw = model.GetInt(Id(7));
  m_rec.nCeng_All = model.GetInt(Id(8));
  // The result is not needed: a text that cannot be read leaves count and numbers untouched.
  ParseStoreyList(model.GetString(Id(9)), m_rec, nullptr);
  m_rec.nRead3D = model.GetBool(Id(10));
  ShowRecord();
  if (m_hWnd != nullptr) EnableStoreyMode();
}

// Reads the radio itself, not m_nStoreyMode, which is still the old value when a click arrives. So
// it has to run after the controls have been filled.
void V_Dlg_Base_Para::EnableStoreyMode() {
  const bool listed = IsDlgButtonChecked(kModeListed) != 0;
  for (int id : {kMaxStoreyLabel, kMaxStorey})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(!listed);
  for (int id : {kStoreysLabel, kStoreys, kStoreysNote})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(listed);
}

void V_Dlg_Base_Para::OnWaterGuide() {
  CDlgWaterDescription guide(this);
  guide.DoModal();
}

// The mode and water cases break out to the base class after updating the enabled state; the notes
// button is finished here and returns at once.
BOOL V_Dlg_Base_Para::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) switch (LOWORD(wParam)) {
      case kModeOrdinary:
      case kModeListed:
        EnableStoreyMode();
        break;
      case kWaterSlab:
        if (CWnd* w = GetDlgItem(kWaterGuide)) w->EnableWindow(IsDlgButtonChecked(kWaterSlab) != 0);
        break;
      case kWaterGuide:
        OnWaterGuide();
        return TRUE;
      default:
        break;
    }
  return V_ChildDlg_Base::OnCommand(wParam, lParam);
}

BOOL V_Dlg_Base_Para::OnHelpInfo(HELPINFO* pHelpInfo) {
  return OpenPageHelp(this, pHelpInfo, L"%sqels.chm::基础帮助\\常用参数\\总参数页.htm");
}
