#include "loads/LoadCombGenerators.h"

namespace {

LoadCombinationGenerators g_generators;
LoadZhuHeDialogFn g_dialog = nullptr;

}  // namespace

void SetLoadCombinationGenerators(const LoadCombinationGenerators& generators) { g_generators = generators; }

const LoadCombinationGenerators& GetLoadCombinationGenerators() { return g_generators; }

void SetLoadZhuHeDialog(LoadZhuHeDialogFn dialog) { g_dialog = dialog; }

LoadZhuHeDialogFn GetLoadZhuHeDialog() { return g_dialog; }
