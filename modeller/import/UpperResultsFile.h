#pragma once
// The superstructure's analysis results file, relative to the project folder:
//   ".\中间数据\dsnjc.data"         ordinary structures (import modes 1 and 3)
//   ".\$BRKW\中间数据\dsnjc.data"   masonry structures (qelGetSPara(101) 10110, 10111; 10112 when
//                                   the ordinary file is missing)
//   ".\中间数据\dsnjcd.data"        loads of the outside analysis (mode 2)
// Where "dsnjc.data" is absent, its text form "dsnjc.txt" in the same folder is read instead
// (datamodel/loads/UpperResultsText.h), converted into the bytes below.
//
// Every value is 4 bytes little-endian (int32, IEEE float) but the direction matrices (8-byte
// doubles). Coordinates are metres.
//
// Head and load cases
//   int   leading word               must be 0
//   int   version                    a date (yyyymmdd); 20110101 when absent
//   int   case count                 only when version > 20131018
//   per case:
//     int kind                       1 dead, 2 live, 3 wind, 4 horizontal earthquake, 5 vertical
//                                    earthquake, 6 civil defence, 9 soil, 10 water pressure, ...
//     int case number                by which the load entries refer to the case
//     int old code                   0 user-defined, else the load code (100 dead, 101 live, ...)
//     int XFC flag                   1 a live-load arrangement variant
//     int name length, then that many bytes (code page 936)     only when version > 20131211
//
// Member loads
//   int   member count
//   per member: int type (3 column, 5 brace, any other a wall), then its record:
//   wall:
//     int reserved; int n; n × (int upper wall id, int reserved); int storey; int reserved;
//     int arc flag (1 arc); [3 floats centre, only for an arc]; 3 floats reserved;
//     3 floats start point; 3 floats reserved; 3 floats end point; 9 doubles direction matrix
//   column or brace:
//     int reserved; int upper column number; int storey; int reserved; float angle (degrees);
//     int reserved; int reserved; 3 floats base point; 9 doubles direction matrix (row by row)
//   then int entry count and per entry:
//     int case number; int old code and int kind (from version 20130410; before: the old code is
//     the case number); int XFC flag (version > 20131018);
//     floats Mx, My, Qx, Qy, axial (= −N), torque          (walls: per metre of wall)
//
// Load combinations (version > 20190312): three blocks, basic, standard, quasi-permanent:
//   int   record count
//   per record: int marker (1: the record ends here); int term count;
//     term count × (int load-case id, float factor); int earthquake code (2, 3, 4 with
//     earthquake); int kind (2 basic, 3 standard, 5 quasi-permanent; others not used)
//
// Every count is checked against the bytes left before anything is read for it; a record cut
// short stops the read, and nothing of a file that stops is taken as read.
#include "classlib/CFile.h"
#include "loads/UpperResultsReader.h"

#include <cstdint>
#include <memory>
#include <string>

class ClassUpperImport;
class JCLoadModel;
struct PreCalLoadCombRow;

/// Opens the results file of the import mode for reading (table above), or its text form converted
/// where the binary file is absent. A missing file shows the message box "没有找到文件 %s计算结果  %s"
/// (mode 2: "没有找到SateWe计算结果   .\中间数据\dsnjcd.data!"), clears the load-family flags 1 to 6
/// and fails; a text form with bad lines prints each with its line number, clears the flags, sets
/// *refused and fails.
std::unique_ptr<CFile> OpenUpperResultsFile(int mode, bool* refused = nullptr);

/// Before a re-read of the ordinary or masonry structure: false when the text form would be read
/// and is refused (its bad lines printed); a line says so when both forms are there (the binary
/// one is read).
bool CheckUpperResultsText();


/// Opens the results file of the context's mode and, when it opens, lets the plug-in's load model
/// (made when there is none) read its load cases with the flag; closes the file. 1 when read.
int InitUpperLoadCases(ClassUpperImport& ctx, int flag);

/// Reads one combination block into g_PreCalLoadComb from row rowCount on, accepting rows while
/// rowCount is below rowLimit; with flag 0 it stops after the first accepted row. False when the
/// file ends inside the block (the rows accepted so far stay counted).
bool ReadCombinationBlock(ClassUpperImport& ctx, UpperResultsReader& in, const JCLoadModel& model, int& rowCount,
                          int rowLimit, int flag);

/// Reads one combination block over without using it (the file's layout checked); false when the
/// file ends inside it.
bool SkipCombinationBlock(UpperResultsReader& in);

/// Same factors (both groups within 1e-6), signs and marks.
bool SameLoadRow(const PreCalLoadCombRow& a, const PreCalLoadCombRow& b);

/// p becomes Mᵀ·p, M the nine values row by row.
void TurnPoint(ClassUpperImport& ctx, double p[3], const double m[9]);

/// The path tried last by OpenUpperResultsFile (Windows form, relative).
const wchar_t* UpperResultsPath(int mode, bool masonry);
