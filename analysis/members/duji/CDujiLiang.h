#pragma once
// Beams of beam-type footings (one beam under two columns, two beams under four).
// Methods defined in higher layers (scripts/layer-check --halves):
//   CDujiLiang: drawing/FootingDrawing.cpp
#include "geometry/geLine2d.h"

class CArchive;
class CBaseModel;
struct CCombKindLists;
class CZiziRedave;
struct DujiLiangCalc;

/// One design section (I, M or J) of a footing beam: running values and governing records.
class CDujiLiangSect {
 public:
  CDujiLiangSect() { Initialize(); }
  virtual ~CDujiLiangSect();
  void Initialize();
  /// 28 values; the shear-limit record's last three only from files after 20190808.
  void Serialize(CArchive& ar, int version);

  float GetAsu() const;
  float GetAsd() const;
  /// Ratios; a section never designed (running area 0) gives the larger of the other two terms.
  float GetRsu() const;
  float GetRsd() const;
  float GetAsv() const;
  /// Stirrup areas over the stirrup spacing of the calculation parameters.
  float GetRsv(const CBaseModel& model) const;
  float GetExcV() const { return m_fExcV; }

  float m_fAsu, m_fFactorU, m_fRsu, m_fAsuComb, m_fAsdComp, m_fRsuComb;
  int m_nCombU;
  float m_fMu;
  float m_fAsd, m_fFactorD, m_fRsd, m_fAsdComb, m_fAsuComp, m_fRsdComb;
  int m_nCombD;
  float m_fMd;
  float m_fFactorV, m_fFactorV2, m_fExcV, m_fVRatioNum, m_fVRatioDen;
  float m_fAsv1, m_fAsv2;
  int m_nCombV;
  float m_fV;
  int m_nCombVmax;
  float m_fVComb, m_fVmax;
};

constexpr int kDujiLiangVerVmax = 20190808;  ///< shear-limit fields after this

/// Beam object of a footing of kind 8 or 9.
class CDujiLiang {
 public:
  CDujiLiang();
  CDujiLiang(const CDujiLiang&) = delete;
  CDujiLiang& operator=(const CDujiLiang&) = delete;
  virtual ~CDujiLiang();
  /// A new object with no sections, index -1 and no beams.
  virtual CDujiLiang* clone() const;

  float GetBeam1_Asu() const { return MaxOf(m_pBeam1Sect, &CDujiLiangSect::GetAsu); }
  float GetBeam1_Asd() const { return MaxOf(m_pBeam1Sect, &CDujiLiangSect::GetAsd); }
  float GetBeam2_Asu() const { return MaxOf(m_pBeam2Sect, &CDujiLiangSect::GetAsu); }
  float GetBeam2_Asd() const { return MaxOf(m_pBeam2Sect, &CDujiLiangSect::GetAsd); }
  /// The six section records in archive order: beam 1 I, beam 2 I, beam 1 M, beam 2 M, beam 1 J, beam 2 J.
  void Serialize(CArchive& ar, int version);

  // Values over the three sections of a beam and the beam texts of the result drawing.
  float GetBeam1_Asv() const { return MaxOf(m_pBeam1Sect, &CDujiLiangSect::GetAsv); }
  float GetBeam2_Asv() const { return MaxOf(m_pBeam2Sect, &CDujiLiangSect::GetAsv); }
  float GetBeam1_Rsu() const { return MaxOf(m_pBeam1Sect, &CDujiLiangSect::GetRsu); }
  float GetBeam2_Rsu() const { return MaxOf(m_pBeam2Sect, &CDujiLiangSect::GetRsu); }
  /// Stirrup ratio: stirrup area per spacing over the beam width, largest of the sections.
  float GetBeam1_Rsv(const CBaseModel& model) const;
  float GetBeam2_Rsv(const CBaseModel& model) const;
  /// Top steel ratio above 4 % on a beam of the footing's kind.
  int IsOverReinforced(const CBaseModel& model) const;
  void DrawDujiLiang(CZiziRedave* drawer) const;
  void DrawAs(CZiziRedave* drawer) const;
  void DrawRs(CZiziRedave* drawer) const;
  /// Spring model of beam 1 or 2 in calc: 1 when the beam exists and its strip holds exactly two columns
  /// whose feet lie on the axis.
  int CalcuBeam1Model(const CBaseModel& model, DujiLiangCalc& calc) const;
  int CalcuBeam2Model(const CBaseModel& model, DujiLiangCalc& calc) const;
  /// Section design of a combination by the model's code edition: hogging (top steel), sagging (bottom
  /// steel), shear.
  void DesignBeam1_Asu(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam1_Asd(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam1_Asv(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam2_Asu(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam2_Asd(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam2_Asv(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam1_Asu_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam1_Asd_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam1_Asv_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam2_Asu_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam2_Asd_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam2_Asv_ACI(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam1_Asu_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam1_Asd_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam1_Asv_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam2_Asu_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam2_Asd_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);
  void DesignBeam2_Asv_EC2(const CBaseModel& model, const CCombKindLists& combs, int comb, DujiLiangCalc& calc);

  int m_nDujiIndex = -1;
  int m_nBeamNum = 0;
  geLine2d m_lnBeam1;
  geLine2d m_lnBeam2;
  CDujiLiangSect* m_pBeam1Sect[3] = {};  ///< owned: I, M, J
  CDujiLiangSect* m_pBeam2Sect[3] = {};

 private:
  struct NoSections {};
  explicit CDujiLiang(NoSections) {}
  static float MaxOf(CDujiLiangSect* const* s, float (CDujiLiangSect::*get)() const);
  int CalcuBeamModel(const CBaseModel& model, int beam, DujiLiangCalc& calc) const;
  void DesignBend(const CBaseModel& model, const CCombKindLists& combs, int beam, bool hogging, int edition, int comb, const DujiLiangCalc& calc);
  void DesignShear(const CBaseModel& model, const CCombKindLists& combs, int beam, int edition, int comb, const DujiLiangCalc& calc);
};
