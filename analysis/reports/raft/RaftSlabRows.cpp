/*
 * Gives the reports one set of rules for numbering rooms and strips, matching them to a raft and
 * printing one face of their sections. A caller turns the raft into its list index first, then
 * tests the raft numbers of each room or strip against it. The row writer takes its verdict from
 * the shared limit test, so table and test agree.
 */
#include "reports/raft/RaftSlabRows.h"

#include <string>

#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"
#include "common/ReportText.h"

bool SlabFaceOver(const CSlabSect* s, bool top) {
  // A float 0.04 widens to about 0.0399999991, so a ratio exactly at the limit is not over.
  return s != nullptr && static_cast<double>(top ? s->GetRsu() : s->GetRsd()) > 0.04;
}

int RaftSlabRaftIndex(const CBaseModel& model, const CRaft& raft) {
  const CRaftArray& rafts = model.m_aRaft;
  for (int i = 0; i < rafts.GetSize(); ++i)
    if (rafts[i] == &raft) return i;
  return -1;
}

int RaftSlabNumber(int id, int index) { return (id >= 0 ? id : index) + 1; }

int RaftStripNumber(int member, int id, int index) { return member >= 0 ? member + 1 : RaftSlabNumber(id, index); }

// A raft missing from the list has index -1; without the first test it could match a raft number
// of -1.
bool RaftSlabOfRaft(int mainRaft, int subRaft, int raft) { return raft >= 0 && (mainRaft == raft || subRaft == raft); }

void WriteSlabFaceRows(FILE* f, std::initializer_list<const CSlabSect*> sects, bool top, int labelWidth,
                       int valueWidth) {
  static const CSlabSect empty;
  const auto at = [](const CSlabSect* s) -> const CSlabSect& { return s != nullptr ? *s : empty; };
  const auto row = [&](const char* label, auto value) {
    std::string line = labelWidth < 0 ? PadRight(label, -labelWidth) : PadLeft(label, labelWidth);
    for (const CSlabSect* s : sects) line += PadLeft(value(at(s)), valueWidth);
    WriteReportLine(f, line);
  };
  row(top ? "-M(kN-m)" : "+M(kN-m)", [&](const CSlabSect& s) { return ReportFormat("%.1f", top ? s.GetM_up() : s.GetM_dn()); });
  row("LoadComb", [&](const CSlabSect& s) { return ReportFormat("(%3d)", (top ? s.nCombU : s.nCombD) + 1); });
  row(top ? "Top Asu" : "Btm Asd", [&](const CSlabSect& s) { return ReportFormat("%.1f", top ? s.GetAsu() : s.GetAsd()); });
  row("%_Steel", [&](const CSlabSect& s) {
    const float percent = (top ? s.GetRsu() : s.GetRsd()) * 100.0f;
    return ReportFormat("%.2f", static_cast<double>(percent));
  });
  row("Rs>Rs,max", [&](const CSlabSect& s) { return std::string(SlabFaceOver(&s, top) ? "Yes" : "No"); });
}
