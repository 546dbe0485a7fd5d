/*
 * Runs the model checks and optimizations behind one dialog, whose tree has a page per check and
 * whose list has a row per optimization. The registered command opens it; the pages load their
 * stored settings when their windows are created and write them back in SaveParameters. SaveAll
 * has to come before a run, because some checks use page members that only saving brings up to
 * date. The text result sends the ticked checks to a report file and a drawing view. The default
 * button optimizes first, then gathers issues in a shared list and closes, after which the results
 * panel shows them.
 */
#include "checks/V_Dlg_VerifyGroup.h"

#include "classlib/CFile.h"
#include "dlg/CChsFile.h"
#include "entities/CommandDisplay.h"
#include "data/MemberGroups.h"
#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "entities/EntityServices.h"
#include "entities/PluginGlobals.h"
#include "hostapi/VezaHost.h"
#include "checks/V_Dlg_VerifyIndex.h"
#include "checks/clsOptimization.h"
#include "checks/clsVerifyFBeam.h"
#include "checks/clsVerifyPile.h"
#include "checks/clsVerifyPolygonEntity.h"
#include "ui/CDC.h"
#include "w3n/w3nBaseCmd.h"
#include "w3n/w3nDragFilterView.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Language code 1 selects the English text; any other code gets the Chinese one.
const wchar_t* VgText(const wchar_t* zh, const wchar_t* en) { return QGetLanguageCode() == 1 ? en : zh; }

bool English() { return QGetLanguageCode() == 1; }

// The comma fields of a stored value, empty ones included.
std::vector<CString> Fields(const CString& text) {
  std::vector<CString> out;
  int start = 0;
  for (;;) {
    const int comma = text.Find(L',', start);
    if (comma < 0) {
      // The rest after the last comma is added even if empty, so there is at least one field and
      // callers may read field 0. The text "1,1," gives three fields, the last one empty.
      out.push_back(text.Mid(start));
      return out;
    }
    out.push_back(text.Mid(start, comma - start));
    start = comma + 1;
  }
}

// Stops at the first character that is not part of a whole number: "5.9" gives 5, and an empty or
// non-numeric field gives 0.
int IntOf(const CString& s) { return static_cast<int>(std::wcstol(s.GetString(), nullptr, 10)); }
double RealOf(const CString& s) { return std::wcstod(s.GetString(), nullptr); }

void Enable(CWnd* dlg, int id, BOOL on) {
  // A control missing from the template is passed over.
  if (CWnd* w = dlg->GetDlgItem(id)) w->EnableWindow(on);
}

using ui::CtlKind;

// Registers the templates of all pages at once, and every page constructor calls it. The texts are
// those of the language in force at that moment, so pages constructed after a change of language
// get the new one.
void RegisterPageTemplates() {
  const bool en = English();
  ui::DialogTemplate pile;
  pile.id = V_Dlg_VerifyPile::IDD;
  pile.cx = 250, pile.cy = 120;
  using P = V_Dlg_VerifyPile;
  pile.items = {{P::kSpacingOn, CtlKind::Button, en ? L"pile center dis" : L"桩心间距", BS_AUTOCHECKBOX, false, 7, 10, 60, 10},
                {IDC_STATIC, CtlKind::Static, VgText(L"桩心间距＜", L"Pile spacing <"), 0, false, 70, 10, 40, 10},
                {P::kSpacingValue, CtlKind::Edit, L"", 0, false, 112, 8, 40, 12},
                {P::kUnit, CtlKind::ComboBox, L"", CBS_DROPDOWNLIST, false, 156, 8, 50, 60},
                {IDC_STATIC, CtlKind::Static, VgText(L"*取相邻两桩最大直径", L"*of the larger diameter of two adjacent piles"), 0, false, 70, 24, 120, 10},
                {P::kLengthOn, CtlKind::Button, en ? L"pile length check" : L"桩长校验", BS_AUTOCHECKBOX, false, 7, 42, 60, 10},
                {IDC_STATIC, CtlKind::Static, VgText(L"桩长＜", L"Pile length <"), 0, false, 70, 42, 40, 10},
                {P::kMinLength, CtlKind::Edit, L"", 0, false, 112, 40, 40, 12},
                {IDC_STATIC, CtlKind::Static, L"m", 0, false, 156, 42, 10, 10},
                {P::kClearOn, CtlKind::Button, VgText(L"清理重合桩", L"Remove coincident piles"), BS_AUTOCHECKBOX, true, 7, 70, 60, 10},
                {IDC_STATIC, CtlKind::Static, VgText(L"桩心间离≤", L"Pile spacing ≤"), 0, true, 70, 70, 40, 10},
                {P::kMargin, CtlKind::Edit, L"", 0, true, 112, 68, 40, 12},
                {IDC_STATIC, CtlKind::Static, L"mm", 0, true, 156, 70, 20, 10}};
  // The ids in a template must match those used in the page's data exchange and command handling,
  // as the controls are found by id alone.
  ui::RegisterDialogTemplate(pile);
  ui::DialogTemplate beam;
  beam.id = V_Dlg_VerifyFBeam::IDD;
  beam.cx = 250, beam.cy = 120;
  beam.items = {{V_Dlg_VerifyFBeam::kCheckOn, CtlKind::Button, VgText(L"地基延伸长度与其它地基梁有重合部分", L"Foundation beam extensions overlapping other foundation beams"), BS_AUTOCHECKBOX, false, 7, 10,
                 200, 10}};
  ui::RegisterDialogTemplate(beam);
  ui::DialogTemplate ins;
  ins.id = V_Dlg_VerifyIns::IDD;
  ins.cx = 250, ins.cy = 120;
  ins.items = {{V_Dlg_VerifyIns::kCheckOn, CtlKind::Button, VgText(L"柱墩、独基、承台相交检测", L"Piers, footings and caps intersecting"), BS_AUTOCHECKBOX, false, 7, 10, 200, 10}};
  ui::RegisterDialogTemplate(ins);
  ui::DialogTemplate raft;
  raft.id = V_Dlg_Verify_Raft::IDD;
  raft.cx = 250, raft.cy = 120;
  raft.items = {{V_Dlg_Verify_Raft::kCheckOn, CtlKind::Button, VgText(L"主筏板板边相交检测，不包括一块主板包含于内部情况", L"Main raft edges intersecting, not a raft inside another"),
                 BS_AUTOCHECKBOX, false, 7, 10, 220, 20},
                {IDC_STATIC, CtlKind::Static, VgText(L"高差≥", L"Level difference ≥"), 0, false, 7, 36, 30, 10},
                {V_Dlg_Verify_Raft::kHeight, CtlKind::Edit, L"", 0, false, 40, 34, 40, 12},
                {IDC_STATIC, CtlKind::Static, VgText(L"(mm)不比较", L"(mm) not compared"), 0, false, 84, 36, 60, 10}};
  ui::RegisterDialogTemplate(raft);
  ui::DialogTemplate node;
  node.id = V_Dlg_VerifyNode::IDD;
  node.cx = 250, node.cy = 120;
  node.items = {{3188, CtlKind::Button, VgText(L"在同一节点上同时布置有独基和承台", L"Footing and cap on the same node"), BS_AUTOCHECKBOX, false, 7, 10, 200, 10},
                {3103, CtlKind::Button, VgText(L"独基总高度小于", L"Footing height below"), BS_AUTOCHECKBOX, false, 7, 26, 80, 10},
                {3189, CtlKind::Edit, L"", 0, false, 90, 24, 40, 12},
                {IDC_STATIC, CtlKind::Static, L"mm", 0, false, 134, 26, 20, 10},
                {3104, CtlKind::Button, VgText(L"承台总高度小于", L"Cap height below"), BS_AUTOCHECKBOX, false, 7, 42, 80, 10},
                {3190, CtlKind::Edit, L"", 0, false, 90, 40, 40, 12},
                {IDC_STATIC, CtlKind::Static, L"mm", 0, false, 134, 42, 20, 10}};
  ui::RegisterDialogTemplate(node);
}

void RegisterGroupTemplate() {
  const bool en = English();
  using D = V_Dlg_VerifyGroup;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.caption = en ? L"Model optimization and inspection" : L"模型优化与检查";
  t.cx = 375, t.cy = 297;
  t.items = {{D::kHeading, CtlKind::Static, VgText(L"优化内容：", L"Optimization:"), 0, false, 7, 7, 200, 10},
             {D::kOptimize, CtlKind::Button, en ? L"One key optimization model" : L"一键优化模型", BS_PUSHBUTTON, false, 290, 5, 78, 14},
             {D::kLine, CtlKind::Static, L"", 0, false, 7, 22, 361, 2},
             {D::kProgress, CtlKind::Progress, L"", 0, true, 7, 20, 361, 6},
             {D::kOptimizeList, CtlKind::ListCtrl, L"", LVS_REPORT, false, 7, 28, 361, 60},
             {IDC_STATIC, CtlKind::Static, en ? L"Check content:" : L"检查内容：", 0, false, 7, 94, 100, 10},
             {D::kTree, CtlKind::TreeCtrl, L"", TVS_CHECKBOXES, false, 7, 106, 110, 164},
             {D::kGroup, CtlKind::Button, L"", BS_GROUPBOX, false, 122, 102, 246, 168},
             {D::kFrame, CtlKind::Static, L"", 0, false, 126, 112, 238, 154},
             {3042, CtlKind::TreeCtrl, L"", 0, true, 7, 106, 10, 10},
             {3287, CtlKind::Progress, L"", 0, true, 7, 20, 10, 6},
             {D::kCheckAll, CtlKind::Button, en ? L"All" : L"全选", BS_PUSHBUTTON, false, 7, 276, 50, 14},
             {D::kTextResult, CtlKind::Button, en ? L"Text result" : L"文本结果", BS_PUSHBUTTON, false, 186, 276, 56, 14},
             {D::kOptimizeAndCheck, CtlKind::Button, en ? L"optimization and inspection" : L"优化+检查", BS_DEFPUSHBUTTON, false,
              248, 276, 60, 14},
             {IDCANCEL, CtlKind::Button, en ? L"Close" : L"关闭", BS_PUSHBUTTON, false, 314, 276, 54, 14}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

// An id not listed gives an empty string. AddPage and the optimization list both take their titles
// from here.
CString VerifyString(UINT id) {
  switch (id) {
    // OnSelChanged uses this text as a format with one string argument, so both languages must
    // keep exactly one %s.
    case 3027: return VgText(L"参数输入-%s", L"Model optimization and inspection - %s");
    case 3037: return VgText(L"主筏板板边相交检测，不包括一块板包含于内部情况", L"Main raft edges intersecting, not a raft inside another");
    case 3087: return VgText(L"桩校验", L"Piles");
    case 3088: return VgText(L"地基梁校验", L"Foundation beams");
    case 3099: return VgText(L"相交检测", L"Intersections");
    case 3130: return VgText(L"相交柱墩转换为加厚区", L"Intersecting piers turned into thickened zones");
    case 3131: return VgText(L"筏板优化(处理不合理的加厚区，电梯井洞口等)——强烈建议勾选此项",
                             L"Raft optimization (unreasonable thickened zones, lift pit openings): strongly recommended");
    default: return CString();
  }
}

// ---- the pile page ----

V_Dlg_VerifyPile::V_Dlg_VerifyPile() : V_ChildDlg_VerifyData_Base(IDD, nullptr) {
  // The template must be registered before ShowPage creates the window from it, so the constructor
  // sees to it.
  RegisterPageTemplates();
  m_bEscToParent = TRUE;
}

// Reads the fields in the order in which SaveParameters writes them: distance, multiple, mode, the
// two switches, minimum length, removal switch and margin.
void V_Dlg_VerifyPile::ReadValue(const CString& stored) {
  std::vector<CString> f = Fields(stored);
  // A value of six fields lacks the last two, which become 1 and 5. So "1000,3,1,1,1,5" reads as
  // "1000,3,1,1,1,5,1,5".
  if (f.size() == 6) f.insert(f.end(), {CString(L"1"), CString(L"5")});
  // Guarantees eight fields for the indexing below. Missing ones are empty and read as 0; surplus
  // ones are ignored.
  f.resize(std::max<std::size_t>(f.size(), 8));
  m_distance = IntOf(f[0]);
  m_multiple = RealOf(f[1]);
  m_mode = IntOf(f[2]);
  m_spacingOn = IntOf(f[3]);
  m_lengthOn = IntOf(f[4]);
  m_minLength = RealOf(f[5]);
  m_clearCoincident = static_cast<int>(RealOf(f[6]));
  m_margin = static_cast<int>(RealOf(f[7]));
}

// The spacing value is not exchanged here, because its meaning depends on the chosen unit.
// ShowSpacingValue writes it, and OnCommand and SaveParameters read it.
void V_Dlg_VerifyPile::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_VerifyData_Base::DoDataExchange(pDX);
  DDX_Control(pDX, kUnit, m_unit);
  DDX_Check(pDX, kSpacingOn, m_spacingOn);
  DDX_Check(pDX, kLengthOn, m_lengthOn);
  DDX_Text(pDX, kMinLength, m_minLength);
  // A range check belongs directly after the exchange of its field. If it fails, UpdateData
  // returns FALSE and SaveParameters stops.
  DDV_MinMaxDouble(pDX, m_minLength, 0.1, 100000);
  DDX_Check(pDX, kClearOn, m_clearCoincident);
  DDX_Text(pDX, kMargin, m_margin);
  DDV_MinMaxInt(pDX, m_margin, 0, 2000);
}

BOOL V_Dlg_VerifyPile::OnInitDialog() {
  // The members must hold the stored values before an exchange copies them to the controls.
  ReadValue(ReadSetting(L"VerifyPile", L"VerifyPilePara", L"1000,3,1,1,1,5,1,5"));
  V_ChildDlg_VerifyData_Base::OnInitDialog();
  // The order of the entries matters: index 0 is millimetres and index 1 a multiple of the
  // diameter, the same numbers as m_mode.
  if (m_unit.GetCount() == 0) {
    m_unit.AddString(L"mm");
    m_unit.AddString(VgText(L"倍桩径", L"x pile dia."));
  }
  UpdateData(FALSE);
  m_unit.SetCurSel(m_mode == 1 ? 1 : 0);
  ShowSpacingValue(m_mode == 1 ? 1 : 0);
  UpdateEnabled();
  return TRUE;
}

// Distance and multiple are kept in separate members, so changing the unit brings back the other
// value. The multiple shows one decimal: a stored 3.14 appears as 3.1, and saving reads the shown
// text.
void V_Dlg_VerifyPile::ShowSpacingValue(int unit) {
  CString text;
  if (unit == 1)
    text.Format(L"%.1f", m_multiple);
  else
    text.Format(L"%d", m_distance);
  SetDlgItemText(kSpacingValue, text);
}

void V_Dlg_VerifyPile::UpdateEnabled() {
  const BOOL length = IsDlgButtonChecked(kLengthOn) != 0;
  const BOOL spacing = IsDlgButtonChecked(kSpacingOn) != 0;
  Enable(this, kMinLength, length);
  Enable(this, kSpacingValue, spacing);
  Enable(this, kUnit, spacing);
}

// Clicks on the two switches update the enabled fields, and a change of unit swaps the shown
// value. Other commands go to the base class.
BOOL V_Dlg_VerifyPile::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (code == BN_CLICKED && (id == kSpacingOn || id == kLengthOn)) {
    UpdateEnabled();
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == kUnit) {
    ShowSpacingValue(m_unit.GetCurSel() == 1 ? 1 : 0);
    return TRUE;
  }
  // The field loses the focus before the user can pick another unit, so the text is stored under
  // the unit it was typed for. Its range is tested only on saving.
  if (code == EN_KILLFOCUS && id == kSpacingValue) {
    CString text;
    GetDlgItemText(kSpacingValue, text);
    if (m_unit.GetCurSel() == 1)
      m_multiple = RealOf(text);
    else
      m_distance = IntOf(text);
    return TRUE;
  }
  return V_ChildDlg_VerifyData_Base::OnCommand(wParam, lParam);
}

// Returns FALSE without writing the setting if a value is refused, which makes SaveAll stop.
BOOL V_Dlg_VerifyPile::SaveParameters() {
  if (!UpdateData(TRUE)) return FALSE;
  const int mode = m_unit.GetCurSel() == 1 ? 1 : 0;
  CString text;
  GetDlgItemText(kSpacingValue, text);
  if (mode == 0) {
    const int distance = IntOf(text);
    // A distance may run from 100 to 10000 and a multiple from 1 to 10. The text is tested in a
    // local first, and only an accepted value goes to the member.
    if (!CheckInputRange(this, distance, 100, 10000, 5, 0.001)) return FALSE;
    m_distance = distance;
  } else {
    const double multiple = RealOf(text);
    if (!CheckInputRange(this, multiple, 1, 10, 5, 0.001)) return FALSE;
    m_multiple = multiple;
  }
  m_mode = mode;
  CString value;
  // The order is the one ReadValue expects. Reals are written with six decimals, so the defaults
  // come out as "1000,3.000000,1,1,1,5.000000,1,5".
  value.Format(L"%d,%f,%d,%d,%d,%f,%d,%d", m_distance, m_multiple, m_mode, m_spacingOn, m_lengthOn, m_minLength,
               m_clearCoincident, m_margin);
  WriteSetting(L"VerifyPile", L"VerifyPilePara", value);
  return TRUE;
}

// The switches are read from the controls, but the limits come from the members, so SaveParameters
// has to run first. The callers here ignore the returned number.
int V_Dlg_VerifyPile::RunCheck(CStdioFile* report, w3nDragFilterView* view, std::vector<CheckIssue>* issues) {
  if (IsDlgButtonChecked(kLengthOn)) {
    clsVerifyPile check;
    check.SetReport(report), check.SetView(view), check.SetIssues(issues);
    check.m_minLength = m_minLength;
    check.CheckLength();
  }
  if (IsDlgButtonChecked(kSpacingOn)) {
    clsRectSubareaPile check;
    check.SetReport(report), check.SetView(view), check.SetIssues(issues);
    check.SetSpacingLimit(m_mode, m_distance, m_multiple);
    // The piles must be in the grid before spacing is checked, hence build, fill, check.
    check.BuildGrid();
    check.FillGrid();
    check.CheckSpacing();
  }
  return 1;
}

void V_Dlg_VerifyPile::SetAllChecks(BOOL on) {
  CheckDlgButton(kSpacingOn, on ? 1 : 0);
  CheckDlgButton(kLengthOn, on ? 1 : 0);
  // Setting a button from code sends no click message, so the dependent fields have to be updated
  // explicitly.
  UpdateEnabled();
}

// ---- the one-switch pages ----

V_ChildDlg_VerifySwitch::V_ChildDlg_VerifySwitch(UINT idd, int checkId, const wchar_t* section, const wchar_t* key)
    : V_ChildDlg_VerifyData_Base(idd, nullptr), m_checkId(checkId), m_section(section), m_key(key) {
  RegisterPageTemplates();
}

void V_ChildDlg_VerifySwitch::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_VerifyData_Base::DoDataExchange(pDX);
  // The control id comes from the constructor, so one exchange serves every page derived from this
  // class.
  DDX_Check(pDX, m_checkId, m_on);
}

BOOL V_ChildDlg_VerifySwitch::OnInitDialog() {
  // Fields returns at least one entry, so the index holds even for an empty setting, which reads
  // as off.
  m_on = IntOf(Fields(ReadSetting(m_section, m_key, L"1"))[0]);
  V_ChildDlg_VerifyData_Base::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

BOOL V_ChildDlg_VerifySwitch::SaveParameters() {
  if (!UpdateData(TRUE)) return FALSE;
  CString value;
  value.Format(L"%d", m_on);
  WriteSetting(m_section, m_key, value);
  return TRUE;
}

// Goes through the member and not the control alone, so both agree before the next save.
void V_ChildDlg_VerifySwitch::SetAllChecks(BOOL on) {
  m_on = on ? 1 : 0;
  UpdateData(FALSE);
}

V_Dlg_VerifyFBeam::V_Dlg_VerifyFBeam() : V_ChildDlg_VerifySwitch(IDD, kCheckOn, L"VerifyFBeam", L"VerifyFBeamPara") {}

int V_Dlg_VerifyFBeam::RunCheck(CStdioFile* report, w3nDragFilterView* view, std::vector<CheckIssue>* issues) {
  // This is the page's own switch. The tick in the dialog's tree is separate, and both must be on
  // for the check to run.
  if (!IsDlgButtonChecked(kCheckOn)) return 0;
  clsVerifyFBeam check;
  check.SetReport(report), check.SetView(view), check.SetIssues(issues);
  // The overlap check is started only if the checker reports that it can run; otherwise the result
  // is 0.
  return check.CanRun() ? check.CheckOverlaps() : 0;
}

V_Dlg_VerifyIns::V_Dlg_VerifyIns() : V_ChildDlg_VerifySwitch(IDD, kCheckOn, L"VerifyIns", L"VerifyInsPara") {}

int V_Dlg_VerifyIns::RunCheck(CStdioFile* report, w3nDragFilterView* view, std::vector<CheckIssue>* issues) {
  if (!IsDlgButtonChecked(kCheckOn)) return 0;
  clsVerifyPolygonEntity check;
  check.SetReport(report), check.SetView(view), check.SetIssues(issues);
  check.CheckFootingIntersections();
  return 0;
}

V_Dlg_Verify_Raft::V_Dlg_Verify_Raft() : V_ChildDlg_VerifyData_Base(IDD, nullptr) { RegisterPageTemplates(); }

void V_Dlg_Verify_Raft::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_VerifyData_Base::DoDataExchange(pDX);
  DDX_Check(pDX, kCheckOn, m_on);
  DDX_Text(pDX, kHeight, m_height);
}

BOOL V_Dlg_Verify_Raft::OnInitDialog() {
  std::vector<CString> f = Fields(ReadSetting(L"VerifyRaft", L"VerifyRaftPara", L"1,1000"));
  m_on = IntOf(f[0]);
  // A stored value with the switch alone, such as "0", gets the default height of 1000.
  m_height = f.size() > 1 ? IntOf(f[1]) : 1000;
  V_ChildDlg_VerifyData_Base::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

BOOL V_Dlg_Verify_Raft::SaveParameters() {
  if (!UpdateData(TRUE)) return FALSE;
  CString value;
  value.Format(L"%d,%d", m_on, m_height);
  WriteSetting(L"VerifyRaft", L"VerifyRaftPara", value);
  return TRUE;
}

int V_Dlg_Verify_Raft::RunCheck(CStdioFile* report, w3nDragFilterView* view, std::vector<CheckIssue>* issues) {
  CString text;
  GetDlgItemText(kHeight, text);
  clsVerifyPolygonEntity check;
  check.SetReport(report), check.SetView(view), check.SetIssues(issues);
  // Taken from the text as shown, without its sign: -500 counts as 500.
  check.m_heightDifference = std::fabs(RealOf(text));
  if (IsDlgButtonChecked(kCheckOn)) check.CheckRaftIntersections();
  return 0;
}

void V_Dlg_Verify_Raft::SetAllChecks(BOOL on) {
  // The controls are read first, because writing the members back would otherwise replace a height
  // just typed with the old one.
  UpdateData(TRUE);
  m_on = on ? 1 : 0;
  UpdateData(FALSE);
}

V_Dlg_VerifyNode::V_Dlg_VerifyNode() : V_ChildDlg_VerifyData_Base(IDD, nullptr) {
  RegisterPageTemplates();
  m_bEscToParent = TRUE;
}

// ---- the dialog ----

V_Dlg_VerifyGroup::V_Dlg_VerifyGroup() : CDialog(IDD, nullptr) { RegisterGroupTemplate(); }

// Splits the title at m_separator. The leading parts become parent items, reused if one of the
// same name exists at that level whatever its case, and the last part becomes the page's own item.
// A title without a separator gives a root item. The tree control must be attached beforehand.
void V_Dlg_VerifyGroup::AddPage(V_ChildDlg_VerifyData_Base* page, UINT titleId) {
  const CString title = VerifyString(titleId);
  HTREEITEM parent = TVI_ROOT;
  int start = 0;
  for (int sep = title.Find(m_separator, start); sep >= 0; sep = title.Find(m_separator, start)) {
    const CString segment = title.Mid(start, sep - start);
    HTREEITEM found = nullptr;
    for (HTREEITEM c = parent == TVI_ROOT ? m_tree.GetRootItem() : m_tree.GetChildItem(parent); c != nullptr;
         c = m_tree.GetNextSiblingItem(c))
      if (m_tree.GetItemText(c).CompareNoCase(segment) == 0) found = c;
    if (found == nullptr) {
      found = m_tree.InsertItem(segment, parent, TVI_LAST);
      if (parent == TVI_ROOT) m_tree.SetItemState(found, TVIS_BOLD, TVIS_BOLD);
    }
    parent = found;
    start = sep + 1;
  }
  const HTREEITEM item = m_tree.InsertItem(title.Mid(start), parent, TVI_LAST);
  m_tree.EnsureVisible(item);
  // The tree item is the key by which showing, saving and running find the page.
  m_pages[item] = page;
}

// Lists root items only, in tree order. Saving, ticking and running go through this list, so a
// page placed under a parent item would not be reached by them.
std::vector<HTREEITEM> V_Dlg_VerifyGroup::TopItems() const {
  std::vector<HTREEITEM> items;
  for (HTREEITEM i = m_tree.GetRootItem(); i != nullptr; i = m_tree.GetNextSiblingItem(i)) items.push_back(i);
  return items;
}

BOOL V_Dlg_VerifyGroup::OnInitDialog() {
  CDialog::OnInitDialog();
  // The controls must be attached before AddPage and the list setup use them.
  m_tree.SubclassDlgItem(kTree, this);
  m_optimizeList.SubclassDlgItem(kOptimizeList, this);
  m_progress.SubclassDlgItem(kProgress, this);
  m_tree.SetItemHeight(static_cast<SHORT>(m_tree.GetItemHeight() + 3));
  // The order of these calls fixes the meaning of the stored ticks: pile, foundation beam,
  // intersection, raft. A new page needs a further entry in m_treeChecks and in the default text.
  AddPage(&m_pagePile, 3087);
  AddPage(&m_pageFBeam, 3088);
  AddPage(&m_pageIns, 3099);
  AddPage(&m_pageRaft, 3037);
  m_treeChecks.assign(4, 0);
  HTREEITEM first = FindPageItem(static_cast<UINT>(m_initialPage));
  // With no page for the requested template, the first visible item is shown.
  if (first == nullptr) first = FindPageItem(0);
  if (first != nullptr) {
    ShowPage(first);
    m_tree.SelectItem(first);
    OnSelChanged(first);
    m_tree.SetFocus();
  }
  LoadTreeChecks();
  InitOptimizeList();
  // FALSE keeps the focus just given to the tree; TRUE would move it to the first control.
  return FALSE;
}

void V_Dlg_VerifyGroup::LoadTreeChecks() {
  // The raft check is off by default.
  CString rest = ReadSetting(L"VerifyGroup", L"TreeCheckout", L"1,1,1,0");
  // A text that is too short repeats its last field: "0,1" gives 0, 1, 1, 1. The text written by
  // SaveAll ends with a comma, so its four fields are all found.
  for (int& value : m_treeChecks) {
    const int comma = rest.Find(L',');
    if (comma >= 0) {
      value = IntOf(rest.Left(comma));
      rest = rest.Mid(comma + 1);
    } else {
      value = IntOf(rest);  // no comma left: the last field again
    }
  }
  const std::vector<HTREEITEM> items = TopItems();
  for (std::size_t i = 0; i < items.size() && i < m_treeChecks.size(); ++i)
    m_tree.SetCheck(items[i], m_treeChecks[i] != 0);
}

void V_Dlg_VerifyGroup::InitOptimizeList() {
  m_optimizeList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  CRect client;
  m_optimizeList.GetClientRect(&client);
  // Room is left for a vertical scroll bar, which would otherwise make the list scroll sideways.
  m_optimizeList.InsertColumn(0, VgText(L"优化选项", L"Optimization options"), LVCFMT_LEFT, client.Width() - GetSystemMetrics(SM_CXVSCROLL));
  for (std::size_t i = 0; i < m_rowTitles.size(); ++i) {
    const int row = m_optimizeList.InsertItem(static_cast<int>(i), VerifyString(m_rowTitles[i]), 1);
    // OpenCheckDialog fills the states before the dialog starts; a row without one begins
    // unticked.
    m_optimizeList.SetCheck(row, i < m_rowStates.size() && m_rowStates[i] != 0);
  }
}

HTREEITEM V_Dlg_VerifyGroup::FindPageItem(UINT templateId) const {
  // Id 0 stands for no particular page and gives the first visible item; an unknown id gives null.
  if (templateId == 0) return m_tree.GetFirstVisibleItem();
  for (const auto& [item, page] : m_pages)
    if (page->m_nIDTemplate == templateId) return item;
  return nullptr;
}

// The first call creates the windows of all four pages, not just the one shown, because SaveAll
// and OnCheckAll reach into the controls of pages never opened. Later calls only switch
// visibility. An item without a page changes nothing.
void V_Dlg_VerifyGroup::ShowPage(HTREEITEM item) {
  const auto found = m_pages.find(item);
  if (found == m_pages.end()) return;
  CWnd* frame = GetDlgItem(kFrame);
  for (V_ChildDlg_VerifyData_Base* page : {static_cast<V_ChildDlg_VerifyData_Base*>(&m_pagePile),
                                           static_cast<V_ChildDlg_VerifyData_Base*>(&m_pageFBeam),
                                           static_cast<V_ChildDlg_VerifyData_Base*>(&m_pageIns),
                                           static_cast<V_ChildDlg_VerifyData_Base*>(&m_pageRaft)}) {
    if (page->m_hWnd != nullptr) continue;
    page->CDialog::Create(page->m_nIDTemplate, this);
    if (frame != nullptr) {
      CRect area;
      frame->GetClientRect(&area);
      // The frame's area is taken to screen coordinates and back to those of this dialog, the
      // parent by which the pages are positioned.
      frame->ClientToScreen(&area);
      ScreenToClient(&area);
      page->MoveWindow(&area, FALSE);
    }
  }
  for (const auto& [other, page] : m_pages)
    if (page->m_hWnd != nullptr) page->ShowWindow(page == found->second ? SW_SHOW : SW_HIDE);
}

CString V_Dlg_VerifyGroup::GetItemPath(HTREEITEM item) const {
  // Climbs to the root, putting each parent in front, which gives "parent > item".
  CString path = m_tree.GetItemText(item);
  for (HTREEITEM up = m_tree.GetParentItem(item); up != nullptr; up = m_tree.GetParentItem(up))
    path = m_tree.GetItemText(up) + L" > " + path;
  return path;
}

void V_Dlg_VerifyGroup::OnSelChanged(HTREEITEM item) {
  if (item == nullptr) return;
  while (m_tree.ItemHasChildren(item)) item = m_tree.GetChildItem(item);
  // By now item is a leaf: choosing a parent leads down through first children, since AddPage
  // attaches pages to leaves.
  const CString path = GetItemPath(item);
  CString caption;
  caption.Format(VerifyString(3027).GetString(), path.GetString());
  SetWindowText(caption);
  SetDlgItemText(kGroup, path + VgText(L"内容", L" content"));
  ShowPage(item);
}

BOOL V_Dlg_VerifyGroup::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr != nullptr && hdr->idFrom == kTree && hdr->code == TVN_SELCHANGED) {
    // Only the tree's selection change is handled here; other notifications go to the base class.
    OnSelChanged(reinterpret_cast<const NMTREEVIEW*>(lParam)->itemNew);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, pResult);
}

BOOL V_Dlg_VerifyGroup::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The close button is not listed, so it reaches the base class and ends the dialog without
  // saving.
  if (HIWORD(wParam) == BN_CLICKED) switch (LOWORD(wParam)) {
      case kCheckAll: OnCheckAll(); return TRUE;
      case kTextResult: OnTextResult(); return TRUE;
      case kOptimize: OnOptimize(); return TRUE;
      case kOptimizeAndCheck: OnOptimizeAndCheck(); return TRUE;
      case IDOK: OnOptimizeAndCheck(); return TRUE;  // Enter presses the default button
      default: break;
    }
  return CDialog::OnCommand(wParam, lParam);
}

// m_checkAll holds what this press will set, not the present state. At 1 it ticks everything,
// changes the caption to the opposite action and becomes 0. Tree ticks and the switches inside the
// pages change together; the optimization list does not.
void V_Dlg_VerifyGroup::OnCheckAll() {
  for (HTREEITEM item : TopItems()) {
    m_tree.SetCheck(item, m_checkAll != 0);
    const auto found = m_pages.find(item);
    if (found != m_pages.end()) found->second->SetAllChecks(m_checkAll != 0);
  }
  SetDlgItemText(kCheckAll, m_checkAll == 1 ? (English() ? L"None" : L"全不选") : (English() ? L"All" : L"全选"));
  m_checkAll = m_checkAll == 1 ? 0 : 1;
}

// Saves every root page, ticked or not, so a refused value on an unticked page also returns FALSE.
// Pages earlier in the tree have been written by then, but the tree ticks have not.
BOOL V_Dlg_VerifyGroup::SaveAll() {
  const std::vector<HTREEITEM> items = TopItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto found = m_pages.find(items[i]);
    if (found != m_pages.end() && !found->second->SaveParameters()) return FALSE;
    if (i < m_treeChecks.size()) m_treeChecks[i] = m_tree.GetCheck(items[i]) ? 1 : 0;
  }
  CString value;
  for (int c : m_treeChecks) {
    CString one;
    // The comma after the last value is expected by LoadTreeChecks, which then finds one behind
    // each field.
    one.Format(L"%d,", c);
    value += one;
  }
  WriteSetting(L"VerifyGroup", L"TreeCheckout", value);
  return TRUE;
}

void V_Dlg_VerifyGroup::OnTextResult() {
  // Nothing is cleared or written if a page refuses its values.
  if (!SaveAll()) return;
  w3nInterfaceMgr::ClearTempData();
  BeginCreateTempDataOnce(1);
  {
    w3nDragFilterView view;
    CChsFile report;
    if (!report.Open(GetProjectWorkPath() + L"\\verify.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
      // The temporary drawing data opened above has to be closed on this way out as well.
      EndCreateTempDataOnce();
      return;
    }
    int ran = 0;
    for (HTREEITEM item : TopItems()) {
      if (!m_tree.GetCheck(item)) continue;
      const auto found = m_pages.find(item);
      if (found == m_pages.end()) continue;
      // Without an issue list the findings go to the report and the view alone, so this button
      // leaves the results panel's list as it is.
      found->second->RunCheck(&report, &view, nullptr);
      // Counts ticked pages, even those whose own switch is off, so the report may open with no
      // findings in it.
      ++ran;
    }
    if (ran > 0)
      report.CloseAndShow();
    else
      report.Close();
    EndCreateTempDataOnce();
    if (ran > 0) w3nInterfaceMgr::Regen();
  }
}

void OptimizeProgress(double fraction, void* context) {
  auto* dlg = static_cast<V_Dlg_VerifyGroup*>(context);
  // Without a ticked row the division below would be by zero.
  if (dlg == nullptr || dlg->m_tickedRows < 1) return;
  const int step = V_Dlg_VerifyGroup::kProgressRange / dlg->m_tickedRows;
  // Finished rows count in full and the running one by its fraction: with two rows ticked, half of
  // the second puts the bar at three quarters. Adding 0.99 rounds up, so a small start already
  // shows, and the position is capped at the range.
  const int position = static_cast<int>(step * dlg->m_running + step * fraction + 0.99);
  if (dlg->m_progress.m_hWnd != nullptr)
    dlg->m_progress.SetPos(std::min(position, V_Dlg_VerifyGroup::kProgressRange));
}

void V_Dlg_VerifyGroup::ShowOptimizingText(int row) {
  CString text = VgText(L"优化完成!", L"Optimization done.");
  // A row outside the list, such as the -1 passed at the end, leaves the completion text.
  if (row >= 0 && row < static_cast<int>(m_rowTitles.size()))
    text = VgText(L"正在优化 ", L"Optimizing ") + VerifyString(m_rowTitles[static_cast<std::size_t>(row)]).Left(20) +
           VgText(L" ……", L" ...");
  SetDlgItemText(kHeading, text);
}

void V_Dlg_VerifyGroup::OnOptimize() {
  m_tickedRows = 0;
  for (std::size_t i = 0; i < m_rowTitles.size(); ++i) {
    if (m_rowStates.size() <= i) m_rowStates.resize(i + 1, 0);
    m_rowStates[i] = m_optimizeList.GetCheck(static_cast<int>(i)) ? 1 : 0;
    // The total must be known before the first optimiser reports progress, as OptimizeProgress
    // divides the range by it.
    m_tickedRows += m_rowStates[i];
  }
  // Leaves before the edit is opened, so there is nothing to close.
  if (m_tickedRows == 0) return;
  // Piers listed by an earlier run of this dialog are listed again by this one.
  if (m_issues != nullptr)
    m_issues->erase(std::remove_if(m_issues->begin(), m_issues->end(), [](const CheckIssue& i) { return i.kind == 4; }),
                    m_issues->end());
  m_progress.SetRange32(0, kProgressRange);
  m_progress.SetPos(0);
  m_progress.ShowWindow(SW_SHOW);
  if (CWnd* line = GetDlgItem(kLine)) line->ShowWindow(SW_HIDE);
  BeginEditEntityNested();
  m_running = 0;
  for (std::size_t row = 0; row < m_rowStates.size(); ++row) {
    if (m_rowStates[row] == 0) continue;
    ShowOptimizingText(static_cast<int>(row));
    // Row 0 works on piers and any other row on the raft, so the order of m_rowTitles must agree
    // with this.
    const int kind = row == 0 ? kKindPier : kKindRaft;
    // The entity group is open for writing only while its optimiser runs and is closed before the
    // next row.
    if (w3nDbGroup* g = GetEntityGroupByKind(kind)) g->OpenforWrite(true, true);
    if (row == 0) {
      clsOptimizeZD optimiser;
      optimiser.SetProgressCallback(&OptimizeProgress, this);
      // Only the pier optimiser is given the issue list, so raft optimization adds nothing to it.
      optimiser.SetIssues(m_issues);
      optimiser.Run();
    } else {
      clsOptimizeRaft optimiser;
      optimiser.SetProgressCallback(&OptimizeProgress, this);
      optimiser.Run();
    }
    if (w3nDbGroup* g = GetEntityGroupByKind(kind)) g->Close();
    // Raised after the run, so during a run it counts the rows already finished.
    ++m_running;
  }
  // The whole-number step can leave the bar short of its end, so the end is set directly.
  m_progress.SetPos(kProgressRange);
  ShowOptimizingText(-1);
  m_progress.ShowWindow(SW_HIDE);
  if (CWnd* line = GetDlgItem(kLine)) line->ShowWindow(SW_SHOW);
  EndEditEntityNested();
}

void V_Dlg_VerifyGroup::RunCheckedPages() {
  for (HTREEITEM item : TopItems()) {
    if (!m_tree.GetCheck(item)) continue;
    const auto found = m_pages.find(item);
    // Without report or view, the findings go to the issue list alone.
    if (found != m_pages.end()) found->second->RunCheck(nullptr, nullptr, m_issues);
  }
}

void V_Dlg_VerifyGroup::OnOptimizeAndCheck() {
  // The pages' values as shown, as "文本结果" takes them (a page that refuses keeps the dialog open).
  if (!SaveAll()) return;
  // Optimizing comes first so that the checks see the changed model. The dialog ends last, because
  // RunCheck still reads the controls of the pages.
  OnOptimize();
  RunCheckedPages();
  EndDialog(IDOK);
}

// Closes the old results panel before emptying the list it shows. The list is global and so
// outlives the dialog that fills it.
void OpenCheckDialog() {
  CloseResultsPanel();
  const std::vector<CString> rows = Fields(ReadSetting(L"V_Dlg_VerifyGroup", L"VALUE", L"1,1"));
  g_CheckIssues.clear();
  V_Dlg_VerifyGroup dlg;
  // Exactly two states are passed on. A missing field counts as unticked, so a stored "1" ticks
  // the first row only.
  for (std::size_t i = 0; i < 2; ++i) dlg.m_rowStates.push_back(i < rows.size() ? IntOf(rows[i]) : 0);
  dlg.m_issues = &g_CheckIssues;
  // Leaving by the close button opens no panel, even if an optimization has already listed piers.
  if (dlg.DoModal() == IDOK && !g_CheckIssues.empty()) OpenResultsPanel();
}

namespace {

/// The command object of "dravo_verifydata": while a model is open, the display reset as by every
/// command and then the dialog.
class cmdVerify : public w3nBaseCmd {
 public:
  void Do() override {
    if (GetMemberGroup(kKindNode) == nullptr) return;
    ResetCommandDisplay();
    OpenCheckDialog();
  }
};

// Must stay above the registration, which takes its address: objects in one source file are
// constructed in the order of their definitions.
cmdVerify g_verify;
const w3nRegistCommand g_regVerify(L"dravo_verifydata", &g_verify);

}  // namespace
