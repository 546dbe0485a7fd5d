#pragma once
// Raft region: main raft, waterproof slab or a sub-region of a raft (thickened area, opening,
// elevator pit and its outer ring).
#include <memory>

#include "geometry/JCBaseEle.h"

class JCDijiCap;
class JCRaftResult;
class JCZivPoly;
class JCZiziRedave;

/// Raft region; the base element holds its centre, outline (mm) and list position. Sub-regions
/// name their parent by its raft id.
class JCRaft : public JCBaseEle {
 public:
  JCRaft();
  /// The base element only; the raft's own fields take their defaults with new records.
  JCRaft(const JCRaft& o);
  JCRaft& operator=(const JCRaft&) = delete;
  ~JCRaft() override;
  void* clone() const override { return new JCRaft(*this); }

  /// 1 main raft (parent -1), 2 sub-region with a thickness of its own, 3 opening, 4 waterproof
  /// slab (parent -2).
  int GetRaftType() const {
    if (m_nParentID == -2) return 4;
    if (m_nParentID == -1) return 1;
    if (m_dThick < 0.1 && m_nCeng != 2 && m_nCeng != 3) return 3;
    return 2;
  }
  /// Centre := barycentre, area := outline area.
  void CalcuZivPara();
  /// The thickness; with total set, plus the parent's when the parent id is above 0 and exists.
  double GetThick(int total) const;
  /// The first raft of the model's base model with that raft id; null when none.
  static JCRaft* GetRaftByID(JCModel* model, int id);
  /// Region polygon of a main raft or waterproof slab; null for sub-regions or outside the list.
  JCZivPoly* GetZivPolyPtr() const;
  /// Itself for a main raft or waterproof slab, else the parent (null when missing).
  JCRaft* GetMyMainRaft() const;
  /// Bottom elevation, that of the main raft for thickening direction 2 (m).
  double CalRealBoTElev() const;
  /// Place and angle of a sub-region's thickness label: the corner vertex of code 2, turned
  /// towards the previous vertex.
  void GetCornerTextStyle(gePoint2d& pos, double& angle) const;

  /// Outline and label by the option block's raft and waterproof-slab switches.
  void Draw(JCZiziRedave* dc);
  void DrawRaft(JCZiziRedave* dc);
  void DrawID(JCZiziRedave* dc);
  void DrawFsb(JCZiziRedave* dc);
  void DrawFsbID(JCZiziRedave* dc);

  JCDijiCap& DijiCap() { return *m_pDijiCap; }
  JCRaftResult& Result() { return *m_pResult; }
  const JCRaftResult& Result() const { return *m_pResult; }

  int m_nRaftID = -1;
  int m_nZivPoly = -1;
  int m_nParentID = -1;   ///< -1 main raft, -2 waterproof slab, else the parent's raft id
  double m_dThick = 0.0;  ///< mm; of a sub-region the change relative to its parent
  double m_dBotElev = 0.0;  ///< m
  int m_nCeng = 0;          ///< 1 thickened area (opening below 0.1), 2 pit outer ring, 3 pit
  int m_nDire = 0;          ///< 2: bottom at the main raft's bottom
  double m_dSlope = 0.0;    ///< b_h
  int m_nOutB = 0;          ///< lOutB, mm
  int m_nBotH = 0;          ///< lBotH, mm
  double m_dArea = 0.0;     ///< mm²
  double m_dMainAngle = 0.0;  ///< reinforcement direction, radians
  double m_dPadd = 0.0;
  double m_dFLD = 0.0;  ///< kPa
  double m_dFLL = 0.0;  ///< kPa

 private:
  std::unique_ptr<JCDijiCap> m_pDijiCap;
  std::unique_ptr<JCRaftResult> m_pResult;
};
