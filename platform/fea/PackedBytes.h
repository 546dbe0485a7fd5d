#pragma once
// Arrays held compressed (zstd at its fastest level, in pieces of 1 MiB side by side), every byte
// as it was.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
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

/// Lists of plain items held packed for a while: Pack empties those it is given (when they hold at
/// least the bytes asked for; their pages given back), Back makes them again bit for bit (the end
/// of the object too).
class PackedLists {
public:
    PackedLists() = default;
    ~PackedLists();
    PackedLists(const PackedLists&) = delete;
    PackedLists& operator=(const PackedLists&) = delete;

    template <class T, class A>
    void Add(std::vector<T, A>& v)
    {
        static_assert(std::is_trivially_copyable_v<T>, "packed as bytes");
        m_lists.push_back({reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T),
                           [&v, n = v.size()] {
                               v.clear();
                               v.reserve(n);
                               Populate(v.data(), n * sizeof(T));
                               v.resize(n);
                               return reinterpret_cast<char*>(v.data());
                           },
                           [&v] {
                               Drop(v.data(), v.capacity() * sizeof(T));
                               v = std::vector<T, A>();
                           }});
    }
    /// False when they stay as they are (too small, or out of memory).
    bool Pack(size_t from);
    bool Packed() const { return !m_packed.Empty(); }
    void Back();

private:
    static void Populate(void* p, size_t bytes);
    /// The whole pages inside a block about to be freed go back to the system (a block in the heap's
    /// pages would keep them).
    static void Drop(void* p, size_t bytes);
    struct List {
        const char* data;
        size_t bytes;
        std::function<char*()> remake;
        std::function<void()> drop;
    };
    std::vector<List> m_lists;
    PackedBytes m_packed;
};

}  // namespace qelfea
