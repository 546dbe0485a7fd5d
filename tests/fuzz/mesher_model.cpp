// The mesher's read of the model database ("Dravo_0.MDB"): the raft or waterproof example's model
// database changed by SQL statements or in its bytes, meshed at 2000 mm into fresh mesh databases.
// Byte 0: bit 0 the project ("raft", "waterproof"), bit 1 the rest is SQL text (else edits of the
// file's bytes). The mesher meshes or refuses with its reason, and never crashes, leaks, hangs or
// reads out of bounds.
#include <unistd.h>
#include "tests/PrivateTemp.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "NewGrid.h"
#include "ProjectEdits.h"
#include "examples/ExampleProjects.h"
#include "winapi/Headless.h"

namespace {

namespace fs = std::filesystem;

struct Project {
  fs::path result;
  std::string model;  // "Dravo_0.MDB" as the fixture wrote it
};

const Project& Example(bool waterproof) {
  static Project projects[2];
  Project& p = projects[waterproof ? 1 : 0];
  if (!p.result.empty()) return p;
  const fs::path folder = veza_test::PrivateTemp() / ("veza-fuzz-mesher-" + std::to_string(::getpid())) /
                          (waterproof ? "waterproof" : "raft");
  fs::remove_all(folder);
  fs::create_directories(folder.parent_path());
  const std::wstring qeljc = fuzz::Win(VEZA_FUZZ_QELJC);
  if (!(waterproof ? fixtures::BuildWaterproofExample(fuzz::Win(folder.string()), qeljc)
                   : fixtures::BuildRaftExample(fuzz::Win(folder.string()), qeljc)))
    __builtin_trap();
  p.result = folder / "基础计算及结果输出";
  p.model = fuzz::ReadBytes(p.result / "Dravo_0.MDB");
  if (p.model.empty()) __builtin_trap();
  return p;
}

int Mesh(const Project& p, CString* error) {
  const std::string qel = std::string(VEZA_FUZZ_QELJC) + "/";
  fs::copy_file(qel + "ZIZAZEDU02.mdb", p.result / "Dravo_1.MDB", fs::copy_options::overwrite_existing);
  fs::copy_file(qel + "ZIZAZEDU04.mdb", p.result / "Dravo_2.MDB", fs::copy_options::overwrite_existing);
  auto w = [&](const char* n) { return CString(fuzz::Win((p.result / n).string()).c_str()); };
  return NewGrid(2000, w("Dravo_0.MDB"), w("Dravo_1.MDB"), w("Dravo_2.MDB"), 0, 0, error);
}

}  // namespace

/// Both examples are built and meshed whole once before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  headless::SetLogSink([](const std::wstring&) {});
  for (const bool waterproof : {false, true}) {
    CString error;
    if (Mesh(Example(waterproof), &error) != 1) __builtin_trap();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const Project& p = Example((data[0] & 1) != 0);
  const fs::path model = p.result / "Dravo_0.MDB";
  fuzz::WriteBytes(model, p.model);
  if (data[0] & 2)
    fuzz::RunSql(model, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  else
    fuzz::WriteBytes(model, fuzz::ApplyEdits(p.model, data + 1, size - 1));
  CString error;
  const int meshed = Mesh(p, &error);
  if (meshed != 1 && (meshed != 0 || error.IsEmpty())) __builtin_trap();
  return 0;
}
