#pragma once
// A model's parameters and the concrete of its edition, read from the model given.
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "common/ReportText.h"

#include <string>

/// Parameters of a model, or the defaults when it has no parameter block.
inline const CCalPara& CalParaOf(const CBaseModel& model) {
  static const CCalPara defaults;
  return model.m_pCalPara != nullptr ? *model.m_pCalPara : defaults;
}

/// Concrete of a material kind as a design of the model's code edition takes it (fck or fc' with its
/// decimals under Eurocode 2 and ACI 318M-14, the grade under the Chinese codes).
inline double ConcreteOfEdition(const CBaseModel& model, int kind) {
  return CalParaOf(model).ConcreteOfEdition(kind, model.m_nCodeType);
}

/// The concrete of a material kind as the model's drawings and books name it.
inline std::string ConcreteGradeText(const CBaseModel& model, int kind) {
  return "C" + ReportNumberAsTyped(CalParaOf(model).ConcreteOfEdition(kind, model.m_nCodeType), 0);
}
