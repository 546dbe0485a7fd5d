#pragma once

// Limits of the automatic column-pier sizing; the modelling plug-in sets them before it asks for piers.
extern double g_dPierRatioLimit;  ///< smallest acceptable punching ratio
extern double g_dPierMaxSize1;    ///< largest pier x, mm
extern double g_dPierMaxSize2;    ///< largest pier y, mm
extern double g_dPierMaxHeight;   ///< largest pier h, mm
