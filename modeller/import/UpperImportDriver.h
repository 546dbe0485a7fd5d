#pragma once
// The superstructure import: reads the project's superstructure, its loads and the foundation kept
// from the old model database, and rebuilds "Dravo_0.MDB" from the template.
#include "classlib/CString.h"

class ClassUpperImport;
class UpperColumnBraceReader;
struct UpperFoundationMembers;

/// Import modes: 1 normal, 2 loads from the TARVO results (".\中间数据\dsnjcd.data"), 3 SAP2000.
/// Stores mode and holder in g_UpperImport and runs the driver. True when the new model database
/// is in place (or, for a SAP2000 source, "Load_Chose" was rewritten); false after a message, the
/// old database left as it was.
bool ImportUpperStructure(int mode, UpperColumnBraceReader* reader, UpperFoundationMembers* holder);

/// The driver: every stage in its fixed order, the table writers, the release of every array.
bool RunUpperImport(ClassUpperImport& ctx, UpperColumnBraceReader* reader);

/// Template and copy of a database kind (0 or 1 "ZIZAZEDU.mdb" -> "Dravo_0.MDB", 2 "ZIZAZEDU02.mdb"
/// -> "Dravo_1.MDB", 3 "ZIZAZEDU04.mdb" -> "Dravo_2.MDB"): the template in the plug-in's data
/// folder, the copy in the work folder. False for another kind.
bool TemplateAndCopyPaths(int kind, CString& templatePath, CString& copyPath);
/// Copies the template of the kind over its copy (an existing file is overwritten); the copy's path
/// in path. False when the copy failed.
bool CreateDbFromTemplate(CString& path, int kind);

/// Writes every table of a fresh model database: a copy of the template beside "Dravo_0.MDB" that
/// replaces it only after every writer ran without a failure; else the old file stays, with a
/// message. True when the new database is in place.
bool WriteModelDatabase(ClassUpperImport& ctx);

/// Empties "Load_Chose" of the work folder's "Dravo_0.MDB" and writes the load-family flags anew;
/// nothing when the database does not open.
void ResetLoadChoice(ClassUpperImport& ctx);
