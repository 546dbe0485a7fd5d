#pragma once
// Arrays held compressed (zstd at its fastest level, in pieces of 1 MiB side by side), every byte
// as it was.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace qelfea {

class PackedBytes {
public:
    using Arrays = std::vector<std::pair<const char*, size_t>>;
    /// Empty on failure (out of memory).
    static PackedBytes Of(const Arrays& arrays);

    bool Empty() const { return !m_packed; }
    /// The packed size.
    size_t Bytes() const;
    /// Into arrays of the sizes packed; false on failure (other sizes, damage).
    bool Into(const std::vector<std::pair<char*, size_t>>& arrays) const;

private:
    static constexpr size_t kPiece = size_t{1} << 20;
    struct Piece {
        size_t part, at, bytes;   // of the array's bytes
        std::unique_ptr<char[]> data;
        size_t size;
    };
    std::vector<size_t> m_bytes;   // of every array
    std::vector<Piece> m_pieces;
    bool m_packed = false;
};

}  // namespace qelfea
