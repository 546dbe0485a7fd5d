#pragma once
// Placed pile cap: its definition, node, offsets and rotation, its piles and the records it owns.
#include <map>
#include <memory>

#include "geometry/JCBaseEle.h"
#include "members/JCWallGroup.h"

class JCDaisDef;
class JCDaisResult;
class JCDaisSect;
class JCDijiCap;
class JCZiziRedave;

/// Pile cap; the base element holds its plan centre, outline (mm), list position, circle flag and
/// diameter. It owns its section, result and bearing records and its definition copy.
class JCDais : public JCBaseEle {
 public:
  JCDais();
  /// The base element and the cap's own values with copies of its records and definition copy; the
  /// pile list and the group map start empty.
  JCDais(const JCDais& o);
  JCDais& operator=(const JCDais&) = delete;
  ~JCDais() override;
  void* clone() const override { return new JCDais(*this); }

  /// Outline and label by the option block's switches and finite-element filter.
  void Draw(JCZiziRedave* dc);
  /// Outline on "承台" tagged "qz_Dais", with the local axes when asked.
  void DrawDais(JCZiziRedave* dc);
  /// "CT-n" on "承台标注".
  void DrawID(JCZiziRedave* dc);
  /// 0 when the cap is grouped with columns and walls that all stand in it, no foundation beam meets
  /// it and the parameters ask so; otherwise the finite-element flag.
  int IsFea() const;
  /// The base model's definition at the definition index (not the definition copy).
  JCDaisDef* GetDefPtr() const;
  JCDaisDef* GetDefPtrEx() const { return GetDefPtr(); }
  /// Centre, outline, circle flag and diameter from the node, offsets, angle and definition; appends
  /// to the outline, so it runs once on a new cap.
  void CalcuDaisPos();
  /// Both step heights of the definition, mm.
  double GetDefH() const;
  double GetEqualH() const;
  /// Clear span between the two piles (centre distance less half their equal sides), mm; -1 unless
  /// the cap has exactly two piles.
  double CalcuTwoPileDaisLn() const;
  /// ln and h (mm) of a two-pile cap; 0 when 1.15·ln/h > 4.999 (no deep beam), else the method code of
  /// the two-pile design setting (0 → 1, 1 → 2, else 0).
  int GetDeepBeamPara(double& ln, double& h) const;

  /// The section record, handed the cap's owning model of the moment (the readers set the cap's
  /// model after constructing it, and the two-pile getters read the parameters through it).
  JCDaisSect& Sect();
  JCDaisResult& Result() { return *m_pResult; }
  JCDijiCap& DijiCap() { return *m_pDijiCap; }
  JCDaisDef& DefCopy() { return *m_pDefCopy; }

  int m_nDesignType = 0;  ///< column 1 of "tblDais_Moment"
  int m_nDef = -1;        ///< definition position
  int m_nZivNode = -1;    ///< grid node position
  double m_dEx = 0.0, m_dEy = 0.0;  ///< offset of the centre from the node, mm
  double m_dAngle = 0.0;  ///< radians
  double m_dPileLen = 0.0;
  double m_dBotElev = 0.0;  ///< m; the top of the cap's piles
  double m_dSoilG = 0.0;    ///< soil over the cap per plan area
  int m_nGroupRef = -1;     ///< -1 none
  int m_nFea = 0;           ///< 1 in the raft's finite-element model
  CArray<int, int> m_arrPile;  ///< pile positions
  std::map<int, JCWallColGroup> m_mapWallColGroup;
  double m_dAngleRead = 0.0, m_dExRead = 0.0, m_dEyRead = 0.0;  ///< before the normalising rotation
  int m_nStyle = 0;  ///< bar-layout style of the drawing model, 0 none
  float m_fCrackM[4][2] = {};  ///< crack-check values, four (D, L) pairs

 private:
  std::unique_ptr<JCDaisSect> m_pSect;
  std::unique_ptr<JCDaisResult> m_pResult;
  std::unique_ptr<JCDijiCap> m_pDijiCap;
  std::unique_ptr<JCDaisDef> m_pDefCopy;
};
