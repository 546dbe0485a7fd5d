#include "model/CSpatialIndex.h"

CSpatialIndex::~CSpatialIndex() = default;
