#pragma once
// Who holds what after the model and mesh tables are read: owners of plates, piles, columns, walls
// and regions; node-element links; member element lists. Works on g_pCurModel and g_pFsbModel.
// Owner ids: 0..9999 raft index, 10000 + i pile cap i, 20000 + i isolated footing i (for piles:
// foundation beam i), -1 none.

/// Every pass in its fixed order: member columns and walls, rafts under columns and walls, pile
/// owners, node links, region bearers, plate owners and thicknesses, member element lists.
void BuildModelTopology();
/// Waterproof-slab plates and nodes along each strip footing's grid line (after the maps are built).
void CollectTiaojiFsbPlates();
void CollectTiaojiFsbNodes();
/// Plates of both models owned by a raft take its reinforcement direction.
void AssignPlateRebarAngles();
/// Foundation and tie beams take the number of the line that lists them.
void AssignMacroNumbers();
