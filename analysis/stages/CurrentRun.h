#pragma once
// The run context of the current model as a command builds it where it starts a run (the analysis, a
// report or drawing command), and the stages that change what the context holds.
#include <optional>

#include "model/RunContext.h"

/// The context of a run on the current model g_pCurModel (not null): the waterproof-slab model, a copy of
/// the session's combination lists and quasi-permanent combination, the project's geology, the plates'
/// services and the pile-group table installed now. The model takes that geology (CBaseModel::TakeGeology):
/// its quasi-permanent combination runs on its own through the run only when the geology holds boreholes.
RunContext CurrentRunContext();
/// The same, none when there is no current model (the commands that also draw the view of no model).
std::optional<RunContext> CurrentRunIfAny();

/// The run's lists and its quasi-permanent combination made afresh from run.model and run.fsb (the
/// session's are left as they are).
void RebuildRunCombs(RunContext& run);
/// The run's waterproof-slab lists made afresh from run.fsb (the session's are left as they are).
void RebuildRunFsbCombs(RunContext& run);

/// The plate services that the raft strips read of the finite-element plates (stages/PlateReinforceRuns.cpp).
CStripPlateServices FeaStripPlateServices();
