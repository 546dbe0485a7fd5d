#pragma once
// Table definitions handed to vSqlDB::createTable.
#include <string>
#include <vector>

/// Column type codes of a table definition.
enum vSqlVariantType {
  vSqlUntyped = 0,  // no declared type: integer or real row by row
  vSqlInteger = 1,
  vSqlReal = 2,
  vSqlText = 3,
  vSqlBlob = 4,
};

/// One column of a table definition: name, type code, primary-key flag.
class vSqlColumnDef {
 public:
  void SetName(const wchar_t* name) { m_name = name ? name : L""; }
  void SetType(int type) { m_type = type; }
  void SetPrimaryKey(int key) { m_primaryKey = key; }
  const std::wstring& GetName() const { return m_name; }
  int GetType() const { return m_type; }
  int IsPrimaryKey() const { return m_primaryKey; }

 private:
  std::wstring m_name;
  int m_type = vSqlUntyped;
  int m_primaryKey = 0;
};

/// A table to create: its name and its columns in order.
class vSqlTableDef {
 public:
  void SetName(const wchar_t* name) { m_name = name ? name : L""; }
  const std::wstring& GetName() const { return m_name; }
  std::vector<vSqlColumnDef>& Columns() { return m_columns; }
  const std::vector<vSqlColumnDef>& Columns() const { return m_columns; }

 private:
  std::wstring m_name;
  std::vector<vSqlColumnDef> m_columns;
};
