#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "fea/CFeaPlate.h"

/// True when no plate is in the list twice; a null entry is skipped when nullsPass, else the answer
/// is false. A plate is marked at its own index when no other plate of the list took that mark first;
/// the others are sorted.
template <class Plates>
bool NoPlateTwice(const Plates& plates, bool nullsPass) {
  INT_PTR count = 0;
  for (const CFeaPlate* p : plates)
    if (p != nullptr && p->m_nIndex >= count) count = p->m_nIndex + 1;
  std::vector<const CFeaPlate*> seen(static_cast<std::size_t>(count), nullptr);
  std::vector<const CFeaPlate*> others;
  for (const CFeaPlate* p : plates) {
    if (p == nullptr) {
      if (nullsPass) continue;
      return false;
    }
    const int i = p->m_nIndex;
    if (i < 0) {
      others.push_back(p);
      continue;
    }
    const CFeaPlate*& mark = seen[static_cast<std::size_t>(i)];
    if (mark == p) return false;
    if (mark == nullptr) mark = p;
    else others.push_back(p);
  }
  std::sort(others.begin(), others.end());
  return std::adjacent_find(others.begin(), others.end()) == others.end();
}
