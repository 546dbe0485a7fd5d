#pragma once
#include <vector>

/// Wall span: a chain of walls between junctions (plain record).
class CWallSpan {
 public:
  std::vector<int> m_aWall;
};
