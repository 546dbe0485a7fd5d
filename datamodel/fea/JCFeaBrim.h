#pragma once
// Edge element of the mesh between two nodes.
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCFeaBrim: walk/JCFeaElements.cpp
#include "geometry/geLine2d.h"
#include "model/JCObject.h"

/// Edge element; a beam element is made for an edge along a foundation beam.
class JCFeaBrim : public JCObject {
 public:
  JCFeaBrim() = default;
  /// Empty axis, no owning model; nothing of the source is copied.
  JCFeaBrim(const JCFeaBrim&) : JCObject() {}
  JCFeaBrim& operator=(const JCFeaBrim&) { return *this; }
  ~JCFeaBrim() override;
  void* clone() const override { return new JCFeaBrim(*this); }

  void SetLine(gePoint2d& p1, gePoint2d& p2) { m_Line = geLine2d(p1, p2); }

  geLine2d m_Line;
  int m_nSkip = 0;  ///< non-zero: left out of the line-load shares of the raft centre check
  int m_nBegin = -1;
  int m_nEnd = -1;
  int m_nFeaBeam = -1;  ///< beam element of this edge, -1 for none
  int m_nGrid = -1;
  int m_nPoly = -1;
  int m_nInPoly = -1;
};
