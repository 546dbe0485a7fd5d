#pragma once
// Mirror of drawing objects about an axis drawn in plan or a plane through three points; the pile
// and raft variants create member entities of their own.
#include "w3n/w3nBasicCmds.h"
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nInterfaceMgr.h"

#include <memory>
#include <vector>

class w3nDbBlock;

/// What the mirror reads of the view's camera: its projection mode (0, 1 plan; 2, 3 and 4, 5 the
/// two elevations; 6 free) and whether it works on a UCS plane (its normal and X direction).
struct MirrorCamera {
  int projectionMode = 0;
  bool useUcsWorkingPlane = false;
  w3nPoint3d ucsNormal{0, 0, 1};
  w3nPoint3d ucsX{1, 0, 0};
};
/// The view's camera: this platform's view is the plan in the world's axes (mode 0, no UCS).
MirrorCamera GetMirrorCamera();

/// Mirror matrix, row-vector convention. Plane mode: the reflection in the plane through p1 with
/// normal dirA. Axis mode, the axis p1 → p2: on a UCS plane the reflection in the plane through the
/// axis square to the working plane; otherwise by projection mode the plane through the axis and
/// Z (0, 1 and any other), X (2, 3) or Y (4, 5). dirB is not used.
void BuildMirrorMatrix(w3nMatrix3d& out, const w3nPoint3d& p1, const w3nPoint3d& p2, bool bPlane,
                       const w3nPoint3d& dirA, const w3nPoint3d& dirB, const MirrorCamera& camera = GetMirrorCamera());
/// The same for this platform's camera: plane mode with normal n, or axis mode in plan.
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

/// Preview of the axis end: the rubber band from the axis start to the cursor (at the start's
/// elevation) and the selected objects, drawn once into the temporary graphics, shown mirrored
/// about the axis under the cursor (projection modes 0-3 and 6, or on a UCS plane).
class CMyCallBack : public w3nCallBack {
 public:
  /// The clones are the preview's (drawings of the selected objects, never in the database).
  CMyCallBack(const w3nPoint3d& start, std::vector<std::unique_ptr<w3nDbBlock>> clones,
              const MirrorCamera& camera = GetMirrorCamera());
  ~CMyCallBack() override;
  void OnDraw(w3nDrawContext* view, const w3nPoint3d& cursor) override;

 private:
  w3nPoint3d m_start;
  w3nPoint3d m_cursorAtStart;
  w3nPoint3d m_cursor;
  std::vector<std::unique_ptr<w3nDbBlock>> m_clones;
  MirrorCamera m_camera;
  bool m_firstDraw = true;
};

/// Drawing copies of the selected objects for the preview, each drawn from its record.
std::vector<std::unique_ptr<w3nDbBlock>> ClonesForPreview(const std::vector<w3nUniqueID>& selection);

/// The three points of a mirror plane: 0 with the first point and the unit normal; 64 when the
/// input was closed, 27 on Esc. Collinear points give no plane: the third point is asked again.
int GetMirrorPlaneByThreePoints(w3nPoint3d& point, w3nPoint3d& normal);
