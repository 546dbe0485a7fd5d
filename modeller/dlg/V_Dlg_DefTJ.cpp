/*
 * Runs the strip-footing dialog on a working copy, m_work, through a property list driven by two
 * tables: kRows lists the rows and the kinds each is shown for, kStripNames their English texts.
 * The Chinese captions act as keys throughout. ValueField and GroupField map a row to the field of
 * m_work it edits, so filling, reading and checking share one mapping. A change in the grid goes
 * into m_work, then back out to the rows and the canvas. OnOK checks m_work, and ShowDefTJDlg
 * hands it to the caller after IDOK.
 */
#include "dlg/V_Dlg_DefTJ.h"

#include "data/MemberGroups.h"
#include "dlgbase/CheckInputRange.h"
#include "dlg/PropertyGridFont.h"
#include "dlg/PropertyNames.h"
#include "dlgbase/V_Dlg_Base.h"
#include "entities/DefinitionServices.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cwchar>

namespace {

constexpr const wchar_t* kMaterial = L"基础材料";
constexpr const wchar_t* kArea = L"基础截面面积(m^2)";
constexpr const wchar_t* kRubble = L"毛石、条石参数 ";  // the trailing blank belongs to the caption
constexpr const wchar_t* kRubbleTotal = L"基础总高(mm)";
// The material options cover kinds 0 to 6. Kind 7, the one with the area row, is displayed when a
// definition already has it but cannot be picked from the list.
constexpr int kKinds = 7;
// The largest size of a strip footing (mm): 100 m, the physical bound of any of its sizes.
constexpr double kMaxStripSize = 1e5;

CString WholeText(int v) {
  CString s;
  s.Format(L"%d", v);
  return s;
}

// A value row or a group, its captions and the materials (bit k for kind k) it is shown for.
struct RowSpec {
  const wchar_t* caption;
  // BuildRows stores this in the row's data, and ShowKindRows tests it against 1 << kind.
  DWORD mask;
  const wchar_t* description;
  const wchar_t* items[4];  // a group's sub-items, null-ended; none for a value row
};

// Masks by example: 255 is kinds 0 to 7, 127 is 0 to 6, 95 (64+16+8+4+2+1) leaves out 5 and 7, 80
// (64+16) is 4 and 6, 39 (32+4+2+1) is 0, 1, 2 and 5. A caption changed here must also change in
// kStripNames and in the functions that compare it, or the row loses its field.
const RowSpec kRows[] = {
    {kMaterial, 255, L"选择基础材料形式", {nullptr}},
    {L"基础底面宽度(mm)", 255, L"基础底面宽度(mm)", {nullptr}},
    {L"基础高度(mm)", 95, L"基础高度(mm)", {nullptr}},
    {kArea, 128, L"基础截面面积(m^2)", {nullptr}},
    {L"垫层厚度", 32, L"垫层厚度(mm)", {nullptr}},
    {L"基础底面挑出宽度(mm)", 3, L"基础底面挑出宽度(mm)", {nullptr}},
    {L"基础相对墙体移心", 255, L"基础相对墙体移心(mm)", {nullptr}},
    {L"参考墙厚(mm)", 127, L"参考墙厚(mm)", {nullptr}},
    {L"墙净距(mm)", 127, L"墙净距(mm)", {nullptr}},
    {L"第二墙(mm)", 127, L"第二墙(mm)", {nullptr}},
    {L"卧梁数据", 8, L"", {L"卧梁宽(mm)", L"卧梁高(mm)"}},
    {kRubble, 80, L"", {L"毛石台阶宽(mm)", L"毛石台阶高(mm)", L"毛石台阶顶部宽(mm)", kRubbleTotal}},
    {L"砖放脚尺寸", 39, L"", {L"无砂浆缝时放脚宽(mm)", L"有砂浆缝时放脚宽(mm)"}},
    {L"混凝土条基端部高", 76, L"", {L"左端高(mm)", L"右端高(mm)"}},
};

// The property grid's names, options and descriptions in English.
const PropertyName kStripNames[] = {
    {kMaterial, L"Material"},
    {L"选择基础材料形式", L"Material of the strip footing"},
    {L"基础底面宽度(mm)", L"Bottom width(mm)"},
    {L"基础高度(mm)", L"Height(mm)"},
    {kArea, L"Section area(m^2)"},
    {L"垫层厚度", L"Cushion thickness"},
    {L"垫层厚度(mm)", L"Cushion thickness(mm)"},
    {L"基础底面挑出宽度(mm)", L"Bottom projection(mm)"},
    {L"基础相对墙体移心", L"Offset to the wall"},
    {L"基础相对墙体移心(mm)", L"Offset to the wall(mm)"},
    {L"参考墙厚(mm)", L"Reference wall thickness(mm)"},
    {L"墙净距(mm)", L"Clear wall spacing(mm)"},
    {L"第二墙(mm)", L"Second wall(mm)"},
    {L"卧梁数据", L"Ground beam"},
    {L"卧梁宽(mm)", L"Ground beam width(mm)"},
    {L"卧梁高(mm)", L"Ground beam height(mm)"},
    {kRubble, L"Rubble steps"},
    {L"毛石台阶宽(mm)", L"Rubble step width(mm)"},
    {L"毛石台阶宽最小值应不小于100mm", L"Rubble step width not less than 100 mm"},
    {L"毛石台阶高(mm)", L"Rubble step height(mm)"},
    {L"毛石台阶高最小值应不小于150mm", L"Rubble step height not less than 150 mm"},
    {L"毛石台阶顶部宽(mm)", L"Rubble top width(mm)"},
    {kRubbleTotal, L"Total height(mm)"},
    {L"砖放脚尺寸", L"Brick footing steps"},
    {L"无砂浆缝时放脚宽(mm)", L"Step width without mortar joints(mm)"},
    {L"有砂浆缝时放脚宽(mm)", L"Step width with mortar joints(mm)"},
    {L"混凝土条基端部高", L"Concrete strip end heights"},
    {L"左端高(mm)", L"Left end height(mm)"},
    {L"右端高(mm)", L"Right end height(mm)"},
    {L"灰土基础", L"Lime-soil footing"},
    {L"素混凝土基础", L"Plain concrete footing"},
    {L"钢筋混凝土基础", L"Reinforced concrete footing"},
    {L"带卧梁钢筋混凝土基础", L"Reinforced concrete footing with ground beam"},
    {L"毛石、片石基础", L"Rubble footing"},
    {L"砖基础", L"Brick footing"},
    {L"钢混毛石基础", L"Reinforced concrete and rubble footing"},
};
// Text goes into the grid through Shown and is compared after Key has turned it back. The English
// texts must therefore stay distinct, since two keys with one text could not be told apart on the
// way back.
const wchar_t* Shown(const wchar_t* key) { return ShownName(kStripNames, key); }
CString Key(const CString& shown) { return KeyName(kStripNames, shown); }

const wchar_t* ItemDescription(const wchar_t* item) {
  if (std::wcscmp(item, L"毛石台阶宽(mm)") == 0) return L"毛石台阶宽最小值应不小于100mm";
  if (std::wcscmp(item, L"毛石台阶高(mm)") == 0) return L"毛石台阶高最小值应不小于150mm";
  return item;
}

bool Is(const CMFCPropertyGridProperty* p, const wchar_t* caption) { return Key(p->GetName()) == caption; }

// An edited value may come back as a string, which wcstol reads up to the first character that is
// no digit: "120mm" gives 120, an empty or null string 0.
long IntOf(const CMFCPropertyGridProperty* p) {
  const COleVariant& v = p->GetValue();
  if (v.vt == VT_BSTR) return std::wcstol(v.bstrVal ? v.bstrVal : L"", nullptr, 10);
  return static_cast<long>(v.ToInt64());
}

// Reads the area, which may be a string, a double or an integer variant. The VT_R8 case comes
// before the integer conversion so that the decimals survive.
double RealOf(const CMFCPropertyGridProperty* p) {
  const COleVariant& v = p->GetValue();
  if (v.vt == VT_BSTR) return std::wcstod(v.bstrVal ? v.bstrVal : L"", nullptr);
  if (v.vt == VT_R8) return v.dblVal;
  return static_cast<double>(v.ToInt64());
}

// The int fields of a group, item by item; the rubble group's third item by kind.
std::int32_t* GroupField(V_ClsData_Def_TJ& d, const CMFCPropertyGridProperty* group, int item) {
  if (Is(group, L"卧梁数据")) return item == 0 ? &d.WLb : item == 1 ? &d.WLh : nullptr;
  if (Is(group, L"砖放脚尺寸")) return item == 0 ? &d.b1 : item == 1 ? &d.h1 : nullptr;
  if (Is(group, L"混凝土条基端部高")) return item == 0 ? &d.HEndL : item == 1 ? &d.HEndR : nullptr;
  // b1 and h1 also serve the brick step group. The masks 80 and 39 have no bit in common, so the
  // two groups are never shown together. The null results mark items that have no field for the
  // current kind; callers skip them.
  if (Is(group, kRubble)) {
    if (item == 0) return &d.b1;
    if (item == 1) return &d.h1;
    if (item == 2) return d.kind == 4 ? &d.BTop4 : d.kind == 6 ? &d.BTop6 : nullptr;
    if (item == 3) return d.kind == 6 ? &d.HAll : nullptr;
  }
  return nullptr;
}

// The int field of a value row (the material and the area are not ints).
std::int32_t* ValueField(V_ClsData_Def_TJ& d, const CMFCPropertyGridProperty* row) {
  if (Is(row, L"基础底面宽度(mm)")) return &d.b;
  // Both rows edit h: the height has mask 95 and the cushion thickness mask 32, so a kind shows
  // one of them at most.
  if (Is(row, L"基础高度(mm)") || Is(row, L"垫层厚度")) return &d.h;
  if (Is(row, L"基础底面挑出宽度(mm)")) return &d.lArea_b;
  if (Is(row, L"基础相对墙体移心")) return &d.ec;
  if (Is(row, L"参考墙厚(mm)")) return &d.bw1;
  if (Is(row, L"墙净距(mm)")) return &d.wSpace;
  if (Is(row, L"第二墙(mm)")) return &d.bw2;
  return nullptr;
}

}  // namespace

V_Dlg_DefTJ::V_Dlg_DefTJ() : CDialog(IDD) {
  // The template is registered on each construction, before DoModal can look it up by IDD, so its
  // captions follow the language set at that moment.
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = IDD;
  t.caption = en ? L"Define Strip" : L"定义条基";
  t.cx = 420, t.cy = 262;
  t.items = {{kCanvas, ui::CtlKind::Static, L"", SS_NOTIFY, false, 7, 7, 200, 226},
             {kSplitter, ui::CtlKind::Static, L"", SS_NOTIFY, false, 209, 7, 4, 226},
             {kPlaceholder, ui::CtlKind::Static, L"", 0, true, 215, 7, 198, 226},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON, false, 302, 241, 50, 14},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0, false, 363, 241, 50, 14}};
  ui::RegisterDialogTemplate(t);
}

BOOL V_Dlg_DefTJ::OnInitDialog() {
  CDialog::OnInitDialog();
  m_canvas.SubclassDlgItem(kCanvas, this);
  CRect r;
  // The placeholder is a hidden static that only marks where the grid goes. Its screen rectangle
  // is converted to the dialog's client coordinates, which a child window is created in.
  if (CWnd* place = GetDlgItem(kPlaceholder)) {
    place->GetWindowRect(&r);
    ScreenToClient(&r);
  }
  m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, r, this, static_cast<UINT>(kGrid));
  m_grid.EnableHeaderCtrl(TRUE, Say(L"名称", L"Name"), Say(L"内容", L"Value"));
  m_grid.EnableDescriptionArea();
  m_grid.SetVSDotNetLook();
  m_grid.MarkModifiedProperties();
  // The font is a member because a window does not own the font it is given: it must live as long
  // as the grid.
  CreatePropertyGridFont(m_gridFont);
  m_grid.SetFont(&m_gridFont);
  BuildRows();
  if (m_splitter.AttachToStatic(this, kSplitter)) {
    m_splitter.SetMinSizes(10, 0);
    // The placeholder shares the pane with the grid, so both keep the same place when the splitter
    // moves.
    m_splitter.AddSecondPane(kPlaceholder);
    m_splitter.AddSecondPane(static_cast<UINT>(kGrid));
    m_splitter.AddFirstPane(kCanvas);
    m_splitter.LayoutControls();
  }
  // The rows exist but hold zeros until this fills them. The preview comes last because it
  // measures the canvas, whose size the splitter layout may have changed.
  ShowKindRows();
  SetupPreview();
  return TRUE;
}

// Creates every row of the table whatever the kind; changing the material later just shows and
// hides them. The grid owns the rows and deletes them. The int rows start as 0L, which fixes their
// type as integer, and get their values from FillRow.
void V_Dlg_DefTJ::BuildRows() {
  m_grid.RemoveAll();
  for (const RowSpec& spec : kRows) {
    CMFCPropertyGridProperty* row = nullptr;
    if (spec.items[0] == nullptr) {
      if (std::wcscmp(spec.caption, kMaterial) == 0) {
        row = new CMFCPropertyGridProperty(Shown(spec.caption),
                                           COleVariant(CString(Shown(V_ClsData_Def_TJ::GetKindName(m_work.kind)))),
                                           Shown(spec.description));
        for (int k = 0; k < kKinds; ++k) row->AddOption(Shown(V_ClsData_Def_TJ::GetKindName(k)));
        // The material is chosen from the options, not typed, because TakeRow finds the kind by
        // comparing the whole name.
        row->AllowEdit(FALSE);
      } else if (std::wcscmp(spec.caption, kArea) == 0) {
        row = new CMFCPropertyGridProperty(Shown(spec.caption), COleVariant(m_work.dArea), Shown(spec.description));
      } else {
        row = new CMFCPropertyGridProperty(Shown(spec.caption), COleVariant(0L), Shown(spec.description));
      }
    } else {
      row = new CMFCPropertyGridProperty(Shown(spec.caption), 0, TRUE);
      for (const wchar_t* item : spec.items)
        if (item != nullptr)
          row->AddSubItem(new CMFCPropertyGridProperty(Shown(item), COleVariant(0L), Shown(ItemDescription(item))));
    }
    row->SetData(spec.mask);
    m_grid.AddProperty(row);
  }
}

// Writes m_work into one row and its sub-items. A row or item without an int field falls through
// and keeps what it has, as the heading of a group does.
void V_Dlg_DefTJ::FillRow(CMFCPropertyGridProperty* row) {
  V_ClsData_Def_TJ& d = m_work;
  if (Is(row, kMaterial)) {
    row->SetValue(COleVariant(CString(Shown(V_ClsData_Def_TJ::GetKindName(d.kind)))));
  } else if (Is(row, kArea)) {
    row->SetValue(COleVariant(d.dArea));
  } else if (std::int32_t* f = ValueField(d, row)) {
    row->SetValue(COleVariant(static_cast<long>(*f)));
  }
  for (int i = 0; i < row->GetSubItemsCount(); ++i)
    if (std::int32_t* f = GroupField(d, row, i)) row->GetSubItem(i)->SetValue(COleVariant(static_cast<long>(*f)));
}

void V_Dlg_DefTJ::ShowKindRows() {
  // A kind outside 0 to 7 gives no bit and so hides all rows; the test also keeps the shift within
  // the width of the type. Kind 5 gives 32, which shows the rows with masks 255, 127, 39 and 32.
  const DWORD bit = m_work.kind >= 0 && m_work.kind <= 7 ? 1u << m_work.kind : 0u;
  for (int i = 0; i < m_grid.GetPropertyCount(); ++i) {
    CMFCPropertyGridProperty* row = m_grid.GetProperty(i);
    const bool shown = (row->GetData() & bit) != 0;
    row->Show(shown);
    for (int j = 0; j < row->GetSubItemsCount(); ++j) row->GetSubItem(j)->Show(shown);
    // A hidden row holds the value the definition keeps too: a row the material shows later comes up with it.
    FillRow(row);
    if (!shown) continue;
    // The total height belongs to kind 6 alone. The loop above has just shown all sub-items of the
    // group, so for kind 4 it is hidden again here, after that loop.
    if (Is(row, kRubble) && row->GetSubItemsCount() == 4) row->GetSubItem(3)->Show(m_work.kind == 6);
  }
}

// Reads a single top-level row with its sub-items into m_work. Rows that share a field, such as
// the two groups on b1 and h1, hold copies of it, so reading the changed row alone keeps a stale
// copy from overwriting the new value.
void V_Dlg_DefTJ::TakeRow(const CMFCPropertyGridProperty* row) {
  V_ClsData_Def_TJ& d = m_work;
  if (Is(row, kMaterial)) {
    const CString text = Key(row->GetValue().ToString());
    // A text that matches no kind name leaves the kind as it was.
    for (int k = 0; k < kKinds; ++k)
      if (text == V_ClsData_Def_TJ::GetKindName(k)) d.kind = k;
    return;
  }
  if (Is(row, kArea)) {
    d.dArea = RealOf(row);
    return;
  }
  if (std::int32_t* f = ValueField(d, row)) *f = static_cast<std::int32_t>(IntOf(row));
  for (int i = 0; i < row->GetSubItemsCount(); ++i)
    if (std::int32_t* f = GroupField(d, row, i)) *f = static_cast<std::int32_t>(IntOf(row->GetSubItem(i)));
}

LRESULT V_Dlg_DefTJ::OnPropertyChanged(WPARAM, LPARAM lParam) {
  auto* p = reinterpret_cast<CMFCPropertyGridProperty*>(lParam);
  while (p != nullptr && p->GetParent() != nullptr) p = p->GetParent();
  if (p == nullptr) return 0;
  TakeRow(p);
  ShowKindRows();
  m_canvas.DrawBackground();
  return 0;
}

namespace {
// The least value of a shown size: the clear spacing and the second wall may be 0 (none), the offset
// to the wall any; every other size, height and thickness is positive.
double LeastSize(const CMFCPropertyGridProperty* p) {
  if (Is(p, L"墙净距(mm)") || Is(p, L"第二墙(mm)")) return 0;
  if (Is(p, L"基础相对墙体移心")) return -kMaxStripSize;
  return 1;
}
}  // namespace

// Checks the values in m_work, not the grid's text, and stops at the first refusal. Sub-items are
// reported as group.item, because an item's name alone may not tell where it stands.
bool V_Dlg_DefTJ::SizesInRange() {
  auto check = [this](const CMFCPropertyGridProperty* p, const std::int32_t* f, const CString& field) {
    // The material and the area have no int field and pass here. A hidden item passes too, so a
    // zero in a size the material does not use cannot block OK.
    if (f == nullptr || !p->IsVisible()) return true;
    return CheckFieldText(this, field.GetString(), WholeText(static_cast<int>(*f)).GetString(), LeastSize(p),
                          kMaxStripSize) != 0;
  };
  for (int i = 0; i < m_grid.GetPropertyCount(); ++i) {
    CMFCPropertyGridProperty* row = m_grid.GetProperty(i);
    if (!row->IsVisible()) continue;
    if (!check(row, ValueField(m_work, row), CString(row->GetName()))) return false;
    for (int k = 0; k < row->GetSubItemsCount(); ++k)
      if (!check(row->GetSubItem(k), GroupField(m_work, row, k), CString(row->GetName()) + L"." + row->GetSubItem(k)->GetName()))
        return false;
  }
  // The area is a double outside ValueField's mapping, so it gets its own test, for the one kind
  // that shows it.
  if (m_work.kind == 7 && !CheckPositiveSize(this, Shown(kArea), m_work.dArea)) return false;
  return true;
}

void V_Dlg_DefTJ::OnOK() {
  // Width and height (the cushion's of a brick footing) must be positive: a strip of no area would
  // read as satisfied; no size is negative.
  if (!CheckPositiveSize(this, Shown(L"基础底面宽度(mm)"), m_work.b) ||
      !CheckPositiveSize(this, Shown(m_work.kind == 5 ? L"垫层厚度" : L"基础高度(mm)"), m_work.h) || !SizesInRange())
    return;
  // The duplicate test runs for new definitions only; an edited one would be compared with a
  // library that already contains it. A refusal returns with the dialog still open.
  if (!m_bEditing && RefuseDuplicateDefinition(m_hWnd, kKindTJ, &m_work, QGetLanguageCode() == 1 ? L"strip footing" : L"条基")) return;
  CDialog::OnOK();
}

void V_Dlg_DefTJ::SetupPreview() {
  CRect client;
  m_canvas.GetClientRect(&client);
  const double cw = std::max(1, client.Width()), ch = std::max(1, client.Height());
  int c = m_work.b / 2;
  if (c <= 0) c = 500;  // a footing without width: the ±500 square
  double W = 4.0 * c, H = 4.0 * c;
  // The side that is too short for the canvas grows, so the footing is never cropped or distorted.
  // With b = 1000, c is 500 and W = H = 2000: a 200 by 100 canvas gives W = 4000 and H = 2000, a
  // 100 by 200 one W = 2000 and H = 4000. The pixel sizes are at least 1, so neither division is
  // by zero.
  if (cw / ch > W / H) W = cw * H / ch;
  H = ch * W / cw;
  m_dViewW = W, m_dViewH = H;
  m_canvas.m_bViewSwitcher = false;
  SetUpPreview(m_canvas, m_preview, kViewPlan, W, H, zorPoint3D(W * 0.5, H * 0.25, 0));
}

LRESULT V_Dlg_DefTJ::OnCanvasDraw(WPARAM, LPARAM) {
  m_preview.Draw(m_work);
  return 1;
}

BEGIN_MESSAGE_MAP(V_Dlg_DefTJ, CDialog)
  ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, &V_Dlg_DefTJ::OnPropertyChanged)
  ON_MESSAGE(WM_CANVAS_DRAW, &V_Dlg_DefTJ::OnCanvasDraw)
END_MESSAGE_MAP()

int ShowDefTJDlg(V_ClsData_Def_TJ* def, int editing) {
  if (def == nullptr) return 0;
  V_Dlg_DefTJ dlg;
  dlg.m_bEditing = editing;
  // For a new definition m_work keeps its constructed defaults. Working on a copy is what leaves
  // def unchanged when the dialog is cancelled.
  if (editing) dlg.m_work.CopyValues(*def);
  if (dlg.DoModal() != IDOK) return 0;
  def->CopyValues(dlg.m_work);
  return 1;
}
