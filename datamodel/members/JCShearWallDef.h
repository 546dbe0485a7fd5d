#pragma once
// Concrete-wall definition.
#include "classlib/CString.h"
#include "model/JCObject.h"

class CArchive;

/// Thickness W (mm), type and material of concrete walls.
class JCShearWallDef : public JCObject {
 public:
  JCShearWallDef() = default;
  JCShearWallDef(const JCShearWallDef&) = default;
  JCShearWallDef& operator=(const JCShearWallDef&) = default;
  ~JCShearWallDef() override;
  void* clone() const override { return new JCShearWallDef(*this); }
  /// int32 id, W, type, material.
  virtual void Serialize(CArchive& ar);

  int GetID() const { return m_nID; }
  void SetID(int id) { m_nID = id; }
  int GetW() const { return m_nW; }
  void SetW(int w) { m_nW = w; }
  int GetType() const { return m_nType; }
  void SetType(int t) { m_nType = t; }
  int GetMaterial() const { return m_nMaterial; }
  void SetMaterial(int m) { m_nMaterial = m; }
  /// "DeepBeam%d" with the id.
  CString GetDeepBeamName() const;

  int m_nID = -1;
  int m_nW = 0;
  int m_nType = 0;
  int m_nMaterial = 6;
};
