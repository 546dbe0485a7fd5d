#pragma once
// Rectangular stress-block design of a rectangular or flanged section, shared by the three codes.
// Units: mm, N, N·mm, N/mm².

namespace rkc {

/// Modulus of reinforcing steel, N/mm².
inline constexpr double kEs = 200000.0;

/// Section and stress block: web b, compression flange bf × hf (counted when bf > b), effective depth h0,
/// uniform block stress f over the block depth x.
struct BlockSection {
  double b = 0, bf = 0, hf = 0, h0 = 0, f = 0;

  double FlangeWidth() const { return bf > b && hf > 0 ? bf - b : 0.0; }
  /// Concrete compression force of a block of depth x.
  double Force(double x) const;
  /// Moment of that force about the tension steel.
  double Moment(double x) const;
  /// Block depth carrying M without compression steel; a value above h0 when the section cannot.
  double DepthFor(double m) const;
};

struct FlexureResult {
  double x = 0;    // block depth
  double as = 0;   // tension steel
  double asc = 0;  // compression steel
};

/// Tension and compression steel for M (N·mm ≥ 0): the block alone while x ≤ xLim, else the block at xLim
/// plus compression steel at a' working at fsc (net of any displaced concrete); tension steel at fy.
FlexureResult DesignFlexure(const BlockSection& s, double m, double xLim, double fy, double ac, double fsc);

}  // namespace rkc
