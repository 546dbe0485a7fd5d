#pragma once
// Member-design library: material strengths (section design routines are added separately).

extern "C" {

/// Concrete strengths of a strength class (30 for C30): out1 fc, out2 ft (design, N/mm²),
/// out3 fck, out4 ftk (characteristic, N/mm²), out5 Ec (N/mm²). GB 50010-2010 Tables 4.1.3-4.1.5,
/// linear between classes. A class outside C15…C80 gives zeros.
void concrete_strength(const float* grade, float* out1, float* out2, float* out3, float* out4, float* out5);

/// Rebar strengths of a library grade code: out1 design tensile fy, out2 design compressive fy',
/// out3 Es (all N/mm²). Unknown codes give zeros.
void steel_strength(const int* code, float* out1, float* out2, float* out3);

}
