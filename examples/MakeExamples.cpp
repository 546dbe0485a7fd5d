// Build tool: writes the example projects.
// Usage: MakeExamples <qeljc template folder> <output folder>
// Creates <output>/raft, <output>/footings, <output>/waterproof, <output>/footing-kinds, <output>/tiebeams,
// <output>/beams, <output>/pileraft, <output>/caps, <output>/strips,
// <output>/waterproof-footings, <output>/beam-footing, <output>/audit and <output>/piles, each with the superstructure
// it was built from ("<name>.qel", "中间数据\dsnjc.data"), and the drawing <output>/import/members.dxf.
#include <cstdio>
#include <string>

#include "examples/ExampleProjects.h"
#include "examples/ImportDrawings.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <qeljc folder> <output folder>\n", argv[0]);
    return 2;
  }
  const std::wstring qeljc = ToWindowsPath(argv[1]);
  const std::wstring out = ToWindowsPath(argv[2]);
  CreateDirectoryW(out.c_str(), nullptr);
  bool ok = fixtures::BuildRaftExample(out + L"\\raft", qeljc);
  ok = fixtures::BuildFootingsExample(out + L"\\footings", qeljc) && ok;
  ok = fixtures::BuildWaterproofExample(out + L"\\waterproof", qeljc) && ok;
  ok = fixtures::BuildFootingKindsExample(out + L"\\footing-kinds", qeljc) && ok;
  ok = fixtures::BuildTieBeamsExample(out + L"\\tiebeams", qeljc) && ok;
  ok = fixtures::BuildBeamsExample(out + L"\\beams", qeljc) && ok;
  ok = fixtures::BuildPileRaftExample(out + L"\\pileraft", qeljc) && ok;
  ok = fixtures::BuildCapsExample(out + L"\\caps", qeljc) && ok;
  ok = fixtures::BuildStripsExample(out + L"\\strips", qeljc) && ok;
  ok = fixtures::BuildWaterproofFootingsExample(out + L"\\waterproof-footings", qeljc) && ok;
  ok = fixtures::BuildBeamFootingExample(out + L"\\beam-footing", qeljc) && ok;
  ok = fixtures::BuildAuditExample(out + L"\\audit", qeljc) && ok;
  ok = fixtures::BuildPilesExample(out + L"\\piles", qeljc) && ok;
  // Beside each example the superstructure it was built from.
  for (const wchar_t* name : {L"raft", L"footings", L"waterproof", L"footing-kinds", L"tiebeams", L"beams", L"pileraft",
                              L"caps", L"strips", L"waterproof-footings", L"beam-footing", L"audit", L"piles"})
    ok = fixtures::WriteExampleSuperstructure(out + L"\\" + name, name) && ok;
  CreateDirectoryW((out + L"\\import").c_str(), nullptr);
  ok = fixtures::WriteImportMembersDxf(out + L"\\import\\members.dxf") && ok;
  if (!ok) std::fprintf(stderr, "%s: an example project could not be written\n", argv[0]);
  return ok ? 0 : 1;
}
