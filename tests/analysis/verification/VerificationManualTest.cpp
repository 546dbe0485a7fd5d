// The verification manual: each check the program prints, worked by hand from its clause on a small
// model, beside the program's value. The run writes docs/VERIFICATION.md with VEZA_UPDATE_VERIFICATION=1
// and otherwise compares its text with the committed manual. A row leaving its tolerance fails, unless it
// is an open known fault (listed as such in the manual).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/RunContext.h"
#include "analysis/fea/FeaPlateFixture.h"
#include "analysis/members/duji/OneFooting.h"
#include "analysis/members/punch/PunchHandFixture.h"
#include "analysis/members/punch/PunchTestInputs.h"
#include "analysis/verification/FootingPrints.h"
#include "analysis/verification/ManualRows.h"
#include "analysis/verification/MemberPlaces.h"
#include "codes/AntiFloatCheck.h"
#include "codes/BearingCapacity.h"
#include "codes/MaterialStrength.h"
#include "codes/SettlementCoefficients.h"
#include "fea/CFsbModel.h"
#include "codes/Ec2AciFormulas.h"
#include "members/diliang/DiliangDesign.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiSteps.h"
#include "members/raft/CRaft.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftSheetRows.h"
#include "hostapi/VezaHost.h"
#include "model/CDijiCap.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "platform/winapi/PathMap.h"
#include "reports/members/CPileTxt.h"
#include "session/ProjectFiles.h"
#include "tests/PrivateTemp.h"
#include "model/CurCalPara.h"
#include "model/CCalPara.h"
#include "model/CLoadComb.h"
#include "session/StagedRunEntries.h"
#include "stages/SoilOfRun.h"

namespace {

constexpr double kPi = std::numbers::pi;

using namespace manual;

// ---------------------------------------------------------------------------------------------------
// Isolated footing: one 600 mm column on a one-step footing, cover 40 (h0 650), C25, dead and live cases.

struct Footing : OneFooting {
  Footing(int code, double side, double h) : OneFooting(2, {{side, side, h}}) { s.M().m_nCodeType = code; }
  Footing(int code, int kind, std::initializer_list<std::array<double, 3>> steps) : OneFooting(kind, steps) {
    s.M().m_nCodeType = code;
  }
  RunContext RunOf() { return RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()); }
  // The design and the footings' reinforcement, as the staged run calls them.
  void Run(std::initializer_list<std::pair<int, std::initializer_list<double>>> combs) {
    Combine(combs);
    DesignAllDuji(RunOf());
    DesignAllDujiBars(RunOf());
  }
  // The books, summaries and database the commands write of this run (written once).
  const FootingPrints& Prints() {
    if (!printed) prints = PrintFooting(RunOf(), *f);
    printed = true;
    return prints;
  }
  // The bearing tables as the books and summaries print them: where, the text and the table's anchor.
  struct Table {
    std::string where, text, anchor;
  };
  std::vector<Table> BearingTables() {
    const FootingPrints& p = Prints();
    return {{"book zh", p.book, "、地基承载力验算"}, {"book en", p.bookEn, "Calculation of Foundation Bearing Capacity"},
            {"summary zh", p.summary, "DJ-1"}, {"summary en", p.summaryEn, "DJ-1"}};
  }
  // A column of the bearing table's row ("(1)", a seismic row "E(1)") in both books and both summaries, and
  // the database's column of the governing combination when one is given.
  std::vector<PrintPlace> Bearing(const std::string& column, const std::string& row, const std::string& dbColumn = "") {
    std::vector<PrintPlace> out;
    for (const Table& t : BearingTables()) out.push_back({t.where, BookCell(t.text, t.anchor, column, row)});
    if (!dbColumn.empty())
      out.push_back({"database tblDuji_CZL." + dbColumn,
                     DatabaseCell(Prints().db, "SELECT " + dbColumn + " FROM tblDuji_CZL WHERE ID = 0")});
    return out;
  }
  // The verdict of a column ("AVG", "MAX") of the bearing table's row in both books and both summaries, and the
  // database's verdict of the governing combination when one is given.
  std::vector<PrintPlace> BearingVerdict(const std::string& column, const std::string& row, const std::string& dbColumn = "") {
    std::vector<PrintPlace> out;
    for (const Table& t : BearingTables()) out.push_back({t.where, PrintedVerdict(BookWord(t.text, t.anchor, column, row))});
    if (!dbColumn.empty())
      out.push_back({"database tblDuji_CZL." + dbColumn,
                     PrintedVerdict(DatabaseWord(Prints().db, "SELECT " + dbColumn + " FROM tblDuji_CZL WHERE ID = 0"))});
    return out;
  }
  // 1 where the row of the bearing table says the base overturns ("e>b/2" in its A0/A cell), else 0.
  std::vector<PrintPlace> Overturned(const std::string& row) {
    std::vector<PrintPlace> out;
    for (const Table& t : BearingTables())
      out.push_back({t.where, {BookWord(t.text, t.anchor, "A0/A(%)", row) == "e>b/2" ? 1.0 : 0.0, -1}});
    return out;
  }
  // A cell of a table in the books' chapter (its Chinese and English headings) and, when given, in the steel or the
  // force summary in both languages, times scale (a section's steel over its width in metres).
  enum Summary { kNoSummary, kSteel, kForces };
  std::vector<PrintPlace> Chapter(const std::string& zh, const std::string& en, const std::string& column,
                                  const std::string& row, Summary summary = kNoSummary, double scale = 1.0,
                                  const std::string& rowEn = "") {
    const FootingPrints& p = Prints();
    const std::string& en_ = rowEn.empty() ? row : rowEn;
    std::vector<PrintPlace> out = {{"book zh", BookCell(p.book, zh, column, row)}, {"book en", BookCell(p.bookEn, en, column, en_)}};
    if (summary == kSteel) {
      out.push_back({"steel summary zh", BookCell(p.steel, "DJ-1", column, row)});
      out.push_back({"steel summary en", BookCell(p.steelEn, "DJ-1", column, en_)});
    }
    if (summary == kForces) {
      out.push_back({"force summary zh", BookCell(p.forces, "DJ-1", column, row)});
      out.push_back({"force summary en", BookCell(p.forcesEn, "DJ-1", column, en_)});
    }
    for (PrintPlace& o : out) o.at.value *= scale;
    return out;
  }
  // The bending section table (its row "No.k"), in both books and both steel summaries.
  std::vector<PrintPlace> Section(const std::string& column, const std::string& row, double scale = 1.0) {
    return Chapter("、正截面受弯计算", "Bending design", column, row, kSteel, scale);
  }
  // A face's moment: M of its section in the section table (both books, both steel summaries) and the moment
  // table's column of combination (1) (both books, both force summaries).
  std::vector<PrintPlace> Moment(const std::string& section, const std::string& column) {
    std::vector<PrintPlace> forces = Chapter("、正截面受弯计算", "Bending design", column, "(1)", kForces);
    for (PrintPlace& f : forces)
      if (f.where.compare(0, 4, "book") == 0) f.where += " (moments)";
    return Plus(Section("M", section), forces);
  }
  // The x bars adopted (mm²/m): the books' bar table (the ACI Chinese book labels its rows "x"), both steel
  // summaries and the database's first value of A_s.
  std::vector<PrintPlace> BottomBars() {
    const std::string zh = s.M().m_nCodeType == 2 ? "x" : "x向";
    std::vector<PrintPlace> out = Chapter("、正截面受弯计算", "Bending design", "As", zh, kNoSummary, 1.0, "x");
    out.push_back({"steel summary zh", BookCell(Prints().steel, "DJ-1", "As", "x向")});
    out.push_back({"steel summary en", BookCell(Prints().steelEn, "DJ-1", "As", "x")});
    return Plus(out, Database("tblDuji_Moment", "A_s"));
  }
  // The places of the first table and those of the second.
  static std::vector<PrintPlace> Plus(std::vector<PrintPlace> a, const std::vector<PrintPlace>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  // The database's column of the footing's row in table.
  std::vector<PrintPlace> Database(const std::string& table, const std::string& column) {
    return {{"database " + table + "." + column, DatabaseCell(Prints().db, "SELECT " + column + " FROM " + table + " WHERE ID = 0")}};
  }
  FootingPrints prints;
  bool printed = false;
  const CDujiResult& R(int comb) { return *f->GetResult(comb, 1); }
  double Fy() { return GetRebarDesignFy(s.M().m_pCalPara, s.M().m_pCalPara->nSteelLevel[0]); }
  double Fyk() {
    float fyk = 0, fykc = 0;
    GetRebarFyk(s.M().m_pCalPara, s.M().m_pCalPara->nSteelLevel[0], &fyk, &fykc);
    return fyk;
  }
};

// Where the footing's rows are read: what the commands print of the design run on the row's small model.
const char* const kFootingPrinted =
    "the footing's book in Chinese and in English, the summaries of bearing, steel and forces in both and the result "
    "database (dravo_1.vdb), each written by the writer its command calls after the design and reinforcement stages ran on "
    "the row's small model; the row's program value is the Chinese book's, and any of them that leaves the hand fails the "
    "row (each row names where it was read; a value none prints says so)";

// The base is worked in 25 mm cells; pk,max is the plane of their pressures at the base's corners (read at
// the centres of the edge cells, 12.5 mm inside the edge, it came out low by 12.5/1200 of the moment part).

Check FootingPressure() {
  Check c{"Isolated footing: base pressure pk,avg and pk,max", "GB 50007-2011 5.2.1, 5.2.2",
          "pk = (Fk + Gk)/A; pk,max = pk + Mk/W (e ≤ b/6); pk,max = 2(Fk + Gk)/(3·l·a), a = b/2 − e (e > b/6)",
          {}};
  const double A = 2.4 * 2.4, W = 2.4 * 2.4 * 2.4 / 6;
  {
    Footing t(0, 2400, 700);
    t.Run({{2, {1.0, 1.0}}});
    const std::string in = "2400 × 2400, Fk = 1200 + 400 = 1600 kN, Gk = 0 (no self weight or cover set)";
    c.rows.push_back(ReadWherePrinted({"F1", "gb", "centric", in, "pk = 1600/5.76", 1600 / A, t.R(0).m_fPavg, 1e-4}, t.Bearing("Pk,avg", "(1)", "pkavg")));
    c.rows.push_back(ReadWherePrinted({"F1", "gb", "centric", in, "pk,max = pk (no moment)", 1600 / A, t.R(0).m_fPmax, 1e-4}, t.Bearing("Pk,max", "(1)", "pkmax")));
  }
  {
    Footing t(0, 2400, 700);
    t.SetNodeLoad(0, 0, 1200, 0, 200);
    t.Run({{2, {1.0, 1.0}}});
    const std::string in = "2400 × 2400, Fk = 1600 kN, Mk = 200 kN·m about y, e = 0.125 m < b/6 = 0.4 m";
    c.rows.push_back(ReadWherePrinted({"F2", "gb", "load moment", in, "pk = 1600/5.76", 1600 / A, t.R(0).m_fPavg, 1e-4}, t.Bearing("Pk,avg", "(1)", "pkavg")));
    c.rows.push_back(ReadWherePrinted({"F2", "gb", "load moment", in, "W = 2.4³/6 = 2.304 m³; 277.78 + 200/2.304",
                                       1600 / A + 200 / W, t.R(0).m_fPmax, 1e-3},
                                      t.Bearing("Pk,max", "(1)", "pkmax")));
  }
  {
    Footing t(0, 2400, 700);
    t.f->m_pt = gePoint2d(300, 0);
    t.Run({{2, {1.0, 1.0}}});
    const std::string in = "2400 × 2400 centred 300 mm beside the column in x, Fk = 1600 kN: Mk = 1600·0.3 = 480 kN·m";
    c.rows.push_back(ReadWherePrinted({"F3", "gb", "member offset", in, "pk = 1600/5.76", 1600 / A, t.R(0).m_fPavg, 1e-4}, t.Bearing("Pk,avg", "(1)", "pkavg")));
    c.rows.push_back(ReadWherePrinted({"F3", "gb", "member offset", in, "277.78 + 480/2.304", 1600 / A + 480 / W, t.R(0).m_fPmax, 1e-3}, t.Bearing("Pk,max", "(1)", "pkmax")));
  }
  {
    Footing t(0, 2400, 700);
    t.f->m_dSelfWeight = 100;
    t.f->m_dSoilG = 10;
    t.Run({{2, {1.0, 1.0}}});
    const std::string in = "as F1 with the footing's weight 100 kN and a soil cover of 10 kPa: Gk = 100 + 10·5.76 = 157.6 kN";
    c.rows.push_back(ReadWherePrinted({"F5", "gb", "with Gk", in, "(1600 + 157.6)/5.76", 1757.6 / A, t.R(0).m_fPavg, 1e-4}, t.Bearing("Pk,avg", "(1)", "pkavg")));
  }
  {
    Footing t(0, 2000, 600);
    t.SetNodeLoad(0, 0, 1000, 0, 500);
    t.SetNodeLoad(1, 0, 0, 0, 0);
    t.Run({{2, {1.0, 0.0}}});
    const std::string in = "2000 × 2000, Fk = 1000 kN, Mk = 500 kN·m, e = 0.5 m > b/6 = 0.333 m";
    c.rows.push_back(ReadWherePrinted({"F4", "gb", "lift-off", in, "pk = 1000/4", 250.0, t.R(0).m_fPavg, 1e-4}, t.Bearing("Pk,avg", "(1)", "pkavg")));
    c.rows.push_back(ReadWherePrinted({"F4", "gb", "lift-off", in, "a = 1.0 − 0.5 = 0.5; 2·1000/(3·2.0·0.5)", 2000.0 / 3,
                                       t.R(0).m_fPmax, 1e-3},
                                      t.Bearing("Pk,max", "(1)", "pkmax")));
  }
  for (int code = 0; code < 3; ++code) {
    // e > b/2: a = b/2 − e < 0, no contact holds the load; the footing overturns (1 in the row) and its
    // bearing fails, pk the load over the base.
    Footing t(code, 2000, 600);
    t.SetNodeLoad(0, 0, 1000, 0, 1100);
    t.SetNodeLoad(1, 0, 0, 0, 0);
    t.Run({{2, {1.0, 0.0}}});
    const std::string in = "2000 × 2000, Fk = 1000 kN, Mk = 1100 kN·m, e = 1.1 m > b/2 = 1.0 m";
    c.rows.push_back(ReadWherePrinted({"F6", EditionName(code), "resultant outside the base, overturns (1)", in,
                                       "a = 1.0 − 1.1 < 0: no pressure holds the load", 1.0, t.R(0).Overturns() ? 1.0 : 0.0, 1e-9},
                                      t.Overturned("(1)")));
    // The books and summaries print "—" for pk,max and pk,min of an overturned base, pk,avg the load over it.
    c.rows.push_back(ReadWherePrinted({"F6", EditionName(code), "resultant outside the base, pk", in, "pk = 1000/4",
                                       250.0, t.R(0).m_fPavg, 1e-4},
                                      t.Bearing("Pk,avg", "(1)", "pkavg")));
  }
  for (int code = 0; code < 2; ++code) {
    // The seismic rows: gb's standard seismic row; Eurocode's seismic design situation stands among the basic
    // rows only and is taken with the weight.
    Footing t(code, 2400, 700);
    t.f->m_dSelfWeight = 100;
    AddCases(t.s.M(), {106});
    t.SetNodeLoad(2, 0, 0, 0, 300);
    const double live = code == 0 ? 0.5 : 0.3, n = 1200 + 400 * live + 100;
    t.Run({{code == 0 ? 2 : 1, {1.0, live, 1.0}}});
    const std::vector<DujiSeismicBearingRow> e = DujiSeismicBearingRows(t.s.M(), g_CombKindLists, *t.f);
    const std::string sum = code == 0 ? "1500" : "1420";
    const std::string in = code == 0 ? "standard row 1.0D + 0.5L + 1.0E, Fk + Gk = 1200 + 200 + 100 = 1500 kN, Mk = 300 kN·m"
                                     : "basic row 1.0D + 0.3L + 1.0E, Fk + Gk = 1200 + 120 + 100 = 1420 kN, Mk = 300 kN·m";
    c.rows.push_back(ReadWherePrinted({"F7", EditionName(code), "seismic row, pk", in, sum + "/5.76", n / A,
                                       e.empty() ? 0.0 : e[0].avg, 1e-4},
                                      t.Bearing("Pk,avg", "E(1)", "pkavgE")));
    c.rows.push_back(ReadWherePrinted({"F7", EditionName(code), "seismic row, pk,max", in, sum + "/5.76 + 300/2.304",
                                       n / A + 300 / W, e.empty() ? 0.0 : e[0].max, 1e-3},
                                      t.Bearing("Pk,max", "E(1)", "pkmaxE")));
  }
  {
    // ACI 318M-14 sets no soil clause: the pressures of its standard seismic row 1.0D + 0.7E are those of GB 50007
    // 5.2.2 (statics, with the weight), the allowable bearing of a row with wind or earthquake alone one third
    // more than fak (the program's ξa "UsSoilCapModify" 1.33, a reading, low: safe), checked on pk,max alone.
    Footing t(2, 2400, 700);
    CBaseModel& m = t.s.M();
    t.f->m_dSelfWeight = 100;
    if (t.f->m_pDijiCap == nullptr) t.f->m_pDijiCap = new CDijiCap();
    t.f->m_pDijiCap->fk = 240;
    t.f->CalcuBearingCapacity(m);
    AddCases(m, {106});
    t.SetNodeLoad(2, 0, 0, 0, 300);
    t.Run({{2, {1.0, 0.0, 0.7}}});
    const CDujiResult* r = t.f->GetResult(0, 1);
    const double n = 1300, mk = 0.7 * 300, pmax = n / A + mk / W;
    const std::string in = "2400 × 2400, fak 240 kPa, standard seismic row 1.0D + 0.7E (no live load), Fk + Gk = 1200 + 100 = "
                           "1300 kN, Mk = 0.7·300 = 210 kN·m, e = 0.162 m < b/6 = 0.4 m";
    c.rows.push_back(ReadWherePrinted({"F8", "aci", "seismic row, pk", in, "1300/5.76", n / A, r == nullptr ? 0.0 : r->m_fPavg, 1e-4},
                                      t.Bearing("Pk,avg", "E(1)", "pkavgE")));
    c.rows.push_back(ReadWherePrinted({"F8", "aci", "seismic row, pk,max", in, "1300/5.76 + 210/2.304", pmax,
                                       r == nullptr ? 0.0 : r->m_fPmax, 1e-3},
                                      t.Bearing("Pk,max", "E(1)", "pkmaxE")));
    c.rows.push_back(ReadWherePrinted(Reading({"F8", "aci", "seismic row, allowable bearing", in,
                                               "one third more: 240·4/3 (the program reads 1.33·240 = 319.20, low: safe)",
                                               240.0 * 4 / 3, t.f->m_pDijiCap->faE, 1e-6},
                                              1.33 * 240, "safe"),
                                      t.Bearing("fak(ξa*fak)", "E(1)", "faE")));
    c.rows.push_back(ReadWherePrinted({"F8", "aci", "seismic row, verdict", in,
                                       "pk,max " + Num(pmax) + " ≤ 320.00 (and ≤ the reading 319.20)", 1.0, 0, 0},
                                      t.BearingVerdict("MAX", "E(1)", "MAXE")));
  }
  c.source = kFootingPrinted;
  return c;
}

Check FaCorrection() {
  Check c{"Bearing capacity fa corrected for width and depth", "GB 50007-2011 5.2.4",
          "fa = fak + ηb·γ·(b − 3) + ηd·γm·(d − 0.5), 3 ≤ b ≤ 6 m, each term not below 0", {}};
  struct In {
    const char* name;
    const char* variant;
    double b, d;
    const char* steps;
    double hand;
  };
  // fak 180 kPa, γ 18, γm 17 kN/m³, ηb 0.3, ηd 1.6.
  const In cases[] = {
      {"A1", "b and d corrected", 3.6, 2.0, "180 + 0.3·18·0.6 + 1.6·17·1.5 = 180 + 3.24 + 40.8", 224.04},
      {"A2", "b above 6 m", 7.0, 2.0, "180 + 0.3·18·3 + 1.6·17·1.5 = 180 + 16.2 + 40.8", 237.0},
      {"A3", "b below 3 m, d below 0.5 m", 2.0, 0.3, "both terms 0", 180.0},
  };
  for (const In& k : cases) {
    double fa = 0;
    CalcuFa_GB50007(&fa, 180, 18, 17, 0.3, 1.6, k.b, k.d);
    char in[160];
    std::snprintf(in, sizeof in, "fak 180, γ 18, γm 17, ηb 0.3, ηd 1.6, b %.1f m, d %.1f m", k.b, k.d);
    c.rows.push_back({k.name, "gb", k.variant, in, k.steps, k.hand, fa, 1e-6});
  }
  return c;
}

Check BearingVerdict() {
  Check c{"Bearing verdict (1 holds, 0 fails)", "GB 50007-2011 5.2.1", "pk ≤ fa and pk,max ≤ 1.2·fa", {}};
  struct In {
    const char* name;
    const char* variant;
    double p, pmax, fa;
    const char* steps;
    double hand;
  };
  const In cases[] = {
      {"B1", "both within", 200, 240, 200, "200 ≤ 200, 240 ≤ 240", 1},
      {"B2", "pk,max above 1.2·fa", 180, 241, 200, "241 > 240", 0},
      {"B3", "pk above fa", 201, 201, 200, "201 > 200", 0},
  };
  MainModelScope scope;
  for (const In& k : cases) {
    char in[96];
    std::snprintf(in, sizeof in, "pk %.0f, pk,max %.0f, fa %.0f kPa, γ0 1", k.p, k.pmax, k.fa);
    c.rows.push_back({k.name, "gb", k.variant, in, k.steps, k.hand, double(CheckBearing_GB50007(k.p, k.pmax, k.fa)), 0});
  }
  return c;
}

Check FaByShearIndices() {
  Check c{"Bearing capacity fa from the shear-strength indices", "GB 50007-2011 5.2.5, Table 5.2.5",
          "fa = Mb·γ·b + Md·γm·d + Mc·ck; b at most 6 m, at least 3 m for sand. The hand values take the table's "
          "two-decimal factors; the program's factors carry more digits (at φk 20° its fa fits Mb 0.515, Md 3.059, "
          "Mc 5.657 of the closed forms behind the table), within 0.1 %",
          {}};
  struct In {
    const char* name;
    const char* variant;
    double ck, phi, b;
    int sand;
    const char* steps;
    double hand;
  };
  // γ 18, γm 17 kN/m³, d 1.5 m.
  const In cases[] = {
      {"C1", "φk 20°", 10, 20, 2.0, 0, "Mb 0.51, Md 3.06, Mc 5.66: 0.51·18·2 + 3.06·17·1.5 + 5.66·10", 152.99},
      {"C2", "φk 30°, sand, b below 3 m", 0, 30, 2.0, 1, "Mb 1.90, Md 5.59, b → 3: 1.90·18·3 + 5.59·17·1.5", 245.145},
      {"C3", "φk 0, b above 6 m", 30, 0, 7.0, 0, "Mb 0, Md 1.00, Mc 3.14: 1.00·17·1.5 + 3.14·30", 119.7},
  };
  for (const In& k : cases) {
    double fa = 0;
    CalcuFaByShearIndex_GB50007(&fa, k.ck, k.phi, 18, 17, k.b, 1.5, k.sand);
    char in[128];
    std::snprintf(in, sizeof in, "ck %.0f kPa, φk %.0f°, γ 18, γm 17, b %.1f m, d 1.5 m%s", k.ck, k.phi, k.b,
                  k.sand ? ", sand" : "");
    c.rows.push_back({k.name, "gb", k.variant, in, k.steps, k.hand, fa, 1e-3});
  }
  return c;
}

Check SeismicFa() {
  Check c{"Seismic bearing capacity faE", "GB 50011-2010 4.2.3, Table 4.2.3",
          "faE = ζa·fa; ζa 1.5 for fak ≥ 300, 1.3 for 150 ≤ fak < 300, 1.1 for 100 ≤ fak < 150, 1.0 below 100 kPa", {}};
  struct In {
    const char* name;
    double fak, zeta;
  };
  const In cases[] = {{"E1", 320, 1.5}, {"E2", 300, 1.5}, {"E3", 299, 1.3}, {"E4", 150, 1.3},
                      {"E5", 149, 1.1}, {"E6", 100, 1.1}, {"E7", 99, 1.0}};
  for (const In& k : cases) {
    double faE = 0;
    CalcuFaE_GB50011(nullptr, &faE, 250, k.fak);
    char in[64], steps[64];
    std::snprintf(in, sizeof in, "fa 250 kPa, fak %.0f kPa, no ζa typed", k.fak);
    std::snprintf(steps, sizeof steps, "ζa = %.1f; %.1f·250", k.zeta, k.zeta);
    c.rows.push_back({k.name, "gb", k.fak >= 300 ? "fak ≥ 300" : k.fak >= 150 ? "150 ≤ fak < 300"
                                   : k.fak >= 100 ? "100 ≤ fak < 150" : "fak < 100",
                      in, steps, k.zeta * 250, faE, 1e-6});
  }
  return c;
}

Check FootingSteel() {
  Check c{"Isolated footing: bending steel at the column face", "GB 50007-2011 8.2.11, 8.2.12; EN 1992-1-1 6.1, 3.1.7; ACI 318M-14 22.2",
          "gb: M = a1²/12·(2l + a')·2p, As = M/(0.9·fy·h0); ec: μ = M/(b·d²·fcd), As = (1 − √(1 − 2μ))·b·d·fcd/fyd; "
          "aci: As = (d − √(d² − 2M/(φ·0.85·fc'·b)))·0.85·fc'·b/fy, φ 0.9",
          {}};
  const std::string in = "2400 × 2400 × 700, column 600, h0 = d = 650, C25, 1.3·1200 + 1.5·400 = 2160 kN, p = 375 kPa";
  {
    Footing t(0, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    const double fy = t.Fy();
    const double M = 0.9 * 0.9 / 12 * (2 * 2.4 + 0.6) * 2 * 375;  // 273.375 kN·m
    c.rows.push_back(ReadWherePrinted({"S1", "gb", "centric", in, "a1 0.9, a' 0.6: 0.81/12·5.4·750", M, t.R(0).m_fMxMax, 1e-3},
                                      t.Moment("No.1", "Mx(+)")));
    const double as = M * 1e6 / (0.9 * fy * 650) / 2.4;
    c.rows.push_back(ReadWherePrinted({"S1", "gb", "centric", in + ", fy " + Num(fy),
                                       "273.375e6/(0.9·fy·650) over 2.4 m, mm²/m", as, t.R(0).m_fAsx, 1e-3},
                                      t.Section("As'", "No.1", 1 / 2.4)));
    c.rows.back().from += " (As' of section No.1 over its width b0 2.4 m)";
  }
  {
    Footing t(1, 2400, 700);
    t.s.M().m_pCalPara->EuroConcreteCoef = 0.85;
    t.Run({{1, {1.3, 1.5}}});
    const double fyk = t.Fyk();
    const double M = 375 * 2.4 * 0.9 * 0.9 / 2;  // full-width strip beyond the face
    c.rows.push_back(ReadWherePrinted({"S2", "ec", "centric", in, "375·2.4·0.9²/2", M, t.R(0).m_fMxMax, 1e-3},
                                      t.Moment("No.1", "Mx(+)")));
    const double fcd = 0.85 * 25 / 1.5, mu = M * 1e6 / (2400 * 650.0 * 650 * fcd);
    const double as = (1 - std::sqrt(1 - 2 * mu)) * 2400 * 650 * fcd / (fyk / 1.15) / 2.4;
    c.rows.push_back(ReadWherePrinted({"S2", "ec", "centric", in + ", αcc 0.85, fyk " + Num(fyk),
                                       "fcd 14.17, μ = 364.5e6/(2400·650²·fcd), ω = 1 − √(1 − 2μ), mm²/m", as, t.R(0).m_fAsx, 5e-3},
                                      t.Section("As'", "No.1", 1 / 2.4)));
    c.rows.back().from += " (As' of section No.1 over its width b0 2.4 m)";
  }
  {
    Footing t(2, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    const double fy = t.Fyk();
    const double M = 375 * 2.4 * 0.9 * 0.9 / 2;
    c.rows.push_back(ReadWherePrinted({"S3", "aci", "centric", in, "375·2.4·0.9²/2", M, t.R(0).m_fMxMax, 1e-3},
                                      t.Moment("No.1", "Mx(+)")));
    const double k = 0.85 * 25 * 2400;
    const double as = (650 - std::sqrt(650.0 * 650 - 2 * M * 1e6 / (0.9 * k))) * k / fy / 2.4;
    c.rows.push_back(ReadWherePrinted({"S3", "aci", "centric", in + ", fc' 25, fy " + Num(fy),
                                       "Whitney block, φ 0.9, b 2400, mm²/m", as, t.R(0).m_fAsx, 5e-3},
                                      t.Section("As'", "No.1", 1 / 2.4)));
    c.rows.back().from += " (As' of section No.1 over its width b0 2.4 m)";
  }
  {
    // 1.3·(1200 kN, My 200) + 1.5·400: N 2160, M 260 kN·m along x; p(x) = 375 + 260·x/I, I = 2.4⁴/12 = 2.7648 m⁴.
    const double I = 2.4 * 2.4 * 2.4 * 2.4 / 12, pmax = 375 + 260 * 1.2 / I, pf = 375 + 260 * 0.3 / I;
    const double mGb = 0.81 / 12 * ((2 * 2.4 + 0.6) * (pmax + pf) + (pmax - pf) * 2.4);
    // Full-width strip: 2.4·∫ p(x)(x − 0.3) dx over 0.3…1.2 = 2.4·(375·0.405 + 260/I·0.3645).
    const double mStrip = 2.4 * (375 * 0.405 + 260 / I * 0.3645);
    const std::string ein = "as S1 with My 200 kN·m in the dead case: N 2160 kN, M 260 kN·m, p = 375 + 260·x/2.7648";
    for (int code = 0; code < 3; ++code) {
      Footing t(code, 2400, 700);
      t.SetNodeLoad(0, 0, 1200, 0, 200);
      t.Run({{1, {1.3, 1.5}}});
      const CDujiResult& r = t.R(0);
      const double hi = std::max(r.m_fMxMax, r.m_fMyMax), lo = std::min(r.m_fMxMax, r.m_fMyMax);
      const std::string name = "S" + std::to_string(4 + code);
      // The heavy face is section No.1 (x+, the moment Mx(+) of the x bars), the face along the moment No.3 (y+, My(+)).
      const std::vector<PrintPlace> heavy = t.Moment("No.1", "Mx(+)"), along = t.Moment("No.3", "My(+)");
      if (code == 0) {
        c.rows.push_back(ReadWherePrinted({name, "gb", "load moment, heavy face", ein,
                                           "pmax = " + Num(pmax) + ", p at face = " + Num(pf) +
                                               "; a1²/12·[(2l + a')(pmax + p) + (pmax − p)·l]",
                                           mGb, hi, 1e-3},
                                          heavy));
        c.rows.push_back(ReadWherePrinted({name, "gb", "load moment, face along the moment", ein, "mean p 375: as S1", 273.375, lo, 1e-3},
                                          along));
      } else {
        c.rows.push_back(ReadWherePrinted({name, EditionName(code), "load moment, heavy face", ein,
                                           "2.4·(375·0.405 + 94.04·0.3645)", mStrip, hi, 1e-3},
                                          heavy));
        c.rows.push_back(ReadWherePrinted({name, EditionName(code), "load moment, face along the moment", ein,
                                           "mean p 375: as S2", 364.5, lo, 1e-3},
                                          along));
      }
    }
  }
  {
    // GB 50010-2010 11.1.6: under a seismic combination the steel takes γRE 0.75 on the moment.
    Footing t(0, 2400, 700);
    AddCases(t.s.M(), {106});
    t.Run({{1, {1.0, 0.5, 1.3}}});
    const double fy = t.Fy(), M = 0.9 * 0.9 / 12 * (2 * 2.4 + 0.6) * 2 * (1400 / 5.76);
    const std::string in = "2400 × 2400 × 700, column 600, h0 650, C25, fy " + Num(fy) +
                           ", seismic basic combination 1.0D + 0.5L + 1.3E (E no load): N = 1200 + 200 = 1400 kN, p 243.06 kPa";
    c.rows.push_back(ReadWherePrinted({"S7", "gb", "seismic combination, moment, kN·m", in, "0.81/12·5.4·2·243.06", M,
                                       t.R(0).m_fMxMax, 1e-3},
                                      t.Moment("No.1", "Mx(+)")));
    c.rows.push_back(ReadWherePrinted({"S7", "gb", "seismic combination, steel, mm²/m", in,
                                       "γRE 0.75: 0.75·M·1e6/(0.9·fy·650) over 2.4 m", 0.75 * M * 1e6 / (0.9 * fy * 650) / 2.4,
                                       t.R(0).m_fAsx, 1e-3},
                                      t.Section("As'", "No.1", 1 / 2.4)));
    c.rows.back().from += " (As' of section No.1 over its width b0 2.4 m)";
  }
  c.source = kFootingPrinted;
  return c;
}

Check FootingMinSteel() {
  Check c{"Isolated footing: minimum bending steel", "GB 50007-2011 8.2.1; EN 1992-1-1 9.3.1.1, 9.2.1.1; ACI 318M-14 13.3.3.3, 8.6.1.1",
          "gb: 0.15 % of the section; ec: max(0.26·fctm/fyk, 0.0013)·b·d, fctm = 0.30·fck^(2/3); "
          "aci: 0.0020·b·h for fy < 420 MPa (0.0018·420/fy above, not below 0.0014)",
          {}};
  const std::string in = "2400 × 2400 × 700, h0 = d = 650, C25, N 2160 kN; demand below the minimum";
  {
    Footing t(0, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    CalcuAllDujiAs(t.s.M());
    c.rows.push_back(ReadWherePrinted({"M1", "gb", "one step, minimum governs", in + ", demand 721.2 mm²/m (S1)",
                                       "0.0015·700·1000, mm²/m", 1050.0, t.f->m_pSect->m_fAsx, 1e-3},
                                      Footing::Plus(t.Chapter("、正截面受弯计算", "Bending design", "As", "x向", Footing::kSteel, 1.0, "x"),
                                                    t.Database("tblDuji_Moment", "A_s"))));
  }
  {
    Footing t(1, 2400, 700);
    t.s.M().m_pCalPara->EuroConcreteCoef = 0.85;
    t.Run({{1, {1.3, 1.5}}});
    const double fyk = t.Fyk(), fctm = 0.30 * std::pow(25.0, 2.0 / 3.0);
    c.rows.push_back(ReadWherePrinted({"M2", "ec", "per metre", in + ", fyk " + Num(fyk),
                                       "fctm = 2.565; max(0.26·2.565/fyk, 0.0013)·1000·650, mm²/m",
                                       std::max(0.26 * fctm / fyk, 0.0013) * 1000 * 650, t.f->m_pSectEU->m_BendX[0].fAsMin, 1e-3},
                                      t.Section("As,min", "No.1", 1 / 2.4)));
    c.rows.back().from += " (As,min of section No.1 over its width b0 2.4 m)";
  }
  {
    Footing t(2, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    const double fy = t.Fyk();
    const double ratio = fy < 420 ? 0.0020 : std::max(0.0018 * 420 / fy, 0.0014);
    c.rows.push_back(ReadWherePrinted({"M3", "aci", "per metre", in + ", fy " + Num(fy), "0.0020·1000·700 (fy < 420), mm²/m",
                                       ratio * 1000 * 700, t.f->m_pSectUS->m_BendX[0].fAsMin, 1e-3},
                                      t.Section("As,min", "No.1", 1 / 2.4)));
    c.rows.back().from += " (As,min of section No.1 over its width b0 2.4 m)";
  }
  c.source = kFootingPrinted;
  return c;
}

Check FootingLocalCompression() {
  Check c{"Isolated footing: local compression under the column (ratio resistance / action)",
          "EN 1992-1-1 6.7(2); ACI 318M-14 22.8.3.2, 21.2.1",
          "ec: FRdu = Ac0·fcd·min(√(Ac1/Ac0), 3), Ac1 spread by at most h; aci: φBn = φ·0.85·fc'·A1·min(√(A2/A1), 2), φ 0.65",
          {}};
  const std::string in = "2400 × 2400 × 700 under a 600 × 600 column, C25, N 2160 kN";
  {
    Footing t(1, 2400, 700);
    t.s.M().m_pCalPara->EuroConcreteCoef = 0.85;
    t.Run({{1, {1.3, 1.5}}});
    const double fcd = 0.85 * 25 / 1.5, FRdu = 360000 * fcd * (1300.0 / 600) / 1e3;
    c.rows.push_back({"L1", "ec", "centric", in + ", αcc 0.85",
                      "Ac1 = (600 + 700)² within the base, root 2.167; FRdu = 360000·14.17·2.167 = 11050 kN", FRdu / 2160,
                      t.R(0).m_fCompressRatio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、局部受压验算", "Partially Bearing Design", "R/S", "(1)"), t.Database("tblDuji_Compress", "RS")));
  }
  {
    Footing t(2, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    const double phiBn = 0.65 * 0.85 * 25 * 360000 * 2 / 1e3;
    c.rows.push_back({"L2", "aci", "centric", in + ", fc' 25",
                      "frustum 1:2 reaches the base: A2 = 2400², √(A2/A1) = 4 → 2; φBn = 0.65·0.85·25·600²·2 = 9945 kN",
                      phiBn / 2160, t.R(0).m_fCompressRatio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、局部受压验算", "Partially Bearing Design", "R/S", "(1)"), t.Database("tblDuji_Compress", "RS")));
  }
  c.source = kFootingPrinted;
  return c;
}

Check SectionSteel() {
  Check c{"Bending steel of a rectangular section", "GB 50010-2010 6.2.10; EN 1992-1-1 6.1, 3.1.7; ACI 318M-14 22.2",
          "gb: αs = M/(α1·fc·b·h0²), ξ = 1 − √(1 − 2αs), As = α1·fc·b·ξ·h0/fy; ec: As = (1 − √(1 − 2μ))·b·d·fcd/fyd; "
          "aci: As = (d − √(d² − 2M/(φ·0.85·fc'·b)))·0.85·fc'·b/fy",
          {}};
  const double b = 300, d = 560, M = 200;
  {
    GbBendingIn in;
    in.b = 300, in.h = 600, in.as = 40, in.length = 6000, in.grade = 30, in.fy = 360, in.M = 200;
    const double as = 1 - std::sqrt(1 - 2 * M * 1e6 / (14.3 * b * d * d));
    c.rows.push_back({"R1", "gb", "singly reinforced", "300 × 600, as 40 (h0 560), C30 (fc 14.3, α1 1.0), fy 360, M 200 kN·m",
                      "αs = 0.1487, ξ = 0.1618 < ξb, 14.3·300·ξ·560/360, mm²", 14.3 * b * as * d / 360,
                      CallBeamBending(in).as, 1e-3});
  }
  {
    MainModelScope scope;
    scope.M().m_pCalPara->EuroConcreteCoef = 0.85;
    scope.M().m_pCalPara->MINGJ[0] = 0.0;
    double As = 0, spare = 0, Rs = 0;
    CalcuSectAs_EC2(scope.M(), &As, &spare, &Rs, M, 30, 500, b, d, 40);
    const double fcd = 0.85 * 30 / 1.5, mu = M * 1e6 / (b * d * d * fcd);
    c.rows.push_back({"R2", "ec", "singly reinforced", "b 300, d 560, fck 30, fyk 500, αcc 0.85, M 200 kN·m",
                      "fcd 17.0, μ = 0.1251, ω = 1 − √(1 − 2μ), ω·b·d·fcd/(500/1.15), mm²",
                      (1 - std::sqrt(1 - 2 * mu)) * b * d * fcd / (500 / 1.15), As, 1e-3});
  }
  {
    const double k = 0.85 * 30 * b;
    c.rows.push_back({"R3", "aci", "singly reinforced", "b 300, d 560, fc' 30, fy 420, M 200 kN·m, φ 0.9",
                      "(560 − √(560² − 2·200e6/(0.9·0.85·30·300)))·0.85·30·300/420, mm²",
                      (d - std::sqrt(d * d - 2 * M * 1e6 / (0.9 * k))) * k / 420, RectSteel_ACI318(M, 30, 420, b, d), 1e-3});
  }
  return c;
}

// EN 1992-1-1 6.4.4(2), 6.51: the lowest ratio vmin·(2d/a)/vEd over control perimeters at a ≤ 2d (the
// base edge 900 mm off), u = 2400 + 2π·a, the reaction inside it taken off; scanned every 0.1 mm.
double Ec2FootingPunchRatio() {
  const double d = 650, k = 1 + std::sqrt(200 / d), vmin = 0.035 * std::pow(k, 1.5) * 5;
  double best = 1e30;
  for (double a = 1; a <= 900; a += 0.1) {
    const double inside = 600 * 600 + 4 * 600 * a + kPi * a * a;
    const double v = (2160 - 375 * inside * 1e-6) * 1e3 / ((2400 + 2 * kPi * a) * d);
    best = std::min(best, vmin * 2 * d / a / v);
  }
  return best;
}

Check FootingShear() {
  Check c{"Isolated footing: punching and one-way shear (ratio resistance / action)",
          "GB 50007-2011 8.2.8; EN 1992-1-1 6.4.4, 6.2.2; ACI 318M-14 22.6.5.2, 22.5.5.1",
          "gb: Fl = pj·Al ≤ 0.7·βhp·ft·am·h0; ec: vEd = (VEd − ΔVEd)/(u·d) ≤ vRd,c·2d/a, V ≤ vmin·b·d; "
          "aci: vu = Vu/(bo·d) ≤ φ·0.33·√fc', Vu ≤ φ·0.17·√fc'·b·d",
          {}};
  const std::string in = "2400 × 2400 × 700, column 600, h0 = d = 650, C25, N 2160 kN, p = 375 kPa";
  {
    Footing t(0, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    // Al = (1.2 − 0.3 − 0.65)·2.4 − (1.2 − 0.3 − 0.65)² = 0.5375 m², am = (600 + 1900)/2, ft 1.27, βhp 1.0.
    const double fl = 375 * 0.5375, R = 0.7 * 1.27 * 1250 * 650 * 1e-3;
    c.rows.push_back({"V1", "gb", "punching, centric", in, "Fl = 375·0.5375 = 201.6; R = 0.7·1.27·1250·650 = 722.3",
                      R / fl, t.R(0).m_fPunchRatio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、冲切验算", "Punching Design", "R/S", "No.1"), t.Database("tblDuji_Punch", "RS")));
  }
  {
    Footing t(1, 2400, 700);
    t.s.M().m_pCalPara->EuroConcreteCoef = 0.85;
    t.Run({{1, {1.3, 1.5}}});
    c.rows.push_back({"V2", "ec", "punching, centric", in + ", ρl below the vmin limit",
                      "vmin = 0.035·1.555^1.5·√25 = 0.3393; least over a of vmin·(2d/a)·u·d/(VEd − ΔVEd), 25 mm cells",
                      Ec2FootingPunchRatio(), t.R(0).m_fPunchRatio, 1e-2});
    c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、冲切验算", "Punching Design", "R/S", "Column"), t.Database("tblDuji_Punch", "RS")));
    const double k = 1 + std::sqrt(200 / 650.0), vmin = 0.035 * std::pow(k, 1.5) * 5;
    c.rows.push_back({"V3", "ec", "one-way shear at d", in, "V = 375·(0.9 − 0.65)·2.4 = 225; vmin·2400·650 = 529.3",
                      vmin * 2400 * 650 / 1e3 / 225, t.R(0).m_fShearRatio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、受剪验算", "Shear Design", "R/S", "No.1"), t.Database("tblDuji_Shear", "RS")));
  }
  {
    Footing t(2, 2400, 700);
    t.Run({{1, {1.3, 1.5}}});
    const double vu = (2160 - 375 * 1.25 * 1.25) * 1e3 / (5000 * 650.0);
    c.rows.push_back({"V4", "aci", "punching, centric", in + ", fc' 25",
                      "bo = 4·1250, Vu = 2160 − 375·1.25² = 1574.1, φvc = 0.75·0.33·5 = 1.2375", 1.2375 / vu,
                      t.R(0).m_fPunchRatio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、冲切验算", "Punching Design", "R/S", "Column"), t.Database("tblDuji_Punch", "RS")));
    c.rows.push_back({"V5", "aci", "one-way shear at d", in + ", fc' 25",
                      "Vu = 225; φVc = 0.75·0.17·5·2400·650 = 994.5", 994.5 / 225, t.R(0).m_fShearRatio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、受剪验算", "Shear Design", "R/S", "No.1"), t.Database("tblDuji_Shear", "RS")));
  }
  {
    // GB 50010-2010 11.1.6: the punching resistance of a seismic combination over γRE 0.85.
    Footing t(0, 2400, 700);
    AddCases(t.s.M(), {106});
    t.Run({{1, {1.0, 0.5, 1.3}}});
    const double fl = 1400 / 5.76 * 0.5375, R = 0.7 * 1.27 * 1250 * 650 * 1e-3 / 0.85;
    c.rows.push_back({"V6", "gb", "punching, seismic combination",
                      "2400 × 2400 × 700, column 600, h0 650, C25 (ft 1.27), seismic basic combination 1.0D + 0.5L + 1.3E (E no "
                      "load): N 1400 kN, p 243.06 kPa",
                      "Fl = 243.06·0.5375 = 130.64; R = 0.7·1.27·1250·650/0.85 = 849.8", R / fl, t.R(0).m_fPunchRatio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、冲切验算", "Punching Design", "R/S", "No.1"), t.Database("tblDuji_Punch", "RS")));
  }
  c.source = kFootingPrinted;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Raft punching by an interior column: raft 600 mm, C30, covers 40 (h0 = d = 550), column 600 × 600.

struct Raft : punchtest::PunchHandFixture {
  void TestBody() override {}
  double Ratio(int code, double n, double my, bool soil, double right = 10000, double top = 10000,
               bool seismicOnly = false) {
    Build(right, top, code);
    CCalPara& p = *s.M().m_pCalPara;
    if (code != 0) {
      for (float& f : p.dKL_k) f = 500.0f;
      p.EuroConcreteCoef = 1.0;
    }
    ColumnBody(Column(0, 0, n));
    s.M().m_aLoad[0]->m_aPointLoad2[0]->dMy = my;
    if (seismicOnly) {
      AddComb(s.M(), 1, {1.0, 1.0});  // dead with the (empty) earthquake case alone
      s.M().AddCombResults();
      BuildCombKindLists();
      s.M().CreateMemberResults();
    } else {
      Combine();
    }
    if (soil) Plates();
    ResetPunchWorkspace();
    if (body.CalcuPunch(TestPunchInput()) != 1) return 0.0;
    const double ratio = Governing().dRatio;
    sheets = RaftPunchPlaces(RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {}), body).ratio;
    return ratio;
  }
  // R/S where it is printed: the raft book, the punching sheet and the database.
  RaftSpots Sheets() const { return sheets; }
  RaftSpots sheets;
};

Check RaftPunching() {
  Check c{"Raft: punching by a column (ratio resistance / action)",
          "GB 50007-2011 8.4.7; EN 1992-1-1 6.4.3, 6.4.4; ACI 318M-14 22.6.5.2, 8.4.4.2",
          "gb: Fl = N − p·(c + 2h0)², τ = Fl/(um·h0) + αs·Munb·cAB/Is ≤ 0.7·βhp·ft; "
          "ec: vEd = β·VEd/(u1·d), β = 1 + k·MEd/VEd·u1/W1, vRd,c ≥ vmin = 0.035·k^1.5·√fck; "
          "aci: vu = Vu/(bo·d) + γv·Msc·c/Jc ≤ φ·0.33·√fc'",
          {}};
  const double h0 = 550, um = 4 * (600 + h0);
  {
    // ft 1.43 (C30), βhp 1.0, βs ≤ 2: R = 0.7·1.43 = 1.001 N/mm².
    Raft r;
    const double fl = 2000 - 100 * 1.7 * 1.7;
    const double hand = 0.7 * 1.43 / (fl * 1e3 / (um * h0));
    c.rows.push_back({"P1", "gb", "centric", "N 2000 kN, soil 100 kPa over 4 m × 4 m",
                      "Fl = 2000 − 100·1.7² = 1711; um = 4600; τ = 1711e3/(4600·550) = 0.6763; 1.001/τ", hand,
                      r.Ratio(0, 2000, 0, true), 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.Sheets());
  }
  {
    Raft r;
    const double fl = 2000 - 100 * 1.7 * 1.7, c1 = 600 + h0;
    const double is = c1 * h0 * h0 * h0 / 6 + c1 * c1 * c1 * h0 / 6 + c1 * h0 * c1 * c1 / 2;
    const double alpha = 1 - 1 / (1 + 2.0 / 3.0);
    const double tau = fl * 1e3 / (um * h0) + alpha * 200e6 * (c1 / 2) / is;
    c.rows.push_back({"P2", "gb", "column moment", "N 2000 kN, My 200 kN·m, soil 100 kPa over 4 m × 4 m",
                      "c1 = c2 = 1150, αs = 0.4, cAB = 575, Is = c1·h0³/6 + c1³·h0/6 + c2·h0·c1²/2; 1.001/τ",
                      0.7 * 1.43 / tau, r.Ratio(0, 2000, 200, true), 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.Sheets());
  }
  {
    Raft r;
    const double fl = 2000 - 100 * 1.7 * 1.7;
    const double hand = 0.7 * 1.43 / 0.85 / (fl * 1e3 / (um * h0));
    c.rows.push_back({"P9", "gb", "seismic combination", "as P1 under dead + earthquake only",
                      "γRE 0.85 (GB 50011-2010 5.4.2): R = 1.001/0.85 = 1.1776; 1.1776/0.6763", hand,
                      r.Ratio(0, 2000, 0, true, 10000, 10000, true), 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.Sheets());
  }
  const double k = 1 + std::sqrt(200 / h0), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
  const double u1 = 2400 + 4 * kPi * h0;
  const double w1 = 600.0 * 600 / 2 + 600.0 * 600 + 4 * 600 * h0 + 16 * h0 * h0 + 2 * kPi * h0 * 600;
  {
    Raft r;
    c.rows.push_back({"P3", "ec", "centric", "VEd 1000 kN, fck 30, fyk 500, ρl small: vmin governs",
                      "k = 1.603, vmin = 0.3892, u1 = 2400 + 4π·550 = 9311.5, vmin·u1·d/VEd",
                      vmin * u1 * h0 / 1000e3, r.Ratio(1, 1000, 0, false), 3e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.Sheets());
  }
  {
    Raft r;
    const double beta = 1 + 0.6 * 100.0 / 1000 * u1 / w1 * 1000;
    c.rows.push_back({"P4", "ec", "column moment", "VEd 1000 kN, MEd 100 kN·m, fck 30",
                      "k 0.6 (c1/c2 = 1), W1 (6.41) = " + Num(w1 / 1e6) + "e6 mm², β = 1 + 0.6·0.1·u1/W1 (m→mm)",
                      vmin * u1 * h0 / (beta * 1000e3), r.Ratio(1, 1000, 100, false), 5e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.Sheets());
  }
  {
    // The raft's edges 700 mm beyond the column faces (x = 1000, and y = 1000 for the corner) cut the
    // perimeter at 2d: straight parts 1300 mm from the far face to the edge, quarter arcs of 1100 mm.
    const double arc = kPi / 2 * 1100;
    double edge = 0, corner = 0;
    RaftSpots edgeSheets, cornerSheets;
    {
      Raft e;  // one model scope at a time: the check runs on the main model
      edge = e.Ratio(1, 1000, 0, false, 1000, 10000);
      edgeSheets = e.Sheets();
    }
    {
      Raft k;
      corner = k.Ratio(1, 1000, 0, false, 1000, 1000);
      cornerSheets = k.Sheets();
    }
    c.rows.push_back({"P7", "ec", "edge column", "VEd 1000 kN, fck 30, raft edge 700 mm beyond the +x face",
                      "u1 = 600 + 2·1300 + 2·1727.9 = 6655.8, β 1.4 (6.4.3(6)); vmin·u1·d/(β·VEd)",
                      vmin * (600 + 2 * 1300 + 2 * arc) * h0 / (1.4 * 1000e3), edge,
                      3e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), edgeSheets);
    c.rows.push_back({"P8", "ec", "corner column", "VEd 1000 kN, fck 30, raft edges 700 mm beyond the +x and +y faces",
                      "u1 = 2·1300 + 1727.9 = 4327.9, β 1.5 (6.4.3(6)); vmin·u1·d/(β·VEd)",
                      vmin * (2 * 1300 + arc) * h0 / (1.5 * 1000e3), corner, 3e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), cornerSheets);
  }
  const double phiVc = 0.75 * 0.33 * std::sqrt(30.0);
  {
    Raft r;
    c.rows.push_back({"P5", "aci", "centric", "Vu 1000 kN, fc' 30",
                      "bo = 4600, φvc = 0.75·min(0.33, 0.17·3, 0.083·(2 + 40·550/4600))·√30 = 1.356; vu = 0.3953",
                      phiVc / (1000e3 / (um * h0)), r.Ratio(2, 1000, 0, false), 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.Sheets());
  }
  {
    Raft r;
    const double b = 1150, jc = h0 * b * b * b / 6 + b * h0 * h0 * h0 / 6 + h0 * b * b * b / 2;
    const double vu = 1500e3 / (um * h0) + 0.4 * 200e6 * 575 / jc;
    c.rows.push_back({"P6", "aci", "column moment", "Vu 1500 kN, Msc 200 kN·m, fc' 30",
                      "b1 = b2 = 1150, γv = 1 − 1/(1 + 2/3) = 0.4, c 575, Jc = d·b1³/6 + b1·d³/6 + d·b2·b1²/2",
                      phiVc / vu, r.Ratio(2, 1500, 200, false), 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.Sheets());
  }
  c.source = kRaftPunchSource;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Single pile: side and end resistance from the soil column at the pile.

// The first pile's end-resistance ratio as the pile parameter list ("各桩计算参数.out", "Parameter.out") prints
// it, each written by the list's command into a result folder of a private project.
std::vector<PrintPlace> PileParaPlaces(const RunContext& run) {
  static int runs = 0;
  const std::filesystem::path project = veza_test::PrivateTemp() / ("manual-pile-paras-" + std::to_string(++runs));
  const std::filesystem::path result = project / "基础计算及结果输出";
  std::filesystem::create_directories(result);
  const CString session = g_strProjectPath;
  SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  CPileTxt().WritePileParaList(run);
  CPileTxt_EN().WritePileParaList(run);
  SetProjectPath(session);
  std::vector<PrintPlace> out;
  for (const auto& [where, name] : {std::pair{"pile parameter list zh", "各桩计算参数.out"}, {"pile parameter list en", "Parameter.out"}}) {
    std::ifstream in(result / name);
    std::string line, no, alpha;
    Printed at;
    while (std::getline(in, line)) {
      std::istringstream cells(line);
      if (cells >> no >> alpha && no == "1") {
        const std::size_t dot = alpha.find('.');
        at = {std::atof(alpha.c_str()), dot == std::string::npos ? 0 : static_cast<int>(alpha.size() - dot - 1)};
        break;
      }
    }
    out.push_back({where, at});
  }
  return out;
}

Check PileEndShare() {
  Check c{"Single pile: share of the end resistance in the vertical capacity", "JGJ 94-2008 5.3.5",
          "Quk = Qsk + Qpk = u·Σ qsik·li + qpk·Ap; α = Qpk/Quk", {}};
  struct Layer {
    double bottom, qsk, qpk;
  };
  struct In {
    const char* name;
    const char* variant;
    std::vector<Layer> layers;
    const char* steps;
    double qsk;  // u·Σ qsik·li by hand, kN
    bool open;
  };
  // 600 mm round pile, top at −2 m, 15 m long (tip −17 m): u = 1.885 m, Ap = 0.2827 m², qpk 2000 kPa at the tip.
  const double u = kPi * 0.6, ap = kPi * 0.09, qp = 2000 * ap;
  const In cases[] = {
      {"PE1", "one layer", {{-40, 50, 2000}}, "Qsk = 1.885·15·50 = 1413.7; Qpk = 2000·0.2827 = 565.5", u * 15 * 50, false},
      {"PE2", "two layers, boundary at −8 m", {{-8, 40, 0}, {-40, 60, 2000}},
       "li 6.0 m (qsik 40), 9.0 m (qsik 60): Qsk = 1.885·(240 + 540) = 1470.3", u * (6 * 40 + 9 * 60), false},
      {"PE3", "two layers, boundary at −7.5 m", {{-7.5, 40, 0}, {-40, 60, 2000}},
       "li 5.5 m (qsik 40), 9.5 m (qsik 60): Qsk = 1.885·(220 + 570) = 1489.2", u * (5.5 * 40 + 9.5 * 60), false},
  };
  for (const In& k : cases) {
    MainModelScope scope;
    CBaseModel& m = scope.M();
    g_pSoilModel = new CSoilModel;
    g_pSoilData = new CSoilData;
    g_pSoilData->InitLayerSlots();
    auto* def = new CPileDef;
    def->means = 2;
    def->B = 600;
    m.m_aPileDef.Add(def);
    auto* pile = new CPile;
    pile->m_nIndex = 0;
    pile->m_nDef = 0;
    pile->m_pt = gePoint2d(3000, 4000);
    pile->m_dLength = 15;
    pile->m_dTopZ = -2;
    m.m_aPile.Add(pile);
    auto* hole = new CSoilData;
    hole->m_pos = gePoint3d(3, 4, 0);
    double top = 0;
    for (const Layer& l : k.layers) {
      auto* layer = new CSoilLayer;
      layer->m_dTop = top;
      layer->m_dBottom = l.bottom;
      layer->m_dQsk = l.qsk;
      layer->m_dQpk = l.qpk;
      hole->m_aLayer.Add(layer);
      top = l.bottom;
    }
    g_pSoilModel->m_aBorehole.Add(hole);
    g_pSoilModel->m_nMode = kSoilBoreholes;
    CalcuPileEndRatio(*g_pCurModel, g_pMainModel, CurCalPara(), {g_pSoilModel, g_pSoilData});
    const double alpha = pile->m_dALFQ;
    // The list prints the pile's own ratio where the run computes it.
    if (m.m_pCalPara != nullptr) m.m_pCalPara->JS_ALF = 1;
    const std::vector<PrintPlace> printed =
        PileParaPlaces(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
    delete g_pSoilData;
    g_pSoilData = nullptr;
    c.rows.push_back({k.name, "gb", k.variant, "600 mm round pile, top −2 m, length 15 m, qpk 2000 kPa at the tip",
                      std::string(k.steps) + "; α = Qpk/(Qsk + Qpk)", qp / (qp + k.qsk), alpha, 1e-4, k.open,
                      k.open ? "The side resistance is summed over ten equal slices, each taking the qsik of the layer "
                               "at its bottom, so a layer boundary inside a slice moves that slice's length to the "
                               "lower layer"
                             : ""});
    c.rows.back() = ReadWherePrinted(c.rows.back(), printed);
  }
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Stepped and sloped footings: a 2400 × 2400 × 400 base under a 1400 × 1400 × 300 step (sloping from the
// base's edge to 1400 for the sloped kind), column 600, cover 40 (h0 650 at the column, 350 at the step),
// C25, 1.3·1200 + 1.5·400 = 2160 kN, p = 375 kPa.

struct SteppedFooting : Footing {
  explicit SteppedFooting(int code, int kind = 2) : Footing(code, kind, {{2400, 2400, 400}, {1400, 1400, 300}}) {
    s.M().m_pCalPara->EuroConcreteCoef = 0.85;
    Run({{1, {1.3, 1.5}}});
  }
  double Fyk() {
    float fyk = 0, fykc = 0;
    GetRebarFyk(s.M().m_pCalPara, s.M().m_pCalPara->nSteelLevel[0], &fyk, &fykc);
    return fyk;
  }
  const CDujiResult& R0() { return *f->GetResult(0, 1); }
};

// The record of a table whose depth (h0 or d, mm) is depth: the section at the step's face or at the column.
template <class Rec, class Depth>
const Rec* AtDepth(const Rec* recs, int n, double depth, Depth of) {
  for (int i = 0; i < n; ++i)
    if (std::fabs(of(recs[i]) - depth) < 0.5) return &recs[i];
  return nullptr;
}

Check SteppedFootings() {
  Check c{"Stepped and sloped footings: bending, punching and shear at the step",
          "GB 50007-2011 8.2.8, 8.2.11, 8.2.12; EN 1992-1-1 6.1, 6.2.2; ACI 318M-14 22.2, 22.5.5.1, 22.6.5.2",
          "as the one-step footing, at the step's face with the step's own depth (h0 = d = 400 − 50 = 350): "
          "gb: M = a1²/12·(2l + a')·2p, As = M/(0.9·fy·h0), Fl = p·Al ≤ 0.7·βhp·ft·am·h0; ec, aci: the full-width "
          "strip M = p·l·a1²/2, V at d from the face",
          {}};
  const std::string in = "2400 × 2400 × 400 base, 1400 × 1400 × 300 step, column 600, C25, N 2160 kN, p = 375 kPa";
  {
    SteppedFooting t(0);
    const CDujiSect& s = *t.f->m_pSect;
    const auto h0 = [](const DujiBendRec& r) { return r.fH0; };
    const DujiBendRec* step = AtDepth(s.m_BendX, s.m_nSecX, 350, h0);
    const DujiBendRec* col = AtDepth(s.m_BendX, s.m_nSecX, 650, h0);
    // a1 = 1.2 − 0.7 = 0.5, a' = 1.4: 0.25/12·(4.8 + 1.4)·750.
    const double mStep = 0.25 / 12 * (2 * 2.4 + 1.4) * 2 * 375;
    // The books' sections: No.1 the column face (h0 650), No.3 the step's face (h0 350); the punching sides No.1
    // at the column, No.5 at the step.
    c.rows.push_back(ReadWherePrinted({"T1", "gb", "stepped, step face", in, "a1 0.5, a' 1.4: 0.25/12·6.2·750", mStep,
                                       step != nullptr ? step->fM : 0.0, 1e-3},
                                      t.Section("M", "No.3")));
    c.rows.push_back(ReadWherePrinted({"T1", "gb", "stepped, column face", in, "a1 0.9, a' 0.6: as S1", 273.375,
                                       col != nullptr ? col->fM : 0.0, 1e-3},
                                      t.Moment("No.1", "Mx(+)")));
    // GB 50007-2011 8.2.9, each step apart: the column's sections (h0 650) lie 900 from the edge, Dist/h0 1.38,
    // the step's (h0 350) 500, 1.43; b 2400 > bc + 2·h0 at both (1900, 2100): no section is checked.
    int skipped = 0, skippedEn = 0;
    for (int k = 1; k <= 8; ++k) {
      const std::string no = "No." + std::to_string(k);
      skipped += BookWord(t.Prints().book, "、受剪验算", "验算结果", no) == "不需验算" ? 1 : 0;
      skippedEn += BookWord(t.Prints().bookEn, "Shear Design", "Result", no) == "Notrequired" ? 1 : 0;
    }
    const std::string why = "Dist/h0 = 900/650 = 1.38 at the column, 500/350 = 1.43 at the step: b > bc + 2h0 at each";
    c.rows.push_back(ReadWherePrinted({"T12", "gb", "stepped, one-way shear: sections not checked (count)", in, why + ": all 8",
                                       8.0, 0.0, 0},
                                      {{"book zh", {static_cast<double>(skipped), -1}},
                                       {"book en", {static_cast<double>(skippedEn), -1}}}));
    c.rows.push_back(ReadWherePrinted(
        {"T12", "gb", "stepped, one-way shear not required (1: no check)", in, why, 1.0, 0.0, 0},
        {{"database tblDuji_Shear.Notes (1: not required)",
          {DatabaseCell(t.Prints().db, "SELECT Notes FROM tblDuji_Shear WHERE ID = 0").value == 1 ? 1.0 : 0.0, -1}}}));
    const auto ph0 = [](const DujiPunchRec& r) { return r.fH0; };
    const DujiPunchRec* pStep = AtDepth(s.m_Punch, std::max(s.m_nPunch, 0), 350, ph0);
    const DujiPunchRec* pCol = AtDepth(s.m_Punch, std::max(s.m_nPunch, 0), 650, ph0);
    // Al = (1.2 − 0.7 − 0.35)·2.4 − 0.15² = 0.3375 m², am = (1400 + 2100)/2 = 1750, ft 1.27, βhp 1.0.
    c.rows.push_back({"T2", "gb", "stepped, punching of the step", in,
                      "Fl = 375·0.3375 = 126.56; R = 0.7·1.27·1750·350 = 544.5", 0.7 * 1.27 * 1750 * 350e-3 / (375 * 0.3375),
                      pStep != nullptr ? pStep->fRatio : 0.0, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), t.Chapter("、冲切验算", "Punching Design", "R/S", "No.5"));
    c.rows.push_back({"T2", "gb", "stepped, punching at the column", in,
                      "cone within the step (600 + 2·300 < 1400): h0 650, as V1", 0.7 * 1.27 * 1250 * 650e-3 / (375 * 0.5375),
                      pCol != nullptr ? pCol->fRatio : 0.0, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、冲切验算", "Punching Design", "R/S", "No.1"), t.Database("tblDuji_Punch", "RS")));
  }
  {
    SteppedFooting t(0, 0);
    const CDujiSect& s = *t.f->m_pSect;
    const auto h0 = [](const DujiBendRec& r) { return r.fH0; };
    const DujiBendRec* col = AtDepth(s.m_BendX, s.m_nSecX, 650, h0);
    c.rows.push_back({"T3", "gb", "sloped, column face", in + ", the step sloping from 1400 to the base's edge",
                      "h0 650 at the column face; a1 0.9, a' 0.6: as S1", 273.375, col != nullptr ? col->fM : 0.0, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), t.Moment("No.1", "Mx(+)"));
    c.rows.push_back({"T3", "gb", "sloped, punching at the column", in + ", the step sloping from 1400 to the base's edge",
                      "as V1: Fl 201.6, R 722.3", 0.7 * 1.27 * 1250 * 650e-3 / (375 * 0.5375), t.R0().m_fPunchRatio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、冲切验算", "Punching Design", "R/S", "No.1"), t.Database("tblDuji_Punch", "RS")));
  }
  for (int code = 1; code < 3; ++code) {
    SteppedFooting t(code);
    const double fyk = t.Fyk();
    const double M = 375 * 2.4 * 0.5 * 0.5 / 2;  // 112.5 kN·m over the full width beyond the step's face
    const DujiBendRec* stepEc = nullptr;
    const DujiBendRecUS* stepUs = nullptr;
    const DujiShearRecEU* shear = nullptr;
    if (code == 1) {
      const CDujiSectEU& s = *t.f->m_pSectEU;
      stepEc = AtDepth(s.m_BendX, s.m_nSecX, 350, [](const DujiBendRec& r) { return r.fH0; });
      shear = AtDepth(s.m_Shear, s.m_nShear, 350, [](const DujiShearRecEU& r) { return r.fD; });
    } else {
      const CDujiSectUS& s = *t.f->m_pSectUS;
      stepUs = AtDepth(s.m_BendX, s.m_nSecX, 350, [](const DujiBendRecUS& r) { return r.fD; });
      shear = AtDepth(s.m_Shear, s.m_nShear, 350, [](const DujiShearRecEU& r) { return r.fD; });
    }
    const std::string name = code == 1 ? "T4" : "T5";
    c.rows.push_back({name, EditionName(code), "stepped, step face", in, "375·2.4·0.5²/2", M,
                      code == 1 ? (stepEc != nullptr ? stepEc->fM : 0.0) : (stepUs != nullptr ? stepUs->fM : 0.0), 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), t.Section("M", "No.3"));
    double as = 0;
    std::string steps;
    if (code == 1) {
      const double fcd = 0.85 * 25 / 1.5, mu = M * 1e6 / (2400 * 350.0 * 350 * fcd);
      as = (1 - std::sqrt(1 - 2 * mu)) * 2400 * 350 * fcd / (fyk / 1.15) / 2.4;
      steps = "fcd 14.17, μ = 112.5e6/(2400·350²·fcd), ω = 1 − √(1 − 2μ), mm²/m";
    } else {
      const double k = 0.85 * 25 * 2400;
      as = (350 - std::sqrt(350.0 * 350 - 2 * M * 1e6 / (0.9 * k))) * k / fyk / 2.4;
      steps = "Whitney block, φ 0.9, b 2400, d 350, mm²/m";
    }
    c.rows.push_back({name, EditionName(code), "stepped, step face steel", in + ", fy(k) " + Num(fyk), steps, as,
                      code == 1 ? (stepEc != nullptr ? stepEc->fAs : 0.0) : (stepUs != nullptr ? stepUs->fAs : 0.0),
                      5e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), t.Section("As'", "No.3", 1 / 2.4));
    c.rows.back().from += " (As' of the step's section No.3 over its width b0 2.4 m)";
    // V at d from the step's face: 375·(1.2 − 0.7 − 0.35)·2.4 = 135 kN.
    c.rows.push_back({name, EditionName(code), "stepped, shear at d from the step", in, "375·0.15·2.4", 135.0,
                      shear != nullptr ? shear->fVEd : 0.0, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), t.Chapter("、受剪验算", "Shear Design", "VEd1", "No.1"));
    if (code == 1) {
      // ρl = Asl/(bw·d) of the bars adopted at the column face, which run through the step (6.2.2(1)).
      const CDujiSectEU& s = *t.f->m_pSectEU;
      const DujiBendRec* col = AtDepth(s.m_BendX, s.m_nSecX, 650, [](const DujiBendRec& r) { return r.fH0; });
      const double asl = col != nullptr ? col->fB0 * std::max(col->fAs, col->fAsMin) / 1000 : 0.0;
      const double k = 1 + std::sqrt(200 / 350.0), rho = asl / (2400 * 350.0);
      const double v = std::max(0.12 * k * std::cbrt(100 * rho * 25), 0.035 * std::pow(k, 1.5) * 5);
      c.rows.push_back({name, "ec", "stepped, one-way shear at d from the step",
                        in + ", Asl " + Num(asl) + " mm² adopted at the column face",
                        "V 135; k = 1.756, ρl = Asl/(2400·350), vRd,c = max(0.12·k·(100·ρl·25)^⅓, 0.035·k^1.5·5) = " +
                            Num(v) + "; vRd,c·2400·350/V",
                        v * 2400 * 350e-3 / 135, shear != nullptr ? shear->fRatio : 0.0, 1e-3});
      c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、受剪验算", "Shear Design", "R/S", "No.1"), t.Database("tblDuji_Shear", "RS")));
      // 9.2.1.1(1): bt the mean width of the tension zone, here the 2400 mm base under the step.
      const double rmin = std::max(0.26 * 0.30 * std::pow(25.0, 2.0 / 3.0) / fyk, 0.0013);
      c.rows.push_back({"T6", "ec", "stepped, minimum at the column face, mm²", in + ", fyk " + Num(fyk),
                        "max(0.26·2.565/fyk, 0.0013)·bt·d, bt 2400 (the tension zone lies in the base), d 650",
                        rmin * 2400 * 650, col != nullptr ? col->fB0 * col->fAsMin / 1000 : 0.0, 1e-3});
      c.rows.back() = ReadWherePrinted(c.rows.back(), t.Section("As,min", "No.1"));
    } else {
      // 8.6.1.1 / 7.6.1.1: 0.0020·Ag (fy < 420) of the stepped section, Ag = 2400·400 + 1400·300.
      const CDujiSectUS& s = *t.f->m_pSectUS;
      const DujiBendRecUS* col = AtDepth(s.m_BendX, s.m_nSecX, 650, [](const DujiBendRecUS& r) { return r.fD; });
      const double ratio = fyk < 420 ? 0.0020 : std::max(0.0018 * 420 / fyk, 0.0014);
      c.rows.push_back({"T7", "aci", "stepped, minimum at the column face, mm²", in + ", fy " + Num(fyk),
                        "0.0020·(2400·400 + 1400·300)", ratio * 1.38e6, col != nullptr ? col->fB0 * col->fAsMin / 1000 : 0.0,
                        1e-3});
      c.rows.back() = ReadWherePrinted(c.rows.back(), t.Section("As,min", "No.1"));
    }
    // The steel adopted for the bottom bars (each section at least its minimum; the bars run through both).
    CalcuAllDujiAs(t.s.M());
    const double rmin = code == 1 ? std::max(0.26 * 0.30 * std::pow(25.0, 2.0 / 3.0) / fyk, 0.0013)
                                  : fyk < 420 ? 0.0020 : std::max(0.0018 * 420 / fyk, 0.0014);
    const double total = code == 1 ? rmin * 2400 * 650 : rmin * 1.38e6;
    const double adopted = code == 1 ? t.f->m_pSectEU->m_fAsx : t.f->m_pSectUS->m_fAsx;
    if (code == 1) {
      c.rows.push_back({"T8", "ec", "stepped, adopted bottom steel, mm²/m", in + ", fyk " + Num(fyk),
                        "the column face's minimum max(0.26·2.565/fyk, 0.0013)·2400·650 governs; over 2.4 m", total / 2.4,
                        adopted, 1e-3});
      c.rows.back() = ReadWherePrinted(c.rows.back(), t.BottomBars());
    } else {
      c.rows.push_back({"T9", "aci", "stepped, adopted bottom steel, mm²/m", in + ", fy " + Num(fyk),
                        "the column face's minimum 0.0020·1.38e6 governs; over 2.4 m", total / 2.4, adopted, 1e-3});
      c.rows.back() = ReadWherePrinted(c.rows.back(), t.BottomBars());
      c.rows.push_back({name, "aci", "stepped, one-way shear at d from the step", in + ", fc' 25",
                        "Vu = 135; φVc = 0.75·0.17·5·2400·350 = 535.5", 535.5 / 135, shear != nullptr ? shear->fRatio : 0.0,
                        1e-3});
      c.rows.back() = ReadWherePrinted(c.rows.back(), Footing::Plus(t.Chapter("、受剪验算", "Shear Design", "R/S", "No.1"), t.Database("tblDuji_Shear", "RS")));
    }
    // Sloped: the tension zone's width is the base's 2400 (9.2.1.1(1)); Ag = 2400·400 + (2400 + 1400)/2·300.
    SteppedFooting sl(code, 0);
    double slopedMin = 0;
    if (code == 1) {
      const CDujiSectEU& s = *sl.f->m_pSectEU;
      const DujiBendRec* col = AtDepth(s.m_BendX, s.m_nSecX, 650, [](const DujiBendRec& r) { return r.fH0; });
      slopedMin = col != nullptr ? col->fB0 * col->fAsMin / 1000 : 0.0;
    } else {
      const CDujiSectUS& s = *sl.f->m_pSectUS;
      const DujiBendRecUS* col = AtDepth(s.m_BendX, s.m_nSecX, 650, [](const DujiBendRecUS& r) { return r.fD; });
      slopedMin = col != nullptr ? col->fB0 * col->fAsMin / 1000 : 0.0;
    }
    c.rows.push_back({code == 1 ? "T10" : "T11", EditionName(code), "sloped, minimum at the column face, mm²",
                      in + ", the step sloping from 1400 to the base's edge, fy(k) " + Num(fyk),
                      code == 1 ? "max(0.26·2.565/fyk, 0.0013)·bt·d, bt 2400, d 650"
                                : "0.0020·(2400·400 + (2400 + 1400)/2·300)",
                      code == 1 ? rmin * 2400 * 650 : rmin * 1.53e6, slopedMin, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), sl.Section("As,min", "No.1"));
  }
  c.source = kFootingPrinted;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Bearing capacity of a footing and its seismic value: fak 180, ηb 0.3, ηd 1.6, γ 18, γm 17, d 2.0 m.

Check FootingSeismicBearing() {
  Check c{"Isolated footing: fa and the seismic faE of its base",
          "GB 50007-2011 5.2.4; GB 50011-2010 4.2.3, 4.2.4; EC and ACI editions: the characteristic value",
          "gb: fa = fak + ηb·γ·(b − 3) + ηd·γm·(d − 0.5), faE = ζa·fa, checked pk ≤ faE, pk,max ≤ 1.2·faE; "
          "ec: fa = faE = fak; aci: fa = fak, faE = (4/3)·fak (the allowable bearing raised by a third for the "
          "seismic combinations)",
          {}};
  for (int code = 0; code < 3; ++code) {
    Footing t(code, 3600, 700);
    CBaseModel& m = t.s.M();
    CCalPara& p = *m.m_pCalPara;
    p.istander = 0;
    p.gama = 18;
    p.gama0 = 17;
    p.dKZCZLXS = 0;
    if (t.f->m_pDijiCap == nullptr) t.f->m_pDijiCap = new CDijiCap();
    CDijiCap& cap = *t.f->m_pDijiCap;
    cap.fk = 180, cap.amb = 0.3, cap.amd = 1.6, cap.dd = 2.0;
    t.f->CalcuBearingCapacity(m);
    // A standard row (1) and a seismic row (2), standard under gb, basic elsewhere, read in the bearing table.
    AddCases(m, {106});
    t.Run({{2, {1.0, 1.0, 0.0}}, {code == 0 ? 2 : 1, {1.0, 0.5, 1.0}}});
    const std::string column = code == 0 ? "fa(fa*ξa)" : code == 1 ? "fak" : "fak(ξa*fak)";
    const std::string in = "3600 × 3600 base, fak 180, ηb 0.3, ηd 1.6, γ 18, γm 17, d 2.0 m, ζa not typed";
    const std::string name = "FA" + std::to_string(code + 1);
    if (code == 0) {
      c.rows.push_back(ReadWherePrinted({name, "gb", "b and d corrected", in, "180 + 0.3·18·0.6 + 1.6·17·1.5", 224.04, cap.fa, 1e-6},
                                        t.Bearing(column, "(1)", "fa")));
      c.rows.push_back(ReadWherePrinted({name, "gb", "seismic, 150 ≤ fak < 300", in, "ζa 1.3: 1.3·224.04", 1.3 * 224.04,
                                         cap.faE, 1e-6},
                                        t.Bearing(column, "E(2)", "faE")));
    } else {
      c.rows.push_back(ReadWherePrinted({name, EditionName(code), "no correction", in, "fa = fak", 180.0, cap.fa, 1e-6},
                                        t.Bearing(column, "(1)", "fa")));
      if (code == 1) {
        c.rows.push_back(ReadWherePrinted({name, "ec", "seismic", in, "faE = fak", 180.0, cap.faE, 1e-6},
                                          t.Bearing(column, "E(2)", "faE")));
      } else {
        // The ACI books print the standard rows alone: the seismic basic row's faE is the database's.
        c.rows.push_back(ReadWherePrinted(Reading({name, "aci", "seismic", in,
                                                   "one third more: 180·4/3 (the program reads 1.33·180 = 239.40, low: safe)",
                                                   180.0 * 4 / 3, cap.faE, 1e-6},
                                                  1.33 * 180, "safe"),
                                          t.Database("tblDuji_CZL", "faE")));
        c.rows.back().from += " (the books print no seismic row under this edition)";
      }
    }
  }
  c.source = kFootingPrinted;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Waterproof slab and raft plates designed per metre from their moments.

struct SlabPlate : FeaPlateFixture {
  void TestBody() override {}
  explicit SlabPlate(int code, int steel) {
    CCalPara& p = P();
    M().m_nCodeType = code;
    p.nBetonLevel[CCalPara::kRAFT] = 30;
    p.nSteelLevel[CCalPara::kRAFT] = steel;
    p.nBHC[CCalPara::kRAFT] = 40;
    p.nBHC_Top = 40;
    p.MINGJ[CCalPara::kRAFT] = 0.0;
    p.Safety = 1.0f;
    p.EuroConcreteCoef = 0.85;
    M().m_aRaft.Add(new CRaft());
    AddCases(M(), {101});
    AddComb(M(), 1, {1.0});
    g_CombKindLists.BasicNonSeismicCombs.Add(0);
    g_CombKindLists.BasicCombs.Add(0);
  }
  ~SlabPlate() override { TearDown(); }
  // As (mm²/m) of the bottom face of a plate h thick under Mx.
  double Steel(double h, double mx) {
    CFeaPlate* plate = AddSquarePlate(1000);
    plate->m_dThick = h;
    SetNodeCase(*plate, 0, {.mx = mx});
    plate->CalcuReinforce(CurFeaModels(), g_CombKindLists, 1, 1);
    return plate->m_dShow[0];
  }
};

Check SlabSteel() {
  Check c{"Waterproof slab and raft plates: bending steel and its minimum per metre",
          "GB 50010-2010 6.2.10, 8.5.1; EN 1992-1-1 6.1, 9.3.1.1(1) → 9.2.1.1(1); ACI 318M-14 22.2, 7.6.1.1, 8.6.1.1",
          "b 1000, cover 40 to the bar's centre 50 (d = h − 50); gb: αs = M/(α1·fc·b·h0²), As = α1·fc·b·ξ·h0/fy; "
          "ec: As = (1 − √(1 − 2μ))·b·d·fcd/fyd, As,min = max(0.26·fctm/fyk, 0.0013)·b·d; aci: Whitney block "
          "φ 0.9, As,min = 0.0018·b·h (fy 420)",
          {}};
  {
    SlabPlate t(0, 4);  // C30 fc 14.3, HRB400 fy 360
    const double h0 = 450, a = 200e6 / (14.3 * 1000 * h0 * h0);
    c.rows.push_back({"W1", "gb", "bending, h 500", "M 200 kN·m/m, C30, fy 360, h0 450",
                      "αs = 0.0691, ξ = 1 − √(1 − 2αs), 14.3·1000·ξ·450/360", 14.3 * 1000 * (1 - std::sqrt(1 - 2 * a)) * h0 / 360,
                      t.Steel(500, 200), 1e-3});
  }
  const double fctm = 0.30 * std::pow(30.0, 2.0 / 3.0), ecMin = std::max(0.26 * fctm / 500, 0.0013);
  {
    SlabPlate t(1, 10);  // fck 30, fyk 500
    const double fcd = 0.85 * 30 / 1.5, d = 450, mu = 200e6 / (1000 * d * d * fcd);
    c.rows.push_back({"W2", "ec", "bending, h 500", "M 200 kN·m/m, fck 30, fyk 500, αcc 0.85, d 450",
                      "fcd 17.0, μ = 0.0581, ω·1000·450·17/(500/1.15)", (1 - std::sqrt(1 - 2 * mu)) * 1000 * d * fcd / (500 / 1.15),
                      t.Steel(500, 200), 1e-3});
  }
  {
    SlabPlate t(1, 10);
    c.rows.push_back({"W3", "ec", "minimum, slab 250", "h 250 (d 200), M 5 kN·m/m, fck 30, fyk 500",
                      "fctm 2.896; max(0.26·2.896/500, 0.0013)·1000·200", ecMin * 1000 * 200, t.Steel(250, 5), 1e-3});
  }
  {
    SlabPlate t(1, 10);
    c.rows.push_back({"W4", "ec", "minimum, raft 600", "h 600 (d 550), M 5 kN·m/m, fck 30, fyk 500",
                      "max(0.26·2.896/500, 0.0013)·1000·550", ecMin * 1000 * 550, t.Steel(600, 5), 1e-3});
  }
  {
    SlabPlate t(2, 13);  // fc' 30, fy 420
    const double k = 0.85 * 30 * 1000, d = 450;
    c.rows.push_back({"W5", "aci", "bending, h 500", "M 200 kN·m/m, fc' 30, fy 420, d 450",
                      "(450 − √(450² − 2·200e6/(0.9·0.85·30·1000)))·0.85·30·1000/420",
                      (d - std::sqrt(d * d - 2 * 200e6 / (0.9 * k))) * k / 420, t.Steel(500, 200), 1e-3});
  }
  {
    SlabPlate t(2, 13);
    c.rows.push_back({"W6", "aci", "minimum, slab 250", "h 250, M 28 kN·m/m (demand ≈ 390), fy 420", "0.0018·1000·250",
                      450.0, t.Steel(250, 28), 1e-3});
  }
  {
    SlabPlate t(2, 13);
    c.rows.push_back({"W7", "aci", "minimum, raft 600", "h 600, M 190 kN·m/m (demand ≈ 950), fy 420", "0.0018·1000·600",
                      1080.0, t.Steel(600, 190), 1e-3});
  }
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Settlement coefficient of a shallow foundation.

Check SettlePsiS() {
  Check c{"Settlement: the empirical coefficient ψs", "GB 50007-2011 5.3.5, Table 5.3.5",
          "s = ψs·Σ p0/Esi·(zi·ᾱi − zi−1·ᾱi−1); ψs by the equivalent modulus Es: 2.5, 4.0, 7.0, 15.0, 20.0 MPa → "
          "1.4, 1.3, 1.0, 0.4, 0.2 (p0 ≥ fak), 1.1, 1.0, 0.7, 0.4, 0.2 (p0 ≤ 0.75·fak), linear between",
          {}};
  struct In {
    const char* name;
    const char* variant;
    double es, p0;
    const char* steps;
    double hand;
  };
  // fak 200 kPa.
  const In cases[] = {
      {"Z1", "Es at a column, p0 ≥ fak", 2.5, 220, "table", 1.4},
      {"Z2", "Es between columns, p0 = fak", 5.5, 200, "1.3 + (1.0 − 1.3)·1.5/3", 1.15},
      {"Z3", "Es between columns, p0 ≤ 0.75·fak", 5.5, 150, "1.0 + (0.7 − 1.0)·1.5/3", 0.85},
      {"Z4", "p0 between 0.75·fak and fak", 5.5, 175, "halfway between 0.85 and 1.15", 1.0},
      {"Z5", "Es 11, p0 ≥ fak", 11, 200, "1.0 + (0.4 − 1.0)·4/8", 0.7},
      {"Z6", "Es 17.5, p0 ≤ 0.75·fak", 17.5, 100, "0.4 + (0.2 − 0.4)·2.5/5", 0.3},
      {"Z7", "Es above 20", 25, 200, "the last column", 0.2},
  };
  for (const In& k : cases) {
    char in[96];
    std::snprintf(in, sizeof in, "Es %.1f MPa, p0 %.0f kPa, fak 200 kPa", k.es, k.p0);
    c.rows.push_back({k.name, "gb", k.variant, in, k.steps, k.hand, CalcuPsiS_GB50007(k.es, k.p0, 200), 1e-6});
  }
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Anti-floating of a region: Nw,k 1000 kN of water under it, Gk its weight, PFk the piles' tensile capacity.

Check AntiFloating() {
  Check c{"Anti-floating of a foundation region (ratio, and 1 holds, 0 fails)",
          "GB 50007-2011 5.4.3; EN 1997-1 2.4.7.4, Table A.15, Table A.16; ACI edition (EM 1110-2-2100 3.8)",
          "gb: (Gk + PFk)/Nw,k ≥ 1.05; ec: (γG,stb·Gk + PFk/γs;t)/(γG,dst·Nw,k) ≥ 1.0, γG,stb 0.9, γG,dst 1.0, "
          "γs;t 1.4; aci: (Gk + PFk)/Nw,k ≥ 1.3",
          {}};
  struct In {
    const char* name;
    double gk, pfk;
  };
  const In cases[] = {{"U1", 1030, 0}, {"U2", 1070, 0}, {"U3", 1200, 0}, {"U4", 1280, 0}, {"U5", 1320, 0}, {"U6", 900, 280}};
  for (const In& k : cases)
    for (int code = 0; code < 3; ++code) {
      const AntiFloatVerdict v = AntiFloatVerdictOf(code, k.gk, 1000, k.pfk > 0 ? k.pfk : -1);
      const double ratio = code == 1 ? (0.9 * k.gk + k.pfk / 1.4) / 1000 : (k.gk + k.pfk) / 1000;
      const double limit = code == 0 ? 1.05 : code == 1 ? 1.0 : 1.3;
      char in[96], steps[128], verdict[96];
      std::snprintf(in, sizeof in, "Nw,k 1000 kN, Gk %.0f kN%s", k.gk, k.pfk > 0 ? ", PFk 280 kN" : "");
      if (code == 1)
        std::snprintf(steps, sizeof steps, "(0.9·%.0f%s)/(1.0·1000)", k.gk, k.pfk > 0 ? " + 280/1.4" : "");
      else
        std::snprintf(steps, sizeof steps, "(%.0f%s)/1000", k.gk, k.pfk > 0 ? " + 280" : "");
      std::snprintf(verdict, sizeof verdict, "%.4f %s %.2f", ratio, ratio >= limit ? "≥" : "<", limit);
      const std::string variant = k.pfk > 0 ? "with piles" : "Gk/Nw,k " + Num(k.gk / 1000).substr(0, 4);
      c.rows.push_back({k.name, EditionName(code), variant + ", ratio", in, steps, ratio, v.ratio, 1e-6});
      c.rows.push_back({k.name, EditionName(code), variant + ", verdict", in, verdict, ratio >= limit ? 1.0 : 0.0,
                        v.ok ? 1.0 : 0.0, 0});
    }
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Raft punching by an interior column beside an opening: the raft of P1 (600 mm, h0 = d = 550, C30), a
// 600 mm column at the origin, a 1000 mm square opening x 900..1900, y −500..500, 600 mm off its face.

struct RaftBesideOpening : Raft {
  double um = 0, ratio = 0;
  explicit RaftBesideOpening(int code) {
    Build(10000, 10000, code);
    CBaseModel& m = s.M();
    if (code != 0) {
      for (float& f : m.m_pCalPara->dKL_k) f = 500.0f;
      m.m_pCalPara->EuroConcreteCoef = 1.0;
    }
    Opening(900, -500, 1900, 500);
    ColumnBody(Column(0, 0, 1000));
    Combine();
    ResetPunchWorkspace();
    if (body.CalcuPunch(TestPunchInput()) != 1) return;
    um = g_PunchWorkspace.dUm;
    ratio = Governing().dRatio;
    const RunContext run = RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {});
    const RaftPunchSpots at = RaftPunchPlaces(run, body);
    sheets = at.ratio, perimeter = at.perimeter;
  }
  RaftSpots sheets, perimeter;  // R/S and the perimeter (um, or Pcr under EC2 and ACI) where printed
};

Check RaftPunchingOpening() {
  Check c{"Raft: punching by a column beside an opening (perimeter, mm, and ratio resistance / action)",
          "GB 50010-2010 6.5.2; EN 1992-1-1 6.4.2(3); ACI 318M-14 22.6.4.3",
          "the part of the critical section between the two tangents from the column's centre to the opening does "
          "not count; then the checks of the interior column (the opening is no free edge)",
          {}};
  const std::string in = "N 1000 kN, no soil, opening 1000 × 1000 at x 900..1900, y −500..500";
  {
    RaftBesideOpening r(0);
    c.rows.push_back({"O1", "gb", "um at h0/2", in, "tangents to (900, ±500) cut 2·575·500/900 = 638.89 off 4600",
                      4600 - 2 * 575 * 500.0 / 900, r.um, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.perimeter);
    c.rows.push_back({"O1", "gb", "ratio", in,
                      "centroid of the counting sides −92.74, Munb = 1000·0.09274, Is 4.5463e11; "
                      "τ = 1000e3/(3961.11·550) + 0.4·92.74e6·667.74/Is = 0.5135; 1.001/τ",
                      1.001 / (1000e3 / (3961.11 * 550) + 0.4 * 92.74e6 * 667.74 / 4.5463e11), r.ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    RaftBesideOpening r(1);
    c.rows.push_back({"O2", "ec", "u1 at 2d", in,
                      "the tangent meets the corner arc of radius 1100 22.97° up: 600 + 2·441.0 off 9311.5", 7829.5, r.um,
                      2e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.perimeter);
  }
  {
    RaftBesideOpening r(2);
    c.rows.push_back({"O3", "aci", "bo at d/2", in, "as O1: 4600 − 638.89", 4600 - 2 * 575 * 500.0 / 900, r.um, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.perimeter);
    // φvc = 0.75·0.33·√30 = 1.3556; vuv = 0.4590 ≤ 0.4·φvc: γf 1.25·0.6 = 0.75 (Table 8.4.4.2.3), γv 0.25;
    // the moment term 0.25·0.13621.
    c.rows.push_back({"O3", "aci", "ratio", in,
                      "vuv ≤ 0.4·φvc: γf = 1.25·0.6 = 0.75, γv 0.25; vu = 0.4590 + 0.25·0.13621 = 0.4931; 1.3556/vu",
                      0.75 * 0.33 * std::sqrt(30.0) / (1000e3 / (3961.11 * 550) + 0.25 * 0.13621), r.ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  c.source = kRaftPunchSource;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Raft punching by edge and corner columns under gb and aci: the raft of P1, its edges 200 mm beyond the
// column's +x face (and +y face), within h0/2 = d/2 = 275 mm, so the critical section runs to the free edge.

struct RaftEdgeColumn : Raft {
  double um = 0;
  RaftEdgeColumn(int code, double right, double top) {
    Build(right, top, code);
    ColumnBody(Column(0, 0, 1000));
    Combine();
    ResetPunchWorkspace();
    if (body.CalcuPunch(TestPunchInput()) != 1) return;
    um = g_PunchWorkspace.dUm;
    perimeter = RaftPunchPlaces(RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {}), body).perimeter;
  }
  RaftSpots perimeter;  // the perimeter (um, or Pcr under ACI) where printed
};

Check RaftPunchingEdges() {
  Check c{"Raft: punching perimeter of edge and corner columns under gb and aci (mm)",
          "GB 50007-2011 8.4.7, Appendix P; ACI 318M-14 22.6.4.1",
          "the section at h0/2 (d/2) from the column's faces, its sides carried to a free edge nearer than h0/2",
          {}};
  const std::string edge = "column 600 at (0, 0), h0 = d = 550, the raft's edge at x = 500 (200 mm beyond the face)";
  const std::string corner = "as the edge column with a second edge at y = 500";
  for (int code = 0; code < 3; code += 2) {
    const char* name = code == 0 ? "P10" : "P11";
    {
      RaftEdgeColumn r(code, 500, 10000);
      c.rows.push_back({name, EditionName(code), "edge column", edge,
                        "far side 600 + 550 = 1150; two sides from x = −575 to the edge: 2·1075; 1150 + 2150", 3300.0, r.um,
                        1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.perimeter);
    }
    {
      RaftEdgeColumn r(code, 500, 500);
      c.rows.push_back({name, EditionName(code), "corner column", corner, "two sides of 1075 from the far corner", 2150.0,
                        r.um, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.perimeter);
    }
  }
  c.source = kRaftPunchSource;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// The base pressure of F1 to F4 under the EC and ACI editions (the same rigid base on springs).

Check FootingPressureEditions() {
  Check c{"Isolated footing: base pressure pk,max under the EC and ACI editions", "GB 50007-2011 5.2.2 (the same base)",
          "pk,max = pk + Mk/W (e ≤ b/6); 2(Fk + Gk)/(3·l·a), a = b/2 − e (e > b/6)", {}};
  for (int code = 1; code < 3; ++code) {
    {
      Footing t(code, 2400, 700);
      t.Run({{2, {1.0, 1.0}}});
      const std::string in = "2400 × 2400, Fk = 1200 + 400 = 1600 kN, no moment, Gk = 0 (no self weight or cover set)";
      c.rows.push_back(ReadWherePrinted({"FE4", EditionName(code), "centric, pk", in, "pk = 1600/5.76", 1600 / 5.76,
                                         t.R(0).m_fPavg, 1e-4},
                                        t.Bearing("Pk,avg", "(1)", "pkavg")));
      c.rows.push_back(ReadWherePrinted({"FE4", EditionName(code), "centric, pk,max", in, "pk,max = pk (no moment)", 1600 / 5.76,
                                         t.R(0).m_fPmax, 1e-4},
                                        t.Bearing("Pk,max", "(1)", "pkmax")));
    }
    {
      Footing t(code, 2400, 700);
      t.f->m_pt = gePoint2d(300, 0);
      t.Run({{2, {1.0, 1.0}}});
      c.rows.push_back(ReadWherePrinted({"FE5", EditionName(code), "member offset",
                                         "2400 × 2400 centred 300 mm beside the column in x, Fk = 1600 kN: Mk = 1600·0.3 = "
                                         "480 kN·m, e = 0.3 m < b/6",
                                         "277.78 + 480/2.304", 1600 / 5.76 + 480 / 2.304, t.R(0).m_fPmax, 1e-3},
                                        t.Bearing("Pk,max", "(1)", "pkmax")));
    }
    {
      Footing t(code, 2400, 700);
      t.SetNodeLoad(0, 0, 1200, 0, 200);
      t.Run({{2, {1.0, 1.0}}});
      c.rows.push_back(ReadWherePrinted({"FE1", EditionName(code), "load moment",
                        "2400 × 2400, Fk = 1600 kN, Mk = 200 kN·m about y, e = 0.125 m < b/6",
                        "277.78 + 200/2.304", 1600 / 5.76 + 200 / 2.304, t.R(0).m_fPmax, 1e-3}, t.Bearing("Pk,max", "(1)", "pkmax")));
    }
    {
      // The verdict of EN 1992-1-1's and ACI 318M-14's editions: pk,max ≤ fak alone (no 1.2): fak 350 against
      // pk,max 364.58 (4.2 % over) fails, where pk,max ≤ 1.2·fak = 420 would hold.
      Footing t(code, 2400, 700);
      t.SetNodeLoad(0, 0, 1200, 0, 200);
      t.f->m_pDijiCap->fk = 350;
      t.f->CalcuBearingCapacity(t.s.M());
      t.Run({{2, {1.0, 1.0}}});
      c.rows.push_back(ReadWherePrinted({"FE3", EditionName(code), "verdict MAX, pk,max against fak alone (1 holds, 0 fails)",
                                         "2400 × 2400, Fk = 1600 kN, Mk = 200 kN·m about y, fak 350 kPa",
                                         "pk,max = 364.58 > fak = 350: fails (≤ 1.2·fak = 420 would hold)", 0.0,
                                         t.R(0).m_fPmax <= 350 ? 1.0 : 0.0, 0},
                                        t.BearingVerdict("MAX", "(1)", "MAX")));
    }
    {
      Footing t(code, 2000, 600);
      t.SetNodeLoad(0, 0, 1000, 0, 500);
      t.SetNodeLoad(1, 0, 0, 0, 0);
      t.Run({{2, {1.0, 0.0}}});
      c.rows.push_back(ReadWherePrinted({"FE2", EditionName(code), "lift-off",
                                         "2000 × 2000, Fk = 1000 kN, Mk = 500 kN·m, e = 0.5 m > b/6",
                                         "a = 0.5; 2·1000/(3·2.0·0.5)", 2000.0 / 3, t.R(0).m_fPmax, 1e-3},
                                        t.Bearing("Pk,max", "(1)", "pkmax")));
    }
  }
  c.source = kFootingPrinted;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// The verdicts the demo's books print, per kind and edition (from the verdict lines of their tables), and
// the check of this manual that works each; a kind without a check names why it has no row yet.

std::string Escape(std::string s);

struct BookVerdict {
  const char* book;      // the book and its table
  const char* verdict;   // what the verdict is on
  const char* editions;  // the editions whose books print it
  const char* check;     // the title this manual's check begins with; null: no row yet
  const char* gap;       // what has no row yet, when check is null ("" the whole kind)
};

const BookVerdict kBookVerdicts[] = {
    {"isolated footing, \"地基承载力验算\"", "pk,avg ≤ fa, pk,max ≤ 1.2·fa (AVG, MAX)", "gb ec aci",
     "Isolated footing: base pressure", nullptr},
    {"isolated footing, \"地基承载力验算\"", "the verdict's rule", "gb", "Bearing verdict", nullptr},
    {"isolated footing, \"地基承载力验算\" E rows", "pk ≤ faE, pk,max ≤ 1.2·faE", "gb ec aci",
     "Isolated footing: fa and the seismic faE", nullptr},
    {"isolated footing, \"冲切验算\"", "punching R/S", "gb ec aci", "Isolated footing: punching", nullptr},
    {"isolated footing, \"受剪验算\"", "one-way shear R/S", "ec aci", "Isolated footing: punching and one-way shear", nullptr},
    {"isolated footing, \"局部受压验算\"", "local compression R/S", "gb ec aci", "Isolated footing: local compression",
     nullptr},
    {"isolated footing, the steel rows", "bending steel", "gb ec aci", "Isolated footing: bending steel", nullptr},
    {"isolated footing, the steel rows", "minimum steel", "gb ec aci", "Isolated footing: minimum", nullptr},
    {"stepped and sloped footings, each step", "bending, punching and shear at the step", "gb ec aci",
     "Stepped and sloped footings", nullptr},
    {"beam-type footing, the beam tables", "the beam's bending steel and its minimum", "gb ec aci",
     "Beam-type footing: the beam's bending", nullptr},
    {"beam-type footing, the beam tables", "the beam's stirrups, the concrete's share and the shear limit", "gb ec aci",
     "Beam-type footing: the beam's shear", nullptr},
    {"beam-type footing, the slab tables and \"受剪验算\"", "the slab's bending steel, its minimum and one-way shear",
     "gb ec aci", "Beam-type footing: the slab beside the beam", nullptr},
    {"isolated footing designed by plates", "bending steel from the plates' moments and its minimum", "ec aci",
     "Isolated footing designed by plates", nullptr},
    {"raft, \"冲切\" of columns", "punching R/S", "gb ec aci", "Raft: punching by a column", nullptr},
    {"raft, \"冲切\" of columns at the raft's edge and corner", "the critical perimeter", "gb aci",
     "Raft: punching perimeter of edge and corner columns", nullptr},
    {"raft, \"冲切\" of columns at the raft's edge and corner", "R/S with the moment about the section's centroid",
     "gb aci", "Raft: punching ratio of edge and corner columns", nullptr},
    {"raft, \"冲切\" beside an opening", "punching R/S on the reduced perimeter", "gb ec aci",
     "Raft: punching by a column beside an opening", nullptr},
    {"raft, \"柱墩冲切\"", "punching of a pier", "gb", "Raft: punching of a column pier", nullptr},
    {"raft, \"剪力墙冲切\"", "punching R/S of a single wall", "gb ec aci", "Raft: punching by a wall", nullptr},
    {"raft, the core tube (\"内筒冲剪\")", "punching and shear of the tube", "gb ec aci", "Raft: core tube", nullptr},
    {"raft, \"受剪\"", "one-way shear of the raft", "gb aci", "Raft: one-way shear", nullptr},
    {"raft, \"局部受压\" under columns", "local compression R/S", "gb ec aci", "Raft: local compression", nullptr},
    {"raft, \"地基承载力验算\"", "pk,avg ≤ fa, pk,max ≤ 1.2·fa (gb), pk,max ≤ fak (ec, aci) from the plates' pressures",
     "gb ec aci", "Raft: bearing from the plates' pressures", nullptr},
    {"raft, \"加厚区冲切\"", "punching of a thickened zone", "gb ec aci", "Raft: punching of a thickened zone", nullptr},
    {"raft and waterproof slab, the plates' steel", "bending steel and its minimum", "gb ec aci",
     "Waterproof slab and raft plates", nullptr},
    {"\"抗浮稳定性验算\"", "Gk/Nw,k against the edition's limit", "gb ec aci", "Anti-floating", nullptr},
    {"settlement of footings, strips and rafts", "ψs of s = ψs·Σ s'", "gb", "Settlement: the empirical coefficient",
     nullptr},
    {"settlement of footings, strips and rafts", "the layer sum Σ s' and its depth zn", "gb ec aci",
     "Settlement: the layer sum", nullptr},
    {"pile cap, the settlement rows", "s = ψ·ψe·s' by the equivalent pier", "gb ec aci", "Pile group: settlement", nullptr},
    {"pile cap, \"桩反力\"", "the reaction of each pile", "gb ec aci", "Pile cap: pile reactions", nullptr},
    {"pile cap, \"桩承载力验算\"", "Nk ≤ R, Nk,max ≤ 1.2·R of each pile", "gb ec aci", "Piles of a cap", nullptr},
    {"pile cap, \"冲切\", \"受剪\" and the steel rows", "column and corner-pile punching, shear, bending", "gb",
     "Pile cap: punching, shear and bending", nullptr},
    {"three-pile cap, \"角桩冲切\"", "corner-pile punching", "gb", "Three-pile cap", nullptr},
    {"pile cap, the steel rows", "bending steel and the ties", "ec aci", "Pile cap: bending steel and ties", nullptr},
    {"pile cap, punching, direct shear and shear", "column and corner-pile punching, vRd,max, one-way shear", "ec",
     "Pile cap: EC2 punching and one-way shear", nullptr},
    {"pile cap, punching", "column punching", "aci", "Pile cap: bending steel and ties", nullptr},
    {"pile cap, \"受剪\"", "one-way shear", "aci", "Pile cap: ACI one-way shear", nullptr},
    {"one-pile cap", "the pile against its R, the steel, the column's local compression", "gb ec aci",
     "One-pile cap", nullptr},
    {"pile, \"单桩承载力\"", "side and end resistance", "gb", "Single pile: ultimate resistance", nullptr},
    {"pile, \"抗拔承载力\"", "Tuk/2 + Gp, Gp buoyant below water", "gb", "Single pile in tension", nullptr},
    {"pile, \"水平承载力\"", "the lateral capacity", "gb", "Single pile: horizontal capacity", nullptr},
    {"strip footing, \"地基承载力验算\"", "base pressure", "gb ec aci", "Strip footing: base pressure", nullptr},
    {"strip footing, the sections at the wall's faces", "bending and shear", "gb ec aci",
     "Strip footing: bending and shear", nullptr},
    {"strip footing, the steel rows", "minimum steel", "gb ec aci", "Strip footing: minimum", nullptr},
    {"tie beam", "bending steel, stirrups and minimum", "gb ec aci", "Tie beam", nullptr},
    {"foundation beam", "bending steel, stirrups and minimum", "gb ec aci", "Foundation beam", nullptr},
};

int RowsOf(const std::vector<Check>& checks, const std::string& title, const std::string& edition) {
  int n = 0;
  for (const Check& c : checks)
    if (c.title.compare(0, title.size(), title) == 0)
      for (const Row& r : c.rows) n += r.edition == edition ? 1 : 0;
  return n;
}

std::vector<std::string> Editions(const char* list) {
  std::vector<std::string> out;
  std::string w;
  for (const char* p = list;; ++p) {
    if (*p == ' ' || *p == 0) {
      if (!w.empty()) out.push_back(w);
      w.clear();
      if (*p == 0) break;
    } else {
      w += *p;
    }
  }
  return out;
}

// The manual's section on the books' verdicts: each kind with its rows per edition, or why it has none.
std::string BookVerdictSection(const std::vector<Check>& checks) {
  std::string t = "\n## Verdicts the books print\n\n| Book | Verdict | Editions | Check | Rows per edition |\n"
                  "|---|---|---|---|---|\n";
  for (const BookVerdict& v : kBookVerdicts) {
    std::string rows;
    for (const std::string& e : Editions(v.editions))
      rows += (rows.empty() ? "" : ", ") + e + " " +
              (v.check != nullptr ? std::to_string(RowsOf(checks, v.check, e)) : std::string("0"));
    t += "| " + Escape(v.book) + " | " + Escape(v.verdict) + " | " + v.editions + " | " +
         (v.check != nullptr ? Escape(v.check) : "no row yet" + (*v.gap != 0 ? ": " + std::string(v.gap) : std::string())) + " | " + rows + " |\n";
  }
  return t;
}

// ---------------------------------------------------------------------------------------------------

std::string Escape(std::string s) {
  for (std::size_t i = 0; (i = s.find('|', i)) != std::string::npos; i += 2) s.replace(i, 1, "\\|");
  return s;
}

std::vector<std::string> Words(const std::string& s);
std::string SourcePath(const std::string& relative);

// The unit of each row's values (Units.tsv): a unit the row's variant or its hand steps end with, else the
// first line whose fragment of the check's title and words of the row's variant and steps hold.
struct UnitLine {
  std::string title, variant, steps, unit;
};

std::vector<UnitLine> ReadUnits() {
  std::ifstream in(SourcePath("tests/analysis/verification/Units.tsv"), std::ios::binary);
  std::vector<UnitLine> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cell;
    for (std::size_t from = 0;;) {
      const std::size_t tab = line.find('\t', from);
      cell.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    if (cell.size() == 4) lines.push_back({cell[0], cell[1], cell[2], cell[3]});
  }
  return lines;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string UnitOf(const std::vector<UnitLine>& units, const Check& c, const Row& r) {
  static const char* const kTails[] = {"kN·m/m", "kN·m", "mm²/m", "mm²", "kPa", "kN/m", "kN", "mm"};
  for (const char* u : kTails)
    if (EndsWith(r.variant, std::string(", ") + u)) return u;
  for (const char* u : kTails)
    if (EndsWith(r.steps, std::string(", ") + u)) return u;
  const auto any = [](const std::string& words, const std::string& text, bool whole) {
    if (words.empty()) return true;
    for (const std::string& w : Words(words))
      if (whole && !w.empty() && w[0] == '=' ? text == w.substr(1) : text.find(w) != std::string::npos) return true;
    return false;
  };
  for (const UnitLine& u : units)
    if (c.title.find(u.title) != std::string::npos && any(u.variant, r.variant, true) && any(u.steps, r.steps, false))
      return u.unit;
  return {};
}

// The parts of a check's clause that bind an edition ("GB …; EN …; ACI …"), empty where none names it.
std::string EditionClause(const Check& c, const std::string& edition) {
  const std::vector<std::string> marks = edition == "gb"   ? std::vector<std::string>{"GB", "JGJ"}
                                         : edition == "ec" ? std::vector<std::string>{"EN"}
                                                           : std::vector<std::string>{"ACI"};
  std::string out;
  for (std::size_t from = 0; from < c.clause.size();) {
    std::size_t end = c.clause.find("; ", from);
    if (end == std::string::npos) end = c.clause.size();
    const std::string part = c.clause.substr(from, end - from);
    for (const std::string& m : marks)
      if (part.compare(0, m.size(), m) == 0) {
        out += (out.empty() ? "" : "; ") + part;
        break;
      }
    from = end + 2;
  }
  return out;
}

// The clause on a row: its edition's parts, the whole clause where no part names the edition.
std::string ClauseOf(const Check& c, const Row& r) {
  const std::string own = EditionClause(c, r.edition);
  return own.empty() ? c.clause : own;
}

// ---------------------------------------------------------------------------------------------------
// The coverage of the manual: for each check the variants its geometry and loading allow, by edition,
// with the count of rows in each cell and, where a cell has none, why.

struct Cover {
  const char* label;    // the check as the table names it
  const char* checks;   // '|'-separated fragments of the titles of the checks it counts
  const char* variant;  // the variant's name
  const char* match;    // '|'-separated words one of which the row's variant holds ("=" whole, "^" leading)
  const char* gb;       // why an edition has no row; nullptr where it must have rows
  const char* ec;
  const char* aci;
};

constexpr const char* kNoEdition = "not built under this edition (the rows run the clause's, gb)";
// An edition without γRE designs a seismic combination as any basic one: its basic rows work the case.
constexpr const char* kNoGammaRE =
    "no row of its own: the edition has no γRE, a seismic combination is designed as any basic one (the basic rows)";
// An opening round a column leaves no raft under it: no punching to check.
constexpr const char* kOpeningRound =
    "no check: an opening round a column is refused with the column named (\"洞口不能切去柱或墙下的筏板: Z-2\", exit 1, "
    "the model unchanged)";

const Cover kCoverage[] = {
    {"Isolated footing: base pressure", "Isolated footing: base pressure", "centred", "centric|with Gk", nullptr, nullptr, nullptr},
    {"Isolated footing: base pressure", "Isolated footing: base pressure", "offset member", "member offset", nullptr, nullptr, nullptr},
    {"Isolated footing: base pressure", "Isolated footing: base pressure", "within the kern", "load moment|seismic row", nullptr, nullptr, nullptr},
    {"Isolated footing: base pressure", "Isolated footing: base pressure", "beyond the kern", "lift-off", nullptr, nullptr, nullptr},
    {"Isolated footing: base pressure", "Isolated footing: base pressure", "resultant outside the base", "outside the base", nullptr, nullptr, nullptr},
    {"Isolated footing: base pressure", "Isolated footing: base pressure", "seismic", "seismic", nullptr, nullptr, nullptr},
    {"Isolated footing: bending steel", "Isolated footing: bending steel", "centred", "centric", nullptr, nullptr, nullptr},
    {"Isolated footing: bending steel", "Isolated footing: bending steel", "load moment", "load moment", nullptr, nullptr, nullptr},
    {"Isolated footing: bending steel", "Isolated footing: bending steel", "seismic", "seismic", nullptr,
     kNoGammaRE, kNoGammaRE},
    {"Isolated footing: punching and one-way shear", "Isolated footing: punching and one-way shear", "punching, centred", "punching, centric", nullptr, nullptr, nullptr},
    {"Isolated footing: punching and one-way shear", "Isolated footing: punching and one-way shear|Isolated footing: one-way shear through the host", "one-way shear", "one-way shear", nullptr, nullptr, nullptr},
    {"Isolated footing: punching and one-way shear", "Isolated footing: punching and one-way shear", "seismic", "seismic", nullptr,
     kNoGammaRE, kNoGammaRE},
    {"Stepped and sloped footings", "Stepped and sloped footings", "stepped", "stepped", nullptr, nullptr, nullptr},
    {"Stepped and sloped footings", "Stepped and sloped footings", "sloped", "sloped", nullptr, nullptr, nullptr},
    {"Strip footing", "Strip footing", "centred", "centric", nullptr, nullptr, nullptr},
    {"Strip footing", "Strip footing", "offset within the kern", "set 150|set 300", nullptr, nullptr, nullptr},
    {"Strip footing", "Strip footing", "beyond the kern", "beyond b/6", nullptr, nullptr, nullptr},
    {"Strip footing", "Strip footing", "seismic", "seismic", nullptr, nullptr, nullptr},
    {"Pile cap: pile reactions", "Pile cap: pile reactions", "centred", "centric", nullptr, nullptr, nullptr},
    {"Pile cap: pile reactions", "Pile cap: pile reactions", "offset", "off the piles' centroid", nullptr, nullptr, nullptr},
    {"Pile cap: pile reactions", "Pile cap: pile reactions", "unequal members (three piles, isosceles)", "isosceles", nullptr, nullptr, nullptr},
    {"Pile cap: pile reactions", "Pile cap: pile reactions", "seismic", "seismic|mean within|mean beyond|largest within|largest beyond", nullptr,
     nullptr, nullptr},
    {"Piles of a cap", "Piles of a cap", "unequal members (piles of two sizes)", "two sizes", nullptr, nullptr, nullptr},
    {"Pile cap: punching and shear, every edition", "Pile cap: punching, shear and bending under the Chinese|Pile cap: EC2|Pile cap: ACI|Pile cap: bending steel and ties",
     "column punching", "column punching|pile centres", nullptr, nullptr, nullptr},
    {"Pile cap: punching and shear, every edition", "Pile cap: punching, shear and bending under the Chinese|Pile cap: EC2|Pile cap: ACI|Three-pile cap|Pile cap: corner",
     "corner pile, four piles", "corner pile punching, four|corner pile punching, square|corner pile punching, round|"
     "corner pile punching, pile beyond|corner pile punching, column|corner pile of four|corner pile punching, a1",
     nullptr, nullptr, nullptr},
    {"Pile cap: punching and shear, every edition", "Pile cap: punching, shear and bending under the Chinese|Pile cap: EC2|Pile cap: ACI|Three-pile cap|Pile cap: corner",
     "corner pile, three piles", "isosceles|corner pile of three", nullptr, nullptr, nullptr},
    {"Pile cap: punching and shear, every edition", "Pile cap: punching, shear and bending under the Chinese|Pile cap: EC2|Pile cap: ACI",
     "one-way shear", "shear|square cap, piles outside|straddling|piles inside the section|rectangular cap, column load off",
     nullptr, nullptr, nullptr},
    {"Raft: punching by a column", "Raft: punching by a column (|Raft: punching ratio of edge|Raft: punching perimeter of edge|Raft column punching through the host", "interior",
     "centric|column moment|interior", nullptr, nullptr, nullptr},
    {"Raft: punching by a column", "Raft: punching by a column (|Raft: punching ratio of edge|Raft: punching perimeter of edge|Raft column punching through the host", "edge", "edge column",
     nullptr, nullptr, nullptr},
    {"Raft: punching by a column", "Raft: punching by a column (|Raft: punching ratio of edge|Raft: punching perimeter of edge|Raft column punching through the host", "corner",
     "corner column", nullptr, nullptr, nullptr},
    {"Raft: punching by a column", "Raft: punching by a column (|Raft: punching ratio of edge", "seismic", "seismic", nullptr,
     kNoGammaRE, kNoGammaRE},
    {"Raft: punching by a column beside an opening", "beside an opening", "opening beside the column", "=ratio|=um at h0/2|=u1 at 2d|=bo at d/2", nullptr, nullptr, nullptr},
    {"Raft: punching by a column beside an opening", "beside an opening", "opening on the column's diagonal", "diagonal", nullptr, nullptr, nullptr},
    {"Raft: punching by a column beside an opening", "beside an opening", "opening round the column", "round the column", kOpeningRound,
     kOpeningRound, kOpeningRound},
    {"Raft: punching of a column pier", "Raft: punching of a column pier", "upper pier", "^column through|^column on a rigid|^pier on the raft", nullptr,
     nullptr, nullptr},
    {"Raft: punching of a column pier", "Raft: punching of a column pier", "lower pier", "lower pier", nullptr, nullptr, nullptr},
    {"Raft: punching of a thickened zone", "Raft: punching of a thickened zone", "on piles, no soil", "=um|=u1|=bo|=ratio", nullptr, nullptr, nullptr},
    {"Raft: punching of a thickened zone", "Raft: punching of a thickened zone", "on soil", "soil", nullptr, nullptr, nullptr},
    {"Raft: punching by a wall", "Raft: punching by a wall", "interior", "centric", nullptr, nullptr, nullptr},
    {"Raft: punching by a wall", "Raft: punching by a wall", "edge", "edge", nullptr, nullptr, nullptr},
    {"Raft: punching by a wall", "Raft: punching by a wall", "seismic", "seismic", nullptr, nullptr, nullptr},
    {"Raft: core tube", "core tube", "punching", "punching", nullptr, nullptr, nullptr},
    {"Raft: core tube", "core tube", "shear", "shear", nullptr, nullptr, nullptr},
    {"Raft: core tube", "core tube", "on piles", "tube on piles", nullptr, nullptr, nullptr},
    {"Raft: local compression", "Raft: local compression", "interior", "middle|rectangular", nullptr, nullptr, nullptr},
    {"Raft: local compression", "Raft: local compression|Raft local compression through the host", "edge", "edge", nullptr, nullptr, nullptr},
    {"Raft: local compression", "Raft: local compression|Raft local compression through the host", "corner", "corner", nullptr, nullptr, nullptr},
    {"Single pile in tension", "Single pile in tension", "dry", "dry", nullptr, kNoEdition, kNoEdition},
    {"Single pile in tension", "Single pile in tension", "partly under water", "partly", nullptr, kNoEdition, kNoEdition},
    {"Single pile in tension", "Single pile in tension", "wholly under water", "wholly", nullptr, kNoEdition, kNoEdition},
    {"Pile group: settlement", "Pile group: settlement", "dry", "four piles|six piles", nullptr, nullptr, nullptr},
    {"Pile group: settlement", "Pile group: settlement", "under water", "below water", nullptr, nullptr, nullptr},
    {"Single pile: horizontal", "Single pile: horizontal", "not seismic", "bored|precast|not seismic", nullptr, kNoEdition, kNoEdition},
    {"Single pile: horizontal", "Single pile: horizontal", "seismic", "seismic governs", nullptr, kNoEdition, kNoEdition},
    {"Beam-type footing", "Beam-type footing", "equal members (columns)", "equal columns|two beams", nullptr, nullptr, nullptr},
    {"Beam-type footing", "Beam-type footing", "unequal members (columns)", "unequal columns", nullptr, nullptr, nullptr},
    {"Beam-type footing", "Beam-type footing", "seismic", "seismic", nullptr, kNoGammaRE, kNoGammaRE},
    {"Settlement: the layer sum", "Settlement: the layer sum Σ s' at a footing's centre", "under a footing's centre", "one layer|two layers|depth zn|layer sum", nullptr, nullptr, nullptr},
    {"Settlement: the layer sum", "Settlement: the layer sum Σ s' under a raft's centre|Raft with an opening through the host", "under a raft's centre", "raft", nullptr, nullptr, nullptr},
};

// The words of a '|'-separated list.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t from = 0;;) {
    const std::size_t bar = s.find('|', from);
    out.push_back(s.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) return out;
    from = bar + 1;
  }
}

bool Holds(const std::string& variant, const std::string& word) {
  if (!word.empty() && word[0] == '=') return variant == word.substr(1);
  if (!word.empty() && word[0] == '^') return variant.compare(0, word.size() - 1, word.substr(1)) == 0;
  return variant.find(word) != std::string::npos;
}

int CoverCount(const std::vector<Check>& checks, const Cover& v, const std::string& edition) {
  int n = 0;
  for (const Check& c : checks) {
    bool mine = false;
    for (const std::string& t : Words(v.checks)) mine = mine || c.title.find(t) != std::string::npos;
    if (!mine) continue;
    for (const Row& r : c.rows) {
      if (r.edition != edition) continue;
      bool hit = false;
      for (const std::string& w : Words(v.match)) hit = hit || Holds(r.variant, w);
      n += hit ? 1 : 0;
    }
  }
  return n;
}

// The table at the manual's head; failures name each cell empty without a reason, or with a reason and rows.
std::string CoverageSection(const std::vector<Check>& checks, std::vector<std::string>& failures) {
  // An edition the check's clause does not name has no rows of it; the cells that need more say why.
  struct Declared {
    const char *title, *edition, *reason;
  };
  const Declared declared[] = {
      {"Isolated footing: base pressure pk,max under the EC and ACI editions", "gb",
       "the Chinese edition's rows of the same bases are F1 to F4"},
      {"Settlement: the stress a footing beside it adds, by", "gb", "the Chinese edition's rows run through the host: HN1"},
      {"Isolated footing: local compression under the column (ratio", "gb", "the Chinese edition's row runs through the host: HL2"},
      {"Raft: one-way shear along a section (ratio", "ec",
       "the EC2 rows run through the host: HX1"},
      {"Raft: punching ratio of edge and corner columns", "ec", "the EC2 edge and corner columns are P7 and P8"},
      {"Raft: punching perimeter of edge and corner columns", "ec", "the EC2 edge and corner columns are P7 and P8"},
      {"Pile cap: pile reactions (kN) and the soil under a composite cap (kPa) on Eurocode's seismic design situation",
       "gb", "the Chinese table holds standard seismic rows: its caps' seismic rows are those of the piles of a cap"},
      {"Single pile: reaction (kN) on Eurocode's seismic design situation", "gb",
       "the Chinese table holds standard seismic rows: a single pile's seismic rows are its book's standard ones"},
      {"Pile cap: pile reactions on a seismic row under the EC and ACI editions", "gb",
       "the Chinese edition's seismic rows of the same cap are CPS1 to CPS4"},
  };
  std::string t =
      "\n## Coverage: checks × editions × variants\n\nRows per check and edition; an edition with none gives its "
      "reason.\n\n| Check | gb | ec | aci |\n|---|---|---|---|\n";
  for (const Check& c : checks) {
    t += "| " + Escape(c.title) + " |";
    for (int e = 0; e < 3; ++e) {
      int n = 0;
      const std::string edition = EditionName(e);
      for (const Row& r : c.rows) n += r.edition == edition ? 1 : 0;
      const bool named = !EditionClause(c, edition).empty();
      std::string why;
      for (const Declared& d : declared)
        if (c.title.find(d.title) == 0 && edition == d.edition) why = d.reason;
      if (why.empty() && !named) why = "the clause is another edition's: the rows run its own";
      if (n == 0 && why.empty()) failures.push_back(c.title + ", " + edition + ": no row and no reason");
      t += n > 0 ? " " + std::to_string(n) + " |" : " 0: " + Escape(why.empty() ? "no reason" : why) + " |";
    }
    t += "\n";
  }
  t += "\nRows per check, edition and variant (a variant counts the rows whose variant names it); an empty cell gives "
       "its reason.\n\n| Check | Variant | gb | ec | aci |\n|---|---|---|---|---|\n";
  for (const Cover& v : kCoverage) {
    t += "| " + Escape(v.label) + " | " + v.variant + " |";
    const char* why[3] = {v.gb, v.ec, v.aci};
    for (int e = 0; e < 3; ++e) {
      const int n = CoverCount(checks, v, EditionName(e));
      if (n == 0 && why[e] == nullptr)
        failures.push_back(std::string(v.checks) + ", " + v.variant + ", " + EditionName(e) + ": no row and no reason");
      if (n > 0 && why[e] != nullptr)
        failures.push_back(std::string(v.checks) + ", " + v.variant + ", " + EditionName(e) + ": " + std::to_string(n) +
                           " rows beside the reason \"" + why[e] + "\"");
      t += n > 0 ? " " + std::to_string(n) + " |" : " 0: " + Escape(why[e] != nullptr ? why[e] : "no reason") + " |";
    }
    t += "\n";
  }
  return t;
}


// The inputs of a row whole: "as X" (another case) and "as above" (the row before) bring that row's
// inputs along in brackets, so no row leans on another.
std::string Expanded(const std::string& in, const std::map<std::string, std::string>& own, const std::string& above,
                     int depth = 0) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t hit = in.find("as "); hit != std::string::npos; hit = in.find("as ", hit + 1)) {
    const bool word = hit == 0 || in[hit - 1] == ' ' || in[hit - 1] == '(' || in[hit - 1] == ';';
    std::size_t e = hit + 3;
    while (e < in.size() && std::isupper(static_cast<unsigned char>(in[e])) != 0 && e - hit - 3 < 3) ++e;
    const std::size_t letters = e - hit - 3;
    while (e < in.size() && std::isdigit(static_cast<unsigned char>(in[e])) != 0) ++e;
    const bool name = word && letters > 0 && e > hit + 3 + letters &&
                      (e == in.size() || std::isalnum(static_cast<unsigned char>(in[e])) == 0);
    const bool prior = word && in.compare(hit, 8, "as above") == 0;
    if (!name && !prior) continue;
    const auto found = name ? own.find(in.substr(hit + 3, e - hit - 3)) : own.end();
    const std::string from = name ? (found != own.end() ? found->second : std::string()) : above;
    if (from.empty() || from == in || depth > 3) continue;
    const std::size_t stop = name ? e : hit + 8;
    out += in.substr(copied, stop - copied) + " (" + Expanded(from, own, above, depth + 1) + ")";
    copied = stop;
    hit = stop - 1;
  }
  return out + in.substr(copied);
}

std::vector<Check> Completed(std::vector<Check> checks) {
  std::map<std::string, std::string> own;
  for (const Check& c : checks)
    for (const Row& r : c.rows) own.emplace(r.caseName, r.inputs);
  for (Check& c : checks) {
    std::string above;
    for (Row& r : c.rows) {
      const std::string was = r.inputs;
      r.inputs = Expanded(r.inputs, own, above);
      above = was;
    }
  }
  return checks;
}

std::string Render(const std::vector<Check>& checks, const std::string& coverage) {
  const std::vector<UnitLine> units = ReadUnits();
  int rows = 0, open = 0, failing = 0, readings = 0;
  std::vector<std::string> cases;
  std::string body;
  for (const Check& c : checks) {
    body += "\n## " + c.title + "\n\nClause: " + c.clause + "\n\nFormula: " + Escape(c.formula) + "\n\nRead from: " +
            (c.source.empty() ? std::string("the program's result records after its design routines ran on the row's "
                                            "small model (books, summaries and the database: \"Verdicts found in the "
                                            "books\")")
                              : c.source) +
            "\n\n";
    body += "| Case | Edition | Clause | Variant | Inputs | Hand steps | Unit | Hand | Program | Read from | Difference | "
            "Tolerance | Status |\n";
    body += "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const Row& r : c.rows) {
      ++rows;
      const std::string key = c.title + r.caseName;
      if (std::find(cases.begin(), cases.end(), key) == cases.end()) cases.push_back(key);
      const bool ok = Within(r);
      if (r.open) ++open;
      const bool reads = !r.open && Reads(r);
      if (reads) ++readings;
      if (!ok && !r.open && !reads) ++failing;
      char diff[32], tol[32];
      std::snprintf(diff, sizeof diff, "%+.3f %%", 100 * RelDiff(r));
      std::snprintf(tol, sizeof tol, "%.3g %%", 100 * r.tol);
      body += "| " + r.caseName + " | " + r.edition + " | " + Escape(ClauseOf(c, r)) + " | " + r.variant + " | " +
              Escape(r.inputs) + " | " +
              Escape(r.steps) + " | " + UnitOf(units, c, r) + " | " + Num(r.hand) + " | " + Num(r.program) + " | " +
              Escape(!r.from.empty() ? r.from : !c.from.empty() ? c.from : "result records of the design run") + " | " +
              diff + " | " + tol + " | " +
              (r.open ? (ok ? "open fault (now within)" : "open fault")
                      : ok ? "pass"
                      : reads ? "reading (" + r.side + ")"
                              : "FAIL") +
              " |\n";
    }
  }
  std::string head =
      "# Verification manual\n\n"
      "Generated by the test label \"verification\" (tests/analysis/verification); do not edit by hand. Each row "
      "builds a small model, runs the check and sets the program's value beside a hand calculation from the "
      "clause. Rerun with VEZA_UPDATE_VERIFICATION=1 to rewrite this file.\n\n"
      "A changed clause constant fails a row: every tolerance is at most 1 % (most 0.1 %, the verdicts exact; a "
      "book's R/S of two decimals below 0.5 takes half its last digit, its database row 0.1 %) and "
      "the verdict cases lie within 5 % of their limits, so a change of 5 % in a constant a row depends on moves "
      "the row out. Checked on a scratch build (not kept), each change failing the rows named: ζa 1.3 → 1.365 "
      "(E3, E4, FA1); the footing's punching factor 0.7 → 0.735 (V1, T2, T3); 0.26 of EN 1992-1-1 9.2.1.1 → "
      "0.273 in the plates' minimum (W3, W4); 0.0018 of ACI 318M-14 7.6.1.1 → 0.00189 (W6, W7); ψs 1.0 → 1.05 "
      "at Es 7 (Z2, Z4, Z5); γG,stb 0.9 → 0.945 (U1 to U6 under ec); the GB anti-floating limit 1.05 → 1.1025 "
      "(U2) and → 0.9975 (U1); the ACI limit 1.3 → 1.365 (U5) and → 1.235 (U4); γs;t 1.4 → 1.33 (U6). Lowering "
      "the footing's EC2 minimum ratio (0.078·fck^(2/3)/fyk) by 5 % leaves M2 within (the bending routine of the "
      "member library keeps its own copy of the minimum, which holds M2) and fails D1, D2, Y1 and Y2. The same 5 % change failed rows of each "
      "later check: CRd,c 0.12 (EP, EQ), EC2's vRd,max 0.5 (EP2, EP3, RT4) and vmin 0.035 (RW2, RT3, TZ3, PRE1 to PRE3), the moment "
      "factor k 0.60 (EP9), ACI's 0.17 (AQ, RW3, H) and 0.083 (RT5, TZ4, TZ5), the bearing φ 0.65 (OP3, RL6, RL7), "
      "GB 50010's 1.35 (OP3, OP4, RL), EC2's 3.0 (RL5), the GB edge and corner factors 1.1 and 1.2 (Q1 to Q5), "
      "ACI's edge and corner limits 0.75 and 0.5 (Q7, Q9, Q12), 1.2/βs (RW1, RW4), η 1.25 (RT1), the raft's "
      "shear 0.7 (RS, RT2), the deformation ratio 0.025 (SL6), the stress ratio 0.2 (PG1), the 0.75 of JGJ 94 5.7.2 "
      "(PH1 to PH4), 1.2·fa of the raft (RB5), EC2's 0.078 in the beam and plate routines (G, D, Y), 0.002 of GB "
      "50010 8.5.1 (G), ACI's 1.4/fy (G, OP2), αcv 1.75 (H), z 0.9d and ν1 0.6 (H). The factors the checks, the "
      "books, the review tables and the result database share are kept once, each changed by 5 % up and down: "
      "the seismic 1.25 of JGJ 94-2008 5.7.2 item 7 on Rh → 1.3125 and → 1.1875 (PHS2); the seismic 1.25 of 5.2.1 "
      "on R → 1.3125 (CPS2, CPE2, CPA2) and → 1.1875 (CPS1, CPE1, CPA1), its 1.5 → 1.575 (CPS4, CPE2, CPA2) and → "
      "1.425 (CPS3, CPE1, CPA1), its 1.2 of 5.2.1-2 → 1.26 (CPN2) and → 1.14 (CPN1); the 1.2 of GB 50007 "
      "5.2.1-2 on fa → 1.26 (B2, RB5) and → 1.14 (B1). The γRE of GB 50010-2010 11.1.6, the seismic "
      "combination's resistance over γRE, is kept once for the section routines of the member library and the "
      "footings, strips, caps, beams, rafts and their sheets: γRE 0.75 of bending → 0.7875 and → 0.7125 (S7, J17, G3); "
      "γRE 0.85 of shear, punching and local compression → 0.8925 and → 0.8075 (V6, P9, RS3, RWS1, J17, H3); its 0.85 "
      "of members in eccentric tension → 0.8925 and → 0.8075 (TB11, the tie beams' bending). The ACI edition's ξa on fak under one lateral action is the "
      "parameter \"UsSoilCapModify\" (default 1.33), read by the designs, the books and the database alike: → 1.3965 "
      "and → 1.2635 (FA3, F8). A verdict changed by hand in a scratch build, a cap's pile check Nk,avg ≤ R written as ≤ 0.5·R "
      "by the writer of the pile summary and of the EC and ACI cap books, fails HC1 (the gb summary, the ec and aci book "
      "and summary), the database and the gb book still passing; the pile raft's table of its book and summary "
      "checking Nk,max against R in place of 1.2·R fails HP1 (book and summary under gb, ec and aci), the database "
      "still passing. The drawings' labels in the same way: the cap's label of the pile drawing printing 1.01·Nk,avg "
      "fails HC1 and HC2 (the drawing under gb, ec and aci), the pile raft's label whose colour checks Nk,max against R in "
      "place of 1.2·R fails HP1 (the drawing's colour under gb, ec and aci).\n\n";
  head += "A raft's places the same way, in a scratch build: the raft book's punching R/S written 3 % high fails the "
          "column and wall rows (Q1-Q15, P1-P9, O1, O3, PR1, RW1-RW4, RWS1-RWS3, RWE1-RWE3) and HU1, the sheets and the "
          "database still passing; the R/S of tblRaft_Punch 3 % high fails every raft punching ratio row, the zones' and "
          "piers' too (TZ1-TZ5, PR1-PR3, TE1); the raft book's local-compression R/S 3 % high fails RL1-RL10.\n\n";
  head += "Rows: " + std::to_string(rows) + "; cases: " + std::to_string(cases.size()) +
          "; open known faults: " + std::to_string(open) + "; readings of the program's own (no pass): " +
          std::to_string(readings) + "; failing: " + std::to_string(failing) + ".\n";
  std::string faults = "\n## Faults found\n\n";
  int listed = 0;
  for (const Check& c : checks)
    for (const Row& r : c.rows)
      if (r.open) {
        ++listed;
        char diff[32];
        std::snprintf(diff, sizeof diff, "%+.3f %%", 100 * RelDiff(r));
        faults += "- " + c.title + ", " + r.caseName + " (" + r.edition + ", " + r.variant + "): hand " + Num(r.hand) +
                  ", program " + Num(r.program) + " (" + diff + "). " + r.fault + ".\n";
      }
  if (listed == 0) faults += "None.\n";
  std::string own = "\n## Readings of the program's own\n\nRows whose program takes a value of its own in place of "
                    "the clause's: the hand is the clause's, the row prints the program's beside it and is no pass.\n\n";
  int read = 0;
  for (const Check& c : checks)
    for (const Row& r : c.rows)
      if (!r.open && Reads(r)) {
        ++read;
        char diff[32];
        std::snprintf(diff, sizeof diff, "%+.3f %%", 100 * RelDiff(r));
        own += "- " + c.title + ", " + r.caseName + " (" + r.edition + ", " + r.variant + "): clause " + Num(r.hand) +
               ", program " + Num(r.program) + " (" + diff + "), " + r.side + ".\n";
      }
  if (read == 0) own += "None.\n";
  faults += own;
  std::string kinds;
  for (const BookVerdict& v : kBookVerdicts)
    if (v.check == nullptr) kinds += std::string(kinds.empty() ? "" : "; ") + v.verdict + " (" + v.book + ", " + v.editions + ")";
  const std::string left =
      "\n## Not yet covered\n\n" +
      (kinds.empty() ? std::string("Every kind of verdict the books print has rows (the table below). ")
                     : "Kinds of verdict the books print with no row yet: " + kinds + ". ") +
      "Variants within those kinds with no row yet: a lower pier's book \"下柱墩反向冲切\" with piles in its cone "
      "(its β0 = 0.84/(λ + 0.2) for a < h0 follows no clause a hand value could come from); "
      "a cap where EC2's 0.5·b·d·ν·fcd governs (it cannot at ρ ≤ 0.02 and C30); a pile's horizontal capacity with a fixed head "
      "(the program has the pinned head only).\n";
  return head + coverage + body + faults + left;
}

std::string SourcePath(const std::string& relative) {
  const char* src = std::getenv("VEZA_SOURCE_DIR");
  return std::string(src != nullptr ? src : ".") + "/" + relative;
}

// The verdicts the books and summaries print as the sweep of the examples finds them (BookVerdicts.tsv:
// book kind, "section | word" pattern, editions, the check that works them or why none does yet).
std::string FoundVerdictSection(const std::vector<Check>& checks) {
  std::ifstream in(SourcePath("tests/analysis/verification/BookVerdicts.tsv"), std::ios::binary);
  std::string t =
      "\n## Verdicts found in the books\n\nThe test \"MemberBooks.EveryVerdictOfEveryBookHasItsRowsOrItsReason\" runs "
      "every example under every edition and both languages, collects each verdict its books and summaries print "
      "(book, section, word) and fails on one that no line below holds, or whose check has no row under that "
      "edition. The first line that matches holds.\n\n| Book | Section \\| word | Editions | Check, or why no row "
      "yet | Rows per edition |\n|---|---|---|---|---|\n";
  std::string line;
  int uncovered = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cell;
    for (std::size_t from = 0;;) {
      const std::size_t tab = line.find('\t', from);
      cell.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    if (cell.size() != 4) continue;
    const bool open = cell[3].compare(0, 10, "uncovered:") == 0;
    std::string rows;
    for (const std::string& e : Editions(cell[2].c_str()))
      rows += (rows.empty() ? "" : ", ") + e + " " + std::to_string(open ? 0 : RowsOf(checks, cell[3], e));
    uncovered += open ? 1 : 0;
    t += "| `" + Escape(cell[0]) + "` | `" + Escape(cell[1]) + "` | " + cell[2] + " | " +
         (open ? "uncovered:" + Escape(cell[3].substr(10)) : Escape(cell[3])) + " | " + rows + " |\n";
  }
  t += "\nDeclared uncovered: " + std::to_string(uncovered) + " lines.\n";
  t += "\nRead in three places: the test \"MemberBooks.BookSummaryAndDatabaseAgreeOnBearingAndPileChecks\" reads, "
       "on the same sweep, an isolated footing's and a strip's bearing check (pk,avg, pk,max, pk,min, fa and the "
       "verdict), a cap's "
       "and a pile raft's pile check (Nk,avg, Nk,max, Nk,min, R and the verdict) in the member's book, in the summary "
       "(\"QEL-F地基承载力验算.out\", \"QEL-F桩承载力验算.out\") and in the result database (dravo_1.vdb: tblDuji_CZL, "
       "tblTiaoji_CZL, tblDais_PileCZL, tblRaft_PileCZL), and the loads a footing's, cap's and strip's book lists "
       "per load case against those its design held (tblDuji_Load, tblDais_Load, tblTiaoji_Load), and fails where two "
       "of them disagree; the disagreements known and handed "
       "back are printed by the run (book_sweep.py, KNOWN). The statics of every member are checked on the same "
       "sweep (\"MemberStatics.EveryExampleUnderEveryEditionAndLanguageHoldsItsLoads\"). Each row of the tables "
       "above names where its value was read (\"Read from\"): the result records of the design run on its small "
       "model, the text of a sheet or book as its writer prints it, a unit check (a routine on typed numbers), or, for "
       "the rows of the checks \"… through the host\", the book (in Chinese, and in English where the row says so), "
       "the summary, the result database and, where it prints one, the label of the member's drawing (its DXF copy: "
       "value, combination and colour) of an example the host ran as a user runs it.\n";
  return t;
}

TEST(VerificationManual, EveryRowWithinItsToleranceAndTheManualCurrent) {
  std::vector<Check> checks;
  checks.push_back(FootingPressure());
  checks.push_back(UnitCheck(BearingVerdict(), "CheckBearing_GB50007"));
  checks.push_back(UnitCheck(FaCorrection(), "CalcuFa_GB50007"));
  checks.push_back(UnitCheck(FaByShearIndices(), "CalcuFaByShearIndex_GB50007"));
  checks.push_back(UnitCheck(SeismicFa(), "CalcuFaE_GB50011"));
  checks.push_back(FootingSteel());
  checks.push_back(UnitCheck(SectionSteel(), "the beam bending routine (gb), CalcuSectAs_EC2 and RectSteel_ACI318"));
  checks.push_back(FootingMinSteel());
  checks.push_back(FootingShear());
  checks.push_back(FootingLocalCompression());
  checks.push_back(RaftPunching());
  checks.push_back(PileEndShare());
  checks.push_back(SteppedFootings());
  checks.push_back(FootingSeismicBearing());
  checks.push_back(UnitCheck(SlabSteel(), "CFeaPlate::CalcuReinforce on plates whose node moments are typed"));
  checks.push_back(UnitCheck(SettlePsiS(), "CalcuPsiS_GB50007"));
  checks.push_back(UnitCheck(AntiFloating(), "AntiFloatVerdictOf"));
  checks.push_back(FootingPressureEditions());
  checks.push_back(RaftPunchingOpening());
  checks.push_back(RaftPunchingEdges());
  for (Check& c : PileAndCapChecks()) checks.push_back(std::move(c));
  for (Check& c : FootingBeamChecks()) checks.push_back(std::move(c));
  for (Check& c : CapCodeChecks()) checks.push_back(std::move(c));
  for (Check& c : SettlementAndLateralChecks()) checks.push_back(std::move(c));
  for (Check& c : RaftPunchChecks()) checks.push_back(std::move(c));
  for (Check& c : RaftShearChecks()) checks.push_back(std::move(c));
  for (Check& c : WaterLevelChecks()) checks.push_back(std::move(c));
  for (Check& c : VariantChecks()) checks.push_back(std::move(c));
  for (Check& c : HostRunChecks()) checks.push_back(std::move(c));
  for (const Check& c : checks)
    for (const Row& r : c.rows)
      if (!r.open)
        EXPECT_TRUE(Within(r) || Reads(r)) << c.title << " " << r.caseName << " (" << r.edition << ", " << r.variant
                               << "): hand " << r.hand << ", program " << r.program;
  // Every row's values carry a unit.
  const std::vector<UnitLine> units = ReadUnits();
  for (const Check& c : checks)
    for (const Row& r : c.rows)
      EXPECT_FALSE(UnitOf(units, c, r).empty()) << c.title << " " << r.caseName << " (" << r.variant << "): no unit";
  // A case name names one case in the whole manual, so a checker finds it once.
  std::map<std::string, std::string> owner;
  for (const Check& c : checks)
    for (const Row& r : c.rows) {
      const auto [at, fresh] = owner.emplace(r.caseName, c.title);
      EXPECT_TRUE(fresh || at->second == c.title)
          << "the case name " << r.caseName << " names cases in \"" << at->second << "\" and in \"" << c.title << "\"";
    }
  for (const BookVerdict& v : kBookVerdicts)
    if (v.check != nullptr)
      for (const std::string& e : Editions(v.editions))
        EXPECT_GT(RowsOf(checks, v.check, e), 0) << "the books print \"" << v.verdict << "\" (" << v.book
                                                 << ") under " << e << " and the manual has no row for it";
  checks = Completed(std::move(checks));
  std::vector<std::string> uncovered;
  const std::string coverage = CoverageSection(checks, uncovered);
  for (const std::string& u : uncovered) ADD_FAILURE() << "coverage: " << u;
  const std::string text = Render(checks, coverage) + BookVerdictSection(checks) + FoundVerdictSection(checks);
  const std::string path = SourcePath("docs/VERIFICATION.md");
  const char* update = std::getenv("VEZA_UPDATE_VERIFICATION");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string committed((std::istreambuf_iterator<char>(in)), {});
  if (text == committed) return;
  std::size_t at = 0;
  while (at < text.size() && at < committed.size() && text[at] == committed[at]) ++at;
  const std::size_t line = text.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = line == std::string::npos ? 0 : line + 1;
  ADD_FAILURE() << "docs/VERIFICATION.md is not this build's (rerun with VEZA_UPDATE_VERIFICATION=1); first differing line:\n"
                << text.substr(from, text.find('\n', from) - from) << "\ncommitted:\n"
                << committed.substr(from, committed.find('\n', from) - from);
}

// A row read where it is printed takes the Chinese book's value within the row's tolerance or half the book's
// last digit, and fails on any place that leaves the hand or prints nothing, naming it.
TEST(VerificationManual, ARowReadWherePrintedFailsWhereOnePlaceLeavesTheHand) {
  const Row row{"X", "gb", "v", "in", "steps", 1600 / 5.76, 0, 1e-4};  // 277.78
  const struct {
    std::vector<PrintPlace> places;
    bool holds;
    double program;
    const char* named;
  } cases[] = {
      {{{"book zh", {277.8, 1}}, {"book en", {277.8, 1}}, {"database", {277.7778, -1}}}, true, 277.8, ""},
      {{{"book zh", {277.8, 1}}, {"summary zh", {278.1, 1}}}, false, 278.1, "summary zh"},
      {{{"book zh", {277.8, 1}}, {"database", {277.9, -1}}}, false, 277.9, "database"},
      {{{"book zh", {277.8, 1}}, {"book en", {}}}, false, -1, "book en (not printed)"},
      {{{"book zh", {278.1, 1}}, {"book en", {277.8, 1}}}, false, 278.1, "book zh"},
  };
  for (const auto& c : cases) {
    const Row r = ReadWherePrinted(row, c.places);
    EXPECT_EQ(Within(r), c.holds) << c.named;
    EXPECT_DOUBLE_EQ(r.program, c.program) << c.named;
    EXPECT_EQ(r.from.find(std::string("disagrees: ") + c.named) != std::string::npos, !c.holds) << r.from;
  }
}

// A verdict word follows from the hand's ratio: a pass from 0.995 (1.00 at two decimals), or from 1 where the
// sheet fails R/S < 1; 50 (no check made) is "not required"; a local compression's pass names its steel.
TEST(VerificationManual, AVerdictWordFollowsFromTheHandsRatio) {
  const struct {
    double ratio;
    const char* word;
    double holds;
    bool steelBand, follows;
  } cases[] = {
      {0.995, "满足", kRatioHolds, false, true},  {0.9949, "满足", kRatioHolds, false, false},
      {0.9949, "NO", kRatioHolds, false, true},   {0.998, "OK", 1.0, false, false},
      {0.998, "不满足", 1.0, false, true},        {1.0, "OK", 1.0, false, true},
      {50, "不需验算", kRatioHolds, false, true}, {50, "满足", kRatioHolds, false, false},
      {1.2, "配间接钢筋", kRatioHolds, true, true}, {1.6, "配间接钢筋", kRatioHolds, true, false},
      {1.6, "Without", kRatioHolds, true, true},  {0.9, "", kRatioHolds, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VerdictAstray(c.ratio, c.word, c.steelBand, c.holds).empty(), c.follows) << c.ratio << " " << c.word;
}

// A place holds the hand to the row's tolerance plus half the last digit it prints: 100 with 0.1 % and one
// decimal holds 99.85 to 100.15; stored whole, 99.9 to 100.1; a place printing nothing never holds, the row's
// declared reading always does. A member row read in these places takes the first one astray and names it.
TEST(VerificationManual, APlaceHoldsTheHandToItsToleranceAndHalfItsLastDigit) {
  const Row row{"X", "gb", "v", "in", "steps", 100.0, 0, 1e-3};
  const struct {
    Printed at;
    bool holds;
  } cases[] = {{{100.14, 1}, true},    {{99.86, 1}, true},   {{100.16, 1}, false}, {{100.09, -1}, true},
               {{100.14, -1}, false}, {{100.0, -2}, false}, {{}, false}};
  for (const auto& c : cases) {
    const std::vector<PrintPlace> places = {{"book zh", c.at}};
    EXPECT_EQ(FirstAstray(row, places) == places.end(), c.holds) << c.at.value << " (" << c.at.decimals << ")";
  }
  EXPECT_DOUBLE_EQ(PlaceTol(row, {100.1, 1}), 1e-3 + 0.05 / 100 * (1 + 1e-9));
  const std::vector<PrintPlace> read = {{"book zh", {104.0, 1}}};
  EXPECT_EQ(FirstAstray(Reading(row, 104.0, "safe"), read), read.end());

  const Row placed = Placed(row, {{"book zh", {100.1, 1}}, {"book en", {100.2, 1}}, {"database", {100.0, -1}}});
  EXPECT_FALSE(Within(placed));
  EXPECT_DOUBLE_EQ(placed.program, 100.2);
  EXPECT_EQ(placed.from, "book en (leaves the hand)");
  const Row held = Placed(row, {{"book zh", {100.1, 1}}, {"database", {100.04, -1}}});
  EXPECT_TRUE(Within(held));
  EXPECT_EQ(held.from, "book zh, database");
}

}  // namespace
