#pragma once
// The BLAS's work buffers, served by the engine: every dgemm/dsyrk/dtrsm/dpotrf call takes a buffer
// for its packed operands and gives it back. OpenBLAS keeps them in one table under one lock, which
// the numeric factor's threads (each calling the one-thread BLAS some 20,000 times a factor) queue
// for; the engine's allocator keeps a few buffers a thread instead, with no lock (and those of
// ended threads for the next fresh ones, as the BLAS keeps its own to the end). The BLAS binds its
// calls to the first definition in the process, so this one is taken wherever the engine is loaded
// with it (a program holding the engine's objects exports it; see the build).

#include <cstddef>

namespace qelfea {

/// Buffers the engine's allocator has made for the BLAS so far (0: the BLAS keeps its own).
std::size_t BlasBuffersMade();
/// Bytes of those buffers' pages in memory (the pages their packing wrote, kept for the next call).
std::size_t BlasBuffersResident();
/// Gives back the pages of those buffers that no call holds (a call writes a buffer before it reads
/// it: the next call takes them again as it writes them).
void BlasBuffersDropPages();

}  // namespace qelfea
