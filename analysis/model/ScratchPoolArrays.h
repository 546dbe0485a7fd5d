#pragma once
// Helpers over several arrays of a scratch pool at once, shared by the files of the pools.
#include <algorithm>
#include <cstddef>

namespace scratch_pool {

template <class... V>
bool AllPresent(const V&... v) {
  return (... && !v.empty());
}
template <class... V>
void Alloc(std::size_t n, V&... v) {
  (v.assign(n, 0), ...);
}
template <class... V>
void Zero(V&... v) {
  (std::fill(v.begin(), v.end(), 0), ...);
}
template <class... V>
void Drop(V&... v) {
  (V().swap(v), ...);
}

}  // namespace scratch_pool
