// Design basis and the parameter tables of the design-review report.
#include <tinyxml.h>

#include <initializer_list>

#include <string>
#include <utility>
#include <vector>

#include "classlib/CString.h"
#include "model/CCalPara.h"
#include "members/dais/DaisSettings.h"
#include "model/CBaseModel.h"
#include "review/ReviewTables.h"

// Each entry becomes its own paragraph in list order. The numbers 1 to 16 are typed into the
// texts, so adding or removing a standard means renumbering the entries after it by hand. The
// short names introduced here, such as 《地基规范》 and 《桩基规范》, are the ones the parameter tables below
// cite, so renaming one here means changing it there too.
void WriteReviewCodeList(CalcBookXml& book) {
  for (const wchar_t* line :
       {L"本工程按照如下规范、规程进行设计:\n", L"1、《荷载规范》:《建筑结构荷载规范》GB 50009 - 2012\n",
        L"2、《混凝土规范》或《混规》:《混凝土结构设计规范》GB 50010 - 2010\n",
        L"3、《抗震规范》或《抗规》:《建筑抗震设计规范》GB 50011 - 2010\n",
        L"4、《高规》:《高层建筑混凝土结构技术规程》JGJ 3 - 2010\n",
        L"5、《广东高规》:广东省标准《高层建筑混凝土结构技术规程》DBJ 15 - 92 - 2013\n",
        L"6、《人防规范》:《人民防空地下室设计规范》GB 50038 - 2005\n",
        L"7、《地基规范》:《建筑地基基础设计规范》GB 50007 - 2011\n",
        L"8、《桩基规范》:《建筑桩基技术规范》JGJ 94 \u2013 2008\n",
        L"9、《复合地基规范》:《复合地基技术规范》GB/T 50783 - 2012\n",
        L"10、《地基处理规范》:《建筑地基处理技术规范》JGJ 79 \u2013 2012\n",
        L"11、《锚杆规程》：《高压喷射扩大头锚杆技术规程》JGJ/T 282 - 2012\n",
        L"12、《北京地基规范》:《北京地区建筑地基基础勘察设计规范》DBJ11 \u2013 501 - 2016\n",
        L"13、《上海地基规范》:《上海市工程建设规范地基基础设计规范》DGJ08 \u2013 11 - 2010\n",
        L"14、《广东地基规范》:《广东省标准建筑地基基础设计规范》DBJ15 \u2013 31 \u2013 2016\n",
        L"15、《重庆地基规范》:《重庆市工程建设标准建筑地基基础设计规范》DBJ50 \u2013 047 - 2016\n",
        L"16、《地基术语标准》:《建筑地基基础术语标准》GBT 50941 \u2013 2014\n"})
    AddXmlParagraph(book, line);
}

namespace {

using ParaRows = std::vector<std::pair<std::wstring, std::wstring>>;

// The format goes straight to CString::Format, so it must hold exactly one floating-point
// conversion, and a literal percent sign has to be doubled: L"%.2f%%" with 0.15 gives "0.15%".
// Float members widen to double on the way in.
std::wstring Fmt(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}
// Separate from Fmt because a variadic call does not convert its arguments: %d must be handed an
// int, and %f a double.
std::wstring FmtI(const wchar_t* format, int v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}

// The text of an enumerated parameter; a code outside the list prints as its number.
std::wstring Pick(int code, std::initializer_list<const wchar_t*> texts) {
  // The size is cast to int so that a negative code is compared as signed and falls through to the
  // number. With two texts, code 1 gives the second text, while codes 2 and -1 print as "2" and
  // "-1".
  if (code >= 0 && code < static_cast<int>(texts.size())) return texts.begin()[code];
  return FmtI(L"%d", code);
}
std::wstring YesNo(bool yes) { return yes ? L"是" : L"否"; }

// A two-column table of names and values, left-aligned, no heading row; rows whose value is null are group
// headings in bold red with a single cell.
void ParaTable(CalcBookXml& book, const ParaRows& rows, const std::vector<bool>& headings = {}) {
  AddXmlTable(book, {10.78, 7.19}, 0, 100);
  // Set before any row or cell is added, while book.current is still what AddXmlTable left there.
  if (book.current != nullptr) book.current->SetAttribute("titleRowNum", 0);
  // The row count includes the group headings, so index i in rows is also the row number in the
  // table.
  AddXmlTableRow(book, static_cast<int>(rows.size()));
  // The two run attributes differ from the defaults only in the fields set here. They are passed
  // by address and shared by all cells of their kind.
  XmlRunAttr item, heading;
  item.align = 0;
  heading.align = 0;
  heading.color = 0xFF0000;
  heading.bold = 1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i);
    // A row is a heading by its flag, not by its text. The size test lets headings be shorter than
    // rows or left out altogether, in which case the remaining rows are ordinary ones. The second
    // text of a heading row is never written.
    if (i < headings.size() && headings[i]) {
      SetXmlTableCellText(book, r, 0, rows[i].first.c_str(), &heading);
      continue;
    }
    SetXmlTableCellText(book, r, 0, rows[i].first.c_str(), &item);
    SetXmlTableCellText(book, r, 1, rows[i].second.c_str(), &item);
  }
}

}  // namespace

// Needs a current model with a parameter block, since both pointers are dereferenced without a
// test; the other parameter tables here have the same precondition.
void WriteReviewGeneralPara(CalcBookXml& book) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  ParaTable(book, {{L"结构重要性系数", Fmt(L"%.2f", p.Safety)},
                   {L"基础底面以上覆土厚度(m)", Fmt(L"%.1f", p.Elev_InRoom)},
                   {L"覆土重度(kN/m3)", Fmt(L"%.1f", p.fSoil_GG)},
                   {L"拉梁承担弯矩比例", Fmt(L"%.2f", p.llkw)}});
}

// The rows depend on the calculation method. Methods 0, 4 and 5 list a characteristic value with
// its width and depth corrections, method 2 a single design value, and methods 1 and 3 the soil
// strength values. A code outside 0 to 5 adds no rows, so ParaTable gets an empty list.
void WriteReviewBearingPara(CalcBookXml& book) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  const int method = p.istander;
  ParaRows rows;
  // This range test also guards the index into names below, so a new method needs a wider range, a
  // further name and a place in the branches.
  if (method >= 0 && method <= 5) {
    rows.push_back({L"是否始终按以下参数计算地基承载力\n“否”表示以单独定义值优先", p.bSoilCapOption != 0 ? L"是" : L"否"});
    const wchar_t* const names[6] = {L"《地基规范》(GB50007-2011)\n综合法", L"《地基规范》(GB50007-2011)\n抗剪强度指标法",
                                     L"《上海地基规范》(DGJ08-11-2010)\n静载试验法",
                                     L"《上海地基规范》(DGJ08-11-2010)\n抗剪强度指标法",
                                     L"《北京基础规范》(DBJ11-501-2016)\n综合法", L"《地基规范》(GB50007-2011)\n综合法"};
    rows.push_back({L"计算方法", names[method]});
    // The same members carry different quantities by method: fk is printed as fak here but as fd
    // for method 2, and amb and amd are correction factors here but cohesion and friction angle
    // for methods 1 and 3. Method 4 differs from 0 and 5 only in the shorter labels of the two
    // factors.
    if (method == 0 || method == 4 || method == 5) {
      const bool beijing = method == 4;
      rows.push_back({L"地基承载力特征值fak(kPa)", Fmt(L"%.2f", p.fk)});
      rows.push_back({beijing ? L"宽度修正系数ηb" : L"地基承载力宽度修正系数ηb", Fmt(L"%.2f", p.amb)});
      rows.push_back({beijing ? L"深度修正系数ηd" : L"地基承载力深度修正系数ηd", Fmt(L"%.2f", p.amd)});
      rows.push_back({L"基底以下土的重度(或浮重度)γ(kN/m3)", Fmt(L"%.1f", p.gama)});
      rows.push_back({L"基底以上土的加权平均重度γm(kN/m3)", Fmt(L"%.1f", p.gama0)});
      rows.push_back({L"基础埋置深度(m)", Fmt(L"%.1f", p.fk_dd)});
    } else if (method == 2) {
      rows.push_back({L"地基承载力设计值fd(kPa)", Fmt(L"%.2f", p.fk)});
    } else {
      rows.push_back({L"土的粘聚力标准值ck(kPa)", Fmt(L"%.2f", p.amb)});
      rows.push_back({L"土的内摩擦角标准值φk(度)", Fmt(L"%.0f", p.amd)});
    }
    rows.push_back({L"抗震承载力调整系数", Fmt(L"%.2f", p.gamare)});
  }
  ParaTable(book, rows);
}

void WriteReviewSettlePara(CalcBookXml& book) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  // These rows are always present; the conditional ones are appended after them, so the order of
  // the push_back calls is the order in the report.
  ParaRows rows = {
      {L"是否迭代计算", Pick(p.nIterationCalMod, {L"不迭代", L"迭代"})},
      {L"考虑相邻荷载的水平面影响范围(m)", Fmt(L"%.1f", p.ZONE)},
      {L"沉降计算经验系数\n(输入1.0取规范的经验系数，否则直接取输入的值)", Fmt(L"%.2f", p.fCJXS)},
      {L"考虑相邻基桩的水平面影响范围(几倍桩长)", Fmt(L"%.2f", p.ZONE_MDL)},
      {L"明德林法沉降计算经验系数", Fmt(L"%.2f", p.fCJXS_MDL)},
      {L"承台沉降计算方法", Pick(p.nDaisMode, {L"等效作用分层总和法", L"明德林(Mindlin)法"})}};
  // The rebound rows only with the switch 0 or 1.
  if (p.IFHUIT == 0) rows.push_back({L"是否考虑回弹再压缩", L"不考虑"});
  if (p.IFHUIT == 1) {
    rows.push_back({L"是否考虑回弹再压缩", L"考虑"});
    rows.push_back({L"再压缩变形增大系数", Fmt(L"%.1f", p.dr_R)});
    rows.push_back({L"回弹变形经验系数", Fmt(L"%.1f", p.dPs_c)});
    rows.push_back({L"临界再压缩比率", Fmt(L"%.2f", p.dr0)});
    rows.push_back({L"回弹压缩模量与压缩模量之比", Fmt(L"%.1f", p.CEHUIT)});
    rows.push_back({L"临界再加荷载比", Fmt(L"%.2f", p.dRR0)});
  }
  // Code 0 is handled before Pick because its text needs the value S_ALF. The empty first text in
  // the list is therefore never chosen; it only keeps code 1 at index 1. Code 2 would print as
  // "2".
  rows.push_back({L"明德林应力公式中的桩端阻力比α",
                  p.JS_ALF == 0 ? Fmt(L"全部桩采用统一值 %.2f", p.S_ALF) : Pick(p.JS_ALF, {L"", L"各桩分别计算"})});
  rows.push_back({L"均匀分布侧阻力与总侧阻力的比值β", Fmt(L"%.2f", p.S_BETA)});
  ParaTable(book, rows);
}

void WriteReviewCalcuPara(CalcBookXml& book) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  ParaRows rows = {
      {L"计算方法", Pick(p.CALMETHOD, {L"倒楼盖法", L"弹性地基梁板法", L"弹性地基梁板法\n(迭代计算桩土刚度)"})},
      {L"考虑上部结构刚度", Pick(p.ITAT, {L"不考虑", L"考虑"})},
      {L"板上剪力墙等效梁高(m)", Fmt(L"%.1f", p.fDEEP_BEAMH)},
      {L"网格划分控制长度(m)", Fmt(L"%.1f", p.Grid_Len)},
      {L"节点修剪控制误差(mm)", Fmt(L"%.0f", p.dKongZhi_Wucha)}};
  // The thickness row appears only for the value 1 exactly, so the table has one row less
  // otherwise.
  if (p.nGrid3D == 1) rows.push_back({L"三维网格厚度(m)", Fmt(L"%.1f", p.dGridH3D)});
  rows.push_back({L"地基类型", Pick(p.nDIJITYPE, {L"天然地基/常规桩基", L"复合桩基", L"减沉复合疏桩基础", L"复合地基"})});
  // The text for a single cell is put together first, with line breaks between its parts. Method 0
  // names the automatic calculation and may add the soil's load share, method 1 lists the two
  // default stiffnesses, and another code prints as its number.
  std::wstring stiffness;
  if (p.nKMETHOD == 0) {
    stiffness = L"根据地质资料自动计算";
    // The entered share in single precision, as the parameter is held.
    if (p.nFHBL_TYPE == 0) stiffness += L"\n" + Fmt(L"按地基土分担 %.0f%% 荷载计算", p.fFHBL * 100.0f);
    // Type 0 prints the entered share and type 1 the one GetSoilLoadShare works out from the
    // model. Both are fractions scaled to percent, so 0.3 prints as 30%. Another type leaves just
    // the first line of the cell.
    if (p.nFHBL_TYPE == 1)
      stiffness += L"\n" + Fmt(L"按地基土分担 %.0f%% 荷载计算", p.GetSoilLoadShare(*g_pCurModel) * 100.0);
  } else if (p.nKMETHOD == 1) {
    stiffness = L"直接取以下默认值:\n" + Fmt(L"基床系数 K= %.0f kN/m3", p.fSOILK) + L"\n" +
                Fmt(L"桩刚度 Kp= %.0f kN/m", p.fPILEK);
  } else {
    stiffness = FmtI(L"%d", p.nKMETHOD);
  }
  rows.push_back({L"基床系数和桩刚度", stiffness});
  rows.push_back({L"板元弯矩取值方法", Pick(p.m_nAverage_JDWJ, {L"取节点平均值", L"取节点最大值"})});
  // YesNo shows 是 for any nonzero value, whereas a Pick row shows an unexpected code as its
  // number. Swapping one for the other changes what an out-of-range value looks like in the
  // report.
  rows.push_back({L"板元变厚度区域的边界弯矩磨平处理", YesNo(p.nBrim_MxMy != 0)});
  rows.push_back({L"取1m范围平均弯矩计算配筋", YesNo(p.nAverageBendingMoment != 0)});
  rows.push_back({L"柱底峰值弯矩考虑柱宽折减系数", Fmt(L"%.1f", p.fMxMyCol_Blp)});
  rows.push_back({L"柱(墙)荷载施加方法", p.nColumnWallLoadMode != 0 ? L"考虑柱、墙实际尺寸" : L"按节点集中力施加"});
  rows.push_back({L"箍筋间距(mm)\n(适用于地基梁、拉梁、两桩承台)", Fmt(L"%.0f", p.m_nFBeamSteelSpace)});
  // The list starts with the special grade, so code 0 is 特一级 and codes 1 to 4 match the grade in
  // the text; the non-seismic case is 5, not 0.
  rows.push_back({L"地基梁抗震等级", Pick(p.nBeamGuJinEQK, {L"特一级", L"一级", L"二级", L"三级", L"四级", L"非抗震"})});
  rows.push_back({L"桩顶嵌固系数", Fmt(L"%.1f", p.PROPS)});
  rows.push_back({L"防水板内承台桩设为固定支座", Pick(p.nDaisPileFixedBearing, {L"否", L"是"})});
  rows.push_back({L"后浇带施工前的加荷比例", Fmt(L"%.1f", p.fHJD_blp)});
  ParaTable(book, rows);
}

namespace {

// Selected convergence criteria in the order displacement, load, energy, joined by "/".
std::wstring ConvergeCriteria(int bits) {
  // Bits 1, 2 and 4 are independent. Each text brings its own trailing slash and the last slash is
  // removed at the end, so 5 gives "位移控制/能量控制". With no bit set the text stays empty, and the test
  // before pop_back is needed because that call is undefined on an empty string.
  std::wstring text;
  if ((bits & 1) != 0) text += L"位移控制/";
  if ((bits & 2) != 0) text += L"荷载控制/";
  if ((bits & 4) != 0) text += L"能量控制/";
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

void WriteReviewWaterPara(CalcBookXml& book) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  // All rows here are unconditional. The convergence tolerance is printed in exponent form, so
  // that a small value such as 0.001 stays visible where two decimals would show 0.00.
  ParaTable(book, {{L"水浮力的标准组合系数", Fmt(L"%.2f", p.cwater_bz)},
                   {L"水浮力的基本组合系数", Fmt(L"%.2f", p.cwater)},
                   {L"历史最低水位/常年稳定水位(m)", Fmt(L"%.2f", p.HEADW1)},
                   {L"历史最高水位/抗浮设计水位(m)", Fmt(L"%.2f", p.HEADWK)},
                   {L"历史最低水位参与荷载组合", Pick(p.IF_WATER1, {L"否", L"是"})},
                   {L"底板抗浮验算(历史最高水位参与荷载组合)", Pick(p.IF_WATERK, {L"否", L"是"})},
                   {L"防水板荷载所有组合都传递到基础\n(选<否>时仅传递抗浮组合)", Pick(p.nWaterLoad, {L"否", L"是"})},
                   {L"人防等级", Pick(p.rfdj, {L"非人防", L"4级(核)", L"4B级(核)", L"5级(核)", L"5级(常规)", L"6级(核)",
                                              L"6级(常规)", L"6B级(核)"})},
                   {L"底板等效静荷载(kPa)", FmtI(L"%d", p.iRFHZRaft)},
                   {L"混凝土容重(kN/m3)", Fmt(L"%.1f", p.dBetonVolumeWeight)},
                   {L"水容重(kN/m3)", Fmt(L"%.3f", p.dWaterVolumeWeight)},
                   {L"非线性计算加载步数", FmtI(L"%d", p.nNonlinearStepNum)},
                   {L"非线性计算每步最大迭代次数", FmtI(L"%d", p.m_nNolinearIteration)},
                   {L"非线性计算收敛误差(mm)", Fmt(L"%e", p.m_dNonlinearTol)},
                   {L"非线性计算收敛准则", ConvergeCriteria(p.iConvergeMethod)}});
}

void WriteReviewRaftDesignPara(CalcBookXml& book) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  // Reads switch n of the packed option word. Bits 5 and 7 are stored with the opposite sense to
  // their report rows, so those two are negated below: with bit 5 set, the row on dead and live
  // load combinations reads 否.
  const auto bit = [&p](int n) { return ((p.nCalOption >> n) & 1u) != 0; };
  CString support;
  // Mode 0 prints a fixed length and mode 1 the larger of that length and a multiple of the room
  // span; a different mode prints as its number.
  if (p.nSupportLenMode == 0) support.Format(L"%.1f米", p.dSupportLen);
  else if (p.nSupportLenMode == 1) support.Format(L"取%.1f米和%.2f倍房间跨度较大值", p.dSupportLen, p.dSupportSpanRatio);
  else support.Format(L"%d", p.nSupportLenMode);
  // Group headings: rows 0, 3, 8, 13, 15, 19, 25, 38 and 42 (groups of 3, 5, 5, 2, 4, 6, 13, 4, 5 rows).
  const ParaRows rows = {
      {L"筏板设计", L""},
      {L"支座钢筋长度", support.GetString()},
      {L"模拟防水板的筏板按自承重设计", YesNo(bit(6))},
      {L"防水板设计", L""},
      {L"水浮力(高水)和人防同时考虑", Pick(p.iWaterAndRenfang, {L"否", L"是"})},
      {L"考虑恒载活载组合", YesNo(!bit(5))},
      {L"内力积分法计算防水板对独基影响", YesNo(bit(9))},
      {L"是否考虑防水板刚度对承台弯矩、剪力的影响", YesNo(!bit(7))},
      {L"地基梁、砌体条基设计", L""},
      {L"地基承载力验算考虑重叠面积修正", YesNo(bit(1))},
      {L"梁元法计算筏板的地基梁内力配筋", YesNo(bit(8))},
      {L"倒T形地基梁底筋面积按腹板、翼缘分别输出", YesNo(bit(11))},
      {L"倒T形地基梁翼缘底部纵筋最小配筋率", Fmt(L"%.2f%%", p.dRsMinYyBot * 100.0)},
      {L"拉梁设计", L""},
      {L"扭矩折减系数", Fmt(L"%.2f", p.dLLTorsionModify)},
      {L"承台设计", L""},
      {L"跨高比小于5的两桩承台设计方法",
       Pick(p.iTwoPileDaisMethod, {L"按深受弯构件计算\n按“纵筋+箍筋”方式配筋", L"按深受弯构件计算\n按“纵筋+分布筋”方式配筋",
                                   L"按普通梁设计"})},
      {L"三桩承台的等腰、等边控制尺寸(mm)", Fmt(L"%.0f", g_dThreePileTolerance)},
      {L"柱墙均在构件轮廓内的多柱墙承台、独基按规范算法", YesNo(bit(16))},
      {L"冲切、受剪验算", L""},
      {L"考虑各方向冲切厚度不相等情况", YesNo(bit(3))},
      {L"剪力墙冲切筏板考虑不平衡力矩", YesNo(bit(13))},
      {L"临界冲跨比[λ]", Fmt(L"%.2f", p.dCtrlLambda)},
      {L"短肢墙宽厚比限值[L/B]", Fmt(L"%.1f", p.dWallRatioLB)},
      {L"自动组合成长肢墙进行冲切验算\n（不自动组合时，不符合短肢墙条基的墙按单墙验算冲切）", YesNo(bit(20))},
      {L"沉降计算", L""},
      {L"采用新沉降试算方法", YesNo(p.bNewMethodCalK != 0)},
      {L"最大迭代次数", FmtI(L"%d", p.nSettleIterMax)},
      {L"收敛控制误差(mm)", Fmt(L"%.1f", p.dSettleIterTol)},
      {L"“基本模型”采用“沉降模型”的桩土刚度", Pick(p.bBaseUseSettleStiff, {L"否", L"是"})},
      {L"指定最大土层厚度(m)", p.bNoMaxLayerThick == 0   ? Fmt(L"%.1f", p.dMaxLayerThick)
                               : p.bNoMaxLayerThick == 1 ? L"按《地基规范》5.3.5、《桩基规范》5.5.14自动计算"
                                                         : FmtI(L"%d", p.bNoMaxLayerThick)},
      {L"指定最小计算深度(m)", p.bMinCalDepth != 0 ? Fmt(L"%.1f", p.dMinCalDepth)
                                                   : L"按《地基规范》5.3.7, 5.3.8、《桩基规范》5.5.8, 5.5.15自动计算"},
      {L"分层总和法执行条款",
       Pick(p.iMultiLayerMethod, {L"执行《地基规范》5.3.7，变形比≤0.025", L"执行《地基规范》5.3.8，Zn=b*[2.5-0.4*ln(b)]"})},
      {L"等效作用法执行条款", Pick(p.iEqualActionMethod, {L"执行《桩基规范》5.5.6 ~ 5.5.13", L"执行《地基规范》附录R"})},
      {L"明德林(Mindlin)法计算沉降采用桩顶附加荷载", YesNo(p.bAddForceMindlinCJ != 0)},
      {L"明德林(Mindlin)法计算沉降采用精确积分", YesNo(bit(4))},
      {L"变形比控制值", Fmt(L"%.3f", p.dDeformRatio)},
      {L"应力比控制值", Fmt(L"%.1f", p.dStressRatio)},
      {L"桩基、锚杆设计", L""},
      {L"不含风和地震的标准组合按1.0倍Ra验算承载力", YesNo(bit(2))},
      {L"抗拔屈服值与承载力之比", Fmt(L"%.2f", p.dAnchorYieldRatio)},
      {L"桩基重要性系数γ0", Fmt(L"%.2f", p.dPileImportant)},
      {L"其他", L""},
      {L"实体元刚度折减系数", Fmt(L"%.2f", p.dSolidStiffReduce)},
      {L"有限元基础考虑高差引起的附加弯矩", YesNo(bit(10))},
      {L"生成SAFE数据文件", YesNo(bit(12))},
      {L"保留小数点位时，大于(X)进位", FmtI(L"%d", p.nRoundDigits)}};
  // Each size counts the heading row and the parameters below it, so the running sum gives the
  // next heading: 0, 3, 8, 13, 15, 19, 25, 38, 42. The sizes add up to 47, the number of rows.
  // When a row is added to or taken from a group, its size must change too; otherwise the later
  // flags land on the wrong rows, and a parameter flagged as a heading loses its value cell.
  std::vector<bool> headings(rows.size(), false);
  std::size_t at = 0;
  for (int size : {3, 5, 5, 2, 4, 6, 13, 4, 5}) {
    headings[at] = true;
    at += static_cast<std::size_t>(size);
  }
  ParaTable(book, rows, headings);
}
