/*
 * Turns the grade nColuMxMy_Blp into a moment factor; a grade outside 1 to 4 gives 1.0.
 */
#include "io/CCalPara.h"

CCalPara::CCalPara() = default;
CCalPara::~CCalPara() = default;

double CCalPara::GetMomentAmplifyFactor() const {
  switch (nColuMxMy_Blp) {
    case 1: return 1.2;
    case 2: return 1.3;
    case 3: return 1.5;
    case 4: return 1.7;
    default: return 1.0;
  }
}
