#include "precalc/CalcModel.h"

bool ClassCalData::LoadCalModel(zorDAODatabase& /*db*/) { return false; }
void ClassCalData::ReleaseCalModel(zorDAODatabase& /*db*/) {}
void ClassCalData::ReadCalVer(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalParaNums(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalPara(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalNodes(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalDefColumn(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalAppColumn(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalDefZD(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalDefWall(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalAppWall(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalDefLL(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalAppLL(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalDefFbeam(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalAppFbeam(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalDefDJ(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalAppDJ(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalDefTJ(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalAppTJ(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalDefPile(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalAppPile(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalDefDais(zorDAORecordset& /*rs*/, zorDAODatabase& /*db*/) {}
void ClassCalData::ReadCalAppDais(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalHouJiaoDai(zorDAORecordset& /*rs*/) {}
int ClassCalData::ReadCalRaftSlab(zorDAORecordset& /*rs*/, zorDAODatabase& /*db*/, int /*keepThickness*/) { return 0; }
void ClassCalData::ReadCalColumnPiers(zorDAORecordset& /*rs*/) {}
void ClassCalData::ReadCalGridLineRecords(zorDAORecordset& /*rs*/, std::vector<ImportGridLineRecord>& /*records*/) {}
void ClassCalData::ResolveCalCaps() {}
void ClassCalData::ResolveCalCapPiles() {}
void ClassCalData::ResolveCalFootings() {}
void ClassCalData::ResolveCalTieBeams() {}
void ClassCalData::ResolveCalPiles() {}
void ClassCalData::ResolveCalStrips() {}
void ClassCalData::ResolveCalColumnPiers() {}
void ClassCalData::ResolveCalBeams() {}
