/*
 * Rebuilds the audit drawing from the model, titles it and finds single members in it again.
 * RedrawAuditView controls the sequence: it clears the drawing, adds the upper plan, sets up
 * layers and rounding, draws the member families and places the title under the result. The hover
 * monitor is removed before the rebuild and created again afterwards with the current model.
 * Numbers and tags tie the parts together, since AuditMemberCondition turns a member number back
 * into a filter on layers and extended data.
 */
#include "ui/JcAudit_Draw.h"

#include "JcAudit_Base.h"
#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "fea/JCFeaBeam.h"
#include "fea/JCFeaPoint.h"
#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivRoom.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "graphics/GraphicFunc.h"
#include "graphics/KovStPlan.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "members/JCColumn.h"
#include "members/JCDais.h"
#include "members/JCDiliang.h"
#include "members/JCDiliangMacro.h"
#include "members/JCDuji.h"
#include "members/JCFillWall.h"
#include "members/JCLaliang.h"
#include "members/JCPile.h"
#include "members/JCRaft.h"
#include "members/JCRaftHjd.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "members/JCTiaoji.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "model/JCFsbModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Sole owner of the monitor; null means hovering is off. Pointers from GetAuditHoverMonitor dangle
// once DeleteHoverMonitor has run or a failed enable has reset it.
std::unique_ptr<huxInputPointMoniter_JcAudit> g_monitor;

// Every member of a family, one progress step each.
template <class ARRAY>
void DrawEach(ARRAY& list, JCZiziRedave* dc) {
  for (int i = 0; i < list.GetSize(); ++i) {
    // Counted before the null test, so empty slots advance the bar too.
    CommandFunc::OffsetProgressBar(1);
    if (auto* m = list.GetAt(i)) m->Draw(dc);
  }
}

// A family that may be large: its own bar, advanced about a hundred times in all.
template <class ARRAY>
void DrawWithOwnBar(ARRAY& list, JCZiziRedave* dc, const wchar_t* text) {
  const int count = list.GetSize();
  CommandFunc::InitProgressBar(text, 0, 100);
  CommandFunc::SetProgressBarPos(0);
  // The threshold grows by a hundredth of the count at each step. With 250 members the bar moves
  // at i = 0, 3, 5, 8 and so on; with 40 it moves at every member, and the final position of 100
  // fills the rest.
  double threshold = -0.1;
  for (int i = 0; i < count; ++i) {
    if (i > threshold) {
      CommandFunc::OffsetProgressBar(1);
      threshold += count / 100.0;
    }
    if (auto* m = list.GetAt(i)) m->Draw(dc);
  }
  CommandFunc::SetProgressBarPos(100);
  // Closes the bar opened above; this one runs nested inside the bar of RedrawAuditView.
  CommandFunc::RestoreProgressBar();
}

void DrawMemberFamilies(JCZiziRedave& drawer, JCBaseModel& m) {
  const JCBasePrinter& p = *drawer.m_pPrinter;
  JCZiziRedave* dc = &drawer;
  if (p.m_bZivNode) DrawEach(m.m_ZivNodeArray, dc);
  if (p.m_bZivLine) DrawEach(m.m_ZivLineArray, dc);
  if (p.m_bZivRoom) DrawEach(m.m_ZivRoomArray, dc);
  if (p.m_bColumn) DrawEach(m.m_ColumnArray, dc);
  if (p.m_bWall) {
    DrawEach(m.m_ShearWallArray, dc);
    DrawEach(m.m_FillWallArray, dc);
  }
  // Either switch walks both complete lists; any finer choice is left to the Draw of the members.
  if (p.m_bRaft || p.m_bFsb) {
    DrawEach(m.m_RaftArray, dc);
    DrawEach(m.m_RaftHjdArray, dc);
  }
  if (p.m_bDais) DrawEach(m.m_DaisArray, dc);
  // The macro beams stand in for the single beams, never beside them, and are drawn only when the
  // list of single beams is not empty.
  if (p.m_bDiliang && m.m_DiliangArray.GetSize() > 0) {
    if (p.m_bDiliangMacro)
      DrawEach(m.m_DiliangMacroArray, dc);
    else
      DrawEach(m.m_DiliangArray, dc);
  }
  if (p.m_bLaliang) DrawEach(m.m_LaliangArray, dc);
  if (p.m_bTiaoji) DrawEach(m.m_TiaojiArray, dc);
  if (p.m_bDuji) DrawEach(m.m_DujiArray, dc);
  if (p.m_bPileOutDais || p.m_bPileInDais) DrawWithOwnBar(m.m_PileArray, dc, AuditSay(L"正在绘制桩", L"Drawing the piles"));
  // FEA nodes and beams of the main model (source 0) or of the waterproof-slab model (1).
  JCFsbModel* fsb = p.m_nModelScope == 1 ? drawer.GetFsbModel() : nullptr;
  // A scope other than 0 and 1, or scope 1 without a waterproof-slab model, leaves both pointers
  // null and the element drawing is skipped.
  JCFeaPointArray* points = p.m_nModelScope == 0 ? &m.m_FeaPointArray : fsb ? &fsb->m_FeaPointArray : nullptr;
  JCFeaBeamArray* beams = p.m_nModelScope == 0 ? &m.m_FeaBeamArray : fsb ? &fsb->m_FeaBeamArray : nullptr;
  if (p.m_bFeaPoint && points) DrawWithOwnBar(*points, dc, AuditSay(L"正在绘制节点", L"Drawing the nodes"));
  if (p.m_bFeaBeam && beams) DrawWithOwnBar(*beams, dc, AuditSay(L"正在绘制梁元", L"Drawing the beam elements"));
}

// The columns (kind 11) and concrete walls (kind 1) of the audited model as the plan's members,
// each numbered from 1 in list order.
std::vector<stpPlanMember> PlanMembers(JCBaseModel* m) {
  // Numbers follow the list position even when members are left out: if the first column has no
  // outline, the second still gets number 2. ShowHoverInfo relies on this when it uses number - 1
  // as the index.
  std::vector<stpPlanMember> out;
  if (!m) return out;
  for (int i = 0; i < m->m_ColumnArray.GetSize(); ++i) {
    JCColumn* c = m->m_ColumnArray.GetAt(i);
    if (!c) continue;
    gePolyCurve outline;
    c->GetRange(outline, 0.0, 0, 0);
    gePolygon2d poly;
    outline.AsPolygon(poly);
    // Fewer than three corners enclose no area.
    if (poly.NumVerts() < 3) continue;
    stpPlanMember member;
    member.kind = 11;
    member.number = i + 1;
    for (int k = 0; k < poly.NumVerts(); ++k) member.x.push_back(poly[k].x), member.y.push_back(poly[k].y);
    out.push_back(std::move(member));
  }
  for (int i = 0; i < m->m_ShearWallArray.GetSize(); ++i) {
    JCShearWall* w = m->m_ShearWallArray.GetAt(i);
    // The definition index is checked here because GetDefPtr is dereferenced just below.
    if (!w || w->GetDefID() < 0 || w->GetDefID() >= m->m_ShearWallDefArray.GetSize()) continue;
    const double half = 0.5 * w->GetDefPtr()->GetW();
    if (half <= 0.0) continue;
    // The wall's two faces along its axis (an arc taken as 16 chords).
    std::vector<gePoint2d> axis;
    if (w->IsCircle()) {
      for (int k = 0; k <= 16; ++k) axis.push_back(w->GetArc().PointAt(k / 16.0));
    } else {
      axis = {w->GetLine().PointAt(0.0), w->GetLine().PointAt(1.0)};
    }
    stpPlanMember member;
    member.kind = 1;
    member.number = i + 1;
    // Side 1 runs forward along the left face and side -1 runs back along the right one, so the
    // points form a ring that does not cross itself. A straight wall from (0,0) to (6000,0), 200
    // thick, gives (0,100), (6000,100), (6000,-100), (0,-100).
    for (int side : {1, -1}) {
      for (std::size_t k = 0; k < axis.size(); ++k) {
        const std::size_t at = side == 1 ? k : axis.size() - 1 - k;
        // The direction at a point is that of the chord leading to it; the first point has none
        // before it and takes the first chord.
        const gePoint2d a = axis[at == 0 ? 0 : at - 1], b = axis[at == 0 ? 1 : at];
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // A chord of no length has no direction, and going on would divide by zero.
        if (len <= 0.0) continue;
        // Left of the axis for side 1, right for side −1.
        member.x.push_back(axis[at].x - side * half * dy / len);
        member.y.push_back(axis[at].y + side * half * dx / len);
      }
    }
    // A wall of no length has lost its points above and is dropped here.
    if (member.x.size() >= 3) out.push_back(std::move(member));
  }
  return out;
}

void DrawAuditTitle(JCZiziRedave& drawer) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Without a bounding box the title is placed relative to the origin.
  if (GraphicFunc::GetBoundBox(x0, y0, x1, y1) != 0) x0 = y0 = x1 = y1 = 0.0;
  // Centred below the drawing, five text heights under its lower edge: with a box from 0 to 10000
  // in x, y0 = 0 and a height of 300 this is (5000, -1500). The point is stored even when the mode
  // has no title.
  drawer.m_ptReserved = gePoint2d((x0 + x1) * 0.5, y0 - 5.0 * drawer.m_dTextHeight);
  GraphicFunc::SetCurrentLayer(drawer.m_pLayer->m_hLayer[JCBaseLayer::kTitle]);
  const std::wstring text = AuditTitleText(drawer);
  if (text.empty()) return;
  huxMText title;
  title.SetTextString(text.c_str());
  title.SetAlignMode(49);
  title.SetPosition(drawer.m_ptReserved.x, drawer.m_ptReserved.y);
  title.SetTextStyle(drawer.m_pLayer->m_hLayer[JCBaseLayer::kTextStyle]);
  title.SetHeight(1.5 * drawer.m_dTextHeight);
  title.SetLineSpaceFactor(1.2);
  GraphicFunc::AddMText(title);
}

}  // namespace

huxInputPointMoniter_JcAudit* GetAuditHoverMonitor() { return g_monitor.get(); }

void EnsureHoverMonitor() {
  if (!g_monitor) g_monitor = std::make_unique<huxInputPointMoniter_JcAudit>();
  // A monitor that cannot be enabled is discarded at once, so callers have to test g_monitor
  // before using it.
  if (g_monitor->Enable(0) != 0) g_monitor.reset();
}

void DeleteHoverMonitor() {
  if (!g_monitor) return;
  // Disabled first, while the object still exists.
  g_monitor->Disable();
  g_monitor.reset();
}

int AuditRedrawProgressRange(const JCBaseModel& m) {
  const int n = m.m_TiaojiArray.GetSize() + m.m_LaliangArray.GetSize() + m.m_DiliangArray.GetSize() +
                m.m_RaftArray.GetSize() + 2 * m.m_DujiArray.GetSize();
  // The lower limit of 100 keeps the range positive for an empty model. Isolated footings count
  // twice: 40 members in each of the five lists give 240.
  return std::max(100, n);
}

// The offset lifts a value so that digit r reaches the half. For r = 4 and precision 2 it is
// 0.001: 1.234 plus the offset is 1.235, on the edge of rounding up to 1.24. For r = 5 it is zero,
// ordinary rounding.
void ComputeRoundingOffsets(JCZiziRedave& drawer, int r) {
  for (int k = 0; k < 4; ++k)
    drawer.m_dRoundOffset[k] = r == 5 ? 0.0 : (5 - r) * std::pow(10.0, -(drawer.m_nPrecision[k] + 1));
}

int DrawUpperPlan(JCZiziRedave& drawer) {
  const JCBasePrinter& p = *drawer.m_pPrinter;
  // The printers have no switch that suppresses the plan's walls: that flag is always off.
  const bool suppressWalls = false;
  if (!p.m_bPlanBase && !p.m_bColumn && !p.m_bWall) return 7;
  // A set bit hides a group: 1 the plan base, 2 the columns, 4 the walls. With only the columns
  // switched on the mask is 5. The returned 7 means that nothing was drawn.
  const int mask = (p.m_bPlanBase ? 0 : 1) | (p.m_bColumn ? 0 : 2) | (!p.m_bWall || suppressWalls ? 4 : 0);
  // Switched back to 0 before the return, so an early exit added in between would have to restore
  // it as well.
  kovProjectInfo::SetJCDataDll(1);
  kovProjectInfo::SetCurBase(1);
  stpPlanDrawMode mode;
  mode.SetToPredefinedMode(3);
  if (mask & 1) mode.HideGroup(1);
  if (mask & 2) mode.HideGroup(2);
  if (mask & 4) mode.HideGroup(3);
  if (mask != 7) {
    mode.SetGroupFlag(1, 0x2);
    // The members are handed over before DrawPlanBase is called.
    SetPlanMembers(PlanMembers(drawer.GetBaseModel()));
    DrawPlanBase(mode, 3);
  }
  kovProjectInfo::SetJCDataDll(0);
  return mask;
}

std::wstring AuditTitleText(const JCZiziRedave& drawer) {
  switch (drawer.m_pPrinter->m_nDisplayMode) {
    case 981: {
      JCBaseModel* m = drawer.GetBaseModel();
      // Takes a pointer to one of the model's lists and gives its size, or 0 without a model, so
      // the title can be built in either case.
      auto count = [&](auto member) { return m ? (m->*member).GetSize() : 0; };
      wchar_t line2[160], line3[160];
      std::swprintf(line2, 160, L"主筏板 %d，加厚区 %d，洞口 %d，承台桩 %d，非承台桩 %d", m ? m->GetRaftNum(1) : 0,
                    m ? m->GetRaftNum(2) : 0, m ? m->GetRaftNum(3) : 0, m ? m->GetPileNum(1) : 0,
                    m ? m->GetPileNum(2) : 0);
      std::swprintf(line3, 160, L"承台 %d，地基梁 %d，拉梁 %d，条形基础 %d，独立基础 %d", count(&JCBaseModel::m_DaisArray),
                    count(&JCBaseModel::m_DiliangArray), count(&JCBaseModel::m_LaliangArray),
                    count(&JCBaseModel::m_TiaojiArray), count(&JCBaseModel::m_DujiArray));
      // The \P sequence is the paragraph break of multi-line text and gives the title three lines.
      return std::wstring(L"所有基础校审") + L"\\P" + line2 + L"\\P" + line3;
    }
    case 982: return L"独立基础校审";
    case 983: return L"地基梁校审";
    case 984: return L"筏板校审";
    case 985: return L"防水板校审";
    case 986: return L"桩基承台校审";
    case 987: return L"桩校审";
    case 988: return L"砌体条基校审";
    case 989: return L"柱墩校审";
    case 990: return L"拉梁校审";
    default: return L"";
  }
}

void RedrawAuditView(JCZiziRedave* drawer) {
  if (!drawer || !drawer->m_pPrinter || !drawer->m_pLayer) return;
  // A running command is ended before the entities it may be working on are cleared.
  CommandFunc::AbortCurrentInteractive();
  JCBaseModel* model = drawer->GetBaseModel();
  const int range = model ? AuditRedrawProgressRange(*model) : 100;
  CommandFunc::InitProgressBar(AuditSay(L"正在绘图", L"Drawing"), 0, range);
  CommandFunc::SetProgressBarPos(0);
  GraphicFunc::ClearCurrentMdl();
  DeleteHoverMonitor();
  GraphicFunc::OpenCurrentDB(1);
  DrawUpperPlan(*drawer);
  drawer->m_pLayer->Initialize();
  // Rounding level 4 applies when the model or its calculation parameters are absent.
  ComputeRoundingOffsets(*drawer, model && model->m_pCalPara ? model->m_pCalPara->m_nCheckLevel : 4);
  if (model) DrawMemberFamilies(*drawer, *model);
  CommandFunc::SetProgressBarPos(range);
  CommandFunc::RestoreProgressBar();
  drawer->m_pLayer->UpdateLayerState();
  GraphicFunc::CloseCurrentDB();
  // The title gets a second open and close of the database, because its position comes from the
  // bounding box of everything drawn in the first.
  GraphicFunc::OpenCurrentDB(1);
  DrawAuditTitle(*drawer);
  GraphicFunc::CloseCurrentDB();
  EnsureHoverMonitor();
  // Enabling may have failed and left no monitor.
  if (g_monitor) g_monitor->SetModel(drawer->GetJCModel());
}

// Builds the filter for one member of a kind and gives the zoom factor. False, with both outputs
// untouched, for a negative number, a kind without a row such as 15, or layers that are all
// absent.
bool AuditMemberCondition(const JCZiziRedave& drawer, int number, int kind, huxCondition& condition, double& scale) {
  using L = JCBaseLayer;
  struct Row {
    int kind;
    const wchar_t* key;  // null: a plan member of planKind
    int planKind;
    std::vector<int> layers;
    double scale;
  };
  // Layer and key work together: kinds 4 and 5 share the raft tag and differ by layer, while kinds
  // 1 and 2 share a layer and differ by tag.
  static const Row rows[] = {
      {1, L"qz_Duji", 0, {L::kDuji}, 0.5},
      {2, L"qz_DujiLiang", 0, {L::kDuji}, 0.5},
      {3, L"qz_Diliang", 0, {L::kDiliang}, 0.8},
      {4, L"qz_Raft", 0, {L::kRaft, L::kThick}, 0.8},
      {5, L"qz_Raft", 0, {L::kFsb}, 0.8},
      {6, L"qz_Dais", 0, {L::kDais}, 0.5},
      {7, L"qz_Pile", 0, {L::kPileOutDais, L::kPileInDais, L::kAnchor}, 0.2},
      {8, L"qz_Tiaoji", 0, {L::kTiaoji}, 0.8},
      {9, nullptr, 11, {L::kConcreteColumn, L::kSteelColumn}, 0.2},
      {10, L"qz_Laliang", 0, {L::kLaliang}, 0.8},
      {11, L"qz_FeaBeam", 0, {L::kFeaBeam}, 0.5},
      {12, L"qz_FeaPlate", 0, {L::kFeaPlate}, 0.5},
      {13, nullptr, 11, {L::kConcreteColumn, L::kSteelColumn}, 0.2},
      {14, nullptr, 1, {L::kConcreteWall, L::kBrickWall, L::kMasonryWall}, 0.8},
      {16, L"qz_ZivLine", 0, {L::kGridLine}, 0.8},
      {17, L"qz_ZivRoom", 0, {L::kRoom}, 0.8},
  };
  if (number < 0 || !drawer.m_pLayer) return false;
  const Row* row = nullptr;
  for (const Row& r : rows)
    if (r.kind == kind) row = &r;
  if (!row) return false;
  huxCondition onLayer;
  bool any = false;
  for (int handle : row->layers) {
    const std::uint64_t id = drawer.m_pLayer->m_hLayer[handle];
    if (id == 0) continue;  // a host layer the drawing does not have
    // The first layer is assigned rather than joined with the default condition; the later ones
    // are added with or.
    onLayer = any ? (onLayer | hucEntOnLayer(id)) : huxCondition(hucEntOnLayer(id));
    any = true;
  }
  if (!any) return false;
  // Tags hold the list index from 0, plan members the number from 1. Number 12 of kind 7 looks for
  // qz_Pile equal to 11, whereas number 12 of kind 9 looks for plan kind 11 with number 12.
  if (row->key)
    condition = onLayer & hucEntHasXDataset(row->key) &
                hucCompareXData(row->key, 0, L"==", huxXData(number - 1, huxXData::kInt));
  else
    condition = onLayer & hucStPlanCompare(row->planKind, number);
  scale = row->scale;
  return true;
}

void SelectAuditMember(JCZiziRedave* drawer, int number, int kind) {
  if (!drawer) return;
  huxCondition condition;
  double scale = 1.0;
  if (!AuditMemberCondition(*drawer, number, kind, condition, scale)) return;
  huxSelection found(condition);
  GraphicFunc::FilterEntities(found);
  // Leaves the view as it is when the member is not in the drawing.
  if (found.empty()) return;
  CommandFunc::ZoomEntities(found, 0);
  CommandFunc::ZoomByScale(scale);
}
