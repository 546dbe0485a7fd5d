/*
 * Checks that the load put on the foundation comes back as reactions, and prints the result as a
 * Chinese or English text report. ShowBalanceCheckReport and its English twin open the file, stop
 * when that gives false, then call the section writers in printed order. Both languages run the
 * same static writers; a bool picks headings, labels and case names, so the figures come from the
 * same sums. The integral, separate and waterproof-slab sections first print a table with relative
 * errors, then a block per load case. No totals are kept between sections: each sum is evaluated
 * again where it is printed.
 */
#include "reports/summary/BalanceReport.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "loads/BalanceCheck.h"
#include "loads/LoadSums.h"
#include "loads/LoadTotals.h"
#include "model/RunContext.h"
#include "model/ReportTime.h"
#include "loads/SeparateLoadTotals.h"
#include "reports/MemberCombAppendix.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/summary/MemberStatics.h"
#include "reports/summary/ProjectReports.h"

namespace {

// Closes the rows that Row prints, which are 38 columns wide: 18 for the label and 20 for the
// number.
constexpr const char* kDetailRule = "*------------------------------------*";
// Starts with two asterisks where kSeparateRule has one, so the two cannot be swapped without
// changing the printed text.
constexpr const char* kIntegralRule =
    "**----------------------------------------------------------------------------------------*";
constexpr const char* kSeparateRule =
    "*----------------------------------------------------------------------------------------*";

// Rounding happens only here, at print time, while totals are added from full values. Two rows of
// 0.04 print as 0.0 each, yet their total of 0.08 prints as 0.1.
std::string Num(double v) { return ReportFormat("%.1f", v); }

// The widths are minimums: a longer label such as "Soil reaction under the slab", 28 characters,
// is not cut but pushes its number to the right.
void Row(FILE* f, const char* label, double value) {
  WriteReportLine(f, ReportFormat("%18s%20s", label, Num(value).c_str()));
}

// Pads to 38 columns, the width of the rows that follow; blank adds an empty line below the title.
void Title(FILE* f, const std::string& title, bool blank) {
  WriteReportLine(f, ReportFormat("%-38s", title.c_str()));
  if (blank) std::fputs("\n", f);
}

// Ends a group of rows with a rule, the sum handed in and an empty line. It adds nothing up
// itself, so the caller must pass the sum that belongs to the rows above.
void Total(FILE* f, const char* label, double value) {
  WriteReportLine(f, kDetailRule);
  Row(f, label, value);
  std::fputs("\n", f);
}

// The column widths, 30 for the case and four times 15, must stay equal to those in TableLine or
// the figures leave their headings.
void TableHead(FILE* f, const char* rule, bool english) {
  if (english)
    WriteReportLine(f, ReportFormat("%-30s%15s%15s%15s%15s", "Load case", "Load", "Reaction", "Difference", "Rel. error"));
  else
    WriteReportLine(f, ReportFormat("%-30s%15s%15s%15s%15s", "工况", "荷载", "反力", "差值", "相对误差"));
  WriteReportLine(f, rule);
}

// The difference is reaction minus load, so a negative value means that the reactions fall short.
// A load of 1000 with a reaction of 990 prints -10.0 and -1.0%.
void TableLine(FILE* f, const std::string& name, double load, double reaction) {
  char err[64];
  FormatRelativeError(load, reaction - load, err, sizeof err);
  WriteReportLine(f, ReportFormat("%-30s%15s%15s%15s%15s", name.c_str(), Num(load).c_str(), Num(reaction).c_str(),
                                  Num(reaction - load).c_str(), err));
}

// The Chinese sections name a case in Chinese whatever the session's language; the English ones by its
// English title.
std::string CaseNameCn(const RunContext& run, const CLoad& lc, int fsb) {
  // A non-zero fsb resolves the name against the slab model's combinations, and passes null when
  // there is no slab model; zero uses the main model's list.
  const CLoadCombArray* combs = fsb != 0 ? (run.fsb != nullptr ? &run.fsb->m_aLoadComb : nullptr) : &run.model.m_aLoadComb;
  CString text;
  return ReportText(lc.GetTypeName(combs, text, 0, fsb));
}
std::string CaseNameEn(const CLoad& lc) { return ReportText(lc.GetNameEN()); }
// fsb matters only for the Chinese name; the English title comes from the load case alone.
std::string CaseName(const RunContext& run, const CLoad& lc, bool english, int fsb = 0) {
  return english ? CaseNameEn(lc) : CaseNameCn(run, lc, fsb);
}

// Plain membership test for load type codes; the row filters below are lists of these codes.
bool Is(int type, std::initializer_list<int> types) {
  for (int t : types)
    if (t == type) return true;
  return false;
}

// The five load totals of the integral foundation (comb -1: none given).
struct LoadParts {
  // All parts start at zero, so CombineLoads can add into a fresh object, and a combination
  // without contributing cases totals zero.
  double upper = 0, extra = 0, plate = 0, self = 0, soil = 0;
  double Sum() const { return upper + extra + plate + self + soil; }
};

// comb reaches only the plate load, self weight and soil weight; the upper and extra loads depend
// on the case alone. The per-case sections pass -1, CombineLoads passes a combination.
LoadParts IntegralLoads(const CBaseModel& m, const CFsbModel* fsb, int i, int comb) {
  LoadParts p;
  p.upper = SumIntegralUpperLoad(m, i);
  p.extra = SumIntegralExtraLoad(m, i);
  p.plate = SumIntegralPlateLoad(m, fsb, i, comb);
  p.self = SumIntegralSelfWeight(m, i, comb);
  p.soil = SumIntegralSoilWeight(m, i, comb);
  return p;
}

// Fills the same five parts for the separate foundations, whose sums take neither a slab model nor
// a combination.
LoadParts SeparateLoads(const CBaseModel& m, int i) {
  LoadParts p;
  p.upper = SumSeparateUpperLoad(m, i);
  p.extra = SumSeparateExtraLoad(m, i);
  p.plate = SumSeparatePlateLoad(m, i);
  p.self = SumSeparateSelfWeight(m, i);
  p.soil = SumSeparateSoilWeight(m, i);
  return p;
}

// Reactions of the integral foundation by what delivers them: soil under beams, soil under plates,
// and piles.
struct IntegralReactions {
  double beam = 0, plate = 0, pile = 0;
  double Sum() const { return beam + plate + pile; }
};

// The braces fill beam, plate and pile in declaration order. All three are doubles, so reordering
// the struct's fields would swap the figures without a compile error.
IntegralReactions CaseReactions(const CBaseModel& m, int i) {
  return {SumBeamSoilReaction(m, i, 0, 0), SumPlateSoilReaction(m, i, 0), SumIntegralPileReaction(m, i, 0)};
}

// Gives null instead of reading outside the array, so a non-linear index with no stored result
// adds nothing to the sum. The array keeps ownership of the element.
template <class R, class A>
R* At(const A& a, int i) {
  return i >= 0 && i < a.GetSize() ? a[i] : nullptr;
}

// Trapezoidal mean of nine values over eight equal intervals: the two ends count half, hence the
// factor 1/8. Values rising evenly from 0 to 80 give (40 + 280) × 0.125 = 40.
double MeanBasePressure(const CFeaBeamResult& r) {
  const double* p = r.dValue[0];
  return ((p[0] + p[8]) * 0.5 + p[1] + p[2] + p[3] + p[4] + p[5] + p[6] + p[7]) * 0.125;
}

// Reactions of combination c: its own combination results, or those of the non-linear run of its
// source where that run applies; each built result is deleted again at once.
IntegralReactions CombReactions(const RunContext& run, const CLoadComb& c) {
  const CBaseModel& m = run.model;
  const FeaModels models{&run.model, run.fsb};
  IntegralReactions r;
  const int ci = c.nIndex;
  // Decides the source of the beam and plate results. Members flagged m_bFsb, and all members of
  // an inactive combination, use the combined result; the others read the source result at
  // nIndexNonL.
  const bool active = m.IsCombActive(ci, 1);
  for (CFeaBeam* b : m.m_aFeaBeam) {
    if (b == nullptr) continue;
    // Must come before GetResult, which reads the combination built here. The value is added to
    // the sum before DeleteCombResult, because res may point into what that call removes.
    b->MakeCombResult(models, ci);
    const CFeaBeamResult* res =
        b->m_bFsb != 0 || !active ? b->GetResult(models, ci, 1) : At<CFeaBeamResult>(b->m_aSrcResult, c.nIndexNonL);
    // Pressure times contact area, with 0.001 scaling each dimension: length 2000, width 500 and
    // mean pressure 100 give 2 × 100 × 0.5 = 100.
    if (res != nullptr) r.beam += b->m_dLength * 0.001 * MeanBasePressure(*res) * b->m_dWidth * 0.001;
    b->DeleteCombResult(ci);
  }
  for (CFeaPlate* p : m.m_aFeaPlate) {
    // Plates of a base outside the finite element analysis are left out before any result is built
    // for them.
    if (p == nullptr || IsPlateInNonFeaBase(m, *p)) continue;
    p->MakeCombResult(models, ci);
    const CFeaPlateResult* res =
        p->m_bFsb != 0 || !active ? p->GetResult(models, ci, 1) : At<CFeaPlateResult>(p->m_aSrcResult, c.nIndexNonL);
    // The area takes 1e-6, the square of the 0.001 used for beam lengths, and the first result
    // value serves as the plate's pressure.
    if (res != nullptr) r.plate += p->m_dArea * 1e-6 * res->dValue[0];
    p->DeleteCombResult(ci);
  }
  for (CPile* p : m.m_aPile) {
    if (p == nullptr || p->m_bFea == 0) continue;
    // Owners from 10000 to 19999 may belong to separate foundations, whose piles are reported in
    // their own section; counting them here would add their reaction to the integral side. Other
    // owners are not tested.
    if (p->m_nOwner >= 10000 && p->m_nOwner < 20000 && IsSeparateOwner(m, p->m_nOwner)) continue;
    p->MakeCombResult(m, run.fsb, ci);
    // Piles have no non-linear branch: they read the combination result just built, whatever
    // active says.
    if (const CPileResult* res = p->GetResult(m, ci, kResultComb)) r.pile += res->dValue[0];
    p->DeleteCombResult(ci);
  }
  return r;
}

// Σ coefficient × case total over the cases, terms below 1e-6 in magnitude left out.
LoadParts CombineLoads(const CBaseModel& m, const CFsbModel* fsb, const CLoadComb& c, int comb) {
  LoadParts sum;
  // Stops at the shorter of the two lists, so a case without a coefficient contributes nothing.
  for (int i = 0; i < m.m_aLoad.GetSize() && i < c.arrCoff.GetSize(); ++i) {
    const double k = c.arrCoff[i];
    // Also saves the five model sums for a case that takes no part. With coefficients 1.3 and 1.5
    // on upper loads of 100 and 50, the combined upper load is 130 + 75 = 205.
    if (std::fabs(k) < 1e-6) continue;
    const LoadParts p = IntegralLoads(m, fsb, i, comb);
    sum.upper += k * p.upper;
    sum.extra += k * p.extra;
    sum.plate += k * p.plate;
    sum.self += k * p.self;
    sum.soil += k * p.soil;
  }
  return sum;
}

// Row labels of one language. kCn and kEn are filled by position, so a new label must go to the
// same place in the struct and in both tables.
struct Labels {
  const char *upper, *extra, *plate, *self, *soil, *total, *beam, *plateR, *pile;
  // Separate foundations and the waterproof slab.
  const char *soilR, *fsbLoad, *overlap, *support, *anchor;
};
constexpr Labels kCn{"上部荷载", "附加荷载",   "板面荷载",   "自重",     "覆土重",      "合计",        "梁下土反力",
                     "板下土反力", "桩反力", "土反力", "防水板荷载", "重叠区荷载", "支座反力", "锚杆(桩)拉力"};
constexpr Labels kEn{"Load",
                     "Additional Load",
                     "Load on the slab",
                     "Self weight",
                     "Overburden weight",
                     "Total",
                     "Soil reaction under beam",
                     "Soil reaction under the slab",
                     "Pile reaction",
                     "Soil reaction",
                     "Waterproof slab load",
                     "Overlap zone load",
                     "Support reaction",
                     "Anchor (pile) tension"};
const Labels& LabelsOf(bool english) { return english ? kEn : kCn; }
// Index 0 is Chinese and 1 English; both slab subsections print the same opening.
constexpr const char* kFsbOpening[2] = {"  下面输出防水板荷载作用下的平衡校核结果\n\n",
                                        "  The balance check under the waterproof-slab load cases is output below\n\n"};

// Load rows (only those of the case's type when typed), total, then the reaction rows and total.
void DetailBlock(FILE* f, const Labels& l, const LoadParts& p, const IntegralReactions& r, int type, bool typed) {
  // Types 111 and 112 are the buoyancy cases, which show no upper load row. With typed false each
  // filter is bypassed and all five rows appear.
  if (!typed || !Is(type, {111, 112})) Row(f, l.upper, p.upper);
  if (!typed || Is(type, {101, 102, 109, 110, 113, 114})) Row(f, l.extra, p.extra);
  if (!typed || Is(type, {101, 102, 108, 109, 110, 111, 112, 113, 114})) Row(f, l.plate, p.plate);
  if (!typed || Is(type, {101, 109})) {
    Row(f, l.self, p.self);
    Row(f, l.soil, p.soil);
  }
  // Sum takes all five parts, including those whose row the type filter leaves out, so the total
  // does not depend on which rows are shown.
  Total(f, l.total, p.Sum());
  Row(f, l.beam, r.beam);
  Row(f, l.plateR, r.plate);
  Row(f, l.pile, r.pile);
  Total(f, l.total, r.Sum());
}

void WriteNonlinear(const RunContext& run, FILE* f, bool english) {
  const CBaseModel* m = &run.model;
  // Without source combinations the section vanishes completely, heading included.
  if (m->CountSourceCombs() < 1) return;
  if (english) {
    WriteReportLine(f, "The balance check result of the nonlinear combination is output below  ");
    std::fputs("\n", f);
  } else {
    std::fputs("  下面输出非线性组合的平衡校核结果\n\n", f);
  }
  const bool fsb = m->IsHasFsb();
  for (int k = 0; k < m->m_aLoadComb.GetSize(); ++k) {
    const CLoadComb* c = m->m_aLoadComb[k];
    // Only combinations with a non-linear index are reported; fsb is constant over the loop and,
    // when set, excludes all of them.
    if (c == nullptr || fsb || c->nType == 3 || c->nIndexNonL == -1) continue;
    // Passing k as comb makes the plate, self weight and soil sums those of this combination
    // instead of the -1 used per case.
    const LoadParts loads = CombineLoads(*m, run.fsb, *c, k);
    const IntegralReactions r = CombReactions(run, *c);
    CString formula;
    if (english)
      c->GetFormulaTextEN(formula, 0);
    else
      c->GetFormulaTextCN(formula, 0);
    // The number printed is the position plus one. The temporary strings behind c_str() live until
    // the whole Title call ends, so they can be passed this way.
    Title(f, ReportFormat("%s_COMB(%d)", english ? EnglishCombName(ReportText(formula)).c_str() : ReportText(formula).c_str(),
                          k + 1),
          true);
    // A combination mixes several load types, so the type filter is switched off and all rows are
    // printed.
    DetailBlock(f, LabelsOf(english), loads, r, 0, false);
  }
}

// Shared block for both slab subsections. The reactions come as label and value pairs because the
// integral side has three rows and the separate side two; they are summed while being printed, so
// the total always matches the list.
void FsbBlock(const RunContext& run, FILE* f, bool english, int n, const CLoad& lc, double load, double overlap,
              std::initializer_list<std::pair<const char*, double>> reactions) {
  const Labels& l = LabelsOf(english);
  Title(f, ReportFormat("%d.%s", n, CaseName(run, lc, english, 1).c_str()), true);
  Row(f, l.fsbLoad, load);
  Row(f, l.overlap, overlap);
  Total(f, l.total, load + overlap);
  double sum = 0.0;
  for (const auto& [label, v] : reactions) {
    Row(f, label, v);
    sum += v;
  }
  Total(f, l.total, sum);
}

}  // namespace

// The limit keeps small loads from giving meaningless percentages. Exactly 100 still prints "-",
// while a load of -250 with a difference of 5 prints -2.0%. Text longer than size is cut but stays
// terminated.
void FormatRelativeError(double load, double diff, char* text, int size) {
  if (std::fabs(load) > 100.0)
    std::snprintf(text, std::size_t(size), "%s", ReportFormat("%.1f%%", diff / load * 100.0).c_str());
  else
    std::snprintf(text, std::size_t(size), "-");
}

namespace {

// The water levels the buoyancy cases' plate loads take (the calculation parameters', not the
// geological file's), when the model has a buoyancy case.
void WriteBuoyancyLevels(const CBaseModel& model, FILE* f, bool english) {
  const CBaseModel* m = &model;
  // Both this test and the one for buoyancy cases return before anything is written, so the report
  // shows no empty line where the levels would stand.
  if (m->m_pCalPara == nullptr) return;
  bool buoyancy = false;
  for (const CLoad* lc : m->m_aLoad) buoyancy = buoyancy || (lc != nullptr && Is(lc->nType, {111, 112}));
  if (!buoyancy) return;
  const CCalPara& p = *m->m_pCalPara;
  WriteReportLine(f, english ? ReportFormat("Buoyancy water levels: lowest %.2f m, highest %.2f m, unit weight %.3f kN/m3 "
                                            "(from the calculation parameters, not the geological file)",
                                            p.HEADW1, p.HEADWK, p.dWaterVolumeWeight)
                             : ReportFormat("水浮力计算水位：最低水位%.2f m，最高水位%.2f m，水的重度%.3f kN/m3"
                                            "（取自计算参数，不取地质资料的水位）",
                                            p.HEADW1, p.HEADWK, p.dWaterVolumeWeight));
  std::fputs("\n", f);
}

}  // namespace

void WriteBalanceHeader(FILE* f) {
  WriteHeaderBox(f, "*                              qel-F 平衡校验(单位kN)                            *");
  WriteReportTimeCN(f);
}

void WriteBalanceHeader_EN(FILE* f) {
  WriteHeaderBox(f, "*  Balance check(integral foundation finite element analysis, Unit: kN)          *");
  WriteReportTimeCN(f);
}

namespace {

void Integral(const RunContext& run, FILE* f, bool english) {
  const CBaseModel* m = &run.model;
  std::fputs(english ? "1. Integral foundations (rafts, foundation beams, footings and pile caps under several columns or walls)\n\n"
                     : "一、整体式基础(筏板、地基梁、多柱墙独基、多柱墙承台)\n\n",
             f);
  TableHead(f, kIntegralRule, english);
  const int n = m->m_aLoad.GetSize();
  // First pass: one table line per case with totals only. The second pass below evaluates the sums
  // again to break them down.
  for (int i = 0; i < n; ++i)
    if (const CLoad* lc = m->m_aLoad[i])
      TableLine(f, CaseName(run, *lc, english), IntegralLoads(run.model, run.fsb, i, -1).Sum(),
                CaseReactions(run.model, i).Sum());
  std::fputs("\n", f);
  for (int i = 0; i < n; ++i) {
    const CLoad* lc = m->m_aLoad[i];
    if (lc == nullptr) continue;
    // Numbers follow the position in the load list, not a running count: if the second entry is
    // null, the blocks are numbered 1 and 3.
    Title(f, ReportFormat("%d.%s", i + 1, CaseName(run, *lc, english).c_str()), true);
    DetailBlock(f, LabelsOf(english), IntegralLoads(run.model, run.fsb, i, -1), CaseReactions(run.model, i), lc->nType,
                true);
  }
}

void FsbOnIntegral(const RunContext& run, FILE* f, bool english) {
  const CBaseModel* m = &run.model;
  const CFsbModel* w = run.fsb;
  // Returns before the opening sentence, so a model without a waterproof slab gets no trace of
  // this subsection.
  if (!m->IsHasFsb() || w == nullptr) return;
  const Labels& l = LabelsOf(english);
  std::fputs(kFsbOpening[english ? 1 : 0], f);
  for (int i = 0; i < w->m_aLoad.GetSize(); ++i) {
    const CLoad* lc = w->m_aLoad[i];
    if (lc == nullptr) continue;
    // The cases come from the slab model, and their position i is what the reaction sums on the
    // main model receive as well.
    FsbBlock(run, f, english, i + 1, *lc, SumFsbLoadOnIntegral(run.model, w, i), SumFsbOverlapLoadOnIntegral(run.model, w, i),
             {{l.beam, SumBeamSoilReaction(run.model, i, 0, 1)},
              {l.plateR, SumPlateSoilReaction(run.model, i, 0)},
              {l.pile, SumIntegralPileReaction(run.model, i, 0)}});
  }
}

// Keeps its own detail rows instead of calling DetailBlock, since the soil reaction here is one
// figure, not split into beam and slab.
void Separate(const RunContext& run, FILE* f, bool english) {
  const CBaseModel* m = &run.model;
  const Labels& l = LabelsOf(english);
  std::fputs(english ? "2. Separate foundations (single-column footings and pile caps, masonry strip footings)\n\n"
                     : "二、分离式基础(单柱独基、单柱承台、砌体条基)\n\n",
             f);
  TableHead(f, kSeparateRule, english);
  const int n = m->m_aLoad.GetSize();
  for (int i = 0; i < n; ++i)
    if (const CLoad* lc = m->m_aLoad[i])
      TableLine(f, CaseName(run, *lc, english), SeparateLoads(run.model, i).Sum(),
                SumSeparateSoilReaction(run.model, i) + SumSeparatePileReaction(run.model, i));
  std::fputs("\n", f);
  for (int i = 0; i < n; ++i) {
    const CLoad* lc = m->m_aLoad[i];
    if (lc == nullptr) continue;
    Title(f, ReportFormat("%d.%s", i + 1, CaseName(run, *lc, english).c_str()), true);
    const LoadParts p = SeparateLoads(run.model, i);
    const int type = lc->nType;
    // These four filters repeat the typed ones in DetailBlock; a change of the type lists has to
    // be made in both places to keep the sections comparable.
    if (!Is(type, {111, 112})) Row(f, l.upper, p.upper);
    if (Is(type, {101, 102, 109, 110, 113, 114})) Row(f, l.extra, p.extra);
    if (Is(type, {101, 102, 108, 109, 110, 111, 112, 113, 114})) Row(f, l.plate, p.plate);
    if (Is(type, {101, 109})) {
      Row(f, l.self, p.self);
      Row(f, l.soil, p.soil);
    }
    Total(f, l.total, p.Sum());
    // Taken once and used for both rows and the total.
    const double soil = SumSeparateSoilReaction(run.model, i), pile = SumSeparatePileReaction(run.model, i);
    Row(f, l.soilR, soil);
    Row(f, l.pile, pile);
    Total(f, l.total, soil + pile);
  }
}

void FsbOnSeparate(const RunContext& run, FILE* f, bool english) {
  const CBaseModel* m = &run.model;
  const CFsbModel* w = run.fsb;
  if (!m->IsHasFsb() || w == nullptr) return;
  const Labels& l = LabelsOf(english);
  std::fputs(kFsbOpening[english ? 1 : 0], f);
  for (int i = 0; i < w->m_aLoad.GetSize(); ++i) {
    const CLoad* lc = w->m_aLoad[i];
    if (lc == nullptr) continue;
    FsbBlock(run, f, english, i + 1, *lc, SumFsbLoadOnSeparate(run.model, w, i), SumFsbOverlapLoadOnSeparate(run.model, w, i),
             {{l.soilR, SumSeparateSoilReaction(run.model, i)}, {l.pile, SumSeparatePileReaction(run.model, i)}});
  }
}

// Balances the slab itself: its plate load, self weight and soil against supports and anchors.
// Cases, numbering and names all come from the slab model, hence the 1 passed to CaseName.
void Fsb(const RunContext& run, FILE* f, bool english) {
  const CBaseModel* m = &run.model;
  const CFsbModel* w = run.fsb;
  if (!m->IsHasFsb() || w == nullptr) return;
  const Labels& l = LabelsOf(english);
  std::fputs(english ? "3. Waterproof slab\n\n" : "三、防水板\n\n", f);
  TableHead(f, kSeparateRule, english);
  const int n = w->m_aLoad.GetSize();
  for (int i = 0; i < n; ++i)
    if (const CLoad* lc = w->m_aLoad[i])
      TableLine(f, CaseName(run, *lc, english, 1),
                SumFsbPlateLoad(*m, w, i) + SumFsbSelfWeight(*m, w, i) + SumFsbSoilWeight(*m, w, i),
                SumFsbSupportReaction(w, i) + SumFsbAnchorTension(w, i));
  std::fputs("\n", f);
  for (int i = 0; i < n; ++i) {
    const CLoad* lc = w->m_aLoad[i];
    if (lc == nullptr) continue;
    Title(f, ReportFormat("%d.%s", i + 1, CaseName(run, *lc, english, 1).c_str()), true);
    const double plate = SumFsbPlateLoad(*m, w, i), self = SumFsbSelfWeight(*m, w, i), soil = SumFsbSoilWeight(*m, w, i);
    // The type list is shorter than for the foundations, and self weight and soil appear for type
    // 101 alone. The total below still adds all three parts.
    if (Is(lc->nType, {101, 102, 108, 111, 112})) Row(f, l.plate, plate);
    if (lc->nType == 101) {
      Row(f, l.self, self);
      Row(f, l.soil, soil);
    }
    Total(f, l.total, plate + self + soil);
    const double support = SumFsbSupportReaction(w, i), anchor = SumFsbAnchorTension(w, i);
    Row(f, l.support, support);
    Row(f, l.anchor, anchor);
    Total(f, l.total, support + anchor);
  }
}

}  // namespace

// The exported functions only fix the language: false here, true in the _EN set.
void WriteBalanceIntegral(const RunContext& run, FILE* f) { Integral(run, f, false); }
void WriteBalanceNonlinear(const RunContext& run, FILE* f) { WriteNonlinear(run, f, false); }
void WriteBalanceFsbOnIntegral(const RunContext& run, FILE* f) { FsbOnIntegral(run, f, false); }
void WriteBalanceSeparate(const RunContext& run, FILE* f) { Separate(run, f, false); }
void WriteBalanceFsbOnSeparate(const RunContext& run, FILE* f) { FsbOnSeparate(run, f, false); }
void WriteBalanceFsb(const RunContext& run, FILE* f) { Fsb(run, f, false); }

void WriteBalanceIntegral_EN(const RunContext& run, FILE* f) { Integral(run, f, true); }
void WriteBalanceNonlinear_EN(const RunContext& run, FILE* f) { WriteNonlinear(run, f, true); }
void WriteBalanceFsbOnIntegral_EN(const RunContext& run, FILE* f) { FsbOnIntegral(run, f, true); }
void WriteBalanceSeparate_EN(const RunContext& run, FILE* f) { Separate(run, f, true); }
void WriteBalanceFsbOnSeparate_EN(const RunContext& run, FILE* f) { FsbOnSeparate(run, f, true); }
void WriteBalanceFsb_EN(const RunContext& run, FILE* f) { Fsb(run, f, true); }

void WriteBalanceWarnings(const RunContext& run, FILE* f, bool english) {
  // All four searches run before the heading is written, because the section must stay absent when
  // none of them finds anything.
  const std::vector<BalanceMismatch> cases = FindBalanceMismatches(run.model, run.fsb);
  const std::vector<UncarriedLoad> loads = FindUncarriedLoads(run.model);
  const std::vector<UnsupportedMember> members = FindUnsupportedMembers(run.model);
  const std::vector<StaticsFault> statics = FindStaticsFaults(run);
  if (cases.empty() && loads.empty() && members.empty() && statics.empty()) return;
  std::fputs(english ? "4. Balance check warnings\n\n" : "四、平衡校核警告\n\n", f);
  // Warnings come grouped by kind, in this order: unbalanced cases, uncarried loads, unsupported
  // members, statics faults.
  for (const BalanceMismatch& b : cases) WriteReportLine(f, ReportText(BalanceMismatchText(run.model, b, english)));
  for (const UncarriedLoad& u : loads) WriteReportLine(f, ReportText(UncarriedLoadText(run.model, u, english)));
  for (const UnsupportedMember& u : members) WriteReportLine(f, ReportText(UnsupportedMemberText(run.model, u, english)));
  for (const StaticsFault& s : statics) WriteReportLine(f, ReportText(StaticsFaultText(s, english)));
  std::fputs("\n", f);
}

void ShowBalanceCheckReport(const RunContext& run, int show) {
  CReportFile file;
  // A false return ends the call with nothing written by it. The same show value goes to opening
  // and closing.
  if (!OpenProjectReport(run, file, L"QEL-F平衡校核.out", show)) return;
  WriteBalanceHeader(file);
  // The water levels stand ahead of the first table because they explain the plate loads of the
  // buoyancy cases in it.
  WriteBuoyancyLevels(run.model, file, false);
  WriteBalanceIntegral(run, file);
  WriteBalanceNonlinear(run, file);
  WriteBalanceFsbOnIntegral(run, file);
  WriteBalanceSeparate(run, file);
  WriteBalanceFsbOnSeparate(run, file);
  WriteBalanceFsb(run, file);
  WriteBalanceWarnings(run, file, false);
  CloseProjectReport(file, show);
}

// Must call the writers in the same order as the Chinese report, since the section numbers are
// fixed text inside them.
void ShowBalanceCheckReport_EN(const RunContext& run, int show) {
  CReportFile file;
  if (!OpenProjectReport(run, file, L"QEL-F Balance Check.out", show)) return;
  WriteBalanceHeader_EN(file);
  WriteBuoyancyLevels(run.model, file, true);
  WriteBalanceIntegral_EN(run, file);
  WriteBalanceNonlinear_EN(run, file);
  WriteBalanceFsbOnIntegral_EN(run, file);
  WriteBalanceSeparate_EN(run, file);
  WriteBalanceFsbOnSeparate_EN(run, file);
  WriteBalanceFsb_EN(run, file);
  WriteBalanceWarnings(run, file, true);
  CloseProjectReport(file, show);
}
