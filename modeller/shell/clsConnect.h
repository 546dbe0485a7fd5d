#pragma once
// The calculation-book commands: each callback builds a clsConnect on its stack, runs one
// operation and destroys it. The operations prepare the model database (combinations present,
// the tables the check reads written afresh, the picked member in "TmpData") and hand over to
// the check of the member kind, which writes its book into the project work folder.
#include "ops/clsAppBase.h"

class clsConnect : public clsAppBase {
 public:
  clsConnect() = default;
  ~clsConnect() = default;

  /// "dravo_tj_auto_bookout_all": nothing without a placed strip footing; the combinations
  /// checked, "DEF_TJ" and "app_TJ" written, the all-footings book.
  void BookOutAllStripFootings();
  /// "dravo_tj_auto_bookout_one": picks until cancelled; each picked strip footing goes into
  /// "TmpData" and gets the one-footing book. Ends at once without combinations.
  void BookOutOneStripFooting();
  /// "dravo_xiaohe_pile": a polygon drawn around piles, one load combination chosen; the load
  /// centre and the pile centre marked on the layer "DRAVO_TMP_DELAY" (CentreChecks.cpp).
  void CheckPileGroupCentre();
  /// "dravo_xiaohe_raft": every main raft against GB 50007-2011 8.4.2 for one load combination;
  /// the report "QEL-F建模-筏板重心校核.out" in the project work folder, marks on "DRAVO_TMP".
  void CheckRaftCentre();
  /// "dravo_dais_bookout_all": the cap model written, the all-caps book.
  void BookOutAllPileCaps();
  /// "dravo_dais_bookout_one": the picked cap into "TmpData", the cap model written, its book.
  void BookOutOnePileCap();
  /// "dravo_dj_bookout_all": the combinations checked, the all-footings book.
  void BookOutAllFootings();
  /// "dravo_dj_bookout_one": the combinations checked before the pick; the picked footing's book.
  void BookOutOneFooting();
  /// "dravo_bookout_partdrang_col" and "dravo_bookout_partdrang_pile": the combinations checked,
  /// the whole model saved, then ShowTmpDataValues.
  void BookOutPartdrangCol();
  void BookOutPartdrangPile();
};

/// The rows of "TmpData" in "ID" order as temporary white texts: "%.2f" of "zz" at ("xx", "yy"),
/// 0.6 × the drawing height high. Nothing without the model database or without rows.
void ShowTmpDataValues();
/// The command callbacks of the two "partdrang" commands.
void PartdrangColCommand();
void PartdrangPileCommand();

/// The command callbacks of the two pile-cap book commands.
void DaisBookOutAllCommand();
void DaisBookOutOneCommand();

/// The command callbacks of the two strip-footing book commands.
void TJBookOutAllCommand();
void TJBookOutOneCommand();
/// The command callbacks of the two isolated-footing book commands.
void DJBookOutAllCommand();
void DJBookOutOneCommand();
