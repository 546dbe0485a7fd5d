#pragma once
// Layer choice of the result drawings of plan objects.
#include <cstdint>

/// Makes the layer `bound` current when the drawer has bound it (non-zero), else the layer of that name,
/// created when missing (with configured colour colorIndex and line weight, else the defaults).
void UseResultLayer(std::uint64_t bound, const wchar_t* name, int colorIndex = -1, int weight = -1);
