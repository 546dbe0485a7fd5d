/*
 * Runs the modal dialog that defines or edits one footing: a property grid beside a drawn preview.
 * ShowDefDJDlg fills the working copy m_work from the given definition or from the settings file
 * before the window opens, and the grid rows are built from that copy. A change in the grid is
 * read back into m_work, which the preview draws. OK reads the whole grid again, checks the sizes
 * and rejects a duplicate of an existing definition. Only after that does the caller's definition
 * receive the values, and the settings file remembers them for the next new footing. The Chinese
 * captions serve as keys throughout, whichever language the grid shows.
 */
#include "dlg/V_Dlg_DefDJ.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_DJ.h"
#include "dlgbase/CheckInputRange.h"
#include "dlg/PropertyGridFont.h"
#include "dlg/PropertyNames.h"
#include "dlgbase/V_Dlg_Base.h"
#include "entities/DefinitionServices.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "winapi/Profile.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace {

constexpr UINT kFootingIdd = 3033;
constexpr int kPlanView = 4;
constexpr int kFootingCanvas = 1009;
constexpr int kFootingSplitter = 1015;
constexpr int kFootingPlaceholder = 3042;
// The grid is created with this id and the splitter pane is added by it, so both places must use
// the same cast to UINT.
constexpr int kFootingGrid = -1;
constexpr const wchar_t* kFootingSection = L"dlgdefdj";

// Index j here is also the index into the s, b and h arrays. The texts are the keys by which the
// step groups are found and read back.
const wchar_t* const kStepCaptions[3] = {L"第一阶", L"第二阶", L"第三阶"};
// The order matters: entry 0 is the direction, 1 + 2i and 2 + 2i are width and height of beam i,
// and 5 and 6 are the edge distances. ApplyKindVisibility shows the first three alone for a single
// beam.
const wchar_t* const kBeamRows[7] = {L"梁方向",         L"第一梁宽(mm)",
                                     L"第一梁高(mm)",   L"第二梁宽(mm)",
                                     L"第二梁高(mm)",   L"第一梁心与上(左)边界距离(mm)",
                                     L"第二梁心与下(右)边界距离(mm)"};

// The property grid's names, options and descriptions in English.
const PropertyName kFootingNames[] = {
    {L"剖面形状", L"Section shape"},
    {L"杯口深度(mm)", L"Socket depth(mm)"},
    {L"偏心X(mm)", L"Eccentricity X(mm)"},
    {L"偏心Y(mm)", L"Eccentricity Y(mm)"},
    {L"阶数", L"Number of steps"},
    {L"第一阶", L"Step 1"},
    {L"第二阶", L"Step 2"},
    {L"第三阶", L"Step 3"},
    {L"长S(mm)", L"Length S(mm)"},
    {L"宽B(mm)", L"Width B(mm)"},
    {L"高H(mm)", L"Height H(mm)"},
    {L"梁方向", L"Beam direction"},
    {L"第一梁宽(mm)", L"Beam 1 width(mm)"},
    {L"第一梁高(mm)", L"Beam 1 height(mm)"},
    {L"第二梁宽(mm)", L"Beam 2 width(mm)"},
    {L"第二梁高(mm)", L"Beam 2 height(mm)"},
    {L"第一梁心与上(左)边界距离(mm)", L"Beam 1 centre to top (left) edge(mm)"},
    {L"第二梁心与下(右)边界距离(mm)", L"Beam 2 centre to bottom (right) edge(mm)"},
    {L"锥形现浇", L"Sloped cast in place"},
    {L"锥形杯口", L"Sloped with socket"},
    {L"阶形现浇", L"Stepped cast in place"},
    {L"阶形杯口", L"Stepped with socket"},
    {L"锥形短柱", L"Sloped with short pedestal"},
    {L"锥形高杯", L"Sloped with high socket"},
    {L"阶形短柱", L"Stepped with short pedestal"},
    {L"阶形高杯", L"Stepped with high socket"},
    {L"双柱基础梁", L"Two columns on a footing beam"},
    {L"四柱双基础梁", L"Four columns on two footing beams"},
    {L"长方向", L"Length direction"},
    {L"宽方向", L"Width direction"},
    {L"选择独基形式", L"Kind of footing"},
    {L"设置杯口深度(mm)", L"Socket depth(mm)"},
    {L"顶面相对底面的移心X(mm)", L"Offset of the top to the bottom, X(mm)"},
    {L"顶面相对底面的移心Y(mm)", L"Offset of the top to the bottom, Y(mm)"},
    {L"设置独基阶数", L"Number of steps of the footing"},
    {L"设置基础梁的走向", L"Direction of the footing beams"},
    {L"第一梁与边界距离(mm)", L"Beam 1 to the edge(mm)"},
    {L"第二梁与边界距离(mm)", L"Beam 2 to the edge(mm)"},
};
const wchar_t* Shown(const wchar_t* key) { return ShownName(kFootingNames, key); }
// Turns a displayed text back into its Chinese key. "Socket depth(mm)" stands for both a row name
// and a description; only row names and values are passed here, and the row name comes first in
// the table.
CString Key(const CString& shown) { return KeyName(kFootingNames, shown); }

CString FmtInt(long v) {
  CString s;
  s.Format(L"%ld", v);
  return s;
}

// The default applies when the key is absent. A stored text that does not begin with a number
// gives 0, and digits followed by other characters give the leading number.
int ReadInt(const wchar_t* key, const wchar_t* def) {
  wchar_t buf[260] = {};
  GetPrivateProfileStringW(kFootingSection, key, def, buf, 260, g_SettingsIniPath.GetString());
  return static_cast<int>(std::wcstol(buf, nullptr, 10));
}

void WriteInt(const wchar_t* key, long v) {
  WritePrivateProfileStringW(kFootingSection, key, FmtInt(v).GetString(), g_SettingsIniPath.GetString());
}

// List rows hold their value as a string and integer rows as a number, so both are accepted: the
// step count "2" is parsed to 2. A null string counts as 0.
long PropertyInt(const CMFCPropertyGridProperty* p) {
  const COleVariant& v = p->GetValue();
  if (v.vt == VT_BSTR) return std::wcstol(v.bstrVal ? v.bstrVal : L"", nullptr, 10);
  return static_cast<long>(v.ToInt64());
}

// Returns the key and not the displayed text, so that the lookups by kind name and beam direction
// work in either language.
CString PropertyText(const CMFCPropertyGridProperty* p) { return Key(p->GetValue().ToString()); }

// The new row belongs to the grid or group it is added to, which deletes it.
CMFCPropertyGridProperty* IntRow(const wchar_t* caption, long v, const wchar_t* description) {
  return new CMFCPropertyGridProperty(Shown(caption), COleVariant(v), Shown(description));
}

CMFCPropertyGridProperty* ListRow(const wchar_t* caption, const CString& v, const wchar_t* description,
                                  std::initializer_list<CString> options) {
  auto* p = new CMFCPropertyGridProperty(Shown(caption), COleVariant(CString(Shown(v))), Shown(description));
  for (const CString& o : options) p->AddOption(Shown(o.GetString()));
  // With free typing off, the value stays one of the listed texts and can be mapped back to its
  // key.
  p->AllowEdit(FALSE);
  return p;
}

}  // namespace

// The base class only stores the id; the template is needed when DoModal creates the window, so
// registering it in the body is early enough.
V_Dlg_DefDJ::V_Dlg_DefDJ() : CDialog(kFootingIdd) {
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = kFootingIdd;
  t.caption = en ? L"Single Base Define" : L"定义独基";
  t.cx = 520, t.cy = 316;
  t.items = {{kFootingCanvas, ui::CtlKind::Static, L"", 0, false, 7, 7, 236, 280},
             {kFootingSplitter, ui::CtlKind::Static, L"", 0, false, 242, 7, 4, 282},
             {kFootingPlaceholder, ui::CtlKind::Static, L"", 0, true, 249, 7, 265, 281},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON, false, 395, 296, 50, 14},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0, false, 463, 296, 50, 14}};
  ui::RegisterDialogTemplate(t);
}

BOOL V_Dlg_DefDJ::OnInitDialog() {
  CDialog::OnInitDialog();
  // The size repeats that of the canvas item in the template; change both together.
  m_preview.Attach(this, kFootingCanvas, 236, 280);
  CRect r;
  // The placeholder's rectangle, converted to client coordinates, is where the grid is created.
  if (CWnd* place = GetDlgItem(kFootingPlaceholder)) {
    place->GetWindowRect(&r);
    ScreenToClient(&r);
  }
  m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, r, this, static_cast<UINT>(kFootingGrid));
  m_grid.EnableHeaderCtrl(TRUE, Say(L"名称", L"Name"), Say(L"内容", L"Value"));
  m_grid.EnableDescriptionArea();
  m_grid.SetVSDotNetLook();
  m_grid.MarkModifiedProperties();
  m_grid.SetLeftColumnWidth(r.Width() * 2 / 3);
  CreatePropertyGridFont(m_gridFont);
  // SetFont does not take the font over, so it is a member that lives as long as the grid.
  m_grid.SetFont(&m_gridFont);
  BuildPropertyGrid();
  // Done after the grid exists, because the splitter refers to its panes by control id.
  // Placeholder and grid are both in the second pane and so move together.
  if (m_splitter.AttachToStatic(this, kFootingSplitter)) {
    m_splitter.SetMinSizes(10, 0);
    m_splitter.AddSecondPane(kFootingPlaceholder);
    m_splitter.AddSecondPane(static_cast<UINT>(kFootingGrid));
    m_splitter.AddFirstPane(kFootingCanvas);
    m_splitter.LayoutControls();
  }
  // Building the rows hides only surplus steps; the rows that depend on the kind are settled here
  // and need the row map to be filled.
  ApplyKindVisibility();
  // The preview is set up when the window is shown; a modal run here shows it at once.
  SetupPreview(kPlanView);
  return TRUE;
}

void V_Dlg_DefDJ::OnOK() {
  ReadAllProperties();
  if (!SizesArePositive()) return;
  w3nUniqueID same;
  // The search is for new definitions only, so one that is confirmed unchanged while editing is
  // not compared with its own entry. A match keeps the dialog open and names the number of the
  // equal definition.
  if (!m_bEditing && FindSameDefinition(kKindDJ, &m_work, same, 0) == 1) {
    CString text;
    text.Format(QGetLanguageCode() == 1 ? L"This footing is the same as definition %ld: change its values!" : L"该独基和第%ld个定义相同，请更改参数!", GetDefinitionNumber(kKindDJ, same));
    MessageBoxW(m_hWnd, text.GetString(), QGetLanguageCode() == 1 ? L"Duplicate definition" : L"重复定义", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CDialog::OnOK();
}

// The shown steps and beams need a positive size: a footing of no area would read as satisfied.
bool V_Dlg_DefDJ::SizesArePositive() {
  const V_ClsData_Def_DJ& d = m_work;
  const bool beams = d.kind == 8 || d.kind == 9;
  // Beam kinds show the first step alone, so the hidden ones may hold 0. Otherwise the count is
  // limited to the three groups of the grid: a stored count of 5 checks 3 steps.
  const int steps = beams ? 1 : std::clamp(static_cast<int>(d.nSteps), 1, 3);
  static const wchar_t* const kSizes[3] = {L"长S(mm)", L"宽B(mm)", L"高H(mm)"};
  for (int j = 0; j < steps; ++j) {
    const double v[3] = {static_cast<double>(d.s[j]), static_cast<double>(d.b[j]), static_cast<double>(d.h[j])};
    for (int k = 0; k < 3; ++k)
      if (!CheckPositiveSize(this, (CString(Shown(kStepCaptions[j])) + L" " + Shown(kSizes[k])).GetString(), v[k]))
        return false;
  }
  // The cup depth and the beams' distances to the edges take 0, never less; the offsets lie within
  // 100 m, the bound of any size.
  const std::pair<const wchar_t*, double> least[] = {{L"杯口深度(mm)", 0},
                                                     {L"偏心X(mm)", -1e5},
                                                     {L"偏心Y(mm)", -1e5},
                                                     {L"第一梁心与上(左)边界距离(mm)", 0},
                                                     {L"第二梁心与下(右)边界距离(mm)", 0}};
  for (const auto& [caption, lowest] : least) {
    const CMFCPropertyGridProperty* p = Row(caption);
    // Hidden rows are not checked: the socket depth for kinds 8 and 9, the edge distances for
    // every kind but 9.
    if (p == nullptr || !p->IsVisible()) continue;
    if (!CheckFieldText(this, Shown(caption), FmtInt(PropertyInt(p)).GetString(), lowest, 1e5)) return false;
  }
  if (!beams) return true;
  // Kind 8 has one beam and kind 9 two; i = 1 picks captions 3 and 4, width and height of the
  // second beam.
  for (int i = 0; i < (d.kind == 9 ? 2 : 1); ++i) {
    if (!CheckPositiveSize(this, Shown(kBeamRows[1 + 2 * i]), d.beamB[i])) return false;
    if (!CheckPositiveSize(this, Shown(kBeamRows[2 + 2 * i]), d.beamH[i])) return false;
  }
  return true;
}

LRESULT V_Dlg_DefDJ::OnPropertyChanged(WPARAM, LPARAM lParam) {
  // A changed length, width or height arrives as a sub-item. The climb to its top-level row is
  // needed because ReadProperty knows a step only as a whole group.
  auto* p = reinterpret_cast<CMFCPropertyGridProperty*>(lParam);
  while (p != nullptr && p->GetParent() != nullptr) p = p->GetParent();
  if (p == nullptr) return 0;
  ReadProperty(p);
  const CString caption = Key(p->GetName());
  if (caption == L"剖面形状")
    ApplyKindVisibility();
  else if (caption == L"阶数")
    ShowStepRows();
  // This redraws at the present scale; the extent is worked out anew in SetupPreview, when the
  // window is shown or the view changes.
  m_preview.Repaint();
  return 0;
}

void V_Dlg_DefDJ::OnShowWindow(BOOL bShow, UINT nStatus) {
  CDialog::OnShowWindow(bShow, nStatus);
  SetupPreview(kPlanView);
}

LRESULT V_Dlg_DefDJ::OnCanvasDraw(WPARAM, LPARAM) {
  // Draws the working copy, so edits appear before they are confirmed.
  m_preview.DrawFooting(m_work);
  return 1;
}

LRESULT V_Dlg_DefDJ::OnCanvasView(WPARAM, LPARAM lParam) {
  SetupPreview(static_cast<int>(lParam));
  return 1;
}

// Maps the Chinese caption to the index in the grid. Captions of top-level rows must therefore be
// unique; those of the sub-items repeat in each step and are not entered.
void V_Dlg_DefDJ::AddRow(CMFCPropertyGridProperty* p) { m_rows[std::wstring(Key(p->GetName()))] = m_grid.AddProperty(p); }

// Gives null for a caption that has no row, which callers test for.
CMFCPropertyGridProperty* V_Dlg_DefDJ::Row(const wchar_t* caption) const {
  auto it = m_rows.find(std::wstring(caption));
  return it == m_rows.end() ? nullptr : m_grid.GetProperty(it->second);
}

void V_Dlg_DefDJ::BuildPropertyGrid() {
  const V_ClsData_Def_DJ& d = m_work;
  m_grid.RemoveAll();
  // The map holds grid indices, so it has to be emptied together with the grid.
  m_rows.clear();
  auto* kind = ListRow(L"剖面形状", V_ClsData_Def_DJ::GetKindName(d.kind), L"选择独基形式", {});
  // Options are added in the order of the kind numbers.
  for (int k = 0; k < V_ClsData_Def_DJ::GetKindCount(); ++k) kind->AddOption(Shown(V_ClsData_Def_DJ::GetKindName(k)));
  AddRow(kind);
  AddRow(IntRow(L"杯口深度(mm)", d.ak, L"设置杯口深度(mm)"));
  AddRow(IntRow(L"偏心X(mm)", d.ecx, L"顶面相对底面的移心X(mm)"));
  AddRow(IntRow(L"偏心Y(mm)", d.ecy, L"顶面相对底面的移心Y(mm)"));
  AddRow(ListRow(L"阶数", FmtInt(d.nSteps), L"设置独基阶数", {L"1", L"2", L"3"}));
  for (int j = 0; j < 3; ++j) {
    // TRUE makes the group a value list, which shows the values of its sub-items in its own line.
    // They are read back by position, so the order length, width, height must match ReadProperty.
    auto* step = new CMFCPropertyGridProperty(Shown(kStepCaptions[j]), 0, TRUE);
    step->AddSubItem(IntRow(L"长S(mm)", d.s[j], L""));
    step->AddSubItem(IntRow(L"宽B(mm)", d.b[j], L""));
    step->AddSubItem(IntRow(L"高H(mm)", d.h[j], L""));
    if (j + 1 > d.nSteps) step->Show(FALSE);
    AddRow(step);
  }
  AddRow(ListRow(L"梁方向", V_ClsData_Def_DJ::GetBeamDirName(d.beamDir), L"设置基础梁的走向",
                 {V_ClsData_Def_DJ::GetBeamDirName(0), V_ClsData_Def_DJ::GetBeamDirName(1)}));
  AddRow(IntRow(L"第一梁宽(mm)", d.beamB[0], L"第一梁宽(mm)"));
  AddRow(IntRow(L"第一梁高(mm)", d.beamH[0], L"第一梁高(mm)"));
  AddRow(IntRow(L"第二梁宽(mm)", d.beamB[1], L"第二梁宽(mm)"));
  AddRow(IntRow(L"第二梁高(mm)", d.beamH[1], L"第二梁高(mm)"));
  AddRow(IntRow(L"第一梁心与上(左)边界距离(mm)", d.beamDist[0], L"第一梁与边界距离(mm)"));
  AddRow(IntRow(L"第二梁心与下(右)边界距离(mm)", d.beamDist[1], L"第二梁与边界距离(mm)"));
}

// Stores one top-level row in the working copy, chosen by its key. Nothing is checked here, and a
// row with an unknown caption changes nothing.
void V_Dlg_DefDJ::ReadProperty(const CMFCPropertyGridProperty* p) {
  V_ClsData_Def_DJ& d = m_work;
  const CString c = Key(p->GetName());
  if (c == L"剖面形状")
    d.kind = V_ClsData_Def_DJ::KindFromName(PropertyText(p).GetString());
  else if (c == L"杯口深度(mm)")
    d.ak = PropertyInt(p);
  else if (c == L"偏心X(mm)")
    d.ecx = PropertyInt(p);
  else if (c == L"偏心Y(mm)")
    d.ecy = PropertyInt(p);
  else if (c == L"阶数")
    d.nSteps = PropertyInt(p);
  else if (c == L"梁方向")
    d.SetBeamDirFromName(PropertyText(p).GetString());
  else if (c == L"第一梁宽(mm)")
    d.beamB[0] = PropertyInt(p);
  else if (c == L"第一梁高(mm)")
    d.beamH[0] = PropertyInt(p);
  else if (c == L"第二梁宽(mm)")
    d.beamB[1] = PropertyInt(p);
  else if (c == L"第二梁高(mm)")
    d.beamH[1] = PropertyInt(p);
  else if (c == L"第一梁心与上(左)边界距离(mm)")
    d.beamDist[0] = PropertyInt(p);
  else if (c == L"第二梁心与下(右)边界距离(mm)")
    d.beamDist[1] = PropertyInt(p);
  for (int j = 0; j < 3; ++j)
    if (c == kStepCaptions[j] && p->GetSubItemsCount() == 3) {
      d.s[j] = PropertyInt(p->GetSubItem(0));
      d.b[j] = PropertyInt(p->GetSubItem(1));
      d.h[j] = PropertyInt(p->GetSubItem(2));
    }
}

BOOL V_Dlg_DefDJ::ReadAllProperties() {
  // Hidden rows are read too, so the sizes of steps that are not shown are kept.
  for (int i = 0; i < m_grid.GetPropertyCount(); ++i) ReadProperty(m_grid.GetProperty(i));
  return TRUE;
}

void V_Dlg_DefDJ::ShowStepRows() {
  // With nSteps 2, steps 1 and 2 are shown and step 3 is hidden.
  for (int j = 0; j < 3; ++j)
    if (CMFCPropertyGridProperty* p = Row(kStepCaptions[j])) p->Show(j < m_work.nSteps);
}

void V_Dlg_DefDJ::ShowRow(const wchar_t* caption, bool show) {
  if (CMFCPropertyGridProperty* p = Row(caption)) p->Show(show);
}

// Expects the kind already read into m_work. A kind outside 0 to 9 leaves the rows as they are.
void V_Dlg_DefDJ::ApplyKindVisibility() {
  const int kind = m_work.kind;
  if (kind >= 0 && kind <= 7) {
    ShowRow(L"杯口深度(mm)", true);
    ShowRow(L"阶数", true);
    ShowStepRows();
    for (const wchar_t* c : kBeamRows) ShowRow(c, false);
  } else if (kind == 8 || kind == 9) {
    ShowRow(L"杯口深度(mm)", false);
    ShowRow(L"阶数", false);
    // The hidden row is still read on OK, so it is set to the count in m_work. The value is passed
    // as text because a row's value must keep its variant type.
    if (CMFCPropertyGridProperty* n = Row(L"阶数")) n->SetValue(COleVariant(FmtInt(m_work.nSteps)));
    ShowRow(L"第二阶", false);
    ShowRow(L"第三阶", false);
    // Kind 8 shows the direction and the first beam's width and height; kind 9 shows all seven
    // rows.
    for (int i = 0; i < 7; ++i) ShowRow(kBeamRows[i], i < 3 || kind == 9);
  }
}

void V_Dlg_DefDJ::SetupPreview(int view) {
  int cw = 0, ch = 0;
  m_preview.GetClientSize(cw, ch);
  const int a = m_work.s[0] / 2;
  // The visible width is about twice the first step's length, and the height follows the canvas
  // proportions: 3300 gives W = 6600, and a canvas of 400 by 500 gives H = 8250. A canvas without
  // width takes H = W, which avoids dividing by zero.
  const double W = 2.0 * 2 * a, H = cw > 0 ? W * ch / cw : W;
  m_preview.Setup(static_cast<int>(cw * -0.5), static_cast<int>(ch * -0.5), W, H, view, true, view == 1,
                  zorPoint3D(W / 2, H / 2, H / 2));
  m_preview.Repaint();
}
BEGIN_MESSAGE_MAP(V_Dlg_DefDJ, CDialog)
  ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, &V_Dlg_DefDJ::OnPropertyChanged)
  ON_WM_SHOWWINDOW()
  ON_MESSAGE(kCanvasDrawMessage, &V_Dlg_DefDJ::OnCanvasDraw)
  ON_MESSAGE(kCanvasViewMessage, &V_Dlg_DefDJ::OnCanvasView)
END_MESSAGE_MAP()

int ShowDefDJDlg(V_ClsData_Def_DJ* def, int editing) {
  // Returns TRUE only when the dialog was confirmed and def was updated.
  if (def == nullptr) return FALSE;
  V_Dlg_DefDJ dlg;
  dlg.m_bEditing = editing;
  V_ClsData_Def_DJ& w = dlg.m_work;
  if (editing) {
    w.CopyValues(*def);
  } else {
    w.kind = ReadInt(L"kind", L"0");
    // The upper limit bounds the loop below, which reads one set of sizes per step.
    w.nSteps = std::clamp(ReadInt(L"n", L"2"), 1, 5);
    w.ak = ReadInt(L"ak", L"0");
    w.ecx = ReadInt(L"ecx", L"0");
    w.ecy = ReadInt(L"ecy", L"0");
    // These two values have no row in the grid; they pass through the dialog and are written back
    // afterwards.
    w.asx = ReadInt(L"asx", L"0");
    w.asy = ReadInt(L"asy", L"0");
    static const wchar_t* const kDefaults[3][3] = {
        {L"3300", L"3300", L"300"}, {L"600", L"600", L"300"}, {L"0", L"0", L"0"}};
    for (int j = 1; j <= w.nSteps; ++j) {
      // Steps beyond the third share its defaults: j = 5 gives k = 2 and so zeros, while j = 1
      // gives 3300, 3300 and 300.
      const int k = std::min(j, 3) - 1;
      CString key;
      key.Format(L"s%d", j);
      w.s[j - 1] = ReadInt(key.GetString(), kDefaults[k][0]);
      key.Format(L"b%d", j);
      w.b[j - 1] = ReadInt(key.GetString(), kDefaults[k][1]);
      key.Format(L"h%d", j);
      w.h[j - 1] = ReadInt(key.GetString(), kDefaults[k][2]);
    }
  }
  // Cancelling leaves both the caller's definition and the settings untouched.
  if (dlg.DoModal() != IDOK) return FALSE;
  def->CopyValues(w);
  WriteInt(L"kind", w.kind);
  WriteInt(L"n", w.nSteps);
  WriteInt(L"ak", w.ak);
  WriteInt(L"ecx", w.ecx);
  WriteInt(L"ecy", w.ecy);
  WriteInt(L"asx", w.asx);
  WriteInt(L"asy", w.asy);
  // Edited definitions are remembered as well and become the starting values of the next new
  // footing. Their count was not limited on entry, hence the second bound. Keys of steps above the
  // count keep what was stored before.
  for (int j = 1; j <= w.nSteps && j <= 5; ++j) {
    CString key;
    key.Format(L"s%d", j);
    WriteInt(key.GetString(), w.s[j - 1]);
    key.Format(L"b%d", j);
    WriteInt(key.GetString(), w.b[j - 1]);
    key.Format(L"h%d", j);
    WriteInt(key.GetString(), w.h[j - 1]);
  }
  return TRUE;
}
