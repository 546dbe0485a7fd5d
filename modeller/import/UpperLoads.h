#pragma once
// Loads of the superstructure in the import: the results file's load cases, member loads and
// combinations, the storey loads on nodes and grid segments, and the wall loads spread over the
// grid segments under the walls.
class ClassUpperImport;

/// How the last ImportUpperLoads or ImportUpperLoadsV2 ended. Damaged: the file stopped inside a
/// section or held a count beyond its length; a message was shown and nothing it held was kept.
enum class UpperLoadsResult { Read, Missing, Rejected, OldVersion, Damaged };
UpperLoadsResult LastUpperLoadsResult();

/// Reads the results file. With combinations of the superstructure (the data source's
/// IsNotLoadCombByJC) returns ImportUpperLoadsV2's result; else reads the cases into
/// g_UserCases and the member loads. False when the file is missing, rejected or cut short.
bool ImportUpperLoads(ClassUpperImport& ctx);
/// Load cases by the plug-in's load model, member loads, and the three combination blocks into
/// g_PreCalLoadComb. 1 when read, 0 otherwise.
int ImportUpperLoadsV2(ClassUpperImport& ctx);

/// Slot of the storey dead load: the load model's plan-dead position when the combinations come
/// from the superstructure and a load model exists, else 8; the live load takes the next one.
int StoreyDeadSlot();

/// Storey point loads after the storey's columns and braces: dead(u), live(u) per upper index u
/// of the nodes appended from firstNode on (count: the arrays' length). storey: 0-based.
void PlaceStoreyPointLoads(ClassUpperImport& ctx, int storey, int firstNode, const double* dead, const double* live,
                           int count);
/// Storey wall loads of the walls appended from firstWall on; part[0] + part[1] is a wall's dead
/// load, part[2] + part[3] its live load, by upper wall index. Then every wall of the storey gets
/// segment -1 and upper index storey + 1.
void PlaceStoreyWallLoads(ClassUpperImport& ctx, int storey, int firstWall, const double* const part[4], int count);
/// Both, with the loads the superstructure's load transfer hands out for the storey.
void ImportStoreyLoads(ClassUpperImport& ctx, int storey, int firstNode, int firstWall);

/// Links every wall to the grid line (else arc) with its end nodes; walls without one are removed.
void LinkWallsToGrid(ClassUpperImport& ctx);
/// Spreads the straight and arc wall loads over the grid segments that carry walls.
void DistributeWallLoads(ClassUpperImport& ctx);
