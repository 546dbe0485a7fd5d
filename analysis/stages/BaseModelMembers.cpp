// CBaseModel's destructor and its queries over the rafts, the piles' soil definitions and the reactions.
#include <algorithm>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "fea/CFeaSolid.h"
#include "loads/LoadSums.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CBrace.h"
#include "model/CCalPara.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CFillWallDef.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CLoadLine.h"
#include "model/CLoadPoint.h"
#include "model/CMaterial.h"
#include "model/CPlateLoadDef.h"
#include "model/CPlateThickDef.h"
#include "model/CPunchMember.h"
#include "model/CResult.h"
#include "model/CRfGradeDef.h"
#include "model/CShearWallDef.h"
#include "model/CSlabGroup.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CWallSpan.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/CZivRoom.h"
#include "model/MarkArrays.h"
#include "model/ScratchPools.h"

// The model owns what its pointer arrays and maps hold, so pointers to its members kept elsewhere
// are invalid after this. The members go before m_pBaseMap, whose entries were made from polygon,
// pile, raft and plate pointers, so tearing down the map must not read through them.
CBaseModel::~CBaseModel() {
  m_aZivNode.DeepRemoveAll();
  m_aZivLine.DeepRemoveAll();
  m_aZivAxis.DeepRemoveAll();
  m_aZivPoly.DeepRemoveAll();
  m_aZivPoly2.DeepRemoveAll();
  m_aZivRoom.DeepRemoveAll();
  m_aColumnPierDef.DeepRemoveAll();
  m_aColumnDef.DeepRemoveAll();
  m_aColumn.DeepRemoveAll();
  m_aShearWallDef.DeepRemoveAll();
  m_aShearWall.DeepRemoveAll();
  m_aFillWallDef.DeepRemoveAll();
  m_aFillWall.DeepRemoveAll();
  m_aBrace.DeepRemoveAll();
  m_aBraceDef.DeepRemoveAll();
  m_aRaft.DeepRemoveAll();
  m_aRaftHjd.DeepRemoveAll();
  m_aRaftJiaYe.DeepRemoveAll();
  m_aDaisDef.DeepRemoveAll();
  m_aDais.DeepRemoveAll();
  m_aDiliangDef.DeepRemoveAll();
  m_aDiliangSectDef.DeepRemoveAll();
  m_aDiliang.DeepRemoveAll();
  m_aLaliangDef.DeepRemoveAll();
  m_aLaliang.DeepRemoveAll();
  m_aTiaojiDef.DeepRemoveAll();
  m_aTiaoji.DeepRemoveAll();
  m_aDujiDef.DeepRemoveAll();
  m_aDuji.DeepRemoveAll();
  m_aPileDef.DeepRemoveAll();
  m_aPile.DeepRemoveAll();
  m_aFeaPoint.DeepRemoveAll();
  m_aFeaPoint3D.DeepRemoveAll();
  m_aFeaBrim.DeepRemoveAll();
  m_aFeaBeam.DeepRemoveAll();
  m_aFeaPlateDef.DeepRemoveAll();
  m_aFeaPlate.DeepRemoveAll();
  m_aFeaSolid.DeepRemoveAll();
  m_aFeaSolidGroup.DeepRemoveAll();
  m_aFeaPoint3DGroup.DeepRemoveAll();
  m_aDiliangGroup.DeepRemoveAll();
  m_aTiaojiGroup.DeepRemoveAll();
  m_aDiliangMacro.DeepRemoveAll();
  m_aLaliangMacro.DeepRemoveAll();
  m_aColumnSlab.DeepRemoveAll();
  m_aWallSlab.DeepRemoveAll();
  m_aRoomSlab.DeepRemoveAll();
  m_aGridSlab.DeepRemoveAll();
  m_aDiliangSlab.DeepRemoveAll();
  m_aPunchMember.DeepRemoveAll();
  m_aCompressMember.DeepRemoveAll();
  m_aLoadPoint.DeepRemoveAll();
  m_aLoadLine.DeepRemoveAll();
  m_aLoadComb.DeepRemoveAll();
  m_aLoad.DeepRemoveAll();
  m_aCombLoad.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();

  delete m_pCalPara;
  m_pCalPara = nullptr;
  delete m_pBaseMap;
  m_pBaseMap = nullptr;

  m_aMaterial.DeepRemoveAll();

  m_mapPileKDef.DeepRemoveAll();
  m_mapSoilKDef.DeepRemoveAll();
  m_mapSoilGDef.DeepRemoveAll();
  m_mapPlateLoadDef.DeepRemoveAll();
  m_mapSlabGroup.DeepRemoveAll();
  m_mapPlateThickDef.DeepRemoveAll();
  m_mapRfGradeDef.DeepRemoveAll();

  delete m_pSpatialIndex;
  m_pSpatialIndex = nullptr;

  m_aWallSpan.DeepRemoveAll();

  // The call takes no model, so the pools it frees are not tied to this instance.
  FreeZivScratchPools();

  m_nStatus = 0;
}

// A raft with nMainRaftId -2 counts as a waterproof slab, the same mark that HasUnevenFsb selects
// and InitMap_Raft_FeaPlate skips. An empty raft list gives false.
bool CBaseModel::IsHasFsb() const {
  for (const CRaft* r : m_aRaft)
    if (r != nullptr && r->nMainRaftId == -2) return true;
  return false;
}

// Compares the extremes over all marked rafts, not neighbouring ones. Thickness and bottom
// elevation are judged separately, so two small differences do not add up.
bool CBaseModel::HasUnevenFsb() const {
  bool any = false;
  double tMin = 0.0, tMax = 0.0, eMin = 0.0, eMax = 0.0;
  for (const CRaft* r : m_aRaft) {
    if (r == nullptr || r->nMainRaftId != -2) continue;
    // The first marked raft seeds all four extremes. Were the initial zeros kept, slabs all at
    // elevation -5000 would show a spread of 5000.
    if (!any) {
      tMin = tMax = r->thick;
      eMin = eMax = r->dBotElevat;
      any = true;
    }
    tMin = std::min(tMin, r->thick);
    tMax = std::max(tMax, r->thick);
    eMin = std::min(eMin, r->dBotElevat);
    eMax = std::max(eMax, r->dBotElevat);
  }
  // The limit is strict: thicknesses 400 and 401 count as even, 400 and 401.5 as uneven. Without a
  // marked raft the answer is false.
  return any && (tMax - tMin > 1.0 || eMax - eMin > 1.0);
}

// Tells from the size of the reactions, not from the presence of records, whether there are
// results. With plates or beams in the mesh it adds up plate soil, pile and beam soil reactions;
// otherwise it uses the sums for separate foundations.
bool CBaseModel::HasReactionResults() {
  bool has = false;
  const int nCases = static_cast<int>(m_aLoad.GetSize());
  if (m_aFeaPlate.GetSize() > 0 || m_aFeaBeam.GetSize() > 0) {
    double total = 0.0;
    for (int i = 0; i < nCases && !has; ++i) {
      double caseSum = SumPlateSoilReaction(*this, i, 0) + SumIntegralPileReaction(*this, i, 0);
      for (CFeaBeam* b : m_aFeaBeam) {
        if (b == nullptr) continue;
        // A beam without a record for this case adds nothing, and the other beams still count.
        const CFeaBeamResult* stored = b->GetResult(FeaModels{this, nullptr}, i, 0);
        if (stored == nullptr) continue;
        CFeaBeamResult own(*stored);  // the stage part is added to a copy, never to the stored case
        const CFeaBeamResult* r = &own;
        // A beam's cases are those of its own model (this one).
        if (b->m_aHjdResult.GetSize() > 0) b->GetLoadCaseForce(*this, nullptr, i, &own, 0, 0);
        const double* v = r->dValue[0];
        // Trapezoidal mean over nine stations, thus eight equal intervals, with the two end values
        // at half weight. Values 0 to 8 give (4 + 28) / 8 = 4.
        const double mean = ((v[0] + v[8]) / 2 + v[1] + v[2] + v[3] + v[4] + v[5] + v[6] + v[7]) / 8;
        // Length and width are each scaled by 0.001 before the product: 6000 by 500 with a mean of
        // 100 adds 6 * 0.5 * 100 = 300.
        caseSum += b->m_line.Length() * 0.001 * b->m_dWidth * 0.001 * mean;
      }
      // One case above 1.0 settles the answer and ends the loop through its condition.
      if (caseSum > 1.0) has = true;
      total += caseSum;
    }
    // Several small cases can still count together: three of 0.4 total 1.2 and give true. The sums
    // are signed, so cases of 0.5 and -0.5 cancel.
    if (!has && total >= 1.0) has = true;
  } else {
    // Here each case must exceed 1.0 by itself, with no total over the cases, so three of 0.4 give
    // false.
    for (int i = 0; i < nCases && !has; ++i)
      if (SumSeparateSoilReaction(*this, i) + SumSeparatePileReaction(*this, i) > 1.0) has = true;
  }
  return has;
}

// A definition that is found wins over the caller's own weight, even when its weight is zero. A
// negative number, an unknown key or a null entry falls back to own.
double CBaseModel::SoilCoverWeight(int def, double own) const {
  CSoilGDef* d = nullptr;
  if (def >= 0 && m_mapSoilGDef.Lookup(def, d) && d != nullptr) return d->m_dWeight;
  return own;
}
