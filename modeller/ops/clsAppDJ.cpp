#include "ops/clsAppDJ.h"

#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"

clsAppDJ::~clsAppDJ() = default;

int NodeFootingState(const w3nUniqueID&) { return 0; }
bool IsNodeFreeForFooting(const V_qelAppColumn*) { return true; }

void clsAppDJ::OnDraw(w3nDrawContext*, w3nDbBlock*, const w3nPoint3d&) {}
int clsAppDJ::BeginPick() { return 1; }
void clsAppDJ::EndPick() { clsAppBase::EndPick(); }
void clsAppDJ::OnPickObjects(std::vector<w3nDbBlock*>&, const w3nPoint3d&) {}
void clsAppDJ::CollectFootingNodes(const std::vector<w3nDbBlock*>&, std::vector<w3nUniqueID>&, int) {}
void clsAppDJ::CreateFootingAtNode(const w3nUniqueID&, const FootingPlacementValues&) {}
void clsAppDJ::AddFootingToModel(V_qelAppDJ*, const w3nUniqueID&, V_qelAppColumn*, int) {}
bool clsAppDJ::IsBeamTypeFootingDef() { return false; }
void clsAppDJ::ColumnLoop() {}
CString clsAppDJ::ColumnPrompt() const { return CString(); }
void clsAppDJ::AddPickedColumns(const std::vector<w3nDbBlock*>&, std::size_t) {}
void clsAppDJ::OnColumnsComplete() {}
bool clsAppDJ::ColumnsParallel() const { return false; }
zorZiv::zorPoint2D clsAppDJ::ColumnPosition(const V_qelAppColumn*) { return {}; }
bool clsAppDJ::TwoBeamGeometry(const V_qelAppDJ*, int&, int&, int&) const { return false; }
FootingPlacementValues clsAppDJ::ReadPlacementWindow() const { return {}; }
V_qelAppDJ* clsAppDJ::BuildFooting(const w3nUniqueID&, const FootingPlacementValues&) { return nullptr; }

void clsAppDJ_Fence::BeginFence() {}
int clsAppDJ_Fence::EndFence() { return 0; }
void clsAppDJ_Fence::OnFencePoints(w3nPoint3d*, int) {}
int clsAppDJ_Fence::GetAutoParameters(int&) { return 0; }
bool clsAppDJ_Fence::FenceNodesFree(const std::vector<zorZiv::zorPoint2D>&) { return true; }
void clsAppDJ_Fence::MultiColumnFooting(w3nPoint3d*, int) {}
void clsAppDJ_Fence::WallFootings(w3nPoint3d*, int) {}
