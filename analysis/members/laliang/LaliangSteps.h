#pragma once
// Tie-beam steps of data generation. Each runs on the current model; a model without such members is left as it is.

/// Tie-beam chains.
void BuildLaliangChains();
