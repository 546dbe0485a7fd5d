// clsConnect's pile-cap book commands: one cap or all.
#include "data/MemberGroups.h"
#include "dlgbase/V_Dlg_Base.h"
#include "data/clsJcModelDb.h"
#include "entities/MemberKinds.h"
#include "entities/PickServices.h"
#include "framework/CommandFunc.h"
#include "precalc/PileCapCheck.h"
#include "shell/clsConnect.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"

namespace {

// The check of a mode; a book that could not be written fails the command.
void RunCapCheck(int mode) {
  if (!CheckPileCaps(mode)) CommandFunc::FailCommand(QGetLanguageCode() == 1 ? L"The pile-cap calculation book could not be written" : L"承台计算书未能写出");
}

}  // namespace

// The inner block closes the database before the check starts, so the check does not run beside
// this connection. A failed open or write ends the command before any check.
void clsConnect::BookOutAllPileCaps() {
  {
    clsJcModelDb db;
    if (!db.Open(g_CurDbName, 1)) return;
    const bool written = db.WritePileCapModel();
    db.Close();
    if (!written) return;
  }
  RunCapCheck(2);
}

void clsConnect::BookOutOnePileCap() {
  w3nDbBlock* picked = nullptr;
  if (PickEntity(picked, Say(L"请选择需要计算的承台：", L"Pick the cap to calculate:"), kKindDais, nullptr) != 1 ||
      picked == nullptr)
    return;
  const w3nDbGroup* caps = GetMemberGroup(kKindDais);
  // SetPickedTmpData receives the cap's position in its group, not its entity id. A negative
  // number, as when there is no group, ends the command before the database is opened.
  const int number = caps != nullptr ? caps->IndexOf(picked->Getid()) : -1;
  if (number < 0) return;
  {
    clsJcModelDb db;
    if (!db.Open(g_CurDbName, 1)) return;
    // Set before WritePileCapModel on the same connection; the check in mode 1 follows once that
    // is closed.
    db.SetPickedTmpData(number);
    const bool written = db.WritePileCapModel();
    db.Close();
    if (!written) return;
  }
  RunCapCheck(1);
}

void DaisBookOutAllCommand() {
  clsConnect op;
  op.BookOutAllPileCaps();
}

void DaisBookOutOneCommand() {
  clsConnect op;
  op.BookOutOnePileCap();
}
