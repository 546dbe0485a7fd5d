#pragma once
// The punching and local-compression inputs of the current model on this thread's workspaces, for the
// review tables and the commands outside a run that run a check and then read what it left.
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CPunchMember.h"

/// The current model, its combination lists, the waterproof-slab model, this thread's punching workspace
/// and the installed stand-in check.
inline PunchInput CurPunchInput() {
  return {*g_pCurModel, g_CombKindLists, g_pFsbModel, g_PunchWorkspace, g_pfnPunchCheck};
}
/// The current model, its combination lists and the local-compression workspace.
inline CompressInput CurCompressInput() { return {*g_pCurModel, g_CombKindLists, g_CompressWorkspace}; }
