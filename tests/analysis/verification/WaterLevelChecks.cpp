// The verification manual's rows for the water: the Eurocode table's anti-floating rows, the water level of a
// pile's weight Gp in the analysis and in the modeller's cap check, the one water level of a raft's
// settlement, and a strip footing's weight and buoyancy on one section.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "analysis/verification/ManualRows.h"
#include "hostapi/VezaHost.h"
#include "loads/LoadZhuHeTables.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/SettleWater.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CCalPara.h"
#include "model/SoilState.h"
#include "precalc/FoundationParams.h"
#include "precalc/PileCapCheck.h"

namespace manual {
namespace {

constexpr double kPiWater = std::numbers::pi;

// The definition is appended, so its position in m_aPileDef is its index. PileWeightWater passes 0
// to AddPile, which fits only while this is the first definition in the model.
CPileDef* AddDef(CBaseModel& m, int means, int b, double weight) {
  CPileDef* d = new CPileDef;
  d->means = means;
  d->B = b;
  d->weight = weight;
  m.m_aPileDef.Add(d);
  return d;
}

// The index is read from the array size before the pile is added, so m_nIndex equals the position
// the pile then takes. Reading it after Add would give one too many.
CPile* AddPile(CBaseModel& m, int def, double x, double y) {
  CPile* p = new CPile;
  p->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
  p->m_nDef = def;
  p->m_pt = gePoint2d(x, y);
  m.m_aPile.Add(p);
  return p;
}

// The effective factor of one load slot is the product of both coefficients and the sign, so a
// term acting the other way comes out negative and cannot match a positive hand value. Slot 0 is
// the dead load here.
double TermOf(const LoadZhuHeItem& r, int slot) { return r.XiShu1[slot] * r.XiShu2[slot] * r.nFuHao[slot]; }

// EN 1990 6.14b, Table A1.2(B), A1.2(C); EN 1997-1 2.4.7.4, Table A.15: the water W at its highest level
// destabilising, the permanent actions G favourable; design approach 1 (method 1) and 2 (method 2).
Check EurocodeAntiFloatingRows() {
  Check c{"Eurocode combination table: anti-floating rows (dead-load factor, water factor)",
          "EN 1990 6.4.3.2, 6.5.3 (6.14b), Table A1.2(B), Table A1.2(C); EN 1997-1 2.4.7.4, Table A.15",
          "S: 1.0 G + 1.0 W; UPL: γG,stb·G + γG,dst·W = 0.9 G + 1.0 W; set B: γG,inf·G + γG,sup·W = 1.0 G + 1.35 W; "
          "set C (design approaches 1 and 3): 1.0 G + 1.0 W",
          {}};
  struct Hand {
    const char* name;
    double dead, water;
  };
  // The order matters: the k-th water row generated is compared with the k-th entry here. Design
  // approach 2 stops after B, so it uses the first three entries.
  const Hand rows[] = {{"S", 1.0, 1.0}, {"UPL", 0.9, 1.0}, {"B", 1.0, 1.35}, {"C", 1.0, 1.0}};
  // The code type is not passed to the table but set through a free function, so it has to be in
  // place before the tables are built and is put back to 0 before returning.
  VezaSetBuildingCodeType(1);
  for (int method : {0, 1}) {
    for (int on : {0, 1}) {
      LoadZhuHeTableEU t;
      StandardOptionData o;
      o.EuropeMethod = method;
      t.SetOption(o);
      LoadCombSwitches s;
      s[0] = 1, s[1] = 1, s[2] = 0, s[3] = 0, s[4] = s[5] = 1;
      t.SetSwitches(s);
      // 9 matches none of the hand factors, so a water row that took its dead-load factor from
      // this array would fail. The 1.05 and 1.4 given to SetWaterOptions differ from the hand
      // values in the same way.
      const double any[12] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
      t.SetFactors(any, 1);
      t.SetWaterOptions(on, 0, 1.05, 1.4, 1);
      t.Generate();
      // These pointers refer to rows held by t, so they are good only inside this pass and while t
      // is not generated again.
      std::vector<const LoadZhuHeItem*> water;
      for (int i = 0; i < t.Count(); ++i)
        if (t.Rows()[i].nWaterGK == 2) water.push_back(&t.Rows()[i]);
      const std::string variant = std::string(method == 0 ? "design approach 1" : "design approach 2") +
                                  (on ? ", check on" : ", check off");
      // With the check off no water row may appear. With it on, method 0 gives four rows and
      // method 1 gives three, having no set C. The count is compared with tolerance 0.
      const int due = on == 0 ? 0 : method == 0 ? 4 : 3;
      c.rows.push_back({"WC0", "ec", variant + ", rows", "IF_WATERK " + std::to_string(on),
                        on == 0 ? "no rows" : method == 0 ? "S, UPL, B, C" : "S, UPL, B", static_cast<double>(due),
                        static_cast<double>(water.size()), 0});
      if (on == 0) continue;
      // The bound of 4 keeps k inside rows even if too many water rows are generated. A wrong
      // count already fails WC0, and the rows that do exist are still compared.
      for (std::size_t k = 0; k < water.size() && k < 4; ++k) {
        const Hand& h = rows[k];
        c.rows.push_back({"WC" + std::to_string(k + 1), "ec", variant + ", " + h.name + " dead", "G", Num(h.dead),
                          h.dead, TermOf(*water[k], 0), 1e-9});
        c.rows.push_back({"WC" + std::to_string(k + 1), "ec", variant + ", " + h.name + " water", "W",
                          Num(h.water), h.water, water[k]->dWaterXS, 1e-9});
      }
    }
  }
  VezaSetBuildingCodeType(0);
  return c;
}

// JGJ 94-2008 5.4.5: Gp of a D400 pile of 12 m, top −2.0 (tip −14.0), 25 kN/m³, γw 9.8.
Check PileWeightWater() {
  Check c{"Pile weight Gp of the uplift check: its water level",
          "JGJ 94-2008 5.4.5",
          "Gp = A·(γc·L − γw·hw), hw the length below the water level: the anti-floating level when that check is "
          "on, else the water of the borehole nearest the pile (the same in the analysis and the cap check)",
          {}};
  const double area = kPiWater * 0.04;
  // With water at −3.0 and the tip at −14.0, 11 m are submerged: 0.12566·(300 − 107.8) ≈ 24.15 kN.
  // The level +4.17 lies above the top at −2.0, so all 12 m take 25 − 9.8 = 15.2, giving about
  // 22.92 kN.
  const double geology = area * (25.0 * 12 - 9.8 * 11), antiFloat = area * 15.2 * 12;
  // The analysis: two boreholes, the nearer (1.5 m off) listed second with water −3.0, the first (50 m off) −20.0.
  for (int check : {0, 1}) {
    MainModelScope scope;
    CBaseModel& m = scope.M();
    m.m_pCalPara->IF_WATERK = check;
    // HEADWK is set in both passes, so the pass with the check off also shows that this level is
    // ignored while IF_WATERK is 0.
    m.m_pCalPara->HEADWK = 4.17;
    m.m_pCalPara->dWaterVolumeWeight = 9.8;
    AddDef(m, 2, 400, 25.0);
    // The pile's coordinates are millimetres and the boreholes' metres, so the pile stands at (1,
    // 1) m. Compared without conversion, the borehole at x 50 would be the nearer one. Its water
    // at −20.0 is below the tip, so the weight would have no buoyancy, about 37.70 kN.
    CPile* p = AddPile(m, 0, 1000.0, 1000.0);
    p->m_dTopZ = -2.0;
    p->m_dLength = 12.0;
    // The global is pointed at a local soil model below, so the old pointer must be restored
    // before soil goes out of scope, or the global would dangle.
    CSoilModel* saved = g_pSoilModel;
    CSoilModel soil;
    for (const auto& [x, w] : {std::pair{50.0, -20.0}, std::pair{1.5, -3.0}}) {
      CSoilData* hole = new CSoilData;
      hole->m_pos = gePoint3d(x, 1.0, 0.0);
      hole->m_dWater = w;
      soil.m_aBorehole.Add(hole);
    }
    g_pSoilModel = &soil;
    c.rows.push_back({"GP1", "gb", check ? "analysis, anti-floating level +4.17" : "analysis, nearest borehole −3.0",
                      "D400, L 12 m, top −2.0", check ? "π·0.2²·15.2·12" : "π·0.2²·(25·12 − 9.8·11)",
                      check ? antiFloat : geology, p->GetUpliftSelfWeight(m, &soil), 1e-9});
    g_pSoilModel = saved;
  }
  // The modeller's cap check with the cap's water level (as its check sets it).
  g_CalPara = FoundationParams();
  g_CalPara.raft.dBetonVolumeWeight = 25;
  // The float 9.8f differs from 9.8 by about 1.9e-7, which over 11 m and this area shifts the
  // weight by about 2.6e-7 kN. That is why the cap rows use a tolerance of 1e-6 and not 1e-9.
  g_CalPara.raft.dWaterVolumeWeight = 9.8f;
  CalPileDef bored;
  bored.B = 400;
  bored.means = 2;
  c.rows.push_back({"GP2", "gb", "cap check, geology −3.0", "D400, L 12 m, top −2.0", "π·0.2²·(25·12 − 9.8·11)",
                    geology, CapPileUpliftWeight(bored, 12.0, -2.0, true, -3.0), 1e-6});
  // The false flag must make the level 0.0 irrelevant. Taken as a real water level it would
  // submerge the whole pile and give about 22.92 instead of 37.70.
  c.rows.push_back({"GP3", "gb", "cap check, dry", "no water", "π·0.2²·25·12", area * 300.0,
                    CapPileUpliftWeight(bored, 12.0, -2.0, false, 0.0), 1e-6});
  g_CalPara = FoundationParams();
  return c;
}

// GB 50007-2011 5.3.5: one water level w for pc and the buoyancy; soil γ 19 from 0 to −12 m, the borehole's
// water −3.0, the lowest level −5.0, γw 9.8 (the parameters' "dWaterVolumeWeight") in the soil's weight and in the
// buoyancy alike.
Check SettlementWater() {
  Check c{"Raft settlement: one water level for pc and the buoyancy",
          "GB 50007-2011 5.3.5",
          "p0 = pk − Pw − pc with Pw = γw·(w − base) and pc = Σγ'h below w from the same w: the lowest level when the "
          "quasi-permanent row holds its buoyancy, else the geology's",
          {}};
  CSoilModel model;
  model.m_nMode = kSoilBoreholes;
  CSoilData* hole = new CSoilData;
  hole->m_pos = gePoint3d(0.0, 0.0, 0.0);
  hole->m_dWater = -3.0;
  CSoilLayer* layer = new CSoilLayer;
  layer->m_dTop = 0.0;
  layer->m_dBottom = -12.0;
  layer->m_dGamma = 19.0;
  hole->m_aLayer.Add(layer);
  hole->m_nUsedLayers = 1;
  model.m_aBorehole.Add(hole);
  CSoilData column;
  column.InitLayerSlots();
  const SoilState soil{&model, &column};
  CCalPara para;
  // HEADW1 differs from the borehole's −3.0 on purpose: SW1 passes no combination row (nullptr)
  // and must still get −3.0, not this level.
  para.HEADW1 = -5.0;
  para.dWaterVolumeWeight = 9.8;
  const gePoint2d at(0.0, 0.0);
  // This state is filled in by hand instead of coming from SettleWaterOf, so the rows using it
  // test the overburden and buoyancy functions alone.
  SettleWater lowest;
  lowest.wet = lowest.inComb = true;
  lowest.level = -5.0;
  const SettleWater geology = SettleWaterOf(para, nullptr, soil, at);
  c.rows.push_back({"SW1", "gb", "the geology's level", "borehole water −3.0", "-3.0", -3.0, geology.level, 1e-9});
  // Five metres above the water at 19 and one below at 9.2 give 104.2. With 9.806 in place of 9.8
  // the result would be 104.194, far outside the tolerance.
  c.rows.push_back({"SW2", "gb", "base −6, lowest level, pc", "w −5.0, γw 9.8", "19·5 + (19 − 9.8)·1 (γw 9.806 in the soil before)",
                    95 + 9.2,
                    SettleOverburden(&para, soil, -6.0, at, lowest), 1e-9});
  c.rows.push_back({"SW3", "gb", "base −6, geology's level, pc", "w −3.0, γw 9.8", "19·3 + (19 − 9.8)·3", 57 + 3 * 9.2,
                    SettleOverburden(&para, soil, -6.0, at, geology), 1e-9});
  c.rows.push_back({"SW4", "gb", "base −6, geology's level, Pw", "w −3.0, not in the combination", "9.8·3", 29.4,
                    SettleBuoyancyNotInComb(para, geology, -6.0), 1e-9});
  // The water stands 1 m above the base, so 9.8 would be due if the combination did not hold it
  // already. inComb makes the result exactly zero, which avoids counting the buoyancy twice.
  c.rows.push_back({"SW5", "gb", "base −6, lowest level, Pw by the combination", "w −5.0", "0 here", 0.0,
                    SettleBuoyancyNotInComb(para, lowest, -6.0), 0});
  // The base is above the water, so the submerged part must be nil and not negative: all 4 m count
  // at the full 19.
  c.rows.push_back({"SW6", "gb", "base −4 above the lowest level, pc", "w −5.0", "19·4", 76.0,
                    SettleOverburden(&para, soil, -4.0, at, lowest), 1e-9});
  return c;
}

}  // namespace

// A strip's self weight and buoyancy per metre on one section, its own body, γc 25 and γw 9.8 (kN/m³); the
// sizes and the areas as the strip tests give them (mm²).
Check StripBodyWater() {
  Check c{"Strip footing: self weight and buoyancy on one section, its own body",
          "GB 50007-2011 5.2.1 (Gk), 5.4.3 (buoyancy)",
          "G = γc·A per metre, the buoyancy γw·A_w, A_w the part of the same section A below the water level", {}};
  // Lengths are in mm and areas in mm². For kind 2 the water at 200 is 50 into the 150 high slope,
  // where the width has dropped from 2000 to 2000 − 1540/3 ≈ 1486.7. The part below is 300000 +
  // 87166.67 mm².
  const struct {
    const char* variant;
    int kind, b, h, b1, h1, endHeight, extra;
    double depth, area, below;
    const char *areaSteps, *belowSteps;
  } kinds[] = {
      {"kind 1, plain concrete", 1, 2000, 300, 60, 60, 0, 0, 200, 600000, 400000, "2.0·0.3", "2.0·0.2"},
      {"kind 2, sloped, ends 150", 2, 2000, 300, 60, 60, 150, 0, 200, 484500, 387166.6667,
       "2.0·0.15 + (2.0 + 0.46)/2·0.15", "0.3 + (2.0 + 1.4867)/2·0.05"},
      {"kind 3, ring beam 400 × 800", 3, 2000, 300, 60, 60, 150, 400, 200, 680000, 386666.6667,
       "0.3 + (2.0 + 0.4)/2·0.15 + 0.4·0.5", "0.3 + (2.0 + 1.4667)/2·0.05"},
      {"kind 4, rubble steps 200 × 300", 4, 2000, 1200, 200, 300, 0, 600, 450, 1680000, 840000,
       "0.3·(2.0 + 1.6 + 1.2 + 0.8)", "0.3·2.0 + 0.15·1.6"},
      {"kind 5, brick on a 300 cushion", 5, 720, 300, 60, 60, 0, 0, 400, 446400, 288000,
       "0.72·0.3 + 0.72·0.12 + 0.6·0.06 + 0.48·0.12 + 0.36·0.06 + 0.24·0.12", "0.72·0.3 + 0.72·0.1"},
      {"kind 6, rubble on a base", 6, 2000, 300, 200, 300, 200, 1000, 1000, 1740000, 1240000,
       "2.0·0.2 + 1.4·0.1 + 1.0·1.2", "0.4 + 0.14 + 1.0·0.7"}};
  for (const auto& k : kinds) {
    CTiaojiDef d;
    d.m_nKind = k.kind, d.b = k.b, d.h = k.h, d.bw1 = 240, d.b1 = k.b1, d.h1 = k.h1, d.HEndL = d.HEndR = k.endHeight;
    // extra goes to WLb, BTop4 and BTop6 alike, so one column of the table serves kinds 3, 4 and
    // 6. The fixed heights enter the hand areas too: 800 − 300 leaves the 0.5 m of beam in kind 3,
    // and 1500 − 300 the 1.2 m stem in kind 6.
    d.WLb = k.extra, d.WLh = 800, d.BTop4 = k.extra, d.BTop6 = k.extra, d.HAll = 1500, d.lArea_b = 100;
    const std::string in = std::string(k.variant) + ", b " + std::to_string(k.b) + ", h " + std::to_string(k.h) +
                           ", wall 240; water " + std::to_string(static_cast<int>(k.depth)) + " mm above the bottom";
    // The factor 1e-6 turns mm² into m², so kind 1 gives 25·0.6 = 15 kN/m of weight and, in the
    // next row, 9.8·0.4 = 3.92 kN/m of buoyancy.
    c.rows.push_back({"SBW1", "gb", std::string(k.variant) + ", self weight, kN/m", in, "25·(" + std::string(k.areaSteps) + ")",
                      25.0 * k.area * 1e-6, 25.0 * d.BodyArea() * 1e-6, 1e-6});
    c.rows.push_back({"SBW2", "gb", std::string(k.variant) + ", buoyancy, kN/m", in,
                      "9.8·(" + std::string(k.belowSteps) + ")", 9.8 * k.below * 1e-6,
                      9.8 * d.BodyAreaBelow(k.depth) * 1e-6, 1e-6});
  }
  return UnitCheck(c, "CTiaojiDef::BodyArea, CTiaojiDef::BodyAreaBelow");
}

// The elements of a braced list are evaluated left to right, so the Eurocode check has set the
// code type back to 0 before the other three run. StripBodyWater applies UnitCheck itself and is
// therefore not wrapped here.
std::vector<Check> WaterLevelChecks() {
  return {UnitCheck(EurocodeAntiFloatingRows(), "LoadZhuHeTableEU::Generate (the modeller's combination table)"),
          UnitCheck(PileWeightWater(), "CPile::GetUpliftSelfWeight and the modeller's CapPileUpliftWeight"),
          UnitCheck(SettlementWater(), "SettleWaterOf, SettleOverburden and SettleBuoyancyNotInComb"), StripBodyWater()};
}

}  // namespace manual
