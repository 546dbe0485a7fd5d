// Shared look-ups of the element combination results.
#include "fea/ResultTerms.h"

#include <cmath>

#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

const CLoadComb& CombOfModel(const CBaseModel& model, int index) {
  const CLoadComb* c = model.m_aLoadComb.GetAt(index);
  if (c == nullptr) AfxThrowInvalidArgException();
  return *c;
}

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

bool IsRfdbOn() {
  const CCalPara* p = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr;
  return p != nullptr && p->rfdb == 0;
}

bool IsRenfangSplitOn(const CBaseModel& model) {
  const CCalPara* p = model.m_pCalPara;
  return p != nullptr && p->rfdb == 0 && p->nRfLoadType == 1;
}

bool IsRenfangSplitOn() {
  const CCalPara* p = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr;
  return IsRfdbOn() && p->nRfLoadType == 1;
}

int CaseSumForm(const CBaseModel& model, const CLoadComb& c, int fsb, int floatKf) {
  if (c.nType != 1 || fsb != 0) return 0;
  const bool rf = c.IsHasRenfang() != 0 && IsRenfangSplitOn(model);
  if ((floatKf >= 0 ? floatKf : c.IsHasFloatKf()) != 0) return rf ? 3 : 1;
  return rf ? 2 : 0;
}

int CaseSumForm(const CLoadComb& c, int fsb, int floatKf) {
  if (c.nType != 1 || fsb != 0) return 0;
  const bool rf = c.IsHasRenfang() != 0 && IsRenfangSplitOn();
  if ((floatKf >= 0 ? floatKf : c.IsHasFloatKf()) != 0) return rf ? 3 : 1;
  return rf ? 2 : 0;
}

CombSumTerms SumTermsOf(const CLoadComb& c, bool split, int fsb) {
  // A basic combination is asked for its buoyancy term once, for the case part and the slab part.
  CombSumTerms t;
  t.floatKf = c.nType == 1 && (c.arrFsbCoff.GetSize() > 0 || (split && fsb == 0)) ? c.IsHasFloatKf() : -1;
  t.form = split ? CaseSumForm(c, fsb, t.floatKf) : 0;
  return t;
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
