#pragma once
// Entry points of the load-combination generators and of the combination dialog, which the
// settings command calls: the Chinese generator (LoadCombFactors::GenerateLoadCombinations) and
// the Eurocode and US builders (LoadZhuHeTableEU, LoadZhuHeTableUS) are installed; a test may
// set others. A null generator keeps the stored "LoadZhuHe" rows.
#include "data/CalParaRecords.h"
#include "data/LoadZhuHeItem.h"
#include "loads/LoadZhuHeSettings.h"

/// Values of the raft record the generators take.
struct RaftCombinationValues {
  int IF_WATERK = 0, IF_WATER1 = 0;
  double cwater_bz = 1.0, cwater = 1.2;
  int nBaseLoadTopWaterMerge = 1;
};

/// A generator fills up to capacity rows and returns their number. kinds: the mode and the six
/// load-kind switches; factors: the 14 partial factors.
using GenerateLoadCombinationsFn = int (*)(const double* factors, const int* kinds, const RaftCombinationValues& raft,
                                           const StandardOptionRec& options, LoadZhuHeItem* rows, int capacity);

struct LoadCombinationGenerators {
  GenerateLoadCombinationsFn chinese = nullptr;
  GenerateLoadCombinationsFn eurocode = nullptr;
  GenerateLoadCombinationsFn aci = nullptr;
};
void SetLoadCombinationGenerators(const LoadCombinationGenerators& generators);
const LoadCombinationGenerators& GetLoadCombinationGenerators();
/// The generators of the three editions (what a test restores).
const LoadCombinationGenerators& InstalledLoadCombinationGenerators();

/// What the combination dialog shows and gives back.
struct LoadZhuHeDialogValues {
  long loadFlag = 0;
  ParaNumsValues paraNums;
  LoadXiShuRec xishu;
  int liveType = 0, columnMomentFlag = 0;
  double liveFactor = 1.0;
  double factors[kLoadZhuHeFactors] = {};
  int kinds[kLoadKindSwitches] = {};
  int values[kLoadKindValues] = {};
  int chosenLoads[68] = {};
};
/// The dialog: IDOK or IDCANCEL. Without one (not in this build) the values are accepted as read.
using LoadZhuHeDialogFn = int (*)(LoadZhuHeDialogValues& values);
void SetLoadZhuHeDialog(LoadZhuHeDialogFn dialog);
LoadZhuHeDialogFn GetLoadZhuHeDialog();
