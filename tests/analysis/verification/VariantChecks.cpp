// The verification manual's rows for variants the other case files leave out: a pile's horizontal check and a
// cap's pile reactions near their limits, seismic and not; a raft wall's punching under seismic combinations
// and at the raft's edge; an EC2 thickened zone on soil; a corner pile's punching under ACI.
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/members/dais/DaisCapFixture.h"
#include "analysis/members/punch/PunchHandFixture.h"
#include "analysis/members/punch/PunchTestInputs.h"
#include "analysis/model/ModelFixture.h"
#include "analysis/reports/MemFile.h"
#include "analysis/reports/ReportRun.h"
#include "analysis/verification/ManualRows.h"
#include "analysis/verification/FootingPrints.h"
#include "analysis/verification/MemberPlaces.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/pile/CPile.h"
#include "model/CLoadComb.h"
#include "model/CMaterial.h"
#include "model/CurCalPara.h"
#include "model/RunContext.h"
#include "reports/dais/DaisIntlRows.h"
#include "reports/dais/DaisReportRows.h"
#include "reports/members/CPileTxt.h"
#include "stages/SoilOfRun.h"

namespace manual {

namespace {

// JGJ 94-2008 5.7.2 item 7: the capacity against which a pile's largest horizontal force is checked, Rh
// under non-seismic and 1.25·Rh under seismic standard combinations. One pile, Rh 200 kN, one load case
// with Hx 150 kN and an X earthquake with no load; combination 1 (non-seismic) 1.0·case, combination 2
// (seismic) 1.6·case + 1.0·earthquake.
Check PileHorizontalSeismic() {
  Check c{"Single pile: horizontal check under seismic combinations", "JGJ 94-2008 5.7.1, 5.7.2 item 7",
          "Hk ≤ Rh (non-seismic standard combination); Hk ≤ 1.25·Rh (seismic); the governing combination has "
          "the largest Hk/limit",
          {}};
  const std::string in = "Rh 200 kN; case Hx 150 kN, Hy 0; combination 1 non-seismic 1.0·case (Hk 150 kN), "
                         "combination 2 seismic 1.6·case + 1.0·earthquake (no load; Hk 240 kN)";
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
    AddCases(m, {101, 105});
    AddProjectMaterials(m);
    auto* p = new CPile;
    p->m_nIndex = 0;
    p->m_nDef = 0;
    p->m_bFea = 1;
    m.m_aPile.Add(p);
    for (const double hx : {150.0, 0.0}) {
      auto* r = new CPileResult;
      r->dValue[0] = hx > 0 ? 1000 : 0;
      r->dValue[1] = hx;
      r->dValue[2] = 0;
      p->m_aCaseResult.Add(r);
    }
    AddComb(m, 2, {1.0, 0.0});
    AddComb(m, 2, {1.6, 1.0});
    m.AddCombResults();
    BuildCombKindLists();
    const PileWorstHorizontal h = p->GetWorstHorizontal(m, nullptr, g_CombKindLists, k.combs);
    Row row{k.name, "gb", k.variant, in + ", kN", k.steps, k.hand, k.force ? h.force : h.capacity, 1e-6};
    if (!k.force && k.combs.size() > 1) {
      row.from = "not printed (the pile book's horizontal table prints Rh and each combination's Hk with its verdict, "
                 "the seismic ones against 1.25·Rh, not the limit; the database's tblPile_LevelCZL Rh and Hk3): read "
                 "from the result record";
      c.rows.push_back(row);
      continue;
    }
    // The pile's book in both languages (its horizontal table: Hk and Rh by combination) and the database's
    // tblPile_LevelCZL (Rh; Hk3 the largest of the seismic combinations).
    const RunContext run = RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
    const Places pl = WritePlaces(run, "pile-horizontal", [](const RunContext&, bool) {});
    const std::string label = k.force ? "E(2)" : "(1)", column = k.force ? "Hk" : "Rh";
    std::vector<PrintPlace> at;
    for (const bool english : {false, true}) {
      MemFile f;
      WritePileReport(ReportRunWithLists(m), f.fp(), *p, 0, english);
      at.push_back({english ? "book en" : "book zh", Cell(f.text(), "", "Hk Rh Hk<Rh", label, column)});
    }
    const std::string db = k.force ? "Hk3" : "Rh";
    at.push_back({"database tblPile_LevelCZL." + db, DatabaseCell(pl.db, "SELECT " + db + " FROM tblPile_LevelCZL WHERE ID = 0")});
    at.push_back({"result record", {row.program, -1}});
    c.rows.push_back(Placed(row, at));
  }
  c.source = "the pile's book in Chinese and in English and the result database (dravo_1.vdb, tblPile_LevelCZL), each "
             "written by the writer its command calls after the row's small model took its combinations, beside "
             "CPile::GetWorstHorizontal; each row names its places, or why none prints its value";
  return c;
}

// JGJ 94-2008 5.2.1 under seismic standard combinations, as the cap's book table lists it: a 3000 × 3000
// × 1000 cap on four square piles of 400 at (±1000, ±1000), R 2000 kN; case 1 8000 kN at the column (0, 0),
// case 2 1000 kN at (1000, 0): each east pile takes 500 of it, each west pile 0; case 3 an X earthquake with
// no load, which a seismic combination names as a project's does.
Check CapPilesSeismic() {
  Check c{"Pile cap: pile reactions near their limits, seismic and not (1 holds, 0 fails)",
          "JGJ 94-2008 5.2.1 (5.2.1-2, 5.2.1-3, 5.2.1-4)",
          "γ0·Nk,max ≤ 1.2·R (non-seismic standard combinations, γ0 1); NEk ≤ 1.25·R and NEk,max ≤ 1.5·R (seismic, "
          "γ0 not applied)",
          {}};
  struct Comb {
    const char* name;
    const char* variant;
    double dead, live;
    bool max, seismic;
    const char* steps;
    double value, verdict;
  };
  // Each near its limit: 5 % off either factor turns one of the verdicts.
  const Comb combs[] = {
      {"CPN1", "not seismic, largest within 1.2·R", 0.5, 2.7, true, false,
       "Nk,max = 0.5·2000 + 2.7·500 = 2350 ≤ 2400 (Nk = 1000 + 2.7·250 = 1675 ≤ 2000)", 2350, 1},
      {"CPN2", "not seismic, largest beyond 1.2·R", 0.5, 2.9, true, false,
       "Nk,max = 0.5·2000 + 2.9·500 = 2450 > 2400 (Nk = 1725 ≤ 2000)", 2450, 0},
      {"CPS1", "mean within 1.25·R", 1.22, 0, false, true, "NEk = 1.22·8000/4 = 2440 ≤ 2500", 2440, 1},
      {"CPS2", "mean beyond 1.25·R", 1.28, 0, false, true, "NEk = 1.28·8000/4 = 2560 > 2500", 2560, 0},
      {"CPS3", "largest within 1.5·R", 0.5, 3.88, true, true, "NEk,max = 0.5·2000 + 3.88·500 = 2940 ≤ 3000", 2940, 1},
      {"CPS4", "largest beyond 1.5·R", 0.5, 4.12, true, true, "NEk,max = 0.5·2000 + 4.12·500 = 3060 > 3000", 3060, 0},
  };
  for (const Comb& k : combs) {
    OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
    t.s.M().m_pCalPara->Safety = 1.0f;
    t.s.M().m_pCalPara->dPileImportant = 1.0;
    t.s.M().m_aPileDef[0]->F1 = 2000;
    AddCases(t.s.M(), {105});
    t.SetLoad(0, 0, 0, 8000);
    t.SetLoad(1, 1000, 0, 1000);
    t.Combine({{2, {k.dead, k.live, k.seismic ? 1.0 : 0.0}}});
    const RunContext run = RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
    DesignAllDais(run);
    const std::vector<DaisPileCapRow> rows = DaisPileCapRows(run, *t.cap, false);
    // The pile check as the cap's books and the pile summaries print it, and the database's tblDais_PileCZL.
    const FootingPrints p = PrintCap(run, *t.cap);
    const std::string row = k.seismic ? "E(1)" : "(1)", column = k.max ? "Nk,max" : "Nk,avg", word = k.max ? "MAX" : "AVG";
    const std::pair<const char*, const std::string*> tables[] = {{"book zh", &p.book}, {"book en", &p.bookEn},
                                                                 {"pile summary zh", &p.piles}, {"pile summary en", &p.pilesEn}};
    std::vector<PrintPlace> valuePlaces, verdictPlaces;
    for (const auto& [where, text] : tables) {
      const std::string anchor = where[0] == 'b' ? (where[5] == 'z' ? "、桩承载力验算" : "Pile Bearing Capacity Checking") : "CT-1";
      valuePlaces.push_back({where, BookCell(*text, anchor, column, row)});
      verdictPlaces.push_back({where, PrintedVerdict(BookWord(*text, anchor, word, row))});
    }
    // The cap's row of tblDais_PileCZL, its seismic columns ending in "E"; the piles' rows of
    // tblPile_VerticalCZL: the largest reaction against 1.2·R (1.5·R seismic), and under the one combination the
    // mean of the piles' own.
    const std::string q = k.seismic ? "E" : "";
    const std::string capValue = (k.max ? "Nkmax" : "Nkavg") + q, capWord = word + q;
    valuePlaces.push_back({"database tblDais_PileCZL." + capValue,
                           DatabaseCell(p.db, "SELECT " + capValue + " FROM tblDais_PileCZL WHERE ID = 0")});
    verdictPlaces.push_back({"database tblDais_PileCZL." + capWord,
                             PrintedVerdict(DatabaseWord(p.db, "SELECT " + capWord + " FROM tblDais_PileCZL WHERE ID = 0"))});
    const std::string nk = "Nk" + q;
    valuePlaces.push_back({"database tblPile_VerticalCZL." + nk + (k.max ? " (largest)" : " (mean)"),
                           DatabaseCell(p.db, "SELECT " + std::string(k.max ? "MAX(" : "AVG(") + nk +
                                                  ") FROM tblPile_VerticalCZL")});
    if (k.max)
      verdictPlaces.push_back({"database tblPile_VerticalCZL.Result" + q + " (largest)",
                               PrintedVerdict(DatabaseWord(p.db, "SELECT Result" + q + " FROM tblPile_VerticalCZL ORDER BY " +
                                                                     nk + " DESC LIMIT 1"))});
    const DaisPileCapRow* e = nullptr;
    for (const DaisPileCapRow& r : rows)
      if (r.comb == 0) e = &r;
    char in[240];
    std::snprintf(in, sizeof in, "R 2000 kN; %s combination %.2f·case 1 + %.2f·case 2%s, kN",
                  k.seismic ? "seismic" : "non-seismic standard", k.dead, k.live,
                  k.seismic ? " + 1.00·earthquake (no load)" : "");
    const double value = e == nullptr ? -1 : k.max ? e->max : e->avg;
    const double ok = e == nullptr ? -1 : (k.max ? e->okMax : e->okAvg) ? 1 : 0;
    c.rows.push_back(ReadWherePrinted({k.name, "gb", k.variant, in, k.steps, k.value, value, 1e-3}, valuePlaces));
    c.rows.push_back(ReadWherePrinted({k.name, "gb", k.variant, in,
                                       !k.seismic ? "Nk,max against 1.2·2000 = 2400"
                                       : k.max    ? "NEk,max against 1.5·2000 = 3000"
                                                  : "NEk against 1.25·2000 = 2500",
                                       k.verdict, ok, 0},
                                      verdictPlaces));
  }
  c.source = "the cap's book in Chinese and in English, the pile summary in both and the result database (dravo_1.vdb: "
             "the cap's tblDais_PileCZL, the piles' tblPile_VerticalCZL), each written by the writer its command calls "
             "after the design run on the row's small model; the row's program value is the Chinese book's, and any of "
             "them that leaves the hand fails the row";
  return c;
}

// The cap of CapPilesSeismic under Eurocode and ACI 318M-14, whose books, pile summary and database take the pile
// rule of JGJ 94-2008 5.2.1 under every edition: the seismic row against 1.25·R (mean) and 1.5·R (largest), γ0 not
// applied. Under Eurocode the seismic design situation is a basic row (its table holds no standard seismic one),
// under ACI a standard row. One row a·case 1 + 2·case 2 + 1.0·earthquake (no load): NEk = 2000·a + 250·2,
// NEk,max = 2000·a + 500·2; a = 0.97 holds both within 2.4 % and 2 % of their limits, a = 1.03 fails both as near.
// CPA3 carries the 1000 kN at (1000, 0) in the earthquake case, 0.97·case 1 + 2·earthquake: the row of a lateral
// action alone, which the rule holds to 1.5·R as any seismic row (not to ξa·R).
Check CapPilesSeismicEditions() {
  Check c{"Pile cap: pile reactions on a seismic row under the EC and ACI editions (kN; 1 holds, 0 fails)",
          "JGJ 94-2008 5.2.1 (5.2.1-3, 5.2.1-4), the pile rule the cap's books, the pile summary and the database take "
          "under every edition",
          "NEk ≤ 1.25·R and NEk,max ≤ 1.5·R on the seismic row (γ0 not applied): ec its basic seismic row (EN 1990 "
          "6.4.3.4), aci its standard seismic row",
          {}};
  struct Run {
    const char* name;
    double dead;
    bool holds, lateral;
  };
  const Run runs[] = {{"1", 0.97, true, false}, {"2", 1.03, false, false}, {"3", 0.97, true, true}};
  for (int code : {1, 2})
    for (const Run& k : runs) {
      if (k.lateral && code != 2) continue;
      OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
      CBaseModel& m = t.s.M();
      m.m_nCodeType = code;
      m.m_pCalPara->Safety = 1.0f;
      m.m_pCalPara->dPileImportant = 1.0;
      m.m_aPileDef[0]->F1 = 2000;
      AddCases(m, {105});
      t.SetLoad(0, 0, 0, 8000);
      t.SetLoad(k.lateral ? 2 : 1, 1000, 0, 1000);
      t.Combine({{code == 1 ? 1 : 2, k.lateral ? std::initializer_list<double>{k.dead, 0.0, 2.0}
                                                  : std::initializer_list<double>{k.dead, 2.0, 1.0}}});
      const RunContext run = RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
      DesignAllDais(run);
      const FootingPrints p = PrintCap(run, *t.cap);
      const std::string name = std::string(code == 1 ? "CPE" : "CPA") + k.name;
      char in[320];
      std::snprintf(in, sizeof in,
                    "3000 × 3000 cap on four 400 piles at (±1000, ±1000), R 2000 kN, γ0 1; %s seismic row %.2f·8000 at "
                    "the column + 2.00·1000 at (1000, 0)%s",
                    code == 1 ? "basic" : "standard", k.dead,
                    k.lateral ? ", the earthquake case's (no live load)" : " + 1.00·earthquake (no load)");
      const double mean = 2000 * k.dead + 500, largest = 2000 * k.dead + 1000;
      const struct {
        bool max;
        double value, limit;
      } parts[] = {{false, mean, 2500}, {true, largest, 3000}};
      for (const auto& part : parts) {
        const std::string column = part.max ? "Nk,max" : "Nk,avg", word = part.max ? "MAX" : "AVG";
        std::vector<PrintPlace> values, verdicts;
        const std::pair<const char*, const std::string*> tables[] = {{"book zh", &p.book}, {"book en", &p.bookEn},
                                                                     {"pile summary zh", &p.piles}, {"pile summary en", &p.pilesEn}};
        for (const auto& [where, text] : tables) {
          const std::string anchor = where[0] == 'b' ? (where[5] == 'z' ? "、桩承载力验算" : "Pile Bearing Capacity Checking") : "CT-1";
          values.push_back({where, BookCell(*text, anchor, column, "E(1)")});
          verdicts.push_back({where, PrintedVerdict(BookWord(*text, anchor, word, "E(1)"))});
        }
        const std::string capValue = std::string(part.max ? "Nkmax" : "Nkavg") + "E", capWord = word + "E";
        values.push_back({"database tblDais_PileCZL." + capValue,
                          DatabaseCell(p.db, "SELECT " + capValue + " FROM tblDais_PileCZL WHERE ID = 0")});
        verdicts.push_back({"database tblDais_PileCZL." + capWord,
                            PrintedVerdict(DatabaseWord(p.db, "SELECT " + capWord + " FROM tblDais_PileCZL WHERE ID = 0"))});
        values.push_back({std::string("database tblPile_VerticalCZL.NkE") + (part.max ? " (largest)" : " (mean)"),
                          DatabaseCell(p.db, std::string("SELECT ") + (part.max ? "MAX" : "AVG") + "(NkE) FROM tblPile_VerticalCZL")});
        if (part.max)
          verdicts.push_back({"database tblPile_VerticalCZL.ResultE (largest)",
                              PrintedVerdict(DatabaseWord(p.db, "SELECT ResultE FROM tblPile_VerticalCZL ORDER BY NkE DESC LIMIT 1"))});
        char steps[160], against[200];
        std::snprintf(steps, sizeof steps, part.max ? "NEk,max = 2000·%.2f + 2·500 = %.0f" : "NEk = (%.2f·8000 + 2·1000)/4 = %.0f",
                      k.dead, part.value);
        std::snprintf(against, sizeof against, "%.0f %s %s·2000 = %.0f%s", part.value, k.holds ? "≤" : ">",
                      part.max ? "1.5" : "1.25", part.limit,
                      k.lateral && part.max ? " (an earthquake alone not held to ξa·R = 1.33·2000 = 2660)" : "");
        const std::string variant = std::string("seismic, ") + (part.max ? "largest " : "mean ") +
                                    (k.holds ? "within " : "beyond ") + (part.max ? "1.5·R" : "1.25·R");
        c.rows.push_back(ReadWherePrinted({name, EditionName(code), variant + ", kN", in, steps, part.value, 0, 1e-3}, values));
        c.rows.push_back(ReadWherePrinted({name, EditionName(code), variant + ", verdict", in, against, k.holds ? 1.0 : 0.0, 0, 0},
                                          verdicts));
      }
    }
  c.source = "the cap's book in Chinese and in English, the pile summary in both and the result database (dravo_1.vdb: "
             "the cap's tblDais_PileCZL, the piles' tblPile_VerticalCZL), each written by the writer its command calls "
             "after the design run on the row's small model; the row's program value is the Chinese book's, and any of "
             "them that leaves the hand fails the row";
  return c;
}

// A column of a cap's table in both books (their chapter's headings) and in the summary given (the cap's rows
// after "CT-1"), in both languages.
std::vector<PrintPlace> CapPlaces(const FootingPrints& p, const std::string& zh, const std::string& en,
                                  const std::string& summary, const std::string& summaryEn, const std::string& whereSummary,
                                  const std::string& column, const std::string& row, bool verdict) {
  const std::pair<std::string, std::pair<const std::string*, std::string>> tables[] = {
      {"book zh", {&p.book, zh}}, {"book en", {&p.bookEn, en}}, {whereSummary + " zh", {&summary, "CT-1"}},
      {whereSummary + " en", {&summaryEn, "CT-1"}}};
  std::vector<PrintPlace> out;
  for (const auto& [where, table] : tables)
    out.push_back({where, verdict ? PrintedVerdict(BookWord(*table.first, table.second, column, row))
                                  : BookCell(*table.first, table.second, column, row)});
  return out;
}

// The same cap under Eurocode's table, whose seismic design situation stands among the basic rows only: the cap's
// weight 400 kN, case 1 8000 kN at the column and the X earthquake 1000 kN at (1000, 0); the basic row 1.0·case 1 +
// 1.0·earthquake is the cap's seismic row, with the weight (the basic rows' design record leaves it out).
Check CapPilesBasicSeismic() {
  Check c{"Pile cap: pile reactions (kN) and the soil under a composite cap (kPa) on Eurocode's seismic design "
          "situation, with the cap's weight",
          "JGJ 94-2008 5.2.1 (5.2.1-3, 5.2.1-4); GB 50011-2010 4.2.4; EN 1990 6.4.3.4",
          "NEk = (Fk + Gk)/n ≤ 1.25·R, NEk,max ≤ 1.5·R on the basic seismic row 1.0G + ψ2·Q ± 1.0E; the soil's share "
          "k of the load: pk = (Fk + Gk)·k/(1 − k)/A ≤ faE", {}};
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CBaseModel& m = t.s.M();
  m.m_nCodeType = 1;
  m.m_pCalPara->Safety = 1.0f;
  m.m_pCalPara->dPileImportant = 1.0;
  m.m_aPileDef[0]->F1 = 2000;
  t.cap->m_dSelfWeight = 400;
  AddCases(m, {106});
  t.SetLoad(0, 0, 0, 8000);
  t.SetLoad(2, 1000, 0, 1000);
  t.Combine({{1, {1.0, 0.0, 1.0}}});
  const RunContext run = RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
  DesignAllDais(run);
  const DaisPileCapRow* e = nullptr;
  const std::vector<DaisPileCapRow> rows = DaisPileCapRows(run, *t.cap, false);
  for (const DaisPileCapRow& r : rows)
    if (r.comb == 0) e = &r;
  const std::string in = "R 2000 kN; weight 400 kN; basic seismic row 1.0·8000 at the column + 1.0·1000 at (1000, 0)";
  {
    const FootingPrints p = PrintCap(run, *t.cap);
    const auto piles = [&](const char* column, const std::string& dbColumn) {
      std::vector<PrintPlace> at = CapPlaces(p, "、桩承载力验算", "Pile Bearing Capacity Checking", p.piles, p.pilesEn,
                                             "pile summary", column, "E(1)", false);
      at.push_back({"database tblDais_PileCZL." + dbColumn,
                    DatabaseCell(p.db, "SELECT " + dbColumn + " FROM tblDais_PileCZL WHERE ID = 0")});
      return at;
    };
    c.rows.push_back(ReadWherePrinted({"SB2", "ec", "mean", in, "(8000 + 400 + 1000)/4", 2350.0, e == nullptr ? -1 : e->avg, 1e-4},
                                      piles("Nk,avg", "NkavgE")));
    c.rows.push_back(ReadWherePrinted({"SB2", "ec", "largest", in, "(8000 + 400)/4 + 1000/2", 2600.0,
                                       e == nullptr ? -1 : e->max, 1e-4},
                                      piles("Nk,max", "NkmaxE")));
  }
  // The same cap as a composite one (the soil's share 0.2): its soil on the seismic row takes 0.2/0.8 of the piles'
  // load with the weight over the base 3 × 3 m, against faE = fak under the edition.
  m.m_pCalPara->nDIJITYPE = 1;
  m.m_pCalPara->fFHBL = 0.2f;
  double soil = -1;
  for (const DaisIntlSoilRow& r : DaisEuSoilRows(run, *t.cap))
    if (r.seismic) soil = r.avg;
  {
    const FootingPrints p = PrintCap(run, *t.cap);
    std::vector<PrintPlace> at = CapPlaces(p, "、地基承载力验算", "Foundation Bearing Capacity Checking", p.summary,
                                           p.summaryEn, "bearing summary", "Pk,avg", "E(1)", false);
    at.push_back({"database tblDais_CZL.pkavgE", DatabaseCell(p.db, "SELECT pkavgE FROM tblDais_CZL WHERE ID = 0")});
    c.rows.push_back(ReadWherePrinted({"SB3", "ec", "soil under a composite cap", in + "; soil share 0.2, base 9 m²",
                                       "(8000 + 400 + 1000)·0.2/0.8/9", 9400 * 0.25 / 9, soil, 1e-4}, at));
  }
  c.source = "the cap's book in Chinese and in English, the pile and bearing summaries in both and the result database "
             "(dravo_1.vdb), each written by the writer its command calls after the design run on the row's small model; "
             "the row's program value is the Chinese book's, and any of them that leaves the hand fails the row";
  return c;
}

// A single pile under Eurocode's table, whose seismic design situation stands among the basic rows only: Ra 2000 kN,
// case 1 (dead) N 1800 kN, case 2 (X earthquake) N 900 kN; the basic rows 1.0·case 1 ± 1.0·case 2 are its seismic
// rows, read from the pile's book.
Check SinglePileBasicSeismic() {
  Check c{"Single pile: reaction (kN) on Eurocode's seismic design situation", "JGJ 94-2008 5.2.1 (5.2.1-4); EN 1990 6.4.3.4",
          "NEk ≤ 1.5·Ra on the basic seismic row 1.0G + ψ2·Q ± 1.0E (a single pile: NEk = NEk,max)", {}};
  MainModelScope scope;
  CBaseModel& m = scope.M();
  m.m_nCodeType = 1;
  m.m_pCalPara->dPileImportant = 1.0;
  AddCases(m, {101, 105});
  auto* def = new CPileDef;
  def->means = 1;
  def->B = 400;
  def->F0 = 100;
  def->F1 = 2000;
  def->F2 = 300;
  m.m_aPileDef.Add(def);
  auto* p = new CPile;
  p->m_nDef = 0;
  p->m_bFea = 1;  // a single pile of the model's analysis, as the summary lists them
  m.m_aPile.Add(p);
  for (int i = 0; i < 8; ++i) {
    auto* mat = new CMaterial;
    mat->E = 30000;
    m.m_aMaterial.Add(mat);
  }
  for (double n : {1800.0, 900.0}) {
    auto* r = new CPileResult;
    r->dValue[0] = n;
    p->m_aCaseResult.Add(r);
  }
  AddComb(m, 2, {1.0, 0.0});
  AddComb(m, 1, {1.0, 1.0});
  AddComb(m, 1, {1.0, -1.0});
  m.AddCombResults();
  // The book's row "  E(  2)    2700.0    2000.0            ---           满足" in Chinese and in English: Nk and its
  // verdict.
  std::vector<PrintPlace> force, verdict;
  for (const bool english : {false, true}) {
    MemFile f;
    WritePileReport(ReportRunWithLists(m), f.fp(), *p, 0, english);
    const std::string text = f.text();
    PrintPlace nk{english ? "book en" : "book zh", {}}, ok{nk.where, {}};
    const std::size_t at = text.find("  E(  2)");
    if (at != std::string::npos) {
      const std::string row = text.substr(at, text.find('\n', at) - at);
      nk.at = {std::atof(row.substr(8, 10).c_str()), 1};
      std::istringstream words(row);
      std::string w, last;
      while (words >> w) last = w;
      ok.at = PrintedVerdict(last);
    }
    force.push_back(nk);
    verdict.push_back(ok);
  }
  // The pile summary's row of the pile "ZH-1" in both languages, and the database's seismic columns of
  // tblPile_VerticalCZL (the basic seismic rows where no standard one stands).
  BuildCombKindLists();
  const Places pl = WritePlaces(RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()), "single-pile-seismic",
                                [](const RunContext&, bool) {});
  for (const bool english : {false, true}) {
    const std::string where = english ? "pile summary en" : "pile summary zh";
    force.push_back({where, Cell(pl.Summary(english), "ZH-1", "Nk Ra", "E(2)", "Nk")});
    verdict.push_back({where, PrintedVerdict(BookWord(pl.Summary(english), "ZH-1", "Nk<1.5*Ra", "E(2)"))});
  }
  force.push_back({"database tblPile_VerticalCZL.NkE", DatabaseCell(pl.db, "SELECT NkE FROM tblPile_VerticalCZL WHERE ID = 0")});
  verdict.push_back({"database tblPile_VerticalCZL.ResultE",
                     PrintedVerdict(DatabaseWord(pl.db, "SELECT ResultE FROM tblPile_VerticalCZL WHERE ID = 0"))});
  const std::string in = "Ra 2000 kN; case 1 N 1800 kN, X earthquake N 900 kN; basic seismic row 1.0·case 1 + 1.0·earthquake";
  c.rows.push_back(ReadWherePrinted({"SB4", "ec", "largest", in, "1800 + 900", 2700.0, 0, 1e-6}, force));
  c.rows.push_back(ReadWherePrinted({"SB4", "ec", "verdict", in, "2700 ≤ 1.5·2000 = 3000", 1.0, 0, 0}, verdict));
  c.source = "the pile's book in Chinese and in English, the pile summary in both and the result database (dravo_1.vdb, "
             "tblPile_VerticalCZL), each written by the writer its command calls after the row's small model took its "
             "combinations";
  return c;
}

// The raft of the wall rows: 600 mm, C30 (fc 14.3, ft 1.43), covers 40 (h0 = d = 550), γ0 1, αcc 1; one
// wall 3000 × 200 along x through the origin, combination 1.0·dead (+ 1.0·the empty earthquake case).
struct WallRaft : punchtest::PunchHandFixture {
  void TestBody() override {}
  // right: the raft's edge x (mm); alongY: the wall along y through the origin.
  double Ratio(int code, double perMetre, bool seismic, bool soil, double right = 10000, bool alongY = false) {
    this->code = code;
    Build(right, 10000, code);
    CCalPara& p = *s.M().m_pCalPara;
    p.Safety = 1.0f;
    p.EuroConcreteCoef = 1.0;
    if (code != 0)
      for (float& f : p.dKL_k) f = 500.0f;
    body.m_nKind = kPunchWall;
    body.m_aWall.Add(alongY ? Wall(0, -1500, 0, 1500, perMetre) : Wall(-1500, 0, 1500, 0, perMetre));
    body.m_nBearId = 0;
    body.m_nBearSubId = -1;
    AddComb(s.M(), 1, {1.0, seismic ? 1.0 : 0.0});
    s.M().AddCombResults();
    BuildCombKindLists();
    s.M().CreateMemberResults();
    if (soil) Plates();
    ResetPunchWorkspace();
    if (body.CalcuPunch(TestPunchInput()) != 1) return 0.0;
    const double ratio = Governing().dRatio;
    const RunContext run = RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {});
    const RaftPunchSpots at = RaftPunchPlaces(run, body);
    sheets = at.ratio, perimeter = at.perimeter;
    return ratio;
  }
  int code = 0;
  RaftSpots sheets, perimeter;  // R/S and the perimeter where printed
};

// A wall's punching under a seismic combination: GB 50011-2010 5.4.2 with γRE 0.85 for punching (GB
// 50010-2010 Table 11.1.6) divides the resistance by γRE; EN 1992-1-1 and ACI 318M-14 take no such factor,
// their rows equal the non-seismic ones.
Check SeismicWallPunching() {
  Check c{"Raft: punching by a wall under a seismic combination (ratio resistance / action)",
          "GB 50011-2010 5.4.2, GB 50010-2010 11.1.6, GB 50007-2011 8.4.7; EN 1992-1-1 6.4.4; ACI 318M-14 22.6.5.2",
          "gb: τ ≤ 0.7·(0.4 + 1.2/βs)·βhp·ft/γRE, γRE 0.85; ec: VEd/(u1·d) ≤ vmin = 0.035·k^1.5·√fck; aci: vu ≤ "
          "φ·min(0.33, 0.17·(1 + 2/β), 0.083·(2 + αs·d/bo))·√fc', φ 0.75, αs 40",
          {}};
  const double h0 = 550, um = 2 * (3000 + h0) + 2 * (200 + h0);  // 8600
  const std::string in = "wall 3000 × 200 along x, raft 600 mm, h0 = d = 550, C30; combination 1.0·dead + 1.0·earthquake "
                         "(the earthquake case empty)";
  {
    WallRaft r;
    const double R = 0.7 * (0.4 + 1.2 / 4) * 1.43 / 0.85, fl = 1300 * 3.0 - 100 * 4.1 * 1.3;
    c.rows.push_back({"RWS1", "gb", "seismic, soil 100 kPa", in + ", 1300 kN/m (N 3900 kN), soil 100 kPa",
                      "um = 8600; βs 15 → 4, R = 0.7·0.7·1.43/0.85 = 0.8244 N/mm²; Fl = 3900 − 100·4.1·1.3 = 3367 kN; "
                      "τ = 3367e3/(8600·550) = 0.7118 N/mm²; R/τ",
                      R / (fl * 1e3 / (um * h0)), r.Ratio(0, 1300, true, true), 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    WallRaft r;
    const double k = 1 + std::sqrt(200 / h0), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const double u1 = 6400 + 2 * std::numbers::pi * 2 * h0;
    c.rows.push_back({"RWS2", "ec", "seismic", in + ", fck 30, fyk 500, ρl small, 950 kN/m (VEd 2850 kN), no soil",
                      "k = 1.603, vmin = 0.3892 N/mm²; u1 = 6400 + 2π·1100 = 13311.5 mm; no γRE: vmin·u1·d/VEd",
                      vmin * u1 * h0 / 2850e3, r.Ratio(1, 950, true, false), 3e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    WallRaft r;
    const double vc = std::min({0.33, 0.17 * (1 + 2.0 / 15), 0.083 * (2 + 40 * h0 / um)}) * std::sqrt(30.0);
    c.rows.push_back({"RWS3", "aci", "seismic", in + ", fc' 30, 1250 kN/m (Vu 3750 kN), no soil",
                      "bo = 8600 mm, β = 15: vc = min(0.33, 0.1927, 0.3783)·√30 = 1.0553 N/mm²; φvc = 0.7915; no γRE: "
                      "φvc/vu, vu = 3750e3/(8600·550)",
                      0.75 * vc / (3750e3 / (um * h0)), r.Ratio(2, 1250, true, false), 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  c.source = kRaftPunchSource;
  return c;
}

// The EC2 thickened zone on soil: the zone 2400 × 2400, 400 below the 600 raft (d 550 outside it), a
// column at its centre, plates of 200 at 100 kPa over −4000…4000 in both directions (beyond u1). EN
// 1992-1-1 6.4.4(2): VEd,red = VEd − ΔVEd, ΔVEd the soil within the control perimeter; at a = 2d the factor
// 2d/a is 1, and a smaller a only raises the ratio here.
struct ZoneRaft : punchtest::PunchHandFixture {
  void TestBody() override {}
  double Ratio(double n) {
    Build(10000, 10000, 1);
    for (float& f : s.M().m_pCalPara->dKL_k) f = 500.0f;
    s.M().m_pCalPara->EuroConcreteCoef = 1.0;
    ThickAreaBody(2400, n);
    CBaseModel& m = s.M();
    for (double x = -3900; x < 4000; x += 200)
      for (double y = -3900; y < 4000; y += 200) {
        auto* plate = new CFeaPlate();
        plate->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
        plate->m_pt = gePoint2d(x, y);
        plate->m_dArea = 200.0 * 200.0;
        for (int c = 0; c < 2; ++c) {
          auto* r = new CFeaPlateResult();
          r->dValue[0] = c == 0 ? 100.0 : 0.0;
          plate->m_aCaseResult.Add(r);
        }
        m.m_aFeaPlate.Add(plate);
      }
    ResetPunchWorkspace();
    if (body.CalcuPunch(TestPunchInput()) != 1) return 0.0;
    const double ratio = Governing().dRatio;
    sheets = RaftPunchPlaces(RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {}), body).ratio;
    return ratio;
  }
  RaftSpots sheets;  // R/S where printed
};

Check Ec2ZoneOnSoil() {
  Check c{"Raft: punching of a thickened zone on soil under EC2 (ratio resistance / action)",
          "EN 1992-1-1 6.4.2(8), 6.4.4(1), 6.4.4(2)",
          "vEd = (VEd − ΔVEd)/(u1·d) ≤ vRd,c ≥ vmin = 0.035·k^1.5·√fck, u1 at 2d from the zone's edges, ΔVEd the "
          "soil within u1",
          {}};
  const double d = 550, k = 1 + std::sqrt(200 / d), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
  const double u1 = 4 * 2400 + 2 * std::numbers::pi * 2 * d;
  const double area = 2.4 * 2.4 + 4 * 2.4 * 1.1 + std::numbers::pi * 1.1 * 1.1, dv = 100 * area;
  ZoneRaft r;
  c.rows.push_back({"TE1", "ec", "zone on soil", "zone 2400 × 2400, 400 below the 600 raft, d 550, fck 30, fyk 500, "
                    "ρl small, column at its centre, VEd 5500 kN; soil 100 kPa over 8 m × 8 m about it",
                    "k = 1.603, vmin = " + Num(vmin) + " N/mm²; u1 = 4·2400 + 2π·1100 = " + Num(u1) +
                        " mm; within u1 2.4² + 4·2.4·1.1 + π·1.1² = " + Num(area) + " m², ΔVEd = " + Num(dv) +
                        " kN; vmin·u1·d/(VEd − ΔVEd)",
                    vmin * u1 * d / (5500e3 - dv * 1e3), r.Ratio(5500), 2e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  c.source = kRaftPunchSource;
  return c;
}

// A corner pile's punching under ACI 318M-14 22.6.4.1, 22.6.5.2: the section at d/2 from the pile's inner
// faces running straight to the cap's edges (the pile's outer faces 300 from them, less than d/2), αs 20.
Check AciCornerPile() {
  Check c{"Pile cap: corner-pile punching under ACI (perimeter, mm, and ratio resistance / action)",
          "ACI 318M-14 13.2.7.2, 22.6.4.1, 22.6.5.2",
          "bo at d/2 from the pile's inner faces to the cap's edges; φVc = 0.75·min(0.33, 0.17·(1 + 2/β), "
          "0.083·(2 + αs·d/bo))·λ·√fc'·bo·d, αs 20 (corner), β 1; a pile's face within d/2 of the column's: not "
          "checked (no section)",
          {}};
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CCalPara& p = *t.s.M().m_pCalPara;
  t.s.M().m_nCodeType = 2;
  p.Safety = 1.0f;
  p.MINGJ[CCalPara::kDAIS] = 0.0;
  p.EuroConcreteCoef = 1.0;
  t.SetLoad(0, 0, 0, 8000);
  t.Combine({{1, {1.0, 0.0}}});
  DesignAllDais(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  const auto* us = dynamic_cast<const CDaisSectUS*>(t.cap->m_pSectUS);
  const bool has = us != nullptr && us->m_SecCornerPile.GetSize() > 0;
  // The corner pile ZH-1's row of the cap's books: Pcr ("2340(3)", the formula's number after it) and R/S.
  const FootingPrints pp = PrintCap(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()), *t.cap);
  const std::pair<const char*, std::pair<const std::string*, const char*>> books[] = {
      {"book zh", {&pp.book, "角桩冲切验算结果:"}}, {"book en", {&pp.bookEn, "the corner pile punching check results:"}}};
  std::vector<PrintPlace> perimeter, ratio;
  for (const auto& [where, book] : books) {
    const std::string pcr = BookWord(*book.first, book.second, "Pcr", "ZH-1");
    perimeter.push_back({where, pcr.empty() ? Printed{} : Printed{std::atof(pcr.c_str()), 0}});
    ratio.push_back({where, BookCell(*book.first, book.second, "R/S", "ZH-1")});
  }
  const double d = 940, bo = 2 * (1500 - (800 - d / 2));  // 2·1170
  const double v = std::min({0.33, 0.17 * 3, 0.083 * (2 + 20 * d / bo)}), R = 0.75 * v * std::sqrt(30.0) * bo * d / 1e3;
  const std::string in = "3000 × 3000 × 1000, d 940, fc' 30, column 600, square piles 400 at (±1000, ±1000), 8000 kN "
                         "(Vu 2000 kN a pile)";
  c.rows.push_back({"AC1", "aci", "bo, corner pile of four", in,
                    "the inner faces at 800, the section at 800 − 470 = 330, to the edges at 1500: 2·1170", bo,
                    has ? us->m_SecCornerPile[0].Pcr : 0.0, 1e-4});
  c.rows.back() = ReadWherePrinted(c.rows.back(), perimeter);
  c.rows.push_back({"AC1", "aci", "ratio, corner pile of four", in,
                    "0.083·(2 + 20·940/2340) = " + Num(0.083 * (2 + 20 * d / bo)) + " > 0.33: φVc = 0.75·0.33·√30·2340·940 = " +
                        Num(R) + " kN; φVc/Vu",
                    R / 2000, has ? us->m_SecCornerPile[0].RS : 0.0, 1e-3});
  // The database keeps the cap's least corner-pile ratio; no summary prints a cap's punching.
  ratio.push_back({"database tblDais_Punch.Pile_RS", DatabaseCell(pp.db, "SELECT Pile_RS FROM tblDais_Punch WHERE ID = 0")});
  c.rows.back() = ReadWherePrinted(c.rows.back(), ratio);
  {
    // The piles drawn in to (±700, ±700): their inner faces a1 = 500 − 300 = 200 from the column's, below
    // d/2 = 470, where the section at d/2 from the pile would pass the column's face and 22.6.4.1 gives no
    // other: each corner listed with its reaction, not checked (formula 0), the cap's corner ratio none (50).
    OneCap n(3000, 3000, 1000, 600, {{700, 700}, {-700, 700}, {-700, -700}, {700, -700}}, 400, false);
    CCalPara& q = *n.s.M().m_pCalPara;
    n.s.M().m_nCodeType = 2;
    q.Safety = 1.0f;
    q.MINGJ[CCalPara::kDAIS] = 0.0;
    q.EuroConcreteCoef = 1.0;
    n.SetLoad(0, 0, 0, 8000);
    n.Combine({{1, {1.0, 0.0}}});
    DesignAllDais(RunContextOf(n.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    const auto* nu = dynamic_cast<const CDaisSectUS*>(n.cap->m_pSectUS);
    int skipped = 0;
    if (nu != nullptr)
      for (const CDaisSectUS::SecCornerPile& k : nu->m_SecCornerPile)
        skipped += k.formula == 0 && std::fabs(k.VEd3 - 2000) < 0.5 ? 1 : 0;
    const std::string nin = "as AC1, the square piles 400 at (±700, ±700), 8000 kN (Vu 2000 kN a pile)";
    c.rows.push_back({"AC2", "aci", "corner pile of four within d/2 of the column, listed not checked", nin,
                      "a1x = a1y = 500 − 300 = 200 < d/2 = 470 at all four: each listed with Vu 2000, none checked "
                      "(formula 0)",
                      4.0, double(skipped), 0.0});
    // The corner table's rows of the cap's books that say so ("未验算", "Not checked"; the notes below them are
    // indented further).
    const FootingPrints np = PrintCap(RunContextOf(n.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()), *n.cap);
    const auto notChecked = [](const std::string& book, const std::string& anchor, const std::string& word) {
      const std::size_t from = book.find(anchor);
      int count = 0;
      std::istringstream in(from == std::string::npos ? std::string() : book.substr(from));
      for (std::string line; std::getline(in, line);)
        count += line.compare(0, 5, "  ZH-") == 0 && line.find(word) != std::string::npos ? 1 : 0;
      return Printed{static_cast<double>(count), -1};
    };
    c.rows.back() = ReadWherePrinted(
        c.rows.back(), {{"book zh", notChecked(np.book, "角桩冲切验算结果:", "未验算")},
                        {"book en", notChecked(np.bookEn, "the corner pile punching check results:", "Not checked")}});
    const CDaisResult* res = n.cap->GetCombResult(0);
    c.rows.push_back({"AC2", "aci", "corner pile of four within d/2 of the column, no ratio", nin,
                      "no corner checked: the cap's corner-pile ratio stays at 50 (none)", 50.0,
                      res != nullptr ? res->RS_PilePunch : 0.0, 0.0});
    // The books print "-" for the ratio of a corner not checked; the database its 50 (Pile_Notes 6).
    c.rows.back() = ReadWherePrinted(
        c.rows.back(), {{"database tblDais_Punch.Pile_RS", DatabaseCell(np.db, "SELECT Pile_RS FROM tblDais_Punch WHERE ID = 0")},
                        {"result record", {c.rows.back().program, -1}}});
  }
  c.source = "the cap's book in Chinese and in English (its corner-pile table) and the result database (dravo_1.vdb, "
             "tblDais_Punch), each written by the writer its command calls after the design run on the row's small "
             "model; no summary prints a cap's punching";
  return c;
}

// A wall at the raft's edge under ACI: the wall along y, the edge 200 mm beyond its +x face (within d/2
// = 275): the section's sides run to the edge and the side on it does not count, bo = 3550 + 2·675 = 4900;
// the section's centroid x̄ lies off the wall, the shear's moment about it Munb = Vu·x̄ taken with γv (ACI
// 318M-14 8.4.4.2.3, R8.4.4.2.3), γv 0 where Table 8.4.2.3.4 lets γf be 1.0 (edge, the moment about an
// axis parallel to the edge, vuv ≤ 0.75·φvc); αs 30 for an edge; no soil.
Check AciEdgeWall() {
  Check c{"Raft: punching by a wall at the raft's edge under ACI (ratio resistance / action)",
          "ACI 318M-14 22.6.4.1, 22.6.5.2, 8.4.4.2.2, 8.4.4.2.3, Table 8.4.2.3.4",
          "vu = Vu/(bo·d) + γv·Munb·c/Jc ≤ φ·min(0.33, 0.17·(1 + 2/β), 0.083·(2 + αs·d/bo))·√fc', φ 0.75, αs 30, "
          "γv = 1 − 1/(1 + ⅔·√(b1/b2)), γv 0 for vuv ≤ 0.75·φvc (edge, moment about an axis parallel to it)",
          {}};
  const double d = 550, bo = 3550 + 2 * 675.0;
  const double xc = (3550 * -375.0 + 2 * 675 * -37.5) / bo;  // −282.015
  const double a = -375 - xc, b = 300 - xc;                  // local x of the far side and of the edge
  const double jc = 3550 * d * a * a + 2 * d * (b * b * b - a * a * a) / 3 + 2 * 675 * d * d * d / 12;
  const double gv = 1 - 1 / (1 + 2.0 / 3 * std::sqrt(675 / 3550.0));
  const double vc = std::min({0.33, 0.17 * (1 + 2.0 / 15), 0.083 * (2 + 30 * d / bo)}) * std::sqrt(30.0);
  const double phiVc = 0.75 * vc;
  const std::string geo = "wall 3000 × 200 along y, raft 600 mm, d 550, fc' 30; the raft's edge 200 mm beyond the +x "
                          "face; no soil";
  const std::string common = "bo = 4900 mm; β 15: vc = min(0.33, 0.1927, " + Num(0.083 * (2 + 30 * d / bo)) +
                             ")·√30 = " + Num(vc) + " N/mm², φvc = " + Num(phiVc) + "; x̄ = −282.02 mm, c = 582.02 mm, "
                             "Jc = " + Num(jc / 1e11) + "e11 mm⁴";
  {
    const double n = 1050, vuv = n * 1e3 / (bo * d);
    WallRaft r;
    c.rows.push_back({"RWE1", "aci", "wall at the raft's edge, vuv ≤ 0.75·φvc", geo + ", 350 kN/m (Vu 1050 kN)",
                      common + "; vuv = 1050e3/(4900·550) = " + Num(vuv) + " ≤ 0.75·φvc = " + Num(0.75 * phiVc) +
                          ": γv 0; φvc/vuv",
                      phiVc / vuv, r.Ratio(2, n / 3, false, false, 300, true), 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    const double n = 2100, vuv = n * 1e3 / (bo * d), vu = vuv + gv * n * -xc * 1e3 * b / jc;
    WallRaft r;
    c.rows.push_back({"RWE2", "aci", "wall at the raft's edge, vuv > 0.75·φvc", geo + ", 700 kN/m (Vu 2100 kN)",
                      common + "; vuv = 2100e3/(4900·550) = " + Num(vuv) + " > 0.75·φvc: γv = " + Num(gv) +
                          ", Munb = 2100·0.28202 = 592.24 kN·m; vu = vuv + γv·Munb·c/Jc = " + Num(vu) + "; φvc/vu",
                      phiVc / vu, r.Ratio(2, n / 3, false, false, 300, true), 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  c.source = kRaftPunchSource;
  return c;
}

// A wall at the raft's edge under EC2: the edge 200 mm beyond the +x face of a wall along y, within 2d:
// u1 at 2d round the far side and the two inner corners, its ends straight to the edge (EN 1992-1-1 6.4.2(4),
// Figure 6.15, smaller than the full 2·3000 + 2·200 + 2π·1100); β 1.4 of an edge member (6.4.3(6), Figure
// 6.21N); ρl small, so vRd,c = vmin; no soil.
Check Ec2EdgeWall() {
  Check c{"Raft: punching by a wall at the raft's edge under EC2 (perimeter, mm, and ratio resistance / action)",
          "EN 1992-1-1 6.4.2(4), Figure 6.15, 6.4.3(3), 6.4.3(6), 6.4.4(1)",
          "u1 at 2d from the loaded area, ending straight at the free edge; vEd = β·VEd/(u1·d) ≤ vRd,c ≥ vmin = "
          "0.035·k^1.5·√fck, k = 1 + √(200/d), β 1.4 (edge)",
          {}};
  const double d = 550, u1 = 3000 + std::numbers::pi * 2 * d + 2 * (200 + 200);
  const double k = 1 + std::sqrt(200 / d), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
  const std::string in = "wall 3000 × 200 along y, raft 600 mm, d 550, fck 30, fyk 500, ρl small; the raft's edge 200 mm "
                         "beyond the +x face; no soil; 300 kN/m (VEd 900 kN)";
  WallRaft r;
  const double ratio = r.Ratio(1, 300, false, false, 300, true);
  c.rows.push_back({"RWE3", "ec", "wall at the raft's edge, u1", in,
                    "the far side 3000, the two inner corners π·1100, the ends 2·(200 + 200) to the edge: 3000 + 3455.75 + 800",
                    u1, g_PunchWorkspace.dUm, 1e-4});
  c.rows.back() = ReadWherePrinted(c.rows.back(), r.perimeter);
  c.rows.push_back({"RWE3", "ec", "wall at the raft's edge, ratio", in,
                    "k = 1.603, vmin = " + Num(vmin) + "; vmin·u1·d = " + Num(vmin * u1 * d / 1e3) +
                        " kN; β 1.4: /(1.4·900)",
                    vmin * u1 * d / 1e3 / (1.4 * 900), ratio, 2e-3});
  c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  c.source = kRaftPunchSource;
  return c;
}

}  // namespace

std::vector<Check> VariantChecks() {
  std::vector<Check> out;
  out.push_back(PileHorizontalSeismic());
  out.push_back(CapPilesSeismic());
  out.push_back(CapPilesBasicSeismic());
  out.push_back(CapPilesSeismicEditions());
  out.push_back(SinglePileBasicSeismic());
  out.push_back(SeismicWallPunching());
  out.push_back(Ec2ZoneOnSoil());
  out.push_back(AciCornerPile());
  out.push_back(AciEdgeWall());
  out.push_back(Ec2EdgeWall());
  return out;
}

}  // namespace manual
