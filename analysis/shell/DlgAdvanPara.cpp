/*
 * Edits the calculation parameters of the current model through dialogs driven by tables. A dialog
 * is a template id plus a list of bindings, and one DoDataExchange walks that list both to show
 * and to store the values. CDlgAdvanParaAll hosts six such pages behind a tree, creates each when
 * it is first shown and stores the created ones on OK; CDlgRaftPeijinCoff puts a selection of the
 * same settings into a single dialog. Templates are registered by the constructors, before a
 * window can be created from them. Values go straight into the model's CCalPara, except the
 * three-pile tolerance, which is a global.
 */
#include "shell/DlgAdvanPara.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/ComFunc.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/dais/DaisSettings.h"
#include "model/CBaseModel.h"
#include "session/AnalysisStatus.h"
#include "ui/HelpInfo.h"
#include "winapi/WinUser.h"

namespace {

// The Chinese text comes first, the reverse of DpText in DisplayPanels.cpp. Code 1 selects
// English, any other value Chinese.
const wchar_t* Say(const wchar_t* zh, const wchar_t* en) { return QGetLanguageCode() == 1 ? en : zh; }

// ---- bindings -----------------------------------------------------------------------------

AdvParaBinding BitOf(int id, unsigned bit) { return {id, AdvParaKind::OptionBit, bit, nullptr, nullptr}; }
// Leaves the double pointer null, so the kind must be one that DoDataExchange handles through
// intField: Check, Radio, their inverted forms, Int or RoundDigit.
AdvParaBinding IntOf(int id, AdvParaKind kind, int CCalPara::*field) { return {id, kind, 0, field, nullptr}; }
// The counterpart for doubles, with the integer pointer null; besides Double the fitting kinds are
// LayerThick and Memory.
AdvParaBinding DoubleOf(int id, double CCalPara::*field, AdvParaKind kind = AdvParaKind::Double) {
  return {id, kind, 0, nullptr, field};
}

// A control id has a meaning only within its template. Box 15118, for instance, is bit 0x100000 on
// the punching page and 0x1 on the settlement page, so a binding cannot be moved to another page
// without checking its id there.
std::vector<AdvParaBinding> RaftBindings() {
  // Inverted because the button order runs against the stored value: mode 1 selects the first
  // button, 15192, and mode 0 the second. Both buttons are disabled in the template, so a store
  // writes back the button that was loaded.
  return {IntOf(15192, AdvParaKind::RadioInverted, &CCalPara::nColumnWallLoadMode),
          IntOf(15210, AdvParaKind::Radio, &CCalPara::nSupportLenMode),
          DoubleOf(15203, &CCalPara::dSupportLen),
          DoubleOf(15184, &CCalPara::dSupportSpanRatio),
          IntOf(15334, AdvParaKind::Radio, &CCalPara::nRfLoadType),
          BitOf(15310, 0x40),
          IntOf(15120, AdvParaKind::Check, &CCalPara::iWaterAndRenfang),
          BitOf(15127, 0x20),
          BitOf(15125, 0x200),
          BitOf(15323, 0x80),
          BitOf(15297, 0x4000)};
}

std::vector<AdvParaBinding> BeamBindings() {
  return {BitOf(15124, 0x2), BitOf(15123, 0x100), BitOf(15128, 0x800), DoubleOf(15319, &CCalPara::dRsMinYyBot),
          DoubleOf(15214, &CCalPara::dLLTorsionModify)};
}

// The radio covers three buttons, so iTwoPileDaisMethod runs from 0 to 2. The tolerance has
// neither a bit nor a field pointer because its kind goes to g_dThreePileTolerance.
std::vector<AdvParaBinding> DaisBindings() {
  return {IntOf(15187, AdvParaKind::Radio, &CCalPara::iTwoPileDaisMethod), DoubleOf(15328, &CCalPara::dDaisLBRatio),
          {15298, AdvParaKind::ThreePileTol, 0, nullptr, nullptr}, BitOf(15126, 0x10000)};
}

// Ids 15205 and 15118 serve the settlement page as well, with other fields behind them.
std::vector<AdvParaBinding> PunchBindings() {
  return {BitOf(15314, 0x8),
          BitOf(15315, 0x2000),
          DoubleOf(15208, &CCalPara::dCtrlLambda),
          DoubleOf(15209, &CCalPara::dWallRatioLB),
          BitOf(15118, 0x100000),
          IntOf(15205, AdvParaKind::Check, &CCalPara::bCombWallAsRect)};
}

// The layer thickness box is inverted: ticked means that a maximum is given, which is stored as
// bNoMaxLayerThick = 0. The thickness itself uses LayerThick so that a store can never leave it
// below 0.1.
std::vector<AdvParaBinding> SettleBindings() {
  return {IntOf(15205, AdvParaKind::Check, &CCalPara::bNewMethodCalK),
          BitOf(15118, 0x1),
          IntOf(15204, AdvParaKind::Int, &CCalPara::nSettleIterMax),
          DoubleOf(15212, &CCalPara::dSettleIterTol),
          IntOf(15284, AdvParaKind::Check, &CCalPara::bBaseUseSettleStiff),
          IntOf(15119, AdvParaKind::CheckInverted, &CCalPara::bNoMaxLayerThick),
          DoubleOf(15215, &CCalPara::dMaxLayerThick, AdvParaKind::LayerThick),
          IntOf(15122, AdvParaKind::Check, &CCalPara::bMinCalDepth),
          DoubleOf(15216, &CCalPara::dMinCalDepth),
          IntOf(15187, AdvParaKind::Radio, &CCalPara::iMultiLayerMethod),
          IntOf(15190, AdvParaKind::Radio, &CCalPara::iEqualActionMethod),
          IntOf(15206, AdvParaKind::Check, &CCalPara::bAddForceMindlinCJ),
          BitOf(15121, 0x10),
          DoubleOf(15318, &CCalPara::dDeformRatio),
          DoubleOf(15316, &CCalPara::dStressRatio)};
}

// Two kinds here correct what the user types: RoundDigit clamps to 0..10, and Memory turns text
// that is not a number into 0.
std::vector<AdvParaBinding> OtherBindings() {
  return {DoubleOf(15217, &CCalPara::dAnchorYieldRatio),
          BitOf(15130, 0x4),
          DoubleOf(15322, &CCalPara::dPileImportant),
          DoubleOf(15218, &CCalPara::dSolidStiffReduce),
          BitOf(15126, 0x400),
          BitOf(15129, 0x1000),
          IntOf(15207, AdvParaKind::RoundDigit, &CCalPara::nRoundDigits),
          DoubleOf(15282, &CCalPara::dFeaMemoryGB, AdvParaKind::Memory)};
}

// One template can tie an id to one setting only, so where pages share an id this list picks one
// meaning: 15187 is the two-pile cap method, 15205 and 15118 are the settlement options, and 15126
// is bit 0x400. The settings that lose out, such as iMultiLayerMethod, can be edited only on the
// separate pages.
std::vector<AdvParaBinding> PeijinBindings() {
  return {IntOf(15192, AdvParaKind::RadioInverted, &CCalPara::nColumnWallLoadMode),
          IntOf(15210, AdvParaKind::Radio, &CCalPara::nSupportLenMode),
          DoubleOf(15203, &CCalPara::dSupportLen),
          DoubleOf(15184, &CCalPara::dSupportSpanRatio),
          IntOf(15120, AdvParaKind::Check, &CCalPara::iWaterAndRenfang),
          BitOf(15127, 0x20),
          BitOf(15125, 0x200),
          BitOf(15124, 0x2),
          BitOf(15123, 0x100),
          BitOf(15128, 0x800),
          DoubleOf(15214, &CCalPara::dLLTorsionModify),
          IntOf(15187, AdvParaKind::Radio, &CCalPara::iTwoPileDaisMethod),
          {15298, AdvParaKind::ThreePileTol, 0, nullptr, nullptr},
          DoubleOf(15217, &CCalPara::dAnchorYieldRatio),
          IntOf(15205, AdvParaKind::Check, &CCalPara::bNewMethodCalK),
          BitOf(15118, 0x1),
          IntOf(15284, AdvParaKind::Check, &CCalPara::bBaseUseSettleStiff),
          IntOf(15206, AdvParaKind::Check, &CCalPara::bAddForceMindlinCJ),
          BitOf(15121, 0x10),
          IntOf(15204, AdvParaKind::Int, &CCalPara::nSettleIterMax),
          DoubleOf(15212, &CCalPara::dSettleIterTol),
          IntOf(15119, AdvParaKind::CheckInverted, &CCalPara::bNoMaxLayerThick),
          DoubleOf(15215, &CCalPara::dMaxLayerThick, AdvParaKind::LayerThick),
          IntOf(15122, AdvParaKind::Check, &CCalPara::bMinCalDepth),
          DoubleOf(15216, &CCalPara::dMinCalDepth),
          DoubleOf(15208, &CCalPara::dCtrlLambda),
          DoubleOf(15218, &CCalPara::dSolidStiffReduce),
          BitOf(15126, 0x400),
          BitOf(15129, 0x1000),
          IntOf(15207, AdvParaKind::RoundDigit, &CCalPara::nRoundDigits)};
}

// ---- templates ----------------------------------------------------------------------------

using ui::CtlKind;
using ui::DialogItem;

DialogItem AdvCheck(int id, const wchar_t* text) { return {id, CtlKind::Button, text, BS_AUTOCHECKBOX}; }
// Pass true for the first button of a group only. DDX_Radio counts from the button with WS_GROUP,
// so a missing or extra flag shifts the stored index.
DialogItem AdvRadio(int id, const wchar_t* text, bool first) {
  return {id, CtlKind::Button, text, static_cast<DWORD>(BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0))};
}
DialogItem AdvEdit(int id) { return {id, CtlKind::Edit, L"", 0}; }
// Groups and labels share IDC_STATIC, so they cannot be looked up one by one; a control that code
// must reach needs an id of its own.
DialogItem AdvGroup(const wchar_t* text) { return {IDC_STATIC, CtlKind::Button, text, BS_GROUPBOX}; }
DialogItem AdvLabel(const wchar_t* text) { return {IDC_STATIC, CtlKind::Static, text, 0}; }

void RegisterAdvParaTemplate(UINT id, const wchar_t* caption, std::vector<DialogItem> items) {
  ui::DialogTemplate tpl;
  tpl.id = id;
  tpl.caption = caption;
  tpl.items = std::move(items);
  ui::RegisterDialogTemplate(tpl);
}

// Builds the whole raft page (false) or the first part of the combined dialog (true). With true it
// leaves out 15334, 15335, 15310, 15323 and 15297, and PeijinBindings has no entry for them
// either. Both lists must change together, since a binding needs its control.
std::vector<DialogItem> RaftItems(bool peijin) {
  std::vector<DialogItem> items = {
      AdvGroup(Say(L"筏板设计", L"Raft design")),
      AdvGroup(Say(L"柱墙荷载施加方法", L"Column and wall loads applied")),
      {15192, CtlKind::Button, Say(L"考虑板厚和柱、墙实际尺寸", L"Over the slab thickness and the column and wall sizes"), BS_AUTORADIOBUTTON | WS_GROUP | WS_DISABLED},
      {15191, CtlKind::Button, Say(L"按结点集中力施加", L"As nodal point loads"), BS_AUTORADIOBUTTON | WS_DISABLED},
      AdvLabel(Say(L"（移到-计算参数-桩筏筏板弹性地基梁计算参数）", L"(moved to the raft and elastic foundation beam parameters)")),
      AdvGroup(Say(L"钢筋支座长度取法", L"Support length of the bars")),
      AdvRadio(15210, Say(L"指定长度（米）", L"Given length (m)"), true),
      AdvRadio(15211, Say(L"按等效跨度比例", L"Ratio of the equivalent span"), false),
      AdvEdit(15203),
      AdvEdit(15184),
      AdvLabel(Say(L"(与指定长度取大)", L"(not less than the given length)"))};
  if (!peijin) {
    items.push_back(AdvGroup(Say(L"底板人防荷载类型", L"Civil defence load on the base slab")));
    items.push_back(AdvRadio(15334, Say(L"土反力", L"Soil reaction"), true));
    items.push_back(AdvRadio(15335, Say(L"绕射波作用力", L"Diffracted wave force"), false));
  }
  items.push_back(AdvGroup(Say(L"防水板设计", L"Waterproof slab design")));
  if (!peijin) items.push_back(AdvCheck(15310, Say(L"模拟防水板的筏板按自承重设计", L"Rafts modelling waterproof slabs designed as self-supporting")));
  items.push_back(AdvCheck(15120, Say(L"水浮力（高）和人防同时考虑", L"Buoyancy (high water) together with civil defence")));
  items.push_back(AdvCheck(15127, Say(L"不考虑恒载活载组合", L"Ignore dead and live load combinations")));
  items.push_back(AdvCheck(15125, Say(L"内力积分法计算对独基影响（新）", L"Effect on footings by force integration (new)")));
  if (!peijin) {
    items.push_back(AdvCheck(15323, Say(L"不考虑防水板刚度对承台弯矩、剪力影响", L"Ignore the slab stiffness in cap moments and shears")));
    items.push_back(AdvCheck(15297, Say(L"地下室外墙按固定约束考虑（仅适用高水工况）", L"Basement outer walls as fixed supports (high water only)")));
  }
  return items;
}

// Registers the frame, the six pages and the combined dialog in one go, whichever dialog is
// constructed first. The static initialiser runs once, so the item texts keep the language of that
// moment.
void RegisterAdvParaTemplates() {
  static const bool registered = [] {
    // The frame holds no parameters itself: 15313 is the page tree, 15312 the group box that shows
    // the path of the chosen page, and 15311 a placeholder whose rectangle the pages take over.
    RegisterAdvParaTemplate(16050, Say(L"高级参数", L"Advanced options"),
                            {{15313, CtlKind::TreeCtrl, L"", 0},
                             {15312, CtlKind::Button, L"", BS_GROUPBOX},
                             {15311, CtlKind::Static, L"", 0},
                             {IDOK, CtlKind::Button, Say(L"确定", L"OK"), BS_DEFPUSHBUTTON},
                             {IDCANCEL, CtlKind::Button, Say(L"取消", L"Cancel"), 0}});
    RegisterAdvParaTemplate(16051, L"", RaftItems(false));
    RegisterAdvParaTemplate(16052, L"",
                            {AdvGroup(Say(L"地基梁、砌体条基设计", L"Foundation beam and masonry strip design")), AdvCheck(15124, Say(L"地基梁、砌体条基承载力考虑重叠面积修正", L"Bearing of foundation beams and masonry strips corrected for overlaps")),
                             AdvCheck(15123, Say(L"梁元法计算梁筏的地基梁内力配筋", L"Beam-raft foundation beams designed by beam elements")),
                             AdvCheck(15128, Say(L"倒T形地基梁底筋面积按腹板、翼缘分别输出", L"Inverted-T beam bottom steel for web and flange apart")),
                             AdvLabel(Say(L"倒T形地基梁翼缘底部纵筋", L"Inverted-T beam flange bottom bars")), AdvLabel(Say(L"最小配筋率(默认值0.2%)", L"Minimum steel ratio (default 0.2%)")), AdvEdit(15319),
                             AdvGroup(Say(L"拉梁设计", L"Tie beam design")), AdvLabel(Say(L"扭矩折减系数", L"Torsion reduction factor")), AdvEdit(15214)});
    // The three radios follow each other with WS_GROUP on the first alone, which gives the indices
    // 0, 1 and 2 for 15187, 15188 and 15189.
    RegisterAdvParaTemplate(16055, L"",
                            {AdvGroup(Say(L"两桩承台设计", L"Two-pile cap design")), AdvLabel(Say(L"跨高比小于5的承台梁：", L"Cap beams with span/depth below 5:")),
                             AdvRadio(15187, Say(L"按深受弯构件计算，按“纵筋+箍筋”方式配筋", L"Deep flexural member, longitudinal bars and stirrups"), true),
                             AdvRadio(15188, Say(L"按深受弯构件计算，按“纵筋+分布筋”方式配筋", L"Deep flexural member, longitudinal and distribution bars"), false),
                             AdvRadio(15189, Say(L"按普通梁设计", L"Ordinary beam"), false), AdvLabel(Say(L"按梁/板配筋的长宽比界限值", L"Length/width limit between beam and slab design")),
                             AdvEdit(15328), AdvGroup(Say(L"三桩承台设计", L"Three-pile cap design")), AdvLabel(Say(L"等边、等腰控制尺寸", L"Equilateral and isosceles tolerance")), AdvEdit(15298),
                             AdvCheck(15126, Say(L"柱墙均在构件轮廓内的多柱墙承台、独基按规范算法", L"Caps and footings with all columns and walls inside by the code method"))});
    RegisterAdvParaTemplate(16057, L"",
                            {AdvGroup(Say(L"冲切验算", L"Punching check")), AdvCheck(15314, Say(L"考虑各方向冲切厚度不相等的情况", L"Punching depths differing by direction")),
                             AdvCheck(15315, Say(L"剪力墙冲切筏板考虑不平衡力矩", L"Shear wall punching with unbalanced moment")), AdvLabel(Say(L"临界冲跨比[λ]", L"Critical punching span ratio[λ]")), AdvEdit(15208),
                             AdvLabel(Say(L"短肢墙宽厚比限值[L/B]", L"Short wall length/thickness limit[L/B]")), AdvEdit(15209),
                             AdvCheck(15118, Say(L"自动组合成长肢墙进行冲切验算", L"Combine short walls into long walls for punching")),
                             AdvCheck(15205, Say(L"组合墙冲切按等效矩形验算", L"Combined walls punched as equivalent rectangles"))});
    // The index comes from the order of the buttons, not from their ids: here 15189 follows 15187
    // directly and so is index 1. Button 15190 carries WS_GROUP and starts the second group.
    RegisterAdvParaTemplate(
        16054, L"",
        {AdvCheck(15205, Say(L"采用新沉降试算方法", L"New settlement trial method")), AdvCheck(15118, Say(L"采用新沉降迭代", L"New settlement iteration")), AdvLabel(Say(L"最大迭代次数", L"Maximum iterations")),
         AdvEdit(15204), AdvLabel(Say(L"收敛误差控制（mm）", L"Convergence tolerance (mm)")), AdvEdit(15212),
         AdvCheck(15284, Say(L"“基本模型”采用“沉降模型”的桩土刚度", L"Base model takes the settlement model's pile and soil stiffness")), AdvGroup(Say(L"分层总和法", L"Layer summation method")),
         AdvCheck(15119, Say(L"指定最大土层厚度（米）", L"Maximum layer thickness (m)")), AdvEdit(15215), AdvCheck(15122, Say(L"指定最小计算深度（米）", L"Minimum calculation depth (m)")),
         AdvEdit(15216), AdvRadio(15187, Say(L"执行《地基规范》第5.3.7条（变形比≤0.025）", L"GB 50007-2011 5.3.7 (deformation ratio ≤0.025)"), true),
         AdvRadio(15189, Say(L"执行《地基规范》第5.3.8条（Zn=b*[2.5-0.4*ln(b)]）", L"GB 50007-2011 5.3.8 (Zn=b*[2.5-0.4*ln(b)])"), false),
         AdvGroup(Say(L"等效作用法（适用桩基承台、桩筏基础）", L"Equivalent action method (pile caps, piled rafts)")), AdvRadio(15190, Say(L"执行《桩基规范》第5.5.6-5.5.13条", L"JGJ 94-2008 5.5.6-5.5.13"), true),
         AdvRadio(15191, Say(L"执行《地基规范》附录R", L"GB 50007-2011 Appendix R"), false), AdvGroup(Say(L"Mindlin法（适用单桩，单排桩，疏桩基础）", L"Mindlin method (single piles, single rows, sparse piles)")),
         AdvCheck(15206, Say(L"Mindlin计算沉降用桩附加荷载", L"Mindlin settlement with the piles' additional load")), AdvCheck(15121, Say(L"Mindlin用精确积分（推荐勾选）", L"Mindlin by exact integration (recommended)")),
         AdvLabel(Say(L"变形比控制值", L"Deformation ratio limit")), AdvEdit(15318), AdvLabel(Say(L"应力比控制值", L"Stress ratio limit")), AdvEdit(15316)});
    // The memory list is a CBS_DROPDOWN, so a figure that is not in the list can be typed; the
    // Memory kind interprets the text.
    RegisterAdvParaTemplate(16056, L"",
                            {AdvGroup(Say(L"抗拔锚杆设计", L"Uplift anchor design")), AdvLabel(Say(L"抗拔屈服值与承载力比（1~4）", L"Anchor yield to capacity ratio (1~4)")), AdvEdit(15217),
                             AdvGroup(Say(L"桩基承载力验算", L"Pile capacity check")), AdvCheck(15130, Say(L"不含风和地震的标准组合按1.0倍Ra验算Nkmax", L"Nkmax against 1.0 Ra in characteristic combinations without wind and seismic")),
                             AdvLabel(Say(L"桩基重要性系数γ0(默认1.0)", L"Pile importance factor γ0 (default 1.0)")), AdvEdit(15322), AdvGroup(Say(L"其他", L"Other")),
                             AdvLabel(Say(L"体元刚度折减系数(0.5~1.0)", L"Solid element stiffness reduction (0.5~1.0)")), AdvEdit(15218),
                             AdvCheck(15126, Say(L"有限元基础考虑高差引起附加弯矩", L"FE foundations with moments from level differences")), AdvCheck(15129, Say(L"生成SAFE数据文件", L"Generate SAFE data file")),
                             AdvLabel(Say(L"保留小数点位时大于", L"Round up decimals above")), AdvEdit(15207), AdvLabel(Say(L"进位显示", L"when shown")),
                             AdvLabel(Say(L"指定内存大小(GB)", L"Memory (GB)")), {15282, CtlKind::ComboBox, L"", CBS_DROPDOWN},
                             AdvLabel(L"GB")});
    std::vector<DialogItem> peijin = RaftItems(true);
    // The remainder of the combined dialog. It brings its own OK and Cancel, which the page
    // templates lack because the frame around them has the buttons.
    const std::vector<DialogItem> more = {
        AdvGroup(Say(L"地基梁、条形基础设计", L"Foundation beam and strip footing design")), AdvCheck(15124, Say(L"地基梁、条基承载力考虑重叠面积修正", L"Bearing of foundation beams and strips corrected for overlaps")),
        AdvCheck(15123, Say(L"梁元法计算梁筏的地基梁内力配筋", L"Beam-raft foundation beams designed by beam elements")), AdvCheck(15128, Say(L"倒T形地基梁底筋面积按腹板、翼缘分别输出", L"Inverted-T beam bottom steel for web and flange apart")),
        AdvGroup(Say(L"拉梁设计", L"Tie beam design")), AdvEdit(15214), AdvGroup(Say(L"两桩承台设计", L"Two-pile cap design")),
        AdvRadio(15187, Say(L"按深受弯构件计算，按“纵筋+箍筋”方式配筋", L"Deep flexural member, longitudinal bars and stirrups"), true),
        AdvRadio(15188, Say(L"按深受弯构件计算，按“纵筋+分布筋”方式配筋", L"Deep flexural member, longitudinal and distribution bars"), false), AdvRadio(15189, Say(L"按普通梁设计", L"Ordinary beam"), false),
        AdvGroup(Say(L"三桩承台设计", L"Three-pile cap design")), AdvEdit(15298), AdvLabel(Say(L"（默认值10，建议填0到200）", L"(default 10, 0 to 200 advised)")), AdvGroup(Say(L"抗拔锚杆设计", L"Uplift anchor design")),
        AdvEdit(15217), AdvGroup(Say(L"沉降计算", L"Settlement")), AdvCheck(15205, Say(L"采用新沉降试算方法", L"New settlement trial method")),
        AdvCheck(15118, Say(L"采用新沉降迭代", L"New settlement iteration")), AdvCheck(15284, Say(L"“基本模型”采用“沉降模型”的桩土刚度", L"Base model takes the settlement model's pile and soil stiffness")),
        AdvCheck(15206, Say(L"Mindlin计算沉降用桩附加荷载", L"Mindlin settlement with the piles' additional load")), AdvCheck(15121, Say(L"Mindlin用精确积分（推荐勾选）", L"Mindlin by exact integration (recommended)")),
        AdvEdit(15204), AdvEdit(15212), AdvCheck(15119, Say(L"指定土层最大厚度（米）", L"Maximum layer thickness (m)")), AdvEdit(15215),
        AdvCheck(15122, Say(L"指定计算最小深度（米）", L"Minimum calculation depth (m)")), AdvEdit(15216), AdvLabel(Say(L"桩基础冲跨比小于", L"No punching of pile foundations at span ratio below")), AdvEdit(15208),
        AdvLabel(Say(L"*h0 时不发生冲切", L"*h0")), AdvGroup(Say(L"其他", L"Other")), AdvEdit(15218),
        AdvCheck(15126, Say(L"有限元基础考虑高差引起附加弯矩", L"FE foundations with moments from level differences")), AdvCheck(15129, Say(L"生成SAFE数据文件", L"Generate SAFE data file")), AdvEdit(15207),
        {IDOK, CtlKind::Button, Say(L"确定", L"OK"), BS_DEFPUSHBUTTON}, {IDCANCEL, CtlKind::Button, Say(L"取消", L"Cancel"), 0}};
    // The raft items stay in front, so the tab order begins with them.
    peijin.insert(peijin.end(), more.begin(), more.end());
    RegisterAdvParaTemplate(16036, Say(L"高级参数", L"Advanced options"), peijin);
    // What the edits without a label of their own hold, as the pages that label them say.
    const std::pair<int, const wchar_t*> notes[] = {
        {15203, Say(L"钢筋支座长度（米），选“指定长度（米）”时", L"support length of the bars (m), with \"Given length (m)\"")},
        {15184, Say(L"钢筋支座长度与等效跨度之比，选“按等效跨度比例”时（无单位）",
                    L"support length as a ratio of the equivalent span, with \"Ratio of the equivalent span\" (no unit)")},
        {15214, Say(L"拉梁扭矩折减系数（无单位）", L"torsion reduction factor of the tie beams (no unit)")},
        {15298, Say(L"三桩承台等边、等腰控制尺寸（默认值10）", L"equilateral and isosceles tolerance of three-pile caps (default 10)")},
        {15217, Say(L"抗拔锚杆屈服值与承载力之比（1~4，无单位）", L"anchor yield to capacity ratio (1~4, no unit)")},
        {15212, Say(L"沉降迭代收敛误差（mm）", L"convergence tolerance of the settlement iteration (mm)")},
        {15218, Say(L"体元刚度折减系数（0.5~1.0，无单位）", L"solid element stiffness reduction (0.5~1.0, no unit)")}};
    for (const auto& [control, note] : notes) ui::NoteControl(16036, control, note);
    // Only the first two notes are repeated for the raft page, because their edits, 15203 and
    // 15184, are on it. These rows must therefore remain at the head of the table; the edits of
    // the other five are on pages that label them.
    for (int k = 0; k < 2; ++k) ui::NoteControl(16051, notes[k].first, notes[k].second);
    return true;
  }();
  (void)registered;
}

// Null without a current model, and also when the model has no parameter object; DoDataExchange
// handles both alike.
CCalPara* CurrentCalPara() { return g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr; }

// Anything below 1e-6, negative values included, counts as "not set" and is shown as the word for
// default. Otherwise %g drops needless zeros, so 16.0 becomes "16", the same text as the list
// entry, and 1.5 stays "1.5".
CString MemoryText(double gb) {
  if (gb < 1e-6) return CString(Say(L"默认值", L"Default"));
  CString text;
  text.Format(L"%g", gb);
  return text;
}

}  // namespace

// Texts 15030 to 15035 are more than titles: ShowPage finds the page to create by comparing the
// tree text with them, so they must differ from each other and read the same when the tree is
// filled and when it is used. 15029 is a format with one %s for the path. An unknown id gives an
// empty string.
CString AdvanParaString(UINT id) {
  const bool en = QGetLanguageCode() == 1;
  switch (id) {
    case 15029: return en ? L"Advanced Option-%s" : L"高级参数-%s";
    case 15030: return en ? L"Design of Raft and Waterproof Slab" : L"筏板/防水板设计";
    case 15031: return en ? L"Design of Foundation Beams, Tie Beams and Masonry Strips" : L"地基梁/拉梁/砌体条基设计";
    case 15032: return en ? L"Design of Pile Caps and Isolated Footings" : L"承台/独基设计";
    case 15035: return en ? L"Punch/Shear/Compression Calculation" : L"冲切/剪切/局部受压验算";
    case 15033: return en ? L"Calculation of Settlement" : Say(L"沉降计算", L"Settlement");
    case 15034: return en ? L"Other Options" : L"其他参数";
    default: return CString();
  }
}

// ---- CAdvParaExchangeDlg ------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CAdvParaExchangeDlg, CDllDialog)
  ON_BN_CLICKED(15210, &CAdvParaExchangeDlg::OnSwitchClicked)
  ON_BN_CLICKED(15211, &CAdvParaExchangeDlg::OnSwitchClicked)
  ON_BN_CLICKED(15119, &CAdvParaExchangeDlg::OnSwitchClicked)
  ON_BN_CLICKED(15122, &CAdvParaExchangeDlg::OnSwitchClicked)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

BOOL CAdvParaExchangeDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
  if (!m_strHelpTopic.IsEmpty()) {
    CString folder;
    GetExeFolder(folder);
    CString topic;
    // The topic is itself a format string whose single %s receives the program folder, so a new
    // topic must keep exactly that one placeholder.
    topic.Format(m_strHelpTopic.GetString(), folder.GetString());
    pHelpInfo->MousePos = ui::CursorPos();
    // The topic opens only with a window under the cursor. The default handling below follows in
    // either case, with the mouse position just refreshed.
    if (ui::WindowUnderCursor() != nullptr) HtmlHelpW(QGetMainhWnd(), topic, HH_DISPLAY_TOPIC, 0);
  }
  return ui::DefaultHelpInfo(this, pHelpInfo);
}

CAdvParaExchangeDlg::CAdvParaExchangeDlg(UINT nIDTemplate, std::vector<AdvParaBinding> bindings, CWnd* pParent)
    : CDllDialog(nIDTemplate, pParent), m_nTemplate(nIDTemplate), m_bindings(std::move(bindings)) {
  // Registration has to come before Create or DoModal looks for the template; after the first
  // dialog the call costs next to nothing.
  RegisterAdvParaTemplates();
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

// The one entry for loading (0) and storing (non-zero). m_bStoring is true only while a store is
// in progress and is reset whether or not UpdateData succeeds. The result is FALSE if the exchange
// failed, and CDlgRaftPeijinCoff::OnOK relies on that to stay open.
BOOL CAdvParaExchangeDlg::ExchangeCalPara(int store) {
  m_bStoring = store != 0;
  const BOOL ok = UpdateData(store != 0 ? TRUE : FALSE);
  m_bStoring = false;
  return ok;
}

// Each case copies the parameter into a local, lets the DDX call show or replace it, and writes it
// back only when saving. Fields are stored one by one as the loop reaches them, not together at
// the end.
void CAdvParaExchangeDlg::DoDataExchange(CDataExchange* pDX) {
  CCalPara* p = CurrentCalPara();
  const bool save = pDX->m_bSaveAndValidate != FALSE;
  CCalPara defaults;
  CCalPara& para = p != nullptr ? *p : defaults;  // without a model the defaults are shown, nothing stored
  for (const AdvParaBinding& b : m_bindings) {
    switch (b.kind) {
      case AdvParaKind::OptionBit: {
        int on = (para.nCalOption & b.bit) != 0 ? 1 : 0;
        DDX_Check(pDX, b.id, on);
        // Changes just its own bit, so options from other pages survive: with nCalOption 0x22 and
        // bit 0x20, clearing the box leaves 0x02.
        if (save) para.nCalOption = on != 0 ? (para.nCalOption | b.bit) : (para.nCalOption & ~b.bit);
        break;
      }
      case AdvParaKind::Check:
      case AdvParaKind::CheckInverted: {
        const bool inverted = b.kind == AdvParaKind::CheckInverted;
        // The box is a plain 0 or 1 whatever non-zero value the field holds. For CheckInverted a
        // field of 0 ticks the box, and storing a ticked box writes 0.
        int on = inverted ? (para.*b.intField == 0 ? 1 : 0) : (para.*b.intField != 0 ? 1 : 0);
        DDX_Check(pDX, b.id, on);
        if (save) para.*b.intField = inverted ? (on != 0 ? 0 : 1) : (on != 0 ? 1 : 0);
        break;
      }
      case AdvParaKind::Radio:
      case AdvParaKind::RadioInverted: {
        const bool inverted = b.kind == AdvParaKind::RadioInverted;
        // One minus the value swaps 0 and 1, so the inverted kind fits groups of two buttons only.
        int index = inverted ? 1 - para.*b.intField : para.*b.intField;
        DDX_Radio(pDX, b.id, index);
        // A negative index means that no button of the group is selected; the stored value is then
        // kept.
        if (save && index >= 0) para.*b.intField = inverted ? 1 - index : index;
        break;
      }
      case AdvParaKind::Double: {
        double v = para.*b.doubleField;
        DDX_Text(pDX, b.id, v);
        if (save) para.*b.doubleField = v;
        break;
      }
      case AdvParaKind::LayerThick: {
        double v = para.*b.doubleField;
        DDX_Text(pDX, b.id, v);
        // The sign is dropped and 0.1 is the smallest value stored: -2.5 becomes 2.5, while 0 and
        // 0.05 become 0.1. The box that enables the edit is not consulted, so this also applies
        // when the edit is greyed.
        if (save) para.*b.doubleField = std::fabs(v) < 0.1 ? 0.1 : std::fabs(v);
        break;
      }
      case AdvParaKind::Int:
      case AdvParaKind::RoundDigit: {
        int v = para.*b.intField;
        DDX_Text(pDX, b.id, v);
        // Limits the digits to 0..10, so -3 is stored as 0 and 12 as 10. A plain Int is stored as
        // typed.
        if (save && b.kind == AdvParaKind::RoundDigit) v = v <= 0 ? 0 : (v >= 10 ? 10 : v);
        if (save) para.*b.intField = v;
        break;
      }
      case AdvParaKind::Memory: {
        CString text = MemoryText(para.*b.doubleField);
        DDX_CBString(pDX, b.id, text);
        if (save) {
          text.Trim();
          // The default word is not numeric and so becomes 0.0, which MemoryText turns back into
          // that word on the next load; "16" is stored as 16.0. Trimming comes first so that
          // surrounding blanks do not reach the number test.
          para.*b.doubleField = ComFunc::IsNumeric(text) != 0 ? std::wcstod(text.GetString(), nullptr) : 0.0;
        }
        break;
      }
      case AdvParaKind::ThreePileTol: {
        double v = g_dThreePileTolerance;
        DDX_Text(pDX, b.id, v);
        // The tolerance is a global, so the local defaults object does not shield it as it does
        // the other fields. The test on p keeps it unchanged when there is no model.
        if (save && p != nullptr) g_dThreePileTolerance = v;
        break;
      }
    }
  }
}

BOOL CAdvParaExchangeDlg::OnInitDialog() {
  // The list is filled before the values are loaded, since ResetContent afterwards would wipe the
  // text that was shown. The template is tested as well because a control id alone does not
  // identify a page.
  if (CComboBox* memory = static_cast<CComboBox*>(GetDlgItem(15282)); memory != nullptr && m_nTemplate == 16056) {
    memory->ResetContent();
    for (const wchar_t* item : {Say(L"默认值", L"Default"), L"1", L"2", L"4", L"8", L"16", L"32", L"64"}) memory->AddString(item);
  }
  // Hides the settlement iteration box in the two dialogs where 15118 has that meaning; on the
  // punching page the same id stays visible. A hidden box is still exchanged, so its bit keeps the
  // loaded value through a store.
  if (m_nTemplate == 16054 || m_nTemplate == 16036) {
    if (CWnd* hidden = GetDlgItem(15118)) hidden->ShowWindow(SW_HIDE);
  }
  // The values must be loaded first, as UpdateEnabling looks at the buttons they have just set.
  ExchangeCalPara(0);
  UpdateEnabling();
  return TRUE;
}

// Only switches the edit on or off; its text stays and is still exchanged. A missing edit is
// skipped.
void CAdvParaExchangeDlg::EnableWhileChecked(int button, int edit) {
  if (CWnd* w = GetDlgItem(edit)) w->EnableWindow(IsDlgButtonChecked(button) != 0 ? TRUE : FALSE);
}

// Both support length radios lead here because choosing 15210 clears 15211, and the ratio edit has
// to follow in either direction.
void CAdvParaExchangeDlg::OnSwitchClicked() { UpdateEnabling(); }

CDlgAdvanParaRaft::CDlgAdvanParaRaft() : CAdvParaExchangeDlg(16051, RaftBindings()) {
  m_strHelpTopic = L"%s\\veza.chm::基础帮助\\高级参数\\筏板防水板设计参数页.htm";
}
// Only the ratio edit depends on the choice. The length edit 15203 stays enabled because the given
// length also acts as the lower limit of the ratio method, as the label beside it says.
void CDlgAdvanParaRaft::UpdateEnabling() { EnableWhileChecked(15211, 15184); }

CDlgAdvanParaBeam::CDlgAdvanParaBeam() : CAdvParaExchangeDlg(16052, BeamBindings()) {
  m_strHelpTopic = L"%s\\veza.chm::基础帮助\\高级参数\\地基梁拉梁砌体条基设计参数页.htm";
}
CDlgAdvanParaDais::CDlgAdvanParaDais() : CAdvParaExchangeDlg(16055, DaisBindings()) {
  m_strHelpTopic = L"%s\\veza.chm::基础帮助\\高级参数\\承台独基设计参数页.htm";
}
CDlgAdvanParaPunch::CDlgAdvanParaPunch() : CAdvParaExchangeDlg(16057, PunchBindings()) {
  m_strHelpTopic = L"%s\\veza.chm::基础帮助\\高级参数\\冲切剪切局部受压验算参数页.htm";
}

CDlgAdvanParaSettle::CDlgAdvanParaSettle() : CAdvParaExchangeDlg(16054, SettleBindings()) {
  m_strHelpTopic = L"%s\\veza.chm::基础帮助\\高级参数\\沉降计算参数页.htm";
}
// The two pairs are independent: thickness edit 15215 follows box 15119, depth edit 15216 follows
// box 15122.
void CDlgAdvanParaSettle::UpdateEnabling() {
  EnableWhileChecked(15119, 15215);
  EnableWhileChecked(15122, 15216);
}

CDlgAdvanParaOther::CDlgAdvanParaOther() : CAdvParaExchangeDlg(16056, OtherBindings()) {
  m_strHelpTopic = L"%s\\veza.chm::基础帮助\\高级参数\\其它选项参数页.htm";
}

// ---- CDlgRaftPeijinCoff -------------------------------------------------------------------

CDlgRaftPeijinCoff::CDlgRaftPeijinCoff(CWnd* pParent) : CAdvParaExchangeDlg(16036, PeijinBindings(), pParent) {
  // The base constructor has already registered 16036, with a caption in whatever language applied
  // then. Under English the caption is set again here through a copy, as the registered entry is
  // const; the item texts are left as first registered.
  if (const ui::DialogTemplate* registered = ui::FindDialogTemplate(16036); registered && QGetLanguageCode() == 1) {
    ui::DialogTemplate tpl = *registered;
    tpl.caption = L"Advanced options";
    ui::RegisterDialogTemplate(tpl);
  }
}

// Joins the rules of the raft and settlement pages, since this dialog contains both sets of
// controls.
void CDlgRaftPeijinCoff::UpdateEnabling() {
  EnableWhileChecked(15211, 15184);
  EnableWhileChecked(15119, 15215);
  EnableWhileChecked(15122, 15216);
}

void CDlgRaftPeijinCoff::OnOK() {
  if (!ExchangeCalPara(1)) return;  // stays open on an unreadable number
  // Set only after a successful store, so a redraw that follows works with the new values. Cancel
  // does not come through here and changes neither the parameters nor this flag.
  g_bRedrawAll = 1;
  EndDialog(IDOK);
}

// ---- CDlgAdvanParaAll ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgAdvanParaAll, CDllDialog)
  ON_BN_CLICKED(IDOK, &CDlgAdvanParaAll::OnOkButton)
  ON_NOTIFY(TVN_SELCHANGED, 15313, &CDlgAdvanParaAll::OnTreeSelChanged)
END_MESSAGE_MAP()

CDlgAdvanParaAll::CDlgAdvanParaAll(CWnd* pParent) : CDllDialog(16050, pParent) {
  RegisterAdvParaTemplates();
  m_brushBk.CreateSolidBrush(QGetDockPanelBkColor());
}

// Dereferences the control without a test, so it may be called only once the dialog window exists,
// from OnInitDialog onwards.
CTreeCtrl& CDlgAdvanParaAll::Tree() const { return *static_cast<CTreeCtrl*>(GetDlgItem(15313)); }

BOOL CDlgAdvanParaAll::OnInitDialog() {
  // The order of these calls is the order of the pages in the tree. Only tree items and map
  // entries are made here; the page windows follow in ShowPage.
  AddPage(&m_pageRaft, 15030);
  AddPage(&m_pageBeam, 15031);
  AddPage(&m_pageDais, 15032);
  AddPage(&m_pagePunch, 15035);
  AddPage(&m_pageSettle, 15033);
  AddPage(&m_pageOther, 15034);
  // With m_nFirstPage 0 this is the first item of the tree; otherwise it is the page with that
  // template id. If there is none, the dialog opens with no page shown.
  HTREEITEM first = FindPageItem(m_nFirstPage);
  if (first != nullptr) {
    ShowPage(first);
    Tree().SelectItem(first);
    // Called outright so that caption and path are filled in even if SelectItem sends no change
    // notice. A repeat does no harm, because ShowPage reuses the page window.
    SelectPageItem(first);
  }
  Tree().SetFocus();
  // FALSE tells the dialog manager that the focus has been set already, so it stays on the tree.
  return FALSE;
}

// Splits the title at m_chSeparator and walks down the tree one piece at a time. A title of the
// form A, separator, B gives a folder A with a leaf B; without a separator the whole title is a
// leaf at the root. The leaf is entered in the map and returned.
HTREEITEM CDlgAdvanParaAll::AddPage(CAdvParaExchangeDlg* page, UINT titleId) {
  CTreeCtrl& tree = Tree();
  const CString title = AdvanParaString(titleId);
  HTREEITEM parent = TVI_ROOT;
  int start = 0;
  HTREEITEM leaf = nullptr;
  for (;;) {
    const int sep = title.Find(m_chSeparator, start);
    const CString piece = sep < 0 ? title.Mid(start) : title.Mid(start, sep - start);
    HTREEITEM item = nullptr;
    if (sep >= 0) {  // a folder: an existing child of that text, else a new one
      // Folders are shared: a second title that starts with the same piece goes under the existing
      // item, compared without regard to case. The last piece skips this search, so each page gets
      // a leaf of its own even if two titles are equal.
      HTREEITEM first = parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent);
      for (HTREEITEM c = first; c != nullptr && item == nullptr; c = tree.GetNextSiblingItem(c))
        if (tree.GetItemText(c).CompareNoCase(piece) == 0) item = c;
    }
    if (item == nullptr) {
      item = tree.InsertItem(piece, parent);
      // Bold marks the top level, whether the item is a folder or a leaf.
      if (parent == TVI_ROOT) tree.SetItemState(item, TVIS_BOLD, TVIS_BOLD);
    }
    if (sep < 0) {
      leaf = item;
      break;
    }
    parent = item;
    // Continues behind the separator, with the item just found or made as the parent of the next
    // piece.
    start = sep + 1;
  }
  m_mapItemPage[leaf] = page;
  return leaf;
}

// Template id 0 means "no preference" and yields the first visible item, which may be a folder;
// SelectPageItem then goes down to a leaf. An id that no page has yields null.
HTREEITEM CDlgAdvanParaAll::FindPageItem(UINT templateId) const {
  if (templateId == 0) return Tree().GetFirstVisibleItem();
  for (const auto& [item, page] : m_mapItemPage)
    if (page != nullptr && page->TemplateId() == templateId) return item;
  return nullptr;
}

// Puts the ancestors in front while climbing, so leaf B in folder A reads "A > B" and a root item
// is just its own text.
CString CDlgAdvanParaAll::GetItemPath(HTREEITEM item) const {
  CTreeCtrl& tree = Tree();
  CString path = tree.GetItemText(item);
  for (HTREEITEM p = tree.GetParentItem(item); p != nullptr; p = tree.GetParentItem(p))
    path = tree.GetItemText(p) + L" > " + path;
  return path;
}

// Brings the page of an item to the front and creates its window on first use. The map gives the
// page directly once it has a window; before that the item's text is matched against the page
// titles. A folder is neither in the map nor among the titles, so the function returns and the
// visible page stays.
void CDlgAdvanParaAll::ShowPage(HTREEITEM item) {
  CAdvParaExchangeDlg* page = nullptr;
  if (auto it = m_mapItemPage.find(item); it != m_mapItemPage.end()) page = it->second;
  if (page == nullptr || page->GetSafeHwnd() == nullptr) {
    const CString text = Tree().GetItemText(item);
    const std::pair<UINT, CAdvParaExchangeDlg*> titled[] = {{15030, &m_pageRaft},  {15031, &m_pageBeam},
                                                           {15032, &m_pageDais},  {15035, &m_pagePunch},
                                                           {15033, &m_pageSettle}, {15034, &m_pageOther}};
    for (const auto& [title, candidate] : titled) {
      // The comparison is exact, and the text is that of the item alone without its folders, so it
      // must equal the full title.
      if (text != AdvanParaString(title)) continue;
      page = candidate;
      if (page->GetSafeHwnd() == nullptr) {
        page->Create(page->TemplateId(), this);
        ++m_nPagesCreated;
        CRect r;
        if (CWnd* holder = GetDlgItem(15311)) {
          holder->GetWindowRect(&r);
          // The placeholder's rectangle comes in screen coordinates, but a child window is placed
          // in its parent's client coordinates. With the client origin at (280,150), a holder at
          // (300,200) puts the page at (20,50).
          ScreenToClient(&r);
          page->MoveWindow(&r);
        }
      }
      break;
    }
  }
  if (page == nullptr) return;
  for (CAdvParaExchangeDlg* other : {static_cast<CAdvParaExchangeDlg*>(&m_pageRaft),
                                     static_cast<CAdvParaExchangeDlg*>(&m_pageBeam),
                                     static_cast<CAdvParaExchangeDlg*>(&m_pageDais),
                                     static_cast<CAdvParaExchangeDlg*>(&m_pagePunch),
                                     static_cast<CAdvParaExchangeDlg*>(&m_pageSettle),
                                     static_cast<CAdvParaExchangeDlg*>(&m_pageOther)}) {
    // The pages lie on the same rectangle, so the others are hidden before this one is shown.
    // Pages that were not opened yet have no window to hide.
    if (other != page && other->GetSafeHwnd() != nullptr) other->ShowWindow(SW_HIDE);
  }
  if (page->GetSafeHwnd() != nullptr) page->ShowWindow(SW_SHOW);
}

void CDlgAdvanParaAll::SelectPageItem(HTREEITEM item) {
  // A folder has no page, so the selection goes down through first children until it reaches an
  // item without any. A null item, as when the selection is cleared, changes nothing.
  CTreeCtrl& tree = Tree();
  while (item != nullptr && tree.ItemHasChildren(item)) item = tree.GetChildItem(item);
  if (item == nullptr) return;
  const CString path = GetItemPath(item);
  CString caption;
  // The format for 15029 takes the path at its %s, giving for example "Advanced Option-Other
  // Options" for a root item.
  caption.Format(AdvanParaString(15029), path.GetString());
  SetWindowText(caption);
  SetDlgItemText(15312, path);
  ShowPage(item);
}

void CDlgAdvanParaAll::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  SelectPageItem(reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew);
  *pResult = 0;
}

void CDlgAdvanParaAll::OnOkButton() {
  for (CAdvParaExchangeDlg* page : {static_cast<CAdvParaExchangeDlg*>(&m_pageRaft),
                                    static_cast<CAdvParaExchangeDlg*>(&m_pageBeam),
                                    static_cast<CAdvParaExchangeDlg*>(&m_pageDais),
                                    static_cast<CAdvParaExchangeDlg*>(&m_pagePunch),
                                    static_cast<CAdvParaExchangeDlg*>(&m_pageSettle),
                                    static_cast<CAdvParaExchangeDlg*>(&m_pageOther)}) {
    // A page without a window was never opened and has no edits, so the model's values stand. The
    // pages can be stored in any order: although several share nCalOption, their bits do not
    // overlap and each store keeps the others. This has to happen while the page windows still
    // exist, so it comes before EndDialog.
    if (page->GetSafeHwnd() != nullptr) page->ExchangeCalPara(1);
  }
  g_bRedrawAll = 1;
  EndDialog(IDOK);
}

// ---- commands -----------------------------------------------------------------------------

void RunAdvancedParameters() {
  {
    // The inner block ends the dialog's lifetime, pages included, before the save below starts.
    CDlgAdvanParaAll dlg;
    dlg.DoModal();
  }
  // Runs after OK and Cancel alike, since the result of DoModal is not looked at; after Cancel the
  // parameters are as they were before the dialog.
  SaveJcdlgPre();
}

// Opens the combined dialog, whose OnOK does the storing and sets the redraw flag. Unlike
// RunAdvancedParameters, it makes no call to SaveJcdlgPre afterwards.
void RunRaftPeijinPara() {
  CDlgRaftPeijinCoff dlg;
  dlg.DoModal();
}
