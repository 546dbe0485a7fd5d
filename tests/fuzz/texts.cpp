// Text and table files outside a project's databases, each read by the code that reads it. Byte 0
// picks the reader (modulo 5), the rest is the file: 0 the soil-surface file, then the layers at
// points of the plan; 1 the pre-mesh text, read and drawn; 2 "code5_5_9.txt" turned into the table
// file by "GenCode559Table"; 3 the table file "code5_5_9.dat"; 4 a veza script with its answers.
// Nothing may crash, hang, leak or read out of bounds; a table that is read holds finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "codes/AlgCode_5_5_9.h"
#include "geometry/Ziv.h"
#include "graphics/GraphicFunc.h"
#include "host/VezaScript.h"
#include "members/pile/CSoilModel.h"
#include "model/PreMeshView.h"
#include "shell/CodeTableCommands.h"
#include "ui/DialogDriver.h"
#include "winapi/Module.h"
#include "winapi/TextCodec.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

void SoilSurfaces(const std::wstring& file) {
  if (ZivLoadSoilSurfaces(file.c_str()) < 0) return;
  CSoilModel soil;
  soil.m_nMode = 2;
  for (const double xy : {0.0, 1.0, -3.5, 1e4}) {
    CSoilData column;
    soil.GetSoilDataAt(xy, 2.0 * xy, &column);
    Require(column.m_nUsedLayers >= 0 && column.m_nUsedLayers <= column.m_aLayer.GetSize());
  }
}

void PreMesh(const std::wstring& file) {
  CBaseMesh mesh;
  mesh.ReadMeshFile(CString(file.c_str()));
  GraphicFunc::ClearCurrentMdl();
  mesh.DrawMesh();
  GraphicFunc::ClearCurrentMdl();
}

void CheckTable(const AlgCode_5_5_9& table) {
  if (!table.IsLoaded()) return;
  for (int k = 0; k < AlgCode_5_5_9::kEntries; ++k) {
    double c0 = 0, c1 = 0, c2 = 0;
    table.GetEntry(k, c0, c1, c2);
    Require(std::isfinite(c0) && std::isfinite(c1) && std::isfinite(c2));
  }
  double c0 = 0, c1 = 0, c2 = 0;
  table.GetCoeff(3.3, 27.0, 2.2, &c0, &c1, &c2);
}

/// "GenCode559Table" reads and writes the table next to the program, here a scratch folder.
void CodeText(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path install = std::filesystem::path(fuzz::WriteScratch(nullptr, 0, "install")).parent_path() / "program";
  const std::filesystem::path qeljc = install / "qeljc";
  std::filesystem::create_directories(qeljc);
  std::filesystem::remove(qeljc / "code5_5_9.dat");
  if (FILE* f = std::fopen((qeljc / "code5_5_9.txt").c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  SetProgramFolder(fuzz::Win(install.string()));
  Cmd_GenCode559Table();
  SetProgramFolder(L"");
  if (std::filesystem::exists(qeljc / "code5_5_9.dat")) CheckTable(AlgCode_5_5_9(fuzz::Win((qeljc / "code5_5_9.dat").string()).c_str()));
}

void Script(const std::uint8_t* data, std::size_t size) {
  std::vector<veza::ScriptAction> actions;
  std::wstring error;
  if (!veza::ParseScript(Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size)), actions, error)) {
    Require(!error.empty());
    return;
  }
  for (const veza::ScriptAction& a : actions)
    for (const veza::ScriptAnswer& answer : a.answers) {
      if (answer.kind != veza::ScriptAnswer::Dialog) continue;
      std::vector<ui::AnswerStep> steps;
      std::wstring why;
      ui::ParseDialogAnswer(answer.text, steps, why);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t* rest = data + 1;
  const std::size_t n = size - 1;
  switch (data[0] % 5) {
    case 0: SoilSurfaces(fuzz::Win(fuzz::WriteScratch(rest, n, "surfaces.txt"))); break;
    case 1: PreMesh(fuzz::Win(fuzz::WriteScratch(rest, n, "premesh.txt"))); break;
    case 2: CodeText(rest, n); break;
    case 3: CheckTable(AlgCode_5_5_9(fuzz::Win(fuzz::WriteScratch(rest, n, "code5_5_9.dat")).c_str())); break;
    default: Script(rest, n); break;
  }
  return 0;
}
