#pragma once
// Raft slab that nothing carries: a region with no pile and no soil spring under any of its plates, and in
// a region that holds piles, each connected part of plates with no support within 5 m (a partly piled raft
// whose soil is set to carry no load).
#include <vector>

#include "classlib/CString.h"

class CBaseModel;

struct UnsupportedRegion {
  int raft = -1;      ///< raft index
  int region = -1;    ///< region index in the model's list
  double area = 0.0;  ///< m², the region's plates, or the part's
  bool part = false;  ///< a part of a region that holds piles
  double x = 0.0;     ///< m, the part's centre (area-weighted centres of its plates)
  double y = 0.0;
};

/// The raft regions of the model with plates, none of whose plates has a soil spring of 1 kN/m³ or more,
/// and no bearing pile. In a region that holds piles, the parts of its slab far from every support: the
/// plates whose centre lies more than 5 m from every node of a bearing pile and of a plate (of any region)
/// with such a soil spring, none of their own nodes being one, joined into parts by their shared nodes.
std::vector<UnsupportedRegion> FindUnsupportedRegions(const CBaseModel& model);
/// The summary's line naming the region or part, in the session's language.
CString UnsupportedRegionText(const UnsupportedRegion& r, bool english);
