#pragma once
// Entities of the placed members as blocks of the drawing: each carries its placement record.
#include "data/V_ClsData_App.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/v_AppEntityBase.h"

#include <vector>

/// Layer of a member kind's entities (the member-kind table); "" for kinds without a layer.
const wchar_t* LayerNameOfKind(int kind);

#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppPile.h"
