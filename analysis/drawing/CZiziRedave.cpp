#include "drawing/CZiziRedave.h"

CZiziRedave::~CZiziRedave() = default;

CZiziRedave* g_pDrawer = nullptr;
