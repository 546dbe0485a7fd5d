/*
 * Defines one parameterless step with an empty body; calling it changes nothing.
 */
#include "members/diliang/DiliangSteps.h"

void ApplyDiliangDijiCapPara() {}
