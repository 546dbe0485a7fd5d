#include "feainput/writers/EngineNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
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

// "%.*f" of v with d decimals, exact, from v's binary value m * 2^e: round(|v| * 10^d) as a 128-bit
// integer, ties to even as printf rounds them. False where the product would not fit (then
// to_chars is asked).
bool FixedByInteger(double v, int d, EngineNumber& n) {
  if (!std::isfinite(v) || d < 0 || d > 22) return false;
  using u128 = unsigned __int128;
  int e = 0;
  const double frac = std::frexp(std::fabs(v), &e);  // |v| = frac * 2^e, frac in [0.5, 1)
  const std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(frac, 53));
  e -= 53;  // |v| = m * 2^e
  u128 pow10 = 1;
  for (int k = 0; k < d; ++k) pow10 *= 10;
  u128 q = 0;
  if (m != 0 && e >= 0) {
    if (e > 10 || d > 19) return false;  // < 2^63 * 10^19 < 2^127
    q = (static_cast<u128>(m) << e) * pow10;
  } else if (m != 0) {
    if (e < -127) return false;
    const u128 p = static_cast<u128>(m) * pow10;  // < 2^53 * 10^22 < 2^127
    const int s = -e;
    q = p >> s;
    const u128 rest = p - (q << s), half = static_cast<u128>(1) << (s - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
  }
  // Digits of q, least significant first: the low 19 and the rest.
  constexpr std::uint64_t kE19 = 10000000000000000000ull;
  char digits[48];
  int count = 0;
  std::uint64_t low = static_cast<std::uint64_t>(q), high = 0;
  if (q > UINT64_MAX) {
    low = static_cast<std::uint64_t>(q % kE19);
    high = static_cast<std::uint64_t>(q / kE19);
  }
  if (high != 0) {
    for (int k = 0; k < 19; ++k, low /= 10) digits[count++] = static_cast<char>('0' + low % 10);
    low = high;
  }
  do {
    digits[count++] = static_cast<char>('0' + low % 10);
    low /= 10;
  } while (low != 0);
  while (count <= d) digits[count++] = '0';  // one digit before the point at least
  char* out = n.text;
  if (std::signbit(v)) *out++ = '-';
  for (int k = count - 1; k >= d; --k) *out++ = digits[k];
  if (d > 0) {
    *out++ = '.';
    for (int k = d - 1; k >= 0; --k) *out++ = digits[k];
  }
  *out = '\0';
  return true;
}

}  // namespace

EngineNumber EngineFixed(double v, int decimals) {
  EngineNumber n;
  int d = decimals;
  if (std::isfinite(v) && v != 0.0) {
    const int lead = static_cast<int>(std::floor(std::log10(std::fabs(v))));  // place of the first digit
    d = std::max(decimals, std::min(30, 14 - lead));
  }
  if (!FixedByInteger(v, d, n)) {
    // to_chars with a precision writes what printf's "%.*f" writes.
    const auto [end, ec] = std::to_chars(n.text, n.text + sizeof n.text - 1, v, std::chars_format::fixed, d);
    if (ec == std::errc())
      *end = '\0';
    else
      std::snprintf(n.text, sizeof n.text, "%.*f", d, v);
  }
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
