// clsConnect's strip-footing book commands: one strip or all.
#include "data/MemberGroups.h"
#include "dlgbase/V_Dlg_Base.h"
#include "data/clsJcModelDb.h"
#include "entities/MemberKinds.h"
#include "entities/PickServices.h"
#include "framework/CommandFunc.h"
#include "precalc/StripFootingCheck.h"
#include "shell/clsConnect.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"

namespace {

constexpr const wchar_t* kPickStripPrompt = L"请选择一个条基：";
constexpr const wchar_t* kPickStripPromptEn = L"Pick a strip footing:";

// Opens the model database and checks its combinations; false (closed) when either fails.
bool OpenWithCombinations(clsJcModelDb& db) {
  if (!db.Open(g_CurDbName, 1)) return false;
  if (db.CheckLoadCombinations() == 0) {
    db.Close();
    return false;
  }
  return true;
}

void WriteStripTables() {
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return;
  db.WriteDefTJ();
  db.WriteAppTJ();
  db.Close();
}

// The check of a mode over the placed strips; a book that could not be written fails the command.
void RunCheck(int mode) {
  if (!RunStripFootingCheck(mode, GetGroupCount(kKindTJ, 0), GetGroupCount(kKindTJ, 1), 0))
    CommandFunc::FailCommand(QGetLanguageCode() == 1 ? L"The strip-footing calculation book could not be written" : L"条形基础计算书未能写出");
}

}  // namespace

void clsConnect::BookOutAllStripFootings() {
  if (GetGroupCount(kKindTJ) <= 0) return;
  {
    clsJcModelDb db;
    if (!OpenWithCombinations(db)) return;
    db.WriteDefTJ();
    db.WriteAppTJ();
    db.Close();
  }
  RunCheck(2);
}

void clsConnect::BookOutOneStripFooting() {
  for (;;) {
    w3nDbBlock* picked = nullptr;
    if (PickEntity(picked, Say(kPickStripPrompt, kPickStripPromptEn), kKindTJ, nullptr) != 1 || picked == nullptr)
      return;
    const w3nDbGroup* strips = GetMemberGroup(kKindTJ);
    const int number = strips != nullptr ? strips->IndexOf(picked->Getid()) : -1;
    if (number < 0) continue;
    {
      clsJcModelDb db;
      if (!OpenWithCombinations(db)) return;
      db.SetPickedTmpData(number);
      db.Close();
    }
    WriteStripTables();
    RunCheck(1);
  }
}

void TJBookOutAllCommand() {
  clsConnect op;
  op.BookOutAllStripFootings();
}

void TJBookOutOneCommand() {
  clsConnect op;
  op.BookOutOneStripFooting();
}
