// Bearing parameters of the region polygons.
#include "session/StagedRunEntries.h"

// A region polygon holds no bearing record of its own: the region of a raft, pile cap or isolated footing
// answers its owner's values (CZivPoly::GetBearingFk), which the owners' own bearing passes set, and a
// region without owner has none. Nothing is left to set here.
void ApplyRegionDijiCapPara(CBaseModel& /*model*/) {}
