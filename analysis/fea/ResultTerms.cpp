// Combinations of an element's model by index and what its sums ask of their terms.
#include "fea/ResultTerms.h"

#include <cmath>

#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

const CLoadComb& CombOfModel(int fsb, int index) {
  const CLoadCombArray* combs = nullptr;
  if (fsb != 0 && g_pFsbModel != nullptr)
    combs = &g_pFsbModel->m_aLoadComb;
  else if (g_pCurModel != nullptr)
    combs = &g_pCurModel->m_aLoadComb;
  if (combs == nullptr) AfxThrowInvalidArgException();
  const CLoadComb* c = combs->GetAt(index);
  if (c == nullptr) AfxThrowInvalidArgException();
  return *c;
}

namespace {

bool RfdbOn(const CCalPara* p) { return p != nullptr && p->rfdb == 0; }

bool RenfangSplitOn(const CCalPara* p) { return RfdbOn(p) && p->nRfLoadType == 1; }

const CCalPara* CurParaPtr() { return g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr; }

int SumForm(const CCalPara* p, const CLoadComb& c, int fsb, int floatKf) {
  if (c.nType != 1 || fsb != 0) return 0;
  const bool rf = c.IsHasRenfang() != 0 && RenfangSplitOn(p);
  if ((floatKf >= 0 ? floatKf : c.IsHasFloatKf()) != 0) return rf ? 3 : 1;
  return rf ? 2 : 0;
}

CombSumTerms TermsOf(const CCalPara* p, const CLoadComb& c, bool split, int fsb) {
  // A basic combination is asked for its buoyancy term once, for the case part and the slab part.
  CombSumTerms t;
  t.floatKf = c.nType == 1 && (c.arrFsbCoff.GetSize() > 0 || (split && fsb == 0)) ? c.IsHasFloatKf() : -1;
  t.form = split ? SumForm(p, c, fsb, t.floatKf) : 0;
  return t;
}

}  // namespace

bool IsRfdbOn() { return RfdbOn(CurParaPtr()); }

bool IsRenfangSplitOn() { return RenfangSplitOn(CurParaPtr()); }

int CaseSumForm(const CLoadComb& c, int fsb, int floatKf) { return SumForm(CurParaPtr(), c, fsb, floatKf); }

CombSumTerms SumTermsOf(const CLoadComb& c, bool split, int fsb) { return TermsOf(CurParaPtr(), c, split, fsb); }

CombSumTerms SumTermsOf(const CBaseModel& model, const CLoadComb& c, bool split, int fsb) {
  return TermsOf(model.m_pCalPara, c, split, fsb);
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
