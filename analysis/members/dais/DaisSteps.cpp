#include "members/dais/DaisSteps.h"

void RotateAllTriangleDais() {}
void UpdateAllMultiPileDais() {}
void SetAllDaisCalcuType() {}
void ApplyDaisDijiCapPara() {}
void EqualiseDaisPileStiffness() {}
void DesignAllDais() {}
