#pragma once
// Loads of members under a combination that are not operations of the grid.
#include "model/ModelArrays.h"

class CBaseModel;
class CLoad;

/// Case of the model that stands for a waterproof-slab case: dead and live as plan loads when the
/// quasi-permanent combination quasiComb holds plan-load terms, civil defence and both buoyancies as they
/// are; the first case of that type, null for other types or when the model has none.
CLoad* FindMainCaseForFsbCase(const CBaseModel& model, int quasiComb, const CLoad* fsbCase);
/// N, Mx, My, Qx, Qy (kN, kN·m) of combination k summed over the grid nodes of the listed columns.
void SumNodeLoadsComb(const CBaseModel& model, const CIntArray& columns, double sum[5], int k);
/// The same over the grid lines of the listed walls.
void SumLineLoadsComb(const CBaseModel& model, const CIntArray& walls, double sum[5], int k);
