#pragma once
// Pile reports: the listings of every pile's settlement parameters and of its reaction and stiffness.

#include <cstdio>

class CPile;
struct RunContext;

/// Chinese pile report class (no data; lives on the caller's stack).
class CPileTxt {
 public:
  virtual ~CPileTxt() = default;
  /// "QEL-F基桩N.out": basic information, vertical, uplift and horizontal checks, combination appendix.
  void WriteReport(const RunContext& run, const CPile& pile);
  /// Settlement of the single pile: legend, then the rows of one pile.
  void WriteSettleLegend(const RunContext& run, FILE* file);
  void WriteSettleTable(const RunContext& run, FILE* file, const CPile& pile);
  /// Vertical bearing check of the summaries: the ordinary form, or with the wind switch the form that
  /// tells non-seismic combinations with wind from those without (never the Guangdong form).
  void WriteBearingLegend(const RunContext& run, FILE* file);
  void WriteBearingTable(const RunContext& run, FILE* file, const CPile& pile);
  /// "各桩计算参数.out": end-resistance ratio α and uniform side-resistance ratio β of each pile.
  void WritePileParaList(const RunContext& run);
  /// "桩反力和刚度.out": pile-top load and vertical stiffness of each pile.
  void WritePileReactionList(const RunContext& run);
};

/// Chinese report of the ACI 318M-14 edition: the same file and vertical check (JGJ 94-2008 5.2.1, as the
/// summary and the database hold every edition's piles to), the uplift check, no horizontal check, the
/// settlement always in the JGJ layout.
class CPileTxtUS : public CPileTxt {
 public:
  void WriteReport(const RunContext& run, const CPile& pile);
  void WriteSettleLegend(const RunContext& run, FILE* file);
  void WriteSettleTable(const RunContext& run, FILE* file, const CPile& pile);
};

/// English pile report class.
class CPileTxt_EN {
 public:
  virtual ~CPileTxt_EN() = default;
  /// "QEL-F Pile N.out".
  void WriteReport(const RunContext& run, const CPile& pile);
  void WriteSettleLegend(const RunContext& run, FILE* file);
  void WriteSettleTable(const RunContext& run, FILE* file, const CPile& pile);
  void WriteBearingLegend(const RunContext& run, FILE* file);
  void WriteBearingTable(const RunContext& run, FILE* file, const CPile& pile);
  /// "Parameter.out".
  void WritePileParaList(const RunContext& run);
  /// "Pile Reaction and Stiffness.out".
  void WritePileReactionList(const RunContext& run);
};

/// English report of the ACI edition ("QEL-F Pile N.out").
class CPileTxtUS_EN : public CPileTxt_EN {
 public:
  void WriteReport(const RunContext& run, const CPile& pile);
};

/// "QEL-F沉降(桩N).out" / "QEL-F Settlement (PileN).out": header box, two empty lines, the settlement.
void WritePileSettleSheet(const RunContext& run, const CPile& pile, bool english);

/// A pile pulled (N < 0) under one of the standard combinations.
bool PileCarriesTension(const RunContext& run, const CPile& pile);
/// JGJ 94-2008 5.4.5 uplift check of one pile, legend and rows, as the pile's own report prints it.
void WritePileUpliftTable(const RunContext& run, FILE* file, const CPile& pile, bool english);

/// Pile report into an open file (the body of WriteReport).
void WritePileReport(const RunContext& run, FILE* file, const CPile& pile, int index, bool english);

/// α of a pile: its own ratio when computed automatically ("JS_ALF"), else "S_ALF"; β = (1 − α) × "S_BETA".
void GetPileSettleRatios(double ownAlpha, int automatic, double alpha, double beta, double& a, double& b);

