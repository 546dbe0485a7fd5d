#include "model/CColumnPierDef.h"

CColumnPierDef::~CColumnPierDef() = default;
