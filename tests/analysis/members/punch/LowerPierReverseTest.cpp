// A lower column pier punching the raft above it from below (its upward twin), against a hand calculation.
// Raft 600 mm, C30 (ft 1.43), bottom cover 50, top cover 40: h0 = 600 − 60 = 540 to the bottom bars, and
// 540 + 60 − 50 = 550 to the top bars; pier 2000 × 2000 × 1100 with vertical sides under a 600 column at the
// origin; soil 100 kPa in the dead case over the 4 m square about it.
#include <gtest/gtest.h>

#include "PunchHandFixture.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/members/punch/PunchTestInputs.h"
#include "model/RunContext.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftSheetRows.h"
#include "tests/analysis/reports/MemFile.h"

namespace {

class LowerPierReverse : public punchtest::PunchHandFixture {
 protected:
  // The pier's upward twin (or its downward one) under a column carrying n kN (dead), checked under the edition.
  void Check(double n, bool upward = true, int code = 0) {
    Build(10000, 10000, code);
    CBaseModel& m = s.M();
    m.m_pCalPara->nBHC[4] = 50;
    m.m_pCalPara->nBHC_Top = 40;
    auto* pier = new CColumnPierDef();
    pier->kind = 1, pier->x = 2000, pier->y = 2000, pier->h = 1100, pier->h1 = 90;
    m.m_aColumnPierDef.Add(pier);
    const int col = Column(0, 0, n);
    m.m_aColumn[col]->m_nPier = 0;
    ColumnBody(col);
    body.m_nKind = kPunchColumnPier;
    body.m_bUpward = upward ? 1 : 0;
    Combine();
    Plates();
    ASSERT_EQ(body.IsReversePunch(m), 1);
    ResetPunchWorkspace();
    ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  }
};

// The numbers of a sheet line ("( 1)" gives 1).
std::vector<double> SheetNumbers(const std::string& line) {
  std::vector<double> v;
  for (const char* p = line.c_str(); *p != '\0';) {
    char* end = nullptr;
    const double x = std::strtod(p, &end);
    if (end != p && ((*p >= '0' && *p <= '9') || *p == '-')) {
      v.push_back(x);
      p = end;
    } else {
      ++p;
    }
  }
  return v;
}

// The rows under the result table's header (the line starting with "  POINT   Comb"), up to an empty line.
std::vector<std::string> SheetResultRows(const std::string& text) {
  std::vector<std::string> rows;
  std::size_t at = text.find("\n  POINT   Comb");
  if (at == std::string::npos) return rows;
  at = text.find('\n', at + 1);
  while (at != std::string::npos && at + 1 < text.size()) {
    const std::size_t nl = text.find('\n', at + 1);
    std::string line = text.substr(at + 1, nl == std::string::npos ? std::string::npos : nl - at - 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) break;
    if (line.find('(') != std::string::npos) rows.push_back(line);  // not the notes after the table
    at = nl;
  }
  return rows;
}

// The pier pushed up: Fl = N − p·A = 100 − 100 · 2.0² = −300 kN over the pier's own outline; the section at
// h0/2 outside it, h0 to the top bars 550: um = 4 · (2000 + 550) = 10200; τ = 300e3 / (10200 · 550) = 0.05348;
// R = 0.7 · (0.4 + 1.2/2) · 1.0 · 1.43 = 1.001 (βhp 1.0: h0 + top cover 50 = 600 ≤ 800); R/S = 18.7187.
TEST_F(LowerPierReverse, PierPushedUpPunchesTheRaftAboveToItsTopBars) {
  Check(100);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dH0, 550, 1e-9);
  EXPECT_NEAR(w.dUm, 10200, 1e-6);
  EXPECT_NEAR(w.dDeductArea, 2000.0 * 2000.0, 1e-3);
  const PunchSectRec& g = Governing();
  EXPECT_EQ(g.nComb, 0);
  EXPECT_NEAR(g.dFl, -300.0, 1e-6);
  const double ratio = 1.001 / (300e3 / (10200.0 * 550.0));
  EXPECT_NEAR(ratio, 18.7187, 1e-4);
  EXPECT_NEAR(g.dRatio, ratio, 1e-6);

  // The sheet of "BotPierReversePunchTxt" prints these figures in both languages.
  const RunContext run = RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {});
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "en" : "zh");
    MemFile mem;
    if (english)
      CRaftTxt_EN().WritePunchSheet_EN(run, SheetPen{}, mem.fp(), body);
    else
      CRaftTxt().WritePunchSheet_GB(run, SheetPen{}, mem.fp(), body);
    const std::string text = mem.text();
    const std::vector<std::string> rows = SheetResultRows(text);
    ASSERT_EQ(rows.size(), 4u) << text;
    for (const std::string& row : rows) {
      const std::vector<double> v = SheetNumbers(row);
      ASSERT_EQ(v.size(), 17u) << row;
      EXPECT_EQ(v[1], 1) << row;
      EXPECT_EQ(v[2], -300.0) << row;
      EXPECT_EQ(v[5], 10200) << row;
      EXPECT_EQ(v[6], 550) << row;
      EXPECT_EQ(v[16], 18.72) << row;
    }
  }
}

// Pressed down (Fl = 6000 − 400 = 5600 kN > 0 in every combination) the pier does not punch the raft upward:
// no record holds a force, every ratio is 50 and the sheet says so rather than a pass.
TEST_F(LowerPierReverse, PierPressedDownHasNoReverseForce) {
  Check(6000);
  const PunchWorkspace& w = g_PunchWorkspace;
  ASSERT_GT(w.nSectRecCount, 0);
  for (int i = 0; i < w.nSectRecCount; ++i) {
    EXPECT_EQ(w.pSectRec[i].dFl, 0.0);
    EXPECT_EQ(w.pSectRec[i].dRatio, 50.0);
  }
  const RunContext run = RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {});
  MemFile mem;
  CRaftTxt().WritePunchSheet_GB(run, SheetPen{}, mem.fp(), body);
  const std::string text = mem.text();
  const std::vector<std::string> rows = SheetResultRows(text);
  ASSERT_EQ(rows.size(), 4u) << text;
  for (const std::string& row : rows) {
    EXPECT_EQ(row.find("满足"), std::string::npos) << row;
    EXPECT_NE(row.find("不需验算"), std::string::npos) << row;
  }
}

// Pressed down, the downward twin punches the raft beside the pier as a column does, onto its bottom bars:
// h0 = 600 − 60 = 540 under GB 50007-2011 8.4.7, and d = 540 under EN 1992-1-1 6.4 and ACI 318M-14 22.6; the
// covers' difference belongs to the upward twin alone. Each edition's resistance (MPa) over its perimeter
// (mm) at that depth, against the governing record's force: R/S = R · u · d / Fl.
class LowerPierDownward : public LowerPierReverse {
 protected:
  void Expect(int code, double u, double resistance) {
    Check(6000, false, code);
    const PunchWorkspace& w = g_PunchWorkspace;
    EXPECT_NEAR(w.dH0, 540, 1e-9);
    EXPECT_NEAR(w.dUm, u, 0.01);
    const PunchSectRec& g = Governing();
    ASSERT_GT(g.dFl, 0.0);
    EXPECT_NEAR(g.dRatio, resistance * u * 540.0 / (g.dFl * 1000.0), 1e-5);
  }
};

// um = 4 · (2000 + 540) = 10160 at h0/2; R = 0.7 · (0.4 + 1.2/2) · 1.0 · 1.43 = 1.001 (βhp 1.0: h0 + 60 = 600).
TEST_F(LowerPierDownward, Gb) { Expect(0, 10160.0, 1.001); }
// u1 = 4 · 2000 + 2π · 2 · 540 = 14785.84 at 2d; no steel: vmin = 0.035 · k^1.5 · √30 with k = 1 + √(200/540)
// = 1.60858, 0.39110.
TEST_F(LowerPierDownward, Ec2) {
  const double k = 1.0 + std::sqrt(200.0 / 540.0);
  Expect(1, 8000.0 + 2.0 * std::numbers::pi * 2.0 * 540.0, 0.035 * std::pow(k, 1.5) * std::sqrt(30.0));
}
// b0 = 4 · (2000 + 540) = 10160 at d/2; φ·vc = 0.75 · 0.33 · √30 = 1.35561 (the least of 22.6.5.2: 0.083 · (2 +
// 40 · 540 / 10160) · √30 = 1.876 and 0.17 · (1 + 2) · √30 = 2.793 are larger).
TEST_F(LowerPierDownward, Aci) { Expect(2, 10160.0, 0.75 * 0.33 * std::sqrt(30.0)); }

}  // namespace
