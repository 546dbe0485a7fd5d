// The footings' designs side by side: who may run beside whom, the printed lines in the footings'
// order and the failure of the first footing in that order.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiSideBySide.h"
#include "winapi/Headless.h"

namespace {

// VEZA_THREADS set while it lives.
struct Threads {
  explicit Threads(const char* n) { setenv("VEZA_THREADS", n, 1); }
  ~Threads() { unsetenv("VEZA_THREADS"); }
};

// The log lines printed while it lives.
struct Lines {
  std::vector<std::wstring> got;
  std::mutex lock;
  Lines() {
    headless::SetLogSink([this](const std::wstring& l) {
      const std::lock_guard<std::mutex> hold(lock);
      got.push_back(l);
    });
  }
  ~Lines() { headless::SetLogSink({}); }
};

CDuji* AddFooting(CBaseModel& m, int def, std::initializer_list<int> plates) {
  auto* d = new CDuji();
  d->m_nIndex = static_cast<int>(m.m_aDuji.GetSize());
  d->m_nDef = def;
  for (int p : plates) d->m_aPlate.Add(p);
  m.m_aDuji.Add(d);
  return d;
}

void AddDef(CBaseModel& m, double depth) {
  auto* def = new CDujiDef();
  def->m_nKind = 2;
  def->m_nSteps = 1;
  def->m_dS[0] = def->m_dB[0] = 2000;
  def->m_dH[0] = depth;
  m.m_aDujiDef.Add(def);
}

TEST(DujiSideBySide, FootingsSharingAPlateOrNamingAShallowSectionStayInTurn) {
  // Cover 40 + 10 to the bars: a 60 mm step has depth, a 50 mm one none.
  const struct {
    const char* what;
    std::vector<std::vector<int>> plates;
    double depth;
    bool named;
    bool independent;
  } rows[] = {
      {"own plates", {{0, 1}, {2}, {}}, 600, false, true},
      {"plate 1 twice", {{0, 1}, {1, 2}, {}}, 600, false, false},
      {"no depth", {{0}, {1}}, 50, false, false},
      {"60 mm deep", {{0}, {1}}, 60, false, true},
      {"no depth, its message out", {{0}, {1}}, 50, true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    MainModelScope s;
    CBaseModel& m = s.M();
    m.m_pCalPara->nBHC[0] = 40;
    for (int k = 0; k < 3; ++k) m.m_aFeaPlate.Add(new CFeaPlate());
    AddDef(m, r.depth);
    for (const auto& p : r.plates) {
      CDuji* d = AddFooting(m, 0, {});
      for (int i : p) d->m_aPlate.Add(i);
    }
    if (r.named) {
      const Lines lines;
      double A = 0, b = 0, h0 = 0;
      m.m_aDujiDef[0]->CalcuSecMxPara(m, 1, A, b, h0);
      ASSERT_EQ(lines.got.size(), 1u);
    }
    EXPECT_EQ(DujiDesignsIndependent(m), r.independent);
  }
}

// Six footings, the later ones done sooner (the first alone, 30 ms, calls for the threads); footings 2
// and 4 fail, 4 first in time.
struct SixRun {
  std::vector<std::wstring> lines;
  std::string failure;
  std::set<std::thread::id> threads;
};
SixRun DesignSix(const char* threads, bool fail) {
  const Threads t(threads);
  MainModelScope s;
  CBaseModel& m = s.M();
  for (int k = 0; k < 6; ++k) AddFooting(m, -1, {});
  SixRun out;
  std::mutex lock;
  Lines lines;
  const auto design = [&](CDuji& d) {
    {
      const std::lock_guard<std::mutex> hold(lock);
      out.threads.insert(std::this_thread::get_id());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5 * (6 - d.m_nIndex)));
    CommandFunc::RefPrint((L"footing " + std::to_wstring(d.m_nIndex)).c_str(), 1);
    if (fail && (d.m_nIndex == 2 || d.m_nIndex == 4)) throw std::runtime_error(std::to_string(d.m_nIndex));
  };
  try {
    RunDujiDesigns(m, design, design, [](const std::function<void()>& share) { share(); });
  } catch (const std::runtime_error& e) {
    out.failure = e.what();
  }
  out.lines = lines.got;
  return out;
}

TEST(DujiSideBySide, LinesComeInTheFootingsOrderAndTheFirstFailureInOrderIsThrown) {
  const std::vector<std::wstring> all = {L"footing 0", L"footing 1", L"footing 2",
                                         L"footing 3", L"footing 4", L"footing 5"};
  const SixRun one = DesignSix("1", false), six = DesignSix("6", false);
  EXPECT_EQ(one.threads.size(), 1u);
  EXPECT_GT(six.threads.size(), 1u);
  EXPECT_EQ(one.lines, all);
  EXPECT_EQ(six.lines, all);
  EXPECT_EQ(six.failure, "");
  // In turn the run stops at footing 2: its lines and its failure, nothing of the footings after it.
  const std::vector<std::wstring> upTo2(all.begin(), all.begin() + 3);
  const SixRun oneFail = DesignSix("1", true), sixFail = DesignSix("6", true);
  EXPECT_EQ(oneFail.failure, "2");
  EXPECT_EQ(oneFail.lines, upTo2);
  EXPECT_EQ(sixFail.failure, "2");
  EXPECT_EQ(sixFail.lines, upTo2);
  // The log goes where it went before.
  EXPECT_FALSE(static_cast<bool>(headless::LogSink()));
}

}  // namespace
