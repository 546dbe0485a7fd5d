/*
 * Builds the Eurocode and US combination tables row by row in a buffer sized once, then stores
 * them in the model database. Regenerate feeds a builder its option, switches, factors and water
 * settings, and Generate turns them into rows through small lambdas for gravity, wind and seismic
 * terms. The order of the calls fixes the order of the stored rows. Ordinary rows come first and
 * get the lowest-water attributes; the anti-floating rows are appended afterwards with attributes
 * of their own.
 */
#include "loads/LoadZhuHeTables.h"

#include "data/clsJcModelDb.h"
#include "session/EditServices.h"
#include "hostapi/VezaHost.h"
#include "loads/LoadSources.h"

#include <utility>

LoadZhuHeTableBase::LoadZhuHeTableBase() : m_rows(kLoadZhuHeRows) {
  for (LoadZhuHeItem& r : m_rows) InitLoadZhuHeItem(r);
}

void LoadZhuHeTableBase::SetWaterOptions(int antiFloat, int lowestWater, double cwaterBz, double cwater, int merge) {
  m_antiFloat = antiFloat == 1;
  m_lowestWater = lowestWater == 1;
  m_cwaterBz = cwaterBz;
  m_cwater = cwater;
  m_merge = merge == 1;
}

// Append does not clear the row it hands out, so a second Generate relies on this to remove the
// terms of the previous table.
void LoadZhuHeTableBase::Reset() {
  for (LoadZhuHeItem& r : m_rows) {
    InitLoadZhuHeItem(r);
    r.Mark_PM_SATE = 1;
  }
  m_count = 0;
}

// The buffer is not resized after construction, so the returned reference stays valid while
// further rows are appended.
LoadZhuHeItem& LoadZhuHeTableBase::Append(int nType, int mark) {
  LoadZhuHeItem& r = m_rows[static_cast<std::size_t>(m_count++)];
  r.nType = nType;
  r.Mark_PM_SATE = mark;
  return r;
}

// Touches just the rows present at the time of the call. Both builders call it before adding
// anti-floating rows; called later, it would overwrite their nWaterGK 2 with 1.
void LoadZhuHeTableBase::ApplyLowestWater() {
  if (!m_lowestWater) return;
  for (int i = 0; i < m_count; ++i) {
    LoadZhuHeItem& r = m_rows[static_cast<std::size_t>(i)];
    r.nWaterGK = 1;
    r.dWaterXS = r.nType == 1 ? m_cwaterBz : r.nType == 2 ? m_cwater : 1.0;
  }
}

namespace {

// WX and EX are the first of two slots, the axis of a Dir being added: wind along Y goes to 2 + 1
// = 3, earthquake along Y to 4 + 1 = 5.
enum Slot { D = 0, L = 1, WX = 2, EX = 4, PD = 8, PL = 9 };

// The single-precision literals of the tables, widened.
const double k13 = static_cast<double>(1.3f);
// Widening keeps the float's rounding: 0.85f becomes about 0.850000024, so a plain double literal
// would change the stored factors slightly.
const double k085 = static_cast<double>(0.85f);
const double k06 = static_cast<double>(0.6f);
const double k07 = static_cast<double>(0.7f);
const double k09 = static_cast<double>(0.9f);

struct Dir {
  int axis, sign;
};
constexpr Dir kXxYy[4] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}};  // +X, -X, +Y, -Y
// Differs from kXxYy only in order, which decides the sequence of each group of four rows.
constexpr Dir kXYxy[4] = {{0, 1}, {1, 1}, {0, -1}, {1, -1}};  // +X, +Y, -X, -Y

void Term(LoadZhuHeItem& r, int slot, double f1, double f2, int sign = 1) {
  r.XiShu1[slot] = f1;
  r.XiShu2[slot] = f2;
  r.nFuHao[slot] = sign;
}

// A row's dead and live terms; a zero factor pair leaves the slot out.
struct Gravity {
  double d1, d2, l1 = 0, l2 = 0;
};

// The dead term is written unconditionally. The live term is skipped only when both factors are 0,
// leaving its slot at the neutral values set by Reset.
void AddGravity(LoadZhuHeItem& r, const Gravity& g, int dSlot, int lSlot) {
  Term(r, dSlot, g.d1, g.d2);
  if (g.l1 != 0 || g.l2 != 0) Term(r, lSlot, g.l1, g.l2);
}

constexpr double kEuFactors[12] = {1.35, 1.35, 1.5, 0.7, 0.3, 0.6, 0.0, 0.3, 1.0, 0.0, 0.7, 0.0};
constexpr double kUsFactors[12] = {1.4, 1.2, 1.6, 0.75, 0.5, 0.6, 0.2, 0.5, 1.0, 0.5, 0.7, 0.0};

}  // namespace

// Reads m_option, so SetOption has to come first. For method 0 with equation 2 the given factors
// are used even under code type 1, whereas methods 1 and 2 take the built-in values for any
// equation.
void LoadZhuHeTableEU::SetFactors(const double factors[12], int) {
  const int method = m_option.EuropeMethod, eq = m_option.EuroCombEquation;
  const bool edition = QGetBuildingCodeType() == 1 && (method == 1 || method == 2 || (method == 0 && (eq == 0 || eq == 1)));
  for (int i = 0; i < 12; ++i) m_f[i] = edition ? kEuFactors[i] : factors[i];
}

void LoadZhuHeTableEU::Generate() {
  Reset();
  if (QGetBuildingCodeType() != 1) return;
  const int method = m_option.EuropeMethod, eq = m_option.EuroCombEquation;
  if (method < 0 || method > 2) return;
  // Which formula a row belongs to: both, "6.10" only, "6.10a,6.10b" only.
  const bool f610 = eq == 0, f610ab = eq == 1;
  const double* f = m_f;
  // Switch 0 at 0 selects the plan table: gravity goes to slots 8 and 9 instead of 0 and 1, rows
  // are marked 0, and wind and seismic rows are left out. Method 0 with equation 0 then gives four
  // ordinary rows.
  const bool plan = m_switches[0] == 0;
  const int dSlot = plan ? PD : D, lSlot = plan ? PL : L;
  // Without the dead and live switch a non-plan table stays empty, since this return also skips
  // the anti-floating rows.
  if (!plan && m_switches[1] != 1) return;
  const bool wind = !plan && m_switches[2] == 1, quake = !plan && m_switches[3] == 1;
  auto row = [&](int kind, Gravity g) -> LoadZhuHeItem& {
    LoadZhuHeItem& r = Append(kind, plan ? 0 : 1);
    AddGravity(r, g, dSlot, lSlot);
    return r;
  };
  // Adds one row per direction, each repeating the same gravity terms, or nothing when wind is
  // off. Callers therefore cannot assume that four rows were added.
  auto winds = [&](int kind, Gravity g, double w1, double w2, const Dir* dirs) {
    if (!wind) return;
    for (int k = 0; k < 4; ++k) Term(row(kind, g), WX + dirs[k].axis, w1, w2, dirs[k].sign);
  };
  auto quakes = [&](int kind, Gravity g, double e1, double e2, const Dir* dirs) {
    if (!quake) return;
    for (int k = 0; k < 4; ++k) {
      LoadZhuHeItem& r = row(kind, g);
      Term(r, EX + dirs[k].axis, e1, e2, dirs[k].sign);
      r.nEarthQuk = 1;
    }
  };
  if (method == 0) {
    row(0, {1, 1, f[4], 1});
    row(1, {1, 1, k13, 1});
    winds(1, {1, 1, 1, k13}, f[5], k13, kXxYy);
    winds(1, {1, 1, f[3], k13}, 1, k13, kXxYy);
    if (f610) row(2, {1, f[1], 1, f[2]});
    if (f610ab) {
      // EN 1990 (6.10a) and (6.10b); the plan table takes f0 for the first.
      row(2, {1, plan ? f[0] : f[1], f[3], f[2]});
      // Formula 6.10b: the reduction 0.85 sits in the first dead factor and the partial factor
      // f[0] in the second, while live load leads with 1 in place of f[3]. With the built-in
      // values the row is dead 0.85 and 1.35, live 1 and 1.5.
      row(2, {k085, f[0], 1, f[2]});
    }
    row(2, {1, 1, 1, f[2]});
    winds(2, {1, f[1]}, 1, f[2], kXxYy);
    winds(2, {1, 1}, 1, f[2], kXxYy);
    if (f610) {
      winds(2, {1, f[1], 1, f[2]}, f[5], f[2], kXxYy);
      winds(2, {1, f[1], f[3], f[2]}, 1, f[2], kXxYy);
    }
    if (f610ab) {
      winds(2, {1, f[0], f[3], f[2]}, f[5], f[2], kXxYy);
      winds(2, {k085, f[0], 1, f[2]}, f[5], f[2], kXxYy);
      winds(2, {k085, f[0], f[3], f[2]}, 1, f[2], kXxYy);
    }
    winds(2, {1, 1, 1, f[2]}, f[5], f[2], kXxYy);
    winds(2, {1, 1, f[3], f[2]}, 1, f[2], kXxYy);
    quakes(2, {1, 1, f[7], 1}, 1, f[8], kXxYy);
  } else {
    row(0, {1, 1, 1, f[4]});
    row(1, {1, 1, 1, 1});
    winds(1, {1, 1}, 1, 1, kXYxy);
    winds(1, {1, 1, 1, 1}, f[5], 1, kXYxy);
    winds(1, {1, 1, f[3], 1}, 1, 1, kXYxy);
    quakes(1, {1, 1, f[7], 1}, 1, 1, kXYxy);
    if (f610ab && !plan) row(2, {1, f[0], f[3], f[2]});
    // EN 1990 Table A1.2(B): each basic row also with the permanent action favourable, γG,inf = 1.0.
    row(2, {1, f[1], 1, f[2]});
    row(2, {1, 1, 1, f[2]});
    winds(2, {1, f[1]}, 1, f[2], kXYxy);
    winds(2, {1, 1}, 1, f[2], kXYxy);
    winds(2, {1, f[1], 1, f[2]}, f[5], f[2], kXYxy);
    winds(2, {1, f[1], f[3], f[2]}, 1, f[2], kXYxy);
    winds(2, {1, 1, 1, f[2]}, f[5], f[2], kXYxy);
    winds(2, {1, 1, f[3], f[2]}, 1, f[2], kXYxy);
    // EN 1990 6.4.3.4 (6.12b): G + ψ2·Q + AEd.
    quakes(2, {1, 1, f[7], 1}, 1, 1, kXYxy);
    if (plan && f610ab) row(2, {1, f[0], f[3], f[2]});  // the plan rows list the 6.10a row last
  }
  ApplyLowestWater();
  if (!m_antiFloat) return;
  // The water at its highest level as the destabilising permanent action, the other permanent actions
  // favourable: S at 1.0 (EN 1990 6.14b); UPL 0.9 G + 1.0 W (EN 1997-1 2.4.7.4, Table A.15);
  // set B 1.0 G + γG,sup W (EN 1990 Table A1.2(B)); set C 1.0 G + 1.0 W (Table A1.2(C)) for design
  // approaches 1 and 3, whose geotechnical actions take set C.
  const double gammaSup = f610ab ? f[0] : f[1];
  auto water = [&](LoadZhuHeItem& r, double factor) {
    r.nWaterGK = 2;
    r.nLinearity = 0;
    r.dWaterXS = factor;
  };
  water(row(1, {1, 1}), 1.0);
  water(row(2, {1, 0.9}), 1.0);
  water(row(2, {1, 1}), gammaSup);
  if (method != 1) water(row(2, {1, 1}), 1.0);
  if (!plan && !m_merge) {
    // The variable actions with the highest water: live load leading with the permanent actions
    // unfavourable, wind leading with them favourable, and the seismic rows (6.12b) at 1.0.
    water(row(2, {1, f[1], 1, f[2]}), gammaSup);
    // winds and quakes return no rows, so the start index is noted and the new range marked
    // afterwards. With the switch off the range is empty and the loop does nothing.
    const int w0 = m_count;
    winds(2, {1, 1}, 1, f[2], kXYxy);
    for (int i = w0; i < m_count; ++i) water(m_rows[static_cast<std::size_t>(i)], gammaSup);
    const int e0 = m_count;
    quakes(2, {1, 1, f[7], 1}, 1, f[8], kXYxy);
    for (int i = e0; i < m_count; ++i) water(m_rows[static_cast<std::size_t>(i)], 1.0);
  }
}

void LoadZhuHeTableUS::SetFactors(const double factors[12], int editionValues) {
  const bool edition = QGetBuildingCodeType() == 2 && editionValues != 0;
  for (int i = 0; i < 12; ++i) m_f[i] = edition ? kUsFactors[i] : factors[i];
}

// Unlike the Eurocode builder, a cleared dead and live switch drops only the ordinary rows here;
// with anti-floating on, the three rows of gravity against water are still produced.
void LoadZhuHeTableUS::Generate() {
  Reset();
  if (QGetBuildingCodeType() != 2) return;
  const double* f = m_f;
  const bool plan = m_switches[0] == 0;
  const int dSlot = plan ? PD : D, lSlot = plan ? PL : L;
  const bool deadLive = m_switches[1] == 1;
  const bool wind = !plan && m_switches[2] == 1, quake = !plan && m_switches[3] == 1;
  auto row = [&](int kind, Gravity g) -> LoadZhuHeItem& {
    LoadZhuHeItem& r = Append(kind, plan ? 0 : 1);
    AddGravity(r, g, dSlot, lSlot);
    return r;
  };
  auto winds = [&](int kind, Gravity g, double w1, double w2) {
    if (!wind) return;
    for (const Dir d : kXYxy) Term(row(kind, g), WX + d.axis, w1, w2, d.sign);
  };
  auto quakes = [&](int kind, Gravity g, double e1, double e2) {
    if (!quake) return;
    for (const Dir d : kXYxy) {
      LoadZhuHeItem& r = row(kind, g);
      Term(r, EX + d.axis, e1, e2, d.sign);
      r.nEarthQuk = 1;
    }
  };
  if (plan || deadLive) {
    row(0, {1, 1, f[4], 1});
    row(1, {1, 1});
    row(1, {1, 1, 1, 1});
    winds(1, {1, 1}, k06, 1);
    winds(1, {k06, 1}, k06, 1);
    winds(1, {1, 1, 1, f[3]}, k06, f[3]);
    quakes(1, {1, 1}, k07, 1);
    quakes(1, {1, 1, 1, f[3]}, k07, f[3]);
    quakes(1, {k06, 1}, k07, 1);
    row(2, {f[0], 1});
    row(2, {f[1], 1, f[2], 1});
    winds(2, {f[1], 1, 1, 1}, 1, 1);
    winds(2, {k09, 1}, 1, 1);
    quakes(2, {f[1], 1, 1, 1}, 1, f[8]);
    quakes(2, {k09, 1}, 1, f[8]);
  }
  ApplyLowestWater();
  if (!m_antiFloat) return;
  // Marks where the anti-floating rows begin, so the closing loop can set their water attributes
  // in one pass without touching the ordinary rows.
  const int first = m_count;
  row(1, {1, 1});
  row(2, {f[1], 1});
  row(2, {k09, 1});
  if (!plan && deadLive && !m_merge) {
    row(2, {f[1], 1, f[2], 1});
    winds(2, {f[1], 1, 0.5, 1}, 1, 1);
    winds(2, {k09, 1}, 1, 1);
    quakes(2, {f[1], 1, f[7], 1}, 1, f[8]);
    quakes(2, {k09, 1}, 1, f[8]);
  }
  for (int i = first; i < m_count; ++i) {
    LoadZhuHeItem& r = m_rows[static_cast<std::size_t>(i)];
    r.nWaterGK = 2;
    r.nLinearity = 0;
    // Only kinds 1 and 2 are appended after first, so the two-way choice covers them.
    r.dWaterXS = r.nType == 1 ? m_cwaterBz : m_cwater;
  }
}

namespace {

// The setters must run before Generate, and SetOption before SetFactors. When the building code
// type does not match the builder, the count is 0 and the table, load flag and edition are written
// all the same.
template <class Table>
int Regenerate(int loadSource, clsJcModelDb& db, int edition) {
  Table table;
  StandardOptionData option;
  db.ReadStandardOption(option);
  table.SetOption(option);
  LoadCombFactors factors;
  LoadCombSwitches switches;
  GetCombinationSettings(loadSource, factors, switches);
  table.SetSwitches(switches);
  double twelve[12];
  // The builders use indexes 0 to 11 only; the last two of the 14 factors are not passed on.
  for (int i = 0; i < 12; ++i) twelve[i] = factors[i];
  table.SetFactors(twelve, 1);
  RaftCalParaRec raft;
  InitRaftCalPara(raft);
  db.ReadRaftCalPara(raft);
  table.SetWaterOptions(raft.IF_WATERK, raft.IF_WATER1, raft.cwater_bz, raft.cwater, raft.nBaseLoadTopWaterMerge);
  table.Generate();
  db.WriteLoadZhuHe(table.Rows(), table.Count());
  db.WriteLoadFlag(loadSource);
  db.WriteLoadCombEdition(edition);
  return table.Count();
}

}  // namespace

int RegenerateLoadZhuHeEU(int loadSource, clsJcModelDb& db) { return Regenerate<LoadZhuHeTableEU>(loadSource, db, 1); }
int RegenerateLoadZhuHeUS(int loadSource, clsJcModelDb& db) { return Regenerate<LoadZhuHeTableUS>(loadSource, db, 2); }
