#pragma once
// Hand-over between the automatic strip-footing placement and the preliminary strip-footing
// design: the three values the placement hands over, the design's result table, and the design
// entry. The design is SizeStripFootings unless another is installed through
// SetStripFootingDesign.
#include "data/V_ClsData_Def_TJ.h"

#include <memory>
#include <vector>

class clsAppTJ;

/// What the placement hands to the design besides the model database.
struct StripDesignHandOver {
  int stripKind = 2;             // nTJType of "TJAutoPara"
  double bottomElevation = -1.5; // m
  int reference = 1;             // 0 to the column bottom, 1 to structure 0.0
};
StripDesignHandOver& GetStripDesignHandOver();

/// One strip placed by the design: start node, end node and grid line as indexes into the node
/// and grid-line groups, the number of its definition (1-based position in the result table's
/// definitions; −(g + 1) for the second grid line of the strip on grid line g), eccentricity (mm), bottom elevation (m) with its reference and the mark choice.
struct StripResultPlacement {
  int startNode = 0, endNode = 0, gridLine = 0;
  int definitionNo = 0;
  int ec = 0;
  double bottomElevation = -1.5;
  int reference = 1;
  int nMarkCho = 0;
};

/// Result table of the design: every definition and strip of the model after the run, the first
/// definitionsBefore and placementsBefore of them those that existed before it.
struct StripDesignResults {
  std::vector<std::unique_ptr<V_ClsData_Def_TJ>> definitions;
  std::vector<StripResultPlacement> placements;
  int definitionsBefore = 0, placementsBefore = 0;
  void Clear() {
    definitions.clear();
    placements.clear();
    definitionsBefore = placementsBefore = 0;
  }
};
StripDesignResults& GetStripDesignResults();

/// The design: code 0 one strip per grid line, −1 one strip under the two grid lines; the grid
/// lines' numbers (saved ids). It reads the model database and the hand-over, fills the result
/// table and at its end calls the operation's ReadDesignedStripFootings, whose answer it returns.
using StripFootingDesignFunction = int (*)(int code, const std::vector<long>& gridNumbers, clsAppTJ& operation);
/// Installs the design (null: none); returns the one installed before.
StripFootingDesignFunction SetStripFootingDesign(StripFootingDesignFunction design);
/// Runs the installed design, or SizeStripFootings without one.
int RunStripFootingDesign(int code, const std::vector<long>& gridNumbers, clsAppTJ& operation);
