#include "fea/CFeaPoint.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "classlib/CArchive.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "stages/NodeSprings.h"
#include "model/PlanQueries.h"

CMap<CFeaPoint*, CFeaPoint*, CFeaPoint*, CFeaPoint*> g_mapFsbNodeToBaseNode;

CNodeKi::~CNodeKi() = default;

CNodeKi* CNodeKi::clone() const { return new (std::nothrow) CNodeKi(*this); }

CFeaPoint::~CFeaPoint() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
  delete[] m_pPileSpring;
}

CFeaPoint* CFeaPoint::clone() const { return new (std::nothrow) CFeaPoint(); }

namespace {

using Values = std::vector<double>;

// Reads a count and that many nine-value records into a scratch list; a count outside 0..present raises.
void ReadRecords(CArchive& ar, INT_PTR present, std::vector<Values>& out) {
  int n = 0;
  ar >> n;
  if (n < 0 || n > present) AfxThrowInvalidArgException();
  out.assign(static_cast<size_t>(n), Values(9, 0.0));
  for (Values& v : out)
    for (double& d : v) ar >> d;
}

void WriteRecords(CArchive& ar, const CFeaPointResultArray& list) {
  ar << static_cast<int>(list.GetSize());
  for (CFeaPointResult* r : list) {
    if (r != nullptr) {
      r->Serialize(ar);
    } else {
      CFeaPointResult zero;
      zero.Serialize(ar);
    }
  }
}

void Commit(CFeaPointResultArray& list, const std::vector<Values>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (list[static_cast<INT_PTR>(i)] == nullptr) list[static_cast<INT_PTR>(i)] = new CFeaPointResult;
    std::copy(values[i].begin(), values[i].end(), list[static_cast<INT_PTR>(i)]->dValue);
  }
}

}  // namespace

void CFeaPoint::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_dWeight;
    WriteRecords(ar, m_aCaseResult);
    WriteRecords(ar, m_aHjdResult);
    WriteRecords(ar, m_aFsbResult);
    WriteRecords(ar, m_aSrcResult);
    ar << static_cast<WORD>(m_nFlags) << m_nLink << m_dKv << m_dKh << m_dKvHjd;
    return;
  }
  // Everything is read first and committed at the end, so a damaged record changes nothing.
  double weight = 0.0;
  ar >> weight;
  std::vector<Values> cases, stages, slabs, runs;
  ReadRecords(ar, m_aCaseResult.GetSize(), cases);
  ReadRecords(ar, m_aHjdResult.GetSize(), stages);
  ReadRecords(ar, m_aFsbResult.GetSize(), slabs);
  ReadRecords(ar, m_aSrcResult.GetSize(), runs);
  unsigned short flags = m_nFlags;
  int link = m_nLink;
  double kv = m_dKv, kh = m_dKh, kvHjd = m_dKvHjd;
  if (version > 20150828) {
    if (version < 20160404) {
      int wide = 0;
      ar >> wide;
      flags = static_cast<unsigned short>(wide & 0xFFFF);
    } else {
      WORD w = 0;
      ar >> w;
      flags = w;
    }
  }
  if (version > 20160300) ar >> link;
  if (version > 20170306) ar >> kv >> kh;
  if (version >= 20170404) ar >> kvHjd;
  m_dWeight = weight;
  Commit(m_aCaseResult, cases);
  Commit(m_aHjdResult, stages);
  Commit(m_aFsbResult, slabs);
  Commit(m_aSrcResult, runs);
  m_nFlags = flags;
  m_nLink = link;
  m_dKv = kv;
  m_dKh = kh;
  m_dKvHjd = kvHjd;
}

namespace {

const CFeaPlateArray* PlatesOf(int bFsb) {
  if (bFsb != 0) return g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPlate : nullptr;
  return g_pCurModel != nullptr ? &g_pCurModel->m_aFeaPlate : nullptr;
}

// Mean vertical displacement of the plate's nodes under a combination, built and deleted per node.
double PlateCombDisp(const CFeaPlate& plate, int comb) {
  const CFeaPointArray* nodes = plate.m_bFsb != 0 && g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPoint
                                                                           : &g_pCurModel->m_aFeaPoint;
  double sum = 0.0;
  int n = 0;
  for (INT_PTR i = 0; i < plate.m_aNode.GetSize(); ++i) {
    CFeaPoint* node = nodes->GetAt(plate.m_aNode[i]);
    if (node == nullptr) continue;
    node->MakeCombResult(comb);
    const CFeaPointResult* r = node->GetResult(comb, 1);
    sum += r != nullptr ? r->dValue[3] : 0.0;
    node->DeleteCombResult(comb);
    ++n;
  }
  return n > 0 ? sum / n : 0.0;
}

double Clip(double v) { return std::clamp(v, -99999.0, 99999.0); }

}  // namespace

int CFeaPoint::IsAllPlatesInNonFeaBase() const {
  const CFeaPlateArray* plates = PlatesOf(m_bFsb);
  if (plates == nullptr) return m_aPlate.IsEmpty() ? 1 : 0;
  for (INT_PTR i = 0; i < m_aPlate.GetSize(); ++i) {
    const CFeaPlate* p = plates->GetAt(m_aPlate[i]);
    if (p == nullptr || p->IsInNonFeaBase() == 0) return 0;
  }
  return 1;
}

double CFeaPoint::GetAvgPlateSettle() const {
  if (m_bFsb != 0 || g_pCurModel == nullptr || m_aPlate.IsEmpty()) return 0.0;
  const CCalPara* para = g_pCurModel->m_pCalPara;
  int quasi = -1;
  if (para != nullptr && para->nIterationCalMod != 0)
    for (INT_PTR i = 0; i < g_pCurModel->m_aLoadComb.GetSize() && quasi < 0; ++i)
      if (g_pCurModel->m_aLoadComb[i] != nullptr && g_pCurModel->m_aLoadComb[i]->nType == 3) quasi = static_cast<int>(i);
  double sum = 0.0;
  for (INT_PTR i = 0; i < m_aPlate.GetSize(); ++i) {
    const CFeaPlate* p = g_pCurModel->m_aFeaPlate.GetAt(m_aPlate[i]);
    if (p == nullptr) continue;
    double s = p->m_dSettle[0] + p->m_dSettle[1];
    if (quasi >= 0) {
      const double d = PlateCombDisp(*p, quasi);
      const double band = 2.0 * (std::fabs(para->dSettleIterTol) + 1.0);
      s = std::clamp(s, d - band, d + band);
    }
    sum += s;
  }
  return Clip(sum / static_cast<double>(m_aPlate.GetSize()));
}

void MapFsbNodesToBaseNodes() {
  CFsbModel* w = g_pFsbModel;
  if (w == nullptr || w->m_aFeaPoint.IsEmpty() || g_pCurModel == nullptr) return;
  std::vector<char> skip(static_cast<size_t>(w->m_aFeaPoint.GetSize()), 0);
  auto mark = [&](const CIntArray& plates) {
    for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
      const CFeaPlate* p = w->m_aFeaPlate.GetAt(plates[i]);
      if (p == nullptr) continue;
      for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
        const int n = p->m_aNode[k];
        if (n >= 0 && n < static_cast<int>(skip.size())) skip[static_cast<size_t>(n)] = 1;
      }
    }
  };
  for (const CDuji* d : g_pCurModel->m_aDuji)
    if (d != nullptr && d->IsFea() == 0) mark(d->m_aFsbPlate);
  for (const CDais* d : g_pCurModel->m_aDais)
    if (d != nullptr && d->m_bFea == 0) mark(d->m_aFsbPlate);
  for (INT_PTR i = 0; i < w->m_aFeaPoint.GetSize(); ++i) {
    CFeaPoint* s = w->m_aFeaPoint[i];
    if (s == nullptr || skip[static_cast<size_t>(i)] != 0) continue;
    if (s->m_nKind == 0 && !(s->m_dKv > 1.0)) continue;
    CFeaPoint* base = FindFeaPointNear(s->m_pos.x, s->m_pos.y, 2000.0, 0);
    if (base != nullptr) g_mapFsbNodeToBaseNode.SetAt(s, base);
  }
}

void CopyFsbPlateForcesToBaseNodes() {
  if (g_pCurModel == nullptr || !g_pCurModel->IsHasFsb()) return;
  const CCalPara* para = g_pCurModel->m_pCalPara;
  const double tol = std::max(1200.0 * (para != nullptr ? para->Grid_Len : 1.0), 1000.0);
  for (CFeaPoint* base : g_pCurModel->m_aFeaPoint) {
    if (base == nullptr) continue;
    const CFeaPoint* s = FindFeaPointNear(base->m_pos.x, base->m_pos.y, tol, 1);
    if (s == nullptr) continue;
    if (s->m_aCaseResult.GetSize() < base->m_aFsbResult.GetSize()) AfxThrowInvalidArgException();
    for (INT_PTR j = 0; j < base->m_aFsbResult.GetSize(); ++j) {
      CFeaPointResult* to = base->m_aFsbResult[j];
      const CFeaPointResult* from = s->m_aCaseResult[j];
      if (to == nullptr || from == nullptr) continue;
      for (int k = 4; k < 9; ++k) to->dValue[k] = from->dValue[k];
    }
  }
}

void MarkFsbCapPileSupports() {
  CFsbModel* w = g_pFsbModel;
  if (w == nullptr || g_pCurModel == nullptr) return;
  const CCalPara* para = g_pCurModel->m_pCalPara;
  if (para == nullptr || para->nDaisPileFixedBearing == 0) return;
  for (CPile* p : w->m_aPile)
    if (p != nullptr) p->m_aKi.DeepRemoveAll();
  LinkFsbPilesToNodes();
  for (CPile* p : w->m_aPile) {
    if (p == nullptr) continue;
    const int cap = p->m_nOwner - 10000;
    const bool ofCap = p->m_nOwner >= 10000 && p->m_nOwner <= 19999 && cap < g_pCurModel->m_aDais.GetSize() &&
                       g_pCurModel->m_aDais[cap] != nullptr;
    for (const CNodeKi* k : p->m_aKi)
      if (ofCap && k != nullptr && k->pNode != nullptr && k->dShare > 0.1) k->pNode->m_nKind = 7;
    p->m_aKi.DeepRemoveAll();
  }
}

void SortFeaPointList(CFeaPointList& list) {
  const INT_PTR n = list.GetSize();
  if (n < 2) return;
  double minX = list[0]->m_pos.x, maxX = minX;
  for (const CFeaPoint* p : list) {
    minX = std::min(minX, p->m_pos.x);
    maxX = std::max(maxX, p->m_pos.x);
  }
  const bool byY = maxX - minX < 0.001;
  std::stable_sort(list.begin(), list.end(), [byY](const CFeaPoint* a, const CFeaPoint* b) {
    return byY ? a->m_pos.y < b->m_pos.y : a->m_pos.x < b->m_pos.x;
  });
}
