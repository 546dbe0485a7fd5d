/*
 * Runs the haunch input window for foundation beams, in which one set of six edits serves two
 * directions. Vertical haunches use the first three edits and hide the rest; horizontal ones use
 * all six, and OnVertical and OnHorizontal switch captions and visibility. The last input is kept
 * as a comma-separated setting that OnInitDialog reads and CloseAddYParaDlg writes. Callers hold
 * the window in a slot pointer and, while it is open, read the current input from the controls
 * through GetAddYParaValues.
 */
#include "dlg/V_Dlg_SetAppPara_AddY.h"

#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/EntityUtilities.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinCrt.h"

#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kSection = L"V_Dlg_SetAppPara_AddY";
// The direction comes first, then the six sizes in the order of kSizes. OnInitDialog splits the
// text by the same order, so reader and writer must change together.
constexpr const wchar_t* kFormat = L"%d,%d,%d,%d,%d,%d,%d";
const wchar_t* const kVerticalCaptions[3] = {L"腋长 (cm)：", L"腋高1(cm)：", L"腋高2(cm)："};
const wchar_t* const kHorizontalCaptions[6] = {L"左腋长 (cm)：", L"左腋宽1(cm)：", L"左腋宽2(cm)：",
                                               L"右腋长(cm)：",  L"右腋宽1(cm)：", L"右腋宽2(cm)："};
const wchar_t* const kVerticalCaptionsEn[3] = {L"Haunch length (cm):", L"Haunch height 1 (cm):",
                                               L"Haunch height 2 (cm):"};
const wchar_t* const kHorizontalCaptionsEn[6] = {L"Left haunch length (cm):",  L"Left haunch width 1 (cm):",
                                                 L"Left haunch width 2 (cm):", L"Right haunch length (cm):",
                                                 L"Right haunch width 1 (cm):", L"Right haunch width 2 (cm):"};

// Vertical direction, then 1000, 500, 0 for the first three edits and the same for the last three.
// It stands in for a missing setting and also fills up a short one.
CString DefaultValue() {
  CString s;
  s.Format(kFormat, 0, 1000, 500, 0, 1000, 500, 0);
  return s;
}

void RegisterAddYTemplate() {
  using W = V_Dlg_SetAppPara_AddY;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Ribbed beam" : L"地基梁加腋";
  t.items = {{W::kVertical, ui::CtlKind::Button, en ? L"Vertical ribbed" : L"竖向加腋 ", BS_AUTORADIOBUTTON | WS_GROUP},
             {W::kHorizontal, ui::CtlKind::Button, en ? L"Horizontal ribbed" : L"水平加腋", BS_AUTORADIOBUTTON}};
  // The labels carry no text of their own: the direction sets them.
  for (std::size_t i = 0; i < 6; ++i) {
    t.items.push_back({W::kLabels[i], ui::CtlKind::Static, L"", 0});
    t.items.push_back({W::kSizes[i], ui::CtlKind::Edit, L"", 0});
  }
  // Swallows Enter.
  t.items.push_back({W::kHiddenDefault, ui::CtlKind::Button, L"", BS_DEFPUSHBUTTON, true});
  ui::RegisterDialogTemplate(t);
  // What each size edit holds under each direction (its label's text is set by the direction).
  const wchar_t* const* vertical = en ? kVerticalCaptionsEn : kVerticalCaptions;
  const wchar_t* const* horizontal = en ? kHorizontalCaptionsEn : kHorizontalCaptions;
  const std::wstring v = t.items[0].text, h = t.items[1].text;
  // Cuts the closing colon, ASCII or full-width, and blanks from a caption so that it can stand
  // inside a sentence: "腋长 (cm)：" becomes "腋长 (cm)".
  const auto bare = [](const wchar_t* caption) {
    std::wstring c = caption;
    while (!c.empty() && (c.back() == L':' || c.back() == L'\uFF1A' || c.back() == L' ')) c.pop_back();
    return c;
  };
  // The first three edits get a note with two meanings, one per direction; the last three have a
  // meaning only for the horizontal one.
  for (std::size_t i = 0; i < 6; ++i)
    ui::NoteControl(W::IDD, W::kSizes[i],
                    i < 3 ? bare(vertical[i]) + L" with \"" + v + L"\", " + bare(horizontal[i]) + L" with \"" + h + L"\""
                          : bare(horizontal[i]) + L" with \"" + h + L"\" (not used with \"" + v + L"\")");
}

}  // namespace

V_Dlg_SetAppPara_AddY::V_Dlg_SetAppPara_AddY() : V_Dlg_Base(IDD, nullptr) { RegisterAddYTemplate(); }

// The sizes are transferred before the direction. OnVertical relies on this order: a size that
// cannot be read ends the transfer with m_nDirection still at its old value.
void V_Dlg_SetAppPara_AddY::DoDataExchange(CDataExchange* pDX) {
  V_Dlg_Base::DoDataExchange(pDX);
  for (std::size_t i = 0; i < 6; ++i) DDX_Text(pDX, kSizes[i], m_sizes[i]);
  DDX_Radio(pDX, kVertical, m_nDirection);
}

BOOL V_Dlg_SetAppPara_AddY::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  std::vector<std::wstring> fields, defaults;
  SplitString(ReadSetting(kSection, L"VALUE", DefaultValue()).GetString(), L',', fields);
  SplitString(DefaultValue().GetString(), L',', defaults);
  // A short list takes the defaults for its missing fields.
  for (std::size_t i = fields.size(); i < 7; ++i) fields.push_back(defaults[i]);
  // Anything but 1 counts as vertical, including text that is not a number, for which _wtoi
  // returns 0.
  m_nDirection = _wtoi(fields[0].c_str()) == 1 ? 1 : 0;
  // Shifted by one because field 0 is the direction. The list has at least seven fields by now, so
  // i + 1 stays in range.
  for (std::size_t i = 0; i < 6; ++i) m_sizes[i] = _wtoi(fields[i + 1].c_str());
  // Must come before OnVertical, which reads the controls back into the members and would
  // otherwise pick up the still empty edits.
  UpdateData(FALSE);
  // The captions and visibility of the stored direction, as when the window is shown.
  if (m_nDirection == 0) OnVertical();
  else OnHorizontal();
  return TRUE;
}

BOOL V_Dlg_SetAppPara_AddY::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id == kVertical) {
    OnVertical();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == kHorizontal) {
    OnHorizontal();
    return TRUE;
  }
  return V_Dlg_Base::OnCommand(wParam, lParam);
}

void V_Dlg_SetAppPara_AddY::OnVertical() {
  // An invalid size stops the transfer before the radios: the direction stays horizontal.
  UpdateData(TRUE);
  if (m_nDirection != 0) return;
  // The last three edits are only hidden. They keep their text, are still exchanged, and reappear
  // with it when the direction changes back.
  for (std::size_t i = 0; i < 6; ++i) {
    const bool shown = i < 3;
    if (shown) SetDlgItemText(kLabels[i], (QGetLanguageCode() == 1 ? kVerticalCaptionsEn : kVerticalCaptions)[i]);
    if (CWnd* edit = GetDlgItem(kSizes[i])) edit->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (CWnd* label = GetDlgItem(kLabels[i])) label->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  }
}

// Sets the direction itself and reads no edits, so an unreadable size cannot hold up this switch
// as it can in OnVertical.
void V_Dlg_SetAppPara_AddY::OnHorizontal() {
  m_nDirection = 1;
  for (std::size_t i = 0; i < 6; ++i) {
    SetDlgItemText(kLabels[i], (QGetLanguageCode() == 1 ? kHorizontalCaptionsEn : kHorizontalCaptions)[i]);
    if (CWnd* edit = GetDlgItem(kSizes[i])) edit->ShowWindow(SW_SHOW);
    if (CWnd* label = GetDlgItem(kLabels[i])) label->ShowWindow(SW_SHOW);
  }
}

void CreateAddYParaDlg(V_Dlg_SetAppPara_AddY*& slot) { CreatePlacementWindow(slot, false); }

// Returns false without touching the outputs if the window is not open or, with validate set, if
// one of the six edits fails ReadControlWhole. The hidden edits are checked too, even with the
// vertical direction.
bool GetAddYParaValues(V_Dlg_SetAppPara_AddY* slot, int& direction, int dims[6], bool validate) {
  if (slot == nullptr || slot->GetSafeHwnd() == nullptr) return false;
  using W = V_Dlg_SetAppPara_AddY;
  long size = 0;
  if (validate)
    for (int id : W::kSizes)
      if (!ReadControlWhole(*slot, id, size)) return false;
  // Taken from the radio buttons, not from m_nDirection, so it matches what is on the screen at
  // the moment of the call. With neither button marked the result is 1.
  direction = slot->GetCheckedRadioButton(W::kVertical, W::kHorizontal) == W::kVertical ? 0 : 1;
  for (std::size_t i = 0; i < 6; ++i) dims[i] = static_cast<int>(ControlWhole(*slot, W::kSizes[i]));
  return true;
}

// The input has to be read and saved before the window is closed, as the values come from its
// controls. The result of UpdateData is not looked at: after an unreadable size, the members later
// in the exchange are saved with their previous values. A slot without a window skips the saving.
void CloseAddYParaDlg(V_Dlg_SetAppPara_AddY*& slot) {
  if (slot == nullptr) return;
  if (slot->GetSafeHwnd() != nullptr) {
    slot->UpdateData(TRUE);
    const std::array<int, 6>& s = slot->m_sizes;
    CString text;
    text.Format(kFormat, slot->m_nDirection, s[0], s[1], s[2], s[3], s[4], s[5]);
    WriteSetting(kSection, L"VALUE", text);
  }
  ClosePlacementWindow(slot, false);
}
