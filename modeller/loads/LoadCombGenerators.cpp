/*
 * Adapts the three combination builders to one function signature and holds the set of generators
 * and the dialog currently in use. Each adapter builds its rows in storage of its own and passes
 * them through CopyOut, which keeps to the caller's capacity.
 */
#include "loads/LoadCombGenerators.h"

#include "loads/LoadZhuHeTables.h"

#include <algorithm>
#include <vector>

namespace {

LoadCombSwitches SwitchesOf(const int* kinds) {
  LoadCombSwitches s;
  for (int i = 0; i < LoadCombSwitches::kCount; ++i) s[i] = kinds[i];
  return s;
}

// Surplus rows are dropped and the number copied is returned: 120 rows into a capacity of 100 give
// 100. A negative count or capacity gives 0.
int CopyOut(const LoadZhuHeItem* from, int count, LoadZhuHeItem* rows, int capacity) {
  const int n = std::clamp(count, 0, std::max(capacity, 0));
  std::copy(from, from + n, rows);
  return n;
}

int GenerateChinese(const double* factors, const int* kinds, const RaftCombinationValues& raft,
                    const StandardOptionRec&, LoadZhuHeItem* rows, int capacity) {
  LoadCombFactors f;
  for (int i = 0; i < LoadCombFactors::kCount; ++i) f[i] = factors[i];
  // The generator is not told the caller's capacity, so it writes to a table of kLoadZhuHeRows
  // rows that is cut down afterwards.
  std::vector<LoadZhuHeItem> table(kLoadZhuHeRows);
  int count = 0;
  f.GenerateLoadCombinations(SwitchesOf(kinds), table.data(), count, raft.IF_WATERK, raft.IF_WATER1, raft.cwater_bz,
                             raft.cwater, raft.nBaseLoadTopWaterMerge);
  return CopyOut(table.data(), count, rows, capacity);
}

// All settings go in before Generate, and the rows are copied out before the local table is
// destroyed.
template <class Table>
int GenerateEdition(const double* factors, const int* kinds, const RaftCombinationValues& raft,
                    const StandardOptionRec& options, LoadZhuHeItem* rows, int capacity) {
  Table t;
  t.SetOption(options);
  t.SetSwitches(SwitchesOf(kinds));
  t.SetFactors(factors, 1);
  t.SetWaterOptions(raft.IF_WATERK, raft.IF_WATER1, raft.cwater_bz, raft.cwater, raft.nBaseLoadTopWaterMerge);
  t.Generate();
  return CopyOut(t.Rows(), t.Count(), rows, capacity);
}

const LoadCombinationGenerators kInstalled = {&GenerateChinese, &GenerateEdition<LoadZhuHeTableEU>,
                                              &GenerateEdition<LoadZhuHeTableUS>};

LoadCombinationGenerators g_generators = kInstalled;
LoadZhuHeDialogFn g_dialog = nullptr;

}  // namespace

// The set is copied whole, null members included, so the caller's struct need not outlive the
// call.
void SetLoadCombinationGenerators(const LoadCombinationGenerators& generators) { g_generators = generators; }

// The reference shows the live set and changes with the next Set call; copy it to keep the present
// one.
const LoadCombinationGenerators& GetLoadCombinationGenerators() { return g_generators; }

const LoadCombinationGenerators& InstalledLoadCombinationGenerators() { return kInstalled; }

void SetLoadZhuHeDialog(LoadZhuHeDialogFn dialog) { g_dialog = dialog; }

LoadZhuHeDialogFn GetLoadZhuHeDialog() { return g_dialog; }
