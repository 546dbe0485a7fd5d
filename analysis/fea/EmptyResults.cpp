#include "fea/EmptyResults.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <system_error>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include <malloc.h>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaResults.h"
#include "fea/CFeaSolid.h"
#include "fea/CFsbModel.h"
#include "fea/ZstdCopy.h"
#include "model/CBaseModel.h"
#include "winapi/Threads.h"

namespace emptyresults {

// A record is as made when its values are: records hold nothing else.
template <class R>
bool AsMade(const R* r) {
  static_assert(sizeof(R) == sizeof(void*) + sizeof(R::dValue), "a result record holds only its values");
  if (r == nullptr || typeid(*r) != typeid(R)) return false;
  static const R made{};
  return std::memcmp(&r->dValue, &made.dValue, sizeof(made.dValue)) == 0;
}

// A result list of an element: the list itself, or one held out of line (null while it is not made,
// unless asked to make it).
template <class A>
A* ListOf(A& list, bool) {
  return &list;
}
template <class A>
A* ListOf(LazyArray<A>& list, bool make) {
  return make || list.IsMade() ? &list.Use() : nullptr;
}

template <class E, class R, auto M>
COwnArray<R>* ListAt(E& e, bool make) {
  return ListOf(e.*M, make);
}

// Result lists of every element of a list: counts[i * lists + j] records of list j of element i set
// aside, -1 when the list was kept.
template <class E, class R>
class KindLists {
  using A = COwnArray<R>;
  using List = A* (*)(E&, bool);
  static constexpr int kMax = 5;

 public:
  template <class... M>
  explicit KindLists(M... lists) : m_lists{lists...}, m_n(static_cast<int>(sizeof...(M))) {}

  long long SetAside(const COwnArray<E>& elements) {
    const INT_PTR size = elements.GetSize();
    m_counts.assign(static_cast<size_t>(size) * m_n, -1);
    // Side by side: the arrays of a chunk mostly come from the heap of the one thread that made them.
    std::vector<long long> counted(static_cast<size_t>(Chunks(size)), 0);
    RunParallel(Chunks(size), 1, [&](int c) {
      long long n = 0;
      for (INT_PTR i = c * kChunk, end = std::min<INT_PTR>(size, (c + 1) * kChunk); i < end; ++i)
        if (E* e = elements[i]) n += GiveBack(*e, static_cast<size_t>(i) * m_n);
      counted[static_cast<size_t>(c)] = n;
    });
    long long n = 0;
    for (long long k : counted) n += k;
    Pack();
    return n;
  }

  void Restore(const COwnArray<E>& elements) {
    Unpack();
    // Side by side: new records and arrays come from each thread's own blocks and heap.
    // In smaller chunks than the set-aside: the caller waits for this one, and a few chunks more than
    // threads would leave most of them idle for the last.
    const INT_PTR size = static_cast<INT_PTR>(m_counts.size() / std::max(m_n, 1));
    RunParallel(static_cast<int>((size + kRestoreChunk - 1) / kRestoreChunk), 1, [&](int c) {
      for (INT_PTR i = c * kRestoreChunk, end = std::min<INT_PTR>(size, (c + 1) * kRestoreChunk); i < end; ++i)
        for (int j = 0; j < m_n; ++j) {
          const int count = m_counts[static_cast<size_t>(i) * m_n + j];
          if (count < 0) continue;
          A& list = *m_lists[j](*elements[i], true);
          list.SetSize(count);
          R** r = list.GetData();
          for (int k = 0; k < count; ++k) r[k] = new R();
        }
    });
    std::vector<int>().swap(m_counts);
  }

 private:
  static constexpr INT_PTR kChunk = 4096, kRestoreChunk = 1024;
  static constexpr size_t kPackFrom = size_t{1} << 20;  // bytes of counts; fewer stay as they are

  // The counts held compressed till they are read (most lists of a kind hold as many records).
  void Pack() {
    const size_t bytes = m_counts.size() * sizeof(int);
    if (bytes < kPackFrom) return;
    try {
      if (!zstdcopy::Pack(m_counts.data(), bytes, m_packed)) return;
    } catch (const std::bad_alloc&) {
      m_packed.clear();
      return;
    }
    m_packedCount = m_counts.size();
    std::vector<int>().swap(m_counts);
  }
  void Unpack() {
    if (m_packed.empty()) return;
    m_counts.resize(m_packedCount);
    const size_t bytes = m_packedCount * sizeof(int);
    zstdcopy::Unpack(m_packed, m_counts.data(), bytes);
    std::vector<std::uint8_t>().swap(m_packed);
    m_packedCount = 0;
  }
  static int Chunks(INT_PTR size) { return static_cast<int>((size + kChunk - 1) / kChunk); }

  // The lists of e whose records are all as made: counted and emptied.
  long long GiveBack(E& e, size_t at) {
    long long n = 0;
    for (int j = 0; j < m_n; ++j) {
      A* list = m_lists[j](e, false);
      if (list == nullptr) continue;
      const INT_PTR size = list->GetSize();
      if (size == 0) continue;
      R* const* r = list->GetData();
      INT_PTR k = 0;
      while (k < size && AsMade(r[k])) ++k;
      if (k < size) continue;
      m_counts[at + j] = static_cast<int>(size);
      n += size;
      for (k = size - 1; k >= 0; --k) delete r[k];
      list->RemoveAll();
      list->FreeExtra();
    }
    return n;
  }

 private:
  List m_lists[kMax];
  int m_n;
  std::vector<int> m_counts;
  std::vector<std::uint8_t> m_packed;  // the counts compressed (zstd), m_packedCount of them
  size_t m_packedCount = 0;
};

template <class E, class R>
KindLists<E, R> FiveLists() {
  return KindLists<E, R>(&ListAt<E, R, &E::m_aCaseResult>, &ListAt<E, R, &E::m_aHjdResult>,
                         &ListAt<E, R, &E::m_aFsbResult>, &ListAt<E, R, &E::m_aSrcResult>,
                         &ListAt<E, R, &E::m_aCombResult>);
}

}  // namespace emptyresults

using emptyresults::FiveLists;
using emptyresults::KindLists;

struct EmptyResultsAside::Lists {
  CBaseModel* model = nullptr;
  CFsbModel* slab = nullptr;
  long long count = 0;
  bool pagesBack = false;
  KindLists<CFeaPoint, CFeaPointResult> points = FiveLists<CFeaPoint, CFeaPointResult>();
  KindLists<CFeaPoint3D, CFeaPointResult> points3D = FiveLists<CFeaPoint3D, CFeaPointResult>();
  KindLists<CFeaPlate, CFeaPlateResult> plates = FiveLists<CFeaPlate, CFeaPlateResult>();
  KindLists<CFeaBeam, CFeaBeamResult> beams = FiveLists<CFeaBeam, CFeaBeamResult>();
  KindLists<CFeaSolid, CFeaSolidResult> solids = FiveLists<CFeaSolid, CFeaSolidResult>();
  KindLists<CFeaPoint, CFeaPointResult> slabPoints = KindLists<CFeaPoint, CFeaPointResult>(
      &emptyresults::ListAt<CFeaPoint, CFeaPointResult, &CFeaPoint::m_aCaseResult>);
  KindLists<CFeaBeam, CFeaBeamResult> slabBeams = KindLists<CFeaBeam, CFeaBeamResult>(
      &emptyresults::ListAt<CFeaBeam, CFeaBeamResult, &CFeaBeam::m_aCaseResult>);
  std::thread worker;
  std::exception_ptr failed;

  void SetAside() {
    SetAsideLists();
    if (pagesBack) malloc_trim(0);
  }
  void SetAsideLists() {
    if (model != nullptr) {
      count += points.SetAside(model->m_aFeaPoint);
      count += points3D.SetAside(model->m_aFeaPoint3D);
      count += plates.SetAside(model->m_aFeaPlate);
      count += beams.SetAside(model->m_aFeaBeam);
      count += solids.SetAside(model->m_aFeaSolid);
    }
    if (slab != nullptr) {
      count += slabPoints.SetAside(slab->m_aFeaPoint);
      count += slabBeams.SetAside(slab->m_aFeaBeam);
    }
  }
  // The set-aside under way on its own thread finished; what it threw is kept in `failed`.
  void Wait() {
    if (worker.joinable()) worker.join();
  }
  long long Elements() const {
    long long n = 0;
    if (model != nullptr)
      n += model->m_aFeaPoint.GetSize() + model->m_aFeaPoint3D.GetSize() + model->m_aFeaPlate.GetSize() +
           model->m_aFeaBeam.GetSize() + model->m_aFeaSolid.GetSize();
    if (slab != nullptr) n += slab->m_aFeaPoint.GetSize() + slab->m_aFeaBeam.GetSize();
    return n;
  }
};

EmptyResultsAside::EmptyResultsAside(CBaseModel* model, CFsbModel* slab, bool pagesBack)
    : m_lists(std::make_unique<Lists>()) {
  Lists& l = *m_lists;
  l.model = model;
  l.slab = slab;
  l.pagesBack = pagesBack;
  // Freeing a large model's records costs the caller tens of milliseconds: with threads to spare
  // they are freed on a thread of their own while the engine starts.
  constexpr long long kOwnThreadFrom = 16384;
  if (ProcessThreadCount() >= 2 && l.Elements() >= kOwnThreadFrom) {
    try {
      l.worker = std::thread([&l] {
        try {
          l.SetAside();
        } catch (...) {
          l.failed = std::current_exception();
        }
      });
      return;
    } catch (const std::system_error&) {
      // no thread to spare: here
    }
  }
  l.SetAside();
}

EmptyResultsAside::~EmptyResultsAside() {
  m_lists->Wait();
  m_lists->failed = nullptr;
  Restore();
}

namespace {

// Every kind's lists made again, the plates' too when asked.
template <class L>
void RestoreKinds(L& l, bool plates) {
  if (l.model != nullptr) {
    l.points.Restore(l.model->m_aFeaPoint);
    l.points3D.Restore(l.model->m_aFeaPoint3D);
    if (plates) l.plates.Restore(l.model->m_aFeaPlate);
    l.beams.Restore(l.model->m_aFeaBeam);
    l.solids.Restore(l.model->m_aFeaSolid);
  }
  if (l.slab != nullptr) {
    l.slabPoints.Restore(l.slab->m_aFeaPoint);
    l.slabBeams.Restore(l.slab->m_aFeaBeam);
  }
}

}  // namespace

// A kind's lists are made again once (its counts emptied as they are): after RestoreAllButPlates,
// the plates' alone.
void EmptyResultsAside::Restore() {
  Lists& l = *m_lists;
  l.Wait();
  if (l.count != 0) {
    RestoreKinds(l, true);
    l.count = 0;
  }
  if (l.failed) std::rethrow_exception(std::exchange(l.failed, nullptr));
}

void EmptyResultsAside::RestoreAllButPlates() {
  Lists& l = *m_lists;
  l.Wait();
  if (l.count == 0) return;
  RestoreKinds(l, false);
}

long long EmptyResultsAside::Count() const {
  m_lists->Wait();
  return m_lists->count;
}
