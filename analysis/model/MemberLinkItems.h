#pragma once
// Index helpers shared by the files of the member links.
#include "model/ModelArrays.h"

namespace member_links {

// The entry at i, null outside the array.
template <class T>
T* Item(const CTypedPtrArray<CPtrArray, T*>& list, int i) {
  return i >= 0 && i < list.GetSize() ? list[i] : nullptr;
}

inline void AddOnce(CIntArray& list, int value) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == value) return;
  list.Add(value);
}

}  // namespace member_links
