#pragma once
// A buffer held as a zstd copy at its fastest level while its owner lies aside.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zstdcopy {

// `bytes` at `raw` packed into `packed`, trimmed to its size; false (packed untouched) when zstd fails. Throws
// std::bad_alloc when its buffer cannot be had.
bool Pack(const void* raw, std::size_t bytes, std::vector<std::uint8_t>& packed);

// The copy back into `bytes` at `raw`; a copy that does not come back whole stops the program (its memory damaged).
void Unpack(const std::vector<std::uint8_t>& packed, void* raw, std::size_t bytes);

}  // namespace zstdcopy
