#pragma once
// Haunch of a raft (table "RaftYInfo").
#include "geometry/gePoint3d.h"
#include "model/JCObject.h"

/// Haunch record kept for the callers.
class JCRaftJiaYe : public JCObject {
 public:
  JCRaftJiaYe() = default;
  /// Defaults; nothing of the source is copied.
  JCRaftJiaYe(const JCRaftJiaYe&) : JCObject() {}
  JCRaftJiaYe& operator=(const JCRaftJiaYe&) = delete;
  ~JCRaftJiaYe() override;
  void* clone() const override { return new JCRaftJiaYe(*this); }

  int m_nNumber = -1;
  gePoint3d m_ptStart;
  gePoint3d m_ptEnd;
  double m_dB = 0.0;
  double m_dH = 0.0;
  int m_nDir = 0;
  double m_dOffsetL = 0.0;
};
