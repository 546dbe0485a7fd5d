#pragma once
// Isolated-footing audit, beam-type footings included: reinforcement, section, concrete, soil
// bearing, bending, punching, shear, local compression and settlement against GB 50007-2011,
// GB 50010-2010, GB 50011-2010 and the local codes.
#include "JcAudit_Base.h"

class JCBaseModel;
struct PlanSlabRegion;

class JcAudit_Duji : public JcAudit_Base {
 public:
  /// The model whose isolated footings are audited (null: nothing to audit).
  explicit JcAudit_Duji(JCBaseModel* model) : m_model(model) {}
  ~JcAudit_Duji() override = default;
  /// One check code 102-111 over all footings; nothing unless the code is switched on.
  void RunCheck(int checkCode) override;
  /// Stage "独基校审": the nine checks in order.
  void RunAll() override;
  /// 1 when the footing's bottom is flush with the bottom of the raft region of kind 1 it stands
  /// in, 2 when its top is flush with the raft's top (10 mm), else 0; the region for 1 and 2.
  int FindFlushRaftRegion(int index, const PlanSlabRegion** region) const;

 private:
  void CheckReinforcement(int index);     // 102
  void CheckSection(int index);           // 103
  void CheckConcrete(int index);          // 104
  void CheckBearing(int index);           // 106
  void CheckBending(int index);           // 107
  void CheckPunching(int index);          // 108
  void CheckShear(int index);             // 109
  void CheckLocalCompression(int index);  // 110
  void CheckSettlement(int index);        // 111

  JCBaseModel* m_model;
};
