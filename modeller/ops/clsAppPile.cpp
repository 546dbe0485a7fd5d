#include "ops/clsAppPile.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/V_Dlg_APPPILE_BEAM.h"
#include "dlg/V_Dlg_AppPile_Group.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "dlg/V_Dlg_SetAppPara_Pile.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/PickServices.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppPile.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "ui/CWnd.h"
#include "w3n/w3nDragFilterView.h"
#include "w3n/w3nInterfaceMgr.h"

#include <cmath>

namespace {

constexpr const wchar_t* kPointPrompt = L"请输入布置点坐标(或相对坐标)：";
constexpr const wchar_t* kPointPromptEn = L"Insertion point (or relative coordinates):";
constexpr int kCentreOfGravityLayer = 17;
// Marker radius of a node under the cursor (mm); the view has no screen scale headless.
constexpr double kNodeMarkRadius = 150.0;

}  // namespace

V_qelAppPile* NewPlacedPile(const w3nUniqueID& def, double x, double y, double zMm, double angle, double length) {
  auto* pile = new V_qelAppPile;
  pile->rec.idDef = def;
  pile->rec.x = x;
  pile->rec.y = y;
  pile->rec.z = zMm;
  pile->rec.ang = angle;
  pile->rec.dLength = length;
  pile->rec.NIK = 0;
  pile->rec.fKn = pile->rec.fKm = pile->rec.fALFQ = 0;
  ApplyPileTopElevationRule(pile);
  return pile;
}

void ApplyPileTopElevationRule(V_qelAppPile* pile) {
  double z = pile->rec.z;
  if (pile->FindRaftBottom(z)) pile->rec.z = z;
}

// ---- single piles ----

clsAppPile::~clsAppPile() { ClosePileParaDlg(m_pParaWnd); }

void clsAppPile::OnDraw(w3nDrawContext* view, const w3nPoint3d& point) {
  if (view == nullptr) return;
  V_qelAppPile preview;
  if (m_nMode == kModePlace) {
    if (!HasSelectedDefinition()) return;
    double top = 0, length = 0, angle = 0;
    if (!GetPileParaValues(m_pParaWnd, top, length, angle, 1)) return;
    preview.rec.idDef = GetDefId();
    preview.rec.z = top * 1000.0;
    preview.rec.ang = angle;
    preview.rec.dLength = length;
  } else if (m_nMode == kModeFromModel) {
    auto* ref = V_qelAppPile::AsAppPile(m_pRefEntity);
    if (ref == nullptr) return;
    preview.rec = ref->rec;
  } else {
    return;
  }
  preview.rec.x = point.x;
  preview.rec.y = point.y;
  preview.Draw(*view);
}

int clsAppPile::BeginPick() {
  if (m_nMode == kModePlace) {
    SetPickableLayer(kCentreOfGravityLayer, 1);
    CreatePileParaDlg(m_pParaWnd, 1);
  }
  return 1;
}

void clsAppPile::EndPick() {
  clsAppBase::EndPick();
  ClosePileParaDlg(m_pParaWnd);
  RestorePickableLayers();
}

V_qelAppPile* clsAppPile::MakePile(const w3nPoint3d& point, bool validate) {
  if (m_nMode == kModePlace) {
    if (!HasSelectedDefinition()) return nullptr;
    double top = 0, length = 0, angle = 0;
    if (!GetPileParaValues(m_pParaWnd, top, length, angle, validate ? 0 : 1)) return nullptr;
    m_dTopElevation = top;
    m_dPileLength = length;
    m_dAngle = angle;
    return NewPlacedPile(GetDefId(), point.x, point.y, m_dTopElevation * 1000.0, m_dAngle, m_dPileLength);
  }
  if (m_nMode == kModeFromModel) {
    const auto* ref = V_qelAppPile::AsAppPile(m_pRefEntity);
    if (ref == nullptr) return nullptr;
    auto* pile = new V_qelAppPile;
    pile->rec = ref->rec;  // every value of the picked pile, its top before the rule
    pile->rec.x = point.x;
    pile->rec.y = point.y;
    ApplyPileTopElevationRule(pile);
    return pile;
  }
  return nullptr;
}

void clsAppPile::OnPickObjects(std::vector<w3nDbBlock*>&, const w3nPoint3d& point) {
  V_qelAppPile* pile = MakePile(point, true);
  if (pile == nullptr) return;
  w3nUniqueID id;
  AddEntityByKind(kKindPile, pile, id, 1);
}

int clsAppPile::PickPilePointsLoop() {
  if (BeginPick() == 0) return 0;
  BeginEditEntityNested();
  SetActiveWindow(QGetMainhWnd());
  double x = 0, y = 0;
  int rc = w3nInterfaceMgr::GetSCPoint(x, y, this, Say(kPointPrompt, kPointPromptEn), 32);
  while (rc == W3N_RT_NORMAL) {  // a point; a word or a cancel ends the input
    std::vector<w3nDbBlock*> none;
    OnPickObjects(none, w3nPoint3d{x, y, 0});
    w3nInterfaceMgr::Regen();
    rc = w3nInterfaceMgr::GetSCPoint(x, y, this, Say(kPointPrompt, kPointPromptEn), 32);
  }
  // Enter, Space or Esc ends the input; another word is not a point.
  if (rc == W3N_RT_KEYWORD && w3nInterfaceMgr::GetLastReTurnDatas() == 0) w3nInterfaceMgr::RefuseWord(true);
  EndPick();
  EndEditEntityNested();
  return 0;
}

// ---- pile rows between two nodes ----

clsAppPile_Beam::~clsAppPile_Beam() { ClosePileRowWindow(m_pWnd); }

int clsAppPile_Beam::PlacePilesBetweenNodesLoop() {
  OpenPileRowWindow(m_pWnd);
  int style = 0, mode = 0, perRow = 0;
  long spacing = 0, rowSpacing = 0;
  double top = 0, length = 0;
  for (;;) {
    m_nPicked = 0;
    while (m_nPicked < 2) {
      w3nDbBlock* picked = nullptr;
      SetSnapSwitches(0, 0, 0);
      SetPickableLayers(kKindNode, 1);
      w3nInterfaceMgr::SetPickState(1, 1);
      const int rc = PickEntity(picked,
                                m_nPicked == 0 ? Say(L"请选择第一个节点", L"Pick the first node")
                                               : Say(L"请选择第二个节点", L"Pick the second node"),
                                kKindNode, this);
      RestorePickableLayers();
      RestoreSnapSwitches();
      w3nInterfaceMgr::SetPickState(1, 0);
      const bool valid = GetPileRowValues(m_pWnd, style, top, mode, spacing, perRow, rowSpacing, length, 0) != 0;
      auto* node = rc == 1 ? dynamic_cast<V_qelAppNode*>(picked) : nullptr;
      if (node == nullptr) {
        // Cancelled: the command ends even with invalid values, which a script cannot mend.
        ClosePileRowWindow(m_pWnd);
        return 0;
      }
      if (!valid) continue;  // the range message was shown: the same node again
      m_pNodes[m_nPicked++] = node;
    }
    const zorPoint2D first = m_pNodes[0]->GetPosition2D(), second = m_pNodes[1]->GetPosition2D();
    BeginEditEntityNested();
    PlacePilesAlongLine(style, mode, spacing, perRow, top * 1000.0, length, g_nCurPileDefId, rowSpacing, nullptr,
                        first, second);
    EndEditEntityNested();
  }
}

void clsAppPile_Beam::PlacePilesAlongLine(int rowStyle, int spacingMode, double spacing, int pilesPerRow, double topMm,
                                          double length, const w3nUniqueID& def, double rowSpacing,
                                          w3nDrawContext* view, const zorPoint2D& first, const zorPoint2D& second) {
  if (view == nullptr) SetCurrentLayerByKind(kKindPile);
  for (const PileRowLayout& row : LayoutPileRows(rowStyle, spacingMode, spacing, pilesPerRow, rowSpacing, first, second))
    PlacePileRow(row, def, topMm, length, view);
}

void clsAppPile_Beam::PlacePileRow(const PileRowLayout& row, const w3nUniqueID& def, double topMm, double length,
                                   w3nDrawContext* view) {
  for (const zorPoint2D& p : PileRowPoints(row)) {
    if (view != nullptr) {
      V_qelAppPile temp;
      temp.rec.idDef = def;
      temp.rec.x = p.x;
      temp.rec.y = p.y;
      temp.rec.z = topMm;
      temp.rec.ang = row.angle;
      temp.rec.dLength = length;
      temp.Draw(*view);
      continue;
    }
    V_qelAppPile* pile = NewPlacedPile(def, p.x, p.y, topMm, row.angle, length);
    w3nUniqueID id;
    AddEntityByKind(kKindPile, pile, id, 0);
  }
}

void clsAppPile_Beam::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) {
  if (view == nullptr) return;
  TempPreview preview;
  if (m_nPicked == 0) {
    if (const auto* node = dynamic_cast<const V_qelAppNode*>(object))
      view->Circle(node->rec.x, node->rec.y, kNodeMarkRadius);
    return;
  }
  const zorPoint2D first = m_pNodes[0]->GetPosition2D(), cursor(point.x, point.y);
  view->Circle(first.x, first.y, kNodeMarkRadius);
  view->Circle(cursor.x, cursor.y, kNodeMarkRadius);
  view->Line(first.x, first.y, cursor.x, cursor.y);
  int style = 0, mode = 0, perRow = 0;
  long spacing = 0, rowSpacing = 0;
  double top = 0, length = 0;
  if (GetPileRowValues(m_pWnd, style, top, mode, spacing, perRow, rowSpacing, length, 1) != 0)
    PlacePilesAlongLine(style, mode, spacing, perRow, top * 1000.0, length, g_nCurPileDefId, rowSpacing, view, first,
                        cursor);
  m_lastCursor = point;
}

// ---- pile groups ----

clsAppPile_Group::clsAppPile_Group() : m_pTemplate(std::make_unique<V_qelAppPile>()) {}

clsAppPile_Group::~clsAppPile_Group() = default;

int clsAppPile_Group::PlacePileGroupsLoop() {
  double angle = 0;
  int answer = RunPileGroupDialog(angle, m_nBasePoint, m_bStaggered, m_dTopElevation, m_dPileLength, m_dPileRotation,
                                  m_xSpacings, m_ySpacings, 0);
  while (answer == 2) {
    w3nDbBlock* picked = nullptr;
    if (PickEntity(picked, Say(L"请选择网格线", L"Pick a grid line"), kKindGrid, nullptr) != 1) return 0;
    const auto* grid = dynamic_cast<const V_qelAppNet*>(picked);
    w3nPoint3d start, end;
    if (grid == nullptr || !grid->GetEndPoints(start, end)) return 0;
    angle = zorPoint2D(start.x, start.y).RadianTo(zorPoint2D(end.x, end.y));
    answer = RunPileGroupDialog(angle, m_nBasePoint, m_bStaggered, m_dTopElevation, m_dPileLength, m_dPileRotation,
                                m_xSpacings, m_ySpacings, 1);
  }
  if (answer == 0) return 0;
  m_dGroupAngle = angle;
  const auto* def = BlockAs<V_ClsData_Def_Pile>(g_nCurPileDefId);
  m_dPileSize = def != nullptr ? def->B : 0;
  m_pTemplate->rec.idDef = g_nCurPileDefId;
  m_pTemplate->rec.x = m_pTemplate->rec.y = 0;
  m_pTemplate->rec.z = m_dTopElevation * 1000.0;
  m_pTemplate->rec.ang = m_dPileRotation;
  m_pTemplate->rec.dLength = m_dPileLength;

  SetPickableLayers(kKindNode | kKindGrid | kKindPile, 1);
  SetPickableLayer(kCentreOfGravityLayer, 1);
  double x = 0, y = 0;
  while (w3nInterfaceMgr::GetSCPoint(x, y, this, Say(L"请选择一个点：", L"Pick a point:"), 32) == W3N_RT_NORMAL) {
    BeginEditEntityNested();
    LayoutPileGroup(w3nPoint3d{x, y, 0}, nullptr);
    EndEditEntityNested();
  }
  RestorePickableLayers();
  m_bPreviewFresh = 1;
  w3nInterfaceMgr::ClearTempData();
  return 0;
}

void clsAppPile_Group::LayoutPileGroup(const w3nPoint3d& point, w3nDrawContext* view) {
  PileGroupLayout group;
  group.xSpacings = m_xSpacings;
  group.ySpacings = m_ySpacings;
  group.groupAngle = m_dGroupAngle;
  group.basePoint = m_nBasePoint;
  group.staggered = m_bStaggered;
  group.pileSize = m_dPileSize;
  for (const zorPoint2D& p : ::LayoutPileGroup(group, zorPoint2D(point.x, point.y))) PlaceGroupPile(p, view);
}

void clsAppPile_Group::PlaceGroupPile(const zorPoint2D& position, w3nDrawContext* view) {
  if (view != nullptr) {
    m_pTemplate->rec.x = position.x;
    m_pTemplate->rec.y = position.y;
    m_pTemplate->Draw(*view);
    m_pTemplate->rec.x = m_pTemplate->rec.y = 0;
    return;
  }
  V_qelAppPile* pile =
      NewPlacedPile(g_nCurPileDefId, position.x, position.y, m_dTopElevation * 1000.0, m_dPileRotation, m_dPileLength);
  w3nUniqueID id;
  AddEntityByKind(kKindPile, pile, id, 0);
}

void clsAppPile_Group::OnDraw(w3nDrawContext* view, const w3nPoint3d& point) {
  if (view == nullptr) return;
  if (m_bPreviewFresh) {
    m_previewRef = point;
    m_bPreviewFresh = 0;
  }
  // Drawn afresh at the cursor: the same as moving the first drawing by the cursor's offset.
  TempPreview preview;
  LayoutPileGroup(point, view);
}

// ---- commands ----

void PileAppCommand() {
  ShowDefinitionList(kKindPile);
  clsAppPile op;
  op.SetMode(clsAppPile::kModePlace);
  op.PickPilePointsLoop();
}

void PileBeamDownCommand() {
  if (EnsureDefaultPileDef() == 0) return;
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  clsAppPile_Beam op;
  op.PlacePilesBetweenNodesLoop();
}

void PileGroupCommand() {
  if (EnsureDefaultPileDef() == 0) return;
  clsAppPile_Group op;
  op.PlacePileGroupsLoop();
}
