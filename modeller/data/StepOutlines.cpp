/*
 * Passes the strip definition's b1 and h1 to the shared brick outline routine and returns its
 * result unchanged.
 */
#include "data/StepOutlines.h"

#include "data/V_ClsData_Def_TJ.h"

double MakeTJStepOutline(double topLeft, double topRight, double bottomLeft, double bottomRight, double baseY,
                         const V_ClsData_Def_TJ& def, StepProfile& left, StepProfile& right) {
  return MakeBrickStepOutline(topLeft, topRight, bottomLeft, bottomRight, baseY, def.b1, def.h1, left, right);
}
