#pragma once
// Raft regions that nothing carries: no pile in the region and no soil spring under any of its plates
// (a partly piled raft whose soil is set to carry no load).
#include <vector>

#include "classlib/CString.h"

class CBaseModel;

struct UnsupportedRegion {
  int raft = -1;      ///< raft index
  int region = -1;    ///< region index in the model's list
  double area = 0.0;  ///< m², the region's plates
};

/// The raft regions of the model with plates, none of whose plates has a soil spring of 1 kN/m³ or more,
/// and no bearing pile.
std::vector<UnsupportedRegion> FindUnsupportedRegions(const CBaseModel& model);
/// The summary's line naming the region, in the session's language.
CString UnsupportedRegionText(const UnsupportedRegion& r, bool english);
