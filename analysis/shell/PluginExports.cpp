// Exported entry points through which the host reaches the analysis plug-in.
#include "winapi/WinTypes.h"

extern "C" {

__attribute__((visibility("default"))) int qelVMCL() { return 20180101; }

}
