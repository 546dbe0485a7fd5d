/*
 * Defines three functions without parameters whose empty bodies change nothing.
 */
#include "members/tiaoji/TiaojiSteps.h"

void BuildTiaojiGroups() {}
void ApplyTiaojiDijiCapPara() {}
void DesignAllTiaoji() {}
