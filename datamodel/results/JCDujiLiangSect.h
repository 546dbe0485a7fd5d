#pragma once
// Reinforcement section of one section of a footing beam.
#include "model/JCObject.h"

class CArchive;

/// 25 values of 32 bits (items 7, 15 and 24 integers); areas mm².
class JCDujiLiangSect : public JCObject {
 public:
  static constexpr int kItems = 25;

  JCDujiLiangSect() { Initialize(); }
  /// The owning model and the 25 values.
  JCDujiLiangSect(const JCDujiLiangSect& o) = default;
  JCDujiLiangSect& operator=(const JCDujiLiangSect& o) = default;
  ~JCDujiLiangSect() override;

  /// Every value to its default: 1 for items 2, 10 and 17, 9999 for item 21, −1 for the integers.
  void Initialize();
  /// The 25 items in order, 4 bytes each.
  void Serialize(CArchive& ar);

  /// max(item 1, item 4, item 13).
  float GetAsu() const;
  /// max(item 9, item 12, item 5).
  float GetAsd() const;
  /// max(item 3, item 6, item 13 / item 1 × item 3); the scaled one left out when item 1 is 0.
  float GetRsu() const;
  /// max(item 11, item 14, item 5 / item 9 × item 11); the scaled one left out when item 9 is 0.
  float GetRsd() const;
  float GetAsv() const;
  /// GetAsv over the foundation-beam stirrup spacing of the calculation parameters.
  float GetRsv() const;
  float GetExcV() const { return F(19); }

  /// Item n (1-25) as a float; items 7, 15 and 24 as integers.
  float F(int n) const { return m_f[n - 1]; }
  void SetF(int n, float v) { m_f[n - 1] = v; }
  int I(int n) const { return m_n[n - 1]; }
  void SetI(int n, int v) { m_n[n - 1] = v; }

 private:
  static bool IsIntItem(int n) { return n == 7 || n == 15 || n == 24; }
  float m_f[kItems] = {};
  int m_n[kItems] = {};
};
