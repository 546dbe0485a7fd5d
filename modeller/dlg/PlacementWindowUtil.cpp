#include "dlg/PlacementWindowUtil.h"

#include "dlg/L_PropertiesWnd.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinCrt.h"

void AddLabelledEdit(ui::DialogTemplate& t, const wchar_t* caption, int id, int labelId) {
  t.items.push_back({labelId, ui::CtlKind::Static, caption, 0});
  t.items.push_back({id, ui::CtlKind::Edit, L"", 0});
}

void AddRadioGroup(ui::DialogTemplate& t, int first, std::initializer_list<const wchar_t*> captions) {
  int id = first;
  for (const wchar_t* c : captions) {
    t.items.push_back({id, ui::CtlKind::Button, c, static_cast<DWORD>(BS_AUTORADIOBUTTON | (id == first ? WS_GROUP : 0))});
    ++id;
  }
}

void AddReferenceRadios(ui::DialogTemplate& t, bool english) {
  AddRadioGroup(t, 13031, {english ? L"to col bottom" : L"相对于柱底", english ? L"to 0.0" : L"相对于结构正负0"});
}

void AddPickRadios(ui::DialogTemplate& t, bool english) {
  AddRadioGroup(t, 13033, {english ? L"cursor" : L"光标", english ? L"asix" : L"轴线"});
}

void PlaceBesideList(CWnd& wnd) {
  L_PropertiesWnd* list = L_PropertiesWnd::Current();
  if (list == nullptr || list->GetSafeHwnd() == nullptr) return;
  CRect own, beside;
  wnd.GetWindowRect(&own);
  list->GetWindowRect(&beside);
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

CWnd* ActiveViewWindow() {
  HWND view = QGetActiveViewhWnd();
  return view != nullptr ? CWnd::FromHandle(view) : nullptr;
}
