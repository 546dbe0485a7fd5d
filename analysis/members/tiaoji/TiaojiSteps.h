#pragma once
// Strip-footing steps of data generation and analysis. Each runs on the current model; a model without such members is left as it is.

/// Strip-footing groups.
void BuildTiaojiGroups();
/// Bearing parameters of every strip footing.
void ApplyTiaojiDijiCapPara();
/// Design of every strip footing.
void DesignAllTiaoji();
