/*
 * Attaches a short explanation to individual dialog controls, in Chinese or English, saying what
 * each holds and in which unit. The texts sit in one constant table, and NoteAnalysisControls
 * passes every row to ui::NoteControl with a hint on answering by control number appended.
 */
#include "shell/ControlNotes.h"

#include "hostapi/VezaHost.h"
#include "ui/CDialog.h"

namespace {

// The dialog and control numbers together form the key, since control numbers such as 15067 recur
// in several dialogs with different meanings. Both texts must be given in each row: there is no
// fallback from one language to the other, and a null would break the string built from it.
struct ControlNoteText {
  unsigned dialog;
  int control;
  const wchar_t* zh;
  const wchar_t* en;
};

// The load case or combination a result panel shows.
constexpr const wchar_t* kCasesZh = L"可显示的荷载工况与组合：每行一项，所选一项的结果绘出";
// Shared by the rows whose control 15060 lists both cases and combinations; dialog 16033 uses the
// same control number for combinations alone and so carries its own text.
constexpr const wchar_t* kCasesEn = L"the load cases and combinations: one row each, the results of the chosen one drawn";

// By dialog and control; each says what the control holds, with its unit.
const ControlNoteText kNotes[] = {
    {15027, 15067, L"板厚定义：每行一个厚度(mm)及其颜色", L"the thickness definitions: one row per thickness (mm) with its colour"},
    {15035, 15329, L"计算书包含的图与章节：每项勾选即输出", L"the pictures and chapters of the report: each item checked is written"},
    {15038, 15067, L"人防等级定义：每行一个等级及其颜色", L"the civil-defence grade definitions: one row per grade with its colour"},
    {16003, 15060, kCasesZh, kCasesEn},
    {16008, 15067, L"基床系数定义：每行一个基床反力系数(kN/m³)", L"the subgrade modulus definitions: one row per modulus (kN/m³)"},
    {16009, 15067, L"桩刚度定义：每行一组抗压、抗拔刚度(kN/m)及抗弯刚度",
     L"the pile stiffness definitions: one row per set of push and pull stiffness (kN/m) and bending stiffness"},
    {16010, 15067, L"覆土重定义：每行一个覆土重G'(kPa)及说明", L"the soil cover definitions: one row per weight G' (kPa) with its note"},
    {16010, 15205, L"区域外的覆土重G'(kPa)", L"the soil cover weight G' (kPa) outside the zones"},
    {16011, 15080, L"基床反力系数参考值：每行地基、土类及K(kN/m³)",
     L"the reference subgrade coefficients: one row per ground and kind of soil with its K (kN/m³)"},
    {16021, 15176, L"要查找的构件编号", L"the number of the member to find"},
    {16022, 15067, L"板面荷载定义：每行一个荷载值(kPa)及其类型",
     L"the slab load definitions: one row per value (kPa) with its kind"},
    {16027, 15060, kCasesZh, kCasesEn},
    {16030, 15060, kCasesZh, kCasesEn},
    {16033, 15060, L"可验算的荷载组合：每行一个，所选组合的重心校核绘出",
     L"the load combinations: one row each, the centroid check of the chosen one drawn"},
    {16035, 15240, L"所绘桩的抗拉刚度(kN/m)，选“Pile Pull Stiff(Edit)”时修改",
     L"the pull stiffness (kN/m) of the piles drawn, changed with \"Pile Pull Stiff(Edit)\""},
    {16035, 15235, L"所绘的荷载工况或组合", L"the load case or combination drawn"},
    {16037, 15060, kCasesZh, kCasesEn},
    {16038, 15067, L"各桩型的刚度：每行桩型、直径(mm)及抗压、抗拔、抗弯刚度",
     L"the stiffness of each pile kind: one row per kind with its diameter (mm) and push, pull and bending stiffness"},
    {16039, 15067, L"板区分组：每行一个分组名称及其颜色", L"the slab area groups: one row per group with its name and colour"},
    {16041, 15281, L"所选区域的人防等级", L"the civil-defence grade of the chosen areas"},
    {16047, 15291, L"显示的模型信息项：每项勾选即标注", L"the model information shown: each item checked is labelled"},
    {16048, 15060, kCasesZh, kCasesEn},
    {16050, 15313, L"高级选项的页面", L"the pages of the advanced options"},
};

}  // namespace

// The language is read once, so all notes of a call agree; any code other than 1 gives Chinese. In
// English the row for dialog 16021 becomes "the number of the member to find; answer it by its
// number, 15176".
void NoteAnalysisControls() {
  const bool en = QGetLanguageCode() == 1;
  for (const ControlNoteText& n : kNotes)
    ui::NoteControl(n.dialog, n.control,
                    std::wstring(en ? n.en : n.zh) + (en ? L"; answer it by its number, " : L"；按编号应答，") +
                        std::to_wstring(n.control));
}
