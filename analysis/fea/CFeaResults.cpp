/*
 * Routes the allocation of node and plate result records through recordpool, pool 0 for nodes and
 * pool 1 for plates, while objects of any other size use the global heap.
 */
#include "fea/CFeaResults.h"

#include <new>

#include "fea/RecordPool.h"

namespace {

template <class R>
void* Take(int pool, std::size_t size) {
  return size == sizeof(R) ? recordpool::Take(pool, size) : ::operator new(size);
}

template <class R>
void* TakeOrNull(int pool, std::size_t size) noexcept {
  // The noexcept form has to turn bad_alloc into null, or the program would terminate.
  try {
    return Take<R>(pool, size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The size must pass the same test as in Take, so that memory returns to where it came from; the
// virtual destructors make delete pass the size of the complete object.
template <class R>
void Give(void* p, std::size_t size) {
  if (size == sizeof(R))
    recordpool::Give(p);
  else
    ::operator delete(p);
}

}  // namespace

CFeaPointResult::~CFeaPointResult() = default;
CFeaBeamResult::~CFeaBeamResult() = default;
CFeaPlateResult::~CFeaPlateResult() = default;
CFeaSolidResult::~CFeaSolidResult() = default;

void* CFeaPointResult::operator new(std::size_t size) { return Take<CFeaPointResult>(0, size); }
void* CFeaPointResult::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return TakeOrNull<CFeaPointResult>(0, size);
}
void CFeaPointResult::operator delete(void* p, std::size_t size) { Give<CFeaPointResult>(p, size); }
void* CFeaPlateResult::operator new(std::size_t size) { return Take<CFeaPlateResult>(1, size); }
void* CFeaPlateResult::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return TakeOrNull<CFeaPlateResult>(1, size);
}
void CFeaPlateResult::operator delete(void* p, std::size_t size) { Give<CFeaPlateResult>(p, size); }
