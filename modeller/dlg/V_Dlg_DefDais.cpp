#include "dlg/V_Dlg_DefDais.h"

#include "dlgbase/CheckInputRange.h"

#include "hostapi/VezaHost.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/CMFCPropertyGridProperty_Vmr.h"
#include "dlg/PropertyGridFont.h"
#include "dlg/PropertyNames.h"
#include "dlgbase/V_Dlg_Base.h"
#include "dlg/V_Dlg_SelDaisStyle.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityUtilities.h"
#include "precalc/PileCapLayoutTemplates.h"
#include "session/ModellerGlobals.h"
#include "ui/DialogDriver.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Profile.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr UINT kCapIdd = V_Dlg_DefDais::kTemplate;
constexpr int kShapeButton = 3076;
constexpr int kPileButton = 3046;
constexpr int kPileLabel = 3094;
constexpr int kCapCanvas = 1009;
constexpr int kCapPlaceholder = 3042;
constexpr int kPreviewBar = 1015;
constexpr int kGridsBar = 1018;
constexpr int kSizeGrid = 1672;
constexpr int kPileGrid = 1682;
constexpr int kAddButton = 1016;
constexpr int kInsertButton = 3074;
constexpr int kDeleteButton = 1017;
constexpr int kRowReference = 3075;
constexpr int kCapGrid = 100210;
constexpr int kPlanView = 4;
constexpr const wchar_t* kCapSection = L"dlgdefdais";
constexpr const wchar_t* kStyleSection = L"dlgseldaisstyle";
// The property grid's names and options in English.
const PropertyName kCapNames[] = {
    {L"剖面形状", L"Section shape"}, {L"平面形状", L"Plan shape"},     {L"承台边数", L"Number of sides"},
    {L"承台阶数", L"Number of steps"}, {L"下阶高(mm)", L"Lower step height(mm)"},
    {L"上阶高(mm)", L"Upper step height(mm)"}, {L"偏心X(mm)", L"Eccentricity X(mm)"},
    {L"偏心Y(mm)", L"Eccentricity Y(mm)"}, {L"阶形预制", L"Stepped precast"}, {L"锥形预制", L"Sloped precast"},
    {L"阶形现浇", L"Stepped cast in place"}, {L"锥形现浇", L"Sloped cast in place"}, {L"圆形", L"Circle"},
    {L"矩形", L"Rectangle"}, {L"正多边形", L"Regular polygon"}, {L"多边形", L"Polygon"},
    {L"设置承台的剖面形状", L"Section shape of the cap"}, {L"设置承台的平面形状", L"Plan shape of the cap"},
    {L"设置承台边数", L"Number of sides of the cap"}, {L"设置承台阶数", L"Number of steps of the cap"},
    {L"承台顶面相对底面的偏心", L"Eccentricity of the cap's top to its bottom"}};
const wchar_t* Shown(const wchar_t* key) { return ShownName(kCapNames, key); }
CString Key(const CString& shown) { return KeyName(kCapNames, shown); }

const wchar_t* NoPile() {
  return Say(L"还没有选择当前桩，选择桩后才能显示预览图!",
             L"No current pile chosen: choose a pile to see the preview!");
}

CString Fmt(const wchar_t* format, auto... args) {
  CString s;
  s.Format(format, args...);
  return s;
}

CString ReadSetting(const wchar_t* section, const CString& key, const CString& def) {
  wchar_t buf[260] = {};
  GetPrivateProfileStringW(section, key.GetString(), def.GetString(), buf, 260, g_SettingsIniPath.GetString());
  return CString(buf);
}

void WriteSetting(const wchar_t* section, const CString& key, const CString& value) {
  WritePrivateProfileStringW(section, key.GetString(), value.GetString(), g_SettingsIniPath.GetString());
}

long ToInt(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }
double ToReal(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

long PropertyInt(const CMFCPropertyGridProperty* p) {
  const COleVariant& v = p->GetValue();
  if (v.vt == VT_BSTR) return std::wcstol(v.bstrVal ? v.bstrVal : L"", nullptr, 10);
  return static_cast<long>(v.ToInt64());
}

// Half away from zero, as the grids show positions and sizes.
long Round(double v) { return static_cast<long>(v < 0 ? v - 0.5 : v + 0.5); }

zorPoint3D ParsePoint(const CString& text) {
  zorPoint3D p;
  ParseXYZ(text.GetString(), p);
  return p;
}

bool IsPileDefinition(const w3nUniqueID& id) {
  return !id.IsErr() && w3nDbAdministrator::GetWorkingDataBase()->GetBlock(id) != nullptr;
}

// The current pile definition for new cap piles; none for an anchor.
w3nUniqueID PileDefinitionForNewPiles() {
  const auto* d = BlockAs<V_ClsData_Def_Pile>(g_nCurPileDefId);
  return d != nullptr && d->kind == 8 ? w3nUniqueID::ERR : g_nCurPileDefId;
}

}  // namespace

void SetCapPlanShape(V_ClsData_Def_Dais& def, const wchar_t* text, int count) {
  const std::wstring t = text ? text : L"";
  if (t == L"圆形") def.ns = 0;
  else if (t == L"矩形") def.ns = 2;
  else if (t == L"正多边形") def.ns = count;
  else if (t == L"多边形") def.ns = -count;
}

V_Dlg_DefDais::V_Dlg_DefDais() : CDialog(kCapIdd) {
  const bool en = QGetLanguageCode() == 1;
  auto say = [en](const wchar_t* zh, const wchar_t* english) { return std::wstring(en ? english : zh); };
  ui::DialogTemplate t;
  t.id = kCapIdd;
  t.caption = say(L"定义承台", L"Cap define");
  t.cx = 432, t.cy = 361;
  t.items = {{kShapeButton, ui::CtlKind::Button, say(L"选承台形状...", L"Select Shape..."), 0, false, 6, 4, 60, 14},
             {kPileButton, ui::CtlKind::Button, say(L"选桩...", L"Select Pile..."), 0, false, 73, 4, 35, 14},
             {kPileLabel, ui::CtlKind::Static, L"", 0, false, 114, 7, 309, 15},
             {kCapCanvas, ui::CtlKind::Static, L"", 0, false, 12, 32, 252, 197},
             {kPreviewBar, ui::CtlKind::Static, L"", 0, false, 266, 34, 4, 197},
             {kCapPlaceholder, ui::CtlKind::Static, L"", 0, true, 271, 29, 154, 201},
             {IDC_STATIC, ui::CtlKind::Static, say(L"承台尺寸：", L"Cap Size:"), 0, false, 12, 234, 0, 0},
             {kSizeGrid, ui::CtlKind::Grid, L"", 0, false, 12, 248, 251, 84},
             {kAddButton, ui::CtlKind::Button, say(L"增加", L"Add"), 0, false, 342, 232, 26, 14},
             {kInsertButton, ui::CtlKind::Button, say(L"插入", L"Insert"), 0, false, 369, 232, 26, 14},
             {kDeleteButton, ui::CtlKind::Button, say(L"删除", L"Del"), 0, false, 396, 232, 26, 14},
             {IDC_STATIC, ui::CtlKind::Static, say(L"桩坐标：", L"Position:"), 0, false, 273, 236, 0, 0},
             {kPileGrid, ui::CtlKind::Grid, L"", 0, false, 267, 248, 158, 85},
             {kGridsBar, ui::CtlKind::Static, L"", 0, false, 264, 248, 4, 81},
             {kRowReference, ui::CtlKind::Button, L"", 0, true, 219, 341, 48, 12},
             {IDOK, ui::CtlKind::Button, say(L"确定", L"OK"), BS_DEFPUSHBUTTON, false, 318, 339, 50, 14},
             {IDCANCEL, ui::CtlKind::Button, say(L"取消", L"Cancel"), 0, false, 375, 339, 50, 14}};
  ui::RegisterDialogTemplate(t);
  const std::wstring piles = L"grid " + std::to_wstring(kPileGrid) + L" \"" + say(L"桩坐标", L"Position") + L"\"";
  ui::NoteControl(kCapIdd, kAddButton, L"adds a pile row at the end of " + piles);
  ui::NoteControl(kCapIdd, kInsertButton, L"inserts a pile row before the selected row of " + piles + L" (select it first: " +
                                              std::to_wstring(kPileGrid) + L"[R,0]=#select)");
  ui::NoteControl(kCapIdd, kDeleteButton, L"deletes the selected row of " + piles);
  ui::NoteDialog(kCapIdd, L"a new cap definition's Add (dravo_dais_app's definition list) opens it at once when the session "
                          L"has a current pile definition (defined in \"Pile Define\" 3007 or chosen in \"Selection of "
                          L"pile types\" 3047 in the session); else 3007 comes first when the project holds no pile "
                          L"definition, 3047 when it holds some (a saved project just read)");
}

void V_Dlg_DefDais::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kSizeGrid, m_sizeGrid);
  DDX_Control(pDX, kPileGrid, m_pileGrid);
}

BOOL V_Dlg_DefDais::OnInitDialog() {
  CDialog::OnInitDialog();
  m_preview.Attach(this, kCapCanvas, 252, 197);
  UpdatePileLabel();
  CRect r;
  if (CWnd* place = GetDlgItem(kCapPlaceholder)) {
    place->GetWindowRect(&r);
    ScreenToClient(&r);
  }
  m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, r, this, kCapGrid);
  m_grid.EnableHeaderCtrl(TRUE, Say(L"名称", L"Name"), Say(L"内容", L"Value"));
  m_grid.EnableDescriptionArea();
  m_grid.SetVSDotNetLook();
  m_grid.MarkModifiedProperties();
  m_grid.SetLeftColumnWidth(r.Width() * 2 / 3);
  CreatePropertyGridFont(m_gridFont);
  m_grid.SetFont(&m_gridFont);
  if (m_previewBar.AttachToStatic(this, kPreviewBar)) {
    m_previewBar.SetMinSizes(10, 0);
    m_previewBar.AddSecondPane(kCapPlaceholder);
    m_previewBar.AddSecondPane(kCapGrid);
    m_previewBar.AddFirstPane(kCapCanvas);
    m_previewBar.LayoutControls();
  }
  if (m_gridsBar.AttachToStatic(this, kGridsBar)) {
    m_gridsBar.SetMinSizes(10, 0);
    m_gridsBar.AddSecondPane(kPileGrid);
    m_gridsBar.AddFirstPane(kSizeGrid);
    m_gridsBar.LayoutControls();
  }
  if (CWnd* ref = GetDlgItem(kRowReference)) {
    CRect rr;
    ref->GetClientRect(&rr);
    m_nRowHeight = std::max(static_cast<int>(rr.Height()), 1);
  }
  for (CGridCtrl* g : {&m_sizeGrid, &m_pileGrid}) {
    g->SetBkColor(RGB(255, 255, 255));
    g->GetDefaultCell(FALSE, FALSE)->SetBackClr(RGB(255, 255, 255));
  }
  m_sizeGrid.SetRowCount(2);
  m_sizeGrid.SetColumnCount(2);
  m_sizeGrid.SetFixedRowCount(1);
  m_pileGrid.SetRowCount(1);
  m_pileGrid.SetColumnCount(3);
  m_pileGrid.SetFixedRowCount(1);
  m_pileGrid.SetRowButtons(kAddButton, kInsertButton, kDeleteButton);
  m_pileGrid.SetItemText(0, 0, Say(L"序号", L"No."));
  m_pileGrid.SetItemText(0, 1, L"X(mm)");
  m_pileGrid.SetItemText(0, 2, L"Y(mm)");
  m_pileGrid.SetRowHeight(0, m_nRowHeight);
  CRect pr;
  m_pileGrid.GetClientRect(&pr);
  for (int c = 0; c < 3; ++c) m_pileGrid.SetColumnWidth(c, pr.Width() / 3);
  BuildPropertyGrid();
  SetupPreview(kPlanView);
  return TRUE;
}

CMFCPropertyGridProperty* V_Dlg_DefDais::Row(const wchar_t* caption) const {
  auto it = m_rows.find(caption);
  return it == m_rows.end() ? nullptr : m_grid.GetProperty(it->second);
}

void V_Dlg_DefDais::AddRow(CMFCPropertyGridProperty* p) { m_rows[std::wstring(Key(p->GetName()))] = m_grid.AddProperty(p); }

void V_Dlg_DefDais::UpdatePileLabel() {
  CString text;
  if (m_work.GetPileCount() > 0) text = GetPileDefDescription(m_work.GetFirstPile()->idDef);
  SetDlgItemText(kPileLabel, text.IsEmpty() ? NoPile() : text.GetString());
}

BOOL V_Dlg_DefDais::HasCurrentPile() const {
  return m_work.GetPileCount() > 0 && IsPileDefinition(m_work.GetFirstPile()->idDef);
}

void V_Dlg_DefDais::BuildPropertyGrid() {
  const V_ClsData_Def_Dais& d = m_work;
  m_grid.RemoveAll();
  m_rows.clear();
  auto list = [](const wchar_t* caption, const CString& value, const wchar_t* description,
                 std::initializer_list<const wchar_t*> options) {
    auto* p = new CMFCPropertyGridProperty(Shown(caption), COleVariant(CString(Shown(value))), Shown(description));
    for (const wchar_t* o : options) p->AddOption(Shown(o));
    p->AllowEdit(FALSE);
    return p;
  };
  AddRow(list(L"剖面形状", d.GetSectionName(), L"设置承台的剖面形状", {L"阶形预制", L"锥形预制", L"阶形现浇", L"锥形现浇"}));
  AddRow(list(L"平面形状", d.GetPlanShapeName(), L"设置承台的平面形状", {L"圆形", L"矩形", L"正多边形", L"多边形"}));
  auto* sides = new CMFCPropertyGridProperty(Shown(L"承台边数"), COleVariant(static_cast<long>(std::abs(d.ns))), Shown(L"设置承台边数"));
  sides->Enable(FALSE);
  if (d.ns == 0 || d.ns == 2) sides->Show(FALSE);
  AddRow(sides);
  AddRow(list(L"承台阶数", Fmt(L"%d", d.nstep), L"设置承台阶数", {L"1", L"2"}));
  AddRow(new CMFCPropertyGridProperty_Vmr(Shown(L"下阶高(mm)"), static_cast<long>(d.H[0]), 100, 10000, L""));
  auto* upper = new CMFCPropertyGridProperty_Vmr(Shown(L"上阶高(mm)"), static_cast<long>(d.H[1]), 100, 10000, L"");
  if (d.nstep == 1) upper->Show(FALSE);
  AddRow(upper);
  AddRow(new CMFCPropertyGridProperty_Vmr(Shown(L"偏心X(mm)"), static_cast<long>(d.ecx), -10000, 10000, Shown(L"承台顶面相对底面的偏心")));
  AddRow(new CMFCPropertyGridProperty_Vmr(Shown(L"偏心Y(mm)"), static_cast<long>(d.ecy), -10000, 10000, Shown(L"承台顶面相对底面的偏心")));
  FillSizeGrid();
  FillPositionGrid();
}

void V_Dlg_DefDais::ReadProperty(const CMFCPropertyGridProperty* p) {
  V_ClsData_Def_Dais& d = m_work;
  const CString c = Key(p->GetName());
  const CString text = Key(p->GetValue().ToString());
  if (c == L"剖面形状") {
    d.SetSectionByName(text.GetString());
  } else if (c == L"平面形状") {
    CMFCPropertyGridProperty* sides = Row(L"承台边数");
    int n = d.ns == 2 ? 4 : d.ns == 0 ? static_cast<int>(d.outline[0].size()) : (sides ? PropertyInt(sides) : 4);
    // A circle keeps no outline: as a polygon it starts as a square.
    if (n < 3) n = 4;
    if (sides) sides->SetValue(COleVariant(static_cast<long>(n)));
    SetCapPlanShape(d, text.GetString(), n);
  } else if (c == L"承台阶数") {
    d.nstep = std::clamp<std::int32_t>(PropertyInt(p), 1, 3);
  } else if (c == L"下阶高(mm)") {
    d.H[0] = PropertyInt(p);
  } else if (c == L"上阶高(mm)") {
    d.H[1] = PropertyInt(p);
  } else if (c == L"偏心X(mm)") {
    d.ecx = PropertyInt(p);
  } else if (c == L"偏心Y(mm)") {
    d.ecy = PropertyInt(p);
  }
}

LRESULT V_Dlg_DefDais::OnPropertyChanged(WPARAM, LPARAM lParam) {
  auto* p = reinterpret_cast<CMFCPropertyGridProperty*>(lParam);
  while (p != nullptr && p->GetParent() != nullptr) p = p->GetParent();
  if (p == nullptr) return 0;
  ReadProperty(p);
  const CString c = Key(p->GetName());
  const CString text = Key(p->GetValue().ToString());
  if (c == L"剖面形状") {
    m_preview.Repaint();
  } else if (c == L"平面形状") {
    if (CMFCPropertyGridProperty* sides = Row(L"承台边数")) {
      const bool polygon = text == L"正多边形" || text == L"多边形";
      sides->Show(polygon);
      if (polygon) sides->Enable(text == L"正多边形");
    }
    FillSizeGrid();
    RebuildOutlines();
    m_preview.Repaint();
  } else if (c == L"承台边数") {
    const CString shape = Row(L"平面形状") ? Key(Row(L"平面形状")->GetValue().ToString()) : CString();
    if (shape == L"正多边形" || shape == L"多边形") {
      const int n = PropertyInt(p);
      if (n <= 2) {
        p->SetValue(COleVariant(static_cast<long>(std::abs(m_work.ns))));
        return 0;
      }
      m_work.ns = n;
    }
    FillSizeGrid();
    RebuildOutlines();
    m_preview.Repaint();
  } else if (c == L"承台阶数") {
    // A second step never given a height starts at 300 mm.
    CMFCPropertyGridProperty* upper = Row(L"上阶高(mm)");
    if (m_work.nstep > 1 && m_work.H[1] < 100) {
      m_work.H[1] = 300;
      if (upper) upper->SetValue(COleVariant(300L));
    }
    FillSizeGrid();
    m_preview.Repaint();
    if (upper) upper->Show(m_work.nstep != 1);
  } else if (c == L"下阶高(mm)" || c == L"上阶高(mm)") {
    RebuildOutlines();
    m_preview.Repaint();
  } else if (c == L"偏心X(mm)" || c == L"偏心Y(mm)") {
    m_preview.Repaint();
  }
  return 0;
}

void V_Dlg_DefDais::FillSizeGrid() {
  const V_ClsData_Def_Dais& d = m_work;
  CGridCtrl& g = m_sizeGrid;
  g.DeleteAllItems();
  const int steps = std::clamp<int>(d.nstep, 1, 3);
  auto cell = [&](int r, int c, const CString& text) { g.SetItemText(r, c, text.GetString()); };
  if (d.ns == 0 || d.ns == 2 || d.ns > 0) {
    const bool rect = d.ns == 2;
    g.SetColumnCount(rect ? 3 : 2);
    g.SetRowCount(steps + 1);
    g.SetFixedRowCount(1);
    cell(0, 0, Say(L"阶数", L"Step"));
    cell(0, 1, d.ns == 0 ? Say(L"直径(mm)", L"Diameter(mm)") : rect ? Say(L"长(mm)", L"Length(mm)") : Say(L"边长(mm)", L"Side(mm)"));
    if (rect) cell(0, 2, Say(L"宽(mm)", L"Width(mm)"));
    for (int i = 0; i < steps; ++i) {
      const int r = i + 1;
      const auto& o = d.outline[static_cast<std::size_t>(i)];
      cell(r, 0, Fmt(Say(L"第%d阶", L"Step %d"), r));
      if (d.ns == 0) {
        cell(r, 1, Fmt(L"%ld", Round(d.D[static_cast<std::size_t>(i)])));
      } else if (rect) {
        if (o.size() >= 3) {
          cell(r, 1, Fmt(L"%ld", Round(zorMathEx::GetPoint3dDistance(o[0], o[1]))));
          cell(r, 2, Fmt(L"%ld", Round(zorMathEx::GetPoint3dDistance(o[1], o[2]))));
        }
      } else {
        // Truncated, less the rounding noise of the vertices made from the side.
        const long side = o.size() >= 3 ? static_cast<long>(zorMathEx::GetPoint3dDistance(o[0], o[1]) + 1e-6) : 0;
        cell(r, 1, Fmt(L"%ld", side));
      }
    }
  } else {
    const auto& lowest = d.outline[0];
    g.SetColumnCount(1 + 3 * steps);
    g.SetRowCount(static_cast<int>(lowest.size()) + 1);
    g.SetFixedRowCount(1);
    cell(0, 0, Say(L"序号", L"No."));
    for (int t = 0; t < steps; ++t) {
      cell(0, 3 * t + 1, Say(L"阶数", L"Step"));
      cell(0, 3 * t + 2, Say(L"X坐标", L"X"));
      cell(0, 3 * t + 3, Say(L"Y坐标", L"Y"));
    }
    for (std::size_t v = 0; v < lowest.size(); ++v) {
      const int r = static_cast<int>(v) + 1;
      cell(r, 0, Fmt(L"%d", r));
      for (int t = 0; t < steps; ++t) {
        const auto& o = d.outline[static_cast<std::size_t>(t)];
        cell(r, 3 * t + 1, Fmt(Say(L"第%d阶", L"Step %d"), t + 1));
        if (v < o.size()) {
          cell(r, 3 * t + 2, Fmt(L"%.f", o[v].x));
          cell(r, 3 * t + 3, Fmt(L"%.f", o[v].y));
        }
      }
    }
  }
  CRect client;
  g.GetClientRect(&client);
  const int width = (client.Width() - 17) / std::max(g.GetColumnCount(), 1);
  for (int c = 0; c < g.GetColumnCount(); ++c) g.SetColumnWidth(c, width);
  for (int r = 0; r < g.GetRowCount(); ++r) {
    g.SetRowHeight(r, m_nRowHeight);
    if (r > 0) g.SetItemState(r, 0, g.GetItemState(r, 0) | GVIS_READONLY);
  }
}

void V_Dlg_DefDais::RebuildOutlines() {
  V_ClsData_Def_Dais& d = m_work;
  const CGridCtrl& g = m_sizeGrid;
  auto real = [&](int r, int c) { return ToReal(g.GetItemText(r, c)); };
  if (d.ns < 0) {
    for (int t = 0; t < g.GetColumnCount() / 3 && t < 3; ++t) {
      auto& o = d.outline[static_cast<std::size_t>(t)];
      o.clear();
      for (int r = 1; r < g.GetRowCount(); ++r) o.push_back({real(r, 3 * t + 2), real(r, 3 * t + 3), 0.0});
    }
    return;
  }
  for (int r = 1; r < g.GetRowCount() && r <= 3; ++r) {
    auto& o = d.outline[static_cast<std::size_t>(r - 1)];
    if (d.ns == 0) {
      d.D[static_cast<std::size_t>(r - 1)] = real(r, 1);
    } else if (d.ns == 2) {
      const double L = real(r, 1), W = real(r, 2);
      o = {{-L / 2, -W / 2, 0}, {L / 2, -W / 2, 0}, {L / 2, W / 2, 0}, {-L / 2, W / 2, 0}};
    } else {
      // Counter-clockwise from the left end of a horizontal bottom side.
      const int n = d.ns;
      double R = 0.0;
      if (!zorMathEx::RegularPolygonRadius(real(r, 1), n, R, 1)) continue;
      const double a0 = 2 * std::numbers::pi - std::numbers::pi / n - std::numbers::pi / 2;
      zorMathEx::RegularPolygonPoints(zorPoint3D(0, 0, 0), R, n, o, a0, false, false);
    }
  }
}

BOOL V_Dlg_DefDais::CheckSizes() {
  const V_ClsData_Def_Dais& d = m_work;
  const CGridCtrl& g = m_sizeGrid;
  const bool en = QGetLanguageCode() == 1;
  // A size below 1 mm: the cell and its text are named to a script, which fails (the dialog stores nothing).
  auto refuse = [&](const wchar_t* format, int n, int c = 1) {
    ui::RefuseAnswer(
        std::wstring(en ? L"Cap Size" : L"承台尺寸") + L"[" + std::to_wstring(n) + L"," + std::to_wstring(c) + L"]",
        L"a size of at least 1 mm", g.GetItemText(n, c).GetString());
    MessageBoxW(m_hWnd, Fmt(format, n).GetString(), Say(L"承台定义", L"Cap definition"), MB_OK | MB_ICONSTOP);
    return FALSE;
  };
  auto whole = [&](int r, int c) { return ToInt(g.GetItemText(r, c)); };
  // Every size and pile position within 100 m of the cap's centre: the physical bound of a cap.
  const std::pair<const CGridCtrl*, const wchar_t*> grids[] = {{&g, en ? L"Cap Size" : L"承台尺寸"},
                                                               {&m_pileGrid, en ? L"Position" : L"桩坐标"}};
  for (const auto& [grid, name] : grids)
    for (int r = grid->GetFixedRowCount(); r < grid->GetRowCount(); ++r)
      for (int c = 1; c < grid->GetColumnCount(); ++c) {
        const CString text = grid->GetItemText(r, c);
        // A caption cell ("第1阶") is no value; a text typed over a number the driver refuses.
        if (text.IsEmpty() || !grid->IsCellEditable(r, c) || std::wcschr(L"0123456789+-.", text[0]) == nullptr) continue;
        const CString field = Fmt(L"%ls[%d,%d]", name, r, c);
        if (!CheckFieldText(this, field.GetString(), text.GetString(), -1e5, 1e5)) return FALSE;
      }
  if (d.ns < 0) {
    for (int t = 0; t < d.nstep && t < 3; ++t)
      if (d.outline[static_cast<std::size_t>(t)].empty()) {
        ui::RefuseAnswer(en ? L"Cap Size" : L"承台尺寸", L"a polygon step without corners", L"");
        MessageBoxW(m_hWnd,
                    Fmt(Say(L"承台第%d阶顶点从标不正确!", L"The corner coordinates of cap step %d are wrong!"), t + 1)
                        .GetString(),
                    Say(L"承台定义", L"Cap definition"), MB_OK | MB_ICONSTOP);
        return FALSE;
      }
    return TRUE;
  }
  for (int r = 1; r < g.GetRowCount(); ++r) {
    if (d.ns == 0 && whole(r, 1) < 1) return refuse(Say(L"承台第%d阶直径不能为0!", L"The diameter of cap step %d must be at least 1 mm!"), r);
    if (d.ns == 2 && whole(r, 1) < 1) return refuse(Say(L"承台第%d阶长度不能为0!", L"The length of cap step %d must be at least 1 mm!"), r);
    if (d.ns == 2 && whole(r, 2) < 1)
      return refuse(Say(L"承台第%d阶宽度不能为0!", L"The width of cap step %d must be at least 1 mm!"), r, 2);
    if (d.ns > 2 && whole(r, 1) < 1) return refuse(Say(L"承台第%d阶边长不能为0!", L"The side of cap step %d must be at least 1 mm!"), r);
  }
  return TRUE;
}

BOOL V_Dlg_DefDais::CheckPilesInside() {
  std::vector<zorPoint2D> base;
  m_work.GetOutlinePoints2D(base, 0);
  if (base.size() < 3) return TRUE;
  int number = 0;
  for (auto p = m_work.GetFirstPile(); p != m_work.GetPileListEnd(); ++p) {
    ++number;
    // The pile's centre on the cap's bottom step, its edge allowed.
    if (zorMath::PolygonPtIn(zorPoint2D(p->x, p->y), base.data(), static_cast<int>(base.size()), 1.0) != 0) continue;
    const CString text = Fmt(Say(L"第%d根桩(%.0f,%.0f)不在承台底面内!", L"Pile %d at (%.0f, %.0f) lies outside the cap's base!"),
                             number, p->x, p->y);
    ui::RefuseAnswer(QGetLanguageCode() == 1 ? L"Position" : L"桩坐标", L"a pile inside the cap's base",
                     text.GetString());
    MessageBoxW(m_hWnd, text.GetString(), Say(L"承台定义", L"Cap definition"), MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  return TRUE;
}

BOOL V_Dlg_DefDais::CollectAndCheck() {
  if (!HasCurrentPile()) {
    MessageBoxW(m_hWnd, NoPile(), Say(L"承台定义", L"Cap definition"), MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  for (int i = 0; i < m_grid.GetPropertyCount(); ++i) ReadProperty(m_grid.GetProperty(i));
  RebuildOutlines();
  return CheckSizes() && CheckPilesInside();
}

void V_Dlg_DefDais::OnOK() {
  if (!CollectAndCheck()) return;
  // The outlines count: caps of the same piles but of other sizes are other definitions.
  w3nUniqueID same;
  if (!m_bEditing && FindSameDefinition(kKindDais, &m_work, same, 1) == 1) {
    MessageBoxW(m_hWnd, Fmt(Say(L"该承台和第%ld个定义相同，请更改参数!", L"This cap is the same as definition %ld: change its values!"), GetDefinitionNumber(kKindDais, same)).GetString(),
                Say(L"重复定义", L"Duplicate definition"), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CDialog::OnOK();
}

void V_Dlg_DefDais::OnSizeEndEdit(NMHDR* hdr, LRESULT*) {
  if (reinterpret_cast<GV_DISPINFO*>(hdr)->item.row < 1) return;
  RebuildOutlines();
  m_preview.Repaint();
}

void V_Dlg_DefDais::OnPileEndEdit(NMHDR* hdr, LRESULT*) {
  if (reinterpret_cast<GV_DISPINFO*>(hdr)->item.row < 1) return;
  ReadPositionGrid();
  m_preview.Repaint();
}

void V_Dlg_DefDais::FillPositionGrid() {
  CGridCtrl& g = m_pileGrid;
  g.DeleteNonFixedRows();
  int n = 0;
  for (auto it = m_work.GetFirstPile(); it != m_work.GetPileListEnd(); ++it) {
    const int r = g.InsertRow(Fmt(L"%d", ++n).GetString());
    g.SetItemText(r, 1, Fmt(L"%ld", Round(it->x)).GetString());
    g.SetItemText(r, 2, Fmt(L"%ld", Round(it->y)).GetString());
    g.SetRowHeight(r, m_nRowHeight);
    g.SetItemState(r, 0, g.GetItemState(r, 0) | GVIS_READONLY);
  }
  g.Invalidate();
  g.UpdateWindow();
}

void V_Dlg_DefDais::ReadPositionGrid() {
  const CGridCtrl& g = m_pileGrid;
  auto it = m_work.piles.begin();
  for (int r = 1; r < g.GetRowCount(); ++r) {
    const double x = ToReal(g.GetItemText(r, 1)), y = ToReal(g.GetItemText(r, 2));
    if (it != m_work.piles.end()) {
      it->x = x, it->y = y;
      ++it;
      continue;
    }
    V_ClsData_App_Pile pile = m_work.GetPileCount() > 0 ? *m_work.GetFirstPile() : V_ClsData_App_Pile();
    pile.x = x, pile.y = y;
    m_work.AddPile(pile);
    it = m_work.piles.end();
  }
}

void V_Dlg_DefDais::RenumberPileRows() {
  for (int r = 1; r < m_pileGrid.GetRowCount(); ++r) m_pileGrid.SetItemText(r, 0, Fmt(L"%d", r).GetString());
}

int V_Dlg_DefDais::FirstSelectedPileRow() const {
  const CCellRange range = m_pileGrid.GetSelectedCellRange();
  return range.IsValid() ? range.GetMinRow() : -1;
}

void V_Dlg_DefDais::OnAddPile() {
  CGridCtrl& g = m_pileGrid;
  const int r = g.InsertRow(Fmt(L"%d", g.GetRowCount()).GetString());
  g.SetItemText(r, 1, Fmt(L"%.0f", 0.0).GetString());
  g.SetItemText(r, 2, Fmt(L"%.0f", 0.0).GetString());
  g.SetRowHeight(r, m_nRowHeight);
  g.SetItemState(r, 0, g.GetItemState(r, 0) | GVIS_READONLY);
  V_ClsData_App_Pile pile = m_work.GetPileCount() > 0 ? *m_work.GetFirstPile() : V_ClsData_App_Pile();
  pile.x = pile.y = pile.ang = 0.0;
  pile.idDef = g_nCurPileDefId;
  m_work.AddPile(pile);
  m_preview.Repaint();
}

void V_Dlg_DefDais::OnInsertPile() {
  const int r = FirstSelectedPileRow();
  if (r < 1) return;
  CGridCtrl& g = m_pileGrid;
  g.InsertRow(Fmt(L"%d", r).GetString(), r);
  g.SetItemText(r, 1, L"0");
  g.SetItemText(r, 2, L"0");
  g.SetRowHeight(r, m_nRowHeight);
  g.SetItemState(r, 0, g.GetItemState(r, 0) | GVIS_READONLY);
  RenumberPileRows();
  g.Invalidate();
  g.UpdateWindow();
  ReadPositionGrid();
  m_preview.Repaint();
}

void V_Dlg_DefDais::OnDeletePile() {
  const int r = FirstSelectedPileRow();
  if (r < 1) return;
  CGridCtrl& g = m_pileGrid;
  if (r <= m_work.GetPileCount()) {
    auto it = m_work.piles.begin();
    std::advance(it, r - 1);
    m_work.piles.erase(it);
  }
  const bool last = r == g.GetRowCount() - 1;
  g.DeleteRow(r);
  g.Invalidate();
  g.UpdateWindow();
  const int select = last ? r - 1 : r;
  if (select >= 1) g.SetSelectedRange(select, 0, select, g.GetColumnCount() - 1);
  RenumberPileRows();
  m_preview.Repaint();
}

void V_Dlg_DefDais::OnSelectPile() {
  if (SelectCurrentPileDef(0, 1) == 0) return;
  SetDlgItemText(kPileLabel, GetPileDefDescription(g_nCurPileDefId).GetString());
  for (V_ClsData_App_Pile& p : m_work.piles) p.idDef = g_nCurPileDefId;
  m_preview.Repaint();
}

void V_Dlg_DefDais::OnSelectShape() {
  V_Dlg_SelDaisStyle style;
  style.m_lPileSpaceDis = ToInt(ReadSetting(kStyleSection, L"m_lPileSpaceDis", L"1500"));
  style.m_lPileSideDis = ToInt(ReadSetting(kStyleSection, L"m_lPileSideDis", L"750"));
  if (style.DoModal() != IDOK) return;
  WriteSetting(kStyleSection, L"m_lPileSpaceDis", Fmt(L"%d", static_cast<int>(style.m_lPileSpaceDis)));
  WriteSetting(kStyleSection, L"m_lPileSideDis", Fmt(L"%d", static_cast<int>(style.m_lPileSideDis)));
  const bool hadPiles = m_work.GetPileCount() > 0;
  PileCapLayoutTemplates layouts;
  layouts.cap = &m_work;
  layouts.ApplyTemplate(style.m_nStyle, static_cast<double>(style.m_lPileSpaceDis),
                        static_cast<double>(style.m_lPileSideDis));
  // A cap without piles takes the current pile definition for the layout's piles.
  if (!hadPiles)
    for (V_ClsData_App_Pile& p : m_work.piles) p.idDef = PileDefinitionForNewPiles();
  UpdatePileLabel();
  m_preview.Repaint();
  SetupPreview(m_preview.m_nView);
  BuildPropertyGrid();
}

void V_Dlg_DefDais::SetupPreview(int view) {
  double xmin = -500, ymin = -500, xmax = 500, ymax = 500;
  if (m_work.ns == 0 || !m_work.outline[0].empty()) m_work.GetPlanExtents(xmin, ymin, xmax, ymax);
  int cw = 0, ch = 0;
  m_preview.GetClientSize(cw, ch);
  const double W = 2.0 * (xmax - xmin), H = cw > 0 ? W * ch / cw : W;
  m_preview.Setup(static_cast<int>(cw * -0.5), static_cast<int>(ch * -0.5), W, H, view, true, view == 1,
                  zorPoint3D(W / 2, H / 2, H / 2));
  if (HasCurrentPile()) m_preview.Repaint();
}

LRESULT V_Dlg_DefDais::OnCanvasDraw(WPARAM, LPARAM) {
  if (HasCurrentPile()) m_preview.DrawCap(m_work);
  return 1;
}

LRESULT V_Dlg_DefDais::OnCanvasView(WPARAM, LPARAM lParam) {
  SetupPreview(static_cast<int>(lParam));
  return 1;
}

BEGIN_MESSAGE_MAP(V_Dlg_DefDais, CDialog)
  ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, &V_Dlg_DefDais::OnPropertyChanged)
  ON_NOTIFY(GVN_ENDLABELEDIT, kSizeGrid, &V_Dlg_DefDais::OnSizeEndEdit)
  ON_NOTIFY(GVN_ENDLABELEDIT, kPileGrid, &V_Dlg_DefDais::OnPileEndEdit)
  ON_BN_CLICKED(kAddButton, &V_Dlg_DefDais::OnAddPile)
  ON_BN_CLICKED(kInsertButton, &V_Dlg_DefDais::OnInsertPile)
  ON_BN_CLICKED(kDeleteButton, &V_Dlg_DefDais::OnDeletePile)
  ON_BN_CLICKED(kPileButton, &V_Dlg_DefDais::OnSelectPile)
  ON_BN_CLICKED(kShapeButton, &V_Dlg_DefDais::OnSelectShape)
  ON_MESSAGE(kCanvasDrawMessage, &V_Dlg_DefDais::OnCanvasDraw)
  ON_MESSAGE(kCanvasViewMessage, &V_Dlg_DefDais::OnCanvasView)
END_MESSAGE_MAP()

void FillNewCapDefinition(V_ClsData_Def_Dais& w) {
  {
    auto read = [](const CString& key, const CString& def) { return ReadSetting(kCapSection, key, def); };
    w.means = ToInt(read(L"nMeans", L"10"));
    w.ecx = ToInt(read(L"ecx", L"0"));
    w.ecy = ToInt(read(L"ecy", L"0"));
    w.ns = ToInt(read(L"ns", L"2"));
    w.nstep = std::clamp<std::int32_t>(ToInt(read(L"nstep", L"1")), 1, 3);
    const int vertices = static_cast<int>(ToInt(read(L"nPtNums", L"4")));
    const int piles = static_cast<int>(ToInt(read(L"npile", L"4")));
    w.npile = piles;  // the record's own count; the settings receive the pile list's length
    w.strRebar1 = read(L"asx", L"1,8,200");
    w.strRebar2 = read(L"asy", L"1,8,200");
    static const double kCorner[4][2] = {{-1500, -1500}, {1500, -1500}, {1500, 1500}, {-1500, 1500}};
    static const double kPile[4][2] = {{-750, -750}, {-750, 750}, {750, 750}, {750, -750}};
    for (int i = 0; i < w.nstep; ++i) {
      const std::size_t s = static_cast<std::size_t>(i);
      w.H[s] = ToInt(read(Fmt(L"nH%d", i), L"300"));
      w.D[s] = static_cast<double>(ToInt(read(Fmt(L"dCirDia%d", i), L"3000")));
      w.outline[s].clear();
      for (int j = 0; j < vertices; ++j) {
        const auto& c = kCorner[std::min(j, 3)];
        w.outline[s].push_back(ParsePoint(read(Fmt(L"m_lPileSideDis%d%d", i, j), Fmt(L"%f,%f,0", c[0], c[1]))));
      }
    }
    const w3nUniqueID pileDef = PileDefinitionForNewPiles();
    for (int k = 0; k < piles; ++k) {
      const auto& c = kPile[std::min(k, 3)];
      const zorPoint3D p = ParsePoint(read(Fmt(L"npile%d", k), Fmt(L"%f,%f,%f", c[0], c[1], 0.0)));
      V_ClsData_App_Pile pile;
      pile.x = p.x, pile.y = p.y;
      pile.idDef = pileDef;
      w.AddPile(pile);
    }
  }
}

int ShowDefDaisDlg(V_ClsData_Def_Dais* def, int editing) {
  if (def == nullptr) return FALSE;
  V_Dlg_DefDais dlg;
  dlg.m_bEditing = editing;
  V_ClsData_Def_Dais& w = dlg.m_work;
  if (editing)
    w.CopyValues(*def);
  else
    FillNewCapDefinition(w);
  if (dlg.DoModal() != IDOK) return FALSE;
  def->CopyValues(w);
  WritePrivateProfileStringW(kCapSection, nullptr, nullptr, g_SettingsIniPath.GetString());
  auto write = [](const CString& key, const CString& value) { WriteSetting(kCapSection, key, value); };
  write(L"nMeans", Fmt(L"%d", w.means));
  write(L"ecx", Fmt(L"%d", w.ecx));
  write(L"ecy", Fmt(L"%d", w.ecy));
  write(L"ns", Fmt(L"%d", w.ns));
  write(L"nstep", Fmt(L"%d", w.nstep));
  write(L"nPtNums", Fmt(L"%d", static_cast<int>(w.outline[0].size())));
  write(L"npile", Fmt(L"%d", w.GetPileCount()));
  write(L"asx", w.strRebar1);
  write(L"asy", w.strRebar2);
  for (int i = 0; i < w.nstep && i < 3; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    write(Fmt(L"nH%d", i), Fmt(L"%d", w.H[s]));
    write(Fmt(L"dCirDia%d", i), Fmt(L"%f", w.D[s]));
    for (std::size_t j = 0; j < w.outline[s].size(); ++j) {
      const zorPoint3D& p = w.outline[s][j];
      write(Fmt(L"m_lPileSideDis%d%d", i, static_cast<int>(j)), Fmt(L"%f,%f,%f", p.x, p.y, p.z));
    }
  }
  int k = 0;
  for (auto it = w.GetFirstPile(); it != w.GetPileListEnd(); ++it, ++k)
    write(Fmt(L"npile%d", k), Fmt(L"%f,%f,0", it->x, it->y));
  return TRUE;
}
