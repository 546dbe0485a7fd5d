// The two isolated-footing book commands.
#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "data/clsJcModelDb.h"
#include "entities/MemberKinds.h"
#include "entities/PickServices.h"
#include "framework/CommandFunc.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FootingCheck.h"
#include "shell/clsConnect.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"

namespace {

// The model database has its load combinations (each failure already said).
bool FootingCombinationsPresent() {
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return false;
  const bool present = db.CheckLoadCombinations() != 0;
  db.Close();
  return present;
}

void RunFootingBook(int mode) {
  int items = 0, defs = 0, ties = 0, tieDefs = 0;
  if (CountFootingAndTieBeamItems(items, defs, ties, tieDefs) == 0) return;
  if (!CheckIsolatedFootings(mode, items, defs, ties, tieDefs)) CommandFunc::FailCommand(QGetLanguageCode() == 1 ? L"The isolated-footing calculation book could not be written" : L"独立基础计算书未能写出");
}

}  // namespace

void clsConnect::BookOutAllFootings() {
  if (!FootingCombinationsPresent()) return;
  RunFootingBook(2);
}

void clsConnect::BookOutOneFooting() {
  if (!FootingCombinationsPresent()) return;
  w3nDbBlock* picked = nullptr;
  if (PickEntity(picked, Say(L"请选择一个独基：", L"Pick a footing:"), kKindDJ, nullptr) != 1 || picked == nullptr)
    return;
  // The picked footing's place in the footing group: the placement the check books.
  const w3nDbGroup* footings = GetMemberGroup(kKindDJ);
  const int number = footings != nullptr ? footings->IndexOf(picked->Getid()) : -1;
  if (number < 0) return;
  SetPickedFootingNumber(number);
  RunFootingBook(1);
}

void DJBookOutAllCommand() {
  clsConnect op;
  op.BookOutAllFootings();
}

void DJBookOutOneCommand() {
  clsConnect op;
  op.BookOutOneFooting();
}
