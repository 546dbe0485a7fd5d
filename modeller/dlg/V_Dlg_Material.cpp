/*
 * Edits the materials of eight member kinds and the strengths of the bar grades in two grids. The
 * constructor loads the edition's defaults into the row table and the steel record, which hold the
 * accepted values; the grids are only a view of them, filled by ShowRecord. ValidateAndCollect
 * takes the grid texts back as a whole or not at all, and ExportPara and ImportPara move the
 * accepted values to and from numbered parameter entries. Grid messages turn a touched cell into a
 * drop-down and copy an answer to the other selected cells of its column.
 */
#include "dlg/V_Dlg_Material.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "hostapi/VezaHost.h"
#include "model/JCParaModel.h"
#include "winapi/WinUser.h"

#include <cmath>
#include <cwchar>
#include <limits>

namespace {

using D = V_Dlg_Material;
// The entry ids are computed from row and bar numbers, so they arrive here as plain ints.
JCParaModel::E_JCPARA Id(int n) { return static_cast<JCParaModel::E_JCPARA>(n); }

// Marks a cell that does not apply to its member kind. ValidateAndCollect recognises the same text
// and leaves the stored value alone, so showing and reading must share this constant.
constexpr wchar_t kNone[] = L"--";
// An index into the row table, not a grid row. This row stores one entry more than the others,
// which shifts the ids of all rows after it.
constexpr int kRaftRow = 4;
// Stands for text that is no acceptable number and is handed to the range check in place of a
// value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Limits of the values typed in the grids (the concrete list runs from 15 to 80 in steps of 5).
constexpr int kConcreteMin = 15, kConcreteMax = 80;
constexpr double kCoverMax = 1000.0;     // mm
constexpr double kRatioMax = 100.0;      // %
constexpr double kStrengthMax = 2000.0;  // N/mm2

bool ForeignEdition() { return QGetBuildingCodeType() == 1 || QGetBuildingCodeType() == 2; }
// The grade codes run from 1 to this count. It must agree with the row count of the strength grid,
// which shows one grade per row below its header.
int GradeCount() { return ForeignEdition() ? 14 : 8; }

// Base id of a material row in the parameter file: 401 + 5r for rows 0-4, 402 + 5r for rows 5-7.
int BaseId(int row) { return row <= kRaftRow ? 401 + 5 * row : 402 + 5 * row; }

bool IsNone(const CString& text) { return CString(text).Trim() == kNone; }

// A number filling the whole text (blanks around allowed); NaN for anything else.
double Number(const CString& text) {
  CString t = text;
  t.Trim();
  if (t.IsEmpty()) return kNaN;
  wchar_t* end = nullptr;
  const double v = std::wcstod(t.GetString(), &end);
  // Refuses text without digits, text with a remainder such as "12mm", and the infinities and NaN
  // that wcstod itself can read. Exponents pass, so "1e2" gives 100.
  return end != t.GetString() && *end == 0 && std::isfinite(v) ? v : kNaN;
}

// A strength of the foreign editions as shown: one decimal ("32.0", "20.7"), more when typed so.
CString StrengthText(double strength) {
  // One decimal is used only when it reads back as the same number: 20.7 shows as "20.7", while
  // 27.58 would become "27.6" and therefore takes the longer form.
  const CString one = Text(L"%.1f", strength);
  return std::wcstod(one.GetString(), nullptr) == strength ? one : ConcreteStrengthText(strength);
}

// The concrete strength of a parameter file: the real entry when the whole part is the int entry's
// (a strength with decimals), else the int entry (files written before, whole strengths).
double ConcreteOfEntries(int whole, double real) {
  // With 20 and 20.7 the result is 20.7. With 30 and 20.7 the whole parts differ, so the result is
  // 30.
  return real != std::floor(real) && static_cast<int>(real) == whole ? real : whole;
}

// Grade names of codes 1 to the edition's count.
CStringArray GradeNames() {
  CStringArray names;
  for (int code = 1; code <= GradeCount(); ++code) {
    CString n;
    GetRebarGradeName(code, n);
    names.Add(n);
  }
  return names;
}

// Code of a grade name offered under the edition; 0 for another name.
int OfferedGrade(const CString& name) {
  // The search covers only the edition's codes, so a grade name known solely to another edition
  // gives 0. The trim works on a copy.
  const CString t = CString(name).Trim();
  for (int code = 1; code <= GradeCount(); ++code) {
    CString n;
    GetRebarGradeName(code, n);
    if (n == t) return code;
  }
  return 0;
}

// Kinds that show a stirrup grade, a top cover, no minimum ratio.
bool HasStirrup(const CString& kind) {
  // These tests compare Chinese names, so they need the text from KindName; the English caption of
  // the grid would match none of them.
  return kind == L"拉梁" || kind == L"条基" || kind == L"地基梁" || kind == L"承台";
}
bool HasTopCover(const CString& kind) { return kind == L"筏板(防水板)"; }
bool HasNoRatio(const CString& kind) { return kind == L"承台桩" || kind == L"板桩(梁下桩)"; }

// The kind of member-grid row 1-8 by its Chinese name, which the records use; its shown name.
CString KindName(int gridRow) { return PluginString(3044 + gridRow - 1); }
// Null outside the English interface, where the caller falls back to KindName. The array must keep
// the order of the strings KindName loads, since both are indexed by the same grid row, counted
// from 1.
const wchar_t* ShownKindName(int gridRow) {
  static const wchar_t* const kEnglish[kMaterialRows] = {
      L"Isolated footing", L"Pile cap",   L"Cap pile", L"Foundation beam", L"Raft (waterproof slab)",
      L"Raft pile (pile under beam)", L"Tie beam", L"Strip footing"};
  return QGetLanguageCode() == 1 ? kEnglish[gridRow - 1] : nullptr;
}

// Changes just the read-only bit and keeps the cell's other state bits.
void SetReadOnly(CGridCtrl& g, int r, int c, bool readOnly) {
  const UINT s = g.GetItemState(r, c);
  g.SetItemState(r, c, readOnly ? (s | GVIS_READONLY) : (s & ~static_cast<UINT>(GVIS_READONLY)));
}


// Each width is the header's character count times its factor, scaled by client width over total.
// A header of 4 characters with factor 1, a client width of 560 and a total of 28 gets 80 pixels.
void SetColumnWidths(CGridCtrl& grid, const CString* headers, const double* factors, int n, int total) {
  CRect client;
  grid.GetClientRect(&client);
  for (int c = 0; c < n; ++c)
    grid.SetColumnWidth(c, static_cast<int>(headers[c].GetLength() * factors[c] * client.Width() / total));
}

}  // namespace

void RegisterMaterialPageTemplate() {
  // Later pages reuse the first registration, including the language its note was written in.
  if (ui::FindDialogTemplate(D::kTemplate) != nullptr) return;
  ui::DialogTemplate t;
  t.id = D::kTemplate;
  t.cx = 381;
  t.cy = 300;
  t.items.push_back({D::kMemberGrid, ui::CtlKind::Grid, L"", 0, false, 7, 7, 367, 130});
  t.items.push_back({D::kNote, ui::CtlKind::Static,
                     Say(L"注*：防水板、柱墩取筏板材料", L"Note*: waterproof slabs and piers take the raft's materials"), 0,
                     false, 7, 140, 367, 10});
  // Both grid builders measure this combo and use its height for their rows.
  t.items.push_back({D::kComboBox, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST, true, 7, 140, 60, 12});
  t.items.push_back({D::kStrengthGrid, ui::CtlKind::Grid, L"", 0, false, 7, 155, 367, 138});
  ui::RegisterDialogTemplate(t);
}

BEGIN_MESSAGE_MAP(V_Dlg_Material, V_ChildDlg_Base)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

V_Dlg_Material::V_Dlg_Material(CWnd* pParent) : V_ChildDlg_Base(kTemplate, pParent) {
  RegisterMaterialPageTemplate();
  m_bEscToParent = TRUE;
  // The defaults are set without a window, so ExportPara has values to write even if the page was
  // never shown or imported into.
  InitMemberMaterialTableOfEdition(m_rows, QGetBuildingCodeType());
  InitSteelStrengthTable(m_steel);
}

void V_Dlg_Material::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Control(pDX, kMemberGrid, m_gridMember);
  DDX_Control(pDX, kStrengthGrid, m_gridStrength);
  DDX_Control(pDX, kNote, m_note);
}

BOOL V_Dlg_Material::OnInitDialog() {
  // The grids are built only after the base call, because they are attached to their windows in
  // DoDataExchange.
  V_ChildDlg_Base::OnInitDialog();
  BuildMemberGrid();
  BuildStrengthGrid();
  ShowRecord();
  m_note.SetColors(GetSysColor(COLOR_BTNFACE), RGB(255, 0, 0));
  return TRUE;
}

// Sets up size, headers and captions only. The values come from ShowRecord, which can then run
// again without rebuilding the grid.
void V_Dlg_Material::BuildMemberGrid() {
  CGridCtrl& g = m_gridMember;
  g.SetRowCount(9);
  g.SetColumnCount(7);
  g.SetFixedRowCount(1);
  g.SetBkColor(RGB(255, 255, 255));
  g.GetDefaultCell(FALSE, FALSE)->SetBackClr(RGB(255, 255, 255));
  const int edition = QGetBuildingCodeType();
  const CString headers[7] = {Say(L"构件类型", L"Member type"),
                              edition == 1 ? L"fck" : edition == 2 ? L"fc'" : Say(L"强度级别", L"Concrete grade"),
                              Say(L"钢筋级别", L"Rebar grade"),
                              Say(L"箍筋级别", L"Stirrup grade"),
                              Say(L"底保护层厚度(mm)", L"Bottom cover(mm)"),
                              Say(L"顶保护层厚度(mm)", L"Top cover(mm)"),
                              Say(L"最小配筋率%", L"Min. reinforcement ratio%")};
  const double factors[7] = {1.2, 1.2, 1.2, 1.2, 0.9, 0.9, 1.2};
  for (int c = 0; c < 7; ++c) g.SetItemText(0, c, headers[c]);
  SetColumnWidths(g, headers, factors, 7, 43);
  CRect combo;
  // Without a measurable combo the rows keep the grid's own height.
  if (CWnd* box = GetDlgItem(kComboBox)) box->GetWindowRect(&combo);
  for (int r = 0; r < 9; ++r)
    if (combo.Height() > 0) g.SetRowHeight(r, combo.Height());
  for (int r = 1; r <= kMaterialRows; ++r) {
    g.SetItemText(r, 0, ShownKindName(r) != nullptr ? CString(ShownKindName(r)) : KindName(r));
    SetReadOnly(g, r, 0, true);
  }
}

// The edition decides both the number of grades and which pair of strengths is meant:
// characteristic values for the foreign editions, design values otherwise. ShowRecord and
// ValidateAndCollect make the same choice.
void V_Dlg_Material::BuildStrengthGrid() {
  CGridCtrl& g = m_gridStrength;
  const bool foreign = ForeignEdition();
  g.SetRowCount(foreign ? 15 : 9);
  g.SetColumnCount(3);
  g.SetFixedRowCount(1);
  g.SetBkColor(RGB(255, 255, 255));
  g.GetDefaultCell(FALSE, FALSE)->SetBackClr(RGB(255, 255, 255));
  const CString headers[3] = {
      Say(L"钢筋名称", L"Rebar"),
      foreign ? Say(L"抗拉强度标准值(N/mm^2)", L"Characteristic tensile strength(N/mm^2)")
              : Say(L"抗拉强度设计值(N/mm^2)", L"Design tensile strength(N/mm^2)"),
      foreign ? Say(L"抗压强度标准值(N/mm^2)", L"Characteristic compressive strength(N/mm^2)")
              : Say(L"抗压强度设计值(N/mm^2)", L"Design compressive strength(N/mm^2)")};
  const double factors[3] = {1, 1, 1};
  for (int c = 0; c < 3; ++c) g.SetItemText(0, c, headers[c]);
  SetColumnWidths(g, headers, factors, 3, 28);
  CRect combo;
  if (CWnd* box = GetDlgItem(kComboBox)) box->GetWindowRect(&combo);
  for (int r = 0; r < g.GetRowCount(); ++r)
    if (combo.Height() > 0) g.SetRowHeight(r, combo.Height());
}

// Finds the row by kind name, so the grid's order need not match the table's. The header row, a
// row past the end or an unknown kind gives a negative index, which callers skip.
int V_Dlg_Material::TableRow(int gridRow) const {
  return gridRow < 1 || gridRow > kMaterialRows ? -1 : FindMaterialRow(m_rows, KindName(gridRow));
}

void V_Dlg_Material::ShowRecord() {
  // Without a window there is nothing to fill. ImportPara can therefore run before the page is
  // created, and OnInitDialog shows the values later.
  if (m_gridMember.m_hWnd == nullptr) return;
  CGridCtrl& g = m_gridMember;
  const bool foreign = ForeignEdition();
  for (int r = 1; r <= kMaterialRows; ++r) {
    const int t = TableRow(r);
    if (t < 0) continue;
    const MemberMaterialRow& m = m_rows[t];
    const CString kind = KindName(r);
    CString name;
    // The Chinese grades are whole numbers, so 30 shows as "C30"; the foreign strengths keep their
    // decimals.
    g.SetItemText(r, kColConcrete, foreign ? StrengthText(m.nBetonLevel) : L"C" + Text(static_cast<long>(m.nBetonLevel)));
    GetRebarGradeName(m.nSteelLevel, name);
    g.SetItemText(r, kColSteel, name);
    GetRebarGradeName(m.nGJLevel, name);
    g.SetItemText(r, kColStirrup, HasStirrup(kind) ? name : CString(kNone));
    SetReadOnly(g, r, kColStirrup, !HasStirrup(kind));
    // Index 0 of the covers is the bottom, index 1 the top.
    g.SetItemText(r, kColBottom, Text(m.nBHC[0]));
    g.SetItemText(r, kColTop, HasTopCover(kind) ? Text(m.nBHC[1]) : CString(kNone));
    SetReadOnly(g, r, kColTop, !HasTopCover(kind));
    // ValidateAndCollect compares the cell with this same two-decimal format to tell whether the
    // ratio was retyped, so the two formats must change together.
    g.SetItemText(r, kColRatio, HasNoRatio(kind) ? CString(kNone) : Text(L"%.2f", m.MinGJ));
    SetReadOnly(g, r, kColRatio, HasNoRatio(kind));
  }
  CGridCtrl& s = m_gridStrength;
  const bool k = foreign;
  // Grid row r shows grade code r, whose strengths sit at index r - 1.
  for (int r = 1; r < s.GetRowCount() && r <= (k ? 14 : 8); ++r) {
    CString name;
    GetRebarGradeName(r, name);
    s.SetItemText(r, 0, name);
    SetReadOnly(s, r, 0, true);
    s.SetItemText(r, 1, Text(L"%.0f", k ? m_steel.dKL_k[r - 1] : m_steel.dKL[r - 1]));
    s.SetItemText(r, 2, Text(L"%.0f", k ? m_steel.dKY_k[r - 1] : m_steel.dKY[r - 1]));
  }
  g.Refresh();
  s.Refresh();
}

void V_Dlg_Material::SelectCell(CGridCtrl& grid, int row, int col) {
  grid.SetSelectedRange(row, col, row, col);
  grid.SetFocusCell(row, col);
  grid.SetFocus();
}

// Returns 1 when everything was accepted or no window exists, and 0 at the first refused cell,
// which is then selected. All answers go into copies, so a refusal halfway leaves the stored
// values untouched.
int V_Dlg_Material::ValidateAndCollect() {
  if (m_gridMember.m_hWnd == nullptr) return 1;
  CGridCtrl& g = m_gridMember;
  const bool foreign = ForeignEdition();
  MemberMaterialRow rows[kMaterialRows];
  std::copy(m_rows, m_rows + kMaterialRows, rows);
  // A value within its limits; the range message and the cell selected otherwise.
  // The cell is named to a script as the grid names it: its column's header and its row's caption.
  auto check = [&](CGridCtrl& grid, int r, int c, double value, double lo, double hi, int kind) {
    CString field;
    field.Format(L"grid %d[%d,%d] \"%s %s\"",
                 &grid == &g ? static_cast<int>(kMemberGrid) : static_cast<int>(kStrengthGrid), r, c,
                 grid.GetItemText(0, c).GetString(), grid.GetItemText(r, 0).GetString());
    if (CheckTypedRange(this, field.GetString(), grid.GetItemText(r, c).GetString(), value, lo, hi, kind, 0.0))
      return true;
    SelectCell(grid, r, c);
    return false;
  };
  // The value is written even when the check fails; callers must return on false before using it.
  auto number = [&](CGridCtrl& grid, int r, int c, double lo, double hi, int kind, double& value) {
    value = Number(grid.GetItemText(r, c));
    return check(grid, r, c, value, lo, hi, kind);
  };
  auto grade = [&](int r, int c, int& code) {
    // A refused name puts 0 into the working copy, but the refusal ends the collection, so that 0
    // does not reach the stored rows.
    code = OfferedGrade(g.GetItemText(r, c));
    if (code > 0) return true;
    CString text;
    text.Format(QGetLanguageCode() == 1 ? L"\"%s\" is not a bar grade on offer: choose one from the list."
                                        : L"“%s”不是可选的钢筋级别，请从列表中选择。", CString(g.GetItemText(r, c)).Trim().GetString());
    MessageBoxW(GetSafeHwnd(), text, QGetLanguageCode() == 1 ? L"Data check" : L"数据检查", MB_ICONEXCLAMATION);
    SelectCell(g, r, c);
    return false;
  };
  for (int r = 1; r <= kMaterialRows; ++r) {
    const int t = TableRow(r);
    if (t < 0) continue;
    MemberMaterialRow& m = rows[t];
    // Concrete: a grade of the list "C15" ... "C80" under the Chinese codes; fck or fc' in N/mm2
    // otherwise, kept with its decimals.
    const CString concrete = CString(g.GetItemText(r, kColConcrete)).Trim();
    // Stays NaN when a Chinese grade lacks its leading C, and is refused by the range check below.
    double value = kNaN;
    if (foreign) {
      value = Number(concrete);
    } else if (concrete.GetLength() > 1 && (concrete[0] == L'C' || concrete[0] == L'c')) {
      value = Number(concrete.Mid(1));
      // "C30" gives 30, while "C32" and "C32.5" are refused. NaN differs from itself, so the first
      // test already catches it and the cast to int is not reached.
      if (value != std::floor(value) || static_cast<int>(value) % 5 != 0) value = kNaN;
    }
    if (!check(g, r, kColConcrete, value, kConcreteMin, kConcreteMax, 2)) return 0;
    m.nBetonLevel = value;
    if (!grade(r, kColSteel, m.nSteelLevel)) return 0;
    // A "--" cell shows nothing to answer: the row keeps the value it holds.
    const CString stirrup = CString(g.GetItemText(r, kColStirrup)).Trim();
    // A read-only cell counts as hidden too, whatever its text.
    const bool noStirrup = IsNone(stirrup) || (g.GetItemState(r, kColStirrup) & GVIS_READONLY) != 0;
    if (!noStirrup && !stirrup.IsEmpty() && !grade(r, kColStirrup, m.nGJLevel)) return 0;
    if (!number(g, r, kColBottom, 0, kCoverMax, 2, value)) return 0;
    // A hidden top cover follows a bottom cover that was changed.
    if (IsNone(g.GetItemText(r, kColTop)) && static_cast<int>(value) != m.nBHC[0]) m.nBHC[1] = static_cast<int>(value);
    // Stored only after the comparison above, which needs the old bottom cover. If a kind with a
    // hidden top cover goes from 40 to 50 at the bottom, its top cover becomes 50 as well.
    m.nBHC[0] = static_cast<int>(value);
    if (!IsNone(g.GetItemText(r, kColTop))) {
      if (!number(g, r, kColTop, 0, kCoverMax, 2, value)) return 0;
      m.nBHC[1] = static_cast<int>(value);
    }
    // A ratio still showing its two decimals keeps the value it holds.
    if (!IsNone(g.GetItemText(r, kColRatio)) && CString(g.GetItemText(r, kColRatio)).Trim() != Text(L"%.2f", m.MinGJ)) {
      if (!number(g, r, kColRatio, 0, kRatioMax, 5, value)) return 0;
      m.MinGJ = value;
    }
  }
  // Starting from a full copy keeps the pair of strengths that is not on show.
  SteelStrengthRec steel = m_steel;
  CGridCtrl& s = m_gridStrength;
  for (int r = 1; r < s.GetRowCount() && r <= (foreign ? 14 : 8); ++r) {
    double tension = 0, compression = 0;
    if (!number(s, r, 1, 0, kStrengthMax, 5, tension) || !number(s, r, 2, 0, kStrengthMax, 5, compression)) return 0;
    (foreign ? steel.dKL_k : steel.dKL)[r - 1] = tension;
    (foreign ? steel.dKY_k : steel.dKY)[r - 1] = compression;
  }
  // Reached only when every cell has passed; rows and strengths are replaced together.
  std::copy(rows, rows + kMaterialRows, m_rows);
  m_steel = steel;
  return 1;
}

// The check's result is not used: after a refusal the entries receive the values accepted last,
// not the texts in the grids.
void V_Dlg_Material::ExportPara(JCParaModel& model) {
  ValidateAndCollect();
  for (int r = 0; r < kMaterialRows; ++r) {
    const MemberMaterialRow& m = m_rows[r];
    // Row 0 uses ids 401 to 405, the raft in row 4 uses 421 to 426, and row 5 starts at 427.
    // ImportPara must follow the same numbering.
    const int base = BaseId(r);
    // The whole part as ever; a strength with decimals also in the id's real entry.
    model.SetInt(Id(base), static_cast<int>(m.nBetonLevel));
    if (m.nBetonLevel != std::floor(m.nBetonLevel)) model.SetDouble(Id(base), m.nBetonLevel);
    model.SetInt(Id(base + 1), m.nSteelLevel);
    model.SetInt(Id(base + 2), m.nGJLevel);
    if (r == kRaftRow) {
      // The raft alone stores a top cover, and it comes before the bottom cover. This is the extra
      // id that moves the later rows up by one.
      model.SetInt(Id(424), m.nBHC[1]);
      model.SetInt(Id(425), m.nBHC[0]);
      model.SetDouble(Id(426), m.MinGJ);
    } else {
      model.SetInt(Id(base + 3), m.nBHC[0]);
      model.SetDouble(Id(base + 4), m.MinGJ);
    }
  }
  for (int k = 1; k <= 8; ++k) {
    // Four ids belong to each bar, starting right after the last material row, which ends at 441.
    // Bar 1 has 442 and 443 for this pair and 444 and 445 for the pair written below.
    model.SetDouble(Id(438 + 4 * k), m_steel.dKL[k - 1]);
    model.SetDouble(Id(439 + 4 * k), m_steel.dKY[k - 1]);
  }
  // Bars 9 to 14 have only this second pair; bar 14 ends at 497.
  for (int k = 1; k <= 14; ++k) {
    model.SetDouble(Id(440 + 4 * k), m_steel.dKL_k[k - 1]);
    model.SetDouble(Id(441 + 4 * k), m_steel.dKY_k[k - 1]);
  }
}

// Reads the entries ExportPara writes straight into the stored values, without the range checks
// applied to typed text.
void V_Dlg_Material::ImportPara(const JCParaModel& model) {
  for (int r = 0; r < kMaterialRows; ++r) {
    MemberMaterialRow& m = m_rows[r];
    const int base = BaseId(r);
    m.nBetonLevel = ConcreteOfEntries(model.GetInt(Id(base)), model.GetDouble(Id(base)));
    m.nSteelLevel = model.GetInt(Id(base + 1));
    m.nGJLevel = model.GetInt(Id(base + 2));
    if (r == kRaftRow) {
      m.nBHC[1] = model.GetInt(Id(424));
      m.nBHC[0] = model.GetInt(Id(425));
      m.MinGJ = model.GetDouble(Id(426));
    } else {
      // These kinds have no entry for a top cover, so the row keeps the one it already holds.
      m.nBHC[0] = model.GetInt(Id(base + 3));
      m.MinGJ = model.GetDouble(Id(base + 4));
    }
  }
  for (int k = 1; k <= 8; ++k) {
    m_steel.dKL[k - 1] = model.GetDouble(Id(438 + 4 * k));
    m_steel.dKY[k - 1] = model.GetDouble(Id(439 + 4 * k));
  }
  for (int k = 1; k <= 14; ++k) {
    m_steel.dKL_k[k - 1] = model.GetDouble(Id(440 + 4 * k));
    m_steel.dKY_k[k - 1] = model.GetDouble(Id(441 + 4 * k));
  }
  ShowRecord();
  if (m_gridMember.m_hWnd != nullptr) m_gridMember.Invalidate();
  if (m_gridStrength.m_hWnd != nullptr) m_gridStrength.Invalidate();
}

// Keeps at most one grade cell as a drop-down by turning the previous one back into a plain cell
// first. A click on the header row returns before that and leaves the current drop-down in place.
void V_Dlg_Material::MakeDropDown(int row, int col) {
  CGridCtrl& g = m_gridMember;
  if (row < 1 || !g.IsValid(row, col)) return;
  if (m_comboCol >= kColConcrete && m_comboCol <= kColStirrup && g.IsValid(m_comboRow, m_comboCol))
    g.SetCellType(m_comboRow, m_comboCol, RUNTIME_CLASS(CGridCell));
  // Remembered for other columns too; the column test above then finds nothing to turn back on the
  // next call.
  m_comboRow = row;
  m_comboCol = col;
  if (col < kColConcrete || col > kColStirrup) return;
  // A read-only cell keeps its state through the change of type.
  g.SetCellType(row, col, RUNTIME_CLASS(CGridCellCombo));
  // The cast holds because the cell was given this type just before.
  auto* cell = static_cast<CGridCellCombo*>(g.GetCell(row, col));
  CStringArray options;
  if (col == kColConcrete) {
    // Offers 14 values from 15 to 80, matching the limits used when collecting. The foreign
    // editions may also type a strength between them, so their style allows free text.
    for (int grade = 15; grade <= 80; grade += 5)
      options.Add(ForeignEdition() ? Text(L"%.1f", grade) : L"C" + Text(grade));
    cell->SetStyle(ForeignEdition() ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
  } else {
    options = GradeNames();
    cell->SetStyle(CBS_DROPDOWNLIST);
  }
  cell->SetOptions(options);
}

// Spreads one answer over the selected cells of its column: with rows 2 to 4 selected, picking
// "C35" sets all three. Read-only cells are skipped, which protects the "--" marks. The stored
// values change only when the grids are collected.
void V_Dlg_Material::FillColumn(int row, int col, const CString& text) {
  CGridCtrl& g = m_gridMember;
  (void)row;
  for (int r = 1; r <= kMaterialRows; ++r)
    if (g.IsCellSelected(r, col) && (g.GetItemState(r, col) & GVIS_READONLY) == 0) g.SetItemText(r, col, text);
  g.Refresh();
  Invalidate();
}

BOOL V_Dlg_Material::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr != nullptr && hdr->idFrom == static_cast<UINT_PTR>(kMemberGrid)) {
    // The drop-down is put in place while the selection is still changing.
    if (hdr->code == GVN_SELCHANGING || hdr->code == NM_RCLICK) {
      const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
      MakeDropDown(nm->iRow, nm->iColumn);
      return TRUE;
    }
    if (hdr->code == GVN_ENDLABELEDIT) {
      const auto* info = reinterpret_cast<const GV_DISPINFO*>(lParam);
      // A finished edit is read back from the cell itself, then copied to the other selected
      // cells.
      FillColumn(info->item.row, info->item.col, m_gridMember.GetItemText(info->item.row, info->item.col));
      if (pResult != nullptr) *pResult = 0;
      return TRUE;
    }
  }
  return V_ChildDlg_Base::OnNotify(wParam, lParam, pResult);
}

LRESULT V_Dlg_Material::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A pick from a drop-down arrives as its own message with the grid's id in wParam. The chosen
  // text is taken from the message, not from the cell.
  if (message == WM_GRID_COMBOSELECT && static_cast<int>(wParam) == kMemberGrid && lParam != 0) {
    const auto* info = reinterpret_cast<const GV_DISPINFO*>(lParam);
    FillColumn(info->item.row, info->item.col, info->item.strText);
    return 0;
  }
  return V_ChildDlg_Base::WindowProc(message, wParam, lParam);
}

BOOL V_Dlg_Material::OnHelpInfo(HELPINFO* pHelpInfo) {
  return OpenPageHelp(this, pHelpInfo, L"%sqels.chm::基础帮助\\常用参数\\材料表参数页.htm");
}
