#include "model/CShearWallDef.h"

CShearWallDef::~CShearWallDef() = default;
