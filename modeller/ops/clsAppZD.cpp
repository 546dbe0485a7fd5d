#include "ops/clsAppZD.h"

#include "data/V_ClsData_Def_ZD.h"

clsAppZD::clsAppZD() { m_nMode = kModeApp; }
clsAppZD::~clsAppZD() = default;
int clsAppZD::BeginPick() { return 1; }
void clsAppZD::EndPick() { clsAppBase::EndPick(); }
void clsAppZD::OnPickObjects(std::vector<w3nDbBlock*>&, const w3nPoint3d&) {}
void clsAppZD::OnDraw(w3nDrawContext*, w3nDbBlock*, const w3nPoint3d&) {}
bool clsAppZD::ColumnTakesPier(const V_qelAppColumn*) { return false; }
void clsAppZD::CollectAutoPierColumns(const std::vector<w3nDbBlock*>&, std::vector<V_qelAppColumn*>&) const {}
int clsAppZD::AutoCalcuPierSize() { return 0; }
void clsAppZD::ApplyComputedPiers() {}
bool clsAppZD::AssignPierDefinitions(std::vector<std::unique_ptr<V_ClsData_Def_ZD>>&) { return false; }
w3nUniqueID clsAppZD::FindSamePierDefinition(const V_ClsData_Def_ZD&) { return w3nUniqueID::ERR; }

void ZDAppCommand() {}
void ZDAutoCommand() {}
