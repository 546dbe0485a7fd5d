#pragma once
// The rows of the model and mesh databases live with the database access, shared with the data model.
#include "dao/DbRows.h"
#include "dao/MeshRows.h"
