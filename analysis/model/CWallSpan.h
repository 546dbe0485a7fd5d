#pragma once
// Wall span `CWallSpan`: a chain of walls between junctions.
#include <vector>

class gePoint2d;
class CBaseModel;

/// Wall span: a chain of walls between junctions (plain record).
class CWallSpan {
 public:
  /// Free end of the span: the first end (first = 1) or the last; 0 when a wall is missing.
  int GetEndPoint(const CBaseModel& model, gePoint2d& point, int first) const;

  int m_nIndex = -1;          ///< span number, in creation order
  std::vector<int> m_aWall;   ///< walls in order along the span
};
