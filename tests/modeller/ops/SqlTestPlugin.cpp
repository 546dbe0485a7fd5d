// A plug-in for the host-run tests: "sqltest_exec <statements>" runs them on the project's model
// database (Dravo_0.MDB of the current folder) as another program would, between two commands.
#include <sqlite3.h>

#include <string>

#include "framework/CommandFunc.h"
#include "winapi/TextCodec.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void Exec() {
  CString sql;
  CommandFunc::GetScriptParamString(sql);
  sqlite3* db = nullptr;
  char* error = nullptr;
  const bool done = sqlite3_open_v2("Dravo_0.MDB", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                    sqlite3_exec(db, WideToUtf8(sql.GetString()).c_str(), nullptr, nullptr, &error) == SQLITE_OK;
  const std::wstring why = Utf8ToWide(error != nullptr ? error : db != nullptr ? sqlite3_errmsg(db) : "");
  sqlite3_free(error);
  sqlite3_close_v2(db);
  if (!done) CommandFunc::FailCommand((L"sqltest_exec: " + why).c_str());
}

}  // namespace

EXPORT int PlugInMessageProc(unsigned int code, wchar_t*, wchar_t*) {
  if (code == 1) CommandFunc::AddCommand(L"", L"sqltest_exec", &Exec, 0);
  return 0;
}
