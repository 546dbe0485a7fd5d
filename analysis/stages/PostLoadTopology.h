#pragma once
// Who holds what after the model and mesh tables are read: owners of plates, piles, columns, walls
// and regions; node-element links; member element lists. Each pass works on the model handed and its
// waterproof-slab model (null when none).
// Owner ids: 0..9999 raft index, 10000 + i pile cap i, 20000 + i isolated footing i (for piles:
// foundation beam i), -1 none.

class CBaseModel;
class CFsbModel;

/// Every pass in its fixed order: member columns and walls, rafts under columns and walls, pile
/// owners, node links, region bearers, plate owners and thicknesses, member element lists.
void BuildModelTopology(CBaseModel& m, CFsbModel* fsb);
/// Waterproof-slab plates and nodes along each strip footing's grid line (after the maps are built).
void CollectTiaojiFsbPlates(CBaseModel& m, const CFsbModel* fsb);
void CollectTiaojiFsbNodes(CBaseModel& m, const CFsbModel* fsb);
/// Plates of both models owned by a raft take its reinforcement direction.
void AssignPlateRebarAngles(CBaseModel& m, CFsbModel* fsb);
/// Foundation and tie beams take the number of the line that lists them.
void AssignMacroNumbers(CBaseModel& m);
