#pragma once
// A project of one strip footing analysed through the host under gb, and the standard row's base pressures
// read back (row 1 of the strip's results).
#include <filesystem>
#include <string>

#include "members/tiaoji/CTiaoji.h"
#include "tests/analysis/members/SeismicMemberProject.h"

namespace fixtures {

struct OneStripPressures {
  bool read = false;  // the run exited 0 and its one strip's result was read
  std::string out;    // the run's output
  double avg = 0.0, max = 0.0, min = 0.0;
};

inline OneStripPressures AnalyseOneStrip(const std::filesystem::path& project) {
  OneStripPressures p;
  int status = -1;
  p.out = RunProjectScript(project, "gb", "run.vzs", kAnalyse, status);
  if (status != 0) return p;
  const LoadedResults loaded(project.string(), 0);
  if (!loaded.Loaded() || g_pCurModel->m_aTiaoji.GetSize() != 1) return p;
  const CTiaojiResult* r = g_pCurModel->m_aTiaoji[0]->GetResult(1, 1);
  if (r == nullptr) return p;
  p.read = true;
  p.avg = r->m_fPkAvg, p.max = r->m_fPkMax, p.min = r->m_fPkMin;
  return p;
}

}  // namespace fixtures
