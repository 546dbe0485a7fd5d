#pragma once
// Stored design of a strip footing, per metre of footing: loads, bending, shear, bearing,
// settlement and the bars laid by the construction drawings.
#include <vector>

#include "classlib/CString.h"
#include "kovdata/kovDispatchBar.h"
#include "kovdata/kovMainBar.h"

/// Line loads per load case and the loads the waterproof slab passes to the footing.
struct TiaojiLoadResult {
  std::vector<double> vecLoad1, vecLoad2, vecLoad3;  ///< N kN/m, M kN·m/m, V kN/m
  std::vector<double> vecSlab1, vecSlab2, vecSlab3;  ///< dead, live, low water, high water, civil defence
  int nSlabKind = 0;  ///< 0 none, 1 waterproof slab without loads here, 2 loads present
};

struct TiaojiShearResult {
  int nComb = 0;
  double dRS = 0.0;  ///< R/S, passes at 0.995
};

/// Base pressure checks; texts "TRUE" or "FALSE".
struct TiaojiCapResult {
  double dValue0 = 0.0;
  int nCombAvg = 0;
  double dPkAvg = 0.0;
  CString strAvg;
  int nCombMax = 0;
  double dPkMax = 0.0;
  CString strMax;
  int nCombAvgE = 0;
  double dPkAvgE = 0.0;
  CString strAvgE;
  int nCombMaxE = 0;
  double dPkMaxE = 0.0;
  CString strMaxE;
};

struct TiaojiSettleResult {
  double dSettle = 0.0;  ///< mm
  int nAttr = 0;
};

/// Provided bars: the main bars' area per metre times nMain.
struct TiaojiBars {
  kovMainBar barDist;
  kovDispatchBar barMain;
  int nMain = 0;
};

/// Result record of one strip footing; copies and assignments copy the contents into blocks of
/// their own.
class JCTiaojiResult {
 public:
  JCTiaojiResult();
  JCTiaojiResult(const JCTiaojiResult& o);
  JCTiaojiResult& operator=(const JCTiaojiResult& o);
  ~JCTiaojiResult();

  TiaojiLoadResult* m_pLoad;
  double* m_pMoment;  ///< [0] required main reinforcement per metre, [1] the row's second value
  TiaojiShearResult* m_pShear;
  TiaojiCapResult* m_pCap;
  TiaojiSettleResult* m_pSettle;
  TiaojiBars* m_pBars;
};
