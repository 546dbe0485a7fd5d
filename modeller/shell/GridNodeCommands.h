#pragma once
// Nodes and grid lines drawn in plan: "dravo_app_node" places single nodes, "dravo_line2p" separate
// two-point lines and "dravo_line2ps" connected lines. Lines go to the temporary grid and become
// nodes and grid lines in one undo step when the last of a chain of line commands ends. Each
// command shows the storey-height window while it runs; its choice is the new geometry's elevation.
#include "w3n/w3nBasicCmds.h"

/// Points one after another; a point within 50.0 of a node in each coordinate adds nothing, any
/// other becomes a node that splits the grid lines through it.
class cmdAppNode : public w3nPointCmd {
 public:
  void Do() override;
  void OnPointAdded(const w3nDbPoint& point, const w3nUniqueID& id) override;
};

class CQELCmdAddLine2P : public w3nSegLineCmd {
 public:
  void Do() override;
  void OnLineAdded(const w3nDbLine& line, const w3nUniqueID& id) override;
};

class CQELCmdAddLine2Ps : public w3nLineCmd {
 public:
  void Do() override;
  void OnLineAdded(const w3nDbLine& line, const w3nUniqueID& id) override;
  /// The line taken back with the undo option loses its temporary-grid copy.
  void OnLineUndone(const w3nDbLine& line) override;
};

/// Elevation (mm) of the command's new nodes and lines: the one chosen in its storey-height window
/// (dlg/AutoPlacementWindows.h), 0 without a window or a choice.
double GetNodeGridElevation(const wchar_t* command);
