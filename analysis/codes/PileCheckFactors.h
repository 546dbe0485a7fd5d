#pragma once
// Factors of JGJ 94-2008 on a single pile's checks, kept once for the checks, the books and the database.

// 5.7.2 item 7: under seismic combinations the horizontal capacity is raised by this factor (Hk ≤ 1.25·Rh).
constexpr double kPileSeismicHorizontalFactor = 1.25;

// 5.2.1: under seismic combinations NEk ≤ 1.25·R and NEk,max ≤ 1.5·R.
constexpr double kPileSeismicAvgFactor = 1.25;
constexpr double kPileSeismicMaxFactor = 1.5;

// 5.2.1-2: under non-seismic standard combinations the largest reaction is held to 1.2·R.
constexpr double kPileMaxFactor = 1.2;
