/*
 * Packs a buffer into a zstd frame and restores it, where Unpack must be given the same byte count
 * that Pack received.
 */
#include "fea/ZstdCopy.h"

#include <zstd.h>

#include <exception>

namespace zstdcopy {

bool Pack(const void* raw, std::size_t bytes, std::vector<std::uint8_t>& packed) {
  std::vector<std::uint8_t> copy(ZSTD_compressBound(bytes));
  const std::size_t got = ZSTD_compress(copy.data(), copy.size(), raw, bytes, 1);
  if (ZSTD_isError(got)) return false;
  packed.assign(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(got));
  return true;
}

void Unpack(const std::vector<std::uint8_t>& packed, void* raw, std::size_t bytes) {
  // A zstd error code never equals the expected size, so this one test catches failures and short
  // results.
  if (ZSTD_decompress(raw, bytes, packed.data(), packed.size()) != bytes) std::terminate();
}

}  // namespace zstdcopy
