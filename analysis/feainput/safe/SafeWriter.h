#pragma once
// The foundation model as a SAFE text model (tables of SAFE 12.3.2, units kN, m).
#include <cstdio>
#include <vector>

#include "classlib/CString.h"

class CBaseModel;
class CCalModel;
class CCalPara;
class CFeaBeam;
class CFsbModel;
class CFeaPoint;
class CLineLoad;
class CPointLoad;

/// Writer of the text model of the model it is given, with that model's waterproof-slab model (null: none)
/// and the calculation model of the engine run it stands beside (its walls' deep-beam sections; null: none).
class CBaseWriter2Safe {
 public:
  CBaseWriter2Safe(const CBaseModel& model, const CFsbModel* fsb, const CCalModel* cal = nullptr)
      : m_model(model), m_fsb(fsb), m_cal(cal) {}
  CBaseWriter2Safe(const CBaseWriter2Safe&) = delete;
  CBaseWriter2Safe& operator=(const CBaseWriter2Safe&) = delete;
  virtual ~CBaseWriter2Safe() = default;

  /// Slab property per plate: plates whose thicknesses lie within 0.01 mm share one.
  void CollectSlabThicknesses();
  void WriteHeader(FILE* fp);
  void WriteProperties(FILE* fp);
  void WriteLoadCases(FILE* fp);
  void WriteCombinations(FILE* fp);
  void WritePoints(FILE* fp);
  void WriteSprings(FILE* fp);
  void WriteLines(FILE* fp);
  void WriteAreas(FILE* fp);
  /// Loads of every case as point loads at the nodes and distributed loads on the beam lines.
  void WriteLoads(FILE* fp);
  /// Node rows of a point load: spread from a column's node, else at the grid node's FEA node.
  void WritePointLoad(FILE* fp, const CPointLoad& load, int type);
  void WriteColumnPointLoad(FILE* fp, const CPointLoad& load, int type);
  /// Node rows of a line load along the main-model edge elements of its grid line.
  void WriteLineLoadNodes(FILE* fp, const CLineLoad& load, int type);
  /// As WriteLineLoadNodes, spread over the wall's thickness and the raft's.
  void WriteWallLineLoad(FILE* fp, const CLineLoad& load, int type);
  /// Distributed rows of a line load on a foundation-beam line.
  void WriteLineLoadFrames(FILE* fp, const CLineLoad& load, int type);
  /// Node rows of the plates' surface loads of the case type, shared equally by each plate's nodes.
  void WritePlateNodeLoads(FILE* fp, int type);
  void WriteTieBeamEndLoads(FILE* fp, int caseNo, int type);
  /// Distributed rows of the FEA beams' own loads in the dead cases.
  void WriteFrameSelfLoads(FILE* fp, int type);
  /// One node row (kN, kN·m; gravity positive), nothing when all three are below 1e-6 or on the
  /// waterproof slab.
  void WriteNodeLoad(FILE* fp, int type, const CFeaPoint* node, double f, double mx, double my);
  /// One distributed row on FEA beam `beam` (0-based) between relative distances a and b (kN/m).
  void WriteLineLoadRow(FILE* fp, int beam, int type, const char* dir, double a, double b, double qa, double qb);

  CStringA GetSlabMaterialName() const;
  CStringA GetBeamMaterialName() const;
  CStringA GetLineName(const CFeaBeam* beam) const;
  CStringA GetLineSpringName(const CFeaBeam* beam) const;
  CStringA GetLoadPatternName(int type) const;

  std::vector<int> m_arrSlabIndex;        ///< per plate: position in the thickness list
  std::vector<double> m_arrSlabThickness;  ///< distinct plate thicknesses, mm

 protected:
  const CBaseModel& m_model;
  const CFsbModel* m_fsb;
  const CCalModel* m_cal;
  const CCalPara& Para() const;

  /// Combinations table; nonlinear: only the combinations of the soil checks.
  void WriteCombinationRows(FILE* fp, int nonlinear);
  /// A load (f, mx, my) at node `at` shared with its eligible neighbours over the dispersion size d (mm).
  void WriteSpreadLoad(FILE* fp, int type, const CFeaPoint* at, const std::vector<const CFeaPoint*>& near, double f,
                       double mx, double my, double d);
  void WriteLineLoadSpread(FILE* fp, const CLineLoad& load, int type, bool wall);
};

/// Writer of the nonlinear model's SAFE text model: its combinations and point springs.
class CBaseWriterNonLKfu2Safe : public CBaseWriter2Safe {
 public:
  using CBaseWriter2Safe::CBaseWriter2Safe;
  ~CBaseWriterNonLKfu2Safe() override = default;
  void WriteCombinations(FILE* fp);
  void WriteSprings(FILE* fp);
  void WriteLines(FILE* fp);
};

/// Writes the text model of the model's base run (nonlinear 0) or of its nonlinear run, with that run's
/// calculation model, into the project folder project when the export option (bit 0x1000) is on; a file
/// that cannot be opened is skipped.
void ExportSafeModel(const CBaseModel& model, const CFsbModel* fsb, int nonlinear, const CCalModel* cal,
                     const CString& project);
