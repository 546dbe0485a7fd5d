#pragma once
#include <optional>

#include "classlib/CString.h"
#include "model/RunContext.h"

/// Enters the result label when no label holds the project (a command given on the host's command
/// line), so that the label's set-up finds the project and reloads its results (for a generation,
/// which reads the model anew, only what it asks of them); false without a project.
bool EnterResultLabel(bool forGeneration = false);
/// True while EnterResultLabel enters the label for a generation.
bool EnteringResultLabelForGeneration();
/// Run before each top-level command of the plug-in: analysis requests, views, checks, reports,
/// picture saving and scripts enter the result label first; a view or report with no generated or
/// loaded results says so and is refused (the command fails).
bool AnalysisCommandPrologue(const wchar_t* name);
/// After a failed generation or analysis (`command`): g_strResultsRefusal names it with the reason it
/// gave, when it gave one after `failureBefore` (CommandFunc::LastFailureReason before it ran).
void RefuseLaterResults(const wchar_t* command, const CString& failureBefore);
/// True with the reason when the results of this session may not be read: a failed generation or
/// analysis, data generated or loaded but not analysed, a model database changed since they were, or
/// (with none in this session) stored results made from another model database than the project's.
bool SessionResultsRefusal(CString& reason);
/// The refusal of a command that reads results of a project whose data were not analysed.
const wchar_t* NotAnalysedText();
/// The refusal of a command that reads results after "Close" or "SGTDrawAsux" closed them in this
/// session; empty until one of them ran, and again once data are generated or results read.
CString ClosedResultsText();
/// Results were generated or read again: a later refusal no longer names the command that closed them.
void ForgetClosedResults();
/// "DRAVO_Result_Save": saves the results of the current model and writes the status file; a file
/// that cannot be written fails the command, keeps the model-changed flag and leaves the status file.
void Cmd_DRAVO_Result_Save();
/// "Close": resets the panels and the analysis state and frees the global working objects.
void Cmd_Close();
/// "BaseGenData": generates the analysis data; the old results go only when the new data are complete.
void Cmd_BaseGenData();
/// "BaseAnalysis": runs the analysis on generated data ("未生成数据，无法计算" without).
void Cmd_BaseAnalysis();
/// "BaseReadData": reloads the last saved analysis; the analysed flag keeps its value.
void Cmd_BaseReadData();
/// "BaseCalOption": the modelling plug-in's calculation parameters, when it is loaded.
void Cmd_BaseCalOption();
/// "BaseCalOptionEx": the advanced-parameter dialog, then "jcdlg.pre" whatever it returned.
void Cmd_BaseCalOptionEx();
/// "ReCalcuSteelBar": redesigns the raft strips and saves the results.
void Cmd_ReCalcuSteelBar();
/// "SGTDrawAsux": closes like "Close", then exports the contour drawing.
void Cmd_SGTDrawAsux();
/// "BaseAnalysis_Option": the analysis-option dialog.
void Cmd_BaseAnalysis_Option();

/// The run context of the report commands: the current model's (none without one, and the command
/// writes nothing). rebuildLists first rebuilds the combination lists from the model, as the books of
/// the members and the summaries do; the lists as the run left them otherwise.
std::optional<RunContext> ReportRunContext(bool rebuildLists);
/// The current run's context for a book (the current model must be set), with the session's project
/// folder found first as the report files find it (the host's when the plug-in has none).
RunContext ReportFolderRunContext();

// Report commands: the host language chooses the Chinese or the English book; the context is built here
// once and handed down.
/// "OutputMemberInfoTxt": the report of each member picked on the result drawing.
void Cmd_OutputMemberInfoTxt();
/// "OutputMemberCJTxt": the settlement sheet of each picked member.
void Cmd_OutputMemberCJTxt();
/// "CalcuPara", "EqualCheck": the parameter and balance reports.
void Cmd_CalcuPara();
void Cmd_EqualCheck();
/// "Txt_jcpeijin", "Txt_jcgjnl", "Txt_jcdiji", "Txt_jczhuang", "Txt_jccj": the summaries of reinforcement,
/// internal forces, bearing, pile capacity and settlement.
void Cmd_Txt_jcpeijin();
void Cmd_Txt_jcgjnl();
void Cmd_Txt_jcdiji();
void Cmd_Txt_jczhuang();
void Cmd_Txt_jccj();
/// "Txt_jckf": anti-floating stability; "Txt_jcchaojin": over-reinforced members; "Txt_Uplift": lifting nodes.
void Cmd_Txt_jckf();
void Cmd_Txt_jcchaojin();
void Cmd_Txt_Uplift();
/// "OutputPileParas", "OutputPileQKS": the listings of every pile's settlement ratios and of its reaction and stiffness.
void Cmd_OutputPileParas();
void Cmd_OutputPileQKS();
