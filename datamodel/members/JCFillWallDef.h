#pragma once
// Infill-wall definition.
#include "model/JCObject.h"

/// Thickness W of infill walls, mm.
class JCFillWallDef : public JCObject {
 public:
  JCFillWallDef() = default;
  JCFillWallDef(const JCFillWallDef&) = default;
  JCFillWallDef& operator=(const JCFillWallDef&) = default;
  ~JCFillWallDef() override;
  void* clone() const override { return new JCFillWallDef(*this); }

  int GetID() const { return m_nID; }
  void SetID(int id) { m_nID = id; }
  int GetW() const { return m_nW; }
  void SetW(int w) { m_nW = w; }

  int m_nID = -1;
  int m_nW = 0;
};
