#pragma once
#include "classlib/CString.h"

/// Where the superstructure data of a project come from (source program code), which items are
/// taken over (bit mask: 1 first-storey structure, 2 load combinations, 4 superstructure
/// stiffness) and the path of the source model file.
class JCData_DataSource {
 public:
  JCData_DataSource();
  JCData_DataSource(const JCData_DataSource& o);
  JCData_DataSource& operator=(const JCData_DataSource& o);
  ~JCData_DataSource();

  unsigned long LoadState() const { return m_dwContenSFW; }
  /// 1 when every bit of items is set.
  int IsItemNeedLoad(unsigned long items) const { return (m_dwContenSFW & items) == items ? 1 : 0; }
  void SetItemNeedLoad(unsigned long items, int on);
  int IsFromThisSoft(int code) const { return m_eSourceSFW == code ? 1 : 0; }
  void SetFromThisSoft(int code) { m_eSourceSFW = code; }
  /// Same code and mask; the path is not compared.
  int IsSame(JCData_DataSource& other) const;
  /// Folder of the stored path (up to its last backslash); empty without a backslash.
  CString GetFilePath() const;
  /// 1 when the load combinations come from the source program (mask bit 2).
  int IsNotLoadCombByJC() const { return (m_dwContenSFW & 2u) ? 1 : 0; }
  /// 1 when the source program (1 or 2) provides plane loads: line loads are then looked up by position.
  int IsHasPMLoad() const { return m_eSourceSFW == 1 || m_eSourceSFW == 2 ? 1 : 0; }

  int m_eSourceSFW = 1;             ///< source program code
  unsigned int m_dwContenSFW = 1;   ///< item mask
  CString m_strFilePath;
};
