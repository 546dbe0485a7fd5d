#pragma once
// The analysis plug-in's load database, bound by file name ("qelZoroZari.dll") for the lifetime of
// one load dialog: OpenLoadDB when bound, CloseLoadDB and the module freed at the end. Missing
// exports are not called.
#include "classlib/CString.h"
#include "winapi/WinTypes.h"

#include <vector>

/// One entry of GetLoadName: a load case (kind 0) or a combination (1 basic, 2 standard, 3
/// quasi-permanent) with the index the exports take.
struct UpperLoadName {
  CString name;
  int index = 0;
};

class UpperLoadDb {
 public:
  /// Room the callers give GetLoadName; entries beyond it are not taken.
  static constexpr int kNameCapacity = 1100;

  UpperLoadDb();
  ~UpperLoadDb();
  UpperLoadDb(const UpperLoadDb&) = delete;
  UpperLoadDb& operator=(const UpperLoadDb&) = delete;

  bool IsLoaded() const { return m_lib != nullptr; }
  /// The names by kind code 0 to 3 (entries of other kinds skipped); all empty without the plug-in.
  void FillLoadNames(std::vector<UpperLoadName> lists[4]) const;
  /// Point loads of a load case (set 0) or combination (set not 0): x, y, angle and five values
  /// Vx, Vy, N, Mx, My each; the buffers sized from the export's count first. False when the
  /// export is missing or knows no such entry.
  bool GetPointLoads(int set, int index, std::vector<double>& x, std::vector<double>& y, std::vector<double>& angle,
                     std::vector<double>& values) const;
  /// Line loads: start and end points and five values Vx, Vy, N, in-plane and out-of-plane moment.
  bool GetLineLoads(int set, int index, std::vector<double>& x1, std::vector<double>& y1, std::vector<double>& x2,
                    std::vector<double>& y2, std::vector<double>& values) const;
  /// 1 for a plan load case (codes 109, 110); 0 otherwise or without the export.
  int IsPlanLoadCase(int index) const;

 private:
  HMODULE m_lib = nullptr;
};
