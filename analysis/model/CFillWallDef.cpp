#include "model/CFillWallDef.h"

CFillWallDef::~CFillWallDef() = default;
