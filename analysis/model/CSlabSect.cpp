#include "model/CSlabSect.h"

CSlabSect::~CSlabSect() = default;
