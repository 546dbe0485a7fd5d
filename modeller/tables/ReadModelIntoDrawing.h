#pragma once
// The model reader: builds the working drawing from the model database, the parameter block
// first, then nodes, loads, rafts, grid lines, columns, footings, strips of the raft, foundation
// beams, piles, caps, tie beams, QBeams, strip footings, fill walls and walls, each member on its
// kind's layer and linked to the nodes and grid lines it stands on.
class clsJcModelDb;

/// Reads every table into the drawing (its groups are expected empty) and sets g_ProjectFlag;
/// the raft assist lines only when that flag is 0.
void ReadModelIntoDrawing(clsJcModelDb& db);
