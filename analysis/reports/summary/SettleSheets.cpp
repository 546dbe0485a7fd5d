/*
 * Writes the settlement report of one foundation member picked from the model, as a Chinese or an
 * English text file, and shows it. Each public function supplies a file name pattern, a boxed
 * title, a flag for the time line and a lambda that prints the member's legend and rows;
 * SettleSheet does the rest in a fixed order. The member's place in its model array gives the
 * number in the file name, so the object passed in must be the very one the array points to. No
 * state is kept between calls.
 */
#include "reports/summary/SettleSheets.h"

#include <string>

#include "members/dais/CDais.h"
#include "reports/dais/DaisReportTxt.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "reports/duji/DujiReportTxt.h"
#include "reports/diliang/CDiliangTxt.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "model/ReportTime.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/raft/RaftSettleTxt.h"

namespace {

// Index of a member in its model array, -1 when absent.
template <class Array, class T>
int SettleSheetIndex(const Array& members, const T* member) {
  // Compares addresses, not contents: an equal copy of a member gives -1, and SettleSheet then
  // writes nothing.
  for (int i = 0; i < members.GetSize(); ++i)
    if (members[i] == member) return i;
  return -1;
}

// Body is a template parameter so that capturing lambdas can be passed directly. Their captures by
// reference hold because body is called before SettleSheet returns and is not stored.
template <class Body>
void SettleSheet(const wchar_t* nameFormat, int index, const char* title, bool timeLine, Body body) {
  // A member outside the array has no number for the file name, so the sheet is dropped before any
  // file is opened.
  if (index < 0) return;
  CString name;
  // nameFormat must hold exactly one %d. The index counts from 0 and the name from 1: the raft at
  // index 2 gives "QEL-F沉降(筏板3).out".
  name.Format(nameFormat, index + 1);
  CReportFile file;
  if (!file.Open(name)) return;
  WriteHeaderBox(file, title);
  std::fputc('\n', file);
  if (timeLine) WriteReportTimeCN(file);
  // body writes to the stream that already holds the header, so its text follows it. It must leave
  // the stream open, as CloseAndShow still needs it.
  body(static_cast<FILE*>(file));
  file.CloseAndShow();
}

}  // namespace

// The raft sheets have two parts, settlement and then rebound, each with its legend ahead of its
// rows.
void WriteRaftSettleSheet(const RunContext& run, const CRaft& raft) {
  SettleSheet(L"QEL-F沉降(筏板%d).out", SettleSheetIndex(run.model.m_aRaft, &raft),
              "*                              筏板沉降计算结果                                  *", true, [&](FILE* f) {
                WriteRaftSettleLegend(run, f);
                WriteRaftSettleSection(run, f, raft);
                WriteRaftReboundLegend(f);
                WriteRaftReboundSection(run, f, raft);
              });
}

// Same order as the Chinese sheet; a change of the parts there has to be repeated here to keep the
// two languages in step.
void WriteRaftSettleSheet_EN(const RunContext& run, const CRaft& raft) {
  SettleSheet(L"QEL-F Settlement(Raft%d).out", SettleSheetIndex(run.model.m_aRaft, &raft),
              "*                              Result of Raft Settlement                         *", true, [&](FILE* f) {
                WriteRaftSettleLegend_EN(run, f);
                WriteRaftSettleSection_EN(run, f, raft);
                WriteRaftReboundLegend_EN(f);
                WriteRaftReboundSection_EN(run, f, raft);
              });
}

void WriteDiliangSettleSheet(const RunContext& run, CDiliang& beam) {
  SettleSheet(L"QEL-F沉降(地基梁%d).out", SettleSheetIndex(run.model.m_aDiliang, &beam),
              "*                              地基梁沉降计算结果                                *", true, [&](FILE* f) {
                CDiliangTxt txt;
                txt.WriteDiliangSettleLegend(f);
                txt.WriteDiliangSettleSection(run, f, beam);
              });
}

void WriteDiliangSettleSheet_EN(const RunContext& run, CDiliang& beam) {
  SettleSheet(L"QEL-F Settlememnt(Base Beam%d).out", SettleSheetIndex(run.model.m_aDiliang, &beam),
              "*                              Result of Base Beam Settlement                    *", true, [&](FILE* f) {
                CDiliangTxt_EN txt;
                txt.WriteDiliangSettleLegend_EN(f);
                txt.WriteDiliangSettleSection_EN(run, f, beam);
              });
}

// Strip sheets carry no time line. The section writer is the one the full strip report uses: it
// runs the settlement calculation itself before printing, and prints a single notice when the run
// has no soil data.
void WriteTiaojiSettleSheet(const RunContext& run, const CTiaoji& strip) {
  SettleSheet(L"QEL-F沉降(条形基础%d).out", SettleSheetIndex(run.model.m_aTiaoji, &strip),
              "*                              条形基础沉降计算结果                              *", false, [&](FILE* f) {
                CTiaojiTxt txt;
                txt.WriteTiaojiSettleLegend(f);
                txt.WriteTiaojiSettleSection(run, f, strip);
              });
}

void WriteTiaojiSettleSheet_EN(const RunContext& run, const CTiaoji& strip) {
  SettleSheet(L"QEL-F Settlememt(Strip Foundation%d).out", SettleSheetIndex(run.model.m_aTiaoji, &strip),
              "*                              Result of Strip Foundation Settlement             *", false, [&](FILE* f) {
                CTiaojiTxt_EN txt;
                txt.WriteTiaojiSettleLegend_EN(f);
                txt.WriteTiaojiSettleSection_EN(run, f, strip);
              });
}

void WriteDaisSettleSheet(const RunContext& run, CDais& cap) {
  SettleSheet(L"QEL-F沉降(承台%d).out", SettleSheetIndex(run.model.m_aDais, &cap),
              "*                              承台沉降计算结果                                  *", true, [&](FILE* f) {
                WriteDaisSettleLegend(run, f);
                WriteDaisSettleSection(run, f, cap);
              });
}

void WriteDaisSettleSheet_EN(const RunContext& run, CDais& cap) {
  SettleSheet(L"QEL-F Settlemment(Platform%d).out", SettleSheetIndex(run.model.m_aDais, &cap),
              "*                                Result of Pile Cap Settlement                   *", true,
              [&](FILE* f) {
                WriteDaisSettleLegend_EN(run, f);
                WriteDaisSettleSection_EN(run, f, cap);
              });
}

// Footing sheets leave out the time line as the strip sheets do; the raft, beam and cap sheets
// have it.
void WriteDujiSettleSheet(const RunContext& run, const CDuji& footing) {
  SettleSheet(L"QEL-F沉降(独立基础%d).out", SettleSheetIndex(run.model.m_aDuji, &footing),
              "*                              独立基础沉降计算结果                              *", false, [&](FILE* f) {
                WriteDujiSettleLegend(f);
                WriteDujiSettleSection(run, f, footing);
              });
}

void WriteDujiSettleSheet_EN(const RunContext& run, const CDuji& footing) {
  SettleSheet(L"QEL-F Settlement (Footing%d).out", SettleSheetIndex(run.model.m_aDuji, &footing),
              "*                              Result of Footing Settlement                      *", false,
              [&](FILE* f) {
                WriteDujiSettleLegend_EN(f);
                WriteDujiSettleSection_EN(run, f, footing);
              });
}
