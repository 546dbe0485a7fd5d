#include "dlg/FootingColumnWindows.h"

#include "dlg/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"

#include <algorithm>

namespace {

using W = V_Dlg_FootingColumns;

const wchar_t* const kBaseTypes[] = {L"锥形现浇", L"锥形预制", L"阶形现浇", L"阶形预制"};
constexpr int kBaseTypeCount = 4;

void RegisterColumnsTemplate(UINT id, const wchar_t* caption, int beams) {
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.items = {{W::kCentroid, ui::CtlKind::Button, en ? L"Geometric centroid" : L"几何形心", BS_AUTORADIOBUTTON | WS_GROUP},
             {W::kForceCentre, ui::CtlKind::Button, en ? L"1.0Dead+1.0Live Force Center" : L"1.0恒+1.0活合力中心",
              BS_AUTORADIOBUTTON},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Bottom elevation(m)" : L"底标高(m)", WS_GROUP},
             {W::kBottom, ui::CtlKind::Edit, L"", 0},
             {W::kRefColumn, ui::CtlKind::Button, en ? L"To bottom of  column" : L"相对柱底", BS_AUTORADIOBUTTON | WS_GROUP},
             {W::kRefZero, ui::CtlKind::Button, en ? L"To structure  0.0" : L"相对正负0", BS_AUTORADIOBUTTON}};
  if (beams == 0) {
    t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Base type" : L"基础类型", WS_GROUP});
    t.items.push_back({W::kBaseType, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST});
  } else {
    t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Thickness(mm)" : L"底板厚(mm)", WS_GROUP});
    t.items.push_back({W::kThickness, ui::CtlKind::Edit, L"", 0});
    const int ids[2][2] = {{W::kBeamH1, W::kBeamB1}, {W::kBeamH2, W::kBeamB2}};
    for (int i = 0; i < beams; ++i) {
      t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Beam height(mm)" : L"梁高(mm)", 0});
      t.items.push_back({ids[i][0], ui::CtlKind::Edit, L"", 0});
      t.items.push_back({IDC_STATIC, ui::CtlKind::Static, en ? L"Beam width(mm)" : L"梁宽(mm)", 0});
      t.items.push_back({ids[i][1], ui::CtlKind::Edit, L"", 0});
    }
  }
  ui::RegisterDialogTemplate(t);
}

// Key names: the two-column window's carry the mode; the beam windows' are fixed.
struct Keys {
  const wchar_t *centre, *bottom, *reference, *baseType, *thickness, *h1, *b1, *h2, *b2;
};
const Keys kModeKeys = {L"nSetStyle", L"dBotElevation", L"nIsBGAbs", L"nBaseType", nullptr, nullptr, nullptr, nullptr, nullptr};
const Keys kBeamKeys = {L"m_nRadio", L"m_dBotElevat", L"m_nIsBGAbs", nullptr, L"m_nThick", L"m_nBeamH", L"m_nBeamB",
                        L"m_nBeamH2", L"m_nBeamB2"};

CString Key(const wchar_t* name, const CString& suffix) { return CString(name) + suffix; }

}  // namespace

V_Dlg_FootingColumns::V_Dlg_FootingColumns(UINT id, int beams) : V_Dlg_Base(id, nullptr), m_beams(beams) {}

void V_Dlg_FootingColumns::Load(const wchar_t* section, const CString& suffix, const FootingColumnValues& d) {
  m_section = section;
  m_suffix = suffix;
  const Keys& k = m_beams == 0 ? kModeKeys : kBeamKeys;
  auto text = [&](const wchar_t* key, const CString& def) { return ReadSetting(section, Key(key, suffix), def); };
  CString def;
  def.Format(L"%d", d.centreOption);
  m_values.centreOption = std::clamp(_wtoi(text(k.centre, def)), 0, 1);
  def.Format(L"%g", d.bottomElevation);
  m_texts[0] = text(k.bottom, def);
  def.Format(L"%d", d.reference);
  m_values.reference = std::clamp(_wtoi(text(k.reference, def)), 0, 1);
  if (m_beams == 0) {
    m_values.baseType = std::clamp(_wtoi(text(k.baseType, L"0")), 0, kBaseTypeCount - 1);
    return;
  }
  const wchar_t* keys[5] = {k.thickness, k.h1, k.b1, k.h2, k.b2};
  const int defaults[5] = {d.thickness, d.beamH[0], d.beamB[0], d.beamH[1], d.beamB[1]};
  for (int i = 0; i < 5; ++i) {
    def.Format(L"%d", defaults[i]);
    m_texts[i + 1] = text(keys[i], def);
  }
}

BOOL V_Dlg_FootingColumns::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  CheckRadioButton(kCentroid, kForceCentre, kCentroid + m_values.centreOption);
  CheckRadioButton(kRefColumn, kRefZero, kRefColumn + m_values.reference);
  SetDlgItemText(kBottom, m_texts[0]);
  if (m_beams == 0) {
    if (auto* box = static_cast<CComboBox*>(GetDlgItem(kBaseType))) {
      for (const wchar_t* name : kBaseTypes) box->AddString(name);
      box->SetCurSel(m_values.baseType);
    }
  } else {
    const int ids[5] = {kThickness, kBeamH1, kBeamB1, kBeamH2, kBeamB2};
    for (int i = 0; i < (m_beams == 2 ? 5 : 3); ++i) SetDlgItemText(ids[i], m_texts[i + 1]);
  }
  return TRUE;
}

bool V_Dlg_FootingColumns::ReadValues(FootingColumnValues& v) {
  if (GetSafeHwnd() == nullptr) return false;
  v = m_values;
  if (const int r = GetCheckedRadioButton(kCentroid, kForceCentre); r != 0) v.centreOption = r - kCentroid;
  if (const int r = GetCheckedRadioButton(kRefColumn, kRefZero); r != 0) v.reference = r - kRefColumn;
  GetDlgItemText(kBottom, m_texts[0]);
  v.bottomElevation = RealOrNaN(m_texts[0]);
  if (!CheckInputRange(this, v.bottomElevation, -100, 100, 5, 0)) return false;
  if (m_beams == 0) {
    if (auto* box = static_cast<CComboBox*>(GetDlgItem(kBaseType)); box != nullptr && box->GetCurSel() >= 0)
      v.baseType = box->GetCurSel();
  } else {
    const int ids[5] = {kThickness, kBeamH1, kBeamB1, kBeamH2, kBeamB2};
    int* out[5] = {&v.thickness, &v.beamH[0], &v.beamB[0], &v.beamH[1], &v.beamB[1]};
    for (int i = 0; i < (m_beams == 2 ? 5 : 3); ++i) {
      GetDlgItemText(ids[i], m_texts[i + 1]);
      const double size = WholeOrNaN(m_texts[i + 1]);
      if (!CheckInputRange(this, size, 100, 10000, 2, 0)) return false;
      *out[i] = static_cast<int>(size);
    }
  }
  m_values = v;
  return true;
}

void V_Dlg_FootingColumns::CloseWindow() {
  if (GetSafeHwnd() == nullptr) return;
  FootingColumnValues v;
  // Stored only when every value is valid; the range message is not shown on closing.
  GetDlgItemText(kBottom, m_texts[0]);
  bool valid = RealOrNaN(m_texts[0]) >= -100 && RealOrNaN(m_texts[0]) <= 100;
  const int ids[5] = {kThickness, kBeamH1, kBeamB1, kBeamH2, kBeamB2};
  for (int i = 0; m_beams != 0 && i < (m_beams == 2 ? 5 : 3); ++i) {
    GetDlgItemText(ids[i], m_texts[i + 1]);
    const double size = WholeOrNaN(m_texts[i + 1]);
    valid = valid && size >= 100 && size <= 10000;
  }
  if (valid) {
    v = m_values;
    if (const int r = GetCheckedRadioButton(kCentroid, kForceCentre); r != 0) v.centreOption = r - kCentroid;
    if (const int r = GetCheckedRadioButton(kRefColumn, kRefZero); r != 0) v.reference = r - kRefColumn;
    const Keys& k = m_beams == 0 ? kModeKeys : kBeamKeys;
    CString text;
    text.Format(L"%d", v.centreOption);
    WriteSetting(m_section, Key(k.centre, m_suffix), text);
    WriteSetting(m_section, Key(k.bottom, m_suffix), m_texts[0]);
    text.Format(L"%d", v.reference);
    WriteSetting(m_section, Key(k.reference, m_suffix), text);
    if (m_beams == 0) {
      if (auto* box = static_cast<CComboBox*>(GetDlgItem(kBaseType)); box != nullptr && box->GetCurSel() >= 0) {
        text.Format(L"%d", box->GetCurSel());
        WriteSetting(m_section, Key(k.baseType, m_suffix), text);
      }
    } else {
      const wchar_t* keys[5] = {k.thickness, k.h1, k.b1, k.h2, k.b2};
      for (int i = 0; i < (m_beams == 2 ? 5 : 3); ++i) WriteSetting(m_section, keys[i], m_texts[i + 1]);
    }
  }
  DestroyWindow();
}

V_Dlg_AutoAppDJ::V_Dlg_AutoAppDJ(int mode) : V_Dlg_FootingColumns(IDD, 0) {
  RegisterColumnsTemplate(IDD, QGetLanguageCode() == 1 ? L"Isolated footing over columns" : L"多柱独基", 0);
  CString suffix;
  suffix.Format(L"%u", static_cast<unsigned>(mode));
  Load(L"Dlg_AutoAppDJ", suffix, {});
}

V_Dlg_AppDJ_OneBeam::V_Dlg_AppDJ_OneBeam() : V_Dlg_FootingColumns(IDD, 1) {
  RegisterColumnsTemplate(IDD, QGetLanguageCode() == 1 ? L"Beam-type footing, one beam" : L"单梁式独基", 1);
  Load(L"Dlg_AppDJ_OneBeam", L"", {});
}

V_Dlg_AppDJ_DouBeam::V_Dlg_AppDJ_DouBeam() : V_Dlg_FootingColumns(IDD, 2) {
  RegisterColumnsTemplate(IDD, QGetLanguageCode() == 1 ? L"Beam-type footing, two beams" : L"双梁式独基", 2);
  Load(L"Dlg_AppDJ_DouBeam", L"", {});
}
