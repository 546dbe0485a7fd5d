#pragma once
/// Calculation parameters of an analysis model (plan sizes mm, depths and water levels m,
/// unit weights kN/m³, subgrade modulus kN/m³, pile stiffness kN/m).
class CCalPara {
 public:
  CCalPara();
  virtual ~CCalPara();
  CCalPara(const CCalPara&) = default;
  CCalPara& operator=(const CCalPara&) = default;

  /// Column-bottom moment amplification of earthquake loads by nColuMxMy_Blp: 1.2, 1.3, 1.5, 1.7 or 1.0.
  double GetMomentAmplifyFactor() const;

  // loads
  int nLoadKindFlags = 0;  ///< load choice bits: 1 plan, 2 dead/live, 4 wind, 8 quake, 0x10 civil defence, 0x20 crane, 0x40 high water, 0x80 user
  int rfdb = 1;            ///< 0 leaves civil-defence combinations out of the soil checks
  int nColuMxMy_Blp = 0;   ///< column-bottom moment amplification grade
  int nLiveLoad_Type = 0;
  double fLiveLoad_Blp = 1.0;

  // piles and soil
  double dAnchorYieldRatio = 4.0;  ///< uplift factor of pile and anchor reactions, at least 1
  double PROPS = 0.0;              ///< multiplier of the pile horizontal stiffness
  float fSOILK = 20000.0f;         ///< kN/m³
  float fPILEK = 100000.0f;        ///< kN/m
  double fSoil_GG = 0.0;           ///< kN/m³
  double Elev_OutRoom = 0.0;       ///< m
  double ZONE = 50.0;              ///< m
  int nAdjacentLoad = 1;           ///< 1 uses ZONE
  double fCJXS = 1.0;
  int IFHUIT = 0;
  int nDIJITYPE = 0;
  int nFHBL_TYPE = 0;
  float fFHBL = 0.2f;
  int bDeltaZ = 0;         ///< delta-z switch
  double dDeltaZ = 0.0;    ///< delta-z value, m
  int bOverburden = 0;     ///< overburden switch

  // water and civil defence
  double HEADW1 = 0.0;  ///< lowest water level, m
  double HEADWK = 0.0;  ///< highest water level, m
  double dWaterVolumeWeight = 9.806;
  int nWaterLoad = 0;
  int rfdj = 1;
  int iRFHZRaft = 0;

  // materials, per member kind: 0 footing, 1 cap, 2 cap pile, 3 beam, 4 raft, 5 pile, 6 tie beam, 7 strip
  int nBetonLevel[8] = {20, 20, 20, 20, 20, 20, 20, 20};
  double dBetonVolumeWeight = 25.0;

  // plates and strips
  int nGrid_Mark_New = 0;
  double Grid_Len = 1.0;          ///< mesh size, m
  int nSupportLenMode = 1;        ///< strip width: 0 specified, 1 by span ratio
  double dSupportLen = 1.0;       ///< m
  double dSupportSpanRatio = 0.333;
  float fHJD_blp = 0.0f;
  float Safety = 1.0f;            ///< structural importance factor

  // walls and options
  double dWallNodeDist = 600.0;   ///< mm
  double dWallRatioLB = 8.0;
  unsigned nCalOption = 0x2810;   ///< 0x4000 clamps the nodes under edge walls; 0x10000 separate members by code
  unsigned nCalOption2 = 0;
  int bNoRigidLink = 0;           ///< 1 leaves the rigid-link block out of the engine input
};
