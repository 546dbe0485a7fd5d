#pragma once
// Strip footings: results, sections, the strip record and its groups.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CTiaoji: drawing/tiaoji/TiaojiDrawing.cpp
#include <memory>

#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

class CArchive;
class CBaseModel;
struct RunContext;
class CDijiCap;
class CFsbModel;
class CZiziRedave;
struct CCombKindLists;
struct CSettleDetail;
struct SettlePointRun;
class CSoilModel;
class cjModel;
struct TiaojiLoads;

/// Result of a strip footing for one case or combination: pressures kPa, per metre kN·m, kN, mm².
class CTiaojiResult {
 public:
  CTiaojiResult() = default;
  virtual ~CTiaojiResult();
  /// The two marked-cell pressures exist from 20181016 on.
  void Serialize(CArchive& ar, int version);

  int m_nCombKind = -1;  ///< 1, 2, 3 for combinations, -1 for cases
  float m_fPkAvg = 0, m_fPkMax = 0, m_fPkMin = 0, m_fM = 0, m_fV = 0, m_fAs = 0, m_fReserved = 0;
  float m_fShearRatio = 0;
  float m_fPk1 = 0, m_fPk2 = 0;
};

/// Design record of a strip footing: up to two bending and two shear sections, per metre.
class CTiaojiSect {
 public:
  struct SecM {
    float m_fM = 0;
    int m_nComb = 0, m_nDir = 0;
    float m_fH0 = 0, m_fAs = 0;
  };
  struct SecV {
    int m_nDir = 0, m_nComb = 0;
    float m_fV = 0, m_fA0 = 0, m_fH0 = 0, m_fRatio = 0;
  };
  CTiaojiSect() = default;
  virtual ~CTiaojiSect();
  /// Counts and values, then the entries in use; a stored count outside 0 … 2 is an archive error.
  void Serialize(CArchive& ar);

  int m_nSecM = 0, m_nSecV = 0;
  SecM m_secM[2];
  SecV m_secV[2];
  float m_fArea = 0, m_fAsAdopt = 0, m_fRs = 0;

  /// Bending entry with the largest steel among the first m_nSecM (the first of equal ones); -1 without any.
  int GetWorstSecM() const;
  /// Shear entry with the smallest ratio among the first m_nSecV; -1 without any.
  int GetWorstSecV() const;
  /// "x+" for side 0, "x-" for side 1, else empty.
  static const char* GetDirectBuf(int dir);
};

struct TiaojiCell;
struct TiaojiCombPass;
struct TiaojiSection;
struct TiaojiSectionCells;

/// Strip footing along a grid line.
class CTiaoji : public CBaseEle {
 public:
  CTiaoji();
  CTiaoji(const CTiaoji&) = delete;
  CTiaoji& operator=(const CTiaoji&) = delete;
  ~CTiaoji() override;
  /// Result-archive record; results are read into the records the footing already has.
  void Serialize(CArchive& ar, int version);
  /// Settlement (mm) through the run's point and the standing settlement model; stored in m_dSettle.
  double CalcuSettleRun(const CBaseModel& model, const SettlePointRun& run);
  /// The settlement with its own settlement point and the loads and piles of the settlement model cj
  /// (null: one of its own of the whole foundation of the run) on the run's geology, filling the layer
  /// table; m_dSettle is left unchanged. Returns the settlement, mm.
  double CalcuSettle(const RunContext& run, CSettleDetail& detail, const cjModel* cj);
  /// Sub-layer thickness Δz (m) by the base width (GB 50007-2011 Table 5.3.7) or the fixed thickness.
  double GetSettleDz(const CBaseModel& model) const;

  /// Axis (moved by the eccentricity), arc flag and centre; a double-wall footing (one further grid line)
  /// gets the outline of both lines and its axis on the midline; the grid of the model it belongs to.
  void CalcuTiaojiPos(const CBaseModel& model);
  /// Draws the footing and its value of the drawer's current draw kind.
  void Draw(CZiziRedave* drawer) const;
  /// Largest average / largest base pressure over the listed combinations; 0 (comb untouched) when the
  /// first listed one has no result.
  int GetMaxPkAvg(const int* list, int n, double& value, int& comb) const;
  int GetMaxPkMax(const int* list, int n, double& value, int& comb) const;
  int GetMaxShear(const int* list, int n, double& value, int& comb) const;
  int GetMinShearRatio(const int* list, int n, double& value, int& comb) const;
  /// Marked-cell pressures of the waterproof-slab result of a load-type code; (0, 0) without one.
  void GetFsbCasePressure(int loadType, double& p1, double& p2) const;
  /// Label position and angle: the centre, for a double-wall footing moved sideways (the number one
  /// way, the values the other way).
  gePoint2d GetLabelPoint(const CBaseModel& model, bool number) const;
  double GetLabelAngle() const;
  /// Definition in the model's list; invalid-argument exception for an index outside the list.
  const CTiaojiDef* GetDefPtr(const CBaseModel& model) const;
  /// Axis length, mm (the arc's for an arc footing).
  double GetAxisLength() const;
  /// 1 when the transverse ratio of its design record exceeds 4 %.
  int IsOverReinforced() const;
  /// Base area, mm²: width × axis length.
  double CalcuBaseArea(const CBaseModel& model) const;
  /// Thickness of the wall on its grid line, mm; 0 without a wall.
  double GetWallThick(const CBaseModel& model) const;
  /// Eccentricity of the axis from the grid line: own plus the wall's, mm.
  double GetEc2ZivLine(const CBaseModel& model) const;
  /// Across-footing position y (mm, local frame of the one-metre piece) of the wall's centre line: the
  /// footing is set off its wall by its own eccentricity, the wall standing at y = −ec (a positive ec puts
  /// the wall, and the larger pressure of My = N·e, on side "x+"); 0 for a double-wall footing.
  double GetWallCentre() const;
  /// Set 0: load-case result, set 1: combination result; null outside the list or for another set.
  CTiaojiResult* GetResult(int index, int set) const;

  /// Base cells of the one-metre piece; returns their count (100 rows × min(B / 10, 100) columns).
  int MakeBaseGrid(const CBaseModel& model, TiaojiCell* cells) const;
  /// Base pressures under a combination of the model (with the waterproof slab's share from fsb) into its
  /// result record; false when one is not finite.
  bool CalcuCombPressure(const TiaojiCombPass& pass, const double* matrix);
  /// Bottom steel at the wall faces under a combination, over the cells of each section; the steel of
  /// each side into faceSteel[side] when given.
  void DesignMoment(const TiaojiCombPass& pass, const TiaojiSection* secs, const TiaojiSectionCells* under, int nsec,
                    double* faceSteel = nullptr);
  /// Shear check at the wall faces under a combination, over the cells of each section (`finite` as the
  /// pressures returned it); under EC2 the steel at the faces from faceSteel (DesignMoment's), else summed here.
  void CheckShear(const TiaojiCombPass& pass, bool finite, const TiaojiSection* secs, const TiaojiSectionCells* under,
                  int nsec, const double* faceSteel = nullptr);
  /// Bending sections (kinds 2 and 3) and shear sections at the wall faces; return their number.
  int MakeMomentSections(const CBaseModel& model, TiaojiSection* secs) const;
  int MakeShearSections(const CBaseModel& model, TiaojiSection* secs) const;
  /// Adopted steel with the minimum ratio (kinds 2 and 3); nothing without basic combinations in the lists.
  void CalcuAsAdopt(const CBaseModel& model, const CCombKindLists& combs);

  /// fa and faE by the bearing method of the parameters.
  void CalcuDijiCap(const CBaseModel& model);
  /// Overlap area with the crossing footings at both end nodes, mm²; 1.0 when the footing is missing
  /// from a node's list or the sum is negative.
  double GetOverlapArea(const CBaseModel& model) const;

  int m_nDef = -1;
  int ngrid = -1;
  int m_nFlag = 0;             ///< "nMarkCho"
  int m_nBg = -1;
  int m_nEd = -1;
  int ec = 0;                  ///< eccentricity, mm
  double m_dBotElevat = 0.0;   ///< m
  double fk = 0.0;             ///< soil values as for the bearing record
  double amb = 0.0;
  double amd = 0.0;
  double fk_dd = 0.0;
  double m_dSoilG = 0.0;       ///< cover load, kPa
  CIntArray m_aExtraGrid;      ///< further grid lines of the footing
  CIntArray m_aFsbPlate;       ///< waterproof-slab plates along its grid line
  CIntArray m_aFsbNode;        ///< waterproof-slab nodes along its grid line
  double m_dSelfWeight = 0.0;  ///< kN/m
  CTiaojiResultArray m_aCombResult;  ///< by combination number
  /// Case and combination loads of the run, kept by CalcuTiaojiLoads (the design, or the load of stored
  /// results) and read-only after; null until then.
  std::unique_ptr<TiaojiLoads> m_pLoads;
  CTiaojiResultArray m_aCaseResult;
  CTiaojiResultArray m_aFsbResult;
  int m_nSoilGDef = -1;        ///< soil-cover definition, -1 none
  double m_dP0 = 0.0;          ///< kPa
  double m_dSettle = 0.0;      ///< mm
  double m_dAreaRatio = 1.0;   ///< A'/A
  CDijiCap* m_pDijiCap = nullptr;  ///< owned
  CTiaojiSect* m_pSect = nullptr;  ///< owned
  int m_nReserved1 = 0, m_nReserved2 = 0;
};

/// Strip-footing definition.
class CTiaojiDef {
 public:
  CTiaojiDef() = default;
  virtual ~CTiaojiDef();
  int m_nId = -1;
  int m_nKind = 0;        ///< kinds 1 to 3 are counted in the quantities
  double m_dArea = 0.0;   ///< section area, mm²
  // Section values of the table, mm.
  int b = 0, h = 0, length = 0, b1 = 0, h1 = 0, WLb = 0, WLh = 0, ec = 0, zj = 0, BTop4 = 0, tana01 = 0;
  int gj = 0, zj_l = 0, gj_l = 0, HAll = 0, BTop6 = 0, HEndL = 0, HEndR = 0, bw1 = 0, bw2 = 0, wSpace = 0;
  int lNewFlag = 0, lIsUsed = 0, lArea_b = 0;

  /// Section beyond a wall face of thickness t (mm) whose centre line stands at y = centre on side 0
  /// ("x+", y < 0) or 1: four points (x, y); a face beyond the footing's edge stops at the edge.
  void GetCutPolygon(int side, double t, double* xy, double centre = 0.0) const;
  /// Area (mm²) of the strip's own body (StripBodyArea), and its part at or below a height above the bottom
  /// (mm): the one section the self weight and the buoyancy take.
  double BodyArea() const;
  double BodyAreaBelow(double level) const;
  /// Chinese and English names of the construction kind; empty outside 0-7.
  const char* GetZuofaA() const;
  const char* GetZuofaA_EN() const;
};

/// Chinese name of a construction kind 1-7; any other value gives that of kind 0.
const wchar_t* GetTiaojiZuofa(int kind);

/// Group of connected strip footings.
class CTiaojiGroup {
 public:
  CTiaojiGroup() = default;
  virtual ~CTiaojiGroup();
  /// Result-archive record; loading checks every stored number against the model's lists.
  void Serialize(const CBaseModel& model, CArchive& ar);
  gePoint2d m_ptCenter;
  int m_nIndex = -1;
  CIntArray m_aTiaoji;
  CIntArray m_aZivNode;   ///< end nodes of their grid lines
  CIntArray m_aZivLine;   ///< grid line of each footing
  double m_dReserved1 = 0.0, m_dReserved2 = 0.0;
};
