#pragma once
// Reinforcement section record of a pile cap: governing steel areas and ratios and eight tables of
// per-section values (bending sections, two-pile caps and six further tables).
#include <vector>

#include "classlib/CString.h"
#include "model/JCObject.h"

class CArchive;

/// One 4-byte value of a section table: a 32-bit integer or a 32-bit float by its column.
union DaisSectValue {
  int i;
  float f;
};

/// Records of one table, each of a fixed number of values.
struct DaisSectTable {
  int nCount = 0;
  std::vector<DaisSectValue> aValue;  ///< nCount × values per record
};

/// Pile-cap section record; areas mm², ratios plain fractions, angles radians.
class JCDaisSect : public JCObject {
 public:
  /// Table positions in m_Table.
  enum { kBend, kTwoPile, kTable3, kTable4, kTable5, kTable6, kTable7, kTable8, kTableCount };
  /// Values per record of each table (a two-pile record holds r[0] … r[16]).
  static constexpr int kRecordSize[kTableCount] = {8, 17, 11, 9, 8, 8, 8, 7};
  /// Archive versions from this one on carry r[16] of a two-pile record.
  static constexpr int kVersionVmax = 20150829;

  JCDaisSect() = default;
  /// Copies the owning model, the twelve header values and every table.
  JCDaisSect(const JCDaisSect&) = default;
  JCDaisSect& operator=(const JCDaisSect&) = default;
  ~JCDaisSect() override;
  void* clone() const override;

  /// Stores or loads the record of an archive of the given version; a negative count raises the
  /// archive exception.
  void Serialize(CArchive& ar, int version);
  /// Values 1 and 2, the steel areas and ratios and the tables cleared; values 3 and 4 kept.
  void Initialize();

  float GetAsx() const { return m_fAsx; }
  float GetAsy() const { return m_fAsy; }
  float GetRsx() const { return m_fRsx; }
  float GetRsy() const { return m_fRsy; }
  float GetAsx_top() const { return m_fAsx_top; }
  float GetAsy_top() const { return m_fAsy_top; }
  float GetRsx_top() const { return m_fRsx_top; }
  float GetRsy_top() const { return m_fRsy_top; }

  /// Governing bending section of the bottom (top) bars in x or y: the largest |cos| (|sin|) of its
  /// angle times its demand, a later one winning within 1e-6; -1 when none.
  int GetWorstSecMx() const { return WorstSection(0, 0); }
  int GetWorstSecMy() const { return WorstSection(1, 0); }
  int GetWorstSecMx_top() const { return WorstSection(0, 1); }
  int GetWorstSecMy_top() const { return WorstSection(1, 1); }

  /// Governing values of a two-pile cap over its records; -1 without records. The web-bar values
  /// weigh the minimum ratios with the stirrup spacing "m_nFBeamSteelSpace" of the owning model's
  /// calculation parameters (the parameters' default without an owning model).
  float GetAs_TwoPile() const;
  float GetRs_TwoPile() const;
  float GetAsv_TwoPile() const;
  float GetAsh_TwoPile() const;
  float GetRsv_TwoPile() const;
  float GetRsh_TwoPile() const;
  /// 1 when some two-pile record has V (r[6]) above Vmax (r[16]).
  int GetVBigThanVmax_TwoPile() const;
  /// 1 for one bending section; with two, by their types (0, 2 → 0; 3 → 1; 4, 5 → 2; others pass on).
  int GetSteelBarDirection() const;

  static CString GetSecMType(int type);
  static CString GetSecQType(int type);
  /// "Z-%d" for a column id 0 … 9999, "W-%d" for a wall id 10000 … 19998, "ZH-%d" (id − 19999) else.
  static CString GetSecN_MemberID(int id);

  /// Value `column` of record `record` of a table.
  DaisSectValue& At(int table, int record, int column) {
    return m_Table[table].aValue[record * kRecordSize[table] + column];
  }
  const DaisSectValue& At(int table, int record, int column) const {
    return m_Table[table].aValue[record * kRecordSize[table] + column];
  }
  /// Appends a zeroed record to a table; its position.
  int AddRecord(int table);

  float m_fValue[4] = {0, 0, 0, 0};  ///< archived only
  float m_fAsx = 0.0f, m_fAsy = 0.0f;
  float m_fRsx = 0.0f, m_fRsy = 0.0f;
  float m_fAsx_top = 0.0f, m_fAsy_top = 0.0f;
  float m_fRsx_top = 0.0f, m_fRsy_top = 0.0f;
  DaisSectTable m_Table[kTableCount];
  /// "bb_x", "bb_y" of the drawing model (bar-band widths of the styles 5 and 6, mm); not archived.
  float m_fBbx = 0.0f, m_fBby = 0.0f;

 private:
  int WorstSection(int y, int face) const;
  float BeamSteelSpace() const;
  template <class Fn>
  float TwoPileMax(Fn value) const;
};
