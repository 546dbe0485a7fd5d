/*
 * Classifies superstructure load cases by their code and writes a case to the database. The code
 * decides nearly everything: display name, wind, crane or temperature group, and the priority by
 * which the load model sorts the cases. Code 0 marks a custom case, which is judged by its kind
 * instead. Small range helpers define the groups, and the static methods build on them, so a
 * change to one range affects both recognition and sorting.
 */
#include "loads/JCLoadCase.h"

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"

JCLoadCase::JCLoadCase(int index, int id, int kind, int caseId, int caseCode, int xfc, CString& name)
    : m_nIndex(index), m_nID(id), m_nLDKind(kind), m_nLDCaseID(caseId), m_nLDCaseOld(caseCode), m_nXFC(xfc),
      m_strName(name) {}

JCLoadCase::~JCLoadCase() = default;

namespace {
bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool IsWindCode(int c) { return In(c, 41, 84) || In(c, 161, 318); }
bool IsCraneCode(int c) { return In(c, 131, 134) || In(c, 151, 154); }
bool IsTempCode(int c) { return In(c, 106, 108) || c == 112; }
// Recognised codes include 0, so custom cases are kept. The range 104 to 110 already takes in
// temperature codes 106 to 108; 112 is listed apart because 111 is not recognised.
bool IsRecognised(int c) {
  return c == 0 || c == 1 || c == 21 || IsWindCode(c) || c == 100 || c == 101 || In(c, 104, 110) || c == 112 ||
         IsCraneCode(c);
}
}  // namespace

// A fixed name wins over the given one: code 132 yields crane number 2 and code 153 seismic crane
// number 3. Other codes, such as wind code 42, fall back to the name passed in.
CString JCLoadCase::GetLdCaseName_QEL(int caseCode, CString name) {
  switch (caseCode) {
    case 1: return L"震 X";
    case 21: return L"震 Y";
    case 41: return L"风 X";
    case 44: return L"负风X";
    case 51: return L"风 Y";
    case 54: return L"负风Y";
    case 100: return L"恒载";
    case 101: return L"活载";
    case 104: return L"震 Z";
    case 105: return L"人防";
    default: break;
  }
  if (In(caseCode, 131, 134)) {
    CString s;
    s.Format(L"吊车%d", caseCode - 130);
    return s;
  }
  if (In(caseCode, 151, 154)) {
    CString s;
    s.Format(L"吊车震%d", caseCode - 150);
    return s;
  }
  return name;
}

int JCLoadCase::IsIgnoredLDCase_QEL(int kind, int caseCode, int xfc) {
  if (IsXFCLDCase_QEL(kind, xfc)) return 1;
  return IsRecognised(caseCode) ? 0 : 1;
}

// A custom case compares its kind, not its code; no custom kind of the priority table matches.
int JCLoadCase::IsEarthQuakeLdCase_QEL(int kind, int caseCode) {
  if (caseCode == 0) return kind == 21 || kind == 104 ? 1 : 0;
  return caseCode == 1 || caseCode == 21 || caseCode == 104 ? 1 : 0;
}

int JCLoadCase::IsWindLdCase_QEL(int, int caseCode) { return IsWindCode(caseCode) ? 1 : 0; }
int JCLoadCase::IsCRNLdCase_QEL(int, int caseCode) { return IsCraneCode(caseCode) ? 1 : 0; }
int JCLoadCase::IsTempLdCase_QEL(int, int caseCode) { return IsTempCode(caseCode) ? 1 : 0; }

// Positions 8 and 9 are never returned: code 105 gives 7 and the crane codes start at 10. Codes
// without a position give -1.
int JCLoadCase::GetDefalutPos_Old_QEL(int caseCode) {
  switch (caseCode) {
    case 100: return 0;
    case 101: return 1;
    case 41: return 2;
    case 51: return 3;
    case 1: return 4;
    case 21: return 5;
    case 104: return 6;
    case 105: return 7;
    default: break;
  }
  if (In(caseCode, 131, 134)) return caseCode - 121;  // 10-13
  if (In(caseCode, 151, 154)) return caseCode - 137;  // 14-17
  return -1;
}

// A smaller value sorts earlier, and 100000 puts a case last. Custom kinds 1 to 6 are spaced by
// 1000, so kind 3 gets 10000 + 2 * 1000 = 12000.
int JCLoadCase::GetDefalutPriority_Pos_QEL(int kind, int caseCode, int xfc) {
  if (IsIgnoredLDCase_QEL(kind, caseCode, xfc)) return 100000;
  switch (caseCode) {
    case 0:
      return In(kind, 1, 6) ? 10000 + (kind - 1) * 1000 : 100000;
    case 1: return 200;
    case 21: return 240;
    case 41: return 100;
    case 44: return 101;
    case 51: return 102;
    case 54: return 103;
    case 100: return 0;
    case 101: return 1;
    case 104: return 280;
    case 105: return 300;
    case 109: return 520;
    case 110: return 550;
    default: break;
  }
  // The switch has already taken wind codes 41, 44, 51 and 54, so the remaining ones share 110 and
  // keep their relative order in a stable sort.
  if (IsWindCode(caseCode)) return 110;
  // Temperature cases are recognised and therefore still numbered, but they sort to the end.
  if (IsTempCode(caseCode)) return 100000;
  if (In(caseCode, 131, 134)) return 400 + caseCode - 131;
  if (In(caseCode, 151, 154)) return 404 + caseCode - 151;
  return 100000;
}

int JCLoadCase::bNeedInQuasiCom() const {
  if (m_nLDCaseOld == 0) return m_nLDKind == 1 || m_nLDKind == 2 ? 1 : 0;
  const int c = m_nLDCaseOld;
  return c == 100 || c == 101 || c == 109 || c == 110 ? 1 : 0;
}

int JCLoadCase::WriteAccessDb(zorDAODatabase& db) {
  // An index of -1 is the default of a case that was never placed in a list, so no row is written
  // for it.
  if (m_nIndex == -1) return 0;
  zorDAORecordset rs(&db);
  rs.Open(2, L"select * from LoadV2_LoadCase");
  rs.AddNew();
  rs.SetFieldValue(L"nIndex", COleVariant(static_cast<long>(m_nIndex)));
  rs.SetFieldValue(L"nID", COleVariant(static_cast<long>(m_nID)));
  rs.SetFieldValue(L"nLDKind", COleVariant(static_cast<long>(m_nLDKind)));
  rs.SetFieldValue(L"nLDCaseID", COleVariant(static_cast<long>(m_nLDCaseID)));
  rs.SetFieldValue(L"nLDCaseOld", COleVariant(static_cast<long>(m_nLDCaseOld)));
  rs.SetFieldValue(L"nXFC", COleVariant(static_cast<long>(m_nXFC)));
  rs.SetFieldValue(L"strName", COleVariant(m_strName));
  rs.SetFieldValue(L"nDwFlag", COleVariant(static_cast<long>(m_nDwFlag)));
  rs.Update();
  rs.Close();
  return 1;
}
