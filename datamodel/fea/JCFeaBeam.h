#pragma once
// Beam element of the mesh along a foundation beam.
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCFeaBeam: walk/JCFeaDraw.cpp
//   JCFeaBeam: walk/JCFeaElements.cpp
#include "geometry/geLine2d.h"
#include "geometry/gePoint2d.h"
#include "model/JCObject.h"
#include "model/JCTypedArrays.h"

class JCZiziRedave;

/// Beam element between two mesh nodes; plan mm, elevation m.
class JCFeaBeam : public JCObject {
 public:
  JCFeaBeam() = default;
  /// Empty geometry and nodes, no owning model; nothing of the source is copied.
  JCFeaBeam(const JCFeaBeam&) : JCObject() {}
  JCFeaBeam& operator=(const JCFeaBeam&) { return *this; }
  ~JCFeaBeam() override;
  void* clone() const override { return new JCFeaBeam(*this); }

  void SetLine(gePoint2d& p1, gePoint2d& p2) { m_Line = geLine2d(p1, p2); }
  /// Centre at the axis mid point, the axis length and the width of the foundation beam
  /// (max(b, bb)); an element without foundation beam has width 0.
  void CalcuGemoPara();
  /// The foundation beam of the base model's list; null for index -1, the class library's
  /// invalid-argument exception for an index outside the list.
  JCDiliang* GetDiliangPtr() const;
  /// Area (mm²) and height (mm) of the foundation beam's definition; 0 without a beam.
  double GetDefA() const;
  double GetDefH() const;
  /// Self-weight line load of the foundation beam, kN/m; 0 without a beam.
  double GetBaseGLoad() const;
  /// Soil cover on the beam: width (m) × the beam's soil weight (kPa), kN/m; 0 without a beam.
  double GetSoilGLoad() const;
  /// Self weight (bit 0x2) plus soil cover (bit 0x4), kN/m.
  double AutoCalcuLoad(int flags) const;
  /// The element with its tag and local axes, and its number, by the option block.
  void Draw(JCZiziRedave* dc);
  void DrawFeaBeam(JCZiziRedave* dc);
  void DrawID(JCZiziRedave* dc);

  gePoint2d m_ptCenter;
  geLine2d m_Line;
  int m_nIndex = -1;
  double m_dLength = 0.0;
  double m_dWidth = 0.0;
  int m_nPoly = 99999;
  int m_nGrid = -1;
  int m_nDiliang = -1;  ///< "nfBeam"
  double m_dBotElev = 0.0;
  int m_bHJD = 0;
  int m_bFsb = 0;
  JCFeaPointArray m_aPoints;  ///< the two end nodes, not owned
};
