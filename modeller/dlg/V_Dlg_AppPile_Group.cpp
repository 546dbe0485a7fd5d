#include "dlg/V_Dlg_AppPile_Group.h"

#include "dlg/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "hostapi/VezaHost.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr const wchar_t* kSection = L"AppGroupPile";
constexpr int kPickAngleAnswer = 2;  // the window's answer; the dialog itself ends with the button's id
constexpr std::size_t kMaxSpacings = 1000;
const wchar_t* const kBasePoints[] = {L"图形中心", L"左上角", L"右上角", L"左下角", L"右下角"};

void RegisterPileGroupTemplate() {
  using W = V_Dlg_AppPile_Group;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Pile group" : L"群桩布置";
  t.items = {{IDC_STATIC, ui::CtlKind::Static, en ? L"X spacing (mm)" : L"X向间距(mm)", 0},
             {W::kX, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Y spacing (mm)" : L"Y向间距(mm)", 0},
             {W::kY, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, L"*intput(spacing*num):“3500*5,2000*2”.", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Group angle (deg)" : L"群桩转角(度)", 0},
             {W::kGroupAngle, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile top (m)" : L"桩顶标高(m)", 0},
             {W::kTopElevation, ui::CtlKind::Edit, L"", 0},
             {W::kAligned, ui::CtlKind::Button, L"align", BS_AUTORADIOBUTTON | WS_GROUP},
             {W::kStaggered, ui::CtlKind::Button, L"staggered", BS_AUTORADIOBUTTON},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Base point" : L"基点", WS_GROUP},
             {W::kBasePoint, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile rotation (deg)" : L"桩转角(度)", 0},
             {W::kPileRotation, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile length (m)" : L"桩长(m)", 0},
             {W::kLength, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, L"*atuo adjust top to raft and beam", 0},
             {W::kPickAngle, ui::CtlKind::Button, L"Pick mesh angle", 0},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
  ui::RegisterDialogTemplate(t);
}

std::wstring Trimmed(const std::wstring& s) {
  const auto first = s.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return s.substr(first, s.find_last_not_of(L" \t") - first + 1);
}

bool PositiveWhole(const std::wstring& text, long& value) {
  return ParseWholeNumber(CString(text.c_str()), value) && value > 0;
}

void SpacingMessage(CWnd* pWnd, const CString& text) {
  CString message;
  message.Format(L"桩间距输入有误：“%s”", text.GetString());
  MessageBoxW(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, message, L"数据检查", MB_ICONEXCLAMATION);
}

}  // namespace

bool ParsePileSpacings(const CString& text, std::vector<int>& spacings) {
  spacings.clear();
  const std::wstring all = text.GetString();
  std::size_t total = 0;
  std::vector<std::pair<long, long>> items;  // spacing, repetitions
  std::size_t start = 0;
  while (start <= all.size()) {
    const std::size_t stop = all.find_first_of(L",+", start);
    const std::wstring item = Trimmed(all.substr(start, stop == std::wstring::npos ? std::wstring::npos : stop - start));
    if (item.empty()) break;
    long spacing = 0, count = 1;
    if (const std::size_t star = item.find(L'*'); star != std::wstring::npos) {
      long a = 0, b = 0;
      if (!PositiveWhole(item.substr(0, star), a) || !PositiveWhole(item.substr(star + 1), b)) return false;
      spacing = std::max(a, b);
      count = std::min(a, b);
    } else if (!PositiveWhole(item, spacing)) {
      return false;
    }
    if (spacing > 2147483647L) return false;
    items.emplace_back(spacing, count);
    total += static_cast<std::size_t>(std::min<long>(count, static_cast<long>(kMaxSpacings) + 1));
    if (total > kMaxSpacings) return true;  // too many: no spacings at all
    if (stop == std::wstring::npos) break;
    start = stop + 1;
  }
  for (const auto& [spacing, count] : items) spacings.insert(spacings.end(), static_cast<std::size_t>(count),
                                                             static_cast<int>(spacing));
  return true;
}

BEGIN_MESSAGE_MAP(V_Dlg_AppPile_Group, CDialog)
  ON_BN_CLICKED(V_Dlg_AppPile_Group::kPickAngle, &V_Dlg_AppPile_Group::OnPickAngle)
END_MESSAGE_MAP()

V_Dlg_AppPile_Group::V_Dlg_AppPile_Group(CWnd* pParent, bool bPresetAngle, double inputAngle)
    : CDialog(IDD, pParent) {
  RegisterPileGroupTemplate();
  m_x = ReadSetting(kSection, L"m_strX", L"3000*3");
  m_y = ReadSetting(kSection, L"m_strY", L"2000*2");
  m_groupAngle = ReadSetting(kSection, L"m_nAlg", L"0");
  m_topElevation = ReadSetting(kSection, L"m_dBG", L"-10");
  m_staggered = std::clamp(_wtoi(ReadSetting(kSection, L"m_nAppStyle", L"0")), 0, 1);
  m_basePoint = std::clamp(_wtoi(ReadSetting(kSection, L"m_nCurSel", L"0")), 0, 4);
  m_pileRotation = ReadSetting(kSection, L"m_nAng_Rect", L"0");
  m_length = ReadSetting(kSection, L"m_dPileL", L"10.0");
  if (bPresetAngle) {
    double degrees = inputAngle * 180.0 / std::numbers::pi;
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0) degrees += 360.0;
    m_groupAngle.Format(L"%d", static_cast<int>(degrees));
  }
}

BOOL V_Dlg_AppPile_Group::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kBasePoint))) {
    for (const wchar_t* item : kBasePoints) combo->AddString(item);
    combo->SetCurSel(m_basePoint);
  }
  CheckRadioButton(kAligned, kStaggered, kAligned + m_staggered);
  SetDlgItemText(kX, m_x);
  SetDlgItemText(kY, m_y);
  SetDlgItemText(kGroupAngle, m_groupAngle);
  SetDlgItemText(kTopElevation, m_topElevation);
  SetDlgItemText(kPileRotation, m_pileRotation);
  SetDlgItemText(kLength, m_length);
  return TRUE;
}

bool V_Dlg_AppPile_Group::TakeValues() {
  GetDlgItemText(kX, m_x);
  GetDlgItemText(kY, m_y);
  GetDlgItemText(kGroupAngle, m_groupAngle);
  GetDlgItemText(kTopElevation, m_topElevation);
  GetDlgItemText(kPileRotation, m_pileRotation);
  GetDlgItemText(kLength, m_length);
  if (const int checked = GetCheckedRadioButton(kAligned, kStaggered); checked != 0) m_staggered = checked - kAligned;
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kBasePoint)); combo != nullptr && combo->GetCurSel() >= 0)
    m_basePoint = std::min(combo->GetCurSel(), 4);
  PileGroupParams p;
  if (!ParsePileSpacings(m_x, p.xSpacings)) {
    SpacingMessage(this, m_x);
    return false;
  }
  if (!ParsePileSpacings(m_y, p.ySpacings)) {
    SpacingMessage(this, m_y);
    return false;
  }
  const double groupDeg = WholeOrNaN(m_groupAngle), top = RealOrNaN(m_topElevation);
  const double pileDeg = WholeOrNaN(m_pileRotation), length = RealOrNaN(m_length);
  if (!CheckInputRange(this, groupDeg, 0, 360, 2, 0) || !CheckInputRange(this, top, -100, 100, 5, 0) ||
      !CheckInputRange(this, pileDeg, 0, 360, 2, 0) || !CheckInputRange(this, length, 1, 200, 5, 0))
    return false;
  p.groupAngle = groupDeg * std::numbers::pi / 180.0;
  p.pileRotation = pileDeg * std::numbers::pi / 180.0;
  p.basePoint = m_basePoint;
  p.staggered = m_staggered;
  p.topElevation = top;
  p.length = length;
  m_params = std::move(p);
  CString text;
  WriteSetting(kSection, L"m_strX", m_x);
  WriteSetting(kSection, L"m_strY", m_y);
  text.Format(L"%d", static_cast<int>(groupDeg));
  WriteSetting(kSection, L"m_nAlg", text);
  text.Format(L"%f", top);
  WriteSetting(kSection, L"m_dBG", text);
  text.Format(L"%d", m_staggered);
  WriteSetting(kSection, L"m_nAppStyle", text);
  text.Format(L"%d", m_basePoint);
  WriteSetting(kSection, L"m_nCurSel", text);
  text.Format(L"%d", static_cast<int>(pileDeg));
  WriteSetting(kSection, L"m_nAng_Rect", text);
  text.Format(L"%f", length);
  WriteSetting(kSection, L"m_dPileL", text);
  return true;
}

void V_Dlg_AppPile_Group::OnOK() {
  if (TakeValues()) CDialog::OnOK();
}

void V_Dlg_AppPile_Group::OnPickAngle() {
  if (TakeValues()) EndDialog(kPickAngle);  // 2 would read as IDCANCEL
}

int V_Dlg_AppPile_Group::Run(PileGroupParams& params) {
  const INT_PTR result = DoModal();
  if (result != IDOK && result != kPickAngle) return 0;
  params = m_params;
  return result == IDOK ? 1 : kPickAngleAnswer;
}

int ShowPileGroupDialog(PileGroupParams& params, bool bPresetAngle, double inputAngle) {
  V_Dlg_AppPile_Group dlg(CWnd::FromHandle(QGetMainhWnd()), bPresetAngle, inputAngle);
  return dlg.Run(params);
}
