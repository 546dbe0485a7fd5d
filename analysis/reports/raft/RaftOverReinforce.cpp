#include "reports/raft/RaftOverReinforce.h"

#include <string>
#include <vector>

#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"
#include "reports/ReportText.h"

namespace {

// A face exceeds the limit when its larger ratio, widened to double, is above 0.04.
bool SlabFaceOver(const CSlabSect* s, bool top) {
  return s != nullptr && static_cast<double>(top ? s->GetRsu() : s->GetRsd()) > 0.04;
}

int RaftIndexOf(const CRaft& raft) {
  const CRaftArray& rafts = g_pCurModel->m_aRaft;
  for (int i = 0; i < rafts.GetSize(); ++i)
    if (rafts[i] == &raft) return i;
  return -1;
}

bool SlabOfRaft(int mainRaft, int subRaft, int raft) { return raft >= 0 && (mainRaft == raft || subRaft == raft); }

// Five rows of one face over the listed sections (null sections print zeros).
void SlabFaceRows(FILE* f, const std::vector<const CSlabSect*>& sects, bool top) {
  const auto row = [&](const char* label, auto value) {
    std::string line = PadLeft(label, 10);
    for (const CSlabSect* s : sects) line += PadLeft(value(s), 10);
    WriteReportLine(f, line);
  };
  static const CSlabSect empty;
  const auto at = [](const CSlabSect* s) -> const CSlabSect& { return s != nullptr ? *s : empty; };
  row(top ? "-M(kN-m)" : "+M(kN-m)", [&](const CSlabSect* s) { return ReportFormat("%.1f", top ? at(s).GetM_up() : at(s).GetM_dn()); });
  row("LoadComb", [&](const CSlabSect* s) { return ReportFormat("(%3d)", (top ? at(s).nCombU : at(s).nCombD) + 1); });
  row(top ? "Top Asu" : "Btm Asd", [&](const CSlabSect* s) { return ReportFormat("%.1f", top ? at(s).GetAsu() : at(s).GetAsd()); });
  row("%_Steel", [&](const CSlabSect* s) {
    const float percent = (top ? at(s).GetRsu() : at(s).GetRsd()) * 100.0f;
    return ReportFormat("%.2f", static_cast<double>(percent));
  });
  row("Rs>Rs,max", [&](const CSlabSect* s) { return std::string(SlabFaceOver(s, top) ? "Yes" : "No"); });
}

void RaftOverReinforceList(FILE* f, const CRaft& raft, bool en) {
  if (f == nullptr || g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  const int r = RaftIndexOf(raft);
  const std::string rule30 = BoxBorder(30);
  for (int i = 0; i < m.m_aColumnSlab.GetSize(); ++i) {
    const CColumnSlab* c = m.m_aColumnSlab[i];
    if (c == nullptr || !SlabOfRaft(c->nMainRaft, c->nSubRaft, r)) continue;
    if (!SlabFaceOver(c->pSect[0], false) && !SlabFaceOver(c->pSect[1], false)) continue;
    WriteReportLine(f, PadRight(ReportFormat(en ? "Column Z-%d" : "柱下板带Z-%d", i + 1), 17) + (en ? "X       Y" : "X向       Y向"));
    WriteReportLine(f, rule30);
    SlabFaceRows(f, {c->pSect[0], c->pSect[1]}, false);
    std::fputc('\n', f);
  }
  for (int i = 0; i < m.m_aWallSlab.GetSize(); ++i) {
    const CWallSlab* w = m.m_aWallSlab[i];
    if (w == nullptr || !SlabOfRaft(w->nMainRaft, w->nSubRaft, r) || !SlabFaceOver(w->pSect, false)) continue;
    WriteReportLine(f, PadRight(ReportFormat(en ? "Wall W-%d" : "墙下板带W-%d", i + 1), 16) + (en ? "Normal" : "法向"));
    WriteReportLine(f, BoxBorder(20));
    SlabFaceRows(f, {w->pSect}, false);
    std::fputc('\n', f);
  }
  for (int i = 0; i < m.m_aRoomSlab.GetSize(); ++i) {
    const CRoomSlab* room = m.m_aRoomSlab[i];
    if (room == nullptr || !SlabOfRaft(room->nMainRaft, room->nSubRaft, r)) continue;
    const CSlabSect* x = room->pSect[0];
    const CSlabSect* y = room->pSect[1];
    if (!SlabFaceOver(x, true) && !SlabFaceOver(x, false) && !SlabFaceOver(y, true) && !SlabFaceOver(y, false)) continue;
    WriteReportLine(f, PadRight(ReportFormat(en ? "Room R-%d" : "房间R-%d", i + 1), 17) + (en ? "X       Y" : "X向       Y向"));
    WriteReportLine(f, rule30);
    SlabFaceRows(f, {x, y}, false);
    WriteReportLine(f, rule30);
    SlabFaceRows(f, {x, y}, true);
    std::fputc('\n', f);
  }
}

}  // namespace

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

void WriteRaftOverReinforceList(FILE* file, const CRaft& raft) { RaftOverReinforceList(file, raft, false); }
void WriteRaftOverReinforceList_EN(FILE* file, const CRaft& raft) { RaftOverReinforceList(file, raft, true); }
