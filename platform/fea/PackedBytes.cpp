/*
 * Cuts byte arrays into pieces, compresses them with zstd on several threads and later restores
 * them in place. On top of that, the list holder empties registered vectors once their packed copy
 * exists and refills them on request or at its own destruction. Packing is all or nothing: a
 * failure leaves the vectors untouched, while a failed restore ends the process.
 */
#include "PackedBytes.h"

#include <sys/mman.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "winapi/Threads.h"

namespace qelfea {

PackedBytes PackedBytes::Of(const Arrays& arrays)
{
    PackedBytes p;
    try {
        for (size_t k = 0; k < arrays.size(); ++k) {
            p.m_bytes.push_back(arrays[k].second);
            // An array of 2.5 MiB gives pieces at 0, 1 and 2 MiB, the last of 0.5 MiB; an empty
            // array gives none, but its size is still recorded for the check in Into.
            for (size_t at = 0; at < arrays[k].second; at += kPiece)
                p.m_pieces.push_back({k, at, std::min(kPiece, arrays[k].second - at), nullptr, 0});
        }
        std::atomic<bool> failed{false};
        RunParallel(static_cast<int>(p.m_pieces.size()), 1, [&](int i) {
            Piece& piece = p.m_pieces[static_cast<size_t>(i)];
            try {
                // Room for the worst case, of which only the pages written come in.
                const size_t bound = ZSTD_compressBound(piece.bytes);
                std::unique_ptr<char[]> room(new char[bound]);
                const size_t size = ZSTD_compress(room.get(), bound, arrays[piece.part].first + piece.at, piece.bytes, 1);
                if (ZSTD_isError(size)) throw std::bad_alloc();
                // Copied to a block of the exact size, so the worst-case room lives only as long
                // as its piece is worked on.
                piece.data.reset(new char[size]);
                std::memcpy(piece.data.get(), room.get(), size);
                piece.size = size;
            } catch (...) {
                failed.store(true);
            }
        });
        if (failed.load()) return PackedBytes{};
    } catch (const std::bad_alloc&) {
        return PackedBytes{};
    }
    p.m_packed = true;
    return p;
}

size_t PackedBytes::Bytes() const
{
    size_t n = 0;
    for (const Piece& piece : m_pieces) n += piece.size;
    return n;
}

bool PackedBytes::Into(const std::vector<std::pair<char*, size_t>>& arrays) const
{
    // Sizes must match in number and order before anything is written; a failure later on can
    // leave the arrays partly filled.
    if (Empty() || arrays.size() != m_bytes.size()) return false;
    for (size_t k = 0; k < arrays.size(); ++k)
        if (arrays[k].second != m_bytes[k]) return false;
    std::atomic<bool> failed{false};
    RunParallel(static_cast<int>(m_pieces.size()), 1, [&](int i) {
        const Piece& piece = m_pieces[static_cast<size_t>(i)];
        const size_t got = ZSTD_decompress(arrays[piece.part].first + piece.at, piece.bytes, piece.data.get(), piece.size);
        if (ZSTD_isError(got) || got != piece.bytes) failed.store(true);
    });
    return !failed.load();
}

// Back writes through references to the vectors, so they must outlive this object.
PackedLists::~PackedLists()
{
    try {
        Back();
    } catch (...) {   // out of memory on a failing run: its results are not read
    }
}

void PackedLists::Populate(void* p, size_t bytes) { PopulateSideBySide(p, bytes); }

void PackedLists::Drop(void* p, size_t bytes)
{
    if (bytes < (size_t{64} << 10)) return;
    const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    // Start rounded up, end rounded down, since dropping a shared edge page would wipe its
    // neighbours' data: with 4096-byte pages, 100000 bytes at 10000 drop 12288 to 106496.
    const uintptr_t b = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
    const uintptr_t e = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(page - 1);
    if (e > b) ::madvise(reinterpret_cast<void*>(b), e - b, MADV_DONTNEED);
}

bool PackedLists::Pack(size_t from)
{
    if (Packed()) return true;
    PackedBytes::Arrays arrays;
    size_t total = 0;
    for (const List& l : m_lists) {
        // Pointer and size date from Add, so a vector must not change between Add and Pack.
        arrays.emplace_back(l.data, l.bytes);
        total += l.bytes;
    }
    if (total < from || total == 0) return false;
    m_packed = PackedBytes::Of(arrays);
    if (!Packed()) return false;
    for (const List& l : m_lists) l.drop();
    return true;
}

void PackedLists::Back()
{
    if (!Packed()) return;
    std::vector<std::pair<char*, size_t>> arrays;
    for (const List& l : m_lists) arrays.emplace_back(l.remake(), l.bytes);
    // The originals are already gone here, so there is nothing to fall back on.
    if (!m_packed.Into(arrays)) {
        std::fprintf(stderr, "qelfea: packed lists did not come back\n");
        std::abort();
    }
    m_packed = PackedBytes{};
    m_lists.clear();
}

}  // namespace qelfea
