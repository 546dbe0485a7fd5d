// Single-pile ultimate resistances by soil layer (JGJ 94-2008 5.3.5, 5.3.6, 5.3.9, 5.3.10, 5.4.5,
// 5.4.6), trial lengths with the calculation book, horizontal capacity (5.7.2, 5.7.5) and the
// required-length search.
#include "precalc/ClsCal_Pile_CZL.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "entities/PluginGlobals.h"
#include "hostapi/VezaHost.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/PileHelpers.h"
#include "common/ReportFile.h"
#include "common/ReportText.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

namespace {

constexpr double kPiResistance = 3.14159265358979323846;

// One table cell. CalcUltimateResistance takes its lower limit, upper limit or mean, depending on
// the state of the soil.
struct Range {
  double low, high;
  double Mean() const { return (low + high) / 2.0; }
};

// JGJ 94-2008 Table 5.3.5-1, qsk (kPa): precast, bored, dry-bored.
const Range kSide[27][3] = {
    {{22, 30}, {20, 28}, {20, 28}},       {{14, 20}, {12, 18}, {12, 18}},     {{22, 30}, {20, 28}, {20, 28}},
    {{24, 40}, {21, 38}, {21, 38}},       {{40, 55}, {38, 53}, {38, 53}},     {{55, 70}, {53, 68}, {53, 66}},
    {{70, 86}, {68, 84}, {66, 82}},       {{86, 98}, {84, 96}, {82, 94}},     {{98, 105}, {96, 102}, {94, 104}},
    {{13, 32}, {12, 30}, {12, 30}},       {{32, 74}, {30, 70}, {30, 70}},     {{26, 46}, {24, 42}, {24, 42}},
    {{46, 66}, {42, 62}, {42, 62}},       {{66, 88}, {62, 82}, {62, 82}},     {{24, 48}, {22, 46}, {22, 46}},
    {{48, 66}, {46, 64}, {46, 64}},       {{66, 88}, {64, 96}, {64, 86}},     {{54, 74}, {53, 72}, {53, 72}},
    {{74, 95}, {72, 94}, {72, 94}},       {{74, 95}, {74, 95}, {76, 98}},     {{95, 116}, {95, 116}, {98, 120}},
    {{70, 110}, {50, 90}, {60, 100}},     {{116, 138}, {116, 130}, {112, 130}}, {{160, 200}, {135, 150}, {135, 150}},
    {{200, 300}, {140, 170}, {150, 170}}, {{100, 120}, {80, 100}, {80, 100}}, {{140, 160}, {120, 140}, {120, 150}}};

// JGJ 94-2008 Table 5.3.5-2, qpk (kPa): precast classes 1-4, bored 1-4, dry-bored 1-3.
const Range kEnd[14][11] = {
    {{210, 850}, {650, 1400}, {1200, 1800}, {1300, 1900}, {150, 250}, {250, 300}, {300, 450}, {300, 450}, {200, 400},
     {400, 700}, {700, 950}},
    {{850, 1700}, {1400, 2200}, {1900, 2800}, {2300, 3600}, {350, 450}, {450, 600}, {600, 750}, {750, 800},
     {500, 700}, {800, 1100}, {1000, 1600}},
    {{1500, 2300}, {2300, 3300}, {2700, 3600}, {3600, 4400}, {800, 900}, {900, 1000}, {1000, 1200}, {1200, 1400},
     {850, 1100}, {1500, 1700}, {1700, 1900}},
    {{2500, 3800}, {3800, 5500}, {5500, 6000}, {6000, 6800}, {1100, 1200}, {1200, 1400}, {1400, 1600}, {1600, 1800},
     {1600, 1800}, {2200, 2400}, {2600, 2800}},
    {{950, 1700}, {1400, 2100}, {1900, 2700}, {2500, 3400}, {300, 500}, {500, 650}, {650, 750}, {750, 850},
     {800, 1200}, {1200, 1400}, {1400, 1600}},
    {{1500, 2600}, {2100, 3000}, {2700, 3600}, {3600, 4400}, {650, 900}, {750, 950}, {900, 1100}, {1100, 1200},
     {1200, 1700}, {1400, 1900}, {1600, 2100}},
    {{1000, 1600}, {1500, 2300}, {1900, 2700}, {2100, 3000}, {350, 500}, {450, 600}, {600, 700}, {650, 750},
     {500, 950}, {1300, 1600}, {1500, 1700}},
    {{1400, 2200}, {2100, 3000}, {3000, 4500}, {3800, 5500}, {600, 750}, {750, 900}, {900, 1100}, {1100, 1200},
     {900, 1000}, {1700, 1900}, {1700, 1900}},
    {{2500, 4000}, {3600, 5000}, {4400, 6000}, {5300, 7000}, {650, 850}, {900, 1200}, {1200, 1500}, {1500, 1800},
     {1200, 1600}, {2000, 2400}, {2400, 2700}},
    {{4000, 6000}, {5500, 7500}, {6500, 8000}, {7500, 9000}, {850, 1050}, {1100, 1500}, {1500, 1900}, {1900, 2100},
     {1800, 2400}, {2800, 3800}, {3600, 4400}},
    {{5700, 7500}, {7500, 8500}, {8500, 11000}, {9500, 11000}, {1500, 1800}, {2100, 2400}, {2400, 2600},
     {2600, 2800}, {2900, 3600}, {4000, 4600}, {4600, 5200}},
    {{6000, 9500}, {6000, 9500}, {9000, 10500}, {9000, 10500}, {1400, 2000}, {1400, 2000}, {2000, 3200},
     {2000, 3200}, {3500, 5000}, {3500, 5000}, {3500, 5000}},
    {{7000, 10000}, {7000, 10000}, {9500, 11500}, {9500, 11500}, {1800, 2200}, {1800, 2200}, {2200, 3600},
     {2200, 3600}, {4000, 5500}, {4000, 5500}, {4000, 5500}},
    {{8000, 11000}, {8000, 11000}, {10500, 13000}, {10500, 13000}, {2000, 3000}, {2000, 3000}, {3000, 4000},
     {3000, 4000}, {4500, 6500}, {4500, 6500}, {4500, 6500}}};

// JGJ 94-2008 Table 5.3.9: ζr by hr/d, soft and hard rock.
const double kSocketRatio[10] = {0, 0.5, 1, 2, 3, 4, 5, 6, 7, 8};
// The first index is the hard flag of SocketFactor, 0 for soft and 1 for hard rock; the columns
// line up with kSocketRatio.
const double kSocket[2][10] = {{0.60, 0.80, 0.95, 1.18, 1.35, 1.48, 1.57, 1.63, 1.66, 1.70},
                               {0.45, 0.65, 0.81, 0.90, 1.00, 1.04, 1.04, 1.04, 1.04, 1.04}};

// The soil codes are not in order of strength: rock (81-84) sits between the gravels and codes 90
// and 91. Code 70 belongs to none of these groups, although some range tests elsewhere start at
// 70.
bool IsSandOrGravel(int k) { return (k >= 71 && k <= 79) || k == 90 || k == 91; }
bool IsRock(int k) { return k >= 81 && k <= 84; }
bool IsCobble(int k) { return k == 78 || k == 79 || k == 90 || k == 91; }
// Layers whose end resistance the tables give (JGJ 94-2008 Tables 5.3.5-2, 5.3.6-1).
bool HasTableEndResistance(int k) { return k == 4 || k == 6 || IsSandOrGravel(k) || IsRock(k); }

// The books' lines in the session's language.
const char* Tr(const char* zh, const char* en) { return QGetLanguageCode() == 1 ? en : zh; }

// JGJ 94-2008 3.3.3(5): the least full-section embedment into the bearing layer, in pile diameters: clay and
// silt 2d, sand 1.5d, gravel and cobbles 1d (rock as gravel).
double LeastEmbedment(int k) {
  // WriteTrialLengthBook adds this depth to the top of a layer: a 0.6 m pile enters medium sand
  // (73) by at least 0.9 m. Kinds not listed here, fill and mud included, fall to 2 diameters.
  if ((k >= 71 && k <= 75)) return 1.5;
  if ((k >= 76 && k <= 79) || k == 90 || k == 91 || IsRock(k)) return 1.0;
  return 2.0;
}

const wchar_t* SoilName(int k) {
  switch (k) {
    case 1: return L"填土";
    case 2: return L"淤泥";
    case 3: return L"淤泥质土";
    case 4: return L"黏性土";
    case 5: return L"红黏土";
    case 6: return L"粉土";
    case 71: return L"粉砂";
    case 72: return L"细砂";
    case 73: return L"中砂";
    case 74: return L"粗砂";
    case 75: return L"砾砂";
    case 76: return L"角砾";
    case 77: return L"圆砾";
    case 78: return L"碎石";
    case 79: return L"卵石";
    case 90: return L"块石";
    case 91: return L"漂石";
    case 81: return L"风化岩";
    case 82: return L"中风化岩";
    case 83: return L"微风化岩";
    case 84: return L"新鲜岩";
    default: return L"";
  }
}

const wchar_t* SoilNameEn(int k) {
  switch (k) {
    case 1: return L"Fill";
    case 2: return L"Mud";
    case 3: return L"Muddy soil";
    case 4: return L"Clay";
    case 5: return L"Red clay";
    case 6: return L"Silt";
    case 71: return L"Silty sand";
    case 72: return L"Fine sand";
    case 73: return L"Medium sand";
    case 74: return L"Coarse sand";
    case 75: return L"Gravelly sand";
    case 76: return L"Angular gravel";
    case 77: return L"Round gravel";
    case 78: return L"Crushed stone";
    case 79: return L"Cobbles";
    case 90: return L"Block stone";
    case 91: return L"Boulders";
    case 81: return L"Weathered rock";
    case 82: return L"Moderately weathered rock";
    case 83: return L"Slightly weathered rock";
    case 84: return L"Fresh rock";
    default: return L"";
  }
}

// The soil's name in the session's language.
std::string SoilNameText(int k) { return ReportText(QGetLanguageCode() == 1 ? SoilNameEn(k) : SoilName(k)); }

// JGJ 94-2008 Table 5.3.10: βsi, βp.
void GroutFactors(int k, double& bs, double& bp) {
  // Both factors are set first, so a kind that matches no branch leaves the resistances unchanged
  // when they are multiplied in.
  bs = bp = 1.0;
  if (k == 2 || k == 3) bs = 1.25, bp = 1.0;
  else if (k == 4 || k == 5 || k == 6) bs = 1.6, bp = 2.35;
  else if (k == 71 || k == 72) bs = 1.8, bp = 2.6;
  else if (k == 73) bs = 1.9, bp = 2.8;
  else if (k == 74 || k == 75) bs = 2.25, bp = 3.25;
  else if ((k >= 76 && k <= 79) || k == 90 || k == 91) bs = 2.7, bp = 3.6;
  else if (IsRock(k)) bs = 1.6, bp = 2.2;
}

// JGJ 94-2008 Table 5.3.6-1 for sands and gravels by N.
double LargeDiameterSandEnd(int k, double N) {
  static const double kRows[6][4] = {{500, 600, 950, 1400},   {700, 900, 1500, 2250},   {1000, 1500, 2700, 4250},
                                     {1200, 1700, 3000, 4750}, {1400, 1900, 3300, 6000}, {1600, 2300, 4100, 7500}};
  // The 0.001 added to each limit keeps a blow count equal to the limit in the lower band: N = 6
  // gives 2500, N = 7 gives 4150.
  if (IsCobble(k)) return N < 3.001 ? 2000 : N < 6.001 ? 2500 : N < 10.001 ? 4150 : 9000;
  // Row by soil, column by blow count. Medium sand (73) at N = 20 reads row 2, column 2, that is
  // 2700 kPa; 76 and 77 share the last row.
  const int row = k == 71 ? 0 : k == 72 ? 1 : k == 73 ? 2 : k == 74 ? 3 : k == 75 ? 4 : 5;
  const int c = N < 10.001 ? 0 : N < 15.001 ? 1 : N < 30.001 ? 2 : 3;
  return kRows[row][c];
}

double SocketFactor(double ratio, int hard) {
  // Preset with the first table value before interpolation. hard is used as an index and must be 0
  // or 1.
  double out = kSocket[hard][0];
  qzReadMesh::InterpolateTable(10, kSocketRatio, kSocket[hard], ratio, out, 10, 1);
  return out;
}

// The work folder with its backslash.
CString TrialBookFolder() {
  // This call comes before the global path is read. If the path is empty the project folder serves
  // instead, with the backslash added here because the caller appends the file name directly.
  SetWorkPathBuffer();
  if (!g_CalWorkPathBuffer.IsEmpty()) return g_CalWorkPathBuffer;
  return GetProjectWorkPath() + L"\\";
}

}  // namespace

void ClsCal_Pile_CZL::GetPileLengthClass(int tableKind, double length, int& cls) {
  // Kinds from 6 up share the limits of kind 2. Kinds 1 and 5 include their limit (9 m is class
  // 1), the others exclude it (10 m is class 2), and kind 4 stops at class 3. FindRequiredLength
  // repeats these limits in its bounds, so the two must change together.
  const int k = tableKind >= 6 ? 2 : tableKind;
  if (k == 1 || k == 5) cls = length <= 9 ? 1 : length <= 16 ? 2 : length <= 30 ? 3 : 4;
  else if (k == 2 || k == 3) cls = length < 10 ? 1 : length < 15 ? 2 : length < 30 ? 3 : 4;
  else if (k == 4) cls = length < 10 ? 1 : length < 15 ? 2 : 3;
  else cls = 1;
}

// Layer i lies between levels[i] and levels[i + 1], with the levels falling, so levels must hold
// m_nLayers + 1 values.
void ClsCal_Pile_CZL::FindTopAndTipLayers(const double* levels, double topLevel, double tipLevel, int& top,
                                          int& tip) const {
  const int n = m_nLayers;
  top = n;
  for (int m = 0; m <= n; ++m)
    if (topLevel > levels[m]) {
      top = m - 1;
      break;
    }
  tip = n;
  for (int m = 1; m <= n; ++m)
    if (tipLevel > levels[m]) {
      tip = m - 1;
      break;
    }
}

void ClsCal_Pile_CZL::HasWeakLayerBelow(int layer, double d, const double* levels, int& flag) const {
  (void)d;
  (void)levels;
  flag = 0;
  // Looks through the whole column beneath the layer, not just the next one. Weak means kinds 1 to
  // 3, clay with an index from 0.75 up, or codes 70 to 79 with a count below 15; the odd limits
  // absorb rounding. For the last layer the loop is empty and the flag stays 0.
  for (int j = layer + 1; j < m_nLayers; ++j) {
    const SoilLayerRecord& r = m_Layers[j];
    if ((r.kind >= 1 && r.kind <= 3) || (r.kind == 4 && r.state > 0.74999) ||
        (r.kind >= 70 && r.kind <= 79 && r.state < 14.999)) {
      flag = 1;
      return;
    }
  }
}

// Sums side and uplift resistance layer by layer from the pile top to the tip, then works out the
// end resistance from the tip layer alone. Lengths and levels are in metres, and d is the shaft
// and D the base size. The three results are standard values in kN; callers halve them. With print
// = 1 and an open file the same pass also writes the book, so the printed figures are the computed
// ones.
void ClsCal_Pile_CZL::CalcUltimateResistance(const double* levels, int kind, int groutMode, double d, double D,
                                             double L, double topLevel, double& Qsk, double& Qpk, double& Tuk,
                                             int print, FILE* file) {
  Qsk = Qpk = Tuk = 0.0;
  const bool book = print == 1 && file != nullptr;
  const int M = std::abs(kind);
  const int Mt = (M == 5 || M == 6) ? 1 : M;
  // K picks the table family: kinds 1, 5 and 6 give 0 (precast), 2 and 3 give 1 and 2 (bored), 4
  // gives 3 (dry-bored), and kinds from 7 up fall to 1. An anchor of kind 8 is thus treated as
  // bored.
  const int K = Mt < 6 ? Mt - 1 : 1;
  const bool bored = K >= 1 && K <= 3;
  const bool grouted = kind < 0 || groutMode != 0;
  // Kinds 5 and 6 read the precast tables but keep a round section. A square pile takes its end
  // area from d, a round one from the base D.
  const bool square = M == 1;
  const double u = square ? 4.0 * d : kPiResistance * d;
  const double Ap = square ? d * d : kPiResistance * D * D / 4.0;
  const int n = m_nLayers;
  if (n <= 0) {
    if (book) {
      ReportPrintf(file, Tr("    计算得到总极限侧阻力标准值QSK=%.2fkN\n", "    Total ultimate side resistance, standard value QSK=%.2fkN\n"), Qsk);
      ReportPrintf(file, Tr("    计算得到总极限端阻力标准值QPK=%.2fkN\n", "    Total ultimate end resistance, standard value QPK=%.2fkN\n"), Qpk);
    }
    return;
  }

  // 1. Tip level, top and tip layers, length class.
  const double Z = topLevel - L;
  int t = 0, T = 0;
  FindTopAndTipLayers(levels, topLevel, Z, t, T);
  T = std::min(T, n - 1);  // a tip below the column stays in the last layer
  int cls = 1;
  GetPileLengthClass(Mt, L, cls);
  // kEnd holds columns 0-3 for precast, 4-7 for bored and 8-10 for dry-bored piles. A bored pile
  // of 20 m is class 3 and reads column 4 + 3 - 1 = 6.
  const int endColumn = K == 0 ? cls - 1 : K == 3 ? 8 + std::min(cls, 3) - 1 : 4 + cls - 1;

  // 2. Rock-socket depth.
  double hr = 0.0;
  if (T >= 0 && IsRock(m_Layers[T].kind)) {
    // Climbs through adjoining rock layers, so the socket counts from the top of the whole rock
    // run. Rock from -10 down in two layers with a tip at -13 gives hr = 3, wherever the boundary
    // between them lies.
    int r = T;
    while (r > 0 && IsRock(m_Layers[r - 1].kind)) --r;
    hr = levels[r] - Z;
  }

  // 3. The layers the pile passes.
  double qpk = 0.0, qpk6 = 0.0, betaP = 1.0, psiP = 1.0;
  // qpk, qpk6, betaP and psiP are overwritten as the loop goes down, so afterwards they hold what
  // the tip layer set. Kinds 1 to 3 and 5 set no qpk of their own, and an earlier layer's value
  // then remains; the end-resistance step tests the tip kind for that reason.
  for (int i = std::max(t, 0); i <= T; ++i) {
    const bool isTop = i == t, isTip = i == T;
    const double thickness = isTip ? std::fabs(levels[T] - Z) : std::fabs(levels[i] - levels[i + 1]);
    // A tip on (or less than 0.1 m into) its layer bears on that layer: its end values, no side.
    const bool endOnly = isTip && thickness < 0.1;
    // Layers thinner than 0.1 m above the tip add neither side nor uplift resistance.
    if (thickness < 0.1 && !endOnly) continue;
    const SoilLayerRecord& layer = m_Layers[i];
    const int k = layer.kind;
    const double x = layer.state;
    if (book) ReportPrintf(file, Tr("    计算深度%.2f——%.2fm\n", "    Levels %.2f to %.2fm\n"), levels[i], isTip ? Z : levels[i + 1]);

    double psiS = 1.0, qsk = 0.0;
    psiP = 1.0;
    if (bored) {
      const bool coarse = IsSandOrGravel(k) || IsRock(k);
      const double e = coarse ? 1.0 / 3.0 : 1.0 / 5.0, ep = coarse ? 1.0 / 3.0 : 1.0 / 4.0;
      if (d > 0.8) psiS = std::pow(0.8 / d, e);
      // The exponent depends on the soil: a 1.6 m base gives 0.5^(1/3) = 0.79 in sand and
      // 0.5^(1/4) = 0.84 in clay. A base under 0.8 m gives more than 1, which is capped after the
      // loop.
      psiP = D > 0.0 ? std::pow(0.8 / D, ep) : 1.0;
    }
    const int side = K == 0 ? 0 : K == 3 ? 2 : 1;
    // S and E fix the column for the pile type and length, so the branches below only choose a
    // table row.
    const auto S = [&](int row) { return kSide[row][side]; };
    const auto E = [&](int row) { return kEnd[row][endColumn]; };
    double frk = 0.0;
    if (k >= 1 && k <= 3) {
      // A state value of zero switches the side friction of fill and mud off.
      qsk = x > 0.001 ? S(k - 1).Mean() : 0.0;
    } else if (k == 4) {
      // The first matching limit wins, so the order from soft to hard matters. An index of 0.6 on
      // a bored pile reads row 5, {53, 68}, hence qsk = 60.5 kPa. qpk6 is set alongside for large
      // dry-bored piles.
      if (x > 1) qsk = S(3).Mean(), qpk = E(0).low, qpk6 = 800;
      else if (x > 0.75) qsk = S(4).Mean(), qpk = E(0).Mean(), qpk6 = 800;
      else if (x > 0.5) qsk = S(5).Mean(), qpk = E(1).Mean(), qpk6 = 1300;
      else if (x > 0.25) qsk = S(6).Mean(), qpk = E(2).Mean(), qpk6 = 1300;
      else if (x > 0) qsk = S(7).Mean(), qpk = E(3).Mean(), qpk6 = 2100;
      else qsk = S(8).Mean(), qpk = E(3).high, qpk6 = 2700;
    } else if (k == 5) {
      qsk = x > 0.7 ? S(9).Mean() : x > 0.5 ? S(10).Mean() : S(10).high;
    } else if (k == 6) {
      if (x > 0.9) qsk = S(11).Mean(), qpk = E(4).low, qpk6 = 1000;
      else if (x >= 0.75) qsk = S(12).Mean(), qpk = E(4).Mean(), qpk6 = 1250;
      else qsk = S(13).Mean(), qpk = E(5).Mean(), qpk6 = 1750;
    } else if (IsSandOrGravel(k)) {
      // Silty sand has two rows, 6 and 7, the second for counts above 15. Kinds 72 to 75 follow in
      // order from row 8, so coarse sand (74) reads row 10.
      if (k == 71) qpk = x < 10.001 ? E(6).low : x < 15.001 ? E(6).Mean() : E(7).Mean();
      else if (k >= 72 && k <= 75) qpk = x < 15.001 ? E(8 + k - 72).low : E(8 + k - 72).Mean();
      else if (k == 76 || k == 77) qpk = x < 10.001 ? E(12).low : E(12).Mean();
      else qpk = x < 10.001 ? E(13).low : E(13).Mean();
      qpk6 = LargeDiameterSandEnd(k, x);
      if (k == 71 || k == 72) qsk = x <= 10 ? S(14).low : x < 15.001 ? S(14).Mean() : x < 30.001 ? S(15).Mean() : S(16).Mean();
      else if (k == 73) qsk = x <= 15 ? S(17).low : x < 30.001 ? S(17).Mean() : S(18).Mean();
      else if (k == 74) qsk = x <= 15 ? S(19).low : x < 30.001 ? S(19).Mean() : S(20).Mean();
      else if (k == 75) qsk = x <= 5 ? S(21).low : x < 15.001 ? S(21).Mean() : S(22).Mean();
      else if (k == 76 || k == 77) qsk = x <= 10 ? S(23).low : S(23).Mean();
      else qsk = x <= 10 ? S(24).low : S(24).Mean();
    } else if (IsRock(k)) {
      // A strength below 1000 is taken as MPa and converted, a larger one as kPa already: 25
      // becomes 25000. The end-resistance step repeats this conversion and has to agree with it.
      frk = x < 1000 ? x * 1000 : x;
      if (frk < 15000) qsk = S(25).Mean();
      else if (frk > 30000) qsk = S(26).Mean();
      else qsk = (S(25).low + S(25).high + S(26).low + S(26).high) / 4.0;
      qpk = frk;
    }
    // Values given with the layer replace the table ones when above 1 kPa; an end value is
    // accepted from kind 4 up.
    const bool ownQsk = layer.qsk > 1.0, ownQpk = layer.qpk > 1.0 && k >= 4;
    if (ownQsk) qsk = layer.qsk;
    // Both end values are replaced, so the given one holds whichever table the pile type would
    // use.
    if (ownQpk) qpk = qpk6 = layer.qpk;
    double betaS = 1.0;
    GroutFactors(k, betaS, betaP);
    if (grouted && K == 3) {
      // Dry-bored piles get a reduced end grouting factor: clay 2.35 × 0.6 = 1.41, medium sand 2.8
      // × 0.8 = 2.24.
      if (k >= 4 && k <= 6) betaP *= 0.6;
      else if (k > 6) betaP *= 0.8;
    }

    const bool endLayer = isTip;
    if (book) {
      const std::string name = SoilNameText(k);
      // nm points into name, so name has to outlive the print calls below.
      const char* nm = name.c_str();
      // The state index by soil, qsk and, in the tip layer, the one qpk the end resistance takes: Table
      // 5.3.6-1 for a large-diameter dry-bored pile (5.3.6), else Table 5.3.5-2; given values without a table.
      const bool largeBored = K == 3 && d > 0.799;
      const std::string qskText = ReportFormat(ownQsk ? "qsk=%.0fkPa" : Tr("qsk=%.0fkPa(表5.3.5-1)", "qsk=%.0fkPa(Table 5.3.5-1)"), qsk);
      const std::string qpkText = ownQpk       ? ReportFormat("  qpk=%.0fkPa", qpk)
                                  : largeBored ? ReportFormat(Tr("  qpk=%.0fkPa(表5.3.6-1)", "  qpk=%.0fkPa(Table 5.3.6-1)"), qpk6)
                                               : ReportFormat(Tr("  qpk=%.0fkPa(表5.3.5-2)", "  qpk=%.0fkPa(Table 5.3.5-2)"), qpk);
      const char* index = k == 4   ? Tr("液性指数IL=%.2f  ", "Liquidity index IL=%.2f  ")
                          : k == 5 ? Tr("含水比aw=%.2f  ", "Water content ratio aw=%.2f  ")
                          : k == 6 ? Tr("孔隙比e=%.2f  ", "Void ratio e=%.2f  ")
                          : k >= 76 ? Tr("重型动力触探击数N63.5=%.0f  ", "Heavy dynamic penetration count N63.5=%.0f  ")
                                    : Tr("标准贯入击数N=%.0f  ", "Standard penetration count N=%.0f  ");
      const char* soil = Tr("    土的名称%10s  ", "    Soil %14s  ");
      if (k >= 1 && k <= 3) {
        ReportPrintf(file, "%s%s\n", ReportFormat(soil, nm).c_str(), qskText.c_str());
      } else if (k == 4 || k == 5 || k == 6 || IsSandOrGravel(k)) {
        // Red clay prints no end value, even as the tip layer.
        const bool end = endLayer && k != 5;
        ReportPrintf(file, "%s%s%s%s\n", ReportFormat(soil, nm).c_str(), ReportFormat(index, x).c_str(), qskText.c_str(),
                     end ? qpkText.c_str() : "");
      } else if (IsRock(k)) {
        if (endLayer) {
          if (ownQpk) ReportPrintf(file, "%sqpk=%.0fkPa\n", ReportFormat(soil, nm).c_str(), layer.qpk);
          else ReportPrintf(file, "%sfrk=%.0fkPa\n", ReportFormat(soil, nm).c_str(), frk);
        } else {
          ReportPrintf(file,
                         ownQsk || ownQpk
                             ? Tr("%s单轴抗压强度=%.0fkPa  qsk=%.0fkPa  qpk=%.0fkPa\n",
                                  "%sUniaxial compressive strength=%.0fkPa  qsk=%.0fkPa  qpk=%.0fkPa\n")
                             : Tr("%s单轴抗压强度=%.0fkPa  qsk=%.0fkPa(表5.3.5-1)  qpk=%.0fkPa(表5.3.5-2)\n",
                                  "%sUniaxial compressive strength=%.0fkPa  qsk=%.0fkPa(Table 5.3.5-1)  "
                                  "qpk=%.0fkPa(Table 5.3.5-2)\n"),
                         ReportFormat(soil, nm).c_str(), frk, qsk, qpk);
        }
      }
    }

    // The end values of this layer are already set above; its sliver of length is left out of the
    // side and uplift sums.
    if (endOnly) continue;

    // Length of the layer in the pile and its distances to the tip.
    double li = 0.0, a = 0.0, b = 0.0;
    // Takes the part of the layer that the pile occupies. With levels 0, -3, -10, -20, a pile top
    // at -1 and a tip at -15 the parts are 2, 7 and 5 m, which add up to the 14 m length. A pile
    // inside one layer takes L at once.
    if (isTop) li = t == T ? L : topLevel - levels[t + 1];
    else if (isTip) li = levels[T] - Z;
    else li = levels[i] - levels[i + 1];
    // a and b are the heights of the part's upper and lower ends above the tip. In the top layer
    // levels[t] lies above the pile head, so a is limited to L. The grouting zone and the 5d rule
    // both depend on these heights.
    a = std::min(std::fabs((isTop ? levels[t] : levels[i]) - Z), L);
    if (t == T) a = L;
    b = (isTip || t == T) ? 0.0 : std::fabs(levels[i + 1] - Z);

    // Uplift (5.4.6): λ by soil; the failure surface πD within 5d above the tip only under an enlarged base
    // (Table 5.4.6-1), the pile's own perimeter u elsewhere and along a straight pile.
    const double lambda = 20.0 * d > L ? (k >= 70 ? 0.5 : 0.7) : (k >= 70 ? 0.6 : 0.75);
    // The test looks at the upper end of the part, so a layer that crosses the 5d mark counts with
    // the shaft perimeter over its whole length.
    const double ui = a < 5.0 * d + 0.001 && D > d + 0.001 ? kPiResistance * D : u;
    Tuk += qsk * ui * li * lambda;  // 5.4.6-1: Σ λi·qsik·ui·li, no side size factor
    if (book)
      ReportPrintf(file, Tr("    桩周长ui=%.2fm  桩长li=%.2fm  抗拔系数λ=%.2f  Tuik(公式 5.4.6-1)=%.2fkN\n",
                      "    Perimeter ui=%.2fm  Length li=%.2fm  Uplift coefficient λ=%.2f  Tuik(Formula 5.4.6-1)=%.2fkN\n"), ui, li, lambda,
                     Tuk);
    if (D > d) {
      // Weight of the soil ring between base and shaft, π(D² - d²)/4 times length and unit weight,
      // which an enlarged base must lift along with the pile.
      const double ring = li * layer.gamma * kPiResistance * (D * D - d * d) / 4.0;
      Tuk += ring;
      if (book) ReportPrintf(file, Tr("    考虑了扩孔桩孔区域外面的土重5.4.5-1%.2fkN\n",
                                "    Soil weight outside the enlarged base bore (5.4.5-1) %.2fkN\n"), ring);
    }

    // Compression (5.3.5, 5.3.6), side grouting (5.3.10).
    double W = qsk * u * li * psiS;
    bool inGroutZone = false;
    // Side grouting follows groutMode alone, while a negative kind is enough for the end factor.
    // Such a pile with groutMode 0 gains at the tip but not along the shaft.
    if (bored && groutMode == 2) {
      W *= betaS;
      inGroutZone = true;
    } else if (bored && groutMode == 1) {
      // Tip grouting reaches 12 m up the shaft, or 6 m for dry-bored piles. A pile shorter than
      // the zone is enhanced over its full length.
      const double z = K == 3 ? 6.0 : 12.0;
      if (L < z + 0.001 || (b <= z && a < z + 0.001)) {
        W *= betaS;
        inGroutZone = true;
      } else if (b <= z && li > 0.0) {
        // Splits a layer that crosses the upper edge of the zone. With a = 15, b = 8, z = 12, W =
        // 700 and a factor of 1.6, the 3 m above count once and the 4 m below 1.6 times: 700 / 7 ×
        // (3 + 6.4) = 940.
        W = W / li * ((a - z) + (z - b) * betaS);
        inGroutZone = true;
      }
    }
    Qsk += W;
    if (book) {
      if (inGroutZone && d > 0.799)
        ReportPrintf(file, Tr("    桩周长u=%.2fm  桩长li=%.2fm  βsi=%.2f  ψsi=%.2f  Qgsk(公式5.3.10)=%.2fkN\n",
                        "    Perimeter u=%.2fm  Length li=%.2fm  βsi=%.2f  ψsi=%.2f  Qgsk(Formula 5.3.10)=%.2fkN\n"), u, li, betaS,
                       psiS, W);
      else if (inGroutZone)
        ReportPrintf(file, Tr("    桩周长u=%.2fm  桩长li=%.2fm  βsi=%.2f  Qgsk(公式5.3.10)=%.2fkN\n",
                        "    Perimeter u=%.2fm  Length li=%.2fm  βsi=%.2f  Qgsk(Formula 5.3.10)=%.2fkN\n"), u, li, betaS, W);
      else if (bored && d > 0.799)
        ReportPrintf(file, Tr("    桩周长u=%.2fm  桩长li=%.2fm  ψsi=%.2f  Qsk(公式5.3.6)=%.2fkN\n",
                        "    Perimeter u=%.2fm  Length li=%.2fm  ψsi=%.2f  Qsk(Formula 5.3.6)=%.2fkN\n"), u, li, psiS, W);
      else
        ReportPrintf(file, Tr("    桩周长u=%.2fm  桩长li=%.2fm  Qsk(公式5.3.5)=%.2fkN\n",
                        "    Perimeter u=%.2fm  Length li=%.2fm  Qsk(Formula 5.3.5)=%.2fkN\n"), u, li, W);
    }
  }
  if (book) ReportPrintf(file, Tr("    计算得到总极限侧阻力标准值QSK=%.2fkN\n", "    Total ultimate side resistance, standard value QSK=%.2fkN\n"), Qsk);

  // 5. End resistance by the kind of the tip layer.
  psiP = std::min(psiP, 1.0);
  const SoilLayerRecord& tipLayer = m_Layers[std::max(T, 0)];
  const int tk = tipLayer.kind;
  // Red clay passes this test when its layer carries an end value of its own; kinds below 4 do
  // not, whatever they carry.
  if (!HasTableEndResistance(tk) && !(tipLayer.qpk > 1.0 && tk >= 4)) {
    // A tip in fill, mud or red clay has no end resistance of its own; a layer above must not lend it.
    Qpk = 0.0;
    if (book) ReportPrintf(file, Tr("    桩端土层%s无端阻力，取Qpk=0\n", "    The tip layer %s has no end resistance: Qpk=0\n"),
                           SoilNameText(tk).c_str());
  } else if (IsRock(tk)) {
    const double ratio = d > 0.0 ? hr / d : 0.0;
    const double soft = SocketFactor(ratio, 0), hard = SocketFactor(ratio, 1);
    const double frk = tipLayer.state < 1000 ? tipLayer.state * 1000 : tipLayer.state;
    // Blends the two rock rows by strength. At 22500 kPa and a socket of two diameters it gives
    // the middle of 1.18 and 0.90, that is 1.04.
    double zeta = frk < 15000.001 ? soft : frk > 30000.001 ? hard : soft + (hard - soft) * (frk - 15000) / 15000;
    // Dry-bored piles get the 1.2 even without grouting, the other bored kinds only when grouted;
    // betaP then comes on top for grouted ones.
    if (K == 3 || (grouted && (K == 1 || K == 2))) zeta *= 1.2;
    Qpk = qpk * Ap * psiP * zeta;
    const bool gb = grouted && bored;
    if (gb) Qpk *= betaP;
    if (book) {
      if (gb && d > 0.799)
        ReportPrintf(file, Tr("    桩嵌岩段侧阻和端阻综合系数ζr(表5.3.9)=%.2f  βp=%.2f  ψp=%.2f  Ap=%.2fm2  Qrk(公式5.3.9)=%.2fkN\n",
                          "    Socket side and end resistance factor ζr(Table 5.3.9)=%.2f  βp=%.2f  ψp=%.2f  Ap=%.2fm2  Qrk(Formula 5.3.9)=%.2fkN\n"),
                       zeta, betaP, psiP, Ap, Qpk);
      else if (gb)
        ReportPrintf(file, Tr("    桩嵌岩段侧阻和端阻综合系数ζr(表5.3.9)=%.2f  βp=%.2f  Ap=%.2fm2  Qrk(公式5.3.9)=%.2fkN\n",
                          "    Socket side and end resistance factor ζr(Table 5.3.9)=%.2f  βp=%.2f  Ap=%.2fm2  Qrk(Formula 5.3.9)=%.2fkN\n"), zeta,
                       betaP, Ap, Qpk);
      else if (bored && d > 0.799)
        ReportPrintf(file, Tr("    桩嵌岩段侧阻和端阻综合系数ζr(表5.3.9)=%.2f  ψp=%.2f  Ap=%.2fm2  Qrk(公式5.3.9)=%.2fkN\n",
                          "    Socket side and end resistance factor ζr(Table 5.3.9)=%.2f  ψp=%.2f  Ap=%.2fm2  Qrk(Formula 5.3.9)=%.2fkN\n"), zeta,
                       psiP, Ap, Qpk);
      else
        ReportPrintf(file, Tr("    桩嵌岩段侧阻和端阻综合系数ζr(表5.3.9)=%.2f  Ap=%.2fm2  Qrk(公式5.3.9)=%.2fkN\n",
                          "    Socket side and end resistance factor ζr(Table 5.3.9)=%.2f  Ap=%.2fm2  Qrk(Formula 5.3.9)=%.2fkN\n"), zeta, Ap, Qpk);
    }
  } else if (bored && d > 0.799) {
    // JGJ 94-2008 5.3.6: qpk of Table 5.3.6-1 for dry-bored piles only, the others of Table 5.3.5-2; ψp for both.
    Qpk = (K == 3 ? qpk6 : qpk) * Ap * psiP;
    if (grouted) Qpk *= betaP;
    if (book) {
      if (grouted)
        ReportPrintf(file, Tr("    大直径灌注桩端阻力尺寸效应系数ψp(表5.3.6-2)=%.2f βp=%.2f  Ap=%.2fm2  Qgpk(公式5.3.10)=%.2fkN\n",
                          "    End resistance size factor of a large bored pile ψp(Table 5.3.6-2)=%.2f βp=%.2f  Ap=%.2fm2  "
                          "Qgpk(Formula 5.3.10)=%.2fkN\n"),
                       psiP, betaP, Ap, Qpk);
      else
        ReportPrintf(file, Tr("    大直径灌注桩端阻力尺寸效应系数ψp(表5.3.6-2)=%.2f Ap=%.2fm2  Qpk(公式5.3.6)=%.2fkN\n",
                          "    End resistance size factor of a large bored pile ψp(Table 5.3.6-2)=%.2f Ap=%.2fm2  "
                          "Qpk(Formula 5.3.6)=%.2fkN\n"), psiP, Ap,
                       Qpk);
    }
  } else {
    // For precast piles psiP is still 1. It matters here for a bored pile with a slim shaft and a
    // wide base: d = 0.6 and D = 1.2 in sand give (0.8 / 1.2)^(1/3) = 0.87.
    Qpk = qpk * Ap * psiP;
    const bool gb = grouted && bored;
    if (gb) Qpk *= betaP;
    if (book) {
      if (gb && D > 0.799)
        ReportPrintf(file, Tr("    Ap=%.2fm2  βp=%.2f  ψp=%.2f  Qgpk(公式5.3.10)=%.2fkN\n",
                           "    Ap=%.2fm2  βp=%.2f  ψp=%.2f  Qgpk(Formula 5.3.10)=%.2fkN\n"), Ap, betaP, psiP, Qpk);
      else if (gb)
        ReportPrintf(file, Tr("    Ap=%.2fm2  βp=%.2f  Qgpk(公式5.3.10)=%.2fkN\n", "    Ap=%.2fm2  βp=%.2f  Qgpk(Formula 5.3.10)=%.2fkN\n"), Ap, betaP, Qpk);
      else
        ReportPrintf(file, Tr("    Ap=%.2fm2  Qpk(公式5.3.5)=%.2fkN\n", "    Ap=%.2fm2  Qpk(Formula 5.3.5)=%.2fkN\n"), Ap, Qpk);
    }
  }
  if (book) ReportPrintf(file, Tr("    计算得到总极限端阻力标准值QPK=%.2fkN\n", "    Total ultimate end resistance, standard value QPK=%.2fkN\n"), Qpk);
}

void ClsCal_Pile_CZL::CalcTrialLengths(int kind, double d, double D, double topLevel, int concreteGrade,
                                       int rebarCode, double x, double y, int groutMode) {
  if (m_pTrialRows == nullptr) return;
  // Diameters arrive in mm and are converted here; everything called from this point works in
  // metres.
  WriteTrialLengthBook(kind, d / 1000.0, D / 1000.0, topLevel, concreteGrade, rebarCode, x, y, groutMode);
  int kept = 0;
  // Drops rows whose two lengths are both zero by shifting the rest forward. kept is never ahead
  // of r, so no unread row is overwritten.
  for (int r = 0; r < m_nTrialRows; ++r)
    if (!(m_pTrialRows[r].lengthTop < 0.001 && m_pTrialRows[r].lengthBottom < 0.001)) m_pTrialRows[kept++] = m_pTrialRows[r];
  m_nTrialRows = kept;
}

void ClsCal_Pile_CZL::WriteTrialLengthBook(int kind, double d, double D, double topLevel, int concreteGrade,
                                           int rebarCode, double x, double y, int groutMode) {
  if (m_pTrialRows == nullptr) return;
  // Cleared before anything can fail, so a report that cannot be opened leaves an empty table
  // instead of the rows of an earlier run.
  m_nTrialRows = 0;
  // Materials: ft and Ec of the concrete grade, Es of the reinforcement (186300 N/mm² by default).
  double fc = 0, ft = 0, fck = 0, ftk = 0, Ec = 0, fy = 0, fyc = 0, Es = 186300;
  const double fcu = concreteGrade;
  GetConcreteStrengths(fcu, fc, ft, fck, ftk, Ec);
  GetRebarStrengths(rebarCode, fy, fyc, Es);
  ReadSoilSourceFlag();
  // The borehole file is read only when the flag is zero, and before GetSoilColumn, which delivers
  // the levels for the point (x, y).
  if (m_dUseZivLibrary < 0.001) {
    ReadBoreholeFile();
    ScaleFirstLayerProperty();
  }
  // One level more than there are layers, because the bottom of the last layer needs its own
  // entry.
  double levels[kMaxLayers + 1] = {};
  double water = 0.0;
  GetSoilColumn(x, y, levels, water);

  const CString path = ConcatStringW(TrialBookFolder(), L"桩承载力计算书.TXT");
  // Written beside its name and put there whole; one that cannot be written fails the command.
  CReportFile report;
  if (!report.OpenPath(path)) return;
  FILE* file = report.Fp();
  ReportPrintf(file, Tr("\n    以下过程计算极限侧阻力标准值、极限端阻力标准值，对话框内为特征值!\n",
                        "\n    The steps below compute the standard values of the ultimate side and end resistances; the dialog "
                        "shows the characteristic values!\n"));
  // A base smaller than the shaft, such as 0 for a straight pile, is raised to the shaft size, so
  // the end area does not vanish.
  const double De = std::max(d, D);
  int number = 0;
  // Computes one trial length and writes it to the book. The numbering advances only here, so
  // lengths computed through quiet leave no gap. Standard values are halved: 1800 and 1200 kN give
  // Ra = 1500 kN.
  auto block = [&](double length, double& Ra, double& Tua) {
    ReportPrintf(file, Tr("\n%d.试算桩长%.2fm位置\n", "\n%d.Trial pile length %.2fm\n"), ++number, length);
    double Qsk = 0, Qpk = 0, Tuk = 0;
    CalcUltimateResistance(levels, kind, groutMode, d, De, length, topLevel, Qsk, Qpk, Tuk, 1, file);
    Ra = Qsk / 2 + Qpk / 2;
    Tua = Tuk / 2;
    ReportPrintf(file, Tr("    按照规范5.2.2得到Ra=(%.2f+%.2f)/2=%.2fkN\n", "    By the code's 5.2.2 Ra=(%.2f+%.2f)/2=%.2fkN\n"), Qsk, Qpk,
                 Ra);
    ReportPrintf(file, "                     Tuk=%.2f/2=%.2fkN\n", Tuk, Tua);
  };
  auto quiet = [&](double length, double& Ra, double& Tua) {
    double Qsk = 0, Qpk = 0, Tuk = 0;
    CalcUltimateResistance(levels, kind, groutMode, d, De, length, topLevel, Qsk, Qpk, Tuk, 0, nullptr);
    Ra = Qsk / 2 + Qpk / 2;
    Tua = Tuk / 2;
  };
  auto horizontal = [&](double length, double N) {
    double Rha = 0.0;
    // The reinforcement ratio of 0.004 lies below the 0.0065 limit in CalcHorizontalCapacity, so
    // round piles are checked by strength and square ones by displacement. The cover is 0.025 m,
    // and N is the vertical capacity just found for the same length.
    CalcHorizontalCapacity(levels, kind, d, length, Es, Ec, 0.004, ft, topLevel, 0.025, N, Rha);
    return std::max(Rha, 0.0);
  };
  const int n = m_nLayers;
  for (int i = 0; i < n && m_nTrialRows < kMaxTrialRows; ++i) {
    const bool last = i == n - 1;
    const int k = m_Layers[i].kind;
    // Fill and mud are no bearing layers, except when the column ends in one and there is nothing
    // deeper to use.
    if (!last && k >= 1 && k <= 3) continue;
    // The shortest trial in a layer enters it by the least embedment (from the pile top in the layer that
    // holds it): a tip on the layer's top bears on it without entering it.
    const double top = std::max(topLevel - levels[i], 0.0) + LeastEmbedment(k) * d;
    const double bottom = topLevel - levels[i + 1];
    // Leaves out layers above the pile top and those too thin for the embedment. For a 0.8 m pile
    // a clay layer from 5 to 6 m depth would need 5 + 1.6 = 6.6 m.
    if (bottom < 0.0 || top > bottom) continue;
    int weak = 0;
    HasWeakLayerBelow(i, d, levels, weak);
    // A tip exactly on the boundary counts as standing in the layer below, so with weak soil
    // further down the full depth lets the lower layer set the end resistance. Otherwise the 1 mm
    // keeps the tip in this layer.
    const double lengthBottom = weak ? bottom : bottom - 0.001;
    TrialLengthRow& row = m_pTrialRows[m_nTrialRows];
    // The range has shrunk to a point. An inner layer is passed over, while the last one still
    // gives a row, with the same length and capacities at both ends.
    if (top + 0.001 > lengthBottom) {
      if (!last) continue;
      double Ra = 0, Tua = 0;
      block(lengthBottom, Ra, Tua);
      const double Rha = horizontal(lengthBottom, Ra);
      row = {lengthBottom, lengthBottom, Ra, Ra, Tua, Tua, Rha, Rha};
    } else {
      double RaTop = 0, TuaTop = 0, RaBottom = 0, TuaBottom = 0;
      block(top, RaTop, TuaTop);
      // For inner layers only the upper trial is written out; the lower one goes to the table
      // without a place in the book.
      if (last) block(lengthBottom, RaBottom, TuaBottom);
      else quiet(lengthBottom, RaBottom, TuaBottom);
      row = {top, lengthBottom, RaTop, RaBottom, TuaTop, TuaBottom, horizontal(top, RaTop), horizontal(lengthBottom, RaBottom)};
    }
    ++m_nTrialRows;
  }
  // The book must be closed and in place before the viewer opens it; if closing fails the viewer
  // is not started, though the rows are kept.
  if (!report.Close()) return;
  ShellExecuteW(nullptr, L"open", L"notepad.exe", path.GetString(), nullptr, SW_SHOWNORMAL);
}

void ClsCal_Pile_CZL::CalcHorizontalCapacity(const double* levels, int kind, double d, double L, double Es, double Ec,
                                             double rhoG, double ft, double topLevel, double cover, double N,
                                             double& Rha) {
  // The early returns below leave this zero, which stands for no horizontal capacity.
  Rha = 0.0;
  const int M = std::abs(kind);
  const bool square = M == 1;
  // 1. The diameter or side; a pile shorter than the zone of 5.7.5 has no horizontal capacity here.
  const double bq = std::fabs(d);
  // Depth of the zone whose soil counts: a 0.8 m pile needs 2 × 1.8 = 3.6 m, and a shorter pile is
  // not evaluated.
  const double hm = 2.0 * (bq + 1.0);
  if (L < hm || m_nLayers <= 0) return;
  const double d0 = d - 2.0 * cover;
  const double alphaE = Ec > 0.0 ? Es / Ec : 0.0;
  const double gammaM = square ? 1.75 : 2.0;
  // 3. m by the layers within hm below the pile top (JGJ 94-2008 5.7.5 commentary).
  const int Mt = (M == 5 || M == 6) ? 1 : M;
  const int pileFlag = Mt == 1 ? 1 : 0;
  int topLayer = 0, firstLayer = 0, lastLayer = 0, lowLayer = 0;
  double startLevel = topLevel;
  FindHorizontalLayerRange(levels, topLevel, topLevel - L, pileFlag, bq, topLayer, firstLayer, startLevel, lastLayer,
                           lowLayer);
  // Depths count from the pile top, or from the ground when the pile stands out above it, and from
  // the start level if that is lower still.
  const double ref = std::min(startLevel, levels[0] > topLevel - 0.001 ? topLevel : levels[0]);
  const double zoneBottom = ref - hm;
  double m = 0.0;
  for (int i = std::max(firstLayer, 0); i <= lastLayer && i < m_nLayers; ++i) {
    const double layerTop = std::min(levels[i], ref);
    double hi = 0.0;
    // Tested before the first-layer case, so a zone inside a single layer is also cut off at its
    // bottom.
    if (i == lastLayer) hi = layerTop - std::max(zoneBottom, levels[i + 1]);
    else if (i == firstLayer) hi = layerTop - levels[i + 1];
    else hi = levels[i] - levels[i + 1];
    hi = std::max(hi, 0.0);
    const double zi = std::max(ref - layerTop, 0.0);
    double low = 0, high = 0;
    GetHorizontalCoefRange(i, pileFlag, low, high);
    // Weights a layer by its thickness and depth. Two layers of half the zone each weigh a quarter
    // and three quarters after the division by hm², and a single layer over the full zone keeps
    // its own mean.
    m += (low + high) / 2.0 * (2.0 * zi + hi) * hi;
  }
  m /= hm * hm;
  // 4-6. Section, stiffness, calculation width, deformation factor α (5.7.5).
  // 5.7.2: a square pile on its own section, W0 = b/6·(b² + 2(αE − 1)ρg·b0²), I0 = W0·b0/2 (b0 = b − 2c);
  // a round one W0 = πd/32·(d² + 2(αE − 1)ρg·d0²), I0 = W0·d/2.
  const double W0 = square ? bq / 6.0 * (bq * bq + 2.0 * (alphaE - 1.0) * rhoG * d0 * d0)
                           : kPiResistance * bq / 32.0 * (bq * bq + 2.0 * (alphaE - 1.0) * rhoG * d0 * d0);
  // The second moment takes half of d0 for a square section and half of the diameter for a round
  // one, matching the two forms of W0.
  const double EI = 0.85 * Ec * W0 * (square ? d0 : bq) / 2.0;
  // Calculation width (5.7.5): round 0.9(1.5d + 0.5), 0.9(d + 1) above 1 m; square 1.5b + 0.5, b + 1.
  const double b0 = square ? (d <= 1.0 ? 1.5 * d + 0.5 : d + 1.0) : d <= 1.0 ? 0.9 * (1.5 * d + 0.5) : 0.9 * (d + 1.0);
  if (EI <= 0.0 || m <= 0.0) return;
  const double alpha = std::pow(m * b0 / EI, 0.2);
  const double ah = alpha * L;
  // Table 5.7.2, pinned top.
  static const double kAh[6] = {4.0, 3.5, 3.0, 2.8, 2.6, 2.4};
  // Both factor rows line up with kAh by index, which runs from long to short piles; the last two
  // arguments of the calls are the same as for the socket table.
  static const double kNuM[6] = {0.768, 0.75, 0.703, 0.675, 0.639, 0.601};
  static const double kNuX[6] = {2.441, 2.502, 2.727, 2.905, 3.163, 3.526};
  if (square || rhoG >= 0.0065) {
    double nuX = kNuX[0];
    InterpolateTable(6, kAh, kNuX, ah, nuX, 6, 1);
    // With moduli in N/mm², equal to MN/m², and lengths in metres the force comes out in MN; the
    // last factor turns it into kN.
    Rha = 0.75 * alpha * alpha * alpha * EI * 0.01 / nuX * 1000.0;  // 5.7.2-2, displacement 10 mm
  } else {
    double nuM = kNuM[0];
    InterpolateTable(6, kAh, kNuM, ah, nuM, 6, 1);
    const double An = kPiResistance * bq * bq / 4.0 * (1.0 + (alphaE - 1.0) * rhoG);
    // The vertical force raises the capacity in compression (ζN 0.5) and lowers it in tension (ζN 1.0).
    const bool compression = N > -0.001;
    // The sign of N picks both the factor and its direction: compression adds half of the stress
    // ratio, tension subtracts it in full. N is in kN and is divided by 1000 to match the section
    // force in MN. A strong pull can make the result negative, which WriteTrialLengthBook raises
    // to 0.
    const double zetaN = compression ? 0.5 : 1.0;
    Rha = 0.75 * alpha * gammaM * ft * W0 / nuM * (1.25 + 22.0 * rhoG) *
          (1.0 + (compression ? 1.0 : -1.0) * zetaN * std::fabs(N) / (gammaM * ft * An) / 1000.0) * 1000.0;  // 5.7.2-1
  }
}

// Finds the length at which half the standard resistance meets the target. It scans the layers for
// a stretch that brackets the target, estimates the length linearly there, and refines it in small
// steps. Kind 8 is sized for uplift, the other kinds for compression.
void ClsCal_Pile_CZL::FindRequiredLength(int kind, int groutMode, double d, double D, double& length,
                                         double topLevel, double RaTarget, double upliftTarget, const double* levels) {
  const bool anchor = std::abs(kind) == 8;
  const double T = anchor ? upliftTarget : RaTarget;
  const double De = std::max(d, D);
  // A top level above 999 stands for the ground surface.
  if (topLevel > 999) topLevel = levels[0];
  auto C = [&](double L) {
    double Qsk = 0, Qpk = 0, Tuk = 0;
    CalcUltimateResistance(levels, kind, groutMode, d, De, L, topLevel, Qsk, Qpk, Tuk, 0, nullptr);
    return anchor ? Tuk / 2 : Qsk / 2 + Qpk / 2;
  };
  // A target of zero or less leaves length as the caller passed it, and protects the division by T
  // further down.
  if (T <= 0.0) return;
  // Depths where the end-resistance length class changes.
  const int M = std::abs(kind);
  const int Mt = (M == 5 || M == 6) ? 1 : M;
  std::vector<double> bounds;
  // The same limits as in GetPileLengthClass. The end resistance jumps there, so no linear
  // estimate may run across them.
  if (Mt == 1) bounds = {9, 16, 30};
  else if (Mt == 4) bounds = {10, 15};
  else bounds = {10, 15, 30};
  const int n = m_nLayers;
  double t = 0.0;
  bool found = false;
  for (int i = 0; i < n && !found; ++i) {
    const bool last = i == n - 1;
    const int k = m_Layers[i].kind;
    // Stricter than the trial lengths: clay with an index from 0.75 up is passed over as well,
    // unless it is the last layer.
    if (!last && ((k >= 1 && k <= 3) || (k == 4 && m_Layers[i].state >= 0.75))) continue;
    double a = topLevel - levels[i];
    const double b = topLevel - levels[i + 1];
    int weak = 0;
    HasWeakLayerBelow(i, d, levels, weak);
    const double bq = weak ? b : b - 0.001;
    if (a > b) continue;
    if (a + 0.001 > bq && !last) continue;
    // The pile top may lie inside the layer, and a length cannot be negative.
    a = std::max(a, 0.0);
    std::vector<double> depths{a};
    for (double B : bounds) {
      // Precast classes end at the bound itself (l ≤ 9), the others just below it (l < 10).
      const double before = Mt == 1 ? B : B - 0.0001, after = Mt == 1 ? B + 0.0001 : B;
      // A limit inside the layer adds a depth on either side of the jump. For a bored pile from 6
      // to 20 m the depths are 6, 9.9999, 10, 14.9999, 15 and 19.999.
      if (before > a && after < bq) {
        depths.push_back(before);
        depths.push_back(after);
      }
    }
    depths.push_back(bq);
    for (std::size_t j = 0; j + 1 < depths.size(); ++j) {
      const double p = depths[j], q = depths[j + 1];
      // Also discards a layer that lies wholly above the pile top, where the end depth is negative
      // and the start was raised to 0.
      if (q <= p) continue;
      const double Cp = C(p), Cq = C(q);
      // Linear estimate within the stretch: 800 kN at 10 m and 1000 kN at 14 m put a target of 900
      // at 12 m. Equal capacities give the end depth and avoid dividing by zero.
      const double linear = Cq != Cp ? p + (T - Cp) * (q - p) / (Cq - Cp) : q;
      // The capacity just past the start already exceeds the target, so it was reached by a jump
      // at this depth and the start itself is taken.
      if (C(p + 0.0001) > T) {
        t = p;
        found = true;
      } else if (Cq > T - 0.001) {
        t = linear;
        found = true;
      } else if (last && j + 2 == depths.size()) {
        length = std::max(linear, 0.0);  // beyond the column: the extrapolation is the result
        return;
      }
      if (found) break;
    }
  }
  // 3. Refinement in steps of 0.01 m.
  double c = C(t);
  int previous = 0;
  // Stops within 0.1 % of the target. If no stretch was found t is still 0, the loop does not run,
  // and the length becomes 0.
  for (int step = 0; step < 100000 && std::fabs(c - T) / T >= 0.001 && t > 0.01 && c >= 0.01; ++step) {
    if (T > c) {
      // A change of direction means the last step crossed the target, so the search ends instead
      // of swinging between two neighbouring lengths. The result may then miss the target by the
      // gain of one 0.01 m step, or by a jump.
      if (previous < 0) break;
      t += 0.01;
      previous = 1;
    } else {
      if (previous > 0) break;
      t -= 0.01;
      previous = -1;
    }
    c = C(t);
  }
  length = t;
}
