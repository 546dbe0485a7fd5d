#pragma once
// A footing project for the isolated-footing check: its model database read into the working
// drawing as the opening of a project does, and the check run as its command runs it.
#include <gtest/gtest.h>

#include "classlib/CString.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/clsJcModelDb.h"
#include "graphics/DrawingDatabase.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FootingCheck.h"
#include "w3n/w3nDbBlock.h"

namespace footing_project {

/// Empties the drawing and reads the database at path (Windows form) into it.
inline void ReadIntoDrawing(const CString& path) {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  clsJcModelDb db;
  ASSERT_EQ(db.Open(path, 0), 1);
  db.ReadJcPara();  // the general parameters, as the project's opening reads them
  ReadModelIntoDrawing(db);
  db.Close();
  drawing::Current().Reset();
}

inline void ClearDrawing() {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  drawing::Current().Reset();
}

/// The check of the footings of the drawing on the model database of the work folder.
inline bool RunFootingCheck(int mode) {
  int items = 0, defs = 0, ties = 0, tieDefs = 0;
  if (CountFootingAndTieBeamItems(items, defs, ties, tieDefs) == 0) return false;
  return CheckIsolatedFootings(mode, items, defs, ties, tieDefs, false);
}

}  // namespace footing_project
