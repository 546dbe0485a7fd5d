#pragma once
// Import of the superstructure model into the model database.
#include <vector>

class w3nDbBlock;

/// What an import brings besides the tables: the superstructure's columns and braces, and its
/// own foundation definitions and raft regions.
struct SuperstructureImports {
  std::vector<w3nDbBlock*> columnsAndBraces;
  std::vector<w3nDbBlock*> definitions;
  std::vector<w3nDbBlock*> rafts;
};

/// Builds or updates the project's "Dravo_0.MDB" from the superstructure model (kind 1, 2, 3).
/// This build has no superstructure reader: the database is left as it is, nothing is brought.
void RunSuperstructureImport(int kind, SuperstructureImports& imports);
