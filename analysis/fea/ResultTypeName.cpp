// Name of a result: its load case, or the formula of its combination in the current or the waterproof-slab model.
#include "fea/CFsbModel.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"

CString& CResult::GetTypeName(CString& text, int bEnglish, int bFsb) const {
  text.Empty();
  if (nSet == 0) {
    text = GetLoadCaseName(nType, nNumber, nSource, bEnglish);
  } else if (nSet == 1) {
    const CLoadCombArray* combs = nullptr;
    if (bFsb != 0) {
      if (g_pFsbModel != nullptr) combs = &g_pFsbModel->m_aLoadComb;
    } else if (g_pCurModel != nullptr) {
      combs = &g_pCurModel->m_aLoadComb;
    }
    if (combs != nullptr && nNumber >= 0 && nNumber < combs->GetSize() && combs->GetAt(nNumber) != nullptr)
      combs->GetAt(nNumber)->GetFormulaText(text, bFsb);
  }
  return text;
}

CString CResult::GetNameCN(int bFsb) const {
  if (QGetLanguageCode() != 1) return strName;
  if (nSet == 0)
    return strName == GetLoadCaseName(nType, nNumber, nSource, 1) ? GetLoadCaseName(nType, nNumber, nSource, 0)
                                                                  : strName;
  const CLoadCombArray* combs = bFsb != 0 ? (g_pFsbModel != nullptr ? &g_pFsbModel->m_aLoadComb : nullptr)
                                          : (g_pCurModel != nullptr ? &g_pCurModel->m_aLoadComb : nullptr);
  CString text;
  if (nSet == 1 && combs != nullptr && nNumber >= 0 && nNumber < combs->GetSize() && combs->GetAt(nNumber) != nullptr)
    combs->GetAt(nNumber)->GetFormulaTextCN(text, bFsb);
  return text;
}
