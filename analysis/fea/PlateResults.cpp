// Plate results: case and combination look-ups, combination building, extremes over lists, bearing values,
// settlement, rebound and rebound-recompression.
#include <algorithm>
#include <cmath>
#include <new>

#include "model/CurCalPara.h"
#include "classlib/CArchive.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/ResultTerms.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CSlabGroup.h"
#include "model/CZivPoly.h"
#include "model/PlanQueries.h"

CFeaPlateResult* CFeaPlateResult::clone() const { return new (std::nothrow) CFeaPlateResult(); }

void CFeaPlateResult::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << dValue[0];
  else
    ar >> dValue[0];
}

// Replaces dValue[0] rather than adding to it. Only indexes present in both arrays count, and a
// null result adds nothing while its coefficient is still passed over, so later pairs stay
// aligned: values 10, null, 4 with coefficients 1.2, 1, 0.5 give 12 + 2 = 14.
void CFeaPlateResult::SumCaseResults(const CFeaPlateResultArray& results, const CArray<double, double>& coefficients) {
  const INT_PTR n = std::min(results.GetSize(), coefficients.GetSize());
  double sum = 0.0;
  for (INT_PTR i = 0; i < n; ++i)
    if (results[i] != nullptr) sum += results[i]->dValue[0] * coefficients[i];
  dValue[0] = sum;
}

// ---- results ----

namespace {

// Whether combination index of the main model is read from a source result (an active combination),
// with that result in source (null when the plate has none).
bool ReadsSourceResult(const CFeaPlate& p, const CBaseModel* main, int index, CFeaPlateResult*& source) {
  if (p.m_bFsb != 0 || main == nullptr || !main->IsCombActive(index, 1)) return false;
  const int src = main->GetCombSource(index, 1);
  // An out-of-range source index gives null but still returns true, so callers can tell "read from
  // a source that is absent" from "not read from a source".
  source = src >= 0 && src < p.m_aSrcResult.GetSize() ? p.m_aSrcResult[src] : nullptr;
  return true;
}

}  // namespace

// The two kinds treat a bad index differently: kind 0 throws, while kind 1 returns null. The
// plate's arrays keep ownership of what is returned.
CFeaPlateResult* CFeaPlate::GetResult(const FeaModels& models, int index, int kind) const {
  if (kind == 0) {
    if (index < 0 || index >= m_aCaseResult.GetSize()) AfxThrowInvalidArgException();
    return m_aCaseResult[index];
  }
  if (kind != 1) return nullptr;
  // Once the combination counts as source-read its answer is final, even when null; a result
  // stored in m_aCombResult is not used instead.
  if (CFeaPlateResult* source = nullptr; ReadsSourceResult(*this, models.main, index, source)) return source;
  return index >= 0 && index < m_aCombResult.GetSize() ? m_aCombResult[index] : nullptr;
}

namespace {

// Combination c of the plate's case, stage and slab results into r.
void SumCombInto(const CFeaPlate& p, const CCalPara* para, const CLoadComb& c, CFeaPlateResult& r) {
  r.SumCaseResults(p.m_aCaseResult, c.arrCoff);
  // One scratch result serves both sums below, because SumCaseResults overwrites it each time.
  CFeaPlateResult part;
  if (c.arrHjdCoff.GetSize() > 0) {
    part.SumCaseResults(p.m_aHjdResult, c.arrHjdCoff);
    r.dValue[0] += part.dValue[0];
  }
  if (c.arrFsbCoff.GetSize() > 0) {
    const int water = para != nullptr ? para->nWaterLoad : 0;
    // Setting 1 adds the slab part for every combination, and setting 0 only for type 2 with the
    // float flag set. Other settings leave it out; without parameters the setting counts as 0.
    if (water == 1 || (water == 0 && c.nType == 2 && c.IsHasFloatKf() != 0)) {
      part.SumCaseResults(p.m_aFsbResult, c.arrFsbCoff);
      r.dValue[0] += part.dValue[0];
    }
  }
}

}  // namespace

// Throws when the list is missing, the index is out of range or the entry is null, so callers use
// the reference without testing it. The reference points into the list itself.
const CLoadComb& CFeaPlate::CombOf(const FeaModels& models, int index) const {
  const CLoadCombArray* combs = GetCombList(models);
  if (combs == nullptr || index < 0 || index >= combs->GetSize() || combs->GetAt(index) == nullptr)
    AfxThrowInvalidArgException();
  return *combs->GetAt(index);
}

void CFeaPlate::MakeCombResult(const FeaModels& models, int index) {
  // Looked up first, so a bad index throws before the stored result is deleted.
  const CLoadComb& c = CombOf(models, index);
  CFeaPlateResult* r = new CFeaPlateResult();
  if (index < m_aCombResult.GetSize()) delete m_aCombResult[index];
  // The slot takes ownership before the sum is made, and the old result must already be deleted
  // because its pointer is overwritten here.
  m_aCombResult.SetAtGrow(index, r);
  SumCombInto(*this, ParaOf(models), c, *r);
}

// Gets the value through a local result, so m_aCombResult stays unchanged. It returns false, with
// value untouched, only when the combination is source-read and the plate has no such source.
bool CFeaPlate::CombResultValue(const FeaModels& models, int index, double& value) const {
  const CLoadComb& c = CombOf(models, index);
  if (CFeaPlateResult* source = nullptr; ReadsSourceResult(*this, models.main, index, source)) {
    if (source == nullptr) return false;
    value = source->dValue[0];
    return true;
  }
  CFeaPlateResult r;
  SumCombInto(*this, ParaOf(models), c, r);
  value = r.dValue[0];
  return true;
}

// Unlike DeleteCombResult, this also grows the array, so that the slot exists afterwards and holds
// null.
void CFeaPlate::EmptyCombSlot(int index) {
  if (index < 0) return;
  if (index < m_aCombResult.GetSize()) {
    delete m_aCombResult[index];
    m_aCombResult[index] = nullptr;
  } else {
    m_aCombResult.SetAtGrow(index, nullptr);
  }
}

void CFeaPlate::DeleteCombResult(int index) {
  if (index < 0 || index >= m_aCombResult.GetSize()) return;
  delete m_aCombResult[index];
  m_aCombResult[index] = nullptr;
}

namespace {

// Builds, reads and frees one combination result; false when the plate has none for it.
bool CombValue(const FeaModels& models, CFeaPlate& p, int comb, double& value) {
  // Replaces any result already stored for this combination, and the deletion below leaves its
  // slot null. A search over a list therefore empties the slots of its combinations.
  p.MakeCombResult(models, comb);
  const CFeaPlateResult* r = p.GetResult(models, comb, 1);
  const bool has = r != nullptr;
  // Copied out before the deletion, after which r may point to freed memory.
  if (has) value = r->dValue[0];
  p.DeleteCombResult(comb);
  return has;
}

// Extreme over a list: start at the first combination, then every one (the first again) strictly better.
void ListExtreme(const FeaModels& models, CFeaPlate& p, const int* combs, int count, bool larger, double& value,
                 int& comb) {
  // An empty list leaves both value and comb as the caller set them.
  if (count <= 0) return;
  comb = combs[0];
  value = 0.0;
  // If the first combination has no result, value stays 0 and comb still names that combination.
  CombValue(models, p, comb, value);
  for (int i = 0; i < count; ++i) {
    double v = 0.0;
    if (!CombValue(models, p, combs[i], v)) continue;
    // The strict test keeps the earlier combination on a tie: for a maximum over 3, 5, 5 the
    // second one is reported.
    if (larger ? v > value : v < value) {
      value = v;
      comb = combs[i];
    }
  }
}

}  // namespace

// With an empty list this returns 0 and does not set comb, so the caller should give comb a value
// beforehand.
double CFeaPlate::GetMaxCombResult(const FeaModels& models, const CCombKindLists& lists, bool seismic, int& comb) {
  const CIntArray& list = seismic ? lists.StandSeismicCombs : lists.StandNonSeismicCombs;
  double value = 0.0;
  ListExtreme(models, *this, list.GetData(), static_cast<int>(list.GetSize()), true, value, comb);
  return value;
}

double CFeaPlate::GetMinCombResult(const FeaModels& models, const CCombKindLists& lists, int& comb) {
  const CIntArray& list = lists.StandCombs;
  double value = 0.0;
  ListExtreme(models, *this, list.GetData(), static_cast<int>(list.GetSize()), false, value, comb);
  return value;
}

void CFeaPlate::GetListMaxResult(const FeaModels& models, double& value, int& comb, const int* combs, int count) {
  ListExtreme(models, *this, combs, count, true, value, comb);
}

void CFeaPlate::GetListMinResult(const FeaModels& models, double& value, int& comb, const int* combs, int count) {
  ListExtreme(models, *this, combs, count, false, value, comb);
}
