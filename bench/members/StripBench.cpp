// Strip footing design under each edition: the first reinforced strip of the "strips" example under
// forty basic combinations (its first combination with the loads scaled by 1 + k/40, k = 0 … 39),
// designed under GB, Eurocode 2 and ACI 318M-14; the least of R rounds.
// Usage: strip_bench [example folder] [rounds] [editions]   (default: the examples beside this program's
//        folder, 3, "gb,ec,aci"); editions names those designed, in the order gb, ec, aci (one alone: a
//        process whose heap only that edition's rounds have used).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/RunContext.h"
#include "BenchCombinations.h"
#include "fea/CFsbModel.h"
#include "io/CBaseReader.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiSteps.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "session/ProjectFiles.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCombs = 40;

// The model read afresh with one strip and forty basic combinations; false when it cannot be read.
bool Prepare(int code) {
  DeleteMainModel();
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  CBaseReader r;
  if (r.ReadAll() != 1) return false;
  CBaseModel& m = *g_pMainModel;
  m.m_nCodeType = code;
  INT_PTR keep = -1;
  for (INT_PTR i = 0; i < m.m_aTiaoji.GetSize() && keep < 0; ++i) {
    const CTiaoji* t = m.m_aTiaoji[i];
    const int kind = t != nullptr && t->GetDefPtr(m) != nullptr ? t->GetDefPtr(m)->m_nKind : 0;
    if (kind == 2 || kind == 3) keep = i;
  }
  if (keep != 0) return false;  // the loads of a strip are looked up by its place in the list
  while (m.m_aTiaoji.GetSize() > 1) {
    delete m.m_aTiaoji[m.m_aTiaoji.GetSize() - 1];
    m.m_aTiaoji.RemoveAt(m.m_aTiaoji.GetSize() - 1);
  }
  return bench::ScaleFirstBasicCombination(m, kCombs);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path();
  if (folder.empty()) folder = bench::ExampleBesideProgram("strips");
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  SetProjectPath(CString(ToWindowsPath(fs::absolute(folder).string()).c_str()));
  std::printf("one strip of %s x %d combinations, least of %d rounds\n", folder.string().c_str(), kCombs, rounds);
  const char* names[] = {"gb", "ec", "aci"};
  const std::string editions = argc > 3 ? argv[3] : "gb,ec,aci";
  bool chosen[3] = {};
  for (int code = 0; code < 3; ++code)
    chosen[code] = ("," + editions + ",").find("," + std::string(names[code]) + ",") != std::string::npos;
  double seconds[3] = {};
  for (int code = 0; code < 3; ++code) {
    if (!chosen[code]) continue;
    double best = 1e300;
    float ratio = 0, as = 0;
    for (int r = 0; r < rounds; ++r) {
      if (!Prepare(code)) {
        std::fprintf(stderr, "strip_bench: %s cannot be read or has no reinforced first strip\n",
                     folder.string().c_str());
        return 1;
      }
      const RunContext run =
          RunContextOf(*g_pMainModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData});
      const Clock::time_point t0 = Clock::now();
      DesignAllTiaoji(run);
      best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
      const CTiaojiResult* res = g_pMainModel->m_aTiaoji[0]->GetResult(kCombs - 1, 1);
      ratio = res != nullptr ? res->m_fShearRatio : 0.0f;
      as = res != nullptr ? res->m_fAs : 0.0f;
    }
    seconds[code] = best;
    std::printf("  %-4s %9.3f ms  last combination: shear ratio %.4f, steel %.1f mm2/m\n", names[code], best * 1e3, ratio,
                as);
  }
  if (chosen[0] && chosen[1] && chosen[2])
    std::printf("  ec / gb %.2f, aci / gb %.2f\n", seconds[1] / seconds[0], seconds[2] / seconds[0]);
  DeleteMainModel();
  return 0;
}
