#pragma once
// The preliminary calculations' load-combination table (1000 rows) and the register of the
// user-defined load cases of the superstructure. Both are globals of the plug-in: the import fills
// them, the table writers store them ("LoadZhuHe", "ParaNums", "ZiDingYi_Name") and the readers of
// an existing model database read them back.
#include <string>

class zorDAORecordset;

constexpr int kPreCalSlots = 68;
constexpr int kPreCalCombRows = 1000;

/// One combination: two factors and a sign per load-case slot and the combination's marks.
struct PreCalLoadCombRow {
  float XiShu1[kPreCalSlots];
  float XiShu2[kPreCalSlots];
  int nFuHao[kPreCalSlots];
  int nType;         // 2 basic, 1 standard, 0 quasi-permanent; 10 a kind that is not used
  int nEarthQuk;     // 1 with earthquake
  int nWaterGK;      // water mark
  int Mark_PM_SATE;  // plan-load mark
  int nRow;          // row number
};

struct PreCalLoadCombTable {
  PreCalLoadCombRow rows[kPreCalCombRows];
  int count = 0;

  /// Every row to first factors 0, second factors 1, signs 1, nType, nEarthQuk and nWaterGK 0,
  /// Mark_PM_SATE 1, nRow its index; the row count to 0.
  void Reset();
};

extern PreCalLoadCombTable g_PreCalLoadComb;

/// Fills g_PreCalLoadComb with the combinations the foundation program generates for the
/// building code in use (the generators of loads/LoadCombGenerators.h with the factors and load
/// switches of the settings file). Without a generator for the code the table stays empty.
/// Returns the row count.
int GenerateCombinationCoefficients();

/// The user-defined load cases of the superstructure.
struct UserCaseRegister {
  static constexpr int kKinds = 10;       // 0 dead, 1 live, 2 wind, 4 earthquake, 6 vertical
                                          // earthquake, 7 civil defence, 8 soil, 9 water pressure
  static constexpr int kNamedKinds = 8;
  static constexpr int kCasesPerKind = 50;

  int counts[kKinds] = {};
  std::wstring names[kNamedKinds][kCasesPerKind];
  int deadMerge[kCasesPerKind] = {};  // 1: the case is added to the dead slot 0 ("cMark_Dead")
  int liveMerge[kCasesPerKind] = {};  // 1: the case is added to the live slot 1 ("cMark_Live")
  int Mark_Soil_Have = 0, Mark_Water_Have = 0;
  int Mark_Soil_Use = 0, Mark_Water_Use = 0;

  /// Counts, names and the two Have marks cleared; merge flags and Use marks kept (settings).
  void ClearCases();
  /// Everything cleared.
  void Clear();
  /// Appends a case of a user kind (0-7) while its count is below 50; false when it is dropped.
  bool Register(int userKind, const std::wstring& name);
  /// Sum of counts[0] to counts[last].
  int CountUpTo(int last) const;
};

extern UserCaseRegister g_UserCases;

/// Merge flags from their stored text: comma-separated integers ("1,0,0"); a text beginning with
/// "N" (or empty) means none. At most 50 values are taken; the rest are 0.
void ParseMergeFlags(const std::wstring& text, int flags[UserCaseRegister::kCasesPerKind]);
/// Merge flags as stored: the first count flags joined by commas; "NULL" for a count of 0.
std::wstring FormatMergeFlags(const int flags[UserCaseRegister::kCasesPerKind], int count);

/// Counts that ParaNums holds besides the register.
struct ParaNumsCounts {
  int nodes = 0;      // Nums_Points_All
  int gridLines = 0;  // Nums_Grid_Line
  int gridArcs = 0;   // Nums_Grid_Arc
  int njan = 0, naxis = 0;
  int gridTotal() const { return gridLines + gridArcs; }
};

/// Reads table ParaNums (the four lateral-pressure marks, the merge flags of cMark_Dead and
/// cMark_Live, the counts) and then ZiDingYi_Name (each row raises the count of its nType and,
/// for nType 0-7, appends its cName) into g_UserCases, on a recordset of the model database.
/// Returns false when ParaNums cannot be read (the register is then cleared).
bool ReadCalParaNums(zorDAORecordset& rs, ParaNumsCounts* counts = nullptr);
