#pragma once
class CZiziRedave;

/// Title of the current draw kind on the current layer; kinds without a title draw nothing.
void DrawKindTitle(CZiziRedave& d);
/// "板顶值 / ——— / 板底值" at the anchor and again turned by 90° 5000 to the right and 200 above.
void DrawTopBottomLegend(const CZiziRedave& d, double x, double y);
