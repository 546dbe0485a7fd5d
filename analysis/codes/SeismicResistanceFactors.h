#pragma once
// The seismic adjustment of a resistance (GB 50010-2010 11.1.6, GB 50011-2010 5.4.2): under seismic
// combinations a resistance is divided by γRE. Kept once for the members, the sheets and the books.

// γRE of members in bending and of shear, punching and local compression.
constexpr double kGammaReBending = 0.75;
constexpr double kGammaReShear = 0.85;

// The factors on the resistance of a seismic combination, 1/γRE.
constexpr double kSeismicBendingFactor = 1.0 / kGammaReBending;
constexpr double kSeismicShearFactor = 1.0 / kGammaReShear;
