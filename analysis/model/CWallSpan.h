#pragma once
#include <vector>

/// Wall span: a chain of walls between junctions (plain record).
class CWallSpan {
 public:
  int m_nIndex = -1;          ///< span number, in creation order
  std::vector<int> m_aWall;   ///< walls in order along the span
};
