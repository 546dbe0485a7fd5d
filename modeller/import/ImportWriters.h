#pragma once
// Table writers of the superstructure import: each appends the rows of its tables to the fresh
// model database (a copy of the template, so the tables start empty). They share ImportRowWriter:
// a record set on "select * from <table>", one row per source record, integers as 32-bit
// integers, reals as doubles (floats widened), texts as strings. A writer answers false when the
// table could not be opened or a row not stored; the rows before stay.
#include "classlib/CString.h"

#include <memory>

class ClassUpperImport;
struct UpGridArc;
struct UpGridLine;
class zorDAODatabase;
class zorDAORecordset;

/// Appends rows to one table of the model database.
class ImportRowWriter {
 public:
  /// Opens "select * from <table>" for appending.
  ImportRowWriter(zorDAODatabase& db, const wchar_t* table);
  ~ImportRowWriter();
  ImportRowWriter(const ImportRowWriter&) = delete;
  ImportRowWriter& operator=(const ImportRowWriter&) = delete;

  bool IsOpen() const;
  /// Columns of the table (its "ID" included), for the columns an older template lacks.
  int ColumnCount() const;
  bool HasColumn(const wchar_t* column) const;

  /// Starts a row; Set* set its columns; Store appends it.
  void Begin();
  void SetInt(const wchar_t* column, long value);
  void SetDouble(const wchar_t* column, double value);
  void SetFloat(const wchar_t* column, float value) { SetDouble(column, static_cast<double>(value)); }
  void SetText(const wchar_t* column, const CString& value);
  bool Store();

  /// False once the table could not be opened or a value or row was refused.
  bool Ok() const { return m_ok; }
  int RowsStored() const { return m_rows; }
  /// Closes the record set; answers Ok().
  bool Close();

 private:
  std::unique_ptr<zorDAORecordset> m_rs;
  bool m_ok = false;
  int m_rows = 0;
};

/// The 30 values of load-case slots 38-67 as "data_Array" holds them: each "%.6f," in turn.
CString DataArrayText(const float* slots38to67);

/// Grid-line and axis names as written: an empty name is "NO".
CString NameOrNo(const wchar_t* name);

/// One "iwag" row of a straight segment (ngrid -1, its JcAdd) or of an arc (ngrid its centre,
/// JcAdd 0), numbered lID; an empty name becomes "NO", in the record too.
void WriteGridLineRow(ImportRowWriter& iwag, UpGridLine& line, int lID);
void WriteGridArcRow(ImportRowWriter& iwag, UpGridArc& arc, int lID);

/// Table "node": x, y, z, id_old, JcAdd of every context node in order.
bool WriteNodes(const ClassUpperImport& context, zorDAODatabase& db);
/// Tables "iwag" and "LoadV2_Line_Cal": straight segments, then arcs (numbered after the straight
/// ones); per segment one load row per load case of the plug-in's load model and two for the
/// plane dead and live slots P and P + 1. Empty names become "NO" in the context too.
bool WriteGridLines(ClassUpperImport& context, zorDAODatabase& db);
/// Table "axis".
bool WriteAxes(const ClassUpperImport& context, zorDAODatabase& db);

/// Table "DEF_column": the superstructure's column sections, then its brace sections.
bool WriteUpperColumnDefs(zorDAODatabase& db);
/// Table "app_column": columns and braces of the context; each column's pier (lZDKind) follows
/// it from the held column rows of the old model by node (FindNodeOfExisting), -1 when none.
bool WriteUpperColumns(const ClassUpperImport& context, zorDAODatabase& db);
/// Table "DEF_Wall": the superstructure's wall sections.
bool WriteUpperWallDefs(zorDAODatabase& db);
/// Table "App_Wall": the context's walls (ndist_bg, nlen_hole only when the table has more than
/// seven columns).
bool WriteAppWall(const ClassUpperImport& context, zorDAODatabase& db);

/// Table "CalPara": the 188 rows of the foundation parameter block in eleven sections, then the
/// rows of the previous database it carries.
bool WriteCalcParameters(zorDAODatabase& db);
