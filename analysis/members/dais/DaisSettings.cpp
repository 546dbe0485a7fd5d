/*
 * Defines the one writable three-pile tolerance shared program-wide, initially 10.0.
 */
#include "members/dais/DaisSettings.h"

double g_dThreePileTolerance = 10.0;
