#pragma once
// Geometry and material helpers that the model classes, the readers and the builder interfaces share.
// Functions defined in higher layers (scripts/layer-check --halves):
//   FindZivNodeNear: readers/SharedHelpers.cpp
//   GetAuditFolder: readers/SharedHelpers.cpp
//   GetCalcFolder: readers/SharedHelpers.cpp
//   GetCalcMeshDbPath: readers/SharedHelpers.cpp
//   GetCalcModelDbPath: readers/SharedHelpers.cpp
//   GetDrawingFolder: readers/SharedHelpers.cpp
//   GetExeFolder: readers/SharedHelpers.cpp
//   GetMeshDbPath: readers/SharedHelpers.cpp
//   GetModelDbPath: readers/SharedHelpers.cpp
//   GetRebarFyDesign: readers/SharedHelpers.cpp
//   GetRebarFy_GB: readers/SharedHelpers.cpp
//   GetRebarFykDefault: readers/SharedHelpers.cpp
//   GetRoomNodeLineIds: readers/SharedHelpers.cpp
//   IsGridLineInPolygon: readers/SharedHelpers.cpp
//   IsGridLineInRoom: readers/SharedHelpers.cpp
//   IsGridLineInRoom: walk/JCZivRoom.cpp
//   IsLinePositive: readers/SharedHelpers.cpp
//   RotatePolygon: readers/SharedHelpers.cpp
#include "classlib/CString.h"
#include "geometry/gePoint2dArray.h"
#include "geometry/gePolygon2d.h"
#include "geometry/geLine2d.h"
#include "geometry/geVector2d.h"

class JCBaseEle;
class JCZivLine;

/// 1 when the line runs in the positive direction: by x when the end points' x differ by more than
/// tol (mm), else by y (strict comparisons).
int IsLinePositive(const geLine2d& line, double tol);
/// 1 when the grid line's first two points both lie inside the polygon (xTol::kTolApprox).
int IsGridLineInPolygon(JCZivLine& line, const gePolygon2d& poly);
/// Raft form: 1 when the grid line's first two points both lie inside the element's outline
/// (xTol::kTolApprox); the line's CalcuZivLinePos must have run.
int IsGridLineInRoom(JCZivLine& line, JCBaseEle& ele);
/// Appends every source point (x, y) turned into the axes of the unit vector (a, b): (a·x + b·y, a·y − b·x).
void RotatePolygon(gePolygon2d& target, const gePoint2dArray& source, const geVector2d& dir);
/// Design strength (N/mm²) of a steel grade 1-14 from the member library; other grades as grade 1.
float GetRebarFyDesign(int grade);
/// Characteristic strength (N/mm²) of a steel grade 1-14 into both outputs; other grades as grade 1.
void GetRebarFykDefault(int grade, float& fyk1, float& fyk2);

class JCModel;
class JCZivNode;

// Project folders of the library-wide work path (JCBaseReader::SetWorkPath). The folder operations
// leave the text as it is when the work path is empty; otherwise they give work path + folder name
// and create the folder (one level) when it is missing.
/// Work path + "\基础施工图".
void GetDrawingFolder(CString& folder);
/// Work path + "\工程校审".
void GetAuditFolder(CString& folder);
/// Work path + "\基础计算及结果输出".
void GetCalcFolder(CString& folder);
/// Folder of the host executable, without the trailing backslash.
void GetExeFolder(CString& folder);
/// "%s\%s" of the work path and "Dravo_0.MDB" / "Dravo_1.MDB".
void GetModelDbPath(CString& path);
void GetMeshDbPath(CString& path);
/// The same in the calculation folder (created when missing).
void GetCalcModelDbPath(CString& path);
void GetCalcMeshDbPath(CString& path);

/// Among the nodes of the model's base model whose x and y both lie within tol (mm) of (x, y), the
/// nearest (the first of equals); null when none.
JCZivNode* FindZivNodeNear(JCModel* model, double x, double y, double tol);
/// Node and grid-line lists (at most 1000 entries each, the arrays cleared first) of room index of
/// the global detail model; 0 when there is no such room.
int GetRoomNodeLineIds(int room, int& nodeCount, int nodes[1000], int& lineCount, int lines[1000]);
/// Tension and compression strength (N/mm²) of a steel grade from the model's parameters: grades
/// 1-8 the design table, 9-14 the characteristic table, others grade 1's design values.
void GetRebarFy_GB(JCModel* model, int grade, float& fy, float& fyc);
