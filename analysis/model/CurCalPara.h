#pragma once
// Parameters of the current model (the forms that take the model are in model/ModelParams.h).
#include "model/ModelParams.h"

#include <string>

/// Parameters of the current model, or the defaults when there is no model or no parameter block.
inline const CCalPara& CurCalPara() {
  static const CCalPara defaults;
  return g_pCurModel != nullptr ? CalParaOf(*g_pCurModel) : defaults;
}

/// Parameters of the current model; null when there is no model or no parameter block.
inline const CCalPara* CurCalParaPtr() { return g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr; }

/// Parameters of the current model, else of the main model; null when neither has a parameter block.
inline const CCalPara* CurOrMainCalParaPtr() {
  const CBaseModel* model = g_pCurModel != nullptr ? g_pCurModel : g_pMainModel;
  return model != nullptr ? model->m_pCalPara : nullptr;
}

/// Concrete of a material kind as a design of the current model's code edition takes it (fck or fc'
/// with its decimals under Eurocode 2 and ACI 318M-14, the grade under the Chinese codes).
inline double CurConcreteOfEdition(int kind) {
  return CurCalPara().ConcreteOfEdition(kind, g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : 0);
}

/// The concrete of a material kind as drawings and books name it: "C30", or under Eurocode 2 and
/// ACI 318M-14 the strength with the decimals it was typed with ("C20.7").
inline std::string ConcreteGradeText(const CCalPara& p, int kind) {
  return "C" + ReportNumberAsTyped(p.ConcreteOfEdition(kind, g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : 0), 0);
}
