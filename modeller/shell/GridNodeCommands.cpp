#include "shell/GridNodeCommands.h"

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "ops/AutoPlacementWindows.h"
#include "entities/CapRegionServices.h"
#include "entities/EntityServices.h"
#include "entities/GridServices.h"
#include "entities/TmpGrid.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

namespace {

constexpr int kNodesGridsTmpGrid = 0x10003;
constexpr const wchar_t* kAppNode = L"dravo_app_node";
constexpr const wchar_t* kLine2p = L"dravo_line2p";
constexpr const wchar_t* kLine2ps = L"dravo_line2ps";

}  // namespace

double GetNodeGridElevation(const wchar_t* command) {
  double z = 0.0;
  return GetStoreyHeight(command, z) ? z : 0.0;
}

void cmdAppNode::Do() {
  ShowStoreyHeightWindow(kAppNode);
  BeginEditEntityNested();
  SetPickableLayers(kNodesGridsTmpGrid, 1);
  w3nPointCmd::Do();
  RestorePickableLayers();
  EndEditEntityNested();
  CloseStoreyHeightWindow(kAppNode);
}

void cmdAppNode::OnPointAdded(const w3nDbPoint& point, const w3nUniqueID&) {
  const double z = GetNodeGridElevation(kAppNode);
  const w3nPoint3d& p = point.GetPoint();
  if (FindNodeAt(p.x, p.y, z, kNodeTolerance) != w3nUniqueID::ERR) return;
  auto* node = new V_qelAppNode;
  node->rec.x = p.x;
  node->rec.y = p.y;
  node->rec.z = z;
  node->rec.jcAdd = 1;  // a node of the foundation model
  w3nUniqueID id;
  AddEntityByKind(kKindNode, node, id, 0);
  InsertNodeIntoNetwork(*node);
  w3nInterfaceMgr::Regen();
}

// ---- lines ---------------------------------------------------------------------------------

namespace {

int ConvertTmpGridOnCommandEnd() {
  const CString next = QGetCommandInAir();
  // A chain of line commands is converted once, when the last of them ends.
  if (next.CompareNoCase(kLine2p) == 0 || next.CompareNoCase(kLine2ps) == 0) return 1;
  w3nDbAdministrator::BeginReadyUndo(L"DRAVO_TRANSTMP2GRID");
  BeginEditEntityNested();
  ConvertTmpGridToNet();
  EndEditEntityNested();
  w3nDbAdministrator::EndReadyUndo();
  return 1;
}

template <class Base>
void RunLineCommand(Base& command, const wchar_t* name) {
  ShowStoreyHeightWindow(name);
  QRegisterCommandLifeCleaner(&ConvertTmpGridOnCommandEnd);
  BeginEditEntityNested();
  SetPickableLayers(kNodesGridsTmpGrid, 1);
  command.Base::Do();
  RestorePickableLayers();
  EndEditEntityNested();
  CloseStoreyHeightWindow(name);
}

void AddLineToTmpGrid(const w3nDbLine& drawn, const wchar_t* name) {
  const double z = GetNodeGridElevation(name);
  w3nDbLine line = drawn;
  line.SetStartVertex({drawn.GetStartVertex().x, drawn.GetStartVertex().y, z});
  line.SetEndVertex({drawn.GetEndVertex().x, drawn.GetEndVertex().y, z});
  ConvertLineToGrid(line);
}

}  // namespace

void CQELCmdAddLine2P::Do() { RunLineCommand<w3nSegLineCmd>(*this, kLine2p); }

void CQELCmdAddLine2P::OnLineAdded(const w3nDbLine& line, const w3nUniqueID&) { AddLineToTmpGrid(line, kLine2p); }

void CQELCmdAddLine2Ps::Do() { RunLineCommand<w3nLineCmd>(*this, kLine2ps); }

void CQELCmdAddLine2Ps::OnLineAdded(const w3nDbLine& line, const w3nUniqueID&) { AddLineToTmpGrid(line, kLine2ps); }

void CQELCmdAddLine2Ps::OnLineUndone(const w3nDbLine& drawn) {
  const double z = GetNodeGridElevation(kLine2ps);
  w3nDbLine line = drawn;
  line.SetStartVertex({drawn.GetStartVertex().x, drawn.GetStartVertex().y, z});
  line.SetEndVertex({drawn.GetEndVertex().x, drawn.GetEndVertex().y, z});
  w3nUniqueID copy;
  if (!FindTmpGridCopy(line, copy)) return;
  w3nDbAdministrator::GetWorkingDataBase()->EraseBlock(copy);
  w3nInterfaceMgr::Regen();
}

namespace {

cmdAppNode g_appNode;
CQELCmdAddLine2P g_line2p;
CQELCmdAddLine2Ps g_line2ps;
const w3nRegistCommand g_regAppNode(kAppNode, &g_appNode);
const w3nRegistCommand g_regLine2p(kLine2p, &g_line2p);
const w3nRegistCommand g_regLine2ps(kLine2ps, &g_line2ps);

}  // namespace
