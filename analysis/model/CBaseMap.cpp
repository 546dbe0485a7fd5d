#include "model/CBaseMap.h"

CBaseMap::~CBaseMap() = default;
