// Section design routines of the member-design library, bound by name from the shared library as the
// plug-ins bind them, with every argument passed by position.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

void* Library() {
  static void* lib = ::dlopen(RKC_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  return lib;
}

// One call: up to 52 four-byte slots; the last two arguments are null except for the EC2 tension routine,
// whose 25 arguments are all values.
class Call {
 public:
  Call(const char* name, int count)
      : m_name(name), m_count(count), m_values(std::string(name) == "ec2_beam_tension_moment" ? count : count - 2) {
    m_slots.fill(0);
  }

  Call& F(int pos, float v) {
    std::memcpy(&m_slots[pos - 1], &v, 4);
    m_inputs.insert(pos);
    return *this;
  }
  Call& I(int pos, std::int32_t v) {
    std::memcpy(&m_slots[pos - 1], &v, 4);
    m_inputs.insert(pos);
    return *this;
  }
  float Out(int pos) const {
    float v;
    std::memcpy(&v, &m_slots[pos - 1], 4);
    return v;
  }
  void Prefill(const std::vector<int>& outs, float v) {
    for (int p : outs) std::memcpy(&m_slots[p - 1], &v, 4);
  }
  const std::set<int>& Inputs() const { return m_inputs; }
  int Count() const { return m_count; }
  int Values() const { return m_values; }
  const char* Name() const { return m_name; }

  void Run() {
    void* fn = ::dlsym(Library(), m_name);
    ASSERT_NE(fn, nullptr) << m_name;
    std::array<void*, 52> args{};
    for (int i = 0; i < m_values; ++i) args[i] = &m_slots[i];
    switch (m_count) {
      case 25: Invoke(fn, args.data(), std::make_index_sequence<25>()); break;
      case 28: Invoke(fn, args.data(), std::make_index_sequence<28>()); break;
      case 29: Invoke(fn, args.data(), std::make_index_sequence<29>()); break;
      case 30: Invoke(fn, args.data(), std::make_index_sequence<30>()); break;
      case 32: Invoke(fn, args.data(), std::make_index_sequence<32>()); break;
      case 44: Invoke(fn, args.data(), std::make_index_sequence<44>()); break;
      case 51: Invoke(fn, args.data(), std::make_index_sequence<51>()); break;
      case 52: Invoke(fn, args.data(), std::make_index_sequence<52>()); break;
      default: FAIL() << "no call with " << m_count << " arguments";
    }
  }

 private:
  template <std::size_t... I>
  static void Invoke(void* fn, void** a, std::index_sequence<I...>) {
    using Fn = void (*)(decltype((void)I, static_cast<void*>(nullptr))...);
    reinterpret_cast<Fn>(fn)(a[I]...);
  }

  const char* m_name;
  int m_count;
  int m_values;
  std::array<std::uint32_t, 52> m_slots;
  std::set<int> m_inputs;
};

// Output positions of each routine.
const std::vector<int> kBendingOuts = {32, 39, 40, 41, 42, 43, 45, 46, 47, 49};
const std::vector<int> kTensionOuts = {25, 32, 33, 34, 35, 36, 38, 39, 40, 42};
const std::vector<int> kShearOuts = {30, 33, 36, 38, 39, 40, 41, 42, 47, 49};
const std::vector<int> kAciMomentOuts = {17, 20, 21, 22, 23, 24, 25};
const std::vector<int> kAciShearOuts = {18, 19, 20, 22, 23, 26, 27, 28};
const std::vector<int> kEc2MomentOuts = {18, 21, 22, 23, 24, 25, 26};
const std::vector<int> kEc2TensionOuts = {18, 19, 20, 21, 22, 23, 25};
const std::vector<int> kEc2ShearOuts = {21, 22, 23, 25, 26, 29};
const std::vector<int> kPunchOuts = {15, 16, 17, 18, 19, 20, 21, 22, 23};

const std::vector<int>& OutsOf(const std::string& name) {
  if (name == "beam_bending") return kBendingOuts;
  if (name == "beam_bending_tension") return kTensionOuts;
  if (name == "gj_shear_torsion") return kShearOuts;
  if (name == "ACI14_beam_moment") return kAciMomentOuts;
  if (name == "ACI14_shear_torsion") return kAciShearOuts;
  if (name == "ec2_beam_moment") return kEc2MomentOuts;
  if (name == "ec2_beam_tension_moment") return kEc2TensionOuts;
  if (name == "ec2_shear_torsion") return kEc2ShearOuts;
  return kPunchOuts;
}

// Every slot that is neither an input nor an output still holds the 0 it was given.
void ExpectUntouched(const Call& c, const std::string& name) {
  const auto& outs = OutsOf(name);
  for (int p = 1; p <= c.Values(); ++p) {
    if (c.Inputs().count(p) || std::find(outs.begin(), outs.end(), p) != outs.end()) continue;
    EXPECT_EQ(c.Out(p), 0.0f) << name << " wrote position " << p;
  }
}

// GB 50010-2010 section: C30 (fc 14.3, ft 1.43), HRB400 (fy = fy' = 360), non-seismic beam.
Call GbBeam(float b, float h, float a, float l0, float m) {
  Call c("beam_bending", 51);
  c.F(1, b).F(2, h).F(7, a).F(8, a).F(9, l0).F(10, 30).F(11, 360).F(12, 360);
  c.I(21, 5).I(22, 0).I(23, 0).I(24, 1).F(25, m).I(29, 1);
  return c;
}

Call GbShear(float b, float h, float a, float v, float fyv, float s) {
  Call c("gj_shear_torsion", 52);
  c.I(1, 1).F(3, b).F(4, h).F(9, a).F(10, 1.0f).F(11, 6000).F(12, 30).F(13, fyv).F(14, 360).F(15, s);
  c.I(16, 5).I(17, 0).F(19, 45.0f).F(20, v).I(28, 1);
  return c;
}

Call Ec2Beam(float b, float h, float a, float m) {
  Call c("ec2_beam_moment", 29);
  c.I(1, 0).F(2, 1.0f).F(4, b).F(5, h).F(10, a).F(11, a).F(12, 30).F(13, 500).F(14, m).F(15, 1.0f);
  c.F(16, 0.85f).F(17, 0.85f);
  return c;
}

Call Ec2Shear(float v) {
  Call c("ec2_shear_torsion", 32);
  c.F(2, 1.0f).F(4, 300).F(5, 500).F(6, 50).F(7, 100).F(8, 30).F(9, 500).F(10, 500).F(11, v);
  c.F(15, 45.0f).F(16, 1.0f).F(18, 0.85f).F(19, 0.85f).I(20, 0);
  return c;
}

Call AciBeam(float m) {
  Call c("ACI14_beam_moment", 28);
  c.I(1, 0).I(2, 1).F(5, 300).F(6, 500).F(11, 60).F(12, 60).F(13, 28).F(14, 420).F(15, m);
  return c;
}

Call AciShear(float v, float nu) {
  Call c("ACI14_shear_torsion", 30);
  c.I(1, 0).I(2, 1).F(4, 300).F(5, 500).F(6, 60).F(7, 100).F(8, 28).F(9, 420).F(10, 420).F(11, v).F(13, nu);
  c.I(14, 0).F(17, 6000);
  return c;
}

Call GbTension(float m, float n) {
  Call c("beam_bending_tension", 44);
  c.F(1, 300).F(2, 500).F(3, 40).F(4, 40).F(5, 6000).F(6, 30).F(7, 360).F(8, 360);
  c.I(16, 5).I(17, 0).I(18, 1).F(19, m).F(20, n).I(23, 1);
  return c;
}

Call Punching(float fl) {
  Call c("column_cut_plate", 25);
  c.I(1, 1).F(2, 500).F(3, 500).F(4, 3600).F(5, 1600).F(6, 450).F(7, 50).F(8, 100).I(9, 0).I(10, 5);
  c.F(11, fl).F(12, 30).F(13, 270).I(14, 2);
  return c;
}

struct Expect {
  int pos;
  double value;
  bool area;  // areas ±1 mm², other values 0.5 %
};

struct HandCase {
  const char* what;
  Call call;
  std::vector<Expect> expect;
};

}  // namespace

TEST(MemberDesign, RoutinesAreExportedUndecorated) {
  ASSERT_NE(Library(), nullptr) << ::dlerror();
  for (const char* name : {"beam_bending", "beam_bending_tension", "gj_shear_torsion", "ACI14_beam_moment",
                           "ACI14_shear_torsion", "ec2_beam_moment", "ec2_beam_tension_moment",
                           "ec2_shear_torsion", "column_cut_plate"}) {
    EXPECT_NE(::dlsym(Library(), name), nullptr) << name;
  }
}

// Hand calculations. Stirrup results are areas within one spacing s: Asv = (Asv/s)·s.
TEST(MemberDesign, HandCases) {
  std::vector<HandCase> cases = {
      // GB 50010-2010 6.2.10, b 250, h0 = 500 − 40 = 460, α1 fc b h0² = 14.3·250·460² = 756.5e6 N·mm.
      // M 150: αs = 0.1983, ξ = 1 − √(1 − 2αs) = 0.2232 ≤ ξb; As = 14.3·250·0.2232·460/360 = 1019.6.
      {"GB rectangle M 150", GbBeam(250, 500, 40, 6000, 150), {{39, 1019.6, true}, {40, 1019.6, true},
                                                                {45, 1019.6, true}, {32, 460, false}}},
      // M 0: 8.5.1 ρmin = max(0.2 %, 45·1.43/360 % = 0.179 %) = 0.2 %; 0.002·250·500 = 250.
      {"GB rectangle M 0", GbBeam(250, 500, 40, 6000, 0), {{45, 250, true}, {47, 0.002, false},
                                                            {39, 0, true}, {40, 0, true}}},
      // M 330: ξb = 0.8/(1 + 360/(2e5·0.0033)) = 0.5176, αs,max = ξb(1 − ξb/2) = 0.3837,
      // Mu1 = 0.3837·756.5e6 = 290.2e6; A's = (330 − 290.2)e6/(360·(460 − 40)) = 263.1;
      // As = (14.3·250·0.5176·460 + 360·263.1)/360 = 2627.5.
      {"GB rectangle M 330", GbBeam(250, 500, 40, 6000, 330), {{41, 263.1, true}, {39, 2627.5, true},
                                                                {45, 2627.5, true}}},
      // 6.2.11 T section, b'f 600, h'f 100: flange capacity 14.3·600·100·(460 − 50) = 351.8e6 N·mm.
      // M 300 < 351.8: rectangle 600 wide, αs = 300e6/(14.3·600·460²) = 0.1652, ξ = 0.1818,
      // As = 14.3·600·0.1818·460/360 = 1992.7.
      {"GB T section M 300", GbBeam(250, 500, 40, 6000, 300).F(3, 600).F(4, 100), {{40, 1992.7, true}}},
      // M 420 > 351.8: overhang 14.3·350·100 = 500.5e3 N carries 205.2e6 N·mm; web αs = 214.8e6/756.5e6 =
      // 0.2839, ξ = 0.3427; As = (14.3·250·0.3427·460 + 500.5e3)/360 = 2955.5.
      {"GB T section M 420", GbBeam(250, 500, 40, 6000, 420).F(3, 600).F(4, 100), {{40, 2955.5, true}}},
      // Slab strip 1000 × 300, a 50, h0 250: αs = 100e6/(14.3·1000·250²) = 0.1119, ξ = 0.1190,
      // As = 14.3·1000·0.1190·250/360 = 1181.4.
      {"GB slab M 100", GbBeam(1000, 300, 50, 3000, 100).I(23, 4), {{40, 1181.4, true}, {45, 1181.4, true}}},
      // Slab minimum, 8.5.1 for 400 MPa bars: max(0.15 %, 45 ft/fy = 0.1788 %)·1000·300 = 536.3.
      {"GB slab M 0", GbBeam(1000, 300, 50, 3000, 0).I(23, 4), {{45, 536.3, true}}},
      // Appendix G, 400 × 1000, h0 950, l0/h = 3: αd = 0.92; 14.3·400·x(950 − x/2) = 1200e6/0.92 gives
      // x = 281.8 ≥ 0.2 h0; z = 0.92·(950 − 140.9) = 744.4; As = 1200e6/(360·744.4) = 4478.
      {"GB deep member M 1200", GbBeam(400, 1000, 50, 3000, 1200).I(26, 1), {{40, 4478.2, true},
                                                                              {45, 4478.2, true}}},
      // 6.3.4: Asv/s = (V − 0.7 ft b h0)/(fyv h0) = (200e3 − 0.7·1.43·250·460)/(360·460) = 0.5126;
      // within s = 100: 51.26. 6.3.1: 0.25·14.3 = 3.575 N/mm², Vmax = 3.575·250·460/1000 = 411.1 kN.
      {"GB shear V 200", GbShear(250, 500, 40, 200, 360, 100), {{39, 51.26, false}, {36, 3.575, false},
                                                                 {30, 1.0, false}, {33, 0, true}}},
      // 6.2.23, 300 × 500, a = a' = 40, e0 = 20e6/400e3 = 50 ≤ h/2 − a = 210: e' = 50 + 250 − 40 = 260,
      // e = 250 − 40 − 50 = 160; As = 400e3·260/(360·420) = 687.8, A's = 400e3·160/(360·420) = 423.3.
      {"GB tension N 400 M 20", GbTension(20, 400), {{32, 687.8, true}, {38, 687.8, true},
                                                       {35, 423.3, true}, {25, 460, false}}},
      // 6.5.3, inner column 500 × 500, h0 400, um = 4·(500 + 400) = 3600, η = min(1.0, 0.5 + 40·400/14400) = 1;
      // Asvu = (2000e3 − 0.5·1.43·3600·400)/(0.8·270) = 4492.6.
      {"GB punching Fl 2000", Punching(2000), {{16, 4492.6, true}, {19, 1.0, false}, {20, 400, false}}},
      // EN 1992-1-1, fcd = 0.85·30/1.5 = 17, d 450: K = 200e6/(300·450²·17) = 0.1937; λx/d = 1 − √(1 − 2K) =
      // 0.2173; As = 17·300·0.2173·450/(500/1.15) = 1146.8.
      {"EC2 M 200", Ec2Beam(300, 500, 50, 200), {{24, 1146.8, true}, {26, 1146.8, true}, {18, 450, false}}},
      // 5.5(4), δ = 1: xu ≤ (1 − 0.44)/1.25 d = 201.6, block 0.8·201.6 = 161.3: C = 17·300·161.3 = 822.5 kN,
      // Mc = 822.5e3·(450 − 80.6) = 303.8e6; ε's = 0.0035·(201.6 − 50)/201.6 = 0.00263 > fyd/Es so fyd;
      // A's = (450 − 303.8)e6/(434.8·400) = 840.6; As = 822.5e3/434.8 + 840.6 = 2732.4.
      {"EC2 M 450 doubly reinforced", Ec2Beam(300, 500, 50, 450), {{24, 2732.4, true}, {25, 840.6, true}}},
      // 9.2.1.1: fctm = 0.3·30^(2/3) = 2.896, 0.26·2.896/500 = 0.001506 ≥ 0.0013; ·300·450 = 203.3.
      {"EC2 M 0", Ec2Beam(300, 500, 50, 0), {{26, 203.3, true}, {22, 0.001506, false}}},
      // 6.2.3, θ 45°, z = 0.9·450 = 405: Asw/s = 250e3/(405·434.8) = 1.420, within s = 100: 142.0;
      // VRd,max = 300·405·0.528·17/2 = 545.3 kN (ν1 = 0.6(1 − 30/250) = 0.528): V/VRd,max = 0.4585.
      {"EC2 shear V 250", Ec2Shear(250), {{25, 141.97, false}, {29, 250 / 545.29, false}}},
      // ACI 318M-14, d 440: Rn = 200e6/(0.9·300·440²) = 3.826, ρ = 0.85·28/420·(1 − √(1 − 2Rn/23.8)) =
      // 0.009991, As = 1318.8; a = 1318.8·420/(0.85·28·300) = 77.6, c = a/0.85 = 91.3, c/d = 0.207,
      // εt = 0.0115 ≥ 0.005 so φ = 0.9.
      {"ACI Mu 200", AciBeam(200), {{23, 1318.8, true}, {25, 1318.8, true}, {17, 440, false}, {22, 0.9, false}}},
      // Mu 450: c limited to 0.375 d = 165 (εt = 0.005), a = 140.25, C = 0.85·28·300·140.25 = 1001.4 kN,
      // Mc = 1001.4e3·(440 − 70.1) = 370.4e6; f's = 2e5·0.003·(165 − 60)/165 = 381.8, net of 0.85 fc' 358.0;
      // A's = (450/0.9 − 370.4)e6/(358.0·380) = 952.7; As = (1001.4e3 + 952.7·358.0)/420 = 3196.4.
      {"ACI Mu 450 doubly reinforced", AciBeam(450), {{23, 3196.4, true}, {24, 952.7, true}, {22, 0.9, false}}},
      // 9.6.1.2: max(0.25·√28, 1.4)/420·300·440 = 440.
      {"ACI Mu 0", AciBeam(0), {{25, 440, true}, {21, 440.0 / (300 * 440), false}}},
      // 22.5: Vc = 0.17·√28·300·440 = 118.7 kN; Av/s = (250/0.75 − 118.7)e3/(420·440) = 1.161; s = 100.
      {"ACI shear Vu 250", AciShear(250, 0), {{22, 116.12, false}}},
      // 22.5.7.1: Nu = −200 kN, Vc = 118.74·(1 − 200e3/(3.5·150e3)) = 73.5 kN;
      // Av/s = (333.3 − 73.5)e3/(420·440) = 1.406.
      {"ACI shear Vu 250 Nu -200", AciShear(250, -200), {{22, 140.60, false}}},
      // GB 50010-2010 6.3.1 over the limit: 450e3/(250·460) = 3.91 > 3.575 N/mm².
      {"GB shear over the limit", GbShear(250, 500, 40, 450, 360, 100), {{33, 99999, false}, {49, 3.913, false}}},
      // 6.4.8, V 100, T 20, b 250, h 500, a 40: Wt = 250²(3·500 − 250)/6 = 13.02e6; βt = 1.5/(1 + 0.5·V Wt/(T b h0))
      // = 1.17 → 1.0; Asv/s = (100e3 − 0.5·115.1e3)/(360·460) = 0.2563; core 170 × 420, Acor = 71400, ucor 1180;
      // Ast1/s = (20e6 − 0.35·1.43·13.02e6)/(1.2·√1.2·360·71400) = 0.3990; Astl = 1.2·0.3990·1180 = 565.0;
      // 9.2.10: 0.28·1.43/360·250·100 = 27.8; 9.2.5: 0.6·√(20e6/(100e3·250))·1.43/360·250·500 = 266.5;
      // 6.4.1: 100e3/115e3 + 20e6/(0.8·13.02e6) = 2.790 N/mm².
      {"GB shear and torsion", GbShear(250, 500, 40, 100, 360, 100).F(22, 20),
       {{39, 25.63, false}, {40, 39.90, false}, {42, 565.0, true}, {38, 27.81, false}, {41, 266.5, true},
        {47, 0.5, false}, {49, 2.790, false}}},
      // G.0.4, deep beam 400 × 1000, h0 950, l0/h = 3, λ 0.5: Vc = 1.75/1.5·1.43·400·950 = 634.0 kN;
      // equal Asv/s = Ash/s: (1500 − 634.0)e3/(360·950·(3 + 1)/6) = 3.798, s = 100; G.0.3: (10 + 3)/60·14.3.
      {"GB deep beam shear", GbShear(400, 1000, 50, 1500, 360, 100).F(10, 1000.5f).F(11, 3000),
       {{39, 379.84, false}, {36, 3.0983, false}, {38, 60, false}}},
      // 6.2.23, N 100, M 100: e0 = 1000 > 210, Ne = 100e3·(1000 − 250 + 40) = 79e6 N·mm; αs = 79e6/(14.3·300·460²)
      // = 0.0870, ξ = 0.0912; As = 14.3·300·0.0912·460/360 + 100e3/360 = 499.9 + 277.8 = 777.6.
      {"GB tension N 100 M 100", GbTension(100, 100), {{32, 777.6, true}}},
      // 11.9.4 with γRE 0.85: Fl 2000 → 1700 kN; 6.5.3: (1700e3 − 1029.6e3)/216 = 3103.7;
      // 11.9.4: (1700e3 − 0.3·1.43·3600·400)/216 = 5010.4; limit 1.2·1.43·3600·400/0.85 = 2907.1 kN.
      {"GB punching seismic", Punching(2000).I(9, 1),
       {{16, 3103.7, true}, {17, 5010.4, true}, {15, 2907.1, false}, {21, 0, false}}},
      // 6.5.3-1: 2600 kN > 1.2·1.43·3600·400 = 2471 kN.
      {"GB punching over the limit", Punching(2600), {{21, 99999, false}}},
      // EN 1992-1-1 6.3, V 100, T 20, b 300, h 500, a 50: tef = max(A/u = 93.75, 2a = 100), Ak = 200·400,
      // uk = 1200; TRd,c = 0.7·2.896/1.5·2·80000·100 = 21.6 kN·m, VRd,c = 0.4125·300·450 = 55.7 kN, interaction
      // > 1 so designed: Asw/s = 100e3/(405·434.8) = 0.5679; Ast/s = 20e6/(2·80000·434.8) = 0.2875;
      // ΣAsl = 20e6·1200/(2·80000·434.8) = 345.0; TRd,max = 2·0.528·17·80000·100·0.5 = 71.8 kN·m;
      // 100/545.3 + 20/71.8 = 0.4619; 9.2.2: 0.08·√30/500·300·100 = 26.3.
      {"EC2 shear and torsion", Ec2Shear(100).F(12, 20),
       {{25, 56.79, false}, {22, 28.75, false}, {26, 345.0, true}, {29, 0.4619, false}, {21, 26.29, false}}},
      // ACI 22.7, Vu 150, Tu 20, b 300, h 500, a 60: φTth = 0.75·0.083·√28·150000²/1600 = 4.63 kN·m < 20;
      // x1 = 180, y1 = 380, Aoh = 68400, ph = 1120, Ao = 58140: At/s = 20e6/(0.75·2·58140·420) = 0.5460;
      // Al = 0.5460·1120 = 611.6; Al,min = 0.42·√28·150000/420 − 611.6 = 182.2; Av/s = (200 − 118.7)e3/(420·440)
      // = 0.4397; stress √(1.136² + (20e6·1120/(1.7·68400²))²) = 3.037 ≤ 0.75(0.8996 + 0.66√28) = 3.294.
      {"ACI shear and torsion", AciShear(150, 0).F(12, 20),
       {{19, 54.60, false}, {23, 611.6, true}, {20, 182.2, true}, {22, 43.97, false}, {26, 3.037, false},
        {27, 3.294, false}, {28, 0, false}}},
      // Tu 30: torsion stress 4.22, combined 4.37 > 3.294.
      {"ACI torsion over the limit", AciShear(150, 0).F(12, 30), {{28, -1, false}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.call.Run();
    for (const Expect& e : c.expect) {
      if (e.area) {
        EXPECT_NEAR(c.call.Out(e.pos), e.value, 1.0) << "position " << e.pos;
      } else {
        EXPECT_NEAR(c.call.Out(e.pos), e.value, std::fabs(e.value) * 0.005 + 1e-6) << "position " << e.pos;
      }
    }
  }
}

// Signed moments: on a rectangle with a = a' the hogging design equals the sagging one, and the calculated
// area grows with the moment.
TEST(MemberDesign, BendingIsSymmetricAndMonotonic) {
  struct Form {
    Call (*make)(float m);
    int area;
  };
  const Form forms[] = {
      {[](float m) { return GbBeam(250, 500, 40, 6000, m); }, 40},
      {[](float m) { return Ec2Beam(300, 500, 50, m); }, 24},
      {[](float m) { return AciBeam(m); }, 23},
  };
  for (const Form& f : forms) {
    double last = -1;
    for (float m = 20; m <= 400; m += 20) {
      Call pos = f.make(m), neg = f.make(-m);
      pos.Run();
      neg.Run();
      SCOPED_TRACE(std::string(pos.Name()) + " M " + std::to_string(m));
      EXPECT_NEAR(neg.Out(f.area), pos.Out(f.area), 1e-3);
      EXPECT_GT(pos.Out(f.area), last);
      last = pos.Out(f.area);
    }
  }
}

// GB 50010-2010 11.1.6: a seismic combination designs γRE·M = 0.75 M; civil defence raises the minimum ratio
// to 0.25 % for C30 (GB 50038-2005 Table 4.11.7).
TEST(MemberDesign, SeismicAndCivilDefenceKinds) {
  Call seismic = GbBeam(250, 500, 40, 6000, 200).I(22, 1);
  Call plain = GbBeam(250, 500, 40, 6000, 150);
  seismic.Run();
  plain.Run();
  EXPECT_NEAR(seismic.Out(40), plain.Out(40), 1e-2);
  Call civil = GbBeam(250, 500, 40, 6000, 0).I(22, 2);
  civil.Run();
  EXPECT_NEAR(civil.Out(45), 0.0025 * 250 * 500, 1e-2);
  // Shear: Vmax = 0.20 βc fc b h0 / 0.85 for a seismic beam with l0/h > 2.5 (11.3.3).
  Call v = GbShear(250, 500, 40, 100, 360, 100).I(17, 1);
  v.Run();
  EXPECT_NEAR(v.Out(36), 0.20 * 14.3, 1e-4);
  EXPECT_NEAR(v.Out(30), 0.85, 1e-6);
}

// The call forms of the plug-ins with their values, bound by name: each routine writes nothing outside its
// outputs, and a zero width gives zero areas.
TEST(MemberDesign, CallSitesByPosition) {
  struct Row {
    Call call;
    std::vector<Expect> expect;
    int width;  // position of the section width
  };
  std::vector<Row> rows = {
      {GbBeam(250, 500, 40, 6000, 150), {{40, 1019.6, true}, {45, 1019.6, true}}, 1},
      {GbBeam(250, 500, 40, 6000, 0), {{45, 250, true}}, 1},
      {GbBeam(250, 500, 40, 6000, 330), {{39, 2627.5, true}, {41, 263.1, true}}, 1},
      {GbShear(250, 500, 40, 200, 360, 100), {{39, 51.26, false}}, 3},
      {Ec2Beam(300, 500, 50, 200), {{24, 1146.8, true}, {26, 1146.8, true}}, 4},
      {AciBeam(200), {{23, 1318.8, true}, {25, 1318.8, true}, {17, 440, false}}, 5},
      {GbTension(20, 400), {{32, 687.8, true}}, 1},
      {Ec2Shear(250), {{25, 141.97, false}}, 4},
      {AciShear(250, 0), {{22, 116.12, false}}, 4},
      {Punching(2000), {{16, 4492.6, true}}, 2},
      // Without axial force the tension routine gives the bending area of EC2 M 200.
      {Call("ec2_beam_tension_moment", 25).F(2, 1).F(4, 300).F(5, 500).F(6, 50).F(7, 50).F(8, 30).F(9, 500)
           .F(10, 200).F(11, 1).F(13, 0.85f).F(14, 0.85f),
       {{21, 1146.8, true}, {23, 1146.8, true}}, 4},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.call.Name());
    Call zero = r.call;
    r.call.Run();
    for (const Expect& e : r.expect) {
      const double tol = e.area ? 1.0 : std::fabs(e.value) * 0.005;
      EXPECT_NEAR(r.call.Out(e.pos), e.value, tol) << "position " << e.pos;
    }
    ExpectUntouched(r.call, r.call.Name());

    zero.F(r.width, 0);
    zero.Prefill(OutsOf(zero.Name()), 7.0f);
    zero.Run();
    for (int p : OutsOf(zero.Name())) EXPECT_EQ(zero.Out(p), 0.0f) << "zero width, position " << p;
    ExpectUntouched(zero, zero.Name());
  }
}

// A force that is not a number designs nothing: every output reads 0.
TEST(MemberDesign, NonFiniteForceGivesZeros) {
  const float nan = std::nanf("");
  std::vector<std::pair<Call, int>> calls = {
      {GbBeam(250, 500, 40, 6000, 0), 25}, {GbShear(250, 500, 40, 0, 360, 100), 20},
      {GbTension(0, 0), 20},             {Punching(0), 11},
      {Ec2Beam(300, 500, 50, 0), 14},    {Ec2Shear(0), 11},
      {AciBeam(0), 15},                  {AciShear(0, 0), 11},
  };
  for (auto& [call, force] : calls) {
    SCOPED_TRACE(call.Name());
    call.F(force, nan);
    call.Prefill(OutsOf(call.Name()), 7.0f);
    call.Run();
    for (int p : OutsOf(call.Name())) EXPECT_EQ(call.Out(p), 0.0f) << "position " << p;
  }
}
