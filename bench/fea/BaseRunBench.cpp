// Base run of a 100 m × 60 m raft meshed at 0.5 m (200 × 120 plates of 600 mm on soil springs by
// tributary area, k = 20000 kN/m³), dead and live loads on every plate: the time of building the analysis
// model, of writing the engine input (with its lines per second), of the engine and of the read-back.
// Usage: bench_fea_base_run [folder]   (default /tmp/fea-base-run-bench)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "stages/BaseModelRun.h"
#include "stages/CurrentRun.h"
#include "fea/CCalModel.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/QelFeaInterface.h"
#include "feainput/writers/CBaseWriter.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CMaterial.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds since t0 on a clock that never runs backwards, so a change of the system time
// cannot distort a result.
double Ms(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Fills an empty model with nx × ny square plates of side h (mm) on soil of modulus k. Plates
// refer to nodes by array position, so the nodes are added first; the case results are added last,
// when nodes, plates and loads are all in place.
void BuildRaft(CBaseModel& m, int nx, int ny, double h, double k) {
  auto* mat = new CMaterial();
  mat->m_nID = 0;
  mat->m_nKind = 0;
  mat->E = 30000.0;
  mat->Miu = 0.2;
  mat->Weight = 25.0;
  m.m_aMaterial.Add(mat);
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      auto* p = new CFeaPoint();
      // The index equals the node's position in the array, and the plate loop relies on that same
      // formula.
      p->m_nIndex = j * (nx + 1) + i;
      p->m_nFlags = 0;
      p->m_pos = gePoint3d(h * i, h * j, 0.0);
      m.m_aFeaPoint.Add(p);
    }
  // h is in mm, hence the 1e-6: 20000 · 500 · 500 · 1e-6 · 0.25 = 1250 kN/m from a plate to each
  // of its corners. An interior node collects 5000, an edge node 2500 and a corner node 1250.
  const double quarter = k * h * h * 1e-6 * 0.25;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      auto* p = new CFeaPlate();
      p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
      const int a = j * (nx + 1) + i;
      // The corners run round the plate, not row by row: with nx = 200 plate 0 has nodes 0, 1,
      // 202, 201.
      for (int c : {a, a + 1, a + nx + 2, a + nx + 1}) {
        p->m_aNode.Add(c);
        m.m_aFeaPoint[c]->m_aPlate.Add(p->m_nIndex);
        m.m_aFeaPoint[c]->m_dKv += quarter;
      }
      p->m_dArea = h * h;
      p->m_dThick = 600.0;
      // 25 kN/m³ · 0.6 m = 15 kN/m². The closed form printed by main repeats this 15, so the two
      // must change together.
      p->m_dSelfWeight = 15.0;
      p->m_dLive = 10.0;
      m.m_aFeaPlate.Add(p);
    }
  int numbers[2] = {0, 1}, types[2] = {101, 102};
  for (int c = 0; c < 2; ++c) {
    auto* l = new CLoad();
    l->nNumber = c;
    l->nType = types[c];
    m.m_aLoad.Add(l);
  }
  m.AddCaseResults(numbers, types, 2);
}

// A last line without a line end still counts; a file that cannot be opened gives 0.
long CountLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  long n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::path("/tmp/fea-base-run-bench");
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path exe = fs::canonical("/proc/self/exe").parent_path();
  SetProgramFolder(ToWindowsPath(exe.string()));
  SetProjectPath(CString(ToWindowsPath(dir.string()).c_str()));
  constexpr int kNx = 200, kNy = 120;
  constexpr double kH = 500.0, kK = 20000.0;

  auto t0 = Clock::now();
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  BuildRaft(*g_pMainModel, kNx, kNy, kH, kK);
  const double build = Ms(t0);

  // The engine input alone.
  CString mid;
  GetMidDataPath(mid);
  // The writer and the engine take the Windows form of the path, CountLines the native one.
  const CString input = mid + L"\\CAL_MID.dat";
  const fs::path native = ToNativePath(static_cast<const wchar_t*>(input));
  t0 = Clock::now();
  {
    // cal is declared before the writer that is given its address, so it is destroyed after it.
    CCalModel cal;
    CBaseWriter w(*g_pMainModel, nullptr, -1);
    w.RecordNumbersIn(&cal);
    w.WriteBaseModel(input);
  }
  const double write = Ms(t0);
  const long lines = CountLines(native);

  // The engine alone on that file.
  t0 = Clock::now();
  FeaLoader loader;
  LoadFeaInterface(loader, "Zorozari_FeaSolver");
  if (loader.pEngine == nullptr) {
    std::printf("engine library not found next to %s\n", exe.c_str());
    return 1;
  }
  loader.pEngine->SetRunMode(1);
  loader.pEngine->SetInputFile(static_cast<const wchar_t*>(input));
  // A negative return means failure, and results are extracted only after a successful run.
  const bool ran = loader.pEngine->Run(0, nullptr) >= 0 && loader.pEngine->ExtractResults(0) >= 0;
  const double engine = Ms(t0);
  // Released before the outcome is tested, so the failure path gives the engine back too.
  ReleaseFeaInterface(loader);
  if (!ran) {
    std::printf("engine run failed\n");
    return 1;
  }

  // The whole run: writing, engine and read-back.
  t0 = Clock::now();
  // This repeats the writing and the engine run timed above. The read-back cannot be timed by
  // itself here, so it is printed as the whole less those two parts and carries the scatter of all
  // three.
  const int ok = RunBaseModel(CurrentRunContext());
  const double whole = Ms(t0);
  // Row 60, column 100: 60 · 201 + 100 = node 12160.
  const CFeaPoint* centre = g_pMainModel->m_aFeaPoint[(kNy / 2) * (kNx + 1) + kNx / 2];
  // Case 0 is the dead load; without case results the settlement prints as 0. Under a uniform load
  // on uniform springs the raft sinks evenly, so the expected value is 1000 · 15 / 20000 = 0.75
  // mm.
  const double settle = centre->m_aCaseResult.GetSize() > 0 ? centre->m_aCaseResult[0]->dValue[3] : 0.0;

  std::printf("raft %d x %d plates of %.1f m: %d nodes, %d plates, 2 cases\n", kNx, kNy, kH * 0.001,
              static_cast<int>(g_pMainModel->m_aFeaPoint.GetSize()), static_cast<int>(g_pMainModel->m_aFeaPlate.GetSize()));
  std::printf("model build      %8.1f ms\n", build);
  std::printf("input writing    %8.1f ms  (%ld lines, %.0f lines/s)\n", write, lines, lines / (write * 0.001));
  std::printf("engine           %8.1f ms  (run and result recovery)\n", engine);
  std::printf("read-back        %8.1f ms  (whole run %.1f ms less writing and engine)\n", whole - write - engine,
              whole);
  std::printf("run result %d, dead-load settlement at the centre %.4f mm (closed form %.4f mm)\n", ok, settle,
              1000.0 * 15.0 / kK);
  DeleteMainModel();
  // Both globals name the same model, so the current one must not keep the deleted address.
  g_pCurModel = nullptr;
  return ok == 1 ? 0 : 1;
}
