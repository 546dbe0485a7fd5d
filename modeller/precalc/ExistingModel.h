#pragma once
// The previous model database as the preliminary calculation holds it while the superstructure is
// re-imported: its nodes and grid lines, its foundation definitions and members, its additional
// loads. Node and grid numbers are those of the previous model, counted from 1 in the member
// lists (0-based in the node and grid lists). Every member and definition also keeps its whole
// row as read, so that what is written back is what was stored, "not given" (99999) included,
// apart from the references a re-import re-links.
#include <string>
#include <utility>
#include <vector>

#include "classlib/COleVariant.h"

class zorDAODatabase;

/// One stored row: every column but ID with its value as read.
struct ExistingRow {
  std::vector<std::pair<std::wstring, COleVariant>> columns;
};

struct ExistingNode {
  float x = 0, y = 0;  // mm
  double z = 0;
  int id_old = -1;
  int JcAdd = 0;
};

struct ExistingGridLine {
  int nbg = 0, ned = 0;  // 0-based nodes of the previous model
  int ngrid = -1;        // -1 straight; an arc's centre node
  int id_old = -1;
  int JcAdd = 0;
  int lIDDefY_L = -1, lIDDefY_R = -1, lIDRaft = -1;
};

/// Additional point load of one previous node (LoadsFuJia_Point data0-data9).
struct ExistingPointLoad {
  float v[10] = {};
};

/// Additional line load of one previous grid segment (LoadsFuJia_Line data0-data5).
struct ExistingLineLoad {
  int n1 = 0, n2 = 0;  // 0-based end nodes of the previous model
  float v[6] = {};
};

/// app_column row with a pier: the pier definition number + 1 (0 none), the node number + 1.
struct ExistingColumnRow {
  int pier = 0;
  int node = 0;
};

struct ExistingPierDef {  // DEF_ZD
  int x = 0, y = 0, h = 0, h1 = 0, lid = 0, kind = 0;
  ExistingRow row;
};

struct ExistingFootingDef {  // DEF_DJ
  int lID = 0, kind = 0, n = 0;
  double ak = 0;
  int asx = 0, asy = 0, ecx = 0, ecy = 0;
  int s[5] = {}, b[5] = {}, h[5] = {};
  int lBeamB1 = 0, lBeamB2 = 0, lBeamH1 = 0, lBeamH2 = 0, lDis1 = 0, lDis2 = 0, lBeamBearing = 0;
  ExistingRow row;
};

struct ExistingFooting {  // app_DJ; kind 0: an empty entry
  int kind = 0;           // definition number from 1, or -n: node n (from 1)
  int isBGAbs = 0;
  double ex = 0, ey = 0, ang = 0, dBotElevat = 0;
  double padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, HSoil_dd = 0;
  int nMarkCho = 0;
  int node = 0;  // from 1
  ExistingRow row;
};

struct ExistingStripFootingDef {  // DEF_TJ
  int lID = 0;
  int kind = 0;  // stored kind + 1
  int b = 0, h = 0, area = 0, length = 0, b1 = 0, h1 = 0, WLb = 0, WLh = 0, ec = 0, zj = 0, BTop4 = 0,
      tana01 = 0, gj = 0, zj_l = 0, gj_l = 0, HAll = 0, BTop6 = 0, HEndL = 0, HEndR = 0;
  int bw1 = 0, wSpace = 0, bw2 = 0;  // mm, as read
  int lArea_b = 0;
  ExistingRow row;
};

struct ExistingStripFooting {  // app_TJ
  int kind = 0;                // definition number; negative: -(grid + 1)
  int EC = 0;
  int nbg = 0, ned = 0, ngrid = 0;  // from 1
  int isBGAbs = 0;
  double dBotElevat = 0, padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, HSoil_dd = 0;
  ExistingRow row;
};

struct ExistingPile {  // app_PILE row of a single pile or of a cap definition's layout
  int kind = 0;
  double x = 0, y = 0, ang = 0;
  int NIK = 0;  // stored value + 1
  double fKn = 0, fKm = 0, fALFQ = 0;
  ExistingRow row;
};

struct ExistingPileDef {  // DEF_PILE
  int B = 0, H = 0;
  double F0 = 0, F1 = 0, F2 = 0;
  int means = 0, topd = 0, w = 0, r2 = 0, toph_u = 0, toph_m = 0, toph_b = 0;
  int lID = 0;
  ExistingRow row;
};

constexpr int kExistingCapSteps = 3;
constexpr int kExistingCapPiles = 100;
constexpr int kExistingCapVertices = 50;

struct ExistingCapDef {  // DEF_dais with dais_stepH, app_Pile, dais_Cir, dais_pt
  int ns = 0;            // shape: 0 circular, 2 rectangle, else +-vertex count
  int means = 0;
  int nstep = 0;
  int stepH[kExistingCapSteps] = {};
  std::vector<ExistingPile> piles;
  double D[kExistingCapSteps] = {};
  std::vector<double> outline[kExistingCapSteps];  // x, y pairs per step
  int ecx = 0, ecy = 0, lid = 0;
  ExistingRow row;
  std::vector<ExistingRow> stepRows, circleRows;
  std::vector<ExistingRow> pointRows[kExistingCapSteps];
};

struct ExistingCap {  // app_dais
  int kind = 0;
  int node = 0;  // from 1
  double ex = 0, ey = 0, ang = 0;
  int isBGAbs = 0;
  double dBotElevat = 0, padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, HSoil_dd = 0;
  ExistingRow row;
};

struct ExistingRaftCorner {  // RaftCornerPoint
  int ec1 = 0, ec2 = 0;
  double ptx = 0, pty = 0, rad = 0, cx = 0, cy = 0;
  ExistingRow row;
};

struct ExistingRaft {  // RaftSlab
  int idUp = 0, nCeng = 0, lID = 0, nMainRaftId = 0;
  double b_h = 0;
  int thick = 0;  // mm, as read
  double BotElevat = 0;
  int nDire = 0;
  double padd = 0, padd_os = 0, FLD = 0, FLL = 0;
  int RfGrade = 0;
  double RfLoad = 0;
  int bRfPara = 0;
  double RebarAngle = 0, EndH = 0;
  int isBGAbs = 0;
  double fk = 0, amb = 0, amd = 0;
  int lOutB = 0, lBotH = 0;
  std::vector<ExistingRaftCorner> corners;
  ExistingRow row;
};

struct ExistingFBeam {  // App_fbeam
  int nbg = 0, ned = 0;  // from 1
  int kind = 0, ec = 0;
  int ngrid = 0;  // from 1
  int isBGAbs = 0;
  double dBotElevat = 0, fl_njl = 0, fl_njr = 0;
  double padd = 0, fk = 0, amb = 0, amd = 0, fk_dd = 0, HSoil_dd = 0;
  int nMarkCho = 0;
  std::wstring strY;
  ExistingRow row;
};

struct ExistingFBeamDef {  // DEF_fbeam
  int b = 0, h = 0, bb = 0, h1 = 0, h2 = 0, ec = 0, lID = 0;
  ExistingRow row;
};

struct ExistingTieBeam {  // app_LL
  int nbg = 0, ned = 0, ngrid = 0;  // from 1
  int kind = 0, ec = 0;
  double fMD = 0, fML = 0;
  int isBGAbs = 0;
  double dBotElevat = 0;
  int iHinge = 0;
  ExistingRow row;
};

struct ExistingTieBeamDef {  // DEF_LL
  int B = 0, H = 0, zj = 0, gj = 0, lID = 0;
  ExistingRow row;
};

struct ExistingPostCastStrip {  // HouJiaoDai
  int nn = 0;
  double xx = 0, yy = 0;
  int ww = 0, lid = 0;
  ExistingRow row;
};

/// Everything held of the previous model database.
struct ExistingModel {
  int nodeCount = 0;  // ParaNums Nums_Points_All (ReadCalParaNums)
  int gridCount = 0;  // ParaNums Nums_Grid_Line + Nums_Grid_Arc
  std::vector<ExistingNode> nodes;
  std::vector<ExistingGridLine> gridLines;  // the kept-grid buffer
  std::vector<ExistingPointLoad> pointLoads;  // one per previous node
  std::vector<ExistingLineLoad> lineLoads;    // one per previous grid segment

  std::vector<ExistingPierDef> pierDefs;
  std::vector<ExistingColumnRow> columns;
  std::vector<ExistingFootingDef> footingDefs;
  std::vector<ExistingFooting> footings;
  std::vector<ExistingStripFootingDef> stripFootingDefs;
  std::vector<ExistingStripFooting> stripFootings;
  std::vector<ExistingPile> singlePiles;
  std::vector<double> singlePileLengths;  // idaispilelen, parallel to singlePiles
  std::vector<ExistingPileDef> pileDefs;
  std::vector<ExistingCapDef> capDefs;
  std::vector<ExistingCap> caps;
  std::vector<double> capPileLengths;  // idaispilelen, parallel to caps
  std::vector<ExistingRaft> rafts;
  std::vector<ExistingFBeam> fbeams;
  std::vector<ExistingFBeamDef> fbeamDefs;
  std::vector<ExistingTieBeam> tieBeams;
  std::vector<ExistingTieBeamDef> tieBeamDefs;
  std::vector<ExistingPostCastStrip> postCastStrips;

  /// The previous "Dravo_0.mdb" exists but cannot be read (damaged): an import must not replace it.
  bool unreadable = false;
};

extern ExistingModel g_ExistingModel;

/// Empties the member lists for a new read (they grow as rows are read; the readers keep the
/// limits of three cap steps, 100 piles and 50 outline vertices a step, five footing steps).
void AllocExistingModelArrays();
/// Frees the member lists and zeroes their counts.
void FreeExistingModelArrays();
/// One additional-load record per previous node and per previous grid segment, zeroed.
void AllocExistingLoadArrays();
void FreeExistingLoadArrays();
/// Frees the kept-grid buffer and zeroes the previous node and grid counts.
void ClearKeptGridLines();

// Readers of the previous model database into g_ExistingModel, each with its own recordsets on
// the open database. False when the table cannot be read (the list then stays as it was).
bool ReadCalLoadChoice(zorDAODatabase& db);  // Load_Chose: load-family flags 0-6
bool ReadCalNodes(zorDAODatabase& db);
bool ReadCalExtraPointLoads(zorDAODatabase& db);
bool ReadCalGridLines(zorDAODatabase& db);
bool ReadCalExtraLineLoads(zorDAODatabase& db);
bool ReadCalDefZD(zorDAODatabase& db);
bool ReadCalAppColumn(zorDAODatabase& db);
bool ReadCalDefDJ(zorDAODatabase& db);
bool ReadCalAppDJ(zorDAODatabase& db);
bool ReadCalDefTJ(zorDAODatabase& db);
bool ReadCalAppTJ(zorDAODatabase& db);
bool ReadCalAppPile(zorDAODatabase& db);  // single piles (DaisFlag -1)
bool ReadCalDefPile(zorDAODatabase& db);
bool ReadCalDefDais(zorDAODatabase& db);  // with dais_stepH, app_Pile, dais_pt, dais_Cir
bool ReadCalAppDais(zorDAODatabase& db);
bool ReadCalRaftSlab(zorDAODatabase& db);  // with RaftCornerPoint
bool ReadCalAppFBeam(zorDAODatabase& db);
bool ReadCalDefFBeam(zorDAODatabase& db);
bool ReadCalAppLL(zorDAODatabase& db);
bool ReadCalDefLL(zorDAODatabase& db);
bool ReadCalHouJiaoDai(zorDAODatabase& db);
