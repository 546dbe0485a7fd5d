// The model file of the working drawing: its extension, open, save and clear.
#include "framework/CommandFunc.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#include <string>

namespace {

std::wstring& Extension() {
  static std::wstring ext = L"qlc";
  return ext;
}

std::wstring FileOf(const wchar_t* base) { return std::wstring(base ? base : L"") + L"." + Extension(); }

}  // namespace

void w3nInterfaceMgr::SetDbFileExtendName(const wchar_t* ext) { Extension() = ext ? ext : L""; }

const wchar_t* w3nInterfaceMgr::GetDbFileExtendName() { return Extension().c_str(); }

int w3nInterfaceMgr::Open(const wchar_t* base) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::wstring error;
  if (db->OpenFile(FileOf(base), error)) return 0;
  // Nothing half-read is kept: the drawing is empty.
  db->Clear();
  CommandFunc::RefPrint(error.c_str());
  return 1;
}

int w3nInterfaceMgr::Save(const wchar_t* base) {
  std::wstring error;
  if (w3nDbAdministrator::GetWorkingDataBase()->SaveFile(FileOf(base), error)) return 0;
  CommandFunc::RefPrint(error.c_str());
  return 1;
}

int w3nDbAdministrator::BackupSave(const wchar_t* base) { return w3nInterfaceMgr::Save(base); }

void w3nInterfaceMgr::SetCmdLinePrompt(const wchar_t* text) { CommandFunc::RefPrint(text); }

void w3nInterfaceMgr::Clear() {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  Regen();
}

void w3nInterfaceMgr::ClearUndoData() { w3nDbAdministrator::GetWorkingDataBase()->ClearUndo(); }

int w3nInterfaceMgr::Undo() {
  if (!w3nDbAdministrator::GetWorkingDataBase()->Undo()) return 0;
  Regen();
  return 1;
}

int w3nInterfaceMgr::Redo() {
  if (!w3nDbAdministrator::GetWorkingDataBase()->Redo()) return 0;
  Regen();
  return 1;
}

void w3nInterfaceMgr::RegisterReactor(w3nDbReactor* reactor) {
  w3nDbAdministrator::GetWorkingDataBase()->SetReactor(reactor);
}
