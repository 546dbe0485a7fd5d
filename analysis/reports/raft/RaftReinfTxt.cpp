/*
 * Writes the reinforcement part of a raft report as text, in two kinds of output: boxed legends
 * that explain the row labels, and tables of values for rooms, column strips and wall strips. The
 * public functions are thin wrappers that pick a language and design code, then pass a wording or
 * a layout to one shared routine. All tables run through RaftReinfTables, which filters the
 * model's slab arrays down to one raft. Legends need only the file, while tables also read the
 * model from the run context.
 */
#include "reports/raft/RaftReinfTxt.h"

#include <string>

#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"
#include "model/RunContext.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"
#include "reports/raft/RaftSlabRows.h"

namespace {

// Labels, captions and widths of one table writer.
struct RaftReinfLayout {
  // The three heading formats each need exactly one %d, because RaftReinfHeading passes a single
  // int to them.
  const char* room;
  const char* column;
  const char* wall;
  int headWidth;
  int wallHeadWidth;
  std::string roomCaption;
  std::string columnCaption;
  std::string wallCaption;
  // The rule spans the label plus two value columns, e.g. 10 + 10 + 10 = 30, or 25 + 10 + 10 = 45
  // in the US layout. Change these widths together, or the rule no longer matches the rows.
  int ruleWidth;
  // Walls have one value column, so this is the label width plus wallValueWidth: 10 + 10 = 20, or
  // 10 + 22 = 32 in the EU English layout.
  int wallRuleWidth;
  int labelWidth;  // negative: left-aligned
  int valueWidth;
  int wallValueWidth;
};

// The initializer is positional, so its values must follow the field order of the struct. The
// static is built once, on the first call, and the returned reference stays valid afterwards.
const RaftReinfLayout& RaftReinfLayoutCN() {
  static const RaftReinfLayout l{"房间R-%d", "柱下板带Z-%d", "墙下板带W-%d", 17, 16, "X向       Y向", "X向       Y向", "法向",
                                 30, 20, 10, 10, 10};
  return l;
}
const RaftReinfLayout& RaftReinfLayoutEN() {
  static const RaftReinfLayout l{"Room R-%d", "Column Z-%d", "Wall W-%d", 17, 16, "  X         Y", "X       Y", "Normal",
                                 30, 20, 10, 10, 10};
  return l;
}
const RaftReinfLayout& RaftReinfLayoutEUEN() {
  // Differs from the plain English layout in the column caption and the wall part: the 16-wide
  // wall heading plus the 16 characters of "Normal Direction" fill the 32-wide rule.
  static const RaftReinfLayout l{"Room R-%d", "Column Z-%d", "Wall W-%d", 17, 16, "  X         Y", "  X         Y",
                                 "Normal Direction", 30, 32, 10, 10, 22};
  return l;
}
const RaftReinfLayout& RaftReinfLayoutUSEN() {
  // Captions are padded to the value width of 10, so a 25-wide heading puts X and Y over their
  // right-aligned values and ends at the rule width of 45.
  static const RaftReinfLayout l{"Room R-%d", "Sub-column strip Z-%d", "Under the wall W-%d", 25, 25,
                                 PadLeft("X", 10) + PadLeft("Y", 10), PadLeft("X", 10) + PadLeft("Y", 10),
                                 PadLeft("Normal", 10), 45, 35, -25, 10, 10};
  return l;
}

// Padding the label first keeps the captions in place whatever the number's length: "Room R-3" and
// "Room R-12" both fill 17 columns before the caption starts.
std::string RaftReinfHeading(const char* format, int number, int width, const std::string& caption) {
  return PadRight(ReportFormat(format, number), width) + caption;
}

// Prints rooms, then column strips, then wall strips. A raft with no matching entries produces no
// text at all, since headings are written per entry.
void RaftReinfTables(const CBaseModel& m, FILE* f, const CRaft& raft, const RaftReinfLayout& l) {
  if (f == nullptr) return;
  const int r = RaftSlabRaftIndex(m, raft);
  const std::string rule = BoxBorder(l.ruleWidth);
  for (int i = 0; i < m.m_aRoomSlab.GetSize(); ++i) {
    // Progress advances before the filter, so the number of steps depends on the array sizes and
    // not on how many entries belong to this raft.
    CReportProgress::Step();
    const CRoomSlab* room = m.m_aRoomSlab[i];
    if (room == nullptr || !RaftSlabOfRaft(room->nMainRaft, room->nSubRaft, r)) continue;
    // The index passed along is the position in the whole model array, counting entries skipped
    // for other rafts.
    WriteReportLine(f, RaftReinfHeading(l.room, RaftSlabNumber(room->nId, i), l.headWidth, l.roomCaption));
    WriteReportLine(f, rule);
    WriteSlabFaceRows(f, {room->pSect[0], room->pSect[1]}, false, l.labelWidth, l.valueWidth);
    WriteReportLine(f, rule);
    // Rooms are written twice, once per value of the face flag, with a rule between the two
    // blocks. Column and wall strips get only the first block.
    WriteSlabFaceRows(f, {room->pSect[0], room->pSect[1]}, true, l.labelWidth, l.valueWidth);
    std::fputs("\n", f);
  }
  for (int i = 0; i < m.m_aColumnSlab.GetSize(); ++i) {
    CReportProgress::Step();
    const CColumnSlab* c = m.m_aColumnSlab[i];
    if (c == nullptr || !RaftSlabOfRaft(c->nMainRaft, c->nSubRaft, r)) continue;
    WriteReportLine(f, RaftReinfHeading(l.column, RaftStripNumber(c->nColumn, c->nId, i), l.headWidth, l.columnCaption));
    WriteReportLine(f, rule);
    WriteSlabFaceRows(f, {c->pSect[0], c->pSect[1]}, false, l.labelWidth, l.valueWidth);
    std::fputs("\n", f);
  }
  for (int i = 0; i < m.m_aWallSlab.GetSize(); ++i) {
    CReportProgress::Step();
    const CWallSlab* w = m.m_aWallSlab[i];
    if (w == nullptr || !RaftSlabOfRaft(w->nMainRaft, w->nSubRaft, r)) continue;
    WriteReportLine(f, RaftReinfHeading(l.wall, RaftStripNumber(w->nWall, w->nId, i), l.wallHeadWidth, l.wallCaption));
    WriteReportLine(f, BoxBorder(l.wallRuleWidth));
    // A wall strip has a single section, so the list holds one element and the wall widths replace
    // the two-column ones.
    WriteSlabFaceRows(f, {w->pSect}, false, l.labelWidth, l.wallValueWidth);
    std::fputs("\n", f);
  }
}

void RaftReinfLegendEN(FILE* f, int width) {
  // The width also selects the wording: any value other than kReportBoxWidth gives the longer ACI
  // text. Should the two widths ever become equal, the US legend would switch to the short text.
  const bool aci = width != kReportBoxWidth;
  WriteReportLine(f, BoxBorder(width));
  if (aci) {
    WriteReportLine(f, BoxLine("The following is the design information of the reinforcement for each linear meter of", width));
    WriteReportLine(f, BoxLine("the raft by the room and the strip.", width));
    for (const char* l : {"+M:       Design value of positive bending moment per meter(kN.m/m)",
                          "-M:       Design value of negative bending moment per meter(kN.m/m)",
                          "LoadComb: The basic combination number corresponding to the designed bending moment",
                          "Btm Asd:  The amount of reinforcement per square meter of the bottom of the board(mm*mm)",
                          "Top Asu:  The amount of reinforcement per square meter of the top of the board(mm*mm)",
                          "%_Steel:  Reinforcement ratio As/(b*h) on the gross thickness h, in %",
                          "Rs,max:   Maximum reinforcement ratio, take 4%"})
      WriteReportLine(f, BoxLine(l, width));
  } else {
    for (const char* l : {"The following information on the design of the reinforcement of raft is output",
                          "+M:       Positive moment design value by meter(kN.m/m)",
                          "-M:       Negative moment design value by meter(kN.m/m)", "LoadComb: Load Combination No.",
                          "Btm Asd:  Bottom reinforcement by meter(mm*mm)", "Top Asu:  Top reinforcement by meter(mm*mm)",
                          "%_Steel:  Reinforcement ratio", "Rs,max:   Maximum reinforcement ratio is equal to 4%"})
      WriteReportLine(f, BoxLine(l, width));
  }
  WriteReportLine(f, BoxBorder(width));
  std::fputs("\n", f);
}

}  // namespace

namespace {

// The ratio line is a parameter because it is the only one that differs between the callers. On
// the gross-section basis, As = 1000 mm2 with b = 1000 and h = 500 gives 0.2 %.
void RaftReinfLegendCN(FILE* f, const char* ratio) {
  WriteLegendBox(f, {"以下按房间和板带输出筏板每延米的配筋设计信息", "+M:       每延米正弯矩设计值(kN.m/m)",
                     "-M:       每延米负弯矩设计值(kN.m/m)", "LoadComb: 设计弯矩对应的基本组合号",
                     "Btm Asd:  板底每延米的配筋量(mm*mm)", "Top Asu:  板顶每延米的配筋量(mm*mm)", ratio,
                     "Rs,max:   最大配筋率，取4%"});
}

}  // namespace

// Keeps its own list because the minimum steel rule adds two lines; the second is indented by ten
// blanks to sit under the text after "As,min:". For fctm = 2.6 and fyk = 500 the first term is
// 0.00135, just above the 0.0013 floor.
void WriteRaftReinfLegendEU(FILE* f) {
  WriteLegendBox(f, {"以下按房间和板带输出筏板每延米的配筋设计信息", "+M:       每延米正弯矩设计值(kN.m/m)",
                     "-M:       每延米负弯矩设计值(kN.m/m)", "LoadComb: 设计弯矩对应的基本组合号",
                     "Btm Asd:  板底每延米的配筋量(mm*mm)", "Top Asu:  板顶每延米的配筋量(mm*mm)",
                     "%_Steel:  配筋率",
                     "As,min:   EN 1992-1-1 第9.3.1.1、9.2.1.1条 max(0.26*fctm/fyk,0.0013)*b*d，",
                     "          且不小于参数的最小配筋率*b*h", "Rs,max:   最大配筋率，取4%"});
}

namespace {

}  // namespace

void WriteRaftReinfLegend(FILE* f) { RaftReinfLegendCN(f, "%_Steel:  配筋率"); }

// Under ACI 318M-14 the ratios stand on the gross area (the basis of its minimum steel, 8.6.1.1).
void WriteRaftReinfLegendUS(FILE* f) { RaftReinfLegendCN(f, "%_Steel:  配筋率As/(b*h)(%)，h为板的全厚"); }

void WriteRaftRoomStripTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftReinfTables(run.model, f, raft, RaftReinfLayoutCN());
}
// Uses the same layout as the plain Chinese table, so both give identical output for the same
// raft.
void WriteRaftRoomStripTableEU(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftReinfTables(run.model, f, raft, RaftReinfLayoutCN());
}

void WriteRaftReinfLegend_EN(FILE* f) { RaftReinfLegendEN(f, kReportBoxWidth); }
void WriteRaftRoomStripTable_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftReinfTables(run.model, f, raft, RaftReinfLayoutEN());
}

void WriteRaftReinfLegendEU_EN(FILE* f) {
  // The EC2 rule lines stand inside the box one blank further in, without a closing border.
  std::string rule = BoxBorder();
  std::fprintf(f, "  %s\n", rule.c_str());
  // These lines only describe the formulas; nothing is computed here. For K = 0.1 the lever arm is
  // about 0.90d, while below K of roughly 0.054 the 0.95d limit governs.
  for (const char* l : {" *  Code: According to EU code EC2 9.2.1.1(1)", " *  K=Med/(B*d^2*fck)",
                        " *  Z = d*(0.5+sqrt(0.25-K/1.134))<=0.95d", " *  As = Med/(0.87*fyk*Z)",
                        " *  ρmin : min reinforcement ratio(= max(0.078*fck^(2/3)/fyk,0.0013))",
                        " *  MEd   : moment design value by meter(kN.m/m)", " *  B     : Width(1 m)",
                        " *  d     : Effective height(mm)",
                        " *  fck   : Characteristic compressive cylinder strength of concrete(N/mm2)",
                        " *  fyk   : stand strength of reinforcement(N/mm2)"})
    std::fprintf(f, " %s\n", l);
  // The general legend follows directly, and its top border closes off the rule lines above.
  RaftReinfLegendEN(f, kReportBoxWidth);
}

void WriteRaftRoomStripTableEU_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftReinfTables(run.model, f, raft, RaftReinfLayoutEUEN());
}

// The width of 93 selects the ACI wording and leaves room for its longest line, which has 88
// characters.
void WriteRaftReinfLegendUS_EN(FILE* f) { RaftReinfLegendEN(f, 93); }
void WriteRaftRoomStripTableUS_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftReinfTables(run.model, f, raft, RaftReinfLayoutUSEN());
}
