/*
 * Builds rows of dialog templates and later reads the edits of the live window back. The Add
 * functions only append to the template's item list, so the order of calls is the order of the
 * rows. The Control readers accept whatever text stands there, while the ReadControl pair goes
 * through ReadNumber, which reports bad text to the user and hands back false.
 */
#include "dlg/PlacementWindowUtil.h"

#include "dlg/L_PropertiesWnd.h"
#include "hostapi/VezaHost.h"
#include "ui/DialogDriver.h"
#include "winapi/WinUser.h"
#include "winapi/WinCrt.h"

#include <cwchar>
#include <string>

void AddLabelledEdit(ui::DialogTemplate& t, const wchar_t* caption, int id, int labelId) {
  t.items.push_back({labelId, ui::CtlKind::Static, caption, 0});
  t.items.push_back({id, ui::CtlKind::Edit, L"", 0});
}

// Ids run on from first without gaps: three captions from 13031 take 13031 to 13033. Only the
// first button carries WS_GROUP, which starts the group within which the automatic buttons clear
// each other.
void AddRadioGroup(ui::DialogTemplate& t, int first, std::initializer_list<const wchar_t*> captions) {
  int id = first;
  for (const wchar_t* c : captions) {
    t.items.push_back({id, ui::CtlKind::Button, c, static_cast<DWORD>(BS_AUTORADIOBUTTON | (id == first ? WS_GROUP : 0))});
    ++id;
  }
}

void AddReferenceRadios(ui::DialogTemplate& t, bool english) {
  AddRadioGroup(t, 13031, {english ? L"To column bottom" : L"相对于柱底", english ? L"To 0.0" : L"相对于结构正负0"});
}

void AddPickRadios(ui::DialogTemplate& t, bool english) {
  AddRadioGroup(t, 13033, {english ? L"Cursor" : L"光标", english ? L"Axis" : L"轴线"});
}

void PlaceBesideList(CWnd& wnd) {
  L_PropertiesWnd* list = L_PropertiesWnd::Current();
  if (list == nullptr || list->GetSafeHwnd() == nullptr) return;
  CRect own, beside;
  wnd.GetWindowRect(&own);
  list->GetWindowRect(&beside);
  // Width + 30 is used as the new left edge: a list 200 wide puts the window at x = 230.
  wnd.MoveWindow(beside.Width() + 30, own.top, own.Width(), own.Height(), TRUE);
}

double ControlReal(CWnd& wnd, int id) {
  CString text;
  wnd.GetDlgItemText(id, text);
  return _wtof(text);
}

long ControlWhole(CWnd& wnd, int id) {
  CString text;
  wnd.GetDlgItemText(id, text);
  return _wtol(text);
}

namespace {
// The field's text as one number; otherwise "LABEL：请输入一个数（现为 "TEXT"）。" in a stop box.
bool ReadNumber(CWnd& wnd, int id, bool integer, double& value, const wchar_t* name) {
  CString text;
  wnd.GetDlgItemText(id, text);
  const std::wstring t = text.GetString();
  if (ui::IsWholeNumber(t, integer)) {
    // Base 10 is given so that a leading zero does not mean octal: "010" is 10. On failure value
    // is left as the caller set it.
    value = integer ? static_cast<double>(std::wcstol(t.c_str(), nullptr, 10)) : std::wcstod(t.c_str(), nullptr);
    return true;
  }
  const bool en = QGetLanguageCode() == 1;
  CWnd* field = wnd.GetDlgItem(id);
  // The name shown is the caller's, else the label found for the control, else the bare id, so the
  // message still points at a field.
  std::wstring label = name != nullptr ? std::wstring(name)
                       : field != nullptr ? ui::ControlLabel(field->m_hWnd)
                                          : std::wstring();
  if (label.empty()) label = std::to_wstring(id);
  CString message;
  if (en)
    message.Format(integer ? L"%ls: enter a whole number (not \"%ls\")." : L"%ls: enter a number (not \"%ls\").",
                   label.c_str(), t.c_str());
  else
    message.Format(integer ? L"%ls：请输入一个整数（现为“%ls”）。" : L"%ls：请输入一个数（现为“%ls”）。", label.c_str(),
                   t.c_str());
  MessageBoxW(wnd.GetSafeHwnd(), message, en ? L"Data check" : L"数据检查", MB_ICONSTOP);
  if (field != nullptr) field->SetFocus();
  return false;
}
}  // namespace

bool ReadControlReal(CWnd& wnd, int id, double& value, const wchar_t* name) {
  return ReadNumber(wnd, id, false, value, name);
}

bool ReadControlWhole(CWnd& wnd, int id, long& value, const wchar_t* name) {
  // The detour through double loses nothing, as a 32-bit long fits into it exactly.
  double v = 0;
  if (!ReadNumber(wnd, id, true, v, name)) return false;
  value = static_cast<long>(v);
  return true;
}

CWnd* ActiveViewWindow() {
  HWND view = QGetActiveViewhWnd();
  return view != nullptr ? CWnd::FromHandle(view) : nullptr;
}
