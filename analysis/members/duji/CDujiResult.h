#pragma once
// Result records of an isolated footing and its section record under the Chinese codes.

class CArchive;
class CBaseModel;

/// Result of one load case or combination of a footing.
class CDujiResult {
 public:
  CDujiResult() = default;
  virtual ~CDujiResult();
  /// A new result with the defaults.
  virtual CDujiResult* clone() const;
  /// The 84-byte record: int32 kind, then 20 f32.
  void Serialize(CArchive& ar);

  int m_nCombKind = -1;  ///< 1 basic, 2 standard, 3 quasi-permanent; -1 load case or empty slot
  float m_fMxMax = 0.0f;
  float m_fMyMax = 0.0f;
  float m_fMxMin = 0.0f;
  float m_fMyMin = 0.0f;
  float m_fAsx = 0.0f;
  float m_fAsy = 0.0f;
  float m_fAsxTop = 0.0f;
  float m_fAsyTop = 0.0f;
  float m_fVs = 0.0f;
  float m_fPmax = 0.0f;
  float m_fPmin = 0.0f;
  float m_fPavg = 0.0f;
  float m_fZeroArea = 0.0f;
  float m_fPunchRatio = 0.0f;
  float m_fShearRatio = 0.0f;
  float m_fCompressRatio = 0.0f;
  float m_fPCorner[4] = {};

  /// The load's resultant falls outside the base (e > b/2): no contact holds it. Stored as the whole base
  /// without pressure (m_fZeroArea 1), pk,max = pk,min = 0 and m_fPavg the load over the base, (F+G)/A.
  bool Overturns() const { return m_fZeroArea >= 1.0f && m_fPavg > 0.0f; }
  void MarkOverturn(double loadOverArea) {
    m_fPmax = m_fPmin = 0.0f;
    m_fPavg = static_cast<float>(loadOverArea);
    m_fZeroArea = 1.0f;
    for (float& c : m_fPCorner) c = 0.0f;
  }
};

struct DujiBendRec {
  float fM;      ///< kN·m
  int nTop;      ///< 1 top bars
  int nComb;
  int nStep;     ///< -1 from the plates
  int nSide;
  float fB;      ///< width the bars spread over, mm
  float fB0;
  float fH0;
  float fAs;     ///< mm²/m of b0
  float fAsMin;
};

struct DujiPunchRec {
  int nStep, nSide, nComb;
  float fFl, fAt, fAb, fH0, fRatio;
};

struct DujiShearRec {
  int nStep, nSide, nComb;
  float fVs, fA0, fH0, fDist, fRatio;
};

struct DujiCompressRec {
  int nComb;
  float fFl, fAln, fAb, fAl, fRatio;
};

/// Room for five steps: two sections per step and direction, four sides per step for punching and shear.
constexpr int kDujiMaxBendSects = 10;
constexpr int kDujiMaxPunchSects = 20;
constexpr int kDujiMaxShearSects = 20;

/// Faces of the loaded areas for punching at the face: one per step.
constexpr int kDujiMaxPunchFaces = 5;

/// A record count read from a file: refused with a message (invalid-argument exception) above the
/// table's capacity; 0 for a count of 0 or less.
int DujiArchiveCount(int n, int capacity, const wchar_t* what);

/// Archive versions that add fields.
constexpr int kDujiVerBendTop = 20180312;    ///< nTop after this
constexpr int kDujiVerShearDist = 20190620;  ///< fDist after this
constexpr int kDujiVerBendWidth = 20191230;  ///< fB, fAsMin from this
constexpr int kDujiVerNewest = 20191230;

/// Governing sections and checks of a footing under the Chinese codes.
class CDujiSect {
 public:
  CDujiSect();
  virtual ~CDujiSect();
  /// Zeros but the section areas and widths; every fB the largest float, every fRatio 50.
  void Initialize();
  /// Governing sections (index into m_BendX / m_BendY; -1 without records, 0 when none has the face).
  int GetWorstSecMx() const;
  int GetWorstSecMy() const;
  int GetWorstSecMx_top() const;
  int GetWorstSecMy_top() const;
  int GetMinRatioSecMx() const;
  int GetMinRatioSecMy() const;
  int GetWorstSecX() const;
  int GetWorstSecY() const;
  int GetMinAreaSecMx(const CBaseModel& model) const;
  int GetMinAreaSecMy(const CBaseModel& model) const;
  int GetMinAreaSecMx_top(const CBaseModel& model) const;
  int GetMinAreaSecMy_top(const CBaseModel& model) const;
  /// Ratios referred to the smallest section; 0 for a section of zero width or depth.
  float GetRsxAtWorstSec(const CBaseModel& model) const;
  float GetRsyAtWorstSec(const CBaseModel& model) const;
  float GetRsxAtWorstSec_top(const CBaseModel& model) const;
  float GetRsyAtWorstSec_top(const CBaseModel& model) const;
  /// Writes the newest layout; reads the layout of version. A count above a table is refused.
  void Serialize(CArchive& ar, int version);

  int m_nSecX;
  int m_nSecY;
  int m_nPunch;  ///< -1 no punching check needed
  int m_nShear;
  int m_bCompress;
  float m_fAreaX, m_fAreaY, m_fWidthX, m_fWidthY;
  float m_fAsx, m_fAsy, m_fRsx, m_fRsy;
  float m_fAsx_top, m_fAsy_top, m_fRsx_top, m_fRsy_top;
  DujiBendRec m_BendX[kDujiMaxBendSects];
  DujiBendRec m_BendY[kDujiMaxBendSects];
  DujiPunchRec m_Punch[kDujiMaxPunchSects];
  DujiShearRec m_Shear[kDujiMaxShearSects];
  DujiCompressRec m_Compress;

 private:
  void Clear();
};
