#pragma once
// Stirrups, "A8@100/200(4)": spacing in the dense zone, then outside it, legs in brackets.

/// Closed stirrups of one diameter; empty until a text is read.
class kovHoopBar {
 public:
  kovHoopBar() = default;

  /// Reads the stirrups from text + start; without "/" both spacings are equal, without
  /// brackets the stirrups have 2 legs. Start and end as for kovDispatchBar; a text that does
  /// not parse leaves the bar empty and returns false.
  bool CreateFromString(const wchar_t* text, int start = 0, const wchar_t** end = nullptr);

  /// Steel area of all legs over a width at the spacing outside the dense zone, mm².
  float Area(int widthMm) const;
  /// The same at the dense spacing; a width of 0 or less gives the area of one stirrup
  /// (legs × bar area), mm².
  float AreaDense(int widthMm) const;
  int Grade() const { return m_grade; }
  int Dia() const { return m_dia; }
  /// Spacing outside the dense zone, mm.
  double Interval() const { return m_spacing; }
  /// Spacing in the dense zone, mm.
  double IntervalDense() const { return m_spacingDense; }
  int Legs() const { return m_legs; }
  bool IsEmpty() const { return m_dia == 0; }

  bool operator==(const kovHoopBar& o) const = default;

 private:
  int m_grade = 0;
  int m_dia = 0;
  int m_spacingDense = 0;
  int m_spacing = 0;
  int m_legs = 0;
};
