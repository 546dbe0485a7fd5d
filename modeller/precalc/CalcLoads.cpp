#include "precalc/CalcModel.h"

void ClassCalData::ReadCalLoadZhuHe(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalLoadChose(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalNodeLoads(zorDAORecordset& /*rs*/, zorDAODatabase& /*db*/) {}
void ClassCalData::ReadCalNodeLoadsV2(zorDAORecordset& /*rs*/, zorDAODatabase& /*db*/) {}
void ClassCalData::ReadCalGridLines(zorDAORecordset& /*rs*/, zorDAODatabase& /*db*/) {}
void ClassCalData::ReadCalGridLinesV2(zorDAORecordset& /*rs*/, zorDAODatabase& /*db*/) {}
void ClassCalData::ReadCalLineExtraLoads(zorDAODatabase& /*db*/) {}
void ClassCalData::ReadCalNodeExtraLoads(zorDAODatabase& /*db*/) {}
void ClassCalData::AddCalTieBeamEndLoads() {}
int ClassCalData::CountCalLineLoadsFlag4(zorDAODatabase& /*db*/) { return 0; }
