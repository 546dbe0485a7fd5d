#include "import/SuperstructureImport.h"

void RunSuperstructureImport(int, SuperstructureImports&) {}
