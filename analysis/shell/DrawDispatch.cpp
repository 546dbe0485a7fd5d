// Element stage of the draw cycle: member and element loops in drawing order.
#include <cmath>

#include "drawing/BeamDiagrams.h"
#include "drawing/CDrawTitle.h"
#include "drawing/CZiziRedave.h"
#include "drawing/ContourViews.h"
#include "drawing/MemberDrawEntries.h"
#include "drawing/ViewTitles.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaSolid.h"
#include "fea/CFsbModel.h"
#include "fea/FeaServices.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "session/AnalysisStatus.h"
#include "members/diliang/CDiliang.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "drawing/raft/RaftStripDraw.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/CZivRoom.h"
#include "model/MarkArrays.h"
#include "loads/LoadTotals.h"
#include "hostapi/VezaHost.h"

namespace {
// Progress of the element loops: at most 100 steps whatever the count.
class ElementProgress {
 public:
  // The bar lives as long as this object: it opens here and the destructor restores it, so loops
  // need no closing call of their own.
  ElementProgress(const wchar_t* text, int count) : m_count(count) {
    CommandFunc::InitProgressBar(text, 0, 100);
    CommandFunc::SetProgressBarPos(0);
  }
  ~ElementProgress() {
    // Short lists do not fill the bar by themselves. Ten elements advance it by only ten of its
    // 100 units, so the end position is set here.
    CommandFunc::SetProgressBarPos(100);
    CommandFunc::RestoreProgressBar();
  }
  void Step(int i) {
    // With 1000 elements the threshold grows by 10 a step: element 0 passes -0.1 and sets 9.9,
    // element 10 passes that and sets 19.9, and so on for 100 steps. With fewer than 100 elements
    // each one advances the bar once.
    if (i > m_threshold) {
      CommandFunc::OffsetProgressBar(1);
      m_threshold += m_count / 100.0f;
    }
  }

 private:
  int m_count;
  // Starts below zero so that element 0 already counts as a step.
  float m_threshold = -0.1f;
};

// Advances a bar that is already open by one unit. Loops call it before their null test, so empty
// slots count too and the steps match the array size.
void MemberStep() { CommandFunc::OffsetProgressBar(1); }
}  // namespace

// Runs the stages in a fixed order: members first, then finite elements, then target and
// anti-floating loads. Display flags and the view kind are tested independently, so one pass can
// draw columns by flag and case loads by kind. Each stage checks for missing data itself.
void CZiziRedave::DrawElements() {
  const CBasePrinter& s = *printer;
  const int kind = s.nDrawKind;
  if (s.bNode != 0) DrawNodes();
  if (s.bGrid != 0 || s.bGridNum != 0) DrawGridLines();
  if (kind == 1001 || kind == 306) DrawPolygons();
  if (s.bRoom != 0) DrawRooms();
  if (s.bColumn != 0) DrawColumns();
  if (s.bWall != 0) {
    DrawWalls();
    DrawFillWalls();
  }
  if (s.bPunchMember != 0) DrawPunchMembers();
  if (s.bCompressMember != 0) DrawCompressMembers();
  if (s.bRaft != 0) DrawRafts();
  // Strips are drawn once for the whole view if rafts, columns or walls are on, and after all
  // three of them.
  if (s.bRaft != 0 || s.bColumn != 0 || s.bWall != 0) DrawAllRaftStrips(this);
  if (s.bDais != 0) DrawCaps();
  if (s.bDiliang != 0) DrawFoundationBeams();
  if (s.bLaliang != 0) DrawTieBeams();
  if (s.bTiaoji != 0) DrawStripFootings();
  if (s.bDuji != 0) DrawFootings();
  // Either flag starts the same single loop over all piles, so having both set does not draw them
  // twice.
  if (s.bRaftPile != 0 || s.bDaisPile != 0) DrawPiles();
  if (kind == 201) DrawCaseLoads();
  if (kind == 202) DrawAdditionLoads();
  if (s.bFeaPoint != 0) DrawFeaPoints();
  if (s.bFeaPoint3D != 0) DrawFeaPoints3D();
  if (s.bFeaBeam != 0) DrawFeaBeams();
  if (s.bFeaPlate != 0) DrawFeaPlates();
  if (s.bFeaSolid != 0) DrawFeaSolids();
  // Kinds 228 to 233 become target indices 0 to 5, the order of kNodeTargets and kLineTargets.
  // Kind 230 gives 2, the largest Mx.
  if (kind >= 228 && kind <= 233) DrawTargetLoads(kind - 228);
  if (kind == 923) DrawAntiFloatLoads();
}

void CZiziRedave::DrawContours() {
  if (printer->bIsoline == 0 && printer->bCloud == 0) return;
  // The settlement points are lent to the drawer just for the contour view; the pointer is cleared
  // again afterwards, so the other stages find none.
  settlePoints = &g_arrSettlePoint;
  DrawContourView(*this);
  settlePoints = nullptr;
}

void CZiziRedave::DrawViewTitle() {
  // A one-shot request: the position is computed once and then kept until something sets the flag
  // again.
  if (g_bRecalcTitlePos != 0) {
    g_bRecalcTitlePos = 0;
    CalcTitlePosition();
  }
  GraphicFunc::SetCurrentLayer(layer->titleLayer);
  DrawKindTitle(*this);
}

void CZiziRedave::DrawNodes() {
  if (run == nullptr) return;
  for (const CZivNode* n : run->model.m_aZivNode) {
    MemberStep();
    if (n != nullptr) n->Draw(this);
  }
}

void CZiziRedave::DrawGridLines() {
  if (run == nullptr) return;
  const int kind = printer->nDrawKind;
  for (const CZivLine* l : run->model.m_aZivLine) {
    MemberStep();
    if (l == nullptr) continue;
    if (printer->bGrid != 0) l->DrawZivLine(this);
    if (printer->bGridNum != 0) l->DrawID(this);
    // Ranges need the grid or grid-number flag as well as the kind, because DrawElements enters
    // this loop only with one of the two flags set.
    if (kind == 1006 || kind == 1008) l->DrawRange(this);
  }
}

void CZiziRedave::DrawPolygons() {
  const CZivPolyArray* polys = nullptr;
  // Model 0 is the run's main model and model 1 its separate fsb model. With any other number, or
  // without fsb data, the pointer stays null and nothing is drawn. Piles, nodes, beam elements and
  // plates select their arrays the same way.
  if (printer->nModel == 0 && run != nullptr) polys = &run->model.m_aZivPoly;
  if (printer->nModel == 1 && run != nullptr && run->fsb != nullptr) polys = &run->fsb->m_aZivPoly;
  if (polys == nullptr) return;
  for (const CZivPoly* p : *polys) {
    MemberStep();
    if (p == nullptr) continue;
    if (printer->nDrawKind == 306)
      p->DrawZeroStress(this);
    else
      p->DrawOutline(this);
  }
}

void CZiziRedave::DrawRooms() {
  if (run == nullptr) return;
  for (const CZivRoom* r : run->model.m_aZivRoom) {
    MemberStep();
    if (r != nullptr) r->Draw(this);
  }
}

void CZiziRedave::DrawColumns() {
  if (run == nullptr) return;
  const int kind = printer->nDrawKind;
  for (const CColumn* c : run->model.m_aColumn) {
    MemberStep();
    if (c == nullptr) continue;
    // Body and pier are drawn for each column; the number depends on its flag, and model data and
    // range on the view kind.
    c->Draw(this);
    c->DrawColumnPier(this);
    if (printer->bColumnNum != 0) c->DrawID(this);
    if (kind == 101) c->DrawModelInfo(this);
    if (kind == 1006) c->DrawRange(this);
  }
}

void CZiziRedave::DrawWalls() {
  if (run == nullptr) return;
  for (const CShearWall* w : run->model.m_aShearWall) {
    MemberStep();
    if (w != nullptr) w->Draw(this);
  }
}

void CZiziRedave::DrawFillWalls() {
  if (run == nullptr) return;
  for (const CFillWall* w : run->model.m_aFillWall) {
    MemberStep();
    if (w != nullptr) w->Draw(this);
  }
}

void CZiziRedave::DrawRafts() {
  if (run == nullptr) return;
  for (const CRaft* r : run->model.m_aRaft) {
    MemberStep();
    if (r != nullptr) r->Draw(this);
  }
}

void CZiziRedave::DrawFoundationBeams() {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  // Without beams the method leaves before it changes the layer or asks for diagrams.
  if (m == nullptr || m->m_aDiliang.GetSize() == 0) return;
  // By chain, whole macro beams are drawn and the progress bar is not advanced; otherwise each
  // beam is drawn on its own with one step.
  if (printer->bDiliangByChain != 0) {
    for (const CDiliangMacro* l : m->m_aDiliangMacro)
      if (l != nullptr) DrawDiliangMacroMember(*l, this);
  } else {
    for (const CDiliang* b : m->m_aDiliang) {
      MemberStep();
      if (b != nullptr) DrawDiliangMember(*b, this);
    }
  }
  // The result layer must be set after the members are drawn and before the diagrams, so that
  // these land on it.
  GraphicFunc::SetCurrentLayer(layer->result2Layer);
  DrawDiliangDiagrams(*this);
}

void CZiziRedave::DrawTieBeams() {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (m == nullptr || m->m_aLaliang.GetSize() == 0) return;
  for (const CLaliang* b : m->m_aLaliang) {
    MemberStep();
    if (b != nullptr) DrawLaliangMember(*b, this);
  }
  GraphicFunc::SetCurrentLayer(layer->result2Layer);
  DrawLaliangDiagrams(*this);
}

void CZiziRedave::DrawStripFootings() {
  if (run == nullptr) return;
  for (const CTiaoji* t : run->model.m_aTiaoji) {
    MemberStep();
    if (t != nullptr) DrawTiaojiMember(*t, this);
  }
}

void CZiziRedave::DrawPiles() {
  const CPileArray* list = nullptr;
  if (printer->nModel == 0 && run != nullptr) list = &run->model.m_aPile;
  if (printer->nModel == 1 && run != nullptr && run->fsb != nullptr) list = &run->fsb->m_aPile;
  if (list == nullptr) return;
  const CPileArray& piles = *list;
  // Created after the null test, so no bar appears when there is no pile list.
  ElementProgress bar(QGetLanguageCode() == 1 ? L"Drawing the piles" : L"正在绘制桩", piles.GetSize());
  for (int i = 0; i < piles.GetSize(); ++i) {
    bar.Step(i);
    if (piles[i] != nullptr) piles[i]->Draw(this);
  }
}

void CZiziRedave::DrawFeaPoints() {
  CFeaPointArray* nodes = nullptr;
  if (printer->nModel == 0 && run != nullptr) nodes = &run->model.m_aFeaPoint;
  if (printer->nModel == 1 && run != nullptr && run->fsb != nullptr) nodes = &run->fsb->m_aFeaPoint;
  if (nodes == nullptr) return;
  ElementProgress bar(QGetLanguageCode() == 1 ? L"Drawing the nodes" : L"正在绘制节点", nodes->GetSize());
  for (int i = 0; i < nodes->GetSize(); ++i) {
    bar.Step(i);
    if ((*nodes)[i] != nullptr) (*nodes)[i]->Draw(this);
  }
}

void CZiziRedave::DrawFeaSolids() {
  // Solid elements are taken from the main model alone, so a view of model 1 shows none; the 3-D
  // nodes follow the same rule.
  if (run == nullptr || printer->nModel != 0) return;
  CFeaSolidArray& solids = run->model.m_aFeaSolid;
  ElementProgress bar(QGetLanguageCode() == 1 ? L"Drawing the solid elements" : L"正在绘制体元", solids.GetSize());
  for (int i = 0; i < solids.GetSize(); ++i) {
    bar.Step(i);
    if (solids[i] != nullptr) solids[i]->Draw(this);
  }
}

void CZiziRedave::DrawFeaPoints3D() {
  if (run == nullptr || printer->nModel != 0) return;
  CFeaPoint3DArray& nodes = run->model.m_aFeaPoint3D;
  ElementProgress bar(QGetLanguageCode() == 1 ? L"Drawing the 3-D nodes" : L"正在绘制三维节点", nodes.GetSize());
  for (int i = 0; i < nodes.GetSize(); ++i) {
    bar.Step(i);
    if (nodes[i] != nullptr) nodes[i]->Draw(this);
  }
}

void CZiziRedave::DrawFeaBeams() {
  CFeaBeamArray* beams = nullptr;
  if (printer->nModel == 0 && run != nullptr) beams = &run->model.m_aFeaBeam;
  if (printer->nModel == 1 && run != nullptr && run->fsb != nullptr) beams = &run->fsb->m_aFeaBeam;
  if (beams == nullptr) return;
  {
    ElementProgress bar(QGetLanguageCode() == 1 ? L"Drawing the beam elements" : L"正在绘制梁元", beams->GetSize());
    for (int i = 0; i < beams->GetSize(); ++i) {
      bar.Step(i);
      if ((*beams)[i] != nullptr) (*beams)[i]->Draw(this);
    }
    // The diagrams come after all elements but inside the block, so the progress bar is closed
    // only when they are finished.
    GraphicFunc::SetCurrentLayer(layer->result2Layer);
    DrawFeaBeamDiagrams(*this);
  }
}

void CZiziRedave::DrawFeaPlates() {
  CFeaPlateArray* plates = nullptr;
  if (printer->nModel == 0 && run != nullptr) plates = &run->model.m_aFeaPlate;
  if (printer->nModel == 1 && run != nullptr && run->fsb != nullptr) plates = &run->fsb->m_aFeaPlate;
  if (plates == nullptr) return;
  // The water-load views show no uplift where a waterproof slab carries it.
  const int kind = printer->nDrawKind;
  // Applies to the main model alone: kind 210 with model 1 draws its plates without any marks.
  const bool water = printer->nModel == 0 && (kind == 210 || kind == 211 || kind == 234 || kind == 235);
  if (water) {
    // The marks have to be built before their global pointer and count are handed to the drawer,
    // and all of it before the first plate is drawn.
    BuildFsbPlateMarks();
    if (g_pCurModel != nullptr) BuildFeaPlateRegionMap(*g_pCurModel, g_pFsbModel);
    fsbPlateMarks = g_pFsbPlateMarks;
    fsbPlateMarkCount = g_nFsbPlateMarks;
  }
  ElementProgress bar(QGetLanguageCode() == 1 ? L"Drawing the plate elements" : L"正在绘制板元", plates->GetSize());
  for (int i = 0; i < plates->GetSize(); ++i) {
    bar.Step(i);
    if ((*plates)[i] != nullptr) (*plates)[i]->Draw(this);
  }
  if (water) {
    // The drawer lets go of the marks before they are freed; otherwise it would keep a pointer to
    // released memory for the next draw.
    fsbPlateMarks = nullptr;
    fsbPlateMarkCount = 0;
    FreeFsbPlateMarks();
    ClearFeaPlateRegionMap();
  }
}

void CZiziRedave::DrawCaseLoads() {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (m == nullptr) return;
  CLoad* load = m->GetLoad(nCurResult, nCurResultKind);
  if (load == nullptr) return;
  // planLoad stays set while this load is drawn and is reset at the end. The early returns all lie
  // before this line, so none of them can leave it set.
  if (load->nType == 109 || load->nType == 110 || load->nType == 114) planLoad = 1;
  const bool comb = nCurResultKind == 1;
  if (comb) {
    // With wall loads by mesh off, all four switches are 1 and load pair 1 is drawn; with it on,
    // the switches are 0 and pair 2 is drawn.
    const int on = bWallLoadByMesh == 0 ? 1 : 0;
    m->MakeCombLoads(nCurResult, on, on, on, on);
  }
  const int pair = bWallLoadByMesh == 0 ? 1 : 2;
  for (const CPointLoad* p : load->PointLoads(pair)) {
    MemberStep();
    if (p != nullptr) p->Draw(*this);
  }
  for (const CLineLoad* l : load->LineLoads(pair)) {
    MemberStep();
    if (l != nullptr) l->Draw(*this);
  }
  // The first-pair loads of a combination are temporary. They are deleted after both drawing loops
  // have used them, and the arrays are emptied so that no deleted pointer stays behind. A plain
  // load case keeps its loads.
  if (comb) {
    for (CPointLoad* p : load->m_aPointLoad1) delete p;
    load->m_aPointLoad1.RemoveAll();
    for (CLineLoad* l : load->m_aLineLoad1) delete l;
    load->m_aLineLoad1.RemoveAll();
  }
  planLoad = 0;
}

void CZiziRedave::DrawAdditionLoads() {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  // Additional loads belong to plain cases (result kind 0); a combination draws nothing here.
  if (m == nullptr || nCurResultKind != 0) return;
  CLoad* load = m->GetLoad(nCurResult, nCurResultKind);
  if (load == nullptr) return;
  for (const CPointLoad* p : load->m_aPointLoad3)
    if (p != nullptr) p->Draw(*this);
  for (const CLineLoad* l : load->m_aLineLoad3)
    if (l != nullptr) l->Draw(*this);
}

namespace {
using NodeTargetFn = void (CZivNode::*)(const int*, int, CPointLoad&, int&, int, int) const;
using LineTargetFn = void (CZivLine::*)(const int*, int, CLineLoad&, int&, int) const;
// Largest N, smallest N, largest Mx, smallest Mx, largest My, smallest My.
constexpr NodeTargetFn kNodeTargets[6] = {&CZivNode::GetEnvMaxN,  &CZivNode::GetEnvMinN,  &CZivNode::GetEnvMaxMx,
                                          &CZivNode::GetEnvMinMx, &CZivNode::GetEnvMaxMy, &CZivNode::GetEnvMinMy};
// Must keep the order of kNodeTargets, since DrawTargetLoads picks from both tables with the same
// k.
constexpr LineTargetFn kLineTargets[6] = {&CZivLine::GetEnvMaxN,  &CZivLine::GetEnvMinN,  &CZivLine::GetEnvMaxMx,
                                          &CZivLine::GetEnvMinMx, &CZivLine::GetEnvMaxMy, &CZivLine::GetEnvMinMy};

// Serves point and line loads alike, because both have the same five components. Absolute values
// keep N = 5 and Mx = -5 from cancelling out, while components that add up to 0.0009 are left
// undrawn.
template <class Load>
bool TargetLoadShown(const Load& l) {
  return std::fabs(l.dN) + std::fabs(l.dMx) + std::fabs(l.dMy) + std::fabs(l.dQx) + std::fabs(l.dQy) >= 0.001;
}
}  // namespace

void CZiziRedave::DrawTargetLoads(int k) {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (m == nullptr || k < 0 || k > 5) return;
  // Kind 1 takes the basic combinations and kind 2 the standard ones; any other value ends the
  // method without drawing.
  const CArray<int, int>* combs = targetCombKind == 1   ? &run->combs.BasicCombs
                                  : targetCombKind == 2 ? &run->combs.StandCombs
                                                        : nullptr;
  if (combs == nullptr) return;
  const int count = static_cast<int>(combs->GetSize());
  const int* list = count > 0 ? combs->GetData() : nullptr;
  // The index is tested for -1, for the array's end and for an empty slot before use. If one test
  // fails, planLoad keeps its value.
  if (run->quasiComb != -1 && run->quasiComb < m->m_aLoadComb.GetSize() && m->m_aLoadComb[run->quasiComb] != nullptr)
    planLoad = m->m_aLoadComb[run->quasiComb]->IsHasPmLoad() != 0 ? 1 : 0;
  for (const CZivNode* n : m->m_aZivNode) {
    MemberStep();
    if (n == nullptr) continue;
    CPointLoad load;
    // The getter reports the governing combination through comb. If it stays -1, no combination
    // was found and the node is skipped.
    int comb = -1;
    (n->*kNodeTargets[k])(list, count, load, comb, bLiveLoadReduced, bQuakeMomentCoef);
    if (comb != -1 && TargetLoadShown(load)) load.DrawEnvelope(*this, comb, k);
  }
  for (const CZivLine* l : m->m_aZivLine) {
    MemberStep();
    if (l == nullptr) continue;
    CLineLoad load;
    int comb = -1;
    (l->*kLineTargets[k])(list, count, load, comb, bLiveLoadReduced);
    if (comb != -1 && TargetLoadShown(load)) load.DrawEnvelope(*this, comb, k);
  }
  planLoad = 0;
}

void CZiziRedave::DrawAntiFloatLoads() {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  const CArray<int, int>& combs = run->combs.FsbStandCombs;
  if (m == nullptr || combs.GetSize() == 0) return;
  const int count = static_cast<int>(combs.GetSize());
  for (const CZivNode* n : m->m_aZivNode) {
    if (n == nullptr) continue;
    CPointLoad load;
    int comb = -1;
    // Works like DrawTargetLoads, but the getter receives the whole run and there is one envelope
    // per node instead of six targets.
    n->GetFsbEnvLoad(*run, combs.GetData(), count, load, comb);
    if (comb != -1 && TargetLoadShown(load)) load.DrawFsbEnvelope(*this, comb);
  }
  for (const CZivLine* l : m->m_aZivLine) {
    if (l == nullptr) continue;
    CLineLoad load;
    int comb = -1;
    l->GetFsbEnvLoad(*run, combs.GetData(), count, load, comb);
    if (comb != -1 && TargetLoadShown(load)) load.DrawFsbEnvelope(*this, comb);
  }
}

void CZiziRedave::DrawPunchMembers() {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (m == nullptr) return;
  const int kind = printer->nDrawKind;
  const int count = m->m_aPunchMember.GetSize();
  ElementProgress bar(QGetLanguageCode() == 1 ? L"Calculating and drawing the punching results" : L"正在计算并绘制冲切结果", count);
  for (int i = 0; i < count; ++i) {
    bar.Step(i);
    CPunchMember* p = m->m_aPunchMember[i];
    // Empty slots and members with more than 100 walls are passed over, although the bar has
    // already counted them.
    if (p == nullptr || p->m_aWall.GetSize() > 100) continue;
    // The id encodes the carrier: 0 to 9999 is a raft, 10000 to 19999 a cap and 20000 to 29999 a
    // footing. Id 10003 means slot 3 of the caps. Negative ids and those from 30000 up draw
    // nothing.
    const int s = p->m_nBearId;
    if (s >= 0 && s < 10000) {
      // View kind 607, which DrawCompressMembers uses for its results, leaves out the rafts here
      // but still lets caps and footings through.
      if (s < m->m_aRaft.GetSize() && kind != 607) DrawPunchBody(*p, i, 0, this, g_PunchWorkspace, g_pfnPunchCheck);
    } else if (s >= 10000 && s < 20000) {
      // The tests rely on short-circuit order: first the array bound, then the null slot, and only
      // then the question whether the cap is designed by finite elements. Footings below follow
      // the same order.
      if (s - 10000 < m->m_aDais.GetSize() && m->m_aDais[s - 10000] != nullptr &&
          m->m_aDais[s - 10000]->IsFeaDesign(run->model))
        DrawPunchBody(*p, i, 1, this, g_PunchWorkspace, g_pfnPunchCheck);
    } else if (s >= 20000 && s < 30000) {
      if (s - 20000 < m->m_aDuji.GetSize() && m->m_aDuji[s - 20000] != nullptr && m->m_aDuji[s - 20000]->IsFea(*m))
        DrawPunchBody(*p, i, 1, this, g_PunchWorkspace, g_pfnPunchCheck);
    }
  }
}

void CZiziRedave::DrawCompressMembers() {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (m == nullptr) return;
  const int count = m->m_aCompressMember.GetSize();
  ElementProgress bar(QGetLanguageCode() == 1 ? L"Calculating and drawing the local compression results" : L"正在计算并绘制局部受压计算结果",
                      count);
  for (int i = 0; i < count; ++i) {
    bar.Step(i);
    CCompressMember* c = m->m_aCompressMember[i];
    if (c == nullptr) continue;
    // The loop runs through all members in each view kind, but bodies are drawn for kind 607
    // alone.
    if (printer->nDrawKind == 607) DrawCompressBody(*c, i, this, g_CompressWorkspace);
  }
}
