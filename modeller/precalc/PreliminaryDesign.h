#pragma once
// Hand-over between the automatic placements and the preliminary sizings of isolated footings
// and pile caps: the shared layout parameters, the picked-node buffer and the footing sizing's
// result table. The footing sizing is AutoSizeFootings (AutoSizeFootings.h), the cap layout
// AutoLayoutPileCaps (AutoLayoutPileCaps.h).
// Functions defined in higher layers (scripts/layer-check --halves):
//   SetFootingDesign: ops/AutoSizeFootings.cpp
#include "data/V_ClsData_Def_DJ.h"

#include <cstdint>
#include <memory>
#include <vector>

class clsAppDJ;

/// Process-wide parameters of the automatic footing layout, written by the placement before a run.
struct FootingAutoParameters {
  int elevationReference = 0;  // 0 to the column bottom, 1 to structure 0.0
  double baseElevation = -1.5; // m
  int centreOption = 0;        // 0 geometric centroid, 1 the 1.0 dead + 1.0 live force centre
  int baseType = 0;            // "锥形现浇", "锥形预制", "阶形现浇", "阶形预制"
  // Beam-type footings (kinds 5 and 6): the windows' thickness and beam sections (mm).
  int thickness = 400;
  int beamH[2] = {800, 800}, beamB[2] = {600, 600};
};
FootingAutoParameters& GetFootingAutoParameters();

/// The nodes to size: 32-bit saved node ids, replaced at every hand-over.
void SetPickedNodeBuffer(const std::vector<std::int32_t>& ids);
const std::vector<std::int32_t>& GetPickedNodeBuffer();
void FreePickedNodeBuffer();

/// Counts the footing sizing starts from.
struct FootingItemCounts {
  int footingDefinitions = 0, footingParts = 0, tieBeams = 0, tieBeamDefinitions = 0;
};
/// The counts of the working drawing: footing definitions, footings, tie beams and tie-beam
/// definitions. False without a drawing.
bool CountFootingAndTieBeamItems(FootingItemCounts& counts);

/// One footing placed by the sizing: the node (saved id), offsets (mm), angle (degrees), bottom
/// elevation (m) with its reference, and the number of its definition: the index of the
/// definition in the result table, whose first entries are the definitions that existed before
/// the run (so the number is the definition's position in the footing-definition group).
struct FootingResultPlacement {
  std::int32_t node = 0;
  double ex = 0.0, ey = 0.0, angleDeg = 0.0, bottomElevation = -1.5;
  int reference = 0;
  int definitionNo = -1;
};

/// Result table of the footing sizing.
struct FootingDesignResults {
  std::vector<std::unique_ptr<V_ClsData_Def_DJ>> definitions;
  std::vector<FootingResultPlacement> placements;
  int definitionsBefore = 0;  // definitions of the table that existed before the run
  void Clear() {
    definitions.clear();
    placements.clear();
    definitionsBefore = 0;
  }
};
FootingDesignResults& GetFootingDesignResults();

/// A replacement of the footing sizing AutoSizeFootings (AutoSizeFootings.h) for tests: given the
/// kind and counts it fills the result table and returns the operation's ReadFootingResults.
using FootingDesignFunction = bool (*)(int kind, const FootingItemCounts& counts, clsAppDJ& operation);
/// Installs the replacement (null: the sizing itself); returns the one installed before.
FootingDesignFunction SetFootingDesign(FootingDesignFunction design);

// The pile-cap layout's entry (AutoLayout) is a part of the pile-cap check.
#include "precalc/PileCapCheck.h"
