#pragma once
// The platform's ready-made drawing commands: copy and move of a selection by two points, points,
// two-point lines, connected lines and plan polylines. Points come from the prompt ("x,y"); a typed
// word ends the input ("enter"), "u" takes the last connected line back, "c" closes a polyline.
#include "w3n/w3nBaseCmd.h"
#include "w3n/w3nDbObjects.h"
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

/// Points one after another until a word or a cancel; each goes to OnPointAdded. When
/// AddObjectToDataBase returns non-zero the platform would add a point object of its own; this
/// platform has none, so the id is always ERR.
class w3nPointCmd : public w3nBaseCmd {
 public:
  void Do() override;
  virtual int AddObjectToDataBase() { return 0; }
  virtual void OnPointAdded(const w3nDbPoint& point, const w3nUniqueID& id) = 0;
};

/// Lines of two points each until a word or a cancel.
class w3nSegLineCmd : public w3nBaseCmd {
 public:
  void Do() override;
  virtual void OnLineAdded(const w3nDbLine& line, const w3nUniqueID& id) = 0;
};

/// Connected lines from a first point; "u" takes the last line back (OnLineUndone).
class w3nLineCmd : public w3nBaseCmd {
 public:
  void Do() override;
  virtual void OnLineAdded(const w3nDbLine& line, const w3nUniqueID& id) = 0;
  virtual void OnLineUndone(const w3nDbLine&) {}
};

/// A plan polyline of two or more points, ended by a word ("c" closes it); a cancel adds nothing.
class w3n2dPolyLineCmd : public w3nBaseCmd {
 public:
  void Do() override;
  virtual int AddObjectToDataBase() { return 0; }
  virtual void OnPolylineAdded(const w3nDb2dPolyLine& polyline, const w3nUniqueID& id) = 0;
};
