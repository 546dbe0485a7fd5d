#pragma once
// Result records of the finite-element nodes, plates and beams.
#include <cstddef>
#include <new>

#include "model/ModelArrays.h"

class CArchive;

/// Result record of a finite-element node: nine values (the vertical displacement, mm, and the plate moments among them).
class CFeaPointResult {
 public:
  CFeaPointResult() = default;
  virtual ~CFeaPointResult();
  /// From the record pool (a record per node and case or combination).
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p, std::size_t size);
  /// A new record with all values 0.
  virtual CFeaPointResult* clone() const;
  /// The nine values in order, 8 bytes each.
  void Serialize(CArchive& ar);
  void Add(const CFeaPointResult& other);
  /// Σ c_i·R_i; values 5 to 9 zeroed first, nothing more when the coefficients are fewer than the results.
  void SumCaseResults(const CFeaPointResultArray& results, const CArray<double, double>& coff);
  /// Split sums: the special terms (112; 108; 108 and 112) against the others, the one acting further in
  /// the direction of the special sum kept per value.
  void SumCaseResultsFloat(const CFeaPointResultArray& results, const CArray<double, double>& coff,
                           const CArray<int, int>& types);
  void SumCaseResultsRenfang(const CFeaPointResultArray& results, const CArray<double, double>& coff,
                             const CArray<int, int>& types);
  void SumCaseResultsRenfangFloat(const CFeaPointResultArray& results, const CArray<double, double>& coff,
                                  const CArray<int, int>& types);
  double dValue[9] = {};
};

/// Result record of a finite-element beam: three groups of nine section values.
class CFeaBeamResult {
 public:
  CFeaBeamResult() = default;
  virtual ~CFeaBeamResult();
  CFeaBeamResult(const CFeaBeamResult&) = default;
  CFeaBeamResult& operator=(const CFeaBeamResult&) = default;
  /// A copy of all 27 values.
  virtual CFeaBeamResult* clone() const;
  /// Per section j: base pressure, moment, shear (8 bytes each), 216 bytes.
  void Serialize(CArchive& ar);
  void Add(const CFeaBeamResult& other);
  /// Σ c_i·R_i over all 27 values; a zero record when the coefficients are fewer than the results.
  void SumCaseResults(const CFeaBeamResultArray& results, const CArray<double, double>& coff);
  /// Split sums merged by the same-sign rule: S + O unless both exceed 0.001 in magnitude with one sign,
  /// then the larger magnitude (O on a tie).
  void SumCaseResultsFloat(const CFeaBeamResultArray& results, const CArray<double, double>& coff,
                           const CArray<int, int>& types);
  void SumCaseResultsRenfang(const CFeaBeamResultArray& results, const CArray<double, double>& coff,
                             const CArray<int, int>& types);
  void SumCaseResultsRenfangFloat(const CFeaBeamResultArray& results, const CArray<double, double>& coff,
                                  const CArray<int, int>& types);
  /// Largest, smallest and trapezoidal mean of the nine base pressures.
  void GetSoilRStat(double& maxP, double& minP, double& mean) const;
  /// [0] base pressure kPa, [1] moment kN·m, [2] shear kN; index j at j/8 of the length.
  double dValue[3][9] = {};
};

/// Result record of a finite-element plate: its one value is the soil pressure, kPa (a record per plate
/// and case or combination, so no room for more).
class CFeaPlateResult {
 public:
  CFeaPlateResult() = default;
  virtual ~CFeaPlateResult();
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p, std::size_t size);
  /// A new result with value 0.
  virtual CFeaPlateResult* clone() const;
  /// Value as one 8-byte double.
  virtual void Serialize(CArchive& ar);
  /// Value = Σ results[i] × coefficients[i] over the shorter of the two lists.
  void SumCaseResults(const CFeaPlateResultArray& results, const CArray<double, double>& coefficients);
  double dValue[1] = {};
};

/// Result record of a soil solid.
/// Base reaction of a solid element for one load case or combination, kPa.
class CFeaSolidResult {
 public:
  CFeaSolidResult() = default;
  virtual ~CFeaSolidResult();
  double dValue = 0.0;
};
