#pragma once
// The platform's ready-made drawing commands: copy and move of a selection by two points.
#include "w3n/w3nBaseCmd.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

/// 4 × 4 doubles in the row-vector convention: a point (x, y, z, 1) times the matrix; the last
/// row holds the translation.
struct w3nMatrix3d {
  double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static w3nMatrix3d Translate(double dx, double dy, double dz);
};

/// Selection, base point, second point; the subclass applies the translation. Result of the last
/// run: 0 done, -2 nothing selected, -1 cancelled at the selection, -3 cancelled at a point.
class w3nCopyCmd : public w3nBaseCmd {
 public:
  void Do() override;
  virtual void TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& transform) = 0;
  virtual void OnSelectionDone() {}
  virtual int DoWithReturnValue() { return m_result; }

 protected:
  int m_result = 0;
};

class w3nMoveCmd : public w3nCopyCmd {};
