// Benchmark of the model-database wrapper: 200,000 mesh-node rows written through
// AddNew / SetFieldValue / Update and read back through GetFieldValue, one core.
// Usage: dao_bench [rows]   (templates from <program folder>/qeljc)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchTemp.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

// Runs two timed phases on a private copy of a template database, each with its own database and
// recordset objects: one writes and closes, the other reopens and reads. It returns 2 without a
// temporary folder, 1 when an open fails or the row counts differ, and 0 otherwise.
int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 200000;
  // Templates are located from the executable's own path, so the working directory does not
  // matter.
  const fs::path exe = fs::canonical("/proc/self/exe").parent_path();
  const fs::path tpl = exe / "qeljc" / "ZIZAZEDU02.mdb";
  const std::optional<fs::path> temp = bench::TempFolder("dao_bench");
  if (!temp) return 2;
  // The process id keeps the files of two simultaneous runs apart.
  const fs::path file = *temp / ("veza_dao_bench_" + std::to_string(::getpid()) + ".mdb");
  fs::copy_file(tpl, file, fs::copy_options::overwrite_existing);
  const std::wstring path = ToWindowsPath(file.string());
  using clock = std::chrono::steady_clock;

  auto t0 = clock::now();
  {
    zorDAODatabase db;
    if (!db.Open(path.c_str(), L"", L"")) return 1;
    zorDAORecordset rs(&db);
    rs.Open(dbOpenDynaset, L"select * from Elem_Point");
    for (int i = 0; i < rows; ++i) {
      rs.AddNew();
      // Row 1234 stores nPoly 1, nIn_Poly 2, pt0_x 117000 and pt0_y 500.
      rs.SetFieldValue(L"nPoly", COleVariant(i / 1000));
      rs.SetFieldValue(L"nIn_Poly", COleVariant(i % 7));
      rs.SetFieldValue(L"pt0_x", COleVariant(static_cast<float>(i % 1000) * 500.0f));
      rs.SetFieldValue(L"pt0_y", COleVariant(static_cast<float>(i / 1000) * 500.0f));
      rs.SetFieldValue(L"pt0_z", COleVariant(-1600.0f));
      rs.Update();
    }
    rs.Close();
    // Closing inside the timed block charges the commit to the write time.
    db.Close();  // commits
  }
  auto t1 = clock::now();
  long count = 0;
  double checksum = 0;
  {
    zorDAODatabase db;
    if (!db.Open(path.c_str(), L"", L"")) return 1;
    zorDAORecordset rs(&db);
    rs.Open(dbOpenDynaset, L"select * from Elem_Point order by ID");
    COleVariant v;
    for (; !rs.IsEOF(); rs.MoveNext(), ++count) {
      rs.GetFieldValue(L"nPoly", v);
      // The variant's members share storage, so integer columns must be read through lVal and
      // float columns through fltVal.
      checksum += v.lVal;
      rs.GetFieldValue(L"nIn_Poly", v);
      checksum += v.lVal;
      rs.GetFieldValue(L"pt0_x", v);
      checksum += v.fltVal;
      rs.GetFieldValue(L"pt0_y", v);
      checksum += v.fltVal;
      rs.GetFieldValue(L"pt0_z", v);
      checksum += v.fltVal;
    }
    db.Close();
  }
  auto t2 = clock::now();
  // The copy is deleted after t2 is taken, so its removal is not timed.
  fs::remove(file);
  const double write = std::chrono::duration<double>(t1 - t0).count();
  const double read = std::chrono::duration<double>(t2 - t1).count();
  std::printf("zorADO: %d rows of 5 columns (Elem_Point)\n", rows);
  std::printf("  write (AddNew/SetFieldValue/Update, commit at Close): %.3f s  (%.0f rows/s)\n", write, rows / write);
  // The read rate uses the rows counted in the loop, not the number requested.
  std::printf("  read  (Open, MoveNext, GetFieldValue):                %.3f s  (%.0f rows/s)\n", read, count / read);
  std::printf("  rows read back: %ld, checksum %.0f\n", count, checksum);
  return count == rows ? 0 : 1;
}
