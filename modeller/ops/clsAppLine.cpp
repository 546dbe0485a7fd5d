#include "ops/clsAppLine.h"

#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_TJ.h"
#include "entities/V_qelAppTJ.h"

int WallEccentricityOn(const V_qelAppNet*) { return 0; }

clsAppFBeam::clsAppFBeam() { m_nMode = kModeApp; }
clsAppFBeam::~clsAppFBeam() = default;
int clsAppFBeam::BeginPick() { return 1; }
void clsAppFBeam::EndPick() { clsAppBase::EndPick(); }
void clsAppFBeam::OnPickObjects(std::vector<w3nDbBlock*>&, const w3nPoint3d&) {}
void clsAppFBeam::OnDraw(w3nDrawContext*, w3nDbBlock*, const w3nPoint3d&) {}
void clsAppFBeam::CollectBeamGridLines(const std::vector<w3nDbBlock*>&, int, int, std::vector<V_qelAppNet*>&) const {}
void clsAppFBeam::PlaceOnGridLines(const std::vector<V_qelAppNet*>&, const LineMemberValues&) {}

clsAppLL::clsAppLL() { m_nMode = kModeApp; }
clsAppLL::~clsAppLL() = default;
int clsAppLL::BeginPick() { return 1; }
void clsAppLL::EndPick() { clsAppBase::EndPick(); }
void clsAppLL::OnPickObjects(std::vector<w3nDbBlock*>&, const w3nPoint3d&) {}
void clsAppLL::OnDraw(w3nDrawContext*, w3nDbBlock*, const w3nPoint3d&) {}
void clsAppLL::CollectTieBeamGridLines(const std::vector<w3nDbBlock*>&, int, std::vector<V_qelAppNet*>&) const {}
void clsAppLL::PlaceOnGridLines(const std::vector<V_qelAppNet*>&, const LineMemberValues&) {}

clsAppTJ::clsAppTJ() { m_nMode = kModeApp; }
clsAppTJ::~clsAppTJ() = default;
int clsAppTJ::BeginPick() { return 1; }
void clsAppTJ::EndPick() { clsAppBase::EndPick(); }
void clsAppTJ::OnPickObjects(std::vector<w3nDbBlock*>&, const w3nPoint3d&) {}
void clsAppTJ::OnDraw(w3nDrawContext*, w3nDbBlock*, const w3nPoint3d&) {}
void clsAppTJ::CollectWallGridLines(const std::vector<w3nDbBlock*>&, std::vector<V_qelAppNet*>&) const {}
void clsAppTJ::CollectWallGridLinesOfPicks(const std::vector<w3nDbBlock*>&, std::vector<V_qelAppNet*>&) const {}
void clsAppTJ::PlaceOnGridLines(const std::vector<V_qelAppNet*>&, const LineMemberValues&) {}
void clsAppTJ::AddStripFooting(V_qelAppNet*, std::unique_ptr<V_qelAppTJ>) {}
int clsAppTJ::PickTwoWallsLoop() { return 0; }
bool clsAppTJ::CheckTwoWalls(const V_qelAppNet*, const V_qelAppNet*) const { return false; }
void clsAppTJ::DesignStripFootings(int, const std::vector<V_qelAppNet*>&) {}
void clsAppTJ::DesignTwoWallFooting(V_qelAppNet*, V_qelAppNet*) {}
void clsAppTJ::CreateDesignedStripFootings(int, const std::vector<V_qelAppNet*>&) {}
int clsAppTJ::ReadDesignedStripFootings() { return 0; }

void FBeamAppCommand() {}
void LLAppCommand() {}
void TJAppCommand() {}
void TJAutoAppCommand() {}
void TJAutoAppDoubleCommand() {}
