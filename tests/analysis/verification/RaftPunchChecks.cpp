// The verification manual's rows for the punching of a raft by edge and corner columns, by column piers and
// by thickened zones: each case a 600 mm raft (C30, covers 40: h0 = d = 550, ft 1.43, βhp 1.0) with one
// body, worked by hand from its clause.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/members/punch/PunchHandFixture.h"
#include "analysis/members/punch/PunchTestInputs.h"
#include "analysis/verification/FootingPrints.h"
#include "analysis/verification/ManualRows.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolygon2d.h"
#include "members/punch/PunchCheck.h"
#include "members/raft/CRaft.h"
#include "model/CColumn.h"
#include "model/CSpatialIndex.h"
#include "model/RunContext.h"
#include "reports/raft/CRaftTxt.h"
#include "model/CColumnPierDef.h"
#include "model/CLoadComb.h"

namespace manual {
namespace {

constexpr double kH0 = 550, kRgb = 0.7 * 1.43;  // GB: 0.7·(0.4 + 1.2/βs)·βhp·ft with βs ≤ 2, βhp 1.0

struct PunchRaft : punchtest::PunchHandFixture {
  using PunchHandFixture::Pier;
  void TestBody() override {}
  explicit PunchRaft(int code, double right = 10000, double top = 10000) : code(code) {
    Build(right, top, code);
    if (code != 0) {
      for (float& f : s.M().m_pCalPara->dKL_k) f = 500.0f;
      s.M().m_pCalPara->EuroConcreteCoef = 1.0;
    }
  }
  // One 600 mm column at the origin with its dead load and moments (kN, kN·m), checked as a column body.
  PunchRaft& OneColumn(double n, double mx = 0, double my = 0) {
    col = Column(0, 0, n);
    CPointLoad& p = *s.M().m_aLoad[0]->m_aPointLoad2[s.M().m_aColumn[col]->m_nZivNode];
    p.dMx = mx, p.dMy = my;
    ColumnBody(col);
    return *this;
  }
  // The column stands on pier 0; the body becomes the pier's (kind 1) when pierBody.
  void StandOnPier(bool pierBody) {
    s.M().m_aColumn[col]->m_nPier = 0;
    if (pierBody) body.m_nKind = kPunchColumnPier;
  }
  // The combinations made, the soil when asked, the check of the body: the governing ratio, 0 when it did
  // not run.
  double Run(bool soil = false) {
    Combine();
    if (soil) Plates();
    return Check();
  }
  // The 2400 mm zone of the fixture carrying n kN on its column.
  double Zone(double n, bool soil) {
    ThickAreaBody(2400, n);
    if (soil) Plates();
    return Check();
  }
  // The zone carrying n kN with its weight and the raft's on 1 m plates (see T6): the governing punching force.
  double WeighedZone(double n) {
    ThickAreaBody(2400, n);
    WeighedPlates(1000, 6, 1200, 15, 25);
    Check();
    return Governing().dFl;
  }
  double Check() {
    ResetPunchWorkspace();
    if (body.CalcuPunch(TestPunchInput()) != 1) return 0.0;
    um = g_PunchWorkspace.dUm;
    const double ratio = Governing().dRatio;
    const RunContext run = RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {});
    const RaftPunchSpots at = RaftPunchPlaces(run, body);
    sheets = at.ratio, perimeter = at.perimeter, force = at.force;
    return ratio;
  }
  // The thickened zone (region 1) punching the waterproof slab, its column at its centre: the combinations
  // made, the slab model's plates indexed, the body checked.
  CPunchMember& SlabZoneBody(CFsbModel& fsb) {
    CBaseModel& m = s.M();
    m.m_aColumn[Column(0, 0, 0)]->m_nSubRaft = 1;
    Combine();
    body.m_nKind = kPunchThickArea;
    body.m_aRaft.Add(1);
    body.m_nBearId = 0, body.m_nBearSubId = -1;
    body.m_bFsb = 1;
    m.m_pSpatialIndex->FillFsbPlates(fsb);
    m.m_pSpatialIndex->BuildQueryBuckets();
    ResetPunchWorkspace();
    body.CalcuPunch(TestPunchInput());
    return body;
  }
  int code = 0;
  RaftSpots force;      // its punching force (Fl, or VEd2 under EC2 and ACI)
  RaftSpots sheets;     // its R/S in the raft book, the punching sheet and the database
  RaftSpots perimeter;  // its perimeter (um, or Pcr under EC2 and ACI)
  // Round piles of the size at (x, 0) under the raft, each pushing up by its reaction in the dead case; the
  // combinations made and the body checked: the governing punching force.
  double AmongPiles(const std::vector<double>& xs, int size, double reaction) {
    CBaseModel& m = s.M();
    auto* def = new CPileDef();
    def->B = size;
    def->means = 1;
    m.m_aPileDef.Add(def);
    for (double x : xs) {
      auto* pile = new CPile();
      pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
      pile->m_nDef = static_cast<int>(m.m_aPileDef.GetSize()) - 1;
      pile->m_pt = gePoint2d(x, 0);
      m.m_aPile.Add(pile);
    }
    Combine();
    for (CPile* pile : m.m_aPile) {
      pile->m_aCaseResult.RemoveAll();
      for (double v : {reaction, 0.0}) {
        auto* res = new CPileResult();
        res->dValue[0] = v;
        pile->m_aCaseResult.Add(res);
      }
    }
    Check();
    return Governing().dFl;
  }
  // A 400 mm square pile at the origin pushing 1500 kN up, a thickened zone over x > 250 mm across its cone, plates
  // of 1 m weighing 25 kPa in the zone and 15 kPa beyond: the governing punching force of the pile.
  double PileUnderZone() {
    CBaseModel& m = s.M();
    auto* def = new CPileDef();
    def->B = 400;
    def->means = 1;
    m.m_aPileDef.Add(def);
    auto* pile = new CPile();
    pile->m_nIndex = 0, pile->m_nDef = 0, pile->m_pt = gePoint2d(0, 0);
    m.m_aPile.Add(pile);
    body.m_nKind = kPunchPile;
    body.m_aPile.Add(0);
    body.m_nBearId = 0;
    m.m_aRaft[0]->lID = 1;
    auto* zone = new CRaft();
    zone->m_nIndex = 1, zone->lID = 2, zone->nMainRaftId = 1, zone->nCeng = 1, zone->thick = 400, zone->dBotElevat = -0.4;
    const double outline[] = {250, -4000, 4000, -4000, 4000, 4000, 250, 4000};
    zone->SetOutline(outline, 4);
    m.m_aRaft.Add(zone);
    Combine();
    pile->m_aCaseResult.RemoveAll();
    for (double v : {1500.0, 0.0}) {
      auto* res = new CPileResult();
      res->dValue[0] = v;
      pile->m_aCaseResult.Add(res);
    }
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        auto* p = new CFeaPlate();
        p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
        p->m_pt = gePoint2d(1000.0 * i - 2500, 1000.0 * j - 2500);
        p->m_dArea = 1e6;
        p->m_nOwner = 0;
        p->m_nEmbed = p->m_pt.x > 250 ? 1 : -1;
        p->m_dSelfWeight = p->m_pt.x > 250 ? 25 : 15;
        for (int k = 0; k < 2; ++k) p->m_aCaseResult.Add(new CFeaPlateResult());
        m.m_aFeaPlate.Add(p);
      }
    Check();
    return Governing().dFl;
  }
  int col = -1;
  double um = 0;
};

double AlphaS(double c1, double c2) { return 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(c1 / c2)); }

// The critical section's centroid x̄ from its inner side, Is and the lever cAB of GB 50007-2011 Appendix P
// (the same Jc and c of ACI 318M-14 R8.4.4.2.3), the moment about the axis parallel to the free edge.
struct Section {
  double xbar, is, cab;
};
// P.0.2: two sides of c1 running to the free edge, one of c2 across them.
Section EdgeSection(double c1, double c2, double h) {
  const double x = c1 * c1 / (2 * c1 + c2);
  return {x, c1 * h * h * h / 6 + c1 * c1 * c1 * h / 6 + 2 * h * c1 * (c1 / 2 - x) * (c1 / 2 - x) + c2 * h * x * x,
          c1 - x};
}
// P.0.3: one side of c1 running to a free edge, one of c2 to the other.
Section CornerSection(double c1, double c2, double h) {
  const double x = c1 * c1 / (2 * (c1 + c2));
  return {x, c1 * h * h * h / 12 + c1 * c1 * c1 * h / 12 + c1 * h * (c1 / 2 - x) * (c1 / 2 - x) + c2 * h * x * x,
          c1 - x};
}
// P.0.1: an interior column.
double InteriorIs(double c1, double c2, double h) {
  return c1 * h * h * h / 6 + c1 * c1 * c1 * h / 6 + c2 * h * c1 * c1 / 2;
}

// ---------------------------------------------------------------------------------------------------
// Edge and corner columns: the raft's edge 200 mm beyond the column's +x face (x = 500, and y = 500 for the
// corner), within h0/2, so the section runs to the edge: c1 = 600 + 275 + 200 = 1075 across the edge,
// c2 = 1150 along it. No soil: Fl = N (times 1.1 at an edge, 1.2 at a corner, GB 50007-2011 8.4.7).
// The section's centroid lies x̄ from its inner side at x = −575, so N acts eN = 575 − x̄ from it.

Check EdgeCornerRatios() {
  Check c{"Raft: punching ratio of edge and corner columns, with the shear's eccentricity (ratio resistance / action)",
          "GB 50007-2011 8.4.7, Appendix P; ACI 318M-14 22.6.5.2, 8.4.4.2.3, R8.4.4.2.3, Table 8.4.2.3.4",
          "gb: τmax = Fl/(um·h0) + αs·Munb·cAB/Is ≤ 0.7·(0.4 + 1.2/βs)·βhp·ft, Fl × 1.1 (edge), × 1.2 (corner), "
          "Munb = N·eN ± Mc about the section's centroid, αs = 1 − 1/(1 + 2/3·√(c1/c2)); "
          "aci: vu = Vu/(bo·d) + γv·Msc·c/Jc ≤ φvc, γv = 1 − γf, γf raised to 1.0 for vuv ≤ 0.75·φvc (edge, span "
          "across the edge) or ≤ 0.5·φvc (corner)",
          {}};
  const double c1 = 600 + kH0 / 2 + 200, c2 = 600 + kH0;
  const Section e = EdgeSection(c1, c2, kH0);
  const double umEdge = 2 * c1 + c2, eN = 575 - e.xbar, aEdge = AlphaS(c1, c2);
  const std::string edge = "column 600 at (0, 0), raft edge at x = 500 (200 beyond the face), no soil";
  const std::string edgeSteps = "c1 = 1075, c2 = 1150, um = 3300, x̄ = c1²/(2c1 + c2) = " + Num(e.xbar) +
                                ", eN = 575 − x̄ = " + Num(eN) + ", Is = " + Num(e.is / 1e11) + "e11, cAB = c1 − x̄ = " +
                                Num(e.cab) + ", αs = " + Num(aEdge);
  // gb: the stress at the free-edge ends (lever cAB) and at the inner side (lever −x̄).
  auto gbEdge = [&](double n, double mc) {
    const double direct = 1.1 * n * 1e3 / (umEdge * kH0), munb = (n * eN / 1e3 + mc) * 1e6;
    return kRgb / std::max(direct + aEdge * munb * e.cab / e.is, direct - aEdge * munb * e.xbar / e.is);
  };
  {
    PunchRaft r(0, 500);
    const double ratio = r.OneColumn(1150).Run();
    c.rows.push_back({"Q1", "gb", "edge column", edge + ", N 1150 kN",
                      edgeSteps + "; τ = 1.1·1150e3/(3300·550) + αs·1150·eN·cAB/Is; 1.001/τ", gbEdge(1150, 0), ratio,
                      1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    PunchRaft r(0, 500);
    const double ratio = r.OneColumn(1150, 0, 120).Run();
    c.rows.push_back({"Q2", "gb", "edge column, moment toward the edge", edge + ", N 1150 kN, My 120 kN·m",
                      "as Q1 with Munb = N·eN + 120 = " + Num(1150 * eN / 1e3 + 120) + " kN·m; 1.001/τ", gbEdge(1150, 120),
                      ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    PunchRaft r(0, 500);
    const double ratio = r.OneColumn(1150, 0, -800).Run();
    const double munb = 1150 * eN / 1e3 - 800;
    c.rows.push_back({"Q3", "gb", "edge column, moment against the eccentricity", edge + ", N 1150 kN, My −800 kN·m",
                      "Munb = N·eN − 800 = " + Num(munb) + " kN·m: the inner side governs, lever x̄; τ = 1.1·N/(um·h0) + "
                      "αs·|Munb|·x̄/Is; 1.001/τ",
                      gbEdge(1150, -800), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    // Soil 100 kPa under the section's area (1075 × 1150, its centroid at x = −37.5: eP = 187.31).
    const double p = 0.1 * c1 * c2 / 1e3, eP = -37.5 - (-575 + e.xbar);
    const double direct = 1.1 * (1300 - p) * 1e3 / (umEdge * kH0);
    const double book = kRgb / (direct + aEdge * (1300 - p) * eN * 1e3 * e.cab / e.is);
    const double clause = kRgb / (direct + aEdge * (1300 * eN - p * eP) * 1e3 * e.cab / e.is);
    PunchRaft r(0, 500);
    const double ratio = r.OneColumn(1300).Run(true);
    c.rows.push_back({"Q13", "gb", "edge column, soil", edge.substr(0, edge.find(", no soil")) +
                          ", N 1300 kN, soil 100 kPa",
                      "P = 100·1.075·1.15 = " + Num(p) + " kN under the section, Fl = 1.1·(1300 − P); the program "
                      "takes the net force at the column's centre, Munb = (N − P)·eN = " + Num((1300 - p) * eN / 1e3) +
                          " kN·m; the clause's N·eN − P·eP (eP = " + Num(eP) + ") = " + Num((1300 * eN - p * eP) / 1e3) +
                          " kN·m gives R/S " + Num(clause) + "; 1.001/τ",
                      book, ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    // The edge 600 beyond the face, within h0 + bc/2 = 850 (GB 50007-2011 8.4.7 note): still carried to it.
    const double d1 = 600 + kH0 / 2 + 600;
    const Section w = EdgeSection(d1, c2, kH0);
    const double direct = 1.1 * 1900e3 / ((2 * d1 + c2) * kH0), munb = 1900 * (575 - w.xbar) * 1e3;
    PunchRaft r(0, 900);
    const double ratio = r.OneColumn(1900).Run();
    c.rows.push_back({"Q4", "gb", "edge column, overhang 600 < h0 + bc/2", "as Q1 with the edge at x = 900, N 1900 kN",
                      "c1 = 1475, um = 4100, x̄ = " + Num(w.xbar) + ", eN = " + Num(575 - w.xbar) + ", Is = " +
                          Num(w.is / 1e11) + "e11, αs = " + Num(AlphaS(d1, c2)) + "; 1.001/τ",
                      kRgb / (direct + AlphaS(d1, c2) * munb * w.cab / w.is), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  // Corner: N lies eN from the centroid in x and in y. The book sums the stresses of both axes at each point:
  // at the free end of a side (cAB along it, x̄ on the inner side across it) the second axis relieves.
  const Section k = CornerSection(c1, c1, kH0);
  const double umCorner = 2 * c1, eC = 575 - k.xbar;
  const std::string cornerSteps = "c1 = c2 = 1075, um = 2150, x̄ = c1²/(2(c1 + c2)) = " + Num(k.xbar) +
                                  ", eN = " + Num(eC) + " in x and in y, Is = " + Num(k.is / 1e11) +
                                  "e11, cAB = " + Num(k.cab) + ", αs = 0.4";
  {
    const double direct = 1.2 * 430e3 / (umCorner * kH0), m = 0.4 * 430 * eC * 1e3 / k.is;
    PunchRaft r(0, 500, 500);
    const double ratio = r.OneColumn(430).Run();
    c.rows.push_back({"Q5", "gb", "corner column", "as Q1 with a second edge at y = 500, N 430 kN",
                      cornerSteps + "; the book's two axes at the free end of a side: τ = 1.2·430e3/(2150·550) + "
                      "αs·N·eN·(cAB − x̄)/Is = " + Num(direct + m * (k.cab - k.xbar)) +
                          "; the clause's one axis at a time, τ = 1.2·N/(um·h0) + αs·N·eN·cAB/Is = " +
                          Num(direct + m * k.cab) + " (R/S " + Num(kRgb / (direct + m * k.cab)) +
                          "); the program takes the book's; 1.001/τ",
                      kRgb / (direct + m * (k.cab - k.xbar)), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    const double is = InteriorIs(1150, 1150, kH0);
    const double tau = 2150e3 / (4600 * kH0) + 0.4 * (150 + 200) * 1e6 * 575 / is;
    PunchRaft r(0);
    const double ratio = r.OneColumn(2150, 150, 200).Run();
    c.rows.push_back({"Q6", "gb", "interior column, moments about both axes", "N 2150 kN, Mx 150, My 200 kN·m, no soil",
                      "c1 = c2 = 1150, αs 0.4, Is = " + Num(is / 1e11) +
                          "e11; the corner point of both: τ = 2150e3/(4600·550) + 0.4·(150 + 200)e6·575/Is; 1.001/τ",
                      kRgb / tau, ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  // ACI: φvc = 0.75·0.33·√30 = 1.3556 (αs 30 and 20 give larger values); no slab moment: Msc = Vu·eN.
  const double phiVc = 0.75 * 0.33 * std::sqrt(30.0);
  {
    const double vuv = 1800e3 / (umEdge * kH0);
    const double part = phiVc / (vuv + aEdge * 1800 * eN * 1e3 * e.cab / e.is);
    PunchRaft r(2, 500);
    const double ratio = r.OneColumn(1800).Run();
    c.rows.push_back({"Q7", "aci", "edge column, vuv ≤ 0.75·φvc", edge + ", Vu 1800 kN",
                      "vuv = 1800e3/(3300·550) = " + Num(vuv) + " ≤ 0.75·1.3556 = 1.0167: the moment about the axis "
                      "along the edge takes γf 1.0, γv 0 (Table 8.4.2.3.4): vu = vuv; with γv " + Num(aEdge) +
                      " it would be R/S " + Num(part) + "; 1.3556/vuv",
                      phiVc / vuv, ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    const double vuv = 1900e3 / (umEdge * kH0);
    PunchRaft r(2, 500);
    const double ratio = r.OneColumn(1900).Run();
    c.rows.push_back({"Q8", "aci", "edge column, vuv > 0.75·φvc", edge + ", Vu 1900 kN",
                      edgeSteps + "; vuv = " + Num(vuv) + " > 1.0167: γv = αs above; vu = vuv + γv·1900·eN·cAB/Jc; 1.3556/vu",
                      phiVc / (vuv + aEdge * 1900 * eN * 1e3 * e.cab / e.is), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    const double vuv = 780e3 / (umCorner * kH0);
    PunchRaft r(2, 500, 500);
    const double ratio = r.OneColumn(780).Run();
    c.rows.push_back({"Q9", "aci", "corner column, vuv ≤ 0.5·φvc", "as Q5, Vu 780 kN",
                      "vuv = 780e3/(2150·550) = " + Num(vuv) + " ≤ 0.5·1.3556 = 0.6778: γf 1.0 both ways, vu = vuv; 1.3556/vuv",
                      phiVc / vuv, ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    const double vuv = 820e3 / (umCorner * kH0), vu = vuv + 0.4 * 820 * eC * 1e3 * (k.cab - k.xbar) / k.is;
    PunchRaft r(2, 500, 500);
    const double ratio = r.OneColumn(820).Run();
    c.rows.push_back({"Q10", "aci", "corner column, vuv > 0.5·φvc", "as Q5, Vu 820 kN",
                      cornerSteps + "; vuv = " + Num(vuv) + " > 0.6778: γv 0.4 about both axes, at the free end of a "
                      "side vu = vuv + 0.4·Vu·eN·(cAB − x̄)/Jc = " + Num(vu) + "; 1.3556/vu",
                      phiVc / vu, ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    // The moment about x spans along the edge: γf 1.25·γf (the program's 0.8) only below 0.4·φvc.
    const double jx = c2 * kH0 * kH0 * kH0 / 12 + c2 * c2 * c2 * kH0 / 12 + 2 * c1 * kH0 * 575 * 575;
    const double vuv = 1800e3 / (umEdge * kH0), gv = AlphaS(c2, c1);
    PunchRaft r(2, 500);
    const double ratio = r.OneColumn(1800, 150, 0).Run();
    c.rows.push_back({"Q12", "aci", "edge column, moment about the axis across the edge", edge + ", Vu 1800 kN, Mx 150 kN·m",
                      "vuv = " + Num(vuv) + ": ≤ 0.75·φvc, the shear's eccentricity (about y) takes γv 0; > 0.4·φvc, Mx "
                      "takes γv = 1 − 1/(1 + 2/3·√(1150/1075)) = " + Num(gv) + ", Jc = c2·d³/12 + c2³·d/12 + "
                      "2·c1·d·575² = " + Num(jx / 1e11) + "e11; vu = vuv + γv·150e6·575/Jc; 1.3556/vu",
                      phiVc / (vuv + gv * 150e6 * 575 / jx), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    // Below 0.4·φvc the moment spanning along the edge takes 1.25·γf (≤ 1.0) of 8.4.2.3.2.
    const double jx = c2 * kH0 * kH0 * kH0 / 12 + c2 * c2 * c2 * kH0 / 12 + 2 * c1 * kH0 * 575 * 575;
    const double vuv = 900e3 / (umEdge * kH0), gf = 1.25 * (1 - AlphaS(c2, c1));
    PunchRaft r(2, 500);
    const double ratio = r.OneColumn(900, 150, 0).Run();
    c.rows.push_back({"Q14", "aci", "edge column, moment about the axis across the edge, vuv ≤ 0.4·φvc",
                      edge + ", Vu 900 kN, Mx 150 kN·m",
                      "vuv = " + Num(vuv) + " ≤ 0.5422: the eccentricity takes γv 0; Mx γf = 1.25·" +
                          Num(1 - AlphaS(c2, c1)) + " = " + Num(gf) + " (Table 8.4.4.2.3; γv " + Num(1 - gf) +
                          ", where 0.8 was taken before); vu = vuv + γv·150e6·575/Jc; 1.3556/vu",
                      phiVc / (vuv + (1 - gf) * 150e6 * 575 / jx), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    // An interior column below 0.4·φvc: γf = 1.25·0.6 = 0.75 (γv 0.25) about both axes.
    const double jc = InteriorIs(1150, 1150, kH0), vuv = 1200e3 / (4600 * kH0);
    PunchRaft r(2);
    const double ratio = r.OneColumn(1200, 150, 200).Run();
    c.rows.push_back({"Q15", "aci", "interior column, vuv ≤ 0.4·φvc, moments about both axes",
                      "Vu 1200 kN, Mx 150, My 200 kN·m",
                      "vuv = " + Num(vuv) + " ≤ 0.5422: γf = 1.25·1/(1 + 2/3) = 0.75 (Table 8.4.4.2.3), γv 0.25 (0.20 "
                      "before); vu = vuv + 0.25·(150 + 200)e6·575/Jc; 1.3556/vu",
                      phiVc / (vuv + 0.25 * 350e6 * 575 / jc), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    const double jc = InteriorIs(1150, 1150, kH0), vuv = 3000e3 / (4600 * kH0);
    PunchRaft r(2);
    const double ratio = r.OneColumn(3000, 150, 200).Run();
    c.rows.push_back({"Q11", "aci", "interior column, moments about both axes", "Vu 3000 kN, Mx 150, My 200 kN·m",
                      "vuv = " + Num(vuv) + " > 0.4·φvc = 0.5422: γv 0.4; vu = vuv + 0.4·(150 + 200)e6·575/Jc; 1.3556/vu",
                      phiVc / (vuv + 0.4 * 350e6 * 575 / jc), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  c.source = kRaftPunchSource;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Column piers: an upper pier under the 600 column, soil 100 kPa over 4 m × 4 m. Under GB the pier is
// rigid on a side where it stands out no more than its height (the cone leaves through its side): the
// column then forms no cone and the pier punches the raft. Where it stands out more, the column punches pier
// and raft together (h0 = 550 + 500 = 1050, h = 1100: βhp = 1 − 0.1·300/1200 = 0.975) and the pier the raft.

Check PierPunching() {
  Check c{"Raft: punching of a column pier (perimeter, mm, and ratio resistance / action)",
          "GB 50007-2011 8.4.7, 8.2.8 (βhp); EN 1992-1-1 6.4.2(8), 6.4.4; ACI 318M-14 22.6.4.1, 22.6.5.2",
          "the column through pier and raft: um at h0/2 from its faces, h0 = raft's + pier's height; the pier on the "
          "raft: um at h0/2 from the pier's faces; Fl = N − p·(cone base at h0), τ = Fl/(um·h0) ≤ 0.7·βhp·ft; ec: a "
          "head standing out lH ≤ 2·hH checked outside it only, u1 at 2d from its outline, VEd/(u1·d) ≤ vRd,c ≥ vmin = "
          "0.035·k^1.5·√fck; aci: bo at d/2 from the head's outline, and from the column with d through the head where "
          "that section lies within it, Vu/(bo·d) ≤ φ·min(0.33, 0.17·(1 + 2/β), 0.083·(2 + αs·d/bo))·√fc', φ 0.75",
          {}};
  // The column on a square pier of the given side, checked as the column's body or the pier's.
  // The places of the last run: its R/S and perimeter.
  RaftSpots sheetRs, sheetUm;
  auto onPier = [&sheetRs, &sheetUm](int side, double n, bool pierBody, double& um, int code = 0, bool soil = true) {
    PunchRaft r(code);
    r.Pier(side, side, 500);
    r.OneColumn(n);
    r.StandOnPier(pierBody);
    const double ratio = r.Run(soil);
    um = r.um;
    sheetRs = r.sheets;
    sheetUm = r.perimeter;
    return ratio;
  };
  {
    double columnUm = 0, pierUm = 0;
    const double column = onPier(2200, 7000, false, columnUm);
    const RaftSpots columnRs = sheetRs, columnUmAt = sheetUm;
    const double pier = onPier(2200, 7000, true, pierUm);
    const std::string in = "pier 2200 × 2200 × 500 (stands out 800 > 500), N 7000 kN";
    c.rows.push_back({"PR1", "gb", "column through pier and raft, um", in, "h0 1050: 4·(600 + 1050)", 6600.0, columnUm,
                      1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), columnUmAt);
    c.rows.push_back({"PR1", "gb", "column through pier and raft, ratio", in,
                      "Fl = 7000 − 100·2.7² = 6271; τ = 6271e3/(6600·1050) = 0.9049; R = 0.7·0.975·1.43 = 0.97598; R/τ",
                      0.7 * 0.975 * 1.43 / (6271e3 / (6600 * 1050.0)), column, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), columnRs);
    c.rows.push_back({"PR1", "gb", "pier on the raft, um", in, "h0 550: 4·(2200 + 550)", 11000.0, pierUm, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), sheetUm);
    c.rows.push_back({"PR1", "gb", "pier on the raft, ratio", in,
                      "Fl = 7000 − 100·3.3² = 5911; τ = 5911e3/(11000·550) = 0.9770; 1.001/τ",
                      kRgb / (5911e3 / (11000 * kH0)), pier, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), sheetRs);
  }
  {
    double columnUm = 0, pierUm = 0;
    const double column = onPier(1600, 5400, false, columnUm);
    // The column's R/S as a number in the database alone: the book's row prints "-" and says why, the sheet
    // says in words that no cone forms.
    RaftSpots columnRs;
    for (const PrintPlace& p : sheetRs.at)
      if (p.where.rfind("database", 0) == 0) columnRs.at.push_back(p);
    columnRs.unprinted = "as a number in the raft book (its row prints \"-\" and the reason) or the punching sheet "
                         "(it says no cone forms, R/S=50), " + sheetRs.unprinted;
    const double pier = onPier(1600, 5400, true, pierUm);
    const std::string in = "pier 1600 × 1600 × 500 (stands out 500 = its height), N 5400 kN";
    c.rows.push_back({"PR2", "gb", "column on a rigid pier", in, "no cone through the pier: R/S = 50 (not checked)", 50.0,
                      column, 0});
    c.rows.back() = ReadWherePrinted(c.rows.back(), columnRs);
    c.rows.push_back({"PR2", "gb", "pier on the raft, um", in, "4·(1600 + 550)", 8600.0, pierUm, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), sheetUm);
    c.rows.push_back({"PR2", "gb", "pier on the raft, ratio", in,
                      "Fl = 5400 − 100·2.7² = 4671; τ = 4671e3/(8600·550) = 0.9875; 1.001/τ",
                      kRgb / (4671e3 / (8600 * kH0)), pier, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), sheetRs);
  }
  for (int code : {1, 2}) {
    // The same upper piers under EC2 and ACI. EC2: the head stands out lH ≤ 2·hH = 1000 on both, so the
    // control perimeter lies outside the head only, at 2d = 1100 from its outline; ACI: bo at d/2 from the
    // head's outline and, where d/2 = 525 from the column falls within the head (PR1: 800 out), from the column
    // with d = 550 + 500.
    const std::pair<int, double> piers[] = {{2200, 7000}, {1600, 5400}};
    for (const auto& [side, n] : piers) {
      const char* name = side == 2200 ? "PR1" : "PR2";
      const std::string in = "pier " + std::to_string(side) + " × " + std::to_string(side) + " × 500, N " + std::to_string(static_cast<int>(n)) + " kN";
      double um = 0;
      onPier(side, n, true, um, code);
      if (code == 1)
        c.rows.push_back({name, "ec", "pier on the raft, u1 (EN 1992-1-1 6.4.2(8))", in,
                          "4·" + std::to_string(side) + " + 2π·2d = " + std::to_string(4 * side) + " + 2π·1100",
                          4 * side + 2 * std::numbers::pi * 1100, um, 1e-6});
      else
        c.rows.push_back({name, "aci", "pier on the raft, bo (ACI 318M-14 22.6.4.1)", in,
                          "4·(" + std::to_string(side) + " + 550)", 4.0 * (side + 550), um, 1e-4});
      c.rows.back() = ReadWherePrinted(c.rows.back(), sheetUm);
    }
    if (code == 2) {
      double um = 0;
      onPier(2200, 7000, false, um, code);
      c.rows.push_back({"PR1", "aci", "column through pier and raft, bo (ACI 318M-14 22.6.4.1)",
                        "pier 2200 × 2200 × 500, N 7000 kN", "d 1050: 4·(600 + 1050)", 6600.0, um, 1e-4});
      c.rows.back() = ReadWherePrinted(c.rows.back(), sheetUm);
    }
  }
  {
    // The upper piers' ratios under EC2 and ACI, no soil (VEd = Vu = N), no moment, d 550 in the raft, the raft's
    // steel small. EC2: lH ≤ 2·hH, the head's outline offset by 2d = 1100, vRd,c at its least vmin = 0.035·k^1.5·√fck
    // (EN 1992-1-1 6.4.4(1), 2d/a = 1 at a = 2d), β 1: R/S = vmin·u1·d/VEd. ACI: φvc = 0.75·min(0.33, 0.17·(1 + 2/β),
    // 0.083·(2 + αs·d/bo))·√fc', β 1, αs 40; the column through pier and raft at d/2 with d = 550 + 500 (PRA1).
    const double k = 1 + std::sqrt(200 / kH0), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const double phi = 0.75 * std::sqrt(30.0);
    const auto aciVc = [](double d, double bo) { return std::min({0.33, 0.17 * 3, 0.083 * (2 + 40 * d / bo)}); };
    const struct {
      const char *ec, *aci;
      int side;
      double nEc, nAci;
    } piers[] = {{"PRE1", "PRA1", 2200, 3400, 8000}, {"PRE2", "PRA2", 1600, 2800, 6000}};
    for (const auto& pr : piers) {
      const std::string s = std::to_string(pr.side), box = "pier " + s + " × " + s + " × 500 on the 600 mm raft";
      double um = 0;
      {
        const double ratio = onPier(pr.side, pr.nEc, true, um, 1, false);
        const double u1 = 4 * pr.side + 2 * std::numbers::pi * 1100;
        c.rows.push_back({pr.ec, "ec", "pier on the raft, ratio (EN 1992-1-1 6.4.2(8), 6.4.4)",
                          box + ", lH = " + std::to_string((pr.side - 600) / 2) + " ≤ 2·hH = 1000, N " +
                              std::to_string(static_cast<int>(pr.nEc)) + " kN, no soil, fck 30, ρl small",
                          "u1 = 4·" + s + " + 2π·1100 = " + Num(u1) + "; k = 1.603, vmin = " + Num(vmin) +
                              "; vmin·u1·d = " + Num(vmin * u1 * kH0 / 1e3) + " kN; / VEd",
                          vmin * u1 * kH0 / (pr.nEc * 1e3), ratio, 3e-3});
        c.rows.back() = ReadWherePrinted(c.rows.back(), sheetRs);
      }
      const std::string inAci = box + ", N " + std::to_string(static_cast<int>(pr.nAci)) + " kN, no soil, fc' 30";
      {
        const double ratio = onPier(pr.side, pr.nAci, true, um, 2, false);
        const double bo = 4.0 * (pr.side + kH0), vc = aciVc(kH0, bo);
        c.rows.push_back({pr.aci, "aci", "pier on the raft, ratio (ACI 318M-14 22.6.5.2)", inAci,
                          "bo = 4·(" + s + " + 550) = " + Num(bo) + "; vc = min(0.33, 0.51, " + Num(0.083 * (2 + 40 * kH0 / bo)) +
                              ")·√30, φvc = " + Num(phi * vc) + "; vu = N/(bo·d) = " + Num(pr.nAci * 1e3 / (bo * kH0)),
                          phi * vc / (pr.nAci * 1e3 / (bo * kH0)), ratio, 1e-3});
        c.rows.back() = ReadWherePrinted(c.rows.back(), sheetRs);
      }
      if (pr.side == 2200) {
        const double ratio = onPier(pr.side, pr.nAci, false, um, 2, false);
        const double d = 1050, bo = 4 * (600 + d), vc = aciVc(d, bo);
        c.rows.push_back({pr.aci, "aci", "column through pier and raft, ratio (ACI 318M-14 22.6.5.2)", inAci,
                          "d/2 = 525 from the column within the head (800 out): d = 550 + 500 = 1050, bo = 4·(600 + 1050) = "
                          "6600; vc = min(0.33, 0.51, " + Num(0.083 * (2 + 40 * d / bo)) + ")·√30, φvc = " + Num(phi * vc) +
                              "; vu = N/(bo·d) = " + Num(pr.nAci * 1e3 / (bo * d)),
                          phi * vc / (pr.nAci * 1e3 / (bo * d)), ratio, 1e-3});
        c.rows.back() = ReadWherePrinted(c.rows.back(), sheetRs);
      }
    }
  }
  {
    // A lower pier 2000 × 2000, total height 1100, vertical sides: the pier and its column press the raft down at
    // the pier's edge, Fl = N less the soil under the pier (its own outline).
    const std::string in = "lower pier 2000 × 2000, total height 1100, N 6000 kN, soil 100 kPa under the pier";
    for (int code : {0, 1, 2}) {
      PunchRaft r(code);
      r.Pier(2000, 2000, 1100, 1);
      r.OneColumn(6000);
      r.StandOnPier(true);
      const double ratio = r.Run(true);
      if (code == 0) {
        c.rows.push_back({"PR3", "gb", "lower pier on the raft, um", in, "4·(2000 + 550)", 10200.0, r.um, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.perimeter);
        c.rows.push_back({"PR3", "gb", "lower pier on the raft, ratio", in,
                          "Fl = 6000 − 100·2.0² = 5600; τ = 5600e3/(10200·550) = 0.9982; 1.001/τ",
                          kRgb / (5600e3 / (10200 * kH0)), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
      } else if (code == 1) {
        c.rows.push_back({"PR3", "ec", "lower pier on the raft, u1 (EN 1992-1-1 6.4.2(1))", in,
                          "4·2000 + 2π·2d = 8000 + 2π·1100 = 14,911.5 (the arcs at their length; 14,902.7 in 10° "
                          "chords before)",
                          8000 + 2 * std::numbers::pi * 1100, r.um, 1e-6});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.perimeter);
      } else {
        c.rows.push_back({"PR3", "aci", "lower pier on the raft, bo (ACI 318M-14 22.6.4.1)", in, "4·(2000 + 550)",
                          10200.0, r.um, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.perimeter);
      }
    }
  }
  {
    // The lower pier's ratios under EC2 and ACI, no soil: VEd = Vu = N, d 550 in the raft; EC2 u1 at 2d from the
    // pier's outline, vmin governing; ACI bo at d/2, φvc = 0.75·0.33·√30 (0.083·(2 + 40·550/10200) = 0.3450 above).
    const double k = 1 + std::sqrt(200 / kH0), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const double u1 = 8000 + 2 * std::numbers::pi * 1100, bo = 10200, phiVc = 0.75 * 0.33 * std::sqrt(30.0);
    for (int code : {1, 2}) {
      const double n = code == 1 ? 3100 : 7400;
      PunchRaft r(code);
      r.Pier(2000, 2000, 1100, 1);
      r.OneColumn(n);
      r.StandOnPier(true);
      const double ratio = r.Run(false);
      const std::string in = "lower pier 2000 × 2000, total height 1100, N " + std::to_string(static_cast<int>(n)) +
                             " kN, no soil, " + (code == 1 ? "fck 30, ρl small" : "fc' 30");
      if (code == 1)
        c.rows.push_back({"PRE3", "ec", "lower pier on the raft, ratio (EN 1992-1-1 6.4.4)", in,
                          "u1 = 8000 + 2π·1100 = " + Num(u1) + "; vmin = " + Num(vmin) + ": vmin·u1·d = " +
                              Num(vmin * u1 * kH0 / 1e3) + " kN; / 3100",
                          vmin * u1 * kH0 / (n * 1e3), ratio, 3e-3});
      else
        c.rows.push_back({"PRA3", "aci", "lower pier on the raft, ratio (ACI 318M-14 22.6.5.2)", in,
                          "bo = 4·(2000 + 550) = 10200; φvc = 0.75·0.33·√30 = " + Num(phiVc) + "; vu = 7400e3/(10200·550) = " +
                              Num(n * 1e3 / (bo * kH0)),
                          phiVc / (n * 1e3 / (bo * kH0)), ratio, 1e-3});
      c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
    }
  }
  c.source = kRaftPunchSource;
  return c;
}

// ---------------------------------------------------------------------------------------------------
// A thickened zone 2400 × 2400, 400 mm below the raft, the column at its centre: the zone punches the raft
// outside it, the section at h0/2 (d/2; EC2 2d) from its edges, h0 = d = 550.

Check ThickZonePunching() {
  Check c{"Raft: punching of a thickened zone (perimeter, mm, and ratio resistance / action)",
          "GB 50007-2011 8.4.7; EN 1992-1-1 6.4.2(8), 6.4.4(1); ACI 318M-14 22.6.4.1, 22.6.5.2",
          "gb: um at h0/2 from the zone's edges, τ = Fl/(um·h0) ≤ 0.7·(0.4 + 1.2/βs)·βhp·ft; ec: u1 at 2d from "
          "them, vRd,c ≥ vmin = 0.035·k^1.5·√fck; aci: bo at d/2, φvc = 0.75·min(0.33, 0.17(1 + 2/β), "
          "0.083(2 + αs·d/bo))·√fc'",
          {}};
  RaftSpots zoneSheets, zonePerimeter;  // the last zone's punching sheet: R/S and perimeter
  auto zone = [&zoneSheets, &zonePerimeter](int code, double n, bool soil, double& um) {
    PunchRaft r(code);
    const double ratio = r.Zone(n, soil);
    um = r.um;
    zoneSheets = r.sheets;
    zonePerimeter = r.perimeter;
    return ratio;
  };
  const std::string in = "zone 2400 × 2400, 400 below the 600 raft, column at its centre";
  {
    double um = 0;
    const double ratio = zone(0, 6400, false, um);
    c.rows.push_back({"TZ1", "gb", "um", in + ", N 6400 kN, no soil", "4·(2400 + 550)", 11800.0, um, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), zonePerimeter);
    c.rows.push_back({"TZ1", "gb", "ratio", in + ", N 6400 kN, no soil", "τ = 6400e3/(11800·550) = 0.9861; 1.001/τ",
                      kRgb / (6400e3 / (11800 * kH0)), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), zoneSheets);
  }
  {
    double um = 0;
    const double ratio = zone(0, 7600, true, um);
    c.rows.push_back({"TZ2", "gb", "ratio, soil", in + ", N 7600 kN, soil 100 kPa over 4 m × 4 m",
                      "the reaction within the cone: Fl = 7600 − 100·3.5² = 6375; τ = 6375e3/(11800·550) = 0.9823; 1.001/τ",
                      kRgb / (6375e3 / (11800 * kH0)), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), zoneSheets);
  }
  {
    const double k = 1 + std::sqrt(200 / kH0), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const double u = 4 * 2400 + 2 * std::numbers::pi * 1100;
    double um = 0;
    const double ratio = zone(1, 3450, false, um);
    c.rows.push_back({"TZ3", "ec", "u1", in + ", VEd 3450 kN",
                      "4·2400 + 2π·1100 = 16,511.5 (the arcs at their length; 16,502.7 in 10° chords before)", u, um,
                      1e-6});
    c.rows.back() = ReadWherePrinted(c.rows.back(), zonePerimeter);
    c.rows.push_back({"TZ3", "ec", "ratio", in + ", VEd 3450 kN, fck 30, ρl small",
                      "k = 1.603, vmin = " + Num(vmin) + "; vmin·u1·d/VEd", vmin * u * kH0 / 3450e3, ratio, 2e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), zoneSheets);
  }
  {
    const double phiVc = 0.75 * 0.083 * (2 + 40 * kH0 / 11800) * std::sqrt(30.0);
    double um = 0;
    const double ratio = zone(2, 8400, false, um);
    c.rows.push_back({"TZ4", "aci", "bo", in + ", Vu 8400 kN", "4·(2400 + 550)", 11800.0, um, 1e-4});
    c.rows.back() = ReadWherePrinted(c.rows.back(), zonePerimeter);
    c.rows.push_back({"TZ4", "aci", "ratio", in + ", Vu 8400 kN, fc' 30",
                      "αs 40: 0.083·(2 + 40·550/11800) = 0.3207 < 0.33 governs: φvc = " + Num(phiVc) +
                          "; vu = 8400e3/(11800·550) = 1.2943; φvc/vu",
                      phiVc / (8400e3 / (11800 * kH0)), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), zoneSheets);
  }
  {
    const double phiVc = 0.75 * 0.083 * (2 + 40 * kH0 / 11800) * std::sqrt(30.0);
    double um = 0;
    const double ratio = zone(2, 9200, true, um);
    c.rows.push_back({"TZ5", "aci", "ratio, soil", in + ", Vu 9200 kN, soil 100 kPa over 4 m × 4 m",
                      "the reaction within the section: Vu = 9200 − 100·2.95² = 8329.75; vu = 8329.75e3/(11800·550) "
                      "= 1.2835; φvc/vu",
                      phiVc / (8329.75e3 / (11800 * kH0)), ratio, 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), zoneSheets);
  }
  {
    // The zone's weight at its own thickness (1000 mm, 25 kPa) and the raft's beyond it (600 mm, 15 kPa), on
    // plates of 1 m whose four centred in the zone stand for it.
    const std::string weighed = in + ", N 3000 kN, self weight 25 kPa in the zone and 15 kPa beyond, plates 1 m";
    for (int code : {0, 2}) {
      PunchRaft r(code);
      const double fl = r.WeighedZone(3000);
      if (code == 0)
        c.rows.push_back({"TZ6", "gb", "punching force, the zone's weight region by region", weighed,
                          "cone base 3500²: 3000 + 25·2.4² + 15·(3.5² − 2.4²) = 3000 + 144 + 97.35 (the plates' mean "
                          "17.5 kPa over 12.25 m² gave 214.38)",
                          3241.35, fl, 1e-6});
      else
        c.rows.push_back({"TZ7", "aci", "punching force, the zone's weight region by region", weighed,
                          "section 2950², only the zone's plates centred in it: 3000 + 25·2.4² + 15·(2.95² − 2.4²) = "
                          "3000 + 144 + 44.14 (their mean 25 kPa over 8.7025 m² gave 217.56)",
                          3000 + 144 + 15 * (2.95 * 2.95 - 2.4 * 2.4), fl, 1e-6});
      c.rows.back() = ReadWherePrinted(c.rows.back(), r.force);
    }
  }
  {
    // The waterproof slab's own load sum: a zone 2000² (25 kPa) in the slab (10 kPa), plates of 500² over 4000²,
    // the load polygon 2400² holding the zone's 16 plates by their centres, 1.0·dead + 1.0·high water (no water
    // load on the plates). The zone punches the slab down under it: the slab 250 thick (h0 200), the zone 750
    // below it, so the cone's base at h0 from the zone's edges is the polygon; the zone's column at its centre.
    PunchRaft r(0);
    CBaseModel& m = TestModel();
    m.m_aRaft[0]->nMainRaftId = kWaterproofSlab, m.m_aRaft[0]->lID = 1, m.m_aRaft[0]->thick = 250;
    auto* zone = new CRaft();
    zone->m_nIndex = 1, zone->lID = 2, zone->nMainRaftId = 1, zone->nCeng = 1;
    zone->thick = 750, zone->dBotElevat = -0.75;
    const double o[] = {-1000, -1000, 1000, -1000, 1000, 1000, -1000, 1000};
    zone->SetOutline(o, 4);
    m.m_aRaft.Add(zone);
    CFsbModel fsb;
    g_pFsbModel = &fsb;
    auto* comb = new CLoadComb();
    comb->nType = 1;
    comb->arrLoadType.Add(101), comb->arrCoff.Add(1.0);
    comb->arrLoadType.Add(112), comb->arrCoff.Add(1.0);
    fsb.m_aLoadComb.Add(comb);
    std::vector<CFeaPlate*> inside;
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j) {
        auto* p = new CFeaPlate();
        p->m_nIndex = static_cast<int>(fsb.m_aFeaPlate.GetSize());
        p->m_bFsb = 1;
        p->m_pt = gePoint2d(-1750 + 500.0 * i, -1750 + 500.0 * j);
        p->m_dArea = 500.0 * 500.0;
        const bool in = std::fabs(p->m_pt.x) < 1000 && std::fabs(p->m_pt.y) < 1000;
        p->m_nOwner = 0, p->m_nEmbed = in ? 1 : -1, p->m_dSelfWeight = in ? 25.0 : 10.0;
        fsb.m_aFeaPlate.Add(p);
        if (std::fabs(p->m_pt.x) < 1200 && std::fabs(p->m_pt.y) < 1200) inside.push_back(p);
      }
    gePolygon2d poly;
    for (const auto& [x, y] : {std::pair{-1200.0, -1200.0}, {1200.0, -1200.0}, {1200.0, 1200.0}, {-1200.0, 1200.0}})
      poly.Add(gePoint2d(x, y));
    double n = 0, mx = 0, my = 0;
    SumPlateLoadAboutPoint(TestPunchInput(), 0, gePoint2d(0, 0), inside, poly, &n, &mx, &my);
    // The zone's punching sheet in both languages: the load table's Fz, the result table's FL.
    CPunchMember& body = r.SlabZoneBody(fsb);
    const RunContext run = RunContextOf(m, &fsb, g_CombKindLists, g_nQuasiComb, {});
    const std::string zh = SheetText([&](FILE* f) { CRaftTxt().WritePunchSheet_GB(run, SheetPen{}, f, body); });
    const std::string en = SheetText([&](FILE* f) { CRaftTxt_EN().WritePunchSheet_EN(run, SheetPen{}, f, body); });
    g_pFsbModel = nullptr;
    c.rows.push_back(ReadWherePrinted(
        {"TZ8", "gb", "waterproof slab, punching force of the load polygon's weight region by region",
         "zone 2000² at 25 kPa, 750 below a 250 slab (h0 200) at 10 kPa, plates 500², the zone's cone base 2400² with "
         "its 16 plates centred in it, 1.0·dead + 1.0·high water (no water load)",
         "25·2.0² + 10·(2.4² − 2.0²) = 100 + 17.6 (the zone's mean 25 kPa over 5.76 m² gave 144.0)", 117.6, n, 1e-6},
        {{"punching sheet zh, Fz", Cell(zh, "三、荷载信息", "Fz Mx My", "(1)", "Fz")},
         {"punching sheet en, Fz", Cell(en, "3. Load", "Fz Mx My", "(1)", "Fz")},
         {"punching sheet zh, FL", LeastCell(zh, "、验算结果", "FL")},
         {"punching sheet en, FL", LeastCell(en, "4. Result", "FL")},
         {"the routine on the polygon", {n, -1}}}));
  }
  c.source = kRaftPunchSource;
  return c;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// A raft column among piles under ACI 318M-14: the section at d/2 (±575 about a 600 mm column, d 550) keeps its
// place, and each 400 mm pile's reaction (600 kN up) is held back by its share of 13.4.2.5: whole with its centre
// dpile/2 inside, none dpile/2 outside, linearly between.

Check PileRaftColumnPunching() {
  Check c{"Raft: punching force of a column among piles (kN)", "ACI 318M-14 22.6.4.1, 13.4.2.5",
          "Vu = N − Σ share·R, share = (inside + dpile/2)/dpile within 0 … 1, inside the distance of the pile's "
          "centre within the section at d/2 (negative outside)",
          {}};
  PunchRaft r(2);
  r.OneColumn(2000);
  const double fl = r.AmongPiles({400.0, 700.0, 1000.0}, 400, 600);
  c.rows.push_back({"PP1", "aci", "piles across and beside the section",
                    "column 600 at (0, 0), N 2000 kN; piles 400 at x = 400, 700, 1000 (centres 175 inside, 125 and 425 "
                    "outside the section at x = 575), each 600 kN up",
                    "shares (175 + 200)/400 = 0.9375, (−125 + 200)/400 = 0.1875, 0; 2000 − 600·(0.9375 + 0.1875)",
                    1325.0, fl, 1e-6});
      c.rows.back() = ReadWherePrinted(c.rows.back(), r.force);
  c.source = kRaftPunchSource;
  return c;
}

// A 400 mm square pile at the origin pushing 1500 kN up under the 600 mm raft (h0 550), a thickened zone over
// x > 250 mm across its cone; plates of 1 m centred at ±500, ±1500, ±2500 weigh 25 kPa in the zone, 15 kPa beyond.
Check ThickZonePileCone() {
  Check c{"Raft: a pile's punching force with a thickened zone across its cone (kN)", "JGJ 94-2008 5.9.7",
          "Fl = N − the loads within the cone (the pile's section offset by h0), each raft region's part of the cone "
          "at its own weight per area",
          {}};
  PunchRaft r(0);
  c.rows.push_back({"TZP1", "gb", "punching force, the zone's weight region by region",
                    "pile 400, N 1500 kN, cone 1500 × 1500, the zone over x > 250: 25 kPa, the raft 15 kPa",
                    "1500 − (25·0.5·1.5 + 15·1.0·1.5) = 1500 − 41.25 (the plates' mean 20 kPa over 2.25 m² took 45)",
                    1458.75, r.PileUnderZone(), 1e-6});
  c.rows.back() = ReadWherePrinted(c.rows.back(), r.force);
  c.source = kRaftPunchSource;
  return c;
}

std::vector<Check> RaftPunchChecks() {
  return {EdgeCornerRatios(), PierPunching(), ThickZonePunching(), PileRaftColumnPunching(), ThickZonePileCone()};
}

}  // namespace manual
