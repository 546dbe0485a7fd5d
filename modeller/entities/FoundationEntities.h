#pragma once
// Entities of the footings, beams, strips, walls, columns and braces as blocks of the drawing:
// each carries its placement record; combined footings and strips also their further nodes and
// grid lines. Plan offsets in mm, angles in radians.
#include "entities/MemberEntities.h"
#include "data/V_ClsData_App.h"
#include "entities/EntityUtilities.h"
#include "w3n/w3nDbBlock.h"

#include <vector>

#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppTJ.h"

#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppBrace.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"

#include "entities/V_qelAppWall.h"

/// The first entity of the kind among the members linked to a node or grid line; null when none.
w3nDbBlock* FindLinkedMember(const LinkedMembers& links, int kind);
/// An id list: its count, then the ids; a count beyond the stream ends with the archive exception.
void SerializeIds(w3nSerializeFilter* filter, std::vector<w3nUniqueID>& ids);
