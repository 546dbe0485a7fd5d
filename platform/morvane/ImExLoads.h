#pragma once
// Load export and import of the outside library Morvane: the load records of a foundation
// model's nodes and grid lines written to, and read back from, a file of ours.
//
// Two formats (docs/ARCHITECTURE.md, Conventions): a UTF-8 text file for "TXT" paths and a CSV
// file (comma-separated, UTF-8) for "EXCEL" paths (".xls", ".xlsx", ".csv"); no spreadsheet
// writer stands behind the EXCEL choice. Order of the calls: ImEx_InitData, ImEx_Node, ImEx_Grid,
// ImEx_ReleaseData. An import array holds at most kCapacity entries.
#include "classlib/CString.h"
#include "geometry/zorZiv.h"

#include <array>
#include <cstdint>
#include <memory>

/// One load record as the library exchanges it: five components of 68 load-case slots, the
/// custom flag and the name (the modeller's LoadCaseValues in the same order).
struct ImExLoadRecord {
  static constexpr int kComponents = 5;
  static constexpr int kCases = 68;
  std::array<std::array<double, kCases>, kComponents> dValues{};
  std::int32_t lCustom = 0;
  CString strName;
};

/// The exchange of one file; a part that fails returns 0.
class ImExLoads {
 public:
  static constexpr int kCapacity = 10000;

  ImExLoads();
  virtual ~ImExLoads();
  ImExLoads(const ImExLoads&) = delete;
  ImExLoads& operator=(const ImExLoads&) = delete;

  /// mode 1 export (the file is written at ImEx_ReleaseData), 0 import (the file is read now);
  /// path in Windows form; the model's name goes into an exported file. 0 when the import file
  /// cannot be read.
  int ImEx_InitData(int mode, LPCWSTR path, LPCWSTR modelName);
  /// Export: writes count nodes (number, position, record). Import: fills the arrays (room for
  /// kCapacity each) with the file's node entries and sets count; 0 when the file's node part is
  /// missing or damaged or holds more than kCapacity entries.
  int ImEx_Node(zorPoint3D* points, ImExLoadRecord* records, int* numbers, int& count);
  /// The same for grid lines (start and end points). On import the count given is not a limit.
  int ImEx_Grid(zorPoint3D* starts, zorPoint3D* ends, ImExLoadRecord* records, int* numbers, int& count);
  /// Export: writes the file (0 when it cannot be written). Import: forgets the file's text.
  int ImEx_ReleaseData();
  /// The reason of the last failure (empty after success).
  const CString& GetLastError() const { return m_error; }

 protected:
  /// Called once per entry written or read.
  virtual void ImEx_Progress() {}

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  CString m_error;
};
