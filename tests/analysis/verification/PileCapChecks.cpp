// The verification manual's rows for pile caps, piles, strip footings, tie beams and foundation beams:
// each case built on a one-member model and worked by hand from its clause.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/members/dais/DaisCapFixture.h"
#include "model/RunContext.h"
#include "analysis/members/diliang/DiliangFixture.h"
#include "analysis/members/laliang/TieBeamModel.h"
#include "analysis/members/tiaoji/StripModel.h"
#include "analysis/model/DecoyGlobals.h"
#include "analysis/verification/ManualRows.h"
#include "analysis/verification/MemberPlaces.h"
#include "codes/MaterialStrength.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisSteps.h"
#include "members/laliang/LaliangSteps.h"
#include "members/pile/CPile.h"
#include "members/tiaoji/TiaojiDesign.h"
#include "members/tiaoji/TiaojiSteps.h"
#include "model/CLoadComb.h"
#include "session/StagedRunEntries.h"
#include "stages/SoilOfRun.h"

namespace manual {
namespace {

// Works example members by hand from their design clauses and sets each result beside what the
// program computes for the same one-member model. A scene struct or a local model supplies
// geometry, materials, loads and combinations; a design call fills the member's result records; a
// Write or CapPlaces call then produces the books, summaries and database, from which the Placed
// helpers look the same value up again. Design has to come before writing, because the printed
// places show what the model holds at that moment. Most scenes pass the global combination lists
// into the run. PileAndCapChecks gathers the finished checks in order.
constexpr double kPiValue = std::numbers::pi;

// The reinforcement stage a run takes after the caps' design, then what the commands write of the cap.
Places CapPlaces(CBaseModel& m, CDais& cap, const std::string& name) {
  const RunContext run = RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
  DesignAllDaisBars(run);
  // The bars must be designed before this call, since the books print the adopted steel as well as
  // the check ratios. The lambda is handed over for both languages, with `en` choosing the English
  // book, and captures the cap by reference, so the cap has to outlive the call.
  return WritePlaces(run, name, [&cap](const RunContext& r, bool en) { CapBook(r, cap, en); });
}

// Said on a row whose value no place prints.
Row Unprinted(Row r, const std::string& why) {
  // Overwrites `from` instead of adding to it, so wrap a row in this last; a note appended earlier
  // would be lost. The row's hand value, program value and tolerance stay as they were.
  r.from = "not printed (" + why + "): read from the result record";
  return r;
}

// A gb cap's punching, shear and bending values in its Chinese and English book, the summaries and the
// database beside its result record: "col" column punching, "pile" corner piles, "shear", "M" the moment
// of section 1, "As" the bottom steel along x per metre.
Row CapGbPlaced(Row r, const Places& p, const std::string& what) {
  const auto q = [&](const std::string& sql) { return DatabaseCell(p.db, sql); };
  // A printed value travels with its count of decimals, as TeePlaced shows when it adds two of
  // them. The result record is not printed text and passes -1 in that position. It goes last in
  // each list below.
  const PrintPlace record{"result record", {r.program, -1}};
  if (what == "col")
    return Placed(r, {{"book zh", Cell(p.bookZh, "四、冲切验算", "COLM R/S", "Z-1", "R/S")},
                      {"book en", Cell(p.bookEn, "", "COLM R/S", "Z-1", "R/S")},
                      {"database tblDais_Punch", q("SELECT Column_RS FROM tblDais_Punch WHERE ID = 0")}, record});
  if (what == "col-db") {
    // The books print no row where piles stand within the cone: the database and the record only.
    r = Placed(r, {{"database tblDais_Punch", q("SELECT Column_RS FROM tblDais_Punch WHERE ID = 0")}, record});
    // Cell gives a value that is not finite when it finds no such row, and that is what this
    // tests. Both languages have to lack the row: if one book still prints it, `none` is false and
    // the note says that the books print a row.
    const bool none = !std::isfinite(Cell(p.bookZh, "四、冲切验算", "COLM R/S", "Z-1", "R/S").value) &&
                      !std::isfinite(Cell(p.bookEn, "", "COLM R/S", "Z-1", "R/S").value);
    // An absent table is acceptable when each book states in words that the net punching force is
    // zero. Both sentences are matched literally, so rewording either one in the book writer makes
    // the K7 row fail through the NaN set below.
    const bool said = p.bookZh.find("，Fl=0，不需验算") != std::string::npos &&
                      p.bookEn.find("Fl = 0: not required") != std::string::npos;
    // The note is appended after Placed has run, as in the other helpers that add to `from`. The
    // three outcomes are: no row with the sentence, no row without it, and a row that is present
    // but not compared.
    r.from += none ? (said ? "; the books print no row and say the check is not required (Fl = 0)"
                           : "; the books print no row and no word why")
                   : "; the books print a row (not read)";
    if (none && !said) r.program = std::nan("");  // an empty table standing for a check fails the row
    return r;
  }
  if (what == "pile")
    return Placed(r, {{"book zh", Cell(p.bookZh, "角桩冲切验算结果", "Nl R/S", "ZH-1", "R/S")},
                      {"book en", Cell(p.bookEn, "", "Nl a1x R/S", "ZH-1", "R/S")},
                      {"database tblDais_Punch", q("SELECT Pile_RS FROM tblDais_Punch WHERE ID = 0")}, record});
  if (what == "shear")
    return Placed(r, {{"book zh", Cell(p.bookZh, "五、受剪验算", "V(Vs) R/S", "No.1", "R/S")},
                      {"book en", Cell(p.bookEn, "", "V(Vs) R/S", "No.1", "R/S")},
                      {"database tblDais_Shear", q("SELECT RS FROM tblDais_Shear WHERE ID = 0")}, record});
  if (what == "M")
    return Placed(r, {{"book zh", Cell(p.bookZh, "", "+M As'", "No.1", "+M")},
                      {"book en", Cell(p.bookEn, "", "+M As'", "No.1", "+M")},
                      {"summary zh", Cell(p.Summary(false), "", "+M As'", "No.1", "+M")},
                      {"summary en", Cell(p.Summary(true), "", "+M As'", "No.1", "+M")}, record});
  // No key is tested here: whatever `what` did not match above is read as the bottom steel along
  // x. A new kind of value therefore needs its own branch ahead of this line, or it will be
  // compared with the As columns.
  return Placed(r, {{"book zh", Cell(p.bookZh, "", "配筋方向 As", "x向", "As")},
                    {"book en", Cell(p.bookEn, "", "Direction As", "x", "As")},
                    {"summary zh", Cell(p.Summary(false), "", "配筋方向 As", "X向", "As")},
                    {"summary en", Cell(p.Summary(true), "", "Direction As", "X", "As")},
                    {"database tblDais_Moment", q("SELECT A_s FROM tblDais_Moment WHERE ID = 0")}, record});
}

// The characteristic strength of the main bars of a member kind, N/mm².
double RebarFyk(CBaseModel& m, int kind) {
  // The strengths come back through float pointers, so float locals are needed and the result
  // widens to double on return. The call also wants a place for a second strength, which is
  // dropped here.
  float fyk = 0, second = 0;
  GetRebarFyk(m.m_pCalPara, m.m_pCalPara->nSteelLevel[kind], &fyk, &second);
  return fyk;
}

// ---------------------------------------------------------------------------------------------------
// Pile caps: a 3000 × 3000 × 1000 cap (cover 50: h0 940) on four square piles of 400 at (±1000, ±1000),
// a 600 column, C30 (fc 14.3, ft 1.43), the column load in the dead case, combination 1.0 × dead, γ0 1.

struct Cap : OneCap {
  // The block, the column and the grade are the same for every cap built this way; edition and
  // pile layout vary, with `size` the side of a square pile or the diameter of a round one.
  // OneCap's part is built first, which lets the body write into its model. Materials are added
  // here, so Write need not do it, whereas checks that use OneCap directly have to add them before
  // writing.
  Cap(int code, const std::vector<std::pair<double, double>>& piles, int size = 400, bool round = false)
      : OneCap(3000, 3000, 1000, 600, piles, size, round) {
    s.M().m_nCodeType = code;
    s.M().m_pCalPara->Safety = 1.0f;
    // With the user's minimum ratio at 0 the steel follows from the moment or from the edition's
    // own minimum. CT2 relies on this: its printed bars are compared with the code minimum alone,
    // no user ratio competing.
    s.M().m_pCalPara->MINGJ[CCalPara::kDAIS] = 0.0;
    AddProjectMaterials(s.M());
  }
  // Puts `n` kN at (x, y) into case 0, makes one basic combination of 1.0 × case 0 and 0.0 × case
  // 1, and designs at once. Changes to the outline, offset, pile definitions or further loads must
  // therefore be made before calling it. The returned reference points into the cap's own results
  // and is good while the scene lives.
  const CDaisResult& Run(double x, double y, double n) {
    SetLoad(0, x, y, n);
    Combine({{1, {1.0, 0.0}}});
    DesignAllDais(RunContextOf(s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    return *cap->GetCombResult(0);
  }
  // The design strength serves the gb rows. The ec and aci rows start from Fyk instead: ec divides
  // it by 1.15, aci uses it whole and puts φ on the moment.
  double Fy() { return GetRebarDesignFy(s.M().m_pCalPara, s.M().m_pCalPara->nSteelLevel[CCalPara::kDAIS]); }
  double Fyk() { return RebarFyk(s.M(), CCalPara::kDAIS); }
  // The run's reinforcement stage, then the cap's books, the summaries and the database.
  Places Write(const std::string& name) { return CapPlaces(s.M(), *cap, name); }
};

// The order matters because piles are named by position: index 0 is ZH-1 at the north-east, 1 is
// ZH-2 at the north-west, 2 the south-west and 3 the south-east. The reaction rows look piles up
// by these names, and PileCapacityChecks gives indices 0 and 3 the larger size because they are
// the east pair.
const std::vector<std::pair<double, double>> kFourPiles = {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}};

// JGJ 94-2008 5.9.7: βhp 1.0 at h ≤ 800, 0.9 at h ≥ 2000, straight between.
double BetaHp(double h) { return h <= 800 ? 1.0 : h >= 2000 ? 0.9 : 1.0 - 0.1 * (h - 800) / 1200; }

// A pile's reaction of the basic combination in the cap's Chinese and English book (its row of the local
// compression table, `pile` "ZH-1" …) and, for the largest of a cap of four or more piles, the database's
// corner pile of the punching table, beside the record.
Row PileReactionPlaced(Row r, const Places& p, const std::string& pile, bool corner) {
  // The local compression table is keyed by the pile's name. The Chinese book heads the reaction
  // Nl in each edition, while the English gb book heads the same column Fl, hence the choice on
  // the row's edition.
  std::vector<PrintPlace> spots = {{"book zh", Cell(p.bookZh, "", "Member R/S", pile, "Nl")},
                             {"book en", Cell(p.bookEn, "", "Member R/S", pile, r.edition == "gb" ? "Fl" : "Nl")}};
  // The database holds one corner pile reaction per cap, so this place is added just where the
  // caller knows the row is that pile. N2's west pile carries the smaller 125 kN and the
  // three-pile rows are not of this kind; both pass false.
  if (corner) spots.push_back({"database tblDais_Punch", DatabaseCell(p.db, "SELECT Pile_Nl FROM tblDais_Punch WHERE ID = 0")});
  spots.push_back({"result record", {r.program, -1}});
  return Placed(r, spots);
}

Check CapReactions() {
  Check c{"Pile cap: pile reactions of a rigid cap",
          "JGJ 94-2008 5.1.1",
          "Ni = F/n ± Mx·yi/Σyj² ± My·xi/Σxj² about the piles' centroid",
          {}};
  // Codes 0, 1 and 2 select gb, ec and aci throughout. Statics do not depend on the edition, so
  // one hand value serves all three turns, and a difference between them would point at the
  // edition's own code path.
  for (int code = 0; code < 3; ++code) {
    Cap t(code, kFourPiles);
    const CDaisResult& r = t.Run(0, 0, 8000);
    c.rows.push_back(PileReactionPlaced({"N1", EditionName(code), "four piles, centric", "8000 kN on four piles at (±1000, ±1000)",
                                         "8000/4", 2000.0, r.Nmax, 1e-4},
                                        t.Write("cap-reactions"), "ZH-1", true));
  }
  for (int code = 0; code < 3; ++code) {
    Cap t(code, kFourPiles);
    const CDaisResult& r = t.Run(500, 0, 1000);
    const Places p = t.Write("cap-reactions");
    const std::string in = "1000 kN at (500, 0) on four piles at (±1000, ±1000): My = 500 kN·m, Σx² = 4 m²";
    // ZH-1 at (1000, 1000), ZH-2 at (−1000, 1000).
    c.rows.push_back(PileReactionPlaced({"N2", EditionName(code), "column off the piles' centroid, east piles", in,
                                         "250 + 500·1/4", 375.0, r.Nmax, 1e-3},
                                        p, "ZH-1", true));
    // Uses Nmin, as the load lies east of the centroid and unloads the west side. The pair is tied
    // together by equilibrium: 2·375 + 2·125 = 1000 kN.
    c.rows.push_back(PileReactionPlaced({"N2", EditionName(code), "column off the piles' centroid, west piles", in,
                                         "250 − 500·1/4", 125.0, r.Nmin, 1e-3},
                                        p, "ZH-2", false));
  }
  for (int code = 0; code < 3; ++code) {
    // Isosceles three-pile cap, legs 2000, base 1600: H = √(2000² − 800²) = 1833.03; the piles' centroid
    // H/3 = 611.01 above the base. The piles 200 mm north of the column: M = 3000·0.2 = 600 kN·m,
    // Σy² = 2·0.61101² + 1.22202² = 2.24 m². The same statics under every edition.
    const double H = std::sqrt(2000.0 * 2000.0 - 800.0 * 800.0), e = 200;
    Cap t(code, {{-800, -H / 3 + e}, {800, -H / 3 + e}, {0, 2 * H / 3 + e}}, 400, true);
    // The pile coordinates above already include `e`, while the cap is moved through its own
    // offset. CalcuDaisPos has to follow the assignment and precede Run, so that the design sees
    // the outline and the piles shifted together.
    t.cap->m_dEy = e;
    t.cap->CalcuDaisPos(t.s.M());
    const CDaisResult& r = t.Run(0, 0, 3000);
    const Places p = t.Write("cap-reactions-three");
    // Dividing by 3e3 does two things at once: it takes a third of H and turns millimetres into
    // metres. The sum is 2·0.61101² + 1.22202² = 2.24 m².
    const double sy2 = 2 * std::pow(H / 3e3, 2) + std::pow(2 * H / 3e3, 2);
    const std::string in = "3000 kN; round D400 piles at A, B (∓800, −611.01 + 200), C (0, 1222.02 + 200); column at 0";
    c.rows.push_back(PileReactionPlaced({"N3", EditionName(code), "isosceles three piles, base piles", in, "1000 + 600·0.61101/2.24",
                                         1000 + 600 * H / 3e3 / sy2, r.Nmax, 1e-3},
                                        p, "ZH-1", false));
    // The apex lies on the far side of the centroid from the load, so it is relieved: 1000 −
    // 327.33 = 672.67 kN, against 1163.66 kN at each base pile. Together they give 2·1163.66 +
    // 672.67 = 3000 kN. The apex pile is the third one passed in, hence ZH-3.
    c.rows.push_back(PileReactionPlaced({"N3", EditionName(code), "isosceles three piles, apex pile", in, "1000 − 600·1.22202/2.24",
                                         1000 - 600 * 2 * H / 3e3 / sy2, r.Nmin, 1e-3},
                                        p, "ZH-3", false));
  }
  // Marks the check as one whose values were looked up in the printed places. PileCapacityChecks,
  // whose rows are all wrapped in Unprinted, does not set it.
  c.source = kPlacesSource;
  return c;
}

// A composite cap analysed by plates (GB 50007-2011 5.2.2-1: pk = (Fk + Gk)/A, the soil's share of the load over
// the base): the 3000 × 2000 cap on two piles at (±1000, 0), its base four plates whose reactions are known
// under the standard row 1.0·dead: A [−1500, −500] × [−1000, 1000] (2 m²) 100 kPa, B [−500, 1500] × [−1000, 0]
// (2 m²) 150 kPa, C [−500, 500] × [0, 1000] (1 m²) 200 kPa and D [500, 1500] × [0, 1000] (1 m²) on no soil
// spring, 0 kPa.
Check CapPlatePressure() {
  Check c{"Pile cap analysed by plates: the soil pressure under a composite cap (kPa)",
          "GB 50007-2011 5.2.1, 5.2.2 (the EC2 and ACI books check the same pressure against fak)",
          "pk = Σ(Ai·pi)/ΣAi over the cap's plates, pk,max the largest plate's", {}};
  for (int code = 0; code < 3; ++code) {
    OneCap t(3000, 2000, 1000, 600, {{1000, 0}, {-1000, 0}}, 400, false);
    CBaseModel& m = t.s.M();
    m.m_nCodeType = code;
    m.m_pCalPara->Safety = 1.0f;
    m.m_pCalPara->nDIJITYPE = 1;
    m.m_pCalPara->fFHBL = 0.2f;
    AddProjectMaterials(m);
    t.cap->m_bFea = 1;
    struct Plate {
      double x0, y0, x1, y1, pressure, soilK;
    };
    // The four rectangles cover the 3 × 2 m base exactly once: 2 + 2 + 1 + 1 = 6 m². The last one
    // has neither spring nor pressure but still counts in the area. The mean is then 700/6 =
    // 116.67 kPa; dividing by the supported 5 m² would give 140, so the row tells the two readings
    // apart.
    const Plate plates[] = {{-1500, -1000, -500, 1000, 100, 20000},
                            {-500, -1000, 1500, 0, 150, 20000},
                            {-500, 0, 500, 1000, 200, 20000},
                            {500, 0, 1500, 1000, 0, 0}};
    t.SetLoad(0, 0, 0, 1950);  // with the weight 3·2·1·25 = 150: the piles 2·700, the soil 700
    // Kind 2 makes this a standard combination, the one the bearing pressure is taken from; kind
    // 1, used in Cap::Run, is a basic one. The second factor belongs to the second load case,
    // which is given zero results below.
    t.Combine({{2, {1.0, 0.0}}});
    // Builds the finite element mesh and its results by hand, so no analysis runs and the
    // pressures are known in advance. Plates and nodes are added to the model's arrays and refer
    // to each other by the index Add returns. Neighbouring plates share no nodes: each makes its
    // own four, and each node lists a single plate.
    for (const Plate& q : plates) {
      auto* p = new CFeaPlate();
      const int k = static_cast<int>(m.m_aFeaPlate.Add(p));
      p->m_nIndex = k;
      p->m_dThick = 1000.0;
      p->m_nOwner = 10000;
      p->m_dSoilK = q.soilK;
      // The corners run counter-clockwise from the lower left. The same loop fills the node list
      // and the polygon, so that both keep one order.
      const double xy[4][2] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
      for (const auto& v : xy) {
        auto* n = new CFeaPoint();
        n->m_pos = gePoint3d(v[0], v[1], 0);
        n->m_aPlate.Add(k);
        n->m_aCaseResult.Add(new CFeaPointResult());
        n->m_aCaseResult.Add(new CFeaPointResult());
        p->m_aNode.Add(static_cast<int>(m.m_aFeaPoint.Add(n)));
        p->m_poly.AddVertex(gePoint2d(v[0], v[1]));
      }
      // Comes after the polygon has all four vertices, which describe the plate's shape.
      p->CalcuGemoPara();
      // One result per load case, in case order: the known pressure for the dead case, then zero
      // for the second. The nodes above and the piles below also get two results each, to match
      // the two factors of the combination.
      for (const double v : {q.pressure, 0.0}) {
        auto* r = new CFeaPlateResult();
        r->dValue[0] = v;
        p->m_aCaseResult.Add(r);
      }
      t.cap->m_aPlate.Add(k);
    }
    // Completes the vertical balance with 700 kN a pile: 1950 of load and 150 of weight make 2100,
    // less 2·700 leaves the 700 kN the plates carry. Change the load, the pile results or the
    // plate pressures together, or the example stops balancing.
    for (CPile* pile : m.m_aPile)
      for (const double n : {700.0, 0.0}) {
        auto* r = new CPileResult();
        r->dValue[0] = n;
        pile->m_aCaseResult.Add(r);
      }
    const RunContext run = RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
    DesignAllDais(run);
    // Starting from −1, a call that wrote nothing would leave a value that no hand result here
    // equals, and the rows would not agree by accident.
    double avg = -1, max = -1, min = -1;
    t.cap->GetFeaPlateReact(m, 0, &avg, &max, &min);
    // The output name carries the edition, so the three turns of the loop write under three names.
    const Places p = CapPlaces(m, *t.cap, "cap-plates-" + std::string(EditionName(code)));
    const std::string in = "3000 × 2000 on four plates: A 2 m² 100 kPa, B 2 m² 150 kPa, C 1 m² 200 kPa, D 1 m² on no "
                           "spring 0 kPa; standard row 1.0·dead";
    const auto placed = [&](const Row& r, const std::string& column, const std::string& db) {
      return Placed(r, {{"book zh", Cell(p.bookZh, "、地基承载力验算", "Pk,avg Pk,max", "(1)", column)},
                        {"book en", Cell(p.bookEn, "Foundation Bearing Capacity Checking", "Pk,avg Pk,max", "(1)", column)},
                        {"summary zh", Cell(p.Summary(false), "CT-1", "Pk,avg Pk,max", "(1)", column)},
                        {"summary en", Cell(p.Summary(true), "CT-1", "Pk,avg Pk,max", "(1)", column)},
                        {"database tblDais_CZL." + db, DatabaseCell(p.db, "SELECT " + db + " FROM tblDais_CZL WHERE ID = 0")},
                        {"result record", {r.program, -1}}});
    };
    c.rows.push_back(placed({"CF1", EditionName(code), "mean over the base, a plate on no spring", in,
                             "(2·100 + 2·150 + 1·200 + 1·0)/6", 700.0 / 6, avg, 1e-4},
                            "Pk,avg", "Nkavg"));
    c.rows.push_back(placed({"CF1", EditionName(code), "largest plate", in, "max(100, 150, 200, 0)", 200.0, max, 1e-4}, "Pk,max",
                            "Nkmax"));
  }
  c.source = kPlacesSource;
  return c;
}

Check CapGbChecks() {
  Check c{"Pile cap: punching, shear and bending under the Chinese codes (ratio resistance / action)",
          "JGJ 94-2008 5.9.7, 5.9.8, 5.9.10, 5.9.2; GB 50010-2010 6.2.10",
          "column: Fl ≤ 2[β0x(bc + a0y) + β0y(hc + a0x)]βhp·ft·h0, β0 = 0.84/(λ + 0.2), λ = a0/h0 held to 0.25…1.0; "
          "corner pile: Nl ≤ "
          "[β1x(c2 + a1y/2) + β1y(c1 + a1x/2)]βhp·ft·h0, β1 = 0.56/(λ + 0.2); shear: V ≤ βhs·α·ft·b0·h0, "
          "α = 1.75/(λ + 1), βhs = (800/h0)^¼; bending: M = Σ Ni·yi, As = M/(0.9·fy·h0)",
          {}};
  // h0 is the 1000 depth less 60, and BetaHp(1000) = 1 − 0.1·200/1200 = 0.9833. Lengths are in mm
  // and strengths in N/mm², so every resistance below is divided by 1e3 to give kN.
  const double h0 = 940, ft = 1.43, bhp = BetaHp(1000);
  {
    Cap t(0, kFourPiles);
    const CDaisResult& r = t.Run(0, 0, 8000);
    const Places p = t.Write("cap-gb");
    // The clear distance from the column face to the pile's inner face: pile centre less half the
    // column less half the pile. λ = 500/940 = 0.532 lies inside 0.25…1.0, so this first example
    // needs no clamp; the near-pile caps further down cover the lower limit.
    const double a0 = 1000 - 300 - 200, lambda = a0 / h0;
    const std::string in = "3000 × 3000 × 1000, h0 940, C30, column 600, square piles 400 at (±1000, ±1000), 8000 kN";
    {
      const double b0 = 0.84 / (lambda + 0.2);
      // Column and cap are square and the piles symmetric, so the clause's two terms are equal and
      // collapse to 4·β0·(600 + 500). This gives about 6675 kN, and 6675/8000 = 0.834. The full
      // column load counts because no pile stands inside the cone.
      const double R = 2 * (2 * b0 * (600 + a0)) * bhp * ft * h0 / 1e3;
      c.rows.push_back(CapGbPlaced({"K1", "gb", "column punching, centric", in,
                                    "a0 = 1000 − 300 − 200 = 500, λ 0.5319, β0 1.1477, βhp 0.9833; R = "
                                    "4·β0·1100·βhp·ft·h0 = " + Num(R) + "; no pile inside the cone: Fl = 8000",
                                    R / 8000, r.RS_ColPunch, 1e-3},
                                   p, "col"));
    }
    {
      // c1 runs from the corner pile's inner edge, at 800, to the edge of the cap at 1500. With
      // both directions alike R is about 1921 kN against the 2000 kN reaction, a ratio near 0.96.
      const double b1 = 0.56 / (lambda + 0.2), c1 = 1500 - 800;
      const double R = 2 * b1 * (c1 + a0 / 2) * bhp * ft * h0 / 1e3;
      c.rows.push_back(CapGbPlaced({"K2", "gb", "corner pile punching, four piles", in,
                                    "c1 = c2 = 1500 − 800 = 700, a1 = 500, β1 0.7652; R = 2·β1·(700 + 250)·βhp·ft·h0 = " +
                                        Num(R) + "; Nl = 2000",
                                    R / 2000, r.RS_PilePunch, 1e-3},
                                   p, "pile"));
    }
    {
      const double alpha = 1.75 / (lambda + 1), bhs = std::pow(800 / h0, 0.25);
      // The section spans the whole 3000 width and the two piles beyond the column face load it
      // with 4000 kN. R is about 4425 kN, so the ratio is 1.106.
      const double R = bhs * alpha * ft * 3000 * h0 / 1e3;
      c.rows.push_back(CapGbPlaced({"K3", "gb", "shear at the column face", in,
                                    "λ 0.5319, α 1.1424, βhs 0.9605, b0 3000: R = " + Num(R) + "; V = 2·2000 = 4000",
                                    R / 4000, r.RS_Shear, 1e-3},
                                   p, "shear"));
    }
    {
      const double M = 2 * 2000 * 0.7, fy = t.Fy();
      c.rows.push_back(CapGbPlaced(
          {"K4", "gb", "bending at the column face", in, "yi = 1000 − 300 = 700: M = 2·2000·0.7", M, r.Mx, 1e-4}, p, "M"));
      // The hand steel is for the full 3 m width while the record holds steel per metre, hence the
      // division by 3.0. The moment of 2800 kN·m is the one checked by the row before, so a
      // failure in this row alone points at the steel formula or the strength.
      c.rows.push_back(CapGbPlaced({"K4", "gb", "bending steel per metre of b0", in + ", fy " + Num(fy),
                                    "2800e6/(0.9·fy·940)/3.0, mm²/m", M * 1e6 / (0.9 * fy * h0) / 3.0, r.Asx, 1e-3},
                                   p, "As"));
    }
  }
  {
    // Piles at (±600, ±600) under a 2200 × 2200 cap: a0 = a1 = 600 − 300 − 200 = 100, below 0.25·h0 = 235:
    // JGJ 94-2008 holds λ to 0.25 and keeps a0 = 100 in the perimeter terms (GB 50007-2011 8.5.19 would
    // raise a0 itself to 0.25·h0); c1 = 1100 − 400 = 700. The program's "dCtrlLambda" (0.25 by default)
    // counts a pile whose clear distance to the column is below dCtrlLambda·h0 inside the cone (no column
    // punching, the ratio 50); with 0 the clause's check.
    for (const double ctrl : {0.25, 0.0}) {
      // Built on OneCap because Cap has its size built in. The settings Cap makes in its
      // constructor are repeated as needed: the safety factor here, and the materials after the
      // design but before the books are written.
      OneCap k(2200, 2200, 1000, 600, {{600, 600}, {-600, 600}, {-600, -600}, {600, -600}}, 400, false);
      k.s.M().m_pCalPara->Safety = 1.0f;
      k.s.M().m_pCalPara->dCtrlLambda = ctrl;
      k.SetLoad(0, 0, 0, 8000);
      k.Combine({{1, {1.0, 0.0}}});
      DesignAllDais(RunContextOf(k.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
      const CDaisResult& q = *k.cap->GetCombResult(0);
      AddProjectMaterials(k.s.M());
      const Places p = CapPlaces(k.s.M(), *k.cap, "cap-gb-near");
      const std::string kin =
          "2200 × 2200 × 1000, h0 940, C30, column 600, square piles 400 at (±600, ±600), 8000 kN, "
          "dCtrlLambda " +
          Num(ctrl);
      // λ is the clamped 0.25 while the perimeter keeps the true a0 of 100, so β0 = 0.84/0.45 =
      // 1.8667 and R0 is about 6909 kN, or 0.864 of the load. With a0 raised to 235 in the
      // perimeter the result would be higher by 835/700, far outside the tolerance.
      const double b0 = 0.84 / (0.25 + 0.2), R0 = 4 * b0 * (600 + 100) * bhp * ft * h0 / 1e3;
      if (ctrl > 0) {
        c.rows.push_back({"K7", "gb", "column punching, piles within dCtrlLambda·h0 of the column", kin,
                          "clear distance 100 < 0.25·940: the four piles count inside the cone, Fl = 8000 − 8000 = 0, "
                          "the ratio 50 (the clause alone: " +
                              Num(R0 / 8000) + ", row K8)",
                          50.0, q.RS_ColPunch, 1e-6});
        c.rows.back() = CapGbPlaced(c.rows.back(), p, "col-db");
        // The first turn adds one row, about the cone. Corner punching and shear are checked in
        // the second turn, with the control at 0.
        continue;
      }
      c.rows.push_back(
          {"K8", "gb", "column punching, a0 below 0.25·h0", kin,
           "λ 0.1064 → 0.25, β0 1.8667, a0 100: R = 4·β0·(600 + 100)·βhp·ft·h0 = " + Num(R0) + "; Fl = 8000", R0 / 8000,
           q.RS_ColPunch, 1e-3});
      c.rows.back() = CapGbPlaced(c.rows.back(), p, "col");
      const double b1 = 0.56 / (0.25 + 0.2), R1 = 2 * b1 * (700 + 100.0 / 2) * bhp * ft * h0 / 1e3;
      c.rows.push_back({"K8", "gb", "corner pile punching, a1 below 0.25·h0", kin,
                        "λ → 0.25, β1 1.2444, a1 100: R = 2·β1·(700 + 50)·βhp·ft·h0 = " + Num(R1) + "; Nl = 2000",
                        R1 / 2000, q.RS_PilePunch, 1e-3});
      c.rows.back() = CapGbPlaced(c.rows.back(), p, "pile");
      // At the limit α = 1.75/1.25 = 1.4, and the width is this cap's 2200. R is about 3976 kN
      // against 4000, a ratio of 0.994.
      const double R2 = std::pow(800 / h0, 0.25) * 1.75 / 1.25 * ft * 2200 * h0 / 1e3;
      c.rows.push_back({"K8", "gb", "shear, λ below 0.25", kin,
                        "λ → 0.25, α 1.4, βhs 0.9605, b0 2200: R = " + Num(R2) + "; V = 4000", R2 / 4000, q.RS_Shear,
                        1e-3});
      c.rows.back() = CapGbPlaced(c.rows.back(), p, "shear");
    }
  }
  {
    // Two round piles of 400 (width 320) at x = ±1000 under a 3000 × 1000 × 1000 cap, 1000 kN: 500 a pile.
    // The cap as an ordinary beam under a concentrated load (GB 50010-2010 6.3.4): shear span 1000 − 160 − 300
    // = 540, λ = 540/940 = 0.574 held to 1.5, Vc = 1.75/(λ + 1)·ft·b·h0; the minimum stirrups 0.24·ft/fyv·b·s
    // (9.2.9) over s = 200, HPB235 (fyv 210): Vs = fyv·Asv/s·h0.
    OneCap k(3000, 1000, 1000, 600, {{1000, 0}, {-1000, 0}}, 400, true);
    k.s.M().m_pCalPara->Safety = 1.0f;
    k.s.M().m_pCalPara->iTwoPileDaisMethod = 2;
    k.s.M().m_pCalPara->nGJLevel[CCalPara::kDAIS] = 1;
    k.SetLoad(0, 0, 0, 1000);
    k.Combine({{1, {1.0, 0.0}}});
    DesignAllDais(RunContextOf(k.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    const CDaisResult& q = *k.cap->GetCombResult(0);
    AddProjectMaterials(k.s.M());
    const Places p = CapPlaces(k.s.M(), *k.cap, "cap-two-pile");
    // The 200 here and the 200 in the next line cancel, and so does the 210: minimum stirrups
    // contribute 0.24·ft·b·h0 = 322.6 kN whatever the spacing and strength. With 940.9 kN from the
    // concrete, R = 1263.5 kN and the ratio is 2.527. The row thus checks the limit on λ and the
    // minimum stirrup rule, not the strength of the stirrup steel.
    const double asv = 0.24 * 1.43 / 210 * 200 * 1000;
    const double R = (1.75 / 2.5 * 1.43 * 1000 * 940 + 210 * asv / 200 * 940) / 1e3;
    c.rows.push_back({"K9", "gb", "two-pile cap as an ordinary beam, shear",
                      "3000 × 1000 × 1000, h0 940, C30, round piles 400 at x = ±1000, 1000 kN, stirrups HPB235 at 200",
                      "λ 0.574 → 1.5: 0.7·1.43·1000·940 + 210·(0.24·1.43/210·1000)·940 = " + Num(R) + "; V = 500",
                      R / 500, q.RS_Shear, 2e-3});
    // The books' shear table of the two-pile cap (the database keeps its stirrups, not the ratio).
    c.rows.back() = Placed(c.rows.back(), {{"book zh", Cell(p.bookZh, "", "θn λ R/S", "No.1", "R/S")},
                                           {"book en", Cell(p.bookEn, "", "θn λ R/S", "No.1", "R/S")},
                                           {"result record", {q.RS_Shear, -1}}});
  }
  c.source = kPlacesSource;
  return c;
}

// A three-pile cap's corner pile in its Chinese and English book: the base piles' table (its first, ZH-1) or the
// apex pile's (ZH-3), the column `col` ("R/S", or "Pcr" the perimeter), and the database's corner pile where
// this one governs, beside the record.
Row TriPlaced(Row r, const Places& p, bool apex, const std::string& col, bool governs) {
  // The base table is headed by a11 and the apex table by a12, which tells them apart in the
  // book's text. The names ZH-1 and ZH-3 hold because the callers pass the two base piles first
  // and the apex last; another order would read the wrong pile.
  const std::string head = std::string(apex ? "a12 " : "a11 ") + col, pile = apex ? "ZH-3" : "ZH-1";
  std::vector<PrintPlace> spots = {{"book zh", Cell(p.bookZh, "", head, pile, col)}, {"book en", Cell(p.bookEn, "", head, pile, col)}};
  // The database keeps one corner pile ratio for the cap, the smaller. The query reads that ratio
  // whatever `col` is, so rows about a perimeter must pass false.
  if (governs) spots.push_back({"database tblDais_Punch", DatabaseCell(p.db, "SELECT Pile_RS FROM tblDais_Punch WHERE ID = 0")});
  spots.push_back({"result record", {r.program, -1}});
  return Placed(r, spots);
}

Check CapThreePilePunching() {
  Check c{"Three-pile cap: corner pile punching (ratio resistance / action)",
          "JGJ 94-2008 5.9.8-2, 5.9.8-3",
          "base corner: Nl ≤ β11(2c1 + a11)βhp·tan(θ1/2)·ft·h0; apex: Nl ≤ β12(2c2 + a12)βhp·tan(θ2/2)·ft·h0, "
          "β1i = 0.56/(λ1i + 0.2), λ = a/h0 in 0.25…1.0",
          {}};
  // Isosceles: legs 2000, base 1600, round D400 piles (square 320), the outline 400 mm outside the pile centres
  // with its corners cut 200 mm along both sides; h 1000, h0 940, C30 ft 1.43, column 600.
  const double H = std::sqrt(2000.0 * 2000.0 - 800.0 * 800.0), ir = 0.5 * 1600 * H / 2800, f = (ir + 400) / ir;
  const double h0 = 940, ft = 1.43, bhp = BetaHp(1000);
  const double half2 = std::asin(800.0 / 2000.0), theta1 = (kPiValue - 2 * half2) / 2;  // apex angle θ2 = 2·asin 0.4
  const struct {
    const char* name;
    const char* variant;
    double e;
  } rows[] = {{"K5", "isosceles, centric", 0}, {"K6", "isosceles, piles 200 mm north of the column", 200}};
  for (const auto& k : rows) {
    Cap t(0, {{-800, -H / 3 + k.e}, {800, -H / 3 + k.e}, {0, 2 * H / 3 + k.e}}, 400, true);
    // The outline is drawn in the cap's own axes, so unlike the piles above it carries no `k.e`.
    // The offset reaches it through m_dEy; adding it here too would shift the outline twice.
    const gePoint2d I(0, -H / 3 + ir);
    auto outer = [&](double x, double y) { return gePoint2d(I.x + (x - I.x) * f, I.y + (y - I.y) * f); };
    gePoint2d v[3] = {outer(-800, -H / 3), outer(800, -H / 3), outer(0, 2 * H / 3)};
    // Each corner cut 200 mm along both sides (counter-clockwise).
    std::vector<gePoint2d> poly;
    // Each corner is replaced by two points, first 200 towards the previous corner and then 200
    // towards the next. That order keeps the six vertices running counter-clockwise.
    for (int i = 0; i < 3; ++i) {
      const gePoint2d& a = v[(i + 2) % 3];
      const gePoint2d& p = v[i];
      const gePoint2d& b = v[(i + 1) % 3];
      const double la = std::hypot(a.x - p.x, a.y - p.y), lb = std::hypot(b.x - p.x, b.y - p.y);
      poly.emplace_back(p.x + (a.x - p.x) * 200 / la, p.y + (a.y - p.y) * 200 / la);
      poly.emplace_back(p.x + (b.x - p.x) * 200 / lb, p.y + (b.y - p.y) * 200 / lb);
    }
    // Replaces the square outline the scene was built with. The position is recalculated after the
    // new outline and the offset are both in place, and the load is applied last, since Run
    // designs immediately.
    t.def->m_aStep[0] = gePolygon2d(poly);
    t.cap->m_dEy = k.e;
    t.cap->CalcuDaisPos(t.s.M());
    const CDaisResult& r = t.Run(0, 0, 3000);
    (void)r;
    const Places p = t.Write("cap-three");
    // The gb punching values live in this section record, with one list for the apex and one for
    // the base corners. The ec and aci runs use m_pSectEU and m_pSectUS instead.
    const CDaisSect& s = *t.cap->m_pSect;
    // Reactions as row N3: 1000 each centric; with the offset 1000 ± 600·y/2.24.
    const double sy2 = 2 * std::pow(H / 3e3, 2) + std::pow(2 * H / 3e3, 2), m = 3 * k.e;  // kN·m
    const double nBase = 1000 + m * H / 3e3 / sy2, nApex = 1000 - m * 2 * H / 3e3 / sy2;
    // Apex (5.9.8-3): the spans measured along the axis of symmetry, then × cos(θ2/2); the uncut apex lies
    // 400/sin(θ2/2) = 1000 beyond the apex pile's centre, its inner edge (square 320) 160 below it.
    const double cosh2 = std::cos(half2);
    const double c2 = (400 / std::sin(half2) + 160) * cosh2;
    // The span is held to h0 before it is projected. Centric it is 1222.02 − 460 = 762.02, times
    // 0.9165 = 698.4. With the offset it would be 962.02, is cut to 940 and becomes 861.5, so K6
    // exercises this limit and K5 does not.
    const double a12 = std::min(2 * H / 3 + k.e - 160 - 300, h0) * cosh2;
    const double l12 = std::clamp(a12 / h0, 0.25, 1.0), b12 = 0.56 / (l12 + 0.2);
    const double rApex = b12 * (2 * c2 + a12) * bhp * std::tan(half2) * ft * h0 / 1e3;
    // Base corner (5.9.8-2), along x: the uncut corner at x = −800·f, the pile's inner edge at −640, the
    // column face at −300.
    const double c1b = 800 * f - 640, a11 = 640 - 300;
    const double l11 = std::clamp(a11 / h0, 0.25, 1.0), b11 = 0.56 / (l11 + 0.2);
    const double rBase = b11 * (2 * c1b + a11) * bhp * std::tan(theta1 / 2) * ft * h0 / 1e3;
    const std::string in = std::string(
                               "3000 kN; legs 2000, base 1600, D400 piles (square 320), outline 400 outside the "
                               "pile centres, corners cut 200; h0 940, C30") +
                           (k.e > 0 ? "; piles and cap 200 mm north of the column" : "");
    if (!s.m_SecTriTop.IsEmpty())
      c.rows.push_back({k.name, "gb", std::string(k.variant) + ", apex pile", in,
                        "c2 = " + Num(c2) + ", a12 = " + Num(a12) + ", β12 = " + Num(b12) +
                            ", tan(θ2/2) = 0.4364: R = " + Num(rApex) + "; Nl = " + Num(nApex),
                        rApex / nApex, s.m_SecTriTop[0].RS, 3e-3});
    // An empty base list counts as an enormous ratio, which leaves the apex governing. Otherwise
    // the smaller of the two decides which row is also compared with the database.
    const double baseRs = s.m_SecTriBottom.IsEmpty() ? 1e30 : double(s.m_SecTriBottom[0].RS);
    // The guard is repeated because back() is the apex row just when that row was pushed; without
    // it the helper would rewrite whatever row came before.
    if (!s.m_SecTriTop.IsEmpty())
      c.rows.back() = TriPlaced(c.rows.back(), p, true, "R/S", s.m_SecTriTop[0].RS <= baseRs);
    if (!s.m_SecTriBottom.IsEmpty()) {
      double rs = 1e30;
      // The two base corners mirror each other and should agree; taking the smaller lets a slip at
      // either of them show in the row.
      for (const CDaisSect::SecTri& b : s.m_SecTriBottom) rs = std::min(rs, double(b.RS));
      c.rows.push_back({k.name, "gb", std::string(k.variant) + ", base pile", in,
                        "c1 = " + Num(c1b) + ", a11 = 340, β11 = " + Num(b11) + ", tan(θ1/2) = " +
                            Num(std::tan(theta1 / 2)) + ": R = " + Num(rBase) + "; Nl = " + Num(nBase),
                        rBase / nBase, rs, 3e-3});
      c.rows.back() = TriPlaced(c.rows.back(), p, false, "R/S", s.m_SecTriTop.IsEmpty() || rs <= s.m_SecTriTop[0].RS);
    }
  }
  c.source = kPlacesSource;
  return c;
}

// The three-pile cap of CapThreePilePunching under EC2, centric 3000 kN: the control perimeter of its corner
// piles (round D400, each centre 400 from both edges of its corner). EN 1992-1-1 6.4.2(4), Figure 6.15(c)
// runs the perimeter round the pile at a from its face and then straight to each free edge, perpendicular to
// it: at a corner of angle θ the arc (r + a)·θ between two straight parts of the centre's distance to the edge,
// 400 each. a is the pile's face to the column's face: 300 at the base piles (along x), 661.74 at the apex.
Check Ec2ThreePileCorners() {
  Check c{"Three-pile cap: corner pile control perimeter under EC2 and ACI (mm; ratio resistance / action)",
          "EN 1992-1-1 6.4.2(4), Figure 6.15, 6.4.4(1), 6.4.4(2), 6.2.2(6); ACI 318M-14 22.6.4.1, 22.6.5.2",
          "u1 = the arc (r + a)·θ round the pile at a from its face plus the straight parts from its ends to the two free "
          "edges, perpendicular to them (each the pile centre's distance e to the edge): u1 = 2·e + (r + a)·θ; aci: the "
          "section at d/2 from the pile's face so, bo = 2·e + (r + d/2)·θ, φVc = 0.75·min(0.33, 0.17·(1 + 2/β), "
          "0.083·(2 + αs·d/bo))·√fc'·bo·d, αs 20; a pile face within d/2 of the column's: not checked (no section); ec "
          "ratio: vRd,c·u1·d/VEd with vRd,c = max(CRd,c·k·(100ρl·fck)^(1/3), vmin)·2d/a",
          {}};
  const double H = std::sqrt(2000.0 * 2000.0 - 800.0 * 800.0), ir = 0.5 * 1600 * H / 2800, f = (ir + 400) / ir;
  const double half2 = std::asin(800.0 / 2000.0), theta1 = (kPiValue - 2 * half2) / 2, theta2 = 2 * half2;
  Cap t(1, {{-800, -H / 3}, {800, -H / 3}, {0, 2 * H / 3}}, 400, true);
  const gePoint2d I(0, -H / 3 + ir);
  auto outer = [&](double x, double y) { return gePoint2d(I.x + (x - I.x) * f, I.y + (y - I.y) * f); };
  gePoint2d v[3] = {outer(-800, -H / 3), outer(800, -H / 3), outer(0, 2 * H / 3)};
  std::vector<gePoint2d> poly;
  for (int i = 0; i < 3; ++i) {
    const gePoint2d& a = v[(i + 2) % 3];
    const gePoint2d& p = v[i];
    const gePoint2d& b = v[(i + 1) % 3];
    const double la = std::hypot(a.x - p.x, a.y - p.y), lb = std::hypot(b.x - p.x, b.y - p.y);
    poly.emplace_back(p.x + (a.x - p.x) * 200 / la, p.y + (a.y - p.y) * 200 / la);
    poly.emplace_back(p.x + (b.x - p.x) * 200 / lb, p.y + (b.y - p.y) * 200 / lb);
  }
  t.def->m_aStep[0] = gePolygon2d(poly);
  t.cap->CalcuDaisPos(t.s.M());
  t.Run(0, 0, 3000);
  const Places p = t.Write("cap-three-ec");
  // The cast yields null when the record is not of the ec type or there is none. Every use below
  // tests for it, and for an empty list, before a row is added.
  const auto* eu = dynamic_cast<const CDaisSectEU*>(t.cap->m_pSectEU);
  const std::string in = "3000 kN centric; legs 2000, base 1600, round D400 piles, outline 400 outside the pile centres, "
                         "corners cut 200; d 940, C30";
  // Base piles: θ1 = 66.42°, a = 600 − 300 = 300 along the base; the apex pile: θ2 = 47.16°, a as the JGJ rows
  // take it, the span along the axis 2H/3 − 200 − 300 = 722.02 × cos(θ2/2) = 661.74.
  const double aBase = 300, uBase = 2 * 400 + (200 + aBase) * theta1;
  const double aApex = (2 * H / 3 - 200 - 300) * std::cos(half2), uApex = 800 + (200 + aApex) * theta2;
  if (eu != nullptr && !eu->m_SecTriBottom.IsEmpty())
    c.rows.push_back({"TP1", "ec", "corner pile of three, base pile, u1", in,
                      "e = 400 to both edges, θ1 = " + Num(theta1) + " rad, r + a = 500: 2·400 + 500·θ1", uBase,
                      eu->m_SecTriBottom[0].Pcr, 1e-4});
  // Reads the perimeter column and passes false for the database, which keeps a ratio and no
  // perimeter. As above, the condition repeats the one that guarded the push.
  if (eu != nullptr && !eu->m_SecTriBottom.IsEmpty()) c.rows.back() = TriPlaced(c.rows.back(), p, false, "Pcr", false);
  if (eu != nullptr && !eu->m_SecTriTop.IsEmpty())
    c.rows.push_back({"TP2", "ec", "corner pile of three, apex pile, u1", in,
                      "a = (1222.02 − 200 − 300)·cos(θ2/2) = " + Num(aApex) + ", e = 400 to both edges, θ2 = " + Num(theta2) +
                          " rad: 2·400 + (200 + a)·θ2",
                      uApex, eu->m_SecTriTop[0].Pcr, 1e-4});
  if (eu != nullptr && !eu->m_SecTriTop.IsEmpty()) c.rows.back() = TriPlaced(c.rows.back(), p, true, "Pcr", false);
  // 6.4.4(1), (2): vRd,c = max(CRd,c·k·(100·ρl·fck)^(1/3), vmin)·2d/a, a not below 0.5d (6.2.2(6)),
  // CRd,c 0.18/1.5, k = 1 + √(200/d), vmin = 0.035·k^1.5·√fck; ρl = √(ρx·ρy) of the cap's adopted steel (its bending rows); VEd the pile's 1000 kN.
  double rx = 0, ry = 0;
  if (eu != nullptr && t.cap->GetMaxRebarRatio(rx, ry) != 0) {
    // The steel ratios are the program's own adopted ones, each capped at 0.02 before the
    // geometric mean. The ratio rows therefore check the punching formula for that steel; they
    // would not show an error in the steel itself.
    const double d = 940, k = 1 + std::sqrt(200 / d), rho = std::sqrt(std::min(rx, 0.02) * std::min(ry, 0.02));
    const double vc = 0.12 * k * std::cbrt(100 * rho * 30), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const std::string gov = "k = " + Num(k) + ", ρl = " + Num(100 * rho) + " %: CRd,c·k·(100ρl·fck)^(1/3) = " + Num(vc) +
                            ", vmin = " + Num(vmin) + "; ";
    const struct {
      const char* name;
      const char* variant;
      double a, u;
      const CArray<CDaisSectEU::SecTri, const CDaisSectEU::SecTri&>& list;
    } kinds[] = {{"TP4", "corner pile of three, base pile, ratio", aBase, uBase, eu->m_SecTriBottom},
                 {"TP5", "corner pile of three, apex pile, ratio", aApex, uApex, eu->m_SecTriTop}};
    for (const auto& q : kinds) {
      if (q.list.IsEmpty()) continue;
      // At the base piles a = 300 is raised to 470, so the enhancement is 2·940/470 = 4. At the
      // apex a = 661.74 stands and the factor is 2.84. The perimeter keeps the true a in both
      // cases.
      const double av = std::max(q.a, 0.5 * d), v = std::max(vc, vmin) * 2 * d / av, R = v * q.u * d / 1e3;
      c.rows.push_back({q.name, "ec", q.variant, in + "; the pile's reaction 1000 kN",
                        gov + "a = " + Num(q.a) + (q.a < 0.5 * d ? " < 0.5d, taken as 0.5d (6.2.2(6))" : "") +
                            ", 2d/a = " + Num(2 * d / av) + ": vRd,c = " + Num(v) + ", VRd = vRd,c·u1·d = " + Num(R) +
                            " kN; /1000",
                        R / 1000, q.list[0].RS, 1e-3});
      // The entry is recognised by the address of its list, which works because the struct holds
      // references to the section's lists and not copies.
      const bool apex = &q.list == &eu->m_SecTriTop;
      const auto& other = apex ? eu->m_SecTriBottom : eu->m_SecTriTop;
      c.rows.back() = TriPlaced(c.rows.back(), p, apex, "R/S", other.IsEmpty() || q.list[0].RS <= other[0].RS);
    }
  }
  {
    // ACI 318M-14 22.6.4.1, 22.6.5.2: the apex pile's section at d/2 = 470 from its face (a 661.74 > d/2), round
    // it and straight to the two edges: bo = 2·400 + (200 + 470)·θ2; αs 20 (a corner), β 1, φ 0.75.
    Cap u(2, {{-800, -H / 3}, {800, -H / 3}, {0, 2 * H / 3}}, 400, true);
    u.def->m_aStep[0] = gePolygon2d(poly);
    u.cap->CalcuDaisPos(u.s.M());
    u.Run(0, 0, 3000);
    const Places pu = u.Write("cap-three-aci");
    const auto* us = dynamic_cast<const CDaisSectUS*>(u.cap->m_pSectUS);
    const double bo = 800 + 670 * theta2, d = 940;
    // The smallest coefficient is wanted: 0.33, 0.17·3 = 0.51 and 0.083·(2 + 20·940/1351.4) =
    // 1.32, so 0.33 governs. With bo = 800 + 670·0.8230 = 1351.4 the resistance is about 1722 kN,
    // a ratio of 1.72 to the 1000 kN reaction.
    const double vc = std::min({0.33, 0.17 * 3, 0.083 * (2 + 20 * d / bo)}) * std::sqrt(30.0), R = 0.75 * vc * bo * d / 1e3;
    const std::string ain = "as TP1 under ACI 318M-14, fc' 30, d 940; the apex pile's reaction 1000 kN";
    // The base piles' faces lie a = 300 < d/2 = 470 from the column's: the section at d/2 from the pile would
    // cross the column's and no clause gives another, so no ratio (formula 0, not checked).
    if (us != nullptr && us->m_SecTriBottom.GetSize() == 2) {
      int checked = 0;
      for (const CDaisSectUS::SecTri& b : us->m_SecTriBottom) checked += b.formula != 0 ? 1 : 0;
      // The compared value is a count, not a force: the number of base corners that received a
      // formula. It must be exactly 0, hence the zero tolerance; a single corner checked would
      // give 1.
      c.rows.push_back({"TP6", "aci", "corner pile of three, base piles within d/2 of the column, checked", ain,
                        "a = 300 < d/2 = 470 at both: none checked, no ratio (formula 0)", 0.0, double(checked), 0.0});
      c.rows.back().from = "result records of the design run (the books print no ratio, \"未验算\" / \"Not checked\", for each)";
    }
    if (us != nullptr && !us->m_SecTriTop.IsEmpty()) {
      c.rows.push_back({"TP3", "aci", "corner pile of three, apex pile, bo", ain, "2·400 + 670·θ2", bo,
                        us->m_SecTriTop[0].Pcr, 1e-4});
      c.rows.back() = TriPlaced(c.rows.back(), pu, true, "Pcr", false);
      c.rows.push_back({"TP3", "aci", "corner pile of three, apex pile, ratio", ain,
                        "0.083·(2 + 20·940/" + Num(bo) + ") > 0.33: φVc = 0.75·0.33·√30·bo·940 = " + Num(R) + " kN; /1000",
                        R / 1000, us->m_SecTriTop[0].RS, 1e-3});
      c.rows.back() = TriPlaced(c.rows.back(), pu, true, "R/S", true);
    }
  }
  c.source = kPlacesSource;
  return c;
}

// An EC2 or ACI cap's bottom bars along x per metre (the bar table "X(No.3)" of the books and the summary, the
// database) or its column punching ratio (the books' table of the column, the database), beside its record.
Row CapIntlPlaced(Row r, const Places& p, bool bars) {
  // `item` picks one entry from a database field that holds a list, and −1 takes the field as a
  // single value. The bars are read as entry 0 of such a list, the punching ratio as a plain
  // number.
  const auto q = [&](const std::string& sql, int item = -1) { return DatabaseCell(p.db, sql, item); };
  std::vector<PrintPlace> spots;
  if (bars)
    spots = {{"book zh", Cell(p.bookZh, "", "配筋方向 As", "X(No.3)", "As")},
             {"book en", Cell(p.bookEn, "", "Direction As", "X(No.3)", "As")},
             {"summary zh", Cell(p.Summary(false), "", "配筋方向 As Rs1(%)", "X向", "As")},
             {"summary en", Cell(p.Summary(true), "", "Direction As Rs1(%)", "X", "As")},
             {"database tblDais_Moment", q("SELECT A_s FROM tblDais_Moment WHERE ID = 0", 0)}};
  else
    spots = {{"book zh", Cell(p.bookZh, "", "Pcr R/S", "Column", "R/S")},
             {"book en", Cell(p.bookEn, "", "Pcr R/S", "Column", "R/S")},
             {"database tblDais_Punch", q("SELECT Column_RS FROM tblDais_Punch WHERE ID = 0")}};
  spots.push_back({"result record", {r.program, -1}});
  return Placed(r, spots);
}

Check CapIntlChecks() {
  Check c{"Pile cap: bending steel and ties under EC2 and ACI",
          "EN 1992-1-1 6.1, 6.5.4, 3.2.7; ACI 318M-14 13.2.7.1, 22.2",
          "ec bending: μ = M/(b·d²·fcd), As = (1 − √(1 − 2μ))·b·d·fcd/fyd; ec ties of a three-pile cap: T = R·L/(3d), "
          "As = T/fyd; aci: As = (d − √(d² − 2M/(φ·0.85·fc'·b)))·0.85·fc'·b/fy, φ 0.9",
          {}};
  const std::string in = "3000 × 3000 × 1000, d 940, fck = fc' 30, four square piles 400 at (±1000, ±1000), 8000 kN";
  {
    Cap t(1, kFourPiles);
    // Overrides the concrete coefficient before the run, so that fcd is 30/1.5 = 20 as in the hand
    // calculation. The beam scenes below work with 0.85 and fcd 17 instead.
    t.s.M().m_pCalPara->EuroConcreteCoef = 1.0;
    const CDaisResult& r = t.Run(0, 0, 8000);
    const double fyd = t.Fyk() / 1.15, fcd = 30 / 1.5, M = 2800, mu = M * 1e6 / (3000 * 940.0 * 940 * fcd);
    const double as = (1 - std::sqrt(1 - 2 * mu)) * 3000 * 940 * fcd / fyd;
    c.rows.push_back({"CT1", "ec", "four piles, bending at the column face", in + ", αcc 1.0, fyk " + Num(t.Fyk()),
                      "M = 2·2000·0.7 = 2800; μ = " + Num(mu) + ", per metre of b0 3000", as / 3.0, r.Asx, 2e-3});
    c.rows.back() = CapIntlPlaced(c.rows.back(), t.Write("cap-intl"), true);
  }
  {
    Cap t(2, kFourPiles);
    const CDaisResult& r = t.Run(0, 0, 8000);
    const double fy = t.Fyk(), k = 0.85 * 30 * 3000;
    // The term in brackets is the depth of the compression block, here 940 − √(940² − 81336) =
    // 44.3 mm. Times 0.85·fc'·b it is the tension force, and over fy the steel.
    const double as = (940 - std::sqrt(940.0 * 940 - 2 * 2800e6 / (0.9 * k))) * k / fy;
    const Places p = t.Write("cap-intl");
    // The books and the steel summary print the whole As' of section No.1 over b0 3 m in their section table.
    const auto perMetre = [](Printed at) { return at.value /= 3.0, at; };
    c.rows.push_back(ReadWherePrinted(
        {"CT2", "aci", "four piles, bending at the column face", in + ", fy " + Num(fy),
         "M = 2800; Whitney block, φ 0.9, b 3000, per metre", as / 3.0, r.Asx, 2e-3},
        {{"book zh", perMetre(Cell(p.bookZh, "", "Type b0 d As'", "No.1", "As'"))},
         {"book en", perMetre(Cell(p.bookEn, "", "Type b0 d As'", "No.1", "As'"))},
         {"steel summary zh", perMetre(Cell(p.Summary(false), "CT-1", "Type b0 As'", "No.1", "As'"))},
         {"steel summary en", perMetre(Cell(p.Summary(true), "CT-1", "Type b0 As'", "No.1", "As'"))}}));
    c.rows.back().from += " (As' of section No.1 over its width b0 3 m)";
    // The minimum the program takes (ACI 318M-14 9.6.1.2 as for a beam, above 7.6.1.1's 0.0020·b·h for fy < 420;
    // the user's ratio 0 here), per metre of d 940.
    const double beam = std::max(0.25 * std::sqrt(30.0) / fy, 1.4 / fy);
    // The slab ratios refer to the gross depth of 1000 and the beam ratio to d = 940, so the
    // former are multiplied by 1000/940 before the two are compared. Both then apply to 940e3 mm²
    // per metre.
    const double shrink = fy < 420 ? 0.0020 * 1000 / 940 : std::max(0.0014 * 1000 / 940, 0.756 * 1000 / (fy * 940));
    const double asMin = std::max(beam, shrink) * 940e3;
    // Compares the section's final steel through GetAsx, where the row before compared the steel
    // required by the moment. The two rows are kept apart so that the minimum cannot hide an error
    // in the bending formula.
    c.rows.push_back(CapIntlPlaced({"CT2", "aci", "four piles, the bars printed (the minimum governs)", in + ", fy " + Num(fy),
                                    "max(" + Num(as / 3.0) + ", max(0.25·√30/fy, 1.4/fy)·1000·940 = " + Num(asMin) + ")",
                                    std::max(as / 3.0, asMin), t.cap->m_pSectUS->GetAsx(), 2e-3},
                                   p, true));
  }
  {
    // Equilateral, piles at 1600 round the column: (0, 923.76), (∓800, −461.88), Σy² = 1.28e6 mm², d 940.
    const double H = std::sqrt(1600.0 * 1600.0 - 800.0 * 800.0), ir = H / 3, f = (ir + 400) / ir;
    const struct {
      const char* name;
      const char* variant;
      double mx;  // load 900 kN at (0, 1000) beside the 3000 kN column load
    } rows[] = {{"CT3", "three piles, centric", 0}, {"CT4", "three piles, 900 kN at (0, 1000)", 900}};
    for (const auto& k : rows) {
      // The apex pile comes first here, so ZH-1 is the apex, the reverse of the isosceles caps.
      // The centroid lies at the origin, which is why the outline can be scaled by f straight from
      // zero with no centre to subtract.
      Cap t(1, {{0, 2 * H / 3}, {-800, -H / 3}, {800, -H / 3}}, 400, true);
      std::vector<gePoint2d> poly;
      const gePoint2d v[3] = {{-800 * f, -H / 3 * f}, {800 * f, -H / 3 * f}, {0, 2 * H / 3 * f}};
      for (int i = 0; i < 3; ++i) {
        const gePoint2d& a = v[(i + 2) % 3];
        const gePoint2d& p = v[i];
        const gePoint2d& b = v[(i + 1) % 3];
        const double la = std::hypot(a.x - p.x, a.y - p.y), lb = std::hypot(b.x - p.x, b.y - p.y);
        poly.emplace_back(p.x + (a.x - p.x) * 200 / la, p.y + (a.y - p.y) * 200 / la);
        poly.emplace_back(p.x + (b.x - p.x) * 200 / lb, p.y + (b.y - p.y) * 200 / lb);
      }
      t.def->m_aStep[0] = gePolygon2d(poly);
      t.cap->CalcuDaisPos(t.s.M());
      // Adds to the load that Run sets, both ending up in case 0, as the total of 3000 + 900 used
      // below shows. It has to stand before Run, which designs at once.
      if (k.mx > 0) t.SetLoad(0, 0, 1000, k.mx);
      const CDaisResult& r = t.Run(0, 0, 3000);
      // For the eccentric case 3900/3 = 1300 plus 900·1000·923.76/1.28e6 = 649.5 gives 1949.5 kN
      // at the apex; the denominator 1600²/2 is Σy² of an equilateral triangle. The tie force is
      // then 1949.5·1600/2820 = 1106 kN, and 567 kN in the centric case.
      const double n = 3000 + k.mx, R = n / 3 + k.mx * 1e3 * 2 * H / 3 / (1600.0 * 1600 / 2);
      const double T = R * 1600 / (3 * 940), fyd = t.Fyk() / 1.15;
      const CDaisSectEU* eu = dynamic_cast<const CDaisSectEU*>(t.cap->m_pSectEU);
      // The record gives steel per metre of the section's width, so it is multiplied back by b0 to
      // compare with the whole tie. Without a section the 1000 leaves the per-metre figure
      // unchanged.
      const double b0 = eu != nullptr && eu->m_SecM.GetSize() > 0 ? eu->m_SecM[0].b0 : 1000.0;
      c.rows.push_back(
          {k.name, "ec", k.variant,
           "equilateral three-pile cap, round D400 piles 1600 apart round the column, d 940, 3000 kN" +
               std::string(k.mx > 0 ? " and 900 kN at (0, 1000)" : "") + ", fyk " + Num(t.Fyk()),
           "R = " + Num(R) + " (the largest reaction); T = R·1600/(3·940) = " + Num(T) + "; As = T/fyd, mm²",
           T * 1e3 / fyd, r.Asx * b0 / 1000, 2e-3});
      // The books print the ties' whole As' in the section table beside As per metre of the final bars.
      const Places p = t.Write("cap-tri-ec");
      c.rows.back() = ReadWherePrinted(c.rows.back(), {{"book zh", Cell(p.bookZh, "", "Type b0 d As'", "No.1", "As'")},
                                                       {"book en", Cell(p.bookEn, "", "Type b0 d As'", "No.1", "As'")},
                                                       {"steel summary zh", Cell(p.Summary(false), "CT-1", "Type b0 As'", "No.1", "As'")},
                                                       {"steel summary en", Cell(p.Summary(true), "CT-1", "Type b0 As'", "No.1", "As'")}});
    }
  }
  {
    // ACI 318M-14 22.6.4.1, 22.6.5.2: bo at d/2 = 4·(600 + 940) = 6160; the piles' centres 230 mm beyond
    // the section (more than dpile/2 = 200): all outside, Vu = 8000 (13.4.2.5). αs·d/bo = 6.10:
    // vc = min(0.33, 0.17·3, 0.083·8.10)·√30 = 0.33·√30.
    Cap t(2, kFourPiles);
    const CDaisResult& r = t.Run(0, 0, 8000);
    // About 7850 kN, so the ratio to the 8000 kN load is 0.981. The full load counts because each
    // pile centre is at 1000 against 770 for the critical section.
    const double phiVc = 0.75 * 0.33 * std::sqrt(30.0) * 6160 * 940 / 1e3;
    c.rows.push_back({"CT5", "aci", "four piles, column punching", in,
                      "bo 6160, φVc = 0.75·0.33·√30·6160·940 = " + Num(phiVc) + "; Vu = 8000", phiVc / 8000,
                      r.RS_ColPunch, 2e-3});
    c.rows.back() = CapIntlPlaced(c.rows.back(), t.Write("cap-intl"), false);
  }
  c.source = kPlacesSource;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Pile check: Nk ≤ R and Nk,max ≤ 1.2 R of each pile against its own capacity.

Check PileCapacityChecks() {
  Check c{"Piles of a cap: the vertical check of each pile against its own capacity",
          "JGJ 94-2008 5.2.1",
          "Nk = F/n ≤ R, Nk,max ≤ 1.2·R; piles of several sizes: each pile's Nk,i/Ri, the group means by R",
          {}};
  // Four piles: two D600 (R 1500) on the east, two D400 (R 800) on the west; 3600 kN at the centre.
  for (int code = 0; code < 3; ++code) {
    Cap t(code, kFourPiles, 400, true);
    // Becomes definition 1, next to the scene's own definition 0 for the 400 piles. The capacities
    // and the assignments to piles 0 and 3 must be in place before Run.
    auto* big = new CPileDef();
    big->B = big->d = 600;
    big->means = 2;
    big->F1 = 1500;
    t.s.M().m_aPileDef.Add(big);
    t.s.M().m_aPileDef[0]->F1 = 800;
    t.s.M().m_aPile[0]->m_nDef = 1;
    t.s.M().m_aPile[3]->m_nDef = 1;
    t.Run(0, 0, 3600);
    // maxR is the capacity of the pile with the worst ratio, not the largest capacity. Each pile
    // carries 900 kN: 900/1500 = 0.6 on the large ones and 900/800 = 1.125 on the small ones, so
    // 800 is expected, and the second row checks that on its own.
    const CDais::PileCapacityCheck k = t.cap->GetPileCapacityCheck(t.s.M(), 0);
    const std::string in =
        "3600 kN at the centre of four piles at (±1000, ±1000): two D600 (R 1500) east, two D400 (R 800) west";
    // Equal stiffness assumed by the rigid cap: 900 kN each.
    const std::string why = "the cap book's pile table and the pile summary list each standard combination's Nk,avg, "
                            "Nk,max and the R of their piles, the database's tblDais_PileCZL their governing rows; this "
                            "run has its basic combination alone";
    c.rows.push_back(Unprinted({"PV1", EditionName(code), "piles of two sizes, largest Nk/R", in, "900/800 on a D400 pile",
                                900.0 / 800, k.max / k.maxR, 1e-3},
                               why));
    c.rows.push_back(Unprinted({"PV1", EditionName(code), "piles of two sizes, R of that pile", in, "R of the D400 piles",
                                800.0, k.maxR, 1e-6},
                               why));
  }
  return c;
}

Check PileUpliftWeight() {
  Check c{"Single pile in tension: the pile's weight Gp",
          "JGJ 94-2008 5.4.5",
          "Nk ≤ Tuk/2 + Gp, Gp = γ·Ap·l above the design water level plus (γ − γw)·Ap·l below it",
          {}};
  struct In {
    const char* name;
    const char* variant;
    double water;
    const char* steps;
    double hand;
  };
  // D600 round, 15 m from −2.0 (tip −17.0), γ 25, γw 9.806: Ap = 0.28274 m².
  const double ap = kPiValue * 0.09;
  const In cases[] = {
      {"UP1", "dry (water below the tip)", -30, "25·0.28274·15", 25 * ap * 15},
      {"UP2", "wholly below water (level −0.1 m)", -0.1, "(25 − 9.806)·0.28274·15", (25 - 9.806) * ap * 15},
      {"UP3", "partly below water (level −8 m: 9 m submerged)", -8, "25·0.28274·15 − 9.806·0.28274·9",
       25 * ap * 15 - 9.806 * ap * 9},
  };
  for (const In& k : cases) {
    // A fresh model for each water level, holding one pile definition and one pile. Levels and
    // pile top are elevations in metres, and the length runs down from the top, so the tip is at
    // −2 − 15 = −17.
    MainModelScope scope;
    CBaseModel& m = scope.M();
    m.m_pCalPara->IF_WATERK = 1;
    m.m_pCalPara->HEADWK = k.water;
    auto* def = new CPileDef;
    def->means = 2;
    def->B = def->d = 600;
    def->weight = 25;
    def->F2 = 500;
    m.m_aPileDef.Add(def);
    auto* pile = new CPile;
    pile->m_nIndex = 0;
    pile->m_nDef = 0;
    pile->m_dLength = 15;
    pile->m_dTopZ = -2;
    m.m_aPile.Add(pile);
    // Asks the pile directly with no design run and no printed output, which is why
    // PileAndCapChecks wraps this check in UnitCheck.
    const double gp = pile->GetUpliftSelfWeight(m, g_pSoilModel);
    c.rows.push_back(
        {k.name, "gb", k.variant, "D600, 15 m from −2.0 m, γ 25 kN/m³, γw 9.806", k.steps, k.hand, gp, 1e-4});
    // True for the level of −0.1 alone, so a single extra row is added: 500 + 64.44 = 564.44 kN.
    // The sum on the program's side is formed here from the definition's F2 and the weight just
    // returned.
    if (k.water > -1)
      c.rows.push_back({k.name, "gb", std::string(k.variant) + ", Rt = F2 + Gp", "as above with F2 = Tuk/2 = 500 kN",
                        "500 + (25 − 9.806)·π·0.3²·15", 500 + k.hand, def->F2 + gp, 1e-4});
  }
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Strip footing: b 2000, h 500 under a 240 wall on a 6 m line, C20 (ft 1.10), HRB335, cover 40 (h0 450);
// dead 150 and live 30 kN/m, 1.3·150 + 1.5·30 = 240 kN/m: pj = 120 kPa.

struct Strip {
  // The builder `b` takes its model from `s`, so `s` has to be declared first: members are built
  // in this order and destroyed in reverse. `t` points to a strip created through the builder and
  // is not released here.
  MainModelScope s;
  StripModel b{s.M()};
  CTiaoji* t = nullptr;
  // With `more` a second basic combination, seismic, of the same factors and a standard one 1.0·(D + L).
  // `my` is the dead line load's out-of-plane moment (kN·m/m).
  explicit Strip(int code, double ec = 0, bool more = false, double my = 0) {
    CBaseModel& m = s.M();
    m.m_nCodeType = code;
    CCalPara& p = *m.m_pCalPara;
    const int k = CCalPara::kTJ;
    p.nBetonLevel[k] = 20;
    p.nSteelLevel[k] = 3;
    p.nBHC[k] = 40;
    p.MINGJ[k] = 0.0015;
    p.Safety = 1.0f;
    p.EuroConcreteCoef = 1.0;
    b.Node(0, 0);
    b.Node(6000, 0);
    const int line = b.Line(0, 1, 240);
    t = b.Strip(line, b.Def(2000, 500, 2));
    t->ec = ec;
    b.Cases({101, 102});
    b.LineLoad(0, line, 0, 1, 150.0).dMy = my;
    b.LineLoad(1, line, 0, 1, 30.0);
    b.Comb({1.3, 1.5});
    if (more) {
      b.Comb({1.3, 1.5});
      b.Comb({1.0, 1.0}, 2);
    }
    b.Results();
    // Nothing in the factors says that combination 1 is seismic, as they equal those of
    // combination 0. Its index is therefore entered in the seismic list by hand, before the design
    // reads the lists; J17 depends on it.
    if (more) g_CombKindLists.BasicSeismicCombs.Add(1);
    DesignAllTiaoji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
    // Must follow the design: it settles the bars, and m_fAsAdopt, which the minimum steel rows
    // and the ec shear ratio read, is the adopted steel.
    AdoptAllTiaojiAs(m, g_CombKindLists);
  }
  double Fyk() { return RebarFyk(s.M(), CCalPara::kTJ); }
  // The strip's books, the summaries and the database of its run.
  Places Write(const std::string& name) {
    AddProjectMaterials(s.M(), 20);
    const RunContext run = RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData});
    return WritePlaces(run, name, [this](const RunContext& r, bool en) { StripBook(r, *t, en); });
  }
};

// A strip's value in its books, the summaries and the database beside its record. Of the wall face `side`
// (section No.1 towards the wall side x+, No.2 the far face): "M" its moment, "As" its steel, "V" its shear
// and "RS" its shear ratio (the database keeps the section of the smaller ratio, `governs`); "Mmax" the larger
// face moment; "adopt" the steel adopted; "pk" and "pkmax" the row of combination `comb` of the bearing table.
Row StripPlaced(Row r, const Places& p, const std::string& what, int side = 0, bool governs = false, int comb = 0) {
  // The helper picks the table by `what`, then the row by a key: the section number for the wall
  // faces, the direction for the bars, the combination number for the bearing table. Any word not
  // tested falls into the last branch and is read as pk,max.
  const auto q = [&](const std::string& sql) { return DatabaseCell(p.db, sql); };
  const PrintPlace record{"result record", {r.program, -1}};
  const std::string no = "No." + std::to_string(side + 1);
  const auto both = [&](const std::string& text, const std::string& head, const std::string& key, const std::string& col) {
    return Cell(text, "", head, key, col);
  };
  std::vector<PrintPlace> spots;
  if (what == "M" || what == "As") {
    const std::string col = what == "M" ? "+M" : "As";
    spots = {{"book zh", both(p.bookZh, "Direct +M", no, col)}, {"book en", both(p.bookEn, "Direct +M", no, col)},
             {"summary zh", both(p.Summary(false), "Direct +M", no, col)},
             {"summary en", both(p.Summary(true), "Direct +M", no, col)}};
  } else if (what == "Mmax") {
    spots = {{"book zh", both(p.bookZh, "组合号 M", "", "M")}, {"book en", both(p.bookEn, "Comb M", "", "M")},
             {"summary zh", both(p.Summary(false), "组合号 M", "", "M")},
             {"summary en", both(p.Summary(true), "Comb M", "", "M")}};
  } else if (what == "V" || what == "RS") {
    // The shear column is headed Vs, VEd or Vu according to the edition, and the same word helps
    // to find the table even when the ratio is the value wanted.
    const std::string v = r.edition == "gb" ? "Vs" : r.edition == "ec" ? "VEd" : "Vu", col = what == "V" ? v : "R/S";
    spots = {{"book zh", both(p.bookZh, "Direct R/S " + v, no, col)},
             {"book en", both(p.bookEn, "Direct R/S " + v, no, col)}};
    if (governs)
      spots.push_back({"database tblTiaoji_Shear", q(std::string("SELECT ") + (what == "V" ? "Vs" : "RS") +
                                                      " FROM tblTiaoji_Shear WHERE ID = 0")});
  } else if (what == "adopt") {
    spots = {{"book zh", both(p.bookZh, "配筋方向 As Area", "x", "As")},
             {"book en", both(p.bookEn, "Direction As Area", "x", "As")},
             {"database tblTiaoji_Moment", q("SELECT A_s FROM tblTiaoji_Moment WHERE ID = 0")}};
  } else {
    // Combinations count from 0 in the model and from 1 in the books, so `comb` 2 is looked up as
    // "(3)".
    const std::string col = what == "pk" ? "Pk,avg" : "Pk,max", key = "(" + std::to_string(comb + 1) + ")";
    spots = {{"book zh", both(p.bookZh, "Pk,avg Pk,max", key, col)}, {"book en", both(p.bookEn, "Pk,avg Pk,max", key, col)},
             {"summary zh", both(p.Summary(false), "Pk,avg Pk,max", key, col)},
             {"summary en", both(p.Summary(true), "Pk,avg Pk,max", key, col)},
             {"database tblTiaoji_CZL", q(std::string("SELECT ") + (what == "pk" ? "pkavg" : "pkmax") +
                                           " FROM tblTiaoji_CZL WHERE ID = 0")}};
  }
  spots.push_back(record);
  return Placed(r, spots);
}


Check StripPressure() {
  Check c{"Strip footing: base pressure of the basic combination",
          "GB 50007-2011 8.2.14, 5.2.2",
          "pj = N/b; set off its wall by e ≤ b/6: pj,max = N/b + 6·N·e/b²; beyond: pj,max = 2N/(3a), a = b/2 − e, "
          "pj,min = 0",
          {}};
  const std::string kBasic = "the strip book's and the bearing summary's bearing tables and the database's tblTiaoji_CZL hold "
                             "the standard combinations' pk, none in this run of one basic combination; the book's "
                             "bending and shear tables and the steel and force summaries print M, As and Vs, not pj";
  for (int code = 0; code < 3; ++code) {
    Strip t(code);
    const CTiaojiResult& r = *t.t->GetResult(0, 1);
    c.rows.push_back(
        Unprinted({"J1", EditionName(code), "centric", "b 2000, 240 kN/m", "240/2", 120.0, r.m_fPkAvg, 1e-4}, kBasic));
  }
  for (double e : {150.0, 300.0}) {
    // At the base's edge, 1 m from the centre: 120 + 6·240·0.15/4 = 174.00, 120 + 6·240·0.30/4 = 228.00.
    const double pmax = 120 + 6 * 240 * e / 1e3 / 4;
    for (int code = 0; code < 3; ++code) {
      Strip t(code, e);
      const CTiaojiResult& r = *t.t->GetResult(0, 1);
      c.rows.push_back({e < 200 ? "J2" : "J3", EditionName(code),
                        "set " + std::to_string(static_cast<int>(e)) + " mm off its wall",
                        "b 2000, 240 kN/m, My = 240·" + Num(e / 1e3), "120 + 6·240·e/2²", pmax, r.m_fPkMax, 1e-3});
      c.rows.back() = Unprinted(c.rows.back(), kBasic);
    }
  }
  for (int code = 0; code < 3; ++code) {
    // e 0.5 m > b/6 = 0.333 m: a = 1.0 − 0.5 = 0.5 m, pj,max = 2·240/(3·0.5) = 320.00 kPa, the far edge lifts.
    Strip t(code, 500);
    const CTiaojiResult& r = *t.t->GetResult(0, 1);
    const std::string in = "b 2000, 240 kN/m, My = 240·0.5000";
    c.rows.push_back({"J18", EditionName(code), "set 500 mm off its wall (beyond b/6), largest", in,
                      "2·240/(3·(1.0 − 0.5))", 320.0, r.m_fPkMax, 1e-3});
    c.rows.back() = Unprinted(c.rows.back(), kBasic);
    c.rows.push_back(Unprinted({"J18", EditionName(code), "set 500 mm off its wall (beyond b/6), lifted edge", in, "0",
                                0.0, r.m_fPkMin, 1e-3},
                               kBasic));
  }
  {
    Strip t(0, 0, true);
    // Index 2 is the standard combination that `more` adds after the two basic ones, and the 2
    // passed to StripPlaced below names the same one.
    const CTiaojiResult& r = *t.t->GetResult(2, 1);
    c.rows.push_back(StripPlaced({"J16", "gb", "standard combination (bearing)",
                                  "b 2000, 1.0·(150 + 30) kN/m, no self weight or cover set", "pk = 180/2", 90.0,
                                  r.m_fPkAvg, 1e-4},
                                 t.Write("strip-j16"), "pk", 0, false, 2));
  }
  for (int code = 0; code < 3; ++code) {
    // The bearing check's standard combination with the strip set 300 mm off its wall: e 0.3 m < b/6,
    // pk,max = 90 + 6·180·0.3/2² = 171.00 kPa.
    Strip t(code, 300, true);
    const CTiaojiResult& r = *t.t->GetResult(2, 1);
    const std::string in = "b 2000, 1.0·(150 + 30) kN/m, My = 180·0.3000, no self weight or cover set";
    const Places p = t.Write("strip-j19");
    c.rows.push_back(StripPlaced({"J19", EditionName(code), "standard combination, set 300 mm off its wall, pk", in,
                                  "180/2", 90.0, r.m_fPkAvg, 1e-4},
                                 p, "pk", 0, false, 2));
    c.rows.push_back(StripPlaced({"J19", EditionName(code), "standard combination, set 300 mm off its wall, pk,max", in,
                                  "90 + 6·180·0.3/2²", 171.0, r.m_fPkMax, 1e-3},
                                 p, "pkmax", 0, false, 2));
  }
  c.source = kPlacesSource;
  return c;
}

Check StripBendingShear() {
  Check c{
      "Strip footing: bending and shear at the wall faces",
      "GB 50007-2011 8.2.14, 8.2.12, 8.2.9; EN 1992-1-1 6.1, 6.2.2; ACI 318M-14 22.2, 22.5.5.1",
      "M = ∫ p·(s − s_face) ds beyond the face, V = ∫ p ds beyond the face (gb), beyond d from it (ec, aci); gb: "
      "As = M/(0.9·fy·h0), R = 0.7·βhs·ft·h0; ec: As from the rectangular block, VRd,c = max(CRd,c·k·(100ρl·fck)^⅓, "
      "vmin)·d; aci: Whitney block, φVc = 0.75·0.17·√fc'·d",
      {}};
  // p(s) = 120 + 360·e·s (s from the centre towards the wall side "x+", e in m); faces at s = e ± 0.12.
  const auto moment = [](double e, double face, int side) {
    // ∫ from the face out to the edge (side 0: s from face to 1; side 1: s from −1 to face).
    const double k = 360 * e;
    if (side == 0) {
      const double a = 1 - face;
      const double pf = 120 + k * face;
      return pf * a * a / 2 + k * a * a * a / 3;
    }
    const double a = face + 1;
    const double pf = 120 + k * face;
    return pf * a * a / 2 - k * a * a * a / 3;
  };
  // The same split for the force. `from` is the section's position, not the face, so the caller
  // moves it outwards by d for ec and aci. Centric this gives 120·0.88 = 105.6 kN/m at the face
  // and 120·0.43 = 51.6 kN/m at d.
  const auto shear = [](double e, double from, int side) {
    const double k = 360 * e;
    if (side == 0) {
      const double a = 1 - from;
      return (120 + k * from) * a + k * a * a / 2;
    }
    const double a = from + 1;
    return (120 + k * from) * a - k * a * a / 2;
  };
  for (int code = 0; code < 3; ++code) {
    for (double eMm : {0.0, 150.0, 300.0}) {
      Strip t(code, eMm);
      const CTiaojiSect& s = *t.t->m_pSect;
      const Places p = t.Write("strip");
      // The database keeps the section with the smaller shear ratio, and this finds which one that
      // is. Equal ratios, as in the centric strip, count as section 0.
      const int gov = s.m_secV[1].m_fRatio < s.m_secV[0].m_fRatio ? 1 : 0;
      const double e = eMm / 1e3;
      const std::string ed = EditionName(code);
      const std::string variant =
          eMm == 0 ? "centric" : "set " + std::to_string(static_cast<int>(eMm)) + " mm off its wall";
      const std::string in = "b 2000, h 500, wall 240, 240 kN/m, C20, d 450" +
                             std::string(eMm > 0 ? ", e " + std::to_string(static_cast<int>(eMm)) : "");
      for (int side = 0; side < 2; ++side) {
        // The centric strip is symmetric, so its far face would repeat the first one.
        if (eMm == 0 && side == 1) continue;
        const double face = side == 0 ? e + 0.12 : e - 0.12;
        const double M = moment(e, face, side);
        const std::string sideName = side == 0 ? " (face towards the wall side)" : " (far face)";
        // Numbers the nine cases in sequence, three offsets to an edition: J4 to J6 for gb, J7 to
        // J9 for ec, J10 to J12 for aci. For example aci at 300 mm gives 4 + 6 + 2 = 12.
        const std::string name = "J" + std::to_string(4 + code * 3 + static_cast<int>(eMm / 150));
        c.rows.push_back({name, ed, variant + ", moment" + sideName, in,
                          "face at s = " + Num(face) + " m, projection " + Num(side == 0 ? 1 - face : 1 + face), M,
                          s.m_secM[side].m_fM, 2e-3});
        c.rows.back() = StripPlaced(c.rows.back(), p, "M", side);
        const double dShift = code == 0 ? 0.0 : 0.45;
        const double V = shear(e, side == 0 ? face + dShift : face - dShift, side);
        c.rows.push_back({name, ed, variant + ", shear" + sideName, in,
                          code == 0 ? "V beyond the face" : "V beyond d = 0.45 m from the face", V, s.m_secV[side].m_fV,
                          2e-3});
        c.rows.back() = StripPlaced(c.rows.back(), p, "V", side, side == gov);
        // Steel and shear ratio rows are added for the centric strip in each edition, and for the
        // 300 mm offset under gb alone. The other cases check moment and shear force.
        if (eMm == 0 || (code == 0 && eMm == 300)) {
          double as = 0;
          if (code == 0) {
            as = M * 1e6 / (0.9 * 300 * 450);
          } else if (code == 1) {
            const double fcd = 20 / 1.5, fyd = t.Fyk() / 1.15, mu = M * 1e6 / (1000 * 450.0 * 450 * fcd);
            as = (1 - std::sqrt(1 - 2 * mu)) * 1000 * 450 * fcd / fyd;
          } else {
            const double k = 0.85 * 20 * 1000;
            as = (450 - std::sqrt(450.0 * 450 - 2 * M * 1e6 / (0.9 * k))) * k / t.Fyk();
          }
          c.rows.push_back({name, ed, variant + ", steel" + sideName, in + ", fy(k) " + Num(code == 0 ? 300 : t.Fyk()),
                            code == 0   ? "M/(0.9·300·450), mm²/m"
                            : code == 1 ? "ω·b·d·fcd/fyd, αcc 1.0, mm²/m"
                                        : "Whitney, φ 0.9, mm²/m",
                            as, s.m_secM[side].m_fAs, 5e-3});
          c.rows.back() = StripPlaced(c.rows.back(), p, "As", side);
          double R = 0;
          if (code == 0) {
            // N/mm² times mm gives N/mm, which is kN per metre of wall, so no conversion is
            // needed: 0.7·1.10·450 = 346.5 kN/m, set against V in the same unit.
            R = 0.7 * 1.0 * 1.10 * 450;
          } else if (code == 1) {
            // The steel ratio comes from the program's adopted bars, capped at 0.02, so this row
            // checks the shear formula for those bars. The lower bound vmin alone gives about
            // 151.6 kN/m here.
            const double k = 1 + std::sqrt(200 / 450.0), rho = std::min(s.m_fAsAdopt / (1000 * 450.0), 0.02);
            R = std::max(0.18 / 1.5 * k * std::cbrt(100 * rho * 20), 0.035 * std::pow(k, 1.5) * std::sqrt(20.0)) * 450;
          } else {
            R = 0.75 * 0.17 * std::sqrt(20.0) * 450;
          }
          c.rows.push_back({name, ed, variant + ", shear ratio" + sideName, in,
                            (code == 0   ? "0.7·βhs·ft·h0 (βhs 1.0 for h0 < 800) = "
                             : code == 1 ? "max(0.12·k·(100ρl·20)^⅓, vmin)·d, ρl of the adopted steel = "
                                         : "0.75·0.17·√20·450 = ") +
                                Num(R) + "; R/V",
                            R / V, s.m_secV[side].m_fRatio, 5e-3});
          c.rows.back() = StripPlaced(c.rows.back(), p, "RS", side, side == gov);
        }
      }
    }
  }
  for (int code = 0; code < 3; ++code) {
    // e 0.5 m > b/6: the base bears over 3a = 1.5 m from the wall's edge, p = 320·(1 − t/1.5) at t m from it
    // (213.33 kPa/m), nothing beyond; the faces at t = 0.38 and 0.62.
    Strip t(code, 500);
    const CTiaojiSect& s = *t.t->m_pSect;
    const Places p = t.Write("strip-j20");
    const int gov = s.m_secV[1].m_fRatio < s.m_secV[0].m_fRatio ? 1 : 0;
    const double k = 320 / 1.5;
    const std::string ed = EditionName(code), in = "b 2000, h 500, wall 240, 240 kN/m, C20, d 450, e 500";
    // Counted from the pressed edge, the pressure is k·(1.5 − t). Written from the face at 0.38 it
    // is 1.12 plus the distance to the face, which yields the two terms, about 21.2 kN·m/m. The
    // far face at 0.62 sees the triangle's remaining 0.88 m, about 24.2 kN·m/m, and so is the
    // worse one.
    c.rows.push_back({"J20", ed, "beyond b/6, moment (face towards the wall side)", in,
                      "213.33·(0.38³/3 + 1.12·0.38²/2)", k * (std::pow(0.38, 3) / 3 + 1.12 * 0.38 * 0.38 / 2),
                      s.m_secM[0].m_fM, 2e-3});
    c.rows.back() = StripPlaced(c.rows.back(), p, "M", 0);
    c.rows.push_back(StripPlaced({"J20", ed, "beyond b/6, moment (far face)", in, "213.33·0.88³/6",
                                  k * std::pow(0.88, 3) / 6, s.m_secM[1].m_fM, 2e-3},
                                 p, "M", 1));
    // gb takes shear at the face itself, so both faces have a row. For ec and aci the section d =
    // 0.45 from the near face would lie at 0.38 − 0.45, beyond the edge of the base, and there is
    // no shear to compare; the far face keeps 0.88 − 0.45 = 0.43 m of pressed length.
    if (code == 0) {
      c.rows.push_back({"J20", ed, "beyond b/6, shear (face towards the wall side)", in,
                        "213.33·(1.12·0.38 + 0.38²/2)", k * (1.12 * 0.38 + 0.38 * 0.38 / 2), s.m_secV[0].m_fV, 2e-3});
      c.rows.back() = StripPlaced(c.rows.back(), p, "V", 0, gov == 0);
      c.rows.push_back(StripPlaced({"J20", ed, "beyond b/6, shear (far face)", in, "213.33·0.88²/2", k * 0.88 * 0.88 / 2,
                                    s.m_secV[1].m_fV, 2e-3},
                                   p, "V", 1, gov == 1));
    } else {
      c.rows.push_back({"J20", ed, "beyond b/6, shear at d (far face)", in, "320·(0.88 − 0.45)²/(2·1.5)",
                        320 * 0.43 * 0.43 / 3, s.m_secV[1].m_fV, 2e-3});
      c.rows.back() = StripPlaced(c.rows.back(), p, "V", 1, gov == 1);
    }
  }
  for (int code = 0; code < 3; ++code) {
    // The wall's out-of-plane moment 20 kN·m/m in the dead case: My = 1.3·20 = 26, p = 120 + 39·s,
    // pj,max = 120 + 6·26/2² = 159; the face towards the pressed edge: pf 124.68 over 0.88 m.
    Strip t(code, 0, false, 20);
    const CTiaojiResult& r = *t.t->GetResult(0, 1);
    const CTiaojiSect& s = *t.t->m_pSect;
    const std::string ed = EditionName(code), in = "as J4 with the dead line load's out-of-plane moment 20 kN·m/m";
    c.rows.push_back(Unprinted({"J21", ed, "wall moment, pj,max", in, "120 + 6·1.3·20/2²", 159.0, r.m_fPkMax, 1e-3},
                               "the strip book's and the bearing summary's bearing tables and the database's "
                               "tblTiaoji_CZL hold the standard combinations' pk, none in this run of one basic "
                               "combination; the book's bending table prints the face moment, the next row, not pj"));
    // Takes the larger of the two face moments, so the row does not depend on which way the
    // program turns a positive wall moment. The face value 124.68 is 120 + 39·0.12, and the total
    // is about 57.1 kN·m/m.
    c.rows.push_back(StripPlaced({"J21", ed, "wall moment, larger face moment", in, "124.68·0.88²/2 + 39·0.88³/3",
                                  124.68 * 0.88 * 0.88 / 2 + 39 * std::pow(0.88, 3) / 3,
                                  std::max(s.m_secM[0].m_fM, s.m_secM[1].m_fM), 2e-3},
                                 t.Write("strip-j21"), "Mmax"));
  }
  {
    // GB 50011-2010 5.4.2: γRE 0.75 for bending, 0.85 for shear under a seismic combination.
    Strip t(0, 0, true);
    const CTiaojiResult& r = *t.t->GetResult(1, 1);
    const std::string in = "as J4 under a seismic basic combination of the same factors";
    // Read from the record of combination 1, since the section itself holds the governing
    // combination. γRE scales the action, so the steel drops to 0.75·382.4 = 286.8 mm²/m and the
    // shear ratio rises to 346.5/(0.85·105.6) = 3.86.
    c.rows.push_back({"J17", "gb", "seismic combination, steel", in, "γRE 0.75: 0.75·46.464e6/(0.9·300·450), mm²/m",
                      0.75 * 46.464e6 / (0.9 * 300 * 450), r.m_fAs, 5e-3});
    c.rows.push_back({"J17", "gb", "seismic combination, shear ratio", in, "γRE 0.85: 346.5/(0.85·105.6)",
                      346.5 / (0.85 * 105.6), r.m_fShearRatio, 5e-3});
    // Applies one explanation to the two rows just pushed. The start at size − 2 has to change if
    // a row is added to this block.
    for (std::size_t k = c.rows.size() - 2; k < c.rows.size(); ++k)
      c.rows[k] = Unprinted(c.rows[k], "the strip book's bending and shear tables, the steel summary and the database's "
                                       "tblTiaoji_Moment and tblTiaoji_Shear print each section's governing combination "
                                       "(1), not the seismic (2); the force summary prints each combination's M alone");
  }
  c.source = kPlacesSource;
  return c;
}

Check StripSeismicBearing() {
  Check c{"Strip footing: base pressure of the seismic rows (bearing)",
          "GB 50011-2010 4.2.3, 4.2.4; EN 1990 6.4.3.4; the US table's standard seismic rows",
          "pk = (N + G)/b, pk,max = pk + 6·My/b²; gb and aci: the standard seismic rows; ec: the seismic design "
          "situation 1.0G + 0.3Q ± 1.0E, a basic row, taken with the weight",
          {}};
  // b 2000 under a 240 wall, dead 150 and live 30 kN/m, the Y earthquake's out-of-plane moment 30 kN·m/m, the
  // weight 2.0·0.5·25 = 25 kN/m.
  const struct Row {
    int code, kind;
    // `n` is dead load, weight and the reduced live load: 150 + 25 + 0.5·30 = 190 for gb and aci,
    // 150 + 25 + 0.3·30 = 184 for ec. Halved over the 2 m width they give 95 and 92 kPa, and the
    // moment adds 6·30/4 = 45 at the edge.
    double live, n;
  } rows[] = {{0, 2, 0.5, 150 + 25 + 15}, {1, 1, 0.3, 150 + 25 + 9}, {2, 2, 0.5, 150 + 25 + 15}};
  for (const Row& r : rows) {
    // Strip is not used because this check needs a third load case, a self weight and a
    // combination kind of its own. The concrete, steel and cover settings are left out, as the
    // compared pressures do not use them.
    MainModelScope s;
    StripModel b{s.M()};
    CBaseModel& m = s.M();
    m.m_nCodeType = r.code;
    b.Node(0, 0);
    b.Node(6000, 0);
    const int line = b.Line(0, 1, 240);
    CTiaoji* t = b.Strip(line, b.Def(2000, 500, 2));
    t->m_dSelfWeight = 25.0;
    b.Cases({101, 102, 106});
    b.LineLoad(0, line, 0, 1, 150.0);
    b.LineLoad(1, line, 0, 1, 30.0);
    // A load of zero force that carries just the moment, so the earthquake case changes the edge
    // pressure and leaves the mean alone.
    b.LineLoad(2, line, 0, 1, 0.0).dMy = 30.0;
    b.Comb({1.0, r.live, 1.0}, r.kind);
    b.Results();
    DesignAllTiaoji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
    const std::vector<TiaojiBearingRow> e = TiaojiSeismicBearingRows(m, g_CombKindLists, *t);
    AddProjectMaterials(m, 20);
    const Places p = WritePlaces(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}),
                                 "strip-seismic", [t](const RunContext& run, bool en) { StripBook(run, *t, en); });
    // The seismic row "E(  1)" of the bearing table of the books and the summary, the database's seismic columns.
    const auto placed = [&](const manual::Row& row, const std::string& col, const char* db) {
      return SeismicBearingPlaced(row, p, col, "tblTiaoji_CZL", db);
    };
    const std::string ed = EditionName(r.code);
    const std::string in = std::string(r.kind == 1 ? "basic" : "standard") + " row 1.0D + " + Num(r.live) +
                           "L + 1.0Ey, N + G = " + Num(r.n) + " kN/m, My 30 kN·m/m";
    // When the program returns no seismic row the program value becomes 0, which cannot match 95
    // or 92; the row then fails instead of disappearing.
    c.rows.push_back(placed(manual::Row{"J22", ed, "seismic row, pk", in, Num(r.n) + "/2", r.n / 2, e.empty() ? 0.0 : e[0].avg, 1e-4},
                            "Pk,avg", "pkavgE"));
    c.rows.push_back(placed(manual::Row{"J22", ed, "seismic row, pk,max", in, Num(r.n) + "/2 + 6·30/2²", r.n / 2 + 45,
                             e.empty() ? 0.0 : e[0].max, 1e-3},
                            "Pk,max", "pkmaxE"));
  }
  c.source = kPlacesSource;
  return c;
}

Check StripMinSteel() {
  Check c{"Strip footing: minimum bending steel",
          "GB 50007-2011 8.2.1; EN 1992-1-1 9.2.1.1; ACI 318M-14 7.6.1.1",
          "gb: 0.15 % of b·h; ec: max(0.26·fctm/fyk, 0.0013)·b·d; aci: 0.0020·b·h for fy < 420 MPa",
          {}};
  const std::string in = "b 2000, h 500, d 450, C20, per metre; demand below the minimum";
  {
    Strip t(0);
    // The moment asks for 382.4 mm²/m, below the 750 of the minimum, so it is the adopted steel
    // that shows the rule at work.
    c.rows.push_back(StripPlaced({"J13", "gb", "per metre", in, "0.0015·500·1000", 750.0, t.t->m_pSect->m_fAsAdopt, 1e-3},
                                 t.Write("strip-min"), "adopt"));
  }
  {
    Strip t(1);
    const double fctm = 0.30 * std::pow(20.0, 2.0 / 3.0), fyk = t.Fyk();
    // With fctm = 2.21 the first term exceeds 0.0013 as long as fyk is below about 442. The ratio
    // applies to the effective depth of 450, whereas the gb and aci minima use the full 500.
    c.rows.push_back({"J14", "ec", "per metre", in + ", fyk " + Num(fyk),
                      "fctm = " + Num(fctm) + "; max(0.26·fctm/fyk, 0.0013)·1000·450",
                      std::max(0.26 * fctm / fyk, 0.0013) * 450e3, t.t->m_pSect->m_fAsAdopt, 1e-3});
    c.rows.back() = StripPlaced(c.rows.back(), t.Write("strip-min"), "adopt");
  }
  {
    Strip t(2);
    const double fy = t.Fyk(), ratio = fy < 420 ? 0.0020 : std::max(0.0018 * 420 / fy, 0.0014);
    c.rows.push_back({"J15", "aci", "per metre", in + ", fy " + Num(fy), "0.0020·1000·500 (fy < 420)", ratio * 500e3,
                      t.t->m_pSect->m_fAsAdopt, 1e-3});
    c.rows.back() = StripPlaced(c.rows.back(), t.Write("strip-min"), "adopt");
  }
  c.source = kPlacesSource;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Tie beam: 300 × 600 over 6 m between two column nodes, C30 (fc 14.3, ft 1.43), HRB400 (fy 360, fyk 400),
// HPB300 stirrups (fyv 270), cover 50 (a 60, h0 = d = 540); the forces set on every section.

struct TieBeam {
  // As in Strip, the model has to be declared before the builder that refers to it. The
  // constructor stops at the combination; forces and design come with Design, so one scene can be
  // read at whichever section a row wants.
  MainModelScope s;
  TieBeamModel b{s.M()};
  CLaliang* t = nullptr;
  // seismic: an (empty) earthquake case beside the dead one, the combination 1.0·dead + 1.0·earthquake.
  explicit TieBeam(int code, bool seismic = false) {
    CBaseModel& m = s.M();
    m.m_nCodeType = code;
    CCalPara& p = *m.m_pCalPara;
    const int k = CCalPara::kLL;
    p.nBetonLevel[k] = 30;
    p.nSteelLevel[k] = 4;
    p.nGJLevel[k] = 2;
    p.nBHC[k] = 50;
    p.MINGJ[k] = 0.0015;
    p.Safety = 1.0f;
    p.EuroConcreteCoef = 0.85;
    b.Node(0, 0);
    b.Node(6000, 0);
    t = b.Tie(b.Line(0, 1, 0), b.Def(300, 600));
    if (seismic) {
      b.Cases({101, 106});
      b.Comb({1.0, 1.0});
    } else {
      b.Cases({101});
      b.Comb({1.0});
    }
  }
  // Skips the structural analysis by writing the same moment, shear and axial force into all nine
  // sections of case 0. With the seismic variant the earthquake case keeps no forces, so the
  // combination differs from the plain one in kind and not in size. The combination lists are
  // rebuilt before the design, and the returned section belongs to the beam.
  const CLaliangSect& Design(double mm, double v, double n, int section) {
    CLaliangResult& r = *t->m_arrCaseResult[0];
    for (int i = 0; i < 9; ++i) r.m_dM[i] = mm, r.m_dV[i] = v, r.m_dN[i] = n;
    BuildCombKindLists();
    CBaseModel& m = s.M();
    const DecoyGlobals decoy;
    DesignAllLaliang(m, decoy.Lists());
    return *t->m_pSect[section];
  }
  // The tie beam's books, the summaries and the database of its run.
  Places Write(const std::string& name) {
    // Materials are added and the lists built once more, because the writing stage takes the
    // global lists through its run context.
    AddProjectMaterials(s.M());
    BuildCombKindLists();
    const RunContext run = RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {});
    return WritePlaces(run, name, [this](const RunContext& r, bool en) { TieBeamBook(r, *t, en); });
  }
};

// A tie beam's value of section `at` (0 I, 1 … 7, 8 J) in its Chinese and English book and the steel summary
// (the table printed by rows, `label`) and the database's largest of the beam (its sections alike here), beside
// the record.
Row TiePlaced(Row r, const Places& p, const std::string& label, int at, const std::string& dbColumn) {
  return Placed(r, {{"book zh", Along(p.bookZh, "", label, at)},
                    {"book en", Along(p.bookEn, "", label, at)},
                    {"summary zh", Along(p.Summary(false), "", label, at)},
                    {"summary en", Along(p.Summary(true), "", label, at)},
                    {"database tblLaliang_Moment", DatabaseCell(p.db, "SELECT " + dbColumn + " FROM tblLaliang_Moment WHERE ID = 0")},
                    {"result record", {r.program, -1}}});
}

Check TieBeamChecks() {
  Check c{"Tie beam: bending steel, stirrups and minimum steel",
          "GB 50010-2010 6.2.10, 6.2.23, 6.3.4, 9.2.9, 8.5.1, 11.1.6; GB 50011-2010 5.4.2; EN 1992-1-1 6.1, 6.2.3; "
          "ACI 318M-14 22.2, 22.5.10.5.3, 9.6.1.2",
          "gb: As = α1·fc·b·ξ·h0/fy, Asv/s = (V − 0.7·ft·b·h0)/(fyv·h0), minimum max(0.2 %, 0.45·ft/fy)·b·h; ec: "
          "As = (1 − √(1 − 2μ))·b·d·fcd/fyd, Asw/s = VEd/(0.9·d·fywd), cot θ 1; aci: Whitney block, "
          "Av/s = (Vu/0.75 − 0.17·√fc'·b·d)/(fyt·d), minimum max(0.25·√fc'/fy, 1.4/fy)·b·d",
          {}};
  const std::string in = "300 × 600, h0 = d = 540, C30, HRB400, HPB300 stirrups at 200";
  {
    TieBeam t(0);
    // `as` is αs, the dimensionless moment, and not an area. From 0.0799 follows ξ = 0.0834 and,
    // with 14.3·300·540/360 = 6435, about 537 mm², well above the 360 mm² minimum.
    const double as = 100e6 / (14.3 * 300 * 540.0 * 540);
    c.rows.push_back({"TB1", "gb", "bending", in + ", M 100 kN·m",
                      "αs = 0.0799, ξ = 1 − √(1 − 2αs), 14.3·300·ξ·540/360",
                      (1 - std::sqrt(1 - 2 * as)) * 14.3 * 300 * 540 / 360, t.Design(100, 0, 0, 4).m_fAsBtm, 5e-3});
    // Write stands in its own statement because Design runs while the row above is being built. As
    // two arguments of one call their order would be unspecified, and the books could be written
    // before there was a design.
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Btm Asd", 4, "Bot_Asd");
  }
  {
    TieBeam t(0);
    // A moment of 10 kN·m needs far less than the minimum. 0.45·1.43/360 = 0.00179 is below 0.002,
    // so the 0.2 % rule governs: 360 mm².
    c.rows.push_back({"TB2", "gb", "minimum steel", in + ", M 10 kN·m", "max(0.002, 0.45·1.43/360)·300·600",
                      std::max(0.002, 0.45 * 1.43 / 360) * 300 * 600, t.Design(10, 0, 0, 4).m_fAsBtm, 5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Btm Asd", 4, "Bot_Asd");
  }
  {
    TieBeam t(0);
    const CLaliangSect& s = t.Design(0, 300, 0, 2);
    // The concrete takes 0.7·1.43·300·540 = 162.2 kN and the stirrups the other 137.8, about 189
    // mm² at a spacing of 200. The minimum of the next row is about 76 mm², so the calculated
    // value is the one the books print.
    c.rows.push_back({"TB3", "gb", "stirrups", in + ", V 300 kN", "(300e3 − 0.7·1.43·300·540)/(270·540)·200, mm²",
                      (300e3 - 0.7 * 1.43 * 300 * 540) / (270 * 540.0) * 200, s.m_fAsv1, 5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Asv", 2, "V_As");
    c.rows.push_back(Unprinted({"TB3", "gb", "minimum stirrups", in, "0.24·1.43/270·300·200, mm²",
                                0.24 * 1.43 / 270 * 300 * 200, s.m_fAsv2, 5e-3},
                               "the tie beam book's shear rows print Asv and Rsv(%) of the stirrups taken, the larger "
                               "(here by calculation), the steel summary the same; the database's tblLaliang_Moment "
                               "V_As the larger and tblLaliang_Shear V and Vmax"));
  }
  {
    TieBeam t(1);
    const double fcd = 0.85 * 30 / 1.5, mu = 300e6 / (300 * 540.0 * 540 * fcd);
    c.rows.push_back({"TB4", "ec", "bending", in + ", M 300 kN·m, αcc 0.85, fyk 400",
                      "fcd 17.0, μ = " + Num(mu) + ", (1 − √(1 − 2μ))·300·540·fcd/(400/1.15)",
                      (1 - std::sqrt(1 - 2 * mu)) * 300 * 540 * fcd / (400 / 1.15), t.Design(300, 0, 0, 4).m_fAsBtm,
                      5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Btm Asd", 4, "Bot_Asd");
  }
  {
    TieBeam t(1);
    // The stirrups carry the whole shear with no share for the concrete, unlike the gb and aci
    // rows. With cot θ taken as 1 the result is about 473 mm² at 200.
    c.rows.push_back({"TB5", "ec", "stirrups", in + ", V 300 kN, fywk 300", "300e3·200/(0.9·540·300/1.15), mm²",
                      300e3 * 200 / (0.9 * 540 * 300 / 1.15), t.Design(0, 300, 0, 6).m_fAsv1, 5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Asv", 6, "V_As");
  }
  {
    TieBeam t(2);
    const double k = 0.85 * 30 * 300;
    c.rows.push_back({"TB6", "aci", "bending", in + ", Mu 300 kN·m, fy 400", "Whitney block, φ 0.9",
                      (540 - std::sqrt(540.0 * 540 - 2 * 300e6 / (0.9 * k))) * k / 400, t.Design(300, 0, 0, 4).m_fAsBtm,
                      5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Btm Asd", 4, "Bot_Asd");
  }
  {
    TieBeam t(2);
    c.rows.push_back({"TB7", "aci", "minimum steel", in + ", Mu 10 kN·m, fy 400", "max(0.25·√30/400, 1.4/400)·300·540",
                      std::max(0.25 * std::sqrt(30.0) / 400, 1.4 / 400) * 300 * 540, t.Design(10, 0, 0, 4).m_fAsBtm,
                      5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Btm Asd", 4, "Bot_Asd");
  }
  {
    TieBeam t(2);
    // φ is put on the demand: 300/0.75 = 400 kN, less 150.8 kN of concrete, leaves 249.2 kN for
    // the stirrups, or about 308 mm² at 200.
    c.rows.push_back({"TB8", "aci", "stirrups", in + ", Vu 300 kN, fyt 300",
                      "(300e3/0.75 − 0.17·√30·300·540)/(300·540)·200, mm²",
                      (300e3 / 0.75 - 0.17 * std::sqrt(30.0) * 300 * 540) / (300 * 540.0) * 200,
                      t.Design(0, 300, 0, 6).m_fAsv1, 5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Asv", 6, "V_As");
  }
  {
    // GB 50010-2010 6.2.23-3, large eccentricity: e0 = M/N = 833.3 > h/2 − a = 240; Ne' about the tension
    // steel, e = e0 − h/2 + a = 593.3: the bending part designed for N·e = 120·0.5933 = 71.2 kN·m, plus N/fy.
    TieBeam t(0);
    const double me = 120 * (100.0 / 120 - 0.3 + 0.06), as = me * 1e6 / (14.3 * 300 * 540.0 * 540);
    // Two parts are added: bending steel for the moment about the tension bars, about 377 mm², and
    // 120e3/360 = 333 mm² for the axial force itself. An answer near 377 would mean the axial part
    // had been dropped.
    const double hand = (1 - std::sqrt(1 - 2 * as)) * 14.3 * 300 * 540 / 360 + 120e3 / 360;
    c.rows.push_back({"TB9", "gb", "bending with axial tension (large eccentricity)",
                      in + ", M 100 kN·m, N 120 kN (tension)",
                      "N·e = 120·(0.8333 − 0.30 + 0.06) = 71.2 kN·m: ξ·fc·b·h0/fy + 120e3/360", hand,
                      t.Design(100, 0, 120, 4).m_fAsBtm, 5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Btm Asd", 4, "Bot_Asd");
  }
  {
    // The same under a seismic combination: GB 50011-2010 5.4.2, GB 50010-2010 11.1.6, γRE 0.85 of members in
    // eccentric tension on N and M alike: N·e = 0.85·71.2, N = 0.85·120.
    TieBeam t(0, true);
    // The factor scales N and M alike, so the eccentricity is unchanged and both parts shrink by
    // the same reduction in force: about 319 + 283 = 603 mm², against 711 without the earthquake.
    const double me = 0.85 * 120 * (100.0 / 120 - 0.3 + 0.06), as = me * 1e6 / (14.3 * 300 * 540.0 * 540);
    const double hand = (1 - std::sqrt(1 - 2 * as)) * 14.3 * 300 * 540 / 360 + 0.85 * 120e3 / 360;
    c.rows.push_back({"TB11", "gb", "bending with axial tension, seismic combination",
                      in + ", M 100 kN·m, N 120 kN (tension), combination 1.0·dead + 1.0·earthquake (no load)",
                      "γRE 0.85: N·e = 0.85·71.2 = " + Num(me) + " kN·m: ξ·fc·b·h0/fy + 0.85·120e3/360", hand,
                      t.Design(100, 0, 120, 4).m_fAsBtm, 5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Btm Asd", 4, "Bot_Asd");
  }
  {
    // Bending alone under a seismic combination: γRE 0.75 of members in bending (GB 50010-2010 11.1.6).
    TieBeam t(0, true);
    // The reduced moment still needs about 398 mm², above the 360 mm² minimum. This margin is what
    // lets the row see γRE; a smaller moment would be hidden by the minimum.
    const double as = 0.75 * 100e6 / (14.3 * 300 * 540.0 * 540);
    c.rows.push_back({"TB12", "gb", "bending, seismic combination",
                      in + ", M 100 kN·m, no axial force, combination 1.0·dead + 1.0·earthquake (no load)",
                      "γRE 0.75: αs = 0.75·100e6/(14.3·300·540²) = " + Num(as) + ", 14.3·300·ξ·540/360 (above the "
                      "minimum 0.002·300·600 = 360)",
                      (1 - std::sqrt(1 - 2 * as)) * 14.3 * 300 * 540 / 360, t.Design(100, 0, 0, 4).m_fAsBtm, 5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Btm Asd", 4, "Bot_Asd");
  }
  {
    TieBeam t(1);
    const double fctm = 0.30 * std::pow(30.0, 2.0 / 3.0);
    c.rows.push_back({"TB10", "ec", "minimum steel", in + ", M 10 kN·m, fyk 400",
                      "EN 1992-1-1 9.2.1.1: fctm = " + Num(fctm) + "; max(0.26·fctm/400, 0.0013)·300·540",
                      std::max(0.26 * fctm / 400, 0.0013) * 300 * 540, t.Design(10, 0, 0, 4).m_fAsBtm, 5e-3});
    c.rows.back() = TiePlaced(c.rows.back(), t.Write("tie-beam"), "Btm Asd", 4, "Bot_Asd");
  }
  c.source = kPlacesSource;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Foundation beam: 500 × 1000 over 8 m, C30, bars and stirrups of 360 (gb) or 420 N/mm² (ec, aci),
// cover 40 (h0 = d = 950), the user's minimum ratio 0.15 %; the forces set on the case results.

struct FoundationBeam {
  DiliangScene t;
  CDiliang* beam = nullptr;
  explicit FoundationBeam(int code) {
    CCalPara& p = *t.M().m_pCalPara;
    const int k = CCalPara::kFBEAM;
    p.nBetonLevel[k] = 30, p.nSteelLevel[k] = 4, p.nGJLevel[k] = 4, p.nBHC[k] = 40, p.MINGJ[k] = 0.0015;
    p.Safety = 1.0f;
    p.dBetonVolumeWeight = 25.0;
    p.EuroConcreteCoef = 0.85;
    if (code == 0) {
      // Grade 4 sits at entry 3 of the strength tables, and gb reads the design values there. For
      // ec and aci the characteristic tables are filled in full with 420, so the grade chosen
      // above does not affect the strength.
      p.dKL[3] = p.dKY[3] = 360.0f;
    } else {
      for (int g = 0; g < 14; ++g) p.dKL_k[g] = p.dKY_k[g] = 420.0f;
    }
    t.M().m_nCodeType = code;
    t.Def(500, 1000);
    const int d = t.Beam(t.Node(0, 0), t.Node(8000, 0), t.Axis(), 0, 0);
    t.Cases({101});
    AddComb(t.M(), 1, {1.0});
    // The lists are global and are filled by hand here, so whatever an earlier scene left in them
    // is cleared first. The destructor clears them again, so that the next check does not inherit
    // combination 0.
    FreeCombKindLists();
    g_CombKindLists.BasicCombs.Add(0);
    g_CombKindLists.BasicNonSeismicCombs.Add(0);
    beam = t.M().m_aDiliang[d];
  }
  ~FoundationBeam() { FreeCombKindLists(); }
  const CDiliangSect& Design(double mm, double v, int section) {
    CDiliangResult& r = *beam->m_aCaseResult[0];
    // All sections are cleared and one is loaded, so the wanted section alone has a force. The
    // section records are initialised again before the design, which allows several calls on one
    // scene without values carried over.
    for (int j = 0; j < 9; ++j) r.m_dM[j] = 0, r.m_dV[j] = 0;
    r.m_dM[section] = mm;
    r.m_dV[section] = v;
    for (CDiliangSect* s : beam->m_pSect) s->Initialize(t.M());
    beam->DesignSections(t.M(), g_CombKindLists);
    return *beam->m_pSect[section];
  }
  // The beam's books, the summaries and the database of its run.
  Places Write(const std::string& name) {
    AddProjectMaterials(t.M());
    const RunContext run = RunContextOf(t.M(), nullptr, g_CombKindLists, g_nQuasiComb, {});
    // Printing needs two more stages after the section design: the bars and the results per
    // combination. Both must run on the same model before WritePlaces.
    DesignAllDiliangBars(run);
    MakeAllDiliangCombResults(t.M());
    return WritePlaces(run, name, [this](const RunContext& r, bool en) { FoundationBeamBook(r, *beam, en); });
  }
};

// A foundation beam's value of section `at` (0 I, 1 … 7, 8 J) in its Chinese and English book (the table printed
// by rows, `label`) and the database (`dbColumn`, item `item` of a list), beside the record.
// The English book under EC2 is an XML calculation book, not read here.
Row BeamBookPlaced(Row r, const Places& p, const std::string& label, int at, const std::string& dbColumn, int item = -1) {
  // For a database field holding a list, `item` picks the entry. The mid-span rows pass 1, the
  // middle third of the beam, since section 4 lies there.
  std::vector<PrintPlace> spots = {{"book zh", Along(p.bookZh, "", label, at)}};
  if (r.edition != "ec") spots.push_back({"book en", Along(p.bookEn, "", label, at)});
  spots.push_back({"database tblDiliang_Moment", DatabaseCell(p.db, "SELECT " + dbColumn + " FROM tblDiliang_Moment WHERE ID = 0", item)});
  spots.push_back({"result record", {r.program, -1}});
  r = Placed(r, spots);
  if (r.edition == "ec") r.from += " (the English book is an XML calculation book, not read)";
  return r;
}

// A foundation beam's minimum steel without a moment: the database's bottom steel of each third (FB_As, the
// minimum where no moment needs more) and the record. The books print each section's steel its moment needs,
// 0 here, and the database's Top_Asu the top steel without its minimum.
Row MinimumPlaced(Row r, const Places& p) {
  std::vector<PrintPlace> spots;
  // The three entries are the thirds of the beam. With no moment each should hold the same
  // minimum, so all are compared with the one hand value.
  for (int k = 0; k < 3; ++k)
    spots.push_back({"database tblDiliang_Moment FB_As (" + std::to_string(k + 1) + ")",
                     DatabaseCell(p.db, "SELECT FB_As FROM tblDiliang_Moment WHERE ID = 0", k)});
  spots.push_back({"result record", {r.program, -1}});
  r = Placed(r, spots);
  r.from += " (the bottom steel of each third: without a moment the minimum, of the top's ratio)";
  r.from += "; not printed in the books (the top and bottom rows print the steel a section's moment needs, 0 "
            "without one), in the steel summary (the same rows) or in the database's Top_Asu (the top steel without "
            "its minimum)";
  return r;
}

Check FoundationBeamChecks() {
  Check c{"Foundation beam: bending steel, stirrups and minimum steel",
          "GB 50010-2010 6.2.10, 6.3.4; EN 1992-1-1 6.1, 6.2.3; ACI 318M-14 22.2, 22.5.10.5.3",
          "gb: As = α1·fc·b·ξ·h0/fy, Asv/s = (V − 0.7·ft·b·h0)/(fyv·h0); ec: As = (1 − √(1 − 2μ))·b·d·fcd/fyd, "
          "Asw/s = VEd/(0.9·d·fywd); aci: Whitney block, Av/s = (Vu/0.75 − 0.17·√fc'·b·d)/(fyt·d); minimum: the "
          "larger of the user's ratio and max(0.2 %, 0.45·ft/fy) of b·h (gb)",
          {}};
  const std::string in = "500 × 1000, h0 = d = 950, C30, stirrups at 200";
  {
    FoundationBeam f(0);
    const double as = 500e6 / (14.3 * 500 * 950.0 * 950);
    c.rows.push_back({"FB1", "gb", "bending", in + ", M 500 kN·m, fy 360", "αs = 0.0775, 14.3·500·ξ·950/360",
                      (1 - std::sqrt(1 - 2 * as)) * 14.3 * 500 * 950 / 360, f.Design(500, 0, 4).m_fAsBtmGov, 5e-3});
    c.rows.back() = BeamBookPlaced(c.rows.back(), f.Write("foundation-beam"), "Btm Asd", 4, "FB_As", 1);
  }
  {
    FoundationBeam f(0);
    c.rows.push_back({"FB2", "gb", "stirrups", in + ", V 900 kN, fyv 360",
                      "(900e3 − 0.7·1.43·500·950)/(360·950)·200, mm²",
                      (900e3 - 0.7 * 1.43 * 500 * 950) / (360 * 950.0) * 200, f.Design(0, 900, 0).m_fAsv1, 5e-3});
    c.rows.back() = BeamBookPlaced(c.rows.back(), f.Write("foundation-beam"), "Asv", 0, "V_As");
  }
  {
    FoundationBeam f(0);
    // The larger of the user's 0.0015, the 0.002 rule and 0.45·1.43/360 = 0.00179 is 0.002, giving
    // 1000 mm² on the gross section.
    c.rows.push_back({"FB3", "gb", "minimum steel", in + ", no moment, the user's ratio 0.15 %",
                      "GB 50010-2010 8.5.1 above the user's 0.15 %: max(0.002, 0.45·1.43/360)·500·1000",
                      std::max({0.0015, 0.002, 0.45 * 1.43 / 360}) * 500 * 1000, f.Design(0, 0, 0).m_fAsTop, 5e-3});
    c.rows.back() = MinimumPlaced(c.rows.back(), f.Write("foundation-beam"));
  }
  {
    FoundationBeam f(1);
    const double fcd = 0.85 * 30 / 1.5, mu = 500e6 / (500 * 950.0 * 950 * fcd);
    c.rows.push_back(
        {"FB4", "ec", "bending", in + ", M 500 kN·m, αcc 0.85, fyk 420", "μ = " + Num(mu) + ", ω·b·d·fcd/fyd",
         (1 - std::sqrt(1 - 2 * mu)) * 500 * 950 * fcd / (420 / 1.15), f.Design(500, 0, 4).m_fAsBtmGov, 5e-3});
    c.rows.back() = BeamBookPlaced(c.rows.back(), f.Write("foundation-beam"), "Btm Asd", 4, "FB_As", 1);
  }
  {
    FoundationBeam f(1);
    c.rows.push_back({"FB5", "ec", "stirrups", in + ", V 600 kN, fywk 420", "600e3·200/(0.9·950·420/1.15), mm²",
                      600e3 * 200 / (0.9 * 950 * 420 / 1.15), f.Design(0, 600, 0).m_fAsv1, 5e-3});
    c.rows.back() = BeamBookPlaced(c.rows.back(), f.Write("foundation-beam"), "Asv", 0, "V_As");
  }
  {
    FoundationBeam f(2);
    const double k = 0.85 * 30 * 500, as = (950 - std::sqrt(950.0 * 950 - 2 * 500e6 / (0.9 * k))) * k / 420;
    const CDiliangSect& s = f.Design(500, 0, 4);
    // Two stages of the same steel are kept apart. m_fAsBtmGov is what the moment needs, about
    // 1428 mm²; GetAsd, read in the next row, is that value raised to the minimum of
    // 1.4/420·500·950 = 1583 mm², and this is what reaches the books.
    c.rows.push_back(Unprinted({"FB6", "aci", "bending", in + ", Mu 500 kN·m, fy 420", "Whitney block, φ 0.9", as,
                                s.m_fAsBtmGov, 5e-3},
                               "the beam book's Btm Asd row and the steel summary print the larger of it and the "
                               "minimum, the next row, the database's tblDiliang_Moment FB_As the same"));
    // ACI 318M-14 9.6.1.2: the minimum max(0.25·√fc'/fy, 1.4/fy)·b·d governs the steel the books print.
    const double asMin = std::max(0.25 * std::sqrt(30.0) / 420, 1.4 / 420) * 500 * 950;
    const Places p = f.Write("foundation-beam");
    c.rows.push_back(BeamBookPlaced({"FB6", "aci", "bending, the steel printed (the minimum governs)",
                                     in + ", Mu 500 kN·m, fy 420",
                                     "max(" + Num(as) + ", max(0.25·√30/420, 1.4/420)·500·950 = " + Num(asMin) + ")",
                                     std::max(as, asMin), s.GetAsd(), 5e-3},
                                    p, "Btm Asd", 4, "FB_As", 1));
  }
  {
    FoundationBeam f(2);
    const double vc = 0.17 * std::sqrt(30.0) * 500 * 950;
    c.rows.push_back({"FB7", "aci", "stirrups", in + ", Vu 600 kN, fyt 420",
                      "Vc = 0.17·√30·500·950 = 442.3; (800 − 442.3)e3·200/(420·950)",
                      (600e3 / 0.75 - vc) * 200 / (420 * 950.0), f.Design(0, 600, 0).m_fAsv1, 5e-3});
    c.rows.back() = BeamBookPlaced(c.rows.back(), f.Write("foundation-beam"), "Asv", 0, "V_As");
  }
  {
    FoundationBeam f(1);
    const double fctm = 0.30 * std::pow(30.0, 2.0 / 3.0);
    c.rows.push_back(
        {"FB8", "ec", "minimum steel", in + ", no moment, fyk 420",
         "EN 1992-1-1 9.2.1.1: max(0.26·" + Num(fctm) + "/420, 0.0013)·500·950 above the user's 0.15 %·b·h",
         std::max({0.26 * fctm / 420 * 500 * 950, 0.0013 * 500 * 950, 0.0015 * 500 * 1000}), f.Design(0, 0, 0).m_fAsTop,
         5e-3});
    c.rows.back() = MinimumPlaced(c.rows.back(), f.Write("foundation-beam"));
  }
  {
    FoundationBeam f(2);
    c.rows.push_back({"FB9", "aci", "minimum steel", in + ", no moment, fy 420",
                      "ACI 318M-14 9.6.1.2: max(0.25·√30/420, 1.4/420)·500·950 above the user's 0.15 %·b·h",
                      std::max({0.25 * std::sqrt(30.0) / 420 * 500 * 950, 1.4 / 420 * 500 * 950, 0.0015 * 500 * 1000}),
                      f.Design(0, 0, 0).m_fAsTop, 5e-3});
    c.rows.back() = MinimumPlaced(c.rows.back(), f.Write("foundation-beam"));
  }
  c.source = kPlacesSource;
  return c;
}


// Inverted-T foundation beam 500 × 1000, flange 2000 wide, 400 deep at the web and 250 at its edge (outstands of
// 750, A = 500·1000 + 1500·325 = 987,500 mm²), on the beam above; its bottom steel by web and flange.
struct TeeBeam : FoundationBeam {
  // The base class first builds the rectangular beam with its settings and lists; the flanged
  // section is then added and the beam pointed at it as the last definition. The option bit is set
  // with an OR, which leaves other options alone.
  explicit TeeBeam(int code) : FoundationBeam(code) {
    t.Def(500, 1000, 2000, 400, 250);
    beam->m_nDef = static_cast<int>(t.M().m_aDiliangDef.GetSize() - 1);
    t.M().m_pCalPara->nCalOption |= 1u << 11;
  }
  // The moments of a 600 kN point load at the middle of the 8 m span (M = 300 x, 1200 at the middle),
  // turned by sign, and a uniform edge pressure p (kPa): the sections designed.
  void Design(double sign, double p) {
    CDiliangResult& r = *beam->m_aCaseResult[0];
    for (int j = 0; j < 9; ++j) r.m_dM[j] = sign * 300.0 * (j <= 4 ? j : 8 - j), r.m_dV[j] = 0, r.m_dP[j] = p;
    for (CDiliangSect* s : beam->m_pSect) s->Initialize(t.M());
    beam->DesignSections(t.M(), g_CombKindLists);
  }
  // Web and flange shares are added because the hand values are for the beam's whole bottom steel.
  // How the program divides it between the two does not enter the comparison.
  double Bottom(int section) {
    double web[9], flange[9];
    beam->GetSectAsWithMin(t.M(), web, flange);
    return web[section] + flange[section];
  }
};

// An inverted-T beam's bottom steel of section `at` in its Chinese and English book, the web's and the
// flange's rows ("FB Btm Asd" + "YY Btm Asd") taken together, and the database's web and flange steel where the
// section holds the beam's largest (mid-span), beside the record.
Row TeePlaced(Row r, const Places& p, int at, bool largest) {
  const auto both = [&](const std::string& book) {
    const Printed web = Along(book, "", "FB Btm Asd", at), flange = Along(book, "", "YY Btm Asd", at);
    // The sum is given the finer of the two rows' decimals.
    return Printed{web.value + flange.value, std::max(web.decimals, flange.decimals)};
  };
  std::vector<PrintPlace> spots = {{"book zh (web + flange rows)", both(p.bookZh)}};
  if (r.edition != "ec") spots.push_back({"book en (web + flange rows)", both(p.bookEn)});
  if (largest) {
    const Printed web = DatabaseCell(p.db, "SELECT FB_As FROM tblDiliang_Moment WHERE ID = 0", 1);
    const Printed flange = DatabaseCell(p.db, "SELECT YY_As FROM tblDiliang_Moment WHERE ID = 0");
    spots.push_back({"database tblDiliang_Moment (FB_As + YY_As)", {web.value + flange.value, -1}});
  }
  spots.push_back({"result record", {r.program, -1}});
  r = Placed(r, spots);
  if (r.edition == "ec") r.from += " (the English book is an XML calculation book, not read)";
  return r;
}

Check TeeBeamChecks() {
  Check c{"Inverted-T foundation beam: the bottom steel once, the flange's steel and its shear at d",
          "GB 50010-2010 6.2.10, 8.5.1; GB 50007-2011 8.2.12; EN 1992-1-1 6.1, 6.2.2, 9.2.1.1; ACI 318M-14 22.2, 9.6.1.2",
          "bottom steel (web + flange rows) = max(As of the web's b, the edition's minimum): gb ρmin on the whole "
          "section with its tension flange, ec max(0.26·fctm/fyk, 0.0013)·b·d, aci max(0.25·√fc', 1.4)/fy·b·d; "
          "flange steel As = M/(0.9·fy·h0); flange shear VRd,c/VEd at d of the root with the depth there",
          {}};
  const std::string in = "500 × 1000 with a 2000 flange 400/250, d = 950, C30, M 1200 kN·m at mid-span";
  const double d = 950, b = 500, M = 1200e6;
  {
    TeeBeam f(0);
    f.Design(1, 0);
    // The flange is in tension and adds nothing to the compression block, so the section works as
    // a 500 wide rectangle: αs = 0.186 and about 3915 mm². Steel counted both in the web and in
    // the flange would show as a larger sum.
    const double as = M / (14.3 * b * d * d), need = (1 - std::sqrt(1 - 2 * as)) * 14.3 * b * d / 360;
    c.rows.push_back({"IT1", "gb", "flange in tension", in + ", fy 360", "αs = " + Num(as) + ", 14.3·500·ξ·950/360, once",
                      need, f.Bottom(4), 3e-3});
    const Places p = f.Write("tee-beam");
    c.rows.back() = TeePlaced(c.rows.back(), p, 4, true);
    // The tension flange enters the gb minimum: 0.002·987,500 = 1975 mm², where the plain web
    // would give 1000. The ec and aci rows below use the web's width alone.
    c.rows.push_back({"IT2", "gb", "minimum, no moment", in, "0.2 %·987,500 (8.5.1: the tension flange counts)",
                      0.002 * 987500, f.Bottom(0), 3e-3});
    c.rows.back() = TeePlaced(c.rows.back(), p, 0, false);
  }
  {
    TeeBeam f(1);
    f.Design(1, 0);
    // Solves M = 0.8·b·x·fcd·(d − 0.4x) for the neutral axis and takes the smaller root, x = 203
    // mm. The lever arm is then 950 − 81 = 869 mm and the steel about 3782 mm².
    const double fcd = 0.85 * 30 / 1.5, x = (d - std::sqrt(d * d - 4 * 0.4 * M / (0.8 * b * fcd))) / 0.8;
    c.rows.push_back({"IT3", "ec", "flange in tension", in + ", αcc 0.85, fyk 420",
                      "x = " + Num(x) + ", M/(fyd·(d − 0.4x)), once", M / (420 / 1.15 * (d - 0.4 * x)), f.Bottom(4), 3e-3});
    const Places p = f.Write("tee-beam");
    c.rows.back() = TeePlaced(c.rows.back(), p, 4, true);
    const double fctm = 0.30 * std::pow(30.0, 2.0 / 3.0);
    c.rows.push_back({"IT4", "ec", "minimum, no moment", in, "max(0.26·" + Num(fctm) + "/420, 0.0013)·500·950 on d",
                      std::max(0.26 * fctm / 420, 0.0013) * b * d, f.Bottom(0), 3e-3});
    c.rows.back() = TeePlaced(c.rows.back(), p, 0, false);
  }
  {
    TeeBeam f(2);
    f.Design(1, 0);
    const double k = 0.85 * 30 * b;
    c.rows.push_back({"IT5", "aci", "flange in tension", in + ", fy 420", "Whitney block on the web, φ 0.9, once",
                      (d - std::sqrt(d * d - 2 * M / (0.9 * k))) * k / 420, f.Bottom(4), 3e-3});
    const Places p = f.Write("tee-beam");
    c.rows.back() = TeePlaced(c.rows.back(), p, 4, true);
    c.rows.push_back({"IT6", "aci", "minimum, no moment", in, "1.4/420·500·950 (bw the web's)", 1.4 / 420 * b * d,
                      f.Bottom(0), 3e-3});
    c.rows.back() = TeePlaced(c.rows.back(), p, 0, false);
  }
  {
    TeeBeam f(0);
    f.Design(-1, 0);
    // With the moment turned, the 2000 flange is in compression. The block is about 45 mm deep,
    // less than the 250 at the flange's thin edge, so the full width is justified along the whole
    // depth used. The steel is now at the top, hence GetAsu.
    const double x = d - std::sqrt(d * d - 2 * M / (14.3 * 2000));
    c.rows.push_back({"IT7", "gb", "flange in compression", in + " turned, fy 360",
                      "x = " + Num(x) + " in the 2000 flange, 14.3·2000·x/360", 14.3 * 2000 * x / 360,
                      f.beam->m_pSect[4]->GetAsu(), 3e-3});
    c.rows.back() = BeamBookPlaced(c.rows.back(), f.Write("tee-beam"), "Top Asu", 4, "Top_Asu");
  }
  // A uniform edge pressure of 100 kPa under the outstands (0.75 m, 400 at the root, 250 at the edge).
  const double relief = 0.75 * 1000.0 * 650.0 * 0.5e-6 * 25.0 * (0.75 * (2 * 250.0 + 400.0) / (3.0 * 650.0));
  {
    TeeBeam f(0);
    f.Design(1, 100);
    // The upward pressure gives 100·0.75²/2 = 28.125 and the weight takes 2.11 off, leaving 26.02
    // kN·m/m. Over the root's effective depth of 350 that needs about 229 mm²/m.
    const double m = 28.125 - relief;
    c.rows.push_back({"IT8", "gb", "flange steel", "outstand 0.75 m, 100 kPa, h0 350, fy 360",
                      "M = 28.125 − " + Num(relief) + "; M/(0.9·360·350)", m * 1e6 / (0.9 * 360 * 350),
                      f.beam->m_pSect[4]->m_fFlg4, 3e-3});
    c.rows.back() = Unprinted(c.rows.back(), "the beam book's and the steel summary's flange rows (YY Btm Asd, YY Rs) print the flange's longitudinal "
                                             "steel, not its outstand's transverse steel or shear; the database's YY_As the same and T_BotAsd "
                                             "only for a beam of a group (Notes 1 here)");
  }
  {
    TeeBeam f(1);
    f.Design(1, 100);
    // At 350 mm from the root the wedge has thinned by 150·350/750 = 70 to 330, which leaves d =
    // 280. The pressure acts on the 0.40 m beyond that section, so V = 40 kN/m, with no weight
    // taken off. vmin, about 0.480 N/mm², exceeds the steel-dependent term of about 0.366 at the
    // user's ratio of 0.0015, and the ratio is about 3.36.
    const double dd = 280, kk = 1 + std::sqrt(200 / dd);
    const double v = std::max(0.035 * std::pow(kk, 1.5) * std::sqrt(30.0), 0.12 * kk * std::cbrt(100 * 0.0015 * 30));
    c.rows.push_back({"IT9", "ec", "flange shear at d", "outstand 0.75 m, 100 kPa, section 350 from the web",
                      "330 thick there, d 280, k " + Num(kk) + ": vmin·280/(100·0.40)", v * dd / 40.0,
                      f.beam->m_pSect[4]->m_fFlg7, 3e-3});
    c.rows.back() = Unprinted(c.rows.back(), "the beam book's and the steel summary's flange rows (YY Btm Asd, YY Rs) print the flange's longitudinal "
                                             "steel, not its outstand's transverse steel or shear; the database's YY_As the same and T_BotAsd "
                                             "only for a beam of a group (Notes 1 here)");
  }
  c.source = kPlacesSource;
  return c;
}

}  // namespace

// Declared outside the unnamed namespace because its definition is in another source; inside it,
// the name would be local to this one and would not link.
Check PileResistanceRows();  // PileResistanceChecks.cpp

// Each function builds, designs and writes its own models when called, so this runs the whole set
// of examples and may take a while. The order of the calls is the order in which the checks are
// returned.
std::vector<Check> PileAndCapChecks() {
  std::vector<Check> checks;
  checks.push_back(CapReactions());
  checks.push_back(CapGbChecks());
  checks.push_back(CapPlatePressure());
  checks.push_back(CapThreePilePunching());
  checks.push_back(Ec2ThreePileCorners());
  checks.push_back(CapIntlChecks());
  checks.push_back(PileResistanceRows());
  checks.push_back(PileCapacityChecks());
  checks.push_back(UnitCheck(PileUpliftWeight(), "CPile::GetUpliftSelfWeight (a one-pile model, no design)"));
  checks.push_back(StripPressure());
  checks.push_back(StripBendingShear());
  checks.push_back(StripSeismicBearing());
  checks.push_back(StripMinSteel());
  checks.push_back(TieBeamChecks());
  checks.push_back(FoundationBeamChecks());
  checks.push_back(TeeBeamChecks());
  return checks;
}

}  // namespace manual
