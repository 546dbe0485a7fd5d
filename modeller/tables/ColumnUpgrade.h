#pragma once
// Columns that model databases of older versions lack, added in place (Access type long).
class zorDAODatabase;

/// Non-zero when the table lacks the column.
int HasNoColumn(zorDAODatabase& db, const wchar_t* table, const wchar_t* column);
/// Each adds its group's columns when its first column is missing; 1 in every case.
/// "DEF_DJ": lBeamB1, lBeamB2, lBeamH1, lBeamH2, lBeamNums, lBeamBearing, lDis1, lDis2.
int AddFootingBeamColumns(zorDAODatabase& db);
/// "app_wall": ndist_bg, nlen_hole, nStyle.
int AddWallOpeningColumns(zorDAODatabase& db);
/// "RaftSlab": lOutB, lBotH.
int AddRaftEdgeColumns(zorDAODatabase& db);
/// "DEF_ZD": kind.
int AddPierKindColumn(zorDAODatabase& db);
