#pragma once

/// Wall definition: thickness in mm.
class CShearWallDef {
 public:
  CShearWallDef() = default;
  virtual ~CShearWallDef();

  int m_nID = -1;  ///< "lID", then the index in the model list
  int lW = 0;      ///< thickness
  int k = 0;       ///< kind
  int m = 6;
};
