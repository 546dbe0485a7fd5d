// The verification manual's rows for beam-type isolated footings (the beam and the slab beside it) and for
// isolated footings designed by plates: each case built on a one-footing model and worked by hand from its
// clause.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/RunContext.h"
#include "analysis/members/NodeMembers.h"
#include "analysis/members/duji/BeamFootings.h"
#include "analysis/members/duji/OneFooting.h"
#include "analysis/model/ModelFixture.h"
#include "analysis/verification/ManualRows.h"
#include "analysis/verification/MemberPlaces.h"
#include "codes/MaterialStrength.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiLiangDesign.h"
#include "model/CColumn.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "model/CZivNode.h"
#include "reports/duji/DujiReportRows.h"
#include "stages/SoilOfRun.h"
#include "members/duji/DujiSteps.h"
#include "model/CCalPara.h"
#include "model/CPointLoad.h"
#include "model/CLoad.h"
#include "members/duji/DujiLoads.h"
#include "session/StagedRunEntries.h"

namespace manual {
namespace {

// ---------------------------------------------------------------------------------------------------
// Beam-type footing (one beam): 6000 × 2000 × 500 slab (cover 40, bars at 50: h0 = d = 450, C25), its
// beam 500 × 1000 along x on the footing's centre line (foundation-beam materials: C20, cover 50, bars at
// 60: h0 = d = 940), two 500 × 500 columns at x = ±2500 carrying N1 and N2 (dead), combination 1.0 × dead.
// The beam rests rigid on 100 springs (20000 kN/m³ on 1 m of width each): the line pressure
// p(X) = ΣN/6 + Mr·X/I, Mr = 2.5·(N2 − N1), I = ∫ X² dX over the 6 m = 18 m³ (the 100 stations of 60 mm:
// 17.9982). With `seismic` the combination is a seismic basic one; `column` the columns' side.

struct BeamFooting {
  // The model scope is declared before f, so it is built before the constructor body runs and
  // destroyed after f goes. f is a plain pointer to the footing that AddOneBeamFooting returns;
  // this struct never deletes it.
  MainModelScope s;
  CDuji* f = nullptr;
  // The constructor builds the model, combines the loads and runs the design, so a finished object
  // already holds designed sections. The steps build on each other: parameters, nodes and columns,
  // footing, case, loads, combination, kind lists, result records, design. A change to n1, n2 or a
  // parameter after construction would not reach the sections without another design run.
  BeamFooting(int code, double n1, double n2, bool seismic = false, double column = 500) {
    CBaseModel& m = s.M();
    m.m_nCodeType = code;
    CCalPara& p = *m.m_pCalPara;
    p.nBetonLevel[CCalPara::kDJ] = 25;
    p.nBHC[CCalPara::kDJ] = 40;
    p.EuroConcreteCoef = 0.85;
    p.Safety = 1.0f;
    // This node at the origin comes first and carries no column here. The loop below therefore
    // makes nodes 1 and 2, the indexes the two load calls name further down; removing this call
    // would shift the loads to the wrong nodes.
    AddPlainNode(m, 0, 0);
    AddSquareColumnDef(m, column);
    for (double x : {-2500.0, 2500.0}) {
      const int node = AddPlainNode(m, x, 0);
      // The array size before the call is the index the new column will get. After the call the
      // size has grown by one, which is why the next statement subtracts 1 to register the same
      // column with its node.
      AddColumn(m, static_cast<int>(m.m_aColumn.GetSize()), 0, node, x, 0);
      m.m_aZivNode[node]->AddColumnToNode(static_cast<int>(m.m_aColumn.GetSize()) - 1);
    }
    f = AddOneBeamFooting(m);
    f->m_dBotElev = -1.5;
    f->m_aColumn.Add(0);
    f->m_aColumn.Add(1);
    // There is one load case, so the combination below has one factor. The case has to exist
    // before the loads, which address it by index 0.
    AddCases(m, {101});
    SetNodePointLoad(m, 0, 1, n1, 0, 0);
    SetNodePointLoad(m, 0, 2, n2, 0, 0);
    AddComb(m, 1, {1.0});
    m.AddCombResults();
    BuildCombKindLists();
    if (seismic) {
      // The combination is moved, not copied, from the basic non-seismic list to the seismic one.
      // Its factor stays 1.0, so M and V are those of the ordinary run and only the resistance
      // side changes. Leaving it in both lists would let the ordinary check compete with the
      // seismic one. The move has to follow BuildCombKindLists, which fills the lists, and precede
      // the design, which receives them.
      g_CombKindLists.BasicNonSeismicCombs.RemoveAll();
      g_CombKindLists.BasicSeismicCombs.Add(0);
    }
    m.CreateMemberResults();
    DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  }
  // The run the design above had: the footing's model with its lists.
  RunContext Run() { return RunContextOf(s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()); }
  // The callers pass 0, 1 or 2: the section at the left column (I), midway (M) and at the right
  // column (J). There is no bounds check, and the section array is available only once the
  // constructor's design has run.
  const CDujiLiangSect& Sect(int i) const { return *f->m_pDujiLiang->m_pBeam1Sect[i]; }
  // The run's reinforcement stage, then the footing's books, the summaries and the database.
  Places Write(const std::string& name) {
    // The materials and the reinforcement stage come before the books are written, because the
    // adopted bars are among the printed values. The checks call Write first and read the sections
    // afterwards, so the record and the printed places are compared in the same state of the
    // model.
    AddProjectMaterials(s.M(), 25);
    const RunContext run = Run();
    DesignAllDujiBars(run);
    return WritePlaces(run, name, [this](const RunContext& r, bool en) { BeamFootingBook(r, *f, en); });
  }
  // GetRebarFyk hands back two strengths through its pointers; only the first is returned and the
  // second is dropped. The Eurocode and ACI hand formulas start from this value, while the gb ones
  // use Fy.
  float Fyk(int grade) {
    float fyk = 0, fykc = 0;
    GetRebarFyk(s.M().m_pCalPara, grade, &fyk, &fykc);
    return fyk;
  }
  float Fy(int grade) { return GetRebarDesignFy(s.M().m_pCalPara, grade); }
};

// The rigid beam by hand: the moments at the column centres and midway, the shears at the column faces.
struct BeamForces {
  // Forces are in kN and kN·m. The moments keep their sign: positive at the columns, where the
  // overhang bends the beam upwards and the bottom is in tension, negative midway. The shears are
  // magnitudes, already the larger of the two faces. pL and pR are the line pressures at x = −3
  // and x = +3.
  double mI, mMid, mJ, vI, vJ, pL, pR;
  // The face positions below, 2.25 and 2.75, are fixed for columns 500 wide, so these values do
  // not fit a BeamFooting built with another column size. For 700 and 1300 kN: ΣN/6 = 333.3, Mr =
  // 1500, so p runs from 83.3 to 583.3 kN/m.
  BeamForces(double n1, double n2) {
    const double sum = n1 + n2, mr = 2.5 * (n2 - n1), I = 18;
    const auto p = [&](double x) { return sum / 6 + mr * x / I; };
    pL = p(-3), pR = p(3);
    // Overhang 0.5 m beyond each column centre: ∫ p·(0.5 − u) du over the trapezoid.
    const auto overhang = [&](double edge, double at) {
      // The pressure is split into a rectangle of the edge value pe, with its arm a/2, and a
      // triangle that grows towards the column, with its arm a/3 from the column centre. That
      // gives pe·a²/2 + (pc − pe)·a²/6. A falling pressure makes the second term negative, as at J
      // with 700 and 1300 kN: 72.92 − 1.74 = 71.18 kN·m.
      const double a = std::fabs(at - edge), pe = p(edge), pc = p(at);
      return pe * a * a / 2 + (pc - pe) * a * a / 6;
    };
    mI = overhang(-3, -2.5);
    mJ = overhang(3, 2.5);
    // Midway: ∫ from −3 to 0 of (0 − x)·p(x) dx − 2.5·N1 = ΣN/6·4.5 − Mr/2 − 2.5·N1.
    mMid = sum / 6 * 4.5 - mr / 2 - 2.5 * n1;
    // Inner faces at x = ∓2.25: N − ∫ p over the 0.75 m from the edge; outer faces at ∓2.75.
    const auto reaction = [&](double from, double to) { return (p(from) + p(to)) / 2 * std::fabs(to - from); };
    vI = std::max(reaction(-3, -2.75), std::fabs(reaction(-3, -2.25) - n1));
    vJ = std::max(reaction(2.75, 3), std::fabs(reaction(2.25, 3) - n2));
  }
};

// GB 50010-2010 6.2.10: As = α1·fc·b·ξ·h0/fy, ξ = 1 − √(1 − 2αs), αs = M/(α1·fc·b·h0²).
double GbAs(double M, double fc, double fy, double b, double h0) {
  // M is in kN·m and the 1e6 turns it into N·mm; the result is in mm². α1 is taken as 1, so it
  // does not appear. αs must not exceed 0.5 or the root becomes NaN. For 1000 kN·m on 500 × 940
  // with fc 9.6: αs = 0.2358, ξ = 0.2731, steel force about 1232 kN, divided by fy.
  const double as = M * 1e6 / (fc * b * h0 * h0);
  return fc * b * (1 - std::sqrt(1 - 2 * as)) * h0 / fy;
}
// EN 1992-1-1 6.1, 3.1.7 (λ 0.8, η 1): As = fcd·b/fyd·(d − √(d² − 2M/(fcd·b))).
double EcAs(double M, double fck, double fyk, double b, double d, double acc = 0.85) {
  // The partial factors 1.5 and 1.15 are built in, so callers pass characteristic strengths. The
  // bracket in the return line is the depth of the compressed block. For 1000 kN·m, fck 20, b 500,
  // d 940: fcd·b = 5667 N/mm and the depth is 940 − 728.5 = 211.5 mm. A moment beyond d²·fcd·b/2
  // would make the root NaN.
  const double fcd = acc * fck / 1.5;
  return fcd * b / (fyk / 1.15) * (d - std::sqrt(d * d - 2 * M * 1e6 / (fcd * b)));
}
// ACI 318M-14 22.2 (φ 0.9): As = (d − √(d² − 2M/(φ·0.85·fc'·b)))·0.85·fc'·b/fy.
double AciAs(double M, double fc, double fy, double b, double d) {
  // k is the force of the compressed block per millimetre of its depth. φ = 0.9 reduces only the
  // resisting moment inside the root. For 1000 kN·m, fc' 20, b 500, d 940: k = 8500 N/mm, depth
  // about 151.2 mm, steel force about 1285 kN.
  const double k = 0.85 * fc * b;
  return (d - std::sqrt(d * d - 2 * M * 1e6 / (0.9 * k))) * k / fy;
}

// A footing beam's value in the footing's Chinese and English book (the beam's table printed by rows: columns
// I, M, J as `at` 0, 1, 2) and, where the section holds the beam's largest (`envelope`), the database's
// envelope of the beam (`dbTable`.`dbColumn`, item beam − 1), beside the record.
Row BeamPlaced(Row r, const Places& p, int beam, const std::string& label, int at, const std::string& dbTable = "",
               const std::string& dbColumn = "", bool envelope = false) {
  const std::string n = std::to_string(beam);
  // The English book may title the beam "No.1 Beam" or "No.1 beam". The capital form is tried
  // first and the other is taken when it is not found, so the lookup below gets a title in the
  // book's own spelling.
  const std::string en = p.bookEn.find("No." + n + " Beam") != std::string::npos ? "No." + n + " Beam" : "No." + n + " beam";
  std::vector<PrintPlace> spots = {{"book zh", Along(p.bookZh, n + "号梁截面", label, at)}, {"book en", Along(p.bookEn, en, label, at)}};
  // The database holds one value per beam, the largest of its sections. It is comparable only when
  // the caller says this section is that largest one; otherwise the cell would rightly differ from
  // the record and the row would report a false mismatch. The beam number counts from 1 and the
  // database item from 0, hence beam − 1.
  if (envelope && !dbTable.empty())
    spots.push_back({"database " + dbTable + " (the beam's largest)",
                     DatabaseCell(p.db, "SELECT " + dbColumn + " FROM " + dbTable + " WHERE ID = 0", beam - 1)});
  spots.push_back({"result record", {r.program, -1}});
  return Placed(r, spots);
}

// Whether v is the largest of the values (ties count).
bool Largest(double v, std::initializer_list<double> all) {
  // The 1e-9 lets two equal sections both count as the largest in spite of rounding, as the two
  // ends do under equal columns. v itself need not be in the list, and an empty list gives true.
  return std::all_of(all.begin(), all.end(), [v](double a) { return a <= v + 1e-9; });
}

// A value printed nowhere but the database and the record (the books print only its verdict).
Row BeamDbPlaced(Row r, const Places& p, int beam, const std::string& dbTable, const std::string& dbColumn,
                 const std::string& why) {
  r = Placed(r, {{"database " + dbTable + " (the beam's largest)",
                  DatabaseCell(p.db, "SELECT " + dbColumn + " FROM " + dbTable + " WHERE ID = 0", beam - 1)},
                 {"result record", {r.program, -1}}});
  // The reason goes into the row's derivation text, so a reader of the manual sees why the row has
  // no book places beside it.
  r.from += "; " + why;
  return r;
}

// The slab's value beside the beam in the footing's books, the summaries and the database beside its record:
// "M", "As'" and "As,min" of section No.1 (y+), "adopt" the bars adopted across the beam, "V" and "RS" its
// one-way shear.
Row SlabPlaced(Row r, const Places& p, const std::string& what) {
  // The name in `what` picks the places. Only the names tested below are told apart: any other
  // string falls into the shear branch, and there anything but "V" is read as the ratio R/S. A
  // misspelt name therefore looks in the wrong table instead of failing here.
  const auto q = [&](const std::string& sql, int item = -1) { return DatabaseCell(p.db, sql, item); };
  std::vector<PrintPlace> spots;
  if (what == "M" || what == "As'" || what == "As,min") {
    // The same quantity has different column headings in the two documents: the moment is "+M" in
    // the book and "M" in the summary, the required steel is "As" in the book and "As'" in the
    // summary. The minimum is named alike in both.
    const std::string book = what == "M" ? "+M" : what == "As'" ? "As" : "As,min", sum = what == "M" ? "M" : what;
    spots = {{"book zh", Cell(p.bookZh, "", "STEP Direct +M", "No.1", book)},
             {"book en", Cell(p.bookEn, "", "STEP Direct +M", "No.1", book)},
             {"summary zh", Cell(p.Summary(false), "", "STEP Direct As'", "No.1", sum)},
             {"summary en", Cell(p.Summary(true), "", "STEP Direct As'", "No.1", sum)}};
  } else if (what == "adopt") {
    spots = {{"book zh", Cell(p.bookZh, "", "As Rs(%)", "y(受力)", "As")},
             {"book en", Cell(p.bookEn, "", "As Rs(%)", "y(Force)", "As")}};
    // The summaries are searched for the adopted bars only under gb. The other editions are
    // compared in the books, the database and the record.
    if (r.edition == "gb")
      spots.insert(spots.end(), {{"summary zh", Cell(p.Summary(false), "", "配筋方向 As Rs1(%)", "y向", "As")},
                                 {"summary en", Cell(p.Summary(true), "", "Direction As Rs1(%)", "y", "As")}});
    // Item 1 is the row of the bars across the beam. The plate check below reads items 0 and 2 of
    // the same table for the bottom and top bars along x.
    spots.push_back({"database tblDuji_Moment", q("SELECT A_s FROM tblDuji_Moment WHERE ID = 0", 1)});
  } else {
    // The heading of the shear column follows the edition, Vs for gb and VEd1 for both others, and
    // it is part of the table's title line that the lookup matches. The database query below uses
    // the column Vs whatever the edition.
    const std::string v = r.edition == "gb" ? "Vs" : "VEd1", col = what == "V" ? v : "R/S";
    spots = {{"book zh", Cell(p.bookZh, "五、受剪验算", "STEP Direct R/S " + v, "No.1", col)},
             {"book en", Cell(p.bookEn, "", "STEP Direct R/S " + v, "No.1", col)},
             {"database tblDuji_Shear",
              q(std::string("SELECT ") + (what == "V" ? "Vs" : "RS") + " FROM tblDuji_Shear WHERE ID = 0")}};
  }
  spots.push_back({"result record", {r.program, -1}});
  return Placed(r, spots);
}

Check BeamFootingBending() {
  Check c{"Beam-type footing: the beam's bending steel and its minimum (mm²)",
          "GB 50010-2010 6.2.10, 8.5.1; EN 1992-1-1 6.1, 9.2.1.1; ACI 318M-14 22.2, 9.6.1.2",
          "the rigid beam on its springs: M at the column centres and midway; gb: As = α1·fc·b·ξ·h0/fy, "
          "minimum max(0.20 %, 45·ft/fy %)·b·h; ec: As = fcd·b/fyd·(d − √(d² − 2M/(fcd·b))), minimum "
          "max(0.26·fctm/fyk, 0.0013, ρ of the parameters)·b·d; aci: Whitney block φ 0.9, minimum "
          "max(0.25·√fc'/fy, 1.4/fy)·b·d; a face without moment takes the parameters' ratio (0.15 %) on b·h "
          "(gb, aci) or the minimum on b·d (ec)",
          {}};
  struct Load {
    const char* name;
    const char* variant;
    double n1, n2;
  };
  const Load loads[] = {{"G1", "equal columns", 1000, 1000}, {"G2", "unequal columns", 700, 1300}};
  for (const Load& l : loads) {
    const BeamForces h(l.n1, l.n2);
    // The buffer counts bytes, not characters, and signs such as × and ∓ take two or three bytes
    // in UTF-8. snprintf cuts a longer text rather than overrunning the buffer, so a longer
    // description needs a larger array to stay whole.
    char in[200];
    std::snprintf(in, sizeof in, "beam 500 × 1000, h0 = d = 940, columns %.0f and %.0f kN at x = ∓2500, C20", l.n1,
                  l.n2);
    for (int code = 0; code < 3; ++code) {
      BeamFooting t(code, l.n1, l.n2);
      const Places p = t.Write("beam-footing");
      const std::string ed = EditionName(code);
      const CDujiLiangSect &sI = t.Sect(0), &sM = t.Sect(1), &sJ = t.Sect(2);
      if (code == 0) {
        // The braces fill a Row in its field order: case, edition, variant, input, derivation,
        // hand value, program value, relative tolerance. The moments are compared under gb only,
        // as the hand forces contain nothing of the edition. Both sides keep the minus sign of the
        // hogging moment.
        c.rows.push_back(BeamPlaced({l.name, ed, std::string(l.variant) + ", M midway, kN·m", in,
                                     "ΣN/6·4.5 − Mr/2 − 2.5·N1", h.mMid, sM.m_fMu, 1e-3},
                                    p, 1, "-M(kN-m)", 1));
        // The tolerance is 2e-3 here instead of 1e-3: summing over the 60 mm stations gives
        // 0.1248·p for 0.125·p, which is 0.16 % low and would fail the tighter limit.
        c.rows.push_back({l.name, ed, std::string(l.variant) + ", M at I, kN·m", in,
                          "p at the edge " + Num(h.pL) + " kN/m: the 0.5 m overhang's trapezoid (the 60 mm stations "
                          "sum 0.06·p·2.08 = 0.1248·p for 0.125·p, −0.16 %)",
                          h.mI, sI.m_fMd, 2e-3});
        // The row is pushed first and then replaced by its copy with the printed places. back()
        // must still be this row, so nothing may be pushed between the two statements.
        c.rows.back() = BeamPlaced(c.rows.back(), p, 1, "+M(kN-m)", 0);
        c.rows.push_back(BeamPlaced({l.name, ed, std::string(l.variant) + ", M at J, kN·m", in,
                                     "p at the edge " + Num(h.pR) + " kN/m: the 0.5 m overhang's trapezoid", h.mJ,
                                     sJ.m_fMd, 2e-3},
                                    p, 1, "+M(kN-m)", 2));
      }
      // The beam takes the bar grade of the foundation beams, not that of the isolated footings'
      // slab, just as its concrete is C20 while the slab is C25.
      const int steel = t.s.M().m_pCalPara->nSteelLevel[CCalPara::kFBEAM];
      // The hand formulas expect a positive moment; the hogging sign is dropped here and expressed
      // by comparing the result with the top steel.
      const double M = -h.mMid;
      double as = 0, asMin = 0;
      std::string steps, minSteps;
      if (code == 0) {
        const double fy = t.Fy(steel);
        as = GbAs(M, 9.6, fy, 500, 940);
        steps = "fc 9.6, fy " + Num(fy) + ": αs = M/(fc·500·940²), ξ = 1 − √(1 − 2αs), fc·500·ξ·940/fy";
        // The ft term governs only for weak bars, with fy below 0.495/0.002 = 247.5 MPa. Above
        // that the ratio is 0.0020 and the minimum 0.002·500·1000 = 1000 mm². The ratio applies to
        // the full height 1000, whereas the two other editions use d = 940.
        const double rho = std::max(0.002, 0.45 * 1.10 / fy);
        asMin = rho * 500 * 1000;
        minSteps = "ft 1.10: max(0.0020, 0.45·1.10/" + Num(fy) + ")·500·1000";
      } else if (code == 1) {
        const double fyk = t.Fyk(steel);
        as = EcAs(M, 20, fyk, 500, 940);
        steps = "fck 20, αcc 0.85, fyk " + Num(fyk) + ": fcd 11.33, fcd·500/fyd·(940 − √(940² − 2M/(fcd·500)))";
        // fctm = 0.30·20^(2/3) = 2.21 MPa. The last term, 0.0015, is the ratio of the parameters
        // and governs once fyk exceeds about 383 MPa: with 400 the first term is 0.00144, so the
        // minimum is 0.0015·500·940 = 705 mm².
        const double rho = std::max({0.26 * 0.30 * std::pow(20.0, 2.0 / 3.0) / fyk, 0.0013, 0.0015});
        asMin = rho * 500 * 940;
        minSteps = "fctm 2.21: max(0.26·2.21/" + Num(fyk) + ", 0.0013, 0.0015)·500·940";
      } else {
        const double fy = t.Fyk(steel);
        as = AciAs(M, 20, fy, 500, 940);
        steps = "fc' 20 (the foundation beams' concrete; with the slab's 25 of the book's heading: " +
                Num(AciAs(M, 25, fy, 500, 940)) + "), fy " + Num(fy) + ", φ 0.9, b 500, d 940";
        // With fc' 20 the first term is 0.25·4.472 = 1.118, below 1.4, so 1.4/fy governs whatever
        // the bars. The root term would take over only above fc' of about 31.4 MPa.
        asMin = std::max(0.25 * std::sqrt(20.0) / fy, 1.4 / fy) * 500 * 940;
        minSteps = "max(0.25·√20/" + Num(fy) + ", 1.4/" + Num(fy) + ")·500·940";
      }
      // One database table holds both faces of the beam: the top steel in Top_Asu and the bottom
      // steel in Bot_Asd. The name is therefore used for the bottom row too.
      const char* const kTop = "tblDujiLiang_Moment";
      c.rows.push_back(BeamPlaced({l.name, ed, std::string(l.variant) + ", top steel midway", in, steps,
                                   std::max(as, asMin), sM.GetAsu(), 5e-3},
                                  p, 1, "Top Asu", 1, kTop, "Top_Asu", Largest(sM.GetAsu(), {sI.GetAsu(), sJ.GetAsu()})));
      // The expected value is the bare minimum, without a max, because the overhang's moment is
      // small. Under gb, 41.67 kN·m needs about 44.6e3/fy mm² against a minimum of at least
      // 247.5e3/fy. A heavier load or a longer overhang would need the same max as the top steel.
      c.rows.push_back(BeamPlaced({l.name, ed, std::string(l.variant) + ", bottom steel at I (minimum)",
                                   in + std::string(", M at I ") + Num(h.mI), minSteps, asMin, sI.GetAsd(), 5e-3},
                                  p, 1, "Btm Asd", 0, kTop, "Bot_Asd", Largest(sI.GetAsd(), {sM.GetAsd(), sJ.GetAsd()})));
      // A face without moment still gets steel. Under gb and aci it is 0.0015·500·1000 = 750 mm²
      // on the full height, less than the tension face's minimum under gb; under ec it is the same
      // minimum on d as for a tension face.
      const double noMoment = code == 1 ? std::max({0.26 * 0.30 * std::pow(20.0, 2.0 / 3.0) / t.Fyk(steel), 0.0013, 0.0015}) * 500 * 940
                                        : 0.0015 * 500 * 1000;
      c.rows.push_back({l.name, ed, std::string(l.variant) + ", top steel at I (no hogging)", in,
                        code == 1 ? "max(0.26·fctm/fyk, 0.0013, 0.0015)·500·940" : "0.0015·500·1000", noMoment,
                        sI.GetAsu(), 5e-3});
      c.rows.back() = BeamPlaced(c.rows.back(), p, 1, "Top Asu", 0, kTop, "Top_Asu",
                                 Largest(sI.GetAsu(), {sM.GetAsu(), sJ.GetAsu()}));
    }
  }
  {
    // GB 50010-2010 11.1.6: γRE 0.75 on the bending of a seismic combination.
    BeamFooting t(0, 1000, 1000, true);
    // The seismic run has the forces of G1, so the comparison isolates the factor 0.75. αs falls
    // from 0.236 to 0.177 and ξ from 0.273 to 0.196, about 72 % of G1's steel. That still lies
    // above the minimum for ordinary bars, so the expected value is the formula alone.
    const Places p = t.Write("beam-footing-seismic");
    const double fy = t.Fy(t.s.M().m_pCalPara->nSteelLevel[CCalPara::kFBEAM]);
    c.rows.push_back({"G3", "gb", "seismic combination, top steel midway", "as G1 under a seismic basic combination",
                      "γRE 0.75: αs = 0.75·1000e6/(9.6·500·940²), fc·500·ξ·940/" + Num(fy), GbAs(0.75 * 1000, 9.6, fy, 500, 940),
                      t.Sect(1).GetAsu(), 5e-3});
    c.rows.back() = BeamPlaced(c.rows.back(), p, 1, "Top Asu", 1, "tblDujiLiang_Moment", "Top_Asu",
                               Largest(t.Sect(1).GetAsu(), {t.Sect(0).GetAsu(), t.Sect(2).GetAsu()}));
  }
  c.source = kPlacesSource;
  return c;
}

// The check follows the bending check but reads the stirrups: the area Asv of one set at spacing
// s, not an area per metre. Three things are compared for each edition: the demand at the more
// heavily loaded end, the minimum kept midway, and the limit of the section. The shear forces
// themselves are compared under gb only.
Check BeamFootingShear() {
  Check c{"Beam-type footing: the beam's shear, stirrups or the concrete's share (Asv per spacing s 200, mm²; "
          "limit kN)",
          "GB 50010-2010 6.3.1, 6.3.4, 9.2.9; EN 1992-1-1 6.2.3, 9.2.2(5); ACI 318M-14 22.5.1.2, 22.5.5.1, 22.5.10.5.3, "
          "9.6.3.3",
          "V at the column faces (the larger of the overhang's and the span's) and midway; gb: Asv = (V − 0.7·ft·b·h0)·s/"
          "(fyv·h0), at least 0.24·ft/fyv·b·s, V ≤ 0.25·βc·fc·b·h0; ec: Asw = V·s/(z·fywd·cotθ), z = 0.9·d, θ 45°, at "
          "least 0.08·√fck/fyk·b·s, VRd,max = b·z·ν1·fcd/(cotθ + tanθ), ν1 = 0.6·(1 − fck/250); aci: Av = (Vu/φ − Vc)·s/"
          "(fyt·d), Vc = 0.17·√fc'·b·d, φ 0.75, at least max(0.062·√fc', 0.35)·b·s/fyt, Vmax = φ·(Vc + 0.66·√fc'·b·d)",
          {}};
  struct Load {
    const char* name;
    const char* variant;
    double n1, n2;
  };
  const Load loads[] = {{"H1", "equal columns", 1000, 1000}, {"H2", "unequal columns", 700, 1300}};
  const double b = 500, d = 940, s = 200;
  for (const Load& l : loads) {
    const BeamForces h(l.n1, l.n2);
    // Midway: the reaction left of x = 0 less N1.
    const double sum = l.n1 + l.n2, mr = 2.5 * (l.n2 - l.n1);
    // The reaction of the left half is ΣN/6·3 − Mr/18·4.5, the second term being the linear part
    // integrated from −3 to 0. Equal columns give 1000 − 0 − 1000 = 0; 700 and 1300 kN give |1000
    // − 375 − 700| = 75 kN. The value only enters the explanatory text, as the minimum governs in
    // both cases.
    const double vMid = std::fabs(sum / 6 * 3 - mr / 18 * 4.5 - l.n1);
    char in[200];
    std::snprintf(in, sizeof in, "beam 500 × 1000, h0 = d = 940, columns 500 of %.0f and %.0f kN at x = ∓2500, C20", l.n1,
                  l.n2);
    for (int code = 0; code < 3; ++code) {
      BeamFooting t(code, l.n1, l.n2);
      const Places at = t.Write("beam-footing-shear");
      const std::string ed = EditionName(code);
      const CCalPara& p = *t.s.M().m_pCalPara;
      const int stirrup = p.nGJLevel[CCalPara::kFBEAM];
      const CDujiLiangSect &sI = t.Sect(0), &sM = t.Sect(1), &sJ = t.Sect(2);
      const char* const kV = "tblDujiLiang_Shear";
      if (code == 0) {
        c.rows.push_back(BeamPlaced({l.name, ed, std::string(l.variant) + ", V at I, kN", in,
                                     "max(∫ p over the 0.25 m overhang, N1 − ∫ p over 0.75 m)", h.vI, sI.m_fV, 1e-3},
                                    at, 1, "V(kN)", 0, kV, "V", Largest(sI.m_fV, {sM.m_fV, sJ.m_fV})));
        c.rows.push_back(BeamPlaced({l.name, ed, std::string(l.variant) + ", V at J, kN", in,
                                     "max(∫ p over the 0.25 m overhang, N2 − ∫ p over 0.75 m)", h.vJ, sJ.m_fV, 1e-3},
                                    at, 1, "V(kN)", 2, kV, "V", Largest(sJ.m_fV, {sM.m_fV, sI.m_fV})));
      }
      // The heavier column's end governs: J when N2 is larger, otherwise I, which also covers
      // equal columns. The force, the section, the letter and later the table column must all
      // follow the same test, or a row would compare one end's hand value with the other end's
      // record.
      const double vEnd = l.n2 > l.n1 ? h.vJ : h.vI;
      const CDujiLiangSect& sEnd = l.n2 > l.n1 ? sJ : sI;
      const char* endName = l.n2 > l.n1 ? "J" : "I";
      double asv = 0, asvMin = 0, vmax = 0;
      std::string steps, minSteps, vmaxSteps;
      if (code == 0) {
        const double fyv = t.Fy(stirrup), ft = 1.10;
        // The concrete carries 0.7·1.10·500·940 = 361.9 kN and the stirrups only the rest. For 750
        // kN that is 388.1e3·200/(940·fyv) = 82.6e3/fyv mm², against a minimum of 26.4e3/fyv. A
        // shear below 361.9 kN would make the result negative; the max in the row below then puts
        // the minimum in its place.
        asv = (vEnd * 1e3 - 0.7 * ft * b * d) * s / (fyv * d);
        asvMin = 0.24 * ft / fyv * b * s;
        steps = "ft 1.10, fyv " + Num(fyv) + ": (" + Num(vEnd) + "e3 − 0.7·1.10·500·940)·200/(fyv·940)";
        minSteps = "V " + Num(vMid) + " ≤ 0.7·ft·b·h0 = 361.9, no stirrups by calculation; the program keeps "
                   "9.2.9's ratio at every section: 0.24·1.10/fyv·500·200";
        // The limit is 0.25·9.6·500·940 = 1128 kN, above the largest end shear of 885.9 kN, so the
        // section holds in both cases and the stirrup formula applies.
        vmax = 0.25 * 9.6 * b * d / 1e3;
        vmaxSteps = "βc 1.0, fc 9.6: 0.25·9.6·500·940";
      } else if (code == 1) {
        const double fyk = t.Fyk(stirrup);
        // Here the stirrups carry the whole shear, with no share for the concrete, over the lever
        // arm 0.9·940 = 846 mm. cotθ = 1 at 45°, so it does not appear. 750 kN gives about
        // 203.9e3/fywk mm² against a minimum of 35.8e3/fywk.
        asv = vEnd * 1e3 * s / (0.9 * d * fyk / 1.15);
        asvMin = 0.08 * std::sqrt(20.0) / fyk * b * s;
        steps = "fywk " + Num(fyk) + ": " + Num(vEnd) + "e3·200/(0.9·940·fywk/1.15)";
        minSteps = "V " + Num(vMid) + ": 0.08·√20/fywk·500·200";
        // The final 2 is cotθ + tanθ at 45°. ν1 = 0.6·(1 − 20/250) = 0.552 and fcd = 11.33 give
        // about 1323 kN. The divisor 250.0 is written as a floating number because 20/250 in
        // integers would be 0.
        vmax = b * 0.9 * d * 0.6 * (1 - 20 / 250.0) * (0.85 * 20 / 1.5) / 2 / 1e3;
        vmaxSteps = "ν1 0.552, fcd = 0.85·20/1.5: 500·846·0.552·11.33/2";
      } else {
        const double fyt = t.Fyk(stirrup), vc = 0.17 * std::sqrt(20.0) * b * d;
        asv = (vEnd * 1e3 / 0.75 - vc) * s / (fyt * d);
        // With fc' 20 the term 0.062·√20 = 0.277 is below 0.35, so 0.35 governs: 35.0e3/fyt mm².
        // The demand at 750 kN is (1000 − 357.3)e3·200/(940·fyt), about 136.7e3/fyt.
        asvMin = std::max(0.062 * std::sqrt(20.0), 0.35) * b * s / fyt;
        // The 5 is √25. This variant with the slab's concrete goes only into the explanatory text
        // and is never compared with the program.
        const double vc25 = 0.17 * 5 * b * d;
        steps = "fc' 20 (the foundation beams' concrete), fyt " + Num(fyt) + ", Vc = 0.17·√20·500·940 = " + Num(vc / 1e3) +
                ": (" + Num(vEnd) + "e3/0.75 − Vc)·200/(fyt·940); with the slab's fc' 25 of the book's heading: " +
                Num(std::max((vEnd * 1e3 / 0.75 - vc25) * s / (fyt * d), asvMin));
        minSteps = "V " + Num(vMid) + " below 0.5·φ·Vc (9.6.3.1 asks no minimum there; the program keeps it at every "
                   "section): max(0.062·√20, 0.35)·500·200/fyt";
        vmax = 0.75 * (0.17 + 0.66) * std::sqrt(20.0) * b * d / 1e3;
        vmaxSteps = "0.75·(0.17 + 0.66)·√20·500·940";
      }
      const int end = l.n2 > l.n1 ? 2 : 0;
      // The largest stirrup area decides which row may be set beside the database's V_As. The end
      // rows reach it, by tie when the columns are equal. Midway holds only the minimum, so its
      // row normally goes without the database place.
      const double most = std::max({sI.GetAsv(), sM.GetAsv(), sJ.GetAsv()});
      c.rows.push_back(BeamPlaced({l.name, ed, std::string(l.variant) + ", stirrups at " + endName, in, steps,
                                   std::max(asv, asvMin), sEnd.GetAsv(), 5e-3},
                                  at, 1, "Asv", end, "tblDujiLiang_Moment", "V_As", Largest(sEnd.GetAsv(), {most})));
      c.rows.push_back(BeamPlaced({l.name, ed, std::string(l.variant) + ", midway, the concrete's share (minimum)", in,
                                   minSteps, asvMin, sM.GetAsv(), 5e-3},
                                  at, 1, "Asv", 1, "tblDujiLiang_Moment", "V_As", Largest(sM.GetAsv(), {most})));
      // The limit row is built once and then given its places by edition: gb prints Vmax in the
      // beam's table, the others show it only in the database. The envelope flag is simply true
      // for gb because the hand limit depends on b, h0 and fc alone and so is the same at the
      // beam's three sections.
      const Row limit{l.name, ed, std::string(l.variant) + ", the section's shear limit at " + std::string(endName), in,
                      vmaxSteps, vmax, sEnd.m_fVmax, 5e-3};
      c.rows.push_back(code == 0 ? BeamPlaced(limit, at, 1, "Vmax(kN)", end, kV, "Vmax", true)
                                 : BeamDbPlaced(limit, at, 1, kV, "Vmax", "the books print only its verdict V>Vmax"));
    }
  }
  {
    // GB 50010-2010 11.3.4, 11.3.3 with γRE 0.85: Asv = (γRE·V − 0.6·0.7·ft·b·h0)·s/(fyv·h0); the limit
    // 0.20·βc·fc·b·h0/γRE (l0/h0 above 2.5).
    BeamFooting t(0, 1000, 1000, true);
    const Places at = t.Write("beam-footing-shear-seismic");
    const double fyv = t.Fy(t.s.M().m_pCalPara->nGJLevel[CCalPara::kFBEAM]);
    const std::string in = "as H1 under a seismic basic combination: V 750 kN at I";
    // 0.85·750 = 637.5 kN less 217.1 kN of concrete leaves 420.4 kN, or 89.4e3/fyv mm². This is
    // more than H1's 82.6e3/fyv although the shear is reduced, because the concrete's share falls
    // to 0.6 of its value.
    c.rows.push_back({"H3", "gb", "seismic combination, stirrups at I", in,
                      "(0.85·750e3 − 0.6·0.7·1.10·500·940)·200/(" + Num(fyv) + "·940)",
                      std::max((0.85 * 750e3 - 0.42 * 1.10 * b * d) * s / (fyv * d), 0.24 * 1.10 / fyv * b * s), t.Sect(0).GetAsv(),
                      5e-3});
    c.rows.back() = BeamPlaced(c.rows.back(), at, 1, "Asv", 0, "tblDujiLiang_Moment", "V_As",
                               Largest(t.Sect(0).GetAsv(), {t.Sect(1).GetAsv(), t.Sect(2).GetAsv()}));
    // 0.20·9.6·500·940/0.85 = 1061.6 kN, somewhat lower than the 1128 kN of the same beam without
    // earthquake.
    c.rows.push_back(BeamPlaced({"H3", "gb", "seismic combination, the section's shear limit at I", in, "0.20·9.6·500·940/0.85",
                                 0.20 * 9.6 * b * d / 0.85 / 1e3, t.Sect(0).m_fVmax, 5e-3},
                                at, 1, "Vmax(kN)", 0, "tblDujiLiang_Shear", "Vmax", true));
  }
  c.source = kPlacesSource;
  return c;
}

// A footing of two beams (kind 9): 6000 × 3000 × 500, beam 1 500 × 900 along y = +1000 and beam 2
// 400 × 800 along y = −1000 (500 from the long edges), columns 500 at x = ∓2500 on each beam, N1 on beam 1's
// and N2 on beam 2's; each beam alone on its springs.
struct TwoBeamFooting {
  MainModelScope s;
  CDuji* f = nullptr;
  TwoBeamFooting(int code, double n1, double n2) {
    CBaseModel& m = s.M();
    m.m_nCodeType = code;
    m.m_pCalPara->EuroConcreteCoef = 0.85;
    m.m_pCalPara->Safety = 1.0f;
    // The load case is added before the nodes here, since the loop below puts a load on each node
    // as soon as it is made and addresses case 0.
    AddCases(m, {101});
    AddPlainNode(m, 0, 0);
    AddSquareColumnDef(m, 500);
    for (double y : {1000.0, -1000.0})
      for (double x : {-2500.0, 2500.0}) {
        // The node at the origin has taken index 0, and the outer loop starts with y = +1000.
        // Columns 0 and 1 therefore stand on beam 1 with N1, columns 2 and 3 on beam 2 with N2.
        const int node = AddPlainNode(m, x, y);
        AddColumn(m, static_cast<int>(m.m_aColumn.GetSize()), 0, node, x, y);
        m.m_aZivNode[node]->AddColumnToNode(static_cast<int>(m.m_aColumn.GetSize()) - 1);
        SetNodePointLoad(m, 0, node, y > 0 ? n1 : n2, 0, 0);
      }
    f = AddTwoBeamFooting(m);
    f->m_dBotElev = -1.5;
    for (int c = 0; c < 4; ++c) f->m_aColumn.Add(c);
    AddComb(m, 1, {1.0});
    m.AddCombResults();
    BuildCombKindLists();
    m.CreateMemberResults();
    DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  }
  const CDujiLiangSect& Sect(int beam, int i) const {
    // Only the value 1 selects beam 1; any other number gives beam 2. i runs over I, M and J as in
    // the footing of one beam.
    return *(beam == 1 ? f->m_pDujiLiang->m_pBeam1Sect : f->m_pDujiLiang->m_pBeam2Sect)[i];
  }
  // The run's reinforcement stage, then the footing's books, the summaries and the database.
  Places Write(const std::string& name) {
    AddProjectMaterials(s.M(), 25);
    const RunContext run = RunContextOf(s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
    DesignAllDujiBars(run);
    return WritePlaces(run, name, [this](const RunContext& r, bool en) { BeamFootingBook(r, *f, en); });
  }
  float Fyk(int grade) {
    float fyk = 0, fykc = 0;
    GetRebarFyk(s.M().m_pCalPara, grade, &fyk, &fykc);
    return fyk;
  }
  float Fy(int grade) { return GetRebarDesignFy(s.M().m_pCalPara, grade); }
};

// Beam 2 is the one checked because its section and its loads both differ from beam 1's. A mix-up
// of the two beams' widths, depths or pressures would show in each row.
Check TwoBeamFootingBeams() {
  Check c{"Beam-type footing: the beam's bending and shear on a footing of two beams (beam 2, mm²)",
          "GB 50010-2010 6.2.10, 6.3.4; EN 1992-1-1 6.1, 6.2.3; ACI 318M-14 22.2, 22.5.10.5.3",
          "as the footing of one beam, beam 2 with its own section (400 × 800, h0 = d = 740): p = 2·N2/6 on its 6 m, "
          "M midway = −N2, V at the inner faces N2 − 0.75·p",
          {}};
  // With equal columns the midway moment is 2·N/6·4.5 − 2.5·N = −N, hence M = N2 = 600 kN·m. p is
  // 200 kN/m and V = 600 − 0.75·200 = 450 kN. M and V are kept as magnitudes; the row for the
  // moment puts the minus back.
  const double n1 = 1000, n2 = 600, p = 2 * n2 / 6, M = n2, V = n2 - 0.75 * p, b = 400, d = 740, s = 200;
  const std::string in = "kind 9, 6000 × 3000; beam 1 500 × 900 with columns of 1000 kN, beam 2 400 × 800 with columns "
                         "of 600 kN at x = ∓2500, C20";
  for (int code = 0; code < 3; ++code) {
    TwoBeamFooting t(code, n1, n2);
    // Inside the loop p names the written places and hides the pressure p of the enclosing scope.
    // The pressure is used up in V before the loop starts.
    const Places p = t.Write("two-beam-footing");
    const std::string ed = EditionName(code);
    const CCalPara& cp = *t.s.M().m_pCalPara;
    const int steel = cp.nSteelLevel[CCalPara::kFBEAM], stirrup = cp.nGJLevel[CCalPara::kFBEAM];
    double as = 0, asv = 0;
    std::string asSteps, asvSteps;
    if (code == 0) {
      const double fy = t.Fy(steel), fyv = t.Fy(stirrup);
      as = GbAs(M, 9.6, fy, b, d);
      // No minimum is taken into account because the demand exceeds it: (450 − 227.9)e3·200/740 =
      // 60.0e3/fyv mm² against 21.1e3/fyv here. The same holds in the two other editions, about
      // 155.4e3 against 28.6e3 and 101.3e3 against 28.0e3 over the stirrup's strength.
      asv = (V * 1e3 - 0.7 * 1.10 * b * d) * s / (fyv * d);
      asSteps = "fc 9.6, fy " + Num(fy) + ": αs = 600e6/(9.6·400·740²), 9.6·400·ξ·740/fy";
      asvSteps = "(450e3 − 0.7·1.10·400·740)·200/(" + Num(fyv) + "·740)";
    } else if (code == 1) {
      const double fyk = t.Fyk(steel), fywk = t.Fyk(stirrup);
      as = EcAs(M, 20, fyk, b, d);
      asv = V * 1e3 * s / (0.9 * d * fywk / 1.15);
      asSteps = "fcd 11.33, fyk " + Num(fyk) + ": fcd·400/fyd·(740 − √(740² − 2M/(fcd·400)))";
      asvSteps = "450e3·200/(0.9·740·" + Num(fywk) + "/1.15)";
    } else {
      const double fy = t.Fyk(steel), fyt = t.Fyk(stirrup);
      as = AciAs(M, 20, fy, b, d);
      asv = (V * 1e3 / 0.75 - 0.17 * std::sqrt(20.0) * b * d) * s / (fyt * d);
      asSteps = "fc' 20, fy " + Num(fy) + ", φ 0.9, b 400, d 740";
      asvSteps = "(450e3/0.75 − 0.17·√20·400·740)·200/(" + Num(fyt) + "·740)";
    }
    if (code == 0) {
      c.rows.push_back(
          BeamPlaced({"G4", ed, "two beams, beam 2, M midway, kN·m", in, "−N2", -M, t.Sect(2, 1).m_fMu, 1e-3}, p, 2, "-M(kN-m)", 1));
      c.rows.push_back(BeamPlaced({"G4", ed, "two beams, beam 2, V at I, kN", in, "600 − 0.75·200", V, t.Sect(2, 0).m_fV, 1e-3},
                                  p, 2, "V(kN)", 0, "tblDujiLiang_Shear", "V",
                                  Largest(t.Sect(2, 0).m_fV, {t.Sect(2, 1).m_fV, t.Sect(2, 2).m_fV})));
    }
    c.rows.push_back(BeamPlaced({"G4", ed, "two beams, beam 2, top steel midway", in, asSteps, as, t.Sect(2, 1).GetAsu(), 5e-3},
                                p, 2, "Top Asu", 1, "tblDujiLiang_Moment", "Top_Asu",
                                Largest(t.Sect(2, 1).GetAsu(), {t.Sect(2, 0).GetAsu(), t.Sect(2, 2).GetAsu()})));
    c.rows.push_back(BeamPlaced({"G4", ed, "two beams, beam 2, stirrups at I", in, asvSteps, asv, t.Sect(2, 0).GetAsv(), 5e-3},
                                p, 2, "Asv", 0, "tblDujiLiang_Moment", "V_As",
                                Largest(t.Sect(2, 0).GetAsv(), {t.Sect(2, 1).GetAsv(), t.Sect(2, 2).GetAsv()})));
  }
  c.source = kPlacesSource;
  return c;
}

// The slab beside the beam (the plate's bending and one-way shear in the direction across the beam): the
// sections at the beam's faces, y = ±250, the base pressure p = ΣN/(6·2) uniform, the cantilever
// a1 = 1000 − 250 = 750 mm over the length l = 6000, the upper face the beam's length (a' = l).
Check BeamFootingSlab() {
  Check c{"Beam-type footing: the slab beside the beam, bending steel, minimum and one-way shear",
          "GB 50007-2011 8.2.11, 8.2.12, 8.2.1, 8.2.9; EN 1992-1-1 6.1, 9.3.1.1, 9.2.1.1, 6.2.2; ACI 318M-14 22.2, 7.6.1.1, "
          "8.6.1.1, 22.5.5.1",
          "gb: M = a1²/12·(2l + a')·2p, As = M/(0.9·fy·h0), As,min = 0.15 %·b·h, Vs = p·l·a1 ≤ 0.7·βhs·ft·l·h0; "
          "ec: M = p·l·a1²/2, As = fcd·l/fyd·(d − √(d² − 2M/(fcd·l))), As,min = max(0.26·fctm/fyk, 0.0013)·l·d, V at d "
          "from the face; aci: M = p·l·a1²/2, Whitney block φ 0.9, As,min = 0.0020·l·h (fy < 420), Vu at d ≤ "
          "φ·0.17·√fc'·l·d, φ 0.75. The section stands at the beam's face across it (at the columns' where they are "
          "narrower than the beam: the longer cantilever), and a' is the beam's length where the columns' envelope "
          "is shorter",
          {}};
  struct Load {
    const char* name;
    const char* variant;
    double n;
  };
  const Load loads[] = {{"D1", "demand above the minimum", 3000}, {"D2", "minimum governs", 1000}};
  // Units are mixed on purpose of the formulas: l and h0 are in mm for the steel areas, a1 is in m
  // for the moments. The 6 written out in the moment formulas is the same length l in metres.
  const double l = 6000, h0 = 450, a1 = 0.75;
  for (const Load& ld : loads) {
    // The two column loads spread over 6 × 2 = 12 m²: 3000 kN each give 500 kPa, 1000 kN each give
    // 166.7 kPa. The footing's own weight is left out of this pressure.
    const double p = 2 * ld.n / 12;
    char in[200];
    std::snprintf(in, sizeof in, "6000 × 2000 × 500 slab, d 450, C25, beam 500 wide, columns 500 of %.0f kN each: p = %.2f kPa",
                  ld.n, p);
    for (int code = 0; code < 3; ++code) {
      BeamFooting t(code, ld.n, ld.n);
      const Places at = t.Write("beam-footing-slab");
      const std::string ed = EditionName(code);
      const CDuji& f = *t.f;
      const std::vector<DujiSectRow> rows = code == 0 ? DujiSectRows(t.Run(), f, false) : code == 1 ? DujiSectRowsEU(t.Run(), f) : DujiSectRowsUS(t.Run(), f);
      const DujiSectRow* r = nullptr;
      // Only the sections across the beam count (x false), and of these the one with the largest
      // moment. r points into `rows`, which must therefore outlive it. When no such section exists
      // r stays null, the program values below become 0 and the rows miss their hand values.
      for (const DujiSectRow& k : rows)
        if (!k.x && (r == nullptr || k.M > r->M)) r = &k;
      const int steel = t.s.M().m_pCalPara->nSteelLevel[CCalPara::kDJ];
      // mStrip is the plain cantilever p·l·a1²/2. mGb, the trapezoid formula with a' = l, comes to
      // the same: for 500 kPa both are 843.75 kN·m. mTrap takes 5.5 m instead and gives 820.3; it
      // is used only in the explanatory text.
      const double mStrip = p * 6 * a1 * a1 / 2, mTrap = a1 * a1 / 12 * (2 * 6 + 5.5) * 2 * p;
      const double mGb = a1 * a1 / 12 * (2 * 6 + 6) * 2 * p;
      double M = 0, as = 0, asMin = 0;
      std::string mSteps, asSteps, minSteps;
      if (code == 0) {
        const double fy = t.Fy(steel);
        M = mGb;
        mSteps = "a' = l = 6, the beam's length: 0.75²/12·(12 + 6)·2p = p·6·0.75²/2; before: a' 5.5, the "
                 "columns' envelope along the beam, " + Num(mTrap);
        as = M * 1e6 / (0.9 * fy * h0);
        asSteps = "fy " + Num(fy) + ": M/(0.9·fy·450)";
        // The gb minimum is 4500 mm² over the 6 m. D1 needs 2083e3/fy, for instance 6944 mm² with
        // fy 300, and lies above it; D2 needs a third of that and lies below.
        asMin = 0.0015 * l * 500;
        minSteps = "0.0015·6000·500";
      } else if (code == 1) {
        const double fyk = t.Fyk(steel);
        M = mStrip;
        mSteps = "p·6·0.75²/2";
        as = EcAs(M, 25, fyk, l, h0);
        asSteps = "fck 25, αcc 0.85, fyk " + Num(fyk) + ": fcd·6000/fyd·(450 − √(450² − 2M/(fcd·6000)))";
        // fctm = 2.565 MPa, so the first term governs while fyk is below about 513 MPa: the
        // minimum is then 1801e3/fyk mm². D1 needs about 2212e3/fyk and D2 about 725e3/fyk.
        asMin = std::max(0.26 * 0.30 * std::pow(25.0, 2.0 / 3.0) / fyk, 0.0013) * l * h0;
        minSteps = "max(0.26·2.565/fyk, 0.0013)·6000·450";
      } else {
        const double fy = t.Fyk(steel);
        M = mStrip;
        mSteps = "p·6·0.75²/2";
        as = AciAs(M, 25, fy, l, h0);
        asSteps = "fc' 25, fy " + Num(fy) + ", φ 0.9, b 6000, d 450";
        // Two branches by bar strength, on the full height 500: 0.0020 below 420 MPa, which gives
        // 6000 mm², and 0.0018·420/fy from there on, never under 0.0014. The floor is reached at
        // 540 MPa.
        asMin = (fy < 420 ? 0.0020 : std::max(0.0018 * 420 / fy, 0.0014)) * l * 500;
        minSteps = "0.0020·6000·500 (fy < 420)";
      }
      c.rows.push_back(SlabPlaced(
          {ld.name, ed, std::string(ld.variant) + ", M, kN·m", in, mSteps, M, r != nullptr ? r->M : 0.0, 1e-3}, at, "M"));
      // The required steel is compared for D1 only. In D2 the minimum replaces it, and the row for
      // the adopted bars shows that instead.
      if (ld.n > 2000)
        c.rows.push_back(SlabPlaced(
            {ld.name, ed, std::string(ld.variant) + ", As', mm²", in, asSteps, as, r != nullptr ? r->As : 0.0, 5e-3}, at, "As'"));
      c.rows.push_back(SlabPlaced({ld.name, ed, std::string(ld.variant) + ", As,min, mm²", in, minSteps, asMin,
                                   r != nullptr ? r->AsMin : 0.0, 1e-3},
                                  at, "As,min"));
      // The adopted bars are worked out again on the model before they are read. Only the section
      // object of the running edition is dereferenced in the next statement. The field is per
      // metre, so the hand value is divided by the 6 m: for D2 under gb 4500/6 = 750 mm²/m.
      CalcuAllDujiAs(t.s.M());
      const double adopted = code == 0 ? f.m_pSect->m_fAsy : code == 1 ? f.m_pSectEU->m_fAsy : f.m_pSectUS->m_fAsy;
      c.rows.push_back({ld.name, ed, std::string(ld.variant) + ", adopted bars across the beam, mm²/m", in,
                        "max(As', As,min)/6", std::max(as, asMin) / 6, adopted, 5e-3});
      c.rows.back() = SlabPlaced(c.rows.back(), at, "adopt");
    }
  }
  {
    // One-way shear of D1's slab: gb Vs = p·6·0.75 at the face; ec, aci at d = 0.45 beyond it.
    const double p = 500, vs = p * 6 * 0.75, vd = p * 6 * (0.75 - 0.45);
    const std::string in = "as D1: p = 500 kPa, l 6000, d 450, C25";
    {
      BeamFooting t(0, 3000, 3000);
      const Places at = t.Write("beam-footing-shear-gb");
      // The first row of the table is taken as the section compared. An empty table leaves the
      // pointer null and the program value 0, so the comparison fails visibly instead of crashing.
      const std::vector<DujiShearRow> rows = DujiLiangShearRows(t.Run(), *t.f);
      const DujiShearRow* r = rows.empty() ? nullptr : &rows.front();
      c.rows.push_back(SlabPlaced(
          {"D3", "gb", "one-way shear, Vs, kN", in, "500·6·0.75", vs, r != nullptr ? r->Vs : 0.0, 1e-3}, at, "V"));
      // 0.7·1.27·6000·450 N = 2400.3 kN over Vs = 2250 kN gives 1.067. The factor 450e-3 turns
      // newtons into kilonewtons.
      c.rows.push_back(SlabPlaced({"D3", "gb", "one-way shear, R/S", in, "βhs 1.0 (h0 < 800), ft 1.27: 0.7·1.27·6000·450/Vs",
                                   0.7 * 1.27 * 6000 * 450e-3 / vs, r != nullptr ? r->rs : 0.0, 1e-3},
                                  at, "RS"));
    }
    {
      BeamFooting t(2, 3000, 3000);
      const Places at = t.Write("beam-footing-shear-aci");
      const CDujiSectUS& s = *t.f->m_pSectUS;
      // The ACI section keeps its shear in the same record type as the Eurocode one. The count is
      // tested before the first element is used.
      const DujiShearRecEU* r = s.m_nShear > 0 ? &s.m_Shear[0] : nullptr;
      c.rows.push_back(SlabPlaced({"D4", "aci", "one-way shear at d, Vu, kN", in, "500·6·(0.75 − 0.45)", vd,
                                   r != nullptr ? r->fVEd : 0.0, 1e-3},
                                  at, "V"));
      // The critical section lies 0.45 m from the face, which leaves 0.30 m of slab and Vu = 900
      // kN. The resistance is 0.75·0.17·5·6000·450 N = 1721.3 kN, hence 1.9125.
      c.rows.push_back(SlabPlaced({"D4", "aci", "one-way shear at d, R/S", in, "0.75·0.17·√25·6000·450/Vu",
                                   0.75 * 0.17 * 5 * 6000 * 450e-3 / vd, r != nullptr ? r->fRatio : 0.0, 1e-3},
                                  at, "RS"));
    }
    {
      BeamFooting t(1, 3000, 3000);
      const Places at = t.Write("beam-footing-shear-ec");
      const CDujiSectEU& s = *t.f->m_pSectEU;
      const DujiShearRecEU* r = s.m_nShear > 0 ? &s.m_Shear[0] : nullptr;
      c.rows.push_back(SlabPlaced({"D5", "ec", "one-way shear at d, VEd, kN", in, "500·6·(0.75 − 0.45)", vd,
                                   r != nullptr ? r->fVEd : 0.0, 1e-3},
                                  at, "V"));
      // ρ1 of the bars adopted across the beam (D1, ec), k = 1 + √(200/450).
      const double fyk = t.Fyk(t.s.M().m_pCalPara->nSteelLevel[CCalPara::kDJ]);
      const double M = p * 6 * 0.75 * 0.75 / 2;
      // The resistance depends on the bars in the section, so the adopted area is rebuilt here:
      // the larger of demand and minimum, as in D1 under ec. A change to either formula above has
      // to be made here as well.
      const double asl = std::max(EcAs(M, 25, fyk, 6000, 450),
                                  std::max(0.26 * 0.30 * std::pow(25.0, 2.0 / 3.0) / fyk, 0.0013) * 6000 * 450);
      const double k = 1 + std::sqrt(200 / 450.0), rho = asl / (6000 * 450.0);
      // 0.12 is 0.18/1.5. The second term does not depend on the bars: 0.035·1.667^1.5·5 = 0.377
      // MPa. So R/S cannot fall below 0.377·2700/900 = 1.13, however little steel is adopted.
      const double v = std::max(0.12 * k * std::cbrt(100 * rho * 25), 0.035 * std::pow(k, 1.5) * 5);
      c.rows.push_back({"D5", "ec", "one-way shear at d, R/S", in + ", ρ1 " + Num(100 * rho) + " %",
                        "k 1.667: max(0.12·k·(100·ρ1·25)^⅓, 0.035·k^1.5·√25) = " + Num(v) + "; ·6000·450/VEd", v * 6000 * 450e-3 / vd,
                        r != nullptr ? r->fRatio : 0.0, 1e-3});
      c.rows.back() = SlabPlaced(c.rows.back(), at, "RS");
    }
  }
  {
    // Columns wider than the beam (D6, 600 on 500): the slab cantilevers from the beam, so the section stands at
    // the beam's face, y = ±250 (a1 = 750), not at the columns' envelope, y = ±300; a' = l = 6000 (gb).
    // Columns narrower (D7, 400 on 500): the section stays at the columns' face, y = ±200 (a1 = 800), the longer
    // cantilever, on the safe side of the beam's face.
    const double p = 500;
    for (const double w : {600.0, 400.0}) {
      const bool wide = w > 500;
      const char* name = wide ? "D6" : "D7";
      const std::string variant = std::string(wide ? "columns wider" : "columns narrower") + " than the beam, M, kN·m";
      char in[80];
      std::snprintf(in, sizeof in, "as D1 with columns %.0f × %.0f on the 500 beam: p = 500 kPa", w, w);
      // a1 is the cantilever the hand value uses, measured from the beam's face for wide columns
      // and from the columns' face for narrow ones. aOld appears only in the explanatory text.
      const double a1 = wide ? 0.75 : 0.8, aOld = wide ? 0.7 : 0.8;
      for (int code = 0; code < 3; ++code) {
        BeamFooting t(code, 3000, 3000, false, w);
        const Places at = t.Write("beam-footing-columns");
        const std::vector<DujiSectRow> rows =
            code == 0 ? DujiSectRows(t.Run(), *t.f, false) : code == 1 ? DujiSectRowsEU(t.Run(), *t.f) : DujiSectRowsUS(t.Run(), *t.f);
        // The largest moment across the beam is taken, starting from 0, so a table without such
        // sections gives 0 and a failed row rather than an undefined value.
        double M = 0;
        for (const DujiSectRow& k : rows)
          if (!k.x) M = std::max(M, k.M);
        std::string steps;
        double hand = 0;
        if (code == 0) {
          // With a' = l the trapezoid formula equals the cantilever strip of the other editions,
          // so the three editions expect the same moment: 843.75 kN·m for D6 and 0.64/12·18·1000 =
          // 960 kN·m for D7.
          hand = a1 * a1 / 12 * (12 + 6) * 2 * p;
          steps = wide ? "at the beam's face, a1 = 1000 − 250 = 750, a' = l = 6000: 0.75²/12·(12 + 6)·2·500; before: at "
                         "the columns' envelope, a1 700, a' 5600: " + Num(aOld * aOld / 12 * (12 + 5.6) * 2 * p)
                       : "at the columns' face, a1 = 1000 − 200 = 800, a' = l = 6000: 0.8²/12·(12 + 6)·2·500; at the "
                         "beam's face (a1 750) " + Num(0.5625 / 12 * 18 * 2 * p) + ", the program keeps the longer "
                         "cantilever; before: a' 5400, " + Num(0.64 / 12 * (12 + 5.4) * 2 * p);
        } else {
          hand = p * 6 * a1 * a1 / 2;
          steps = wide ? "at the beam's face, a1 = 750: 500·6·0.75²/2; before: at the columns' envelope, a1 700: " +
                             Num(p * 6 * aOld * aOld / 2)
                       : "at the columns' face, a1 = 800: 500·6·0.8²/2; at the beam's face (a1 750) " +
                             Num(p * 6 * 0.5625 / 2) + ", the program keeps the longer cantilever";
        }
        c.rows.push_back(SlabPlaced({name, EditionName(code), variant, in, steps, hand, M, 1e-3}, at, "M"));
      }
    }
  }
  c.source = kPlacesSource;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Isolated footing designed by plates: the 2000 × 2000 × 500 footing of one 600 column (cover 40, bars at 50:
// d 450 from either face, C25), meshed into four 1000 × 1000 plates, each node carrying the moments
// Mx = My = m (kN·m/m; negative: hogging, the top bars in tension) in the dead case; combination 1.0 × (dead + live). Every section is one metre of plate.

struct PlateFooting : OneFooting {
  // The base class makes the footing and its cases; this constructor turns it into a footing on
  // plates and gives the nodes their results by hand, so no finite element run is needed. The
  // plates come first because Plate makes the nodes the result loop fills. The design and then the
  // bars follow once the node values are in place.
  PlateFooting(int code, double m) : OneFooting(2, {{2000, 2000, 500}}) {
    CBaseModel& md = s.M();
    md.m_nCodeType = code;
    md.m_pCalPara->EuroConcreteCoef = 0.85;
    md.m_pCalPara->Safety = 1.0f;
    f->m_bFeaPlate = 1;
    for (double x0 : {-1000.0, 0.0})
      for (double y0 : {-1000.0, 0.0}) Plate(x0, y0);
    Combine({{1, {1.0, 1.0}}});
    // The node values of each case, in the slots the model's results made for them.
    for (CFeaPoint* n : md.m_aFeaPoint)
      for (int c = 0; c < 2; ++c) {
        while (n->m_aCaseResult.GetSize() <= c) n->m_aCaseResult.Add(new CFeaPointResult());
        // Slot 3 holds the settlement and slots 4 and 5 the moments Mx and My. Only the dead case
        // (c = 0) carries the moment; the live case gets zeros, so the combination 1.0 + 1.0 gives
        // exactly m.
        double* v = n->m_aCaseResult[c]->dValue;
        v[3] = 1.0;  // settlement 1 mm everywhere
        v[4] = v[5] = c == 0 ? m : 0.0;
      }
    DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    CalcuAllDujiAs(md);
  }
  void Plate(double x0, double y0) {
    CBaseModel& md = s.M();
    auto* p = new CFeaPlate();
    // The plate goes into the model before its nodes, because each node stores the plate's index
    // k. Add is given the raw pointer and nothing in this struct deletes the object.
    const int k = static_cast<int>(md.m_aFeaPlate.Add(p));
    p->m_nIndex = k;
    p->m_dThick = 500.0;
    p->m_nOwner = 20000;
    const double xy[4][2] = {{x0, y0}, {x0 + 1000, y0}, {x0 + 1000, y0 + 1000}, {x0, y0 + 1000}};
    for (const auto& v : xy) {
      // Each plate makes its own four nodes, so neighbouring plates have separate nodes at the
      // same place and the four plates make 16. Since the nodes carry equal values, the duplicates
      // do not disturb the sections.
      auto* n = new CFeaPoint();
      n->m_pos = gePoint3d(v[0], v[1], 0);
      n->m_aPlate.Add(k);
      p->m_aNode.Add(static_cast<int>(md.m_aFeaPoint.Add(n)));
      p->m_poly.AddVertex(gePoint2d(v[0], v[1]));
    }
    // The geometry is computed from the polygon, so this call has to come after the fourth vertex
    // has been added.
    p->CalcuGemoPara();
    f->m_aPlate.Add(k);
  }
  float Fyk() {
    float fyk = 0, fykc = 0;
    GetRebarFyk(s.M().m_pCalPara, s.M().m_pCalPara->nSteelLevel[CCalPara::kDJ], &fyk, &fykc);
    return fyk;
  }
};

// The reinforcement stage of the run of a footing model, then the footing's books, the summaries and the
// database.
Places FootingPlaces(CBaseModel& m, CDuji& f, const std::string& name) {
  // This runs the reinforcement stage only. The model must already have been through
  // DesignAllDuji, as it has in both callers: in the constructor of PlateFooting and in the
  // seismic bearing check.
  AddProjectMaterials(m, 25);
  const RunContext run = RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
  DesignAllDujiBars(run);
  return WritePlaces(run, name, [&f](const RunContext& r, bool en) { FootingBook(r, f, en); });
}


Check PlateFootingSteel() {
  Check c{"Isolated footing designed by plates: bending steel from the plates' moments and its minimum (mm²/m)",
          "EN 1992-1-1 6.1, 3.1.7, 9.3.1.1, 9.2.1.1; ACI 318M-14 22.2, 7.6.1.1, 8.6.1.1",
          "per metre of plate, b 1000, d = h − 50 from either face; ec: As = fcd·b/fyd·(d − √(d² − 2M/(fcd·b))) (λ 0.8, η 1, αcc 0.85), "
          "As,min = max(0.26·fctm/fyk, 0.0013)·b·d; aci: As = (d − √(d² − 2M/(φ·0.85·fc'·b)))·0.85·fc'·b/fy, φ 0.9, "
          "As,min = 0.0020·b·h (fy < 420 MPa; 0.0018·420/fy above, not below 0.0014); adopted: the larger",
          {}};
  struct Load {
    const char* name;
    const char* variant;
    double m;
  };
  // Under ec Y1 needs about 394e3/fyk mm² per metre and Y2 about 155e3/fyk, with the minimum at
  // 300e3/fyk between them while fyk is below about 513 MPa. Y3 is Y1 with the sign turned, so it
  // must give the same steel on the other face.
  const Load loads[] = {{"Y1", "demand above the minimum", 150}, {"Y2", "minimum governs", 60},
                        {"Y3", "hogging plates, top bars", -150}};
  for (const Load& l : loads)
    for (int code = 1; code < 3; ++code) {
      PlateFooting t(code, l.m);
      const Places p = FootingPlaces(t.s.M(), *t.f, "plate-footing");
      const bool top = l.m < 0;
      // The steel formulas take the magnitude, while the moment row further down compares the
      // signed l.m. The record is thus expected to keep −150 for the hogging plates.
      const double m = std::fabs(l.m);
      const double fyk = t.Fyk();
      const std::string ed = EditionName(code);
      char in[200];
      std::snprintf(in, sizeof in, "2000 × 2000 × 500 on four plates, Mx = My = %.0f kN·m/m, d 450, C25, fy(k) %.0f", l.m,
                    fyk);
      double as = 0, asMin = 0, recM = 0, recAs = 0, recMin = 0, adopted = 0;
      std::string steps, minSteps;
      if (code == 1) {
        as = EcAs(m, 25, fyk, 1000, 450);
        asMin = std::max(0.26 * 0.30 * std::pow(25.0, 2.0 / 3.0) / fyk, 0.0013) * 1000 * 450;
        steps = "fcd = 0.85·25/1.5 = 14.17, fyd = fyk/1.15: fcd·1000/fyd·(450 − √(450² − 2M/(fcd·1000)))";
        minSteps = "fctm 2.565: max(0.26·2.565/fyk, 0.0013)·1000·450";
        const CDujiSectEU& s = *t.f->m_pSectEU;
        const int i = top ? s.GetWorstSecMx_top() : s.GetWorstSecMx();
        // The three assignments are joined by commas into one statement, so the test on i covers
        // them together. A negative index means that no section was found on that face; the values
        // then stay 0 and the rows fail.
        if (i >= 0) recM = s.m_BendX[i].fM, recAs = s.m_BendX[i].fAs, recMin = s.m_BendX[i].fAsMin;
        adopted = top ? s.m_fAsx_top : s.m_fAsx;
      } else {
        as = AciAs(m, 25, fyk, 1000, 450);
        asMin = (fyk < 420 ? 0.0020 : std::max(0.0018 * 420 / fyk, 0.0014)) * 1000 * 500;
        steps = "(450 − √(450² − 2M/(0.9·0.85·25·1000)))·0.85·25·1000/fy";
        minSteps = "0.0020·1000·500 (fy < 420)";
        const CDujiSectUS& s = *t.f->m_pSectUS;
        const int i = top ? s.GetWorstSecMx_top() : s.GetWorstSecMx();
        if (i >= 0) recM = s.m_BendX[i].fM, recAs = s.m_BendX[i].fAs, recMin = s.m_BendX[i].fAsMin;
        adopted = top ? s.m_fAsx_top : s.m_fAsx;
      }
      // Section No.1 the bottom bars along x, No.2 the top.
      const std::string no = top ? "No.2" : "No.1";
      // The same table is looked up in the two books and the two summaries; only the section
      // number and the column change. The section number is fixed by the face before the lambda is
      // made.
      const auto section = [&](Row r, const std::string& col) {
        return Placed(r, {{"book zh", Cell(p.bookZh, "", "STEP Direct As'", no, col)},
                          {"book en", Cell(p.bookEn, "", "STEP Direct As'", no, col)},
                          {"summary zh", Cell(p.Summary(false), "", "STEP Direct As'", no, col)},
                          {"summary en", Cell(p.Summary(true), "", "STEP Direct As'", no, col)},
                          {"result record", {r.program, -1}}});
      };
      c.rows.push_back(section({l.name, ed, std::string(l.variant) + ", M of the section, kN·m/m", in, "the plates' Mx", l.m,
                                recM, 1e-3},
                               "M"));
      c.rows.back().from += " (the plates' Mx as typed on them: the row shows the design and the books take it whole)";
      c.rows.push_back(section({l.name, ed, std::string(l.variant) + ", As'", in, steps, as, recAs, 5e-3}, "As'"));
      c.rows.push_back(section({l.name, ed, std::string(l.variant) + ", As,min", in, minSteps, asMin, recMin, 1e-3}, "As,min"));
      std::vector<PrintPlace> bars = {{"book zh", Cell(p.bookZh, "", "配筋方向 As Rs", top ? "x顶" : "x底", "As")},
                                {"book en", Cell(p.bookEn, "", "As b Rs", top ? "x_top" : "x_bot", "As")}};
      // The summaries are searched for the adopted bottom bars only. Top bars are compared in the
      // books, the database and the record.
      if (!top)
        bars.insert(bars.end(), {{"summary zh", Cell(p.Summary(false), "", "配筋方向 As Rs1(%)", "x向", "As")},
                                 {"summary en", Cell(p.Summary(true), "", "Direction As Rs1(%)", "x", "As")}});
      // The database lists the bottom bars along x as item 0 and the top bars along x as item 2.
      bars.push_back({"database tblDuji_Moment", DatabaseCell(p.db, "SELECT A_s FROM tblDuji_Moment WHERE ID = 0", top ? 2 : 0)});
      bars.push_back({"result record", {adopted, -1}});
      c.rows.push_back(Placed({l.name, ed, std::string(l.variant) + (top ? ", adopted top bars along x" : ", adopted bottom bars along x"),
                               in, "max(As', As,min)", std::max(as, asMin), adopted, 5e-3},
                              bars));
    }
  c.source = kPlacesSource;
  return c;
}

// The same footing on its four plates under a seismic row D + ψ·L + 1.0E: the dead case presses every plate with
// 150 kPa, the X earthquake the two plates beyond x = 0 with +30 and the two before it with −30 kPa (the plates'
// pressures hold the weight). gb's row is a standard seismic combination; Eurocode's seismic design situation stands
// among the basic rows only.
Check PlateFootingSeismicBearing() {
  Check c{"Isolated footing designed by plates: the seismic rows' base pressure (kPa)",
          "GB 50007-2011 5.2.2; GB 50011-2010 4.2.4; EN 1990 6.4.3.4",
          "the rigid base under the plates' resultant: pk = Σp·A/A, pk,max = pk + Σp·A·x/W", {}};
  for (int code = 0; code < 2; ++code) {
    OneFooting t(2, {{2000, 2000, 500}});
    CBaseModel& md = t.s.M();
    md.m_nCodeType = code;
    t.f->m_bFeaPlate = 1;
    // The earthquake is added as the third case, after the dead and live cases of the base model.
    // This has to precede Combine, whose third factor refers to it, and it gives the index 2 used
    // in the pressure array below.
    AddCases(md, {106});
    const double live = code == 0 ? 0.5 : 0.3;
    // The kind of the combination decides in which list the seismic row is looked for: 2, a
    // standard combination, for gb and 1, a basic one, for ec. The factor on the live load differs
    // too, but the live pressure is 0, so both editions expect the same result.
    t.Combine({{code == 0 ? 2 : 1, {1.0, live, 1.0}}});
    for (double x0 : {-1000.0, 0.0})
      for (double y0 : {-1000.0, 0.0}) {
        auto* p = new CFeaPlate();
        const int k = static_cast<int>(md.m_aFeaPlate.Add(p));
        p->m_nIndex = k;
        p->m_dThick = 500.0;
        p->m_nOwner = 20000;
        const double xy[4][2] = {{x0, y0}, {x0 + 1000, y0}, {x0 + 1000, y0 + 1000}, {x0, y0 + 1000}};
        for (const auto& v : xy) {
          auto* n = new CFeaPoint();
          n->m_pos = gePoint3d(v[0], v[1], 0);
          n->m_aPlate.Add(k);
          p->m_aNode.Add(static_cast<int>(md.m_aFeaPoint.Add(n)));
          p->m_poly.AddVertex(gePoint2d(v[0], v[1]));
        }
        p->CalcuGemoPara();
        t.f->m_aPlate.Add(k);
        // One pressure for each case in the order dead, live, earthquake. The sign turns at x = 0,
        // so the combined pressures are 120 kPa on the left and 180 kPa on the right.
        const double pressure[3] = {150.0, 0.0, x0 < 0 ? -30.0 : 30.0};
        for (int j = 0; j < 3; ++j) {
          while (p->m_aCaseResult.GetSize() <= j) p->m_aCaseResult.Add(new CFeaPlateResult());
          p->m_aCaseResult[j]->dValue[0] = pressure[j];
        }
      }
    for (CFeaPoint* n : md.m_aFeaPoint)
      for (int j = 0; j < 3; ++j) {
        while (n->m_aCaseResult.GetSize() <= j) n->m_aCaseResult.Add(new CFeaPointResult());
        // The moments of the nodes are not set; only a uniform settlement of 1.0 is given for the
        // three cases, as the bearing check works from the plates' pressures.
        n->m_aCaseResult[j]->dValue[3] = 1.0;
      }
    DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    // The rows are taken straight after the design and before the books are written, and serve as
    // the record's side of the comparison. An empty list gives 0 in the rows below, which then
    // fail.
    const std::vector<DujiSeismicBearingRow> e = DujiSeismicBearingRows(md, g_CombKindLists, *t.f);
    const Places p = FootingPlaces(md, *t.f, "plate-footing-seismic");
    // The seismic row "E(  1)" of the bearing table of the books and the summary, the database's seismic columns.
    const auto placed = [&](const Row& row, const std::string& col, const char* db) {
      return SeismicBearingPlaced(row, p, col, "tblDuji_CZL", db);
    };
    const std::string in = std::string("2000 × 2000 on four plates 1000 × 1000; ") +
                           (code == 0 ? "standard row 1.0D + 0.5L + 1.0E" : "basic row 1.0D + 0.3L + 1.0E") +
                           ": the plates 150 ∓ 30 kPa before and beyond x = 0";
    c.rows.push_back(placed({"SB1", EditionName(code), "seismic row, pk", in, "(2·120 + 2·180)·1/4", 150.0,
                             e.empty() ? 0.0 : e[0].avg, 1e-4},
                            "Pk,avg", "pkavgE"));
    // The two right plates pull the resultant 60 kN·m off centre about the y axis; divided by W =
    // 1.333 m³ this adds 45 kPa to the mean of 150.
    c.rows.push_back(placed({"SB1", EditionName(code), "seismic row, pk,max", in,
                             "Σp·A·x = 2·180·0.5 − 2·120·0.5 = 60 kN·m, W = 2·2²/6 = 1.333 m³: 150 + 60/1.333", 195.0,
                             e.empty() ? 0.0 : e[0].max, 1e-4},
                            "Pk,max", "pkmaxE"));
  }
  c.source = kPlacesSource;
  return c;
}

}  // namespace

// A 2400 × 2400 footing at node 0 with a tie beam along y to (0, 6000), the share "拉梁承担弯矩比例" 0.5:
// the dead moment Mx 300 kN·m its column brings, from the superstructure or put on in the modeller (an extra
// load), is the tie beam's by half; the footing keeps 150.
Check TieBeamMomentShare() {
  Check c{"Isolated footing on tie beams: the share of a column's moment the footing keeps (kN·m)",
          "JGJ 94-2008 5.1.1 (the tie beams' share of the column moments)",
          "M kept = (1 − k)·M about the axis a tie beam braces, from every source of the column's moment",
          {}};
  for (const bool extra : {false, true}) {
    for (int code = 0; code < 3; ++code) {
      OneFooting t(0, {{2400, 2400, 400}, {1200, 1200, 300}});
      CBaseModel& m = t.s.M();
      m.m_nCodeType = code;
      AddZivNode(m, 1, 0, 6000);
      AddTieBeam(m, 0, 1, {});
      // The tie beam is registered with node 0, where the footing stands. The share of the moment
      // belongs to the beams a node lists, so the link is set up before the loads are asked for.
      m.m_aZivNode[0]->AddLaliangToNode(0);
      m.m_pCalPara->llkw = 0.5;
      // The moment enters by one source only: 300 here or 0 when the extra load below brings it.
      // The total is 300 kN·m either way, so both cases must keep the same 150; a source left out
      // of the sharing would give 300, and a source left out altogether 0.
      t.SetNodeLoad(0, 0, 1200, extra ? 0 : 300, 0);
      if (extra) {
        auto* p = new CPointLoad();
        p->nNode = 0;
        p->pt = gePoint2d(0, 0);
        p->dMx = 300;
        m.m_aLoad[0]->m_aPointLoad3.Add(p);
      }
      // The loads of the footing are asked for directly, without a design run. The result is
      // tested before use, and a missing one counts as 0 so that the row fails.
      const auto l = GetDujiCaseLoad(m, 0, 0, 0, 0);
      const std::string source = extra ? "an extra load put on in the modeller" : "the superstructure";
      c.rows.push_back({extra ? "TS2" : "TS1", EditionName(code), extra ? "extra load" : "superstructure",
                        "2400 × 2400, tie beam along y, k 0.5, dead Mx 300 from " + source, "(1 − 0.5)·300", 150.0,
                        l ? l->mx : 0.0, 1e-6});
    }
  }
  // The column's shear: its moment about the base Q·h is shared as the rest; the part the footing keeps is the one
  // a plate model's loads leave out (the bearing of a footing on plates adds it to the plates' resultant).
  for (int code = 0; code < 3; ++code) {
    OneFooting t(0, {{2400, 2400, 400}, {1200, 1200, 300}});
    CBaseModel& m = t.s.M();
    m.m_nCodeType = code;
    AddZivNode(m, 1, 0, 6000);
    AddTieBeam(m, 0, 1, {});
    m.m_aZivNode[0]->AddLaliangToNode(0);
    m.m_pCalPara->llkw = 0.5;
    // The shear is written onto the point load the footing's model already has in the dead case.
    // The moment about the base is 40·1.5 = 60 kN·m; half of it stays with the footing, with a
    // negative sign: −30.
    m.m_aLoad[0]->m_aPointLoad2[0]->dQy = 40;
    const auto l = GetDujiCaseLoad(m, 0, 0, 0, 0);
    c.rows.push_back({"TS3", EditionName(code), "the shear's moment kept, the part a plate model leaves out",
                      "2400 × 2400 (bottom 1.5 m below the column), tie beam along y, k 0.5, dead Qy 40 kN",
                      "−(1 − 0.5)·40·1.5", -30.0, l ? l->shearMx : 0.0, 1e-6});
  }
  return c;
}

std::vector<Check> FootingBeamChecks() {
  std::vector<Check> checks;
  // The tie beam check compares plain function results and writes no book, so it goes through
  // UnitCheck with a text that names the function. The other checks set their own source and are
  // added as they are.
  checks.push_back(UnitCheck(TieBeamMomentShare(), "GetDujiCaseLoad (a one-footing model, no design)"));
  checks.push_back(BeamFootingBending());
  checks.push_back(BeamFootingShear());
  checks.push_back(TwoBeamFootingBeams());
  checks.push_back(BeamFootingSlab());
  checks.push_back(PlateFootingSteel());
  checks.push_back(PlateFootingSeismicBearing());
  return checks;
}

}  // namespace manual
