#pragma once
// Writer of the engine's keyword input for the integral foundation, and the beams' variable sections.
#include <cstdio>
#include <utility>
#include <vector>

#include "classlib/CString.h"
#include "fea/FeaModels.h"

class CBaseModel;
class CCalModel;
class CCalPara;
class CFsbModel;
struct RunContext;
class CFeaPoint;
class CPointLoad;
class CLineLoad;
class CLoad;
class CDiliangDef;
class HeldLines;
class EngineInputFile;

/// Variable section of a finite-element beam: up to four stations along it (mm).
class CVarSection {
 public:
  int n = 0;
  double X[4] = {};
  double b[4] = {};
  double h[4] = {};
  double dRefWidth = 0.0;
  double dRefHeight = 0.0;
};
using CVarSectionArray = std::vector<CVarSection*>;

/// Writer of the engine's keyword input for the integral foundation of the model it is given, with
/// that model's waterproof-slab model (null: none) and its quasi-permanent combination (-1: none).
/// Numbers it writes are recorded in the calculation model it is handed (RecordNumbersIn), if any.
class CBaseWriter {
 public:
  CBaseWriter(CBaseModel& model, CFsbModel* fsb, int quasiComb);
  explicit CBaseWriter(const RunContext& run);
  CBaseWriter(const CBaseWriter&) = delete;
  CBaseWriter& operator=(const CBaseWriter&) = delete;
  virtual ~CBaseWriter();

  // Entry operations: full path of the file to write (whole, beside its name, then renamed). False
  // when it could not be written: m_strInputFailure names the file and the system's reason.
  bool WriteInitModel(const CString& path);
  bool WriteBaseModel(const CString& path);
  bool WriteBeamElementModel(const CString& path);
  CString m_strInputFailure;
  /// The calculation model of the engine run the input is written for: the numbers written go into it
  /// for the read-back (null: none recorded).
  void RecordNumbersIn(CCalModel* cal) { m_pCal = cal; }

  // Frame and model blocks.
  void WriteHeader(FILE* fp);
  void WriteMaterials(FILE* fp);
  void WriteBeamElementMaterials(FILE* fp);
  void WriteStory(FILE* fp);
  void WriteEigenControl(FILE* fp);
  void WriteNodes(FILE* fp, int solid);
  void WriteSolidNodes(FILE* fp);
  void WriteMembers(FILE* fp);
  void WriteConstraints(FILE* fp);
  void WriteRigidLinks(FILE* fp);
  void WriteBaseNodeMatrix(FILE* fp, int solid);

  // Springs and elements.
  void WriteSprings(FILE* fp, int solid);
  void WriteSolidSprings(FILE* fp);
  void WriteFrames(FILE* fp, int solid, int secondModulus);
  void WriteBeamElementFrames(FILE* fp);
  void WritePlanars(FILE* fp, int solid);
  void WriteSolids(FILE* fp);
  void WriteIntLines(FILE* fp);

  // Load cases and load blocks.
  void WriteLoadCases(FILE* fp);
  void WriteQuasiPermanentCase(FILE* fp);
  void WriteLoads(FILE* fp, int solid);
  void WriteQuasiPermanentLoads(FILE* fp);
  void WritePartialAnalysis(FILE* fp);
  /// The five waterproof-slab case sections after the case ids up to lastId.
  void WriteFsbCaseLoads(FILE* fp, int solid, int lastId);

  // Load distribution into the current "*NODELOAD" or "*FRAMELOAD" block; every value times x.
  void WriteNodeLoad(FILE* fp, const CFeaPoint* node, double fz, double mx, double my, int solid);
  void WritePointLoad(FILE* fp, const CPointLoad& load, double x, int solid);
  void WriteColumnPointLoad(FILE* fp, const CPointLoad& load, double x, int solid);
  void WriteLineLoadNodes(FILE* fp, const CLineLoad& load, double x, int solid);
  void WriteWallLineLoad(FILE* fp, const CLineLoad& load, double x, int solid);
  void WriteLineLoadInBand(FILE* fp, const CLineLoad& load, double x, int solid);
  void WriteLineLoadFrames(FILE* fp, const CLineLoad& load, double x);
  void WritePlateNodeLoads(FILE* fp, int type, double x, int solid);
  void WriteNoSoilPlateLoads(FILE* fp, int type, double x, int solid);
  void WriteFrameSelfLoads(FILE* fp, int type, double x);
  void WriteTieBeamEndLoads(FILE* fp, int caseNo, double x);

  /// Waterproof-slab node -> main-model node whose support reactions the waterproof-slab cases carry;
  /// filled by the caller before the loads are written, emptied after them.
  std::vector<std::pair<const CFeaPoint*, const CFeaPoint*>> m_fsbNodeToBaseNode;

  int m_bTwoLevel = 0;  ///< second analysis level for the post-cast strips
  int m_bHasFsb = 0;    ///< the model holds a waterproof slab
  /// -1 in the basement model: node and frame numbers of the load lines negated, its column share rule.
  int m_nNumberSign = 1;
  /// While the cases' loads are written: the plate loads' lines are held there, to be formatted side by
  /// side with those of the other cases.
  HeldLines* m_pHeldLines = nullptr;
  CVarSectionArray m_arrVarSection;
  std::vector<int> m_pBeamVarSection;  ///< per beam: 1-based variable section, 0 none
  std::vector<int> m_pVarSectionNo;    ///< per variable section: its "*SECTION" number

 protected:
  CBaseModel& Model() const { return m_model; }
  CFsbModel* Fsb() const { return m_fsb; }
  FeaModels Models() const { return {&m_model, m_fsb}; }
  int QuasiComb() const { return m_nQuasiComb; }
  CCalModel* Cal() const { return m_pCal; }
  const CCalPara& Para() const;
  void ClearVarSections();
  /// The input's failure kept for the caller; false.
  bool Refused(const EngineInputFile& input);
  /// Section lines of the beam definitions (first or second list) and of the walls; variable sections.
  void WriteMaterialBlock(FILE* fp, int secondList);
  /// One line of the "*FRAME" block per finite-element beam and wall deep beam.
  void WriteFrameBlock(FILE* fp, int solid, int secondModulus, int beamElement);
  /// Walls as deep beams (with "nWALL_MODEL" and a deep-beam height), numbered on after the beam elements.
  void WriteWallFrames(FILE* fp, int solid);
  /// Node, line and plate loads of one case of the load list.
  void WriteCaseLoads(FILE* fp, const CLoad& load, double x, int solid, int initModel);

 private:
  CBaseModel& m_model;
  CFsbModel* m_fsb;
  int m_nQuasiComb;
  CCalModel* m_pCal = nullptr;
  int m_nUserCase = 10001;  ///< next user-case name number
};

/// Load-case name of the engine input by load-type code and source number; user cases take the next
/// counter value (counter advanced). Empty for codes without a name.
CStringA GetEngineCaseName(int type, int source, int caseId, int& userCounter);
/// Node number written for an FEA node of the model in its solid model: its top (head) or bottom (tail) 3-D node
/// number, -1 when missing.
int GetSolidNodeNumber(const CBaseModel& model, const CFeaPoint* node, int tail);
/// Plate surface-load selection of a load-type code for node loads; 0 when the code has none.
int GetPlateLoadSelection(int type);
/// Section values of a foundation-beam definition (mm², mm⁴): area, I about the horizontal axis, I about
/// the vertical axis, torsion constant, two shear areas.
void GetBeamSectionValues(const CDiliangDef& def, double v[6]);
