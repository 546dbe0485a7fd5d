// Model and mesh databases: a project whose result-folder database was changed by SQL statements
// or in its bytes is loaded as the command "BaseReadData" loads it; the load succeeds or refuses,
// and never crashes, leaks or reads out of bounds. Byte 0: bit 0 the project ("raft",
// "waterproof"), bits 1-2 the database ("Dravo_0.MDB", "Dravo_1.MDB", "Dravo_2.MDB" of the
// waterproof project), bit 3 the rest is SQL text (else edits of the file's bytes).
#include <cstddef>
#include <cstdint>
#include <string>

#include "ProjectFixture.h"
#include "stages/GenData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const char* const kNames[] = {"Dravo_0.MDB", "Dravo_1.MDB", "Dravo_2.MDB", "Dravo_0.MDB"};
  const int db = (data[0] >> 1) & 3;
  const fuzz::Project& p = fuzz::Example((data[0] & 1) != 0 || db == 2);
  fuzz::Restore(p);
  const std::string name = kNames[db];
  if (data[0] & 8)
    fuzz::RunSql(p.result / name, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  else
    fuzz::WriteBytes(p.result / name, fuzz::ApplyEdits(p.files.at(name), data + 1, size - 1));
  LoadAnalysisResults();
  return 0;
}
