#pragma once
// Post-cast strip across a raft.
#include "geometry/gePoint2dArray.h"
#include "model/JCObject.h"

/// Centre line and width (mm) of a post-cast strip.
class JCRaftHjd : public JCObject {
 public:
  JCRaftHjd() = default;
  /// Defaults and no points; nothing of the source is copied.
  JCRaftHjd(const JCRaftHjd&) : JCObject() {}
  JCRaftHjd& operator=(const JCRaftHjd&) = delete;
  ~JCRaftHjd() override;
  void* clone() const override { return new JCRaftHjd(*this); }

  int m_nNumber = -1;
  int m_nRaft = -1;
  int m_nWidth = 0;
  gePoint2dArray m_aPoints;
};
