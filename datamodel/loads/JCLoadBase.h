#pragma once
#include "model/JCObject.h"

class JCLoadCase;
class JCLoadRgPoint;
class gePoint2d;
class gePoint3d;

/// One load of a load case, handed from the superstructure to the foundation design: the case by its
/// superstructure case id, the range by its number in the load model's matching range list.
class JCLoadBase : public JCObject {
 public:
  JCLoadBase() = default;
  JCLoadBase(const JCLoadBase&) = default;
  JCLoadBase& operator=(const JCLoadBase&) = default;
  ~JCLoadBase() override;

  int GetLdCaseID() const { return m_nLdCaseID; }
  int GetLoadRgID() const { return m_nLoadRgID; }
  void SetLoadRgID(int id) { m_nLoadRgID = id; }
  double GetForce_dNN() const { return m_dN; }
  double GetForce_dMx() const { return m_dMx; }
  double GetForce_dMy() const { return m_dMy; }
  double GetForce_dQx() const { return m_dQx; }
  double GetForce_dQy() const { return m_dQy; }
  void SetValue(int caseId, int rangeId, double n, double mx, double my, double qx, double qy);
  void Add_Force_All(double n, double mx, double my, double qx, double qy);
  /// 1 when |N| + |Mx| + |My| + |Qx| + |Qy| < 0.001.
  int LoadIsZero() const;
  int IsItemFlag(unsigned long mask) const { return (m_dwItemFlag & mask) == mask ? 1 : 0; }
  void SetItemFlag(unsigned long mask, int on);
  /// The case of the owner's load model with this load's case id; null when none.
  JCLoadCase* GetLoadCase() const;

  int m_nLdCaseID = 0;
  int m_nLoadRgID = 0;
  double m_dN = 0.0, m_dMx = 0.0, m_dMy = 0.0, m_dQx = 0.0, m_dQy = 0.0;  ///< kN, kN·m
  unsigned int m_dwItemFlag = 0;
};

/// Load at a point range.
class JCPointLoadFD : public JCLoadBase {
 public:
  JCPointLoadFD() = default;
  JCPointLoadFD(int caseId, int rangeId, double n, double mx, double my, double qx, double qy) {
    SetValue(caseId, rangeId, n, mx, my, qx, qy);
  }
  void* clone() const override { return new JCPointLoadFD(*this); }
  /// The range point at the load's range number; null without owner, load model or such a range.
  JCLoadRgPoint* GetLoadRgPoint() const;
  /// Node number of the range point; -1 when it is not found.
  int GetNodeID() const;
  /// Position of the range point: 1, or 0 with p unchanged when it is not found.
  int GetLoadCenter(gePoint3d& p) const;
  /// Plan position: 1, or 0 with p set to the default point.
  int GetLoadCenter(gePoint2d& p) const;
};

/// Load along a straight-line range.
class JCLineLoadFD : public JCLoadBase {
 public:
  void* clone() const override { return new JCLineLoadFD(*this); }
};

/// Load along an arc range.
class JCArcLoad : public JCLoadBase {
 public:
  void* clone() const override { return new JCArcLoad(*this); }
};

/// Load along a grid-line range.
class JCGridLoad : public JCLoadBase {
 public:
  void* clone() const override { return new JCGridLoad(*this); }
};
