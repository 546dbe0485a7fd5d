#pragma once
// The current soil and settlement models of one soil layer under a uniformly loaded square.
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "review/CjRunScope.h"

/// One borehole with one layer (top 0, bottom −200 m, Es 10 MPa, γ 18 kN/m³) and 10 × 10 loads of
/// 1 m × 1 m at 100 kPa covering 10 m × 10 m centred on the origin.
inline void MakeUniformSoilBlock() {
  g_pSoilModel = new CSoilModel;
  auto* hole = new CSoilData;
  auto* layer = new CSoilLayer;
  layer->m_dTop = 0.0, layer->m_dBottom = -200.0, layer->m_dEs = 10.0, layer->m_dGamma = 18.0;
  hole->m_aLayer.Add(layer);
  g_pSoilModel->m_aBorehole.Add(hole);
  g_pSoilModel->m_nMode = kSoilBoreholes;
  g_pCjModel = new cjModel;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      auto* l = new cjLoad;
      l->m_pos = gePoint3d(i - 4.5, j - 4.5, 0.0);
      l->m_dLength = l->m_dWidth = 1.0;
      l->m_dP0 = 100.0;
      g_pCjModel->m_aLoad.Add(l);
    }
}

inline void FreeUniformSoilBlock() {
  FreeCjModel();
  delete g_pSoilModel;
  g_pSoilModel = nullptr;
}
