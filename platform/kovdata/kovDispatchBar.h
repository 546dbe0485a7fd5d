#pragma once
// Distributed bars given by diameter and spacing, "C12@200".

/// Bars of one diameter at a constant spacing; empty until a text is read.
class kovDispatchBar {
 public:
  kovDispatchBar() = default;

  /// Reads the bar from text + start. Without end the rest of the text must be the bar (spaces
  /// around it allowed); with end, reading stops after the bar and *end points past it. A text
  /// that does not parse leaves the bar empty and returns false.
  bool CreateFromString(const wchar_t* text, int start = 0, const wchar_t** end = nullptr);

  /// Steel area over a width, mm² (width / spacing bars); 0 when empty.
  float Area(int widthMm) const;
  /// Grade 1-5 (A-E), 0 when empty.
  int Grade() const { return m_grade; }
  int Dia() const { return m_dia; }
  /// Spacing, mm.
  double Interval() const { return m_spacing; }
  bool IsEmpty() const { return m_dia == 0; }

  bool operator==(const kovDispatchBar& o) const = default;

 private:
  int m_grade = 0;
  int m_dia = 0;
  int m_spacing = 0;
};
