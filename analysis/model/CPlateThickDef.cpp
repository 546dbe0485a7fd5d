#include "model/CPlateThickDef.h"

CPlateThickDef::~CPlateThickDef() = default;
