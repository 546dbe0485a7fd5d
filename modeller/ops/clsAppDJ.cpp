#include "ops/clsAppDJ.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "ops/AutoPlacementWindows.h"
#include "dlg/FootingColumnWindows.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "dlg/V_Dlg_SetAppPara_DJ.h"
#include "entities/EntityServices.h"
#include "entities/GridServices.h"
#include "entities/MemberKinds.h"
#include "entities/PickServices.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "ops/AutoSizeFootings.h"
#include "precalc/PreliminaryDesign.h"
#include "w3n/w3nDbBlockMesh.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr int kPickableFootingKinds = 13;  // nodes, columns, isolated footings

V_qelAppColumn* ColumnOfNode(const V_qelAppNode* node) {
  return node == nullptr ? nullptr : dynamic_cast<V_qelAppColumn*>(node->FindLinkedMember(4));
}

// The node a picked column, node or isolated footing stands for; ERR for other objects.
w3nUniqueID NodeOfObject(w3nDbBlock* object) {
  if (auto* column = dynamic_cast<V_qelAppColumn*>(object)) return column->rec.idNode;
  if (auto* node = V_qelAppNode::AsAppNode(object)) return node->Getid();
  if (auto* footing = V_qelAppDJ::AsAppDJ(object)) return footing->rec.idNode;
  return w3nUniqueID::ERR;
}

// The node's id as its group numbers it (the saved id of the hand-overs).
std::int32_t SavedNodeId(const w3nUniqueID& node) {
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  return nodes == nullptr ? -1 : nodes->IndexOf(node);
}

}  // namespace

int NodeFootingState(const w3nUniqueID& id) {
  const auto* node = BlockAs<V_qelAppNode>(id);
  if (node == nullptr) return 0;
  const int kinds = node->GetLinkedKinds();
  if ((kinds & 0x20) != 0) return 1;
  if ((kinds & 0x1000) != 0) return 2;
  if (const V_qelAppColumn* column = ColumnOfNode(node); column != nullptr && !column->rec.idPierDef.IsErr()) return 3;
  return 0;
}

bool IsNodeFreeForFooting(const V_qelAppColumn* column) {
  if (column == nullptr) return false;
  const int state = NodeFootingState(column->rec.idNode);
  return state == 0 || state == 2;
}

clsAppDJ::~clsAppDJ() {
  FreePickedNodeBuffer();
  CloseDJParaDlg(m_pPlaceWnd);
}

bool clsAppDJ::IsBeamTypeFootingDef() {
  const auto* def = BlockAs<V_ClsData_Def_DJ>(GetDefId());
  return def != nullptr && V_ClsData_Def_DJ::GetShapeClass(def->kind) == 2;
}

int clsAppDJ::BeginPick() {
  switch (m_nMode) {
    case 0: {
      // The window applies its pick mode (pickable kinds, axis pick state) when it opens.
      SetPickableLayers(kPickableFootingKinds, 1);
      CreateDJParaDlg(m_pPlaceWnd);
      const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ);
      return defs != nullptr && defs->GetCount() > 0 ? 1 : 0;
    }
    case kModeFromModel:
      SetPickableLayers(kPickableFootingKinds, 1);
      return 1;
    case 2:
      SetPickableLayers(kPickableFootingKinds, 1);
      OpenAutoFootingWindow();
      return 1;
    case 4:
    case 5:
    case 6:
      OpenColumnWindow();
      SetPickableLayers(kPickableFootingKinds, 1);
      if (m_nMode == 6) w3nInterfaceMgr::SetPickState(1, 1);
      return 1;
    default:
      return 1;
  }
}

void clsAppDJ::EndPick() {
  RestorePickableLayers();
  switch (m_nMode) {
    case 0:
      clsAppBase::EndPick();
      CloseDJParaDlg(m_pPlaceWnd);
      break;
    case 2:
      CloseAutoFootingWindow();
      break;
    case 4:
    case 5:
    case 6:
      CloseColumnWindow();
      if (m_nMode == 6) w3nInterfaceMgr::SetPickState(1, 0);
      break;
    default:
      break;
  }
}

FootingPlacementValues clsAppDJ::ReadPlacementWindow(bool validate, bool& valid) const {
  FootingPlacementValues v;
  valid = true;
  // The controls as they stand; a placement refuses a field that holds no number, the preview not.
  if (m_pPlaceWnd != nullptr)
    valid = GetDJParaValues(m_pPlaceWnd, v.ex, v.ey, v.ang, v.dBotElevat, v.isBGAbs, v.pickStyle, validate) || !validate;
  return v;
}

void clsAppDJ::CollectFootingNodes(const std::vector<w3nDbBlock*>& objects, std::vector<w3nUniqueID>& nodes,
                                   int pickStyle) {
  if (pickStyle == 1 && m_nMode == 0) {
    const auto* line = objects.empty() ? nullptr : dynamic_cast<const V_qelAppNet*>(objects.front());
    if (line == nullptr) return;
    std::vector<V_qelAppNet*> lines;
    CollectGridLinesOfAxis(line, lines);
    std::vector<V_qelAppNode*> ends;
    CollectEndNodes(lines, ends);
    for (const V_qelAppNode* node : ends) {
      const int state = NodeFootingState(node->Getid());
      if ((state == 0 || state == 2) && std::find(nodes.begin(), nodes.end(), node->Getid()) == nodes.end())
        nodes.push_back(node->Getid());
    }
    return;
  }
  if (pickStyle != 0) return;
  for (w3nDbBlock* object : objects) {
    const w3nUniqueID id = NodeOfObject(object);
    if (BlockAs<V_qelAppNode>(id) == nullptr) continue;
    const int state = NodeFootingState(id);
    if (state == 1 || state == 3) continue;
    if (std::find(nodes.begin(), nodes.end(), id) == nodes.end()) nodes.push_back(id);
  }
}

V_qelAppDJ* clsAppDJ::BuildFooting(const w3nUniqueID& node, const FootingPlacementValues& values) {
  auto footing = std::make_unique<V_qelAppDJ>();
  V_ClsData_App_DJ& r = footing->rec;
  if (m_nMode == kModeFromModel) {
    const auto* model = V_qelAppDJ::AsAppDJ(m_pRefEntity);
    if (model == nullptr) return nullptr;
    r = model->rec;
    model->GetColumnRelativeOffsets(r.ang, r.ex, r.ey);
  } else {
    r.ex = values.ex;
    r.ey = values.ey;
    r.ang = values.ang;
    r.dBotElevat = values.dBotElevat;
    r.isBGAbs = values.isBGAbs;
    r.padd = r.fk = r.amb = r.amd = r.fk_dd = r.hsoil_dd = 99999.0;
    r.idDef = GetDefId();
  }
  r.idNode = node;
  return footing.release();
}

void clsAppDJ::CreateFootingAtNode(const w3nUniqueID& node, const FootingPlacementValues& values) {
  if (V_qelAppDJ* footing = BuildFooting(node, values)) AddFootingToModel(footing, node, nullptr, 1);
}

void clsAppDJ::AddFootingToModel(V_qelAppDJ* footing, const w3nUniqueID& nodeId, V_qelAppColumn* column,
                                 int bCombine) {
  if (footing == nullptr) return;
  auto* node = BlockAs<V_qelAppNode>(nodeId);
  auto eraseFootingOf = [](V_qelAppNode* n) {
    if (n == nullptr) return;
    int other = 0;
    if (V_qelAppDJ* old = n->FindLinkedFooting(8, other, 0)) EraseLinkedMember(old->Getid());
  };
  eraseFootingOf(node);
  for (const w3nUniqueID& further : footing->furtherNodes) eraseFootingOf(BlockAs<V_qelAppNode>(further));
  if (bCombine) {
    const V_qelAppColumn* with = column != nullptr ? column : ColumnOfNode(node);
    if (with != nullptr) footing->CombineOffset(with->rec);
  }
  footing->rec.idNode = nodeId;
  w3nUniqueID id;
  AddEntityByKind(kKindDJ, footing, id, 0);
  if (node != nullptr) node->AddLinkedId(id, 1);
  footing->RefreshBoxAndLevels();
  for (const w3nUniqueID& further : footing->furtherNodes)
    if (auto* n = BlockAs<V_qelAppNode>(further)) n->AddLinkedId(id, 1);
}

void clsAppDJ::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  if (objects.empty()) return;
  if (m_nMode == 2) {
    OnPickAutoFootings(objects);
    return;
  }
  if (m_nMode != 0 && m_nMode != kModeFromModel) return;
  FootingPlacementValues values;
  if (m_nMode == 0) {
    if (!HasSelectedDefinition()) return;
    if (IsBeamTypeFootingDef()) {
      w3nInterfaceMgr::SetCmdLinePrompt(Say(L"梁式独基不支持人工布置！", L"A beam footing cannot be placed by hand!"));
      return;
    }
    bool valid = true;
    values = ReadPlacementWindow(true, valid);
    if (!valid) return;
  } else if (IsBeamTypeFootingDef()) {
    w3nInterfaceMgr::SetCmdLinePrompt(Say(L"梁式独基不支持拾取布置！", L"A beam footing cannot be placed by picking!"));
    return;
  }
  std::vector<w3nUniqueID> nodes;
  CollectFootingNodes(objects, nodes, m_nMode == 0 ? values.pickStyle : 0);
  if (nodes.empty()) return;
  // A footing of another definition gives way to the chosen one: the line names it.
  const w3nUniqueID def = m_nMode == 0 ? GetDefId()
                                       : (V_qelAppDJ::AsAppDJ(m_pRefEntity) != nullptr
                                              ? V_qelAppDJ::AsAppDJ(m_pRefEntity)->rec.idDef
                                              : w3nUniqueID::ERR);
  for (const w3nUniqueID& node : nodes) {
    int other = 0;
    auto* n = BlockAs<V_qelAppNode>(node);
    const V_qelAppDJ* old = n != nullptr ? n->FindLinkedFooting(8, other, 0) : nullptr;
    if (old == nullptr || old->rec.idDef == def) continue;
    CString line;
    line.Format(Say(L"节点%u上另一种定义的独基DJ－%u由所选定义的独基代替",
                    L"The footing DJ-%u of another definition on node %u is replaced by one of the chosen definition"),
                QGetLanguageCode() == 1 ? GetEntityNumber(old) : GetEntityNumber(n),
                QGetLanguageCode() == 1 ? GetEntityNumber(n) : GetEntityNumber(old));
    w3nInterfaceMgr::SetCmdLinePrompt(line);
  }
  BeginEditEntityNested();
  for (const w3nUniqueID& node : nodes) CreateFootingAtNode(node, values);
  EndEditEntityNested();
}

void clsAppDJ::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d&) {
  if (view == nullptr || object == nullptr) return;
  if (m_nMode == 4 || m_nMode == 5 || m_nMode == 6) {
    std::vector<V_qelAppColumn*> shown = m_pickedColumns;
    if (V_qelAppColumn* under = FindColumnOf(object)) shown.push_back(under);
    view->SetColor(255, 255, 255);
    for (V_qelAppColumn* column : shown)
      for (const w3nDbMeshPart& part : column->Parts()) part.DrawPlan(*view);
    return;
  }
  if (m_nMode != 0 && m_nMode != kModeFromModel) return;
  w3nDbBlock* block = nullptr;
  if (m_nMode == 0 && (!HasSelectedDefinition() || GetPickedBlock(object, block) == 0)) return;
  if (IsBeamTypeFootingDef()) {
    w3nInterfaceMgr::SetCmdLinePrompt(
        m_nMode == 0 ? Say(L"梁式独基不支持人工布置！", L"A beam footing cannot be placed by hand!")
                     : Say(L"梁式独基不支持拾取布置！", L"A beam footing cannot be placed by picking!"));
    return;
  }
  bool valid = true;
  const FootingPlacementValues values = m_nMode == 0 ? ReadPlacementWindow(false, valid) : FootingPlacementValues{};
  std::vector<w3nUniqueID> nodes;
  CollectFootingNodes({object}, nodes, m_nMode == 0 ? values.pickStyle : 0);
  view->SetColor(255, 0, 255);
  for (const w3nUniqueID& node : nodes) {
    const int state = NodeFootingState(node);
    if (state != 0 && state != 2) continue;
    std::unique_ptr<V_qelAppDJ> temp(BuildFooting(node, values));
    if (temp == nullptr) continue;
    if (const V_qelAppColumn* column = ColumnOfNode(BlockAs<V_qelAppNode>(node))) temp->CombineOffset(column->rec);
    temp->ReDraw();
    for (const w3nDbMeshPart& part : temp->Parts()) part.DrawPlan(*view);
  }
}

// Columns picked one by one.

V_qelAppColumn* clsAppDJ::FindColumnOf(w3nDbBlock* object) {
  if (auto* column = dynamic_cast<V_qelAppColumn*>(object)) return column;
  return ColumnOfNode(BlockAs<V_qelAppNode>(NodeOfObject(object)));
}

CString clsAppDJ::ColumnPrompt() const {
  CString prompt;
  const int picked = static_cast<int>(m_pickedColumns.size());
  if (m_nMode == 4 || m_nMode == 5)
    prompt.Format(Say(L"请选择第%d根柱", L"Pick column %d"), picked + 1);
  else if (m_nMode == 6)
    prompt.Format(Say(L"请选择第%d根梁的第%d根柱", L"Beam %d: pick its column %d"), picked / 2 + 1, picked % 2 + 1);
  return prompt;
}

void clsAppDJ::AddPickedColumns(const std::vector<w3nDbBlock*>& objects, std::size_t limit) {
  for (w3nDbBlock* object : objects) {
    if (m_pickedColumns.size() >= limit) return;
    w3nDbBlock* block = nullptr;
    if (GetPickedBlock(object, block) == 0) continue;
    V_qelAppColumn* column = FindColumnOf(block);
    if (column == nullptr || !IsNodeFreeForFooting(column)) continue;
    if (std::find(m_pickedColumns.begin(), m_pickedColumns.end(), column) == m_pickedColumns.end())
      m_pickedColumns.push_back(column);
  }
}

void clsAppDJ::ColumnLoop() {
  w3nInterfaceMgr::RecoverPrimPickState();
  BeginPick();
  m_pickedColumns.clear();
  int code = 0;
  for (;;) {
    const CString prompt = ColumnPrompt();
    w3nInterfaceMgr::SetPickState(16, 1);
    std::vector<w3nDbBlock*> objects;
    const int rc = w3nInterfaceMgr::PickSCObject(objects, this, prompt, 48);
    w3nInterfaceMgr::SetPickState(16, 0);
    if (rc == W3N_PICK_CANCEL || rc == 0) break;
    if ((rc & W3N_PICK_INPUT) != 0) {
      const w3nResBuf* buffers = nullptr;
      const int n = w3nInterfaceMgr::GetReTurnDatas(buffers);
      for (int i = 0; i < n; ++i)
        if (buffers[i].type == W3N_RB_KEY) {
          code = buffers[i].value;
          break;
        }
    }
    if (code == 1) {
      AddPickedColumns(objects, m_nMode == 6 ? 4 : (m_nMode == 4 || m_nMode == 5) ? 2 : 0);
      OnColumnsComplete();
    } else if (code == 2 || code == 27) {
      if (m_pickedColumns.empty()) break;
      if (m_pickedColumns.size() == 1) m_pickedColumns.clear();
    }
  }
  EndPick();
}

void clsAppDJ::OnColumnsComplete() {
  std::vector<std::int32_t> nodes;
  for (const V_qelAppColumn* column : m_pickedColumns) nodes.push_back(SavedNodeId(column->rec.idNode));
  if ((m_nMode == 4 || m_nMode == 5) && m_pickedColumns.size() == 2) {
    m_pickedColumns.clear();
    AutoPlaceFootings(nodes);
  } else if (m_nMode == 6 && m_pickedColumns.size() == 4) {
    if (ColumnsParallel())
      AutoPlaceFootings(nodes);
    else
      w3nInterfaceMgr::SetCmdLinePrompt(
          Say(L"您选择的前两根柱心与后两根柱心不平行不能布置！",
              L"The first two column centres are not parallel to the last two: nothing placed!"));
    m_pickedColumns.clear();
  }
}

zorZiv::zorPoint2D clsAppDJ::ColumnPosition(const V_qelAppColumn* column) {
  double x = 0, y = 0, z = 0;
  GetNodePosition(column->rec.idNode, x, y, z, 1);
  OffsetPointPolar(column->rec.ex, column->rec.ey, column->rec.ang, x, y);
  return {x, y};
}

bool clsAppDJ::ColumnsParallel() const {
  if (m_pickedColumns.size() != 4) return false;
  zorZiv::zorPoint2D p[4];
  for (int i = 0; i < 4; ++i) p[i] = ColumnPosition(m_pickedColumns[i]);
  double ux = p[1].x - p[0].x, uy = p[1].y - p[0].y, vx = p[3].x - p[2].x, vy = p[3].y - p[2].y;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  if (lu <= 0 || lv <= 0) return false;
  const double sine = (ux * vy - uy * vx) / (lu * lv);
  // Below 3°; an angle of 3° within rounding counts as 3°.
  return std::fabs(std::asin(std::clamp(sine, -1.0, 1.0))) < 3.0 * std::numbers::pi / 180.0 - 1e-9;
}

namespace {

// Distance of a point from the line through a and b (mm), rounded to whole mm.
int RoundedDistance(const zorZiv::zorPoint2D& p, const zorZiv::zorPoint2D& a, const zorZiv::zorPoint2D& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  if (length <= 0) return static_cast<int>(std::lround(std::hypot(p.x - a.x, p.y - a.y)));
  return static_cast<int>(std::lround(std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length));
}

}  // namespace

bool clsAppDJ::TwoBeamGeometry(const V_qelAppDJ* footing, int& dis1, int& dis2, int& orientation) const {
  zorZiv::zorPoint2D c[4];
  if (footing == nullptr || m_pickedColumns.size() != 4 || !footing->GetBaseRect2D(c)) return false;
  const bool across = footing->GetBeamBearing() == 1;
  const zorZiv::zorPoint2D& o = across ? c[1] : c[0];
  const zorZiv::zorPoint2D& m = across ? c[2] : c[1];
  const zorZiv::zorPoint2D& l = across ? c[3] : c[2];
  const zorZiv::zorPoint2D& h = across ? c[0] : c[3];
  const zorZiv::zorPoint2D g = ColumnPosition(m_pickedColumns[0]), f = ColumnPosition(m_pickedColumns[2]);
  const int d = RoundedDistance(g, o, m), e = RoundedDistance(f, o, m);
  if (d < e) {
    dis1 = RoundedDistance(f, l, h);
    dis2 = d;
    orientation = 0;
  } else {
    dis1 = RoundedDistance(g, l, h);
    dis2 = e;
    orientation = 1;
  }
  return true;
}

void clsAppDJ::OpenColumnWindow() {
  if (m_nMode == 4) ShowAutoAppDJ(m_pDoubleWnd, 4);
  if (m_nMode == 5) OpenOneBeamFootingWindow(m_pOneBeamWnd);
  if (m_nMode == 6) OpenTwoBeamFootingWindow(m_pDouBeamWnd);
}

void clsAppDJ::CloseColumnWindow() {
  CloseAutoAppDJ(m_pDoubleWnd, 4);
  CloseOneBeamFootingWindow(m_pOneBeamWnd);
  CloseTwoBeamFootingWindow(m_pDouBeamWnd);
}

int clsAppDJ::GetAutoParametersOwnWindows(int& kind) {
  FootingAutoParameters& p = GetFootingAutoParameters();
  int centre = 0, reference = 0, type = 0, thickness = 0, h1 = 0, w1 = 0, h2 = 0, w2 = 0;
  double bottom = 0;
  if (m_nMode == 4) {
    if (!GetAutoAppDJValues(m_pDoubleWnd, centre, bottom, reference, type)) return 0;
  } else if (m_nMode == 5) {
    if (GetOneBeamFootingValues(m_pOneBeamWnd, centre, bottom, reference, thickness, h1, w1) == 0) return 0;
  } else if (m_nMode == 6) {
    if (GetTwoBeamFootingValues(m_pDouBeamWnd, centre, bottom, reference, thickness, h1, w1, h2, w2) == 0) return 0;
  } else {
    return 0;
  }
  kind = m_nMode == 4 ? 2 : m_nMode;
  p.centreOption = centre;
  p.baseElevation = bottom;
  p.elevationReference = reference;
  p.baseType = m_nMode == 4 ? type : 0;
  if (m_nMode != 4) {
    p.thickness = thickness;
    p.beamH[0] = h1;
    p.beamB[0] = w1;
    p.beamH[1] = h2;
    p.beamB[1] = w2;
  }
  return 1;
}

// Fences.

void clsAppDJ_Fence::BeginFence() {
  if (m_nMode != 1 && m_nMode != 3) return;
  ShowAutoAppDJ(m_pDoubleWnd, m_nMode);
  if (m_nMode == 3) SetPickableLayers(9, 1);
}

int clsAppDJ_Fence::EndFence() {
  RestorePickableLayers();
  CloseAutoAppDJ(m_pDoubleWnd, m_nMode);
  return 0;
}

int clsAppDJ_Fence::GetAutoParameters(int& kind) {
  int centre = 0, reference = 0, type = 0;
  double bottom = 0;
  if (!GetAutoAppDJValues(m_pDoubleWnd, centre, bottom, reference, type)) return 0;
  kind = m_nMode == 3 ? 4 : 2;
  FootingAutoParameters& p = GetFootingAutoParameters();
  p.centreOption = centre;
  p.baseElevation = bottom;
  p.elevationReference = reference;
  p.baseType = type;
  return 1;
}

bool clsAppDJ_Fence::FenceNodesFree(const std::vector<zorZiv::zorPoint2D>& polygon) {
  std::vector<V_qelAppNode*> nodes;
  CollectNodesInRegion(polygon, nodes);
  for (const V_qelAppNode* node : nodes) switch (NodeFootingState(node->Getid())) {
      case 1:
        w3nInterfaceMgr::RefuseInput(Say(L"围区内不能有承台!", L"No cap may lie inside the fence!"));
        return false;
      case 2:
        w3nInterfaceMgr::RefuseInput(Say(L"围区内不能有条基!", L"No strip footing may lie inside the fence!"));
        return false;
      case 3:
        return false;
      default:
        break;
    }
  return true;
}

void clsAppDJ_Fence::OnFencePoints(w3nPoint3d* points, int count) {
  std::vector<zorZiv::zorPoint2D> polygon;
  for (int i = 0; i < count; ++i) polygon.emplace_back(points[i].x, points[i].y);
  if (!FenceNodesFree(polygon)) return;
  if (m_nMode == 3)
    WallFootings(points, count);
  else
    MultiColumnFooting(points, count);
}

void clsAppDJ_Fence::MultiColumnFooting(w3nPoint3d* points, int count) {
  if (count < 3) return;
  std::vector<zorZiv::zorPoint2D> polygon;
  for (int i = 0; i < count; ++i) polygon.emplace_back(points[i].x, points[i].y);
  std::vector<w3nDbBlock*> columns;
  CollectColumnsInRegion(polygon.data(), count, columns);
  if (columns.empty()) {
    w3nInterfaceMgr::RefuseInput(Say(L"围区内没有找到的柱!", L"No column found inside the fence!"));
    return;
  }
  std::vector<std::int32_t> nodes;
  for (w3nDbBlock* block : columns)
    if (const auto* column = dynamic_cast<const V_qelAppColumn*>(block); column != nullptr && IsNodeFreeForFooting(column))
      nodes.push_back(SavedNodeId(column->rec.idNode));
  if (nodes.empty()) {
    w3nInterfaceMgr::RefuseInput(Say(L"没有找到满足要求的柱(柱下不能有承台和条基)!",
                                          L"No suitable column found (no cap or strip footing may lie under it)!"));
    return;
  }
  AutoPlaceFootings(nodes);
}

void clsAppDJ_Fence::WallFootings(w3nPoint3d* points, int count) {
  m_wallPolygon.clear();
  for (int i = 0; i < count; ++i) m_wallPolygon.emplace_back(points[i].x, points[i].y);
  FootingItemCounts counts;
  if (!CountFootingAndTieBeamItems(counts)) return;
  int kind = 4;
  if (GetAutoParameters(kind) == 0) return;
  if (AutoSizeFootings(kind, counts.footingParts, counts.footingDefinitions, counts.tieBeams, counts.tieBeamDefinitions,
                       *this) != 0)
    CreateAutoFootings({});
}

// Commands.

void PlaceFootingsEntry() {
  // One undo step: the definitions made in the command go back with the footings placed.
  BeginEditEntityNested();
  ShowDefinitionList(kKindDJ);
  {
    clsAppDJ op;
    op.SetMode(0);
    op.PickObjectsLoop(Say(L"请选择要布置独基的柱或节点！", L"Pick the columns or nodes to place footings on!"), &op);
  }
  EndEditEntityNested();
}

void PlaceColumnFootingsEntry(int mode) {
  clsAppDJ op;
  op.SetMode(mode);
  op.ColumnLoop();
}

void PlaceFenceFootingsEntry(int mode) {
  clsAppDJ_Fence op;
  op.SetMode(mode);
  op.FencePickLoop(
      mode == 1 ? Say(L"请围出要布置的多柱独基的柱！", L"Fence the columns of the multi-column footing to place!")
                : Say(L"请围选要布置的墙！", L"Fence the walls to place on!"));
}
