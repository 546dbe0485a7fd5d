// The plate services of the raft strips, filled in by the finite-element results; the stages hand
// them to the strip passes.
#include "members/raft/StripPlateServices.h"

CStripPlateServices g_StripPlateServices;
