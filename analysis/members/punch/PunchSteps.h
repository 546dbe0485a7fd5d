#pragma once
// Punching and local-compression members of data generation. Each runs on the current model; a model without such members is left as it is.

/// The punching bodies of the model (walls, wall groups, columns, piers, footings, caps, areas, piles).
void BuildPunchWallGroups();
/// The slab each punching body punches.
void BuildColumnWallPunchGroups();
/// Local-compression members under columns, piers and piles.
void BuildCompressMembers();
