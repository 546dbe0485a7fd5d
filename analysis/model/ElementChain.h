#pragma once
// Chaining of two-node elements into a run along a member: node identity by node number.
#include <deque>
#include <utility>
#include <vector>

namespace elemchain {

/// Grows a chain from element `first` at its front (from its start node) and then at its back
/// (from its end node). Each pass takes the first free element that has the free node and whose
/// other node is not the previous one; up to one pass per element. ends(k) gives (start, end) of
/// element k; taken marks the elements used. Returns the chain's elements in order.
template <class Ends>
std::vector<int> GrowChain(int first, std::vector<char>& taken, Ends ends) {
  const int n = static_cast<int>(taken.size());
  std::deque<int> chain{first};
  taken[static_cast<size_t>(first)] = 1;
  const auto [s, e] = ends(first);
  auto grow = [&](int freeNode, int prevNode, bool front) {
    for (int pass = 0; pass < n; ++pass) {
      for (int k = 0; k < n; ++k) {
        if (taken[static_cast<size_t>(k)] != 0) continue;
        const auto [a, b] = ends(k);
        int other;
        if (a == freeNode) other = b;
        else if (b == freeNode) other = a;
        else continue;
        if (other == prevNode) continue;
        taken[static_cast<size_t>(k)] = 1;
        if (front) chain.push_front(k);
        else chain.push_back(k);
        prevNode = freeNode;
        freeNode = other;
        break;
      }
    }
  };
  grow(s, e, true);
  grow(e, s, false);
  return std::vector<int>(chain.begin(), chain.end());
}

}  // namespace elemchain
