/*
 * Checks both directions of the Access to SQLite mapping. TranslateAccessSql rewrites a
 * statement's dialect, and AccessTypeOfDeclared turns the column types it declares back into
 * Access types. The two must agree: a type name changed in the translator has to be recognised by
 * the reader too, or a column loses its Access type.
 */
#include <gtest/gtest.h>

#include "dao/AccessSql.h"

namespace access_sql_test {

using zorado::AccessType;
using zorado::AccessTypeOfDeclared;
using zorado::TranslateAccessSql;

// The Access SQL of the model-database writers, as SQLite must receive it.
TEST(AccessSql, TranslatesTheDialect) {
  struct Case {
    const char* access;
    const char* sqlite;
  };
  // Text and memo columns get COLLATE NOCASE because SQLite compares text case-sensitively by
  // default, while Access ignores case. The autoincrement key is reordered because SQLite accepts
  // AUTOINCREMENT only after INTEGER PRIMARY KEY. A text column without a length gets 255. A word
  // directly after a closing quote gets a space before it, but the doubled quote in 'it''s'
  // doesn't end the literal.
  const Case cases[] = {
      {"delete * from LoadZhuHe", "delete from LoadZhuHe"},
      {"delete * from CalPara where strSecName = 'DataSource'", "delete from CalPara where strSecName = 'DataSource'"},
      {"DELETE  *  FROM node ", "DELETE  FROM node "},
      {"alter table DEF_DJ add column lBeamB1 long", "alter table DEF_DJ add column lBeamB1 INTEGER"},
      {"alter table LoadZhuHe add column dWaterXS double", "alter table LoadZhuHe add column dWaterXS DOUBLE"},
      {"alter table app_fbeam add column strY text(255) NULL", "alter table app_fbeam add column strY TEXT(255) COLLATE NOCASE NULL"},
      {"alter table LoadZhuHe add column nFuHao_Array memo", "alter table LoadZhuHe add column nFuHao_Array LONGTEXT COLLATE NOCASE"},
      {"alter table t add s short", "alter table t add s SMALLINT"},
      {"create table AssistLine (ID autoincrement CONSTRAINT ID PRIMARY KEY, xx double, yy double, ww long, "
       "lID long, nn long)",
       "create table AssistLine (ID INTEGER PRIMARY KEY AUTOINCREMENT, xx DOUBLE, yy DOUBLE, ww INTEGER, "
       "lID INTEGER, nn INTEGER)"},
      {"create table LoadV2_LoadCase (ID autoincrement CONSTRAINT ID PRIMARY KEY, nIndex long, strName text(255))",
       "create table LoadV2_LoadCase (ID INTEGER PRIMARY KEY AUTOINCREMENT, nIndex INTEGER, strName TEXT(255) COLLATE NOCASE)"},
      {"create table t (ID counter, f single, b byte, y bit, m memo, s text)",
       "create table t (ID INTEGER PRIMARY KEY AUTOINCREMENT, f SINGLE, b TINYINT, y BIT, m LONGTEXT COLLATE NOCASE, "
       "s TEXT(255) COLLATE NOCASE)"},
      {"select * from CalPara where strSecName = 'RaftCalPara'order by ID",
       "select * from CalPara where strSecName = 'RaftCalPara' order by ID"},
      {"select * from CalPara WHERE strSecName='JcPara'or strSecName='RaftCalPara'",
       "select * from CalPara WHERE strSecName='JcPara' or strSecName='RaftCalPara'"},
      {"select * from t where s = 'it''s'order by ID", "select * from t where s = 'it''s' order by ID"},
      // Unchanged: quoted text, type words outside table definitions, plain SQL.
      {"update t set s = 'delete * from x'", "update t set s = 'delete * from x'"},
      {"select long, memo from t", "select long, memo from t"},
      {"update LoadZhuHe set nDefault =0", "update LoadZhuHe set nDefault =0"},
      {"SELECT * FROM HouJiaoDai INNER JOIN RaftSlab ON HouJiaoDai.lID = RaftSlab.lID order by HouJiaoDai.ID",
       "SELECT * FROM HouJiaoDai INNER JOIN RaftSlab ON HouJiaoDai.lID = RaftSlab.lID order by HouJiaoDai.ID"},
  };
  // The comparison is exact, so spacing and the case of untouched words must be preserved as well.
  for (const Case& c : cases) EXPECT_EQ(TranslateAccessSql(c.access), c.sqlite) << c.access;
}

TEST(AccessSql, DeclaredTypesCarryTheAccessTypes) {
  struct Case {
    const char* declared;
    AccessType type;
    int size;
  };
  // The names cross over: INTEGER is Access's Long, while SMALLINT is its Integer. The size comes
  // from the parentheses, so TEXT(20) gives 20, and is 255 where none is declared. An empty or
  // null declaration, which SQLite reports for a column computed by an expression, gives Unknown.
  const Case cases[] = {{"INTEGER", AccessType::Long, 255},     {"SMALLINT", AccessType::Integer, 255},
                        {"TINYINT", AccessType::Byte, 255},     {"SINGLE", AccessType::Single, 255},
                        {"DOUBLE", AccessType::Double, 255},    {"TEXT(20)", AccessType::Text, 20},
                        {"TEXT(255)", AccessType::Text, 255},   {"LONGTEXT", AccessType::Memo, 255},
                        {"BIT", AccessType::Boolean, 255},      {"DATETIME", AccessType::Date, 255},
                        {"", AccessType::Unknown, 255},         {nullptr, AccessType::Unknown, 255}};
  for (const Case& c : cases) {
    // Starting from 0 shows that the size is written for each declaration, including the unknown
    // ones.
    int size = 0;
    EXPECT_EQ(AccessTypeOfDeclared(c.declared, &size), c.type) << (c.declared ? c.declared : "null");
    EXPECT_EQ(size, c.size) << (c.declared ? c.declared : "null");
  }
}

}  // namespace access_sql_test
