// Beam element result records, combination results, stage and slab parts and envelopes.
#include <algorithm>
#include <cmath>
#include <new>

#include "classlib/CArchive.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "fea/FeaBeamInternal.h"
#include "fea/ResultTerms.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"

// Returns a new record owned by the caller, or null when memory is short.
CFeaBeamResult* CFeaBeamResult::clone() const { return new (std::nothrow) CFeaBeamResult(*this); }

// Values go station by station with the three groups interleaved, 27 in total. Reading and writing
// must keep this same order, or stored files load into the wrong places.
void CFeaBeamResult::Serialize(CArchive& ar) {
  for (int j = 0; j < 9; ++j) {
    if (ar.IsStoring())
      ar << dValue[0][j] << dValue[1][j] << dValue[2][j];
    else
      ar >> dValue[0][j] >> dValue[1][j] >> dValue[2][j];
  }
}

void CFeaBeamResult::Add(const CFeaBeamResult& other) {
  for (int g = 0; g < 3; ++g)
    for (int j = 0; j < 9; ++j) dValue[g][j] += other.dValue[g][j];
}

// Discards the former contents first, so the sum does not build on an earlier one. Null results
// are skipped and count as no contribution.
void CFeaBeamResult::SumCaseResults(const CFeaBeamResultArray& results, const CArray<double, double>& coff) {
  *this = CFeaBeamResult();
  const INT_PTR n = results.GetSize();
  // With fewer factors than results no sum is formed and the record stays freshly reset; surplus
  // factors are ignored.
  if (coff.GetSize() < n) return;
  for (INT_PTR i = 0; i < n; ++i) {
    if (results[i] == nullptr) continue;
    for (int g = 0; g < 3; ++g)
      for (int j = 0; j < 9; ++j) dValue[g][j] += coff[i] * results[i]->dValue[g][j];
  }
}

namespace {

// Same-sign merge: both beyond 0.001 with one sign → the larger magnitude (O on a tie), else S + O.
double MergeSameSign(double s, double o) {
  // Examples: 5 and 3 give 5, -5 and -3 give -5, 5 and -3 give 2. Near zero the plain sum is used,
  // so a tiny value does not switch the rule.
  if (std::fabs(s) < 0.001 || std::fabs(o) < 0.001 || s * o <= 0.0) return s + o;
  if (s > 0.0) return s > o ? s : o;
  return s < o ? s : o;
}

void BeamSplitSum(CFeaBeamResult& r, const CFeaBeamResultArray& results, const CArray<double, double>& coff,
                  const CArray<int, int>& types, bool (*special)(int)) {
  // s gathers the terms whose load type the predicate picks, o the rest; they meet only in the
  // merge at the end.
  double s[3][9] = {}, o[3][9] = {};
  // The count comes from coff, so results and types must be at least as long.
  for (INT_PTR i = 0; i < coff.GetSize(); ++i) {
    const double c = coff[i];
    if (std::fabs(c) < 1e-6) continue;
    const CFeaBeamResult* term = results.GetAt(i);
    const int type = types.GetAt(i);
    if (term == nullptr) continue;
    auto& into = special(type) ? s : o;
    for (int g = 0; g < 3; ++g)
      for (int j = 0; j < 9; ++j) into[g][j] += c * term->dValue[g][j];
  }
  // The merge decides value by value, so one station may keep the larger part while the next adds
  // both.
  for (int g = 0; g < 3; ++g)
    for (int j = 0; j < 9; ++j) r.dValue[g][j] = MergeSameSign(s[g][j], o[g][j]);
}

bool IsFloatType(int t) { return t == 112; }
bool IsRenfangType(int t) { return t == 108 || t == 507; }
bool IsRenfangOrFloatType(int t) { return t == 108 || t == 507 || t == 112; }

}  // namespace

void CFeaBeamResult::SumCaseResultsFloat(const CFeaBeamResultArray& results, const CArray<double, double>& coff,
                                         const CArray<int, int>& types) {
  BeamSplitSum(*this, results, coff, types, IsFloatType);
}

void CFeaBeamResult::SumCaseResultsRenfang(const CFeaBeamResultArray& results, const CArray<double, double>& coff,
                                           const CArray<int, int>& types) {
  BeamSplitSum(*this, results, coff, types, IsRenfangType);
}

void CFeaBeamResult::SumCaseResultsRenfangFloat(const CFeaBeamResultArray& results,
                                                const CArray<double, double>& coff, const CArray<int, int>& types) {
  BeamSplitSum(*this, results, coff, types, IsRenfangOrFloatType);
}

void CFeaBeamResult::GetSoilRStat(double& maxP, double& minP, double& mean) const {
  const double* p = dValue[0];
  maxP = *std::max_element(p, p + 9);
  minP = *std::min_element(p, p + 9);
  // Mean over eight equal intervals, with the two end stations at half weight: values 0 to 8 give
  // (0 + 8) / 2 + 28 = 32, divided by 8 = 4.
  mean = ((p[0] + p[8]) / 2.0 + p[1] + p[2] + p[3] + p[4] + p[5] + p[6] + p[7]) / 8.0;
}

// Kind 0 reads a load case and kind 1 a combination; other kinds give null. The beam keeps
// ownership, and a combination pointer goes stale once that result is rebuilt or deleted.
CFeaBeamResult* CFeaBeam::GetResult(const FeaModels& models, int index, int kind) const {
  if (kind == 0) return m_aCaseResult.GetAt(index);
  if (kind != 1) return nullptr;
  const CBaseModel* main = models.main;
  // For an active combination the index is translated to a source number and read from
  // m_aSrcResult. Slab beams skip this and use their own combination list.
  if (m_bFsb == 0 && main != nullptr && main->IsCombActive(index, 1)) {
    const int src = main->GetCombSource(index, 1);
    return src >= 0 && src < m_aSrcResult.GetSize() ? m_aSrcResult[src] : nullptr;
  }
  // A negative index throws, while one past the end just means "not made yet" and gives null.
  if (index < 0) AfxThrowInvalidArgException();
  return index < m_aCombResult.GetSize() ? m_aCombResult[index] : nullptr;
}

// Builds the combination in up to three parts: the load cases by the form chosen for it, then the
// stage results, then the slab results. Later parts are added plainly, outside the same-sign
// merge.
void CFeaBeam::MakeCombResult(const FeaModels& models, int index) {
  const CLoadComb& c = CombOfModel(models, m_bFsb, index);
  const CCalPara* para = ParaOf(models);
  auto* r = new CFeaBeamResult;
  if (index >= m_aCombResult.GetSize()) m_aCombResult.SetSize(index + 1);
  // Frees the previous record at this index, so a combination can be made again without leaking.
  delete m_aCombResult[index];
  m_aCombResult[index] = r;

  switch (CaseSumForm(para, c, m_bFsb, -1)) {
    case 1: r->SumCaseResultsFloat(m_aCaseResult, c.arrCoff, c.arrLoadType); break;
    case 2: r->SumCaseResultsRenfang(m_aCaseResult, c.arrCoff, c.arrLoadType); break;
    case 3: r->SumCaseResultsRenfangFloat(m_aCaseResult, c.arrCoff, c.arrLoadType); break;
    default: r->SumCaseResults(m_aCaseResult, c.arrCoff); break;
  }
  if (c.arrHjdCoff.GetSize() > 0) {
    CFeaBeamResult part;
    part.SumCaseResults(m_aHjdResult, c.arrHjdCoff);
    r->Add(part);
  }
  if (c.arrFsbCoff.GetSize() > 0) {
    const int water = para != nullptr ? para->nWaterLoad : 0;
    // A setting of 1 adds the slab part in any case, 0 leaves it to the combination's own test,
    // and other values leave it out. Missing parameters count as 0.
    if (water == 1 || (water == 0 && c.IsHasFloatKf() != 0)) {
      CFeaBeamResult part;
      part.SumCaseResults(m_aFsbResult, c.arrFsbCoff);
      r->Add(part);
    }
  }
}

void CFeaBeam::DeleteCombResult(int index) {
  if (index < 0 || index >= m_aCombResult.GetSize()) return;
  delete m_aCombResult[index];
  // The slot is nulled, not removed, so the numbers of the other combinations stay valid and a
  // second delete does nothing.
  m_aCombResult[index] = nullptr;
}

CFeaBeamResult* CFeaBeam::GetSlabResult(int index) const {
  if (index < 0) AfxThrowInvalidArgException();
  return index < m_aFsbResult.GetSize() ? m_aFsbResult[index] : nullptr;
}

namespace {

// GetLoadCaseForce over the case list of the beam's model (null without one).
int LoadCaseForce(const CFeaBeam& b, const CResultArray* cases, int caseIndex, CFeaBeamResult* result, int replace,
                  int withSlab) {
  // Returns 0 and leaves the caller's record alone when the beam has neither stage nor slab
  // results.
  if (b.m_aHjdResult.IsEmpty() && b.m_aFsbResult.IsEmpty()) return 0;
  const CResult* c = cases != nullptr ? cases->GetAt(caseIndex) : nullptr;
  const int type = c != nullptr ? c->nType : -1;
  CFeaBeamResult part;
  const int stage = StageIndexOfType(type);
  // A type without a stage, or a stage without a record, adds nothing, yet the function still
  // returns 1; with replace set the caller then receives an empty part.
  if (stage >= 0 && stage < b.m_aHjdResult.GetSize() && b.m_aHjdResult[stage] != nullptr)
    part.Add(*b.m_aHjdResult[stage]);
  const int slab = withSlab != 0 ? SlabIndexOfType(type) : -1;
  if (slab >= 0 && slab < b.m_aFsbResult.GetSize() && b.m_aFsbResult[slab] != nullptr) part.Add(*b.m_aFsbResult[slab]);
  if (result != nullptr) {
    if (replace != 0)
      *result = part;
    else
      result->Add(part);
  }
  return 1;
}

}  // namespace

int CFeaBeam::GetLoadCaseForce(const FeaModels& models, int caseIndex, CFeaBeamResult* result, int replace,
                               int withSlab) const {
  // Slab beams read the slab model's cases and fall back to the main model's when there is no slab
  // model. The list must be the right one, since caseIndex is a position in it.
  const CResultArray* cases = nullptr;
  if (m_bFsb != 0 && models.fsb != nullptr)
    cases = &models.fsb->m_aCaseResult;
  else if (models.main != nullptr)
    cases = &models.main->m_aCaseResult;
  return LoadCaseForce(*this, cases, caseIndex, result, replace, withSlab);
}

int CFeaBeam::GetLoadCaseForce(const CBaseModel& model, const CFsbModel* fsb, int caseIndex, CFeaBeamResult* result,
                               int replace, int withSlab) const {
  const CResultArray* cases = m_bFsb != 0 && fsb != nullptr ? &fsb->m_aCaseResult : &model.m_aCaseResult;
  return LoadCaseForce(*this, cases, caseIndex, result, replace, withSlab);
}

namespace {
// Values start from 0 rather than from the first combination, so a minimum never ends above 0 and
// a maximum never below. Moments 5 and 8 leave a minimum of 0, still labelled with the first
// combination.
template <class Better>
void Envelope(const FeaModels& models, CFeaBeam& e, double value[9], int combOut[9], const int* combs, int count,
              int group, Better better) {
  for (int j = 0; j < 9; ++j) {
    value[j] = 0.0;
    combOut[j] = count > 0 ? combs[0] : 0;
  }
  for (int i = 0; i < count; ++i) {
    const int c = combs[i];
    WithBeamComb(models, e, c, [&](const CFeaBeamResult* r) {
      if (r == nullptr) return;
      for (int j = 0; j < 9; ++j) {
        double v = r->dValue[group][j];
        // Both predicates passed in are strict, so on equal values the earlier combination keeps
        // its label.
        if (better(v, value[j])) {
          value[j] = v;
          combOut[j] = c;
        }
      }
    });
  }
}
}  // namespace

double CFeaBeam::GetAvgCombSoilR(const FeaModels& models, int comb) {
  if (m_bSoil == 0) return 0.0;
  double mean = 0.0;
  WithBeamComb(models, *this, comb, [&](const CFeaBeamResult* r) {
    double hi = 0.0, lo = 0.0;
    // A missing result leaves mean at 0, the same answer as for a beam that is not on soil.
    if (r != nullptr) r->GetSoilRStat(hi, lo, mean);
  });
  return mean;
}

void CFeaBeam::GetMinMomentEnvelope(const FeaModels& models, double value[9], int comb[9], const int* combs,
                                    int count) {
  Envelope(models, *this, value, comb, combs, count, 1, [](double v, double cur) { return v < cur; });
}

void CFeaBeam::GetMaxMomentEnvelope(const FeaModels& models, double value[9], int comb[9], const int* combs,
                                    int count) {
  Envelope(models, *this, value, comb, combs, count, 1, [](double v, double cur) { return v > cur; });
}

void CFeaBeam::GetMaxShearEnvelope(const FeaModels& models, double value[9], int comb[9], const int* combs, int count) {
  // The envelope keeps magnitudes, so later comparisons stay against the largest so far.
  for (int j = 0; j < 9; ++j) {
    value[j] = 0.0;
    comb[j] = count > 0 ? combs[0] : 0;
  }
  for (int i = 0; i < count; ++i) {
    const int c = combs[i];
    WithBeamComb(models, *this, c, [&](const CFeaBeamResult* r) {
      if (r == nullptr) return;
      // The comma joins both assignments under the one test. Shears 3 and then -7 leave 7 with the
      // second combination's number, and a later 7 does not replace it.
      for (int j = 0; j < 9; ++j)
        if (std::fabs(r->dValue[2][j]) > value[j]) value[j] = std::fabs(r->dValue[2][j]), comb[j] = c;
    });
  }
}
