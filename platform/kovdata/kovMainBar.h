#pragma once
// Longitudinal bars counted in groups, "4C25" or "2C25+2C22".
#include <vector>

/// Groups of bars, each a count of one grade and diameter; empty until a text is read.
class kovMainBar {
 public:
  struct Group {
    int count = 0;
    int grade = 0;  ///< 1-5 (A-E)
    int dia = 0;
    bool operator==(const Group&) const = default;
  };

  kovMainBar() = default;

  /// Reads the groups from text + start, joined by "+"; start and end as for kovDispatchBar.
  /// A text that does not parse leaves the bar empty and returns false.
  bool CreateFromString(const wchar_t* text, int start = 0, const wchar_t** end = nullptr);

  /// Steel area of all groups, mm²; a count of bars has no width, so the width is not used.
  float Area(int widthMm = 0) const;
  /// Smallest diameter of the groups, 0 when empty.
  int DiaMin() const;
  /// Number of bars of all groups.
  int Count() const;
  bool IsEmpty() const { return m_groups.empty(); }
  const std::vector<Group>& Groups() const { return m_groups; }

  bool operator==(const kovMainBar& o) const = default;

 private:
  std::vector<Group> m_groups;
};
