#pragma once
// "element.data" of the result folder: region polygons, nodes and plates of the main and the
// waterproof-slab model, the light model that the plates' reinforcement files are read against.

#include "classlib/CString.h"

class CBaseModel;
class CFsbModel;

/// Writes "element.data" anew: int 20191230, then for the main model and the waterproof-slab model in
/// turn the region polygons (outline, opening flag, owner number), the nodes (x, y) and the plates
/// (centre, owner, column, node numbers, region polygon). 1 written; 0 no project or the file cannot be
/// created; -1 writing failed (reported).
int SaveElementData();
/// SaveElementData of a model and its waterproof-slab model (null without one) into the result folder given
/// (0 when it is empty).
int SaveElementData(const CBaseModel& model, const CFsbModel* fsb, const CString& resultFolder);
