#pragma once
// Combination tables of the Eurocode (EN 1990 6.4.3.2, 6.5.3, 6.4.3.4: formulas 6.10, 6.10a/b,
// design approaches 1-3) and of the US edition (ASCE 7-16 2.3, 2.4): fixed, ordered rows.
#include "data/CalParaRecords.h"
#include "loads/LoadCombinations.h"

#include <vector>

class clsJcModelDb;

using StandardOptionData = StandardOptionRec;

/// State both builders share: the row buffer, the switches, twelve factors, the water settings.
class LoadZhuHeTableBase {
 public:
  LoadZhuHeTableBase();
  void SetOption(const StandardOptionData& option) { m_option = option; }
  void SetSwitches(const LoadCombSwitches& switches) { m_switches = switches; }
  /// Flags set when the ints equal 1.
  void SetWaterOptions(int antiFloat, int lowestWater, double cwaterBz, double cwater, int merge);
  const LoadZhuHeItem* Rows() const { return m_rows.data(); }
  int Count() const { return m_count; }
  double Factor(int i) const { return m_f[i]; }

 protected:
  void Reset();
  /// Appends a row of kind nType with Mark_PM_SATE mark; terms added with Term.
  LoadZhuHeItem& Append(int nType, int mark = 1);
  void ApplyLowestWater();

  std::vector<LoadZhuHeItem> m_rows;
  int m_count = 0;
  StandardOptionData m_option;
  LoadCombSwitches m_switches;
  double m_f[12] = {};
  bool m_antiFloat = false, m_lowestWater = false, m_merge = false;
  double m_cwaterBz = 1.0, m_cwater = 1.2;
};

class LoadZhuHeTableEU : public LoadZhuHeTableBase {
 public:
  /// The Eurocode values when the edition is 1 and the method and formula are known, else the
  /// given twelve.
  void SetFactors(const double factors[12], int editionValues);
  /// No rows unless QGetBuildingCodeType() is 1; anti-floating rows when IF_WATERK is on.
  void Generate();
};

class LoadZhuHeTableUS : public LoadZhuHeTableBase {
 public:
  /// The US values when the edition is 2 and editionValues is non-zero, else the given twelve.
  void SetFactors(const double factors[12], int editionValues);
  /// No rows unless QGetBuildingCodeType() is 2; anti-floating rows when IF_WATERK is on.
  void Generate();
};

/// Rebuild "LoadZhuHe" of the open database with the edition's builder and store the load source
/// (as the settings left it) in "ver".LoadFlag; return the number of rows.
int RegenerateLoadZhuHeEU(int loadSource, clsJcModelDb& db);
int RegenerateLoadZhuHeUS(int loadSource, clsJcModelDb& db);
