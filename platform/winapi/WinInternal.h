#pragma once
// Shared between the sources of this layer only.
#include "winapi/WinTypes.h"
#include <string>

/// Full Windows-form file name of a module (null: the program); "" when unknown.
std::wstring winapi_ModuleFileName(HMODULE module);
/// True for the placeholder handles of processes that were not started.
bool winapi_IsProcessHandle(HANDLE h);
