#pragma once

/// Infill-wall definition: thickness in mm.
class CFillWallDef {
 public:
  CFillWallDef() = default;
  virtual ~CFillWallDef();
  /// Copy of every field; null when the allocation fails.
  virtual CFillWallDef* clone() const;

  int m_nID = -1;  ///< "lID", then the index in the model list
  int lW = 0;      ///< thickness
  int k = 0;
  int m = 6;
};
