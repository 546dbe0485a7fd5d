#pragma once
// The calculation model: the compact copy of the foundation model that the preliminary
// calculations and the superstructure import read from "Dravo_0.mdb". Module-level arrays with
// their counts, shared by every ClassCalData object; one calculation at a time fills and frees
// them on the user-interface thread. Node numbers in member records are 1-based, grid-line
// records keep the database's 0-based nodes; plan sizes mm, elevations m, angles degrees; float
// fields are the database's doubles narrowed. The arrays grow when a table holds more rows than
// the capacity its allocator was given.
#include "classlib/CString.h"
#include "precalc/ClassJCCom.h"

#include <cstdint>
#include <string>
#include <vector>

class zorDAODatabase;
class zorDAORecordset;

constexpr int kCalCases = 68;        // load-case slots of a combination row
constexpr int kCalCapSteps = 3;      // steps of a cap definition
constexpr int kCalCapPiles = 100;    // piles of a cap definition
constexpr int kCalCapVertices = 50;  // outline points of a cap step
constexpr int kCalPierDefs = 100;    // room of g_CalPierDefs (99 are read)
constexpr int kCalZivPathRoom = 512; // strPath: 511 characters and the terminator

struct CalGridLine {
  int nbg = 0, ned = 0;  // 0-based nodes
  int ngrid = 0, naxis = 0, id_old = 0, nceng = 0;
  int spare[4] = {};
};

struct CalNodeXY {
  float x = 0, y = 0;
};

struct CalColumn {
  std::int16_t node = 0;  // nj + 1
  std::int16_t def = 0;   // kind + 1 (a brace: kind + 1 + the number of column definitions)
  std::int16_t ex = 0, ey = 0, ang = 0;
  std::int16_t spare = 0;
};

struct CalColumnPier {
  int pier = 0;  // pier definition reference (lZDKind), resolved to a 1-based index
  int node = 0;  // filled by the import's reader only
};

struct CalColumnSection {
  std::int16_t k = 0, b = 0, h = 0, spare = 0, u = 0, t = 0, d = 0, f = 0, l = 0, m = 0;
};

struct CalColumnSectionSize {
  float b = 0, h = 0;
};

struct CalWall {
  int nbg = 0, ned = 0;  // nodes + 1
  int kind = 0;          // definition + 1
  int ec = 0;
  int ngrid = 0;         // grid line + 1
  int spare[4] = {};
  int ndist_bg = 0, nlen_hole = 0;
};

struct CalPierDef {
  int x = 0, y = 0, h = 0, h1 = 0, lid = 0, kind = 0;
};

struct CalTieBeamDef {
  int B = 0, H = 0, zj = 0, gj = 0, lid = 0;
};

struct CalTieBeam {
  int nbg = 0, ned = 0, ngrid = 0;  // + 1
  int kind = 0, ec = 0;
  float fMD = 0, fML = 0;  // kN/m
  int isBGAbs = 0;
  float dBotElevat = 0;
  int iHinge = 0;
};

struct CalFootingDef {
  int kind = 0;
  int s[5] = {}, b[5] = {}, h[5] = {};
  int n = 0;
  float ak = 0;
  int asx = 0, asy = 0, ecx = 0, ecy = 0, lid = 0;
  int lBeamB1 = 0, lBeamB2 = 0, lBeamH1 = 0, lBeamH2 = 0, lDis1 = 0, lDis2 = 0, lBeamBearing = 0;
};

struct CalFooting {
  int kind = 0;
  int sequence = 0;  // 1-based among the footings of kind > 0
  float ex = 0, ey = 0, ang = 0;
  int isBGAbs = 0;
  float dBotElevat = 0, padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, HSoil_dd = 0;
  int nMarkCho = 0;
  int node = 0;  // nj + 1
  int mark = 0;  // set by the footing checks
};

struct CalStripDef {
  int kind = 0;  // + 1
  int b = 0, h = 0, area = 0, length = 0, b1 = 0, h1 = 0, WLb = 0, WLh = 0, ec = 0, zj = 0, BTop4 = 0, tana01 = 0,
      gj = 0, zj_l = 0, gj_l = 0, HAll = 0, BTop6 = 0, HEndL = 0, HEndR = 0;
  int widthCode = 0;  // 100000·(bw2/10) + 100·(wSpace/10) + bw1/10
  int lArea_b = 0, lid = 0;
};

struct CalStrip {
  int kind = 0, EC = 0;
  int nbg = 0, ned = 0, ngrid = 0;  // + 1
  int isBGAbs = 0;
  float dBotElevat = 0, padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, HSoil_dd = 0;
  int nMarkCho = 0;
  int spare = 0;
};

struct CalPileDef {
  int B = 0, H = 0;
  float F0 = 0, F1 = 0, F2 = 0;
  int means = 0, topd = 0, w = 0, r2 = 0, toph_u = 0, toph_m = 0, toph_b = 0, lid = 0;
};

struct CalPile {
  int kind = 0;
  float x = 0, y = 0, ang = 0;
  int NIK = 0;  // + 1
  float fKn = 0, fKm = 0, fALFQ = 0;
  int spare = 0;
};
using CalCapPile = CalPile;

struct CalCapDef {
  int ns = 0;  // 0 circular, 2 rectangle, else ±(outline points per step)
  int means = 0, nstep = 0, npile = 0;
  int H[kCalCapSteps] = {};
  CalCapPile pile[kCalCapPiles];
  float D[kCalCapSteps] = {};
  float x[kCalCapSteps][kCalCapVertices] = {};
  float y[kCalCapSteps][kCalCapVertices] = {};
  int ecx = 0, ecy = 0, lid = 0;
  /// Outline points per step: 4 for ns 2, else |ns|.
  int OutlinePoints() const { return ns == 2 ? 4 : (ns < 0 ? -ns : ns); }
};

struct CalCap {
  int kind = 0, node = 0;
  float ex = 0, ey = 0, ang = 0;
  int isBGAbs = 0;
  float dBotElevat = 0, padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, HSoil_dd = 0;
  int nMarkCho = 0;
  int spare = 0;
};

struct CalBeamDef {
  int b = 0, h = 0, bb = 0, h1 = 0, h2 = 0, ec = 0, lid = 0;
};

struct CalBeam {
  int nbg = 0, ned = 0, kind = 0, ec = 0, ngrid = 0, isBGAbs = 0;
  float dBotElevat = 0, fl_njl = 0, fl_njr = 0, padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, HSoil_dd = 0;
  int nMarkCho = 0;
  std::wstring strY;
};

struct CalPostCastStrip {
  int nn = 0;
  float xx = 0, yy = 0;
  int ww = 0, lid = 0;
};

/// Loads of one node: five components (N, Mx, My, Qx, Qy) of the 68 load cases, the ten
/// additional values (dead 0-4, live 5-9 by component) and the tie beams' dead and live load.
struct CalNodeLoad {
  int lNJ = 0;
  float fLiveLoad_Blp = 0;
  float ANG = 0;  // degrees
  float comp[5][kCalCases] = {};
  float extra[10] = {};
  float tieDead = 0, tieLive = 0;
};
static_assert(sizeof(CalNodeLoad) == 355 * 4, "node load record of 355 words");

/// Loads of one grid line: components N (per metre), Mx, Qx, Qy, My of the 68 cases and the ten
/// additional values.
struct CalLineLoad {
  float comp[5][kCalCases] = {};
  float extra[10] = {};
};
static_assert(sizeof(CalLineLoad) == 350 * 4, "line load record of 350 words");

// ---- values of the version and count tables
extern float g_CalDbVersion;  // 2.1 until table Ver is read
extern int g_nCalProjFlag, g_nCalLoadFlag;
extern CString g_CalZivFilePath;  // the geological data file (Ver.strPath)
extern int g_nCalNodes, g_nCalGridLines, g_nCalJan, g_nCalAxes;
extern int g_nCalColumns, g_nCalColumnSections, g_nCalWalls, g_nCalWallSections;
extern int g_nCalMarkSoilUse, g_nCalMarkWaterUse, g_nCalMarkSoilHave, g_nCalMarkWaterHave;

// ---- geometry arrays
extern std::vector<CalNodeXY> g_CalNodeXY;
extern std::vector<float> g_CalNodeZ;  // mm
extern std::vector<int> g_CalNodeIdOld, g_CalNodeJcAdd;
extern std::vector<CalGridLine> g_CalGridLines;
extern std::vector<CalColumn> g_CalColumns;  // columns, then braces
extern std::vector<CalColumnPier> g_CalColumnPiers;
extern int g_nCalColumnPiers;  // rows of the import's reader
extern std::vector<CalColumnSection> g_CalColumnSections;  // column, then brace definitions
extern std::vector<CalColumnSectionSize> g_CalColumnSectionSizes;
extern std::vector<CalWall> g_CalWalls;
extern std::vector<float> g_CalWallThickness;  // mm, per wall definition
extern std::vector<CalPierDef> g_CalPierDefs;
extern int g_nCalPierDefs;

// ---- member arrays
extern std::vector<CalTieBeamDef> g_CalTieBeamDefs;
extern int g_nCalTieBeamDefs;
extern std::vector<CalTieBeam> g_CalTieBeams;
extern int g_nCalTieBeams;
extern std::vector<CalFootingDef> g_CalFootingDefs;
extern int g_nCalFootingDefs;
extern std::vector<CalFooting> g_CalFootings;
extern int g_nCalFootings;
extern std::vector<CalStripDef> g_CalStripDefs;
extern int g_nCalStripDefs;
extern std::vector<CalStrip> g_CalStrips;
extern int g_nCalStrips;
extern std::vector<CalPileDef> g_CalPileDefs;
extern int g_nCalPileDefs;
extern std::vector<CalPile> g_CalPiles;
extern int g_nCalPiles;
extern std::vector<float> g_CalPileLengths;  // m, parallel to g_CalPiles
extern std::vector<CalCapDef> g_CalCapDefs;
extern int g_nCalCapDefs;
extern std::vector<CalCap> g_CalCaps;
extern int g_nCalCaps;
extern std::vector<float> g_CalCapPileLengths;  // m, parallel to g_CalCaps
extern std::vector<CalBeamDef> g_CalBeamDefs;
extern int g_nCalBeamDefs;
extern std::vector<CalBeam> g_CalBeams;
extern int g_nCalBeams;
extern std::vector<CalPostCastStrip> g_CalPostCastStrips;
extern int g_nCalPostCastStrips;

// ---- loads
extern std::vector<CalNodeLoad> g_CalNodeLoads;  // per node
extern std::vector<CalLineLoad> g_CalLineLoads;  // per grid line
extern int g_CalLoadChoice[kCalCases];           // Load_Chose marks: 5 cranes, 6 custom loads

/// One grid-line record of the superstructure import: nbg, ned, ngrid, (import's), id_old,
/// (import's), jcAdd, lIDDefY_L, lIDDefY_R, lIDRaft.
struct ImportGridLineRecord {
  int words[10] = {};
};

/// The loading context: readers and writers of the calculation model on an open model database.
class ClassCalData : public ClassGeometory {
 public:
  ClassCalData() = default;

  int m_nKeepWaterComb = 0;     // 1: combination rows of nWaterGK 2 are kept
  int m_nColumnDefCount = 0;    // column definitions read; brace definitions follow them

  // ---- allocation (counts to 0; room for the sizes given, grown on demand)
  void AllocCalTieBeams(int nBeams, int nDefs);
  void AllocCalCaps(int nCaps, int nDefs);
  void AllocCalFootings(int nFootings, int nDefs);
  void AllocCalBeams(int nBeams, int nDefs);
  void AllocCalPiles(int nPiles, int nDefs);
  void AllocCalStrips(int nStrips, int nDefs);
  void AllocCalPostCastStrips(int n);
  void AllocCalGeometry();
  void FreeCalTieBeams();
  void FreeCalCaps();
  void FreeCalFootings();
  void FreeCalBeams();
  void FreeCalPiles();
  void FreeCalStrips();
  void FreeCalPostCastStrips();
  void FreeCalGeometry();

  // ---- loader
  /// Opens "<work folder>Dravo_0.mdb" and reads version, counts, parameters, combinations, load
  /// choice, nodes, grid lines and loads, columns, piers and walls. False (with a message) when
  /// the database cannot be opened or read.
  bool LoadCalModel(zorDAODatabase& db);
  /// Deletes the raft records, frees the geometry and closes the database.
  void ReleaseCalModel(zorDAODatabase& db);

  void ReadCalVer(zorDAORecordset& rs);
  void ReadCalParaNums(zorDAORecordset& rs);
  void ReadCalPara(zorDAORecordset& rs);
  void ReadCalNodes(zorDAORecordset& rs);
  void ReadCalDefColumn(zorDAORecordset& rs);
  void ReadCalAppColumn(zorDAORecordset& rs);
  void ReadCalDefZD(zorDAORecordset& rs);
  void ReadCalDefWall(zorDAORecordset& rs);
  void ReadCalAppWall(zorDAORecordset& rs);
  void ReadCalDefLL(zorDAORecordset& rs);
  void ReadCalAppLL(zorDAORecordset& rs);
  void ReadCalDefFbeam(zorDAORecordset& rs);
  void ReadCalAppFbeam(zorDAORecordset& rs);
  void ReadCalDefDJ(zorDAORecordset& rs);
  void ReadCalAppDJ(zorDAORecordset& rs);
  void ReadCalDefTJ(zorDAORecordset& rs);
  void ReadCalAppTJ(zorDAORecordset& rs);
  void ReadCalDefPile(zorDAORecordset& rs);
  void ReadCalAppPile(zorDAORecordset& rs);
  void ReadCalDefDais(zorDAORecordset& rs, zorDAODatabase& db);
  void ReadCalAppDais(zorDAORecordset& rs);
  void ReadCalHouJiaoDai(zorDAORecordset& rs);
  /// Appends a ClsData_RaftSlab per RaftSlab row to g_CalRaftSlabArray; the largest lID read.
  int ReadCalRaftSlab(zorDAORecordset& rs, zorDAODatabase& db, int keepThickness);
  void ReadCalColumnPiers(zorDAORecordset& rs);
  void ReadCalGridLineRecords(zorDAORecordset& rs, std::vector<ImportGridLineRecord>& records);

  void ResolveCalCaps();
  void ResolveCalCapPiles();
  void ResolveCalFootings();
  void ResolveCalTieBeams();
  void ResolveCalPiles();
  void ResolveCalStrips();
  void ResolveCalColumnPiers();
  void ResolveCalBeams();

  // ---- loads and combinations
  void ReadCalLoadZhuHe(zorDAORecordset& rs);
  void ReadCalLoadChose(zorDAORecordset& rs);
  void ReadCalNodeLoads(zorDAORecordset& rs, zorDAODatabase& db);
  void ReadCalNodeLoadsV2(zorDAORecordset& rs, zorDAODatabase& db);
  void ReadCalGridLines(zorDAORecordset& rs, zorDAODatabase& db);
  void ReadCalGridLinesV2(zorDAORecordset& rs, zorDAODatabase& db);
  void ReadCalLineExtraLoads(zorDAODatabase& db);
  void ReadCalNodeExtraLoads(zorDAODatabase& db);
  void AddCalTieBeamEndLoads();
  int CountCalLineLoadsFlag4(zorDAODatabase& db);

  // ---- write-back and command parameter rows
  void WriteCalDefDais(zorDAODatabase& db, int first, int end);
  void WriteCalAppDais(zorDAODatabase& db, int first, int end);
  void WriteCalPileLengths(int first, int end, zorDAODatabase& db);
  void WriteCalCapPileLengths(int first, int end, zorDAODatabase& db);
  /// TmpData rows by a mode character ('<', '=', '-', '(', '0', '.', 'F'); capacity: room of xs
  /// and ys (rows past it are not stored).
  void ReadCalTmpData(int mode, int* id, int* count, float* xs, float* ys, float* value, zorDAODatabase& db,
                      int capacity = 201);
  void ReadCalTmpDataIds(int* count, int* ids, zorDAODatabase& db, int capacity = 1 << 30);
};

/// The context that lives as long as the plug-in (the superstructure import's).
extern ClassCalData g_CalData;
