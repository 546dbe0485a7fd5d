#include "model/CFillWallDef.h"

#include <new>

CFillWallDef::~CFillWallDef() = default;

CFillWallDef* CFillWallDef::clone() const { return new (std::nothrow) CFillWallDef(*this); }
