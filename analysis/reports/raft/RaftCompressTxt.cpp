// Local-compression section of the raft reports: the check of every column, wall and pile on the raft.
#include <cmath>
#include <string>
#include <vector>

#include "codes/MaterialStrength.h"
#include "model/CCalPara.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "model/ScratchPools.h"
#include "reports/Ec2CompressLegend.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftSheetRows.h"

namespace {

// Index used for both nBetonLevel and ConcreteStrength, so the grade and the strength that a row
// works from come from the same entry of the parameters.
constexpr int kRaftConcreteSlot = 4;

// Writes a legend line by line in stored order, then one newline of its own that closes the block.
// An empty list would still write that newline.
void RaftCompressLines(FILE* f, const std::vector<const char*>& lines) {
  for (const char* l : lines) WriteReportLine(f, l);
  std::fputs("\n", f);
}

const char* const kRaftCompressFrame = "*--------------------------------------------------------------------------------*";

// The section's legend of each edition (the Chinese codes, EC2, ACI 318M-14) in each language, its frames
// included.
struct CompressLegend {
  // The order matters: the table below fills the pair by position, Chinese text first and English
  // second, so swapping the two members would silently swap the languages.
  std::vector<const char*> zh, en;
};
// Picked by plain index: 0 is the Chinese codes, 1 EC2, 2 ACI. The WriteCompressLegend methods at
// the end of the file use these numbers, so a new edition goes at the end or those indices change
// with it. The vectors keep pointers and not copies of the text, so each line must live as long as
// the program, as string literals do. They are filled during static initialisation, so no legend
// may be written from another file's static initialiser.
const CompressLegend kCompressLegends[] = {
    {{kRaftCompressFrame,
      "*  依据规范:  混凝土结构设计规范GB50010-2010第6.6.1条                            *",
      "*  验算公式:  Fl <= 1.35 * βc * βl * fc * Aln                                  *",
      "*  依据规范:  混凝土结构设计规范GB50010-2010附录D.5.1                            *",
      "*  验算公式:  Fl <= ω * βl * fcc * Al ( ω=1.0, fcc=0.85*fc )                  *",
      "*  依据混凝土结构设计规范11.1.6条规定，地震组合下局部受压承载力不调整            *",
      "*  依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整     *",
      "*  Member:    Z-*表示柱，W-*表示墙，ZH-*表示桩                                   *",
      "*  Comb:      最不利组合号                                                       *",
      "*  Fl:        局部压力设计值(kN)                                                 *",
      "*  fc:        混凝土轴心抗压强度设计值(MPa)                                      *",
      "*  βc:       混凝土强度影响系数，小于C50时取1.0，大于C80时取0.8，之间线性插值   *",
      "*  βl:       混凝土局部受压时的强度提高系数                                     *",
      "*  Al:        混凝土局部受压面积(mm*mm)，Aln=Al，Aln为净面积                     *",
      "*  Ab:        局部受压的计算底面积(mm*mm)                                        *",
      "*  R/S:       局压安全系数，按 (1.35 * βc * βl * fc * Aln) / Fl 计算           *",
      "*             R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等    *",
      "*             1.0<=R/S<1.6时需配间接钢筋                                         *",
      "*             R/S>=1.6表示按素混凝土验算就可以满足规范要求                       *",
      kRaftCompressFrame},
     {kRaftCompressFrame,
      "*  Code:  According to China code GB50010-2010, 6.6.1.                           *",
      "*  Formula:  Fl <= 1.35 * βc * βl * fc * Aln                                   *",
      "*  Code:  According to China code GB50010-2010, appendix D.5.1                   *",
      "*  Formula:  Fl <= ω * βl * fcc * Al ( ω=1.0, fcc=0.85*fc )                   *",
      "*  GB50010-2010 11.1.6: seismic local compression capacity not adjusted          *",
      "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence           *",
      "*  No.:       Z-* means column. W-* means wall. P-* means pile.                  *",
      "*  Comb:      The most unfavorable combination number                            *",
      "*  Fl:        Local pressure design value(kN)                                    *",
      "*  fc:        Design Value of Axial Compressive Strength of Concrete(MPa)        *",
      "*  βc:       Concrete strength influence coefficient                            *",
      "*  βl: Strength - increasing coefficient of concrete under local compression    *",
      "*  Al:        Area of localized compression of concrete(mm*mm)                   *",
      "*  Ab:        Calculated bottom area of local compression(mm*mm)                 *",
      "*  R/S:       Local pressure safety factor                                       *",
      "*             Modify the model when R/S<1.0                                      *",
      "*             Increased indirect reinforcement when 1.0<R/S<1.6                  *",
      "*             It is save when R/S>1.6                                            *",
      kRaftCompressFrame}},
    {Ec2CompressLegendCn("*  以下输出筏板局部受压验算结果                                                  *"),
     {kRaftCompressFrame,
      "*  Local compression of the raft under each column, wall and pile                *",
      "*  Code:      EN 1992-1-1, 6.7(2)                                                *",
      "*  Formula:   Nl <= FRdu                                                         *",
      "*             FRdu = Ac0*fcd*sqrt(Ac1/Ac0) <= 3*fcd*Ac0                          *",
      "*             fcd = αcc*fck/γc                                                 *",
      "*  Nl:   Design compressive force (kN)                                           *",
      "*  Ac0:  Loaded area (mm*mm)                                                     *",
      "*  Ac1:  Design distribution area, projected down until an edge or the base      *",
      "*        of the foundation is reached (mm*mm)                                    *",
      "*  fcd:  Design compressive strength of concrete (MPa)                           *",
      "*  fck:  Characteristic compressive strength of concrete (MPa)                   *",
      "*  αcc: Coefficient for long-term effects                                      *",
      "*  γc:  Partial factor for concrete, 1.5                                        *",
      kRaftCompressFrame,
      "*  Other symbols                                                                 *",
      "*  Comb: Combination No. of the largest force                                    *",
      "*  R/S:  Local compression safety factor; the check fails below 1.0              *",
      "*  Where the foundation's concrete is of a higher grade than the column's, no    *",
      "*  check is needed and R/S is taken as 50.0                                      *",
      kRaftCompressFrame}},
    {{kRaftCompressFrame,
      "*  以下输出筏板局部受压验算结果                                                  *",
      "*  依据规范:  ACI318M-14第22.8.3.2条                                             *",
      "*  验算公式:  Nl <= φ*Bn                                                        *",
      "*             R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等    *",
      "*  φ*Bn按以下2个公式的较不利值计算                                              *",
      "*  (1) φ*Bn = φ*sqrt(A2/A1)*(0.85*fc'*Ag)，式中φ=0.65                         *",
      "*  (2) φ*Bn = φ*2*(0.85*fc'*Ag)                                                *",
      kRaftCompressFrame,
      "*  其他符号含义如下                                                              *",
      "*  Comb:      最大压力对应的组合号                                               *",
      "*  Nl:        压力设计值(kN)                                                     *",
      "*  Ag:        承载面积的净面积(mm*mm)                                            *",
      "*  A1:        承担上部荷载的面积(mm*mm)                                          *",
      "*  A2:        按1:2比例向下投影出的面积(mm*mm)                                   *",
      "*  fc':       混凝土轴心抗压强度设计值(MPa)                                      *",
      "*  当独立基础的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0         *",
      "*  构件编号: Z-*表示柱，W-*表示墙，P-*表示桩                                     *",
      kRaftCompressFrame},
     {kRaftCompressFrame,
      "*  Local compression of the raft under each column, wall and pile                *",
      "*  Code:      ACI 318M-14, 22.8.3.2                                              *",
      "*  Formula:   Nl <= φ*Bn                                                        *",
      "*             Modify the model when R/S<1.0                                      *",
      "*  φ*Bn is the less favorable of                                                *",
      "*  (1) φ*Bn = φ*sqrt(A2/A1)*(0.85*fc'*Ag), φ=0.65                             *",
      "*  (2) φ*Bn = φ*2*(0.85*fc'*Ag)                                                *",
      kRaftCompressFrame,
      "*  Other symbols                                                                 *",
      "*  Comb:      Combination No. of the largest force                               *",
      "*  Nl:        Design compressive force (kN)                                      *",
      "*  Ag:        Net bearing area (mm*mm)                                           *",
      "*  A1:        Loaded area (mm*mm)                                                *",
      "*  A2:        Area projected down at a slope of 1:2 (mm*mm)                      *",
      "*  fc':       Specified compressive strength of concrete (MPa)                   *",
      "*  Where the foundation's concrete is of a higher grade than the column's, no    *",
      "*  check is needed and R/S is taken as 50.0                                      *",
      "*  Member:    Z-* column, W-* wall, P-* pile                                     *",
      kRaftCompressFrame}},
};

// An empty list gives -1, which the labels turn into number 0 because they add 1. A list starting
// with 4 gives Z-5 for a column, an empty one Z-0. Only the first entry is used, so a member that
// covers several columns, walls or piles is named after the first of them.
int FirstIndexOf(const CIntArray& list) { return list.GetSize() > 0 ? list[0] : -1; }

std::string RaftCompressLabel(const CCompressMember& c) {
  switch (c.m_nKind) {
    case kCompressColumn: return ReportFormat("Z-%d", FirstIndexOf(c.m_aColumn) + 1);
    case kCompressWall: return ReportFormat("W-%d", FirstIndexOf(c.m_aWall) + 1);
    case kCompressPile: return ReportFormat("ZH-%d", FirstIndexOf(c.m_aPile) + 1);
    // Any other kind gets an empty label: the row is still written, with a blank first column.
    default: return std::string();
  }
}

// Compares addresses, not contents: the raft passed in must be the very object the model's raft
// array points to. A copy with equal data would match no member and the table would come out
// empty.
bool OnThisRaft(const CBaseModel& model, const CCompressMember& c, const CRaft& raft) {
  const CBaseModel* m = &model;
  // The id is tested before it is used as an index. A negative id belongs to no raft, and the
  // limit of 9999 applies even if the raft array is longer.
  if (c.m_nBearId < 0 || c.m_nBearId > 9999) return false;
  // The size test has to come first, since && then skips the array access for an id past the end.
  // A null entry in the array simply fails to match, because the address of raft is never null.
  return c.m_nBearId < m->m_aRaft.GetSize() && m->m_aRaft[c.m_nBearId] == &raft;
}

// A member's row, and the line saying why when nothing was checked.
struct RaftCompressLine {
  std::string row, note;
};

// Turns the result the check left in the workspace into text. It must run after CalcuCompress for
// the same member and before the workspace is reset for the next one. The force, ratio, areas, βl
// and combination are read from w, while the concrete values come from the run's parameters.
RaftCompressLine RaftCompressRow(const RunContext& run, CCompressWorkspace& w, RaftCompressKind kind,
                                 const CCompressMember& c) {
  const int grade = run.para.nBetonLevel[kRaftConcreteSlot];
  const double strength = run.para.ConcreteStrength(kRaftConcreteSlot);  // EC2, ACI
  const std::string label = RaftCompressLabel(c);
  // The combination index counts from 0 and is printed from 1, so index 6 appears as ( 7).
  const std::string comb = ReportFormat("(%2d)", w.nGovComb + 1);
  const auto num = [](const char* fmt, double v) { return ReportFormat(fmt, v); };
  // Language is part of the kind, so a new English kind has to be added to this test as well as to
  // the switches here and in RaftCompressHeader. Left out of the switches, it would fall into
  // their default and get the Chinese code's columns.
  const bool en = kind == RaftCompressKind::kChineseEn || kind == RaftCompressKind::kEC2En || kind == RaftCompressKind::kACIEn;
  const char* failed = en ? "NO" : "不满足";
  const char* passed = en ? "OK" : "满足";
  // Decided once and used for the ratio, the verdict and the note, so the three can't disagree.
  // When it is true the ratio is never printed or compared: the row shows a dash, and the reason
  // goes into the note.
  const bool none = CompressNotRequired(w.dGovFl, w.dRatio);
  const std::string rs = none ? std::string("-") : num("%.2f", w.dRatio);
  const char* notRequired = en ? "Not required" : "不需验算";
  RaftCompressLine out;
  if (none) out.note = CompressNotRequiredNote(label, en);
  switch (kind) {
    case RaftCompressKind::kEC2:
    case RaftCompressKind::kEC2En: {
      const double fcd = CompressFcdEC2(run.para.EuroConcreteCoef, strength);
      // The loaded area dAl is printed under Ac0 and the distribution area dAb under Ac1. The pass
      // limit is 0.995 and not 1.0 so that the verdict agrees with the two decimals shown: 0.994
      // prints as 0.99 and fails, 0.996 prints as 1.00 and passes.
      out.row = ReportFormat("%-8s%-6s%-8s%-12s%-12s%-8s%-8s%-12s", label.c_str(), comb.c_str(),
                             num("%.1f", w.dGovFl).c_str(), num("%.0f", w.dAl).c_str(), num("%.0f", w.dAb).c_str(),
                             num("%.1f", fcd).c_str(), rs.c_str(),
                             none               ? notRequired
                             : w.dRatio < 0.995 ? failed
                                                : passed);
      break;
    }
    case RaftCompressKind::kACI:
    case RaftCompressKind::kACIEn:
      // Set after the check has finished, so it replaces whatever value the check left in the
      // workspace and affects only the printed fc' column.
      w.dFc = strength;
      out.row =
          ReportFormat("%-8s%6s%12s%12s%12s%8s%8s%12s", label.c_str(), comb.c_str(), num("%.1f", w.dGovFl).c_str(),
                       num("%.0f", w.dAl).c_str(), num("%.0f", w.dAb).c_str(), num("%.1f", w.dFc).c_str(), rs.c_str(),
                       none               ? notRequired
                       : w.dRatio < 0.995 ? failed
                                          : passed);
      break;
    // Both kinds of the Chinese codes. These rows need the grade itself, because fc and βc are
    // both looked up from it, and they give a verdict of three levels where EC2 and ACI have two.
    // The verdict can be longer than its width of 12, which shifts nothing because it is the last
    // column.
    default:
      w.dFc = GetConcreteFc(grade);
      w.dBetaC = CompressBetaC(grade);
      out.row = ReportFormat("%-8s%-6s%-8s%-8s%-8s%-8s%-12s%-12s%-8s%-12s", label.c_str(), comb.c_str(),
                             num("%.1f", w.dGovFl).c_str(), num("%.1f", w.dFc).c_str(), num("%.2f", w.dBetaC).c_str(),
                             num("%.2f", w.dBetaL).c_str(), num("%.0f", w.dAl).c_str(), num("%.0f", w.dAb).c_str(),
                             rs.c_str(), none ? notRequired : CompressVerdictText(w.dRatio, en));
  }
  return out;
}

// Each format here repeats the widths and alignment of the matching format in RaftCompressRow.
// Change the two together, or the titles no longer stand over their figures. ACI is the one layout
// whose columns after the first are right-aligned.
std::string RaftCompressHeader(RaftCompressKind kind) {
  switch (kind) {
    case RaftCompressKind::kEC2:
    case RaftCompressKind::kEC2En:
      return ReportFormat("%-8s%-6s%-8s%-12s%-12s%-8s%-8s%-12s", "Member", "Comb", "Nl", "Ac0", "Ac1", "fcd", "R/S",
                          kind == RaftCompressKind::kEC2En ? "Result" : "验算结果");
    case RaftCompressKind::kACI:
    case RaftCompressKind::kACIEn:
      // In English the areas by ACI 318M-14 22.8.3's symbols, those of its legend.
      return ReportFormat("%-8s%6s%12s%12s%12s%8s%8s%12s", "Member", "Comb", "Fl", kind == RaftCompressKind::kACIEn ? "A1" : "Al",
                          kind == RaftCompressKind::kACIEn ? "A2" : "Ab", "fc'", "R/S",
                          kind == RaftCompressKind::kACIEn ? "Result" : "验算结果");
    default:
      return ReportFormat("%-8s%-6s%-8s%-8s%-8s%-8s%-12s%-12s%-8s%-12s", "Member", "Comb", "Fl", "fc", "βc", "βl", "Al",
                          "Ab", "R/S", kind == RaftCompressKind::kChineseEn ? "Result" : "验算结果");
  }
}

// Prepares the shared geometry pools. Both table writers call it once before their first member,
// and CheckRaftCompressMember then only resets the pools between members.
void InitRaftCompressScratch() {
  InitOffsetPool();
  InitEdgeOffsetPool();
  InitSectionCutPool();
  InitVertexPool();
}

// The member's check from cleared buffers, then its row.
RaftCompressLine CheckRaftCompressMember(const RunContext& run, CCompressWorkspace& w, CCompressMember& c,
                                         RaftCompressKind kind) {
  // The workspace and the pools are shared by all members of a table, so everything is cleared
  // before each check. Without this, a member could pick up the governing force or the geometry of
  // the one before it.
  ResetCompressWorkspace(w);
  ResetOffsetPool();
  ResetEdgeOffsetPool();
  ResetSectionCutPool();
  ResetVertexPool();
  // The check returns nothing here; its result is read back from w by the next line. The kind
  // isn't passed to it, so the kind decides how a row is laid out and judged, not how the member
  // is calculated.
  c.CalcuCompress(CompressInput{run.model, run.combs, w});
  return RaftCompressRow(run, w, kind, c);
}

// With no rows nothing is written at all, not even the header, so a raft without compression
// members leaves no empty table. The notes follow after the last row, in row order, so that they
// don't break up the columns.
void WriteRaftCompressRows(FILE* f, RaftCompressKind kind, const std::vector<RaftCompressLine>& rows) {
  if (rows.empty()) return;
  WriteReportLine(f, RaftCompressHeader(kind));
  for (const RaftCompressLine& r : rows) WriteReportLine(f, r.row);
  for (const RaftCompressLine& r : rows)
    if (!r.note.empty()) WriteReportLine(f, "  " + r.note);
  std::fputs("\n", f);
}

// Collects all rows first and writes them in one go, since the header depends on whether any
// member stands on this raft and the notes have to follow the rows. The rows hold finished text,
// so they stay valid when the workspace is reset for the next member.
void RaftCompressTable(const RunContext& run, FILE* f, const CRaft& raft, RaftCompressKind kind) {
  CBaseModel* m = &run.model;
  if (m == nullptr || m->m_aCompressMember.GetSize() == 0) return;
  InitRaftCompressScratch();
  // One workspace serves the whole table and is released when the function returns.
  CompressWorkspaceOwner own;
  std::vector<RaftCompressLine> rows;
  for (CCompressMember* c : m->m_aCompressMember) {
    // Counted before the filter, so progress moves once for every entry in the model's list,
    // including null entries and members on other rafts. With 40 members, 10 of them on this raft,
    // it still makes 40 steps.
    CReportProgress::Step();
    if (c == nullptr || !OnThisRaft(run.model, *c, raft)) continue;
    rows.push_back(CheckRaftCompressMember(run, own.ws, *c, kind));
  }
  WriteRaftCompressRows(f, kind, rows);
}

}  // namespace

// The same table for a single member, with its own header, note and closing newline. The caller
// chooses the member: there is no test of which raft it stands on, and progress isn't advanced.
void WriteRaftCompressMemberTable(const RunContext& run, FILE* f, CCompressMember& member, RaftCompressKind kind) {
  if (f == nullptr) return;
  InitRaftCompressScratch();
  CompressWorkspaceOwner own;
  WriteRaftCompressRows(f, kind, {CheckRaftCompressMember(run, own.ws, member, kind)});
}

// βc by concrete grade: 1.0 below C50, 0.8 above C80 and a straight line between.
double CompressBetaC(int c) {
  if (c < 50) return 1.0;
  if (c > 80) return 0.8;
  // Two-point interpolation: the first term grows from 0 to 0.8 and the second falls from 1 to 0.
  // C50 gives 0 + 1 = 1.0, C65 gives 0.4 + 0.5 = 0.9 and C80 gives 0.8 + 0 = 0.8, so the line
  // meets both constants without a jump. The early returns are needed because the line runs on
  // past its ends: C40 would give about 1.07. Dividing by 30.0 keeps the integer grade from being
  // cut to a whole number.
  return (c - 50) * 0.8 / 30.0 - (c - 80) / 30.0;
}

// The member's label is repeated in the note because the notes stand below the table, away from
// their rows.
std::string CompressNotRequiredNote(const std::string& member, bool english) {
  return english ? ReportFormat("%s: no compression under any basic combination, Nl <= 0: not required", member.c_str())
                 : ReportFormat("%s: 各基本组合下均无局部压力，Nl≤0，不需验算", member.c_str());
}

// The legend's limits of 1.0 and 1.6, moved to where a ratio shown with two decimals rounds up to
// them. For example, 0.99 fails, 1.00 to 1.59 needs indirect reinforcement and 1.60 passes without
// it.
const char* CompressVerdictText(double ratio, bool english) {
  if (ratio < 0.995) return english ? "NO" : "不满足";
  // The double nearest to 1.595 lies just below it and prints as 1.59, so it must still count as
  // the middle band. Comparing with the next double above includes it; a plain ratio < 1.595 would
  // give the better verdict beside a printed 1.59.
  if (ratio < std::nextafter(1.595, 2.0)) return english ? "With indirect reinforcement" : "配间接钢筋";
  return english ? "Without indirect reinforcement" : "不配筋满足";
}

// The divisor is the partial factor γc = 1.5 named in the EC2 legend. With αcc = 0.85 and fck = 30
// MPa the result is 0.85 * 30 / 1.5 = 17.0 MPa; with αcc = 1.0 it is 20.0 MPa.
double CompressFcdEC2(double alphaCC, double fck) { return alphaCC * fck / 1.5; }

// The legend index and the table's kind are chosen separately in each pair of methods from here
// on. Nothing ties them together, so a change to one needs the same change in the other, or the
// legend would explain a different code from the one the table shows.
void CRaftTxt::WriteCompressLegend(FILE* f) { RaftCompressLines(f, kCompressLegends[0].zh); }

void CRaftTxt::WriteCompressTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftCompressTable(run, f, raft, RaftCompressKind::kChinese);
}

void CRaftTxtEU::WriteCompressLegend(FILE* f) { RaftCompressLines(f, kCompressLegends[1].zh); }

void CRaftTxtEU::WriteCompressTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftCompressTable(run, f, raft, RaftCompressKind::kEC2);
}

void CRaftTxtUS::WriteCompressLegend(FILE* f) { RaftCompressLines(f, kCompressLegends[2].zh); }

// The Chinese ACI table titles its force and areas Fl, Al and Ab; the English one prints the same
// areas under A1 and A2.
void CRaftTxtUS::WriteCompressTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftCompressTable(run, f, raft, RaftCompressKind::kACI);
}

void CRaftTxt_EN::WriteCompressLegend(FILE* f) { RaftCompressLines(f, kCompressLegends[0].en); }

// Same figures and widths as the Chinese table; the language changes the result title, the
// verdicts and the notes, but not the member labels.
void CRaftTxt_EN::WriteCompressTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftCompressTable(run, f, raft, RaftCompressKind::kChineseEn);
}

void CRaftTxtEU_EN::WriteCompressLegend(FILE* f) { RaftCompressLines(f, kCompressLegends[1].en); }

// Uses the same row layout and the same 0.995 limit as kEC2, so a change to the EC2 columns
// reaches both languages at once.
void CRaftTxtEU_EN::WriteCompressTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftCompressTable(run, f, raft, RaftCompressKind::kEC2En);
}

void CRaftTxtUS_EN::WriteCompressLegend(FILE* f) { RaftCompressLines(f, kCompressLegends[2].en); }

void CRaftTxtUS_EN::WriteCompressTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftCompressTable(run, f, raft, RaftCompressKind::kACIEn);
}
