#pragma once
// Pile definition (pile type) of table "DEF_PILE".
#include "classlib/CString.h"
#include "model/JCObject.h"

/// Pile definition; sizes mm.
class JCPileDef : public JCObject {
 public:
  JCPileDef() = default;
  /// Every value of the source without its owning model.
  JCPileDef(const JCPileDef& o);
  JCPileDef& operator=(const JCPileDef& o);
  ~JCPileDef() override;
  void* clone() const override { return new JCPileDef(*this); }

  /// Construction text of kinds 1-8 (the string kept for others), "(采用后注浆技术)" appended for a
  /// post-grouted (negative) kind.
  void GetZuofa(CString& text) const;
  /// "混凝土" for kinds 1-4 and 7, "钢" for 6; unchanged else.
  void GetMaterial(CString& text) const;
  /// "方形" for kind 1, "圆形" for every other kind.
  void GetShape(CString& text) const;
  /// F0; 0 for an anchor rod (kind 8).
  double GetCapH() const { return m_nMeans == 8 ? 0.0 : m_dF0; }

  int m_nID = -1;
  int m_nB = 0;  ///< side of a square pile, diameter of a circular one
  int m_nH = 0;
  double m_dF1 = 0.0;  ///< capacity, kN
  int m_nMeans = 1;    ///< construction kind; negative: post-grouted
  int m_nTopD = 0;
  int m_nTopH[3] = {0, 0, 0};  ///< upper, middle and lower head segments
  double m_dF0 = 0.0;
  double m_dF2 = 0.0;
  double m_dWeight = 0.0;
  int m_nW = 0, m_nR2 = 0;  ///< "w" and "r2" of the drawing model
};
