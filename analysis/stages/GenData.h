#pragma once
// Data generation: the project's model database becomes a meshed, linked and saved analysis model;
// and its counterpart that rebuilds the model from the saved files.

#include "classlib/CString.h"

class CBaseModel;
class CCalPara;
class CFsbModel;
class zorDAODatabase;

/// Code edition the model's load combinations were generated for (CalPara row "LoadZhuHe"/"CodeType":
/// 0 Chinese codes, 1 Eurocode 2, 2 ACI 318M-14); a model without the row holds Chinese combinations.
int StoredCombinationEdition(zorDAODatabase& db);
/// The refusal of combinations generated for another edition, naming the command that regenerates them.
CString CombinationEditionMismatch(int made, int edition, bool english);

/// Mesh parameters that decide whether the meshes of the result folder are still current.
struct MeshParamSnapshot {
  double gridLen = 0.0;      ///< "Grid_Len", m
  double tolerance = 100.0;  ///< "dKongZhi_Wucha", mm
  double props = 0.0;        ///< "PROPS"
  int gridMarkNew = 0;       ///< "nGrid_Mark_New"
  int grid3D = 0;            ///< "nGrid3D"
  double gridH3D = 0.0;      ///< "dGridH3D", m
  int fixedBearing = 0;      ///< "nDaisPileFixedBearing"
};

/// The snapshot of a parameter block.
MeshParamSnapshot TakeMeshParamSnapshot(const CCalPara& para);
/// Whether the meshes must be made again: the solid-layer height or the pile-support switch changed;
/// with an earlier model also the mesh size, tolerance, PROPS, mesher or solid-element switch.
bool MeshParamsChanged(const MeshParamSnapshot& old, const CCalPara& now, bool hadModel);
/// Mesh size handed to the mesher, mm: "Grid_Len" × 1000 truncated toward zero.
int MeshSizeMm(double gridLen);

/// Builds the analysis model from the project's model database: 1 built and saved; 0 when the
/// project folder holds no model database, the database is damaged, has no load combinations or
/// holds those of another code edition,
/// a copy, the mesh, the read or a save failed (reason on the command line, command failed). The
/// model is read and checked first; the last results are deleted only once the new data are
/// complete, and the meshes are replaced only by a complete mesh.
int BuildAnalysisModel();
/// Rebuilds the saved analysis model of the result folder without computing: 1 loaded;
/// 0 when a required file is missing (with a message box) or the model cannot be made.
int LoadAnalysisResults();
/// Why the last results are not those of the project's model ("" when they are): its model database
/// holds other bytes than the result folder's copy they were made from, changed by a tool outside the
/// modeller (which marks its own changes in the status file).
CString StaleResultsReason();
/// Takes the project's model database as this session's data or results now stand on it (done by a
/// successful generation or load of results).
void StampSessionModel();
/// StaleResultsReason's text when the project's model database no longer holds the bytes it held when
/// this session's data or results were made or read (changed since by the modeller or a tool); ""
/// when it does or when the session stamped none.
CString SessionModelChangedReason();
/// The case and combination loads of every isolated footing, pile cap and strip footing worked out and
/// kept on them, for the design, the books and the result database to read: the load of stored results
/// does it once after reading them, a run whose separate-foundation designs (which do it) are off once.
void KeepSeparateMemberLoads(CBaseModel& model, const CFsbModel* fsb);
/// Before a generation that reads the model anew: of the last results only what it asks of them, the
/// files being there and the version and parameters they were made with, into fresh globals. 1 taken;
/// 0 when a required file is missing (with LoadAnalysisResults' message box) or the parameters do
/// not read.
int TakeStoredParameters();
