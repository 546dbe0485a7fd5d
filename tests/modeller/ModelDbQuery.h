#pragma once
// A saved model database opened for the checks of the host's round trips: the first value of a query.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "winapi/PathMap.h"

struct ModelDbQuery {
  explicit ModelDbQuery(const std::filesystem::path& file) {
    EXPECT_TRUE(raw.Open(CString(ToWindowsPath(file.string()).c_str())));
  }
  ~ModelDbQuery() { raw.Close(); }
  /// First column of the first row; -1 without a row, 0 for an empty value.
  double Number(const wchar_t* sql) {
    zorDAORecordset rs(&raw);
    if (!rs.Open(dbOpenDynaset, sql) || rs.IsEOF()) return -1;
    COleVariant v;
    rs.GetFieldValue(0, v);
    return v.vt == VT_NULL ? 0.0 : v.ToDouble();
  }
  std::wstring Text(const wchar_t* sql) {
    zorDAORecordset rs(&raw);
    if (!rs.Open(dbOpenDynaset, sql) || rs.IsEOF()) return L"";
    COleVariant v;
    rs.GetFieldValue(0, v);
    return v.ToString().GetString();
  }
  /// The first two columns of every row.
  std::vector<std::pair<double, double>> Points(const wchar_t* sql) {
    std::vector<std::pair<double, double>> out;
    zorDAORecordset rs(&raw);
    if (!rs.Open(dbOpenDynaset, sql)) return out;
    for (; !rs.IsEOF(); rs.MoveNext()) {
      COleVariant x, y;
      rs.GetFieldValue(0, x);
      rs.GetFieldValue(1, y);
      out.emplace_back(x.ToDouble(), y.ToDouble());
    }
    return out;
  }
  zorDAODatabase raw;
};
