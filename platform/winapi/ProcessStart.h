#pragma once
// Programs of the program's folder that CreateProcessW started (winapi/WinUser.h): such a program is
// started with the quoted values of its command line as arguments ("//" read as a separator, ".exe"
// dropped), not waited for; one missing from the folder fails the call. Every other program is only logged.
#include <functional>
#include <string>

/// Waits for the programs started so far, reporting each file name with its exit code; returns how many.
int WaitForStartedProcesses(const std::function<void(const std::wstring&, int)>& report);
