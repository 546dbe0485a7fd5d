#pragma once
// Text form of the superstructure's results file, ".\中间数据\dsnjc.txt" beside where "dsnjc.data"
// would be: UTF-8, one record a line, fields separated by blanks, "#" to the line's end a comment.
//
//   LOADS 1                          first record, the form's version
//   CASE number kind [name]          kind dead, live, windX, windY, quakeX, quakeY, quakeZ, defence
//   COLUMN number x y [angle]        column by its number in the superstructure file, base at x y mm
//   WALL number x1 y1 x2 y2          straight wall of that load group, ends in mm
//   LOAD case N Mx My Qx Qy [T]      one case on the column or wall above (walls: per metre)
//   COMB basic|standard|quasi case factor [case factor ...]
//
// N presses on the foundation (the binary file holds −N); kN and kN·m, walls kN/m and kN·m/m.
// Coordinates lie within ±1e7 mm (10 km) and forces and moments within ±1e8; a file without a
// LOAD record is refused (it would import zeros).
// Parsed into the records of the binary file's writer, so that the one binary reader reads both.
#include "loads/UpperResultsBuilder.h"

#include <string>
#include <vector>

struct UpperTextFault {
  enum Reason {
    NoVersion,       // the first record is not "LOADS 1"
    UnknownRecord,   // the first word names no record
    FieldCount,      // too few or too many fields
    NotNumber,       // a field that must be a number is not
    NotWhole,        // a number or a case number that is not a whole number from 1 on
    OutOfRange,      // a number beyond what the field takes
    UnknownKind,     // a load case's kind or a combination's kind
    CaseTwice,       // a case number given before
    ColumnTwice,     // a column number given before
    UndefinedCase,   // a case number no CASE record above gives
    NoMember,        // LOAD before any COLUMN or WALL
    LoadTwice,       // the same case twice on one member
    ShortWall,       // wall ends less than 10 mm apart
    NotUtf8,         // the line is not UTF-8 text
    NoCases,         // the file gives no load case (line 0)
    NoLoads,         // the file gives no LOAD record (line 0)
  };
  int line = 0;  // from 1; 0 the file as a whole
  Reason reason = UnknownRecord;
  std::string field;  // the offending field, UTF-8 (empty when none)
};

/// Reads the text into `out` (cases, members, combinations; version 20200101). False with every
/// bad line in `faults` (in line order); `out` is then not to be used.
bool ParseUpperResultsText(const std::string& text, UpperResultsBuilder& out, std::vector<UpperTextFault>& faults);

/// "第 12 行：…" / "line 12: …".
std::wstring DescribeUpperTextFault(const UpperTextFault& fault, bool english);
