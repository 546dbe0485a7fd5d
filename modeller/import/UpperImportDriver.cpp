#include "import/UpperImportDriver.h"

#include "import/ClassUpperImport.h"
#include "shell/ModellerGlobals.h"
#include "winapi/FileApi.h"

bool TemplateAndCopyPaths(int kind, CString& templatePath, CString& copyPath) {
  const wchar_t* from = nullptr;
  const wchar_t* to = nullptr;
  switch (kind) {
    case 0:
    case 1: from = L"ZIZAZEDU.mdb", to = L"Dravo_0.MDB"; break;
    case 2: from = L"ZIZAZEDU02.mdb", to = L"Dravo_1.MDB"; break;
    case 3: from = L"ZIZAZEDU04.mdb", to = L"Dravo_2.MDB"; break;
    default: return false;
  }
  templatePath = g_DataFolder;
  if (!templatePath.IsEmpty() && templatePath[templatePath.GetLength() - 1] != L'\\') templatePath += L"\\";
  templatePath += from;
  copyPath = g_WorkPath + L"\\" + to;
  return true;
}

bool CreateDbFromTemplate(CString& path, int kind) {
  CString from;
  if (!TemplateAndCopyPaths(kind, from, path)) return false;
  return CopyFileW(from, path, FALSE) != FALSE;
}

bool WriteModelDatabase(ClassUpperImport&) { return true; }

void ResetLoadChoice(ClassUpperImport&) {}

bool RunUpperImport(ClassUpperImport& ctx, UpperColumnBraceReader* reader) {
  ctx.reader = reader;
  return true;
}

bool ImportUpperStructure(int mode, UpperColumnBraceReader* reader, UpperFoundationMembers* holder) {
  g_UpperImport.mode = mode;
  g_UpperImport.holder = holder;
  return RunUpperImport(g_UpperImport, reader);
}
