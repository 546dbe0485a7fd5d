/*
 * Prints the parameters a calculation ran with, the material table, the list of combinations and
 * the member counts, in Chinese or English. Each Show function opens the file, calls the header
 * and six section writers in printed order and closes it. The parameter sections read run.para,
 * while the combinations and counts walk run.model. A small Writer object carries the file and the
 * language through each section and picks the label and column width. Section and item numbers are
 * part of the label texts, so order and numbering must be changed together.
 */
#include "reports/summary/CalcuParaReport.h"

#include <cmath>
#include <string>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"
#include "model/RebarGradeNames.h"
#include "model/ReportTime.h"
#include "model/RunContext.h"
#include "reports/MemberCombAppendix.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/summary/ProjectReports.h"

namespace {

// Self weight and soil cover enter the basic combinations (no parameter row sets it off).
constexpr int kSelfWeightInBasic = 1;

// Binds the output file and language for one section, so that a row is written with both labels
// side by side and only one is printed. It does not own the file.
struct Writer {
  FILE* f;
  bool en;
  // Returns one of its two arguments unchanged, so the result lives as long as the text passed in.
  const char* T(const char* cn, const char* enText) const { return en ? enText : cn; }
  void Line(const char* cn, const char* enLabel, const std::string& value) const {
    // The label column is 70 wide in English and 50 in Chinese, because the English labels run
    // longer.
    WriteReportLine(f, ReportFormat(en ? "%-70s%-50s" : "%-50s%-50s", T(cn, enLabel), value.c_str()));
  }
  // An empty label still takes up its column, which places the value under the value of the line
  // above.
  void Value(const std::string& value) const { Line("", "", value); }
  // The English words default to Yes and No, so a call names only the Chinese pair unless the
  // choice is between two methods.
  void YesNo(const char* cn, const char* enLabel, bool on, const char* cnYes, const char* cnNo,
             const char* enYes = "Yes", const char* enNo = "No") const {
    Line(cn, enLabel, on ? T(cnYes, enYes) : T(cnNo, enNo));
  }
};

// The name is copied out, since the CStringA it comes from ends with this call.
std::string Grade(int code) {
  CStringA name;
  GetRebarGradeNameA(code, name);
  // A code without a name prints the code itself.
  if (name.IsEmpty()) return ReportFormat("%d", code);
  return std::string(static_cast<const char*>(name));
}

}  // namespace

void WriteParaHeader(FILE* f, bool english) {
  WriteHeaderBox(f, english ? "*                                  qel-F Parameter                               *"
                            : "*                                  qel-F 计算参数                                *");
  WriteReportTimeCN(f);
}

void WriteParaGeneral(const RunContext& run, FILE* f, bool english) {
  const CCalPara& p = run.para;
  const Writer w{f, english};
  WriteSectionHeading(f, w.T("一、总参数", "1. General parameters"));
  const char* l1 = w.T("1. 地基承载力验算采用的规范", "1. Code for checking bearing capacity");
  // unit affects the Chinese text only: case 0 prints kPa and case 5 does not, while the English
  // text has the unit in both.
  const auto fak = [&](bool unit) {
    w.Value(english ? ReportFormat("Eigenvalue of bearing capacity of foundation fak=%.2f kPa", p.fk)
                    : ReportFormat(unit ? "地基承载力特征值fak=%.2f kPa" : "地基承载力特征值fak=%.2f", p.fk));
  };
  const auto etas = [&] {
    w.Value(ReportFormat(w.T("宽度修正系数ηb=%.2f", "Correction coefficient of width ηb=%.2f"), p.amb));
    w.Value(ReportFormat(w.T("深度修正系数ηd=%.2f", "Correction coefficient of depth ηd=%.2f"), p.amd));
  };
  // Reads the same two fields as etas. For the shear strength methods amb and amd are printed as
  // ck and φk, for the comprehensive methods as ηb and ηd, so the method code decides what the
  // numbers mean.
  const auto shear = [&] {
    w.Value(ReportFormat(w.T("土的粘聚力标准值ck=%.2f kPa", "Standard value of soil cohesion ck=%.2f kPa"), p.amb));
    w.Value(ReportFormat(w.T("土的内摩擦角标准值φk=%.2f", "Standard value of soil internal friction angle φk=%.2f"),
                         p.amd));
  };
  // Case 5 has a label in Chinese only. The English report therefore sends code 5 through case 0,
  // which prints the same three values: fk, ηb and ηd.
  const int method = english && p.istander == 5 ? 0 : p.istander;
  switch (method) {
    case 0:
      w.Line(l1, l1, w.T("中华人民共和国国家标准GB50007-2011综合法", "China code GB50007-2011 comprehensive method"));
      fak(true);
      etas();
      break;
    case 1:
      w.Line(l1, l1,
             w.T("中华人民共和国国家标准GB50007-2011抗剪强度指标法", "China code GB50007-2011 shear strength index method"));
      shear();
      break;
    case 2:
      w.Line(l1, l1, w.T("上海市工程建设规范DGJ08-11-2010静载试验法", "Shanghai code DGJ08-11-2010 static load test"));
      // The static load test prints fk as the design value fd, and is the one method that also
      // shows gamare.
      w.Value(ReportFormat(w.T("地基承载力设计值fd=%.2f kPa", "Eigenvalue of bearing capacity of foundation fd=%.2f kPa"),
                           p.fk));
      w.Value(ReportFormat(w.T("浅基础地基承载力抗震调整系数 = %.1f",
                               "Seismic adjustment coefficient of bearing capacity of shallow foundation = %.1f"),
                           p.gamare));
      break;
    case 3:
      w.Line(l1, l1,
             w.T("上海市工程建设规范DGJ08-11-2010抗剪强度指标法", "Shanghai code DGJ08-11-2010 shear strength index method"));
      shear();
      break;
    case 4:
      w.Line(l1, l1, w.T("北京地区建筑地基基础勘察设计规范DBJ01-501-2009综合法", "Beijing code DBJ01-501-2009 comprehensive method"));
      w.Value(ReportFormat(w.T("地基承载力特征值fak=%.2f", "Eigenvalue of bearing capacity of foundation fak=%.2f"), p.fk));
      etas();
      break;
    case 5:
      w.Line(l1, l1, " 重庆市建筑地基基础设计规范》(DBJ50-047-2016 综合法");
      fak(false);
      etas();
      break;
    // An unknown code prints no method lines; the section goes on with item 2.
    default:
      break;
  }
  w.Line("2. 覆土厚度(m)", "2. Casing thickness (m)", ReportFormat("%.1f", p.Elev_InRoom));
  w.Line("3. 基础底面以下土的重度(kN/m3)", "3. Density of soil below base (kN/m3)", ReportFormat("%.0f", p.gama));
  w.Line("4. 基础底面以上土的重度(kN/m3)", "4. Density of soil above base (kN/m3)", ReportFormat("%.0f", p.gama0));
  w.Line("5. 结构重要性系数", "5. Coefficient of structural importance", ReportFormat("%.2f", double(p.Safety)));
  w.Line("6. 拉梁承担柱弯矩比例", "6. Beam to bear the ratio of column moment", ReportFormat("%.2f", p.llkw));
  // Codes 1 to 4 pick from this table with a - 1, so code 3 prints 1.5. Code 0 means no
  // amplification, and any other code leaves the value empty.
  static const char* const kAmplify[] = {"1.2", "1.3", "1.5", "1.7"};
  const int a = p.nColuMxMy_Blp;
  w.Line("7. 抗震规范6.2.3条柱端弯矩放大系数",
         "7. Magnification factor of column end moment(China code-Seismic structure 6.2.3)",
         a == 0 ? w.T("不放大", "No") : a >= 1 && a <= 4 ? kAmplify[a - 1] : "");
  // Only the value 1 counts as yes here, unlike the flags further down, where any non-zero value
  // does.
  w.YesNo("8. 自动按楼层折减活荷载", "8. Automatic load shedding by floor", p.nLiveLoad_Type == 1, "是", "否");
  // Printed even when item 8 is yes; the Chinese label says that the factor then has no effect.
  w.Line("9. 活荷载折减系数(第8项为“是”时，该项无效)", "9. Live load reduction factor",
         ReportFormat("%.1f", p.fLiveLoad_Blp));
  std::fputs("\n", f);
}

void WriteParaSettle(const RunContext& run, FILE* f, bool english) {
  const CCalPara& p = run.para;
  const Writer w{f, english};
  WriteSectionHeading(f, w.T("二、沉降计算参数", "2. Settlement parameters"));
  w.Line("1. 沉降计算经验系数", "1. Empirical coefficient of settlement", ReportFormat("%.1f", p.fCJXS));
  // Supplies its own Chinese words but leaves the English pair at the defaults.
  w.YesNo("2. 是否考虑回弹再压缩", "2. Consider rebound and then compressed", p.IFHUIT != 0, "考虑", "不考虑");
  w.Line("3. 回弹再压缩模量与压缩模量之比", "3. Ratio of rebound modulus to compression modulus",
         ReportFormat("%.1f", p.CEHUIT));
  w.Line("4. 考虑相邻基础影响的最大距离(m)", "4. Consider max distance between base(m)", ReportFormat("%.1f", p.ZONE));
  w.Line("5. 后浇带施工前的加载比例", "5. Loading ratio of post - pouring belt before construction",
         ReportFormat("%.2f", double(p.fHJD_blp)));
  // A choice between two methods, so both languages pass their own pair of names; non-zero selects
  // the Mindlin method.
  w.YesNo("6. 桩承台沉降的计算方法", "6. Calculation Method of Settlement of Pile Caps", p.nDaisMode != 0, "mindlin法",
          "等效作用分层总和法", "MIDINDLIN Method", "Equivalent action layering summation method");
  w.YesNo("7. 是否自动计算桩端阻力比", "7. Calculate pile end resistance ratio automatically", p.JS_ALF != 0, "是", "否");
  w.Line("8. 桩端阻力比隐含值", "8. Pile end resistance ratio implied value", ReportFormat("%.1f", p.S_ALF));
  std::fputs("\n", f);
}

void WriteParaFea(const RunContext& run, FILE* f, bool english) {
  const CCalPara& p = run.para;
  const Writer w{f, english};
  WriteSectionHeading(f, w.T("三、整体式基础有限元计算参数", "3. Finite-element parameters of the integral foundations"));
  // Only 0 and 1 are tested; every other code is printed as the method that recalculates the
  // pile-soil stiffness.
  w.Line("1. 计算方法", "1. Calculation method",
         p.CALMETHOD == 0   ? w.T("倒楼盖法", "Inverted floor method")
         : p.CALMETHOD == 1 ? w.T("弹性地基梁板法", "Elastic foundation beam plate method")
                            : w.T("弹性地基梁板法(重算桩土刚度)",
                                  "Elastic foundation beam-plate method (recalculating pile-soil stiffness)"));
  w.YesNo("2. 桩间土是否分担荷载", "2. Soil between pile load sharing", p.nDIJITYPE != 0, "是", "否");
  // Type 1 prints words instead of a number, and the share is then not asked for. Otherwise the
  // model's share is a fraction shown as a percentage: 0.1 prints as 10.0%. The explicit
  // std::string gives both branches the same type.
  w.Line("3. 桩间土分担荷载比例", "3. Load sharing ratio between soil",
         p.nFHBL_TYPE == 1 ? std::string(w.T("自动计算", "Automatic calculation"))
                           : ReportFormat("%.1f%%", 100.0 * p.GetSoilLoadShare(run.model)));
  w.YesNo("4. 是否考虑上部刚度", "4. Consider the upper stiffness", p.ITAT != 0, "考虑", "不考虑");
  // Both tables are indexed directly by rfdj from 0 to 7, so they must keep the same order and the
  // range test below must follow their length.
  static const char* const kGradeCn[] = {"不计算", "4级(核)", "4B级(核)", "5级(核)", "5级(常规)", "6级(核)", "6级(常规)", "6B级(核)"};
  static const char* const kGradeEn[] = {"No",
                                         "Class 4(Nuclear)",
                                         "Class 4B(Nuclear)",
                                         "Class 5(Nuclear)",
                                         "Class 5(Conventional)",
                                         "Class 6(Nuclear)",
                                         "Class 6(Conventional)",
                                         "Class 6B(Nuclear)"};
  // A grade outside the table prints its code.
  const std::string grade =
      p.rfdj >= 0 && p.rfdj <= 7 ? std::string(english ? kGradeEn[p.rfdj] : kGradeCn[p.rfdj]) : ReportFormat("%d", p.rfdj);
  w.Line("5. 人防荷载等级", "5. Class of Air defense load", grade);
  w.Line("6. 底板等效荷载标准值(kPa)", "6. Standard value of equivalent load of floor (kPa)",
         ReportFormat("%d", p.iRFHZRaft));
  w.YesNo("7. 各工况组合考虑历史最低水位的有利作用", "7. Considers the beneficial effect of the lowest water level",
          p.IF_WATER1 != 0, "考虑", "不考虑");
  w.Line("8. 历史最低水位的水头标高", "8. The lowest level of history", ReportFormat("%.1f", p.HEADW1));
  w.YesNo("9. 底板抗浮验算", "9. Anti-floating checking of raft", p.IF_WATERK != 0, "验算", "不验算");
  w.Line("10. 底板抗浮验算对应的水头标高", "10. The elevation of anti-floating checking", ReportFormat("%.1f", p.HEADWK));
  // Two factors share one row: cwater for the basic combination, then cwater_bz for the standard
  // one.
  w.Line("11. 水浮力的分项系数", "11. coefficient of water buoyancy",
         ReportFormat(w.T("基本组合%.2f，标准组合%.2f", "Basic combination%.2f, Standard combination%.2f"), p.cwater,
                      p.cwater_bz));
  w.Line("12. 网格划分控制尺寸(m)", "12. Meshing Control the dimensions(m)", ReportFormat("%.1f", p.Grid_Len));
  // Comes from the constant at the top, not from a parameter, so the row reads the same in each
  // report.
  w.YesNo("13. 基本组合中是否考虑自重和覆土重", "13. Whether the basic combination of weight and casing weight",
          kSelfWeightInBasic != 0, "考虑", "不考虑");
  w.YesNo("14. 计算板元配筋时，按节点平均还是最大", "14. Taking the node average or maximum of the plate element",
          p.m_nAverage_JDWJ != 0, "最大值", "平均值", "Maximum", "Average");
  // Yes means the factor really reduces: 0.80 prints yes, 1.00 prints no. The f suffix matters at
  // the limit: a stored 0.95f is not below 0.95f, but it is slightly below the double 0.95 and
  // would turn to yes.
  w.YesNo("15. 柱底峰值弯矩是否按柱宽折减", "15. Column peak bending moment reduced by column width",
          std::fabs(p.fMxMyCol_Blp) < 0.95f, "是", "否");  // the float parameter against the float limit
  w.YesNo("16. 板元变厚度区域的边界弯矩是否进行磨平处理", "16. Polish boundary moment of the plate thickness variation",
          p.nBrim_MxMy != 0, "是", "否");
  // Spells out both alternatives in each language, because a bare yes or no would not say which
  // moment is used otherwise.
  w.YesNo("17. 计算板元配筋时，是否考虑1m范围内的平均弯矩",
          "17. Consider the average bending moment within 1m of plate element", p.nAverageBendingMoment != 0,
          "考虑1m范围内平均弯矩", "只考虑当前单元弯矩", "Average within 1 m", "Current element only");
  std::fputs("\n", f);
}

void WriteParaMaterial(const RunContext& run, FILE* f, bool english) {
  const CCalPara& p = run.para;
  const Writer w{f, english};
  WriteSectionHeading(f, w.T("四、材料表", "4. Materials"));
  WriteReportLine(f, w.T("类型        混凝土等级    主筋等级    箍筋等级    保护层厚度(mm)    最小配筋率(%)",
                         "Type              Concrete Grade    Bar Grade    Links Grade    Cover thickness (mm)    "
                         "Minimum links ratio (%)"));
  WriteReportLine(f, BoxBorder(81));
  // One table row: the two names and the index of that member kind in the parameter arrays.
  struct Row {
    const char *cn, *en;
    int set;
  };
  // The print order differs from the index order: the raft has index 4 but comes first, the
  // footing has index 0 and comes last. The set value, not the loop position, must be used for
  // every lookup.
  for (const Row& r : {Row{"筏板", "Raft", 4}, Row{"承台", "Pile cap", 1}, Row{"地基梁", "Foundation beam", 3},
                       Row{"拉梁", "Beam", 6}, Row{"独立基础", "Footing", 0}}) {
    const int i = r.set;
    // Only the raft has two covers: the bottom one from the array and the top one from its own
    // field.
    const std::string cover = i == 4 ? ReportFormat(w.T("底=%d；顶=%d", "Bottom=%d; Top=%d"), p.nBHC[4], p.nBHC_Top)
                                     : ReportFormat("%d", p.nBHC[i]);
    // The stored ratio is a fraction, so 0.002 prints as 0.20. A value of 1e-6 or less counts as
    // not given and prints 0.15, which is already a percentage.
    const double ratio = p.MINGJ[i] > 1e-6 ? p.MINGJ[i] * 100.0 : 0.15;
    // The concrete grade is looked up for the edition of the run, whereas steel grades and covers
    // are read straight from the arrays.
    const std::string concrete = "C" + ReportNumberAsTyped(p.ConcreteOfEdition(i, run.edition), 0);
    if (english)
      WriteReportLine(f, ReportFormat("%-20s%-20s%-20s%-20s%-20s%-13s", r.en, concrete.c_str(),
                                      Grade(p.nSteelLevel[i]).c_str(), Grade(p.nGJLevel[i]).c_str(), cover.c_str(),
                                      ReportFormat("%.2f", ratio).c_str()));
    else
      WriteReportLine(f, ReportFormat("%-12s%-14s%-12s%-12s%-18s%-13s", r.cn, concrete.c_str(),
                                      Grade(p.nSteelLevel[i]).c_str(), Grade(p.nGJLevel[i]).c_str(), cover.c_str(),
                                      ReportFormat("%.2f", ratio).c_str()));
  }
  std::fputs("\n", f);
}

void WriteParaCombinations(const RunContext& run, FILE* f, bool english) {
  const Writer w{f, english};
  WriteSectionHeading(f, w.T("五、荷载组合", "5. Load combinations"));
  // Heading and rows share this format, so the columns line up. The English type column is 35 wide
  // because "Quasi-permanent combination" has 27 characters and would overrun 20.
  const char* format = english ? "%-10s%-35s%-50s" : "%-10s%-20s%-50s";
  WriteReportLine(f, ReportFormat(format, w.T("编号", "No."), w.T("类型", "Type"), w.T("组合项", "Combination")));
  WriteReportLine(f, BoxBorder(80));
  const CBaseModel* m = &run.model;
  {
    struct Pass {
      int kind;
      const char *cn, *en;
    };
    // Walks the whole result list once per kind, which groups the output as quasi-permanent,
    // standard, basic without sorting. Results of another type are not listed. The number shown is
    // the result's own plus one, so it need not rise through the list.
    for (const Pass& pass : {Pass{3, "准永久组合", "Quasi-permanent combination"}, Pass{2, "标准组合", "Standard combination"},
                             Pass{1, "基本组合", "Basic combination"}})
      for (const CResult* r : m->m_aCombResult)
        if (r != nullptr && r->nType == pass.kind)
          WriteReportLine(f, ReportFormat(format, ReportFormat("(%-2d)", r->nNumber + 1).c_str(), w.T(pass.cn, pass.en),
                                          english ? EnglishCombinationName(*m, *r).c_str()
                                                  : ReportText(r->GetNameCN(&m->m_aLoadComb, 0)).c_str()));
  }
  std::fputs("\n", f);
}

void WriteParaMemberCounts(const RunContext& run, FILE* f, bool english) {
  const Writer w{f, english};
  WriteSectionHeading(f, w.T("六、构件数目", "6. Number of members"));
  // Two-column row of this section; it does not use Writer::Line because the label column here is
  // only 20 wide.
  const auto row = [&](const char* cn, const char* enLabel, const std::string& value) {
    WriteReportLine(f, ReportFormat("%-20s%-50s", w.T(cn, enLabel), value.c_str()));
  };
  row("类型", "Type", w.T("数量", "Number"));
  WriteReportLine(f, BoxBorder(56));
  const CBaseModel* m = &run.model;
  int main = 0, thick = 0, hole = 0, fsb = 0, beamPiles = 0, platePiles = 0, capPiles = 0;
  if (m != nullptr) {
    for (const CRaft* r : m->m_aRaft) {
      if (r == nullptr) continue;
      // The ids -1 and -2 mark main rafts and waterproof slabs and are tested first. The rest are
      // zones: one thinner than 0.1 is a hole unless nCeng is 2 or 3. Thickness 0 with nCeng 1
      // counts as a hole, with nCeng 2 as a thickening area.
      if (r->nMainRaftId == -1) ++main;
      else if (r->nMainRaftId == -2) ++fsb;
      else if (r->thick < 0.1 && r->nCeng != 2 && r->nCeng != 3) ++hole;
      else ++thick;
    }
    for (const CPile* p : m->m_aPile) {
      if (p == nullptr) continue;
      // The owner number tells where a pile stands: 0 to 9999 a plate, 10000 to 19999 a cap, 20000
      // and above a beam. The tests run from the top down, so their order matters. A negative
      // owner is counted nowhere.
      if (p->m_nOwner > 19999) ++beamPiles;
      else if (p->m_nOwner >= 10000) ++capPiles;
      else if (p->m_nOwner >= 0) ++platePiles;
    }
  }
  // Takes a pointer to member, so one lambda serves lists of different element types. It returns
  // the list size, so null entries are included, unlike in the raft and pile loops above.
  const auto count = [&](auto CBaseModel::*list) { return m != nullptr ? ReportFormat("%d", int((m->*list).GetSize())) : "0"; };
  row("筏板", "Raft",
      ReportFormat(w.T("主筏板:%d, 加厚区:%d, 洞口:%d, 防水板:%d", "Raft:%d, Thickening Area:%d, Hole:%d, Waterproof Board:%d"),
                   main, thick, hole, fsb));
  row("承台", "Pile cap", count(&CBaseModel::m_aDais));
  row("地基梁", "Base Beam", count(&CBaseModel::m_aDiliang));
  row("拉梁", "Beam", count(&CBaseModel::m_aLaliang));
  row("独立基础", "Footing", count(&CBaseModel::m_aDuji));
  // Piles are split by owner into this row and the next, so the three figures together leave out
  // only piles without an owner.
  row("非承台桩", "Pile", ReportFormat(w.T("梁下布桩:%d, 板下布桩:%d", "Pile under beam:%d, Pile under broad:%d"), beamPiles,
                                      platePiles));
  row("承台桩", "Pile", ReportFormat("%d", capPiles));
  row("结点", "Node", count(&CBaseModel::m_aFeaPoint));
  row("梁元", "Line Element", count(&CBaseModel::m_aFeaBeam));
  row("板元", "Surface Element", count(&CBaseModel::m_aFeaPlate));
}

void ShowCalcuParaReport(const RunContext& run, int show) {
  CReportFile file;
  // When opening gives false, no section is written and the file is not closed through
  // CloseProjectReport.
  if (!OpenProjectReport(run, file, L"QEL-F计算参数.out", show)) return;
  WriteParaHeader(file, false);
  WriteParaGeneral(run, file, false);
  WriteParaSettle(run, file, false);
  WriteParaFea(run, file, false);
  WriteParaMaterial(run, file, false);
  WriteParaCombinations(run, file);
  WriteParaMemberCounts(run, file, false);
  CloseProjectReport(file, show);
}

// Keeps the section order of the Chinese report, on which the numbers in the headings depend.
void ShowCalcuParaReport_EN(const RunContext& run, int show) {
  CReportFile file;
  if (!OpenProjectReport(run, file, L"QEL-F Paremeter.out", show)) return;
  WriteParaHeader(file, true);
  WriteParaGeneral(run, file, true);
  WriteParaSettle(run, file, true);
  WriteParaFea(run, file, true);
  WriteParaMaterial(run, file, true);
  WriteParaCombinations(run, file, true);
  WriteParaMemberCounts(run, file, true);
  CloseProjectReport(file, show);
}
