#pragma once

/// Infill-wall definition: thickness in mm.
class CFillWallDef {
 public:
  CFillWallDef() = default;
  virtual ~CFillWallDef();

  int m_nID = -1;  ///< "lID", then the index in the model list
  int lW = 0;      ///< thickness
  int k = 0;
  int m = 6;
};
