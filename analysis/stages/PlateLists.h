#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "fea/CFeaPlate.h"
#include "model/CBaseModel.h"

/// True when no plate is in the list twice; a null entry is skipped when nullsPass, else the answer
/// is false. A plate at its own index of the model's plates is marked there; the others are sorted.
template <class Plates>
bool NoPlateTwice(const Plates& plates, bool nullsPass) {
  const CFeaPlateArray* all = g_pCurModel != nullptr ? &g_pCurModel->m_aFeaPlate : nullptr;
  const INT_PTR count = all != nullptr ? all->GetSize() : 0;
  std::vector<char> seen(static_cast<std::size_t>(count), 0);
  std::vector<const CFeaPlate*> others;
  for (const CFeaPlate* p : plates) {
    if (p == nullptr) {
      if (nullsPass) continue;
      return false;
    }
    const int i = p->m_nIndex;
    if (i >= 0 && i < count && all->GetAt(i) == p) {
      if (seen[static_cast<std::size_t>(i)] != 0) return false;
      seen[static_cast<std::size_t>(i)] = 1;
    } else {
      others.push_back(p);
    }
  }
  std::sort(others.begin(), others.end());
  return std::adjacent_find(others.begin(), others.end()) == others.end();
}
