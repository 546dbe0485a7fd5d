/*
 * Looks up design strengths by concrete grade or steel code in two constant tables. Both entry
 * points zero their non-null outputs first, so a null or unknown input leaves zeros behind as the
 * sign of failure. Concrete values are interpolated between neighbouring grades, while a steel
 * code must match a row exactly.
 */
#include "memberdesign/RK_C.h"

namespace {

struct ConcreteRow {
  float grade, fck, ftk, fc, ft, ec;  // ec in ×10⁴ N/mm²
};

// GB 50010-2010 (2015 ed.) Tables 4.1.3, 4.1.4, 4.1.5.
constexpr ConcreteRow kConcrete[] = {
    {15, 10.0f, 1.27f, 7.2f, 0.91f, 2.20f},  {20, 13.4f, 1.54f, 9.6f, 1.10f, 2.55f},
    {25, 16.7f, 1.78f, 11.9f, 1.27f, 2.80f}, {30, 20.1f, 2.01f, 14.3f, 1.43f, 3.00f},
    {35, 23.4f, 2.20f, 16.7f, 1.57f, 3.15f}, {40, 26.8f, 2.39f, 19.1f, 1.71f, 3.25f},
    {45, 29.6f, 2.51f, 21.1f, 1.80f, 3.35f}, {50, 32.4f, 2.64f, 23.1f, 1.89f, 3.45f},
    {55, 35.5f, 2.74f, 25.3f, 1.96f, 3.55f}, {60, 38.5f, 2.85f, 27.5f, 2.04f, 3.60f},
    {65, 41.5f, 2.93f, 29.7f, 2.09f, 3.65f}, {70, 44.5f, 2.99f, 31.8f, 2.14f, 3.70f},
    {75, 47.4f, 3.05f, 33.8f, 2.18f, 3.75f}, {80, 50.2f, 3.11f, 35.9f, 2.22f, 3.80f},
};

// The codes are identifiers in no sorted order, so the lookup scans the rows.
struct SteelRow {
  int code;
  float fy, fyc, es;
};

// Design strengths by library code.
// GB 50010-2010 Table 4.2.3 (fy′ of the 500 grades as in the 2015 edition); HPB235 from GB 50010-2002;
// HTRB600/630: fyk/1.15 rounded down to 5 N/mm²; EN 1992-1-1 3.2.7: fyd = fyk/γs, γs = 1.15;
// ACI 318M-14 20.2.2.4: fy of ASTM A615 Grade 40/60/75 (280, 420, 520 MPa), resistance factors applied
// by the design routines.
constexpr SteelRow kSteel[] = {
    {1, 210, 210, 2.1e5f},   {12, 270, 270, 2.1e5f},       {2, 300, 300, 2.0e5f},       {3, 360, 360, 2.0e5f},
    {13, 435, 435, 2.0e5f},  {4, 360, 360, 2.0e5f},        {14, 520, 520, 2.0e5f},      {15, 545, 545, 2.0e5f},
    {31, 400 / 1.15f, 400 / 1.15f, 2.0e5f}, {32, 500 / 1.15f, 500 / 1.15f, 2.0e5f}, {33, 600 / 1.15f, 600 / 1.15f, 2.0e5f},
    {41, 280, 280, 2.0e5f},  {42, 420, 420, 2.0e5f},       {43, 520, 520, 2.0e5f},
};

}  // namespace

// Outputs come in the order fc, ft, fck, ftk, ec, which is not the column order of the table.
extern "C" void concrete_strength(const float* grade, float* out1, float* out2, float* out3, float* out4,
                                  float* out5) {
  float* outs[] = {out1, out2, out3, out4, out5};
  for (float* o : outs)
    if (o) *o = 0;
  if (!grade) return;
  float g = *grade;
  constexpr int n = sizeof kConcrete / sizeof kConcrete[0];
  // Written as a negated range test so that a NaN grade is refused too.
  if (!(g >= kConcrete[0].grade - 1e-4f && g <= kConcrete[n - 1].grade + 1e-4f)) return;
  // Stops at the last but one row at the latest, so row i + 1 exists. Grade 32 stops at i = 3 (row
  // 30), giving t = 0.4 and fc = 14.3 + 0.4 × 2.4 = 15.26.
  int i = 0;
  while (i + 1 < n - 1 && kConcrete[i + 1].grade < g) ++i;
  const ConcreteRow& a = kConcrete[i];
  const ConcreteRow& b = kConcrete[i + 1];
  float t = (g - a.grade) / (b.grade - a.grade);
  // The range test admits grades 1e-4 beyond the ends; clamping keeps them on the end rows.
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  auto lerp = [t](float u, float v) { return u + t * (v - u); };
  if (out1) *out1 = lerp(a.fc, b.fc);
  if (out2) *out2 = lerp(a.ft, b.ft);
  if (out3) *out3 = lerp(a.fck, b.fck);
  if (out4) *out4 = lerp(a.ftk, b.ftk);
  // Undoes the table's 10⁴ scaling: 3.00 becomes 30000 N/mm².
  if (out5) *out5 = lerp(a.ec, b.ec) * 1e4f;
}

extern "C" void steel_strength(const int* code, float* out1, float* out2, float* out3) {
  if (out1) *out1 = 0;
  if (out2) *out2 = 0;
  if (out3) *out3 = 0;
  if (!code) return;
  for (const SteelRow& r : kSteel) {
    if (r.code == *code) {
      if (out1) *out1 = r.fy;
      if (out2) *out2 = r.fyc;
      if (out3) *out3 = r.es;
      return;
    }
  }
}
