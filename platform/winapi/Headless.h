#pragma once
// Headless policy: nothing waits for a person. Every prompt, pick, dialog and message box
// takes its answer from a process-wide queue of scripted answers (one FIFO per kind, filled
// by the host's script or by a test); without an answer it takes its default. Every such
// call is logged as one line on standard output.
#include <cstddef>
#include <functional>
#include <string>

namespace headless {

enum class Kind { Prompt, Pick, Dialog, MessageBox };

/// Appends an answer for the next interaction of that kind.
void PushAnswer(Kind kind, std::wstring text);
/// Takes the oldest answer of that kind; false when there is none.
bool PopAnswer(Kind kind, std::wstring& out);
/// Number of answers still waiting, of one kind or of all kinds.
std::size_t PendingAnswers(Kind kind);
std::size_t PendingAnswers();
/// Drops every waiting answer.
void ClearAnswers();

/// Prints one line ("[msgbox] caption | text | buttons -> answer" and the like).
void Log(const std::wstring& line);
/// Redirects the log lines (tests); an empty function restores standard output.
void SetLogSink(std::function<void(const std::wstring&)> sink);

/// Whether the host is running a script (the script-state calls of the framework read it).
bool IsScriptRunning();
void SetScriptRunning(bool running);

}  // namespace headless
