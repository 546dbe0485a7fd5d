#include "members/pile/CSoilModel.h"

CSoilModel::~CSoilModel() = default;

CSoilModel* g_pSoilModel = nullptr;
