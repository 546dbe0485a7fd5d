#pragma once
// Reader of the project's model database ("Dravo_0.MDB") and mesh database ("Dravo_1.MDB") into the
// current analysis model (g_pCurModel). Plan sizes mm, elevations m, loads kN, kN·m, kN/m.
#include <memory>
#include <utility>
#include <vector>

#include "classlib/CString.h"
#include "dao/zorDAOTableCells.h"

class zorDAODatabase;
class zorDAORecordset;
class CCalPara;
class geShape;
class geEncasedSteel;
namespace dbrows {
class TableRows;
}

/// Version of the model database; 1.5 until a version record is read.
extern float g_fDbVersion;

class CBaseReader {
 public:
  CBaseReader();
  CBaseReader(const CBaseReader&) = delete;
  CBaseReader& operator=(const CBaseReader&) = delete;
  virtual ~CBaseReader();

  // Passes. Each opens and closes its own databases (a lent project database excepted, LendProjectDb)
  // and adds to the current model's lists.
  /// Result-folder copy of the model database and the mesh database: 0 when either is missing.
  /// A read ahead waited for is taken over in the read's order: the same model, reports and result.
  int ReadAll();
  /// ReadAll on the given model and mesh databases (a mesh made into temporaries not yet in place).
  int ReadAll(const CString& modelDbPath, const CString& meshDbPath);
  /// Element tables of the mesh database the next ReadAll reads, as the mesher stored them (NewGrid's
  /// row images): taken as read from the file.
  void TakeMeshImages(std::vector<zorDAOTableCells::Image> images) { m_meshImages = std::move(images); }
  /// Reads the parts of ReadAll that need only the model database from modelDbPath (the file ReadAll
  /// will read, already as it will be) on a thread of their own, into a model of their own with their
  /// reports held; only when the process has threads to spare. Until WaitReadAhead the caller leaves
  /// the current model and the reader's globals alone. The model database's connection stays open for
  /// ReadAll, and one of meshDbPath (when given) is opened for it after the parts.
  void StartReadAhead(const CString& modelDbPath, const CString& meshDbPath = CString());
  /// Waits for the read ahead; the current model and the reader's globals are again as before it.
  void WaitReadAhead();
  /// Drops the read ahead, waiting for it first.
  void DropReadAhead();
  /// Plan geometry and foundation members of the project's model database (before meshing).
  int ReadPlanModel();
  /// Version, parameters, grid, column piers, columns and loads (the load database).
  int ReadLoadModel();
  /// ReadPlanModel, then ReadLoadModel when it gave 1, on one open of the database: 1 when both gave 1.
  int ReadPlanAndLoadModel();
  /// The project's model database, open, for the passes on it (ReadPlanModel, ReadLoadModel,
  /// ReadParameters, HasGeologyFile, CheckGeologyFile) instead of an open of their own, until lent
  /// nullptr. Only for a stretch of one command with no write to the file by another connection.
  void LendProjectDb(zorDAODatabase* db);
  /// 1 when the geological data file named in the model database exists.
  int HasGeologyFile();
  /// 0 with the message (file and line) when the project's model database names a geological data
  /// file that exists but does not read whole; else 1 (no file named, or a missing one: the given
  /// springs apply).
  int CheckGeologyFile(CString& message);
  /// Calculation parameters of the project's model database into para (the current model's when null).
  int ReadParameters(CCalPara* para);
  /// Version and calculation parameters of the result folder's model database into the current
  /// model, as ReadAll reads them: 0 when the file is missing or a query failed.
  int ReadStoredParameters();

  // Version, parameters, materials and the geological data.
  void ReadVersion(zorDAODatabase& db);
  void ReadCalPara(zorDAODatabase& db, CCalPara* para);
  void MakeMaterials();
  void ReadGeology(zorDAODatabase& db);
  /// Geological text file into the global soil model; 0 when the file cannot be opened.
  int ReadGeologyText(const CString& path);
  /// zorDAODatabase::CheckField: 0 table and column exist, 1 table missing, 2 column missing.
  int CheckDbField(zorDAODatabase& db, CString table, CString column);

  // Plan geometry and upper-structure members.
  void ReadNodes(zorDAODatabase& db);
  void ReadGridLines(zorDAODatabase& db);
  void ReadAxes(zorDAODatabase& db);
  void ReadRegionPolygons(zorDAODatabase& meshDb);
  void ReadPierDefs(zorDAODatabase& db);
  void ReadColumnDefs(zorDAODatabase& db);
  void ReadColumns(zorDAODatabase& db);
  void ReadWallDefs(zorDAODatabase& db);
  void ReadWalls(zorDAODatabase& db);
  void ReadFillWallDefs(zorDAODatabase& db);
  void ReadFillWalls(zorDAODatabase& db);
  void ReadBraceDefs(zorDAODatabase& db);
  void ReadBraces(zorDAODatabase& db);
  /// Shape of an integer section list (values[0] the kind): 1 when the general constructor was
  /// used, else 0; a polygon-list kind that gives no usable outline becomes a rectangle (123 × 123
  /// when no size is known). The caller deletes shape.
  static int CreateColumnSectionShape(int count, const int* values, geShape*& shape, geEncasedSteel& steel);

  // Rafts and foundation members.
  void ReadRafts(zorDAODatabase& db);
  void ReadPostCastStrips(zorDAODatabase& db);
  void ReadHaunches(zorDAODatabase& db);
  void ReadDaisDefs(zorDAODatabase& db);
  void ReadDais(zorDAODatabase& db);
  void ReadBeamDefs(zorDAODatabase& db);
  void ReadBeams(zorDAODatabase& db);
  void ReadTieBeamDefs(zorDAODatabase& db);
  void ReadTieBeams(zorDAODatabase& db);
  void ReadStripDefs(zorDAODatabase& db);
  void ReadStrips(zorDAODatabase& db);
  void ReadFootingDefs(zorDAODatabase& db);
  void ReadFootings(zorDAODatabase& db);
  void ReadPileDefs(zorDAODatabase& db);
  void ReadPiles(zorDAODatabase& meshDb);

  // Finite-element mesh of the mesh database; a row naming a node that does not exist is reported
  // and skipped, a missing table reported and read as empty.
  /// Nodes, edges, then the 3-D nodes; plate sections, plates, then the solids (the 3-D tables only
  /// when the mesh has soil layers, bit 0 of nCalOption2).
  void ReadMesh(zorDAODatabase& meshDb);
  void ReadFeaPoints(zorDAODatabase& meshDb);
  void ReadFeaPoints3D(zorDAODatabase& meshDb);
  void ReadFeaBrims(zorDAODatabase& meshDb);
  void ReadPlateSections(zorDAODatabase& meshDb);
  void ReadFeaPlates(zorDAODatabase& meshDb);
  void ReadFeaSolids(zorDAODatabase& meshDb);
  /// Plates whose centre lies under a column pier: thickened by the pier height (the thickest pier
  /// wins), or with nGrid_Mark_New 1 only marked with the column of the highest pier.
  void ThickenPlatesUnderPiers();

  // Load cases, load choice and combinations.
  void ReadLoads(zorDAODatabase& db);
  void ReadLoadChoice(zorDAODatabase& db);
  void ReadLoadCombV1(zorDAODatabase& db);
  void ReadLoadCombV2(zorDAODatabase& db);
  void ReadLoadCombV3(zorDAODatabase& db);
  void ReadLoadCombWithCaseTable(zorDAODatabase& db);
  void ReadCaseTable(zorDAODatabase& db);
  void BuildStandardCases(zorDAODatabase& db);
  void ReadLoadCaseTable(zorDAODatabase& db);

  // Point and line loads, and the corrections after them.
  void ReadPointLoads(zorDAODatabase& db);
  void ReadLineLoads(zorDAODatabase& db);
  void ReadCranePointLoads(zorDAODatabase& db);
  void ReadCraneLineLoads(zorDAODatabase& db);
  void ReadUserPointLoads(zorDAODatabase& db);
  void ReadUserPointLoadsEx(zorDAODatabase& db);
  void ReadUserLineLoads(zorDAODatabase& db);
  void ReadUserLineLoadsEx(zorDAODatabase& db);
  /// Value of user case ordinal k in the current row: "data" k below 20, else item k - 20 of "data_Array".
  double GetUserLoadValue(zorDAORecordset& rs, int ordinal);
  void ReadPointLoadsV2(zorDAODatabase& db);
  void ReadLineLoadsV2(zorDAODatabase& db);
  void TransferNodeLoadsToColumns();
  void CopyPlanLineLoads();
  void CopyDeadToNoWeightCase();
  void CopyPlanDeadToNoWeightCase();
  void MovePlanLoadsToColumnCentroid();

 private:
  // The lent project database when there is one, else `own` opened on it (nullptr: missing, or no
  // current model where one is needed).
  zorDAODatabase* ProjectDb(zorDAODatabase& own, bool needModel);
  // The passes of ReadPlanModel and ReadLoadModel on an open database.
  int ReadPlanPass(zorDAODatabase& db);
  int ReadLoadPass(zorDAODatabase& db);
  struct ReadAhead;
  std::unique_ptr<ReadAhead> m_ahead;
  zorDAODatabase* m_projectDb = nullptr;  // lent by the caller, not owned
  std::vector<zorDAOTableCells::Image> m_meshImages;

  // The mesh readers on rows fetched beforehand.
  void ReadFeaPoints(zorDAODatabase& meshDb, dbrows::TableRows& rows);
  void ReadFeaBrims(zorDAODatabase& meshDb, dbrows::TableRows& rows);
  void ReadFeaPlates(zorDAODatabase& meshDb, dbrows::TableRows& rows);
  // Combination rows of "LoadZhuHe"; reader 1 to 3 for the fixed scheme, 4 for the case table.
  void ReadCombinationRows(zorDAODatabase& db, int reader, int userCases);
  // Fixed case list; withUser adds the user-defined cases. Returns their number U.
  int AppendStandardCases(zorDAODatabase& db, int withUser);
  void AddStageAndSlabTerms();
  void ReadUserPointRows(zorDAODatabase& db, int ex);
  void ReadUserLineRows(zorDAODatabase& db, int ex);
  // Grid-line loads of "iwag" and a row-per-component table, first case position, case count.
  void ReadGridLineRows(zorDAODatabase& db, const wchar_t* table, const wchar_t* lineColumn, int firstCase,
                        int caseCount, int rowsPerCase, int flags, int user, int ex);
  void ReadAdditionalPointLoads(zorDAODatabase& db, int matchPoints);
  void ReadAdditionalLineLoads(zorDAODatabase& db);
};

/// Concrete group (index into CCalPara::nBetonLevel) of material k: rafts, pile caps, beams, tie
/// beams, strip footings, isolated footings, piles of pile caps, piles.
int MaterialBetonIndex(int k);
