/*
 * Defines a BuildLaliangChains overload without parameters that does nothing when called.
 */
#include "members/laliang/LaliangSteps.h"

void BuildLaliangChains() {}
