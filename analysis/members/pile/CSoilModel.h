#pragma once
#include <vector>

/// Borehole of the soil model: plan position in m.
struct CBorehole {
  double x = 0.0;
  double y = 0.0;
};

/// Geological soil model of the project.
class CSoilModel {
 public:
  CSoilModel() = default;
  virtual ~CSoilModel();

  int m_nMode = 0;  ///< 0 no data, 2 layered surfaces, other values boreholes
  std::vector<CBorehole> m_aBorehole;
};

/// The soil model of the current project; may be null.
extern CSoilModel* g_pSoilModel;
