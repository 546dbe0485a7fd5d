// The mesher's working stores: zeroed again whole, small (heap) and large (system pages) alike.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "MeshJob.h"

TEST(MeshStore, ZeroAgainClearsEveryElementWrittenAndTheStoreStaysUsable) {
  // Heap block; system block of whole pages; system block ending inside a page.
  for (const std::size_t n : {std::size_t{1000}, std::size_t{1} << 20, (std::size_t{1} << 20) + 4097}) {
    MeshStore<std::uint8_t> s;
    s.Allocate(n);
    for (std::size_t i = 0; i < n; i += 97) s[i] = 7;
    s[n - 1] = 9;
    s.Zero();
    std::size_t nonzero = 0;
    for (std::size_t i = 0; i < n; ++i) nonzero += s[i] != 0;
    EXPECT_EQ(nonzero, 0u) << n;
    ASSERT_EQ(s.size(), n);
    s[n / 2] = 5;  // written again after the pages went back
    EXPECT_EQ(s[n / 2], 5) << n;
  }
}
