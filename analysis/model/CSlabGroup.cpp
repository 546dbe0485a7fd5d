#include "model/CSlabGroup.h"

CSlabGroup::~CSlabGroup() = default;
