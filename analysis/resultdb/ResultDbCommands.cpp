/*
 * Command entries that save the design-result database; the void one drops the returned code.
 */
#include "resultdb/ResultDbCommands.h"

#include "resultdb/JcSQLiteDB.h"

int RunDravo1() { return SaveJcSQLiteDB(); }

void Cmd_dravo1() { RunDravo1(); }
