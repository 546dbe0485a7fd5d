#pragma once
// Nodes and grid lines drawn in plan: "dravo_app_node" places single nodes.
#include "w3n/w3nBasicCmds.h"

/// Points one after another; a point within 50.0 of a node in each coordinate adds nothing, any
/// other becomes a node that splits the grid lines through it.
class cmdAppNode : public w3nPointCmd {
 public:
  void Do() override;
  void OnPointAdded(const w3nDbPoint& point, const w3nUniqueID& id) override;
};

/// Elevation of new nodes and lines: the elevation dialog is not in this build, so 0.
double GetNodeGridElevation();
