/*
 * Declares the section records that a pile cap keeps under EC2 and ACI, one class per edition on a
 * common base. Protected overrides give the base a count and an indexed view of the bending and
 * two-pile lists, whose record types differ between the editions. The lists themselves are public,
 * and the archive and reinforcement code work on them directly. Bending records share one type, so
 * that code can treat both sets alike.
 */
#pragma once
// Section result sets of a pile cap under EC2 and ACI 318M-14: effective depth d in place of h0
// (mm, kN, kN·m, mm²; RS the safety factor).
#include "classlib/CArray.h"
#include "members/dais/CDais.h"

/// Bending section of both editions.
struct DaisSecMd {
  // Face 0 is the bottom and 1 the top. The angle theta is in radians, and its cosine and sine
  // tell whether a section counts for x or y.
  int type = 0, face = 0;
  // Depth times b0 gives the section area, while b is the width over which a rigid cap spreads its
  // total steel.
  float theta = 0, b = 0, b0 = 0, d = 0, M = 0;
  int comb = 0;
  // Both are steel per metre of width. With d = 800 and a minimum ratio of 0.002, AsMin becomes
  // 800 * 1000 * 0.002 = 1600.
  float AsCalc = 0, AsMin = 0;
};

/// EC2 set: ten lists.
class CDaisSectEU : public CDaisSectBase {
 public:
  struct SecTwoPile {
    // Older archives do not carry zivLen, MAlt and combM2, so the zero defaults are what a new
    // record keeps after such a load.
    float theta = 0, b = 0, d = 0, as = 0, zivLen = 0, MAlt = 0, M = 0, V = 0;
    int combM2 = 0, combM = 0, combV = 0;
    float AsCalc = 0, RsMin = 0, AsvCalc = 0, RsvMin = 0, Vmax = 0;
  };
  struct SecColPunch {
    int step = 0, comb = 0;
    // The member types fix the archived width: turning a double into a float also changes the
    // ArchiveValues call, the record size and the file layout.
    double VEd2 = 0, MEdx = 0, MEdy = 0, Pcr = 0, d = 0, a = 0, beta = 0;
    float RS = 0;
  };
  struct SecCornerPile {
    int formula = 0, pile = 0, comb = 0;
    float VEd2 = 0, Pcr = 0, a1x = 0, a1y = 0, c1 = 0, c2 = 0, DP = 0, d = 0, RS = 0;
  };
  struct SecTri {
    int formula = 0, pile = 0, comb = 0;
    float VEd3 = 0, Pcr = 0, a = 0, c = 0, theta = 0, DP = 0, d = 0, RS = 0;
  };
  struct SecColShear {
    int step = 0, comb = 0;
    double VEd = 0, MEdx = 0, MEdy = 0, u0 = 0, d = 0, w = 0, beta = 0;
    float RS = 0;
  };
  struct SecPileShear {
    int comb = 0, pile = 0;
    double VEd = 0, u0 = 0, d = 0;
    float RS = 0;
  };
  struct SecQ {
    int type = 0;
    float theta = 0;
    int comb = 0;
    float VEd1 = 0, beta = 0, av = 0, B = 0, d = 0, RS = 0;
  };
  struct SecN {
    int member = 0, comb = 0;
    float Nl = 0, Ac0 = 0, Ac1 = 0, Anet = 0, RS = 0;
  };

  CDaisSectEU() = default;
  ~CDaisSectEU() override;
  void Serialize(CArchive& ar, int version) override;
  // The EC2 two-pile record has no field for this steel, so -1 is returned here and for the ratio
  // below. SettleTwoPile copies both into Asx_top and Rsx_top, where a negative value is not an
  // amount of steel.
  float GetAsh_TwoPile(const CCalPara*) const override { return -1.0f; }
  float GetRsh_TwoPile(const CCalPara*) const override { return -1.0f; }

 protected:
  int SecMCount() const override { return static_cast<int>(m_SecM.GetSize()); }
  SecMView SecMAt(int i) const override;
  void PresetSecM(int i) override;
  int TwoPileCount() const override { return static_cast<int>(m_SecTwoPile.GetSize()); }
  TwoPileView TwoPileAt(int i) const override;
  void ClearLists() override;
  int PickerRules() const override { return 1; }
  int HasTwoPileAsh() const override { return 0; }

 public:

  // Positions matter: section getters return indexes into this list, and the three-pile code takes
  // record 0, and record 1 for the isosceles cap, as its reference sections.
  CArray<DaisSecMd, const DaisSecMd&> m_SecM;
  CArray<SecTwoPile, const SecTwoPile&> m_SecTwoPile;
  CArray<SecColPunch, const SecColPunch&> m_SecColPunch;
  CArray<SecCornerPile, const SecCornerPile&> m_SecCornerPile;
  CArray<SecTri, const SecTri&> m_SecTriBottom;
  CArray<SecTri, const SecTri&> m_SecTriTop;
  CArray<SecColShear, const SecColShear&> m_SecColShear;
  CArray<SecPileShear, const SecPileShear&> m_SecPileShear;
  CArray<SecQ, const SecQ&> m_SecQ;
  CArray<SecN, const SecN&> m_SecN;
};

/// ACI 318M-14 set: eight lists.
class CDaisSectUS : public CDaisSectBase {
 public:
  struct SecTwoPile {
    float theta = 0, b = 0, d = 0, as = 0, a = 0, M = 0, V = 0;
    int combM = 0, combV = 0;
    // AshCalc and RshMin have no counterpart in the EC2 record, and this class leaves the matching
    // getters to the base.
    float AsCalc = 0, RsMin = 0, AsvCalc = 0, AshCalc = 0, RsvMin = 0, RshMin = 0, Vmax = 0;
  };
  struct SecColPunch {
    int formula = 0, step = 0, comb = 0;
    double VEd2 = 0;
    int perSide = 0;
    int sideFlag[5] = {};
    double len[5] = {}, dep[5] = {};  ///< [0] the critical perimeter and depth, [1 … 4] the sides
    float Cp = 0, RS = 0;
  };
  struct SecCornerPile {
    int formula = 0, pile = 0, comb = 0;
    float VEd3 = 0, Pcr = 0, a1x = 0, a1y = 0, c1 = 0, c2 = 0, DP = 0, d = 0, Cp = 0, RS = 0;
  };
  struct SecTri {
    int formula = 0, pile = 0, comb = 0;
    float VEd3 = 0, Pcr = 0, a = 0, c = 0, theta = 0, DP = 0, d = 0, Cp = 0, RS = 0;
  };
  struct SecQ {
    int type = 0;
    float theta = 0;
    int comb = 0;
    float VEd1 = 0, M = 0, w = 0, B = 0, d = 0, RS = 0;
  };
  struct SecN {
    int member = 0, comb = 0;
    float Nl = 0, Ag = 0, A2 = 0, A1 = 0, RS = 0;
  };

  CDaisSectUS() = default;
  ~CDaisSectUS() override;
  void Serialize(CArchive& ar, int version) override;

 protected:
  int SecMCount() const override { return static_cast<int>(m_SecM.GetSize()); }
  SecMView SecMAt(int i) const override;
  void PresetSecM(int i) override;
  int TwoPileCount() const override { return static_cast<int>(m_SecTwoPile.GetSize()); }
  TwoPileView TwoPileAt(int i) const override;
  void ClearLists() override;
  int PickerRules() const override { return 1; }

 public:

  // AsMin in these records is both input and output of the reinforcement step: RhoMinAci reads the
  // design minimum from it before the settled minimum is written back.
  CArray<DaisSecMd, const DaisSecMd&> m_SecM;
  CArray<SecTwoPile, const SecTwoPile&> m_SecTwoPile;
  CArray<SecColPunch, const SecColPunch&> m_SecColPunch;
  CArray<SecCornerPile, const SecCornerPile&> m_SecCornerPile;
  CArray<SecTri, const SecTri&> m_SecTriBottom;
  CArray<SecTri, const SecTri&> m_SecTriTop;
  CArray<SecQ, const SecQ&> m_SecQ;
  CArray<SecN, const SecN&> m_SecN;
};
