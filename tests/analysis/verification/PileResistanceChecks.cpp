// The verification manual's rows for the single-pile resistance by soil layer (the calculation of the
// pile lengths), in the test soil: clay IL 0.4, γ 19 kN/m³, from the ground at 0.0 to −10 m; medium sand
// N 20, γ 20 kN/m³, to −30 m; no given qsk, qpk.
#include <cmath>
#include <numbers>
#include <string>

#include "analysis/verification/FootingPrints.h"
#include "analysis/verification/ManualRows.h"
#include "hostapi/VezaHost.h"
#include "platform/winapi/TempDir.h"
#include "precalc/ClsCal_Pile_CZL.h"

namespace manual {

namespace {

constexpr double kPiPile = std::numbers::pi;

struct Soil {
  Soil() {
    dir.write("geology.txt",
              "3 1 2 0.0 0 0 0\n1 1 2 3\n4 73\n"
              "1 -10.0 -10.0 0.0 -3.0\n1 -10.0 0 19.0 0.4 0 0\n2 -30.0 0 20.0 20.0 0 0\n"
              "2 40.0 -10.0 0.0 -3.0\n1 -10.0 0 19.0 0.4 0 0\n2 -30.0 0 20.0 20.0 0 0\n"
              "3 6.0 40.0 0.0 -3.0\n1 -10.0 0 19.0 0.4 0 0\n2 -30.0 0 20.0 20.0 0 0\n");
    ok = calc.ReadBoreholeFile(CString(dir.win(L"geology.txt").c_str()));
    calc.GetSoilColumn(6.0, 6.0, levels, water);
  }
  void Resist(int kind, double d, double D, double L, double top) {
    calc.CalcUltimateResistance(levels, kind, 0, d, D, L, top, Qsk, Qpk, Tuk, 0, nullptr);
    for (int en : {0, 1}) {
      VezaSetLanguageCode(en);
      book[en] = SheetText([&](FILE* f) {
        double qs = 0, qp = 0, tu = 0;
        calc.CalcUltimateResistance(levels, kind, 0, d, D, L, top, qs, qp, tu, 1, f);
      });
    }
    VezaSetLanguageCode(0);
  }
  // The value after `key` as the pile capacity book ("桩承载力计算书") prints it in both languages; with last, its last
  // occurrence (the uplift's running sum, whole after the last layer).
  std::vector<PrintPlace> Places(const std::string& key, bool last = false) const {
    return Places(key, key, last);
  }
  std::vector<PrintPlace> Places(const std::string& zhKey, const std::string& enKey, bool last) const {
    std::vector<PrintPlace> out;
    for (int en : {0, 1}) {
      const std::string& key = en ? enKey : zhKey;
      const std::size_t at = last ? book[en].rfind(key) : 0;
      out.push_back({en ? "pile capacity book en" : "pile capacity book zh",
                     ValueAfter(at == std::string::npos ? std::string() : book[en].substr(at), "", key)});
    }
    return out;
  }
  TempDir dir;
  ClsCal_Pile_CZL calc;
  bool ok = false;
  double levels[101] = {}, water = 0;
  double Qsk = 0, Qpk = 0, Tuk = 0;
  std::string book[2];  // the steps the book prints for this pile, in Chinese and in English
};

}  // namespace

Check PileResistanceRows() {
  Check c{"Single pile: ultimate resistance by soil layer",
          "JGJ 94-2008 5.3.5, 5.3.6, 5.4.6, Tables 5.3.5-1, 5.3.5-2, 5.4.6-2",
          "Quk = u·Σ ψsi·qsik·li + ψp·qpk·Ap (ψ = 1 for d ≤ 0.8 m; ψsi = (0.8/d)^(1/5) clay, ^(1/3) sand, ψp = "
          "(0.8/D)^(1/3) sand, for bored piles); Tuk = Σ λi·qsik·ui·li; table values at their range means",
          {}};
  const std::string soil = "clay IL 0.4 to −10 m, medium sand N 20 below";
  // Table 5.3.5-1, bored: clay 0.25 < IL ≤ 0.5: 68-84 → 76; medium sand 15 < N ≤ 30: 53-72 → 62.5.
  // Table 5.3.5-2, bored, medium sand N > 15: 5 ≤ l < 10: 850-1050 → 950; 15 ≤ l < 30: 1500-1900 → 1700.
  {
    Soil s;
    s.Resist(2, 0.6, 0.6, 15.0, -1.5);
    const double u = kPiPile * 0.6;
    c.rows.push_back({"PQ1", "gb", "bored D600, two layers, side", "top −1.5 m, 15 m; " + soil,
                      "li 8.5 m (qsik 76), 6.5 m (62.5): 1.885·(646 + 406.25)", u * (76 * 8.5 + 62.5 * 6.5), s.Qsk,
                      1e-6});
    c.rows.back() = ReadWherePrinted(c.rows.back(), s.Places("QSK="));
    c.rows.push_back({"PQ1", "gb", "bored D600, end in the sand", "top −1.5 m, 15 m; " + soil,
                      "qpk 1700 (15 ≤ l < 30)·π·0.3²", 1700 * kPiPile * 0.09, s.Qpk, 1e-6});
    c.rows.back() = ReadWherePrinted(c.rows.back(), s.Places("QPK="));
    // Table 5.4.6-2: clay 0.70-0.80, sand 0.50-0.70; l/d = 25 ≥ 20, the means 0.75 and 0.6.
    c.rows.push_back({"PQ1", "gb", "bored D600, uplift Tuk", "top −1.5 m, 15 m; " + soil,
                      "λ 0.75 (clay), 0.6 (sand): 1.885·(76·8.5·0.75 + 62.5·6.5·0.6)",
                      u * (76 * 8.5 * 0.75 + 62.5 * 6.5 * 0.6), s.Tuk, 1e-6});
    c.rows.back() = ReadWherePrinted(c.rows.back(), s.Places("Tuik(公式 5.4.6-1)=", "Tuik(Formula 5.4.6-1)=", true));
  }
  {
    Soil s;
    s.Resist(2, 1.0, 1.0, 15.0, -1.5);
    const double psiClay = std::pow(0.8, 0.2), psiSand = std::cbrt(0.8);
    c.rows.push_back({"PQ2", "gb", "bored D1000 (large diameter), side", "top −1.5 m, 15 m; " + soil,
                      "ψs 0.9564 (clay), 0.9283 (sand): π·(76·8.5·0.9564 + 62.5·6.5·0.9283)",
                      kPiPile * (76 * 8.5 * psiClay + 62.5 * 6.5 * psiSand), s.Qsk, 1e-6});
    c.rows.back() = ReadWherePrinted(c.rows.back(), s.Places("QSK="));
    c.rows.push_back({"PQ2", "gb", "bored D1000 (large diameter), end", "top −1.5 m, 15 m; " + soil,
                      "ψp 0.9283: 1700·ψp·π·0.5²", 1700 * psiSand * kPiPile * 0.25, s.Qpk, 1e-6});
    c.rows.back() = ReadWherePrinted(c.rows.back(), s.Places("QPK="));
  }
  {
    Soil s;
    s.Resist(2, 0.6, 0.6, 8.5, -1.5);
    c.rows.push_back({"PQ3", "gb", "tip on the layer boundary (−10 m), end", "bored D600, top −1.5 m, 8.5 m; " + soil,
                      "bears on the sand below: qpk 950 (5 ≤ l < 10)·π·0.3²", 950 * kPiPile * 0.09, s.Qpk, 1e-6});
    c.rows.back() = ReadWherePrinted(c.rows.back(), s.Places("QPK="));
    c.rows.push_back({"PQ3", "gb", "tip on the layer boundary (−10 m), side", "bored D600, top −1.5 m, 8.5 m; " + soil,
                      "clay only: 1.885·76·8.5", kPiPile * 0.6 * 76 * 8.5, s.Qsk, 1e-6});
    c.rows.back() = ReadWherePrinted(c.rows.back(), s.Places("QSK="));
  }
  return c;
}

}  // namespace manual
