// The footings' designs side by side: who may run beside whom, their printed lines held per footing and
// put out in order, the first footing's failure in order.
#include "members/duji/DujiSideBySide.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/DujiPress.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "winapi/Headless.h"
#include "winapi/TextCodec.h"
#include "winapi/Threads.h"

namespace {

// Seconds the footings left must take in turn, at the pace of those done, to be designed side by side:
// more than the threads' start and their first footing's cold caches cost.
constexpr double kDujiWorthSideBySide = 0.012;
// Cells of the footings' grids times the combinations above which the designs go side by side from the
// first footing (some 15 ms of work in turn).
constexpr double kDujiCellCombsSideBySide = 8.0e5;

// The lines of the footing this thread designs, while a side-by-side run holds them.
thread_local std::vector<std::wstring>* t_heldLines = nullptr;

// Holds the lines printed on the designs' threads while it lives; others go where they went.
class HeldLines {
 public:
  HeldLines() : m_outer(headless::LogSink()) {
    headless::SetLogSink([outer = m_outer](const std::wstring& line) {
      if (t_heldLines != nullptr) {
        t_heldLines->push_back(line);
      } else if (outer) {
        outer(line);
      } else {
        std::string u = WideToUtf8(line);
        u += '\n';
        std::fwrite(u.data(), 1, u.size(), stdout);
        std::fflush(stdout);
      }
    });
  }
  ~HeldLines() { headless::SetLogSink(m_outer); }
  HeldLines(const HeldLines&) = delete;
  HeldLines& operator=(const HeldLines&) = delete;

 private:
  std::function<void(const std::wstring&)> m_outer;
};

}  // namespace

bool DujiDesignsIndependent(const CBaseModel& model) {
  std::vector<char> taken(static_cast<std::size_t>(model.m_aFeaPlate.GetSize()), 0);
  const auto take = [&](int plate) {
    if (plate < 0 || static_cast<std::size_t>(plate) >= taken.size()) return true;
    if (taken[static_cast<std::size_t>(plate)] != 0) return false;
    taken[static_cast<std::size_t>(plate)] = 1;
    return true;
  };
  for (const CDuji* d : model.m_aDuji) {
    if (d == nullptr) continue;
    const CDujiDef* def = d->FindDef(model);
    if (def == nullptr) continue;
    if (def->NamesShallowSection(model)) return false;
    for (INT_PTR k = 0; k < d->m_aPlate.GetSize(); ++k)
      if (!take(d->m_aPlate[k])) return false;
    // A finite-element footing without plates takes the first plate for its plate records.
    if (d->m_aPlate.GetSize() == 0 && d->IsFea(model) != 0 && !take(0)) return false;
  }
  return true;
}

void RunDujiDesigns(CBaseModel& model, const std::function<void(CDuji&)>& inTurn,
                    const std::function<void(CDuji&)>& beside,
                    const std::function<void(const std::function<void()>&)>& around) {
  std::vector<CDuji*> list;
  for (CDuji* d : model.m_aDuji)
    if (d != nullptr) list.push_back(d);
  const int n = static_cast<int>(list.size());
  const bool may = n > 1 && ProcessThreadCount() > 1 && DujiDesignsIndependent(model);
  // All side by side when their grids' cells under every combination are many; else in turn until the
  // footings left would take long enough at the pace so far to be worth the threads.
  double cellCombs = 0.0;
  for (const CDuji* d : list)
    if (const CDujiDef* def = d->FindDef(model))
      cellCombs += double(DujiCellCount(def->m_dS[0])) * DujiCellCount(def->m_dB[0]) * double(model.m_aLoadComb.GetSize());
  const bool all = may && cellCombs >= kDujiCellCombsSideBySide;
  const auto start = std::chrono::steady_clock::now();
  int from = 0;
  for (; !all && from < n; ++from) {
    if (may && from > 0 && n - from >= 2) {
      const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
      if (spent.count() / from * (n - from) >= kDujiWorthSideBySide) break;
    }
    inTurn(*list[static_cast<std::size_t>(from)]);
  }
  if (from == n) return;
  // The queries of the designs then only read the index.
  if (model.m_pSpatialIndex != nullptr) model.m_pSpatialIndex->BuildQueryBuckets();
  const int rest = n - from;
  std::vector<std::vector<std::wstring>> lines(static_cast<std::size_t>(rest));
  std::vector<std::exception_ptr> failed(static_cast<std::size_t>(rest));
  std::atomic<int> first{rest};
  {
    const HeldLines held;
    RunParallel(
        rest, 1,
        [&](int i) {
          if (i > first.load()) return;  // in turn it would not have run
          const std::size_t k = static_cast<std::size_t>(i);
          t_heldLines = &lines[k];
          try {
            beside(*list[static_cast<std::size_t>(from + i)]);
          } catch (...) {
            failed[k] = std::current_exception();
            int seen = first.load();
            while (i < seen && !first.compare_exchange_weak(seen, i)) {
            }
          }
          t_heldLines = nullptr;
        },
        0, around);
  }
  const int last = first.load();
  for (int i = 0; i < rest && i <= last; ++i)
    for (const std::wstring& line : lines[static_cast<std::size_t>(i)]) headless::Log(line);
  if (last < rest) std::rethrow_exception(failed[static_cast<std::size_t>(last)]);
}
