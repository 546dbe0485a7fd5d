/*
 * Passes the layer-name lookup on to the member-kind table.
 */
#include "entities/MemberEntities.h"

#include "entities/MemberKinds.h"

const wchar_t* LayerNameOfKind(int kind) { return MemberKindLayerName(kind); }
