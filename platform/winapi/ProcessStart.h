#pragma once
// Programs of the program's folder that CreateProcessW started (winapi/WinUser.h): such a program is
// started with the quoted values of its command line as arguments ("//" read as a separator, ".exe"
// dropped), not waited for; one missing from the folder fails the call. Every other program is only logged.
#include <functional>
#include <string>
#include <vector>

/// Waits for the programs started so far, reporting each file name with its exit code; returns how many.
int WaitForStartedProcesses(const std::function<void(const std::wstring&, int)>& report);

/// Runs a program of the program's folder (its file name, ".exe" dropped) with the arguments as
/// given, each one whole (no shell, no splitting at quotes or spaces), and waits for it. Returns its
/// exit code, with what it wrote to its standard output and error in output; -1 when it could not be
/// started (output says why).
int RunProgramAndWait(const std::wstring& name, const std::vector<std::wstring>& args, std::string& output);
