#pragma once
// Access object of the model database "Dravo_0.MDB": open, close and the table writers and
// readers, each table rewritten whole from the drawing's groups in group order.
// Methods defined in higher layers (scripts/layer-check --halves):
//   clsJcModelDb: tables/AdditionalLoadTables.cpp
//   clsJcModelDb: tables/BeamStripTables.cpp
//   clsJcModelDb: tables/CalParaTables.cpp
//   clsJcModelDb: tables/ColumnTables.cpp
//   clsJcModelDb: tables/FootingTables.cpp
//   clsJcModelDb: tables/LoadTables.cpp
//   clsJcModelDb: tables/LoadZhuHeTable.cpp
//   clsJcModelDb: tables/PileTables.cpp
//   clsJcModelDb: tables/RaftTables.cpp
//   clsJcModelDb: tables/SchemaUpgrade.cpp
//   clsJcModelDb: tables/clsJcModelDb.cpp
#include "classlib/CString.h"

#include <initializer_list>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <vector>

class zorDAODatabase;
class zorDAORecordset;
class V_ClsData_Def_Dais;
class V_qelAppDais;
class V_qelAppNet;
struct CalParaSet;
struct DJAutoParaRec;
struct TJAutoParaRec;
struct DaisAutoParaRec;
struct DaisCalParaRec;
struct SettleParaRec;
struct RaftCalParaRec;
struct SteelStrengthRec;
struct StandardOptionRec;
struct LoadXiShuRec;
struct LoadZhuHeItem;
struct ParaNumsValues;
class JCData_DataSource;
struct KeptMaterialTables;
struct MemberMaterialRow;

class clsJcModelDb {
 public:
  clsJcModelDb();
  clsJcModelDb(const clsJcModelDb&) = delete;
  clsJcModelDb& operator=(const clsJcModelDb&) = delete;
  ~clsJcModelDb();

  /// 0 when the file does not exist (with bShowMessage: a box naming it), else 1.
  int Open(const CString& path, int bShowMessage);
  void Close();
  zorDAODatabase* GetDatabase() const { return m_db.get(); }
  void ClearTmpData();
  /// The hand-over of a one-member command: "TmpData" emptied, then one row whose "nn" is the
  /// picked member's stored number.
  void SetPickedTmpData(int number);

  /// Writes the model of the working drawing, table after table. A statement that fails ends the
  /// write with one message naming its table; false then.
  bool WriteAll();
  /// The model the pile-cap and pile commands calculate on: nodes, grid lines with their loads,
  /// the counts, single piles, pile and cap definitions, caps.
  bool WritePileCapModel();
  /// Pile, single-pile and cap tables and the project flag, after old definitions were converted.
  bool WritePileCapStripDefs();
  /// Nodes, grid lines, the counts, "Points_Load" and the load records.
  bool WriteGridAndLoads();

  /// "Loads": five rows per node in group order (components 0-4, load cases 0-9).
  void WriteLoads();
  void ReadLoads();
  /// "LoadsFuJia_Point": one row per node that carries additional loads ("lID" its index in the
  /// node group, "data0" ... "data9" dead N, Mx, My, Vx, Vy then live); "LoadsFuJia_Line": one
  /// row per grid line ("lID" its index, "data0" ... "data5"). The tables are rewritten whole.
  void WriteLoadsFuJiaPoint();
  void WriteLoadsFuJiaLine();
  /// The rows back onto the nodes and grid lines of those indices (others skipped).
  void ReadLoadsFuJia();
  /// "LoadsLine": five rows per grid line, "lFlag" 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My.
  void WriteLoadsLineV1();
  void ReadLoadsLineV1();
  /// Rows of "Points_Load" of the nodes added in the foundation model ("lNJ" -2); others kept.
  void WritePointsLoad();
  /// "Nums_Grid_Line" (straight rows of "iwag") and "Nums_Points_All" of the one row of ParaNums.
  void WriteParaNumsCounts();
  /// Load records of nodes and grid lines in the layout the data source asks for.
  void WriteLoadRecords();
  /// Column projflag of table ver: the current g_ProjectFlag.
  void WriteProjFlag();
  /// "LoadV2_Point", "LoadV2_Line_Cal": one row per node (grid line) and load case of the plug-in's
  /// load model, the five components in their named columns.
  void WriteLoadV2Point();
  void WriteLoadV2LineCal();
  void ReadLoadV2Point();
  void ReadLoadV2LineCal();
  /// "fLiveLoad_Blp" of "Points_Load" by "lNJ" (≤1, 2-3, 4-5, 6-8, 9-20, >20); rows with -1 kept.
  void UpdateLiveLoadFactors(const double factors[6]);
  /// Brings an older crane (n 10) or user-defined (n 50) node or grid-line table up to the current
  /// node or grid-line set; nothing when it already holds five rows per entity.
  void ReadPointsLoad(int n, const wchar_t* table);
  void ReadLoadsLine(int n, const wchar_t* table);
  /// The crane tables (entry 5 of the superstructure's load kinds) and the user-defined ones (6).
  void ReadOldSpecialLoads(const int kinds[7]);
  /// The same with the kinds of the superstructure's own analysis data (ReadUpperStructLoadCases);
  /// nothing when no analysis data are there. Run by the saves of the older load layout.
  void ReadOldSpecialLoads();
  /// "nMark_Load_Chose" of at most capacity rows; the number read.
  int ReadLoadChose(int* flags, int capacity);
  /// g_CustomLoadCaseNames from "ZiDingYi_Name" (empty without its column "nType").
  void ReadZiDingYiName();

  /// "LoadZhuHe": one row per combination; cases 0-37 in columns, 38-67 as "%.3f," and "%d," texts.
  void WriteLoadZhuHe(const LoadZhuHeItem* rows, int count);
  void ReadLoadZhuHe(std::vector<LoadZhuHeItem>& rows);
  /// Clears all capacity records, then reads at most capacity rows.
  void ReadLoadZhuHeRows(LoadZhuHeItem* rows, int capacity, int& count);
  /// 1 with rows; else a warning and 0. Kept in g_HasLoadCombinations.
  int CheckLoadCombinations();

  /// "RaftSlab" and "RaftCornerPoint" from the raft group (regions of fewer than three corners
  /// left out; a pit or thinned zone adds its surrounding zone, nCeng 2, numbered from 9999).
  void WriteRaftSlab();
  /// Raft regions from the tables; the derived rows are not read.
  void ReadRaftSlab();
  /// "HouJiaoDai", "AssistLine": one row per vertex, nn numbering the lines written.
  void WriteHouJiaoDai();
  void ReadHouJiaoDai();
  void WriteAssistLine();
  void ReadAssistLine();
  /// "RaftYInfo": the haunch lines of the grid lines with a foundation beam or wall, per side.
  void WriteRaftYInfo();

  void WriteNode();
  /// "iwag": one row per grid line in group order, nodes and haunch definitions by save number.
  void WriteIwag();
  /// Rebuilds the grid group from "iwag" in row order (a row without both end nodes is skipped)
  /// and links each grid line to its two nodes.
  void ReadIwag();
  /// Rows of "iwag" with "ngrid" -1 (straight) and the others (arcs).
  void ReadGridNos(int& nStraight, int& nArc);
  /// "DEF_PILE": one row per pile definition; each gets its save number as lID.
  void WriteDefPile();
  void WriteDefRaftY();
  void WriteAppPile();
  void WriteDefDais();
  void WriteAppDais();

  /// Pile definitions from "DEF_PILE" into their group in row order.
  void ReadDefPiles();
  /// Single piles (rows with daisflag -1) into the pile group; a length below 0.001 m becomes 0.001.
  void ReadSinglePiles();
  /// Calculated pile lengths of "app_dais" into the caps, row by row.
  void ReadDaisPileLen();
  /// Calculated lengths of the single piles: by index when the pile stands at the row's place,
  /// else to every pile standing there (within 0.001 mm).
  void ReadPilePileLen();
  /// Rebuilds the node group from "node" in row order.
  void ReadNodes();
  /// Haunch definitions in "lID" order into the definition group of key 0x20000.
  void ReadDefRaftY();
  /// One cap definition per row of the query on "DEF_dais".
  void ReadDefDais(const wchar_t* sql, std::list<V_ClsData_Def_Dais*>& out);
  /// One cap entity per row of the query on "app_dais"; rows standing on no node are skipped.
  void ReadAppDais(const wchar_t* sql, std::list<V_qelAppDais*>& out);
  /// Geological data path of table ver (column strPath), "" when none.
  CString ReadPathFromVer();
  /// Project flag of table ver (column projflag).
  long ReadProjFlag();

  /// Isolated footings: "DEF_DJ" (lID = save number + 1) and "app_DJ" (offsets relative to the
  /// column on the node; a further node of a combined footing as a row of kind −(s + 1)).
  void WriteDefDJ();
  void WriteAppDJ();
  void ReadDefDJ(const wchar_t* sql);
  /// Rows of kind ≥ 0 create footings, rows of kind < 0 add further nodes to them.
  void ReadAppDJ(const wchar_t* sql);
  /// Columns, piers and braces: "bb" and "hh" of the import's "DEF_column" rows; the pier values
  /// of its "app_column" rows (reset first); "DEF_ZD"; "DEF_brace" and "app_brace" rewritten.
  void WriteDefColumn();
  void WriteAppColumn();
  void WriteDefZD();
  void WriteDefBrace();
  void WriteAppBrace();
  /// Pier definitions, column sections and one column entity per "app_column" row, in row order.
  void ReadColumnPiers();
  /// Foundation beams (only those on a grid line are written), tie beams, strip footings
  /// ("ec" relative to the wall on the grid line; lID = save number + 1) and the walls' rows.
  void WriteDefFBeam();
  void WriteAppFBeam();
  void ReadDefFBeam(const wchar_t* sql);
  void ReadAppFBeam(const wchar_t* sql);
  void WriteDefLL();
  void WriteAppLL();
  void ReadDefLL();
  void ReadAppLL();
  void WriteDefTJ();
  void WriteAppTJ();
  void ReadDefTJ(const wchar_t* sql);
  void ReadAppTJ(const wchar_t* sql);
  /// "hgh" and "ngrid" of the import's "app_wall" rows, paired with the walls by position.
  void WriteAppWall();
  /// Wall definitions and walls; then the strip footings' eccentricities back to the grid line's.
  void ReadWalls();

  /// Version texts of table ver (version empty when NULL).
  void ReadVersion(CString& createVer, CString& version);
  void WriteVersion(const CString& createVer, const CString& version);
  /// Load-combination mode of table ver: 1 or 2, else 0.
  long ReadLoadFlag();
  void WriteLoadFlag(long mode);
  /// Brings an older database to the current layout step by step and writes the version reached.
  void UpgradeSchema();
  /// Every row of "CalPara" in ID order into the records by section; with flag also the general
  /// and material sections into the global parameter block.
  void ReadCalPara(int flag, DJAutoParaRec& dj, TJAutoParaRec& tj, DaisAutoParaRec& dais, DaisCalParaRec& daisCal,
                   SettleParaRec& settle, RaftCalParaRec& raft, SteelStrengthRec& steel);
  void ReadCalPara(int flag, CalParaSet& p);
  /// Replaces the ten sections of the parameter rewrite (the general and material ones from the
  /// global block).
  bool WriteCalPara(const DJAutoParaRec& dj, const TJAutoParaRec& tj, const DaisAutoParaRec& dais,
                    const DaisCalParaRec& daisCal, const SettleParaRec& settle, const RaftCalParaRec& raft,
                    const SteelStrengthRec& steel);
  bool WriteCalPara(const CalParaSet& p);
  /// Sections "SteelStrength" and "SteelStrength_k" rewritten (strengths as whole N/mm2).
  bool WriteSteelStrength(const SteelStrengthRec& steel);
  /// The save's parameter rewrite: defaults, the stored rows over them, written back whole.
  void WriteParameters();
  void ReadJcPara();
  /// Section "JcPara" rewritten from g_JcPara.
  bool WriteJcPara();
  void ReadMaterialPara();
  /// The tables kept for the editions not in use; an edition without its section is not held.
  void ReadKeptMaterials(KeptMaterialTables& kept);
  /// Replaces the three kept sections by the tables held in kept.
  bool WriteKeptMaterials(const KeptMaterialTables& kept);
  /// Replaces section "MaterialPara" by the rows of the material table now held (g_MaterialRows).
  bool WriteMaterialPara();
  void ParseDJAutoParaRow(const CString& key, const CString& value, DJAutoParaRec& rec);
  void ParseTJAutoParaRow(const CString& key, const CString& value, TJAutoParaRec& rec);
  void ParseDaisAutoParaRow(const CString& key, const CString& value, DaisAutoParaRec& rec);
  void ParseRaftCalParaRow(const CString& key, const CString& value, RaftCalParaRec& rec);
  void ParseSteelStrengthRow(const CString& key, const CString& value, SteelStrengthRec& rec);
  void ParseSteelStrengthKRow(const CString& key, const CString& value, SteelStrengthRec& rec);
  void ReadStandardOption(StandardOptionRec& options);
  bool WriteStandardOption(const StandardOptionRec& options);
  /// Code edition the stored combinations were generated for (row "LoadZhuHe"/"CodeType": 0 Chinese
  /// codes, 1 Eurocode, 2 ACI); a database without the row holds Chinese combinations (0).
  int ReadLoadCombEdition();
  bool WriteLoadCombEdition(int edition);
  /// Code edition the material table belongs to (row "MaterialEdition"/"CodeType"); a database
  /// without the row: the edition of its combinations. held: whether the database holds a table.
  int ReadMaterialEdition(bool* held = nullptr);
  bool WriteMaterialEdition(int edition);
  /// Presets the six live-load factors, then reads section "Load_XiShu" (keys in any case).
  void ReadLoadXiShu(LoadXiShuRec& factors, int& liveType, double& liveFactor, int& columnMomentFlag);
  /// Edits the section's existing rows; a key without a row is not added.
  void WriteLoadXiShu(const LoadXiShuRec& factors, int liveType, double liveFactor, int columnMomentFlag);

  /// Section "DataSource": true when one of its two keys was found.
  bool ReadDataSource(JCData_DataSource& source);
  bool WriteDataSource(const JCData_DataSource& source);
  /// Edits the rows realKey ("%f") and intKey ("%d") of a section; no row is added.
  void WriteCalParaValue(const wchar_t* section, const wchar_t* realKey, const wchar_t* intKey, double realValue,
                         int intValue);
  /// "PileSetPara" "nSect_Pile": the save number of the current pile definition, when it exists.
  void WriteCurPileSect();
  /// "PileSetPara" "GBZC".
  void WriteGBZC(double value);
  /// The first row of "ParaNums" (a NULL column keeps its value, a mark "NULL" reads empty) and
  /// the flag of section "otherparas" (0 without a row).
  void ReadParaNums(ParaNumsValues& values);
  /// Edits the first row of "ParaNums" (an empty mark written "NULL", also in values) and adds or
  /// edits the "otherparas" row.
  void WriteParaNums(ParaNumsValues& values);
  void ReadDaisAutoPara(DaisAutoParaRec& dais);
  void ReadTJAutoPara(TJAutoParaRec& tj);
  void ReadRaftCalPara(RaftCalParaRec& raft);
  /// Rows of a section added to the open "CalPara" recordset of the parameter rewrite.
  bool WriteDJAutoPara(zorDAORecordset& rs, const DJAutoParaRec& dj);
  bool WriteDaisAutoPara(zorDAORecordset& rs, const DaisAutoParaRec& dais);
  bool WriteRaftCalPara(zorDAORecordset& rs, const RaftCalParaRec& raft);
  bool WriteSteelStrength(zorDAORecordset& rs, const SteelStrengthRec& steel);
  bool WriteJcPara(zorDAORecordset& rs);
  bool AddCalParaRow(zorDAORecordset& rs, const wchar_t* section, const CString& key, const CString& value);
  /// The "MaterialPara" rows of the material table, row by row; false at the first row not stored.
  bool AddMaterialRows(zorDAORecordset& rs);
  bool AddMaterialRows(zorDAORecordset& rs, const wchar_t* section, const MemberMaterialRow* rows, int count);

  /// Statements run since Open.
  int StatementCount() const { return m_statements; }

  /// Table of the first failed statement since Open ("" when none).
  const CString& FailedTable() const { return m_failedTable; }

 private:
  bool Exec(const CString& sql, const wchar_t* table);
  /// Before a statement deletes "CalPara" rows: the IDs of the rows it deletes by section and key,
  /// so that a row written again under the same key keeps its ID (and two saves of an unchanged
  /// model write the same rows).
  void KeepCalParaIds(const CString& deleteSql);
  /// Gives the new "CalPara" row the ID its key had before it was deleted; none for a new key.
  void SetKeptCalParaId(zorDAORecordset& rs, const CString& section, const CString& key) const;
  /// Before a statement deletes rows of another table: their IDs, lowest first, which the rows
  /// added to that table next take in turn, so that a save of an unchanged model writes every row
  /// with the ID it had.
  void KeepDeletedIds(const CString& deleteSql);
  bool Add(zorDAORecordset& rs, const wchar_t* table);
  /// Empties a table and opens it for new rows; false (the table named) when either fails.
  bool ClearAndOpen(const wchar_t* table, zorDAORecordset& rs);
  /// Empties `table` and adds one row per definition of the kind's group, `fill(rs, def, index)`
  /// setting its columns after AddNew; the first row that cannot be added ends it (data/DefinitionRows.h).
  template <class D, class Fill>
  void WriteDefinitionRows(const wchar_t* table, int kind, Fill fill);
  bool AddLineLoadRows(zorDAORecordset& rs, long gridNo, const V_qelAppNet& grid, bool withCustom);
  void UpgradeSpecialTable(int n, const wchar_t* table, bool gridLines);
  using Step = void (clsJcModelDb::*)();
  /// Runs the writers in order; the first failed table ends the run with one message naming it.
  bool RunSteps(std::initializer_list<Step> steps);

  std::unique_ptr<zorDAODatabase> m_db;
  CString m_failedTable;
  int m_statements = 0;
  std::map<std::wstring, long> m_calParaIds;
  std::map<std::wstring, std::deque<long>> m_freedIds;  // by the table's name in lower case
};
