#pragma once
// Wall definition `CShearWallDef`.
#include "classlib/CString.h"

class CArchive;

/// Wall definition: thickness in mm.
class CShearWallDef {
 public:
  CShearWallDef() = default;
  virtual ~CShearWallDef();
  /// Copy of every field; null when the allocation fails.
  virtual CShearWallDef* clone() const;
  /// Archive record: number, thickness, kind, material code (four int32).
  virtual void Serialize(CArchive& ar);
  /// Section name of the text export: "DeepBeam<number>".
  CStringA GetDeepBeamName() const;

  int m_nID = -1;  ///< "lID", then the index in the model list
  int lW = 0;      ///< thickness
  int k = 0;       ///< kind
  int m = 6;
};
