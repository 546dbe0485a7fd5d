/*
 * Gives ui::NoteControl a description for each control in a fixed table, so that a control without
 * a label can be told by its content and answered by its number. A row pairs a dialog and a
 * control number with a Chinese and an English text. NoteModellerControls walks the table once,
 * picks the text by the session's language and appends the control's number. The table is constant
 * and nothing is kept here between calls, so a new note needs a new row and no other change.
 */
#include "shell/ControlNotes.h"

#include "hostapi/VezaHost.h"
#include "ui/CDialog.h"

namespace {

// Filled by position in the table below, so the order of the fields is fixed by the rows. Both
// texts must be present: the chosen one goes straight into a std::wstring, which must not be built
// from a null pointer.
struct ControlNoteText {
  unsigned dialog;
  // Not unique by itself: 3069, for example, is the definition list in dialog 3036 and the list of
  // cap types in 3042. Only the pair of dialog and control names one thing.
  int control;
  // Written without a closing full stop, as is the English one, because the answering hint is
  // joined on with its own semicolon.
  const wchar_t* zh;
  const wchar_t* en;
};

// By dialog and control; each says what the control holds, with its unit, and that it is answered by
// its number.
const ControlNoteText kNotes[] = {
    {3007, 1687, L"桩定义表：每行一项(桩型、截面尺寸(mm)、桩长(m)、承载力(kN)等)及其值",
     L"the pile definition: one row per item (kind, section size (mm), length (m), capacities (kN), ...) and its value"},
    {3007, 3069, L"试算结果：每行一个试算桩长(m)及其竖向、水平、抗拔承载力(kN)",
     L"the trial results: one row per trial length (m) with its vertical, horizontal and uplift capacity (kN)"},
    {3013, 1140, L"桩间距的单位：mm或倍桩径", L"the unit of \"Pile spacing\": \"mm\" or \"x pile dia.\""},
    {3013, 1139, L"边距的单位：mm或倍桩径", L"the unit of \"Edge distance\": \"mm\" or \"x pile dia.\""},
    {3022, 3044, L"地基承载力计算方法(综合法、抗剪强度指标法、上海或北京规范方法)",
     L"the method of the bearing capacity (combined, shear strength, Shanghai or Beijing code method)"},
    {3032, 3000, L"地震组合下柱底弯矩的放大系数(按框架抗震等级：1.0不放大，一级1.7至四级1.2)",
     L"the factor on the column base moments under earthquake by frame seismic grade (1.0 not magnified, 1.7 for grade 1 "
     L"to 1.2 for grade 4)"},
    {3036, 3069, L"已有的构件定义：每行一个定义(编号、说明)", L"the member definitions: one row per definition (number, description)"},
    {3042, 3069, L"承台类型：每行一种桩数和布桩形式", L"the cap types: one row per pile count and pile layout"},
    {3052, 3069, L"所选类别的荷载组合：每行一个组合", L"the load combinations of the chosen kind: one row per combination"},
    {3057, 3097, L"各类构件的材料：混凝土等级、主筋与箍筋等级、底部与顶部保护层(mm)、最小配筋率(%)",
     L"the materials of each member kind: concrete grade, bar and stirrup grades, bottom and top cover (mm), minimum "
     L"steel ratio (%)"},
    {3057, 3098, L"各钢筋等级的抗拉、抗压强度设计值(N/mm²)",
     L"the design tensile and compressive strength (N/mm²) of each bar grade"},
    {3082, 3136, L"加强区的桩型：每行一种桩", L"the pile kinds of the reinforcement area: one row per kind"},
    {3086, 3069, L"可显示的荷载工况与组合：每行一项", L"the load cases and combinations to show: one row each"},
    {3087, 3045, L"页面：构件、截面", L"the pages \"member\" and \"section\""},
    {3090, 3158, L"手动备份：每行一个备份(序号、名称)", L"the manual backups: one row per backup (number, name)"},
    {3099, 3281, L"优化进度(无需应答)", L"the progress of the optimization; no answer"},
    {3099, 3284, L"优化选项：每行一项", L"the optimization options: one row each"},
    {3099, 3042, L"所选检查页的检查项", L"the checks of the chosen inspection page"},
    {3099, 3287, L"检查进度(无需应答)", L"the progress of the inspection; no answer"},
    {3100, 3181, L"桩间距的单位：mm或倍桩径", L"the unit of \"Pile spacing <\": \"mm\" or \"x pile dia.\""},
    {3111, 3069, L"基床反力系数参考值：每行地基、土类及K(kN/m³)",
     L"the reference subgrade coefficients: one row per ground and kind of soil with its K (kN/m³)"},
    {3117, 3069, L"m值参考范围(MN/m⁴)：每行一种土及灌注桩、预制桩的值",
     L"the reference ranges of m (MN/m⁴): one row per kind of soil, for bored and for precast piles"},
    {3125, 3097, L"准永久组合：每行一个组合及各工况的分项系数", L"the quasi-permanent combinations: one row per combination with the factor of each load case"},
    {3126, 3097, L"标准组合：每行一个组合、其分析方法(线性或非线性)及各工况的分项系数",
     L"the standard combinations: one row per combination with its analysis (linear or nonlinear) and the factor of each "
     L"load case"},
    {3127, 3097, L"基本组合：每行一个组合、其分析方法(线性或非线性)及各工况的分项系数",
     L"the basic combinations: one row per combination with its analysis (linear or nonlinear) and the factor of each load "
     L"case"},
    {3129, 3069, L"要替换的承台定义：每行一个定义(编号、说明)",
     L"the cap definitions to replace: one row per definition (number, description)"},
    {3134, 3045, L"页面：水浮力、人防、荷载组合", L"the pages of buoyancy, civil defence and load combinations"},
    {3142, 3000, L"自定义荷载所属的工况", L"the load case the custom loads belong to"},
    {3142, 3069, L"该工况的自定义荷载：每行一项", L"the custom loads of that load case: one row each"},
    {3143, 3258, L"各工况的荷载：Vx、Vy、N(kN)，Mx、My(kN*m)",
     L"the loads of each load case: Vx, Vy, N (kN), Mx, My (kN*m)"},
    {3167, 3069, L"筏板及其分区：每行一项", L"the rafts and their zones: one row each"},
    {3293, 3246, L"定义的类别与定义", L"the kinds of definition and their definitions"},
    {3293, 3069, L"所选定义的截面信息：每行一个属性及其值",
     L"the section of the chosen definition: one row per property and its value"},
    {3294, 3069, L"所选截面的信息：每行一个属性及其值", L"the chosen section: one row per property and its value"},
};

}  // namespace

// The language is asked once and fixes the wording of all the notes. A later change of language
// does not reach them unless this is called again.
void NoteModellerControls() {
  const bool en = QGetLanguageCode() == 1;
  // The number in the text comes from the row itself, so the two cannot drift apart. For the row
  // 3013, 1140 the English note reads: the unit of "Pile spacing": "mm" or "x pile dia."; answer
  // it by its number, 1140.
  for (const ControlNoteText& n : kNotes)
    ui::NoteControl(n.dialog, n.control,
                    std::wstring(en ? n.en : n.zh) + (en ? L"; answer it by its number, " : L"；按编号应答，") +
                        std::to_wstring(n.control));
}
