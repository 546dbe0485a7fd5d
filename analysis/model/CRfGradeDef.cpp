#include "model/CRfGradeDef.h"

CRfGradeDef::~CRfGradeDef() = default;
