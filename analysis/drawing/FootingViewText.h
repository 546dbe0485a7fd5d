#pragma once
// Text helpers of the isolated-footing views on the result drawing.
#include <cstdint>

#include "classlib/CString.h"
#include "geometry/gePoint2d.h"
#include "graphics/huxColor.h"

class CZiziRedave;

namespace footview {

/// Value kinds of the drawer's decimal settings and rounding increments.
enum ValueKind { kAreaValue = 0, kStirrupValue = 1, kRatioValue = 2, kOtherValue = 3 };

/// Reading direction of an angle: the same or the opposite direction in (−π/2, π/2].
double ReadingAngle(double a);
/// The value with the decimals of its kind, after the kind's rounding increment when increment is set.
CString FormatValue(const CZiziRedave& d, int kind, double value, bool increment = true);
/// One-line text in the standard style; the entity id, 0 when it could not be added.
std::uint64_t AddFootText(const CZiziRedave& d, const CString& text, const gePoint2d& p, int align, double height,
                          double angle, const huxColor* color = nullptr);
/// Multi-line text ("\\P" breaks) in the standard style, width factor 0.7.
void AddFootMText(const CZiziRedave& d, const CString& text, const gePoint2d& p, int align, double height,
                  double angle, const huxColor* color = nullptr);
/// Soil-cover pressure "%.1f" at the member's point (alignment 49, 0.7 text sizes high) with the extended
/// data "qz_SoilG" (member number, owner tag such as "qz_Duji") once the text is added.
void AddSoilCoverText(const CZiziRedave& d, double pressure, const gePoint2d& p, double angle, int member,
                      const wchar_t* ownerTag);
/// "计算结果1" or, when fail, "不符合要求的计算结果" becomes the current layer.
void UseValueLayer(const CZiziRedave& d, bool fail);

}  // namespace footview
