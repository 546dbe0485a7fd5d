// Current-model forms of the plate designs and look-ups that take their model by argument: they pass the
// current model and the run's combination lists, for the callers above members that hold no model of
// their own. Without a current model they give what the design gives without parameters.
#include "fea/CFeaPlate.h"
#include "fea/FeaPlateInternal.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

int FeaPlateCodeEdition() { return g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : 0; }

// current-model form for callers above members
double CFeaPlate::GetMinSteelRatio() const { return g_pCurModel != nullptr ? GetMinSteelRatio(*g_pCurModel) : 0.0; }

// current-model form for callers above members
int CFeaPlate::GetConcreteGrade() const { return g_pCurModel != nullptr ? GetConcreteGrade(*g_pCurModel) : 0; }

// current-model form for callers above members
double CFeaPlate::GetConcreteStrength() const {
  return g_pCurModel != nullptr ? GetConcreteStrength(*g_pCurModel) : 0.0;
}

// current-model form for callers above members
int CFeaPlate::GetRebarGrade() const { return g_pCurModel != nullptr ? GetRebarGrade(*g_pCurModel) : 0; }

// current-model form for callers above members
float CFeaPlate::GetCoverToBar(int face) const {
  return g_pCurModel != nullptr ? GetCoverToBar(*g_pCurModel, face) : 10.0f;
}

// current-model form for callers above members
void CFeaPlate::DeductPierHeight(float& h) const {
  if (g_pCurModel != nullptr) DeductPierHeight(*g_pCurModel, h);
}

// current-model form for callers above members
void CFeaPlate::CalcuReinforce(int face, int withMin) {
  m_dShow[0] = m_dShow[1] = 0.0;
  if (g_pCurModel != nullptr) CalcuReinforce(*g_pCurModel, g_CombKindLists, face, withMin);
}

// current-model form for callers above members
void CFeaPlate::CalcuReinforce_ACI(int face, int withMin) {
  m_dShow[0] = m_dShow[1] = 0.0;
  if (g_pCurModel != nullptr) CalcuReinforce_ACI(*g_pCurModel, g_CombKindLists, face, withMin);
}

// current-model form for callers above members
void CFeaPlate::CalcuReinforce_EC2(int face, int withMin, void* book, CSlabSect* sect) {
  m_dShow[0] = m_dShow[1] = 0.0;
  if (g_pCurModel != nullptr) CalcuReinforce_EC2(*g_pCurModel, g_CombKindLists, face, withMin, book, sect);
}

// current-model form for callers above members
void CFeaPlate::CalcuReinforceOfBase(int face, int comb) {
  m_dShow[0] = 0.0;
  if (g_pCurModel != nullptr) CalcuReinforceOfBase(*g_pCurModel, g_CombKindLists, face, comb);
}

// current-model form for callers above members
void CFeaPlate::CalcuReinforceOfBase_ACI(int face, int comb) {
  m_dShow[0] = 0.0;
  if (g_pCurModel != nullptr) CalcuReinforceOfBase_ACI(*g_pCurModel, g_CombKindLists, face, comb);
}

// current-model form for callers above members
void CFeaPlate::CalcuReinforceOfBase_EC2(int face, int comb) {
  m_dShow[0] = 0.0;
  if (g_pCurModel != nullptr) CalcuReinforceOfBase_EC2(*g_pCurModel, g_CombKindLists, face, comb);
}
