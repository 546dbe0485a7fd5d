#pragma once
// Post-cast strip across a raft.
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCRaftHjd: walk/JCFeaDraw.cpp
#include "geometry/gePoint2dArray.h"
#include "model/JCObject.h"

class JCZiziRedave;

/// Centre line and width (mm) of a post-cast strip.
class JCRaftHjd : public JCObject {
 public:
  JCRaftHjd() = default;
  /// Defaults and no points; nothing of the source is copied.
  JCRaftHjd(const JCRaftHjd&) : JCObject() {}
  JCRaftHjd& operator=(const JCRaftHjd&) = delete;
  ~JCRaftHjd() override;
  void* clone() const override { return new JCRaftHjd(*this); }
  /// The strip as a wide polyline while rafts, not plates, are shown.
  void Draw(JCZiziRedave* dc);
  void DrawRaftHjd(JCZiziRedave* dc);

  int m_nNumber = -1;
  int m_nRaft = -1;
  int m_nWidth = 0;
  gePoint2dArray m_aPoints;
};
