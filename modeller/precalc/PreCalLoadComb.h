#pragma once
// The preliminary calculations' load-combination table (1000 rows) and the register of the
// user-defined load cases of the superstructure. Both are globals of the plug-in: the import fills
// them, the table writers store them ("LoadZhuHe", "ParaNums", "ZiDingYi_Name") and the readers of
// an existing model database read them back.
#include "precalc/ClassJCCom.h"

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
  /// The generator's clearing: factors 0, signs 1, kinds and marks 0 (source rows kept), count 0.
  void Clear();
};

extern PreCalLoadCombTable g_PreCalLoadComb;
/// The row count of g_PreCalLoadComb.
extern int& g_nPreCalLoadCombs;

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
/// The custom load-case table of the calculation model (the same register).
extern UserCaseRegister& g_CalCustomLoadCases;

/// Services of the preliminary combination table: the fixed-factor generator, row titles,
/// queries and evaluation, the load arrays' lifetime and the spreading of line loads.
class ClassPreCalComb : public ClassGeometory {
 public:
  /// Rebuilds the table from the load-choice marks g_CalLoadChoice[1..5] (dead and live, wind,
  /// earthquake, civil defence, cranes) with the fixed factors; the row count.
  int GeneratePreCalLoadCombinations();
  /// "%d、" of the source row + 1, the kind title and the terms; room: wide characters of text.
  void GetPreCalCombTitle(int row, wchar_t* text, int room = 304);
  /// what 2 nType, 3 nEarthQuk, 4: 2 for a basic row, 3 for a standard one, else 0.
  void GetPreCalCombKind(int row, int what, int& out);
  /// Σ factor 2 × factor 1 × sign × value over the 68 slots, in single precision.
  void EvaluatePreCalComb(int row, const float* values, float& out);
  void PreCalCombHasCivilDefence(int row, int& out);
  void AllocCalLoadArrays();
  void FreeCalLoadArrays();
  /// Adds every grid line's N, Mx, Qx, Qy to its two end nodes.
  void SpreadLineLoadsToNodes();
};

extern ClassPreCalComb g_PreCalComb;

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
  int columns = 0, columnSections = 0;  // Nums_Col, Nums_Col_Sec: columns and braces together
  int walls = 0, wallSections = 0;      // Nums_Wall_UP, Nums_Wall_Sec
  int gridTotal() const { return gridLines + gridArcs; }
};

/// Reads table ParaNums (the four lateral-pressure marks, the merge flags of cMark_Dead and
/// cMark_Live, the counts) and then ZiDingYi_Name (each row raises the count of its nType and,
/// for nType 0-7, appends its cName) into g_UserCases, on a recordset of the model database.
/// Returns false when ParaNums cannot be read (the register is then cleared).
bool ReadCalParaNums(zorDAORecordset& rs, ParaNumsCounts* counts = nullptr);
