/*
 * Copies and archives one member kind's material and derives its concrete values from a grade.
 */
#include "model/CMaterial.h"

#include <new>

#include "classlib/CArchive.h"
#include "codes/MaterialStrength.h"
#include "common/ComFunc.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"

CMaterial::~CMaterial() = default;

CMaterial* CMaterial::clone() const { return new (std::nothrow) CMaterial(*this); }

void CMaterial::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nID << m_nKind << E << Miu << Weight << Mass << Heat;
  else
    ar >> m_nID >> m_nKind >> E >> Miu >> Weight >> Mass >> Heat;
}

void CMaterial::SetE_Miu(int grade) {
  // The table works in Pa: grade 30 goes in as 30e6, and 1e-6 brings E back to N/mm².
  E = TableConcrete::FindEc(grade * 1e6) * 1e-6;
  Miu = 0.2;
}

int CMaterial::BetonLevelIndexOfKind(int kind) {
  static constexpr int kIndex[8] = {4, 1, 3, 6, 7, 0, 2, 5};
  // An out-of-range kind shares index 4 with kind 0.
  return kind >= 0 && kind < 8 ? kIndex[kind] : 4;
}

float CMaterial::GetFc() const {
  const CCalPara* para = g_pCurModel ? g_pCurModel->m_pCalPara : nullptr;
  if (!para) return 0.0f;
  // From N/mm² to kN/m²: 14.3 becomes 14300.
  return GetConcreteFc(para->nBetonLevel[BetonLevelIndexOfKind(m_nKind)]) * 1000.0f;
}
