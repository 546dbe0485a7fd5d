// Base-pressure and pile-reaction sections of the raft reports.
#include "reports/raft/RaftPressureTxt.h"
#include "codes/BearingCapacity.h"
#include "codes/PileCheckFactors.h"
#include "fea/CFsbModel.h"

#include <cmath>
#include <string>
#include <vector>

#include "classlib/CArray.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"

namespace {

// Serves as the printed lead-in and as the measure for RaftPressIndent, so that the second formula
// starts exactly below the first. Use the same string in both places or the formulas shift against
// each other.
const char* const kPressCnCheck = "验算公式: ";

// The width must equal the one given to RaftPressBorder for the same box, otherwise the right edge
// does not meet the corners. The legends therefore keep it in a single w.
void RaftPressLine(FILE* f, const std::string& text, int width) { WriteReportLine(f, BoxLine(text, width)); }
void RaftPressBorder(FILE* f, int width) { WriteReportLine(f, BoxBorder(width)); }

// Text indented by the display width of the lead-in it continues.
std::string RaftPressIndent(const char* leadIn, const char* text) {
  // Counts display columns and not bytes. "验算公式: " covers 10 columns, four double-width characters
  // plus two single ones, but takes 14 bytes in UTF-8, so size() would indent too far.
  return std::string(DisplayWidth(leadIn), ' ') + text;
}

// Turns a combination index into its object and gives null for an index outside the list. The
// helpers below rely on that and treat such an index as a combination without wind or earthquake.
const CLoadComb* RaftPressComb(const CBaseModel& m, int n) {
  if (n < 0 || n >= m.m_aLoadComb.GetSize()) return nullptr;
  return m.m_aLoadComb[n];
}

// "(%3d)" dead only or plain, "W(%3d)" wind without earthquake, "E(%3d)" earthquake.
std::string RaftPressKindLabel(const CBaseModel& m, int n) {
  // The test order matters: a combination with both wind and earthquake is marked E, since the
  // earthquake is asked first. Index 4 with earthquake gives "E(  5)". Unknown and dead-only
  // combinations fall through to the plain form.
  const CLoadComb* c = RaftPressComb(m, n);
  if (c != nullptr && c->IsDeadOnly() == 0) {
    if (c->IsHasQuake() != 0) return ReportFormat("E(%3d)", n + 1);
    if (c->IsHasWind() != 0) return ReportFormat("W(%3d)", n + 1);
  }
  return ReportFormat("(%3d)", n + 1);
}

bool RaftPressHasWind(const CBaseModel& m, int n) {
  const CLoadComb* c = RaftPressComb(m, n);
  return c != nullptr && c->IsHasWind() != 0;
}

// Independent of the wind test: a combination holding both answers true here and in
// RaftPressHasWind. Callers that want wind alone have to ask both.
bool RaftPressHasQuake(const CBaseModel& m, int n) {
  const CLoadComb* c = RaftPressComb(m, n);
  return c != nullptr && c->IsHasQuake() != 0;
}

// ACI: ξa raises the capacity of a combination without live load holding wind or earthquake, not both.
bool RaftPressAciRaised(const CBaseModel& m, int n) {
  const CLoadComb* c = RaftPressComb(m, n);
  // Live load rules out the raise whatever else the combination holds, and so does an unknown
  // index.
  if (c == nullptr || c->IsHasLive() != 0) return false;
  // The two flags must differ: wind alone or earthquake alone gives true, both together or neither
  // gives false.
  return (c->IsHasWind() != 0) != (c->IsHasQuake() != 0);
}

// Copies the indices into a vector, which allows range loops and lets a caller append rows without
// touching the lists held by the run.
std::vector<int> RaftPressList(const CArray<int, int>& list) {
  std::vector<int> v;
  for (int i = 0; i < list.GetSize(); ++i) v.push_back(list[i]);
  return v;
}

std::string RaftPressNum(double v, int width) { return PadLeft(ReportFormat("%.1f", v), width); }

// Any lang other than 0 and 2 ends at OK/NO, so a new language needs its own test before the last
// line.
const char* RaftPressVerdict(bool ok, int lang) {
  // lang 0 Chinese, 1 English OK/NO, 2 English YES/NO
  if (lang == 0) return ok ? "满足" : "不满足";
  if (lang == 2) return ok ? "YES" : "NO";
  return ok ? "OK" : "NO";
}

// Carries one combination's average, maximum and minimum from the model queries to the row
// printers. The fields start at 0.
struct RaftPressValues {
  double avg = 0, max = 0, min = 0;
};

RaftPressValues RaftBasePressure(const CBaseModel& m, const CRaft& raft, int comb) {
  RaftPressValues v;
  // The out parameters are three doubles in the order average, maximum, minimum. A swap would
  // compile and just put the values in the wrong columns.
  raft.GetBasePressure(m, v.avg, v.max, v.min, comb);
  return v;
}

// Takes no capacity argument, so the figures are for the raft as a whole; RaftPileReactionByRa is
// the variant for tables split by pile capacity.
RaftPressValues RaftPileReaction(const CBaseModel& m, const CRaft& raft, int comb) {
  RaftPressValues v;
  raft.GetPileReactions(m, v.avg, v.max, v.min, comb);
  return v;
}

RaftPressValues RaftPileReactionByRa(const CBaseModel& m, const CRaft& raft, double ra, int comb) {
  RaftPressValues v;
  // The query returns a RaftSpread, which is copied into RaftPressValues so that the row printers
  // deal with a single type.
  const RaftSpread s = raft.GetPileReactionsByRa(m, ra, comb);
  v.avg = s.avg, v.max = s.max, v.min = s.min;
  return v;
}

std::string RaftPressRow(const std::string& label, const RaftPressValues& v) {
  // Makes the first 36 columns of the pressure and pile tables: 6 for the label and three times
  // 10. A label such as "E(  5)" fills its 6 columns completely, so a combination number above 999
  // widens the row.
  return PadLeft(label, 6) + RaftPressNum(v.avg, 10) + RaftPressNum(v.max, 10) + RaftPressNum(v.min, 10);
}

// A raft without bearing data gives 0. A positive pressure then fails against it, and the row is
// printed with capacity 0.0 instead of stopping the report.
double RaftFa(const CRaft& raft) { return raft.pDijiCap != nullptr ? raft.pDijiCap->fa : 0.0; }
// The counterpart for seismic rows, with the same 0 when the raft has no bearing data.
double RaftFaE(const CRaft& raft) { return raft.pDijiCap != nullptr ? raft.pDijiCap->faE : 0.0; }

// ---- soil-bearing legend, Chinese codes ----

// Clause and formula of the bearing capacity by the bearing-capacity method (0 and 5: GB 50007-2011 5.2.4).
void RaftCapacityClauseLines(FILE* f, int method, bool english, int w) {
  struct Clause {
    const char *cn, *cnFormula, *en, *enFormula;
  };
  // Indexed directly by method, so the order of the rows is part of the logic: 0 to 4 in sequence.
  // A row inserted in the middle would attach the wrong clause to the methods after it.
  static const Clause kClauses[] = {
      {"地基承载力特征值依据建筑地基基础设计规范GB50007-2011第5.2.4条确定", "计算公式: fa = fak + ηb*γ*(b-3) + ηd*γm*(d-0.5)",
       "According to China code GB50007-2011, 5.2.4.", "Formula: fa = fak + ηb*γ*(b-3) + ηd*γm*(d-0.5)"},
      {"地基承载力特征值依据建筑地基基础设计规范GB50007-2011第5.2.5条确定", "计算公式: fa = Mb*γ*b + Md*γm*d + Mc*Ck",
       "According to China code GB50007-2011, 5.2.5.", "Formula: fa = Mb*γ*b + Md*γm*d + Mc*Ck"},
      {"地基承载力特征值依据上海市工程建设规范DGJ08-11-2010第5.2.2条确定", "计算公式: fd = fk / γR",
       "According to Shanghai code DGJ08-11-2010, 5.2.2.", "Formula: fd = fk / γR"},
      {"地基承载力特征值依据上海市工程建设规范DGJ08-11-2010第5.2.3条确定",
       "计算公式: fd = 0.5*ψ*Nr*ξγ*γ*b + ψ*Nc*ξc*cd + Nq*ξq*γ0*d", "According to Shanghai code DGJ08-11-2010, 5.2.3.",
       "Formula: fd = 0.5*ψ*Nr*ξγ*γ*b + ψ*Nc*ξc*cd + Nq*ξq*γ0*d"},
      {"地基承载力特征值依据DBJ01-501-2009第7.3.7条确定", "计算公式: fa = fka + ηb*γ*(b-3) + ηd*γ0*(d-1.5)",
       "According to China code DBJ01-501-2009, 7.3.7.", "Formula: fa = fka + ηb*γ*(b-3) + ηd*γ0*(d-1.5)"},
  };
  // Method 5 and any value outside 1 to 4 use row 0, which keeps the index inside the table.
  const Clause& c = kClauses[method >= 1 && method <= 4 ? method : 0];
  RaftPressLine(f, english ? c.en : c.cn, w);
  RaftPressLine(f, english ? c.enFormula : c.cnFormula, w);
}

// Builds the boxed legend above the bearing table: codes and check formulas, then the capacity
// clause, then the meaning of the columns. The method number in the parameters decides the
// wording, and each language has its own branch inside one frame.
void RaftBearingLegendCn(const RunContext& run, FILE* f, bool english) {
  const int method = run.para.istander;
  // An unknown method gets just a blank line. Returning before the first border avoids leaving a
  // half-drawn box.
  if (method < 0 || method > 5) {
    std::fputs("\n", f);
    return;
  }
  // Methods 2 and 3 write the capacity as fd and fdE, the rest as fa and faE. The table printer
  // makes the same split for its head, so the two must change together.
  const bool shanghai = method == 2 || method == 3, beijing = method == 4;
  const int w = kReportBoxWidth;
  RaftPressBorder(f, w);
  if (!english) {
    const char* clause = "依据规范: ";
    RaftPressLine(f, std::string(clause) + (shanghai ? "上海市工程建设规范DGJ08-11-2010第5.2.1条"
                                            : beijing ? "北京地区建筑地基基础勘察设计规范DBJ01-501-2009第7.3.1条"
                                                      : "建筑地基基础设计规范GB50007-2011第5.2.1条"),
                  w);
    // Indented by the width of the lead-in, so the second code stands below the first and reads as
    // part of the same list.
    RaftPressLine(f, RaftPressIndent(clause, "建筑抗震设计规范GB50011-2010第4.2.3条，第4.2.4条"), w);
    if (shanghai) {
      RaftPressLine(f, std::string(kPressCnCheck) + "非地震组合，pk,avg <= fd，pk,max <= 1.2*fd", w);
      RaftPressLine(f, RaftPressIndent(kPressCnCheck, method == 2 ? "地震组合，  pk,avg <= fd*ξa，pk,max <= 1.2fd*ξa"
                                                                   : "地震组合，  pk,avg <= fd*ξa，pk,max <= 1.2*fd*ξa"),
                    w);
    } else {
      RaftPressLine(f, std::string(kPressCnCheck) + "非地震组合，pk,avg <= fa，pk,max <= 1.2*fa", w);
      RaftPressLine(f, RaftPressIndent(kPressCnCheck, "地震组合，  pk,avg <= fa*ξa，pk,max <= 1.2*fa*ξa"), w);
    }
    RaftCapacityClauseLines(f, method, false, w);
    RaftPressBorder(f, w);
    RaftPressLine(f, "以下输出筏板平均、最大、最小基底压力(kPa)，适用于无桩的梁板式、平板式筏基", w);
    // The symbols follow the method, so that the legend names the capacity just as the table head
    // does: fd(fdE) or fa(faE).
    const char* fa = shanghai ? "fd:" : "fa:";
    const char* faE = shanghai ? "fdE:" : "faE:";
    // Each symbol is padded to 10 columns before its meaning, which keeps the explanations in one
    // column whatever the length of the symbol.
    for (const auto& [sym, text] : std::vector<std::pair<const char*, const char*>>{
             {"pk,avg:", "基底压力平均值(kPa)"}, {"pk,max:", "基底压力最大值(kPa)"}, {"pk,min:", "基底压力最小值(kPa)"},
             {fa, "修正后的地基承载力(kPa)"}, {faE, "调整后的地基抗震承载力(kPa)"}, {"AVG:", "按平均基底压力验算是否满足"},
             {"MAX:", "按最大基底压力验算是否满足"}, {"E:", "地震组合标记"}})
      RaftPressLine(f, PadRight(sym, 10) + text, w);
  } else {
    if (shanghai) {
      RaftPressLine(f, "Code:  According to Shanghai code DGJ08-11-2010, 5.2.1.", w);
      RaftPressLine(f, "According to China code GB50011-2010, 4.2.3.", w);
    } else if (beijing) {
      RaftPressLine(f, "Code:  According to Beijing code DBJ01-501-2009, 7.3.1.", w);
      RaftPressLine(f, "According to China code GB50011-2010,4.2.3.", w);
    } else if (method == 1) {
      RaftPressLine(f, "Code: According to China code GB50007-2011, 5.2.1.", w);
      RaftPressLine(f, "According to China code GB50011-2010, 4.2.3.", w);
    } else {
      RaftPressLine(f, "Code: According to GB50007-2011, 5.2.1.", w);
      RaftPressLine(f, "According to GB50011-2010, 4.2.3.", w);
    }
    if (shanghai) {
      RaftPressLine(f, "Formula: Non-seismic combination, pk,avg <= fd, pk,max <= 1.2*fd", w);
      RaftPressLine(f, method == 2 ? "Seismic combination,  pk,avg <= fd*ξa, pk,max <= 1.2fd*ξa"
                                   : "Seismic combination,  pk,avg <= fd*ξa, pk,max <= 1.2*fd*ξa",
                    w);
    } else {
      RaftPressLine(f, "Formula: Non-seismic combination, pk,avg <= fa, pk,max <= 1.2*fa", w);
      RaftPressLine(f, "Seismic combination,  pk,avg <= fa*ξa, pk,max <= 1.2*fa*ξa", w);
    }
    // The clause lines go between the check formulas and the closing border of the upper half, in
    // the same place as in the Chinese branch.
    RaftCapacityClauseLines(f, method, true, w);
    RaftPressBorder(f, w);
    RaftPressLine(f, method >= 1 && method <= 3
                         ? "Following  output is independent of the average, maximum, minimum base pressure (kPa)."
                         : "Following  output is independent of average, max, min base pressure (kPa).",
                  w);
    const char* fa = shanghai ? "fd:" : "fa:";
    const char* faE = shanghai ? "fdE:" : "faE:";
    for (const auto& [sym, text] : std::vector<std::pair<const char*, const char*>>{
             {"pk,avg:", "Average value of base pressure (kPa)"},
             {"pk,max:", "Maximum of base pressure (kPa)"},
             {"pk,min:", method == 3 ? "Minimum of base pressure (kPa)(kPa)" : "Minimum of base pressure (kPa)"},
             {fa, "Modified bearing capacity of foundation (kPa)"},
             {faE, "Modified seismic bearing capacity of foundation (kPa)"},
             {"AVG:", "Average value of base pressure checking"},
             {"MAX:", "Maximum base pressure checking"},
             {"E:", "Seismic combination mark"}})
      RaftPressLine(f, PadRight(sym, 10) + text, w);
  }
  // Closes the box for both languages. The branches above end with the box still open, so a return
  // added inside them would lose the bottom edge.
  RaftPressBorder(f, w);
  std::fputs("\n", f);
}

// ---- soil-bearing tables ----

// The embedment depth fa was corrected by, and where it came from: the raft's own bearing property, else
// the bearing parameters' value (0 unless set); no depth correction up to the formula's reference depth.
void RaftEmbedmentNote(const RunContext& run, FILE* f, const CRaft& raft, bool english) {
  const CCalPara& p = run.para;
  const int method = p.istander;
  // EC2 and ACI take fak as it stands (no correction, no depth).
  if (run.edition != 0 || raft.pDijiCap == nullptr || method == 2 || method < 0 || method > 5) return;
  const double d = raft.pDijiCap->dd;
  // The depth counts as the parameters' value when the option is set or when both depths agree
  // within 1e-9. With the option at 0, a depth of 3.5 against 2.0 in the parameters is reported as
  // the raft's own, while a raft value of 2.0 is credited to the parameters.
  const bool page = p.bSoilCapOption != 0 || std::fabs(d - p.fk_dd) < 1e-9;
  // The default is named when the depth taken from the parameters is exactly 0. A raft's own depth
  // is named as such even if it is 0.
  const char* source = english ? (!page ? "the raft's own bearing property"
                                        : d == 0.0 ? "the bearing parameters' default 0" : "the bearing parameters' value")
                               : (!page ? "筏板的地基承载力属性" : d == 0.0 ? "地基承载力参数的默认值0" : "地基承载力参数的值");
  // These are the depths subtracted in the printed formulas: (d-1.5) for method 4, (d-0.5) for
  // methods 0 and 5.
  const double reference = method == 4 ? 1.5 : 0.5;
  std::string line = ReportFormat(english ? "fa takes the embedment depth d = %.2f m (%s)" : "fa按基础埋置深度d=%.2fm计算(取%s)",
                                  d, source);
  // Methods 1 and 3 use d in their formulas without subtracting a reference depth, so the remark
  // does not apply to them. For the others equality counts as no correction: d = 0.5 makes the
  // term d - 0.5 zero.
  if (method != 1 && method != 3 && d <= reference)
    line += ReportFormat(english ? "; d not above %.1f m: no depth correction" : "，d不大于%.1fm，不作深度修正", reference);
  WriteReportLine(f, line);
  std::fputs("\n", f);
}

// Prints the combinations in two passes, first non-seismic against fa, then seismic against faE,
// under one head. Average and maximum are judged separately, and the embedment note closes the
// table.
void RaftBearingTableCn(const RunContext& run, FILE* f, const CRaft& raft, bool english) {
  const int method = run.para.istander;
  const bool shanghai = method == 2 || method == 3;
  const char* head = english ? "Comb    " : "组合号  ";
  // Both heads have the same width and differ just in fd or fa. Their columns match the row cells
  // of 10 built below.
  WriteReportLine(f, std::string(head) + (shanghai ? "  Pk,avg    Pk,max    Pk,min   fd(fdE)       AVG       MAX"
                                                   : "  Pk,avg    Pk,max    Pk,min   fa(faE)       AVG       MAX"));
  const int lang = english ? 1 : 0;
  for (int seismic = 0; seismic < 2; ++seismic) {
    const CArray<int, int>& list = seismic ? run.combs.StandSeismicCombs : run.combs.StandNonSeismicCombs;
    // Chosen once per pass, because the capacity depends on the kind of combination and not on the
    // single row.
    const double cap = seismic ? RaftFaE(raft) : RaftFa(raft);
    for (int n : RaftPressList(list)) {
      // Reports progress once per row. A row loop without this call would leave the progress
      // display behind the work done.
      CReportProgress::Step();
      const RaftPressValues v = RaftBasePressure(run.model, raft, n);
      const std::string label = ReportFormat(seismic ? "E(%3d)" : "(%3d)", n + 1);
      // The verdicts use the full values, not the rounded ones on paper: an average of 200.04
      // prints as 200.0 beside a capacity of 200.0 and still fails. With the legend's factor 1.2,
      // a capacity of 200 allows a maximum of 240, so 245 fails even when the average passes.
      WriteReportLine(f, RaftPressRow(label, v) + RaftPressNum(cap, 10) +
                             PadLeft(RaftPressVerdict(cap >= v.avg, lang), 10) +
                             PadLeft(RaftPressVerdict(v.max <= kBearingMaxFactor * cap, lang), 10));
    }
  }
  std::fputs("\n", f);
  // Comes after the blank line that ends the table, so the note stands as a separate paragraph and
  // brings its own blank line.
  RaftEmbedmentNote(run, f, raft, english);
}

// EC2 (aci false) and ACI tables over all standard combinations.
void RaftBearingTableIntl(const RunContext& run, FILE* f, const CRaft& raft, bool english, bool aci) {
  // One printer for both codes: aci changes the head, the width of the capacity column, the raise
  // of the capacity and the look of the last column. The maximum pressure alone is judged; the
  // average is printed for information.
  const CCalPara& p = run.para;
  const char* head = english ? "Comb    " : "组合号  ";
  WriteReportLine(f, std::string(head) + (aci ? "  Pk,avg    Pk,max    Pk,min  fak(ξa*fak)       MAX     A0/A(%)"
                                              : "  Pk,avg    Pk,max    Pk,min     fak       MAX     A0/A(%)"));
  // The English ACI table answers YES/NO and the English EC2 table OK/NO. Chinese uses the same
  // words under both codes.
  const int lang = english ? (aci ? 2 : 1) : 0;
  // May be null, which the loop handles by leaving its placeholder in the last column. Fetched
  // once, as it does not depend on the combination.
  const CZivPoly* poly = raft.GetZivPolyPtr(run.model, run.fsb);
  // A copy that may grow in the next step, so the run's own list of standard combinations stays as
  // it is.
  std::vector<int> rows = RaftPressList(run.combs.StandCombs);
  // Eurocode's seismic design situation stands among the basic rows only: those rows against faE = fak.
  const bool basicSeismic = !aci && run.combs.StandSeismicCombs.GetSize() == 0;
  // The basic seismic rows are appended after the standard ones and so stand at the end of the
  // table. If standard seismic combinations exist, nothing is added and the earthquake is not
  // listed twice.
  if (basicSeismic)
    for (int n : RaftPressList(run.combs.BasicSeismicCombs)) rows.push_back(n);
  for (int n : rows) {
    CReportProgress::Step();
    const RaftPressValues v = RaftBasePressure(run.model, raft, n);
    const CLoadComb* comb = RaftPressComb(run.model, n);
    // Switches to faE for rows of type 1, and just when the basic seismic rows were added. The
    // null test must come before nType is read.
    double cap = basicSeismic && comb != nullptr && comb->nType == 1 ? RaftFaE(raft) : RaftFa(raft);
    // Raises the capacity itself, so the printed figure and the verdict both use the raised value:
    // 150 kPa with the legend's default of 1.33 shows as 199.5, and a maximum of 190 passes.
    if (aci && RaftPressAciRaised(run.model, n)) cap *= p.UsSoilCapModify;
    // Placeholder for a raft without a polygon: a dash under ACI, an empty cell under EC2.
    std::string zero = aci ? "—" : "";
    if (poly != nullptr)
      zero = RaftZeroPressureCell(poly->GetZeroStressPercent({&run.model, run.fsb}, n), p.pullarea, aci);
    // The capacity column is 14 wide under ACI, where the head reads fak(ξa*fak), and 8 under EC2.
    // The rows come to 72 and 66 columns.
    WriteReportLine(f, RaftPressRow(RaftPressKindLabel(run.model, n), v) + RaftPressNum(cap, aci ? 14 : 8) +
                           PadLeft(RaftPressVerdict(cap >= v.max, lang), 10) + PadLeft(zero, 12));
  }
  std::fputs("\n", f);
}

// ---- pile tables ----

std::vector<double> RaftPileCapacities(const CBaseModel& m, const CRaft& raft) {
  CArray<double, double> list;
  raft.GetPileCapacityList(m, list, 1.0);
  std::vector<double> v;
  for (int i = 0; i < list.GetSize(); ++i) v.push_back(list[i]);
  return v;
}

double RaftAvgPileCapacity(const CBaseModel& m, const CRaft& raft) {
  // Set to 0 beforehand, so a defined value is returned even if the query leaves it untouched.
  double r = 0.0;
  raft.GetAvgPileCapacity(m, r);
  return r;
}

std::string RaftPileRow(const std::string& label, const RaftPressValues& v, double r, bool avgOk, bool maxOk,
                        int lang) {
  // Lays out a row without judging it. The callers pass both verdicts, since the limits depend on
  // code and combination. R is printed unfactored, so a passing maximum may stand above it.
  return RaftPressRow(label, v) + RaftPressNum(r, 10) + PadLeft(RaftPressVerdict(avgOk, lang), 10) +
         PadLeft(RaftPressVerdict(maxOk, lang), 10);
}


}  // namespace

std::string RaftZeroPressureCell(double percent, double allowed, bool aci) {
  // percent runs from 0 to 100 while allowed is a fraction, hence the division. With 12.5 and 0.1
  // the share 0.125 exceeds the limit and the cell reads "12.5(>10.0)" under ACI, "12.5(>10)"
  // otherwise. The limit appears in the cell just when it is exceeded.
  if (percent / 100.0 > allowed) return ReportFormat(aci ? "%.1f(>%.1f)" : "%.1f(>%.0f)", percent, 100.0 * allowed);
  return ReportFormat("%.1f", percent);
}

// The public functions here and below just fix the language, so legend and table of one report
// must be taken from the same pair.
void WriteRaftBearingLegend(const RunContext& run, FILE* f) { RaftBearingLegendCn(run, f, false); }
void WriteRaftBearingLegend_EN(const RunContext& run, FILE* f) { RaftBearingLegendCn(run, f, true); }
void WriteRaftBearingTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftBearingTableCn(run, f, raft, false);
}
void WriteRaftBearingTable_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftBearingTableCn(run, f, raft, true);
}

// Needs no run data, as the text holds for every setting. What the rows contain is decided in
// RaftBearingTableIntl, so a new column there needs a line here.
void WriteRaftBearingLegendEU(FILE* f) {
  const int w = kReportBoxWidth;
  RaftPressBorder(f, w);
  RaftPressLine(f, "验算公式: pk,max <= fak", w);
  RaftPressBorder(f, w);
  // Symbol and meaning are one literal, with the gap typed by hand. A new entry has to be spaced
  // like its neighbours, since no padding is applied.
  for (const char* l : {"以下输出筏板的最大、最小基底压力(kPa)，及零压力区面积的比例", "pk,avg:   基底压力平均值(kPa)",
                        "pk,max:   基底压力最大值(kPa)", "pk,min:   基底压力最小值(kPa)", "fak:      地基承载力特征值(kPa)",
                        "MAX:      按最大基底压力验算是否满足", "A0/A:     按零压力区百分比验算是否满足", "E:        地震组合标记",
                        "W:        风荷载组合标记"})
    RaftPressLine(f, l, w);
  RaftPressBorder(f, w);
  std::fputs("\n", f);
}

void WriteRaftBearingLegendEU_EN(FILE* f) {
  const int w = kReportBoxWidth;
  RaftPressBorder(f, w);
  RaftPressLine(f, "Formula: pk,max <= fak", w);
  RaftPressBorder(f, w);
  // Follows the same order of symbols as the Chinese legend, so the two can be compared line by
  // line when the table changes.
  for (const char* l : {"Following  output is independent of average, max, min base pressure (kPa).",
                        "pk,avg:   Average value of base pressure (kPa)", "pk,max:   Maximum of base pressure (kPa)",
                        "pk,min:   Minimum of base pressure (kPa)",
                        "fak:      Characteristic value of foundation bearing capacity",
                        "MAX:      Maximum base pressure checking", "A0/A:     Zero pressure zone checking",
                        "E:        Seismic combination mark", "W:        Wind combination mark"})
    RaftPressLine(f, l, w);
  RaftPressBorder(f, w);
  std::fputs("\n", f);
}

// States two forms of the check for wind or earthquake: against ξa*fak, or against fak when the
// factor 0.75 is already in the combination. The table follows this by raising the capacity on the
// rows RaftPressAciRaised accepts.
void WriteRaftBearingLegendUS(FILE* f) {
  const int w = kReportBoxWidth;
  const char* lead = "验算公式: ";
  RaftPressBorder(f, w);
  RaftPressLine(f, "以下输出筏板的最大、最小基底压力(kPa)，及零压力区面积的比例", w);
  RaftPressLine(f, std::string(lead) + "竖向荷载组合，pk,max <= fak", w);
  // Both wind and earthquake lines are indented by the lead-in, so that the three formulas start
  // in one column.
  RaftPressLine(f, RaftPressIndent(lead, "含风或地震的组合，不考虑分项系数0.75时，pk,max <= ξa*fak"), w);
  RaftPressLine(f, RaftPressIndent(lead, "含风或地震的组合，考虑分项系数0.75时，pk,max <= fak"), w);
  RaftPressBorder(f, w);
  for (const char* l : {"各符号含义如下", "pk,avg:   基底压力平均值(kPa)", "pk,max:   基底压力最大值(kPa)",
                        "pk,min:   基底压力最小值(kPa)", "fak:      地基承载力特征值(kPa)", "ξa:      地基承载力调整系数，默认值为1.33",
                        "MAX:      按最大基底压力验算是否满足", "A0/A:     按零压力区百分比验算是否满足", "W:        风荷载组合标记",
                        "E:        地震组合标记"})
    RaftPressLine(f, l, w);
  RaftPressBorder(f, w);
  std::fputs("\n", f);
}

void WriteRaftBearingLegendUS_EN(FILE* f) {
  // A width of its own, because the longest formula with its indent takes about 102 columns. The
  // border and all lines of this box use the same w.
  const int w = 106;
  const char* lead = "Formula:";
  RaftPressBorder(f, w);
  // The sentence is broken by hand over two box lines, so a longer text has to be split again to
  // stay within the width.
  RaftPressLine(f, "The following outputs the maximum and minimum base pressure (kPa) of the raft, and the ratio of the", w);
  RaftPressLine(f, "area of the zero pressure zone", w);
  RaftPressLine(f, "Formula:vertical load combination,pk,max <= fak", w);
  RaftPressLine(f, RaftPressIndent(lead, "a combination of wind or earthquake, regardless of the partial factor of 0.75,pk,max <= ξa*fak"), w);
  RaftPressLine(f, RaftPressIndent(lead, "a combination of wind or earthquake, considering a partial factor of 0.75,pk,max <= fak"), w);
  RaftPressBorder(f, w);
  for (const char* l : {"The meaning of each symbol is as follows", "pk,avg:  Average base pressure(kPa)",
                        "pk,max:  The maximum base pressure(kPa)", "pk,min:  The minimum base pressure(kPa)",
                        "fak:     Characteristic value of foundation bearing capacity(kPa)",
                        "ξa:     Characteristic value of foundation bearing capacity,the default value is 1.33",
                        "MAX:     Check whether the maximum base pressure is satisfied",
                        "A0/A:    Check whether the zero pressure zone percentage is satisfied",
                        "W:       Wind load combination mark", "E:       Seismic combination mark"})
    RaftPressLine(f, l, w);
  RaftPressBorder(f, w);
  std::fputs("\n", f);
}

// The two flags at the end are english and aci, in that order. Both are bool, so a swap compiles
// and would print the other code's table.
void WriteRaftBearingTableEU(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftBearingTableIntl(run, f, raft, false, false);
}
void WriteRaftBearingTableEU_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftBearingTableIntl(run, f, raft, true, false);
}
void WriteRaftBearingTableUS(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftBearingTableIntl(run, f, raft, false, true);
}
void WriteRaftBearingTableUS_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftBearingTableIntl(run, f, raft, true, true);
}

// Lets a caller choose between the pile tables and the note below. It fetches the whole capacity
// list for the answer, so keep the result instead of asking in a loop.
bool RaftHasNoPiles(const CBaseModel& model, const CRaft& raft) { return RaftPileCapacities(model, raft).empty(); }

// Stands in for the pile table when the raft has no piles, so the reader sees why the check is
// missing.
void WriteRaftNoPileNote(FILE* f, bool english) {
  WriteReportLine(f, english ? "No pile under the raft: the pile bearing capacity is not checked."
                             : "筏板下无桩，不验算桩承载力。");
  std::fputs("\n", f);
}

void WriteRaftPileLegend(const RunContext& run, FILE* f) {
  const int w = kReportBoxWidth;
  const char* lead = "验算公式:  ";
  RaftPressBorder(f, w);
  RaftPressLine(f, "以下输出筏板平均、最大、最小桩反力(kN)，该项适用于桩筏基础", w);
  // The same option sets the factor for the maximum in RaftPileTableGB. When it is on, rows
  // without wind are held to R and the legend splits the non-seismic case in two; when off, one
  // line covers both.
  if (run.para.IsPileCompareToRa() != 0) {
    RaftPressLine(f, std::string(lead) + "非地震组合(不含风工况)，Nk,avg <= R，Nk,max <= R", w);
    RaftPressLine(f, RaftPressIndent(lead, "非地震组合(含风工况)，Nk,avg <= R，Nk,max <= 1.2*R"), w);
  } else {
    RaftPressLine(f, std::string(lead) + "非地震组合，Nk,avg <= R，Nk,max <= 1.2R", w);
  }
  // These limits correspond to kPileSeismicAvgFactor and kPileSeismicMaxFactor in the tables. The
  // numbers are typed into the text, so a change of the constants does not reach the legend.
  RaftPressLine(f, RaftPressIndent(lead, "地震组合，  Nk,avg <= 1.25R，Nk,max <= 1.5R"), w);
  for (const char* l : {"W:         风荷载参与组合标记", "E:         地震组合标记", "Nk,avg:    平均桩反力", "Nk,max:    最大桩反力",
                        "R:         桩竖向承载力特征值", "注: 考虑桩基重要性系数时，按γ0*Nk,avg、γ0*Nk,max验算"})
    RaftPressLine(f, l, w);
  RaftPressBorder(f, w);
  std::fputs("\n", f);
}

void WriteRaftPileLegend_EN(const RunContext& run, FILE* f) {
  const int w = 90;
  const char* lead = "Formula: ";
  RaftPressBorder(f, w);
  RaftPressLine(f, "Following  output is pile reaction of the average, maximum, minimum (kN)", w);
  // Must test the same option as the Chinese legend and the table, or the printed formula would
  // not explain the verdicts.
  if (run.para.IsPileCompareToRa() != 0) {
    RaftPressLine(f, std::string(lead) + "Non-seismic combination (without wind), Nk,avg <= R, Nk,max <= R", w);
    RaftPressLine(f, RaftPressIndent(lead, "Non-seismic combination (with wind), Nk,avg <= R, Nk,max <= 1.2R"), w);
  } else {
    RaftPressLine(f, std::string(lead) + "Non-seismic combination, Nk,avg <= R, Nk,max <= 1.2R", w);
  }
  RaftPressLine(f, RaftPressIndent(lead, "Seismic combination,  Nk,avg <= 1.25R, Nk,max <= 1.5R"), w);
  for (const char* l : {"Nk,avg:    Average pile reaction", "Nk,max:    Maximum pile reaction",
                        "R:         Eigenvalue of vertical bearing capacity of pile",
                        "PS: When consider pile importance coefficient, calculate by γ0*Nk,avg and γ0*Nk,max"})
    RaftPressLine(f, l, w);
  RaftPressBorder(f, w);
  std::fputs("\n", f);
}

// The limits are fixed by load kind and depend on no option, so no run data is passed. The factors
// 1.1, 1.2 and 1.3 stand again as literals in WriteRaftPileTableGD and have to be kept equal by
// hand.
void WriteRaftPileLegendGD(FILE* f) {
  const int w = kReportBoxWidth;
  const char* lead = "验算公式:  ";
  RaftPressBorder(f, w);
  RaftPressLine(f, "以下输出承台平均、最大、最小桩反力(kN)", w);
  RaftPressLine(f, "依据规范:  广东省标准: 高层建筑混凝土结构技术规程(GBJ15-92-2013)第13.1.8条", w);
  RaftPressLine(f, std::string(lead) + "仅竖向荷载的组合，Nk,avg <= R，Nk,max <= 1.1R", w);
  RaftPressLine(f, RaftPressIndent(lead, "竖向荷载和风荷载的组合，Nk,avg <= 1.2R，Nk,max <= 1.3R"), w);
  RaftPressLine(f, RaftPressIndent(lead, "竖向荷载和地震作用的组合，Nk,avg <= 1.25R，Nk,max <= 1.5R"), w);
  for (const char* l : {"W:         风荷载组合标记", "E:         地震组合标记", "Nk,avg:    平均桩反力", "Nk,max:    最大桩反力",
                        "Nk,min:    最小桩反力", "R:         桩竖向承载力特征值", "AVG:       按平均桩反力验算是否满足",
                        "MAX:       按最大桩反力验算是否满足"})
    RaftPressLine(f, l, w);
  RaftPressBorder(f, w);
  std::fputs("\n", f);
}

// Uses the standard box width, unlike the other English pile legend, which sets its own.
void WriteRaftPileLegendGD_EN(FILE* f) {
  const int w = kReportBoxWidth;
  const char* lead = "Formula: ";
  RaftPressBorder(f, w);
  RaftPressLine(f, "Following  output is pile reaction of the average, maximum, minimum (kN)", w);
  RaftPressLine(f, "Code:  According to Guangdong code GBJ15-92-2013, 13.1.8.", w);
  RaftPressLine(f, std::string(lead) + "Non-seismic combination, Nk,avg <= R, Nk,max <= 1.1R", w);
  RaftPressLine(f, RaftPressIndent(lead, "Vertical load and wind load combination, Nk,avg <= 1.2R, Nk,max <= 1.3R"), w);
  RaftPressLine(f, RaftPressIndent(lead, "Vertical load and seismic load combination, Nk,avg <= 1.25R, Nk,max <= 1.5R"), w);
  for (const char* l : {"W:         Wind load mark", "E:         Seismic load mark", "Nk,avg:    Average pile reaction",
                        "Nk,max:    Maximum pile reaction", "Nk,min:    Minimum pile reaction",
                        "R:         Eigenvalue of vertical bearing capacity of pile",
                        "AVG:       Average pile reaction checking", "MAX:       Maximum pile reaction checking"})
    RaftPressLine(f, l, w);
  RaftPressBorder(f, w);
  std::fputs("\n", f);
}


// JGJ 94-2008 5.2.1 under every edition, as the summary, the result database and the drawing check the
// piles: γ0·Nk,avg <= R, γ0·Nk,max <= 1.2 R (<= R without wind by the option), seismic rows Nk,avg <= 1.25 R,
// Nk,max <= 1.5 R; one table per pile capacity of the raft.
void RaftPileTableGB(const RunContext& run, FILE* f, const CRaft& raft, bool english) {
  // Fetches the capacities before anything is written, so a raft without piles produces no output
  // at all, not even a head.
  const std::vector<double> caps = RaftPileCapacities(run.model, raft);
  if (caps.empty()) return;
  const CCalPara& p = run.para;
  // The importance factor multiplies the reactions of the non-seismic rows when they are judged.
  // The seismic rows are compared without it.
  const double g0 = p.dPileImportant;
  const int lang = english ? 1 : 0;
  WriteReportLine(f, std::string(english ? "Comb  " : "组合号") + "    Nk,avg    Nk,max    Nk,min         R       AVG       MAX");
  // One block of rows per capacity, closed by a blank line; the head is printed once above the
  // first. Within a block the reactions are queried for that capacity.
  for (double r : caps) {
    for (int n : RaftPressList(run.combs.StandNonSeismicCombs)) {
      CReportProgress::Step();
      const RaftPressValues v = RaftPileReactionByRa(run.model, raft, r, n);
      // With the option on, a row without wind and earthquake must keep its maximum within R
      // itself. For R = 2000, γ0 = 1.1 and a maximum of 2100, the product 2310 fails there, but
      // passes with the legend's factor 1.2, which allows 2400.
      const double k =
          p.IsPileCompareToRa() != 0 && !RaftPressHasWind(run.model, n) && !RaftPressHasQuake(run.model, n) ? 1.0 : kPileMaxFactor;
      // Marks wind just when no earthquake is present; a row holding both keeps the plain label
      // here.
      const std::string label = RaftPressHasWind(run.model, n) && !RaftPressHasQuake(run.model, n)
                                    ? ReportFormat("W(%3d)", n + 1)
                                    : ReportFormat("(%3d)", n + 1);
      // The printed reactions do not include γ0. With γ0 = 1.1 and R = 2000 an average of 1900
      // fails, because 2090 is compared, although the row shows 1900.
      WriteReportLine(f, RaftPileRow(label, v, r, r >= g0 * v.avg, k * r >= g0 * v.max, lang));
    }
    // Takes its list from SeismicBearingCombs and not directly from the standard seismic list, as
    // do the Guangdong tables below.
    for (int n : RaftPressList(SeismicBearingCombs(run.combs))) {
      CReportProgress::Step();
      const RaftPressValues v = RaftPileReactionByRa(run.model, raft, r, n);
      // The enlarged limits apply to the comparison alone, and the R column keeps the plain
      // capacity. With the legend's 1.25 and 1.5, R = 2000 allows an average of 2500 and a maximum
      // of 3000.
      WriteReportLine(f, RaftPileRow(ReportFormat("E(%3d)", n + 1), v, r, v.avg <= kPileSeismicAvgFactor * r, v.max <= kPileSeismicMaxFactor * r, lang));
    }
    std::fputs("\n", f);
  }
}

void WriteRaftPileTable(const RunContext& run, FILE* f, const CRaft& raft) { RaftPileTableGB(run, f, raft, false); }
void WriteRaftPileTable_EN(const RunContext& run, FILE* f, const CRaft& raft) { RaftPileTableGB(run, f, raft, true); }

void WriteRaftPileTableGD(const RunContext& run, FILE* f, const CRaft& raft) {
  WriteReportLine(f, "组合号    Nk,avg    Nk,max    Nk,min         R       AVG       MAX");
  const std::vector<double> caps = RaftPileCapacities(run.model, raft);
  // Copied once ahead of the loops, since the same list is walked twice for each capacity.
  const std::vector<int> nonSeismic = RaftPressList(run.combs.StandNonSeismicCombs);
  for (double r : caps) {
    // Two passes over one list put the rows without wind first and those with wind after them,
    // while the order inside each group is kept.
    for (int wind = 0; wind < 2; ++wind)
      for (int n : nonSeismic) {
        // Skips rows of the other group before the progress step and the query, so each
        // combination is counted and calculated once per capacity.
        if (RaftPressHasWind(run.model, n) != (wind != 0)) continue;
        CReportProgress::Step();
        const RaftPressValues v = RaftPileReactionByRa(run.model, raft, r, n);
        // The limits depend on wind. For R = 1000 an average of 1150 and a maximum of 1280 pass
        // with wind (1200 and 1300) and fail without it (1000 and 1100).
        if (wind)
          WriteReportLine(f, RaftPileRow(ReportFormat("W(%3d)", n + 1), v, r, v.avg <= 1.2 * r, v.max <= 1.3 * r, 0));
        else
          WriteReportLine(f, RaftPileRow(ReportFormat("(%3d)", n + 1), v, r, r >= v.avg, v.max <= 1.1 * r, 0));
      }
    for (int n : RaftPressList(SeismicBearingCombs(run.combs))) {
      CReportProgress::Step();
      const RaftPressValues v = RaftPileReactionByRa(run.model, raft, r, n);
      // Shares the seismic factors with RaftPileTableGB, so a change of those constants moves the
      // verdicts of both tables.
      WriteReportLine(f, RaftPileRow(ReportFormat("E(%3d)", n + 1), v, r, v.avg <= kPileSeismicAvgFactor * r, v.max <= kPileSeismicMaxFactor * r, 0));
    }
    std::fputs("\n", f);
  }
}

void WriteRaftPileTableGD_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  const double g0 = run.para.dPileImportant;
  // Works with one average capacity and with reactions over the whole raft, so it prints a single
  // block where the Chinese table prints one per capacity. For a raft with mixed piles the figures
  // of the two can therefore differ.
  const double r = RaftAvgPileCapacity(run.model, raft);
  WriteReportLine(f, "Comb      Nk,avg    Nk,max    Nk,min         R       AVG       MAX");
  const std::vector<int> nonSeismic = RaftPressList(run.combs.StandNonSeismicCombs);
  // The same two passes as in the Chinese table, rows without wind first, so the row order agrees
  // between the languages.
  for (int wind = 0; wind < 2; ++wind)
    for (int n : nonSeismic) {
      if (RaftPressHasWind(run.model, n) != (wind != 0)) continue;
      CReportProgress::Step();
      // No capacity is passed, which fits the single averaged R in the next column.
      const RaftPressValues v = RaftPileReaction(run.model, raft, n);
      if (wind)
        WriteReportLine(f, RaftPileRow(ReportFormat("W(%3d)", n + 1), v, r, 1.2 * r >= g0 * v.avg, v.max <= 1.3 * r, 1));
      else
        WriteReportLine(f, RaftPileRow(ReportFormat("(%3d)", n + 1), v, r, r >= v.avg, 1.1 * r >= g0 * v.max, 1));
    }
  for (int n : RaftPressList(SeismicBearingCombs(run.combs))) {
    CReportProgress::Step();
    const RaftPressValues v = RaftPileReaction(run.model, raft, n);
    // Language 1 gives OK/NO. The seismic rows come last, after both wind passes, and are judged
    // by the shared seismic factors.
    WriteReportLine(f, RaftPileRow(ReportFormat("E(%3d)", n + 1), v, r, v.avg <= kPileSeismicAvgFactor * r, v.max <= kPileSeismicMaxFactor * r, 1));
  }
  std::fputs("\n", f);
}

