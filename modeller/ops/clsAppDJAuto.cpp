// Automatic isolated-footing layout of clsAppDJ: the nodes handed to the footing sizing, its
// results read back, and the computed definitions and footings created.
#include "dlgbase/V_Dlg_Base.h"
#include "ops/clsAppDJAuto.h"

#include "ops/clsAppDJ.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/clsJcModelDb.h"
#include "ops/AutoPlacementWindows.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppNode.h"
#include "ops/AutoSizeFootings.h"
#include "precalc/PreliminaryDesign.h"
#include "session/ModellerGlobals.h"
#include "session/ModuleState.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr const wchar_t* kNoFooting = L"计算结果独基边长大于30m，不予布置！或没有上部荷载，无法自动布置！";

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// The saved number of a node (its place in the node group); -1 outside it.
std::int32_t SavedNodeNo(const w3nUniqueID& node) {
  // The number is the node's current index in the group. NodeOfSaved turns it back into an id the
  // same way, so the order of the node group must not change between collecting the nodes and
  // creating the footings.
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  return nodes != nullptr ? nodes->IndexOf(node) : -1;
}

w3nUniqueID NodeOfSaved(std::int32_t saved) {
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  return nodes != nullptr ? (*nodes)[saved] : w3nUniqueID::ERR;
}

}  // namespace

// Mode 2 reads its own window and leaves kind at 1; other modes go to GetAutoParametersOwnWindows.
// The values land in the shared FootingAutoParameters, where centreOption is fixed at 0, so
// CreateComputedFootings draws no centre-of-gravity mark in this mode.
int clsAppDJ::GetAutoParameters(int& kind) {
  if (m_nMode != 2) return GetAutoParametersOwnWindows(kind);
  int centre = 0, reference = 0, baseType = 0;
  double bottom = 0.0;
  if (!GetAutoAppDJOneValues(m_pAutoWnd, centre, bottom, reference, baseType)) return 0;
  kind = 1;
  FootingAutoParameters& p = GetFootingAutoParameters();
  p.centreOption = 0;
  p.baseElevation = bottom;
  p.elevationReference = reference;
  p.baseType = baseType;
  return 1;
}

void clsAppDJ::OpenAutoFootingWindow() {
  ShowAutoAppDJOne(m_pAutoWnd);
}

void clsAppDJ::CloseAutoFootingWindow() {
  CloseAutoAppDJOne(m_pAutoWnd);
}

void clsAppDJ::OnPickAutoFootings(const std::vector<w3nDbBlock*>& objects) {
  std::vector<std::int32_t> nodeIds;
  CollectAutoFootingNodes(objects, nodeIds);
  AutoPlaceFootings(nodeIds);
}

// Turns picked columns, nodes and footings into saved node numbers. In mode 2 the columns are
// gathered first without repeats and their nodes appended at the end, so picking a column together
// with its own footing adds that column once.
void clsAppDJ::CollectAutoFootingNodes(const std::vector<w3nDbBlock*>& objects, std::vector<std::int32_t>& nodeIds) {
  std::vector<const V_qelAppColumn*> columns;
  for (w3nDbBlock* object : objects) {
    w3nUniqueID nodeId = w3nUniqueID::ERR;
    const V_qelAppColumn* column = nullptr;
    if (const auto* c = dynamic_cast<const V_qelAppColumn*>(object)) {
      column = c;
      nodeId = c->rec.idNode;
    } else if (const auto* n = dynamic_cast<const V_qelAppNode*>(object)) {
      nodeId = n->Getid();
    } else if (const auto* f = dynamic_cast<const V_qelAppDJ*>(object)) {
      nodeId = f->rec.idNode;
    } else {
      continue;
    }
    // An object whose node no longer resolves is dropped here, before the node is asked for its
    // links.
    const auto* node = BlockAs<V_qelAppNode>(nodeId);
    if (node == nullptr) continue;
    // A pile cap on the node or a strip footing through it.
    const int state = NodeFootingState(nodeId);
    if (state == 1 || state == 2) continue;
    if (column == nullptr) column = dynamic_cast<const V_qelAppColumn*>(node->FindLinkedMember(kKindColumn));
    if (m_nMode >= 0 && m_nMode <= 2) {
      if (column != nullptr && std::find(columns.begin(), columns.end(), column) == columns.end()) columns.push_back(column);
      if (node->FindLinkedMember(kKindBrace) != nullptr) nodeIds.push_back(SavedNodeNo(nodeId));
    } else if (m_nMode == 3) {
      // In mode 3 a node that carries a column is passed over even when its linked kinds have the
      // 0x100 bit.
      if ((node->GetLinkedKinds() & 0x100) != 0 && column == nullptr) nodeIds.push_back(SavedNodeNo(nodeId));
    }
  }
  if (m_nMode == 2)
    for (const V_qelAppColumn* column : columns) nodeIds.push_back(SavedNodeNo(column->rec.idNode));
}

// Runs the whole automatic layout: node buffer, database, item counts, window values, sizing,
// creation. The early returns come before CreateAutoFootings, so they add no footing.
// CreateAutoFootings works from m_computedDefs and m_computedApps, which ReadFootingResults must
// have filled by the time the sizing returns.
void clsAppDJ::AutoPlaceFootings(const std::vector<std::int32_t>& nodeIds) {
  if (nodeIds.empty()) return;
  SetPickedNodeBuffer(nodeIds);
  {
    clsJcModelDb db;
    if (!db.Open(g_CurDbName, 1)) return;
    const bool written = db.WriteGridAndLoads();
    // The database is closed before the result is tested, so a failed write does not leave it
    // open.
    db.Close();
    if (!written) return;
  }
  FootingItemCounts counts;
  if (!CountFootingAndTieBeamItems(counts)) return;
  int kind = 1;
  if (!GetAutoParameters(kind)) return;
  if (AutoSizeFootings(kind, counts.footingParts, counts.footingDefinitions, counts.tieBeams, counts.tieBeamDefinitions,
                       *this) == 0)
    return;
  CreateAutoFootings(nodeIds);
}

// Copies the sizing results into the two member lists, emptied first so that nothing of an earlier
// run is placed again. False means there is no placement, even if definitions were read.
bool clsAppDJ::ReadFootingResults() {
  m_computedDefs.clear();
  m_computedApps.clear();
  const FootingDesignResults& results = GetFootingDesignResults();
  // Definitions below definitionsBefore existed already and are not copied: with 3 before and 5 in
  // all, indexes 3 and 4 are taken. The max keeps a negative count from becoming a huge unsigned
  // index.
  for (std::size_t i = static_cast<std::size_t>(std::max(results.definitionsBefore, 0)); i < results.definitions.size(); ++i) {
    if (!results.definitions[i]) continue;
    m_computedDefs.emplace_back();
    m_computedDefs.back().CopyValues(*results.definitions[i]);
  }
  for (const FootingResultPlacement& p : results.placements) {
    V_ClsData_App_DJ app;
    app.idNode = NodeOfSaved(p.node);
    app.nDefNo = p.definitionNo;
    app.ex = p.ex;
    app.ey = p.ey;
    // The results give degrees while the record holds radians: 90 becomes about 1.5708.
    app.ang = p.angleDeg * std::numbers::pi / 180.0;
    app.dBotElevat = p.bottomElevation;
    app.isBGAbs = p.reference;
    app.padd = app.fk = app.amb = app.amd = app.fk_dd = app.hsoil_dd = kProjectValue;
    m_computedApps.push_back(app);
  }
  if (m_computedApps.empty()) w3nInterfaceMgr::SetCmdLinePrompt(kNoFooting);
  return !m_computedApps.empty();
}

bool clsAppDJ::CreateAutoFootings(const std::vector<std::int32_t>& nodeIds) {
  BeginEditEntityNested();
  // The definitions must be appended before the footings are made, because a footing finds its
  // definition by its place in the group. Both steps share one nested edit.
  AddComputedDefinitions();
  const bool created = CreateComputedFootings(nodeIds);
  EndEditEntityNested();
  if (!created) w3nInterfaceMgr::SetCmdLinePrompt(kNoFooting);
  return created;
}

void clsAppDJ::AddComputedDefinitions() {
  w3nDbGroup* defs = GetDefinitionGroup(kKindDJ, true);
  for (const V_ClsData_Def_DJ& computed : m_computedDefs) {
    auto* def = new V_ClsData_Def_DJ;
    def->CopyValues(computed);
    // One beam, with provisional sections: its height is the sum of the first two steps, so 300
    // and 200 give 500. CreateComputedFootings later overwrites width and height with the window's
    // values.
    if (m_nMode == 5) {
      def->kind = 8;
      def->nSteps = 1;
      def->beamDir = 0;
      def->beamDist[0] = def->beamDist[1] = 0;
      def->beamB[0] = computed.b[1];
      def->beamB[1] = 0;
      def->beamH[0] = computed.h[0] + computed.h[1];
      def->beamH[1] = 0;
    } else if (m_nMode == 6) {
      def->kind = 9;
      def->nSteps = 1;
      def->beamDir = 0;
      // The 600 values are placeholders for both beams until the distances and sections are known
      // from the placed footing.
      def->beamB[0] = def->beamB[1] = 600;
      def->beamH[0] = def->beamH[1] = computed.h[0] + computed.h[1];
      def->beamDist[0] = def->beamDist[1] = 600;
    }
    defs->Append(Db()->AddBlock(def));
  }
}

bool clsAppDJ::CreateComputedFootings(const std::vector<std::int32_t>& nodeIds) {
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ);
  const FootingAutoParameters& params = GetFootingAutoParameters();
  bool created = false;
  for (const V_ClsData_App_DJ& app : m_computedApps) {
    // The definition number is the definition's place in the footing-definition group.
    if (app.nDefNo < 0 || defs == nullptr) continue;
    const w3nUniqueID defId = (*defs)[app.nDefNo];
    // A result without a usable definition or node is skipped, and the remaining ones are still
    // placed.
    if (defId == w3nUniqueID::ERR || BlockAs<V_ClsData_Def_DJ>(defId) == nullptr) continue;
    if (BlockAs<V_qelAppNode>(app.idNode) == nullptr) continue;
    auto* footing = new V_qelAppDJ;
    footing->rec = app;
    footing->rec.idDef = defId;
    // In these modes one footing serves several columns. With nodes 4, 7 and 9 and the footing on
    // 7, nodes 4 and 9 become further nodes. They must be set before AddFootingToModel, which
    // clears and links them along with the main node.
    if (m_nMode == 1 || m_nMode == 4 || m_nMode == 5 || m_nMode == 6)
      for (std::int32_t saved : nodeIds)
        if (const w3nUniqueID other = NodeOfSaved(saved); other != w3nUniqueID::ERR && other != app.idNode)
          footing->furtherNodes.push_back(other);
    AddFootingToModel(footing, app.idNode, nullptr, m_nMode != 3 ? 1 : 0);
    created = true;
    if (m_nMode == 3) footing->UpdateLinkedWalls();
    if (m_nMode == 5 || m_nMode == 6) {
      // The sections go into the footing's own definition, which need not be the group's last.
      auto* def = dynamic_cast<V_ClsData_Def_DJ*>(Db()->OpenForWrite(footing->rec.idDef));
      if (def != nullptr) {
        // The bearing is read from the placed footing, after AddFootingToModel has combined its
        // offsets with those of the column.
        def->beamDir = footing->GetBeamBearing();
        def->h[0] = params.thickness;
        if (m_nMode == 5) {
          def->beamB[0] = params.beamB[0];
          def->beamH[0] = params.beamH[0];
        } else {
          int dis1 = 600, dis2 = 600, orientation = 1;
          TwoBeamGeometry(footing, dis1, dis2, orientation);
          def->beamDist[0] = dis1;
          def->beamDist[1] = dis2;
          // Orientation 1 keeps the window's beam order; any other value swaps it, so beam 0 takes
          // beamB[1] and beamH[1], and beam 1 takes beamB[0] and beamH[0].
          const int first = orientation == 1 ? 0 : 1;
          def->beamB[0] = params.beamB[first];
          def->beamH[0] = params.beamH[first];
          def->beamB[1] = params.beamB[1 - first];
          def->beamH[1] = params.beamH[1 - first];
        }
      }
      // The footing was added while its definition still held the provisional sections, so it is
      // opened and closed again once the final ones are in.
      footing->OpenforWrite(true, true);
      footing->Close();
    }
    if (params.centreOption == 1) DrawCentreOfGravityMark(footing);
  }
  return created;
}

int clsAppDJ::GetWallPolygonCount() const { return static_cast<int>(m_wallPolygon.size()); }

// Both arrays must have room for GetWallPolygonCount values. Narrowing to float costs digits on
// large coordinates: 20000001 is stored as 20000000.
void clsAppDJ::GetWallPolygonXY(float* x, float* y) const {
  for (std::size_t i = 0; i < m_wallPolygon.size(); ++i) {
    x[i] = static_cast<float>(m_wallPolygon[i].x);
    y[i] = static_cast<float>(m_wallPolygon[i].y);
  }
}

void FootingAutoCommand() {
  if (RefuseWithoutModel(L"dravo_dj_auto")) return;
  clsAppDJ op;
  // The mode comes before the pick loop because BeginPick opens the window that belongs to it.
  op.SetMode(2);
  op.PickObjectsLoop(Say(L"请选择要自动布置独基的节点！", L"Pick the nodes to place footings on automatically!"),
                     nullptr);
}
