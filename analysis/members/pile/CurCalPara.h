#pragma once
#include "io/CCalPara.h"
#include "model/CBaseModel.h"

/// Parameters of the current model, or the defaults when there is no model or no parameter block.
inline const CCalPara& CurCalPara() {
  static const CCalPara defaults;
  return g_pCurModel != nullptr && g_pCurModel->m_pCalPara != nullptr ? *g_pCurModel->m_pCalPara : defaults;
}
