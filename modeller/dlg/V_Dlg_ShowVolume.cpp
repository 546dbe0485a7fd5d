/*
 * Runs a modal dialog with nine member-kind switches and writes a text report of concrete
 * quantities. ShowVolumeDialog loads the stored switches, shows the dialog and, on OK, returns and
 * stores them. The report button leads through WriteVolumeReport to VolumeReportText, which walks
 * the host's member groups and does not look at the switches, so ticking a box does not change the
 * report. The report's tables are appended to the text of one shared Table, whose grade columns
 * and sums must be set up before the first volume row is written.
 */
#include "dlg/V_Dlg_ShowVolume.h"

#include "common/ReportFile.h"
#include "common/ReportText.h"
#include "data/CalParaRecords.h"
#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/DlgTextValues.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "hostapi/VezaHost.h"
#include "session/ModuleState.h"
#include "session/ModellerGlobals.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace {

constexpr const wchar_t* kSection = L"ShowVol";
constexpr const wchar_t* kKey = L"data";
constexpr const wchar_t* kDefault = L"1,1,1,1,1,1,1,1,1";
// Compared with the magnitude of a pile's kind. Such piles still count in the rows of the main
// table but add no concrete volume, and the pile tables leave them out.
constexpr int kSteelPipePile = 6;

void RegisterTemplate() {
  using ui::CtlKind;
  using D = V_Dlg_ShowVolume;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.caption = en ? L"Engineering quantity display settings" : L"工程量显示设置";
  t.cx = 190;
  t.cy = 130;
  const wchar_t* const cn[9] = {L"独基", L"地基梁", L"筏板", L"承台", L"非承台桩", L"柱(下探)", L"拉梁", L"条基", L"墙(下探)"};
  const wchar_t* const us[9] = {L"single", L"beam base", L"raft",        L"cap",   L"non-cap pile",
                                L"Col (dropping)", L"link beam", L"strip", L"wall (dropping)"};
  t.items.push_back({IDC_STATIC, CtlKind::Button, en ? L"Member types" : L"构件类型", BS_GROUPBOX, false, 7, 7, 176, 62});
  // Lays the boxes out three to a row: i = 5 gives x = 14 + 2 * 56 = 126 and y = 20 + 1 * 15 = 35.
  // The captions must keep the order of kBoxes, which is also the order of the switches.
  for (int i = 0; i < 9; ++i)
    t.items.push_back({D::kBoxes[i], CtlKind::Button, en ? us[i] : cn[i], BS_AUTOCHECKBOX, false, 14 + (i % 3) * 56,
                       20 + (i / 3) * 15, 54, 10});
  t.items.push_back({IDC_STATIC, CtlKind::Static, en ? L"Unit: m3" : L"显示单位：立方米(m3)", 0, false, 7, 74, 120, 10});
  t.items.push_back({D::kSelectAll, CtlKind::Button, en ? L"All" : L"全选", BS_PUSHBUTTON, false, 7, 90, 40, 14});
  t.items.push_back({D::kInvert, CtlKind::Button, en ? L"Reverse" : L"反选", BS_PUSHBUTTON, false, 50, 90, 40, 14});
  t.items.push_back({D::kReport, CtlKind::Button, en ? L"Statistics text" : L"统计文本", BS_PUSHBUTTON, false, 93, 90, 50, 14});
  t.items.push_back({IDOK, CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON, false, 93, 110, 42, 14});
  t.items.push_back({IDCANCEL, CtlKind::Button, en ? L"Cancel" : L"取消", BS_PUSHBUTTON, false, 141, 110, 42, 14});
  ui::RegisterDialogTemplate(t);
}

// The "%.1f" text of a value and the value it shows.
std::string OneDecimal(double v, double* shown = nullptr) {
  std::string t = ReportFormat("%.1f", v);
  if (shown != nullptr) *shown = std::strtod(t.c_str(), nullptr);
  return t;
}

// Concrete grade of a row of the member material table by its kind name; 0 for none.
int GradeOf(const wchar_t* name) {
  const int row = FindMaterialRow(g_MaterialRows, name);
  return row >= 0 ? static_cast<int>(g_MaterialRows[row].nBetonLevel) : 0;
}

// The first pile's definition stands for all piles of the cap: callers multiply its section area
// by the cap's pile count. Null when the cap has no definition or no piles.
const V_ClsData_Def_Pile* FirstPileDef(const V_qelAppDais& cap) {
  const V_ClsData_Def_Dais* def = cap.GetDef();
  if (def == nullptr || def->GetPileCount() == 0) return nullptr;
  return BlockAs<V_ClsData_Def_Pile>(def->GetFirstPile()->idDef);
}

int CapPileCount(const V_qelAppDais& cap) {
  const V_ClsData_Def_Dais* def = cap.GetDef();
  return def != nullptr ? def->GetPileCount() : 0;
}

// Volume and count of a member kind's row; false when its group does not exist.
bool SumKind(int kind, double& volume, int& count) {
  volume = 0.0;
  count = 0;
  // Kind 3 stands for the piles in caps, which are reached through the cap group; column
  // extensions are looked up in the pier group. Other kinds are used as the group's kind directly.
  const w3nDbGroup* group = GetGroupByKind(kind == 3 ? kKindDais : kind == kKindColumn ? kKindPier : kind, 0);
  if (group == nullptr) return false;
  for (const w3nUniqueID& id : group->Members()) {
    if (kind == 3) {
      const auto* cap = BlockAs<V_qelAppDais>(id);
      if (cap == nullptr) continue;
      const int n = CapPileCount(*cap);
      // Counts piles, not caps: two caps of four piles give 8. It comes before the type test, so
      // steel pipe piles are counted too.
      count += n;
      const V_ClsData_Def_Pile* pile = FirstPileDef(*cap);
      // Volume is count * section area * length: 4 piles of 0.2 m² and 10 m give 8 m³.
      if (pile != nullptr && std::abs(pile->kind) != kSteelPipePile)
        volume += n * pile->GetSectionArea() * cap->rec.idaispilelen;
    } else if (kind == kKindRaft) {
      const auto* raft = BlockAs<V_qelAppRaft>(id);
      if (raft == nullptr) continue;
      const int type = raft->rec.GetRegionType();
      // Rafts of other region types are left out of both the count and the volume.
      if (type != 0 && type != 1) continue;
      // The result of GetDefArea goes into the sum as a volume, here and for the other kinds that
      // call it.
      volume += raft->GetDefArea();
      ++count;
    } else if (kind == kKindPile) {
      const auto* pile = BlockAs<V_qelAppPile>(id);
      if (pile == nullptr) continue;
      ++count;
      const V_ClsData_Def_Pile* def = pile->GetDef();
      if (def != nullptr && std::abs(def->kind) != kSteelPipePile) volume += pile->GetDefArea();
    } else if (kind == kKindColumn) {
      const auto* column = BlockAs<V_qelAppColumn>(id);
      if (column == nullptr) continue;
      ++count;
      volume += column->GetDefArea();
      // The pier's share is added on top of the column's own volume, and only when the column
      // refers to a pier.
      if (const V_ClsData_Def_ZD* pier = column->GetRefEntity()) volume += column->PierVolume(*pier);
    } else {
      const auto* member = BlockAs<v_AppEntityBase>(id);
      if (member == nullptr) continue;
      ++count;
      volume += member->GetDefArea();
    }
  }
  return true;
}

struct Table {
  int nameWidth, countWidth, valueWidth;
  std::vector<int> grades;  // the grade columns; the column "其它" follows
  // Has one entry more than grades; the last one belongs to "其它". Both vectors share the same
  // index.
  std::vector<double> sums;
  std::string text;
  void Separator() { text += "*" + std::string(96, '-') + "*\n"; }
};

void WriteVolumeRow(Table& t, int kind, const char* name, const wchar_t* materialName) {
  double volume = 0.0;
  int count = 0;
  // A kind without volume gets no row, even if it has members, for example when all cap piles are
  // steel pipe. The negated comparison also drops a volume that is not a number.
  if (!SumKind(kind, volume, count) || !(volume > 0.0)) return;
  // Rows without a material name, the column and wall extensions, get grade 0 and so end up under
  // "其它".
  const int grade = materialName != nullptr ? GradeOf(materialName) : 0;
  // Starts one past the last grade and moves only on a match. With grades 25, 30, 35, a member of
  // grade 30 gets column 1, while grade 0 or an unlisted grade stays at 3.
  std::size_t column = t.grades.size();  // "其它"
  for (std::size_t i = 0; i < t.grades.size(); ++i)
    if (grade != 0 && t.grades[i] == grade) column = i;
  t.text += PadRight(name, t.nameWidth) + PadRight(ReportFormat("%d", count), t.countWidth);
  // Fills the cells to the left with blanks so that the value lands under its grade's heading.
  for (std::size_t i = 0; i < column; ++i) t.text += PadRight(" ", t.valueWidth);
  double shown = 0.0;
  t.text += PadRight(OneDecimal(volume, &shown), t.valueWidth) + "\n";
  // Adds the rounded value that was printed, so the column totals agree with the rows: two rows of
  // 1.04 print as 1.0 each and total 2.0, not 2.1.
  t.sums[column] += shown;
}

void WriteVolumeTable(Table& t) {
  t.text += PadRight("构件类型", t.nameWidth) + PadRight("个数", t.countWidth) + PadRight("混凝土", t.valueWidth) + "\n";
  // The grades must be collected first: their number sets the size of the sums below, and
  // WriteVolumeRow indexes both.
  CollectConcreteGrades(g_MaterialRows, t.grades);
  t.sums.assign(t.grades.size() + 1, 0.0);
  t.text += PadRight(" ", t.nameWidth + t.countWidth);
  for (int g : t.grades) t.text += PadRight(ReportFormat("C%d", g), t.valueWidth);
  t.text += "其它\n";
  t.Separator();
  // In these calls the narrow text is the printed label and the wide text the key into the
  // material table, so the wide one has to match the kind name used there.
  WriteVolumeRow(t, kKindDJ, "独基", L"独基");
  WriteVolumeRow(t, kKindDais, "承台", L"承台");
  WriteVolumeRow(t, 3, "承台桩", L"承台桩");
  WriteVolumeRow(t, kKindFBeam, "地基梁", L"地基梁");
  WriteVolumeRow(t, kKindRaft, "筏板(防水板)", L"筏板(防水板)");
  WriteVolumeRow(t, kKindPile, "板桩(梁下桩)", L"板桩(梁下桩)");
  WriteVolumeRow(t, kKindLL, "拉梁", L"拉梁");
  WriteVolumeRow(t, kKindTJ, "条基", L"条基");
  WriteVolumeRow(t, kKindColumn, "下探柱", nullptr);
  WriteVolumeRow(t, kKindWall, "下探墙", nullptr);
  t.Separator();
  t.text += PadRight("合计：", t.nameWidth) + PadRight(" ", t.countWidth);
  double total = 0.0;
  for (double s : t.sums) {
    t.text += PadRight(OneDecimal(s), t.valueWidth);
    // The sums are made of one-decimal values already, so the grand total agrees with the printed
    // column totals.
    total += s;
  }
  t.text += ReportFormat("\n总合计：      %.1f\n\n", total);
}

void WritePileVolumeTable(Table& t, int kind) {
  // Borrows only the widths and the text of the table, not its grades and sums. The pile length
  // takes the count column's width, and the remaining cells take the value width.
  t.text += PadRight("桩类型", t.nameWidth) + PadRight(kind == 3 ? "桩长(m)" : "桩长", t.countWidth) +
            PadRight("个数", t.valueWidth) + PadRight("工程量", t.valueWidth) + PadRight("混凝土", t.valueWidth) + "\n";
  t.Separator();
  // One grade serves every row, because it belongs to the member kind and not to the pile type.
  const int grade = GradeOf(kind == 3 ? L"承台桩" : L"板桩(梁下桩)");
  int count = 0;
  double volume = 0.0;
  for (const PileVolumeGroup& g : CollectPileVolumes(kind)) {
    t.text += PadRight(ReportText(PileTypeName(g.type)), t.nameWidth) +
              PadRight(ReportFormat("%.2f", g.length), t.countWidth) + PadRight(ReportFormat("%d", g.count), t.valueWidth) +
              PadRight(OneDecimal(g.volume), t.valueWidth) + PadRight(ReportFormat("C%d", grade), t.valueWidth) + "\n";
    count += g.count;
    // Adds the unrounded volumes, unlike the main table: two groups of 1.04 print as 1.0 each and
    // total 2.1.
    volume += g.volume;
  }
  t.Separator();
  t.text += PadRight("合计：", t.nameWidth) + PadRight(" ", t.countWidth) + PadRight(ReportFormat("%d", count), t.valueWidth) +
            PadRight(OneDecimal(volume), t.valueWidth) + "\n\n";
}

bool GroupHasMembers(int kind) {
  const w3nDbGroup* g = GetGroupByKind(kind, 0);
  return g != nullptr && !g->Members().empty();
}

}  // namespace

void ParseVolumeSwitches(const CString& value, int switches[9]) {
  std::wstring rest = value.GetString();
  for (int i = 0; i < 9; ++i) {
    const std::size_t comma = rest.find(L',');
    const std::wstring entry = comma == std::wstring::npos ? rest : rest.substr(0, comma);
    switches[i] = static_cast<int>(std::wcstol(entry.c_str(), nullptr, 10));
    // After the last comma nothing more is cut off, so the remaining text is read again for the
    // other switches: "0,1" gives 0 followed by eight times 1. An empty value gives nine zeros,
    // and fields beyond the ninth are ignored.
    if (comma != std::wstring::npos) rest.erase(0, comma + 1);
  }
}

void AddPileVolume(std::vector<PileVolumeGroup>& groups, int type, double length, int count, double volume) {
  // Expects the magnitude of the type; the callers pass std::abs of the kind, since a negative
  // code would slip past this test.
  if (type == kSteelPipePile) return;
  PileVolumeGroup* group = nullptr;
  for (PileVolumeGroup& g : groups)
    if (g.type == type && std::fabs(g.length - length) < 0.1) {
      group = &g;
      break;
    }
  if (group == nullptr) {
    groups.push_back({type, length, 0.0, 0});
    // The pointer is taken after push_back, which may move the elements; the vector does not grow
    // again while it is in use.
    group = &groups.back();
  }
  // The next pile is compared with this newest length, so the result depends on the order: 10.00,
  // 10.08, 10.16 form one group shown as 10.16, while 10.00 followed directly by 10.16 starts a
  // second group.
  group->length = length;
  group->volume += volume;
  group->count += count;
}

std::vector<PileVolumeGroup> CollectPileVolumes(int kind) {
  std::vector<PileVolumeGroup> groups;
  const w3nDbGroup* group = GetGroupByKind(kind == 3 ? kKindDais : kKindPile, 0);
  if (group == nullptr) return groups;
  for (const w3nUniqueID& id : group->Members()) {
    if (kind == 3) {
      const auto* cap = BlockAs<V_qelAppDais>(id);
      const V_ClsData_Def_Pile* pile = cap != nullptr ? FirstPileDef(*cap) : nullptr;
      // A missing cap also leaves pile null, so this test is what allows cap to be dereferenced
      // below.
      if (pile == nullptr) continue;
      const int n = CapPileCount(*cap);
      const double length = cap->rec.idaispilelen;
      // A cap enters as one addition of n piles, with the same volume formula as in SumKind.
      AddPileVolume(groups, std::abs(pile->kind), length, n, n * pile->GetSectionArea() * length);
    } else {
      const auto* pile = BlockAs<V_qelAppPile>(id);
      const V_ClsData_Def_Pile* def = pile != nullptr ? pile->GetDef() : nullptr;
      if (def == nullptr) continue;
      AddPileVolume(groups, std::abs(def->kind), pile->rec.dLength, 1, pile->GetDefArea());
    }
  }
  return groups;
}

std::string VolumeReportText(int nameWidth, int countWidth, int valueWidth) {
  // The values follow the declaration order of Table's members: three widths, empty grades, empty
  // sums, then the title as the first text.
  Table t{nameWidth, countWidth, valueWidth, {}, {}, "\t\t基础工程量统计(单位：M^3)\n"};
  WriteVolumeTable(t);
  // The heading depends on the caps, not on their piles: caps without piles still give a table,
  // with zero totals.
  if (GroupHasMembers(kKindDais)) {
    t.text += "\n\n\t\t承台桩工程量统计(单位：M^3)\n";
    WritePileVolumeTable(t, 3);
  }
  if (GroupHasMembers(kKindPile)) {
    t.text += "\n\n\t\t板桩(梁下桩)工程量统计(单位：M^3)\n";
    WritePileVolumeTable(t, kKindPile);
  }
  return t.text;
}

bool WriteVolumeReportFile(const CString& path, int nameWidth, int countWidth, int valueWidth) {
  // A file that cannot be created or written gives one message (the report layer's) and no Notepad.
  CReportFile file;
  // The file is opened before the model is walked, so a path that cannot be opened costs no report
  // building.
  if (!file.OpenPath(path)) return false;
  const std::string text = VolumeReportText(nameWidth, countWidth, valueWidth);
  std::fwrite(text.data(), 1, text.size(), file.Fp());
  return file.CloseAndShow();
}

BEGIN_MESSAGE_MAP(V_Dlg_ShowVolume, CDialog)
  ON_BN_CLICKED(V_Dlg_ShowVolume::kSelectAll, &V_Dlg_ShowVolume::OnSelectAll)
  ON_BN_CLICKED(V_Dlg_ShowVolume::kInvert, &V_Dlg_ShowVolume::OnInvert)
  ON_BN_CLICKED(V_Dlg_ShowVolume::kReport, &V_Dlg_ShowVolume::OnReport)
END_MESSAGE_MAP()

V_Dlg_ShowVolume::V_Dlg_ShowVolume(CWnd* pParent, int nameWidth, int countWidth, int valueWidth)
    : CDialog(IDD, pParent), m_nameWidth(nameWidth), m_countWidth(countWidth), m_valueWidth(valueWidth) {
  // The template has to be registered before DoModal, which creates the window from IDD.
  RegisterTemplate();
}

void V_Dlg_ShowVolume::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < 9; ++i) DDX_Check(pDX, kBoxes[i], m_switch[i]);
}

BOOL V_Dlg_ShowVolume::OnInitDialog() {
  CDialog::OnInitDialog();
  // A stored switch can be any whole number, such as 5. This turns every non-zero value into a
  // plain tick, and it runs after the base class has made its own transfer.
  for (int i = 0; i < 9; ++i) CheckDlgButton(kBoxes[i], m_switch[i] != 0 ? 1 : 0);
  return TRUE;
}

void V_Dlg_ShowVolume::OnOK() {
  // The ticks must reach m_switch before the dialog ends, because ShowVolumeDialog reads the array
  // once DoModal has returned. A failed transfer keeps the dialog open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void V_Dlg_ShowVolume::OnSelectAll() {
  CWnd* button = GetDlgItem(kSelectAll);
  CString text;
  if (button != nullptr) button->GetWindowText(text);
  // The button's caption holds the state: while it reads "全不选" a click clears all boxes, and with
  // any other caption it ticks them. Changing single boxes or inverting them leaves the caption as
  // it is.
  const bool clear = text == L"全不选";
  for (int box : kBoxes) CheckDlgButton(box, clear ? 0 : 1);
  if (button != nullptr) button->SetWindowText(clear ? L"全选" : L"全不选");
}

void V_Dlg_ShowVolume::OnInvert() {
  for (int box : kBoxes) CheckDlgButton(box, IsDlgButtonChecked(box) ? 0 : 1);
}

void V_Dlg_ShowVolume::OnReport() { WriteVolumeReport(); }

bool V_Dlg_ShowVolume::WriteVolumeReport() {
  // Before the model is read there is no work folder: the report is never put at the drive's root.
  if (g_WorkPath.IsEmpty()) {
    FailWithoutModel(L"dravo_calVolume");
    return false;
  }
  return WriteVolumeReportFile(g_WorkPath + L"\\volume.txt", m_nameWidth, m_countWidth, m_valueWidth);
}

bool ShowVolumeDialog(int out[9]) {
  V_Dlg_ShowVolume dlg(nullptr, 22, 16, 16);
  // Has to come before DoModal, since OnInitDialog shows what is in m_switch. The default ticks
  // all nine boxes.
  ParseVolumeSwitches(ReadSetting(kSection, kKey, kDefault), dlg.m_switch);
  if (dlg.DoModal() != IDOK) return false;
  CString value;
  // Writes the comma-separated form that ParseVolumeSwitches reads back: with only the rafts off,
  // the value is "1,1,0,1,1,1,1,1,1".
  value.Format(L"%d,%d,%d,%d,%d,%d,%d,%d,%d", dlg.m_switch[0], dlg.m_switch[1], dlg.m_switch[2], dlg.m_switch[3],
               dlg.m_switch[4], dlg.m_switch[5], dlg.m_switch[6], dlg.m_switch[7], dlg.m_switch[8]);
  for (int i = 0; i < 9; ++i) out[i] = dlg.m_switch[i];
  WriteSetting(kSection, kKey, value);
  return true;
}
