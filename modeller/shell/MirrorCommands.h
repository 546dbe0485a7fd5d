#pragma once
// Mirror of drawing objects about an axis drawn in plan or a plane through three points; the pile
// and raft variants create member entities of their own.
#include "w3n/w3nBasicCmds.h"
#include "w3n/w3nDbObjects.h"

#include <vector>

/// Reflection in the plane through p1 with normal n (plane mode), or in the vertical plane through
/// the plan axis p1 → p2 (axis mode; n unused); row-vector convention.
w3nMatrix3d BuildMirrorMatrix(const w3nPoint3d& p1, const w3nPoint3d& p2, bool bPlane, const w3nPoint3d& n);
/// Point times matrix (row-vector convention).
w3nPoint3d TransformPoint(const w3nPoint3d& p, const w3nMatrix3d& m);

/// "jcMirror": selection, axis (or "M" for a plane of three points), deletion question.
/// Result of the last run: 0 done, -1 Esc, -2 Enter at the axis after a selection ended by it,
/// -3 Enter at the selection, -4 the input was closed, -5 the command is not valid.
class cmdMirrorCmd : public w3nBaseCmd {
 public:
  void Do() override;
  virtual void OnSelectionDone() {}
  /// This platform's drawing holds only the plug-in's blocks, which the member variants mirror.
  virtual void MirrorObjects(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& matrix,
                             const w3nPoint3d& axisStart, const w3nPoint3d& axisEnd, bool bDeleteSource);
  virtual int GetReturnValue() const { return m_result; }

 protected:
  int m_result = 0;
};

/// "dravo_pile_mirror": only piles are selected; each mirrored pile is a new pile entity.
class cmdMirrorPile : public cmdMirrorCmd {
 public:
  void Do() override;
  void OnSelectionDone() override;
  void MirrorObjects(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& matrix, const w3nPoint3d& axisStart,
                     const w3nPoint3d& axisEnd, bool bDeleteSource) override;
};

/// "dravo_raft_mirror": raft regions, repeated until cancelled, one undo step per pass.
class cmdMirrorRaft : public cmdMirrorCmd {
 public:
  void Do(std::uint64_t wParam, std::int64_t lParam) override;
  void Do() override;
  void OnSelectionDone() override;
  /// Each raft region becomes a new region of the next free number; a sub-region belongs to the
  /// main slab it overlaps most.
  void MirrorObjects(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& matrix, const w3nPoint3d& axisStart,
                     const w3nPoint3d& axisEnd, bool bDeleteSource) override;
};

/// The three points of a mirror plane: 0 with the first point and the unit normal; 64 when the
/// input was closed, 27 on Esc. Collinear points give no plane: the third point is asked again.
int GetMirrorPlaneByThreePoints(w3nPoint3d& point, w3nPoint3d& normal);
