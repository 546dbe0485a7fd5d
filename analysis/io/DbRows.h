#pragma once
// The analysis plug-in's door to the database rows of platform/dao/DbRows.h, shared with the data model.
#include "dao/DbRows.h"
#include "dao/MeshRows.h"
