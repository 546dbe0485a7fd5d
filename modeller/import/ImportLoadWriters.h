#pragma once
// Table writers of the superstructure import for loads, combinations and bookkeeping: the node and
// wall loads, the grid-line loads, the kept additional loads, the combination table, the counts,
// load families, user case names and the version row. Each appends its rows to the fresh model
// database built from the template; none reads or deletes rows.
class ClassUpperImport;
class zorDAODatabase;

// Foundation-combination path.
/// "Points_Load" (one row per node), "Loads" (five per node: 0 N, 1 Mx, 2 My, 3 Qx, 4 Qy, slots
/// 0-9), "Loads_DiaoChe" under load family 5 (slots 10-17), "Loads_ZiDingYi_Point" under family 6
/// (slots 18-37 and the text of 38-67).
void WriteNodeLoadTables(ClassUpperImport& ctx, zorDAODatabase& db);
/// "Load_Line": two rows per straight wall load (N, Mx, My; then Qx, Qy); "Load_ZiDingYi_Line"
/// five per wall load when the user tables are wanted.
void WriteLineLoadTables(ClassUpperImport& ctx, zorDAODatabase& db);
/// "Load_Arc" and "Load_ZiDingYi_Arc", as the straight walls.
void WriteArcLoadTables(ClassUpperImport& ctx, zorDAODatabase& db);
/// "iwag" (straight segments, then arcs: lID 0 .. lines + arcs - 1), "LoadsLine" (five per segment:
/// 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My), "Loads_Line_DiaoChe" under family 5, "Loads_ZiDingYi_Line" under 6.
void WriteGridLoadTables(ClassUpperImport& ctx, zorDAODatabase& db);

// Superstructure-combination path (P the load model's plane dead-load slot).
/// "Points_Load" and "LoadV2_Point": per node one row per load case of the plug-in's load model,
/// then two for P and P + 1.
void WriteNodeLoadTablesV2(ClassUpperImport& ctx, zorDAODatabase& db);
/// "LoadV2_Line_Show" per straight wall load, "LoadV2_Arc_Show" per arc wall load, as the nodes.
void WriteLineShowTable(ClassUpperImport& ctx, zorDAODatabase& db);
void WriteArcShowTable(ClassUpperImport& ctx, zorDAODatabase& db);

// Both paths.
/// The counts row "ParaNums" (the template's row, edited; appended when the template has none).
void WriteParaNums(ClassUpperImport& ctx, zorDAODatabase& db);
/// "LoadZhuHe": one row per row of the preliminary combination table.
void WriteImportedCombinations(ClassUpperImport& ctx, zorDAODatabase& db);
/// "LoadsFuJia_Point" / "LoadsFuJia_Line": the kept additional loads re-bound to the new nodes and
/// segments; a load whose absolute values add up to less than 1.0 is dropped.
void WriteExtraPointLoads(ClassUpperImport& ctx, zorDAODatabase& db);
void WriteExtraLineLoads(ClassUpperImport& ctx, zorDAODatabase& db);
/// "Load_Chose": seven rows, the load-family flags 0-6.
void WriteLoadChoice(ClassUpperImport& ctx, zorDAODatabase& db);
/// "ZiDingYi_Name": the registered user case names, then the lateral earth and water pressures.
void WriteUserCaseNames(ClassUpperImport& ctx, zorDAODatabase& db);
/// "Ver": the template's row edited with the held geological path, project flag and load flag.
void WriteVersionRow(ClassUpperImport& ctx, zorDAODatabase& db);
