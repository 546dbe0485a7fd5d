#pragma once
// The callers' side of the member-design arguments (the routines' side: platform/memberdesign/RkArgs.h).
#include <cstdint>
#include <cstring>

/// Arguments of a member-design routine: 4-byte slots by 1-based position.
class RkArgs {
 public:
  void F(int pos, float v) { std::memcpy(&m_slot[pos], &v, 4); }
  void I(int pos, int v) { std::memcpy(&m_slot[pos], &v, 4); }
  float Out(int pos) const {
    float v;
    std::memcpy(&v, &m_slot[pos], 4);
    return v;
  }
  void* P(int pos) { return &m_slot[pos]; }

 private:
  std::uint32_t m_slot[64] = {};
};
