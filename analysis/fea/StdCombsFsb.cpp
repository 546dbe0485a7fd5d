// The combinations' importance factor and the civil-defence test over both models.
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {
constexpr int kRenfangChoice = 0x10;  // load-selection bit of the civil-defence cases

bool AnyRenfang(const CLoadCombArray& combs) {
  for (INT_PTR i = 0; i < combs.GetSize(); ++i)
    if (combs[i] != nullptr && combs[i]->IsHasRenfang() != 0) return true;
  return false;
}
// "Safety" of the model's parameters for a basic combination of the list without earthquake and
// civil-defence terms.
double ImportanceOf(const CBaseModel& model, const CLoadCombArray& combs, int comb) {
  if (comb < 0 || comb >= combs.GetSize()) return 1.0;
  const CLoadComb* c = combs.GetAt(comb);
  if (c == nullptr || c->nType != 1 || c->IsHasQuake() != 0 || c->IsHasRenfang() != 0) return 1.0;
  return model.m_pCalPara != nullptr ? static_cast<double>(model.m_pCalPara->Safety) : 1.0;
}
}  // namespace

double GetCombImportanceFactor(int comb, int fsb) {
  if (g_pCurModel == nullptr) return 1.0;
  if (fsb == 0) return GetCombImportanceFactor(*g_pCurModel, comb);
  if (g_pFsbModel == nullptr) return 1.0;
  return ImportanceOf(*g_pCurModel, g_pFsbModel->m_aLoadComb, comb);
}

double GetCombImportanceFactor(const CBaseModel& model, int comb) { return ImportanceOf(model, model.m_aLoadComb, comb); }

bool HasRenfangComb() {
  if (g_pCurModel == nullptr) return false;
  if (AnyRenfang(g_pCurModel->m_aLoadComb)) return true;
  const int choice = g_pCurModel->m_pCalPara != nullptr ? g_pCurModel->m_pCalPara->nLoadKindFlags : 0;
  if (g_pFsbModel == nullptr || (choice & kRenfangChoice) == 0) return false;
  return AnyRenfang(g_pFsbModel->m_aLoadComb);
}
