#pragma once
// Headless policy: nothing waits for a person. Every prompt, pick, dialog and message box
// takes its answer from a process-wide queue of scripted answers (one FIFO per kind, filled
// by the host's script or by a test); without an answer it takes its default. Every such
// call is logged as one line on standard output.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace headless {

enum class Kind { Prompt, Pick, Dialog, MessageBox };

/// Appends an answer for the next interaction of that kind; `line` is its script line (0: none).
void PushAnswer(Kind kind, std::wstring text, int line = 0);
/// Takes the oldest answer of that kind; false when there is none.
bool PopAnswer(Kind kind, std::wstring& out);
/// Script line of the answer taken last (0 when it had none).
int LastAnswerLine();
/// Number of answers still waiting, of one kind or of all kinds.
std::size_t PendingAnswers(Kind kind);
std::size_t PendingAnswers();
/// Script lines of the answers still waiting, in the order they were given.
std::vector<int> PendingAnswerLines();
/// Drops every waiting answer.
void ClearAnswers();
/// Drops every waiting answer after a refused one: the running command goes no further. Until the
/// next ClearAnswers or PushAnswer a dialog that finds no answer ends cancelled (AnswersWithdrawn). The script
/// lines of the dropped answers, one per answer, in order (0: none).
std::vector<int> WithdrawAnswers();
bool AnswersWithdrawn();
/// A refused answer: counts the failure, withdraws the answers after it and, when there were any,
/// logs "[tag] an answer was refused: the command goes no further; N answer(s) after it not used".
void RefuseAnswer(const std::wstring& tag);

/// Prints one line ("[msgbox] caption | text | buttons -> answer" and the like).
void Log(const std::wstring& line);
/// Redirects the log lines (tests); an empty function restores standard output.
void SetLogSink(std::function<void(const std::wstring&)> sink);
/// The sink set last (empty: standard output).
std::function<void(const std::wstring&)> LogSink();

/// Counts a failure of the running command or label event (its reason is printed by the caller):
/// a message box with the error (stop) icon, a scripted answer that fits no button, prompt or
/// control, or the command's own report. The host compares the count before and after each script
/// line; a line during which it grew has failed.
void ReportFailure();
/// Number of failures reported since the process started.
unsigned FailureCount();

/// Whether the host is running a script (the script-state calls of the framework read it).
bool IsScriptRunning();
void SetScriptRunning(bool running);

}  // namespace headless
