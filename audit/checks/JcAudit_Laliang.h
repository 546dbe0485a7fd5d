#pragma once
// Tie-beam audit: detailing, bending and shear of every tie beam (GB 50010-2010).
#include "JcAudit_Base.h"

class JCBaseModel;

class JcAudit_Laliang : public JcAudit_Base {
 public:
  explicit JcAudit_Laliang(JCBaseModel* model) : m_model(model) {}
  ~JcAudit_Laliang() override = default;
  /// One check code 802, 804 or 805 over all tie beams; nothing unless the code is switched on.
  void RunCheck(int checkCode) override;
  /// Stage "拉梁校审": 802, 804, 805.
  void RunAll() override;

 private:
  using PerBeam = void (JcAudit_Laliang::*)(int index);
  void Reinforcement(int index);  // 802
  void Bending(int index);        // 804
  void Shear(int index);          // 805

  JCBaseModel* m_model;
};

/// Column-pier audit: walks the columns that carry a pier under 702 and 703 and files no item.
class JcAudit_Pier : public JcAudit_Base {
 public:
  explicit JcAudit_Pier(JCBaseModel* model) : m_model(model) {}
  ~JcAudit_Pier() override = default;
  void RunCheck(int checkCode) override;
  /// Stage "柱墩校审": 702, 703.
  void RunAll() override;

 private:
  JCBaseModel* m_model;
};

/// Waterproof-slab audit: reinforcement ratios, bending and punching under isolated footings and
/// pile caps of the rafts whose parent id is -2 (GB 50007-2011, GB 50010-2010, JGJ 94-2008).
class JcAudit_Fsb : public JcAudit_Base {
 public:
  explicit JcAudit_Fsb(JCBaseModel* model) : m_model(model) {}
  ~JcAudit_Fsb() override = default;
  /// One check code 902, 904, 906 or 907 over the raft list.
  void RunCheck(int checkCode) override;
  /// Stage "防水板校审": 902, 904, 906, 907.
  void RunAll() override;

 private:
  void Reinforcement(int index);  // 902
  void Bending(int index);        // 904
  void Punching(int index);       // 906, 907

  JCBaseModel* m_model;
};
