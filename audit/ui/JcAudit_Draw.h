#pragma once
// The audit drawer and the drawing of audit results: the audited model redrawn per member kind
// with its title, the hover monitor of the view, and the zoom to the member of a finding.
#include "display/JCZiziRedave.h"
#include "graphics/huxInputPoint.h"

#include <string>

class JCBaseModel;
class JCModel;
class huxCondition;

/// The audit's drawing context; adds nothing to its base.
class JcAudit_Draw : public JCZiziRedave {
 public:
  JcAudit_Draw() = default;
  ~JcAudit_Draw() override = default;
};

/// Hover monitor of the audit view; it keeps the model the drawing was made from.
class huxInputPointMoniter_JcAudit : public huxInputPointMoniter {
 public:
  huxInputPointMoniter_JcAudit() = default;
  void SetModel(JCModel* model) { m_pModel = model; }
  JCModel* GetModel() const { return m_pModel; }
  /// Tooltip of the first entity under the cursor that it recognises (JcAuditHover.cpp); always 0.
  int ShowHoverInfo(huxInputPoint& point, huxInputPointMonitorResult& result) override;

 private:
  JCModel* m_pModel = nullptr;
};

/// The hover monitor of the audit view (null when none).
huxInputPointMoniter_JcAudit* GetAuditHoverMonitor();
/// Creates the monitor when there is none and enables it; one that cannot be enabled is deleted.
void EnsureHoverMonitor();
/// Disables and deletes the monitor (nothing when there is none).
void DeleteHoverMonitor();

/// Clears the view and draws the drawer's model by its current printer: the superstructure
/// plan, the member families, then the title; the hover monitor is made anew afterwards.
void RedrawAuditView(JCZiziRedave* drawer);
/// Zooms to the drawn entities of a finding's member (number = stored id + 1, member kind of the
/// finding); nothing for an unknown kind, a negative number or no match.
void SelectAuditMember(JCZiziRedave* drawer, int number, int kind);

/// The redraw's progress range: strip footings + tie beams + foundation beams + rafts + 2 ×
/// isolated footings, at least 100.
int AuditRedrawProgressRange(const JCBaseModel& model);
/// Offsets added to the drawer's value texts for the rounding digit r: 0 for r = 5, else
/// (5 − r) · 10^−(d + 1) for each of the four decimal-place settings d.
void ComputeRoundingOffsets(JCZiziRedave& drawer, int roundingDigit);
/// The superstructure plan of the printer's plan, column and wall flags: the hide mask (bit 1
/// plan, 2 columns, 4 walls), 7 when nothing was drawn.
int DrawUpperPlan(JCZiziRedave& drawer);
/// The title of the printer's draw kind ("" for a kind without one).
std::wstring AuditTitleText(const JCZiziRedave& drawer);
/// The condition that finds the entities of a finding's member and the zoom scale of its kind;
/// false for a kind that finds nothing.
bool AuditMemberCondition(const JCZiziRedave& drawer, int number, int kind, huxCondition& condition, double& scale);
