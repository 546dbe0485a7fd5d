#include "precalc/CalcModel.h"

void ClassCalData::WriteCalDefDais(zorDAODatabase& /*db*/, int /*first*/, int /*end*/) {}
void ClassCalData::WriteCalAppDais(zorDAODatabase& /*db*/, int /*first*/, int /*end*/) {}
void ClassCalData::WriteCalPileLengths(int /*first*/, int /*end*/, zorDAODatabase& /*db*/) {}
void ClassCalData::WriteCalCapPileLengths(int /*first*/, int /*end*/, zorDAODatabase& /*db*/) {}
void ClassCalData::ReadCalTmpData(int /*mode*/, int* /*id*/, int* /*count*/, float* /*xs*/, float* /*ys*/, float* /*value*/, zorDAODatabase& /*db*/, int /*capacity*/) {}
void ClassCalData::ReadCalTmpDataIds(int* /*count*/, int* /*ids*/, zorDAODatabase& /*db*/, int /*capacity*/) {}
