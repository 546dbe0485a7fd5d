#pragma once
// Punching and local-compression members of data generation. Each runs on the model it is given; a model without such
// members is left as it is.

class CBaseModel;

/// The punching bodies of the model (walls, wall groups, columns, piers, footings, caps, areas, piles).
void BuildPunchWallGroups(CBaseModel& model);
/// The slab each punching body punches.
void BuildColumnWallPunchGroups(CBaseModel& model);
/// Local-compression members under columns, piers and piles.
void BuildCompressMembers(CBaseModel& model);
