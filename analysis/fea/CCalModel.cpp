#include "fea/CCalModel.h"

CCalModel::~CCalModel() = default;

CCalModel* g_pCalModel = nullptr;
