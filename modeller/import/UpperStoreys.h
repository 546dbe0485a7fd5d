#pragma once
// Reading the superstructure storey by storey into the import context: the project, the storey
// list, nodes, straight and arc grid lines and axes. Storeys above the lowest one bring only what
// lies outside the outline of the grid read so far.
#include "geometry/zorZiv.h"

#include <vector>

class ClassUpperImport;
struct FoundationJcPara;

/// Two nodes are one when |dx| + |dy| is below this (mm).
constexpr double kUpNodeTolerance = 20.001;

/// Names the superstructure project (work folder \ model name less its last two characters) and
/// copies the storey-list parameters into the foundation parameter block. Always true.
bool SetUpperProject();
/// Takes nCeng_All, nCeng_zqw and nums_zqw of section "JcPara" of the work folder's "Dravo_0.mdb"
/// into the foundation parameter block; nothing without the file.
void ReadStoreyParameters();
/// The storeys to read, 0-based: the listed ones (at most 9) when nCeng_zqw is set, else the
/// lowest nCeng_All.
std::vector<int> UpperStoreyList(const FoundationJcPara& p);
/// The storey loop: storeys, their grids, walls, columns, braces and storey loads; then the
/// braces completed, the 3-D base nodes and the existing foundation model merged.
void ReadUpperStructure(ClassUpperImport& ctx);

/// First context node within kUpNodeTolerance of p in plan; -1 when none.
int FindUpNode(const ClassUpperImport& ctx, const zorZiv::zorPoint3D& p);
/// The node matching p, else a new one (elevation p.z, floors above 1, -2 when JcAdd is 1);
/// its index, -1 when the node array is full.
int AddUpNode(ClassUpperImport& ctx, const zorZiv::zorPoint3D& p, int upperIndex, int idOld, int storey, int JcAdd);
/// An axis record unless one with that id exists; a name longer than 5 characters is stored as "No".
void AddUpAxis(ClassUpperImport& ctx, int j1, int j2, int storey, int id, int ik, const wchar_t* name);
/// The grid line's name: the axis name when it has at most 5 characters, "No" when longer, "NO"
/// without a named axis.
void UpperGridName(const wchar_t* axisName, bool onAxis, wchar_t out[6]);
