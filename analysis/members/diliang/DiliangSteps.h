#pragma once
// Foundation-beam steps of data generation. Each runs on the current model; a model without such members is left as it is.

/// Foundation-beam chains.
void BuildDiliangChains();
/// Foundation-beam groups.
void BuildDiliangGroups();
/// Bearing parameters of every foundation beam.
void ApplyDiliangDijiCapPara();
