/*
 * Lets the user place rafts and waterproof slabs, openings, thickened zones, and pits or thinned
 * zones through modal dialogs, with a small modeless panel for the circle mode. Constructors
 * register the dialog templates in code, and the modal dialogs start from values kept in the
 * settings file. While a window is open, DoDataExchange moves values between controls and members,
 * and the click handlers keep the enabled controls in step with the chosen layout. The Run
 * functions are the entry points: they show the dialog and, only after OK, write the settings and
 * fill the caller's arguments, so a cancel leaves both untouched.
 */
#include "dlg/V_Dlg_AppRaft.h"

#include "data/CalParaRecords.h"
#include "data/V_ClsData_RaftSlab.h"
#include "data/clsJcModelDb.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/EntityUtilities.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "classlib/CFile.h"
#include "ui/CDC.h"
#include "ui/Controls.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <initializer_list>
#include <string>

namespace {

// The section names, and the key names used with them, tie the dialogs to values already saved;
// renaming one makes the dialog start from its defaults again.
constexpr const wchar_t* kRaftSection = L"AppRaft_Waterproof";
constexpr const wchar_t* kHoleSection = L"dlgAppRaftHole";
constexpr const wchar_t* kThickSection = L"AppRaftThick";
constexpr const wchar_t* kPitSection = L"AppRaftElevator";

// Any language code other than 1 selects the Chinese captions.
bool English() { return QGetLanguageCode() == 1; }

void AddStatic(ui::DialogTemplate& t, const wchar_t* caption, int id = IDC_STATIC) {
  t.items.push_back({id, ui::CtlKind::Static, caption, 0});
}

// The label goes in just before its edit box. It gets an id of its own only where the code must
// later disable, hide or retitle it; the others share IDC_STATIC.
void AddEdit(ui::DialogTemplate& t, const wchar_t* caption, int id, int labelId = IDC_STATIC) {
  AddStatic(t, caption, labelId);
  t.items.push_back({id, ui::CtlKind::Edit, L"", 0});
}

// Ids count up from first in caption order, so the enum in the header must number the buttons of a
// set consecutively: kRaft 13037 gives 13037 for the raft and 13038 for the waterproof board.
void AddRadios(ui::DialogTemplate& t, int first, std::initializer_list<const wchar_t*> captions) {
  int id = first;
  for (const wchar_t* c : captions) {
    // WS_GROUP on the first button alone starts a new radio group. DDX_Radio relies on it: it is
    // given the first id and turns the checked button's position in the group into 0, 1 and so on.
    t.items.push_back({id, ui::CtlKind::Button, c, static_cast<DWORD>(BS_AUTORADIOBUTTON | (id == first ? WS_GROUP : 0))});
    ++id;
  }
}

void AddOkCancel(ui::DialogTemplate& t) {
  // WS_GROUP here also closes a radio group that stands last in the template, so that it doesn't
  // run on into the buttons.
  t.items.push_back({IDOK, ui::CtlKind::Button, English() ? L"OK" : L"确定", BS_DEFPUSHBUTTON | WS_GROUP});
  t.items.push_back({IDCANCEL, ui::CtlKind::Button, English() ? L"Cancel" : L"取消", 0});
}

template <typename Fill>
void Register(UINT id, const wchar_t* caption, Fill fill) {
  // A template is registered once per id, so constructing the dialog again reuses it. The captions
  // therefore keep the language that was set when the dialog was first constructed.
  if (ui::FindDialogTemplate(id) != nullptr) return;
  ui::DialogTemplate t;
  t.id = id;
  t.caption = caption;
  fill(t);
  ui::RegisterDialogTemplate(t);
}

// A key as a leading decimal number (0 when the text is none), as the stored values are read.
long LongKey(const wchar_t* section, const wchar_t* key, const wchar_t* def) {
  return std::wcstol(ReadSetting(section, key, def).GetString(), nullptr, 10);
}

// Like LongKey but for reals; the default is text too and goes through the same conversion.
double RealKey(const wchar_t* section, const wchar_t* key, const wchar_t* def) {
  return std::wcstod(ReadSetting(section, key, def).GetString(), nullptr);
}

// The values pass unchecked into a printf-style format, so each must match its specifier: %ld for
// long, %d for int, %f for double. %f keeps six decimals, so 0.1234567 is stored as 0.123457.
template <typename... T>
void WriteKey(const wchar_t* section, const wchar_t* key, const wchar_t* format, T... values) {
  CString text;
  text.Format(format, values...);
  WriteSetting(section, key, text);
}

void Enable(CWnd& wnd, int id, bool on) {
  // An id the window doesn't have is skipped silently.
  if (CWnd* item = wnd.GetDlgItem(id)) item->EnableWindow(on ? TRUE : FALSE);
}

void Show(CWnd& wnd, int id, bool on) {
  if (CWnd* item = wnd.GetDlgItem(id)) item->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

// Out width and its label with the enclosed area, the two shape radios with a free outline.
void EnableLayout(CWnd& wnd, int layout, int label, int edit, int polygon, int circle) {
  // Each pair tests for its own value, so a layout that is neither 0 nor 1 disables all four
  // controls.
  Enable(wnd, label, layout == 0);
  Enable(wnd, edit, layout == 0);
  Enable(wnd, polygon, layout == 1);
  Enable(wnd, circle, layout == 1);
}

}  // namespace

// ---- raft and waterproof slab ----

BEGIN_MESSAGE_MAP(V_Dlg_AppRaft, CDialog)
  ON_BN_CLICKED(V_Dlg_AppRaft::kEnclosed, &V_Dlg_AppRaft::OnEnclosed)
  ON_BN_CLICKED(V_Dlg_AppRaft::kFree, &V_Dlg_AppRaft::OnFree)
  ON_BN_CLICKED(V_Dlg_AppRaft::kSameAsGeneral, &V_Dlg_AppRaft::OnSameAsGeneral)
  ON_CBN_SELCHANGE(V_Dlg_AppRaft::kRfGrade, &V_Dlg_AppRaft::OnGradeChanged)
END_MESSAGE_MAP()

V_Dlg_AppRaft::V_Dlg_AppRaft() : CDialog(IDD, nullptr) {
  // Only the template is prepared here. Unlike the other modal dialogs, this one doesn't load its
  // values in the constructor; the caller must run ReadStored before DoModal.
  const bool en = English();
  Register(IDD, en ? L"Raft and waterproof board model" : L"筏板及防水板布置", [en](ui::DialogTemplate& t) {
    AddStatic(t, en ? L"Kind" : L"布置类型");
    AddRadios(t, kRaft, {en ? L"Raft" : L"筏板", en ? L"Waterproof board" : L"防水板"});
    AddStatic(t, en ? L"Layout" : L"布置方式");
    AddRadios(t, kEnclosed, {en ? L"By enclosed area" : L"围区生成", en ? L"Free outline" : L"任意轮廓"});
    AddEdit(t, en ? L"Out width(mm):" : L"挑出宽度(mm)：", kOutLen, kOutLenLabel);
    AddRadios(t, kPolygon, {en ? L"Polygon" : L"多边形", en ? L"Circle" : L"圆形"});
    AddEdit(t, en ? L"Thickness(mm):" : L"板厚(mm)：", kThick);
    AddStatic(t, en ? L"Elevation" : L"标高设置");
    AddRadios(t, kElevColumn, {en ? L"To column bottom" : L"相对于柱底", en ? L"To 0.0" : L"相对于结构正负0"});
    AddEdit(t, en ? L"Base elevation(m):" : L"基底标高(m)：", kBotElevat);
    AddEdit(t, en ? L"Soil cover load(kPa):" : L"覆土荷载(kPa)：", kPadd);
    AddEdit(t, en ? L"Slab dead load(kN/m2):" : L"板面恒载(kN/m2)：", kFLD);
    AddEdit(t, en ? L"Slab live load(kN/m2):" : L"板面活载(kN/m2)：", kFLL);
    AddEdit(t, en ? L"Rebar direction(deg)" : L"配筋方向(度)", kRebarAngle);
    AddStatic(t, en ? L"Civil defence" : L"人防设计");
    AddStatic(t, en ? L"Grade" : L"人防等级");
    // The items are added in OnInitDialog. WS_GROUP ends the elevation radio group begun above.
    t.items.push_back({kRfGrade, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP});
    AddEdit(t, en ? L"Equivalent static load(kN/m2)" : L"底板等效静荷载(kN/m2)", kRfLoad);
    t.items.push_back({kSameAsGeneral, ui::CtlKind::Button, en ? L"As general" : L"同总参数", BS_AUTOCHECKBOX});
    AddOkCancel(t);
  });
}

void V_Dlg_AppRaft::ReadProjectCivilDefence() {
  // Cleared first, so that the early return below leaves "not considered" and no load rather than
  // values from an earlier call.
  m_RfGrade = 0;
  m_RfLoad = 0;
  clsJcModelDb db;
  if (g_CurDbName.IsEmpty() || db.Open(g_CurDbName, 1) != 1) return;
  CalParaSet p;
  db.ReadCalPara(0, p);
  db.Close();
  m_RfGrade = p.raft.rfdj;
  m_RfLoad = p.raft.iRFHZRaft;
}

// Grade and load have no key in the section. They come from the project each time, so one
// project's civil-defence values don't carry over to another through the settings file.
void V_Dlg_AppRaft::ReadStored() {
  m_isBGAbs = static_cast<int>(LongKey(kRaftSection, L"isBGAbs", L"1"));
  m_thick = LongKey(kRaftSection, L"thick", L"500");
  m_padd = RealKey(kRaftSection, L"padd", L"0.0");
  m_FLD = RealKey(kRaftSection, L"FLD", L"0.0");
  m_FLL = RealKey(kRaftSection, L"FLL", L"0.0");
  m_RebarAngle = RealKey(kRaftSection, L"RebarAngle", L"0.0");
  // fk, amb and amd have no control in this dialog: they are read here and written back unchanged
  // by WriteStored.
  m_fk = RealKey(kRaftSection, L"fk", L"0.0");
  m_amb = RealKey(kRaftSection, L"amb", L"0.0");
  m_amd = RealKey(kRaftSection, L"amd", L"0.0");
  m_BotElevat = RealKey(kRaftSection, L"dBotElevat", L"0.0");
  m_lOutLen = LongKey(kRaftSection, L"lOutLen", L"600");
  m_nAppStyle = static_cast<int>(LongKey(kRaftSection, L"nAppStyle", L"0"));
  m_nAppKind = static_cast<int>(LongKey(kRaftSection, L"nAppKind", L"0"));
  ReadProjectCivilDefence();
}

// Keys and number types must stay matched with ReadStored, which reads these texts back.
void V_Dlg_AppRaft::WriteStored() const {
  WriteKey(kRaftSection, L"isBGAbs", L"%d", m_isBGAbs);
  WriteKey(kRaftSection, L"thick", L"%ld", m_thick);
  WriteKey(kRaftSection, L"padd", L"%f", m_padd);
  WriteKey(kRaftSection, L"FLD", L"%f", m_FLD);
  WriteKey(kRaftSection, L"FLL", L"%f", m_FLL);
  WriteKey(kRaftSection, L"RebarAngle", L"%f", m_RebarAngle);
  WriteKey(kRaftSection, L"fk", L"%f", m_fk);
  WriteKey(kRaftSection, L"amb", L"%f", m_amb);
  WriteKey(kRaftSection, L"amd", L"%f", m_amd);
  WriteKey(kRaftSection, L"dBotElevat", L"%f", m_BotElevat);
  WriteKey(kRaftSection, L"lOutLen", L"%ld", m_lOutLen);
  WriteKey(kRaftSection, L"nAppStyle", L"%d", m_nAppStyle);
  WriteKey(kRaftSection, L"nAppKind", L"%d", m_nAppKind);
}

BOOL V_Dlg_AppRaft::OnInitDialog() {
  // The items must be in the list before the base class call below, whose data exchange selects
  // one by index. Their order is also the index into kGradeLoads, so the two lists must change
  // together.
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kRfGrade))) {
    const bool en = English();
    for (const wchar_t* item : {en ? L"Not Consider" : L"非人防", en ? L"4(Nuclear)" : L"4级(核)",
                                en ? L"4B(Nuclear)" : L"4B级(核)", en ? L"5(Nuclear)" : L"5级(核)",
                                en ? L"5(Normal)" : L"5级(常规)", en ? L"6(Nuclear)" : L"6级(核)",
                                en ? L"6(Normal)" : L"6级(常规)", en ? L"6B(Nuclear)" : L"6B级(核)"})
      combo->AddString(item);
  }
  CDialog::OnInitDialog();
  EnableByLayout();
  // "As general" starts checked (m_bSameAsGeneral is 1), so grade and load begin locked to the
  // project's values; OnSameAsGeneral unlocks them.
  Enable(*this, kRfGrade, false);
  Enable(*this, kRfLoad, false);
  return TRUE;
}

void V_Dlg_AppRaft::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, kEnclosed, m_nAppStyle);
  // The first button of the pair is the column bottom, so m_isBGAbs is 0 for an elevation relative
  // to the column bottom and 1 for one relative to 0.0.
  DDX_Radio(pDX, kElevColumn, m_isBGAbs);
  // Physical bounds where the window shows none: a slab 1 mm to 10 m thick, its bottom within 100 m
  // of the reference level, as the caps' and footings' bottoms.
  DDX_Text(pDX, kThick, m_thick);
  // A DDV check must directly follow the DDX call of its own field, because on failure the focus
  // goes back to the control exchanged last.
  DDV_MinMaxLong(pDX, m_thick, 1, 10000);
  DDX_Text(pDX, kPadd, m_padd);
  DDX_Text(pDX, kFLD, m_FLD);
  DDX_Text(pDX, kFLL, m_FLL);
  DDX_CBIndex(pDX, kRfGrade, m_RfGrade);
  DDX_Text(pDX, kRfLoad, m_RfLoad);
  DDX_Text(pDX, kRebarAngle, m_RebarAngle);
  DDX_Text(pDX, kBotElevat, m_BotElevat);
  DDV_MinMaxDouble(pDX, m_BotElevat, -100, 100);
  DDX_Text(pDX, kOutLen, m_lOutLen);
  DDV_MinMaxLong(pDX, m_lOutLen, 0, 999999);
  DDX_Radio(pDX, kRaft, m_nAppKind);
  DDX_Radio(pDX, kPolygon, m_nShape);
  DDX_Check(pDX, kSameAsGeneral, m_bSameAsGeneral);
}

void V_Dlg_AppRaft::EnableByLayout() { EnableLayout(*this, m_nAppStyle, kOutLenLabel, kOutLen, kPolygon, kCircle); }

// The layout is set directly, without UpdateData, so a half-typed number in another field raises
// no validation message on this click.
void V_Dlg_AppRaft::OnEnclosed() {
  m_nAppStyle = 0;
  EnableByLayout();
}

void V_Dlg_AppRaft::OnFree() {
  m_nAppStyle = 1;
  EnableByLayout();
}

void V_Dlg_AppRaft::OnSameAsGeneral() {
  // Takes in what the user has typed so far. The UpdateData(FALSE) below rewrites every bound
  // control from the members and would otherwise throw those edits away.
  UpdateData(TRUE);
  Enable(*this, kRfGrade, m_bSameAsGeneral == 0);
  Enable(*this, kRfLoad, m_bSameAsGeneral == 0);
  if (m_bSameAsGeneral != 0) {
    // Checking the box replaces a grade and load entered by hand with the project's. Unchecking it
    // only unlocks the two fields and keeps the current values as a starting point.
    ReadProjectCivilDefence();
    UpdateData(FALSE);
  }
}

void V_Dlg_AppRaft::OnGradeChanged() {
  UpdateData(TRUE);
  // The index is -1 when nothing is selected, hence the range check. Picking item 3, "5(Nuclear)",
  // sets 75; item 4, "5(Normal)", sets 0. The user can still overwrite the load afterwards.
  if (m_RfGrade >= 0 && m_RfGrade < 8) m_RfLoad = kGradeLoads[m_RfGrade];
  UpdateData(FALSE);
}

bool RunRaftPlacementDialog(V_ClsData_RaftSlab& record, int& outWidth, int& layoutMode, int& kind, int& shape) {
  V_Dlg_AppRaft dlg;
  // Has to come before DoModal, since the window shows whatever the members hold when it opens.
  dlg.ReadStored();
  if (dlg.DoModal() != IDOK) return false;
  // Reached only after OK, when the data exchange has accepted the fields, so the thickness and
  // elevation stored are within their bounds.
  dlg.WriteStored();
  record.isBGAbs = dlg.m_isBGAbs;
  record.thick = static_cast<std::int32_t>(dlg.m_thick);
  record.padd = dlg.m_padd;
  record.FLD = dlg.m_FLD;
  record.FLL = dlg.m_FLL;
  record.RfGrade = dlg.m_RfGrade;
  record.RfLoad = dlg.m_RfLoad;
  // Records that grade and load follow the project's general parameters; both values are still
  // copied in as they stood at OK.
  record.bRfPara = dlg.m_bSameAsGeneral != 0;
  record.RebarAngle = dlg.m_RebarAngle;
  // The project's bearing values, not the dialog's copies; the caller marks them not assigned.
  record.fk = g_JcPara.fk;
  record.amb = g_JcPara.amb;
  record.amd = g_JcPara.amd;
  record.BotElevat = dlg.m_BotElevat;
  outWidth = static_cast<int>(dlg.m_lOutLen);
  layoutMode = dlg.m_nAppStyle;
  kind = dlg.m_nAppKind;
  shape = dlg.m_nShape;
  return true;
}

// ---- opening ----

BEGIN_MESSAGE_MAP(V_Dlg_AppRaftHole, CDialog)
  ON_BN_CLICKED(V_Dlg_AppRaftHole::kEnclosed, &V_Dlg_AppRaftHole::OnLayout)
  ON_BN_CLICKED(V_Dlg_AppRaftHole::kFree, &V_Dlg_AppRaftHole::OnLayout)
END_MESSAGE_MAP()

V_Dlg_AppRaftHole::V_Dlg_AppRaftHole() : CDialog(IDD, nullptr) {
  const bool en = English();
  Register(IDD, en ? L"Opening" : L"洞口", [en](ui::DialogTemplate& t) {
    AddRadios(t, kEnclosed, {en ? L"By enclosed area" : L"围区生成", en ? L"Free outline" : L"任意轮廓"});
    AddEdit(t, en ? L"Out width E(mm):" : L"挑出宽度E(mm)：", kOutLen, kOutLenLabel);
    AddRadios(t, kPolygon, {en ? L"Polygon" : L"多边形", en ? L"Circle" : L"圆形"});
    AddOkCancel(t);
  });
  // Loaded at construction, so the caller can go straight to DoModal. The shape isn't stored and
  // starts as polygon each time.
  m_lOutLen = LongKey(kHoleSection, L"AppRaftHoleOutL", L"200");
  m_nAppStyle = static_cast<int>(LongKey(kHoleSection, L"AppRaftHoleAppStyle", L"0"));
}

BOOL V_Dlg_AppRaftHole::OnInitDialog() {
  CDialog::OnInitDialog();
  EnableLayout(*this, m_nAppStyle, kOutLenLabel, kOutLen, kPolygon, kCircle);
  return TRUE;
}

void V_Dlg_AppRaftHole::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, kEnclosed, m_nAppStyle);
  DDX_Text(pDX, kOutLen, m_lOutLen);
  DDX_Radio(pDX, kPolygon, m_nShape);
}

void V_Dlg_AppRaftHole::OnLayout() {
  // One handler serves both radios. An auto radio button has already changed its check state when
  // the click arrives, so reading the state is enough to tell which one was chosen.
  m_nAppStyle = IsDlgButtonChecked(kFree) ? 1 : 0;
  EnableLayout(*this, m_nAppStyle, kOutLenLabel, kOutLen, kPolygon, kCircle);
}

bool RunRaftOpeningDialog(int& layoutMode, int& outWidth, int& shape) {
  V_Dlg_AppRaftHole dlg;
  if (dlg.DoModal() != IDOK) return false;
  WriteKey(kHoleSection, L"AppRaftHoleOutL", L"%ld", dlg.m_lOutLen);
  // Cast to long to agree with the %ld format.
  WriteKey(kHoleSection, L"AppRaftHoleAppStyle", L"%ld", static_cast<long>(dlg.m_nAppStyle));
  layoutMode = dlg.m_nAppStyle;
  outWidth = static_cast<int>(dlg.m_lOutLen);
  shape = dlg.m_nShape;
  return true;
}

// ---- thickened zone ----

BEGIN_MESSAGE_MAP(V_Dlg_AppRaftThick, CDialog)
  ON_BN_CLICKED(V_Dlg_AppRaftThick::kEnclosed, &V_Dlg_AppRaftThick::OnLayout)
  ON_BN_CLICKED(V_Dlg_AppRaftThick::kFree, &V_Dlg_AppRaftThick::OnLayout)
  ON_BN_CLICKED(V_Dlg_AppRaftThick::kDown, &V_Dlg_AppRaftThick::OnDirection)
  ON_BN_CLICKED(V_Dlg_AppRaftThick::kUp, &V_Dlg_AppRaftThick::OnDirection)
  ON_BN_CLICKED(V_Dlg_AppRaftThick::kAsMainRaft, &V_Dlg_AppRaftThick::OnAsMainRaft)
  ON_WM_PAINT()
END_MESSAGE_MAP()

V_Dlg_AppRaftThick::V_Dlg_AppRaftThick() : CDialog(IDD, nullptr) {
  const bool en = English();
  Register(IDD, en ? L"Thickened zone" : L"加厚区布置", [en](ui::DialogTemplate& t) {
    // This label has its own id because EnableControls greys it together with its edit box.
    AddEdit(t, en ? L"Side slope B/H:" : L"下部加厚区侧坡度         B/H：", kSlope, kSlopeLabel);
    AddRadios(t, kEnclosed, {en ? L"By enclosed area" : L"围区生成", en ? L"Free outline" : L"任意轮廓"});
    AddEdit(t, en ? L"Out width(mm):" : L"挑出宽度(mm)：", kOutLen, kOutLenLabel);
    AddStatic(t, en ? L"Direction" : L"方向");
    AddRadios(t, kDown, {en ? L"Downward" : L"下部加厚", en ? L"Upward" : L"上部加厚"});
    AddEdit(t, en ? L"Thickness without raft H(mm):" : L"加厚区厚度(不包括筏板) H(mm)：", kThick);
    AddStatic(t, en ? L"Loads" : L"荷载");
    AddEdit(t, en ? L"Slab dead load(kN/m2):" : L"板面恒载(kN/m2)：", kFLD, kFLDLabel);
    AddEdit(t, en ? L"Slab live load(kN/m2):" : L"板面活载(kN/m2)：", kFLL, kFLLLabel);
    t.items.push_back({kAsMainRaft, ui::CtlKind::Button, en ? L"As parent slab" : L"采用母板参数", BS_AUTOCHECKBOX});
    AddRadios(t, kPolygon, {en ? L"Polygon" : L"多边形", en ? L"Circle" : L"圆形"});
    t.items.push_back({kPicture, ui::CtlKind::Static, L"", 0});
    AddOkCancel(t);
  });
  m_lOutLen = LongKey(kThickSection, L"lOutLen", L"600");
  m_thick = LongKey(kThickSection, L"thick", L"500");
  // The slope is a ratio of width to height, so the default 1 stands for a 45 degree side.
  m_b_h = RealKey(kThickSection, L"b_h", L"1");
  m_nAppStyle = static_cast<int>(LongKey(kThickSection, L"nAppStyle", L"0"));
  m_nBearing = static_cast<int>(LongKey(kThickSection, L"nBearing", L"0"));
  m_FLD = RealKey(kThickSection, L"FLD", L"0.0");
  m_FLL = RealKey(kThickSection, L"FLL", L"0.0");
  m_bAsMainRaft = static_cast<int>(LongKey(kThickSection, L"AsMainRaft", L"0"));
}

// Brings all dependent controls in line with the members, so a handler must update its member
// first. The side slope applies to downward thickening only, and the two loads are open only while
// the parent slab's aren't used.
void V_Dlg_AppRaftThick::EnableControls() {
  EnableLayout(*this, m_nAppStyle, kOutLenLabel, kOutLen, kPolygon, kCircle);
  Enable(*this, kSlopeLabel, m_nBearing == 0);
  Enable(*this, kSlope, m_nBearing == 0);
  for (int id : {kFLDLabel, kFLLLabel, kFLD, kFLL}) Enable(*this, id, m_bAsMainRaft == 0);
}

BOOL V_Dlg_AppRaftThick::OnInitDialog() {
  CDialog::OnInitDialog();
  EnableControls();
  return TRUE;
}

void V_Dlg_AppRaftThick::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSlope, m_b_h);
  DDX_Radio(pDX, kEnclosed, m_nAppStyle);
  DDX_Text(pDX, kOutLen, m_lOutLen);
  DDX_Radio(pDX, kDown, m_nBearing);
  DDX_Text(pDX, kThick, m_thick);
  // H excludes the raft itself, so the lower bound of 100 mm applies to the added thickness alone.
  DDV_MinMaxLong(pDX, m_thick, 100, kMaxThick);
  DDX_Text(pDX, kFLD, m_FLD);
  // The bounds also hold while the load boxes are disabled, because the exchange runs over all
  // fields whatever their state.
  DDV_MinMaxDouble(pDX, m_FLD, 0, 99999999);
  DDX_Text(pDX, kFLL, m_FLL);
  DDV_MinMaxDouble(pDX, m_FLL, 0, 99999999);
  DDX_Check(pDX, kAsMainRaft, m_bAsMainRaft);
  DDX_Radio(pDX, kPolygon, m_nShape);
}

void V_Dlg_AppRaftThick::OnLayout() {
  m_nAppStyle = IsDlgButtonChecked(kFree) ? 1 : 0;
  EnableControls();
}

void V_Dlg_AppRaftThick::OnDirection() {
  m_nBearing = IsDlgButtonChecked(kUp) ? 1 : 0;
  EnableControls();
  // Marks the window for repainting; DrawPictureInControl then forces that paint through at once,
  // before it works on the picture area itself.
  Invalidate();
  DrawPictureInControl(*this, kPicture, m_nBearing == 0 ? L"RaftH_Down.bmp" : L"RaftH_Up.bmp");
}

void V_Dlg_AppRaftThick::OnPaint() {
  // Needed although nothing draws through it: its construction and destruction bracket the paint
  // and validate the update region. Without it Windows would go on sending WM_PAINT.
  CPaintDC dc(this);
  // Takes the direction from the button rather than m_nBearing, so the picture follows what is on
  // screen.
  DrawPictureInControl(*this, kPicture, IsDlgButtonChecked(kUp) ? L"RaftH_Up.bmp" : L"RaftH_Down.bmp");
}

void V_Dlg_AppRaftThick::OnAsMainRaft() {
  m_bAsMainRaft = IsDlgButtonChecked(kAsMainRaft) ? 1 : 0;
  EnableControls();
}

bool RunRaftThickZoneDialog(V_ClsData_RaftSlab& record, int& outWidth, int& layoutMode, int& shape) {
  V_Dlg_AppRaftThick dlg;
  if (dlg.DoModal() != IDOK) return false;
  WriteKey(kThickSection, L"lOutLen", L"%ld", dlg.m_lOutLen);
  WriteKey(kThickSection, L"thick", L"%ld", dlg.m_thick);
  WriteKey(kThickSection, L"b_h", L"%f", dlg.m_b_h);
  WriteKey(kThickSection, L"nAppStyle", L"%d", dlg.m_nAppStyle);
  WriteKey(kThickSection, L"nBearing", L"%d", dlg.m_nBearing);
  WriteKey(kThickSection, L"FLD", L"%f", dlg.m_FLD);
  WriteKey(kThickSection, L"FLL", L"%f", dlg.m_FLL);
  WriteKey(kThickSection, L"AsMainRaft", L"%d", dlg.m_bAsMainRaft);
  record.b_h = dlg.m_b_h;
  // The radio index counts from 0 and the record from 1: downward 0 becomes 1, upward 1 becomes 2.
  record.nDire = dlg.m_nBearing + 1;
  record.thick = static_cast<std::int32_t>(dlg.m_thick);
  record.nCeng = 1;
  // -9999 marks a value as not set for this zone. The dialog has no fields for civil defence or
  // rebar direction, so these three are marked every time.
  record.RfGrade = -9999;
  record.RfLoad = -9999.0;
  record.RebarAngle = -9999.0;
  // With "As parent slab" checked the typed loads stay in the settings for next time, but the
  // record gets the marker instead of them.
  record.FLD = dlg.m_bAsMainRaft ? -9999.0 : dlg.m_FLD;
  record.FLL = dlg.m_bAsMainRaft ? -9999.0 : dlg.m_FLL;
  outWidth = static_cast<int>(dlg.m_lOutLen);
  layoutMode = dlg.m_nAppStyle;
  shape = dlg.m_nShape;
  return true;
}

// ---- elevator pit and thinned zone ----

BEGIN_MESSAGE_MAP(V_Dlg_AppRaftElevator, CDialog)
  ON_BN_CLICKED(V_Dlg_AppRaftElevator::kEnclosed, &V_Dlg_AppRaftElevator::OnLayout)
  ON_BN_CLICKED(V_Dlg_AppRaftElevator::kFree, &V_Dlg_AppRaftElevator::OnLayout)
  ON_BN_CLICKED(V_Dlg_AppRaftElevator::kFlushBottom, &V_Dlg_AppRaftElevator::OnFlush)
  ON_BN_CLICKED(V_Dlg_AppRaftElevator::kFlushTop, &V_Dlg_AppRaftElevator::OnFlush)
  ON_WM_PAINT()
END_MESSAGE_MAP()

V_Dlg_AppRaftElevator::V_Dlg_AppRaftElevator(int mode) : CDialog(IDD, nullptr), m_nMode(mode == 1 ? 1 : 0) {
  // The initializer above turns any mode other than 1 into 0, so the rest of the class has just
  // two cases to tell apart.
  const bool en = English();
  // Both modes share this one template, registered under a single id. It therefore holds the
  // controls of both, with the pit's title, and OnInitDialog hides and renames what the mode
  // needs.
  Register(IDD, en ? L"Elevator pit" : L"电梯井布置", [en](ui::DialogTemplate& t) {
    AddRadios(t, kEnclosed, {en ? L"By enclosed area" : L"围区生成", en ? L"Free outline" : L"任意轮廓"});
    AddEdit(t, en ? L"Out width(mm):" : L"挑出宽度(mm)：", kOutLen, kOutLenLabel);
    // The bare label ids 3214, 3081, 3211 and 3210 are used again in OnInitDialog and must stay
    // the same in both places.
    AddEdit(t, en ? L"Pit depth without raft H(mm):" : L"电梯井厚度(不包括筏板) H(mm)：", kDepth, 3214);
    AddEdit(t, en ? L"Side slope B/H:" : L"电梯井侧坡度             B/H：", kSlope, 3081);
    AddEdit(t, en ? L"Bottom slab thickness h(mm):" : L"底板厚度               h(mm)：", kBottomThick, 3211);
    AddEdit(t, en ? L"Rim out width b(mm):" : L"坑口挑出宽度           b(mm)：", kRimOut, 3210);
    AddRadios(t, kPolygon, {en ? L"Polygon" : L"多边形", en ? L"Circle" : L"圆形"});
    AddRadios(t, kFlushBottom, {en ? L"Flush bottom" : L"底平", en ? L"Flush top" : L"顶平"});
    t.items.push_back({kPitGroup, ui::CtlKind::Button, en ? L"Parameters" : L"参数", BS_GROUPBOX});
    t.items.push_back({kThinGroup, ui::CtlKind::Button, en ? L"Parameters" : L"参数", BS_GROUPBOX});
    t.items.push_back({kPicture, ui::CtlKind::Static, L"", 0});
    AddOkCancel(t);
  });
  // Seven fields; a shorter hand-edited value keeps the defaults for the fields it lacks.
  std::vector<std::wstring> fields;
  SplitString(ReadSetting(kPitSection, L"VALUE", L"600,1000,1.000000,0,500,210,0").GetString(), L',', fields);
  // The default replaces only a missing field; one that is present but not a number reads as 0.
  // The stored text "800,1200" gives out width 800 and depth 1200, then slope 1.0, layout 0,
  // bottom slab 500, rim 210 and flush 0.
  auto whole = [&](std::size_t i, long def) { return i < fields.size() ? std::wcstol(fields[i].c_str(), nullptr, 10) : def; };
  m_lOutLen = whole(0, 600);
  m_depth = whole(1, 1000);
  m_b_h = fields.size() > 2 ? std::wcstod(fields[2].c_str(), nullptr) : 1.0;
  m_nAppStyle = static_cast<int>(whole(3, 0));
  m_lBotH = static_cast<int>(whole(4, 500));
  m_lOutB = static_cast<int>(whole(5, 210));
  // Anything but 1 becomes 0, flush bottom.
  m_nFlush = whole(6, 0) == 1 ? 1 : 0;
}

BOOL V_Dlg_AppRaftElevator::OnInitDialog() {
  CDialog::OnInitDialog();
  const bool thin = m_nMode == 1;
  Show(*this, kFlushBottom, thin);
  Show(*this, kFlushTop, thin);
  Show(*this, kThinGroup, thin);
  Show(*this, kPitGroup, !thin);
  // Labels and edit boxes of depth, slope and rim belong to the pit only. The bottom thickness
  // stays visible in both modes and is just relabelled below for the thinned zone.
  for (int id : {3214, 3081, 3210, static_cast<int>(kDepth), static_cast<int>(kSlope), static_cast<int>(kRimOut)})
    Show(*this, id, !thin);
  if (thin) {
    SetDlgItemText(3211, English() ? L"Thickness h(mm):" : L"厚度　　　　   h(mm)：");
    SetWindowText(English() ? L"Thinned zone" : L"减薄区");
  }
  EnableLayout(*this, m_nAppStyle, kOutLenLabel, kOutLen, kPolygon, kCircle);
  return TRUE;
}

void V_Dlg_AppRaftElevator::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, kEnclosed, m_nAppStyle);
  DDX_Text(pDX, kOutLen, m_lOutLen);
  // A negative out width is accepted here, unlike in the raft dialog, where the minimum is 0.
  DDV_MinMaxLong(pDX, m_lOutLen, -2000, 20000);
  DDX_Text(pDX, kDepth, m_depth);
  // Depth and slope are the pit's only (the thinned zone hides them and stores its own); the depth
  // within the raft region thickness the model database holds (0: flush with the raft's bottom).
  if (m_nMode == 0) DDV_MinMaxLong(pDX, m_depth, 0, 100000);
  DDX_Text(pDX, kSlope, m_b_h);
  if (m_nMode == 0) DDV_MinMaxDouble(pDX, m_b_h, 0, 100);
  DDX_Text(pDX, kBottomThick, m_lBotH);
  DDV_MinMaxInt(pDX, m_lBotH, 1, 10000);
  DDX_Text(pDX, kRimOut, m_lOutB);
  DDV_MinMaxInt(pDX, m_lOutB, 0, 10000);
  DDX_Radio(pDX, kPolygon, m_nShape);
  DDX_Radio(pDX, kFlushBottom, m_nFlush);
}

void V_Dlg_AppRaftElevator::OnLayout() {
  m_nAppStyle = IsDlgButtonChecked(kFree) ? 1 : 0;
  EnableLayout(*this, m_nAppStyle, kOutLenLabel, kOutLen, kPolygon, kCircle);
}

// In thinned-zone mode this asks the radio button, so the window must already exist. With neither
// button checked it falls back to the flush-bottom picture.
const wchar_t* V_Dlg_AppRaftElevator::PictureName() const {
  if (m_nMode == 0) return L"RaftElevator.bmp";
  return IsDlgButtonChecked(kFlushTop) ? L"RaftthinTop.bmp" : L"RaftthinBot.bmp";
}

// Only the picture changes here; m_nFlush is filled by the data exchange when the dialog is
// confirmed.
void V_Dlg_AppRaftElevator::OnFlush() { DrawPictureInControl(*this, kPicture, PictureName()); }

void V_Dlg_AppRaftElevator::OnPaint() {
  CPaintDC dc(this);
  DrawPictureInControl(*this, kPicture, PictureName());
}

bool DrawPictureInControl(CWnd& dlg, int controlId, const wchar_t* name) {
  // The pending paint first; a paint that draws the picture itself does not update again.
  static bool drawing = false;
  // UpdateWindow delivers WM_PAINT at once, and OnPaint calls this function again. The flag lets
  // that inner call skip the update, so the nesting stops at one level. It is static and thus
  // shared by all dialogs that use this function.
  if (!drawing) {
    drawing = true;
    dlg.UpdateWindow();
    drawing = false;
  }
  CWnd* control = dlg.GetDlgItem(controlId);
  if (control == nullptr) return false;
  // A device-independent bitmap file: "BM", then the width and height of its information header.
  CFile file;
  if (!file.Open(g_strInstallDataFolder + L"BMP\\" + name, CFile::modeRead | CFile::typeBinary)) return false;
  // 26 bytes reach exactly to the end of the height: a 14-byte file header, 4 bytes of header
  // size, the width at offset 18 and the height at 22.
  unsigned char head[26] = {};
  const UINT got = file.Read(head, sizeof head);
  file.Close();
  if (got < sizeof head || head[0] != 'B' || head[1] != 'M') return false;
  auto int32 = [&](int at) {
    // Joins four bytes, lowest first: 2C 01 00 00 gives 0x12C, which is 300. The top byte is
    // widened to unsigned first, so that shifting it by 24 can't run into the sign bit of an int.
    return static_cast<std::int32_t>(head[at] | head[at + 1] << 8 | head[at + 2] << 16 | static_cast<std::uint32_t>(head[at + 3]) << 24);
  };
  // The height is negative in a bitmap stored top row first; only its size matters here.
  const int width = int32(18), height = std::abs(int32(22));
  CRect rect;
  control->GetWindowRect(&rect);
  // GetWindowRect gives screen coordinates, while the device context below draws in the dialog's
  // client coordinates.
  dlg.ScreenToClient(&rect);
  CClientDC dc(&dlg);
  dc.FillSolidRect(&rect, RGB(255, 255, 255));
  CDC picture;
  picture.CreateCompatibleDC(&dc);
  dc.BitBlt(rect.left, rect.top, std::min(width, rect.Width()), std::min(height, rect.Height()), &picture, 0, 0, SRCCOPY);
  return true;
}

bool RunRaftPitDialog(int mode, V_ClsData_RaftSlab& record, int& outWidth, int& layoutMode, int& shape) {
  V_Dlg_AppRaftElevator dlg(mode);
  if (dlg.DoModal() != IDOK) return false;
  // The order of the fields must match the indexes read in the constructor. The flush index is -1
  // when neither radio is checked and is then stored as 0.
  WriteKey(kPitSection, L"VALUE", L"%ld,%ld,%f,%d,%d,%d,%d", dlg.m_lOutLen, dlg.m_depth, dlg.m_b_h, dlg.m_nAppStyle,
           dlg.m_lBotH, dlg.m_lOutB, dlg.m_nFlush < 0 ? 0 : dlg.m_nFlush);
  // Copies, so the record can differ from the settings: both modes share one key, and the pit's
  // depth, slope and rim in it survive a run for a thinned zone.
  long depth = dlg.m_depth;
  double slope = dlg.m_b_h;
  int rim = dlg.m_lOutB;
  if (dlg.m_nMode == 1) {
    // A thinned zone has no depth of its own, so the field carries the flush side: 0 for flush
    // bottom, -1 for flush top. Its actual thickness goes into lBotH.
    depth = dlg.m_nFlush == 1 ? -1 : 0;
    rim = 0;
    slope = 0;
  }
  record.thick = static_cast<std::int32_t>(depth);
  record.b_h = slope;
  record.lBotH = dlg.m_lBotH;
  record.lOutB = rim;
  record.nCeng = 3;
  outWidth = static_cast<int>(dlg.m_lOutLen);
  layoutMode = dlg.m_nAppStyle;
  shape = dlg.m_nShape;
  return true;
}

// ---- circle mode ----

V_Dlg_SetAppPara_Raft::V_Dlg_SetAppPara_Raft() : V_Dlg_Base(IDD, nullptr) {
  const bool en = English();
  // The panel has no OK or Cancel and stores nothing; its state is read on demand through
  // GetRaftParaValues.
  Register(IDD, en ? L"Circle" : L"圆形布置", [en](ui::DialogTemplate& t) {
    AddRadios(t, kEnvelope, {en ? L"enveloping  style" : L"外包模式", en ? L"circular center" : L"圆心模式"});
  });
}

BOOL V_Dlg_SetAppPara_Raft::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void V_Dlg_SetAppPara_Raft::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  DDX_Radio(pDX, kEnvelope, m_nMode);
}

// The slot is passed by reference because the call fills it with the new window; it is the same
// pointer that CloseRaftParaDlg takes later.
void CreateRaftParaDlg(V_Dlg_SetAppPara_Raft*& slot) { CreatePlacementWindow(slot, false); }

bool GetRaftParaValues(V_Dlg_SetAppPara_Raft* slot, int& circleMode) {
  // The order matters: the pointer is tested before it is used, and the window handle before
  // UpdateData, which needs live controls. On any failure circleMode keeps the caller's value.
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr || !slot->UpdateData(TRUE)) return false;
  circleMode = slot->m_nMode;
  return true;
}

void CloseRaftParaDlg(V_Dlg_SetAppPara_Raft*& slot) { ClosePlacementWindow(slot, false); }
