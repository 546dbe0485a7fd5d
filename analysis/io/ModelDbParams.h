#pragma once
// Parameters written back into the project's model database.
#include "classlib/CString.h"

class zorDAODatabase;

/// One row of the table "CalPara" to change: its section, key and new value.
struct CalParaEdit {
  const wchar_t* section;
  const wchar_t* key;
  CString value;
};

/// Walks the "CalPara" rows of the project's "Dravo_0.MDB" in "ID" order and writes each edit's
/// value into the first row of its section and key; stops once every edit is written. False when
/// the database file does not exist. With `problem`, also false (and the reason there) when the
/// database cannot be opened, a row is missing or a write failed.
bool EditCalParaRows(const CalParaEdit* edits, int count, CString* problem = nullptr);
/// Stores "nGrid_Mark_New" (section "JcPara") as "1" when value is nonzero, else "0".
void WriteGridMarkNew(int value);
/// The same through an open project database (the write commits with its transaction).
void WriteGridMarkNew(zorDAODatabase& db, int value);
