#include "data/LoadCaseValues.h"

#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>

double LoadCaseValues::AbsSum(int loadCase) const {
  if (loadCase < 0 || loadCase >= kCases) return 0.0;
  double sum = 0.0;
  for (const auto& component : dValues) sum += std::abs(component[static_cast<std::size_t>(loadCase)]);
  return sum;
}

void LoadCaseValues::Serialize(w3nSerializeFilter* f) {
  if (f->IsStoring()) {
    *f << strName << lCustom;
    for (const auto& component : dValues)
      for (double v : component) *f << v;
    return;
  }
  *f >> strName >> lCustom;
  const int cases = g_nDataVersion < 10025 ? 10 : kCases;
  for (auto& component : dValues)
    for (int i = 0; i < cases; ++i) *f >> component[static_cast<std::size_t>(i)];
}
