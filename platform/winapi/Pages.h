#pragma once
// Hints to the kernel about the pages of a block of memory.

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

/// Makes the whole pages inside [p, p + bytes) present and writable in one call, rather than
/// faulted in one by one as they are first written: every fault takes the process's memory-map
/// lock, which other threads then wait for. A hint: where the kernel refuses, the pages fault in
/// as before, and the memory's content is the same either way.
inline void PopulateForWrite(void* p, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1),
                       to = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(page - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)p;
  (void)bytes;
#endif
}
