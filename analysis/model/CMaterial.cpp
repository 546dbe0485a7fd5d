#include "model/CMaterial.h"

CMaterial::~CMaterial() = default;
