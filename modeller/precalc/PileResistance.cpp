// Single-pile ultimate resistances by soil layer, trial lengths and the calculation book,
// horizontal capacity and the required-length search.
#include "precalc/ClsCal_Pile_CZL.h"

void ClsCal_Pile_CZL::CalcUltimateResistance(const double*, int, int, double, double, double, double, double& Qsk,
                                             double& Qpk, double& Tuk, int, FILE*) {
  Qsk = Qpk = Tuk = 0.0;
}
void ClsCal_Pile_CZL::GetPileLengthClass(int, double, int& cls) { cls = 1; }
void ClsCal_Pile_CZL::FindTopAndTipLayers(const double*, double, double, int& top, int& tip) const { top = tip = 0; }
void ClsCal_Pile_CZL::HasWeakLayerBelow(int, double, const double*, int& flag) const { flag = 0; }
void ClsCal_Pile_CZL::CalcTrialLengths(int, double, double, double, int, int, double, double, int) {}
void ClsCal_Pile_CZL::WriteTrialLengthBook(int, double, double, double, int, int, double, double, int) {}
void ClsCal_Pile_CZL::CalcHorizontalCapacity(const double*, int, double, double, double, double, double, double,
                                             double, double, double, double& Rha) {
  Rha = 0.0;
}
void ClsCal_Pile_CZL::FindRequiredLength(int, int, double, double, double& length, double, double, double,
                                         const double*) {
  length = 0.0;
}
