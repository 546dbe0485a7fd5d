#pragma once
// Stored design of an isolated footing: check and force results of the result database and the
// bars laid by the construction drawings.
#include <vector>

#include "classlib/CString.h"
#include "kovdata/kovDispatchBar.h"
#include "kovdata/kovHoopBar.h"
#include "kovdata/kovMainBar.h"
#include "results/ResultBlocks.h"

/// Footing-beam moments of "tblDujiLiang_Moment": three groups of an integer list and two number
/// lists; the tenth list stays empty.
struct DujiBeamMoments {
  std::vector<int> comb[3];
  std::vector<double> value1[3];
  std::vector<double> value2[3];
  std::vector<double> extra;
};

/// Footing-beam shears of "tblDujiLiang_Shear".
struct DujiBeamShears {
  std::vector<int> Comb;
  std::vector<double> V;
  std::vector<double> RS;
  std::vector<int> Notes;
};

/// Soil check of "tblDuji_CZL".
struct DujiSoilBlock {
  int iCombAvg = 0;
  double pkavg = 0.0;
  CString AVG;
  int iCombMax = 0;
  double pkmax = 0.0;
  CString MAX;
  int iCombAvgE = 0;
  double pkavgE = 0.0;
  CString AVGE;
  int iCombMaxE = 0;
  double pkmaxE = 0.0;
  CString MAXE;
  int iCombA0 = 0;
  double pkmin = 0.0;
  double A0_A = 0.0;
  CString MIN;
};

/// Settlement of "tblDuji_Settle".
struct DujiSettleBlock {
  double s = 0.0;
  int Notes = 0;
};

/// Bars of "tblDuJi": bottom in the first and second direction, top in the first and second.
struct DujiBars {
  kovDispatchBar bars[4];
  int counts[4] = {0, 0, 0, 0};
};

/// Bars of a footing beam ("tblDujiBeam").
struct PlanFootingBeamBars {
  int nBeam = 0;
  kovMainBar bar1;
  kovMainBar bar2;
  kovDispatchBar dispatch;
  kovHoopBar hoop;
};

/// Results and provided bars of one isolated footing; copies own their blocks.
class JCDujiResult {
 public:
  JCDujiResult();
  JCDujiResult(const JCDujiResult&);
  JCDujiResult& operator=(const JCDujiResult&);
  ~JCDujiResult();

  int m_nFea = 0;   ///< "tblDuji_Moment" column 3
  int m_nBeam = 0;  ///< column 1 of the footing-beam tables
  LoadListBlock m_load;
  double m_moment[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  DujiBeamMoments m_beamMoments;
  DujiBeamShears m_beamShears;
  CombRatioRecord m_punch;
  CombRatioRecord m_shear;
  CombRatioRecord m_compress;
  DujiSoilBlock m_soil;
  DujiSettleBlock m_settle;
  DujiBars m_bars;
  std::vector<PlanFootingBeamBars> m_beamBars;
};
