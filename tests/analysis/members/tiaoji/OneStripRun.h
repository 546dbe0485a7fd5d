#pragma once
// A project of one strip footing analysed through the host under gb, and the standard row's base pressures
// read back (row 1 of the strip's results).
#include <filesystem>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "dao/zorDAODatabase.h"

#include "members/tiaoji/CTiaoji.h"
#include "tests/analysis/members/SeismicMemberProject.h"

namespace fixtures {

struct OneStripPressures {
  bool read = false;  // the run exited 0 and its one strip's result was read
  std::string out;    // the run's output
  double avg = 0.0, max = 0.0, min = 0.0;
};

// Every node a load point, the dead case's loads taken, the rows (0) basic 1.3D, (1) standard D and (2)
// quasi-permanent D; then the project written and its model edited by each statement in turn.
inline void FinishDeadLoadProject(const std::filesystem::path& project, ModelDbBuilder& b,
                                  std::initializer_list<CString> edits) {
  for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 1, 1.0);
  b.SetLoadChoice({0, 1, 0, 0, 0, 0, 0});
  b.AddCombination(2, {{Dead, 1.3}});
  b.AddCombination(1, {{Dead, 1.0}});
  b.AddCombination(0, {{Dead, 1.0}});
  ASSERT_TRUE(FinishProject(project, b, 0));
  zorDAODatabase edit;
  ASSERT_TRUE(edit.Open(CString(ToWindowsPath((project / "Dravo_0.MDB").string()).c_str())));
  for (const CString& sql : edits) ASSERT_TRUE(edit.Execute(sql)) << WideToUtf8(sql.GetString());
  edit.Close();
}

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
