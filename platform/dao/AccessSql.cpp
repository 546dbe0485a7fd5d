/*
 * Rewrites Access SQL text into the form SQLite takes, and reads declared column types back as
 * Access types. TranslateAccessSql first separates literals over the whole text, then splits it at
 * semicolons and passes each statement through DropDeleteStar and TranslateDdl. Table definitions
 * go on column by column to TranslateColumnDef and TranslateTypeSpec. Keywords are sought in a
 * lowercased copy while the output is cut from the original, so names and literals keep their
 * case. Text whose shape is not recognised is passed on as it came.
 */
#include "dao/AccessSql.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace zorado {
namespace {

std::string Lower(std::string s) {
  // Works byte for byte, so an offset found in the lowered copy is valid in the original. The
  // unsigned cast is needed because tolower is undefined for negative values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsWordChar(char c) {
  // Bytes from 0x80 up count as word characters, which keeps UTF-8 names in one piece.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (static_cast<unsigned char>(c) & 0x80);
}

// Splits at `sep` outside quotes, brackets and parentheses.
std::vector<std::string> SplitTopLevel(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  int depth = 0;
  // Holds the character that ends the current quoted stretch, 0 outside one. A doubled quote
  // closes and at once reopens it, so a separator after it is still inside.
  char quote = 0;
  for (char c : s) {
    if (quote) {
      cur += c;
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') quote = c;
    else if (c == '[') quote = ']';
    else if (c == '(') ++depth;
    else if (c == ')') --depth;
    if (c == sep && depth == 0) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last part is added even when empty: "a;" gives "a" and "", and joining the parts restores
  // the semicolon.
  parts.push_back(cur);
  return parts;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Length of the leading name token (plain word, [bracketed] or "quoted").
size_t NameLength(const std::string& s) {
  if (s.empty()) return 0;
  if (s[0] == '[' || s[0] == '"') {
    size_t e = s.find(s[0] == '[' ? ']' : '"', 1);
    // An unclosed bracket or quote takes the rest of the string as the name.
    return e == std::string::npos ? s.size() : e + 1;
  }
  size_t i = 0;
  while (i < s.size() && IsWordChar(s[i])) ++i;
  return i;
}

// "type [size] [rest]" of one column definition, Access words replaced.
std::string TranslateTypeSpec(const std::string& spec) {
  // Splits the spec into word, size and rest: "Text(50) NOT NULL" gives "text", "(50)" and " NOT
  // NULL", and comes out as "TEXT(50) COLLATE NOCASE NOT NULL".
  std::string t = Trim(spec);
  size_t n = NameLength(t);
  std::string word = Lower(t.substr(0, n));
  std::string rest = t.substr(n);
  std::string size;
  std::string restTrim = Trim(rest);
  if (!restTrim.empty() && restTrim[0] == '(') {
    size_t e = restTrim.find(')');
    // Without a closing parenthesis size stays empty and the text remains in rest.
    if (e != std::string::npos) {
      size = restTrim.substr(0, e + 1);
      rest = restTrim.substr(e + 1);
    }
  }
  std::string lrest = Lower(rest);
  if (word == "autoincrement" || word == "counter") {
    // Access names the key constraint; the rowid key needs none.
    size_t c = lrest.find("constraint");
    if (c != std::string::npos) {
      size_t p = lrest.find("primary key", c);
      // Cuts from "constraint" through the 11 characters of "primary key". For "counter CONSTRAINT
      // pk PRIMARY KEY" only a blank remains, which TranslateColumnDef trims.
      if (p != std::string::npos) rest = rest.substr(0, c) + rest.substr(p + 11);
    } else {
      size_t p = lrest.find("primary key");
      if (p != std::string::npos) rest = rest.substr(0, p) + rest.substr(p + 11);
    }
    // SQLite allows AUTOINCREMENT only directly on an INTEGER PRIMARY KEY, and a second key clause
    // on the table would be an error.
    return "INTEGER PRIMARY KEY AUTOINCREMENT" + rest;
  }
  std::string type;
  if (word == "long" || word == "integer" || word == "int" || word == "integer4" || word == "int4")
    type = "INTEGER";
  else if (word == "short" || word == "smallint" || word == "integer2")
    type = "SMALLINT";
  else if (word == "byte" || word == "tinyint" || word == "integer1")
    type = "TINYINT";
  else if (word == "single" || word == "real" || word == "float4" || word == "ieeesingle")
    type = "SINGLE";
  else if (word == "double" || word == "float" || word == "float8" || word == "ieeedouble" || word == "number" ||
           word == "numeric")
    type = "DOUBLE";
  else if (word == "text" || word == "char" || word == "varchar" || word == "string" || word == "alphanumeric") {
    // The size moves into type and is then cleared, or it would be written twice.
    type = "TEXT" + (size.empty() ? std::string("(255)") : size);
    size.clear();
  }
  else if (word == "memo" || word == "longtext" || word == "longchar" || word == "note")
    type = "LONGTEXT";
  else if (word == "bit" || word == "yesno" || word == "logical" || word == "logical1" || word == "boolean")
    type = "BIT";
  else if (word == "datetime" || word == "date" || word == "time" || word == "timestamp")
    type = "DATETIME";
  else
    return spec;
  // Access compares and sorts text without regard to case.
  if ((type.rfind("TEXT", 0) == 0 || type == "LONGTEXT") && lrest.find("collate") == std::string::npos) {
    // A size on a memo column has to come before the COLLATE clause. A column that names its own
    // collation keeps it.
    type += size + " COLLATE NOCASE";
    size.clear();
  }
  // Other types keep their size: "numeric(10,2)" becomes "DOUBLE(10,2)".
  return type + size + rest;
}

std::string TranslateColumnDef(const std::string& def) {
  std::string d = Trim(def);
  std::string ld = Lower(d);
  // Table constraints stay as they are.
  for (const char* kw : {"constraint", "primary key", "unique", "foreign key", "check"}) {
    if (ld.rfind(kw, 0) == 0) return d;
  }
  size_t n = NameLength(d);
  // A name without a type, or text that does not start with a name, has nothing to translate.
  if (n == 0 || n >= d.size()) return d;
  return d.substr(0, n) + " " + Trim(TranslateTypeSpec(d.substr(n)));
}

std::string TranslateDdl(const std::string& stmt) {
  std::string ls = Lower(stmt);
  size_t lead = ls.find_first_not_of(" \t\r\n");
  if (lead == std::string::npos) return stmt;
  if (ls.compare(lead, 12, "create table") == 0) {
    size_t open = stmt.find('(');
    // The last parenthesis closes the column list, since sizes such as "(50)" bring their own
    // inside it.
    size_t close = stmt.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return stmt;
    std::string inner = stmt.substr(open + 1, close - open - 1);
    std::string out = stmt.substr(0, open + 1);
    bool first = true;
    // Splitting at the top level keeps the comma of "numeric(10,2)" within its column.
    for (const std::string& col : SplitTopLevel(inner, ',')) {
      if (!first) out += ", ";
      first = false;
      out += TranslateColumnDef(col);
    }
    return out + stmt.substr(close);
  }
  if (ls.compare(lead, 11, "alter table") == 0) {
    size_t add = ls.find(" add ");
    if (add == std::string::npos) return stmt;
    // Skips the 5 characters of " add " to reach the column definition or the word "column".
    size_t p = add + 5;
    while (p < stmt.size() && std::isspace(static_cast<unsigned char>(stmt[p]))) ++p;
    // The test of the next character keeps a column named "column1" from being taken for the
    // keyword.
    if (ls.compare(p, 6, "column") == 0 && p + 6 < ls.size() && !IsWordChar(ls[p + 6]))
      return stmt.substr(0, p + 6) + " " + TranslateColumnDef(stmt.substr(p + 6));
    return stmt.substr(0, p) + TranslateColumnDef(stmt.substr(p));
  }
  return stmt;
}

// Blank after a string literal that a word follows directly, outside other literals.
std::string SeparateLiterals(const std::string& s) {
  std::string out;
  out.reserve(s.size() + 8);
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '\'') {
      size_t j = i + 1;
      while (j < s.size()) {
        if (s[j] == '\'') {
          // A doubled apostrophe stands for one inside the literal, so the scan goes on past both.
          if (j + 1 < s.size() && s[j + 1] == '\'') {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      // With an unclosed literal j is at the end of the text; append then copies what is left and
      // the loop ends.
      out.append(s, i, j - i + 1);
      i = j + 1;
      if (i < s.size() && IsWordChar(s[i])) out += ' ';
      continue;
    }
    if (c == '"' || c == '[') {
      char endc = c == '[' ? ']' : '"';
      // Names are copied whole, so an apostrophe inside [ ] does not start a literal.
      size_t j = s.find(endc, i + 1);
      if (j == std::string::npos) j = s.size() - 1;
      out.append(s, i, j - i + 1);
      i = j + 1;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

std::string DropDeleteStar(const std::string& s) {
  std::string ls = Lower(s);
  size_t lead = ls.find_first_not_of(" \t\r\n");
  if (lead == std::string::npos || ls.compare(lead, 6, "delete") != 0) return s;
  size_t p = lead + 6;
  size_t q = p;
  while (q < ls.size() && std::isspace(static_cast<unsigned char>(ls[q]))) ++q;
  // Drops the blanks before the star and keeps the one after it: "delete * from t" becomes
  // "delete" + " from t".
  if (q < ls.size() && ls[q] == '*') return s.substr(0, p) + s.substr(q + 1);
  return s;
}

}  // namespace

std::string TranslateAccessSql(const std::string& sql) {
  std::string out;
  bool first = true;
  // Literals are separated before the split, so a semicolon inside one never ends a statement.
  for (const std::string& stmt : SplitTopLevel(SeparateLiterals(sql), ';')) {
    if (!first) out += ";";
    first = false;
    out += TranslateDdl(DropDeleteStar(stmt));
  }
  return out;
}

AccessType AccessTypeOfDeclared(const char* declaredType, int* textSize) {
  if (textSize) *textSize = 255;
  if (!declaredType || !*declaredType) return AccessType::Unknown;
  std::string d;
  for (const char* p = declaredType; *p; ++p) d += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  auto starts = [&](const char* w) { return d.rfind(w, 0) == 0; };
  // The order of these prefix tests matters: LONGTEXT must come before the LONG test at the end.
  if (starts("LONGTEXT") || starts("MEMO") || starts("LONGCHAR") || starts("NOTE")) return AccessType::Memo;
  if (starts("TEXT") || starts("VARCHAR") || starts("CHAR") || starts("STRING")) {
    size_t open = d.find('(');
    if (open != std::string::npos && textSize) {
      // atoi stops at the ")", so "TEXT(50)" gives 50. A zero or unreadable size leaves the 255
      // set above.
      int n = std::atoi(d.c_str() + open + 1);
      if (n > 0) *textSize = n;
    }
    return AccessType::Text;
  }
  if (starts("TINYINT") || starts("BYTE")) return AccessType::Byte;
  if (starts("SMALLINT") || starts("SHORT")) return AccessType::Integer;
  if (starts("BIT") || starts("BOOLEAN") || starts("YESNO") || starts("LOGICAL")) return AccessType::Boolean;
  // FLOAT4 has to be tested before FLOAT, which would match it as Double.
  if (starts("SINGLE") || starts("FLOAT4")) return AccessType::Single;
  if (starts("DOUBLE") || starts("FLOAT") || starts("REAL") || starts("NUMERIC") || starts("DECIMAL"))
    return AccessType::Double;
  if (starts("DATETIME") || starts("DATE") || starts("TIME")) return AccessType::Date;
  if (starts("BLOB") || starts("LONGBINARY") || starts("BINARY")) return AccessType::Binary;
  // INT is searched anywhere in the type, so TINYINT and SMALLINT must have returned by now.
  // INTEGER, as written by the translation above, ends here as the 32-bit Long and not as Integer.
  if (d.find("INT") != std::string::npos || starts("LONG") || starts("COUNTER")) return AccessType::Long;
  return AccessType::Unknown;
}

}  // namespace zorado
