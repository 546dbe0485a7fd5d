#pragma once
// The superstructure modeller's project: its path (folder\title, no extension) and its parameters,
// and the model functions of its storeys. The project is the host's project folder; its title is
// that of the folder's one "*.qel" file, else the folder's own name. A set name (also an empty one)
// replaces it until the next set.
//
// The storey functions answer for the standard floor made current by qelRedlyr; they hand out
// pointers to the library's own arrays, valid until the project file is read again. Without a
// current floor (or without a project) every list is empty.

/// Copies the current project path into path (at most size characters with the terminator);
/// 1 when there is a project, else 0 with an empty path.
int qelGetPrjName(wchar_t* path, int size);
/// Sets the current project path; an empty or null path means no project.
void qelSetPrjName(const wchar_t* path);
/// Integer value of a superstructure parameter (the integer part of its first value); 0 unless set.
int qelGetSPara(int key);
/// Values of a superstructure parameter: copies at most room of them into values (null: none) and
/// returns how many the parameter has; 0 unless set. 109: brace level limit (m); 404: live-load
/// reduction table (places 1 to 6 used).
int qelGetSPara(int key, float* values, int room);
/// 1 when the unified reliability standard for building structures (GB 50068-2018) is in force,
/// else 0; 1 unless set otherwise.
int qelIfActReliabliltyCode();

/// One natural storey: its standard floor (1-based) and its base elevation (m).
struct QelStorey {
  int floor = 0;
  double elevation = 0;
};
/// The storey table: present is 0 when the model has no storeys; storeys[v] is natural storey v + 1.
struct QelLayer {
  int present = 0;
  int count = 0;
  const QelStorey* storeys = nullptr;
};
/// A node of the current floor (24 bytes): plan position (mm) and its id.
struct QelJd {
  double x = 0, y = 0;
  int id = 0;
  int reserved = 0;
};
/// A grid line of the current floor (16 bytes): 1-based node numbers and its id.
struct QelWg {
  int node1 = 0, node2 = 0;
  int id = 0;
  int reserved = 0;
};
/// An axis of the current floor: 1-based end nodes, ik, its id and its name.
struct QelZx {
  int node1 = 0, node2 = 0;
  int ik = 0;
  int id = 0;
  wchar_t name[32] = {};
};
/// A wall (44 bytes): section number (1-based), grid number (1-based), ec, ez (mm), load group.
struct QelWallRec {
  int section = 0, grid = 0, ec = 0, ez = 0;
  int reserved1[2] = {};
  int loadGroup = 0;
  int reserved2[4] = {};
};
/// A column (48 bytes): section and node (1-based), ex, ey, ez (mm), angle (degrees), the tenth
/// int and the foot-definition count (the twelfth int).
struct QelColmRec {
  int section = 0, node = 0, ex = 0, ey = 0, ez = 0;
  int reserved1 = 0;
  double angle = 0;
  int reserved2 = 0;
  int tenth = 0;
  int reserved3 = 0;
  int footDefinitions = 0;
};
/// A brace (64 bytes): section (1-based), its two ends (node 1-based, ex, ey, ez in mm), plan angle
/// (degrees) and the thirteenth int.
struct QelCl3dRec {
  int section = 0;
  int node1 = 0, ex1 = 0, ey1 = 0, ez1 = 0;
  int node2 = 0, ex2 = 0, ey2 = 0, ez2 = 0;
  int reserved1 = 0;
  double angle = 0;
  int thirteenth = 0;
  int reserved2[3] = {};
};
/// A foundation-beam definition (28 bytes): six section values and its key.
struct QelFBeamDef {
  int b = 0, h = 0, bb = 0, h1 = 0, h2 = 0, ec = 0, key = 0;
};
/// A column-foot definition (24 bytes): its key and five values.
struct QelColFootDef {
  int key = 0, kind = 0, x = 0, y = 0, h = 0, h1 = 0;
};
/// A raft of the current floor (120 bytes): id, thickness (mm), elevation offset (m), its corners
/// (count, x and y lists in mm), two edge values (bytes 88 and 96) and one value (byte 112).
struct QelRaftRec {
  int id = 0;
  int thick = 0;
  double offset = 0;
  int count = 0;
  int reserved1 = 0;
  const double* x = nullptr;
  const double* y = nullptr;
  double reserved2[6] = {};
  double edge1 = 0, edge2 = 0;
  double reserved3 = 0;
  double value = 0;
};
/// A foundation-beam placement of the current floor (40 bytes): id, definition key, grid number,
/// bottom elevation (m, byte 16) and ec (mm).
struct QelFBeamApp {
  int id = 0, def = 0, grid = 0;
  int reserved1 = 0;
  double elevation = 0;
  int ec = 0;
  int reserved2[3] = {};
};

/// Ints per section record: columns and braces 17, walls 7.
constexpr int kQelSectionInts = 17;
constexpr int kQelWallSectionInts = 7;
/// Room of a section's parameter list.
constexpr int kQelDefParaRoom = 2048;

/// Makes standard floor layer (1-based) current for the storey functions; any other number (-1:
/// the whole model) leaves no floor current.
void qelRedlyr(int layer);
/// The storey table of the model.
const QelLayer* qelGetLayer();
/// Id of standard floor s (1-based); -1 when it has none.
int qelGetBzcId(int floor);
/// The current floor's nodes; count set.
const QelJd* qelGetJd(int& count);
/// The current floor's grid lines; count set.
const QelWg* qelGetWg(int& count);
/// The current floor's axes; count set.
const QelZx* qelGetZx(int& count);
/// Geometry of grid line (1-based): its axis number (1-based, 0 none), its end nodes (in: the
/// grid record's, out: the library's), arc centre and radius (mm; radius 0 straight). 0 for an
/// unknown grid line.
int qelNetcoo(int grid, int& axis, int& node1, int& node2, double& cx, double& cy, double& radius);
/// Walls of the current floor: count and records.
void qelGetNWall(int** count);
void qelGetWall(QelWallRec** walls);
/// Openings of wall (1-based) of the current floor: their count and per opening length, height,
/// position along the wall, bottom level above the storey (mm) and kind; count 0 without openings.
void qelGetWallWndr(int wall, int* count, const double** length, const double** height, const double** position,
                    const double** bottom, const int** kind);
/// Columns of the current floor.
void qelGetNColm(int** count);
void qelGetColm(QelColmRec** columns);
/// Braces of the current floor; the section angle (degrees) of brace k (1-based).
void qelGetNCl3d(int** count);
void qelGetCl3d(QelCl3dRec** braces);
double qelGetCl3dAng(int brace);
/// Section counts and section records of the model: columns and braces 17 ints, walls 7 a record.
void qelGetNCol(int** count);
void qelGetNC3d(int** count);
void qelGetNWal(int** count);
void qelGetCol(int** records);
void qelGetC3d(int** records);
void qelGetWal(int** records);
/// Parameter list of section number (1-based) of family 11 (columns) or 13 (braces): count and
/// the values into buffer (room kQelDefParaRoom); count 0 without a list.
void qelGetDefPara(int family, int number, int* count, int* buffer);
/// Foundation-beam and column-foot definitions of the model, rafts and foundation-beam placements
/// of the current floor: with a null buffer the count, else the records copied into it.
int qelGetFBeamDef(QelFBeamDef* buffer);
int qelGetColFootDef(QelColFootDef* buffer);
int qelGetRaft(QelRaftRec* buffer);
int qelGetFBeamApp(QelFBeamApp* buffer);

namespace qelcad {
/// Sets a superstructure parameter (tests); it holds over the project file's value.
void SetSPara(int key, int value);
/// Sets what qelIfActReliabliltyCode answers (tests); Reset restores 1.
void SetReliabilityCode(int value);
/// Forgets the set project name and parameters (tests).
void Reset();
}  // namespace qelcad
