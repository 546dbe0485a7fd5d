#include "dlg/V_Dlg_Show_Setting.h"

#include "entities/MemberEntities.h"
#include "data/MemberLabels.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nInterfaceMgr.h"

#include <string>
#include <vector>

namespace {

bool English() { return QGetLanguageCode() == 1; }

struct Box {
  const wchar_t* chinese;
  const wchar_t* english;
};

constexpr Box kMemberBoxes[V_Dlg_ShowGJ::kBoxes] = {
    {L"独基", L"single"},     {L"地基梁", L"beam base"}, {L"筏板", L"raft"},        {L"防水板", L"waterproof"},
    {L"承台", L"cap"},        {L"非承台桩", L"non-cap pile"}, {L"柱", L"column"},     {L"拉梁", L"link beam"},
    {L"条基", L"strip"},      {L"圈梁", L"ring beam"},   {L"节点", L"node"},        {L"网格", L"grid"},
    {L"墙", L"wall"}};

constexpr Box kSectionBoxes[V_Dlg_ShowSection::kBoxes] = {
    {L"独基", L"single"}, {L"地基梁", L"beam base"}, {L"筏板", L"raft"},      {L"承台", L"cap"},
    {L"非承台桩", L"non-cap pile"}, {L"柱墩", L"column pier"}, {L"拉梁", L"link beam"}, {L"条基", L"strip"}};

// Layer kinds of each member box: read when the dialog opens, switched on OK.
struct BoxKinds {
  std::vector<int> read, switched;
};
const BoxKinds kKinds[V_Dlg_ShowGJ::kBoxes] = {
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

void AddSelectButtons(ui::DialogTemplate& t, bool en) {
  t.items.push_back({3046, ui::CtlKind::Button, en ? L"Select all" : L"全选", BS_PUSHBUTTON});
  t.items.push_back({3047, ui::CtlKind::Button, en ? L"Invert" : L"反选", BS_PUSHBUTTON});
}

// A check box per entry; the one of hiddenId is created hidden.
void AddBoxes(ui::DialogTemplate& t, const int* ids, const Box* boxes, int count, int hiddenId, bool en) {
  for (int i = 0; i < count; ++i) {
    ui::DialogItem box{ids[i], ui::CtlKind::Button, en ? boxes[i].english : boxes[i].chinese, BS_AUTOCHECKBOX};
    box.hidden = ids[i] == hiddenId;
    t.items.push_back(box);
  }
}

void RegisterTemplates() {
  const bool en = English();
  ui::DialogTemplate frame;
  frame.id = V_Dlg_Show_Setting::IDD;
  frame.caption = en ? L"display setting" : L"显示设置";
  frame.items.push_back({V_Dlg_Show_Setting::kTabs, ui::CtlKind::TabCtrl, L"", 0});
  frame.items.push_back({IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON});
  frame.items.push_back({IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0});
  ui::RegisterDialogTemplate(frame);

  ui::DialogTemplate members;
  members.id = V_Dlg_ShowGJ::IDD;
  members.caption = en ? L"member" : L"构件";
  AddBoxes(members, V_Dlg_ShowGJ::kBoxIds, kMemberBoxes, V_Dlg_ShowGJ::kBoxes, V_Dlg_ShowGJ::kRingBeam, en);
  AddSelectButtons(members, en);
  ui::RegisterDialogTemplate(members);

  ui::DialogTemplate sections;
  sections.id = V_Dlg_ShowSection::IDD;
  sections.caption = en ? L"section" : L"截面信息";
  AddBoxes(sections, V_Dlg_ShowSection::kBoxIds, kSectionBoxes, V_Dlg_ShowSection::kBoxes, 3006, en);
  ui::DialogItem ring{V_Dlg_ShowSection::kRingBeam, ui::CtlKind::Button, en ? L"ring beam" : L"圈梁", BS_AUTOCHECKBOX};
  ring.hidden = true;
  sections.items.push_back(ring);
  AddSelectButtons(sections, en);
  ui::RegisterDialogTemplate(sections);
}

const wchar_t* SelectAllText(bool allChecked) {
  if (English()) return allChecked ? L"Select none" : L"Select all";
  return allChecked ? L"全不选" : L"全选";
}

bool ShowsSelectNone(CWnd& page, int button) {
  CString text;
  page.GetDlgItemText(button, text);
  return text == SelectAllText(true);
}

bool Checked(CWnd& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }

void SetChecked(CWnd& page, int id, bool on) { page.CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); }

// "全选"/"全不选": the boxes all cleared when the button reads "全不选", else all checked.
template <std::size_t N>
void ToggleAll(CWnd& page, const int (&ids)[N], int button) {
  const bool check = !ShowsSelectNone(page, button);
  for (int id : ids) SetChecked(page, id, check);
  page.SetDlgItemText(button, SelectAllText(check));
}

template <std::size_t N>
void InvertAll(CWnd& page, const int (&ids)[N]) {
  for (int id : ids) SetChecked(page, id, !Checked(page, id));
}

}  // namespace

// ---- page "构件" ----

BEGIN_MESSAGE_MAP(V_Dlg_ShowGJ, V_ChildDlg_Base)
  ON_BN_CLICKED(V_Dlg_ShowGJ::kSelectAll, &V_Dlg_ShowGJ::OnSelectAll)
  ON_BN_CLICKED(V_Dlg_ShowGJ::kInvert, &V_Dlg_ShowGJ::OnInvert)
END_MESSAGE_MAP()

V_Dlg_ShowGJ::V_Dlg_ShowGJ() : V_ChildDlg_Base(IDD, nullptr) {
  m_bEscToParent = TRUE;
  for (int& v : m_values) v = 1;
}

BOOL V_Dlg_ShowGJ::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  bool all = true;
  for (int i = 0; i < kBoxes; ++i)
    if (kBoxIds[i] != kRingBeam) all = all && m_values[i] != 0;
  SetDlgItemText(kSelectAll, SelectAllText(all));
  return TRUE;
}

void V_Dlg_ShowGJ::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  for (int i = 0; i < kBoxes; ++i) DDX_Check(pDX, kBoxIds[i], m_values[i]);
}

void V_Dlg_ShowGJ::OnSelectAll() { ToggleAll(*this, kBoxIds, kSelectAll); }

void V_Dlg_ShowGJ::OnInvert() { InvertAll(*this, kBoxIds); }

// ---- page "截面信息" ----

BEGIN_MESSAGE_MAP(V_Dlg_ShowSection, V_ChildDlg_Base)
  ON_BN_CLICKED(V_Dlg_ShowSection::kSelectAll, &V_Dlg_ShowSection::OnSelectAll)
  ON_BN_CLICKED(V_Dlg_ShowSection::kInvert, &V_Dlg_ShowSection::OnInvert)
END_MESSAGE_MAP()

V_Dlg_ShowSection::V_Dlg_ShowSection() : V_ChildDlg_Base(IDD, nullptr) { m_bEscToParent = TRUE; }

BOOL V_Dlg_ShowSection::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  bool all = true;
  for (int i = 0; i < kBoxes; ++i) {
    SetChecked(*this, kBoxIds[i], g_SectionLabelSwitches[i] != 0);
    all = all && g_SectionLabelSwitches[i] == 1;
  }
  SetDlgItemText(kSelectAll, SelectAllText(all));
  return TRUE;
}

void V_Dlg_ShowSection::OnSelectAll() { ToggleAll(*this, kBoxIds, kSelectAll); }

void V_Dlg_ShowSection::OnInvert() { InvertAll(*this, kBoxIds); }

// ---- the dialog ----

V_Dlg_Show_Setting::V_Dlg_Show_Setting(CWnd* pParent) : CDialog(IDD, pParent) {
  RegisterTemplates();
  for (int& v : m_values) v = 1;
}

void V_Dlg_Show_Setting::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTabs, m_tabs);
}

BOOL V_Dlg_Show_Setting::ShowSettingInit() {
  CDialog::OnInitDialog();
  const bool en = English();
  auto* members = new V_Dlg_ShowGJ;
  auto* sections = new V_Dlg_ShowSection;
  m_tabs.AddPage(members, V_Dlg_ShowGJ::IDD, en ? L"member" : L"构件");
  m_tabs.AddPage(sections, V_Dlg_ShowSection::IDD, en ? L"section" : L"截面信息");
  for (int i = 0; i < kBoxes; ++i) members->m_values[i] = m_values[i];
  m_tabs.InitPages();
  return TRUE;
}

V_Dlg_ShowGJ* V_Dlg_Show_Setting::MemberPage() const {
  return m_tabs.GetPageCount() > 0 ? dynamic_cast<V_Dlg_ShowGJ*>(m_tabs.GetPage(0)) : nullptr;
}

V_Dlg_ShowSection* V_Dlg_Show_Setting::SectionPage() const {
  return m_tabs.GetPageCount() > 1 ? dynamic_cast<V_Dlg_ShowSection*>(m_tabs.GetPage(1)) : nullptr;
}

void V_Dlg_Show_Setting::StoreSectionLabelSwitches() {
  V_Dlg_ShowSection* page = SectionPage();
  if (page == nullptr || page->GetSafeHwnd() == nullptr) return;
  for (int i = 0; i < V_Dlg_ShowSection::kBoxes; ++i)
    g_SectionLabelSwitches[i] = Checked(*page, V_Dlg_ShowSection::kBoxIds[i]) ? 1 : 0;
}

void V_Dlg_Show_Setting::ShowSettingOk() {
  if (V_Dlg_ShowGJ* page = MemberPage(); page != nullptr && page->GetSafeHwnd() != nullptr) {
    if (!page->UpdateData(TRUE)) return;
    for (int i = 0; i < kBoxes; ++i) m_values[i] = page->m_values[i];
  }
  StoreSectionLabelSwitches();
  EndDialog(IDOK);
}

int EditLayerDisplaySettings() {
  V_Dlg_Show_Setting dlg;
  // The last layer of a box's kinds in the layer table sets the box.
  for (int i = 0; i < V_Dlg_Show_Setting::kBoxes; ++i)
    for (const drawing::Layer& layer : drawing::Current().layers)
      for (int kind : kKinds[i].read)
        if (*LayerNameOfKind(kind) != 0 && layer.rec.GetName() == std::wstring(LayerNameOfKind(kind)))
          dlg.m_values[i] = layer.rec.IsOn() ? 1 : 0;
  if (dlg.DoModal() != IDOK) return 0;
  for (int i = 0; i < V_Dlg_Show_Setting::kBoxes; ++i)
    for (int kind : kKinds[i].switched)
      if (*LayerNameOfKind(kind) != 0)
        if (drawing::Layer* layer = drawing::Current().FindLayerByName(LayerNameOfKind(kind)))
          layer->rec.SetOn(dlg.m_values[i] != 0);
  w3nInterfaceMgr::Regen();
  return 1;
}
