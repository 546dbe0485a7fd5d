#pragma once
// Access SQL as the system writes it, turned into SQL that SQLite runs with the same effect.
#include <string>

namespace zorado {

/// Translates one or more Access SQL statements (UTF-8):
///  - "delete * from t" -> "delete from t";
///  - a string literal followed directly by a word gets a blank ("'x'order by", "'x'or");
///  - in "create table" and "alter table ... add [column]" the Access column types become the
///    declared types of the model databases: long/integer/int -> INTEGER, short/smallint ->
///    SMALLINT, byte/tinyint -> TINYINT, single/real -> SINGLE, double/float/number -> DOUBLE,
///    text(n)/char(n)/varchar(n) -> TEXT(n) (255 without a size), memo/longtext -> LONGTEXT,
///    bit/yesno/logical -> BIT, datetime/date -> DATETIME; text and memo columns compare without
///    regard to case (COLLATE NOCASE), as Access does;
///    "c autoincrement [CONSTRAINT n PRIMARY KEY]" / "c counter ..." -> "c INTEGER PRIMARY KEY AUTOINCREMENT".
/// Everything else passes unchanged (SQLite already accepts [names], "order by", joins).
std::string TranslateAccessSql(const std::string& sql);

/// Access column type of a declared SQLite column type.
enum class AccessType {
  Unknown,  // no declared type: the stored value decides
  Boolean,
  Byte,
  Integer,  // 16-bit
  Long,     // 32-bit (also the autoincrement key)
  Single,
  Double,
  Date,
  Text,
  Memo,
  Binary,
};

/// The Access type of a declared type; `textSize` receives the size of TEXT(n) (255 by default).
AccessType AccessTypeOfDeclared(const char* declaredType, int* textSize = nullptr);

}  // namespace zorado
