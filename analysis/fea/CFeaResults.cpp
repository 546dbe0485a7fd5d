#include "fea/CFeaResults.h"

CFeaPointResult::~CFeaPointResult() = default;
CFeaBeamResult::~CFeaBeamResult() = default;
CFeaPlateResult::~CFeaPlateResult() = default;
CFeaSolidResult::~CFeaSolidResult() = default;
