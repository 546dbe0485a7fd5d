#pragma once
// Infill-wall definition `CFillWallDef`.

class CArchive;

/// Infill-wall definition: thickness in mm.
class CFillWallDef {
 public:
  CFillWallDef() = default;
  virtual ~CFillWallDef();
  /// Copy of every field; null when the allocation fails.
  virtual CFillWallDef* clone() const;
  /// Archive record: number, thickness, reserved (three int32).
  virtual void Serialize(CArchive& ar);

  int m_nID = -1;       ///< "lID", then the index in the model list
  int lW = 0;           ///< thickness
  int m_nReserved = 0;  ///< kept in the record; nothing sets it
};
