#pragma once
// The project reports of the result folder and their commands.
#include <cstdio>

class CReportFile;

/// Opens a project report of the result folder: when it exists and show is non-zero it is
/// only shown (false); otherwise it is created (false when that fails).
bool OpenProjectReport(CReportFile& file, const wchar_t* fileName, int show);
/// Closes it and shows it when show is non-zero.
void CloseProjectReport(CReportFile& file, int show);

/// Appendix of the basic combinations of the Chinese summaries ("附：荷载组合表").
void WriteSummaryCombAppendix(FILE* file);

// Chinese reports (show: 0 rewrites without showing, non-zero shows an existing file).
void ShowReinforceReport(int show);
void ShowInnerForceReport(int show);
void ShowBearingReport(int show);
void ShowPileBearingReport(int show);
void ShowSettleReport(int show);

// Commands: the host language chooses the Chinese or the English report.
void Cmd_CalcuPara();
void Cmd_EqualCheck();
void Cmd_Txt_jcpeijin();
void Cmd_Txt_jcgjnl();
void Cmd_Txt_jcdiji();
void Cmd_Txt_jczhuang();
void Cmd_Txt_jccj();
