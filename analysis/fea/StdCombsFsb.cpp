// The combinations' importance factor and the civil-defence test over both models.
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
}  // namespace

double GetCombImportanceFactor(const CBaseModel& model, const CLoadCombArray* slabCombs, int comb, int fsb) {
  const CLoadCombArray* combs = fsb != 0 ? slabCombs : &model.m_aLoadComb;
  if (combs == nullptr || comb < 0 || comb >= combs->GetSize()) return 1.0;
  const CLoadComb* c = combs->GetAt(comb);
  if (c == nullptr || c->nType != 1 || c->IsHasQuake() != 0 || c->IsHasRenfang() != 0) return 1.0;
  return model.m_pCalPara != nullptr ? static_cast<double>(model.m_pCalPara->Safety) : 1.0;
}

double GetCombImportanceFactor(const CBaseModel& model, int comb) {
  return GetCombImportanceFactor(model, nullptr, comb, 0);
}

bool HasRenfangComb(const CBaseModel& model, const CLoadCombArray* slabCombs) {
  if (AnyRenfang(model.m_aLoadComb)) return true;
  const int choice = model.m_pCalPara != nullptr ? model.m_pCalPara->nLoadKindFlags : 0;
  if (slabCombs == nullptr || (choice & kRenfangChoice) == 0) return false;
  return AnyRenfang(*slabCombs);
}
