// "dravo.result" of a 200 × 200 plate mesh (40,000 plates of 1 m, 40,401 nodes, 10 load-case results
// per element): writes it, reads it back into a second model of the same mesh, and prints the times
// and the file size. Usage: bench_result_archive [DIR] (default: a folder under /tmp).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "classlib/CArchive.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "io/AnalysisArchives.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "winapi/PathMap.h"

namespace {

using Clock = std::chrono::steady_clock;
// The literal index 39999 at the end of main is kN · kN − 1, so a smaller kN would put it past the
// end of the plate array.
constexpr int kN = 200;
constexpr double kSize = 1000;
constexpr int kCases = 10;

double Ms(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Nodes go into the file once their class has its archive record.
template <class T>
constexpr bool kHasRecord = requires(T& e, CArchive& ar) { e.Serialize(ar, 0); };
// Settled at compile time: true when CFeaPoint has a Serialize that accepts an archive and an
// integer. When false, BuildMesh adds no nodes and the node count prints as 0.
constexpr bool kNodesStored = kHasRecord<CFeaPoint>;

void BuildMesh(CBaseModel& m) {
  for (int j = 0; j <= kN && kNodesStored; ++j)
    for (int i = 0; i <= kN; ++i) {
      auto* p = new CFeaPoint();
      p->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
      p->m_pos.x = i * kSize;
      p->m_pos.y = j * kSize;
      for (int c = 0; c < kCases; ++c) {
        auto* r = new CFeaPointResult();
        // The value varies by case and column: case 3 in column 20 stores 3.02.
        r->dValue[0] = c + i * 1e-3;
        p->m_aCaseResult.Add(r);
      }
      m.m_aFeaPoint.Add(p);
    }
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) {
      auto* p = new CFeaPlate();
      p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
      p->m_poly = gePolygon2d(std::vector<gePoint2d>{{i * kSize, j * kSize}, {(i + 1) * kSize, j * kSize},
                                                     {(i + 1) * kSize, (j + 1) * kSize}, {i * kSize, (j + 1) * kSize}});
      p->m_dThick = 600;
      // Plate 39999 lies in column i = 199 and so gets 20199.
      p->m_dSoilK = 20000 + i;
      for (int c = 0; c < kCases; ++c) p->m_aCaseResult.Add(new CFeaPlateResult());
      m.m_aFeaPlate.Add(p);
    }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "/tmp/bench_result_archive_" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  // The project path is handed over in Windows form, while dir stays native for the
  // std::filesystem calls.
  SetProjectPath(CString(ToWindowsPath(dir).c_str()));

  CBaseModel written;
  written.m_nCodeType = 0;
  auto t0 = Clock::now();
  BuildMesh(written);
  std::printf("mesh built: %lld plates, %lld nodes, %.0f ms\n", static_cast<long long>(written.m_aFeaPlate.GetSize()),
              static_cast<long long>(written.m_aFeaPoint.GetSize()), Ms(t0));
  // Saving and loading take no model argument; this global names the model in use, so it is
  // switched before each timed call.
  g_pCurModel = &written;
  t0 = Clock::now();
  const int saved = SaveDravoResult();
  const double writeMs = Ms(t0);
  CString path;
  GetResultArchivePath(path);
  const std::string file = dir + "/基础计算及结果输出/dravo.result";
  // file_size throws on a missing file, so an absent archive is reported as 0 MB instead.
  const auto bytes = std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
  std::printf("write: result %d, %.0f ms, %.1f MB\n", saved, writeMs, bytes / 1e6);

  CBaseModel read;
  read.m_nCodeType = 0;
  // The mesh is rebuilt before the clock restarts, which keeps its cost out of the read time.
  BuildMesh(read);
  g_pCurModel = &read;
  t0 = Clock::now();
  const int loaded = LoadDravoResult();
  std::printf("read: result %d, %.0f ms\n", loaded, Ms(t0));
  std::printf("check: plate 39999 subgrade modulus %.0f (written %.0f)\n", read.m_aFeaPlate[39999]->m_dSoilK,
              written.m_aFeaPlate[39999]->m_dSoilK);
  // Both models are locals of main, so the global is cleared before they are destroyed.
  g_pCurModel = nullptr;
  std::filesystem::remove_all(dir);
  return saved == 1 && loaded == 1 ? 0 : 1;
}
