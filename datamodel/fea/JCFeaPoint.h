#pragma once
// Mesh node of the raft, foundation-beam or waterproof-slab mesh.
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCFeaPoint: walk/JCFeaDraw.cpp
//   JCFeaPoint: walk/JCFeaElements.cpp
#include "geometry/gePoint2d.h"
#include "geometry/gePoint3d.h"
#include "model/JCObject.h"

class JCZiziRedave;

/// Mesh node; plan mm.
class JCFeaPoint : public JCObject {
 public:
  JCFeaPoint() = default;
  /// A node without owning model at the default point; nothing of the source is copied.
  JCFeaPoint(const JCFeaPoint&) : JCObject() {}
  /// Leaves the target unchanged.
  JCFeaPoint& operator=(const JCFeaPoint&) { return *this; }
  ~JCFeaPoint() override;
  void* clone() const override { return new JCFeaPoint(*this); }

  /// Bit 0 of the flag word: the node lies in a post-cast strip.
  void SetbHJd(int inStrip);
  int IsHJd() const { return m_nFlag & 1; }
  void SetCenterPos3D(double x, double y, double z) { m_pt = gePoint3d(x, y, z); }
  gePoint2d GetCenterPoint2D() const { return m_pt.To2d(); }
  /// The node number when the option block shows finite-element node numbers.
  void Draw(JCZiziRedave* dc);
  void DrawID(JCZiziRedave* dc);

  int m_nFlag = 0;
  gePoint3d m_pt;
  int m_nIndex = -1;
  int m_nPoly = -1;    ///< region polygon
  int m_nInPoly = -1;  ///< inner polygon
};
