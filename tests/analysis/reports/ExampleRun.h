#pragma once
// The run of the example loaded as the current model, as the report commands hand it down to a book.
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "stages/SoilOfRun.h"

/// The loaded model with its slab model, combination lists, quasi-permanent combination and geology; its
/// parameters and edition as they stand when it is called.
inline RunContext ExampleRun() {
  return RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
}
