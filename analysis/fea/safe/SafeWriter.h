#pragma once
// The foundation model as a SAFE text model (tables of SAFE 12.3.2, units kN, m).
#include <cstdio>
#include <vector>

#include "classlib/CString.h"

class CFeaBeam;

/// Writer of the base model's SAFE text model.
class CBaseWriter2Safe {
 public:
  CBaseWriter2Safe() = default;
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

  CStringA GetSlabMaterialName() const;
  CStringA GetBeamMaterialName() const;
  CStringA GetLineName(const CFeaBeam* beam) const;
  CStringA GetLineSpringName(const CFeaBeam* beam) const;
  CStringA GetLoadPatternName(int type) const;

  std::vector<int> m_arrSlabIndex;        ///< per plate: position in the thickness list
  std::vector<double> m_arrSlabThickness;  ///< distinct plate thicknesses, mm

 protected:
  /// Combinations table; nonlinear: only the combinations of the soil checks.
  void WriteCombinationRows(FILE* fp, int nonlinear);
};

/// Writer of the nonlinear model's SAFE text model: its combinations and point springs.
class CBaseWriterNonLKfu2Safe : public CBaseWriter2Safe {
 public:
  ~CBaseWriterNonLKfu2Safe() override = default;
  void WriteCombinations(FILE* fp);
  void WriteSprings(FILE* fp);
  void WriteLines(FILE* fp);
};

/// Writes the SAFE text model of the base model (nonlinear 0) or of the nonlinear model when the export
/// option (bit 0x1000) is on; a file that cannot be opened is skipped.
void ExportSafeModel(int nonlinear);
