/*
 * Edits the bearing parameters that selected kinds of foundation members are to take. LoadSettings
 * fills the boxes and values from two stored lists, and SaveSettings writes them back in the same
 * field order. GetValues is the one way out of the window: it parses the edits into the members,
 * checks them when asked and fills the outputs and flags. The project's bearing-capacity method
 * decides the caption and range of the first value and whether the two correction coefficients can
 * be edited.
 */
#include "dlg/V_Dlg_ModifyProperty.h"

#include "data/CalParaRecords.h"
#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/LoadPageControls.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/EntityUtilities.h"
#include "entities/MemberKinds.h"
#include "hostapi/VezaHost.h"
#include "ui/OtherLanguage.h"
#include "ui/DialogDriver.h"
#include "winapi/WinCrt.h"

#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kSection = L"ModifyProperty";
// Stands for "follow the global parameter" in the outputs of GetValues. It lies outside all the
// ranges checked there, so a typed value that passed the check cannot be mistaken for it.
constexpr double kNotAssigned = 99999.0;

// Methods 1 and 3 work with a cohesion, and 0, 4 and 5 with a characteristic value and the
// coefficients. Method 2 is in neither group: it has a design value and no coefficients.
bool CohesionMethod(int method) { return method == 1 || method == 3; }
bool CoefficientsUsed(int method) { return method == 0 || method == 4 || method == 5; }

void RegisterPropertyTemplate() {
  using W = V_Dlg_ModifyProperty;
  const bool en = QGetLanguageCode() == 1;
  auto box = [](int id, const wchar_t* text) { return ui::DialogItem{id, ui::CtlKind::Button, text, BS_AUTOCHECKBOX}; };
  auto label = [](const wchar_t* text) { return ui::DialogItem{IDC_STATIC, ui::CtlKind::Static, text, 0}; };
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Modify bearing capacity" : L"修改地基承载力";
  t.items = {label(en ? L"Select object" : L"选择对象"),
             box(W::kFooting, en ? L"Footing" : L"独基"),
             box(W::kCap, en ? L"Cap" : L"承台"),
             box(W::kBeam, en ? L"Foundation beam" : L"地基梁"),
             box(W::kRaft, en ? L"Raft" : L"筏板"),
             box(W::kStrip, en ? L"Strip footing" : L"条基"),
             {W::kInvert, ui::CtlKind::Button, en ? L"Invert" : L"反选", BS_PUSHBUTTON},
             {W::kSelectAll, ui::CtlKind::Button, en ? L"All" : L"全选", BS_PUSHBUTTON},
             label(en ? L"Modify parameters" : L"修改参数")};
  // The bearing value's caption follows the project's method (set again when the window opens).
  CString bearing;
  GetBearingValueCaption(g_JcPara.istander, bearing, 0);
  // The first entry points into the buffer of bearing, which must therefore stay alive and
  // unchanged until the loop below has used it.
  const wchar_t* const captions[5] = {bearing.GetString(), en ? L"Embedment depth H (m):" : L"基础埋置深度H(m)：",
                                      en ? L"Thickness of overlying soil (m):" : L"基础底面以上覆土厚度(m)：",
                                      en ? L"Depth correction factor ηd" : L"深度修正系数ηd",
                                      en ? L"Width correction factor ηb" : L"宽度修正系数ηb"};
  // The English labels of earlier versions answer still.
  ui::NoteFormerLabel(L"Embedment depth H (m)", L"Embedded depth H(m)");
  ui::NoteFormerLabel(L"Thickness of overlying soil (m)", L"thickness of overlying soil(m)");
  ui::NoteFormerLabel(L"Depth correction factor ηd", L"modified coefficient for depth");
  ui::NoteFormerLabel(L"Width correction factor ηb", L"modified coefficient for width");
  for (int i = 0; i < 5; ++i) {
    t.items.push_back(box(W::kParams[i], captions[i]));
    // Each value's edit is labelled by the property box beside it.
    ui::DialogItem value{W::kValues[i], ui::CtlKind::Edit, L"", 0};
    value.label = captions[i];
    t.items.push_back(value);
    t.items.push_back(box(W::kDefaults[i], en ? L"Set default" : L"恢复默认"));
    if (i == 2)
      t.items.push_back(label(en ? L"*Raft soil is set by raft layout dialog box"
                                 : L"* 筏板覆土重在筏板布置对话框中设置与此参数无关"));
  }
  ui::RegisterDialogTemplate(t);
}

CString Format(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s;
}

/// The stored list split at the commas and brought to the eleven fields of the current format:
/// lists of at most six fields get "1", "0", "1", lists of at most nine the soil thickness
/// "Elev_InRoom" and "0". Other short lists take the default's fields where they lack them.
std::vector<std::wstring> ValueFields(const CString& stored, const CString& defaults) {
  // The steps build on each other: a list of fewer than six fields is first filled to six and then
  // takes the same path as an old six-field list. So "1,1,0,0,1,180" gains "1,0,1", then the soil
  // thickness and "0", which makes eleven. A list already holding eleven fields passes unchanged.
  std::vector<std::wstring> f, d;
  SplitString(stored.GetString(), L',', f);
  SplitString(defaults.GetString(), L',', d);
  if (f.size() < 6)
    for (std::size_t i = f.size(); i < 6; ++i) f.push_back(d[i]);
  if (f.size() <= 6) f.insert(f.end(), {L"1", L"0", L"1"});
  // Only lists of seven or eight fields reach this loop with something to add. The defaults must
  // hold at least nine fields, as those built in LoadSettings do.
  for (std::size_t i = f.size(); i < 9; ++i) f.push_back(d[i]);
  if (f.size() <= 9) {
    f.push_back(Format(L"%.2f", g_JcPara.Elev_InRoom).GetString());
    f.push_back(L"0");
  }
  // Reached with ten fields only: a list that has the soil thickness but not its tick.
  if (f.size() < 11) f.push_back(L"0");
  return f;
}

}  // namespace

void GetBearingValueCaption(int method, CString& caption, int shortForm) {
  const bool en = QGetLanguageCode() == 1;
  switch (method) {
    case 0:
    case 4:
    case 5:
      // The short form is the same symbol in both languages, so it is chosen before the language
      // is looked at.
      caption = shortForm ? CString(L"fak")
                : en      ? CString(L"Characteristic bearing capacity fak (kPa)")
                          : PluginString(3053);
      break;
    case 1:
    case 3:
      caption = shortForm ? CString(L"ck")
                : en      ? CString(L"Characteristic cohesion of soil ck(kPa)")
                          : PluginString(3055);
      break;
    case 2:
      caption = shortForm ? CString(L"fd") : en ? CString(L"Design bearing capacity fd(kPa)") : PluginString(3090);
      break;
    // Clears whatever the caller's string held before.
    default: caption = L"";
  }
}

V_Dlg_ModifyProperty::V_Dlg_ModifyProperty()
    : V_Dlg_ModifyKinds(IDD, nullptr, 0xfffff, {{kFooting, 8}, {kBeam, 128}, {kRaft, 64}, {kCap, 32}, {kStrip, 0x1000}}) {
  RegisterPropertyTemplate();
}

void V_Dlg_ModifyProperty::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_ModifyKinds::DoDataExchange(pDX);
  DDX_Text(pDX, kValues[0], m_dValue);
  DDX_Text(pDX, kValues[1], m_dEmbedDepth);
  DDX_Text(pDX, kValues[2], m_dSoilThickness);
  DDX_Text(pDX, kValues[3], m_dEtaD);
  DDX_Text(pDX, kValues[4], m_dEtaB);
}

BOOL V_Dlg_ModifyProperty::OnInitDialog() {
  // Kept for as long as the window is open, so the caption set below and the range applied in
  // GetValues belong to the same method.
  m_method = g_JcPara.istander;
  V_Dlg_ModifyKinds::OnInitDialog();
  CString caption;
  GetBearingValueCaption(m_method, caption, 0);
  SetDlgItemText(kParams[0], caption);
  // The correction coefficients apply to the characteristic-value methods only.
  const BOOL coefficients = CoefficientsUsed(m_method) ? TRUE : FALSE;
  // The property boxes, value edits and default boxes of the depth and width factors. Methods 1, 2
  // and 3 leave all six disabled.
  for (int id : {3217, 3218, 3333, 3334, 3302, 3303})
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(coefficients);
  return TRUE;
}

BOOL V_Dlg_ModifyProperty::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED)
    for (int i = 0; i < 5; ++i)
      if (id == kDefaults[i]) {
        // An automatic check box has already changed its state when the click arrives, so the tick
        // read here is the new one. Disabling the edit also takes the field out of the number
        // check in GetValues.
        if (CWnd* edit = GetDlgItem(kValues[i])) edit->EnableWindow(IsTicked(id) ? FALSE : TRUE);
        return TRUE;
      }
  return V_Dlg_ModifyKinds::OnCommand(wParam, lParam);
}

void V_Dlg_ModifyProperty::LoadSettings() {
  const int method = g_JcPara.istander;
  CString defaults;
  // Five kind ticks, then the bearing value with its tick and the embedment depth with its tick.
  // These nine fields are fewer than the current eleven on purpose of use: ValueFields appends the
  // soil thickness from the project.
  defaults.Format(L"%ld,%ld,%ld,%ld,%ld,%f,%d,%f,%d", 1L, 1L, 1L, 1L, 1L,
                  CohesionMethod(method) ? g_JcPara.amb : g_JcPara.fk, 1, 0.0, 1);
  const std::vector<std::wstring> f = ValueFields(ReadSetting(kSection, L"VALUE", defaults), defaults);
  // The ticks are stored in the order of kKinds, so reordering that array would give old settings
  // to the wrong kinds.
  for (int i = 0; i < 5; ++i) Tick(kKinds[i], _wtol(f[static_cast<std::size_t>(i)].c_str()) != 0);
  m_dValue = _wtof(f[5].c_str());
  Tick(kParams[0], _wtol(f[6].c_str()) != 0);
  m_dEmbedDepth = _wtof(f[7].c_str());
  Tick(kParams[1], _wtol(f[8].c_str()) != 0);
  m_dSoilThickness = _wtof(f[9].c_str());
  Tick(kParams[2], _wtol(f[10].c_str()) != 0);

  CString defaults2;
  defaults2.Format(L"%f,%ld,%f,%ld", 1.0, 0L, 0.0, 0L);
  std::vector<std::wstring> g, d2;
  SplitString(ReadSetting(kSection, L"VALUE_2", defaults2).GetString(), L',', g);
  SplitString(defaults2.GetString(), L',', d2);
  // A shorter list takes its missing fields from the defaults: a stored "1.5" gives a depth factor
  // of 1.5, unticked, and a width factor of 0, unticked.
  for (std::size_t i = g.size(); i < 4; ++i) g.push_back(d2[i]);
  m_dEtaD = _wtof(g[0].c_str());
  Tick(kParams[3], _wtol(g[1].c_str()) != 0);
  m_dEtaB = _wtof(g[2].c_str());
  Tick(kParams[4], _wtol(g[3].c_str()) != 0);

  // The ticks above went straight to the controls, but the five values are so far only in the
  // members; this puts them into the edits.
  UpdateData(FALSE);
  ApplyMask();
}

bool V_Dlg_ModifyProperty::GetValues(double& value, double& embedDepth, double& soilThickness, double& etaD,
                                     double& etaB, int flags[10], bool validate, bool applyDefaults) {
  // Everything below reads controls, so without a window there is no answer and the outputs stay
  // untouched.
  if (GetSafeHwnd() == nullptr) return false;
  double* members[5] = {&m_dValue, &m_dEmbedDepth, &m_dSoilThickness, &m_dEtaD, &m_dEtaB};
  // A ticked field in use that is no number is refused when validating; otherwise such a text
  // keeps the value read last.
  double read[5] = {};
  if (validate)
    for (int i = 0; i < 5; ++i) {
      const CWnd* edit = GetDlgItem(kValues[i]);
      // A field counts as in use when its property is ticked and its edit is enabled, so one
      // greyed by its default box may hold any text.
      const bool inUse = IsTicked(kParams[i]) && edit != nullptr && edit->IsWindowEnabled();
      // The edit is named by its property box, which stands before it.
      CWnd* box = GetDlgItem(kParams[i]);
      const std::wstring name = box != nullptr ? ui::ControlLabel(box->m_hWnd) : std::wstring();
      // The number read here is dropped; the call serves to refuse the text and name the field.
      // Returning at this point leaves the members as they were.
      if (inUse && !ReadControlReal(*this, kValues[i], read[i], name.empty() ? nullptr : name.c_str())) return false;
    }
  for (int i = 0; i < 5; ++i) {
    CString text;
    GetDlgItemText(kValues[i], text);
    // The members are updated before the range check. If that check fails, they already hold the
    // new numbers while the outputs and flags remain untouched.
    ParseRealNumber(text, *members[i]);
  }
  if (validate) {
    struct Range {
      bool checked;
      double lo, hi;
    };
    const int method = m_method;
    const bool bearingChecked = method >= 0 && method <= 5;
    // A cohesion may run from 0 to 1000, the other bearing values from 10 to 10000: with a value
    // of 5, method 1 accepts it and method 0 refuses it.
    const Range ranges[5] = {{bearingChecked, CohesionMethod(method) ? 0.0 : 10.0, CohesionMethod(method) ? 1000.0 : 10000.0},
                             {true, 0, 1000},
                             {true, 0, 100},
                             {true, 0, 100},
                             {true, 0, 100}};
    bool failed = false;
    for (int i = 0; i < 5; ++i)
      if (ranges[i].checked && IsTicked(kParams[i]) &&
          !CheckInputRange(this, *members[i], ranges[i].lo, ranges[i].hi, 5, 0.001))
        failed = true;
    if (failed) return false;
  }
  double* outputs[5] = {&value, &embedDepth, &soilThickness, &etaD, &etaB};
  for (int i = 0; i < 5; ++i)
    *outputs[i] = applyDefaults && IsTicked(kDefaults[i]) ? kNotAssigned : *members[i];
  for (int i = 0; i < 5; ++i) {
    // Flags 0 to 4 are the member kinds and 5 to 9 the properties, so a value's tick stands at 5
    // plus its index. SaveSettings relies on this layout.
    flags[i] = IsTicked(kKinds[i]) ? 1 : 0;
    flags[5 + i] = IsTicked(kParams[i]) ? 1 : 0;
  }
  return true;
}

void V_Dlg_ModifyProperty::SaveSettings() {
  double v[5] = {};
  int t[10] = {};
  // Asking without defaults stores the real numbers instead of 99999. The ticks of the default
  // boxes are not part of the flags and so are not stored.
  if (!GetValues(v[0], v[1], v[2], v[3], v[4], t, false, false)) return;
  CString text;
  // Must match the field order read in LoadSettings. The soil thickness is written with two
  // decimals, so 1.234 comes back as 1.23, while the other values keep six.
  text.Format(L"%ld,%ld,%ld,%ld,%ld,%f,%ld,%f,%ld,%.2f,%ld", static_cast<long>(t[0]), static_cast<long>(t[1]),
              static_cast<long>(t[2]), static_cast<long>(t[3]), static_cast<long>(t[4]), v[0], static_cast<long>(t[5]),
              v[1], static_cast<long>(t[6]), v[2], static_cast<long>(t[7]));
  WriteSetting(kSection, L"VALUE", text);
  text.Format(L"%f,%ld,%f,%ld", v[3], static_cast<long>(t[8]), v[4], static_cast<long>(t[9]));
  WriteSetting(kSection, L"VALUE_2", text);
}
