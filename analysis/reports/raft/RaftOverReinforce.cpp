/*
 * Lists the column strips, wall strips and rooms of one raft in which SlabFaceOver reports at
 * least one face over the limit, with the design rows of those items. Both public list writers
 * hand only the model to one shared routine, and a flag picks Chinese or English texts. The
 * routine filters by raft first, then by face, and writes a heading, a rule and the face rows for
 * what is left. The legends are separate calls and depend on no raft.
 */
#include "reports/raft/RaftOverReinforce.h"

#include <string>
#include <vector>

#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"
#include "model/RunContext.h"
#include "common/ReportText.h"
#include "reports/raft/RaftSlabRows.h"

namespace {

// No head is written before an item has passed both filters, which is why a raft with nothing to
// report adds no text at all.
void RaftOverReinforceList(const CBaseModel& m, FILE* f, const CRaft& raft, bool en) {
  if (f == nullptr) return;
  const int r = RaftSlabRaftIndex(m, raft);
  // Built once because each block with an X and a Y column uses it, twice for a room. Wall strips
  // have one column and take a shorter rule of 20.
  const std::string rule30 = BoxBorder(30);
  for (int i = 0; i < m.m_aColumnSlab.GetSize(); ++i) {
    const CColumnSlab* c = m.m_aColumnSlab[i];
    if (c == nullptr || !RaftSlabOfRaft(c->nMainRaft, c->nSubRaft, r)) continue;
    // One direction over the limit is enough to print the strip, and then both X and Y are shown.
    // Only the face selected by false is tested for strips, and the same flag goes to
    // WriteSlabFaceRows, so test and output must be changed together.
    if (!SlabFaceOver(c->pSect[0], false) && !SlabFaceOver(c->pSect[1], false)) continue;
    WriteReportLine(f, PadRight(ReportFormat(en ? "Column Z-%d" : "柱下板带Z-%d", RaftStripNumber(c->nColumn, c->nId, i)), 17) + (en ? "X       Y" : "X向       Y向"));
    WriteReportLine(f, rule30);
    WriteSlabFaceRows(f, {c->pSect[0], c->pSect[1]}, false);
    std::fputc('\n', f);
  }
  for (int i = 0; i < m.m_aWallSlab.GetSize(); ++i) {
    const CWallSlab* w = m.m_aWallSlab[i];
    // The order of the operands matters: the null test has to come before the fields of w are
    // read. A wall strip has one section pointer, for the normal direction, rather than a pair.
    if (w == nullptr || !RaftSlabOfRaft(w->nMainRaft, w->nSubRaft, r) || !SlabFaceOver(w->pSect, false)) continue;
    WriteReportLine(f, PadRight(ReportFormat(en ? "Wall W-%d" : "墙下板带W-%d", RaftStripNumber(w->nWall, w->nId, i)), 16) + (en ? "Normal" : "法向"));
    WriteReportLine(f, BoxBorder(20));
    WriteSlabFaceRows(f, {w->pSect}, false);
    std::fputc('\n', f);
  }
  for (int i = 0; i < m.m_aRoomSlab.GetSize(); ++i) {
    const CRoomSlab* room = m.m_aRoomSlab[i];
    if (room == nullptr || !RaftSlabOfRaft(room->nMainRaft, room->nSubRaft, r)) continue;
    const CSlabSect* x = room->pSect[0];
    const CSlabSect* y = room->pSect[1];
    // A room is skipped only if all four cases, two directions by two faces, are within the limit.
    // If just one is over, both faces are still printed below, separated by a second rule.
    if (!SlabFaceOver(x, true) && !SlabFaceOver(x, false) && !SlabFaceOver(y, true) && !SlabFaceOver(y, false)) continue;
    WriteReportLine(f, PadRight(ReportFormat(en ? "Room R-%d" : "房间R-%d", i + 1), 17) + (en ? "X       Y" : "X向       Y向"));
    WriteReportLine(f, rule30);
    WriteSlabFaceRows(f, {x, y}, false);
    WriteReportLine(f, rule30);
    WriteSlabFaceRows(f, {x, y}, true);
    std::fputc('\n', f);
  }
}

}  // namespace

// The 4% is only text here. Which items are listed is decided by SlabFaceOver, so a change of the
// limit has to reach both legends as well as that test.
void WriteRaftOverReinforceLegend(FILE* file) {
  WriteLegendBox(file, {"以下按柱下板带、墙下板带和房间输出板面或板顶配筋率超过4%的部位", "+M:       每延米正弯矩设计值(kN.m/m)",
                        "-M:       每延米负弯矩设计值(kN.m/m)", "LoadComb: 设计弯矩对应的基本组合号",
                        "Btm Asd:  板底每延米的配筋量(mm*mm)", "Top Asu:  板顶每延米的配筋量(mm*mm)", "%_Steel:  配筋率",
                        "Rs,max:   最大配筋率，取4%"});
}

void WriteRaftOverReinforceLegend_EN(FILE* file) {
  WriteLegendBox(file, {"Reinforcement ratio over 4%", "+M:       Positive moment design value by meter (kN.m/m)",
                        "-M:       Negative moment design value by meter(kN.m/m)", "LoadComb: Load Combination No.",
                        "Btm Asd:  Bottom reinforcement by meter(mm*mm)", "Top Asu:  Top reinforcement by meter(mm*mm)",
                        "%_Steel:  Reinforcement ratio", "Rs,max:   Maximum reinforcement ratio is equal to 4%."});
}

void WriteRaftOverReinforceList(const RunContext& run, FILE* file, const CRaft& raft) {
  RaftOverReinforceList(run.model, file, raft, false);
}
void WriteRaftOverReinforceList_EN(const RunContext& run, FILE* file, const CRaft& raft) {
  RaftOverReinforceList(run.model, file, raft, true);
}
