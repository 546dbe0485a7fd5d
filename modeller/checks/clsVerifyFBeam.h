#pragma once
// Foundation beams of one axis whose extended ends run into each other.
#include "checks/clsVerifyBase.h"

#include <vector>

class V_qelAppFBeam;
class V_qelAppNet;

class clsVerifyFBeam : public clsVerifyBase {
 public:
  /// TRUE when the foundation-beam group holds a member.
  BOOL CanRun() override;
  /// Every axis line in turn; TRUE when a pair was written to the report.
  BOOL CheckOverlaps();
  /// The first foundation beam of each straight grid line of the axis line; TRUE when reported.
  BOOL CheckAxis(const std::vector<V_qelAppNet*>& axis);
  /// Every beam's extended axis against the end points of the later beams' (50 mm).
  BOOL CheckBeamPairs(const std::vector<V_qelAppFBeam*>& beams);
};
