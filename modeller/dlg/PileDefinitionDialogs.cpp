#include "dlg/PileDefinitionDialogs.h"

#include "dlgbase/CheckInputRange.h"
#include "dlg/V_Dlg_DefinePile.h"
#include "dlgbase/V_Dlg_Base.h"
#include "dlg/V_Dlg_SelStyleOfPile.h"

#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/DefinitionPreview.h"
#include "dlg/PlacementWindowUtil.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/EntityUtilities.h"
#include "entities/PickServices.h"
#include "entities/PluginGlobals.h"
#include "hostapi/VezaHost.h"
#include "precalc/BoreholePoints.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "session/ModellerGlobals.h"
#include "ui/CDialog.h"
#include "ui/CGridCtrl.h"
#include "ui/Controls.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/FileApi.h"
#include "winapi/Profile.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Pile-type chooser (template 3047).
constexpr UINT kSelectIdd = 3047;
constexpr int kSelectTable = 1689;
constexpr int kSelectDetails = 1687;
constexpr int kSelectCanvas = 1686;
constexpr int kRowReference = 1008;
constexpr int kDefineButton = 3046;

// Pile definition (template 3007).
constexpr UINT kDefineIdd = 3007;
// The commands whose first step is a current pile definition (EnsureDefaultPileDef).
constexpr const wchar_t* kNeedPileDefinition =
    L"a pile cap definition's Add in the definition list of dravo_dais_app, dravo_dais_auto, dravo_dais_unite, "
    L"dravo_pile_beamdown, dravo_pile_group, dravo_calpilenums";
constexpr int kPileGrid = 1687;
constexpr int kPileCanvas = 1686;
constexpr int kGroutList = 3353;
constexpr int kGroutLabel = 3354;
constexpr int kTopLevelEdit = 3107;
constexpr int kPointXEdit = 3001;
constexpr int kPointYEdit = 3061;
constexpr int kPickButton = 3089;
constexpr int kTrialButton = 3046;
constexpr int kTrialList = 3069;

constexpr const wchar_t* kSection = L"ClsDataDefPile";

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

CString Fmt(const wchar_t* format, auto... args) {
  CString s;
  s.Format(format, args...);
  return s;
}

CString ReadSetting(const wchar_t* key, const CString& def) {
  wchar_t buf[260] = {};
  GetPrivateProfileStringW(kSection, key, def.GetString(), buf, 260, g_SettingsIniPath.GetString());
  return CString(buf);
}

void WriteSetting(const wchar_t* key, const CString& value) {
  WritePrivateProfileStringW(kSection, key, value.GetString(), g_SettingsIniPath.GetString());
}

double ToReal(const CString& text) { return std::wcstod(text.GetString(), nullptr); }
long ToInt(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }

// The twelve values of "dPileData", trailing comma included.
CString PileDataText(const V_ClsData_Def_Pile& d) {
  return Fmt(L"%ld,%ld,%f,%f,%f,%ld,%ld,%ld,%ld,%ld,%ld,%ld,", static_cast<long>(d.B), static_cast<long>(d.H), d.F0, d.F1,
             d.F2, static_cast<long>(d.kind), static_cast<long>(d.topd), static_cast<long>(d.w), static_cast<long>(d.r2),
             static_cast<long>(d.toph_u), static_cast<long>(d.toph_m), static_cast<long>(d.toph_b));
}

bool Contains(const CString& text, const wchar_t* part) { return text.Find(part) >= 0; }

// The listing's note of the hidden control whose height the grids' rows take.
void NoteRowReference(UINT idd) {
  ui::NoteControl(idd, kRowReference, L"hidden, holds no value: the grids take their row height from it");
}

// Row height of a dialog's grids: the client height of its hidden reference control.
int ReferenceRowHeight(CWnd* dlg, int id, int less) {
  CWnd* ref = dlg->GetDlgItem(id);
  if (ref == nullptr) return 20;
  CRect r;
  ref->GetClientRect(&r);
  return std::max(r.Height() - less, 1);
}

// A grid caption as shown: the English one under the English interface.
const wchar_t* Caption(const wchar_t* zh) {
  static const std::pair<const wchar_t*, const wchar_t*> kEnglish[] = {
      {L"内容", L"Item"},
      {L"数据", L"Value"},
      {L"序号", L"No."},
      {L"桩类型", L"Pile type"},
      {L"竖向承载力(kN)", L"Vertical capacity(kN)"},
      {L"水平承载力(kN)", L"Horizontal capacity(kN)"},
      {L"抗拔承载力(kN)", L"Uplift capacity(kN)"},
      {L"后注浆", L"Post grouting"},
      {L"预拉力标准值(kN)", L"Characteristic pretension(kN)"},
      {L"直径(mm)", L"Diameter(mm)"},
      {L"容重(kN/m3)", L"Unit weight(kN/m3)"},
      {L"桩直径(mm)", L"Pile diameter(mm)"},
      {L"扩大头直径", L"Bell diameter"},
      {L"扩大头上段长", L"Bell upper length"},
      {L"扩大头中段长", L"Bell middle length"},
      {L"扩大头下段长", L"Bell lower length"},
      {L"右圆半径(mm)", L"Right circle radius(mm)"},
      {L"左圆半径(mm)", L"Left circle radius(mm)"},
      {L"圆心距(mm)", L"Centre distance(mm)"},
      {L"壁厚(mm)", L"Wall thickness(mm)"},
      {L"桩边长(mm)", L"Pile side(mm)"},
      {L"试算桩长(m)  ", L"Trial length(m)  "},
  };
  if (QGetLanguageCode() != 1) return zh;
  for (const auto& [c, e] : kEnglish)
    if (std::wcscmp(c, zh) == 0) return e;
  return zh;
}

void SetReadOnly(CGridCtrl& grid, int row, int col) {
  grid.SetItemState(row, col, grid.GetItemState(row, col) | GVIS_READONLY);
}

}  // namespace

V_Dlg_DefinePile::V_Dlg_DefinePile() : CDialog(kDefineIdd) {
  ui::DialogTemplate t;
  t.id = kDefineIdd;
  const bool en = QGetLanguageCode() == 1;
  t.caption = en ? L"Pile Define" : L"桩定义";
  t.cx = 400, t.cy = 300;
  t.items = {{kPileGrid, ui::CtlKind::Grid, L"", 0},
             {kPileCanvas, ui::CtlKind::Static, L"", 0},
             {kRowReference, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST, true},
             {kGroutLabel, ui::CtlKind::Static, en ? L"Post grouting" : L"是否采用后注浆技术", 0},
             {kGroutList, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kTopLevelEdit, ui::CtlKind::Edit, L"", 0},
             {kPointXEdit, ui::CtlKind::Edit, L"", 0},
             {kPointYEdit, ui::CtlKind::Edit, L"", 0},
             {kPickButton, ui::CtlKind::Button, en ? L"Pick reference point>>" : L"选取参考点>>", 0},
             {kTrialButton, ui::CtlKind::Button, en ? L"Trial" : L"试算", 0},
             {kTrialList, ui::CtlKind::ListCtrl, L"", LVS_REPORT},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
  ui::RegisterDialogTemplate(t);
  NoteRowReference(kDefineIdd);
  ui::NoteControl(kDefineIdd, kTopLevelEdit,
                  L"the pile top level (m) the trial lengths of \"Trial\" are found from; answer it by its number, 3107");
  ui::NoteControl(kDefineIdd, kPointXEdit,
                  L"x (mm) of the reference point whose boreholes the trial reads, set by \"Pick reference point>>\"; "
                  L"answer it by its number, 3001");
  ui::NoteControl(kDefineIdd, kPointYEdit, L"y (mm) of that reference point; answer it by its number, 3061");
  ui::NoteDialog(kDefineIdd, L"first where a command needs a pile definition and the project holds none (" +
                                 std::wstring(kNeedPileDefinition) +
                                 L"); the one defined here is the session's current one, so those commands ask no more; "
                                 L"also from \"Pile define..\" of 3047 and the pile definition list's Add");
}

void V_Dlg_DefinePile::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPileGrid, m_grid);
  DDX_Text(pDX, kTopLevelEdit, m_dTopLevel);
  DDX_Text(pDX, kPointXEdit, m_dX);
  DDX_Text(pDX, kPointYEdit, m_dY);
}

BOOL V_Dlg_DefinePile::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.SetRowCount(2);
  m_grid.SetColumnCount(2);
  m_grid.SetFixedRowCount(1);
  m_grid.SetItemText(0, 0, Caption(L"内容"));
  m_grid.SetItemText(0, 1, Caption(L"数据"));
  m_nRowHeight = ReferenceRowHeight(this, kRowReference, 0);
  CRect client;
  m_grid.GetClientRect(&client);
  m_grid.SetColumnWidth(0, client.Width() / 3);
  m_grid.SetColumnWidth(1, client.Width() - client.Width() / 3);
  auto* grout = static_cast<CComboBox*>(GetDlgItem(kGroutList));
  for (const wchar_t* text : GroutTexts()) grout->AddString(text);
  grout->SetCurSel(m_work.w);
  FillPileGrid();
  SetupPreview();
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kTrialList));
  list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  static const wchar_t* const kColumns[] = {L"试算桩长(m)  ", L"竖向承载力(kN)", L"水平承载力(kN)", L"抗拔承载力(kN)"};
  CRect lr;
  list->GetClientRect(&lr);
  const int width = lr.Width() - 17;  // less a vertical scroll bar
  int all = 0;  // the captions' length, the trailing blanks of the first left out
  for (int c = 0; c < 4; ++c) all += static_cast<int>(CString(Caption(kColumns[c])).TrimRight().GetLength());
  for (int c = 0; c < 4; ++c)
    list->InsertColumn(c, Caption(kColumns[c]), LVCFMT_LEFT, width * static_cast<int>(std::wcslen(Caption(kColumns[c]))) / all);
  const int k = m_work.kind;
  if (k == 1 || k == 5 || k == 6 || k == 8) {
    m_work.w = 0;
    ShowGrouting(false);
  } else {
    grout->SetCurSel(m_work.w);
  }
  return TRUE;
}

void V_Dlg_DefinePile::OnOK() {
  if (!ReadPileGrid()) return;
  if (m_work.kind == 8) {
    m_work.F1 = 0.0;
  } else if (m_work.F1 < 100.0) {
    MessageBoxW(m_hWnd, Say(L"竖向承载力太小，不能小于100，请更改参数!", L"The vertical capacity is too small: it must be at least 100. Change it!"), Say(L"桩定义", L"Pile definition"), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  w3nUniqueID same;
  if (!m_bEditing && FindSameDefinition(kKindPile, &m_work, same, 0) == 1) {
    MessageBoxW(m_hWnd, Fmt(Say(L"该桩和第%ld个定义相同，请更改参数!", L"This pile is the same as definition %ld: change its values!"), GetDefinitionNumber(kKindPile, same)).GetString(),
                Say(L"重复定义", L"Duplicate definition"), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  m_nResult = 1;
  CDialog::OnOK();
}

void V_Dlg_DefinePile::OnPickPoint() {
  CString geology;
  if (GetZivDataPath(geology) == 0) return;
  m_nResult = 2;
  CDialog::OnOK();
}

void V_Dlg_DefinePile::OnTrial() {
  if (!ReadPileGrid()) return;
  CString geology;
  if (GetZivDataPath(geology) == 0) return;
  // A trial at a level or point that is no number is refused, the field named (the edits have no
  // label of their own).
  const bool en = QGetLanguageCode() == 1;
  double top = 0, x = 0, y = 0;
  if (!ReadControlReal(*this, kTopLevelEdit, top, en ? L"Pile top level" : L"桩顶标高") ||
      !ReadControlReal(*this, kPointXEdit, x, en ? L"Point X" : L"参考点 X") ||
      !ReadControlReal(*this, kPointYEdit, y, en ? L"Point Y" : L"参考点 Y"))
    return;
  int concrete = 30, rebar = 3;
  const int row = FindMaterialRow(g_MaterialRows, L"板桩(梁下桩)");
  if (row >= 0) concrete = static_cast<int>(g_MaterialRows[row].nBetonLevel), rebar = g_MaterialRows[row].nSteelLevel;
  const V_ClsData_Def_Pile& d = m_work;
  long size = d.B;
  if (d.kind == 7) {
    if (d.B != 0 && d.H != 0) size = d.B + d.H;
    else if (d.B == 0) size = d.topd + d.H;
    else size = d.topd + d.B;
  }
  // The calculation's input record (read by nothing, kept when no length results).
  const CString input = GetProjectWorkPath() + L"\\cal_xxx1.dat";
  FILE* file = _wfopen(input.GetString(), L"w");
  if (file == nullptr) return;
  const int regional = g_JcPara.istander == 2 || g_JcPara.istander == 3 ? 1 : 0;
  CString lines = Fmt(L"%d\n", 0) + Fmt(L"%s\n", geology.GetString()) + Fmt(L"%d  %d\n", regional, d.kind) +
                  Fmt(L"%ld  %ld  %f  %f  %f %f  %f\n", size, static_cast<long>(d.toph_u), top,
                      static_cast<double>(concrete), static_cast<double>(rebar), x, y);
  std::fputs(CStringA(lines).GetString(), file);
  std::fclose(file);
  ClsCal_Pile_CZL calc;
  calc.AllocTrialTable();
  calc.CalcTrialLengths(d.kind, static_cast<double>(size), static_cast<double>(d.topd), top, concrete, rebar, x, y,
                        d.w);
  std::vector<TrialLengthRow> rows(calc.m_pTrialRows, calc.m_pTrialRows + std::max(calc.m_nTrialRows, 0));
  calc.FreeTrialTable();
  if (rows.empty()) return;
  DeleteFileW(input.GetString());
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kTrialList));
  list->DeleteAllItems();
  auto pair = [](double a, double b) { return Fmt(L"%.2f，\t%.2f", a, b); };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TrialLengthRow& r = rows[i];
    const int item = list->InsertItem(static_cast<int>(i), pair(r.lengthTop, r.lengthBottom).GetString());
    list->SetItemText(item, 1, pair(r.RaTop, r.RaBottom).GetString());
    list->SetItemText(item, 2, pair(r.RhaTop, r.RhaBottom).GetString());
    list->SetItemText(item, 3, pair(r.TuaTop, r.TuaBottom).GetString());
  }
}

void V_Dlg_DefinePile::OnGroutChange() {
  auto* grout = static_cast<CComboBox*>(GetDlgItem(kGroutList));
  CString chosen;
  if (grout->GetCurSel() >= 0) grout->GetLBText(grout->GetCurSel(), chosen);
  const auto texts = GroutTexts();
  for (int i = 0; i < 3; ++i)
    if (chosen == texts[static_cast<std::size_t>(i)]) m_work.w = i;
  grout->SetCurSel(m_work.w);
}

void V_Dlg_DefinePile::OnGridSelChanging(NMHDR* hdr, LRESULT*) {
  auto* nm = reinterpret_cast<NM_GRIDVIEW*>(hdr);
  if (m_grid.GetRowCount() < 2) return;
  m_grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCell));
  if (nm->iRow == 1 && nm->iColumn == 1) {
    m_grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellCombo));
    auto* combo = static_cast<CGridCellCombo*>(m_grid.GetCell(1, 1));
    CStringArray names;
    for (int k = 1; k <= 8; ++k) names.Add(PileTypeName(k));
    combo->SetOptions(names);
    combo->SetStyle(CBS_DROPDOWNLIST);
  }
}

void V_Dlg_DefinePile::OnGridEndEdit(NMHDR*, LRESULT*) {
  if (ReadPileGrid()) m_preview.Repaint();
}

LRESULT V_Dlg_DefinePile::OnKindChosen(WPARAM, LPARAM lParam) {
  auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
  if (info == nullptr || info->item.row < 1) return 0;
  const CString text = info->item.strText;
  m_grid.SetItemText(info->item.row, info->item.col, text.GetString());
  const int kind = V_ClsData_Def_Pile::KindFromName(text.GetString());
  if (kind > 0) m_work.kind = kind;
  m_preview.Repaint();
  const bool noGrout = Contains(text, L"预制方桩") || Contains(text, L"预制砼管桩") || Contains(text, L"钢管桩");
  if (!noGrout && m_work.kind != 8) {
    ShowGrouting(true);
  } else {
    m_work.w = 0;
    ShowGrouting(false);
    if (m_work.kind == 8) m_work.F0 = 0.0;
  }
  m_work.weight = GetPileUnitWeight(m_work.kind);
  FillPileGrid();
  return 0;
}

LRESULT V_Dlg_DefinePile::OnCanvasDraw(WPARAM, LPARAM) {
  m_preview.DrawPile(m_work);
  return 1;
}

std::vector<CString> V_Dlg_DefinePile::GroutTexts() {
  if (QGetLanguageCode() == 1) return {L"No grout", L"Grouting at pile tip", L"Compound grouting"};
  return {L"不注浆", L"仅桩端注浆", L"复式注浆"};
}

void V_Dlg_DefinePile::ShowGrouting(bool show) {
  GetDlgItem(kGroutList)->ShowWindow(show ? SW_SHOW : SW_HIDE);
  GetDlgItem(kGroutLabel)->ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (show) static_cast<CComboBox*>(GetDlgItem(kGroutList))->SetCurSel(m_work.w);
}

void V_Dlg_DefinePile::SetRow(int row, const wchar_t* caption, const CString& value) {
  m_grid.SetItemText(row, 0, Caption(caption));
  m_grid.SetItemText(row, 1, value.GetString());
  m_grid.SetRowHeight(row, m_nRowHeight);
}

void V_Dlg_DefinePile::FillPileGrid() {
  CString name = m_grid.GetRowCount() > 1 ? m_grid.GetItemText(1, 1) : CString();
  if (name.IsEmpty()) name = PileTypeName(m_work.kind);
  const int kind = V_ClsData_Def_Pile::KindFromName(name.GetString());
  const V_ClsData_Def_Pile& d = m_work;
  if (kind == 8) {
    m_grid.SetRowCount(6);
    SetRow(1, L"桩类型", name);
    SetRow(2, L"抗拔承载力(kN)", Fmt(L"%.0f", d.F2));
    SetRow(3, L"预拉力标准值(kN)", Fmt(L"%.0f", d.F0));
    SetRow(4, L"直径(mm)", Fmt(L"%ld", static_cast<long>(d.B)));
    SetRow(5, L"容重(kN/m3)", Fmt(L"%.1f", d.weight));
  } else {
    std::vector<std::pair<const wchar_t*, int>> sizes;
    if (Contains(name, L"干作业钻(挖)孔桩"))
      sizes = {{L"桩直径(mm)", d.B}, {L"扩大头直径", d.topd}, {L"扩大头上段长", d.toph_u},
               {L"扩大头中段长", d.toph_m}, {L"扩大头下段长", d.toph_b}};
    else if (Contains(name, L"双圆桩"))
      sizes = {{L"右圆半径(mm)", d.B}, {L"左圆半径(mm)", d.H}, {L"圆心距(mm)", d.topd}};
    else if (Contains(name, L"钢管桩") || Contains(name, L"预制砼管桩"))
      sizes = {{L"桩直径(mm)", d.B}, {L"壁厚(mm)", d.topd}};
    else if (Contains(name, L"预制方桩"))
      sizes = {{L"桩边长(mm)", d.B}};
    else
      sizes = {{L"桩直径(mm)", d.B}};
    const int n = static_cast<int>(sizes.size());
    m_grid.SetRowCount(n + 6);
    SetRow(1, L"桩类型", name);
    SetRow(2, L"竖向承载力(kN)", Fmt(L"%.0f", d.F1));
    SetRow(3, L"水平承载力(kN)", Fmt(L"%.0f", d.F0));
    SetRow(4, L"抗拔承载力(kN)", Fmt(L"%.0f", d.F2));
    for (int i = 0; i < n; ++i) SetRow(5 + i, sizes[static_cast<std::size_t>(i)].first, Fmt(L"%d", sizes[static_cast<std::size_t>(i)].second));
    SetRow(5 + n, L"容重(kN/m3)", Fmt(L"%.1f", d.weight));
  }
  for (int r = 0; r < m_grid.GetRowCount(); ++r) SetReadOnly(m_grid, r, 0);
  m_grid.Invalidate();
  m_grid.UpdateWindow();
}

bool V_Dlg_DefinePile::ReadPileGrid() {
  const CString name = m_grid.GetItemText(1, 1);
  const int kind = V_ClsData_Def_Pile::KindFromName(name.GetString());
  if (kind < 0) {
    MessageBoxW(m_hWnd, Say(L"没有这种类型!", L"There is no such kind!"), Say(L"桩定义", L"Pile definition"), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // Physical bounds of every row: capacities 0 to 1e6 kN, the pile's size (its first size row) above
  // 0, the other sizes not below 0, up to 10 m; the unit weight above 0 up to 100 kN/m³.
  const int last = m_grid.GetRowCount() - 1;
  for (int row = 2; row <= last; ++row) {
    const CString caption = m_grid.GetItemText(row, 0);
    const bool capacity = caption.Find(L"(kN)") >= 0;
    const bool weight = row == last;
    const double lo = capacity ? 0.0 : weight ? 1e-3 : row == (kind == 8 ? 4 : 5) ? 1.0 : 0.0;
    const double hi = capacity ? 1e6 : weight ? 100.0 : 10000.0;
    if (!CheckFieldText(this, caption.GetString(), m_grid.GetItemText(row, 1).GetString(), lo, hi)) return false;
  }
  V_ClsData_Def_Pile& d = m_work;
  auto real = [&](int row) { return ToReal(m_grid.GetItemText(row, 1)); };
  auto whole = [&](int row) { return static_cast<std::int32_t>(ToInt(m_grid.GetItemText(row, 1))); };
  d.kind = kind;
  if (kind == 8) {
    d.F2 = real(2), d.F0 = real(3), d.B = whole(4), d.weight = real(5);
    return true;
  }
  d.F1 = real(2), d.F0 = real(3), d.F2 = real(4);
  if (d.w == 1 || d.w == 2) d.kind = -kind;
  if (kind == 1) {
    d.B = whole(5), d.weight = real(6);
  } else if (kind == 5 || kind == 6) {
    d.B = whole(5), d.topd = whole(6), d.weight = real(7);
  } else if (kind == 7) {
    d.B = whole(5), d.H = whole(6), d.topd = whole(7), d.weight = real(8);
  } else {
    d.B = whole(5);
    if (Contains(name, L"干作业钻(挖)孔桩")) {
      d.topd = whole(6), d.toph_u = whole(7), d.toph_m = whole(8), d.toph_b = whole(9);
      d.weight = real(10);
    } else {
      d.weight = real(6);
    }
  }
  return true;
}

void V_Dlg_DefinePile::SetupPreview() {
  m_preview.Attach(this, kPileCanvas, 124, 132);
  int w = 0, h = 0;
  m_preview.GetClientSize(w, h);
  const bool twin = Contains(m_grid.GetItemText(1, 1), L"双圆桩");
  const double s = twin ? 2.0 * std::max(m_work.B, m_work.H) : m_work.B;
  const double width = 2.0 * s, height = w > 0 ? width * h / w : width;
  m_preview.Setup(static_cast<int>(w * 0.5), static_cast<int>(h * -0.5), width, height, 0, false, false,
                  zorPoint3D(width / 2, height / 2, 0));
  m_preview.Repaint();
}

CListCtrl* V_Dlg_DefinePile::GetTrialList() { return static_cast<CListCtrl*>(GetDlgItem(kTrialList)); }

BEGIN_MESSAGE_MAP(V_Dlg_DefinePile, CDialog)
  ON_BN_CLICKED(kPickButton, &V_Dlg_DefinePile::OnPickPoint)
  ON_BN_CLICKED(kTrialButton, &V_Dlg_DefinePile::OnTrial)
  ON_CBN_SELCHANGE(kGroutList, &V_Dlg_DefinePile::OnGroutChange)
  ON_NOTIFY(GVN_SELCHANGING, kPileGrid, &V_Dlg_DefinePile::OnGridSelChanging)
  ON_NOTIFY(GVN_ENDLABELEDIT, kPileGrid, &V_Dlg_DefinePile::OnGridEndEdit)
  ON_MESSAGE(WM_GRID_COMBOSELECT, &V_Dlg_DefinePile::OnKindChosen)
  ON_MESSAGE(kCanvasDrawMessage, &V_Dlg_DefinePile::OnCanvasDraw)
END_MESSAGE_MAP()

namespace {

}  // namespace

V_Dlg_SelStyleOfPile::V_Dlg_SelStyleOfPile() : CDialog(kSelectIdd) {
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = kSelectIdd;
  t.caption = en ? L"Selection of pile types" : L"选择桩类型";
  t.cx = 419, t.cy = 318;
  t.items = {{IDC_STATIC, ui::CtlKind::Static, en ? L"Pile table:" : L"桩表：", 0},
             {kSelectTable, ui::CtlKind::Grid, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile Preview:" : L"桩预览图：", 0},
             {kSelectCanvas, ui::CtlKind::Static, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile details:" : L"桩详情表：", 0},
             {kSelectDetails, ui::CtlKind::Grid, L"", 0},
             {kRowReference, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST, true},
             {kDefineButton, ui::CtlKind::Button, en ? L"Pile define.." : L"桩定义..", 0},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
  ui::RegisterDialogTemplate(t);
  NoteRowReference(kSelectIdd);
  ui::NoteDialog(kSelectIdd, L"first where a command needs a pile definition and the project holds some but none is the "
                             L"session's current one, as on a saved project just read (" +
                                 std::wstring(kNeedPileDefinition) +
                                 L"); not once one was defined in 3007 or chosen here in the session; dravo_calpilenums "
                                 L"always asks (it clears the current one)");
}

void V_Dlg_SelStyleOfPile::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kSelectTable, m_table);
  DDX_Control(pDX, kSelectDetails, m_details);
}

BOOL V_Dlg_SelStyleOfPile::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nResult = 0;
  m_preview.Attach(this, kSelectCanvas, 124, 132);
  const int rowHeight = ReferenceRowHeight(this, kRowReference, 4);
  for (CGridCtrl* g : {&m_details, &m_table}) {
    g->GetDefaultCell(FALSE, FALSE)->SetBackClr(RGB(255, 255, 255));
    g->SetBkColor(RGB(255, 255, 255));
    g->SetCompareFunction(CGridCtrl::pfnCellNumericCompare);
  }
  m_details.EnableWindow(FALSE);
  const w3nDbGroup* group = GetDefinitionGroup(kKindPile);
  const int count = group != nullptr ? group->GetCount() : 0;
  m_table.SetRowCount(count + 1);
  m_table.SetColumnCount(6);
  m_table.SetFixedRowCount(1);
  static const wchar_t* const kCaptions[] = {L"序号", L"桩类型", L"竖向承载力(kN)", L"水平承载力(kN)", L"抗拔承载力(kN)", L"后注浆"};
  for (int c = 0; c < 6; ++c) m_table.SetItemText(0, c, Caption(kCaptions[c]));
  CRect client;
  m_table.GetClientRect(&client);
  const int W = client.Width() - 17;
  m_table.SetColumnWidth(0, W / 10);
  m_table.SetColumnWidth(1, 8 * W / 30);
  for (int c = 2; c < 6; ++c) m_table.SetColumnWidth(c, 5 * W / 30);
  for (int r = 0; r <= count; ++r) m_table.SetRowHeight(r, rowHeight);
  int preselected = -1;
  for (int e = 1; e <= count; ++e) {
    const w3nUniqueID id = (*group)[e - 1];
    const auto* d = BlockAs<V_ClsData_Def_Pile>(id);
    m_table.SetItemText(e, 0, Fmt(L"%d", e).GetString());
    m_table.SetItemData(e, 0, reinterpret_cast<LPARAM>(d));
    if (d != nullptr) {
      m_table.SetItemText(e, 1, PileTypeName(d->kind).GetString());
      m_table.SetItemText(e, 2, Fmt(L"%.0f", d->F1).GetString());
      m_table.SetItemText(e, 3, Fmt(L"%.0f", d->F0).GetString());
      m_table.SetItemText(e, 4, Fmt(L"%.0f", d->F2).GetString());
      m_table.SetItemText(e, 5, d->kind < 0 ? Say(L"是", L"Yes") : Say(L"否", L"No"));
    }
    for (int c = 0; c < 6; ++c) SetReadOnly(m_table, e, c);
    if (!m_idPile.IsErr() && id == m_idPile) preselected = e;
  }
  m_details.SetRowHeight(0, rowHeight);
  m_nRowHeight = rowHeight;
  if (preselected > 0) {
    m_table.SetSelectedRange(preselected, 0, preselected, 5);
    ShowDetails(preselected);
    PreparePreview(preselected);
  }
  GetDlgItem(kDefineButton)->ShowWindow(m_bShowDefine ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void V_Dlg_SelStyleOfPile::OnOK() {
  const CCellRange range = m_table.GetSelectedCellRange();
  if (!range.IsValid() || range.GetMinRow() < 1) {
    MessageBoxW(m_hWnd, Say(L"请选择一种桩类型！", L"Choose a pile kind!"), Say(L"选桩类型", L"Pile kind"),
                MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Choose(range.GetMinRow());
}

void V_Dlg_SelStyleOfPile::OnDefine() {
  m_nResult = 2;
  CDialog::OnOK();
}

void V_Dlg_SelStyleOfPile::OnDoubleClick(NMHDR* hdr, LRESULT*) {
  auto* nm = reinterpret_cast<NM_GRIDVIEW*>(hdr);
  if (nm->iRow >= 1) Choose(nm->iRow);
}

void V_Dlg_SelStyleOfPile::OnRowChanged(NMHDR* hdr, LRESULT*) {
  auto* nm = reinterpret_cast<NM_GRIDVIEW*>(hdr);
  if (nm->iRow < 1) return;
  const int row = nm->iRow;
  ShowDetails(row);
  PreparePreview(row);
  m_table.SetSelectedRange(row, 0, row, 5);
}

LRESULT V_Dlg_SelStyleOfPile::OnCanvasDraw(WPARAM, LPARAM) {
  const CCellRange range = m_table.GetSelectedCellRange();
  if (range.IsValid() && range.GetMinRow() >= 1)
    if (const auto* d = RowDefinition(range.GetMinRow())) m_preview.DrawPile(*d);
  return 1;
}

const V_ClsData_Def_Pile* V_Dlg_SelStyleOfPile::RowDefinition(int row) const {
  if (row < 1 || row >= m_table.GetRowCount()) return nullptr;
  return reinterpret_cast<const V_ClsData_Def_Pile*>(m_table.GetItemData(row, 0));
}

void V_Dlg_SelStyleOfPile::Choose(int row) {
  const V_ClsData_Def_Pile* d = RowDefinition(row);
  if (d == nullptr) return;
  if (m_bNoAnchor && d->kind == 8) {
    MessageBoxW(
        m_hWnd,
        Fmt(Say(L"当前操作不能选择%s！", L"This operation cannot choose %s!"), PileTypeName(8).GetString()).GetString(),
        Say(L"选桩类型", L"Pile kind"), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  m_idPile = d->Getid();
  m_nRow = row;
  m_nResult = 1;
  CDialog::OnOK();
}

void V_Dlg_SelStyleOfPile::ShowDetails(int row) {
  const V_ClsData_Def_Pile* d = RowDefinition(row);
  if (d == nullptr) return;
  const CString name = m_table.GetItemText(row, 1);
  std::vector<std::pair<const wchar_t*, int>> sizes;
  if (Contains(name, L"预制方桩")) {
    sizes = {{L"桩边长(mm)", d->B}};
  } else if (Contains(name, L"钢管桩") || Contains(name, L"预制砼管桩")) {
    sizes = {{L"桩直径(mm)", d->B}, {L"壁厚(mm)", d->topd}};
  } else if (Contains(name, L"双圆桩")) {
    sizes = {{L"右圆半径(mm)", d->B}, {L"左圆半径(mm)", d->H}, {L"圆心距(mm)", d->topd}};
  } else {
    sizes = {{L"桩直径(mm)", d->B}};
    if (Contains(name, L"干作业钻(挖)孔桩"))
      sizes.insert(sizes.end(), {{L"扩大头直径", d->topd}, {L"扩大头上段长", d->toph_u},
                                 {L"扩大头中段长", d->toph_m}, {L"扩大头下段长", d->toph_b}});
  }
  m_details.SetColumnCount(2);
  m_details.SetRowCount(static_cast<int>(sizes.size()) + 1);
  m_details.SetFixedRowCount(1);
  m_details.SetItemText(0, 0, Caption(L"内容"));
  m_details.SetItemText(0, 1, Caption(L"数据"));
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    m_details.SetItemText(r, 0, Caption(sizes[i].first));
    m_details.SetItemText(r, 1, Fmt(L"%d", sizes[i].second).GetString());
    SetReadOnly(m_details, r, 0);
    SetReadOnly(m_details, r, 1);
    m_details.SetRowHeight(r, m_nRowHeight);
  }
  CRect client;
  m_details.GetClientRect(&client);
  m_details.SetColumnWidth(0, client.Width() * 3 / 4);
  m_details.SetColumnWidth(1, client.Width() / 4);
}

void V_Dlg_SelStyleOfPile::PreparePreview(int row) {
  const V_ClsData_Def_Pile* d = RowDefinition(row);
  if (d == nullptr) return;
  const double s = (d->kind == 7 || d->kind == -7) ? 2.0 * std::max(d->B, d->H) : d->B;
  int w = 0, h = 0;
  m_preview.GetClientSize(w, h);
  const double width = 2.0 * s, height = w > 0 ? width * h / w : width;
  m_preview.Setup(static_cast<int>(w * 0.5), static_cast<int>(h * -0.5), width, height, 0, false, false,
                  zorPoint3D(width / 2, height / 2, 0));
  m_preview.Repaint();
}

BEGIN_MESSAGE_MAP(V_Dlg_SelStyleOfPile, CDialog)
  ON_BN_CLICKED(kDefineButton, &V_Dlg_SelStyleOfPile::OnDefine)
  ON_NOTIFY(NM_DBLCLK, kSelectTable, &V_Dlg_SelStyleOfPile::OnDoubleClick)
  ON_NOTIFY(GVN_SELCHANGED, kSelectTable, &V_Dlg_SelStyleOfPile::OnRowChanged)
  ON_MESSAGE(kCanvasDrawMessage, &V_Dlg_SelStyleOfPile::OnCanvasDraw)
END_MESSAGE_MAP()


int SelectPileDefinition(w3nUniqueID& id, int& index, int showDefine, int noAnchor) {
  V_Dlg_SelStyleOfPile dlg;
  dlg.m_bNoAnchor = noAnchor;
  dlg.m_bShowDefine = showDefine;
  dlg.m_idPile = id;
  INT_PTR result = dlg.DoModal();
  while (result == IDOK && dlg.m_nResult == 2) {
    const w3nUniqueID created = CreatePileDefinition();
    if (!created.IsErr()) dlg.m_idPile = created;
    result = dlg.DoModal();
    if (result != IDOK) return 0;
  }
  if (result == IDOK && dlg.m_nResult == 1) {
    id = dlg.m_idPile;
    index = dlg.m_nRow - 1;
    return 1;
  }
  return 0;
}

w3nUniqueID CreatePileDefinition() {
  std::unique_ptr<V_ClsData_Def_Pile> def(new V_ClsData_Def_Pile);
  if (ShowDefinePileDlg(def.get(), 0) != 1) return w3nUniqueID::ERR;
  BeginEditEntityNested();
  const w3nUniqueID added = Db()->AddBlock(def.release());
  GetDefinitionGroup(kKindPile, true)->Append(added);
  EndEditEntityNested();
  return added;
}

V_ClsData_Def_Pile* GetPileDefinitionByRow(int row) {
  const w3nDbGroup* group = GetDefinitionGroup(kKindPile);
  if (group == nullptr || row < 1 || row > group->GetCount()) return nullptr;
  return BlockAs<V_ClsData_Def_Pile>((*group)[row - 1]);
}

int RunDefinePileDlg(V_ClsData_Def_Pile* def, int editing, double x, double y, int usePoint) {
  if (def == nullptr) return 0;
  V_Dlg_DefinePile dlg;
  if (!editing) {
    double z = 0.0;
    if (const w3nDbGroup* nodes = GetMemberGroup(kKindNode); nodes != nullptr && nodes->GetCount() > 0) {
      double nx = 0, ny = 0, nz = 0;
      GetNodePosition((*nodes)[0], nx, ny, nz, 0);
      z = nz / 1000.0;
    }
    dlg.m_dTopLevel = ToReal(ReadSetting(L"dPileToBG", Fmt(L"%.2f", z)));
    std::wstring data = ReadSetting(L"dPileData", PileDataText(*def)).GetString();
    auto field = [&](int i) { return CString(GetSubStringByIndex(data, i, L',').c_str()); };
    def->B = ToInt(field(0)), def->H = ToInt(field(1));
    def->F0 = ToReal(field(2)), def->F1 = ToReal(field(3)), def->F2 = ToReal(field(4));
    def->kind = ToInt(field(5)), def->topd = ToInt(field(6)), def->w = ToInt(field(7)), def->r2 = ToInt(field(8));
    def->toph_u = ToInt(field(9)), def->toph_m = ToInt(field(10)), def->toph_b = ToInt(field(11));
    def->weight = ToReal(ReadSetting(L"dPileWeight", Fmt(L"%lf", GetPileUnitWeight(def->kind))));
  }
  dlg.m_work.CopyValues(*def);
  dlg.m_bEditing = editing;
  if (usePoint) {
    dlg.m_dX = ToReal(Fmt(L"%.2f", x));
    dlg.m_dY = ToReal(Fmt(L"%.2f", y));
  } else {
    std::wstring xy = ReadSetting(L"XY", Fmt(L"%.2f,%.2f", 0.0, 0.0)).GetString();
    dlg.m_dX = ToReal(CString(GetSubStringByIndex(xy, 0, L',').c_str()));
    dlg.m_dY = ToReal(CString(GetSubStringByIndex(xy, 1, L',').c_str()));
  }
  if (dlg.DoModal() != IDOK || dlg.m_nResult == 0) return 0;
  def->CopyValues(dlg.m_work);
  WriteSetting(L"dPileToBG", Fmt(L"%lf", dlg.m_dTopLevel));
  WriteSetting(L"dPileData", PileDataText(*def));
  WriteSetting(L"dPileWeight", Fmt(L"%lf", def->weight));
  WriteSetting(L"XY", Fmt(L"%.2f,%.2f", dlg.m_dX, dlg.m_dY));
  return dlg.m_nResult;
}

int ShowDefinePileDlg(V_ClsData_Def_Pile* def, int editing) {
  int result = RunDefinePileDlg(def, editing, 0.0, 0.0, 0);
  while (result == 2) {
    ShowBoreholePoints();
    zorPoint2D point;
    const int picked = GetPointOrKey(point, Say(L"请选择参考点,左键选择，右键退出!",
                                                L"Pick the reference point: left click picks, right click quits!"));
    w3nInterfaceMgr::ClearTempData();
    if (picked != 1) return 2;
    result = RunDefinePileDlg(def, editing, point.x / 1000.0, point.y / 1000.0, 1);
  }
  return result;
}
