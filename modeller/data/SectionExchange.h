#pragma once
// Section-definition exchange file "*.gjdb": an SQLite database of twelve tables that carries
// footing, cap, pile, foundation-beam, tie-beam, pier and strip-footing definitions between
// projects. Every value goes in as a bound parameter.
#include "classlib/CString.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/V_ClsData_Def_ZD.h"

#include <memory>
#include <vector>

struct sqlite3;

/// A pile definition with its number in the file it came from (-1 when none).
struct ExchangePile {
  std::unique_ptr<V_ClsData_Def_Pile> def;
  int exchangeNo = -1;
};

/// One list per kind, in file (or choice) order. Cap piles name their pile by nDefNo, the lID of
/// a definition of the pile list.
struct ExchangeLists {
  std::vector<std::unique_ptr<V_ClsData_Def_DJ>> footings;
  std::vector<std::unique_ptr<V_ClsData_Def_Dais>> caps;
  std::vector<ExchangePile> piles;
  std::vector<std::unique_ptr<V_ClsData_Def_FBeam>> fbeams;
  std::vector<std::unique_ptr<V_ClsData_Def_Beam>> tieBeams;
  std::vector<std::unique_ptr<V_ClsData_Def_ZD>> piers;
  std::vector<std::unique_ptr<V_ClsData_Def_TJ>> strips;
  /// Caps the reader refused (no steps, more steps than three or than outline points).
  int refusedCaps = 0;
};

/// sqlite3_open_v2 of the path (6 read-write and create, 2 read-write); false when it fails.
bool OpenExchangeDb(sqlite3*& db, const CString& path, int flags);
void CloseExchangeDb(sqlite3*& db);
void BeginExchangeTransaction(sqlite3* db);
void CommitExchangeTransaction(sqlite3* db);
/// The twelve tables and the version row ('10000', '10000').
void CreateExchangeTables(sqlite3* db);
void WriteExchangeVersion(sqlite3* db, const char* updateVer, const char* originalVer);
void ReadExchangeFile(sqlite3* db, ExchangeLists& out);
/// Empties every table and writes the lists.
void WriteExchangeFile(sqlite3* db, const ExchangeLists& lists);
/// Appends to file the chosen definitions it lacks, numbered after the file's; chosen is consumed.
void MergeIntoExchangeLists(ExchangeLists& file, ExchangeLists& chosen);
bool IsSamePileDef(const V_ClsData_Def_Pile& a, const V_ClsData_Def_Pile& b);

/// Copies of the drawing's definitions, numbered as the model database numbers them (footings
/// and strips from 1, caps and piles from 0), cap piles by their pile's number.
ExchangeLists CollectDrawingDefinitions();
/// True when the database holds the twelve tables of an exchange file (false for a file that is
/// not an SQLite database at all).
bool IsExchangeFile(sqlite3* db);
/// The export: a new file gets its tables and the lists, an existing one the chosen definitions
/// it lacks; one transaction. False when the file cannot be opened, or (foreign set, file
/// untouched) when an existing file is not an exchange file.
bool ExportDefinitions(const CString& path, ExchangeLists& chosen, bool* foreign = nullptr);
/// The import: the file's definitions; false when it cannot be opened or (foreign set, nothing
/// read) is not an exchange file.
bool ImportDefinitions(const CString& path, ExchangeLists& out, bool* foreign = nullptr);
