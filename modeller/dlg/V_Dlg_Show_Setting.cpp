#include "dlg/V_Dlg_Show_Setting.h"

#include "data/MemberEntities.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nInterfaceMgr.h"

#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kCaptions[V_Dlg_Show_Setting::kBoxes] = {
    L"独基", L"地基梁", L"筏板", L"防水板", L"承台", L"非承台桩", L"柱", L"拉梁", L"条基", L"圈梁", L"节点", L"网格", L"墙"};

// Member kinds (layer ids) of each box: read when the dialog opens, switched on OK.
struct BoxKinds {
  std::vector<int> read, switched;
};
const BoxKinds kKinds[V_Dlg_Show_Setting::kBoxes] = {
    {{8}, {8}},
    {{128}, {128}},
    {{64}, {64, 0x8000}},
    {{0x4000}, {0x4000}},
    {{32}, {32}},
    {{16}, {16}},
    {{4}, {4}},
    {{1024}, {1024}},
    {{4096, 4097, 4098, 4099}, {4096, 4097, 4098, 4099}},
    {{2048}, {2048}},
    {{1}, {1}},
    {{2}, {2}},
    {{256, 512, 992}, {256, 512, 992}},
};

drawing::Layer* LayerOfKind(int kind) {
  const std::wstring name = LayerNameOfKind(kind);
  return name.empty() ? nullptr : drawing::Current().FindLayerByName(name.c_str());
}

void RegisterTemplate() {
  ui::DialogTemplate t;
  t.id = V_Dlg_Show_Setting::IDD;
  t.caption = L"显示设置";
  t.items.push_back({IDC_STATIC, ui::CtlKind::Button, L"构件", BS_GROUPBOX});
  for (int i = 0; i < V_Dlg_Show_Setting::kBoxes; ++i)
    t.items.push_back({V_Dlg_Show_Setting::BoxId(i), ui::CtlKind::Button, kCaptions[i], BS_AUTOCHECKBOX});
  t.items.push_back({IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON});
  t.items.push_back({IDCANCEL, ui::CtlKind::Button, L"取消", 0});
  ui::RegisterDialogTemplate(t);
}

}  // namespace

V_Dlg_Show_Setting::V_Dlg_Show_Setting(CWnd* pParent) : CDialog(IDD, pParent) {
  RegisterTemplate();
  for (int& v : m_values) v = 1;
}

BOOL V_Dlg_Show_Setting::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* ring = GetDlgItem(BoxId(kRingBeamBox))) ring->ShowWindow(SW_HIDE);
  return TRUE;
}

void V_Dlg_Show_Setting::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < kBoxes; ++i) DDX_Check(pDX, BoxId(i), m_values[i]);
}

int EditLayerDisplaySettings() {
  V_Dlg_Show_Setting dlg;
  // The last layer of a box's kinds in the layer table sets the box.
  for (int i = 0; i < V_Dlg_Show_Setting::kBoxes; ++i)
    for (const drawing::Layer& layer : drawing::Current().layers)
      for (int kind : kKinds[i].read)
        if (layer.rec.GetName() == std::wstring(LayerNameOfKind(kind)) && *LayerNameOfKind(kind))
          dlg.m_values[i] = layer.rec.IsOn() ? 1 : 0;
  if (dlg.DoModal() != IDOK) return 0;
  for (int i = 0; i < V_Dlg_Show_Setting::kBoxes; ++i)
    for (int kind : kKinds[i].switched)
      if (drawing::Layer* layer = LayerOfKind(kind)) layer->rec.SetOn(dlg.m_values[i] != 0);
  w3nInterfaceMgr::Regen();
  return 1;
}
