#pragma once
// Material record `CMaterial` of one member kind.

class CArchive;

/// Material of one member kind (0 to 7) of the model: N/mm², kN/m³.
class CMaterial {
 public:
  CMaterial() = default;
  virtual ~CMaterial();
  /// New copy of all fields; null when the allocation fails.
  virtual CMaterial* clone() const;
  /// Archive record: number, kind (int32), E, Miu, Weight, Mass, Heat (float64).
  virtual void Serialize(CArchive& ar);

  /// E from the concrete grade (GB 50010-2010 Table 4.1.5), Miu 0.2.
  void SetE_Miu(int grade);
  /// Design compressive strength of the concrete grade of this kind in the current model, kN/m².
  float GetFc() const;
  /// Index into the eight concrete-grade parameters for a member kind.
  static int BetonLevelIndexOfKind(int kind);

  int m_nID = -1;
  int m_nKind = -1;
  double E = 0.0;       ///< elastic modulus, N/mm²
  double Miu = 0.2;     ///< Poisson's ratio
  double Weight = 0.0;  ///< unit weight, kN/m³
  double Mass = 0.0;
  double Heat = 0.0;
};
