// Records set aside while the engine runs come back as they were; the record pool under threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/EmptyResults.h"
#include "model/CBaseModel.h"

namespace empty_results_test {

namespace {

template <class R>
void Fill(COwnArray<R>& list, int n) {
  for (int k = 0; k < n; ++k) list.Add(new R());
}

bool Zero(const CFeaPointResult* r) {
  for (double v : r->dValue)
    if (v != 0.0 || std::signbit(v)) return false;
  return true;
}

}  // namespace

// Which lists go aside: only those whose every record is as made; each comes back with as many new
// zero records, and a kept list keeps its very records.
TEST(EmptyResults, OnlyListsOfUntouchedRecordsGoAsideAndComeBackAsTheyWere) {
  enum Touch { kNone, kValue, kNegativeZero, kNullSlot, kNoList };
  const struct {
    Touch touch;
    bool aside;
  } cases[] = {{kNone, true}, {kValue, false}, {kNegativeZero, false}, {kNullSlot, false}, {kNoList, false}};
  CBaseModel m;  // owns its elements, they their records
  for (const auto& c : cases) {
    auto* p = new CFeaPoint();
    if (c.touch != kNoList) Fill(p->m_aCaseResult, 3);
    if (c.touch == kValue) p->m_aCaseResult[2]->dValue[8] = 4.5;
    if (c.touch == kNegativeZero) p->m_aCaseResult[1]->dValue[0] = -0.0;
    if (c.touch == kNullSlot) {
      delete p->m_aCaseResult[1];
      p->m_aCaseResult[1] = nullptr;
    }
    Fill(p->m_aSrcResult, 2);  // untouched in every case
    m.m_aFeaPoint.Add(p);
  }
  m.m_aFeaPoint.Add(nullptr);
  auto* plate = new CFeaPlate();
  Fill(plate->m_aCaseResult, 4);
  m.m_aFeaPlate.Add(plate);

  std::vector<std::vector<CFeaPointResult*>> before;
  for (int i = 0; i < 5; ++i) before.emplace_back(m.m_aFeaPoint[i]->m_aCaseResult.begin(), m.m_aFeaPoint[i]->m_aCaseResult.end());

  EmptyResultsAside aside(&m, nullptr);
  EXPECT_EQ(aside.Count(), 3 + 5 * 2 + 4);
  for (int i = 0; i < 5; ++i) {
    const CFeaPoint& p = *m.m_aFeaPoint[i];
    EXPECT_EQ(p.m_aCaseResult.GetSize(), cases[i].aside ? 0 : static_cast<INT_PTR>(before[i].size())) << i;
    EXPECT_EQ(p.m_aSrcResult.GetSize(), 0) << i;
  }
  EXPECT_EQ(plate->m_aCaseResult.GetSize(), 0);

  aside.Restore();
  EXPECT_EQ(aside.Count(), 0);
  for (int i = 0; i < 5; ++i) {
    const CFeaPoint& p = *m.m_aFeaPoint[i];
    ASSERT_EQ(p.m_aCaseResult.GetSize(), static_cast<INT_PTR>(before[i].size())) << i;
    for (size_t k = 0; k < before[i].size(); ++k) {
      if (!cases[i].aside) EXPECT_EQ(p.m_aCaseResult[k], before[i][k]) << i << " " << k;
      if (cases[i].aside) EXPECT_TRUE(Zero(p.m_aCaseResult[k])) << i << " " << k;
    }
    ASSERT_EQ(p.m_aSrcResult.GetSize(), 2) << i;
    for (const CFeaPointResult* r : p.m_aSrcResult) EXPECT_TRUE(r != nullptr && Zero(r)) << i;
  }
  EXPECT_EQ(m.m_aFeaPoint[2]->m_aCaseResult[1]->dValue[0], 0.0);
  EXPECT_TRUE(std::signbit(m.m_aFeaPoint[2]->m_aCaseResult[1]->dValue[0]));
  EXPECT_EQ(m.m_aFeaPoint[1]->m_aCaseResult[2]->dValue[8], 4.5);
  ASSERT_EQ(plate->m_aCaseResult.GetSize(), 4);
  for (const CFeaPlateResult* r : plate->m_aCaseResult) EXPECT_TRUE(r != nullptr && r->dValue[0] == 0.0);
}

// Leaving the scope without Restore (an exception through the run) brings the records back too.
TEST(EmptyResults, TheDestructorRestores) {
  CBaseModel m;
  auto* p = new CFeaPoint();
  Fill(p->m_aCaseResult, 2);
  m.m_aFeaPoint.Add(p);
  { EmptyResultsAside aside(&m, nullptr); }
  ASSERT_EQ(p->m_aCaseResult.GetSize(), 2);
  EXPECT_TRUE(Zero(p->m_aCaseResult[0]) && Zero(p->m_aCaseResult[1]));
}

// A model of many nodes goes aside in pieces side by side: the nodes with a value on either side of
// a piece's edge keep their records, every other node's come back zero, and the count is exact.
TEST(EmptyResults, ManyNodesGoAsideSideBySideWithExactCounts) {
  constexpr int kNodes = 3 * 4096 + 7;
  const std::vector<int> touched = {0, 4095, 4096, 8191, kNodes - 1};
  CBaseModel m;
  for (int i = 0; i < kNodes; ++i) {
    auto* p = new CFeaPoint();
    Fill(p->m_aCaseResult, 2);
    m.m_aFeaPoint.Add(p);
  }
  for (int i : touched) m.m_aFeaPoint[i]->m_aCaseResult[1]->dValue[3] = i + 1.0;
  EmptyResultsAside aside(&m, nullptr);
  EXPECT_EQ(aside.Count(), 2LL * (kNodes - static_cast<long long>(touched.size())));
  for (int i : touched) EXPECT_EQ(m.m_aFeaPoint[i]->m_aCaseResult.GetSize(), 2) << i;
  EXPECT_EQ(m.m_aFeaPoint[4094]->m_aCaseResult.GetSize(), 0);
  aside.Restore();
  for (int i = 0; i < kNodes; ++i) {
    const CFeaPoint& p = *m.m_aFeaPoint[i];
    ASSERT_EQ(p.m_aCaseResult.GetSize(), 2) << i;
    const bool kept = std::find(touched.begin(), touched.end(), i) != touched.end();
    EXPECT_TRUE(Zero(p.m_aCaseResult[0])) << i;
    EXPECT_EQ(p.m_aCaseResult[1]->dValue[3], kept ? i + 1.0 : 0.0) << i;
  }
}

// A model large enough for its lists to go aside on a thread of their own reads alike on one thread
// and on four: after Count the untouched nodes' lists are empty, after Restore back as zeros, the
// touched ones kept throughout.
TEST(EmptyResults, LargeModelAsideOnItsOwnThreadAsOnOne) {
  constexpr int kNodes = 5 * 4096 + 3;
  const std::vector<int> touched = {0, 16383, 16384, kNodes - 1};
  const char* old = std::getenv("VEZA_THREADS");
  const std::string kept = old != nullptr ? old : "";
  for (const char* threads : {"1", "4"}) {
    SCOPED_TRACE(threads);
    ::setenv("VEZA_THREADS", threads, 1);
    CBaseModel m;
    for (int i = 0; i < kNodes; ++i) {
      auto* p = new CFeaPoint();
      Fill(p->m_aCaseResult, 3);
      m.m_aFeaPoint.Add(p);
    }
    for (int i : touched) m.m_aFeaPoint[i]->m_aCaseResult[2]->dValue[5] = -i - 1.0;
    EmptyResultsAside aside(&m, nullptr);
    EXPECT_EQ(aside.Count(), 3LL * (kNodes - static_cast<long long>(touched.size())));
    for (int i = 0; i < kNodes; ++i) {
      const bool kept = std::find(touched.begin(), touched.end(), i) != touched.end();
      ASSERT_EQ(m.m_aFeaPoint[i]->m_aCaseResult.GetSize(), kept ? 3 : 0) << i;
    }
    aside.Restore();
    EXPECT_EQ(aside.Count(), 0);
    for (int i = 0; i < kNodes; ++i) {
      const CFeaPoint& p = *m.m_aFeaPoint[i];
      ASSERT_EQ(p.m_aCaseResult.GetSize(), 3) << i;
      const bool kept = std::find(touched.begin(), touched.end(), i) != touched.end();
      EXPECT_TRUE(Zero(p.m_aCaseResult[0]) && Zero(p.m_aCaseResult[1])) << i;
      EXPECT_EQ(p.m_aCaseResult[2]->dValue[5], kept ? -i - 1.0 : 0.0) << i;
    }
  }
  if (old != nullptr) ::setenv("VEZA_THREADS", kept.c_str(), 1);
  else ::unsetenv("VEZA_THREADS");
}

// A model whose counts of records set aside take a MiB and more (they wait compressed): every list
// comes back with its own count, however the counts vary from node to node and list to list.
TEST(EmptyResults, ManyCountsComeBackEachToItsList) {
  constexpr int kNodes = 60000;  // 60,000 × 5 lists × 4 bytes of counts
  CBaseModel m;
  for (int i = 0; i < kNodes; ++i) {
    auto* p = new CFeaPoint();
    Fill(p->m_aCaseResult, i % 4);
    Fill(p->m_aSrcResult, (i / 7) % 3);
    m.m_aFeaPoint.Add(p);
  }
  m.m_aFeaPoint[kNodes / 2 + 1]->m_aCaseResult[0]->dValue[2] = 7.0;  // kept
  EmptyResultsAside aside(&m, nullptr);
  long long expected = 0;
  for (int i = 0; i < kNodes; ++i) expected += (i == kNodes / 2 + 1 ? 0 : i % 4) + (i / 7) % 3;
  EXPECT_EQ(aside.Count(), expected);
  aside.Restore();
  for (int i = 0; i < kNodes; ++i) {
    const CFeaPoint& p = *m.m_aFeaPoint[i];
    ASSERT_EQ(p.m_aCaseResult.GetSize(), i % 4) << i;
    ASSERT_EQ(p.m_aSrcResult.GetSize(), (i / 7) % 3) << i;
  }
  EXPECT_EQ(m.m_aFeaPoint[kNodes / 2 + 1]->m_aCaseResult[0]->dValue[2], 7.0);
}

// Records made on some threads and freed on others keep their own values (no two share memory),
// and the pool hands out records at 8-byte boundaries.
TEST(EmptyResults, PoolRecordsMadeAndFreedAcrossThreadsStayApart) {
  constexpr int kThreads = 4, kEach = 20000;
  std::vector<std::vector<CFeaPointResult*>> made(kThreads);
  std::vector<std::vector<CFeaPlateResult*>> plates(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int k = 0; k < kEach; ++k) {
        auto* r = new CFeaPointResult();
        for (int v = 0; v < 9; ++v) r->dValue[v] = t * 1e6 + k + v * 0.1;
        made[t].push_back(r);
        auto* q = new CFeaPlateResult();
        q->dValue[0] = -(t * 1e6 + k);
        plates[t].push_back(q);
        if (k % 3 == 0) {  // some freed at once, so blocks fill again
          delete made[t].back();
          made[t].back() = nullptr;
        }
      }
    });
  for (std::thread& th : threads) th.join();
  threads.clear();
  // Each thread frees the records of the next one.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      const int o = (t + 1) % kThreads;
      for (int k = 0; k < kEach; ++k) {
        if (CFeaPointResult* r = made[o][k]) {
          EXPECT_EQ(reinterpret_cast<std::uintptr_t>(r) % 8, 0u);
          for (int v = 0; v < 9; ++v) ASSERT_EQ(r->dValue[v], o * 1e6 + k + v * 0.1) << o << " " << k;
          delete r;
        }
        ASSERT_EQ(plates[o][k]->dValue[0], -(o * 1e6 + k)) << o << " " << k;
        delete plates[o][k];
      }
    });
  for (std::thread& th : threads) th.join();
}

// A record made and freed again and again (a sum's temporary) takes no new memory: once every record
// of a thread's block is freed the block fills again from its start.
TEST(EmptyResults, PoolBlockFillsAgainOnceAllItsRecordsAreFreed) {
  std::thread([] {
    auto* first = new CFeaPlateResult();
    delete first;
    for (int k = 0; k < 100000; ++k) {
      auto* r = new CFeaPlateResult();
      ASSERT_EQ(static_cast<void*>(r), static_cast<void*>(first)) << k;
      r->dValue[0] = k;
      delete r;
    }
  }).join();
}

}  // namespace empty_results_test
