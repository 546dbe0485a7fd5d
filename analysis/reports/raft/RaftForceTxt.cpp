/*
 * Prints the design forces of one raft as fixed-width text, with a legend writer and a table
 * writer for each of three sets of texts. The table writers share one routine and differ only in
 * the layout of labels they pass to it. That routine finds the raft's index once, walks the
 * model's rooms, column strips and wall strips in turn, drops those of other rafts, and asks each
 * remaining item for its moments and shears in each basic combination. Nothing is kept between
 * calls: each row goes to the file as soon as it is computed.
 */
#include "reports/raft/RaftForceTxt.h"

#include <string>

#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"
#include "reports/raft/RaftSlabRows.h"
#include "fea/CFsbModel.h"
#include "model/StripPlateServices.h"

namespace {

// Labels and head lines of one language.
struct RaftForceLayout {
  // The three labels are printf formats, and RaftForceBlockHead passes a single int to them, so
  // each must hold exactly one %d.
  const char* room;
  const char* column;
  const char* wall;
  // Head lines are printed as they stand, so their spacing has to follow the cells of
  // RaftForceRow: 6 characters for the combination, then 10 for each value.
  const char* roomHead;
  const char* columnHead;
  const char* wallHead;
};

// The initialisers are positional: three labels, then three head lines, in the order room, column,
// wall. A field added to the struct has to be added at the same place in all three layouts.
const RaftForceLayout kRaftForceCN{"房间R-%d", "柱下板带Z-%d", "墙下板带W-%d",
                                   "组合号        Mx        My        Qx        Qx",
                                   "组合号        Mx        My        Qx        Qy", "组合号        Mn         Q"};
const RaftForceLayout kRaftForceEN{"Room R-%d", "Column Z-%d", "Wall W-%d", "Comb          Mx        My        Qx        Qx",
                                   "Comb          Mx        My        Qx        Qy", "Comb          Mn         Q"};
const RaftForceLayout kRaftForceUS{"Room R-%d", "Sub-column strip Z-%d", "Under the wall W-%d",
                                   "Comb          Mx        My        Qx        Qx",
                                   "Comb        Mx        My        Qx        Qy", "Comb        Mn         Q"};

// Combination indices count from 0 and are printed from 1, so index 0 gives "(  1)", five
// characters padded to six. Values get one decimal, right-aligned in 10, so 12.34 becomes six
// spaces and "12.3".
void RaftForceRow(FILE* f, int comb, std::initializer_list<double> values) {
  std::string line = PadRight(ReportFormat("(%3d)", comb + 1), 6);
  for (double v : values) line += PadLeft(ReportFormat("%.1f", v), 10);
  WriteReportLine(f, line);
}

// The rule width must match the rows below it: four values take 6 + 4 * 10 = 46, and the two
// values of a wall strip take 6 + 2 * 10 = 26.
void RaftForceBlockHead(FILE* f, const char* label, int number, int rule, const char* head) {
  WriteReportLine(f, ReportFormat(label, number));
  WriteReportLine(f, BoxBorder(rule));
  WriteReportLine(f, head);
}

// A null file ends the call before the model is read. Blocks follow the order of the model's
// arrays, and an empty list of combinations would still leave the heads, without rows.
void RaftForceTables(const RunContext& run, FILE* f, const CRaft& raft, const RaftForceLayout& l) {
  if (f == nullptr) return;
  const CBaseModel& m = run.model;
  const CArray<int, int>& combs = run.combs.BasicCombs;
  const StripModels strips{run.model, run.fsb, run.stripPlates};
  const int r = RaftSlabRaftIndex(m, raft);
  for (int i = 0; i < m.m_aRoomSlab.GetSize(); ++i) {
    // The step is counted before the filter, so progress advances once per array entry, including
    // null ones and those of other rafts.
    CReportProgress::Step();
    const CRoomSlab* room = m.m_aRoomSlab[i];
    if (room == nullptr || !RaftSlabOfRaft(room->nMainRaft, room->nSubRaft, r)) continue;
    RaftForceBlockHead(f, l.room, RaftSlabNumber(room->nId, i), 46, l.roomHead);
    // Rooms get two passes over the combinations, first with the maximum moments, then with the
    // minimum ones. Three combinations therefore give six rows, and each combination number
    // appears twice in the block.
    for (bool positive : {true, false}) {
      for (int k = 0; k < combs.GetSize(); ++k) {
        double mx = 0, my = 0, qx = 0, qy = 0;
        if (positive)
          room->GetMaxMoment(strips, mx, my, combs[k], 1);
        else
          room->GetMinMoment(strips, mx, my, combs[k], 1);
        // The shear does not depend on the pass, so both rows of a combination show the same pair
        // of shears beside different moments.
        room->GetMaxShear(strips, qx, qy, combs[k], 1);
        RaftForceRow(f, combs[k], {mx, my, qx, qy});
      }
    }
    std::fputc('\n', f);
  }
  for (int i = 0; i < m.m_aColumnSlab.GetSize(); ++i) {
    CReportProgress::Step();
    const CColumnSlab* c = m.m_aColumnSlab[i];
    if (c == nullptr || !RaftSlabOfRaft(c->nMainRaft, c->nSubRaft, r)) continue;
    RaftForceBlockHead(f, l.column, RaftStripNumber(c->nColumn, c->nId, i), 46, l.columnHead);
    for (int k = 0; k < combs.GetSize(); ++k) {
      double mx = 0, my = 0, qx = 0, qy = 0;
      // Column strips report only the maximum moments, so there is one row per combination, unlike
      // the rooms.
      c->GetMaxMoment(strips, mx, my, combs[k], 1);
      c->GetMaxShear(strips, qx, qy, combs[k], 1);
      RaftForceRow(f, combs[k], {mx, my, qx, qy});
    }
    std::fputc('\n', f);
  }
  for (int i = 0; i < m.m_aWallSlab.GetSize(); ++i) {
    CReportProgress::Step();
    const CWallSlab* w = m.m_aWallSlab[i];
    if (w == nullptr || !RaftSlabOfRaft(w->nMainRaft, w->nSubRaft, r)) continue;
    RaftForceBlockHead(f, l.wall, RaftStripNumber(w->nWall, w->nId, i), 26, l.wallHead);
    for (int k = 0; k < combs.GetSize(); ++k) {
      // A wall strip has one direction, hence a single moment and a single shear. Both start from
      // zero for each combination, so no value carries over from the row before.
      double mn = 0, q = 0;
      w->GetMaxMoment(strips, mn, combs[k], 1);
      w->GetMaxShear(strips, q, combs[k], 1);
      RaftForceRow(f, combs[k], {mn, q});
    }
    std::fputc('\n', f);
  }
}

}  // namespace

// The legend fixes how the table is read: moments with tension at the raft's bottom are positive,
// and Mx, which acts about Y, governs the bars along X. It must change together with any change of
// sign or axis in the forces.
void WriteRaftForceLegend(FILE* f) {
  WriteLegendBox(f, {"以下按房间和板带输出筏板各基本组合下的内力", "M :   单位宽度板带的弯矩设计值(kN.m/m)，板底受拉为正",
                     "Q :   单位宽度板带的剪力设计值(kN/m)，向上为正", "说明: Mx是指绕Y向的弯矩，用于计算沿X向的配筋量Asx",
                     "      My是指绕X向的弯矩，用于计算沿Y向的配筋量Asy", "      Qx是指沿Y向分布的剪力，向上为正",
                     "      Qy是指沿X向分布的剪力，向上为正"});
}

void WriteRaftForceLegend_EN(FILE* f) {
  WriteLegendBox(f,
                 {"Following the output of the room and board the basic combination of the raft under the internal force",
                  "M :   Bending moment(kN.m/m)", "Q :   Shear force(kN/m)",
                  "Note: Mx is bending moment around Y direction. It is calculating the reinforcement in X direction.",
                  "      My is bending moment around X direction. It is calculating the reinforcement in Y direction.",
                  "      Qx is shear force in X direction.", "      Qy is shear force in Y direction."},
                 106);
}

void WriteRaftForceLegendUS_EN(FILE* f) {
  WriteLegendBox(f,
                 {"The following is the internal force of the raft in each basic combination, output by room and strip",
                  "M :   Design value of bending moment per unit width strip(kN.m/m)",
                  "Q :   Design value of shear force per unit width strip(kN/m)",
                  "Note: Mx refers to the bending moment around the Y direction and is used to calculate the amount of",
                  "reinforcement along the X direction.",
                  "      My is the bending moment around the X direction and is used to calculate the amount of",
                  "      reinforcement in the Y direction.", "      Qx refers to the shear force distributed along the Y direction",
                  "      Qy refers to the shear force distributed along the X direction."},
                 104);
}

void WriteRaftForceTable(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftForceTables(run, f, raft, kRaftForceCN);
}
void WriteRaftForceTable_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftForceTables(run, f, raft, kRaftForceEN);
}
void WriteRaftForceTableUS_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftForceTables(run, f, raft, kRaftForceUS);
}
