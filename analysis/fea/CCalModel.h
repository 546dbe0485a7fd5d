#pragma once
#include <map>
#include <string>
#include <vector>

/// Calculation model of one engine run: what the input writer numbered, for the read-back. Each engine run
/// owns its own and hands it to the writer (CBaseWriter::RecordNumbersIn) and to the read-back.
class CCalModel {
 public:
  CCalModel() = default;
  CCalModel(const CCalModel&) = delete;
  CCalModel& operator=(const CCalModel&) = delete;
  virtual ~CCalModel();

  std::vector<int> m_arrNodeId;        ///< "*NODE" numbers
  std::vector<int> m_arrSpringId;      ///< "*SPRING" numbers: n, N + n, 2N + n, 5N + n
  std::vector<int> m_arrConstraintId;  ///< "*CONSTRAINT" node numbers
  std::vector<int> m_arrCaseId;        ///< first group of static cases
  std::vector<std::wstring> m_arrCaseName;
  std::vector<int> m_arrPartCaseId;    ///< second group (" P=2")
  std::vector<std::wstring> m_arrPartCaseName;
  std::vector<int> m_arrExtraCaseId;   ///< third group
  std::vector<std::wstring> m_arrExtraCaseName;
  std::vector<int> m_arrMemberId;      ///< "*MEMBER" numbers
  std::vector<int> m_arrIntLineId;     ///< "*INT_LINE" numbers
  std::vector<int> m_arrFrameId;       ///< "*FRAME" numbers of the finite-element beams
  std::map<int, int> m_mapBeamDefSection;  ///< foundation-beam definition id -> "*SECTION" number
  std::map<int, int> m_mapWallDefSection;  ///< wall definition id -> deep-beam "*SECTION" number

  /// The deep-beam "*SECTION" number of a wall definition; -1 when it has none.
  int WallDefSection(int defId) const {
    const auto it = m_mapWallDefSection.find(defId);
    return it != m_mapWallDefSection.end() ? it->second : -1;
  }
};
