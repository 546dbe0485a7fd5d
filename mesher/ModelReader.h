#pragma once
// Model-database access and the readers of parameters, nodes, grid lines, walls, foundation beams,
// line-load lines, post-cast strips and free piles.

#include "classlib/CString.h"

class zorDAODatabase;
class zorDAORecordset;
struct MeshJob;

/// Query over one table; columns read by name, an empty value reads as 0. A column the table lacks, or a
/// number no model holds, refuses it: the mesh job's error names the table and the column (the first such refusal) and the
/// query reads as ended.
class ModelTableQuery {
 public:
  /// sql is a printf form with one %s for the table name, or a complete text when table is null.
  ModelTableQuery(zorDAODatabase* db, const wchar_t* sql, const wchar_t* table = nullptr);
  ~ModelTableQuery();
  ModelTableQuery(const ModelTableQuery&) = delete;
  ModelTableQuery& operator=(const ModelTableQuery&) = delete;
  bool AtEnd() const;
  void Next();
  double Double(const wchar_t* column) const;
  /// Integer column; a stored real is truncated toward zero. A number beyond the integers refuses the table.
  int Int(const wchar_t* column) const;
  /// An index into a list of count entries (with none, -1 for no entry too); any other refuses the table,
  /// naming the row and the column.
  int Index(const wchar_t* column, int count, bool none = false) const;
  CString Text(const wchar_t* column) const;
  zorDAORecordset* Recordset() { return m_rs; }

 private:
  // Index of the column; -1 (the table refused) when the query lacks it.
  int Column(const wchar_t* column) const;
  // The table refused at the current row's cell: the job's error names table, row and column.
  void Refuse(const wchar_t* column, const CString& what) const;
  zorDAORecordset* m_rs = nullptr;
  CString m_table;
  mutable bool m_refused = false;
};

/// Creates the database object, opens it (no user, no password) with its journal in memory (a mesh
/// database is written whole before it is put in place) and stores it; returns 1. With syncByCaller its
/// commit does not wait for the disk: the caller syncs the file before it is put in place.
int OpenMeshDatabase(zorDAODatabase** db, const CString& path, bool syncByCaller = false);
/// Closes and deletes an open database and clears the pointer; a closed one is left alone.
void CloseMeshDatabase(zorDAODatabase** db);
/// 0 when the table has the column, 1 when the table is missing, 2 when the column is.
int CheckModelField(zorDAODatabase* db, const CString& table, const CString& column);

/// "CalPara" rows of "JcPara" and "RaftCalPara". Values not found keep what the caller set.
void ReadMesherParameters(zorDAODatabase* db, double& soilUnitWeight, double& elevInRoom, double& pileFixedBearing,
                          int& grid3D, double& layerHeight3D, double& controlTolerance);
/// Replaces an out-of-range control tolerance (above 101 or below 10 mm) by 100.
double ClampControlTolerance(double value);
/// "nDaisPileFixedBearing" read as a real, plus 0.01, truncated.
int PileSupportFlag(double value);

void ReadNodes(zorDAODatabase* db, MeshJob& job);
void ReadGridLines(zorDAODatabase* db, MeshJob& job);
void ReadWalls(zorDAODatabase* db, MeshJob& job);
void ReadFoundationBeams(zorDAODatabase* db, MeshJob& job);
/// Width (larger of "b" and "bb") and height per beam definition, from 0; returns the count.
int ReadBeamSections(zorDAODatabase* db, int* widths, int* heights, int capacity);
void ReadLineLoadGridLines(zorDAODatabase* db, MeshJob& job);
void ReadPostCastStrips(zorDAODatabase* db, MeshJob& job);
void ReadFreePiles(zorDAODatabase* db, MeshJob& job);
/// Points of the point file (a count line, then "x,y,z" lines, mm) when the job asks for them; only the
/// points the file really holds are kept. Returns their count.
int ReadPointFile(MeshJob& job);
/// 1 when a "RaftSlab" row is a waterproof slab ("nMainRaftId" -2, or "nCeng" -1).
int HasWaterproofSlab(zorDAODatabase* db);
