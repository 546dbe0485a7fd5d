#pragma once
// Design files "dsnjcd.data" made by hand: little-endian int32 records.
#include <cstdint>
#include <string>
#include <vector>

struct DsnCase {
  int kind, caseId, code, xfc;
  std::string name;  // GBK bytes
};

inline void PutInt(std::string& s, std::int32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

/// Marker 0, version, and for versions above 20131018 the count and the records (names above 20131211).
inline std::string DsnBytes(int version, const std::vector<DsnCase>& cases) {
  std::string s;
  PutInt(s, 0);
  PutInt(s, version);
  if (version <= 20131018) return s;
  PutInt(s, static_cast<std::int32_t>(cases.size()));
  for (const DsnCase& c : cases) {
    PutInt(s, c.kind);
    PutInt(s, c.caseId);
    PutInt(s, c.code);
    PutInt(s, c.xfc);
    if (version > 20131211) {
      PutInt(s, static_cast<std::int32_t>(c.name.size()));
      s += c.name;
    }
  }
  return s;
}

/// Dead, live, wind X, earthquake X and crane 1 with superstructure ids 11-15.
inline std::vector<DsnCase> FiveCases() {
  return {{1, 11, 100, 0, "D"}, {2, 12, 101, 0, "L"}, {3, 13, 41, 0, "W"}, {4, 14, 1, 0, "E"}, {2, 15, 131, 0, "C"}};
}
