// Combinations of an element's model by index and what its sums ask of their terms.
#include "fea/ResultTerms.h"

#include <cmath>

#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

const CLoadComb& CombOfModel(const CBaseModel& model, int index) {
  return CombOfModel(&model.m_aLoadComb, nullptr, 0, index);
}

const CLoadComb& CombOfModel(const CLoadCombArray* modelCombs, const CLoadCombArray* slabCombs, int fsb, int index) {
  const CLoadCombArray* combs = fsb != 0 && slabCombs != nullptr ? slabCombs : modelCombs;
  if (combs == nullptr) AfxThrowInvalidArgException();
  const CLoadComb* c = combs->GetAt(index);
  if (c == nullptr) AfxThrowInvalidArgException();
  return *c;
}

const CLoadComb& CombOfModel(const FeaModels& models, int fsb, int index) {
  return CombOfModel(models.main != nullptr ? &models.main->m_aLoadComb : nullptr,
                     models.fsb != nullptr ? &models.fsb->m_aLoadComb : nullptr, fsb, index);
}

const CCalPara* ParaOf(const FeaModels& models) { return models.main != nullptr ? models.main->m_pCalPara : nullptr; }

bool IsRfdbOn(const CCalPara* p) { return p != nullptr && p->rfdb == 0; }

bool IsRenfangSplitOn(const CCalPara* p) { return IsRfdbOn(p) && p->nRfLoadType == 1; }

bool IsRenfangSplitOn(const CBaseModel& model) { return IsRenfangSplitOn(model.m_pCalPara); }

int CaseSumForm(const CBaseModel& model, const CLoadComb& c, int fsb, int floatKf) {
  return CaseSumForm(model.m_pCalPara, c, fsb, floatKf);
}

int CaseSumForm(const CCalPara* p, const CLoadComb& c, int fsb, int floatKf) {
  if (c.nType != 1 || fsb != 0) return 0;
  const bool rf = c.IsHasRenfang() != 0 && IsRenfangSplitOn(p);
  if ((floatKf >= 0 ? floatKf : c.IsHasFloatKf()) != 0) return rf ? 3 : 1;
  return rf ? 2 : 0;
}

CombSumTerms SumTermsOf(const CCalPara* p, const CLoadComb& c, bool split, int fsb) {
  // A basic combination is asked for its buoyancy term once, for the case part and the slab part.
  CombSumTerms t;
  t.floatKf = c.nType == 1 && (c.arrFsbCoff.GetSize() > 0 || (split && fsb == 0)) ? c.IsHasFloatKf() : -1;
  t.form = split ? CaseSumForm(p, c, fsb, t.floatKf) : 0;
  return t;
}

CombSumTerms SumTermsOf(const CBaseModel& model, const CLoadComb& c, bool split, int fsb) {
  return SumTermsOf(model.m_pCalPara, c, split, fsb);
}

int StageIndexOfType(int type) {
  switch (type) {
    case 101: return 0;
    case 109: return 1;
    case 113: return 2;
    case 114: return 3;
    default: return -1;
  }
}

int SlabIndexOfType(int type) {
  switch (type) {
    case 101:
    case 109:
    case 113:
    case 114: return 0;
    case 102:
    case 110: return 1;
    case 111: return 2;
    case 112: return 3;
    case 108: return 4;
    default: return -1;
  }
}

double CombineByMagnitude(double a, double b) {
  if (std::fabs(a) < 0.001 || std::fabs(b) < 0.001 || a * b <= 0.0) return a + b;
  return std::fabs(a) >= std::fabs(b) ? a : b;
}
