#pragma once
// Reader of "dravo.vdb" (its writer, differing in case only: analysis/resultdb/JcSqlDB.h).
// Reader of the drawing-model database "dravo.vdb" into a model's base model: calculation
// parameters for detailing, the model tables, the designed reinforcement and the crack-check values.
// Columns are taken by position.
#include <string>

#include "classlib/CString.h"
#include "model/JCObject.h"
#include "sql/vSqlDB.h"

/// Oldest accepted stamp of row 1 of "tblCalPara".
constexpr int kDrawingDbVersion = 20191019;
/// Tables of the drawing-model database.
constexpr int kDrawingTableCount = 50;

/// 1 once a read has started and the model type of the current read; they choose the folder.
extern int DrawingDbReading;
extern int DrawingDbModelType;

class JCSqlDB : public vSqlDB, public JCObject {
 public:
  JCSqlDB() = default;
  ~JCSqlDB() override = default;

  /// Drawing folder for type 4, audit folder for type 5, calculation folder above 6; 4 when no
  /// folder applies.
  int MakePath();
  /// The file into memory, or without a file an empty database with every table of the schema;
  /// 0, else the SQL library's error code.
  int Open();
  /// With save 1 and an empty path writes the database to its file first; 0, else the error code.
  int Close(int save);
  /// The parameter and model table steps in order; a table the file lacks reads as empty.
  /// 0, else the SQL error code of a damaged table.
  int ReadAll();
  /// Designed reinforcement: slab records of rooms, grid lines, columns, walls and beams made and
  /// attached, the section records of caps, foundation and tie beams, strip and isolated footings
  /// and footing beams filled. A row naming no member is skipped; 0.
  int ReadSteelTables();
  /// Crack-check pairs (D, L) of the slab records and members; a row naming none is skipped; 0.
  int ReadCrackTables();

  CString m_strPath;
};

/// Reads "dravo.vdb" of the folder of a model type (4 detail model: drawing folder, 5 audit model:
/// audit folder) into the model; 0 when read, 1 when refused or missing.
int ReadDrawingModelDb(class JCModel* model, int modelType);
/// Stamp test: below kDrawingDbVersion (or unreadable) shows the box and fails; the audit copy
/// is deleted, the drawing folder's own file is kept.
bool CheckDrawingDbVersion();
/// Name of a table index 0-49; empty outside.
std::wstring GetDrawingTableName(int index);
/// A new definition of a table index, null when the schema gives it no columns.
vSqlTableDef* MakeDrawingTableDef(int index);
