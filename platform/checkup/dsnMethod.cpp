/*
 * Reloads the project path on each call and returns it ready for a file name to be appended.
 */
#include "checkup/dsnMethod.h"
#include "framework/kovProjectInfo.h"

int dsnMethod::GetCurProPath(int /*kind*/, CString& path) {
  kovProjectInfo::LoadProjectPath();
  std::wstring folder = kovProjectInfo::ProjectPath().GetString();
  if (folder.empty()) {
    path = L"";
    return 0;
  }
  if (folder.back() != L'\\') folder += L'\\';
  path = folder.c_str();
  return 1;
}
