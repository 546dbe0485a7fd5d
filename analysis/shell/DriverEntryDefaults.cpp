// Weak stand-ins for the entry points of DriverEntries.h: a strong definition elsewhere in the
// library replaces each one.
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "session/DriverEntries.h"

namespace {
// Prints one line saying that the named function is not yet provided; no dialog is opened, so a
// script is not held up.
void Missing(const wchar_t* what) {
  CString line;
  line.Format(L"%s尚未提供", what);
  CommandFunc::RefPrint(line.GetString(), 1);
}
}  // namespace

// Being weak, this body is used only when the link holds no strong definition. It reports the gap
// and returns 0.
__attribute__((weak)) int BuildAnalysisModel() {
  Missing(L"数据生成");
  return 0;
}

__attribute__((weak)) UINT AnalysisWorker(LPVOID context) {
  Missing(L"计算");
  // Even with nothing calculated, the worker passes its context to QLeaveMonitorSection before it
  // ends.
  QLeaveMonitorSection(context);
  return 0;
}

__attribute__((weak)) void RedesignRaftStrips(const RunContext&) {
  Missing(L"筏板板带配筋");
}

// The database hooks from here to SumJcTablesAhead do nothing and print nothing, so their absence
// stays silent.
__attribute__((weak)) int SaveJcSqlDB(const RunContext&) { return 0; }

__attribute__((weak)) void PrepareJcSqlDB(const RunContext&) {}

__attribute__((weak)) void CopyPreparedJcSqlDB() {}

__attribute__((weak)) void DropPreparedJcSqlDB() {}

__attribute__((weak)) void PrepareJcSQLiteDB(const RunContext&) {}

__attribute__((weak)) void DropPreparedJcSQLiteDB() {}

__attribute__((weak)) void SumJcTablesAhead(const RunContext&) {}

__attribute__((weak)) int DrawPjZud(int, double*) {
  Missing(L"施工图导出");
  return 0;
}

__attribute__((weak)) void WriteAllDaisReport(const RunContext& /*run*/, int /*english*/) { Missing(L"承台计算书"); }

__attribute__((weak)) void WriteReviewReport(const CString& /*folder*/, int /*withOptions*/) { Missing(L"设计审查报告"); }

__attribute__((weak)) void ShowDaisCenterCheckReport(const RunContext& /*run*/) { Missing(L"桩承台重心校核计算书"); }
