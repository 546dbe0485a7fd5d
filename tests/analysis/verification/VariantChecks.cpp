// The verification manual's rows for variants the other case files leave out: seismic and non-seismic
// combinations of a pile's horizontal check.
#include <cmath>
#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "analysis/verification/ManualRows.h"
#include "members/pile/CPile.h"
#include "model/CurCalPara.h"

namespace manual {

namespace {

// JGJ 94-2008 5.7.2 item 7: the capacity against which a pile's largest horizontal force is checked, Rh
// under non-seismic and 1.25·Rh under seismic standard combinations. One pile, Rh 200 kN, one load case
// with Hx 150 kN; combination 1 (non-seismic) 1.0·case, combination 2 (seismic) 1.6·case.
Check PileHorizontalSeismic() {
  Check c{"Single pile: horizontal check under seismic combinations", "JGJ 94-2008 5.7.1, 5.7.2 item 7",
          "Hk ≤ Rh (non-seismic standard combination); Hk ≤ 1.25·Rh (seismic); the governing combination has "
          "the largest Hk/limit",
          {}};
  const std::string in = "Rh 200 kN; case Hx 150 kN, Hy 0; combination 1 non-seismic 1.0·case (Hk 150 kN), "
                         "combination 2 seismic 1.6·case (Hk 240 kN)";
  struct Run {
    const char* name;
    const char* variant;
    std::vector<int> combs;
    const char* steps;
    double hand;
    bool force;
  };
  const Run runs[] = {
      {"PHS1", "not seismic", {0}, "limit = Rh = 200 kN", 200.0, false},
      {"PHS2", "seismic governs", {0, 1}, "150/200 = 0.75 < 240/(1.25·200) = 0.96: limit = 1.25·200 = 250 kN", 250.0,
       false},
      {"PHS2", "seismic governs", {0, 1}, "Hk of the governing combination 2: 1.6·150 = 240 kN", 240.0, true},
  };
  for (const Run& k : runs) {
    MainModelScope scope;
    CBaseModel& m = scope.M();
    auto* def = new CPileDef;
    def->means = 1;
    def->B = 400;
    def->F0 = 200;
    m.m_aPileDef.Add(def);
    AddCases(m, {101});
    auto* p = new CPile;
    p->m_nIndex = 0;
    p->m_nDef = 0;
    m.m_aPile.Add(p);
    auto* r = new CPileResult;
    r->dValue[0] = 1000;
    r->dValue[1] = 150;
    r->dValue[2] = 0;
    p->m_aCaseResult.Add(r);
    AddComb(m, 1, {1.0});
    AddComb(m, 1, {1.6});
    g_CombKindLists.StandNonSeismicCombs.Add(0);
    g_CombKindLists.StandSeismicCombs.Add(1);
    const PileWorstHorizontal h = p->GetWorstHorizontal(m, nullptr, g_CombKindLists, k.combs);
    c.rows.push_back({k.name, "gb", k.variant, in + ", kN", k.steps, k.hand, k.force ? h.force : h.capacity, 1e-6});
  }
  return c;
}

}  // namespace

std::vector<Check> VariantChecks() {
  std::vector<Check> out;
  out.push_back(PileHorizontalSeismic());
  return out;
}

}  // namespace manual
