// Section design of foundation beams under ACI 318M-14 and Eurocode 2.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "codes/Ec2AciFormulas.h"
#include "model/ModelParams.h"
#include "codes/MaterialStrength.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangDesign.h"
#include "members/diliang/RkArgs.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

constexpr int kMk = CCalPara::kFBEAM;

// GetRebarFyk gives two values per grade and second chooses between them; in this file the EC2
// stirrup strength alone takes the second.
float Fyk(const CCalPara& p, int grade, bool second) {
  float a = 0.0f, b = 0.0f;
  GetRebarFyk(&p, grade, &a, &b);
  return second ? b : a;
}

using Section = DiliangBendSection;

// Both library wrappers fill this by position, so reordering the fields would mix up their
// results.
struct BendOut {
  float as = 0, rho = 0, gov = 0, comp = 0, rhoGov = 0, aux = 0, d = 0;
};

// Numbered slots as in CallBeamBending, here for ACI14_beam_moment. The return list maps the
// result slots to the fields in the order as, rho, gov, comp, rhoGov, aux, d.
BendOut AciBending(const Section& s, float a, float fc, float fy, float M) {
  RkArgs x;
  x.I(1, 0);
  x.I(2, 1);
  x.F(5, s.b), x.F(6, s.h), x.F(7, s.topB), x.F(8, s.topT), x.F(9, s.botB), x.F(10, s.botT);
  x.F(11, a), x.F(12, a), x.F(13, fc), x.F(14, fy), x.F(15, M);
  void* p[29];
  for (int i = 1; i <= 26; ++i) p[i] = x.P(i);
  p[27] = p[28] = nullptr;
  ACI14_beam_moment(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15],
                    p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28]);
  return {x.Out(25), x.Out(21), x.Out(23), x.Out(24), x.Out(20), x.Out(22), x.Out(17)};
}

// αcc of EN 1992-1-1 3.1.6(1): the project's value, the one the books print.
float DiliangAlphaCc(const CCalPara& p) {
  const double v = p.EuroConcreteCoef;
  return v > 0.0 ? static_cast<float>(v) : 1.0f;
}

// Companion of AciBending on ec2_beam_moment with different slot numbers: b is slot 4 here and 5
// there, so a slot number cannot be carried over from one wrapper to the other.
BendOut Ec2Bending(const CCalPara& p, const Section& s, float a, float fck, float fyk, float M) {
  RkArgs x;
  x.I(1, 0);
  x.F(2, 1.0f);
  x.F(4, s.b), x.F(5, s.h), x.F(6, s.topB), x.F(7, s.topT), x.F(8, s.botB), x.F(9, s.botT);
  x.F(10, a), x.F(11, a), x.F(12, fck), x.F(13, fyk), x.F(14, M);
  x.F(15, 1.0f), x.F(16, DiliangAlphaCc(p)), x.F(17, 0.85f);
  void* q[30];
  // Parameter 28 takes null while 29 needs a slot, so the loop runs to the end and 28 is cleared
  // afterwards.
  for (int i = 1; i <= 29; ++i) q[i] = x.P(i);
  q[28] = nullptr;
  ec2_beam_moment(q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14], q[15], q[16],
                  q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27], q[28], q[29]);
  return {x.Out(26), x.Out(22), x.Out(24), x.Out(25), x.Out(21), x.Out(23), x.Out(18)};
}

// Writes one bending case into the face's fields.
void RecordBending(CDiliangSect& s, bool top, const BendOut& o, double asRaised, double rho, double M, int comb) {
  // Merges a case the way CDiliang::DesignBending does: the largest area and ratio are kept apart
  // from the governing case that BendingGoverns picks. Compression steel goes to the opposite
  // face's field, m_fAsBtmComp for the top.
  float& asMax = top ? s.m_fAsTop : s.m_fAsBtm;
  float& auxMin = top ? s.m_fTopMin : s.m_fBtmMin;
  float& rsMax = top ? s.m_fRsTop : s.m_fRsBtm;
  float& gov = top ? s.m_fAsTopGov : s.m_fAsBtmGov;
  float& comp = top ? s.m_fAsBtmComp : s.m_fAsTopComp;
  float& rsGov = top ? s.m_fRsTopMin : s.m_fRsBtmMin;
  int& combGov = top ? s.m_nCombTop : s.m_nCombBtm;
  float& mGov = top ? s.m_fMTop : s.m_fMBtm;
  asMax = std::max(asMax, static_cast<float>(asRaised));
  auxMin = std::min(auxMin, o.aux);
  rsMax = std::max(rsMax, static_cast<float>(rho));
  if (BendingGoverns(gov, mGov, o.gov, M)) {
    gov = o.gov;
    comp = o.comp;
    rsGov = o.rhoGov;
    combGov = comb;
    mGov = static_cast<float>(M);
  }
}

// Flange cantilevers, both editions: per side (C1 and L1, then C2 and L2) and section, the root
// moment of the edge-pressure envelope with the dead factor of its combination; `design` turns it
// into the design moment, the library's 1 m strip design and the governing area and ratio.
struct FlangeBend {
  // A case after the edition's own rules: M includes its factor or lower bound, and gov and rhoGov
  // may differ from the library's values in o.
  double M = 0;
  BendOut o;
  double gov = 0, rhoGov = 0;
};
template <class Design>
void DesignFlanges(const CBaseModel& model, const CArray<int, int>& basic, CDiliang& beam, const Design& design,
                   double codeRatio = 0.0) {
  const CDiliangDef& def = beam.GetDef(model);
  // Leaves the reset values standing when no flange overhangs the web or there is no combination.
  if (def.m_nB + 0.001 > def.m_nBf || def.m_nHf1 < 1 || basic.GetSize() == 0) return;
  double L[2];
  beam.FlangeLengths(model, L[0], L[1]);
  const double rhoMin = CalParaOf(model).MINGJ[kMk];
  double P1[9], P2[9];
  int C[2][9];
  beam.GetMaxEdgeP1WithComb(model, P1, C[0], basic.GetData(), static_cast<int>(basic.GetSize()));
  beam.GetMaxEdgeP2WithComb(model, P2, C[1], basic.GetData(), static_cast<int>(basic.GetSize()));
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 9; ++i) {
      CDiliangSect& s = *beam.m_pSect[i];
      const int c = C[side][i];
      const double f = c >= 0 ? model.m_aLoadComb.GetAt(c)->GetDeadFactor() : 0.0;
      // Side 0 takes the P1 edge with L1 and side 1 the P2 edge with L2; the weight relief uses
      // the dead factor of the combination behind that edge pressure.
      const FlangeBend b =
          design(beam.CalcuFlangeMoment(model, P1[i], P2[i], def.m_nBf * 0.001, L[side], side == 0, f));
      s.m_fFlg1 = std::max(s.m_fFlg1, b.o.as);
      s.m_fFlg3 = std::min(s.m_fFlg3, b.o.aux);
      s.m_fFlg2 = std::max(s.m_fFlg2, b.o.rho);
      if (BendingGoverns(s.m_fFlg4, s.m_fFlg6, b.gov, b.M)) {
        s.m_fFlg4 = static_cast<float>(b.gov);
        s.m_fFlg5 = static_cast<float>(b.rhoGov);
        s.m_nCombFlg = c;
        s.m_fFlg6 = static_cast<float>(b.M);
      }
      if (rhoMin > 1e-6) {
        s.m_fFlg2 = static_cast<float>(rhoMin);
        s.m_fFlg1 = static_cast<float>(def.m_nHf1 * rhoMin * 1000.0);
      }
      // Overrides the area and ratio set above, so it has to come last, once m_fFlg4 includes the
      // present case. A depth of 500 mm with ratios 0.0015 and 0.0018 gives 900 mm²; with 1100 mm²
      // governing, 1100 is stored and the ratio becomes 0.0022.
      if (codeRatio > 0.0) {
        // The clause minimum on Ag with the user's ratio a floor above it, never below the steel designed.
        const double least = def.m_nHf1 * std::max(rhoMin, codeRatio) * 1000.0;
        s.m_fFlg1 = static_cast<float>(std::max({least, b.gov, double(s.m_fFlg4)}));
        s.m_fFlg2 = static_cast<float>(s.m_fFlg1 / (def.m_nHf1 * 1000.0));
      }
    }
}

// The 1 m strip of a flange cantilever at its root.
Section FlangeStrip(const CDiliangDef& def) {
  Section sec;
  sec.b = 1000.0f;
  sec.h = static_cast<float>(def.m_nHf1);
  return sec;
}

}  // namespace

// A flange counts when it is wider than the web by at least 0.001 mm; otherwise the section stays
// a plain rectangle. Its tapered depth enters as a mean: 400 and 200 mm give 300.
DiliangBendSection DiliangWebSection(const CDiliangDef& def) {
  DiliangBendSection s;
  s.b = static_cast<float>(def.m_nB);
  s.h = static_cast<float>(def.m_nH);
  if (def.m_nB + 0.001 <= def.m_nBf) {
    const float t = (def.m_nHf1 + def.m_nHf2) * 0.5f;
    if ((def.m_nFlags & 1u) != 0) s.topB = static_cast<float>(def.m_nBf), s.topT = t;
    else s.botB = static_cast<float>(def.m_nBf), s.botT = t;
  }
  return s;
}

// The factor 1000 is the strip width in mm and 0.001 turns N into kN: d = 400 and fc = 30 give 51
// × 5.477, about 279 kN/m.
double FlangeShearResistance_ACI(double d, double fc) { return d * 1000.0 * 0.1275 * std::sqrt(fc) * 0.001; }

// d must be positive, as the size factor divides by it. For d = 450, fck = 30 and a ratio of
// 0.002, k is 1.667; the steel term gives 0.363 and the floor 0.412 N/mm², so the floor governs
// with about 186 kN/m.
double FlangeShearResistance_EC2(double d, double rhoL, double fck) {
  const double k = std::min(1.0 + std::sqrt(200.0 / d), 2.0);
  // EN 1992-1-1 6.2.2 (6.2.a, 6.2.b) with CRd,c = 0.18 / 1.5 and vmin = 0.035 k^1.5 fck^0.5.
  const double v = std::max(0.12 * k * std::cbrt(100.0 * rhoL * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
  return v * d * 1000.0 * 0.001;
}

// ---- ACI 318M-14 ----

static void DesignBendingAci(const CBaseModel& model, const CArray<int, int>& basic, CDiliang& beam, bool top) {
  const CCalPara& p = CalParaOf(model);
  const CDiliangDef& def = beam.GetDef(model);
  // A flange on the tension side adds no strength, and in a member continuous on its soil the minimum of
  // ACI 318M-14 9.6.1.2 takes the web's bw (the wider bw of 9.6.1.3 is for statically determinate ones).
  Section sec = DiliangWebSection(def);
  // A negative moment puts the top in tension and a positive one the bottom, so this removes the
  // flange on the face being designed; one on the compression side stays.
  if (top) sec.topB = sec.topT = 0.0f;
  else sec.botB = sec.botT = 0.0f;
  const float a = static_cast<float>(p.nBHC[kMk] + 10), fc = static_cast<float>(p.ConcreteStrength(kMk));
  const float fy = Fyk(p, p.nSteelLevel[kMk], false);
  const double rhoMin = p.MINGJ[kMk];
  if (basic.GetSize() == 0) return;
  double env[9];
  int comb[9];
  if (top) beam.GetMinMWithComb(model, env, comb, basic.GetData(), static_cast<int>(basic.GetSize()));
  else beam.GetMaxMWithComb(model, env, comb, basic.GetData(), static_cast<int>(basic.GetSize()));
  for (int i = 0; i < 9; ++i) {
    // Where the envelope has no moment for this face, a tiny one of the right sign goes in, so the
    // section is still handled as a case of this face.
    const double M = top ? std::min(env[i], -1e-6) : std::max(env[i], 1e-6);
    const BendOut o = AciBending(sec, a, fc, fy, static_cast<float>(M));
    const double rho = std::max<double>(o.rho, rhoMin);
    const double d = o.d > 0.0f ? o.d : def.m_nH - a;
    // Unlike in the GB design the reference area is b × d: with 500 × 740 mm and a ratio of 0.002
    // a case without steel gets 740 mm².
    RecordBending(*beam.m_pSect[i], top, o, MinRatioArea(o.as, o.rho, rho, def.m_nB * d), rho, M, comb[i]);
  }
}

void CDiliang::DesignTopBending_ACI(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBendingAci(model, combs.BasicCombs, *this, true);
}
void CDiliang::DesignBottomBending_ACI(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBendingAci(model, combs.BasicCombs, *this, false);
}

// Takes one envelope over the basic combinations and one library call per section. The case
// nearest the limit and the stirrup case are recorded apart; m_fExt3 to m_fExt5 are not written
// here.
void CDiliang::DesignShear_ACI(const CBaseModel& model, const CCombKindLists& combs) {
  const CCalPara& p = CalParaOf(model);
  const CDiliangDef& def = GetDef(model);
  const CArray<int, int>& basic = combs.BasicCombs;
  if (basic.GetSize() == 0) return;
  const float a = static_cast<float>(p.nBHC[kMk] + 10), fc = static_cast<float>(p.ConcreteStrength(kMk));
  const float fy = Fyk(p, p.nSteelLevel[kMk], false), fyt = Fyk(p, p.nGJLevel[kMk], false);
  const double h0 = def.m_nH - a;
  for (CDiliangSect* s : m_pSect) s->m_nCombV = s->m_nExt2 = basic[0];
  double V[9], T[9];
  int comb[9];
  GetMaxVWithComb(model, V, T, comb, basic.GetData(), static_cast<int>(basic.GetSize()));
  for (int i = 0; i < 9; ++i) {
    CDiliangSect& s = *m_pSect[i];
    RkArgs x;
    x.I(1, 0);
    x.I(2, 1);
    x.F(4, static_cast<float>(def.m_nB)), x.F(5, static_cast<float>(def.m_nH)), x.F(6, a), x.F(7, s.m_fSs);
    x.F(8, fc), x.F(9, fyt), x.F(10, fy), x.F(11, static_cast<float>(V[i])), x.F(12, static_cast<float>(T[i]));
    // The seismic flag follows the combination that governs at this section, so it can change
    // along the beam; without a combination it is 0.
    x.I(14, comb[i] >= 0 ? IsLoadedSeismicComb(model, combs, comb[i]) : 0);
    x.F(17, static_cast<float>(GetDesignLength(model)));
    void* q[31];
    for (int k = 1; k <= 30; ++k) q[k] = x.P(k);
    q[29] = q[30] = nullptr;
    ACI14_shear_torsion(q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14], q[15],
                        q[16], q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27], q[28], q[29],
                        q[30]);
    const float stress = x.Out(26), limit = x.Out(27);
    // The higher utilisation wins; at equal utilisation a stress not above the stored one does.
    // After a reset m_fShear3 is 0, so the first comparison is against 0.
    const double q1 = limit != 0.0f ? stress / limit : 0.0, q0 = s.m_fVmax != 0.0f ? s.m_fShear3 / s.m_fVmax : 0.0;
    if (q1 > q0 || (std::fabs(q1 - q0) < 1e-10 && s.m_fShear3 > stress - 1e-10)) {
      // An answer of -1 from the library becomes 99999 in m_fV, another answer 0.
      s.m_fV = x.Out(28) == -1.0f ? 99999.0f : 0.0f;
      s.m_fShear3 = stress;
      s.m_nExt1 = comb[i];
      s.m_fExt2 = static_cast<float>(limit * def.m_nB * h0 * 0.001);
      s.m_fExt1 = static_cast<float>(V[i]);
    }
    auto record = [&]() {
      s.m_nCombV = comb[i];
      s.m_mapVal1[4] = static_cast<float>(V[i]);
      s.m_mapVal1[5] = static_cast<float>(T[i]);
      s.m_fVmax = limit;
    };
    float unused = 0.0f;
    if (x.Out(22) > s.m_fAsv1) {
      s.m_fAsv1 = x.Out(22);
      // Slot 22 writes the record only while key 4 is missing, but a larger slot 18 overwrites it,
      // so the stored forces follow slot 18 wherever it asks for steel.
      if (!s.m_mapVal1.Lookup(4, unused)) record();
    }
    if (x.Out(18) > s.m_fAsv2) {
      s.m_fAsv2 = x.Out(18);
      record();
    }
  }
}

void CDiliang::DesignFlangeBending_ACI(const CBaseModel& model, const CCombKindLists& combs) {
  const CCalPara& p = CalParaOf(model);
  const Section sec = FlangeStrip(GetDef(model));
  const float a = static_cast<float>(p.nBHC[kMk] + 10), fc = static_cast<float>(p.ConcreteStrength(kMk));
  const float fy = Fyk(p, p.nSteelLevel[kMk], false);
  DesignFlanges(model, combs.BasicCombs, *this, [&](double root) {
    FlangeBend b;
    // CalcuFlangeMoment returns 0 where the weight outweighs the pressure; the lower bound keeps
    // the moment positive for the library.
    b.M = std::max(root, 1e-6);
    b.o = AciBending(sec, a, fc, fy, static_cast<float>(b.M));
    b.gov = b.o.gov;
    b.rhoGov = b.o.rhoGov;
    return b;
  }, SlabMinRatio_ACI318(fy));  // ACI 318M-14 13.3.2.1 → 7.6.1.1: a one-way shallow-foundation cantilever
}
// Checks the flange at d from the web face instead of at the root. Lengths are in m and depths in
// mm, which is why d is converted while a and ds stay in mm.
void CDiliang::CheckFlangeShear_ACI(const CBaseModel& model, const CCombKindLists& combs) {
  const CCalPara& p = CalParaOf(model);
  const CDiliangDef& def = GetDef(model);
  const CArray<int, int>& basic = combs.BasicCombs;
  if (def.m_nB + 0.001 > def.m_nBf || def.m_nHf1 < 1 || basic.GetSize() == 0) return;
  const double a = p.nBHC[kMk] + 10.0, d = (def.m_nHf1 - a) * 0.001, fc = p.ConcreteStrength(kMk);
  double L[2];
  FlangeLengths(model, L[0], L[1]);
  double x[2], ds[2], phiVc[2];
  for (int k = 0; k < 2; ++k) {
    // Distance from the flange edge to the check section. It is 0 when the cantilever is no longer
    // than d, which leaves no shear and a ratio of 50.
    x[k] = std::max(L[k] - d, 0.0);
    // A side without cantilever has no shear section.
    ds[k] = L[k] > 0.0 ? (def.m_nHf1 - def.m_nHf2) / (L[k] * 1000.0) * (x[k] * 1000.0) + def.m_nHf2 - a : 0.0;
    phiVc[k] = FlangeShearResistance_ACI(ds[k], fc);
  }
  double P1[9], P2[9];
  int C[2][9];
  GetMaxEdgeP1WithComb(model, P1, C[0], basic.GetData(), static_cast<int>(basic.GetSize()));
  GetMaxEdgeP2WithComb(model, P2, C[1], basic.GetData(), static_cast<int>(basic.GetSize()));
  for (int side = 0; side < 2; ++side) {
    if (L[side] <= 0.0) continue;
    for (int i = 0; i < 9; ++i) {
      CDiliangSect& s = *m_pSect[i];
      const int c = C[side][i];
      const double f = c >= 0 ? model.m_aLoadComb.GetAt(c)->GetDeadFactor() : 0.0;
      // Passing x instead of the full length limits the load to the part outside the check
      // section.
      double V = CalcuFlangeShear(model, P1[i], P2[i], def.m_nBf * 0.001, x[side], side == 0, f);
      if (side == 1) V *= p.Safety;
      float r = V > 0.0 ? static_cast<float>(phiVc[side] / V) : 50.0f;
      if (r >= 50.0f) r = 50.0f;
      // The small margin lets a later case take over at an equal ratio, the cap of 50 included, so
      // a combination is stored even where no shear is left.
      if (r < s.m_fFlg7 + 1e-6f) {
        s.m_fFlg7 = r;
        s.m_fFlg8 = static_cast<float>(V);
        s.m_nFlg2 = c;
        s.m_fFlg9 = static_cast<float>(ds[side]);
      }
    }
  }
}

// ---- Eurocode 2 ----

static void DesignBendingEc2(const CBaseModel& model, const CArray<int, int>& basic, CDiliang& beam, bool top) {
  // Keeps the flange on either face, unlike the ACI design, and records the library's area and
  // ratio as they come.
  const CCalPara& p = CalParaOf(model);
  const CDiliangDef& def = beam.GetDef(model);
  const Section sec = DiliangWebSection(def);
  const float a = static_cast<float>(p.nBHC[kMk] + 10), fck = static_cast<float>(p.ConcreteStrength(kMk));
  const float fyk = Fyk(p, p.nSteelLevel[kMk], false);
  if (basic.GetSize() == 0) return;
  double env[9];
  int comb[9];
  if (top) beam.GetMinMWithComb(model, env, comb, basic.GetData(), static_cast<int>(basic.GetSize()));
  else beam.GetMaxMWithComb(model, env, comb, basic.GetData(), static_cast<int>(basic.GetSize()));
  for (int i = 0; i < 9; ++i) {
    double M = env[i] * p.Safety;
    // The factor is applied first, so the clamp acts on the design moment; top cases stay negative
    // to mark their face.
    M = top ? std::min(M, -1e-6) : std::max(M, 0.0);
    const BendOut o = Ec2Bending(p, sec, a, fck, fyk, static_cast<float>(M));
    RecordBending(*beam.m_pSect[i], top, o, o.as, o.rho, M, comb[i]);
  }
}

void CDiliang::DesignTopBending_EC2(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBendingEc2(model, combs.BasicCombs, *this, true);
}
void CDiliang::DesignBottomBending_EC2(const CBaseModel& model, const CCombKindLists& combs) {
  DesignBendingEc2(model, combs.BasicCombs, *this, false);
}

// Runs the non-seismic and then the seismic list, the second competing with what the first has
// stored. The records are those of CDiliang::DesignShear, but the limit is derived from the
// utilisation that ec2_shear_torsion returns.
void CDiliang::DesignShear_EC2(const CBaseModel& model, const CCombKindLists& combs) {
  const CCalPara& p = CalParaOf(model);
  const CDiliangDef& def = GetDef(model);
  const float a = static_cast<float>(p.nBHC[kMk] + 10), fck = static_cast<float>(p.ConcreteStrength(kMk));
  const float fyk = Fyk(p, p.nSteelLevel[kMk], false), fyw = Fyk(p, p.nGJLevel[kMk], true);
  const double h0 = def.m_nH - a, bh0 = def.m_nB * h0;
  const CCombKindLists& k = combs;
  if (k.BasicNonSeismicCombs.GetSize() > 0)
    for (CDiliangSect* s : m_pSect) s->m_nCombV = s->m_nExt2 = k.BasicNonSeismicCombs[0];
  const CArray<int, int>* lists[2] = {&k.BasicNonSeismicCombs, &k.BasicSeismicCombs};
  for (int kind = 0; kind < 2; ++kind) {
    const CArray<int, int>& list = *lists[kind];
    if (list.GetSize() == 0) continue;
    double V[9], T[9];
    int comb[9];
    GetMaxVWithComb(model, V, T, comb, list.GetData(), static_cast<int>(list.GetSize()));
    for (int i = 0; i < 9; ++i) {
      CDiliangSect& s = *m_pSect[i];
      const double v = V[i] * p.Safety, t = T[i] * p.Safety;
      RkArgs x;
      x.I(1, 0);
      x.F(2, 1.0f);
      x.F(4, static_cast<float>(def.m_nB)), x.F(5, static_cast<float>(def.m_nH)), x.F(6, a), x.F(7, s.m_fSs);
      x.F(8, fck), x.F(9, fyw), x.F(10, fyk), x.F(11, static_cast<float>(v)), x.F(12, static_cast<float>(t));
      x.F(15, 45.0f), x.F(16, 1.0f), x.F(18, DiliangAlphaCc(p)), x.F(19, 0.85f);
      x.I(20, kind);
      void* q[33];
      for (int n = 1; n <= 32; ++n) q[n] = x.P(n);
      q[31] = nullptr;
      ec2_shear_torsion(q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], q[10], q[11], q[12], q[13], q[14], q[15],
                        q[16], q[17], q[18], q[19], q[20], q[21], q[22], q[23], q[24], q[25], q[26], q[27], q[28], q[29],
                        q[30], q[31], q[32]);
      // u is the utilisation from the library, while stress is the plain shear stress without
      // torsion: 300 kN on 500 × 600 mm is 1 N/mm².
      const double u = x.Out(29), stress = bh0 > 0.0 ? v * 1000.0 / bh0 : 0.0;
      const double q0 = s.m_fVmax != 0.0f ? s.m_fShear3 / s.m_fVmax : 0.0;
      if (u > q0 || (std::fabs(u - q0) < 1e-10 && s.m_fShear3 > stress - 1e-10)) {
        // m_fV is set above the limit and otherwise left as it was, so an exceedance found in the
        // first list survives the second.
        if (u > 1.0) s.m_fV = 99999.0f;
        s.m_fShear3 = static_cast<float>(stress);
        s.m_nExt1 = comb[i];
        // The resistance follows from the utilisation: 300 kN at 0.6 means 500 kN. With u = 0 the
        // stored value is 0.
        s.m_fExt2 = static_cast<float>(u > 0.0 ? v / u : 0.0);
        s.m_fExt1 = static_cast<float>(v);
      }
      auto record = [&](double vmax) {
        s.m_nCombV = comb[i];
        s.m_mapVal1[4] = static_cast<float>(v);
        s.m_mapVal1[5] = static_cast<float>(t);
        // Dividing the stress by this limit gives u back: 1.2 N/mm² at a utilisation of 0.6 stores
        // 2.0.
        s.m_fVmax = static_cast<float>(vmax);
        s.m_fShearMin = 1.0f;
        s.m_fShear1 = 1.0f;
      };
      // Both records bound the utilisation by 1e-4 (no steel needed gives u = 0).
      const double vmax = stress / std::max(u, 1e-4);
      float unused = 0.0f;
      if (x.Out(25) > s.m_fAsv1) {
        s.m_fAsv1 = x.Out(25);
        // Same precedence as in the ACI design: slot 25 fills an empty record, a larger slot 21
        // replaces it.
        if (!s.m_mapVal1.Lookup(4, unused)) record(vmax);
      }
      if (x.Out(21) > s.m_fAsv2) {
        s.m_fAsv2 = x.Out(21);
        record(vmax);
      }
      auto torsion = [&]() {
        s.m_nExt2 = comb[i];
        s.m_mapVal2[5] = static_cast<float>(t);
        s.m_mapVal2[4] = static_cast<float>(v);
      };
      // The torsion record follows the same rule with slots 26 and 23; slot 22 is kept from the
      // case with the largest slot 23.
      if (x.Out(26) > s.m_fExt3) {
        s.m_fExt3 = x.Out(26);
        if (!s.m_mapVal2.Lookup(5, unused)) torsion();
      }
      if (x.Out(23) > s.m_fExt4) {
        s.m_fExt4 = x.Out(23);
        s.m_fExt5 = x.Out(22);
        torsion();
      }
    }
  }
}

// Passes no code ratio to DesignFlanges, so the last minimum step there is skipped and a project
// minimum, if set, decides m_fFlg1 and m_fFlg2.
void CDiliang::DesignFlangeBending_EC2(const CBaseModel& model, const CCombKindLists& combs) {
  const CCalPara& p = CalParaOf(model);
  const CDiliangDef& def = GetDef(model);
  const Section sec = FlangeStrip(def);
  const float a = static_cast<float>(p.nBHC[kMk] + 10), fck = static_cast<float>(p.ConcreteStrength(kMk));
  const float fyk = Fyk(p, p.nSteelLevel[kMk], false);
  DesignFlanges(model, combs.BasicCombs, *this, [&](double root) {
    FlangeBend b;
    b.M = root * p.Safety;
    b.o = Ec2Bending(p, sec, a, fck, fyk, static_cast<float>(b.M));
    // Lever-arm design at 0.9 d with the design strength fyd = fyk / γs (γs = 1.15).
    const double asf = FlangeBendingArea_GB(b.M, fyk / 1.15, b.o.d);
    // The governing area is the smaller of the lever-arm area and the library's: 700 against 850
    // mm² stores 700. The ratio takes its own minimum separately.
    b.gov = std::min<double>(asf, b.o.gov);
    b.rhoGov = std::min<double>(b.o.rhoGov, asf / (def.m_nHf1 * 1000.0));
    return b;
  });
}
// Uses the same check position as the ACI version, but keeps d in mm until x is formed. One steel
// ratio, read once, serves both sides and the nine sections.
void CDiliang::CheckFlangeShear_EC2(const CBaseModel& model, const CCombKindLists& combs) {
  const CCalPara& p = CalParaOf(model);
  const CDiliangDef& def = GetDef(model);
  const CArray<int, int>& basic = combs.BasicCombs;
  if (def.m_nB + 0.001 > def.m_nBf || def.m_nHf1 < 1 || basic.GetSize() == 0) return;
  // EN 1992-1-1 6.2.2: the outstand is checked at d of its root from the web face, with the effective
  // depth of the (tapered) flange at that section.
  const double a = p.nBHC[kMk] + 10.0, d = def.m_nHf1 - a;
  const double rhoL = GetMaxFlangeRatio();
  double L[2];
  FlangeLengths(model, L[0], L[1]);
  double P1[9], P2[9];
  int C[2][9];
  GetMaxEdgeP1WithComb(model, P1, C[0], basic.GetData(), static_cast<int>(basic.GetSize()));
  GetMaxEdgeP2WithComb(model, P2, C[1], basic.GetData(), static_cast<int>(basic.GetSize()));
  for (int side = 0; side < 2; ++side) {
    if (L[side] <= 0.0) continue;
    const double x = std::max(L[side] - d * 0.001, 0.0);
    // Effective depth at x on the linear taper: 600 and 400 mm, L = 1.0, x = 0.45 and a = 50 give
    // 90 + 350 = 440 mm. The resistance formula divides by it, hence the test for a positive depth
    // that follows.
    const double ds = (def.m_nHf1 - def.m_nHf2) * x / L[side] + def.m_nHf2 - a;
    const double vrd = ds > 0.0 ? FlangeShearResistance_EC2(ds, rhoL, p.ConcreteStrength(kMk)) : 0.0;
    for (int i = 0; i < 9; ++i) {
      CDiliangSect& s = *m_pSect[i];
      // A dead factor of 0 skips the weight relief, so the full pressure outside the check section
      // counts as shear.
      const double V = CalcuFlangeShear(model, P1[i], P2[i], def.m_nBf * 0.001, x, side == 0, 0.0);
      float r = V > 0.0 ? static_cast<float>(vrd / V) : 50.0f;
      if (r >= 50.0f) r = 50.0f;
      // Equal ratios keep the case stored first, and a side without shear, at the cap of 50,
      // changes nothing.
      if (r < s.m_fFlg7) {
        s.m_fFlg7 = r;
        s.m_fFlg8 = static_cast<float>(V);
        s.m_nFlg2 = C[side][i];
        s.m_fFlg9 = static_cast<float>(ds);
      }
    }
  }
}
