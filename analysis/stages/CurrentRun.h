#pragma once
// The run context of the current model as the staged run and the report commands build it.
#include <optional>

#include "model/RunContext.h"

/// The context of a run on the current model g_pCurModel (not null): the waterproof-slab model, the
/// run's combination lists and quasi-permanent combination, and the project's geology.
RunContext CurrentRunContext();
/// The same, none when there is no current model (the commands that also draw the view of no model).
std::optional<RunContext> CurrentRunIfAny();
