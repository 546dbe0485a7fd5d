#pragma once
// Links of a pile cap or isolated footing with the walls, columns and finite-element plates of the
// current model: wall spans over its outline, column-wall groups, slab edge plates, node moment factors.
// Functions defined in higher layers (scripts/layer-check --halves):
//   ReduceColumnNodeFactors: shell/CurrentModelForms.cpp
//   ReduceColumnNodeFactors: fea/MemberLinksPlates.cpp
//   SortRectEdgePlates: shell/CurrentModelForms.cpp
//   SortRectEdgePlates: fea/MemberLinksPlates.cpp
#include <map>

#include "model/ColumnWallSets.h"
#include "model/ModelArrays.h"

class CBaseModel;
class gePolygon2d;

/// Group number → columns and wall spans acting together.
using ColumnWallSetMap = std::map<int, ColumnWallSet>;

/// Spans of the current model whose chord between its two free ends meets the outline in one or two
/// points (cross) or nowhere with both ends inside (inner, approximate tolerance); both lists are cleared.
void ClassifyWallSpans(const CBaseModel& model, const gePolygon2d& outline, CIntArray& cross, CIntArray& inner);

/// Groups of spans and columns joined through the grid nodes of the span walls: crossing spans (flag 0),
/// inner spans (flag 1), then columns; groups numbered from 1, a merged group's number is dropped.
void GroupColumnsAndSpans(const CBaseModel& model, const CIntArray& cross, const CIntArray& inner, const CIntArray& columns,
                          ColumnWallSetMap& groups);

/// Waterproof-slab plates of the list with a vertex within 200 mm of the rectangle's edges along the
/// angle (x) or across it (y); each list cleared first. 0 (lists empty) when the outline is no rectangle.
int SortRectEdgePlates(const gePolygon2d& outline, double angle, const CIntArray& plates, CIntArray& x,
                       CIntArray& y);
/// The same among slabPlates, the plates of the waterproof-slab model (null: none).
int SortRectEdgePlates(const CFeaPlateArray* slabPlates, const gePolygon2d& outline, double angle,
                       const CIntArray& plates, CIntArray& x, CIntArray& y);

/// Lowers the moment factor of every node of the main-model plates: to the factor inside a column's
/// outline, falling linearly to 1 at a + min(1000, height / 2) from its centre (a = mean section size).
void ReduceColumnNodeFactors(const CIntArray& plates, const CIntArray& columns, double factor, double height);
/// The same of the plates, columns and nodes of the model given.
void ReduceColumnNodeFactors(CBaseModel& model, const CIntArray& plates, const CIntArray& columns, double factor,
                             double height);

/// 1 when a grid node inside the outline carries a foundation beam; 0 without foundation beams.
int HasBeamNodeInside(const CBaseModel& model, const gePolygon2d& outline);
/// The rigid-body test of a cap or footing: a region member with exactly one group, every span of it
/// wholly inside, and no foundation beam at a grid node inside the outline.
bool IsRigidGroupMember(const CBaseModel& model, const gePolygon2d& outline, int region, const ColumnWallSetMap& groups);
