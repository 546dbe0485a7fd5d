#pragma once
// Template items shared by the check, reinforcement, waterproof-slab and output panels; the texts
// follow the host's language (English when its code is 1).
#include <utility>
#include <vector>

#include "hostapi/VezaHost.h"
#include "shell/ResultPanelBase.h"
#include "ui/CDialog.h"

namespace panelkit {

struct Choice {
  int id;
  const wchar_t* en;
  const wchar_t* zh;
  const wchar_t* command;
};

inline const wchar_t* Text(const wchar_t* en, const wchar_t* zh) { return QGetLanguageCode() == 1 ? en : zh; }

inline ui::DialogItem Radio(int id, const wchar_t* en, const wchar_t* zh, bool first, DWORD extra = 0) {
  return {id, ui::CtlKind::Button, Text(en, zh), static_cast<DWORD>(BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0) | extra)};
}
inline ui::DialogItem Check(int id, const wchar_t* en, const wchar_t* zh) {
  return {id, ui::CtlKind::Button, Text(en, zh), BS_AUTOCHECKBOX};
}
inline ui::DialogItem Button(int id, const wchar_t* en, const wchar_t* zh, DWORD style = 0) {
  return {id, ui::CtlKind::Button, Text(en, zh), style};
}
inline ui::DialogItem Group(const wchar_t* en, const wchar_t* zh) {
  return {IDC_STATIC, ui::CtlKind::Button, Text(en, zh), BS_GROUPBOX};
}
inline ui::DialogItem Label(const wchar_t* en, const wchar_t* zh) {
  return {IDC_STATIC, ui::CtlKind::Static, Text(en, zh), 0};
}
inline ui::DialogItem Edit(int id) { return {id, ui::CtlKind::Edit, L"", 0}; }
inline ui::DialogItem List(int id) { return {id, ui::CtlKind::ListCtrl, L"", LVS_REPORT}; }

/// Radios of a choice table, the first opening the group.
inline void AddChoices(std::vector<ui::DialogItem>& items, const Choice* choices, int count) {
  for (int i = 0; i < count; ++i) items.push_back(Radio(choices[i].id, choices[i].en, choices[i].zh, i == 0));
}

/// The four kind radios of a result list.
inline void AddKindRadios(std::vector<ui::DialogItem>& items, const wchar_t* groupEn, const wchar_t* groupZh,
                          const wchar_t* basicEn, const wchar_t* standEn) {
  items.push_back(Group(groupEn, groupZh));
  items.push_back(Radio(15004, L"Load Case", L"单工况", true));
  items.push_back(Radio(15005, basicEn, L"基本组合", false));
  items.push_back(Radio(15007, standEn, L"标准组合", false));
  items.push_back(Radio(15009, L"Quasi-permanent Comb", L"准永久组合", false));
}

/// Registers (or replaces) a template, so that it follows the language of the moment.
inline void Register(UINT id, std::vector<ui::DialogItem> items, const wchar_t* caption = L"") {
  ui::DialogTemplate tpl;
  tpl.id = id;
  tpl.caption = caption;
  tpl.items = std::move(items);
  ui::RegisterDialogTemplate(tpl);
}

/// The draw-option block of a contour panel: "Side", "Value", isolines, isoline values, filled
/// contours and "Set limit", with the panel's English captions of the isoline boxes and the button.
inline void AddDrawOptions(std::vector<ui::DialogItem>& items, const wchar_t* isolineEn, const wchar_t* isolineValueEn,
                           const wchar_t* setLimitEn) {
  items.push_back(Group(L"Draw Option", L"绘图选项"));
  items.push_back(Check(15018, L"Side", L"单元边线"));
  items.push_back(Check(15202, L"Value", L"数值"));
  items.push_back(Check(15201, isolineEn, L"等值线"));
  items.push_back(Check(15203, isolineValueEn, L"等值线数值"));
  items.push_back(Check(15267, L"Cloud", L"云图"));
  items.push_back(Button(15256, setLimitEn, L"指定界限绘制"));
}

/// Ids of that block; decimals: the id of the panel's decimal-places edit, 0 none.
inline DrawOptionIds FullBlockIds(int decimals) {
  DrawOptionIds ids;
  ids.edges = 15018;
  ids.values = 15202;
  ids.isolines = 15201;
  ids.isolineValues = 15203;
  ids.cloud = 15267;
  ids.decimals = decimals;
  return ids;
}

inline void Enable(CWnd& dlg, int id, bool on) {
  if (CWnd* w = dlg.GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
}

}  // namespace panelkit
