#pragma once
// Plate surface-load definition `CPlateLoadDef`.
class CArchive;

/// Plate surface-load definition: one entry of the model's plate-load table.
class CPlateLoadDef {
 public:
  CPlateLoadDef() = default;
  CPlateLoadDef(const CPlateLoadDef&) = default;
  CPlateLoadDef& operator=(const CPlateLoadDef&) = default;
  virtual ~CPlateLoadDef();
  virtual CPlateLoadDef* Clone() const;
  /// nId, nKind (int32), dValue (float64), nUsed (int32): 20 bytes.
  virtual void Serialize(CArchive& ar);

  int nId = -1;
  int nKind = 0;        ///< 0 dead, 1 live, 2 low-water buoyancy, 3 high-water buoyancy, 4 civil defence
  double dValue = 0.0;  ///< kPa
  int nUsed = 0;
};
