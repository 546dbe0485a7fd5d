#pragma once
// Civil-defence grade definition `CRfGradeDef` of raft plates.
#include "classlib/CString.h"
#include "winapi/WinTypes.h"

class CArchive;

/// Civil-defence grade definition of raft plates with the colour they are drawn in.
class CRfGradeDef {
 public:
  CRfGradeDef() = default;
  virtual ~CRfGradeDef();
  /// New copy of all three fields; null when the allocation fails.
  virtual CRfGradeDef* clone() const;
  /// Archive record: number, grade, colour (int32 each).
  virtual void Serialize(CArchive& ar);

  /// Chinese / English name of the grade ("未知" / "Unknown" outside 0 to 7).
  CString GetRfGradeName() const;
  CString GetRfGradeNameEN() const;

  int m_nID = -1;                ///< key in the model's civil-defence table
  int m_nGrade = 0;              ///< 0 none, 1 to 7 as the name table
  COLORREF m_nColor = 0xC800C8;  ///< 0x00BBGGRR
};

/// Short code of a civil-defence grade ("NRF" for 0 and unknown grades).
CString GetRfGradeShortName(int grade);
/// Default colour of a civil-defence grade (0x00BBGGRR); grey 150, 150, 150 outside grades 0 to 7.
COLORREF RfGradeDefaultColor(int grade);
