#pragma once
// Values as 32-bit words, each less the one `lag` words before it (modulo 2^32), and back: where
// elements of one layout follow one another `lag` words apart, their fields step by the same amounts
// through most of a mesh, and the steps compress far better than the values.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace wordsteps {

inline void Steps(void* words, std::size_t count, std::size_t lag) {
  auto* p = static_cast<unsigned char*>(words);
  for (std::size_t i = count; i-- > lag;) {
    std::uint32_t a, b;
    std::memcpy(&a, p + 4 * i, 4);
    std::memcpy(&b, p + 4 * (i - lag), 4);
    a -= b;
    std::memcpy(p + 4 * i, &a, 4);
  }
}

inline void Sums(void* words, std::size_t count, std::size_t lag) {
  auto* p = static_cast<unsigned char*>(words);
  for (std::size_t i = lag; i < count; ++i) {
    std::uint32_t a, b;
    std::memcpy(&a, p + 4 * i, 4);
    std::memcpy(&b, p + 4 * (i - lag), 4);
    a += b;
    std::memcpy(p + 4 * i, &a, 4);
  }
}

}  // namespace wordsteps
