// The waterproof-slab model: its chessboard, spatial indexes, case and combination results and loads named
// from its own lists, and the searches over its combinations.
#include "fea/CFsbModel.h"

#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFeaSolid.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CMaterial.h"
#include "model/CResult.h"
#include "model/CSpatialIndex.h"
#include "model/CZivPoly.h"

// Sets up the case and combination records of the waterproof-slab model and searches them. The
// three combination lists run in parallel: combination i, its load and its result share position
// and number, and that number leads from a result back to its combination. CreateCombLoads belongs
// before CreateCombResults, which writes the names into both lists. PruneCombinations then
// shortens all three together and restores the numbering.
CFsbModel* g_pFsbModel = nullptr;

const int CFsbModel::kCaseTypes[CFsbModel::kCaseCount] = {101, 102, 111, 112, 108};

namespace {

int English() { return QGetLanguageCode() == 1 ? 1 : 0; }

}  // namespace

void CFsbModel::BuildFeaPlateChessBoard_Fsb(CSpatialIndex* index) {
  if (index != nullptr) index->FillFsbPlates(*this);
}

void CFsbModel::IndexNodes(CSpatialIndex* index) {
  if (index == nullptr) return;
  for (CFeaPoint* p : m_aFeaPoint) index->AddItem(CSpatialIndex::kFsbNodes, p);
}

void CFsbModel::IndexPiles(CSpatialIndex* index) {
  if (index == nullptr) return;
  for (CPile* p : m_aPile) index->AddFsbPile(p);
}

// Appends without clearing, so it expects an empty list; a second call would repeat numbers 0 to
// 4, and FindResult would still return the first set.
void CFsbModel::CreateCaseResults() {
  for (int k = 0; k < kCaseCount; ++k) {
    CResult* r = new CResult();
    r->nSet = 0;
    r->nNumber = k;
    r->nType = kCaseTypes[k];
    CString name;
    r->strName = r->GetTypeName(&m_aLoadComb, name, English(), 1);
    m_aCaseResult.Add(r);
  }
}

void CFsbModel::CreateCombLoads() {
  for (int i = 0; i < m_aLoadComb.GetSize(); ++i) {
    CLoad* l = new CLoad();
    l->nSet = 1;
    l->nNumber = i;
    l->nType = m_aLoadComb[i]->nType;
    m_aCombLoad.Add(l);
  }
}

void CFsbModel::CreateCombResults() {
  for (int i = 0; i < m_aLoadComb.GetSize(); ++i) {
    CResult* r = new CResult();
    r->nSet = 1;
    r->nNumber = i;
    r->nType = m_aLoadComb[i]->nType;
    m_aCombResult.Add(r);
  }
  // Names are the formula texts of this model's combinations.
  for (int i = 0; i < m_aLoadComb.GetSize(); ++i) {
    CString name;
    m_aCombResult[i]->GetTypeName(&m_aLoadComb, name, English(), 1);
    m_aCombResult[i]->strName = name;
    // The bound lets this run with fewer or no combination loads; loads added later do not get a
    // name from here.
    if (i < m_aCombLoad.GetSize()) m_aCombLoad[i]->strName = name;
  }
}

int CFsbModel::HasRenfangLoad(const CCalPara* para) const {
  // Unknown parameters count as "can act", so PruneCombinations drops nothing on this ground.
  if (para == nullptr) return 1;
  const CCalPara& p = *para;
  if (p.rfdj != 0 || std::fabs(static_cast<double>(p.iRFHZRaft)) > 0.001) return 1;
  for (const CFeaPlate* plate : m_aFeaPlate)
    if (plate != nullptr && std::fabs(plate->m_dRfLoad) > 0.001) return 1;
  return 0;
}

void CFsbModel::PruneCombinations(const CCalPara* para) {
  const int together = para != nullptr ? para->iWaterAndRenfang : 1;
  const int noDeadLive = para != nullptr ? para->IsFsbNoDeadLive() : 0;
  const int renfang = HasRenfangLoad(para);
  // With these three values none of the drop rules below can match. A null para yields exactly
  // them, so the lists then stay untouched.
  if (together == 1 && noDeadLive == 0 && renfang == 1) return;
  // Runs from the back so that RemoveAt shifts only entries already visited, and i still means the
  // same combination in all three lists.
  for (INT_PTR i = m_aLoadComb.GetSize() - 1; i >= 0; --i) {
    const CLoadComb& c = *m_aLoadComb[i];
    const bool rf = c.IsHasRenfang() != 0, kf = c.IsHasFloatKf() != 0;
    bool drop = false;
    // The last rule needs both dead and live factors and neither a civil-defence nor an uplift
    // term: 1.2 dead + 1.4 live goes, while dead load alone stays.
    if (renfang == 0 && rf)
      drop = true;
    else if (together == 0 && kf && rf)
      drop = true;
    else if (noDeadLive != 0 && c.GetCoffOfType(101) > 0.001 && c.GetCoffOfType(102) > 0.001 && !kf && !rf)
      drop = true;
    if (!drop) continue;
    delete m_aLoadComb[i];
    m_aLoadComb.RemoveAt(i);
    // Loads and results may not have been created yet, hence the separate bounds.
    if (i < m_aCombLoad.GetSize()) {
      delete m_aCombLoad[i];
      m_aCombLoad.RemoveAt(i);
    }
    if (i < m_aCombResult.GetSize()) {
      delete m_aCombResult[i];
      m_aCombResult.RemoveAt(i);
    }
  }
  // Closes the gaps: dropping 1 out of 0 to 3 turns the old 2 and 3 into 1 and 2.
  // GetRenfangCombResults uses nNumber as an index into m_aLoadComb, so a stale number would pick
  // another combination.
  for (int i = 0; i < m_aLoadComb.GetSize(); ++i) {
    m_aLoadComb[i]->nIndex = i;
    if (i < m_aCombLoad.GetSize()) m_aCombLoad[i]->nNumber = i;
    if (i < m_aCombResult.GetSize()) m_aCombResult[i]->nNumber = i;
  }
}

// Compares nNumber, not the list position; any set other than 0 or 1 gives null.
CResult* CFsbModel::FindResult(int number, int set) const {
  const CResultArray* list = set == 0 ? &m_aCaseResult : set == 1 ? &m_aCombResult : nullptr;
  if (list == nullptr) return nullptr;
  for (CResult* r : *list)
    if (r != nullptr && r->nNumber == number) return r;
  return nullptr;
}

void CFsbModel::GetCombResultsOfKind(CResultArray& list, int kind) const {
  // Earlier content is discarded. The list receives the model's own pointers, so one filled before
  // PruneCombinations may hold results deleted there.
  list.RemoveAll();
  for (CResult* r : m_aCombResult)
    if (r != nullptr && r->nType == kind) list.Add(r);
}

void CFsbModel::GetRenfangCombResults(CResultArray& list) const {
  list.RemoveAll();
  for (CResult* r : m_aCombResult) {
    // Only type 1 results whose number still names a combination are considered; the others appear
    // neither here nor in GetNonRenfangCombResults.
    if (r == nullptr || r->nType != 1 || r->nNumber < 0 || r->nNumber >= m_aLoadComb.GetSize()) continue;
    if (m_aLoadComb[r->nNumber]->IsHasRenfang() != 0) list.Add(r);
  }
}

void CFsbModel::GetNonRenfangCombResults(CResultArray& list) const {
  list.RemoveAll();
  for (CResult* r : m_aCombResult) {
    if (r == nullptr || r->nType != 1 || r->nNumber < 0 || r->nNumber >= m_aLoadComb.GetSize()) continue;
    if (m_aLoadComb[r->nNumber]->IsHasRenfang() == 0) list.Add(r);
  }
}
