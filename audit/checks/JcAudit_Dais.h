#pragma once
// Pile-cap audit: reinforcement, section, concrete, soil bearing, pile reactions, bending, punching,
// shear, local compression and settlement of every pile cap against GB 50007-2011, GB 50010-2010, GB 50011-2010, JGJ 94-2008 and the local
// codes.
#include "JcAudit_Base.h"

class JCBaseModel;
struct PlanSlabRegion;

class JcAudit_Dais : public JcAudit_Base {
 public:
  /// The model whose pile caps are audited (null: nothing to audit).
  explicit JcAudit_Dais(JCBaseModel* model) : m_model(model) {}
  ~JcAudit_Dais() override = default;
  /// One check code 402-412 over all caps; nothing unless the code is switched on.
  void RunCheck(int checkCode) override;
  /// Stage "桩基承台校审": the ten checks in order.
  void RunAll() override;
  /// 0 when the angle (radians) lies strictly within 45°-135° or 225°-315°: the bars stored as x
  /// and y change roles; else 1.
  static int IsXDirection(double angle);
  /// 1 when the cap's bottom is flush with the bottom of the raft region of kind 1 it stands in,
  /// 2 when its top is flush with the raft's top (10 mm), else 0; the region for 1 and 2.
  int FindFlushRaftRegion(int index, const PlanSlabRegion** region) const;
  /// Lengths of the first-step outline along the cap's local y axis and x axis, mm.
  void GetAxisLengths(int index, double& ly, double& lx) const;
  /// (h1 + h2) × the equivalent bending width of the sections on the local y and x axes, mm².
  void GetAxisSectionAreas(int index, double& ay, double& ax) const;
  /// Equivalent width of a two-pile cap across the line of its first two piles, mm; -1 for another
  /// cap kind or with fewer than two piles.
  double GetTwoPileSectionWidth(int index) const;
  /// Minimum ratios of deep-beam bars by the bar grade (GB 50010-2010 G.0.12).
  static double DeepBeamMinRatio(int grade);
  static double DeepBeamMinVerticalRatio(int grade);
  /// A two-pile cap designed as a deep beam (JCDais::GetDeepBeamPara); false for a cap whose
  /// definition or pile list names nothing of the model.
  bool IsDeepBeam(int index) const;

 private:
  void CheckReinforcement(int index);      // 402
  void CheckSection(int index);            // 403
  void CheckConcrete(int index);           // 404
  void CheckBearing(int index);            // 406
  void CheckPileReaction(int index);       // 407
  void CheckBending(int index);            // 408
  void CheckPunching(int index);           // 409
  void CheckShear(int index);              // 410
  void CheckLocalCompression(int index);   // 411
  void CheckSettlement(int index);         // 412

  JCBaseModel* m_model;
};
