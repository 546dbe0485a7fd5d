#pragma once
// Strip-footing steps of data generation and analysis. Each runs on the model it is given; a model
// without such members is left as it is.
// Functions defined in higher layers (scripts/layer-check --halves):
//   DrawAllTiaoji: drawing/tiaoji/TiaojiDrawing.cpp
#include "members/pile/CSoilModel.h"

class CBaseModel;
class CFsbModel;
struct CCombKindLists;
struct RunContext;

/// Strip-footing groups: footings that touch through shared end nodes.
void BuildTiaojiGroups(CBaseModel& model);
/// Bearing parameters of every strip footing, then fa and faE.
void ApplyTiaojiDijiCapPara(CBaseModel& model);
/// Pressures, wall-face steel and shear of every strip footing, and p0 ("墙下条基计算").
void DesignAllTiaoji(const RunContext& run);
/// Adopted steel of every strip footing with the minimum ratio ("墙下条基配筋计算").
void AdoptAllTiaojiAs(CBaseModel& model, const CCombKindLists& combs);
/// A'/A of every group: with overlap 0 all 1.0, else reduced by the overlaps at T, L and cross junctions.
void CalcuTiaojiAreaRatio(CBaseModel& model, int overlap);

class CZiziRedave;
/// Every strip footing of the current model on the result drawing, in the drawer's draw kind.
void DrawAllTiaoji(CZiziRedave* drawer);
