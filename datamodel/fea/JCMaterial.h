#pragma once
// Material of the finite-element members: elastic modulus and unit weight.
#include "model/JCObject.h"

class CArchive;

/// Material with its elastic modulus (N/mm²), Poisson ratio, unit weight, mass and heat.
class JCMaterial : public JCObject {
 public:
  JCMaterial() = default;
  /// A material without owning model holding the source's index, type and values.
  JCMaterial(const JCMaterial& o);
  /// Copies index, type and values; the owning model stays.
  JCMaterial& operator=(const JCMaterial& o);
  ~JCMaterial() override;
  void* clone() const override { return new JCMaterial(*this); }
  /// int32 index, int32 type, then E, ν, weight, mass, heat as doubles (48 bytes).
  virtual void Serialize(CArchive& ar);

  int GetIndex() const { return m_nIndex; }
  void SetIndex(int i) { m_nIndex = i; }
  double GetType() const { return m_nType; }
  void SetType(int t) { m_nType = t; }
  double GetE() const { return m_dE; }
  void SetE(double e) { m_dE = e; }
  double GetMiu() const { return m_dMiu; }
  void SetMiu(double v) { m_dMiu = v; }
  double GetWeight() const { return m_dWeight; }
  void SetWeight(double w) { m_dWeight = w; }
  double GetMass() const { return m_dMass; }
  void SetMass(double m) { m_dMass = m; }
  double GetHeat() const { return m_dHeat; }
  void SetHeat(double h) { m_dHeat = h; }
  /// E of the concrete grade (30 for C30) from the concrete table, N/mm²; ν = 0.2.
  void SetE_Miu(double grade);

  int m_nIndex = -1;
  int m_nType = -1;
  double m_dE = 0.0;
  double m_dMiu = 0.2;
  double m_dWeight = 0.0;
  double m_dMass = 0.0;
  double m_dHeat = 0.0;
};
