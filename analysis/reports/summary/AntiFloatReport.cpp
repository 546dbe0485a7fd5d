/*
 * Writes the anti-flotation check of raft and waterproof-slab regions as a text report, in a
 * Chinese, an English and a Chinese ACI form that share one body. A Show function hands its header
 * and region writers to ShowAntiFloatFile, which opens the file, runs both and closes it.
 * WriteAntiFloatForm then goes over the regions twice: first weight against buoyancy, then with
 * the pile pull-out resistance added, reusing the sums stored by the first pass. Throughout, a
 * negative pile value means "without piles" and selects the rows, labels and verdict to match.
 */
#include "reports/summary/AntiFloatReport.h"

#include <string>
#include <vector>

#include "codes/AntiFloatCheck.h"
#include "fea/CFsbModel.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"
#include "loads/RegionLoads.h"
#include "model/ReportTime.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/summary/ProjectReports.h"

namespace {

// Gb and Us print Chinese, En prints English. Us also fixes the edition used for the check at 2,
// while the other two follow the edition of the run.
enum class AntiFloatForm { Gb, En, Us };

// The region is borrowed from its model and may be null; fsb tells which of the two models it came
// from.
struct AntiFloatRegion {
  const CZivPoly* poly;
  bool fsb;
};

// Regions of the main model, then of the waterproof-slab model.
std::vector<AntiFloatRegion> AntiFloatRegionList(const RunContext& run) {
  // Null and excluded regions are kept in the list, so they count toward the total that
  // AntiFloatRegionListed compares with five. The position in this list is also the index of the
  // sums in WriteAntiFloatForm.
  std::vector<AntiFloatRegion> list;
  for (const CZivPoly* p : run.model.m_aZivPoly) list.push_back({p, false});
  if (run.fsb != nullptr)
    for (const CZivPoly* p : run.fsb->m_aZivPoly) list.push_back({p, true});
  return list;
}

bool AntiFloatRegionPresent(const CZivPoly* p) { return p != nullptr && p->m_bExclude == 0; }

// Regions under 1000 m² are left out when under 100 m² or of a cap or footing; the English form filters
// every region, the others only raft regions of a project with more than five regions.
bool AntiFloatRegionListed(const AntiFloatRegion& r, AntiFloatForm form, std::size_t total) {
  if (!AntiFloatRegionPresent(r.poly)) return false;
  const bool filtered = form == AntiFloatForm::En || (total > 5 && !r.fsb);
  // Areas are in mm², so 1e9 is 1000 m² and 1e8 is 100 m². With the filter on, a region of 500 m²
  // stays unless its kind is 2 or 3, one of 50 m² goes whatever its kind, and one of 1000 m² stays
  // without its kind being looked up.
  if (!filtered || r.poly->m_dArea >= 1e9) return true;
  const int kind = r.poly->GetRegionKind();
  return !(r.poly->m_dArea < 1e8 || kind == 2 || kind == 3);
}

// Finds the raft by pointer and returns its position counted from 1; 0 means it is not in the
// model's array.
int AntiFloatRaftNumber(const CBaseModel& model, const CRaft* raft) {
  const CRaftArray& rafts = model.m_aRaft;
  for (int i = 0; i < rafts.GetSize(); ++i)
    if (rafts[i] == raft) return i + 1;
  return 0;
}

// "筏板区域-1（含筏板-1,总面积196平米）" and its forms; piles < 0 leaves the pile count out.
std::string AntiFloatRegionLine(const CBaseModel& model, const AntiFloatRegion& r, int number, int piles, AntiFloatForm form) {
  const bool en = form == AntiFloatForm::En;
  const bool second = piles >= 0;
  // The first piece opens a bracket that the total area closes at the end. Each raft brings its
  // own trailing comma, so the line still reads whole when no raft is listed.
  std::string line;
  if (!r.fsb)
    line = ReportFormat(en ? "Raft area-%d (with " : "筏板区域-%d（含", number);
  else if (en)
    line = ReportFormat(second ? "Waterproof slab-%d (with " : "Waterproof slab area-%d (with ", number);
  else
    line = ReportFormat("防水板区域-%d（含", number);
  std::vector<CRaft*> rafts;
  r.poly->GetRaftsInside(model, rafts, r.fsb ? 1 : 0);
  for (const CRaft* raft : rafts) {
    // A slab region names only rafts marked kWaterproofSlab, and a raft region only the others.
    if (r.fsb != (raft->nMainRaftId == kWaterproofSlab)) continue;
    const char* item = r.fsb ? (en ? "Waterproof slab-%d, " : "防水板-%d,") : (en ? "Raft-%d, " : "筏板-%d,");
    line += ReportFormat(item, AntiFloatRaftNumber(model, raft));
  }
  if (second) line += ReportFormat(en ? "%d uplift piles, " : "抗拔桩%d个，", piles);
  // From mm² to m²: 1.96e8 gives 196.
  const double area = r.poly->m_dArea * 1e-6;
  if (en)
    line += ReportFormat("total area %.0f m2)", area);
  else
    line += ReportFormat("总面积%.0f平米）", area);
  return line;
}

void AntiFloatRow(FILE* f, const char* label, const std::string& value) {
  // The widths 30 and 10 add up to the 40 of the rule and the verdict line, so a change to one
  // must be carried to the others.
  WriteReportLine(f, PadRight(label, 30) + PadLeft(value, 10));
}

void AntiFloatChecksEc(FILE* f, bool en, double gk, double nw, double pfk) {
  const bool piles = pfk >= 0.0;
  // The design values, ratio and verdict printed below all come from this one result. A negative
  // pfk is passed on as it is, so the check and the choice of rows agree on whether piles count.
  const AntiFloatVerdict v = AntiFloatVerdictOf(1, gk, nw, pfk);
  const std::string rule = BoxBorder(40);
  WriteReportLine(f, rule);
  AntiFloatRow(f, en ? "Total loadGk(kN)" : "自重及压重之和Gk(kN)", ReportFormat("%.0f", gk));
  if (piles) AntiFloatRow(f, en ? "Pile pullout resistancePFk(kN)" : "桩抗拔承载力之和PFk(kN)", ReportFormat("%.0f", pfk));
  AntiFloatRow(f, en ? "Buoyancy Nw,k(kN)" : "浮力作用值Nw,k(kN)", ReportFormat("%.0f", nw));
  AntiFloatRow(f, "γG,dst", ReportFormat("%.2f", kUplGammaDst));
  AntiFloatRow(f, "γG,stb", ReportFormat("%.2f", kUplGammaStb));
  if (piles) AntiFloatRow(f, "γs;t", ReportFormat("%.2f", kUplGammaTension));
  AntiFloatRow(f, "Gdst;d(kN)", ReportFormat("%.0f", v.dst));
  AntiFloatRow(f, piles ? "Gstb;d+Rd(kN)" : "Gstb;d(kN)", ReportFormat("%.0f", v.stb));
  // A negative ratio marks one that has no value and prints as "--"; a ratio of 0 still prints as
  // 0.00.
  AntiFloatRow(f, piles ? "(Gstb;d+Rd)/Gdst;d" : "Gstb;d/Gdst;d", v.ratio >= 0.0 ? ReportFormat("%.2f", v.ratio) : std::string("--"));
  WriteReportLine(f, rule);
  WriteReportLine(f, PadLeft(v.ok ? (en ? "Safe" : "满足") : (en ? "Unsafe!" : "不满足!"), 40));
  std::fputc('\n', f);
}

// Rows, rule and verdict of one region; pfk < 0 for the part without piles. The English form takes
// the factor of the edition in force, the Chinese ACI form its own.
void AntiFloatChecks(FILE* f, int runEdition, AntiFloatForm form, double gk, double nw, double pfk) {
  const bool en = form == AntiFloatForm::En, us = form == AntiFloatForm::Us;
  // With the Us form the edition is 2 here, so the Eurocode layout below is not taken even when
  // the run itself is edition 1.
  const int edition = us ? 2 : runEdition;
  if (edition == 1) {
    AntiFloatChecksEc(f, en, gk, nw, pfk);
    return;
  }
  const bool piles = pfk >= 0.0;
  const AntiFloatVerdict v = AntiFloatVerdictOf(edition, gk, nw, pfk);
  const std::string rule = BoxBorder(40);
  WriteReportLine(f, rule);
  // The two branches differ only in the Us label, WS+WC+S with piles and Ws+Wc+S without; a change
  // to the other labels belongs in both.
  if (piles)
    AntiFloatRow(f, en ? "Total loadGk(kN)" : us ? "WS+WC+S" : "自重及压重之和Gk(kN)", ReportFormat("%.0f", gk));
  else
    AntiFloatRow(f, en ? "Total loadGk(kN)" : us ? "Ws+Wc+S" : "自重及压重之和Gk(kN)", ReportFormat("%.0f", gk));
  if (piles) AntiFloatRow(f, en ? "Pile pullout resistancePFk(kN)" : us ? "PFk" : "桩抗拔承载力之和PFk(kN)", ReportFormat("%.0f", pfk));
  AntiFloatRow(f, en ? "Buoyancy" : us ? "U-WG" : "浮力作用值", ReportFormat("%.0f", nw));
  const char* ratioLabel = piles ? (us ? "(WS+WC+S+PFk)/(U-WG)" : "(Gk + PFk)/Nw,k") : (us ? "(WS+WC+S)/(U-WG)" : "Gk/Nw,k");
  AntiFloatRow(f, ratioLabel, v.ratio >= 0.0 ? ReportFormat("%.2f", v.ratio) : std::string("--"));
  const char* factorLabel = en ? (piles ? "Anti-floating stability safety factor" : "Anti - floating stability safety factor")
                               : us ? "Fs" : "抗浮稳定安全系数";
  // %g drops trailing zeros, so a factor of 1.3 prints as 1.3 and one of 1.05 keeps both decimals.
  AntiFloatRow(f, factorLabel, ReportFormat("%g", v.factor));
  WriteReportLine(f, rule);
  WriteReportLine(f, PadLeft(v.ok ? (en ? "Safe" : "满足") : (en ? "Unsafe!" : "不满足!"), 40));
  std::fputc('\n', f);
}

void AntiFloatUsLegend(FILE* f) {
  // The factor 1.3 is typed into this text, while the Fs row prints the factor returned by the
  // check, so the two have to be kept in step.
  WriteLegendBox(f, {"以下输出抗浮稳定性验算结果", "依据规范: EM1110-2-2100第3.8条", "验算公式: Fs<=(Ws+Wc+S)/(U-WG)",
                     "Fs: 抗浮安全系数，取1.3", "Ws: 建筑物自重及压重之和(kN)", "Wc: 建筑物内部水的重量(kN)",
                     "S:  建筑物上堆积荷载(kN)", "U:  基础底的水浮力(kN)", "WG: 建筑物上部水的的重量(kN)"});
}

// For the Us form this box stands in for both the heading of the pile part and the closing notes,
// which that form does not get.
void AntiFloatUsPileLegend(FILE* f) {
  WriteLegendBox(f, {"以下输出考虑桩抗拔承载力的抗浮稳定性验算结果", "验算公式: Fs<=(Ws+Wc+S+PFk)/(U-WG)",
                     "PFk:  桩抗拔承载力之和(kN)", "说明:", "1)桩抗拔承载力之和只计入了抗拔刚度大于100的桩的抗拔承载力特征值",
                     "2)因桩不能全部充分发挥其抗拔承载力，考虑桩抗拔承载力的整体抗浮验算结果仅供",
                     "  参考，应以【地基土/桩承载力验算】【抗拔承载力】的局部抗浮验算结果为准"});
}

void AntiFloatNotes(FILE* f, int edition, bool en) {
  if (edition == 1) {
    // The partial factors are literal text here, while the rows in AntiFloatChecksEc print the
    // kUpl constants; a changed constant needs its note changed too.
    std::fputs(en ? "\nNote: "
                    "\n1)Overall anti-floating checking according to EN 1997-1 2.4.7.4 (UPL): Gdst;d <= Gstb;d + Rd, "
                    "Table A.15 gammaG,dst 1.0, gammaG,stb 0.9, Table A.16 gammas;t 1.4 on the pull-out resistance; "
                    "\n2)The sum of the pull-out resistance of the pile is only taken into account of the pull-out "
                    "capacity of the pile with pull-out stiffness greater than 100."
                  : "\n说明："
                    "\n1）整体抗浮验算依据EN 1997-1第2.4.7.4条(UPL)：Gdst;d <= Gstb;d + Rd，表A.15取γG,dst=1.0、"
                    "γG,stb=0.9，表A.16取桩(锚杆)抗拔分项系数γs;t=1.4；"
                    "\n2）桩抗拔承载力之和只计入了抗拔刚度大于100的桩的抗拔承载力特征值。",
               f);
    return;
  }
  if (en) {
    // Only the first note depends on the edition; the two that follow are shared by the remaining
    // editions.
    std::fputs(edition == 2
                   ? "\nNote: "
                     "\n1)Overall anti-floating checking according to EM1110-2-2100 3.8: Fs <= (Ws+Wc+S+PFk)/(U-WG), "
                     "safety factor Fs 1.3; "
                   : "\nNote: "
                     "\n1)Overall anti-floating checking according to China code--Base structure GB50007-2011 5.4.3; ",
               f);
    std::fputs("\n2)The sum of the pull-out resistance of the pile is only taken into account of the pull-out capacity of "
               "the pile with pull-out stiffness greater than 100; "
               "\n3)Because the pile can not give full play to its pullout bearing capacity, consider the anti-pull "
               "bearing capacity of the overall pile anti-floating check results for reference only, "
               "\n   It should be based on [soil / pile bearing capacity checking] [pull-up capacity] of the local "
               "anti-floating checking results shall prevail.",
               f);
  } else {
    std::fputs("\n说明："
               "\n1）整体抗浮验算依据《建筑地基基础设计规范》GB50007-2011第5.4.3条；"
               "\n2）桩抗拔承载力之和只计入了抗拔刚度大于100的桩的抗拔承载力特征值；"
               "\n3）因桩不能全部充分发挥其抗拔承载力，考虑桩抗拔承载力的整体抗浮验算结果仅供参考，"
               "\n   应以【地基土/桩承载力验算】【抗拔承载力】的局部抗浮验算结果为准。",
               f);
  }
}

void WriteAntiFloatForm(const RunContext& run, FILE* f, AntiFloatForm form) {
  if (f == nullptr) return;
  // The legend comes before the test for regions, so a Us report without regions still explains
  // its symbols.
  if (form == AntiFloatForm::Us) AntiFloatUsLegend(f);
  const std::vector<AntiFloatRegion> regions = AntiFloatRegionList(run);
  if (regions.empty()) return;
  const std::size_t n = regions.size();
  // Regions the first pass leaves out keep 0 in all three arrays, which also keeps them out of the
  // second pass, as it wants at least 100 of pull-out resistance.
  std::vector<double> gk(n, 0.0), nw(n, 0.0), pfk(n, 0.0);
  double totalPfk = 0.0;
  int raftNo = 1, fsbNo = 1;
  for (std::size_t i = 0; i < n; ++i) {
    const AntiFloatRegion& r = regions[i];
    if (!AntiFloatRegionListed(r, form, n)) continue;
    gk[i] = SumZivPolyDeadLoad(run.model, r.poly);
    nw[i] = SumZivPolyBuoyancy(run.model, run.fsb, r.poly);
    // Not printed in this pass, but summed now because the total decides whether the pile part is
    // written at all.
    pfk[i] = SumZivPolyPileValue(run.model, r.poly);
    totalPfk += pfk[i];
    // Rafts and slabs are numbered separately, and a number is used up only by a region that is
    // printed, so left-out regions make no gaps.
    WriteReportLine(f, AntiFloatRegionLine(run.model, r, r.fsb ? fsbNo++ : raftNo++, -1, form));
    AntiFloatChecks(f, run.edition, form, gk[i], nw[i], -1.0);
  }
  // With a total of 100 kN or less the report ends after the first part. Edition 1 still gets its
  // notes, since they explain the partial factors already shown in the rows above.
  if (totalPfk <= 100.0) {
    if (form != AntiFloatForm::Us && run.edition == 1) AntiFloatNotes(f, run.edition, form == AntiFloatForm::En);
    return;
  }
  if (form == AntiFloatForm::Us)
    AntiFloatUsPileLegend(f);
  else
    std::fputs(form == AntiFloatForm::En ? "\nFollowing  output considering the pile anti-pull bearing capacity of the "
                                           "overall anti-floating check results\n\n"
                                         : "\n下面输出考虑桩抗拔承载力的整体抗浮验算结果\n\n",
               f);
  // Numbering starts again and counts only the regions printed in this part, so it runs without
  // gaps here as well.
  raftNo = fsbNo = 1;
  for (std::size_t i = 0; i < n; ++i) {
    const AntiFloatRegion& r = regions[i];
    if (pfk[i] < 100.0 || !AntiFloatRegionPresent(r.poly)) continue;
    WriteReportLine(f, AntiFloatRegionLine(run.model, r, r.fsb ? fsbNo++ : raftNo++, r.poly->CountStiffPiles(run.model), form));
    AntiFloatChecks(f, run.edition, form, gk[i], nw[i], pfk[i]);
  }
  if (form != AntiFloatForm::Us) AntiFloatNotes(f, run.edition, form == AntiFloatForm::En);
}

void ShowAntiFloatFile(const RunContext& run, const wchar_t* name, void (*header)(FILE*),
                       void (*regions)(const RunContext&, FILE*)) {
  CReportFile file;
  // When the file cannot be opened nothing is written, and the close is not reached either.
  if (!OpenProjectReport(run, file, name, 1)) return;
  header(file);
  regions(run, file);
  CloseProjectReport(file, 1);
}

}  // namespace

void WriteAntiFloatHeader(FILE* file) {
  WriteHeaderBox(file, "*                            qel-F 抗浮稳定性验算                                *");
  WriteReportTimeCN(file);
}

void WriteAntiFloatHeader_EN(FILE* file) {
  WriteHeaderBox(file, "*                       qel-F Anti-floating stability checking                   *");
  WriteReportTimeCN(file);
}

void WriteAntiFloatHeaderUS(FILE* file) {
  WriteHeaderBox(file, "*                              qel-F 抗浮稳定性验算                              *");
  WriteReportTimeUS(file);
}

// These three fix the form so that the shared body fits the function pointer type taken by
// ShowAntiFloatFile.
void WriteAntiFloatRegions(const RunContext& run, FILE* file) { WriteAntiFloatForm(run, file, AntiFloatForm::Gb); }
void WriteAntiFloatRegions_EN(const RunContext& run, FILE* file) { WriteAntiFloatForm(run, file, AntiFloatForm::En); }
void WriteAntiFloatRegionsUS(const RunContext& run, FILE* file) { WriteAntiFloatForm(run, file, AntiFloatForm::Us); }

void ShowAntiFloatReport(const RunContext& run) {
  // Edition 2 goes to the Us form under the same file name. Every other edition stays in the Gb
  // form, where edition 1 gets the Eurocode rows with Chinese labels.
  if (run.edition == 2) {
    ShowAntiFloatReportUS(run);
    return;
  }
  ShowAntiFloatFile(run, L"QEL-F抗浮稳定性验算.out", WriteAntiFloatHeader, WriteAntiFloatRegions);
}

void ShowAntiFloatReportUS(const RunContext& run) {
  ShowAntiFloatFile(run, L"QEL-F抗浮稳定性验算.out", WriteAntiFloatHeaderUS, WriteAntiFloatRegionsUS);
}

// There is no switch by edition here: the English form serves them all, and AntiFloatChecks and
// AntiFloatNotes pick the rows, factor and notes from the edition of the run.
void ShowAntiFloatReport_EN(const RunContext& run) {
  ShowAntiFloatFile(run, L"QEL-F Anti-floating stability checking.out", WriteAntiFloatHeader_EN,
                    WriteAntiFloatRegions_EN);
}
