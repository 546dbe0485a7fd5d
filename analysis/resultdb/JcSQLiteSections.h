#pragma once
// Governing section values that the moment tables of the design-result database write.
#include "members/dais/CDais.h"

class CDujiLiang;
class CDiliang;
class CDiliangSect;
class CLaliang;

namespace jcdb {

/// A governing value: its combination number, area (mm²) and ratio (fraction, not scaled).
struct Governing {
  int comb = 0;
  double area = -1.0;
  double ratio = -1.0;
};

/// Running largest area over a member's sections. The first section starts the value when its area is
/// above -1 (else -1, combination 0, ratio -1); a later section replaces it only when strictly greater,
/// so ties keep the earlier section. Built from a start value, every section is compared with it.
class GoverningScan {
 public:
  GoverningScan() = default;
  explicit GoverningScan(const Governing& start) : m_value(start), m_started(true) {}
  void Visit(double area, int comb, double ratio);
  const Governing& Value() const { return m_value; }

 private:
  Governing m_value;
  bool m_started = false;
};

/// Beams of a beam-type footing: [beam][0 top, 1 bottom, 2 stirrups]; a missing second beam keeps
/// combination 0, area -1 and ratio -1.
struct FootingBeamMoment {
  Governing beam[2][3];
};
FootingBeamMoment GoverningFootingBeams(const CDujiLiang& beams, double stirrupSpacing);
/// Stirrup spacing of footing beams: the calculation parameter, 200 mm when it is not positive.
double FootingBeamStirrupSpacing();

/// Two-pile cap section: area max(As, ρmin·h·b) and ratio max(As/(b·h), ρmin) in percent (single
/// precision), h the sum of the two height parts.
struct TwoPileArea {
  float area = 0.0f;
  float ratio = 0.0f;
};
TwoPileArea TwoPileSectionArea(const CDaisSect::SecTwoPile& s);
/// Bar layout kind 0-2 of a cap's section set; the section sets hold no layout field, so kind 0.
int CapBarLayoutKind(const CDaisSectBase* s);

/// Required top area of a foundation-beam section: with a top moment above -0.1001 the larger of the
/// additional and required areas, else also the area at the minimum ratio; the bottom likewise with a
/// bottom moment below 0.1001.
double BeamTopArea(const CDiliangSect& s);
double BeamBottomArea(const CDiliangSect& s);

/// Foundation beam over its nine sections.
struct FoundationBeamMoment {
  Governing top, stirrup;
  Governing bottomThirds[3];
  Governing flange{0, 0.0, 0.0};
  Governing group{0, 0.0, 0.0};
  int notes = 0;
};
FoundationBeamMoment GoverningFoundationBeam(const CDiliang& beam);

/// Tie beam over its nine sections.
struct TieBeamMoment {
  Governing top, bottom, stirrup;
};
TieBeamMoment GoverningTieBeam(const CLaliang& beam);

}  // namespace jcdb
