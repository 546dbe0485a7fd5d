#pragma once
#include "model/JCObject.h"

/// Calculation parameters of a base model.
class JCCalPara : public JCObject {
 public:
  int nGrid_Mark_New = 0;  ///< 1 selects the mesh table "JXW_FBJ_POLY0"
};
