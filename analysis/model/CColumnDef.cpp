#include "model/CColumnDef.h"

CColumnDef::~CColumnDef() = default;
