/*
 * Saves and loads the results held by finite-element nodes, links nodes to the plates around them,
 * and averages or copies values between the two. A node refers to plates by index, and its m_bFsb
 * flag decides whether those indices point into the main model or the waterproof-slab model.
 * Combination results are not archived: they are built from a node on demand, read and deleted
 * again, so that sequence must stay together. Loading goes through scratch lists before any member
 * is touched.
 */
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
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/PlanQueries.h"

CNodeKi::~CNodeKi() = default;

CNodeKi* CNodeKi::clone() const { return new (std::nothrow) CNodeKi(*this); }

// The node owns the results in all five lists and the spring array, which therefore has to come
// from new[].
CFeaPoint::~CFeaPoint() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
  delete[] m_pPileSpring;
}

// Gives a default node rather than a copy, so no result or spring array gets a second owner; null
// when memory runs out.
CFeaPoint* CFeaPoint::clone() const { return new (std::nothrow) CFeaPoint(); }

namespace {

using Values = std::vector<double>;

// Reads a count and that many nine-value records into a scratch list; a count outside 0..present raises.
void ReadRecords(CArchive& ar, INT_PTR present, std::vector<Values>& out) {
  int n = 0;
  ar >> n;
  // The count may be smaller than the list held, in which case the results beyond it keep their
  // values. Checking before the allocation also keeps a damaged count from sizing the scratch
  // list.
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
      // A null entry still writes a record, because the reader matches records to results by
      // position alone.
      CFeaPointResult zero;
      zero.Serialize(ar);
    }
  }
}

// The list is written only where there are values (a list held out of line stays unmade).
template <class L>
void Commit(L& list, const std::vector<Values>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    // Relies on ReadRecords having limited the count to the list size, so the index stays in
    // range.
    if (list[static_cast<INT_PTR>(i)] == nullptr) list[static_cast<INT_PTR>(i)] = new CFeaPointResult;
    std::copy(values[i].begin(), values[i].end(), list[static_cast<INT_PTR>(i)]->dValue);
  }
}

}  // namespace

// Storing always writes the newest layout, while loading picks fields by version, so both orders
// must change together. Fields an older record lacks keep the member's present value. For example,
// version 20160350 reads the flags as a full int and then the link, but no stiffness values.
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

const CFeaPlateArray* PlatesOf(const FeaModels& models, int bFsb) {
  if (bFsb != 0) return models.fsb != nullptr ? &models.fsb->m_aFeaPlate : nullptr;
  return models.main != nullptr ? &models.main->m_aFeaPlate : nullptr;
}

}  // namespace

// Appends to whatever the caller's list already holds, one entry per linked index and in link
// order, without filtering nulls.
void CFeaPoint::GetPlates(const FeaModels& models, CFeaPlateArray& list) const {
  static const CFeaPlateArray none;  // a missing model reads as an empty list
  const CFeaPlateArray* owner = PlatesOf(models, m_bFsb);
  const CFeaPlateArray& plates = owner != nullptr ? *owner : none;
  for (int i : m_aPlate) list.Add(plates.GetAt(i));
}

namespace {

// Mean vertical displacement of the plate's nodes under a combination, built and deleted per node.
double PlateCombDisp(const FeaModels& models, const CFeaPlate& plate, int comb) {
  const CFeaPointArray* nodes = plate.m_bFsb != 0 && models.fsb != nullptr ? &models.fsb->m_aFeaPoint
                                                                          : &models.main->m_aFeaPoint;
  double sum = 0.0;
  int n = 0;
  for (INT_PTR i = 0; i < plate.m_aNode.GetSize(); ++i) {
    CFeaPoint* node = nodes->GetAt(plate.m_aNode[i]);
    if (node == nullptr) continue;
    node->MakeCombResult(models, comb);
    const CFeaPointResult* r = node->GetResult(models, comb, 1);
    sum += r != nullptr ? r->dValue[3] : 0.0;
    node->DeleteCombResult(comb);
    ++n;
  }
  return n > 0 ? sum / n : 0.0;
}

double Clip(double v) { return std::clamp(v, -99999.0, 99999.0); }

}  // namespace

// A node without plates counts as fully outside (1); a link that cannot be resolved gives 0.
int CFeaPoint::IsAllPlatesInNonFeaBase(const FeaModels& models) const {
  const CFeaPlateArray* plates = PlatesOf(models, m_bFsb);
  if (plates == nullptr) return m_aPlate.IsEmpty() ? 1 : 0;
  for (INT_PTR i = 0; i < m_aPlate.GetSize(); ++i) {
    const CFeaPlate* p = plates->GetAt(m_aPlate[i]);
    if (p == nullptr || models.main == nullptr || p->IsInNonFeaBase(*models.main) == 0) return 0;
  }
  return 1;
}

double CFeaPoint::GetAvgPlateSettle(const FeaModels& models) const {
  const CBaseModel* m = models.main;
  if (m_bFsb != 0 || m == nullptr || m_aPlate.IsEmpty()) return 0.0;
  const CCalPara* para = m->m_pCalPara;
  // Stays -1 unless modulus iteration is on and a type 3 combination exists; the first one found
  // is used, and without it settlements are averaged unlimited.
  int quasi = -1;
  if (para != nullptr && para->nIterationCalMod != 0)
    for (INT_PTR i = 0; i < m->m_aLoadComb.GetSize() && quasi < 0; ++i)
      if (m->m_aLoadComb[i] != nullptr && m->m_aLoadComb[i]->nType == 3) quasi = static_cast<int>(i);
  double sum = 0.0;
  for (INT_PTR i = 0; i < m_aPlate.GetSize(); ++i) {
    const CFeaPlate* p = m->m_aFeaPlate.GetAt(m_aPlate[i]);
    if (p == nullptr) continue;
    double s = p->m_dSettle[0] + p->m_dSettle[1];
    if (quasi >= 0) {
      const double d = PlateCombDisp(models, *p, quasi);
      // Adding 1 to the absolute tolerance keeps the band at least 2 wide each way, so the clamp
      // bounds never cross. With tolerance 0.5 the band is 3, and a settlement of 30 against a
      // displacement of 20 becomes 23.
      const double band = 2.0 * (std::fabs(para->dSettleIterTol) + 1.0);
      s = std::clamp(s, d - band, d + band);
    }
    sum += s;
  }
  return Clip(sum / static_cast<double>(m_aPlate.GetSize()));
}

void CopyFsbPlateForcesToBaseNodes(const FeaModels& models) {
  const CBaseModel* m = models.main;
  if (m == nullptr || !m->IsHasFsb()) return;
  const CCalPara* para = m->m_pCalPara;
  // The search distance grows with the mesh but never drops below 1000: a Grid_Len of 2 gives
  // 2400, 0.5 gives 1000.
  const double tol = std::max(1200.0 * (para != nullptr ? para->Grid_Len : 1.0), 1000.0);
  for (CFeaPoint* base : m->m_aFeaPoint) {
    if (base == nullptr) continue;
    const CFeaPoint* s = FindFeaPointNear(*m, models.fsb, base->m_pos.x, base->m_pos.y, tol, 1);
    if (s == nullptr) continue;
    // Raised in the middle of the loop, so nodes handled earlier already hold their copied values.
    if (s->m_aCaseResult.GetSize() < base->m_aFsbResult.GetSize()) AfxThrowInvalidArgException();
    for (INT_PTR j = 0; j < base->m_aFsbResult.GetSize(); ++j) {
      CFeaPointResult* to = base->m_aFsbResult[j];
      const CFeaPointResult* from = s->m_aCaseResult[j];
      if (to == nullptr || from == nullptr) continue;
      // Only values 4 to 8 are replaced; 0 to 3, including the vertical displacement at 3, remain
      // the base node's own.
      for (int k = 4; k < 9; ++k) to->dValue[k] = from->dValue[k];
    }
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
  // One key is chosen for the whole list, since switching per pair would break the consistent
  // ordering the sort needs. Nodes at x 0 and 0.0005 count as a vertical line and sort by y. Ties
  // keep their order, and the list must hold no nulls.
  const bool byY = maxX - minX < 0.001;
  std::stable_sort(list.begin(), list.end(), [byY](const CFeaPoint* a, const CFeaPoint* b) {
    return byY ? a->m_pos.y < b->m_pos.y : a->m_pos.x < b->m_pos.x;
  });
}
