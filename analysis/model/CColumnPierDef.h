#pragma once

/// Column-pier definition: a rectangular block under a column, above (upper pier) or below the raft
/// (lower pier with sloping sides). Sizes in mm.
class CColumnPierDef {
 public:
  CColumnPierDef() = default;
  virtual ~CColumnPierDef();
  /// New copy with all six fields; null when the allocation fails.
  virtual CColumnPierDef* clone() const;

  /// Length at the base: x for an upper pier, trunc(2·h / tan h1 + x) for a lower one
  /// (vertical sides when h1 is not within 0° to 90°).
  int GetB() const;
  /// Width at the base: as GetB with y.
  int GetH() const;
  /// Volume, mm³: x·y·h for an upper or vertical-sided pier, else (GetB + x)·(GetH + y)·h / 4.
  double GetVolume() const;

  int m_nID = 0;  ///< "lID", then the index in the model list
  int x = 0;      ///< length along local x (top size of a lower pier)
  int y = 0;      ///< width along local y
  int h = 0;      ///< height
  int h1 = 0;     ///< upper pier: end height, mm; lower pier: slope of the sides, degrees (90 vertical)
  int kind = 0;   ///< 0 upper pier, 1 lower pier

  static constexpr int kUpper = 0;
  static constexpr int kLower = 1;
};
