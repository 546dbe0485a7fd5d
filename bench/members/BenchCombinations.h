// The benches' shared set-up: the model's first basic combination made into a set of scaled copies,
// and the example folder beside the bench's own.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "stages/PostLoadTopology.h"

namespace bench {

/// The model's combinations replaced by `count` copies of its first basic one, copy k with its
/// coefficients scaled by 1 + k/40; false when the model has no basic combination.
inline bool ScaleFirstBasicCombination(CBaseModel& m, int count) {
  const CLoadComb* first = nullptr;
  for (const CLoadComb* c : m.m_aLoadComb)
    if (c != nullptr && c->nType == 1) {
      first = c;
      break;
    }
  if (first == nullptr) return false;
  const CLoadComb base = *first;
  for (CLoadComb* c : m.m_aLoadComb) delete c;
  m.m_aLoadComb.RemoveAll();
  for (CResult* c : m.m_aCombResult) delete c;
  m.m_aCombResult.RemoveAll();
  for (int k = 0; k < count; ++k) {
    auto* c = new CLoadComb(base);
    c->nIndex = k;
    c->nIndexNonL = -1;
    for (INT_PTR j = 0; j < c->arrCoff.GetSize(); ++j) c->arrCoff[j] *= 1.0 + k / 40.0;
    m.m_aLoadComb.Add(c);
    auto* res = new CResult();
    res->nSet = 1;
    res->nNumber = k;
    res->nType = 1;
    m.m_aCombResult.Add(res);
  }
  BuildModelTopology(m, g_pFsbModel);
  BuildCombKindLists();
  m.CreateMemberResults();
  return true;
}

/// The example of that name beside this program's folder (<bin>/../examples/<name>).
inline std::filesystem::path ExampleBesideProgram(const char* name) {
  char self[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  return std::filesystem::path(std::string(self, n > 0 ? static_cast<size_t>(n) : 0)).parent_path().parent_path() /
         "examples" / name;
}

}  // namespace bench
