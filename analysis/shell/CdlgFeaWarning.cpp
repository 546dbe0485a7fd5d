#include "shell/CdlgFeaWarning.h"

CdlgFeaWarning::~CdlgFeaWarning() = default;
