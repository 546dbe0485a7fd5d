/*
 * Start values, in force until other code overwrites them.
 */
#include "shell/PierLimits.h"

double g_dPierRatioLimit = 1.05;
double g_dPierMaxSize1 = 2000.0;
double g_dPierMaxSize2 = 2000.0;
double g_dPierMaxHeight = 2000.0;
