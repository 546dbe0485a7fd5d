#include "members/duji/DujiSteps.h"

void ApplyDujiDijiCapPara() {}
void DesignAllDuji() {}
