#pragma once
#include <vector>

class CFile;
class zorDAORecordset;
class JCLoadCase;
class JCLoadCombFD;
class JCLoadRgPoint;
class JCLoadRgLine;
class JCLoadRgArc;
class JCLoadRgGrid;
class JCPointLoadFD;
class JCLineLoadFD;
class JCArcLoad;
class JCGridLoad;

/// Result of a load-model fill: 1 read or already loaded, 0 no file, -1 the reader failed.
typedef int JCLoadMoleLoadErrorState;

/// Load model: the superstructure's load cases numbered into the 68 combination columns (66 cases
/// and the two free positions P and P + 1 of the water levels), the foundation-design combinations,
/// load ranges and loads. It owns every element of its lists; a copy owns clones of them.
class JCLoadModel {
 public:
  JCLoadModel();
  JCLoadModel(const JCLoadModel& o);
  JCLoadModel& operator=(const JCLoadModel& o);
  ~JCLoadModel();

  void DeepRemoveLoadCase();
  void Clear() { DeepRemoveLoadCase(); }
  void Init();
  int IsItemLoaded(unsigned long mask) const { return (m_dwItemLoaded & mask) == mask ? 1 : 0; }
  void SetItemLoaded(unsigned long mask, int on);

  /// Load cases of the design file "dsnjcd.data"; 1 on success or when already loaded, 0 on failure
  /// (a bad marker, a short record, a count or name length beyond the rest of the file: the model is
  /// then empty and the loaded bit clear). The file stays open, positioned after the cases.
  int InitLoadCase_FroDsnjcd(CFile* file, int force);
  JCLoadMoleLoadErrorState LoadModelDataFromDsn(CFile* file, unsigned long mask, int force);
  JCLoadMoleLoadErrorState LoadModelDataFromAccessDb(zorDAORecordset& rs, unsigned long mask, int force);
  /// Replaces the cases by those of "LoadV2_LoadCase"; the stored position numbers are kept.
  void LoadLoadCase_QEL_AccessDb(zorDAORecordset& rs);

  void WriteLoadCase_QEL_AccessDb(zorDAORecordset& rs);
  void WriteLoadComb_AccessDb(zorDAORecordset& rs);
  void WriteLoadRgPoint(zorDAORecordset& rs);
  void WritePointLoad(zorDAORecordset& rs);
  void WritLineLoad_Show(zorDAORecordset& rs);
  void WritArcLoad_Show(zorDAORecordset& rs);
  void WritLineLoad_Cal(zorDAORecordset& rs);

  void GenLoadCaseIndex_Pos() { GenLoadCaseIndex_Pos(m_vecLoadCase, m_nPMDeadPos); }
  /// Sorts the cases by priority (stable) and numbers them, leaving two positions free after the
  /// cases of priority up to 305; pmDeadPos becomes the first of them.
  static void GenLoadCaseIndex_Pos(std::vector<JCLoadCase*>& cases, int& pmDeadPos);

  JCLoadCase* GetLoadCase(int caseId) const;
  JCLoadCase* GetLoadCase_XFC(int caseId) const;
  int GetPMDeadPos() const { return m_nPMDeadPos; }
  int GetLowWaterPos(int) const { return m_nPMDeadPos; }
  int GetMaxLDCaseID() const;
  int GetCustomedLDCaseNum(int kind) const;
  int FinDeadLoadCasePos() const { return FinDeadLoadCasePos(m_vecLoadCase); }
  int FinLiveLoadCasePos() const { return FinLiveLoadCasePos(m_vecLoadCase); }
  static int FinDeadLoadCasePos(const std::vector<JCLoadCase*>& cases);
  static int FinLiveLoadCasePos(const std::vector<JCLoadCase*>& cases);
  int IsHaveEarthQuakeZLdCase() const { return IsHaveEarthQuakeZLdCase(m_vecLoadCase); }
  static int IsHaveEarthQuakeZLdCase(const std::vector<JCLoadCase*>& cases);
  int IsHaveQuasiLoadComb() const { return IsHaveQuasiLoadComb(m_vecLoadCombFD); }
  static int IsHaveQuasiLoadComb(std::vector<JCLoadCombFD*> combs);
  JCGridLoad* GetGridLoad(int caseId, int rangeId) const;
  JCLoadRgPoint* GetJCLoadRgPoint(int i) const;
  JCLoadRgLine* GetJCLoadRgLine(int i) const;
  JCLoadRgArc* GetJCLoadRgArc(int i) const;
  JCLoadRgGrid* GetJCLoadRgGrid(int i) const;

  std::vector<JCLoadCase*> m_vecLoadCase;
  std::vector<JCLoadCase*> m_vecLoadCase_XFC;
  std::vector<JCLoadCombFD*> m_vecLoadCombFD;
  int m_nDataVersion = 20110101;
  int m_nPMDeadPos = 8;
  std::vector<JCLoadRgPoint*> m_vecLoadRgPoint;
  std::vector<JCLoadRgLine*> m_vecLoadRgLine;
  std::vector<JCLoadRgArc*> m_vecLoadRgArc;
  std::vector<JCLoadRgGrid*> m_vecLoadRgGrid;
  std::vector<JCPointLoadFD*> m_vecPointLoad;
  std::vector<JCLineLoadFD*> m_vecLineLoad;
  std::vector<JCArcLoad*> m_vecArcLoad;
  std::vector<JCGridLoad*> m_vecGridLoad;
  unsigned int m_dwItemLoaded = 0;

 private:
  void UpDataPos_PMDead();
};
