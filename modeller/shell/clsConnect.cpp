/*
 * Saves the whole model with its load combinations checked, then shows the rows of "TmpData" as
 * temporary texts. Both "partdrang" operations run this same path, and the texts are drawn only
 * after the save succeeded. Each step opens and closes its own clsJcModelDb, so the saving one is
 * closed before the reading one opens.
 */
#include "shell/clsConnect.h"

#include "data/GlobalParameters.h"
#include "data/clsJcModelDb.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "framework/CommandFunc.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDragFilterView.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"

namespace {

// The combinations checked and the whole model saved; false (closed, the command failed) when
// either fails. Both say why themselves.
bool SaveModelWithCombinations() {
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) {
    CommandFunc::FailCommand(L"");
    return false;
  }
  // The check runs first: a result of 0 stops here and WriteAll is not called.
  if (db.CheckLoadCombinations() == 0 || !db.WriteAll()) {
    db.Close();
    CommandFunc::FailCommand(L"");
    return false;
  }
  db.Close();
  return true;
}

}  // namespace

void ShowTmpDataValues() {
  clsJcModelDb db;
  db.Open(g_CurDbName, 1);
  BeginCreateTempDataOnce(0);
  w3nDragFilterView view;
  view.SetTextColor(255, 255, 255);
  SetCurrentLayerByKind(989);
  // The result of Open is not tested above; a missing database is caught here, and the closing
  // calls below still run.
  if (db.GetDatabase() != nullptr) {
    zorDAORecordset rs(db.GetDatabase());
    CString sql;
    sql.Format(L"select * from %s order by ID", L"TmpData");
    if (rs.Open(dbOpenDynaset, sql)) {
      for (; !rs.IsEOF(); rs.MoveNext()) {
        CString text;
        text.Format(L"%.2f", DbDouble(rs, L"zz"));
        view.DrawText(DbDouble(rs, L"xx"), DbDouble(rs, L"yy"), 0.6 * g_dDrawingHeight, 0.0, text.GetString());
      }
      rs.Close();
    }
  }
  db.Close();
  EndCreateTempDataOnce();
}

void clsConnect::BookOutPartdrangCol() {
  if (SaveModelWithCombinations()) ShowTmpDataValues();
}

void clsConnect::BookOutPartdrangPile() {
  if (SaveModelWithCombinations()) ShowTmpDataValues();
}

void PartdrangColCommand() {
  clsConnect op;
  op.BookOutPartdrangCol();
}

void PartdrangPileCommand() {
  clsConnect op;
  op.BookOutPartdrangPile();
}
