#pragma once
#include "classlib/CString.h"
#include "model/CBaseEle.h"
#include "model/CBaseMap.h"
#include "model/ModelArrays.h"

class CDiliangDef;
class CDijiCap;

/// Result record of a foundation beam.
class CDiliangResult {
 public:
  CDiliangResult() = default;
  virtual ~CDiliangResult();
  double m_dValue[9] = {};
};

/// Haunch profile of a foundation beam or its cut: up to four stations (relative position, width and
/// height in mm), and whether the section varies.
struct CHaunchProfile {
  int n = 0;
  double t[4] = {};
  double b[4] = {};
  double h[4] = {};
  bool varies = false;
};

/// Foundation beam along a grid line (mm, m, kN).
class CDiliang : public CBaseEle {
 public:
  CDiliang();
  CDiliang(const CDiliang&) = delete;
  CDiliang& operator=(const CDiliang&) = delete;
  ~CDiliang() override;

  /// Turns its finite-element beams to run along the beam and, when they form one chain, puts them in
  /// chain order (a list with a gap keeps its order).
  void OrderFeaBeams(CFeaBeamList& list) const;
  /// Replaces the list's content by the beam's finite-element beams of the current model, in list order.
  void BuildFeaBeamMap(CFeaBeamList& list) const;
  /// Slab under the beam taken as its flange: true with the flange width and thickness (mm) and a flag.
  bool FindSlabFlange(double& width, double& thick, int& flag) const;
  /// Replaces the records by the numbers of a comma-separated text.
  void ReadStrY(const CString& text);
  /// Soil cover, kPa: its definition's value when the current model's table holds it, else its own.
  double GetSoilG() const;
  /// Profile of a straight beam from its haunch records (eight values each: grid node + 1, kind 0 vertical
  /// else horizontal, L1, A1, E1, L2, A2, E2): stations at its ends and at the far ends of its haunches.
  /// False without a definition, on an arc or without a haunch at either end.
  bool GetHaunchProfile(CHaunchProfile& profile) const;

  int m_nDef = -1;                ///< index in the definitions as read
  int m_nFlag = 0;                ///< 1 marked ("nMarkCho")
  int m_nBg = -1;                 ///< start node
  int m_nEd = -1;                 ///< end node
  double fl_njl = 0.0;
  double fl_njr = 0.0;
  double m_dSoilG = 0.0;          ///< cover load, kPa
  int m_nSoilGDef = -1;           ///< soil-cover definition, -1 none
  CDoubleArray m_aRecord;         ///< values of "strY"
  CDiliangDef* m_pSectDef = nullptr;  ///< derived section definition, not owned
  int ngrid = -1;                 ///< grid line
  int ec = 0;                     ///< eccentricity, mm
  double m_dBotElevat = 0.0;      ///< m
  int m_nKind = 0;
  int m_nGroup = -1;
  int m_nSlab = -1;               ///< strip beside the beam
  double m_dSelfWeight = 0.0;     ///< kN/m
  CIntArray m_aFeaBeam;
  int m_nFeaRegionNo = -1;        ///< region number of its finite-element beams
  CIntArray m_aFsbFeaBeam;        ///< its beams of the waterproof-slab model
  int m_nFsbRegionNo = -1;
  CIntArray m_aPile;              ///< piles under the beam
  int m_nMacroNo = -1;            ///< beam line it belongs to
  CDijiCap* m_pDijiCap = nullptr; ///< owned
  CDiliangResultArray m_aCaseResult;
  CDiliangResultArray m_aHjdResult;
  CDiliangResultArray m_aFsbResult;
  CDiliangResultArray m_aSrcResult;
};

/// Foundation-beam section: sizes in mm.
class CDiliangDef {
 public:
  CDiliangDef() = default;
  virtual ~CDiliangDef();

  /// Section sizes (mm): web width b and height h, flange width bb, flange thicknesses h1 and h2,
  /// eccentricity; the area follows.
  void SetSectPara(int b, int h, int bb, int h1, int h2, int ec);
  /// Equal sizes and flags.
  bool IsSameSection(const CDiliangDef& other) const;
  /// Area divided by the larger of web and flange width (at least 1), mm.
  double GetMeanHeight() const;

  int m_nId = -1;
  int m_nEc = 0;        ///< eccentricity
  int m_nB = 0;         ///< web width
  int m_nH = 0;         ///< web height
  int m_nBf = 0;        ///< flange width
  int m_nHf1 = 0;       ///< flange edge thickness
  int m_nHf2 = 0;       ///< flange root thickness
  int m_nHaunch = 0;
  unsigned short m_nFlags = 0;
  double m_dArea = 0.0; ///< mm²
};

/// The part of a profile between relative positions t1 and t2, with positions relative to the part
/// (0 at t1, 1 at t2), widths and heights interpolated linearly.
CHaunchProfile CutHaunchProfile(const CHaunchProfile& profile, double t1, double t2);

/// Chain of connected foundation beams.
class CDiliangGroup {
 public:
  CDiliangGroup() = default;
  virtual ~CDiliangGroup();
  CIntArray m_aDiliang;
  CIntArray m_aPile;         ///< piles under the group
  CIntArray m_aFeaBeam;      ///< its finite-element beams
  double m_dDz = 0.3;        ///< calculation layer thickness, m
  double m_dB = 0.0;         ///< base width, m
  double m_dPsiS = 1.0;      ///< settlement coefficient
};

/// Foundation-beam line along an axis: its beams (indexes in the current model) in order.
class CDiliangMacro : public CBaseEle {
 public:
  CDiliangMacro() = default;
  ~CDiliangMacro() override;
  /// Arc flag when any beam is an arc; the axis from the start of the first beam to the end of the last.
  void CalcuPostion();
  CIntArray m_aDiliang;
};

/// Raft strip beside a foundation beam.
class CDiliangSlab {
 public:
  CDiliangSlab() = default;
  CDiliangSlab(const CDiliangSlab&) = delete;
  CDiliangSlab& operator=(const CDiliangSlab&) = delete;
  virtual ~CDiliangSlab();
  /// Stored thickness when above 1, else that plus the thicknesses of its raft and sub-region (stored), mm.
  double GetThick();
  /// Plates in the strip outline along the beam's grid line (end trim 50); those in the outline
  /// lengthened by 1000 at each end are marked; plates of other rafts, caps, footings and piers dropped.
  void FindPlates();

  int bFsb = 0;
  int nId = -1;
  int nMainRaft = -1;
  int nSubRaft = -1;
  int nDiliang = -1;
  double dThick = 0.0;
  CIntArray arrPlate;
};
