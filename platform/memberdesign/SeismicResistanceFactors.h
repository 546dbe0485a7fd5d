#pragma once
// The seismic adjustment of a resistance (GB 50010-2010 11.1.6, GB 50011-2010 5.4.2): under seismic
// combinations a resistance is divided by γRE. Kept once for the section routines of this library and the
// foundation members, sheets and books that take it.

// γRE of members in bending, of shear, punching and local compression, and of members in eccentric tension.
constexpr double kGammaReBending = 0.75;
constexpr double kGammaReShear = 0.85;
constexpr double kGammaReEccentricTension = 0.85;

// The factors on the resistance of a seismic combination, 1/γRE.
constexpr double kSeismicBendingFactor = 1.0 / kGammaReBending;
constexpr double kSeismicShearFactor = 1.0 / kGammaReShear;
