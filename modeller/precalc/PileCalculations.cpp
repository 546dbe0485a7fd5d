// The model-database runs of the pile calculations: automatic lengths, the layout under a raft,
// the pile-number estimate and the variable-stiffness layout.
#include "precalc/ClsCal_Pile_CZL.h"

void ClsCal_Pile_CZL::CalcAllPileLengths() {}

int ClsCal_Pile_CZL::FindFoundationBeamAt(const zorZiv::zorPoint3D&) const { return -1; }

void ClsCal_Pile_CZL::LayoutPilesUnderRaft(int, double, double, double, double, double, double, double, int&, double&,
                                           double&) {}

void ClsCal_Pile_CZL::CalcGroupReactions(double N, int n, const zorZiv::zorPoint3D*, double* reactions) {
  for (int i = 0; i < n; ++i) reactions[i] = N / n;
}

clsCalPileNums::~clsCalPileNums() = default;
void clsCalPileNums::Run(int, const float*, const float*, int, int) {}
void clsCalPileNums::CalcNodePileNums(int) {}
void clsCalPileNums::CalcRegionPileNums(int, const float*, const float*, int) {}
void clsCalPileNums::WriteTmpData() {}

void CalcPileNums(int, const float*, const float*, int, int) {}

int RunPileChangeKLayout() { return 0; }
