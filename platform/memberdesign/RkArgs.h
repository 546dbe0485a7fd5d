/*
 * Gives routines with long lists of untyped pointer parameters a numbered, null-tolerant way to
 * read and write them. A PARAMS macro declares the parameters and the LIST macro of the same
 * number names them again in the same order, so that they can fill the pointer array an Args
 * object looks at. Reads and writes then go through one bounds-checked lookup, which turns a
 * missing argument into zero on reading and into no action on writing.
 */
#pragma once
// The routines' side of the member-design arguments (the callers' slots: analysis/members/diliang/RkArgs.h).
// Argument access of the member-design routines: every argument is the address of a 4-byte value
// (int32 or float32) or null; outputs are written as float32.

#include <cmath>
#include <cstdint>
#include <initializer_list>

// Parameter pK is position K of Args. A PARAMS and LIST pair must keep the same length and order,
// or positions would shift silently, since every parameter has the same type void*.
#define RKC_PARAMS_25 void* p1, void* p2, void* p3, void* p4, void* p5, void* p6, void* p7, void* p8, void* p9, void* p10, void* p11, void* p12, void* p13, void* p14, void* p15, void* p16, void* p17, void* p18, void* p19, void* p20, void* p21, void* p22, void* p23, void* p24, void* p25
#define RKC_LIST_25 p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25
#define RKC_PARAMS_28 void* p1, void* p2, void* p3, void* p4, void* p5, void* p6, void* p7, void* p8, void* p9, void* p10, void* p11, void* p12, void* p13, void* p14, void* p15, void* p16, void* p17, void* p18, void* p19, void* p20, void* p21, void* p22, void* p23, void* p24, void* p25, void* p26, void* p27, void* p28
#define RKC_LIST_28 p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28
#define RKC_PARAMS_29 void* p1, void* p2, void* p3, void* p4, void* p5, void* p6, void* p7, void* p8, void* p9, void* p10, void* p11, void* p12, void* p13, void* p14, void* p15, void* p16, void* p17, void* p18, void* p19, void* p20, void* p21, void* p22, void* p23, void* p24, void* p25, void* p26, void* p27, void* p28, void* p29
#define RKC_LIST_29 p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29
#define RKC_PARAMS_30 void* p1, void* p2, void* p3, void* p4, void* p5, void* p6, void* p7, void* p8, void* p9, void* p10, void* p11, void* p12, void* p13, void* p14, void* p15, void* p16, void* p17, void* p18, void* p19, void* p20, void* p21, void* p22, void* p23, void* p24, void* p25, void* p26, void* p27, void* p28, void* p29, void* p30
#define RKC_LIST_30 p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30
#define RKC_PARAMS_32 void* p1, void* p2, void* p3, void* p4, void* p5, void* p6, void* p7, void* p8, void* p9, void* p10, void* p11, void* p12, void* p13, void* p14, void* p15, void* p16, void* p17, void* p18, void* p19, void* p20, void* p21, void* p22, void* p23, void* p24, void* p25, void* p26, void* p27, void* p28, void* p29, void* p30, void* p31, void* p32
#define RKC_LIST_32 p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32
#define RKC_PARAMS_44 void* p1, void* p2, void* p3, void* p4, void* p5, void* p6, void* p7, void* p8, void* p9, void* p10, void* p11, void* p12, void* p13, void* p14, void* p15, void* p16, void* p17, void* p18, void* p19, void* p20, void* p21, void* p22, void* p23, void* p24, void* p25, void* p26, void* p27, void* p28, void* p29, void* p30, void* p31, void* p32, void* p33, void* p34, void* p35, void* p36, void* p37, void* p38, void* p39, void* p40, void* p41, void* p42, void* p43, void* p44
#define RKC_LIST_44 p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33, p34, p35, p36, p37, p38, p39, p40, p41, p42, p43, p44
#define RKC_PARAMS_51 void* p1, void* p2, void* p3, void* p4, void* p5, void* p6, void* p7, void* p8, void* p9, void* p10, void* p11, void* p12, void* p13, void* p14, void* p15, void* p16, void* p17, void* p18, void* p19, void* p20, void* p21, void* p22, void* p23, void* p24, void* p25, void* p26, void* p27, void* p28, void* p29, void* p30, void* p31, void* p32, void* p33, void* p34, void* p35, void* p36, void* p37, void* p38, void* p39, void* p40, void* p41, void* p42, void* p43, void* p44, void* p45, void* p46, void* p47, void* p48, void* p49, void* p50, void* p51
#define RKC_LIST_51 p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33, p34, p35, p36, p37, p38, p39, p40, p41, p42, p43, p44, p45, p46, p47, p48, p49, p50, p51
#define RKC_PARAMS_52 void* p1, void* p2, void* p3, void* p4, void* p5, void* p6, void* p7, void* p8, void* p9, void* p10, void* p11, void* p12, void* p13, void* p14, void* p15, void* p16, void* p17, void* p18, void* p19, void* p20, void* p21, void* p22, void* p23, void* p24, void* p25, void* p26, void* p27, void* p28, void* p29, void* p30, void* p31, void* p32, void* p33, void* p34, void* p35, void* p36, void* p37, void* p38, void* p39, void* p40, void* p41, void* p42, void* p43, void* p44, void* p45, void* p46, void* p47, void* p48, void* p49, void* p50, void* p51, void* p52
#define RKC_LIST_52 p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33, p34, p35, p36, p37, p38, p39, p40, p41, p42, p43, p44, p45, p46, p47, p48, p49, p50, p51, p52

namespace rkc {

/// Positional view of one call's arguments (positions counted from 1).
class Args {
 public:
  // Keeps only the pointer to the array, not a copy, so the array must outlive this object. n must
  // not exceed the array's real length, because the bounds check relies on it.
  Args(void* const* p, int n) : m_p(p), m_n(n) {}
  // Reinterprets the four bytes as a float and converts nothing: a slot holding the int32 value 1
  // would read as about 1.4e-45. The caller must know the type of each position. Null reads as 0.
  float F(int pos) const {
    const void* q = At(pos);
    return q ? *static_cast<const float*>(q) : 0.0f;
  }
  // Integer counterpart of F, with the same rule: a slot holding the float 1.0 would read as
  // 1065353216.
  int I(int pos) const {
    const void* q = At(pos);
    return q ? *static_cast<const std::int32_t*>(q) : 0;
  }
  void* Ptr(int pos) const { return At(pos); }
  // Narrows to float and drops the value when the argument is null, so optional outputs need no
  // test by the caller. It is const because it changes the caller's slot, not the view.
  void Set(int pos, double v) const {
    if (void* q = At(pos)) *static_cast<float*>(q) = static_cast<float>(v);
  }
  /// Writes 0 into each listed output slot.
  template <int N>
  void Clear(const int (&pos)[N]) const {
    // N is deduced from a braced list, so Clear({3, 4}) zeroes positions 3 and 4; null slots are
    // skipped by Set.
    for (int p : pos) Set(p, 0.0);
  }

 private:
  // Maps the 1-based position to the array index; position 0, negative positions and those past
  // the count give null instead of reading outside the array.
  void* At(int pos) const { return pos >= 1 && pos <= m_n ? m_p[pos - 1] : nullptr; }
  void* const* m_p;
  int m_n;
};

/// Whether every value is finite (a force or size that is not is no section to design).
inline bool AllFinite(std::initializer_list<double> values) {
  // Stops at the first NaN or infinity; an empty list counts as finite. Float arguments widen to
  // double inside the braces, so no precision is lost.
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace rkc
