// Isolated footing design under each edition: the first footing of the "footings" example (2.4 m square,
// 650 mm deep, a 600 mm column) under forty basic combinations (its first combination with the loads
// scaled by 1 + k/40, k = 0 … 39), designed under GB, Eurocode 2 and ACI 318M-14; the least of R rounds.
// Usage: footing_bench [example folder] [rounds]   (default: the examples beside this program's folder, 3)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/RunContext.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CSoilData.h"
#include "BenchCombinations.h"
#include "io/CBaseReader.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiResult.h"
#include "members/duji/DujiSteps.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "session/ProjectFiles.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCombs = 40;

// The model read afresh with one footing and forty basic combinations; false when it cannot be read.
bool Prepare(int code) {
  DeleteMainModel();
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  CBaseReader r;
  if (r.ReadAll() != 1) return false;
  CBaseModel& m = *g_pMainModel;
  m.m_nCodeType = code;
  while (m.m_aDuji.GetSize() > 1) {
    delete m.m_aDuji[m.m_aDuji.GetSize() - 1];
    m.m_aDuji.RemoveAt(m.m_aDuji.GetSize() - 1);
  }
  return bench::ScaleFirstBasicCombination(m, kCombs);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path();
  if (folder.empty()) folder = bench::ExampleBesideProgram("footings");
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  SetProjectPath(CString(ToWindowsPath(fs::absolute(folder).string()).c_str()));
  std::printf("one footing of %s x %d combinations, least of %d rounds\n", folder.string().c_str(), kCombs, rounds);
  const char* names[] = {"gb", "ec", "aci"};
  double seconds[3] = {};
  for (int code = 0; code < 3; ++code) {
    double best = 1e300;
    float ratio = 0;
    for (int r = 0; r < rounds; ++r) {
      if (!Prepare(code)) {
        std::fprintf(stderr, "footing_bench: %s cannot be read\n", folder.string().c_str());
        return 1;
      }
      const RunContext run =
          RunContextOf(*g_pMainModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData});
      const Clock::time_point t0 = Clock::now();
      DesignAllDuji(run);
      best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
      const CDujiResult* res = g_pMainModel->m_aDuji[0]->GetResult(kCombs - 1, 1);
      ratio = res != nullptr ? res->m_fPunchRatio : 0.0f;
    }
    seconds[code] = best;
    std::printf("  %-4s %9.4f s   punching ratio of the last combination %.4f\n", names[code], best, ratio);
  }
  std::printf("  ec / gb %.2f, aci / gb %.2f\n", seconds[1] / seconds[0], seconds[2] / seconds[0]);
  DeleteMainModel();
  return 0;
}
