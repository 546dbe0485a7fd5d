#include "dlg/V_Dlg_ModifyProperty.h"

#include "data/CalParaRecords.h"
#include "dlg/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "entities/MemberKinds.h"
#include "hostapi/VezaHost.h"

#include <cwchar>

namespace {

constexpr const wchar_t* kSection = L"ModifyProperty";

bool CohesionMethod(int method) { return method == 1 || method == 3; }
bool CoefficientsUsed(int method) { return method == 0 || method == 4 || method == 5; }

void RegisterPropertyTemplate() {
  using W = V_Dlg_ModifyProperty;
  auto box = [](int id, const wchar_t* text) { return ui::DialogItem{id, ui::CtlKind::Button, text, BS_AUTOCHECKBOX}; };
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = L"修改地基承载力";
  t.items = {box(W::kFooting, L"独基"), box(W::kBeam, L"地基梁"), box(W::kRaft, L"筏板"), box(W::kCap, L"承台"),
             box(W::kStrip, L"条基")};
  const wchar_t* const captions[5] = {L"", L"基础埋置深度H(m)：", L"基础底面以上覆土厚度(m)：", L"深度修正系数ηd",
                                      L"宽度修正系数ηb"};
  for (int i = 0; i < 5; ++i) {
    t.items.push_back(box(W::kParams[i], captions[i]));
    t.items.push_back({W::kValues[i], ui::CtlKind::Edit, L"", 0});
    t.items.push_back(box(W::kDefaults[i], L"恢复默认"));
  }
  ui::RegisterDialogTemplate(t);
}

std::vector<double> Numbers(const CString& text, std::size_t n, double def) {
  std::vector<double> v(n, def);
  const wchar_t* p = text;
  for (std::size_t i = 0; i < n && p != nullptr && *p != 0; ++i) {
    wchar_t* end = nullptr;
    const double x = std::wcstod(p, &end);
    if (end != p) v[i] = x;
    p = std::wcschr(p, L',');
    if (p != nullptr) ++p;
  }
  return v;
}

}  // namespace

CString BearingParamName(int method, int shortForm) {
  switch (method) {
    case 0: case 4: case 5: return shortForm ? L"fak" : L"地基承载力特征值fak (kPa)";
    case 1: case 3: return shortForm ? L"ck" : L"粘聚力标准值ck(kPa)";
    case 2: return shortForm ? L"fd" : L"地基承载力设计值fd(kPa)";
    default: return L"";
  }
}

V_Dlg_ModifyProperty::V_Dlg_ModifyProperty(CWnd* pParent)
    : V_Dlg_ModifyKinds(IDD, pParent, 0xfffff,
                        {{kFooting, 8}, {kBeam, 128}, {kRaft, 64 | 0x4000}, {kCap, 32}, {kStrip, 0x1000}}) {
  RegisterPropertyTemplate();
}

BOOL V_Dlg_ModifyProperty::OnInitDialog() {
  m_method = g_JcPara.istander;
  V_Dlg_ModifyKinds::OnInitDialog();
  SetDlgItemText(kParams[0], BearingParamName(m_method, 0));
  // ηd and ηb only correct the characteristic value.
  const bool coefficients = CoefficientsUsed(m_method);
  for (int i : {3, 4})
    for (int id : {kParams[i], kValues[i], kDefaults[i]})
      if (CWnd* c = GetDlgItem(id)) c->EnableWindow(coefficients ? TRUE : FALSE);
  return TRUE;
}

void V_Dlg_ModifyProperty::ReadSettings() {
  const std::vector<double> v = Numbers(ReadSetting(kSection, L"VALUE", L""), 5, 0.0);
  const std::vector<double> ticks = Numbers(ReadSetting(kSection, L"VALUE_2", L""), 15, 0.0);
  static const double defaults[5] = {180.0, 1.5, 1.5, 1.0, 0.0};
  const bool stored = !ReadSetting(kSection, L"VALUE", L"").IsEmpty();
  for (int i = 0; i < 5; ++i) {
    CString text;
    text.Format(L"%g", stored ? v[static_cast<std::size_t>(i)] : defaults[i]);
    SetDlgItemText(kValues[i], text);
  }
  for (int i = 0; i < 5; ++i) {
    // Kinds ticked unless stored otherwise; parameters and "恢复默认" unticked.
    const bool kind = ReadSetting(kSection, L"VALUE_2", L"").IsEmpty() ? true : ticks[static_cast<std::size_t>(i)] != 0;
    CheckDlgButton(kKinds[i], kind ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kParams[i], ticks[static_cast<std::size_t>(5 + i)] != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kDefaults[i], ticks[static_cast<std::size_t>(10 + i)] != 0 ? BST_CHECKED : BST_UNCHECKED);
  }
}

void V_Dlg_ModifyProperty::WriteSettings() {
  CString values, ticks, part;
  for (int i = 0; i < 5; ++i) {
    CString text;
    GetDlgItemText(kValues[i], text);
    double v = RealOrNaN(text);
    if (v != v) v = 0.0;
    part.Format(i == 0 ? L"%f" : L",%f", v);
    values += part;
  }
  for (const int* ids : {kKinds, kParams, kDefaults})
    for (int i = 0; i < 5; ++i) {
      part.Format(ticks.IsEmpty() ? L"%d" : L",%d", IsTicked(ids[i]) ? 1 : 0);
      ticks += part;
    }
  WriteSetting(kSection, L"VALUE", values);
  WriteSetting(kSection, L"VALUE_2", ticks);
}

bool V_Dlg_ModifyProperty::GetPropertyValues(double values[5], bool kinds[5], bool params[5], bool validate,
                                             bool applyDefaults) {
  const bool ck = CohesionMethod(m_method);
  const double lo[5] = {ck ? 0.0 : 10.0, 0, 0, 0, 0}, hi[5] = {ck ? 1000.0 : 10000.0, 1000, 100, 100, 100};
  for (int i = 0; i < 5; ++i) {
    kinds[i] = IsTicked(kKinds[i]);
    params[i] = IsTicked(kParams[i]);
    CString text;
    GetDlgItemText(kValues[i], text);
    values[i] = RealOrNaN(text);
    if (applyDefaults && IsTicked(kDefaults[i])) {
      values[i] = 99999.0;
      continue;
    }
    if (validate && params[i] && !CheckInputRange(this, values[i], lo[i], hi[i], 5, 0)) return false;
  }
  return true;
}

V_Dlg_ModifyProperty* OpenPropertyPanel() {
  auto* panel = new V_Dlg_ModifyProperty(CWnd::FromHandle(QGetActiveViewhWnd()));
  if (!panel->Create(V_Dlg_ModifyProperty::IDD, panel->m_pParentWnd)) {
    delete panel;
    return nullptr;
  }
  RestorePickableLayers();
  panel->m_nMask = panel->ComputeMask();
  SetPickableLayers(panel->m_nMask, 0);
  panel->ShowWindow(SW_SHOW);
  return panel;
}
