#pragma once
// Plate section definition of table "JXW_BZB".
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCFeaPlateDef: walk/JCFeaElements.cpp
#include "model/JCObject.h"

/// Calculation thickness (mm) and bottom elevation (m) of plates.
class JCFeaPlateDef : public JCObject {
 public:
  JCFeaPlateDef() = default;
  /// Defaults, no owning model; nothing of the source is copied.
  JCFeaPlateDef(const JCFeaPlateDef&) : JCObject() {}
  JCFeaPlateDef& operator=(const JCFeaPlateDef&) { return *this; }
  ~JCFeaPlateDef() override;
  void* clone() const override { return new JCFeaPlateDef(*this); }

  int m_nID = -1;
  double m_dThick = 500.0;   ///< "TTB", mm
  double m_dBotElev = 0.0;   ///< "BGB", m
};
