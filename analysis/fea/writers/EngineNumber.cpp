#include "fea/writers/EngineNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Drops trailing zeros of the decimals in [dot + 1, end) while more than `keep` decimals remain.
void TrimZeros(char* text, char* end, int keep) {
  char* dot = std::strchr(text, '.');
  if (dot == nullptr || dot > end) return;
  char* last = end;
  while (last - dot - 1 > keep && last[-1] == '0') --last;
  if (last != end) std::memmove(last, end, std::strlen(end) + 1);
}

}  // namespace

EngineNumber EngineFixed(double v, int decimals) {
  EngineNumber n;
  int d = decimals;
  if (std::isfinite(v) && v != 0.0) {
    const int lead = static_cast<int>(std::floor(std::log10(std::fabs(v))));  // place of the first digit
    d = std::max(decimals, std::min(30, 14 - lead));
  }
  // to_chars with a precision writes what printf's "%.*f" writes, several times faster.
  const auto [end, ec] = std::to_chars(n.text, n.text + sizeof n.text - 1, v, std::chars_format::fixed, d);
  if (ec == std::errc())
    *end = '\0';
  else
    std::snprintf(n.text, sizeof n.text, "%.*f", d, v);
  TrimZeros(n.text, n.text + std::strlen(n.text), decimals);
  return n;
}

EngineNumber EngineExp(double v, int decimals) {
  EngineNumber n;
  const auto [end, ec] = std::to_chars(n.text, n.text + sizeof n.text - 1, v, std::chars_format::scientific, 14);
  if (ec == std::errc()) {
    *end = '\0';
    for (char* c = n.text; c != end; ++c)  // as "%.14E": E, INF, NAN
      if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
  } else {
    std::snprintf(n.text, sizeof n.text, "%.14E", v);
  }
  char* e = std::strchr(n.text, 'E');
  if (e != nullptr) TrimZeros(n.text, e, decimals);
  return n;
}
