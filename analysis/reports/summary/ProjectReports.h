#pragma once
// The project reports of the result folder (their commands: shell/AnalysisCommands.cpp).
#include <cstdio>

class CReportFile;
struct RunContext;

/// Opens a project report of the run's result folder: when it exists and show is non-zero it is
/// only shown (false); otherwise it is created (false when that fails).
bool OpenProjectReport(const RunContext& run, CReportFile& file, const wchar_t* fileName, int show);
/// Closes it and shows it when show is non-zero.
void CloseProjectReport(CReportFile& file, int show);

/// Appendix of the run's basic combinations of the Chinese summaries ("附：荷载组合表").
void WriteSummaryCombAppendix(const RunContext& run, FILE* file);

// The reports of the run in Chinese or English (show: 0 rewrites without showing, non-zero shows an
// existing file).
void ShowReinforceReport(const RunContext& run, bool english, int show);
void ShowInnerForceReport(const RunContext& run, bool english, int show);
void ShowBearingReport(const RunContext& run, bool english, int show);
void ShowPileBearingReport(const RunContext& run, bool english, int show);
void ShowSettleReport(const RunContext& run, bool english, int show);
