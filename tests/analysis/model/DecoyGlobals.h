#pragma once
// Empties the run's shared state for a scope: an empty model stands in for the current one, and the main
// model's pointer, the slab model, the combination lists, the quasi-permanent combination and the soil
// are cleared (the models themselves stay alive). A design handed its model and the rest by argument
// gives the same results inside as outside.
#include "fea/CFsbModel.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

class DecoyGlobals {
 public:
  DecoyGlobals()
      : m_model(g_pCurModel), m_main(g_pMainModel), m_fsb(g_pFsbModel), m_lists(g_CombKindLists),
        m_quasi(g_nQuasiComb), m_soil(g_pSoilModel), m_column(g_pSoilData) {
    g_pCurModel = &m_decoy;
    g_pMainModel = nullptr;
    g_pFsbModel = nullptr;
    g_CombKindLists = CCombKindLists();
    g_nQuasiComb = -1;
    g_pSoilModel = nullptr;
    g_pSoilData = nullptr;
  }
  DecoyGlobals(const DecoyGlobals&) = delete;
  DecoyGlobals& operator=(const DecoyGlobals&) = delete;
  ~DecoyGlobals() {
    g_pCurModel = m_model;
    g_pMainModel = m_main;
    g_pFsbModel = m_fsb;
    g_CombKindLists = m_lists;
    g_nQuasiComb = m_quasi;
    g_pSoilModel = m_soil;
    g_pSoilData = m_column;
  }
  /// What the globals held before the scope.
  CBaseModel& Model() const { return *m_model; }
  CFsbModel* Fsb() const { return m_fsb; }
  const CCombKindLists& Lists() const { return m_lists; }
  int Quasi() const { return m_quasi; }
  CSoilModel* Soil() const { return m_soil; }
  CSoilData* Column() const { return m_column; }

 private:
  CBaseModel m_decoy;
  CBaseModel* m_model;
  CBaseModel* m_main;
  CFsbModel* m_fsb;
  CCombKindLists m_lists;
  int m_quasi;
  CSoilModel* m_soil;
  CSoilData* m_column;
};
