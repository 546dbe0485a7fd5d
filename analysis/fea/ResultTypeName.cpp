// Name of a result: its load case, or the formula of its combination among the combinations of its model.
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"

CString& CResult::GetTypeName(const CLoadCombArray* combs, CString& text, int bEnglish, int bFsb) const {
  text.Empty();
  if (nSet == 0) {
    text = GetLoadCaseName(nType, nNumber, nSource, bEnglish);
  } else if (nSet == 1) {
    if (combs != nullptr && nNumber >= 0 && nNumber < combs->GetSize() && combs->GetAt(nNumber) != nullptr)
      combs->GetAt(nNumber)->GetFormulaText(text, bFsb);
  }
  return text;
}

CString CResult::GetNameCN(const CLoadCombArray* combs, int bFsb) const {
  if (QGetLanguageCode() != 1) return strName;
  if (nSet == 0)
    return strName == GetLoadCaseName(nType, nNumber, nSource, 1) ? GetLoadCaseName(nType, nNumber, nSource, 0)
                                                                  : strName;
  CString text;
  if (nSet == 1 && combs != nullptr && nNumber >= 0 && nNumber < combs->GetSize() && combs->GetAt(nNumber) != nullptr)
    combs->GetAt(nNumber)->GetFormulaTextCN(text, bFsb);
  return text;
}
