#pragma once
// The data re-read ("dravo_read"): the model rebuilt from the host project's model database.
// Functions defined in higher layers (scripts/layer-check --halves):
//   CheckSuperstructureResults: shell/DataReread.cpp
//   KeepStoredCombinationSource: shell/DataReread.cpp
//   PrintMaterialDefaultsTaken: shell/DataReread.cpp
//   PrintMaterialEditionChange: shell/DataReread.cpp
//   ReloadUpperData: shell/DataReread.cpp
//   RemoveSuperstructureImports: shell/DataReread.cpp
//   RereadData: shell/DataReread.cpp

struct KeptMaterialTables;

/// kind 1, 2 or 3; 1 when the drawing was rebuilt, 0 otherwise (a box says why).
int RereadData(int kind, int bWriteCombFactors);
/// Says that the material table of edition `from` (0 Chinese codes, 1 Eurocode 2, 2 ACI) gave way to the
/// defaults of edition `to`.
void PrintMaterialDefaultsTaken(int from, int to);
/// The line after SwitchMaterialEdition: the table kept for `to` taken back, or its defaults standing in (a
/// table taken back that holds the defaults of `to` is said to be them, and so is the one kept for `from`).
void PrintMaterialEditionChange(const KeptMaterialTables& kept, int from, int to, bool takenBack);
/// A session that has opened no model takes from the project folder's model database the choice of
/// reading the superstructure's own load combinations, as opening the model would (before "dravo_read").
void KeepStoredCombinationSource();
/// RereadData for modes 1 and 3; any other mode 0 at once.
int ReloadUpperData(int mode, int bWriteCombFactors);
/// 1 when the superstructure's design results ".\中间数据\dsnjc.data" (or their text form "dsnjc.txt") exist, else 0; in the
/// superstructure modes 10110 and 10111 ".\$BRKW\中间数据\dsnjc.data" instead: 2 or -2.
int CheckSuperstructureResults();
/// Inside the caller's edit bracket: the raft regions, foundation-beam definitions (with the
/// beams on them) and column-pier definitions (taken off their columns) that came from the
/// superstructure, known by a positive superstructure reference, leave the drawing.
void RemoveSuperstructureImports();
