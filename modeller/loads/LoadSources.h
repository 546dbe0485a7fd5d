#pragma once
// Where the loads come from and which load families exist there, and the rebuild of the stored
// combination table "LoadZhuHe" (generated, or the upper structure's with the buoyancy rows).
#include "classlib/CString.h"
#include "loads/LoadCombinations.h"

#include <cstdint>
#include <vector>

class clsJcModelDb;

/// [1] dead and live, [2] wind, [3] earthquake, [4] civil defence, [5] cranes, [6] user-defined:
/// 1 when the upper-structure data hold loads of that family; [0] unused.
struct UpperLoadKindFlags {
  static constexpr int kCount = 7;
  std::int32_t value[kCount] = {};
  std::int32_t& operator[](int i) { return value[i]; }
  std::int32_t operator[](int i) const { return value[i]; }
};

/// Sets (never clears) the families of the load cases of a "dsnjc.data" file. False when the file
/// cannot be read or its first word is not 0; a damaged file sets nothing beyond what it read. The
/// earthquake family needs an earthquake case that loads a member (where the member loads read whole).
bool ReadUpperStructCaseKinds(CString path, UpperLoadKindFlags& flags);
/// The same over the file's bytes.
bool ReadUpperStructCaseKinds(std::vector<unsigned char> bytes, UpperLoadKindFlags& flags);
/// The families of the suite's analysis ("<work>\中间数据\dsnjc.data", else its text form "dsnjc.txt") and of a TARVO analysis
/// ("dsnjcd.data" of at least 1000 bytes, families from "QELCompare.dll"): 0 neither source,
/// 1 only the suite's, 2 only TARVO's, 3 both. Lengths are those of the arrays (7).
int ReadUpperStructLoadCases(int* suiteFlags, int suiteLength, int* tarvoFlags, int tarvoLength);

/// The factors and switches of the settings file, the switches kept only for the families the
/// suite's data hold; loadSource falls to 0 when no source is available. switches[0] := source.
void GetCombinationSettings(int& loadSource, LoadCombFactors& factors, LoadCombSwitches& switches);
void GetCombinationSettings(int& loadSource, LoadCombFactors& factors, LoadCombSwitches& switches,
                            UpperLoadKindFlags& suiteFlags);

/// The table of kLoadZhuHeRows rows: generated (the foundation program's own combinations) or
/// the stored rows with the buoyancy rows (combinations of the upper-structure program).
void BuildCombinationRows(LoadZhuHeItem* table, int& count, int& loadSource, int antiFloat, int lowestWater,
                          double cwaterBz, double cwater, int merge);
/// Rebuilds "LoadZhuHe" of the open database with the Chinese-code generator and stores the load
/// source in "ver".LoadFlag; returns the number of rows written.
int PrepareLoadCombinations(int loadSource, clsJcModelDb& db);
/// The upper structure's stored rows with the buoyancy rows written back; returns their number.
int ImportUpperStructCombinations(int loadSource, clsJcModelDb& db);
