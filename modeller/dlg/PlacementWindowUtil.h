#pragma once
// What the modeless placement windows share: their template rows, the place beside the section
// list, creation into and closing out of the operation's slot, and reading an edit as it stands.
#include "dlgbase/V_Dlg_Base.h"
#include "ui/Controls.h"

#include <initializer_list>

/// A label and its edit.
void AddLabelledEdit(ui::DialogTemplate& t, const wchar_t* caption, int id, int labelId = IDC_STATIC);
/// A group of auto radio buttons from the first id on.
void AddRadioGroup(ui::DialogTemplate& t, int first, std::initializer_list<const wchar_t*> captions);
/// Radios 13031 "相对于柱底" and 13032 "相对于结构正负0" (English "To column bottom", "To 0.0").
void AddReferenceRadios(ui::DialogTemplate& t, bool english);
/// Radios 13033 "光标" and 13034 "轴线" (English "cursor", "axis").
void AddPickRadios(ui::DialogTemplate& t, bool english);

/// The host's active view as a window (null without one).
CWnd* ActiveViewWindow();

/// Moves the window to the screen x = width of the section list + 30, its own top and size kept.
void PlaceBesideList(CWnd& wnd);

/// The edit's text parsed as _wtof and _wtol do (0 for no number).
double ControlReal(CWnd& wnd, int id);
long ControlWhole(CWnd& wnd, int id);
/// The edit's text as one whole number; false, with the field named in a stop box (the command
/// fails), when it is none ("abc", "-1,5", ""). The field is named by its label, or by name when
/// given (an edit without a label of its own).
bool ReadControlReal(CWnd& wnd, int id, double& value, const wchar_t* name = nullptr);
bool ReadControlWhole(CWnd& wnd, int id, long& value, const wchar_t* name = nullptr);

/// Creates the prepared window on the active view, places it beside the list when asked, shows
/// it and puts it into the slot; deletes it and leaves the slot as it was when creation fails.
template <class W>
void ShowPlacementWindow(W*& slot, W* wnd, bool besideList = false) {
  if (!wnd->Create(W::IDD, ActiveViewWindow())) {
    delete wnd;
    return;
  }
  if (besideList) PlaceBesideList(*wnd);
  wnd->ShowWindow(SW_SHOW);
  slot = wnd;
}

/// Constructs W and shows it as ShowPlacementWindow does, into an empty slot; the slot stays
/// null when creation fails.
template <class W>
void CreatePlacementWindow(W*& slot, bool besideList) {
  if (slot != nullptr) return;
  ShowPlacementWindow(slot, new W, besideList);
}

/// Runs the data exchange in when asked (a range failure shows its message; the members keep
/// what was transferred before the failing field), destroys the window and clears the slot.
/// Returns the outcome of the exchange (false when not run).
template <class W>
bool ClosePlacementWindow(W*& slot, bool transferIn) {
  if (slot == nullptr) return false;
  bool valid = false;
  if (slot->GetSafeHwnd() != nullptr) {
    if (transferIn) valid = slot->UpdateData(TRUE) != FALSE;
    slot->DestroyWindow();
  }
  delete slot;
  slot = nullptr;
  return valid;
}

