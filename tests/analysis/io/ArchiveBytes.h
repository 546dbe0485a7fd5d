#pragma once
// Hand-built archive bytes: little-endian ints and doubles as the archives store them.
#include <cstdint>
#include <cstring>
#include <string>

struct ArchiveBytes {
  std::string s;
  ArchiveBytes& i32(std::int32_t v) { return raw(&v, 4); }
  ArchiveBytes& u16(std::uint16_t v) { return raw(&v, 2); }
  ArchiveBytes& u8(std::uint8_t v) { return raw(&v, 1); }
  ArchiveBytes& f64(double v) { return raw(&v, 8); }
  ArchiveBytes& f32(float v) { return raw(&v, 4); }
  /// n copies of one double, float or int.
  ArchiveBytes& f64s(int n, double v) {
    for (int i = 0; i < n; ++i) f64(v);
    return *this;
  }
  ArchiveBytes& f32s(int n, float v) {
    for (int i = 0; i < n; ++i) f32(v);
    return *this;
  }
  ArchiveBytes& add(const ArchiveBytes& o) {
    s += o.s;
    return *this;
  }
  /// Wide string of the class library: tag 0xFF 0xFFFE, one-byte length, UTF-16LE units.
  ArchiveBytes& wstr(const std::u16string& text) {
    u8(0xFF).u16(0xFFFE).u8(static_cast<std::uint8_t>(text.size()));
    for (char16_t c : text) u16(static_cast<std::uint16_t>(c));
    return *this;
  }

 private:
  ArchiveBytes& raw(const void* p, std::size_t n) {
    // The tests run on little-endian hosts only, as the archives require.
    s.append(static_cast<const char*>(p), n);
    return *this;
  }
};
