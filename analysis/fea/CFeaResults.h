#pragma once
#include "model/ModelArrays.h"

class CArchive;

/// Result record of a finite-element node: nine values (the vertical displacement, mm, and the plate moments among them).
class CFeaPointResult {
 public:
  CFeaPointResult() = default;
  virtual ~CFeaPointResult();
  double dValue[9] = {};
};

/// Result record of a finite-element beam: three groups of nine section values.
class CFeaBeamResult {
 public:
  CFeaBeamResult() = default;
  virtual ~CFeaBeamResult();
  double dValue[3][9] = {};
};

/// Result record of a finite-element plate: the first value is the soil pressure, kPa.
class CFeaPlateResult {
 public:
  CFeaPlateResult() = default;
  virtual ~CFeaPlateResult();
  /// A new result with value 0.
  virtual CFeaPlateResult* clone() const;
  /// Value as one 8-byte double.
  virtual void Serialize(CArchive& ar);
  /// Value = Σ results[i] × coefficients[i] over the shorter of the two lists.
  void SumCaseResults(const CFeaPlateResultArray& results, const CArray<double, double>& coefficients);
  double dValue[9] = {};
};

/// Result record of a soil solid.
class CFeaSolidResult {
 public:
  CFeaSolidResult() = default;
  virtual ~CFeaSolidResult();
  double* pValues = nullptr;  ///< not owned
};
