#pragma once
// The state of the current run cleared while a book writes from a context of its own: a book that still
// read the current model, its slab model, lists, quasi-permanent combination or geology would fail or
// write something else.
#include "fea/CFsbModel.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

class NoCurrentRun {
 public:
  NoCurrentRun() {
    g_pCurModel = g_pMainModel = nullptr;
    g_pFsbModel = nullptr;
    g_pSoilModel = nullptr;
    g_pSoilData = nullptr;
    g_nQuasiComb = -1;
    // Lists that name combinations the model does not have.
    g_CombKindLists = CCombKindLists();
    for (CArray<int, int>* l : {&g_CombKindLists.BasicCombs, &g_CombKindLists.StandCombs,
                                &g_CombKindLists.StandNonSeismicCombs, &g_CombKindLists.StandSeismicCombs})
      l->Add(97);
  }
  ~NoCurrentRun() {
    g_pCurModel = cur_;
    g_pMainModel = main_;
    g_pFsbModel = fsb_;
    g_pSoilModel = soil_;
    g_pSoilData = column_;
    g_nQuasiComb = quasi_;
    g_CombKindLists = lists_;
  }
  NoCurrentRun(const NoCurrentRun&) = delete;
  NoCurrentRun& operator=(const NoCurrentRun&) = delete;

 private:
  CBaseModel* cur_ = g_pCurModel;
  CBaseModel* main_ = g_pMainModel;
  CFsbModel* fsb_ = g_pFsbModel;
  CSoilModel* soil_ = g_pSoilModel;
  CSoilData* column_ = g_pSoilData;
  int quasi_ = g_nQuasiComb;
  CCombKindLists lists_ = g_CombKindLists;
};
