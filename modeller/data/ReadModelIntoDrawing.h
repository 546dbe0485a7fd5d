#pragma once
// The model reader: rebuilds the drawing's groups from the model database, nodes first, every
// group in table row order so that the tables' save-number references hold.
class clsJcModelDb;

/// Reads the project flag, nodes, haunch definitions, grid lines, pile definitions, single
/// piles, cap definitions and caps into the working drawing (its groups are expected empty).
void ReadModelIntoDrawing(clsJcModelDb& db);
