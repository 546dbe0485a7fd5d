// The footings' designs side by side: who may run beside whom, the printed lines in the footings'
// order, the failure of the first footing in that order and the footings' records as on one thread.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/RunContext.h"
#include "analysis/members/duji/OneFooting.h"
#include "analysis/model/ModelFixture.h"
#include "classlib/CArchive.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "framework/CommandFunc.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiResult.h"
#include "members/duji/DujiSideBySide.h"
#include "members/duji/DujiSteps.h"
#include "platform/classlib/TempFolder.h"
#include "stages/SoilOfRun.h"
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

void AddDef(CBaseModel& m, double depth, double side = 2000) {
  auto* def = new CDujiDef();
  def->m_nKind = 2;
  def->m_nSteps = 1;
  def->m_dS[0] = def->m_dB[0] = side;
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

// Five footings 10 m apart on x under 600 mm columns, C25, cover 40: side, depth, dead and live N at the
// column; the second and fourth analysed by 2 × 2 plates of half the side, plate j with base pressures
// 150 + 10j (dead) and 50 + 5j kPa (live) and moments of its own. Cells of the grids (100², 100², 80², 100²,
// 88²) times 20 combinations make 882,880, above the count that sends the designs side by side from the
// first footing.
struct DesignedFootings {
  std::vector<std::vector<BYTE>> records;
  std::vector<std::wstring> lines;
  float p[3] = {};  // the first and second footings' Pmax, Pmin, Pavg under the first combination
  float q[3] = {};
};

DesignedFootings DesignFive(int code, const char* threads, const TempFolder& tmp) {
  const struct {
    double side, depth, dead, live;
    bool plates;
  } rows[] = {{2500, 700, 1200, 400, false}, {3000, 800, 1500, 500, true}, {2000, 600, 900, 300, false},
              {2800, 750, 1800, 600, true}, {2200, 650, 1000, 200, false}};
  const Threads t(threads);
  MainModelScope s;
  CBaseModel& m = s.M();
  m.m_nCodeType = code;
  m.m_pCalPara->nBHC[0] = 40;
  m.m_pCalPara->nBetonLevel[0] = 25;
  AddSquareColumnDef(m, 600);
  AddCases(m, {101, 102});
  for (int i = 0; i < 5; ++i) {
    const auto& r = rows[i];
    const double x = 10000.0 * i;
    CZivNode* n = AddZivNode(m, i, x, 0);
    AddColumn(m, i, 0, i, x, 0);
    n->AddColumnToNode(i);
    AddDef(m, r.depth, r.side);
    CDuji* d = AddFooting(m, i, {});
    d->m_nNode = i;
    d->m_dBotElev = -1.5;
    n->AddDujiToNode(i);
    d->CalcuDujiPos(m);
    d->m_aColumn.Add(i);
    SetNodePointLoad(m, 0, i, r.dead, 0, 0);
    SetNodePointLoad(m, 1, i, r.live, 0, 0);
    if (!r.plates) continue;
    d->m_bFeaPlate = 1;
    const double a = r.side / 2;
    for (int j = 0; j < 4; ++j) {
      auto* p = new CFeaPlate();
      p->m_nIndex = static_cast<int>(m.m_aFeaPlate.Add(p));
      p->m_dThick = r.depth;
      p->m_nOwner = 20000 + i;
      const double x0 = x - a + a * (j % 2), y0 = -a + a * (j / 2);
      const double xy[4][2] = {{x0, y0}, {x0 + a, y0}, {x0 + a, y0 + a}, {x0, y0 + a}};
      for (const auto& v : xy) {
        auto* node = new CFeaPoint();
        node->m_pos = gePoint3d(v[0], v[1], 0);
        node->m_aPlate.Add(p->m_nIndex);
        for (int c = 0; c < 2; ++c) {
          auto* res = new CFeaPointResult();
          res->dValue[4] = (c == 0 ? 120.0 : 40.0) * (j + 1);  // Mx
          res->dValue[5] = (c == 0 ? 90.0 : 30.0) * (4 - j);   // My
          node->m_aCaseResult.Add(res);
        }
        p->m_aNode.Add(static_cast<int>(m.m_aFeaPoint.Add(node)));
        p->m_poly.AddVertex(gePoint2d(v[0], v[1]));
      }
      p->CalcuGemoPara();
      for (double v : {150.0 + 10 * j, 50.0 + 5 * j}) {
        auto* res = new CFeaPlateResult();
        res->dValue[0] = v;
        p->m_aCaseResult.Add(res);
      }
      d->m_aPlate.Add(p->m_nIndex);
    }
  }
  for (int k = 0; k < 19; ++k) AddComb(m, 1, {1.3 * (1 + k / 20.0), 1.5 * (1 + k / 20.0)});
  AddComb(m, 2, {1.0, 1.0});
  m.AddCombResults();
  BuildCombKindLists();
  m.CreateMemberResults();
  DesignedFootings out;
  {
    const Lines lines;
    DesignAllDuji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    out.lines = lines.got;
  }
  for (CDuji* d : m.m_aDuji) out.records.push_back(tmp.Store([d](CArchive& ar) { d->Serialize(ar, kDujiVerNewest); }));
  for (int k = 0; k < 2; ++k)
    if (const CDujiResult* r = m.m_aDuji[k]->GetResult(0, 1)) {
      float* to = k == 0 ? out.p : out.q;
      to[0] = r->m_fPmax;
      to[1] = r->m_fPmin;
      to[2] = r->m_fPavg;
    }
  return out;
}

// Under 1.3 D + 1.5 L the first footing takes p = (1.3·1200 + 1.5·400) / 2.5² = 345.6 kPa all over; the second
// its plates' 1.3(150 + 10j) + 1.5(50 + 5j) = 270 + 20.5j kPa, 300.75 on average, and its bearing the rigid base
// under their resultant (GB 50007-2011 5.2.2): over a base of side s, four plates of s²/4 at ±s/4, M/W =
// (s²/4)(s/4)·Δ/(s³/6) = 0.375·Δ with Δ 41 along x and 82 along y: 300.75 ± (15.375 + 30.75) = 346.875, 254.625.
TEST(DujiSideBySide, FootingsOfEveryEditionDesignedSideBySideAsOnOneThread) {
  const TempFolder tmp;
  for (int code : {0, 1, 2}) {
    SCOPED_TRACE(code);
    const DesignedFootings one = DesignFive(code, "1", tmp);
    ASSERT_EQ(one.records.size(), 5u);
    EXPECT_NEAR(one.p[0], 345.6, 0.01);
    EXPECT_NEAR(one.p[1], 345.6, 0.01);
    EXPECT_NEAR(one.p[2], 345.6, 0.01);
    EXPECT_NEAR(one.q[0], 346.875, 0.01);
    EXPECT_NEAR(one.q[1], 254.625, 0.01);
    EXPECT_NEAR(one.q[2], 300.75, 1e-3);
    const DesignedFootings four = DesignFive(code, "4", tmp);
    ASSERT_EQ(four.records.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(four.records[i] == one.records[i]) << "footing " << i;
    EXPECT_EQ(four.lines, one.lines);
  }
}

}  // namespace
