#pragma once
// Tie-beam steps of data generation and analysis. Each runs on the model it is given; a model without
// tie beams is left as it is.
// Functions defined in higher layers (scripts/layer-check --halves):
//   EqualizeLaliangAxialForce: stages/LaliangTransfer.cpp
//   GetLaliangTransferState: stages/LaliangTransfer.cpp
//   RunLaliangTransfer: stages/LaliangTransfer.cpp
//   SetLaliangTransferState: stages/LaliangTransfer.cpp
#include "model/ModelArrays.h"

class CBaseModel;
struct CCombKindLists;
struct RunContext;

/// Tie-beam lines of data generation (BuildLaliangMacros).
void BuildLaliangChains(CBaseModel& model);
/// Joins consecutive tie beams of each axis into tie-beam lines and registers them at their end nodes.
void BuildLaliangMacros(CBaseModel& model);
/// Clears the break mark of each node between two consecutive grid lines of a chain whose tie beams join.
void MarkLaliangJoints(const CBaseModel& model, int* breakMarks, int chain, int lineCount, const int* lines);
/// 1 when the two tie beams of the list (exactly two) may follow each other in one line.
int CanJoinLaliangPair(const CBaseModel& model, const CIntArray& pair);

/// Fixed-end model (and hinged-end model with "llkw") of the run's model's tie beams through the engine
/// (input in the intermediate-data folder of the run's project folder), then the axial force per line;
/// 1 success. A failure makes DesignAllLaliang skip the design.
int RunLaliangTransfer(const RunContext& run);
/// Per tie-beam line of the run's model and case: every member's axial force becomes the line's largest,
/// or 0 when a member of the line is hinged.
void EqualizeLaliangAxialForce(const RunContext& run);

/// Section design of every tie beam under the model's code edition over the basic combinations of the
/// lists.
void DesignAllLaliang(CBaseModel& model, const CCombKindLists& combs);
/// Moments of the dead and live cases (or plan dead and live) into m_fCrackM.
void SetLaliangCrackMoments(CBaseModel& model);
/// Result of the last transfer run of this process: 1 ok, 0 failed, -1 not run.
int GetLaliangTransferState();
void SetLaliangTransferState(int state);
