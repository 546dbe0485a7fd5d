#pragma once
// The mesh's plates, nodes, edges and node links in chunks of their own, which can be held compressed
// while nothing of the host reads them.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>

/// Objects of one size each (a pool per size) in slots of 4 MiB chunks mapped from the system, a
/// chunk's first page holding its own bookkeeping: no heap header per object, and a chunk goes back
/// to the system when its last object is freed (a pool's last chunk is kept, its pages given back).
/// Freed slots are taken again before fresh ones: those of the thread's own chunk and of the chunks no
/// thread fills. Any thread may make or free an object.
namespace meshpool {

void* Take(std::size_t size);
void Give(void* p, std::size_t size) noexcept;
/// Give of ptrs[0, n) in turn (nulls skipped), each object of `size` already destroyed; the slots
/// of one chunk that come one after another are freed under one hold of its lock.
void GiveMany(void* const* ptrs, std::size_t n, std::size_t size) noexcept;

/// Base of the classes whose objects come from the pools (no member of its own).
struct Pooled {
  static void* operator new(std::size_t size) { return Take(size); }
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p, std::size_t size) noexcept { Give(p, size); }
};

/// Bytes of the chunks mapped (the pages actually present may be fewer) and of the objects held.
std::size_t MappedBytes();
std::size_t BytesInUse();

/// While one lives, every chunk the pools hold is kept compressed (zstd, chunk by chunk side by side)
/// and its pages are given back and shut: a touch of an object in them ends the process. Restore
/// (or the destructor) brings each chunk back bit for bit at its address. Objects may be made while
/// the chunks are out (in new chunks); none of those out may be freed. A chunk that does not compress
/// well, or whose copy cannot be had, stays as it is. Only the first of two at once does anything.
class PagesAside {
 public:
  PagesAside();
  PagesAside(const PagesAside&) = delete;
  PagesAside& operator=(const PagesAside&) = delete;
  ~PagesAside();
  void Restore();
  /// Brings back the chunks of every pool but those of objects of the sizes given (they stay out till
  /// Restore).
  void RestoreAllBut(std::initializer_list<std::size_t> objectSizes);
  /// Bytes of the chunks out, and of their compressed copies.
  std::size_t OutBytes() const;
  std::size_t HeldBytes() const;

 private:
  struct Out;
  std::unique_ptr<Out> m_out;
};

}  // namespace meshpool
