// Node result records, combination results and the stage and slab parts of load cases.
#include <algorithm>
#include <cmath>
#include <new>

#include "classlib/CArchive.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/ResultTerms.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

// Gives a default-constructed record rather than a copy of this one's values, and null instead of
// an exception when memory runs out.
CFeaPointResult* CFeaPointResult::clone() const { return new (std::nothrow) CFeaPointResult(); }

// One routine serves both directions, so the order of dValue is the stored layout. No count is
// written: reading expects exactly as many doubles as the array holds.
void CFeaPointResult::Serialize(CArchive& ar) {
  for (double& v : dValue) {
    if (ar.IsStoring())
      ar << v;
    else
      ar >> v;
  }
}

void CFeaPointResult::Add(const CFeaPointResult& other) {
  for (int k = 0; k < 9; ++k) dValue[k] += other.dValue[k];
}

// Replaces the record with the weighted sum instead of adding to it. With fewer coefficients than
// results it stops early: values 4 to 8 are then zero and 0 to 3 keep what they held.
void CFeaPointResult::SumCaseResults(const CFeaPointResultArray& results, const CArray<double, double>& coff) {
  for (int k = 4; k < 9; ++k) dValue[k] = 0.0;
  const INT_PTR n = results.GetSize();
  if (coff.GetSize() < n) return;
  // The sums stay in registers, two values to an instruction; each is still Σ c·v in the order of the cases.
  double sum[9] = {};
  CFeaPointResult* const* r = results.GetData();
  const double* c = coff.GetData();
  for (INT_PTR i = 0; i < n; ++i) {
    // A case without a result adds nothing, but i still advances, so later coefficients stay
    // paired with their own cases.
    if (r[i] == nullptr) continue;
    const double ci = c[i];
    const double* v = r[i]->dValue;
#pragma GCC unroll 9
    // With coefficients 1.2 and 1.4 and values 10 and 5, the slot ends at 12 + 7 = 19.
    for (int k = 0; k < 9; ++k) sum[k] += ci * v[k];
  }
  std::copy(sum, sum + 9, dValue);
}

namespace {

// Special sum S and other sum O per value; the one acting further in the direction of S is kept.
void SplitSum(CFeaPointResult& r, const CFeaPointResultArray& results, const CArray<double, double>& coff,
              const CArray<int, int>& types, bool skipSmall, bool (*special)(int)) {
  const INT_PTR n = results.GetSize();
  // Too few coefficients leave r untouched. The types are read at every result index, so that list
  // must be at least as long as the results.
  if (coff.GetSize() < n) return;
  double s[9] = {}, o[9] = {};
  for (INT_PTR i = 0; i < n; ++i) {
    const int type = types.GetAt(i);
    const double c = coff[i];
    // Asked for by the float form alone; the other two forms add even tiny coefficients.
    if (skipSmall && std::fabs(c) < 1e-6) continue;
    if (results[i] == nullptr) continue;
    double* into = special(type) ? s : o;
    for (int k = 0; k < 9; ++k) into[k] += c * results[i]->dValue[k];
  }
  // The choice is made per value, so one record can mix both sums, and they are never added
  // together. S = 4 with O = 6 gives 6, S = 4 with O = -8 gives 4, and S = -5 with O = -3 gives
  // -5. An S of zero counts as positive, so O = -8 then gives 0.
  for (int k = 0; k < 9; ++k) r.dValue[k] = s[k] > -1e-6 ? std::max(o[k], s[k]) : std::min(o[k], s[k]);
}

bool IsFloat(int t) { return t == 112; }
bool IsRenfang(int t) { return t == 108; }
bool IsRenfangOrFloat(int t) { return t == 108 || t == 112; }

}  // namespace

void CFeaPointResult::SumCaseResultsFloat(const CFeaPointResultArray& results, const CArray<double, double>& coff,
                                          const CArray<int, int>& types) {
  SplitSum(*this, results, coff, types, true, IsFloat);
}

void CFeaPointResult::SumCaseResultsRenfang(const CFeaPointResultArray& results, const CArray<double, double>& coff,
                                            const CArray<int, int>& types) {
  SplitSum(*this, results, coff, types, false, IsRenfang);
}

void CFeaPointResult::SumCaseResultsRenfangFloat(const CFeaPointResultArray& results,
                                                 const CArray<double, double>& coff, const CArray<int, int>& types) {
  SplitSum(*this, results, coff, types, false, IsRenfangOrFloat);
}

// ---- plane nodes ----

namespace {
// Kind 0 the case result, kind 1 the own-run result of a combination the model answers so, else the built one.
template <class Node>
CFeaPointResult* ResultOf(const Node& n, const FeaModels& models, int index, int kind) {
  // For case results a negative index throws, while one past the end reads as null, meaning no
  // result.
  if (kind == 0) {
    if (index < 0) AfxThrowInvalidArgException();
    return index < n.m_aCaseResult.GetSize() ? n.m_aCaseResult[index] : nullptr;
  }
  if (kind != 1) return nullptr;
  const CBaseModel* main = models.main;
  // Slab nodes skip this test and go to their built results, since the own-run results are looked
  // up through the main model.
  if (n.m_bFsb == 0 && main != nullptr && main->IsCombActive(index, 1)) {
    const int src = main->GetCombSource(index, 1);
    // A source out of range gives null; there is no falling back to a built result.
    return src >= 0 && src < n.m_aSrcResult.GetSize() ? n.m_aSrcResult[src] : nullptr;
  }
  if (index < 0) AfxThrowInvalidArgException();
  // Null also when the combination was never built or its record was deleted, so callers must test
  // for it.
  return index < n.m_aCombResult.GetSize() ? n.m_aCombResult[index] : nullptr;
}
}  // namespace

CFeaPointResult* CFeaPoint::GetResult(const FeaModels& models, int index, int kind) const {
  return ResultOf(*this, models, index, kind);
}

namespace {

// The node's array owns the records. Building a combination again deletes the old record, so a
// pointer obtained earlier for the same index must not be kept across this call.
template <class Node>
CFeaPointResult* NewCombSlot(Node& node, int index) {
  // Made before the array is touched, so a failed allocation leaves the old result in place.
  auto* r = new CFeaPointResult;
  if (index >= node.m_aCombResult.GetSize()) node.m_aCombResult.SetSize(index + 1);
  delete node.m_aCombResult[index];
  node.m_aCombResult[index] = r;
  return r;
}

// Steps after the case part: stage part unless skipped, slab part of a basic combination with buoyancy
// (floatKf: the combination's IsHasFloatKf, -1 not yet asked).
template <class Node>
void AddStageAndSlab(const Node& node, const CLoadComb& c, CFeaPointResult& r, int skipStage, int floatKf = -1) {
  if (skipStage == 0 && c.arrHjdCoff.GetSize() > 0) {
    // SumCaseResults overwrites its target, so the part is summed in a record of its own and then
    // added; summing straight into r would lose the case part.
    CFeaPointResult part;
    part.SumCaseResults(node.m_aHjdResult, c.arrHjdCoff);
    r.Add(part);
  }
  // A floatKf of 0 or more is the answer found beforehand and saves asking the combination again
  // for every node.
  if (c.arrFsbCoff.GetSize() > 0 && c.nType == 1 && (floatKf >= 0 ? floatKf : c.IsHasFloatKf()) != 0) {
    CFeaPointResult part;
    part.SumCaseResults(node.m_aFsbResult, c.arrFsbCoff);
    r.Add(part);
  }
}

}  // namespace

// The plain build: no split into special and other cases, and the stage part is always added. The
// combination is looked up before the old record is replaced.
void CFeaPoint::MakeCombResult(const FeaModels& models, int index) {
  const CLoadComb& c = CombOfModel(models, m_bFsb, index);
  CFeaPointResult* r = NewCombSlot(*this, index);
  SumComb(ParaOf(models), c, false, 0, *r);
}

void CFeaPoint::MakeCombResultEx(const FeaModels& models, int index, int skipStage) {
  const CLoadComb& c = CombOfModel(models, m_bFsb, index);
  CFeaPointResult* r = NewCombSlot(*this, index);
  SumComb(ParaOf(models), c, true, skipStage, *r);
}

void CFeaPoint::SumComb(const CCalPara* para, const CLoadComb& c, bool split, int skipStage,
                        CFeaPointResult& r) const {
  // Without the split, skipStage is ignored and the stage part goes in.
  SumComb(c, SumTermsOf(para, c, split, m_bFsb), split ? skipStage : 0, r);
}

// The terms come from the parameters, the combination, the split and the slab flag, not from the
// node's results, so one set can serve many nodes that share that flag.
void CFeaPoint::SumComb(const CLoadComb& c, const CombSumTerms& terms, int skipStage, CFeaPointResult& r) const {
  switch (terms.form) {
    case 1: r.SumCaseResultsFloat(m_aCaseResult, c.arrCoff, c.arrLoadType); break;
    case 2: r.SumCaseResultsRenfang(m_aCaseResult, c.arrCoff, c.arrLoadType); break;
    case 3: r.SumCaseResultsRenfangFloat(m_aCaseResult, c.arrCoff, c.arrLoadType); break;
    default: r.SumCaseResults(m_aCaseResult, c.arrCoff); break;
  }
  AddStageAndSlab(*this, c, r, skipStage, terms.floatKf);
}

// Reads a combination without storing it in the node. The answer is either a record the node owns,
// possibly null, or the address of scratch, which must then outlive the use of the pointer and is
// overwritten by the next call.
const CFeaPointResult* CFeaPoint::ReadCombResult(const FeaModels& models, int index, int skipStage, bool plain,
                                                 CFeaPointResult& scratch) const {
  const CLoadComb& c = CombOfModel(models, m_bFsb, index);
  if (m_bFsb == 0 && models.main != nullptr && models.main->IsCombActive(index, 1)) return GetResult(models, index, 1);
  // Cleared first because a sum that stops early leaves values standing from the previous
  // combination.
  scratch = CFeaPointResult();
  SumComb(ParaOf(models), c, !plain, skipStage, scratch);
  return &scratch;
}

const CFeaPointResult* CFeaPoint::ReadCombResult(const FeaModels& models, int index, int skipStage, bool plain,
                                                 CFeaPointResult& scratch, const CombSumTerms& terms) const {
  const CLoadComb& c = CombOfModel(models, m_bFsb, index);
  // A negative ownRun means not yet asked, so the model is asked here. The form of the sum comes
  // from terms, and plain merely forces the stage part in, so terms should be made with the
  // matching split.
  if (m_bFsb == 0 && models.main != nullptr &&
      (terms.ownRun >= 0 ? terms.ownRun != 0 : models.main->IsCombActive(index, 1)))
    return GetResult(models, index, 1);
  scratch = CFeaPointResult();
  SumComb(c, terms, plain ? 0 : skipStage, scratch);
  return &scratch;
}

void CFeaPoint::DeleteCombResult(int index) {
  if (index < 0 || index >= m_aCombResult.GetSize()) return;
  delete m_aCombResult[index];
  // The slot is emptied, not removed, so the other combinations keep their indexes and a later
  // read finds null.
  m_aCombResult[index] = nullptr;
}

CFeaPointResult* CFeaPoint::GetSlabResult(int index) const {
  if (index < 0) AfxThrowInvalidArgException();
  return index < m_aFsbResult.GetSize() ? m_aFsbResult[index] : nullptr;
}

namespace {

// Value k of the stage and slab part of a load type, each taken value clipped to ±99999.
template <class Node>
double StagePart(const Node& node, int type, int k, int withSlab) {
  if (node.m_aHjdResult.IsEmpty() && node.m_aFsbResult.IsEmpty()) return 0.0;
  const int stage = StageIndexOfType(type);
  // An index of -1 makes the lookup below return 0, which is how the slab part is left out.
  const int slab = withSlab != 0 ? SlabIndexOfType(type) : -1;
  auto at = [k](const CFeaPointResultArray& a, int i) {
    if (i < 0 || i >= a.GetSize() || a[i] == nullptr) return 0.0;
    // Clipping comes before the addition: a stage value of 150000 and a slab value of 20 give
    // 99999 + 20 = 100019, so the total may pass the limit.
    return std::clamp(a[i]->dValue[k], -99999.0, 99999.0);
  };
  return at(node.m_aHjdResult, stage) + at(node.m_aFsbResult, slab);
}

}  // namespace

void CFeaPoint::GetStagePartDisp(int type, double& disp, int withSlab) const { disp = StagePart(*this, type, 3, withSlab); }

// Moments sit in slots 4 and 5 and shears in 7 and 8; slot 6 is not read by these getters.
void CFeaPoint::GetStagePartMoment(int type, double& mx, double& my, int withSlab) const {
  mx = StagePart(*this, type, 4, withSlab);
  my = StagePart(*this, type, 5, withSlab);
}

void CFeaPoint::GetStagePartShear(int type, double& qx, double& qy, int withSlab) const {
  qx = StagePart(*this, type, 7, withSlab);
  qy = StagePart(*this, type, 8, withSlab);
}

// The slots run fz, fx, fy, so the vertical value comes first.
void CFeaPoint::GetStagePartSpring(int type, double& fz, double& fx, double& fy, int withSlab) const {
  fz = StagePart(*this, type, 0, withSlab);
  fx = StagePart(*this, type, 1, withSlab);
  fy = StagePart(*this, type, 2, withSlab);
}

// ---- 3-D nodes ----

CFeaPointResult* CFeaPoint3D::GetResult(const FeaModels& models, int index, int kind) const {
  return ResultOf(*this, models, index, kind);
}

void CFeaPoint3D::MakeCombResultEx(const FeaModels& models, int index, int skipStage) {
  const CLoadComb& c = CombOfModel(models, m_bFsb, index);
  CFeaPointResult* r = NewCombSlot(*this, index);
  // The first match wins: a combination that has both float and civil defence takes the float
  // split here, as this function has no branch for the joint form. Slab nodes never take the float
  // split.
  if (c.nType == 1 && c.IsHasFloatKf() != 0 && m_bFsb == 0)
    r->SumCaseResultsFloat(m_aCaseResult, c.arrCoff, c.arrLoadType);
  else if (c.nType == 1 && c.IsHasRenfang() != 0 && IsRfdbOn(ParaOf(models)))
    r->SumCaseResultsRenfang(m_aCaseResult, c.arrCoff, c.arrLoadType);
  else
    r->SumCaseResults(m_aCaseResult, c.arrCoff);  // also with civil defence while the split is off
  // No floatKf is passed, so the combination is asked again for the slab part.
  AddStageAndSlab(*this, c, *r, skipStage);
}

void CFeaPoint3D::DeleteCombResult(int index) {
  if (index < 0 || index >= m_aCombResult.GetSize()) return;
  delete m_aCombResult[index];
  m_aCombResult[index] = nullptr;
}

CFeaPointResult* CFeaPoint3D::GetSlabResult(int index) const {
  if (index < 0) AfxThrowInvalidArgException();
  return index < m_aFsbResult.GetSize() ? m_aFsbResult[index] : nullptr;
}

void CFeaPoint3D::GetStagePartDisp(int type, double& disp, int withSlab) const {
  disp = StagePart(*this, type, 3, withSlab);
}
