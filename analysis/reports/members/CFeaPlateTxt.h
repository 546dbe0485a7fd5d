#pragma once
// Report of one finite-element plate: identity, loads, node forces per load case, settlement at its centre.
#include <cstdio>

class CFeaPlate;
struct RunContext;

/// Chinese report, every code edition: "QEL-F板元N.out".
class CFeaPlateTxt {
 public:
  virtual ~CFeaPlateTxt() = default;
  void WriteReport(const RunContext& run, const CFeaPlate& plate);
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CFeaPlate& plate);
  void WriteNodeForces(const RunContext& run, FILE* file, const CFeaPlate& plate);
  void WriteSettleLegend(FILE* file);
  void WriteSettle(const RunContext& run, FILE* file, const CFeaPlate& plate);
};

/// English report: "QEL-F Plate N.out".
class CFeaPlateTxt_EN {
 public:
  virtual ~CFeaPlateTxt_EN() = default;
  void WriteReport(const RunContext& run, const CFeaPlate& plate);
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CFeaPlate& plate);
  void WriteNodeForces(const RunContext& run, FILE* file, const CFeaPlate& plate);
  void WriteSettleLegend(FILE* file);
  void WriteSettle(const RunContext& run, FILE* file, const CFeaPlate& plate);
};

/// English report of the EC2 edition: no text, the XML calculation book "ExpCalcBook_BaseFeaPlateN.xml"
/// of the four directions and faces, handed to the office-document converter.
class CFeaPlateTxtEU_EN : public CFeaPlateTxt_EN {
 public:
  void WriteFeaPlateCalcBook(const RunContext& run, const CFeaPlate& plate);
};

/// Whole report into an open file (the body of WriteReport).
void WriteFeaPlateReport(const RunContext& run, FILE* file, const CFeaPlate& plate, bool english);
/// A node of the plate is a pile node.
bool IsFeaPlateNearPile(const RunContext& run, const CFeaPlate& plate);
