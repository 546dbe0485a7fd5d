#pragma once
// Libraries loaded by name. "X.dll" means libX.so in the program's folder (the folder of
// the running executable, or the one set with SetProgramFolder); a name with a folder is
// looked up in that folder. Loading is reference-counted: the same name gives the same
// handle until the last FreeLibrary. A test can stand in a module under a name with a table
// of symbols (RegisterStandInModule); a stand-in wins over a file of the same name.
#include "winapi/WinTypes.h"

#include <map>
#include <string>

HMODULE LoadLibraryW(LPCWSTR fileName);
/// Starts loading the library on a thread of its own, so that a later LoadLibraryW of the name finds
/// it loaded; that call waits for the thread. Nothing is reported here: a library that does not load
/// fails the later LoadLibraryW with the loader's message as it would without. No-op for a stand-in
/// or a library already loaded or on its way.
void PreloadLibraryW(LPCWSTR fileName);
/// Waits for the loads started ahead that no LoadLibraryW took yet (before the process ends).
void WaitForPreloads();
/// Symbol of a module by name; null when missing.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
/// Drops one reference; the library is unloaded after the last one.
BOOL FreeLibrary(HMODULE module);
/// Handle of a module already in the process (no reference taken); null: the program.
HMODULE GetModuleHandleW(LPCWSTR moduleName);

/// Sets the program's folder (Windows or native form); empty restores the executable's folder.
void SetProgramFolder(const std::wstring& folder);
/// The program's folder in Windows form, without a trailing backslash.
std::wstring GetProgramFolder();

/// Registers an in-process module under a file name ("dravo.dll"): LoadLibraryW of that name
/// returns it, GetProcAddress looks its symbols up in the table. Replaces an earlier stand-in.
void RegisterStandInModule(const std::wstring& fileName, const std::map<std::string, void*>& symbols);
/// Removes the stand-in (handles still held become invalid).
void UnregisterStandInModule(const std::wstring& fileName);

/// Converts a data pointer from GetProcAddress to a function type.
template <class Fn>
Fn ProcAs(FARPROC p) {
  return reinterpret_cast<Fn>(p);
}

/// The class library's resource handle (the module whose resources are current); the
/// program's module until set.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

/// Text of the last failed load of the calling thread (the loader's message), for diagnostics.
std::string GetLastLoadErrorText();
