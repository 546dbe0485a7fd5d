#pragma once
#include "classlib/CString.h"
#include "model/JCObject.h"

class zorDAODatabase;
class zorDAORecordset;
class JCBaseModel;
class geShape;
class geEncasedSteel;

/// Version of the model database last read (single precision, as stored); 1.5 before any read.
extern float ModelDbVersion;

/// Reader of the model database "Dravo_0.MDB" and the mesh database "Dravo_1.MDB" into the base model
/// of its owner (the reader's own model). Built on the caller's stack for one read; it only appends
/// to the lists. Columns are taken by name ("select * from %s order by ID"), objects numbered by row.
class JCBaseReader : public JCObject {
 public:
  /// The library-wide project folder the readers build their paths from.
  static void SetWorkPath(const CString& path);
  static const CString& GetWorkPath();

  /// Folder of both databases by the owner's model type: the work path for types 1 and 6, the
  /// drawing folder for the detail model, the audit folder for the audit model, the calculation
  /// folder above 6; empty for types 0, 2 and 3.
  CString GetDbFolder() const;
  /// Model database of the owner in that folder ("%s\%s" in the work path itself); empty when none.
  CString GetModelDbPath() const;
  CString GetMeshDbPath() const;

  /// Full read of both databases: 0 when either file is missing or cannot be opened as a database
  /// (nothing read), or when the mesh does not read whole (a mesh table refused or a mesh row skipped
  /// by the mesh checks, reported on the command line; the model is partly filled), or when the model
  /// database lacks a column the readers need (named with its table); 1 after a read.
  int ReadModel();
  /// Reduced read of the model database alone (raft centre check): 0 when it is missing or cannot
  /// be opened; 1 after a read, also when the model already holds nodes or grid lines (nothing read).
  int ReadModelForCenter();
  /// The reduced read under its older name.
  int ReadModelDb() { return ReadModelForCenter(); }

  /// zorDAODatabase::CheckField: 0 the table has the column, 1 table missing, 2 column missing.
  static int CheckTableField(zorDAODatabase& db, const CString& table, const CString& column);

  // Version, parameters and materials.
  void ReadVersion(zorDAODatabase& db);
  void ReadCalPara(zorDAODatabase& db);
  void CreateMaterials();

  // Plan grid and upper-structure members.
  void ReadNodes(zorDAODatabase& db);
  void ReadGridLines(zorDAODatabase& db);
  void ReadAxes(zorDAODatabase& db);
  void ReadFbjPoly(zorDAODatabase& meshDb);
  void ReadFbjPoly0(zorDAODatabase& meshDb);
  void ReadZdDefs(zorDAODatabase& db);
  void ReadColumnDefs(zorDAODatabase& db);
  void ReadColumns(zorDAODatabase& db);
  void ReadWallDefs(zorDAODatabase& db);
  void ReadWalls(zorDAODatabase& db);
  void ReadFillWallDefs(zorDAODatabase& db);
  void ReadFillWalls(zorDAODatabase& db);
  void ReadBraceDefs(zorDAODatabase& db);
  void ReadBraces(zorDAODatabase& db);
  /// Steel shape of a section number list: 0 for the polygon kinds (26, 301-304; a rectangle when
  /// the outline has fewer than three points), 1 for the others. The caller deletes shape.
  static int BuildSteelShape(int count, const int* numbers, geShape*& shape, geEncasedSteel& steel);

  // Foundation members.
  void ReadRafts(zorDAODatabase& db);
  void ReadPostCastStrips(zorDAODatabase& db);
  void ReadRaftHaunches(zorDAODatabase& db);
  void ReadDaisDefs(zorDAODatabase& db);
  void ReadDais(zorDAODatabase& db);
  void ReadFBeamDefs(zorDAODatabase& db);
  void ReadFBeams(zorDAODatabase& db);
  void ReadLaliangDefs(zorDAODatabase& db);
  void ReadLaliang(zorDAODatabase& db);
  void ReadTiaojiDefs(zorDAODatabase& db);
  void ReadTiaoji(zorDAODatabase& db);
  void ReadDujiDefs(zorDAODatabase& db);
  void ReadDuji(zorDAODatabase& db);
  void ReadPileDefs(zorDAODatabase& db);
  void ReadPiles(zorDAODatabase& db);

  // Mesh tables of the mesh database.
  void ReadPileAll(zorDAODatabase& meshDb);
  void ReadElemPoints(zorDAODatabase& meshDb);
  void ReadElemBrims(zorDAODatabase& meshDb);
  void ReadBzb(zorDAODatabase& meshDb);
  void ReadElemData(zorDAODatabase& meshDb);

  // Load selection, cases and combinations.
  void ReadLoadSelection(zorDAODatabase& db);
  void ReadLoadCombOld(zorDAODatabase& db);
  void ReadLoadCombMid(zorDAODatabase& db);
  void ReadLoadCombNew(zorDAODatabase& db);

  // Loads.
  void ReadPointLoads(zorDAODatabase& db);
  void ReadLineLoads(zorDAODatabase& db);
  void ReadCranePointLoads(zorDAODatabase& db);
  void ReadCraneLineLoads(zorDAODatabase& db);
  void ReadUserPointLoads(zorDAODatabase& db);
  void ReadUserLineLoads(zorDAODatabase& db);
  void ReadUserPointLoadsEx(zorDAODatabase& db);
  void ReadUserLineLoadsEx(zorDAODatabase& db);
  /// Value of user case k in the current row: "data" k below 20, else field k − 19 of "data_Array".
  static double GetUserLoadValue(zorDAORecordset& rs, int k);

  // Load post-processing.
  void TransferPointLoadsToColumns();
  void CopyLineLoadsToDesign();
  void FillDeadWithoutSelfWeight();
  void FillPlanDeadWithoutSelfWeight();
  void MovePlanLoadsToColumns();

 private:
  /// True (said on the command line, the file and its tables' missing columns named) when the reads
  /// of db asked for columns it lacks.
  static bool RefuseMissingColumns(const zorDAODatabase& db, const CString& path);
  JCBaseModel* Base() const;
  // The five load post-processing steps, in their order.
  void PostProcessLoads();
  // Combination rows of "LoadZhuHe": layout 0 oldest, 1 middle, 2 newest.
  void ReadLoadComb(zorDAODatabase& db, int layout);
  void ReadUserPoints(zorDAODatabase& db, int ex);
  void ReadUserLines(zorDAODatabase& db, int ex);
};
