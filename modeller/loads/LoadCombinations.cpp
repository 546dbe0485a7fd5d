/*
 * Fills the load combination table: each row gets a type (0 quasi-permanent, 1 standard, 2 basic)
 * and, for each load taking part, two factors and a sign in that load's slot.
 * GenerateLoadCombinations clears the table, then the family functions append rows through one
 * Writer that advances the caller's count. Passes over the finished rows then set the earthquake
 * flag and the water level, so they must run after the rows are written. Anti-floating rows come
 * last, because the lowest-water pass would otherwise overwrite their level. AddWaterCombinations
 * does the water part alone, for a table that already holds rows.
 */
#include "loads/LoadCombinations.h"

#include "hostapi/VezaHost.h"
#include "winapi/WinUser.h"

namespace {

// Slots of the combination row.
enum Slot { D = 0, L = 1, WX = 2, WY = 3, EX = 4, EY = 5, EV = 6, RF = 7, PD = 8, PL = 9, C1 = 10, CE1 = 14 };

// The single-precision constants of the tables, widened.
const double k038 = static_cast<double>(0.38f);
// Widening 1.2f gives about 1.20000005, not the double 1.2, so writing 1.2 here would change the
// stored factor.
const double k12 = static_cast<double>(1.2f);

// axis is added to the WX or EX slot, so it has to be 0 or 1; any other value would land in a
// neighbouring load's slot.
struct Dir {
  int axis;  // 0 X, 1 Y
  int sign;
};
// +X, +Y, -X, -Y and +X, -X, +Y, -Y.
constexpr Dir kXYxy[4] = {{0, 1}, {1, 1}, {0, -1}, {1, -1}};
// Holds the same four directions as kXYxy in another order. Each family loops over one of the two,
// and that choice fixes the order of its rows in the table.
constexpr Dir kXxYy[4] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}};

// w is the wind direction and e the earthquake direction of one row.
struct Pair {
  Dir w, e;
};
// Families 7 (first four), 14 and 21/28.
constexpr Pair kPairs14[8] = {{{0, 1}, {0, 1}},  {{1, 1}, {1, 1}},  {{0, -1}, {0, -1}}, {{1, -1}, {1, -1}},
                              {{0, 1}, {0, -1}}, {{1, 1}, {1, -1}}, {{0, -1}, {0, 1}},  {{1, -1}, {1, 1}}};
// The same eight pairs as kPairs14 in another order. In kPairs14 the first four must stay the
// pairs with equal directions, because family 7 reads only those.
constexpr Pair kPairs21[8] = {{{0, 1}, {0, 1}},   {{1, 1}, {1, 1}},  {{0, -1}, {0, 1}}, {{1, -1}, {1, 1}},
                              {{0, -1}, {0, -1}}, {{1, -1}, {1, -1}}, {{0, 1}, {0, -1}}, {{1, 1}, {1, -1}}};

// Appends rows to a table it does not own. The count is held by reference, so the caller's value
// is right after each Row and a later Writer on the same count carries on from there.
class Writer {
 public:
  Writer(LoadZhuHeItem* table, int& count) : m_table(table), m_count(count) {}
  // Sets only the type and the mark; all else is what the row held before, so rows from count on
  // must have been initialised beforehand. The caller's table must have room for the row.
  LoadZhuHeItem& Row(int nType, int mark = 1) {
    LoadZhuHeItem& r = m_table[m_count++];
    r.nType = nType;
    r.Mark_PM_SATE = mark;
    return r;
  }

 private:
  LoadZhuHeItem* m_table;
  int& m_count;
};

// Writes one slot and leaves the others alone. The two factors are stored side by side and not
// multiplied here: reduced live load in a basic row is kept as 0.7 and 1.5, not as 1.05.
void Term(LoadZhuHeItem& r, int slot, double f1, double f2, int sign = 1) {
  r.XiShu1[slot] = f1;
  r.XiShu2[slot] = f2;
  r.nFuHao[slot] = sign;
}

// Direction -Y, {1, -1}, gives slot WX + 1 = WY with sign -1; the factors themselves stay
// positive.
void Wind(LoadZhuHeItem& r, Dir d, double f1, double f2) { Term(r, WX + d.axis, f1, f2, d.sign); }
void Quake(LoadZhuHeItem& r, Dir d, double f1, double f2) { Term(r, EX + d.axis, f1, f2, d.sign); }

// The mark is set after the initialisation so that the initialisation cannot overwrite it.
void ClearForGenerator(LoadZhuHeItem& r) {
  InitLoadZhuHeItem(r);
  r.Mark_PM_SATE = 1;
}

// IsSeismic judges a row by its content, so this runs once the terms are in. It only sets the flag
// and does not clear one; from lets a caller limit it to the rows it has just appended.
void ApplyEarthquakeFlags(LoadZhuHeItem* table, int from, int count) {
  for (int i = from; i < count; ++i)
    if (table[i].IsSeismic()) table[i].nEarthQuk = 1;
}

// Puts rows on the lowest water level (nWaterGK 1). The generator passes keepAntiFloat false,
// since it has no anti-floating rows yet; AddWaterCombinations passes true, since its table may
// already contain some.
void ApplyLowestWater(LoadZhuHeItem* table, int count, double cwaterBz, double cwater, bool keepAntiFloat) {
  for (int i = 0; i < count; ++i) {
    LoadZhuHeItem& r = table[i];
    // The anti-floating rows keep the water at the highest level.
    if (keepAntiFloat && r.nWaterGK == 2) continue;
    r.nWaterGK = 1;
    // The water factor follows the type: 1.0 for quasi-permanent, cwaterBz for standard, cwater
    // for basic. A row of another type keeps the factor it had.
    if (r.nType == 0) r.dWaterXS = 1.0;
    else if (r.nType == 1) r.dWaterXS = cwaterBz;
    else if (r.nType == 2) r.dWaterXS = cwater;
  }
}

// The basic families 8 to 14 of the upper-structure set (also those of the anti-floating set).
void BasicFamilies(const LoadCombFactors& f, bool wind, bool quake, Writer& w) {
  // Gravity factor of the seismic rows: a negative dBlp13 selects dBlp1 (1.3 by default),
  // otherwise dBlp12 applies (1.2 by default).
  const double ge = f.dBlp13 < 0 ? f.dBlp1 : f.dBlp12;
  {
    LoadZhuHeItem& r = w.Row(2);  // 8
    Term(r, D, 1, f.dBlp1);
    Term(r, L, 1, f.dBlp2);
  }
  // The combination governed by permanent load exists only for a negative dBlp13. With the other
  // defaults it is 1.35 on dead load and 0.7 with 1.5 on live load.
  if (f.dBlp13 < 0) {  // 9
    LoadZhuHeItem& r = w.Row(2);
    Term(r, D, 1, f.dBlp0);
    Term(r, L, f.dBlp3, f.dBlp2);
  }
  if (wind) {
    // Families 10 to 12 are wind without live load, live load leading with wind reduced by dBlp5,
    // and wind leading with live load reduced by dBlp3.
    for (const Dir d : kXYxy) {  // 10
      LoadZhuHeItem& r = w.Row(2);
      Term(r, D, 1, f.dBlp1);
      Wind(r, d, 1, f.dBlp2);
    }
    for (const Dir d : kXxYy) {  // 11
      LoadZhuHeItem& r = w.Row(2);
      Term(r, D, 1, f.dBlp1);
      Term(r, L, 1, f.dBlp2);
      Wind(r, d, f.dBlp5, f.dBlp2);
    }
    for (const Dir d : kXxYy) {  // 12
      LoadZhuHeItem& r = w.Row(2);
      Term(r, D, 1, f.dBlp1);
      Term(r, L, f.dBlp3, f.dBlp2);
      Wind(r, d, 1, f.dBlp2);
    }
  }
  if (quake) {
    for (const Dir d : kXxYy) {  // 13
      LoadZhuHeItem& r = w.Row(2);
      Term(r, D, 1, ge);
      // Live load counts as gravity load here: it carries the gravity factor ge together with its
      // share dBlp7, 1.2 and 0.5 by default.
      Term(r, L, ge, f.dBlp7);
      Quake(r, d, 1, f.dBlp8);
      Term(r, EV, 1, f.dBlp9);
    }
  }
  if (quake && wind) {
    // All eight pairs are used, so wind also acts against the earthquake; the standard family 7
    // takes only the four pairs with equal directions.
    for (const Pair& p : kPairs14) {  // 14
      LoadZhuHeItem& r = w.Row(2);
      Term(r, D, 1, ge);
      Term(r, L, ge, f.dBlp7);
      Wind(r, p.w, f.dBlp6, f.dBlp2);
      Quake(r, p.e, 1, f.dBlp8);
      Term(r, EV, 1, f.dBlp9);
    }
  }
}

// Writes the quasi-permanent and standard rows, then the basic ones. With wind and earthquake on
// that is 22 + 25 = 47 rows, or 48 when a negative dBlp13 adds family 9.
void UpperFamilies(const LoadCombFactors& f, bool wind, bool quake, Writer& w) {
  {
    LoadZhuHeItem& r = w.Row(0);  // 1
    Term(r, D, 1, 1);
    Term(r, L, 1, f.dBlp4);
  }
  {
    LoadZhuHeItem& r = w.Row(1);  // 2
    Term(r, D, 1, 1);
    Term(r, L, 1, 1);
  }
  if (wind) {
    for (const Dir d : kXYxy) {  // 3
      LoadZhuHeItem& r = w.Row(1);
      Term(r, D, 1, 1);
      Wind(r, d, 1, 1);
    }
    for (const Dir d : kXxYy) {  // 4
      LoadZhuHeItem& r = w.Row(1);
      Term(r, D, 1, 1);
      Term(r, L, 1, 1);
      Wind(r, d, f.dBlp5, 1);
    }
    for (const Dir d : kXxYy) {  // 5
      LoadZhuHeItem& r = w.Row(1);
      Term(r, D, 1, 1);
      Term(r, L, f.dBlp3, 1);
      Wind(r, d, 1, 1);
    }
  }
  if (quake) {
    for (const Dir d : kXxYy) {  // 6
      LoadZhuHeItem& r = w.Row(1);
      Term(r, D, 1, 1);
      Term(r, L, 1, f.dBlp7);
      Quake(r, d, 1, 1);
      Term(r, EV, 1, k038);
    }
  }
  if (quake && wind) {
    for (int k = 0; k < 4; ++k) {  // 7
      LoadZhuHeItem& r = w.Row(1);
      Term(r, D, 1, 1);
      Term(r, L, 1, f.dBlp7);
      Wind(r, kPairs14[k].w, f.dBlp6, 1);
      Quake(r, kPairs14[k].e, 1, 1);
      Term(r, EV, 1, k038);
    }
  }
  BasicFamilies(f, wind, quake, w);
}

// Repeats the load patterns once per crane case: c runs from 0 to 3 and selects slots 10 to 13, or
// 14 to 17 in seismic rows. With wind and earthquake on it writes 104 standard and 104 basic rows.
void CraneFamilies(const LoadCombFactors& f, bool wind, bool quake, Writer& w) {
  const double ge = f.dBlp13 < 0 ? f.dBlp1 : f.dBlp12;
  for (int c = 0; c < 4; ++c) {  // 15
    LoadZhuHeItem& r = w.Row(1);
    Term(r, D, 1, 1);
    Term(r, C1 + c, 1, 1);
  }
  for (int c = 0; c < 4; ++c) {  // 16
    LoadZhuHeItem& r = w.Row(1);
    Term(r, D, 1, 1);
    Term(r, L, 1, 1);
    Term(r, C1 + c, f.dBlp10, 1);
  }
  if (wind) {
    // Families 17 to 19 let live load, wind and crane lead in turn, the other two being reduced.
    // The crane loop is the inner one, so the four crane rows of a direction stand together: 16
    // rows per family.
    for (const Dir d : kXYxy)  // 17
      for (int c = 0; c < 4; ++c) {
        LoadZhuHeItem& r = w.Row(1);
        Term(r, D, 1, 1);
        Term(r, L, 1, 1);
        Wind(r, d, 1, f.dBlp5);
        Term(r, C1 + c, f.dBlp10, 1);
      }
    for (const Dir d : kXYxy)  // 18
      for (int c = 0; c < 4; ++c) {
        LoadZhuHeItem& r = w.Row(1);
        Term(r, D, 1, 1);
        Term(r, L, 1, f.dBlp3);
        Wind(r, d, 1, 1);
        Term(r, C1 + c, 1, f.dBlp10);
      }
    for (const Dir d : kXYxy)  // 19
      for (int c = 0; c < 4; ++c) {
        LoadZhuHeItem& r = w.Row(1);
        Term(r, D, 1, 1);
        Term(r, L, 1, f.dBlp3);
        Wind(r, d, 1, f.dBlp5);
        Term(r, C1 + c, 1, 1);
      }
  }
  if (quake)
    for (const Dir d : kXYxy)  // 20
      for (int c = 0; c < 4; ++c) {
        LoadZhuHeItem& r = w.Row(1);
        Term(r, D, 1, 1);
        Term(r, L, 1, f.dBlp7);
        Quake(r, d, 1, 1);
        Term(r, EV, 1, k038);
        Term(r, CE1 + c, 1, 0.5);
      }
  if (quake && wind)
    for (const Pair& p : kPairs21)  // 21
      for (int c = 0; c < 4; ++c) {
        LoadZhuHeItem& r = w.Row(1);
        Term(r, D, 1, 1);
        Term(r, L, 1, f.dBlp7);
        Wind(r, p.w, 1, f.dBlp6);
        Quake(r, p.e, 1, 1);
        Term(r, EV, 1, k038);
        Term(r, CE1 + c, 1, 0.5);
      }
  for (int c = 0; c < 4; ++c) {  // 22
    LoadZhuHeItem& r = w.Row(2);
    Term(r, D, 1, f.dBlp1);
    Term(r, C1 + c, 1, f.dBlp2);
  }
  for (int c = 0; c < 4; ++c) {  // 23
    LoadZhuHeItem& r = w.Row(2);
    Term(r, D, 1, f.dBlp1);
    Term(r, L, 1, f.dBlp2);
    Term(r, C1 + c, f.dBlp10, f.dBlp2);
  }
  if (wind) {
    // The basic counterparts of 17 to 19 in the same order: live load, wind, then crane at its
    // full value.
    for (const Dir d : kXYxy)  // 24
      for (int c = 0; c < 4; ++c) {
        LoadZhuHeItem& r = w.Row(2);
        Term(r, D, 1, f.dBlp1);
        Term(r, L, 1, f.dBlp2);
        Wind(r, d, f.dBlp5, f.dBlp2);
        Term(r, C1 + c, f.dBlp10, f.dBlp2);
      }
    for (const Dir d : kXYxy)  // 25
      for (int c = 0; c < 4; ++c) {
        LoadZhuHeItem& r = w.Row(2);
        Term(r, D, 1, f.dBlp1);
        Term(r, L, f.dBlp3, f.dBlp2);
        Wind(r, d, 1, f.dBlp2);
        Term(r, C1 + c, f.dBlp10, f.dBlp2);
      }
    for (const Dir d : kXYxy)  // 26
      for (int c = 0; c < 4; ++c) {
        LoadZhuHeItem& r = w.Row(2);
        Term(r, D, 1, f.dBlp1);
        Term(r, L, f.dBlp3, f.dBlp2);
        Wind(r, d, f.dBlp5, f.dBlp2);
        Term(r, C1 + c, 1, f.dBlp2);
      }
  }
  if (quake)
    for (const Dir d : kXYxy)  // 27
      for (int c = 0; c < 4; ++c) {
        LoadZhuHeItem& r = w.Row(2);
        Term(r, D, 1, ge);
        // The two factors stand the other way round than in family 13, dBlp7 first and ge second.
        // The product is the same, the stored columns are not.
        Term(r, L, f.dBlp7, ge);
        Quake(r, d, 1, f.dBlp8);
        Term(r, EV, 1, f.dBlp9);
        Term(r, CE1 + c, 0.5, ge);
      }
  if (quake && wind)
    for (const Pair& p : kPairs21)  // 28
      for (int c = 0; c < 4; ++c) {
        LoadZhuHeItem& r = w.Row(2);
        Term(r, D, 1, ge);
        Term(r, L, f.dBlp7, ge);
        Wind(r, p.w, f.dBlp6, f.dBlp2);
        Quake(r, p.e, 1, f.dBlp8);
        Term(r, EV, 1, f.dBlp9);
        Term(r, CE1 + c, 0.5, ge);
      }
}

}  // namespace

void LoadCombFactors::GenerateLoadCombinations(const LoadCombSwitches& switches, LoadZhuHeItem* table, int& count,
                                               int antiFloat, int lowestWater, double cwaterBz, double cwater,
                                               int merge) const {
  // All kLoadZhuHeRows rows are reset, not just those to be written, so the table must be at least
  // that long. The clean rows beyond count are also what AddAntiFloatCombinations later builds on.
  for (int i = 0; i < kLoadZhuHeRows; ++i) ClearForGenerator(table[i]);
  count = 0;
  Writer w(table, count);
  const bool wind = switches[2] == 1, quake = switches[3] == 1;
  // Plan loads use only the PD and PL slots and mark 0. The family switches are not consulted, so
  // this branch gives three rows, or four with a negative dBlp13.
  if (switches[0] == 0) {
    LoadZhuHeItem& q = w.Row(0, 0);
    Term(q, PD, 1, 1);
    Term(q, PL, 1, dBlp4);
    LoadZhuHeItem& s = w.Row(1, 0);
    Term(s, PD, 1, 1);
    Term(s, PL, 1, 1);
    LoadZhuHeItem& b = w.Row(2, 0);
    Term(b, PD, 1, dBlp1);
    Term(b, PL, 1, dBlp2);
    if (dBlp13 < 0) {
      LoadZhuHeItem& g = w.Row(2, 0);
      Term(g, PD, 1, dBlp0);
      Term(g, PL, dBlp3, dBlp2);
    }
  } else {
    if (switches[1] == 1) UpperFamilies(*this, wind, quake, w);
    // The civil-defence rows do not depend on the dead and live switch, whereas the crane rows
    // below need it as well as their own.
    if (switches[4] == 1) {
      LoadZhuHeItem& a = w.Row(2);
      Term(a, D, 1, k12);
      Term(a, RF, 1, 1);
      a.nLinearity = 0;
      LoadZhuHeItem& b = w.Row(2);
      Term(b, D, 1, 1);
      Term(b, RF, 1, 1);
      b.nLinearity = 0;
    }
    if (switches[5] == 1 && switches[1] == 1) CraneFamilies(*this, wind, quake, w);
  }
  ApplyEarthquakeFlags(table, 0, count);
  // Has to come before the anti-floating rows are appended: called with false, it would set those
  // to the lowest level too.
  if (lowestWater) ApplyLowestWater(table, count, cwaterBz, cwater, false);
  if (antiFloat) AddAntiFloatCombinations(switches, table, count, cwaterBz, cwater, merge);
}

void LoadCombFactors::AddAntiFloatCombinations(const LoadCombSwitches& switches, LoadZhuHeItem* table, int& count,
                                               double cwaterBz, double cwater, int merge) const {
  // Remembers where the new rows start, so that the closing loop leaves the existing rows at their
  // own water level.
  const int first = count;
  Writer w(table, count);
  const bool deadLive = switches[1] == 1;
  if (switches[0] != 0) {
    LoadZhuHeItem& s = w.Row(1);
    Term(s, D, 1, 1);
    Term(s, L, 0, 1);
    // With dead and live, wind and earthquake on and dBlp13 not negative, merge 0 gives 1 + 25 + 1
    // = 27 rows, merge 1 gives three, and any other value gives two.
    if (merge == 0) {
      if (deadLive) BasicFamilies(*this, switches[2] == 1, switches[3] == 1, w);
      if (deadLive) Term(w.Row(2), D, 1, 1);
    } else {
      if (deadLive) Term(w.Row(2), D, 1, 1);
      if (merge == 1) Term(w.Row(2), D, k12, 1);
    }
  } else {
    LoadZhuHeItem& s = w.Row(1, 0);
    Term(s, PD, 1, 1);
    Term(s, PL, 0, 1);
    if (merge == 0) {
      LoadZhuHeItem& b = w.Row(2, 0);
      Term(b, PD, 1, dBlp1);
      Term(b, PL, 1, dBlp2);
      if (dBlp13 < 0) {
        LoadZhuHeItem& g = w.Row(2, 0);
        Term(g, PD, 1, dBlp0);
        Term(g, PL, dBlp3, dBlp2);
      }
    } else if (merge == 1) {
      Term(w.Row(2, 1), D, k12, 1);
    }
  }
  // The water data is set in one pass because BasicFamilies writes its rows without any. Only
  // types 1 and 2 occur among the new rows, so two factors are enough.
  for (int i = first; i < count; ++i) {
    LoadZhuHeItem& r = table[i];
    r.nWaterGK = 2;
    r.nLinearity = 0;
    r.dWaterXS = r.nType == 1 ? cwaterBz : cwater;
  }
  ApplyEarthquakeFlags(table, first, count);
}

bool AddWaterCombinations(LoadZhuHeItem* table, int capacity, int& count, int, int antiFloat, int lowestWater,
                          double cwaterBz, double cwater) {
  // The stored count is brought into 0 to capacity before it is used as a loop bound.
  if (count < 0) count = 0;
  if (count > capacity) count = capacity;
  if (lowestWater) ApplyLowestWater(table, count, cwaterBz, cwater, true);
  if (!antiFloat) return true;
  LoadZhuHeItem rows[3];
  // d and kinds are read in parallel: basic with 1.0, basic with 1.2, standard with 1.0.
  const double d[3] = {1.0, k12, 1.0};
  const int kinds[3] = {2, 2, 1};
  int refused = 0;
  for (int k = 0; k < 3; ++k) {
    LoadZhuHeItem& r = InitLoadZhuHeItem(rows[k]);
    r.nType = kinds[k];
    r.Mark_PM_SATE = 1;
    r.nLinearity = 0;
    r.nWaterGK = 2;
    r.dWaterXS = kinds[k] == 1 ? cwaterBz : cwater;
    Term(r, D, d[k], 1);
    bool present = false;
    // Rows appended in earlier rounds are searched as well, since count has grown with them.
    for (int i = 0; i < count && !present; ++i) present = SameLoadZhuHeItem(table[i], r);
    if (present) continue;
    // A full table does not end the loop, so a later row that is already present is not counted as
    // refused. With capacity 100, 99 rows and none of the three present, one is appended and two
    // are refused.
    if (count >= capacity) {
      ++refused;
      continue;
    }
    table[count++] = r;
  }
  if (refused > 0) {
    CString text;
    const bool en = QGetLanguageCode() == 1;
    text.Format(en ? L"The combination table holds %d combinations (at most %d): %d anti-floating combinations not added!"
                   : L"荷载组合表已有%d个组合（最多%d个），%d个抗浮组合未能加入！",
                count, capacity, refused);
    MessageBoxW(QGetMainhWnd(), text, en ? L"Load combinations" : L"荷载组合", MB_ICONEXCLAMATION);
    // Rows appended before the table was full, and the lowest-water changes, stay in place.
    return false;
  }
  return true;
}
