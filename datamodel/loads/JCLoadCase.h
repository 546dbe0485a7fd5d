#pragma once
#include "classlib/CString.h"
#include "model/JCObject.h"

class zorDAODatabase;

/// Load case of the superstructure: its case code, kind and id, and the position number (the
/// column of every combination table) given by the load model.
class JCLoadCase : public JCObject {
 public:
  JCLoadCase() = default;
  JCLoadCase(int index, int id, int kind, int caseId, int caseCode, int xfc, CString& name);
  JCLoadCase(const JCLoadCase&) = default;
  JCLoadCase& operator=(const JCLoadCase&) = default;
  ~JCLoadCase() override;

  int GetID() const { return m_nID; }
  int GetIndexPos() const { return m_nID; }
  CString GetLdCaseName_QEL() const { return GetLdCaseName_QEL(m_nLDCaseOld, m_strName); }
  static CString GetLdCaseName_QEL(int caseCode, CString name);
  int IsIgnoredLDCase_QEL() const { return IsIgnoredLDCase_QEL(m_nLDKind, m_nLDCaseOld, m_nXFC); }
  static int IsIgnoredLDCase_QEL(int kind, int caseCode, int xfc);
  int IsXFCLDCase_QEL() const { return IsXFCLDCase_QEL(m_nLDKind, m_nXFC); }
  static int IsXFCLDCase_QEL(int kind, int xfc) { return kind == 2 && xfc == 1 ? 1 : 0; }
  /// Codes 1, 21 and 104; a custom case (code 0) by its kind compared with 21 and 104.
  static int IsEarthQuakeLdCase_QEL(int kind, int caseCode);
  static int IsWindLdCase_QEL(int kind, int caseCode);
  static int IsCRNLdCase_QEL(int kind, int caseCode);
  static int IsTempLdCase_QEL(int kind, int caseCode);
  static int GetDefalutPos_Old_QEL(int caseCode);
  int GetDefalutPriority_Pos_QEL() const { return GetDefalutPriority_Pos_QEL(m_nLDKind, m_nLDCaseOld, m_nXFC); }
  static int GetDefalutPriority_Pos_QEL(int kind, int caseCode, int xfc);
  static int GetDefalutPriority_Pos_QEL_PMDead() { return 305; }
  static int GetDefalutPriority_Pos_QEL_LowWater() { return 310; }
  int bNeedInQuasiCom() const;
  /// One row of "LoadV2_LoadCase"; 0 without writing when m_nIndex is -1.
  int WriteAccessDb(zorDAODatabase& db);

  int m_nIndex = -1;
  int m_nID = -1;
  int m_nLDKind = -1;
  int m_nLDCaseID = -1;
  int m_nLDCaseOld = -1;
  int m_nXFC = -1;
  CString m_strName;
  int m_nDwFlag = 0;
};
