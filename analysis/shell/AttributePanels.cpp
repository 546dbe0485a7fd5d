/*
 * Builds the dialog templates for a family of attribute panels and handles their controls,
 * covering plate loads, plate thickness, civil-defence grade, rebar angle, pile stiffness, soil
 * cover and subgrade modulus. The panels with a list share one cycle: UpdateData(TRUE) pulls the
 * controls into members, a service call or the handler itself changes a definition in the current
 * model, the list is refilled from the model's map, and a g_pCur global is set to the selected
 * definition. List rows carry raw definition pointers as item data, so a list must be refilled
 * whenever a definition is removed. View changes go through DrawCommand, which turns the model,
 * arrangement and display members into a command name for RunViewCommand. Both the current model
 * and g_pDrawer can be null, and the handlers test for that before they use them.
 */
#include "shell/AttributePanels.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

#include "drawing/CZiziRedave.h"
#include "shell/AttributeEdit.h"
#include "fea/FeaServices.h"
#include "shell/PlateLoadEdit.h"
#include "shell/PlateThickEdit.h"
#include "shell/RebarAngleEdit.h"
#include "shell/RfGradeEdit.h"
#include "shell/SoilGEdit.h"
#include "framework/CommandFunc.h"
#include "geometry/gePoint2d.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"
#include "model/CPlateThickDef.h"
#include "model/CRfGradeDef.h"
#include "model/CurCalPara.h"
#include "session/AnalysisStatus.h"
#include "drawing/CBasePrinter.h"
#include "shell/DlgGradeValues.h"
#include "ui/CommonDialogs.h"

namespace {

using ui::CtlKind;
using ui::DialogItem;

// Control ids are shared between templates, and one number can serve two roles: 15204 is kApValue
// in most templates but the first stiffness edit in the pile panel. A new id therefore has to be
// unique within each template that uses it, not across the whole set.
constexpr int kApAdd = 15069;
constexpr int kApDel = 15073;
constexpr int kApEdit = 15074;
constexpr int kApShow = 15099;
constexpr int kApDefault = 15103;
constexpr int kApSave = 15088;
constexpr int kApClose = 15087;
constexpr int kApValue = 15204;
constexpr int kApSwatch = 15277;
constexpr int kApModelBasic = 15187;
constexpr int kApModelOther = 15188;
constexpr int kApShowNumbers = 15189;
constexpr int kApShowHatch = 15190;
constexpr int kApByRaft = 15197;
constexpr int kApByElement = 15196;
constexpr int kApByRoom = 15198;
constexpr int kApGradeBox = 15281;
constexpr int kApLoadValue = 15194;
constexpr int kApLoadKindBox = 15193;
// The position in this array is the load kind, so the ids are deliberately not in ascending order:
// kind 2 is 15155, and kinds 3 and 4 are 15153 and 15154. The message map of CDlgFeaPlateLoad
// repeats these ids as literals and has to change with them.
constexpr int kApLoadKindRadios[5] = {15151, 15152, 15155, 15153, 15154};
constexpr int kApByColour = 15300;
constexpr int kApLoadByGrade = 15301;
constexpr int kApMeasure = 15302;
constexpr int kApPileKByDef = 15303;
constexpr int kApOverhangApply = 15304;
constexpr int kApOverhangValue = 15205;
constexpr int kApSuggested = 15305;
constexpr int kApPlateLayer = 15306;
constexpr int kApBeamLayer = 15307;
// Checks and edits run in the same order: compression, tension, bending. The pile panel and the
// dialog by pile definition both index these arrays, so a reorder affects both.
constexpr int kApStiffChecks[3] = {15118, 15119, 15120};
constexpr int kApStiffEdits[3] = {15204, 15205, 15206};
constexpr int kApScientific = 15121;
// Win32 values the platform headers do not name: item bounds of a list row, edit box styles.
constexpr UINT kApItemBounds = 0;
constexpr DWORD kApEditAutoHScroll = 0x0080;
constexpr DWORD kApEditNoHideSel = 0x0100;

// One row of wording and draw commands per load kind. The list and the combo box use separate
// Chinese texts, while in English both show the same string.
struct ApLoadKind {
  const wchar_t* en;
  const wchar_t* zh;
  const wchar_t* listText;
  const wchar_t* boxText;
  const wchar_t* commands[4];  // basic by raft, basic by element, waterproof by raft, waterproof by element
};

// The row index must equal CPlateLoadDef::nKind, the position in kApLoadKindRadios and the combo
// box index. Reordering the rows without the others would show and draw the wrong kind.
const ApLoadKind kApLoadKinds[5] = {
    {L"Dead", L"板面恒载", L"恒载", L"恒载",
     {L"ZoroZari_DrawRaftDeadLoad", L"ZoroZari_DrawPlateDeadLoad", L"ZoroZari_DrawFsbDeadLoad",
      L"ZoroZari_DrawFsbPlateDeadLoad"}},
    {L"Live", L"板面活载", L"活载", L"活载",
     {L"ZoroZari_DrawRaftLiveLoad", L"ZoroZari_DrawPlateLiveLoad", L"ZoroZari_DrawFsbLiveLoad",
      L"ZoroZari_DrawFsbPlateLiveLoad"}},
    {L"Flotage[Lowest]", L"板面水浮力[历史最低]", L"水浮力(低)", L"水浮力（低）",
     {L"ZoroZari_DrawRaftLowWaterLoad", L"ZoroZari_DrawPlateWaterLoad_Low", L"ZoroZari_DrawFsbLowWaterLoad",
      L"ZoroZari_DrawFsbPlateWaterLoad_Low"}},
    {L"Flotage[Highest]", L"板面水浮力[历史最高]", L"水浮力(高)", L"水浮力（高）",
     {L"ZoroZari_DrawRaftHighWaterLoad", L"ZoroZari_DrawPlateWaterLoad", L"ZoroZari_DrawFsbHighWaterLoad",
      L"ZoroZari_DrawFsbPlateWaterLoad"}},
    {L"Air defence", L"板面人防荷载", L"人防", L"人防荷载",
     {L"ZoroZari_DrawRaftRenfangLoad", L"ZoroZari_DrawPlateRenfangLoad", L"ZoroZari_DrawFsbRenfangLoad",
      L"ZoroZari_DrawFsbPlateRenfangLoad"}},
};

// Colours offered for new thickness definitions: red, green, blue, yellow, magenta, dark red.
constexpr int kApThickColours[6] = {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255),
                                    RGB(255, 255, 0), RGB(255, 0, 255), RGB(128, 0, 0)};

// WS_GROUP on the first button starts a new radio group. DDX_Radio counts from that button up to
// the next group, so the order of the push_back calls decides which number a button stands for.
DialogItem ApRadio(int id, const wchar_t* en, const wchar_t* zh, bool first) {
  return {id, CtlKind::Button, CAttributePanel::LangText(en, zh),
          static_cast<DWORD>(BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0))};
}
DialogItem ApCheck(int id, const wchar_t* en, const wchar_t* zh) {
  return {id, CtlKind::Button, CAttributePanel::LangText(en, zh), BS_AUTOCHECKBOX};
}
DialogItem ApButton(int id, const wchar_t* en, const wchar_t* zh, DWORD style = 0) {
  return {id, CtlKind::Button, CAttributePanel::LangText(en, zh), style};
}
// Group boxes and labels share IDC_STATIC, so they cannot be told apart by id; a control that code
// must reach later needs an id of its own.
DialogItem ApGroup(const wchar_t* en, const wchar_t* zh) {
  return {IDC_STATIC, CtlKind::Button, CAttributePanel::LangText(en, zh), BS_GROUPBOX};
}
DialogItem ApLabel(const wchar_t* en, const wchar_t* zh) {
  return {IDC_STATIC, CtlKind::Static, CAttributePanel::LangText(en, zh), 0};
}
DialogItem ApEdit(int id) { return {id, CtlKind::Edit, L"", 0}; }
// The list has the same id in each template that contains one, which lets CAttributePanel find it
// without knowing the concrete panel.
DialogItem ApList(DWORD extra = 0) {
  return {CAttributePanel::kList, CtlKind::ListCtrl, L"", static_cast<DWORD>(LVS_REPORT | extra)};
}

// The style is applied to Add, Del and Edit but not to Show. The grade panel passes WS_DISABLED
// and so keeps Show usable while the other three start greyed out.
void ApAddTableButtons(std::vector<DialogItem>& items, DWORD style = 0) {
  items.push_back(ApButton(kApAdd, L"Add", L"添加", style));
  items.push_back(ApButton(kApDel, L"Del", L"删除", style));
  items.push_back(ApButton(kApEdit, L"Edit", L"修改", style));
  items.push_back(ApButton(kApShow, L"Show", L"显示"));
}

// The basic button comes first and starts the group, which makes m_nModel 0 for the basic model
// and 1 for the other one.
void ApAddModelRadios(std::vector<DialogItem>& items, const wchar_t* basicEn, const wchar_t* basicZh,
                      const wchar_t* otherEn, const wchar_t* otherZh) {
  items.push_back(ApGroup(L"Model Shift", L"模型切换"));
  items.push_back(ApRadio(kApModelBasic, basicEn, basicZh, true));
  items.push_back(ApRadio(kApModelOther, otherEn, otherZh, false));
}

void ApRegister(UINT id, std::vector<DialogItem> items, const wchar_t* caption = L"") {
  ui::DialogTemplate tpl;
  tpl.id = id;
  tpl.caption = caption;
  tpl.items = std::move(items);
  ui::RegisterDialogTemplate(tpl);
}

void RegisterAttributePanelTemplates() {
  // The initialiser of a function-local static runs once, so later calls cost nothing and do not
  // register the templates twice. Captions are fixed in the language in force at the first call; a
  // later change of language does not reach them.
  static const bool registered = [] {
    std::vector<DialogItem> load;
    ApAddTableButtons(load);
    load.push_back(ApGroup(L"Load Type", L"荷载类型"));
    // The loop follows the kind order, so the value DDX_Radio delivers for this group can be used
    // directly as an index into kApLoadKinds.
    for (int k = 0; k < 5; ++k) load.push_back(ApRadio(kApLoadKindRadios[k], kApLoadKinds[k].en, kApLoadKinds[k].zh, k == 0));
    load.push_back(ApLabel(L"Value[kPa]", L"荷载值[kPa]"));
    load.push_back(ApEdit(kApLoadValue));
    load.push_back(ApLabel(L"Type", L"荷载类型"));
    // The combo box is created disabled because it reports the kind listed at the moment; the user
    // changes the kind with the radio buttons.
    load.push_back({kApLoadKindBox, CtlKind::ComboBox, L"", static_cast<DWORD>(CBS_DROPDOWNLIST | WS_DISABLED)});
    load.push_back(ApList(LVS_SHOWSELALWAYS));
    load.push_back(ApGroup(L"Edit Style(Select Num)", L"布置方式（选数字编辑）"));
    // Raft comes first here, so m_nArrange is 0 for raft and 1 for element. The rebar angle panel
    // uses a different order.
    load.push_back(ApRadio(kApByRaft, L"Raft", L"按筏板/加厚区/防水板布置", true));
    load.push_back(ApRadio(kApByElement, L"Fea Plate", L"按单元布置", false));
    ApAddModelRadios(load, L"Basic Model", L"基本模型", L"Waterproof Model", L"防水板模型");
    load.push_back(ApButton(kApDefault, L"Default", L"恢复默认"));
    load.push_back(ApButton(kApSave, L"Save", L"保存"));
    load.push_back(ApButton(kApClose, L"Close", L"关闭"));
    ApRegister(CDlgFeaPlateLoad::kTemplate, std::move(load));

    std::vector<DialogItem> thick;
    ApAddTableButtons(thick);
    thick.push_back(ApGroup(L"Define", L"定义"));
    thick.push_back(ApLabel(L"Thickness[mm]", L"单元厚度[mm]"));
    thick.push_back(ApEdit(kApValue));
    thick.push_back(ApLabel(L"Color", L"显示颜色"));
    thick.push_back({kApSwatch, CtlKind::Static, L"", 0});
    thick.push_back(ApList(LVS_SINGLESEL | LVS_SHOWSELALWAYS));
    ApAddModelRadios(thick, L"Basic Model", L"基本模型", L"Waterproof Model", L"防水板模型");
    thick.push_back(ApGroup(L"Show Option", L"显示方式"));
    thick.push_back(ApRadio(kApShowNumbers, L"Numeric", L"数字", true));
    thick.push_back(ApRadio(kApShowHatch, L"Hatch", L"填充", false));
    thick.push_back(ApButton(kApByColour, L"Show Thickness \nBy Color", L"自动将板厚按颜色显示"));
    thick.push_back(ApLabel(L"Note: Thickness modification can be considered for reinforcement design; Not for "
                            L"self-weight and punching ",
                            L"注：内力配筋可考虑厚度修改；     自重、冲切等不能考虑。"));
    thick.push_back(ApButton(kApDefault, L"Default", L"恢复\n默认"));
    thick.push_back(ApButton(kApSave, L"Save", L"保存"));
    thick.push_back(ApButton(kApClose, L"Close", L"关闭"));
    ApRegister(CDlgFeaPlateThick::kTemplate, std::move(thick));

    std::vector<DialogItem> grade;
    // Grades form a fixed set in this panel: the three table buttons start disabled, and a double
    // pass through Edit is the handler's business, not that of the template.
    ApAddTableButtons(grade, WS_DISABLED);
    grade.push_back(ApGroup(L"Define", L"定义"));
    grade.push_back(ApLabel(L"Grade", L"人防等级"));
    DialogItem box{kApGradeBox, CtlKind::ComboBox, L"", CBS_DROPDOWNLIST};
    grade.push_back(box);
    grade.push_back(ApLabel(L"Color", L"显示颜色"));
    grade.push_back({kApSwatch, CtlKind::Static, L"", 0});
    grade.push_back(ApList(LVS_SINGLESEL | LVS_SHOWSELALWAYS));
    ApAddModelRadios(grade, L"Basic Model", L"基本模型", L"Waterproof Model", L"防水板模型");
    grade.push_back(ApGroup(L"Show Option", L"显示方式"));
    grade.push_back(ApRadio(kApShowNumbers, L"Numeric", L"数字", true));
    grade.push_back(ApRadio(kApShowHatch, L"Hatch", L"填充", false));
    grade.push_back(ApGroup(L"Edit Style(Select Num)", L"布置方式（选数字编辑）"));
    grade.push_back(ApRadio(kApByRaft, L"Raft", L"按筏板/防水板布置", true));
    grade.push_back(ApRadio(kApByElement, L"Fea Plate", L"按单元布置", false));
    // The button is added just for languages other than English, which is why its English caption
    // can stay empty.
    if (QGetLanguageCode() != 1) grade.push_back(ApButton(kApLoadByGrade, L"", L"按等级设置底板人防荷载"));
    grade.push_back(ApButton(kApDefault, L"Default", L"恢复\n默认"));
    grade.push_back(ApButton(kApSave, L"Save", L"保存"));
    grade.push_back(ApButton(kApClose, L"Close", L"关闭"));
    ApRegister(CDlgRfGrade::kTemplate, std::move(grade));

    std::vector<DialogItem> angle;
    angle.push_back(ApGroup(L"Tools", L"辅助工具"));
    angle.push_back(ApButton(kApMeasure, L"<< Measure", L"<<  测量"));
    angle.push_back(ApLabel(L"Angle to X axial(degree)", L"主方向与X轴夹角(度)"));
    angle.push_back(ApEdit(kApValue));
    ApAddModelRadios(angle, L"Basic Model", L"基本模型", L"Waterproof Model", L"防水板模型");
    angle.push_back(ApGroup(L"Edit Style", L"布置方式"));
    // Here the element button opens the group, followed by room and raft, so m_nArrange is 0, 1
    // and 2 in that order. CDlgRebarAngle::DrawCommand has its table rows in the same sequence.
    angle.push_back(ApRadio(kApByElement, L"By Fea Element", L"按单元", true));
    angle.push_back(ApRadio(kApByRoom, L"By Room", L"按房间", false));
    angle.push_back(ApRadio(kApByRaft, L"By Raft", L"按筏板/防水板", false));
    angle.push_back(ApButton(3, L"Apply", L"应用"));
    angle.push_back(ApButton(kApClose, L"Cancel", L"关闭"));
    if (QGetLanguageCode() != 1) angle.push_back(ApButton(kApDefault, L"", L"恢复默认"));
    ApRegister(CDlgRebarAngle::kTemplate, std::move(angle));

    std::vector<DialogItem> pile;
    ApAddTableButtons(pile);
    pile.push_back(ApGroup(L"Definition", L"定义"));
    pile.push_back(ApCheck(kApStiffChecks[0], L"Push Stiff [kN/m]", L"抗压刚度[kN/m]"));
    pile.push_back(ApEdit(kApStiffEdits[0]));
    pile.push_back(ApCheck(kApStiffChecks[1], L"Pull Stiff [kN/m]", L"抗拔刚度[kN/m]"));
    pile.push_back(ApEdit(kApStiffEdits[1]));
    pile.push_back(ApCheck(kApStiffChecks[2], L"Bend Stiff [kN-m/rad]", L"弯曲刚度[kN-m/rad]"));
    pile.push_back(ApEdit(kApStiffEdits[2]));
    pile.push_back(ApList(LVS_SHOWSELALWAYS));
    pile.push_back(ApButton(kApPileKByDef, L"Edit Stiffness by Pile Type", L"按【桩定义】修改刚度"));
    // In the pile and subgrade panels the second model is the automatically calculated settlement
    // model, not the waterproof one. Their EnableEditing overrides grey out the editing controls
    // for it.
    ApAddModelRadios(pile, L"Basic", L"基本模型", L"Settle(auto cal)", L"沉降模型（自动计算）");
    pile.push_back(ApButton(kApDefault, L"Reset Default", L"恢复默认"));
    pile.push_back(ApButton(kApClose, L"Close", L"关闭"));
    ApRegister(CDlgPileK::kTemplate, std::move(pile));

    std::vector<DialogItem> byDef;
    byDef.push_back({CAttributePanel::kList, CtlKind::ListCtrl, L"", LVS_REPORT});
    byDef.push_back(ApGroup(L"Option", L"修改选项"));
    byDef.push_back(ApCheck(kApStiffChecks[0], L"Push Stiff", L"抗压刚度"));
    byDef.push_back(ApCheck(kApStiffChecks[1], L"Pull Stiff", L"抗拉刚度"));
    byDef.push_back(ApCheck(kApStiffChecks[2], L"Bend Stiff", L"抗弯刚度"));
    byDef.push_back(ApCheck(kApScientific, L"Scientific Notation", L"按科学记数法显示"));
    byDef.push_back(ApButton(IDOK, L"OK", L"确定", BS_DEFPUSHBUTTON));
    byDef.push_back(ApButton(IDCANCEL, L"Cancel", L"取消"));
    // This template gets a caption, whereas the panel templates above are registered with an empty
    // one.
    ApRegister(CDlgPileKByDef::kTemplate, std::move(byDef),
               CAttributePanel::LangText(L"Edit Stiffness by Pile Type", L"按【桩定义】修改刚度"));

    std::vector<DialogItem> soilG;
    ApAddTableButtons(soilG);
    soilG.push_back(ApGroup(L"Define", L"定义"));
    soilG.push_back(ApLabel(L"Soil Weight G'[kPa]", L"覆土重G'[kPa]"));
    soilG.push_back(ApEdit(kApValue));
    soilG.push_back(ApList(LVS_SHOWSELALWAYS));
    soilG.push_back(ApGroup(L"Define Style(Edit Num)", L"覆土重定义方式（选数字编辑）"));
    soilG.push_back(ApRadio(kApByRaft, L"Element", L"按构件布置", true));
    soilG.push_back(ApRadio(kApByElement, L"Fea Plate", L"按单元布置", false));
    ApAddModelRadios(soilG, L"Basic Model", L"基本模型", L"Waterproof Model", L"防水板模型");
    soilG.push_back(ApGroup(L"G' in outside zone [kPa]", L"筏板外挑区覆土重[kPa]"));
    soilG.push_back(ApEdit(kApOverhangValue));
    soilG.push_back(ApButton(kApOverhangApply, L"Apply this value", L"应用"));
    soilG.push_back(ApButton(kApDefault, L"Reset Default", L"恢复默认"));
    soilG.push_back(ApButton(kApClose, L"Close", L"关闭"));
    ApRegister(CDlgSoilG::kTemplate, std::move(soilG));

    std::vector<DialogItem> soilK;
    ApAddTableButtons(soilK);
    soilK.push_back(ApGroup(L"Soil Stiff Define", L"基床系数定义"));
    soilK.push_back(ApLabel(L"Value[kN/m3]", L"系数值[kN/m3]"));
    soilK.push_back(ApEdit(kApValue));
    soilK.push_back(ApButton(kApSuggested, L"Suggested", L"推荐值"));
    soilK.push_back(ApList(LVS_SHOWSELALWAYS));
    soilK.push_back(ApGroup(L"Edit Style(Edit Num)", L"布置方式（选数字编辑）"));
    soilK.push_back(ApRadio(kApByRaft, L"Element", L"按构件布置", true));
    soilK.push_back(ApRadio(kApByElement, L"Fea Plate", L"按单元布置", false));
    ApAddModelRadios(soilK, L"Basic", L"基本模型", L"Settle (Auto Cal)", L"沉降模型（自动计算）");
    soilK.push_back(ApGroup(L"Layer switch", L"图层"));
    soilK.push_back(ApCheck(kApPlateLayer, L"Plate Element", L"板元"));
    soilK.push_back(ApCheck(kApBeamLayer, L"Beam Element", L"梁元"));
    soilK.push_back(ApButton(kApDefault, L"Reset Default", L"恢复默认"));
    soilK.push_back(ApButton(kApClose, L"Close", L"关闭"));
    ApRegister(CDlgSoilK::kTemplate, std::move(soilK));
    return true;
  }();
  (void)registered;
}

// Sets the isoline and cloud ids to zero before the options go to CResultPanelBase; the attribute
// templates contain neither control.
DrawOptionIds ApNoBlock() {
  DrawOptionIds ids;
  ids.isolines = 0;
  ids.cloud = 0;
  return ids;
}

// Keys of an owning int map in ascending order.
template <class T>
std::vector<int> ApSortedKeys(const COwnIntMap<T>& map) {
  // The map hands out its entries in no useful order, so the keys are gathered and sorted to keep
  // row numbers stable between refills. The result is a copy, and a caller looping over it is not
  // iterating the map itself.
  std::vector<int> keys;
  for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
    int key = 0;
    T* value = nullptr;
    map.GetNextAssoc(pos, key, value);
    keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Returns null for an absent key and also for a key stored with a null value. Callers treat both
// alike and skip the entry.
template <class T>
T* ApLookup(const COwnIntMap<T>& map, int id) {
  T* value = nullptr;
  return map.Lookup(id, value) ? value : nullptr;
}

// The result is null when no model is current, so each caller checks it before reading a map.
CBaseModel* ApModel() { return g_pCurModel; }

// A layer handle of 0 is taken as a layer that does not exist yet and is skipped, which lets
// callers pass the handles without checking them.
void ApSetLayer(std::uint64_t layer, int visible) {
  if (layer != 0) GraphicFunc::SetLayerProperty(layer, 1, visible);
}

}  // namespace

// ---- common ----------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CAttributePanel, CResultPanelBase)
  ON_BN_CLICKED(kApAdd, &CAttributePanel::OnAddDef)
  ON_BN_CLICKED(kApDel, &CAttributePanel::OnDeleteDef)
  ON_BN_CLICKED(kApEdit, &CAttributePanel::OnEditDef)
  ON_BN_CLICKED(kApShow, &CAttributePanel::OnShowDef)
  ON_BN_CLICKED(kApDefault, &CAttributePanel::OnDefaultDef)
  ON_BN_CLICKED(kApSave, &CAttributePanel::OnSaveDefs)
  ON_NOTIFY(NM_CLICK, kList, &CAttributePanel::OnListClick)
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CAttributePanel::CAttributePanel(UINT nIDTemplate) : CResultPanelBase(nIDTemplate, ApNoBlock()) {
  // The templates must exist before a dialog window is created from one. The first panel to be
  // constructed registers the whole set, including the templates of the other panels.
  RegisterAttributePanelTemplates();
}

// The base handler still runs for its effect on the device context, but its brush is dropped so
// that the controls share the panel background.
HBRUSH CAttributePanel::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  CResultPanelBase::OnCtlColor(pDC, pWnd, nCtlColor);
  return m_brushBk;
}

// Language code 1 selects English; any other code gives the Chinese text. The chosen pointer is
// returned as it is, so the arguments have to outlive its use, as string literals do.
const wchar_t* CAttributePanel::LangText(const wchar_t* en, const wchar_t* zh) {
  return QGetLanguageCode() == 1 ? en : zh;
}

CListCtrl* CAttributePanel::AttributeList() const { return static_cast<CListCtrl*>(GetDlgItem(kList)); }

// Gives the definition pointer that a Fill method stored with the row. In a list that allows
// multiple selection the first selected row counts. Null means there is no list or no selected
// row, and handlers use that to stop without changing anything.
void* CAttributePanel::SelectedRowData() const {
  const CListCtrl* list = AttributeList();
  if (list == nullptr) return nullptr;
  POSITION pos = list->GetFirstSelectedItemPosition();
  if (pos == nullptr) return nullptr;
  return reinterpret_cast<void*>(list->GetItemData(list->GetNextSelectedItem(pos)));
}

// Walks through the rows and clears the state of those that do not match, so at most one row stays
// selected. A row number outside the list, such as the -1 from RowOfData, leaves nothing selected.
void CAttributePanel::SelectRow(int row) {
  CListCtrl* list = AttributeList();
  if (list == nullptr) return;
  for (int i = 0; i < list->GetItemCount(); ++i)
    list->SetItemState(i, i == row ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
}

// Compares addresses without following them, so a pointer whose definition has been removed is
// simply not found. Null is rejected first, because rows without data would match it.
int CAttributePanel::RowOfData(const void* data) const {
  const CListCtrl* list = AttributeList();
  if (list == nullptr || data == nullptr) return -1;
  for (int i = 0; i < list->GetItemCount(); ++i)
    if (reinterpret_cast<const void*>(list->GetItemData(i)) == data) return i;
  return -1;
}

// Replaces the view's selection with an empty set, so that entities picked earlier do not stay
// selected when the user moves on to another definition.
void CAttributePanel::ClearViewSelection() { CommandFunc::SetSelectSet(huxSelection()); }

// Writes both preprocessing archives and then reports on the command line; the message does not
// depend on any result of the two calls.
void CAttributePanel::SavePreArchives() {
  SaveJcdlgPre();
  SaveDravoPre();
  CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"Preprocessing data saved" : L"前处理数据保存完成", 1);
}

// The global flag has to be raised before the command runs, since it is the command's drawing that
// should see it. Without force the flag keeps the value it had.
void CAttributePanel::RunViewCommand(const wchar_t* command, bool force) {
  if (force) g_bRedrawAll = 1;
  RunPanelCommand(command);
}

// Clicking the model already shown does nothing. m_nModel must change before DrawCommand is
// called, because the command name is derived from it. Editing stays enabled for model 0 only.
void CAttributePanel::ShiftModel(int model) {
  if (m_nModel == model) return;
  m_nModel = model;
  EnableEditing(model == 0);
  RunViewCommand(DrawCommand(), true);
}

// ---- plate loads -----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgFeaPlateLoad, CAttributePanel)
  ON_BN_CLICKED(15151, &CDlgFeaPlateLoad::OnKindRadio)
  ON_BN_CLICKED(15152, &CDlgFeaPlateLoad::OnKindRadio)
  ON_BN_CLICKED(15155, &CDlgFeaPlateLoad::OnKindRadio)
  ON_BN_CLICKED(15153, &CDlgFeaPlateLoad::OnKindRadio)
  ON_BN_CLICKED(15154, &CDlgFeaPlateLoad::OnKindRadio)
  ON_BN_CLICKED(kApByRaft, &CDlgFeaPlateLoad::OnViewRadio)
  ON_BN_CLICKED(kApByElement, &CDlgFeaPlateLoad::OnViewRadio)
  ON_BN_CLICKED(kApModelBasic, &CDlgFeaPlateLoad::OnViewRadio)
  ON_BN_CLICKED(kApModelOther, &CDlgFeaPlateLoad::OnViewRadio)
  ON_NOTIFY(NM_DBLCLK, kList, &CDlgFeaPlateLoad::OnListDblClk)
END_MESSAGE_MAP()

CDlgFeaPlateLoad::CDlgFeaPlateLoad() : CAttributePanel(kTemplate) {}

// m_nKindRadio is the kind the user has chosen, and m_nShownKind is the kind whose definitions are
// in the list. They are exchanged separately, and the handlers that change the kind copy the first
// into the second before refilling.
void CDlgFeaPlateLoad::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kApLoadValue, m_dValue);
  DDX_CBIndex(pDX, kApLoadKindBox, m_nShownKind);
  DDX_Radio(pDX, kApLoadKindRadios[0], m_nKindRadio);
  DDX_Radio(pDX, kApByRaft, m_nArrange);
  DDX_Radio(pDX, kApModelBasic, m_nModel);
}

// Calls the CDllDialog version directly, bypassing any version in the classes between. The closing
// UpdateData(FALSE) is needed because the combo box has no entries to select until the loop below
// has filled it.
BOOL CDlgFeaPlateLoad::OnInitDialog() {
  CDllDialog::OnInitDialog();
  if (auto* box = static_cast<CComboBox*>(GetDlgItem(kApLoadKindBox)))
    for (const ApLoadKind& k : kApLoadKinds) box->AddString(CAttributePanel::LangText(k.en, k.boxText));
  CListCtrl* list = AttributeList();
  list->InsertColumn(0, LangText(L"No.", L"序号"), LVCFMT_LEFT, 40);
  list->InsertColumn(1, LangText(L"Value", L"荷载值"), LVCFMT_LEFT, 70);
  list->InsertColumn(2, LangText(L"Type", L"类型"), LVCFMT_LEFT, 80);
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  FillLoadList();
  if (list->GetItemCount() > 0) SelectRow(0);
  // With an empty list the current definition becomes null, so no definition from an earlier
  // session of the panel stays current.
  g_pCurPlateLoadDef = static_cast<CPlateLoadDef*>(SelectedRowData());
  if (g_pDrawer != nullptr) g_pDrawer->printer->nModel = m_nModel;
  UpdateData(FALSE);
  return TRUE;
}

// Shows just the definitions of m_nShownKind. The number in the first column counts visible rows
// and is not the definition id: if ids 3, 7 and 9 exist and 7 is of another kind, the rows read 1
// and 2. The rebuilt list has no selected row, so callers that need one select it afterwards.
void CDlgFeaPlateLoad::FillLoadList() {
  CListCtrl* list = AttributeList();
  if (list == nullptr) return;
  list->DeleteAllItems();
  const CBaseModel* m = ApModel();
  if (m == nullptr || m->m_mapPlateLoadDef.GetCount() == 0) return;
  for (int id : ApSortedKeys(m->m_mapPlateLoadDef)) {
    CPlateLoadDef* def = ApLookup(m->m_mapPlateLoadDef, id);
    // The range test protects the kApLoadKinds lookup below, because m_nShownKind alone does not
    // guarantee an index from 0 to 4.
    if (def == nullptr || def->nKind != m_nShownKind || def->nKind < 0 || def->nKind > 4) continue;
    CString text;
    text.Format(L"%d", list->GetItemCount() + 1);
    const int row = list->InsertItem(list->GetItemCount(), text);
    text.Format(L"%.1f", def->dValue);
    list->SetItemText(row, 1, text);
    list->SetItemText(row, 2, LangText(kApLoadKinds[def->nKind].en, kApLoadKinds[def->nKind].listText));
    // The row borrows the pointer while the model's map keeps ownership. It is valid until the
    // definition is removed, at which point the list must be rebuilt.
    list->SetItemData(row, reinterpret_cast<DWORD_PTR>(def));
  }
}

CString CDlgFeaPlateLoad::DrawCommand() const {
  // DDX_Radio delivers -1 when no button of the group is checked; the clamp turns that into kind 0
  // instead of an index before the table.
  const int kind = std::clamp(m_nKindRadio, 0, 4);
  // The model adds 2 and the arrangement adds 1. For live load in the waterproof model by element,
  // kind 1 gives 2 + 1 = 3, which is ZoroZari_DrawFsbPlateLiveLoad.
  return kApLoadKinds[kind].commands[(m_nModel == 1 ? 2 : 0) + (m_nArrange == 1 ? 1 : 0)];
}

// Creates a definition from the edit value and the chosen kind. A null result leaves the list and
// the current definition untouched.
void CDlgFeaPlateLoad::OnAddDef() {
  UpdateData(TRUE);
  ClearViewSelection();
  CPlateLoadDef* made = AddPlateLoadDef(m_dValue, m_nKindRadio);
  if (made == nullptr) return;
  // The list has to switch to the kind of the new definition before it is refilled; otherwise the
  // filter could hide the new row and RowOfData would not find it.
  m_nShownKind = m_nKindRadio;
  FillLoadList();
  SelectRow(RowOfData(made));
  g_pCurPlateLoadDef = static_cast<CPlateLoadDef*>(SelectedRowData());
  UpdateData(FALSE);
}

// Removes the definition behind the selected row by its id. The current pointer is cleared, and
// the refill then drops the row that still carries the old address. No row is selected afterwards.
void CDlgFeaPlateLoad::OnDeleteDef() {
  UpdateData(TRUE);
  ClearViewSelection();
  if (const auto* def = static_cast<CPlateLoadDef*>(SelectedRowData())) {
    DeletePlateLoadDef(def->nId);
    g_pCurPlateLoadDef = nullptr;
  }
  FillLoadList();
}

// Changes the value and leaves the kind alone. The refill clears the selection, so another edit or
// deletion needs a new click in the list.
void CDlgFeaPlateLoad::OnEditDef() {
  UpdateData(TRUE);
  ClearViewSelection();
  if (const auto* def = static_cast<CPlateLoadDef*>(SelectedRowData())) ModifyPlateLoadDef(def->nId, m_dValue);
  FillLoadList();
}

// Selects in the view the load texts that use this definition. The kind comes from the radio group
// and the id from the row.
void CDlgFeaPlateLoad::OnShowDef() {
  const auto* def = static_cast<CPlateLoadDef*>(SelectedRowData());
  if (def == nullptr) return;
  UpdateData(TRUE);
  SelectPlateLoadTextsByDef(std::clamp(m_nKindRadio, 0, 4), def->nId);
}

// Passes -1 twice where other panels pass a definition's id, so the selected row has no influence
// here. The definitions in the list stay as they are.
void CDlgFeaPlateLoad::OnDefaultDef() {
  UpdateData(TRUE);
  RefreshPlateLoadTextsByDef(std::clamp(m_nKindRadio, 0, 4), -1, -1);
}

void CDlgFeaPlateLoad::OnKindRadio() {
  UpdateData(TRUE);
  m_nShownKind = m_nKindRadio;
  FillLoadList();
  const int rows = AttributeList()->GetItemCount();
  if (rows > 0) {
    // The last row is the one with the highest id of this kind, whereas opening the panel selects
    // the first row.
    SelectRow(rows - 1);
    g_pCurPlateLoadDef = static_cast<CPlateLoadDef*>(SelectedRowData());
  } else {
    // Without this the current definition would still be one of the previous kind while the list
    // shows another.
    g_pCurPlateLoadDef = nullptr;
  }
  UpdateData(FALSE);
  RunViewCommand(DrawCommand(), false);
}

// Serves both the arrangement and the model buttons: the exchange reads the two groups together,
// and DrawCommand combines them.
void CDlgFeaPlateLoad::OnViewRadio() {
  UpdateData(TRUE);
  RunViewCommand(DrawCommand(), false);
}

// The controls are read first because UpdateData(FALSE) at the end writes back every exchanged
// member; skipping the read would undo input that has not been collected yet. A click that leaves
// no row selected sets the current definition to null and keeps the edit value.
void CDlgFeaPlateLoad::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  UpdateData(TRUE);
  ClearViewSelection();
  g_pCurPlateLoadDef = static_cast<CPlateLoadDef*>(SelectedRowData());
  if (g_pCurPlateLoadDef == nullptr) return;
  m_dValue = g_pCurPlateLoadDef->dValue;
  UpdateData(FALSE);
}

// Makes the row's definition current before picking starts, since EditPlateLoadByPick is given
// just the kind and not the definition.
void CDlgFeaPlateLoad::OnListDblClk(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  UpdateData(TRUE);
  ClearViewSelection();
  g_pCurPlateLoadDef = static_cast<CPlateLoadDef*>(SelectedRowData());
  EditPlateLoadByPick(std::clamp(m_nKindRadio, 0, 4));
}

// ---- colour lists: thickness and grade --------------------------------------------------------------

BEGIN_MESSAGE_MAP(CColorDefPanel, CAttributePanel)
  ON_STN_CLICKED(kApSwatch, &CColorDefPanel::OnSwatchClick)
END_MESSAGE_MAP()

void CColorDefPanel::DoDataExchange(CDataExchange* pDX) {
  // DDX_Control attaches m_list and m_swatch to their windows during the first exchange. The
  // derived OnInitDialog methods rely on this when they use m_list right after the CDllDialog
  // call. Derived panels call this method first and then add their own fields.
  DDX_Control(pDX, kList, m_list);
  DDX_Control(pDX, kApSwatch, m_swatch);
  DDX_Radio(pDX, kApModelBasic, m_nModel);
  DDX_Radio(pDX, kApShowNumbers, m_nDisplay);
}

// Rebuilds the list from rows sorted by id and returns the data of the row it selects. That is the
// row of the current definition if it is still listed, otherwise the first row, and null when
// there are no rows.
void* CColorDefPanel::FillColorList(std::vector<Row>& rows, const void* current) {
  m_list.DeleteAllItems();
  // The coloured cells are kept apart from the list items, so deleting the items does not clear
  // them. Without the reset, colours of the previous content would be used for the new rows.
  m_list.m_nCellCount = 0;
  if (rows.empty()) return nullptr;
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
  for (const Row& r : rows) {
    CString text;
    text.Format(L"%d", m_list.GetItemCount() + 1);
    const int row = m_list.InsertItem(m_list.GetItemCount(), text);
    m_list.SetItemText(row, 1, r.text);
    m_list.SetItemText(row, 2, L"");
    m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(r.data));
    // The key and colour stores have room for kMaxCells entries. A row past that limit is still
    // listed, with its text and data, but gets no colour entry.
    if (m_list.m_nCellCount < CColorListCtrl::kMaxCells) {
      m_list.m_arrCellKeys[m_list.m_nCellCount] = CColorListCtrl::CellKey(row, 2);
      m_list.m_pCellColors[m_list.m_nCellCount] = r.colour;
      ++m_list.m_nCellCount;
    }
  }
  const int row = RowOfData(current);
  SelectRow(row >= 0 ? row : 0);
  return SelectedRowData();
}

// Copies the panel's choice into the drawer: m_nDisplay 0 stands for numbers and 1 for hatch. The
// two layer flags are opposites of each other, so one of the two forms is visible at a time.
void CColorDefPanel::WriteViewState() {
  if (g_pDrawer == nullptr) return;
  CBasePrinter& s = *g_pDrawer->printer;
  s.nModel = m_nModel;
  s.bValueHatch = m_nDisplay == 1 ? 1 : 0;
  // The text flag is written just by panels that set m_bWritesValueFlag. The thickness panel does
  // so and also watches the flag in OwnRedrawNeeded.
  if (m_bWritesValueFlag != 0) s.bValueText = m_nDisplay == 0 ? 1 : 0;
  g_pDrawer->layer->nShowValues1 = m_nDisplay == 0 ? 1 : 0;
  g_pDrawer->layer->nShowPlateFill = m_nDisplay == 1 ? 1 : 0;
}

// Decides which work a change of view needs, in a strict order: compare the new choice with the
// drawer, then store it, then switch layers and redraw. If the state were stored first, the
// comparisons would find no difference and nothing would be updated.
void CColorDefPanel::SwitchView() {
  UpdateData(TRUE);
  m_bNeedRedraw = 0;
  m_bNeedLayers = 0;
  if (g_pDrawer == nullptr) return;
  const CBasePrinter& s = *g_pDrawer->printer;
  const CBaseLayer& l = *g_pDrawer->layer;
  const int hatch = m_nDisplay == 1 ? 1 : 0;
  // A redraw is needed when the model or the hatch flag differs, or when the derived panel reports
  // a reason of its own.
  if (m_nModel != s.nModel || s.bValueHatch != hatch || OwnRedrawNeeded()) m_bNeedRedraw = 1;
  // The flag is raised here, so the RunViewCommand call at the end can pass false.
  if (m_bNeedRedraw != 0) g_bRedrawAll = 1;
  // Changing from numbers to hatch sets hatch to 1. The value layer is on (1) but should now equal
  // 1 - 1 = 0, so the layers need switching.
  if (l.nShowValues1 != (1 - hatch) || l.nShowPlateFill != hatch) m_bNeedLayers = 1;
  WriteViewState();
  const int layers = m_bNeedLayers;
  if (layers != 0) {
    // l refers to the same layer object that WriteViewState has just changed, so these calls
    // already use the new flags.
    ApSetLayer(l.resultLayer, l.nShowValues1);
    ApSetLayer(l.plateFillLayer, l.nShowPlateFill);
    GraphicFunc::Regen();
  }
  if (m_bNeedRedraw != 0) RunViewCommand(DrawCommand(), false);
}

// Changes the pending colour and its swatch. The selected definition keeps its colour until Edit
// is pressed, and Cancel in the colour dialog changes nothing.
void CColorDefPanel::OnSwatchClick() {
  CColorDialog dlg(static_cast<COLORREF>(m_nColor), CC_FULLOPEN | CC_RGBINIT);
  if (dlg.DoModal() != IDOK) return;
  m_nColor = static_cast<int>(dlg.GetColor());
  m_swatch.SetColor(m_nColor);
}

// ---- thickness -------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgFeaPlateThick, CColorDefPanel)
  ON_BN_CLICKED(kApByColour, &CDlgFeaPlateThick::OnByColour)
  ON_BN_CLICKED(kApModelBasic, &CDlgFeaPlateThick::OnViewRadio)
  ON_BN_CLICKED(kApModelOther, &CDlgFeaPlateThick::OnViewRadio)
  ON_BN_CLICKED(kApShowNumbers, &CDlgFeaPlateThick::OnViewRadio)
  ON_BN_CLICKED(kApShowHatch, &CDlgFeaPlateThick::OnViewRadio)
END_MESSAGE_MAP()

CDlgFeaPlateThick::CDlgFeaPlateThick() : CColorDefPanel(kTemplate) { m_bWritesValueFlag = 1; }

// The base exchange comes first so that the list, the swatch and the radio groups are handled
// together with the thickness.
void CDlgFeaPlateThick::DoDataExchange(CDataExchange* pDX) {
  CColorDefPanel::DoDataExchange(pDX);
  DDX_Text(pDX, kApValue, m_dThick);
}

// Proposes the colour that follows the highest user id, so consecutive definitions get different
// colours. Ids above kLastUserId are ignored. With ids 1, 2 and 3 the index is (3 + 1) % 6 = 4,
// magenta; without definitions it is 1, green.
int CDlgFeaPlateThick::OfferedColour() {
  int top = 0;
  if (const CBaseModel* m = ApModel())
    for (int id : ApSortedKeys(m->m_mapPlateThickDef))
      if (id <= CPlateThickDef::kLastUserId) top = std::max(top, id);
  return kApThickColours[(top + 1) % 6];
}

BOOL CDlgFeaPlateThick::OnInitDialog() {
  CDllDialog::OnInitDialog();
  m_list.InsertColumn(0, LangText(L"No.", L"序号"), LVCFMT_LEFT, 40);
  m_list.InsertColumn(1, LangText(L"Thick", L"厚度"), LVCFMT_CENTER, 80);
  m_list.InsertColumn(2, LangText(L"Color", L"颜色"), LVCFMT_LEFT, 60);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  FillThickList();
  // The swatch starts with the colour proposed for a new definition, not with that of the selected
  // row. A click on a row replaces it.
  m_nColor = OfferedColour();
  m_swatch.SetColor(m_nColor);
  if (m_list.GetItemCount() > 0) SelectRow(0);
  g_pCurPlateThickDef = static_cast<CPlateThickDef*>(SelectedRowData());
  // Brings the drawer's flags into line with the panel, so that the first SwitchView compares
  // against a known state.
  WriteViewState();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgFeaPlateThick::FillThickList() {
  std::vector<Row> rows;
  if (const CBaseModel* m = ApModel())
    for (int id : ApSortedKeys(m->m_mapPlateThickDef))
      if (CPlateThickDef* d = ApLookup(m->m_mapPlateThickDef, id)) {
        CString text;
        // The list shows whole millimetres while the definition keeps its full value: 250.4 is
        // listed as 250, and a click on the row still loads 250.4 into the edit box.
        text.Format(L"%.0f", d->m_dThick);
        rows.push_back({id, text, static_cast<int>(d->m_nColor), d});
      }
  void* selected = FillColorList(rows, g_pCurPlateThickDef);
  // The current definition is kept if it is still listed. A null or removed one is replaced by the
  // row FillColorList selected, or by null when the list is empty.
  if (rows.empty() || RowOfData(g_pCurPlateThickDef) < 0) g_pCurPlateThickDef = static_cast<CPlateThickDef*>(selected);
}

CString CDlgFeaPlateThick::DrawCommand() const {
  static const wchar_t* const kCommands[4] = {L"ZoroZari_FeaPlateThickText", L"ZoroZari_FeaPlateThickHatch",
                                              L"ZoroZari_FsbFeaPlateThickText", L"ZoroZari_FsbFeaPlateThickHatch"};
  // The model adds 2 and the hatch display adds 1, so hatch in the waterproof model is entry 3.
  return kCommands[(m_nModel == 1 ? 2 : 0) + (m_nDisplay == 1 ? 1 : 0)];
}

// Called by SwitchView before the new state is stored. A regrouping by colour forces a redraw even
// when the hatch is already on, because the drawn thicknesses then have new groups although no
// flag differs.
bool CDlgFeaPlateThick::OwnRedrawNeeded() const {
  if (m_bByColour != 0) return true;
  return g_pDrawer != nullptr && g_pDrawer->printer->bValueText != (m_nDisplay == 0 ? 1 : 0);
}

// The new definition takes the thickness from the edit box and the colour from the swatch.
// FillThickList may keep the old current row selected, so the new row is selected explicitly
// afterwards.
void CDlgFeaPlateThick::OnAddDef() {
  UpdateData(TRUE);
  ClearViewSelection();
  CPlateThickDef* made = AddPlateThickDef(m_dThick, m_nColor);
  if (made == nullptr) return;
  FillThickList();
  SelectRow(RowOfData(made));
  g_pCurPlateThickDef = static_cast<CPlateThickDef*>(SelectedRowData());
}

void CDlgFeaPlateThick::OnDeleteDef() {
  UpdateData(TRUE);
  ClearViewSelection();
  if (const auto* def = static_cast<CPlateThickDef*>(SelectedRowData())) {
    // The id is copied and the current pointer cleared before the deletion, because def must not
    // be read afterwards and nothing the delete call reaches should find the old definition as
    // current.
    const int id = def->m_nID;
    g_pCurPlateThickDef = nullptr;
    DeletePlateThickDef(id);
  }
  FillThickList();
}

// Both thickness and colour are replaced. The refill selects the current definition again, so the
// edited row usually stays selected if it was the one clicked.
void CDlgFeaPlateThick::OnEditDef() {
  UpdateData(TRUE);
  ClearViewSelection();
  if (const auto* def = static_cast<CPlateThickDef*>(SelectedRowData())) ModifyPlateThickDef(def->m_nID, m_dThick, m_nColor);
  FillThickList();
}

void CDlgFeaPlateThick::OnShowDef() {
  const auto* def = static_cast<CPlateThickDef*>(SelectedRowData());
  if (def == nullptr) return;
  UpdateData(TRUE);
  SelectPlateThickTextsByDef(def->m_nID);
}

void CDlgFeaPlateThick::OnDefaultDef() {
  UpdateData(TRUE);
  RefreshPlateThickTextsByDef(-1, -1);
}

// Groups the automatic thicknesses by colour and switches to the hatch display. The steps depend
// on their order: the definitions must be regrouped before the list is read.
void CDlgFeaPlateThick::OnByColour() {
  m_bByColour = 1;
  RegroupAutoPlateThick();
  FillThickList();
  m_nDisplay = 1;
  // SwitchView begins by reading the radio buttons, so the new display mode has to be written to
  // them first; otherwise the old choice would overwrite it.
  UpdateData(FALSE);
  SwitchView();
  // The flag covers just the SwitchView call above. Left set, it would force a full redraw on each
  // later change of view.
  m_bByColour = 0;
}

// Loads thickness and colour from the clicked row, so that a following Edit starts from the
// existing values. Without a selected row the inputs stay as they are.
void CDlgFeaPlateThick::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  UpdateData(TRUE);
  ClearViewSelection();
  g_pCurPlateThickDef = static_cast<CPlateThickDef*>(SelectedRowData());
  if (g_pCurPlateThickDef == nullptr) return;
  m_dThick = g_pCurPlateThickDef->m_dThick;
  m_nColor = static_cast<int>(g_pCurPlateThickDef->m_nColor);
  m_swatch.SetColor(m_nColor);
  UpdateData(FALSE);
}

// ---- civil-defence grade ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgRfGrade, CColorDefPanel)
  ON_BN_CLICKED(kApLoadByGrade, &CDlgRfGrade::OnLoadByGrade)
  ON_BN_CLICKED(kApModelBasic, &CDlgRfGrade::OnViewRadio)
  ON_BN_CLICKED(kApModelOther, &CDlgRfGrade::OnViewRadio)
  ON_BN_CLICKED(kApShowNumbers, &CDlgRfGrade::OnViewRadio)
  ON_BN_CLICKED(kApShowHatch, &CDlgRfGrade::OnViewRadio)
  ON_BN_CLICKED(kApByRaft, &CDlgRfGrade::OnViewRadio)
  ON_BN_CLICKED(kApByElement, &CDlgRfGrade::OnViewRadio)
END_MESSAGE_MAP()

CDlgRfGrade::CDlgRfGrade() : CColorDefPanel(kTemplate) {}

// m_nGrade is the combo box index, which equals the grade number because OnInitDialog adds the
// names in grade order.
void CDlgRfGrade::DoDataExchange(CDataExchange* pDX) {
  CColorDefPanel::DoDataExchange(pDX);
  DDX_CBIndex(pDX, kApGradeBox, m_nGrade);
  DDX_Radio(pDX, kApByRaft, m_nArrange);
}

BOOL CDlgRfGrade::OnInitDialog() {
  CDllDialog::OnInitDialog();
  if (auto* box = static_cast<CComboBox*>(GetDlgItem(kApGradeBox)))
    for (int g = 0; g < 8; ++g) {
      // A temporary definition is used just to obtain the name of each grade from 0 to 7; it is
      // not added to the model.
      CRfGradeDef def;
      def.m_nGrade = g;
      box->AddString(QGetLanguageCode() == 1 ? def.GetRfGradeNameEN() : def.GetRfGradeName());
    }
  m_list.InsertColumn(0, LangText(L"No.", L"序号"), LVCFMT_LEFT, 40);
  m_list.InsertColumn(1, LangText(L"Grade", L"等级"), LVCFMT_CENTER, 80);
  m_list.InsertColumn(2, LangText(L"Color", L"颜色"), LVCFMT_LEFT, 60);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  FillGradeList();
  const CCalPara* para = CurCalParaPtr();
  // Brings the stored parameter into the range 0 to 7, also when it is negative, since the
  // remainder of a negative number is negative in C++. For -3 the steps give -3, 5 and 5; for 10
  // they give 2, 10 and 2.
  const int grade = para != nullptr ? ((para->rfdj % 8) + 8) % 8 : 0;
  m_nGrade = grade;
  m_nColor = static_cast<int>(RfGradeDefaultColor(grade));
  m_swatch.SetColor(m_nColor);
  // Uses the grade as a row number, which fits a list with one definition per grade in ascending
  // id order. If the list is shorter, the row chosen by FillGradeList stays selected.
  if (m_list.GetItemCount() > grade) SelectRow(grade);
  g_pCurRfGradeDef = static_cast<CRfGradeDef*>(SelectedRowData());
  WriteViewState();
  UpdateData(FALSE);
  return TRUE;
}

// Follows the same rule as the thickness list: the current definition survives a refill if it is
// still in the model, otherwise the selected row takes its place.
void CDlgRfGrade::FillGradeList() {
  std::vector<Row> rows;
  if (const CBaseModel* m = ApModel())
    for (int id : ApSortedKeys(m->m_mapRfGradeDef))
      if (CRfGradeDef* d = ApLookup(m->m_mapRfGradeDef, id))
        rows.push_back({id, QGetLanguageCode() == 1 ? d->GetRfGradeNameEN() : d->GetRfGradeName(),
                        static_cast<int>(d->m_nColor), d});
  void* selected = FillColorList(rows, g_pCurRfGradeDef);
  if (rows.empty() || RowOfData(g_pCurRfGradeDef) < 0) g_pCurRfGradeDef = static_cast<CRfGradeDef*>(selected);
}

CString CDlgRfGrade::DrawCommand() const {
  // The raft arrangement has one command per model and takes no account of the number or hatch
  // choice.
  if (m_nArrange == 0) return m_nModel == 1 ? L"ZoroZari_DrawFsbRfGrade" : L"ZoroZari_DrawRaftRfGrade";
  if (m_nModel == 1) return m_nDisplay == 1 ? L"ZoroZari_FsbRfGradeHatch" : L"ZoroZari_FsbRfGradeText";
  return m_nDisplay == 1 ? L"ZoroZari_RfGradeHatch" : L"ZoroZari_RfGradeText";
}

bool CDlgRfGrade::OwnRedrawNeeded() const {
  // The grade drawn by element (draw kind 114) or per raft and waterproof slab (115, 116).
  if (g_pDrawer == nullptr) return false;
  const int shownByElement = g_pDrawer->printer->nDrawKind == 114 ? 1 : 0;
  // True when the drawing on screen has the other arrangement. With kind 115 drawn and by element
  // chosen, 0 is compared with 1 and a redraw follows.
  return shownByElement != (m_nArrange == 1 ? 1 : 0);
}

void CDlgRfGrade::OnEditDef() {
  UpdateData(TRUE);
  // Passes -1 in place of a definition id; the grade panel makes this call where other panels use
  // ClearViewSelection.
  SelectRfGradeTextsByDef(-1);
  if (const auto* def = static_cast<CRfGradeDef*>(SelectedRowData())) ModifyRfGradeDef(def->m_nID, m_nGrade, m_nColor);
  FillGradeList();
}

void CDlgRfGrade::OnShowDef() {
  const auto* def = static_cast<CRfGradeDef*>(SelectedRowData());
  if (def == nullptr) return;
  UpdateData(TRUE);
  SelectRfGradeTextsByDef(def->m_nID);
}

void CDlgRfGrade::OnDefaultDef() {
  UpdateData(TRUE);
  RefreshRfGradeTextsByDef(-1, -1);
}

// Applies the load value for the checked grades one at a time. Unchecked grades are skipped
// whatever value stands beside them, and Cancel leaves the loads unchanged.
void CDlgRfGrade::OnLoadByGrade() {
  CDlgRfLoadByGrade dlg;
  if (dlg.DoModal() != IDOK) return;
  for (int g = 0; g < CDlgRfLoadByGrade::kGrades; ++g)
    if (dlg.m_nCheck[g] != 0) SetRfLoadByGrade(g, dlg.m_dValue[g]);
}

// Copies the grade and colour of the clicked row into the inputs. The early read of the controls
// keeps the arrangement and display choices from being overwritten by the final UpdateData(FALSE).
void CDlgRfGrade::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  UpdateData(TRUE);
  SelectRfGradeTextsByDef(-1);
  g_pCurRfGradeDef = static_cast<CRfGradeDef*>(SelectedRowData());
  if (g_pCurRfGradeDef == nullptr) return;
  m_nGrade = g_pCurRfGradeDef->m_nGrade;
  m_nColor = static_cast<int>(g_pCurRfGradeDef->m_nColor);
  m_swatch.SetColor(m_nColor);
  UpdateData(FALSE);
}

// ---- rebar angle -----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgRebarAngle, CAttributePanel)
  ON_EN_KILLFOCUS(kApValue, &CDlgRebarAngle::OnAngleKillFocus)
  ON_BN_CLICKED(kApMeasure, &CDlgRebarAngle::OnMeasure)
  ON_BN_CLICKED(kApModelBasic, &CDlgRebarAngle::OnViewRadio)
  ON_BN_CLICKED(kApModelOther, &CDlgRebarAngle::OnViewRadio)
  ON_BN_CLICKED(kApByElement, &CDlgRebarAngle::OnViewRadio)
  ON_BN_CLICKED(kApByRoom, &CDlgRebarAngle::OnViewRadio)
  ON_BN_CLICKED(kApByRaft, &CDlgRebarAngle::OnViewRadio)
END_MESSAGE_MAP()

CDlgRebarAngle::CDlgRebarAngle() : CAttributePanel(kTemplate) {}

void CDlgRebarAngle::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kApValue, m_dAngle);
  DDX_Radio(pDX, kApModelBasic, m_nModel);
  DDX_Radio(pDX, kApByElement, m_nArrange);
}

BOOL CDlgRebarAngle::OnInitDialog() {
  CDllDialog::OnInitDialog();
  if (g_pDrawer != nullptr) {
    g_pDrawer->printer->nModel = m_nModel;
    // The drawer holds its own copy of the angle, so each place that changes m_dAngle has to pass
    // it on: here, on loss of focus and after measuring.
    g_pDrawer->rebarAngle = m_dAngle;
  }
  UpdateData(FALSE);
  return TRUE;
}

// Gives the direction of a vector in whole degrees from -180 to 180. Rounding works on the
// magnitude and the sign is restored afterwards, so halves move away from zero on both sides:
// -44.5 becomes -45, where floor(-44.5 + 0.5) would give -44. A zero vector gives 0.
double CDlgRebarAngle::RoundedDirection(double dx, double dy) {
  const double degrees = std::atan2(dy, dx) * 180.0 / 3.14159265358979323846;
  const double whole = std::floor(std::fabs(degrees) + 0.5);
  return degrees < 0.0 ? -whole : whole;
}

CString CDlgRebarAngle::DrawCommand() const {
  static const wchar_t* const kCommands[3][2] = {
      {L"ZoroZari_DrawFeaPlateRebarAngle", L"ZoroZari_DrawFsbPlateRebarAngle"},
      {L"ZoroZari_DrawRoomRebarAngle", L"ZoroZari_DrawFsbRoomRebarAngle"},
      {L"ZoroZari_DrawRaftRebarAngle", L"ZoroZari_DrawFsbRebarAngle"}};
  // Rows follow the radio order element, room, raft, and columns follow the model. The clamp
  // covers the -1 that DDX_Radio delivers when no button is checked.
  return kCommands[std::clamp(m_nArrange, 0, 2)][m_nModel == 1 ? 1 : 0];
}

void CDlgRebarAngle::ApplyDrawOptions() {
  UpdateData(TRUE);
  RunViewCommand(DrawCommand(), false);
}

// Clicking another control takes the focus from the edit box, so the typed angle reaches the
// drawer without a separate confirmation.
void CDlgRebarAngle::OnAngleKillFocus() {
  UpdateData(TRUE);
  if (g_pDrawer != nullptr) g_pDrawer->rebarAngle = m_dAngle;
}

// Takes the angle from two picked points and leaves the old one in place if the pick is abandoned.
// The order of the points matters: a line measured as 45 degrees gives -135 when picked from the
// other end.
void CDlgRebarAngle::OnMeasure() {
  gePoint2d a, b;
  if (!PickMeasureLine(a, b)) return;
  m_dAngle = RoundedDirection(b.x - a.x, b.y - a.y);
  if (g_pDrawer != nullptr) g_pDrawer->rebarAngle = m_dAngle;
  UpdateData(FALSE);
}

// Resets the angles of plates and of rooms, regardless of the arrangement chosen in the panel.
void CDlgRebarAngle::OnDefaultDef() {
  UpdateData(TRUE);
  ResetPlateRebarAngles();
  ResetRoomRebarAngles();
}

// ---- pile stiffness --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgPileK, CAttributePanel)
  ON_BN_CLICKED(15118, &CDlgPileK::OnApplyChecks)
  ON_BN_CLICKED(15119, &CDlgPileK::OnApplyChecks)
  ON_BN_CLICKED(15120, &CDlgPileK::OnApplyChecks)
  ON_BN_CLICKED(kApModelBasic, &CDlgPileK::OnBasicModel)
  ON_BN_CLICKED(kApModelOther, &CDlgPileK::OnSettleModel)
  ON_BN_CLICKED(kApPileKByDef, &CDlgPileK::OnByPileDef)
END_MESSAGE_MAP()

CDlgPileK::CDlgPileK() : CAttributePanel(kTemplate) {}

// The model radios are left out of the exchange on purpose of the ShiftModel check: if UpdateData
// stored the new choice in m_nModel, ShiftModel would find it unchanged and return without
// redrawing.
void CDlgPileK::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, kApStiffChecks[0], m_bComp);
  DDX_Check(pDX, kApStiffChecks[1], m_bTens);
  DDX_Check(pDX, kApStiffChecks[2], m_bBend);
  DDX_Text(pDX, kApStiffEdits[0], m_dKc);
  DDX_Text(pDX, kApStiffEdits[1], m_dKt);
  DDX_Text(pDX, kApStiffEdits[2], m_dKh);
}

BOOL CDlgPileK::OnInitDialog() {
  CDllDialog::OnInitDialog();
  CListCtrl* list = AttributeList();
  list->InsertColumn(0, LangText(L"No.", L"序号"), LVCFMT_LEFT, 40);
  list->InsertColumn(1, LangText(L"Push", L"抗压"), LVCFMT_LEFT, 50);
  list->InsertColumn(2, LangText(L"Pull", L"抗拔"), LVCFMT_LEFT, 50);
  list->InsertColumn(3, LangText(L"Bend", L"弯曲"), LVCFMT_LEFT, 50);
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  FillPileKList();
  if (list->GetItemCount() > 0) SelectRow(0);
  g_pCurPileKDef = static_cast<CPileKDef*>(SelectedRowData());
  // The three check states live in globals and so survive closing the panel. OnApplyChecks writes
  // them back on each click.
  m_bComp = g_bPileKApplyComp;
  m_bTens = g_bPileKApplyTens;
  m_bBend = g_bPileKApplyBend;
  UpdateData(FALSE);
  return TRUE;
}

// Lists the definitions made in this panel. The first column is id + 1, so a gap left by a deleted
// definition stays visible, unlike in the load and soil lists, which number their rows.
void CDlgPileK::FillPileKList() {
  CListCtrl* list = AttributeList();
  if (list == nullptr) return;
  list->DeleteAllItems();
  const CBaseModel* m = ApModel();
  if (m == nullptr) return;
  for (int id : ApSortedKeys(m->m_mapPileKDef)) {
    CPileKDef* def = ApLookup(m->m_mapPileKDef, id);
    // Ids from 1000 upwards belong to CDlgPileKByDef, which stores the stiffness of pile
    // definition i under 1000 + i. They are left out so that they cannot be edited or deleted from
    // this list.
    if (def == nullptr || id >= 1000) continue;
    CString text;
    text.Format(L"%d", id + 1);
    const int row = list->InsertItem(list->GetItemCount(), text);
    const double values[3] = {def->m_dKc, def->m_dKt, def->m_dKh};
    for (int c = 0; c < 3; ++c) {
      text.Format(L"%.0f", values[c]);
      list->SetItemText(row, c + 1, text);
    }
    list->SetItemData(row, reinterpret_cast<DWORD_PTR>(def));
  }
}

// Called by ShiftModel. The model radios and Close are not in the list of ids, since the user
// still needs them to return to the basic model.
void CDlgPileK::EnableEditing(bool enable) {
  const int ids[] = {kApAdd, kApDel, kApEdit, kApShow, kApStiffChecks[0], kApStiffChecks[1], kApStiffChecks[2],
                     kApStiffEdits[0], kApStiffEdits[1], kApStiffEdits[2], kList, kApPileKByDef, kApDefault};
  for (int id : ids)
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable ? TRUE : FALSE);
}

// A null result from AddPileKDef leaves the list alone. Otherwise the list is rebuilt before the
// search, because the new definition has no row until then.
void CDlgPileK::OnAddDef() {
  ClearViewSelection();
  UpdateData(TRUE);
  CPileKDef* made = AddPileKDef(m_dKc, m_dKt, m_dKh);
  if (made == nullptr) return;
  FillPileKList();
  SelectRow(RowOfData(made));
  g_pCurPileKDef = static_cast<CPileKDef*>(SelectedRowData());
}

void CDlgPileK::OnDeleteDef() {
  ClearViewSelection();
  if (const auto* def = static_cast<CPileKDef*>(SelectedRowData())) {
    const int id = def->m_nId;
    g_pCurPileKDef = nullptr;
    DeletePileKDef(id);
  }
  FillPileKList();
}

// Writes the three values straight into the definition in the model and then refreshes the texts
// that use its id. The edit boxes are read before the assignment; otherwise the values of the last
// exchange would be stored.
void CDlgPileK::OnEditDef() {
  ClearViewSelection();
  if (auto* def = static_cast<CPileKDef*>(SelectedRowData())) {
    UpdateData(TRUE);
    def->m_dKc = m_dKc;
    def->m_dKt = m_dKt;
    def->m_dKh = m_dKh;
    RefreshPileKTextsByDef(def->m_nId, def->m_nId);
  }
  FillPileKList();
}

void CDlgPileK::OnShowDef() {
  if (const auto* def = static_cast<CPileKDef*>(SelectedRowData())) SelectPileKTextsByDef(def->m_nId);
}

// Publishes the choice of stiffness components at once, so it takes effect without closing the
// panel.
void CDlgPileK::OnApplyChecks() {
  UpdateData(TRUE);
  g_bPileKApplyComp = m_bComp;
  g_bPileKApplyTens = m_bTens;
  g_bPileKApplyBend = m_bBend;
}

void CDlgPileK::OnDefaultDef() { RefreshPileKTextsByDef(-1, -1); }

CString CDlgPileK::DrawCommand() const {
  return m_nModel == 1 ? L"ZoroZari_DrawPileKCJ" : L"ZoroZari_DrawPileK";
}

// The texts are refreshed for each definition in the map, including the ids from 1000 upwards that
// the list hides. The refresh runs whether or not the dialog was confirmed, while the list is
// rebuilt just after OK.
void CDlgPileK::OnByPileDef() {
  CDlgPileKByDef dlg;
  if (dlg.DoModal() == IDOK) FillPileKList();
  if (const CBaseModel* m = ApModel())
    for (int id : ApSortedKeys(m->m_mapPileKDef)) RefreshPileKTextsByDef(id, id);
}

// Loads the three stiffness values of the clicked row into the edit boxes; with no row selected
// they keep their content.
void CDlgPileK::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  ClearViewSelection();
  g_pCurPileKDef = static_cast<CPileKDef*>(SelectedRowData());
  if (g_pCurPileKDef == nullptr) return;
  m_dKc = g_pCurPileKDef->m_dKc;
  m_dKt = g_pCurPileKDef->m_dKt;
  m_dKh = g_pCurPileKDef->m_dKh;
  UpdateData(FALSE);
}

BEGIN_MESSAGE_MAP(V_Cls_ListCtrl_DlgPileKByDef, CListCtrl)
  ON_NOTIFY_REFLECT(NM_CLICK, &V_Cls_ListCtrl_DlgPileKByDef::OnClick)
  ON_EN_KILLFOCUS(V_Cls_ListCtrl_DlgPileKByDef::kEditId, &V_Cls_ListCtrl_DlgPileKByDef::OnEditKillFocus)
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_MESSAGE(1151, &V_Cls_ListCtrl_DlgPileKByDef::OnSetEditText)
  ON_MESSAGE(1152, &V_Cls_ListCtrl_DlgPileKByDef::OnDeleteSecondEditor)
  ON_COMMAND(203, &V_Cls_ListCtrl_DlgPileKByDef::OnDeleteSecondEditorCommand)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

V_Cls_ListCtrl_DlgPileKByDef::~V_Cls_ListCtrl_DlgPileKByDef() { DeleteEditors(); }

// Destroys the edit window before deleting its object and resets both pointers, so a repeated call
// finds nothing to do. That matters because OnDestroy and the destructor both come here.
void V_Cls_ListCtrl_DlgPileKByDef::DeleteEditors() {
  if (m_pEdit != nullptr) {
    if (m_pEdit->GetSafeHwnd() != nullptr) m_pEdit->DestroyWindow();
    delete m_pEdit;
    m_pEdit = nullptr;
  }
  delete m_pSecondEditor;
  m_pSecondEditor = nullptr;
}

// Opens an edit box over one cell and returns true if it did. An editor still open is removed
// without storing its text.
bool V_Cls_ListCtrl_DlgPileKByDef::EditCell(int row, int column) {
  if (m_pEdit != nullptr) DeleteEditors();
  if (row < 0 || row >= GetItemCount() || column < 0) return false;
  // The cell is remembered even if no editor opens for it, because OnSetEditText writes to the
  // last cell recorded here.
  m_nRow = row;
  m_nColumn = column;
  CRect item;
  GetItemRect(row, &item, kApItemBounds);
  int left = item.left;
  // Adds the widths of the columns to the left of the cell. With widths 40, 160 and 40, column 3
  // starts 240 to the right of the row's edge, and at a width of 80 the box spans 241 to 319.
  for (int c = 0; c < column; ++c) left += GetColumnWidth(c);
  m_rcCell = CRect(left + 1, item.top, left + GetColumnWidth(column) - 1, item.bottom);
  // Just the three stiffness columns, 3 to 5, can be edited; number, type and diameter are
  // read-only.
  if (GetDlgCtrlID() != CAttributePanel::kList || column < 3 || column > 5) return false;
  m_pEdit = new CEdit();
  if (!m_pEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | kApEditAutoHScroll | kApEditNoHideSel, m_rcCell, this, kEditId)) {
    delete m_pEdit;
    m_pEdit = nullptr;
    return false;
  }
  m_pEdit->SetWindowText(GetItemText(row, column));
  m_pEdit->SetSel(0, -1);
  m_pEdit->LimitText(20);
  m_pEdit->SetFocus();
  return true;
}

// Stores the typed text in the cell, removes the editor and informs the parent. Without an open
// editor it does nothing, so callers need no check of their own.
void V_Cls_ListCtrl_DlgPileKByDef::EndCellEdit() {
  if (m_pEdit == nullptr) return;
  CString text;
  m_pEdit->GetWindowText(text);
  if (text.GetLength() > 20) text = text.Left(20);
  SetItemText(m_nRow, m_nColumn, text);
  CEdit* edit = m_pEdit;
  // The member is cleared before the window is destroyed. Destroying an edit box that has the
  // focus sends a kill-focus notice, and a nested call then returns at the first line instead of
  // deleting the box twice.
  m_pEdit = nullptr;
  if (edit->GetSafeHwnd() != nullptr) edit->DestroyWindow();
  delete edit;
  // Sent last, so the parent finds the new text already in the cell. The parameters carry the row
  // and the column.
  if (CWnd* parent = GetParent()) parent->SendMessage(1149, static_cast<WPARAM>(m_nRow), static_cast<LPARAM>(m_nColumn));
}

void V_Cls_ListCtrl_DlgPileKByDef::OnClick(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  // The platform's click notice names no column: an open editor is closed, a new one opens by EditCell.
  EndCellEdit();
  if (pResult != nullptr) *pResult = 0;
}

// The editor sits at a fixed rectangle and would not move with the rows, so it is closed on
// scrolling. Taking the focus first may already end the edit; the second call is then without
// effect.
void V_Cls_ListCtrl_DlgPileKByDef::OnHScroll(UINT /*nSBCode*/, UINT /*nPos*/, CScrollBar* /*pScrollBar*/) {
  SetFocus();
  EndCellEdit();
}

void V_Cls_ListCtrl_DlgPileKByDef::OnVScroll(UINT /*nSBCode*/, UINT /*nPos*/, CScrollBar* /*pScrollBar*/) {
  SetFocus();
  EndCellEdit();
}

// Takes a wide string through lParam and puts it into the cell last chosen by EditCell. Null text
// or no recorded cell is ignored, and the reply is 1 in either case.
LRESULT V_Cls_ListCtrl_DlgPileKByDef::OnSetEditText(WPARAM /*wParam*/, LPARAM lParam) {
  const auto* text = reinterpret_cast<const wchar_t*>(lParam);
  if (text == nullptr || m_nRow < 0 || m_nColumn < 0) return 1;
  wchar_t buffer[80] = {};
  // Copies at most 79 characters. The buffer is zeroed beforehand, so the last element stays a
  // terminator even when the text is longer.
  std::wcsncpy(buffer, text, 79);
  SetItemText(m_nRow, m_nColumn, buffer);
  return 1;
}

LRESULT V_Cls_ListCtrl_DlgPileKByDef::OnDeleteSecondEditor(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  delete m_pSecondEditor;
  m_pSecondEditor = nullptr;
  return 1;
}

// The editors go first, while the list that is the parent of the edit box still has a window.
void V_Cls_ListCtrl_DlgPileKByDef::OnDestroy() {
  DeleteEditors();
  CListCtrl::OnDestroy();
}

BEGIN_MESSAGE_MAP(CDlgPileKByDef, CDllDialog)
  ON_WM_CTLCOLOR()
  ON_BN_CLICKED(kApScientific, &CDlgPileKByDef::OnScientific)
END_MESSAGE_MAP()

CDlgPileKByDef::CDlgPileKByDef() : CDllDialog(kTemplate) {
  // This dialog derives from CDllDialog and not from CAttributePanel, so it has to make sure of
  // the registration itself.
  RegisterAttributePanelTemplates();
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

void CDlgPileKByDef::DoDataExchange(CDataExchange* pDX) {
  // Attaches the list class with the cell editor to the list window, so that its own message map
  // receives the clicks and scrolling.
  DDX_Control(pDX, CAttributePanel::kList, m_list);
  DDX_Check(pDX, kApStiffChecks[0], m_bComp);
  DDX_Check(pDX, kApStiffChecks[1], m_bTens);
  DDX_Check(pDX, kApStiffChecks[2], m_bBend);
  DDX_Check(pDX, kApScientific, m_bScientific);
}

BOOL CDlgPileKByDef::OnInitDialog() {
  CDllDialog::OnInitDialog();
  const RECT view = QGetActiveViewRect();
  CRect rc;
  GetWindowRect(&rc);
  // Places the dialog against the top of the active view with 206 units left free on its right.
  // For a view ending at 1600 and a dialog 500 wide, the left edge is 1600 - 206 - 500 = 894.
  MoveWindow(view.right - 206 - rc.Width(), view.top, rc.Width(), rc.Height());
  m_copies.clear();
  if (const CBaseModel* m = ApModel())
    for (INT_PTR i = 0; i < m->m_aPileDef.GetSize(); ++i) {
      const CPileDef* d = m->m_aPileDef[i];
      if (d == nullptr) continue;
      // The copy records the position in m_aPileDef because null entries are skipped and row
      // numbers can fall behind. With entries 0 and 2 present and 1 null, rows 0 and 1 carry the
      // indexes 0 and 2.
      Copy c{static_cast<int>(i), d->B, d->means, 0.0, 0.0, 0.0};
      // Stiffness entered earlier for this pile definition is found under 1000 + i. Where there is
      // none, the three values start at zero.
      if (const CPileKDef* k = ApLookup(m->m_mapPileKDef, 1000 + static_cast<int>(i))) {
        c.kc = k->m_dKc;
        c.kt = k->m_dKt;
        c.kh = k->m_dKh;
      }
      m_copies.push_back(c);
    }
  auto* list = static_cast<CListCtrl*>(GetDlgItem(CAttributePanel::kList));
  const bool en = QGetLanguageCode() == 1;
  const wchar_t* const heads[6] = {en ? L"No." : L"序号",
                                   en ? L"Type" : L"类型",
                                   en ? L"Diameter" : L"桩径",
                                   en ? L"Push stiff" : L"抗压刚度",
                                   en ? L"Pull stiff" : L"抗拔刚度",
                                   en ? L"Bend stiff" : L"弯曲刚度"};
  const int widths[6] = {40, 160, 40, 80, 80, 80};
  for (int c = 0; c < 6; ++c) list->InsertColumn(c, heads[c], LVCFMT_LEFT, widths[c]);
  // The check boxes decide which rows OnOK applies.
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
  FillCopies();
  UpdateData(FALSE);
  return TRUE;
}

// Creates one row per copy in the order of m_copies. OnOK depends on this, because it finds the
// copy belonging to a row by its position.
void CDlgPileKByDef::FillCopies() {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(CAttributePanel::kList));
  if (list == nullptr) return;
  const CBaseModel* m = ApModel();
  list->DeleteAllItems();
  for (const Copy& c : m_copies) {
    CString text;
    text.Format(L"%d", list->GetItemCount() + 1);
    const int row = list->InsertItem(list->GetItemCount(), text);
    CString method;
    // The index is checked against the model again before use; if the pile definition is not
    // there, the type cell stays empty.
    if (m != nullptr && c.index < m->m_aPileDef.GetSize() && m->m_aPileDef[c.index] != nullptr)
      m->m_aPileDef[c.index]->GetZuofa(method);
    list->SetItemText(row, 1, method);
    text.Format(L"%d", c.diameter);
    list->SetItemText(row, 2, text);
    const double values[3] = {c.kc, c.kt, c.kh};
    for (int k = 0; k < 3; ++k) {
      text.Format(m_bScientific != 0 ? L"%.3e" : L"%.0f", values[k]);
      list->SetItemText(row, 3 + k, text);
    }
  }
}

HBRUSH CDlgPileKByDef::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  CDllDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  return m_brushBk;
}

void CDlgPileKByDef::OnScientific() {
  // FillCopies chooses its number format by m_bScientific, so the check box must be read before
  // the rows are written.
  UpdateData(TRUE);
  FillCopies();
}

// Creates or replaces one stiffness definition per checked row and assigns it to the piles of that
// pile definition. Values are read from the cell text, where an edit in the list ends up, and not
// from m_copies.
void CDlgPileKByDef::OnOK() {
  UpdateData(TRUE);
  CBaseModel* m = ApModel();
  auto* list = static_cast<CListCtrl*>(GetDlgItem(CAttributePanel::kList));
  if (m != nullptr && list != nullptr) {
    for (int row = 0; row < list->GetItemCount() && row < static_cast<int>(m_copies.size()); ++row) {
      if (list->GetCheck(row) == FALSE) continue;
      double values[3] = {};
      for (int k = 0; k < 3; ++k) {
        const CString text = list->GetItemText(row, 3 + k);
        wchar_t* end = nullptr;
        const double v = std::wcstod(text.GetString(), &end);
        // When no number can be read, wcstod leaves end at the start of the text and the value
        // becomes 0. Leading digits are enough: "12abc" gives 12.
        values[k] = end != text.GetString() ? v : 0.0;
      }
      const int index = m_copies[static_cast<std::size_t>(row)].index;
      const int id = 1000 + index;
      auto* def = new CPileKDef();
      def->m_nId = id;
      def->m_dKc = values[0];
      def->m_dKt = values[1];
      def->m_dKh = values[2];
      if (CPileKDef* old = ApLookup(m->m_mapPileKDef, id)) {
        // The panel's current definition may be the object about to be deleted, so the global is
        // cleared first. The key is then removed before the delete, which keeps the map from
        // holding a freed pointer.
        if (g_pCurPileKDef == old) g_pCurPileKDef = nullptr;
        m->m_mapPileKDef.RemoveKey(id);
        delete old;
      }
      m->m_mapPileKDef.SetAt(id, def);
      // Piles refer to a definition separately for compression, tension and bending. Just the
      // checked components are redirected to the new id; the others keep the definition they had.
      for (CPile* p : m->m_aPile) {
        if (p == nullptr || p->m_nDef != index) continue;
        if (m_bComp != 0) p->m_nKcDef = id;
        if (m_bTens != 0) p->m_nKtDef = id;
        if (m_bBend != 0) p->m_nKhDef = id;
      }
    }
  }
  EndDialog(IDOK);
}

// ---- soil cover ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgSoilG, CAttributePanel)
  ON_BN_CLICKED(kApOverhangApply, &CDlgSoilG::OnApplyOverhang)
  ON_BN_CLICKED(kApByRaft, &CDlgSoilG::OnViewRadio)
  ON_BN_CLICKED(kApByElement, &CDlgSoilG::OnViewRadio)
  ON_BN_CLICKED(kApModelBasic, &CDlgSoilG::OnViewRadio)
  ON_BN_CLICKED(kApModelOther, &CDlgSoilG::OnViewRadio)
END_MESSAGE_MAP()

CDlgSoilG::CDlgSoilG() : CAttributePanel(kTemplate) {}

void CDlgSoilG::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kApValue, m_dValue);
  DDX_Radio(pDX, kApByRaft, m_nArrange);
  DDX_Text(pDX, kApOverhangValue, m_dOverhang);
  DDX_Radio(pDX, kApModelBasic, m_nModel);
}

BOOL CDlgSoilG::OnInitDialog() {
  CDllDialog::OnInitDialog();
  CListCtrl* list = AttributeList();
  list->InsertColumn(0, LangText(L"No.", L"序号"), LVCFMT_LEFT, 40);
  list->InsertColumn(1, LangText(L"Value", L"覆土重"), LVCFMT_LEFT, 60);
  list->InsertColumn(2, LangText(L"Tip", L"备注"), LVCFMT_LEFT, 80);
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  FillSoilGList();
  if (list->GetItemCount() > 0) SelectRow(0);
  g_pCurSoilGDef = static_cast<CSoilGDef*>(SelectedRowData());
  // Looks for the first definition of kind 1, the one for the zone outside the raft, and shows its
  // weight in the separate edit box. If there is none, m_dOverhang keeps its present value.
  if (const CBaseModel* m = ApModel())
    for (POSITION pos = m->m_mapSoilGDef.GetStartPosition(); pos != nullptr;) {
      int key = 0;
      CSoilGDef* def = nullptr;
      m->m_mapSoilGDef.GetNextAssoc(pos, key, def);
      if (def != nullptr && def->m_nKind == 1) {
        m_dOverhang = def->m_dWeight;
        break;
      }
    }
  if (g_pDrawer != nullptr) g_pDrawer->printer->nModel = m_nModel;
  UpdateData(FALSE);
  return TRUE;
}

// Lists ordinary and outside-zone definitions together and marks the latter in the third column.
// Row numbers count the rows and are not ids.
void CDlgSoilG::FillSoilGList() {
  CListCtrl* list = AttributeList();
  if (list == nullptr) return;
  list->DeleteAllItems();
  const CBaseModel* m = ApModel();
  if (m == nullptr) return;
  for (int id : ApSortedKeys(m->m_mapSoilGDef)) {
    CSoilGDef* def = ApLookup(m->m_mapSoilGDef, id);
    if (def == nullptr) continue;
    CString text;
    text.Format(L"%d", list->GetItemCount() + 1);
    const int row = list->InsertItem(list->GetItemCount(), text);
    text.Format(L"%.1f", def->m_dWeight);
    list->SetItemText(row, 1, text);
    list->SetItemText(row, 2, def->m_nKind == 1 ? LangText(L"Outside", L"筏板外挑区") : L"");
    list->SetItemData(row, reinterpret_cast<DWORD_PTR>(def));
  }
}

// The model selects the group of commands and the arrangement the variant; a value of m_nArrange
// other than 1 is drawn by raft.
CString CDlgSoilG::DrawCommand() const {
  if (m_nModel == 1) return m_nArrange == 1 ? L"ZoroZari_DrawFsbSoilGByElem" : L"ZoroZari_DrawFsbSoilGByRaft";
  return m_nArrange == 1 ? L"ZoroZari_DrawSoilGByElem" : L"ZoroZari_DrawSoilGByRaft";
}

void CDlgSoilG::OnAddDef() {
  ClearViewSelection();
  UpdateData(TRUE);
  CSoilGDef* def = AddSoilGDef(m_dValue);
  if (def == nullptr) return;
  // Kind 0 marks an ordinary definition. It is set before the refill, because the list derives its
  // remark from the kind.
  def->m_nKind = 0;
  FillSoilGList();
  SelectRow(RowOfData(def));
  g_pCurSoilGDef = static_cast<CSoilGDef*>(SelectedRowData());
}

void CDlgSoilG::OnDeleteDef() {
  ClearViewSelection();
  if (const auto* def = static_cast<CSoilGDef*>(SelectedRowData())) {
    // The id is saved and the current pointer cleared before the call, since def is not to be read
    // after the deletion.
    const int id = def->m_nId;
    g_pCurSoilGDef = nullptr;
    DeleteSoilGDef(id);
  }
  FillSoilGList();
}

// Editing makes the definition an ordinary one: if the row was marked as outside the raft, the
// mark disappears and OnDefaultDef no longer treats it as such.
void CDlgSoilG::OnEditDef() {
  ClearViewSelection();
  if (auto* def = static_cast<CSoilGDef*>(SelectedRowData())) {
    UpdateData(TRUE);
    def->m_dWeight = m_dValue;
    def->m_nKind = 0;
    RefreshSoilGTextsByDef(def->m_nId, def->m_nId);
  }
  FillSoilGList();
}

void CDlgSoilG::OnShowDef() {
  if (const auto* def = static_cast<CSoilGDef*>(SelectedRowData())) SelectSoilGTextsByDef(def->m_nId);
}

// Applies the weight to the zone outside the raft and changes to the arrangement by element. The
// list is refilled because the call may have added or changed a definition, and UpdateData(FALSE)
// moves the radio button to match.
void CDlgSoilG::OnApplyOverhang() {
  UpdateData(TRUE);
  ApplyOverhangSoilG(m_dOverhang);
  FillSoilGList();
  m_nArrange = 1;
  UpdateData(FALSE);
  RunViewCommand(L"ZoroZari_DrawSoilGByElem", false);
}

// Refreshes the texts with -1 in place of an id and then removes the first definition of kind 1,
// if there is one. Ordinary definitions stay in the list.
void CDlgSoilG::OnDefaultDef() {
  RefreshSoilGTextsByDef(-1, -1);
  if (CBaseModel* m = ApModel())
    for (POSITION pos = m->m_mapSoilGDef.GetStartPosition(); pos != nullptr;) {
      int key = 0;
      CSoilGDef* def = nullptr;
      m->m_mapSoilGDef.GetNextAssoc(pos, key, def);
      if (def == nullptr || def->m_nKind != 1) continue;
      if (g_pCurSoilGDef == def) g_pCurSoilGDef = nullptr;
      DeleteSoilGDef(key);
      // The loop has to stop here: deleting an entry can invalidate the position held for the next
      // step of the iteration.
      break;
    }
  FillSoilGList();
}

void CDlgSoilG::OnViewRadio() {
  UpdateData(TRUE);
  RunViewCommand(DrawCommand(), false);
}

void CDlgSoilG::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  ClearViewSelection();
  g_pCurSoilGDef = static_cast<CSoilGDef*>(SelectedRowData());
  if (g_pCurSoilGDef == nullptr) return;
  m_dValue = g_pCurSoilGDef->m_dWeight;
  UpdateData(FALSE);
}

// ---- subgrade modulus ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgSoilK, CAttributePanel)
  ON_BN_CLICKED(kApSuggested, &CDlgSoilK::OnSuggested)
  ON_BN_CLICKED(kApModelBasic, &CDlgSoilK::OnBasicModel)
  ON_BN_CLICKED(kApModelOther, &CDlgSoilK::OnSettleModel)
  ON_BN_CLICKED(kApByRaft, &CDlgSoilK::OnByMember)
  ON_BN_CLICKED(kApByElement, &CDlgSoilK::OnByElement)
  ON_BN_CLICKED(kApPlateLayer, &CDlgSoilK::OnPlateLayer)
  ON_BN_CLICKED(kApBeamLayer, &CDlgSoilK::OnBeamLayer)
END_MESSAGE_MAP()

CDlgSoilK::CDlgSoilK() : CAttributePanel(kTemplate) {}

// Neither the model nor the arrangement is exchanged. The handlers compare the members with the
// clicked choice to detect a change, and an exchange would remove that difference beforehand.
void CDlgSoilK::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kApValue, m_dValue);
  DDX_Check(pDX, kApPlateLayer, m_bPlateLayer);
  DDX_Check(pDX, kApBeamLayer, m_bBeamLayer);
}

BOOL CDlgSoilK::OnInitDialog() {
  CDllDialog::OnInitDialog();
  CListCtrl* list = AttributeList();
  list->InsertColumn(0, LangText(L"No.", L"序号"), LVCFMT_LEFT, 60);
  list->InsertColumn(1, LangText(L"Subgrade modulus[kN/m3]", L"基床系数[kN/m3]"), LVCFMT_LEFT, 150);
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  FillSoilKList();
  if (list->GetItemCount() > 0) SelectRow(0);
  g_pCurSoilKDef = static_cast<CSoilKDef*>(SelectedRowData());
  if (g_pDrawer != nullptr) {
    const CBaseLayer& l = *g_pDrawer->layer;
    // Applies the stored layer flags when the panel opens. Beam elements and their labels are on
    // separate layers but follow one flag.
    ApSetLayer(l.plateLayer, l.nShowPlateElements);
    ApSetLayer(l.feaBeamLayer, l.nShowFeaBeams);
    ApSetLayer(l.feaBeamLabelLayer, l.nShowFeaBeams);
    GraphicFunc::Regen();
  }
  // Both radio groups are set by hand because DoDataExchange leaves them out.
  CheckRadioButton(kApModelBasic, kApModelOther, m_nModel == 1 ? kApModelOther : kApModelBasic);
  // CheckRadioButton takes a range from the lowest to the highest id, and by element (15196) comes
  // before by raft (15197), although the raft button stands first in the panel.
  CheckRadioButton(kApByElement, kApByRaft, m_nArrange == 1 ? kApByElement : kApByRaft);
  UpdateData(FALSE);
  return TRUE;
}

// Each row shows m_dKc alone; OnEditDef gives m_dKt the same value. The numbers in the first
// column are counted anew on each refill.
void CDlgSoilK::FillSoilKList() {
  CListCtrl* list = AttributeList();
  if (list == nullptr) return;
  list->DeleteAllItems();
  const CBaseModel* m = ApModel();
  if (m == nullptr) return;
  for (int id : ApSortedKeys(m->m_mapSoilKDef)) {
    CSoilKDef* def = ApLookup(m->m_mapSoilKDef, id);
    if (def == nullptr) continue;
    CString text;
    text.Format(L"%d", list->GetItemCount() + 1);
    const int row = list->InsertItem(list->GetItemCount(), text);
    text.Format(L"%.0f", def->m_dKc);
    list->SetItemText(row, 1, text);
    list->SetItemData(row, reinterpret_cast<DWORD_PTR>(def));
  }
}

CString CDlgSoilK::DrawCommand() const {
  if (m_nModel == 1) return m_nArrange == 1 ? L"ZoroZari_DrawSoilKCJ" : L"ZoroZari_DrawRaftSoilKCJ";
  return m_nArrange == 1 ? L"ZoroZari_DrawSoilK" : L"ZoroZari_DrawRaftSoilK";
}

// The radio buttons and Close remain enabled, so that the settlement model can be viewed by member
// or by element and left again.
void CDlgSoilK::EnableEditing(bool enable) {
  const int ids[] = {kApAdd, kApDel, kApEdit, kApShow, kApValue, kApSuggested, kList, kApDefault, kApPlateLayer,
                     kApBeamLayer};
  for (int id : ids)
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable ? TRUE : FALSE);
}

void CDlgSoilK::OnAddDef() {
  ClearViewSelection();
  UpdateData(TRUE);
  CSoilKDef* made = AddSoilKDef(m_dValue);
  if (made == nullptr) return;
  FillSoilKList();
  SelectRow(RowOfData(made));
  g_pCurSoilKDef = static_cast<CSoilKDef*>(SelectedRowData());
}

void CDlgSoilK::OnDeleteDef() {
  ClearViewSelection();
  if (const auto* def = static_cast<CSoilKDef*>(SelectedRowData())) {
    const int id = def->m_nId;
    g_pCurSoilKDef = nullptr;
    DeleteSoilKDef(id);
  }
  FillSoilKList();
}

void CDlgSoilK::OnEditDef() {
  ClearViewSelection();
  if (auto* def = static_cast<CSoilKDef*>(SelectedRowData())) {
    UpdateData(TRUE);
    // One input sets both coefficients, and the refresh is then limited to the texts that use this
    // definition's id.
    def->m_dKc = m_dValue;
    def->m_dKt = m_dValue;
    RefreshSoilKTextsByDef(def->m_nId, def->m_nId);
  }
  FillSoilKList();
}

void CDlgSoilK::OnShowDef() {
  if (const auto* def = static_cast<CSoilKDef*>(SelectedRowData())) SelectSoilKTextsByDef(def->m_nId);
}

// The suggested value is written to the edit box before OnAddDef runs, because OnAddDef reads the
// box again and would otherwise use the old number. Cancel adds no definition.
void CDlgSoilK::OnSuggested() {
  CDlgSoilKDefault dlg;
  if (dlg.DoModal() != IDOK) return;
  m_dValue = dlg.m_dValue;
  UpdateData(FALSE);
  OnAddDef();
}

void CDlgSoilK::OnDefaultDef() { RefreshSoilKTextsByDef(-1, -1); }


// Acts just when the arrangement really changes from element to member, so a second click on the
// same button does not cause a forced redraw.
void CDlgSoilK::OnByMember() {
  if (m_nArrange != 1) return;
  m_nArrange = 0;
  RunViewCommand(DrawCommand(), true);
}

void CDlgSoilK::OnByElement() {
  if (m_nArrange != 0) return;
  m_nArrange = 1;
  RunViewCommand(DrawCommand(), true);
}

// Keeps the choice in the layer object, where the next opening of a panel picks it up, and applies
// it to the layer. The regeneration makes the change visible without running a draw command.
void CDlgSoilK::OnPlateLayer() {
  UpdateData(TRUE);
  if (g_pDrawer == nullptr) return;
  CBaseLayer& l = *g_pDrawer->layer;
  l.nShowPlateElements = m_bPlateLayer;
  ApSetLayer(l.plateLayer, l.nShowPlateElements);
  GraphicFunc::Regen();
}

void CDlgSoilK::OnBeamLayer() {
  UpdateData(TRUE);
  if (g_pDrawer == nullptr) return;
  CBaseLayer& l = *g_pDrawer->layer;
  l.nShowFeaBeams = m_bBeamLayer;
  ApSetLayer(l.feaBeamLayer, l.nShowFeaBeams);
  // The labels are switched together with the beams, so no label is left without its element.
  ApSetLayer(l.feaBeamLabelLayer, l.nShowFeaBeams);
  GraphicFunc::Regen();
}

// Loads the coefficient of the clicked row for editing. Without a selected row the current
// definition becomes null and the edit box keeps its content.
void CDlgSoilK::OnListClick(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  ClearViewSelection();
  g_pCurSoilKDef = static_cast<CSoilKDef*>(SelectedRowData());
  if (g_pCurSoilKDef == nullptr) return;
  m_dValue = g_pCurSoilKDef->m_dKc;
  UpdateData(FALSE);
}
