/*
 * Writes concrete volumes into the drawing as temporary texts, one per member of the chosen kinds.
 * The command asks the dialog for nine flags, maps each set flag to an entity group through
 * kKinds, and lets DrawVolumeLabels find each member's class, its volume and a position for the
 * text. All labels share one temporary layer, which is what lets the cleaner registered at the
 * start of the command remove them together.
 */
#include "shell/VolumeLabels.h"

#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/V_Dlg_ShowVolume.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppWall.h"
#include "entities/EntityServices.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbText.h"

#include <cmath>
#include <cstdio>

namespace {

// ClearTempLabelLayer deletes whatever lies on this layer, so nothing meant to last may be put
// there. ShowTmpDataValues in clsConnect.cpp selects the same number.
constexpr int kTempLayer = 989;
constexpr double kLabelHeight = 300.0;

// Entity group and label colour (0x00BBGGRR) of each flag, in the flags' order.
struct KindLabel {
  // The group number handed to GetMemberGroup, also the key by which ColorOf finds the colour.
  int kind;
  std::uint32_t color;
};
// The position in this table is the index of the dialog's flag, so rows cannot be reordered alone,
// and the nine recurs in cmdVolume::Do. Read as 0x00BBGGRR, 255 is pure red, 65535 (0x00FFFF)
// yellow and 16776960 (0xFFFF00) cyan.
constexpr KindLabel kKinds[9] = {{8, 10092288},  {128, 16776960}, {64, 16777215}, {32, 4360653},  {16, 255},
                                 {8192, 43690}, {1024, 16379566}, {4096, 65535}, {256, 5635925}};

std::uint32_t ColorOf(int kind) {
  for (const KindLabel& k : kKinds)
    if (k.kind == kind) return k.color;
  // A kind missing from the table gets white.
  return 0xffffff;
}

void AddLabel(double x, double y, const CString& text, int kind) {
  auto* label = new w3nDbText;
  label->SetLayer(LayerNameOfKind(kTempLayer), kTempLayer);
  label->x = x;
  label->y = y;
  label->height = kLabelHeight;
  label->text = text;
  label->color = ColorOf(kind);
  // The label is handed to the database and not deleted here.
  w3nDbAdministrator::GetWorkingDataBase()->AddBlock(label);
}

CString Volume(double v) {
  CString t;
  t.Format(L"%.2f", v);
  return t;
}

}  // namespace

double PileVolume(const w3nUniqueID& id) {
  const auto* pile = BlockAs<V_qelAppPile>(id);
  // GetDefArea supplies the figure used as a volume, here and for the other members below; an id
  // that is no pile gives 0.
  return pile ? pile->GetDefArea() : 0.0;
}

double CapPilesVolume(const w3nUniqueID& id) {
  const auto* cap = BlockAs<V_qelAppDais>(id);
  return cap ? cap->GetPileVolume() : 0.0;
}

int DrawVolumeLabels(int kind) {
  const w3nDbGroup* group = GetMemberGroup(kind);
  if (group == nullptr) return 0;
  int added = 0;
  // The class of each member decides the branch, and the first cast that succeeds wins. A member
  // whose definition, node or outline is lacking is skipped and not counted.
  for (const w3nUniqueID& id : group->Members()) {
    if (const auto* footing = BlockAs<V_qelAppDJ>(id)) {
      // The footing's concrete volume, at its centre.
      if (footing->GetDefDJ() == nullptr || BlockAs<V_qelAppNode>(footing->rec.idNode) == nullptr) continue;
      double x = 0, y = 0, z = 0;
      footing->GetCentre(x, y, z);
      AddLabel(x, y, Volume(footing->GetDefArea()), kind);
    } else if (const auto* pile = BlockAs<V_qelAppPile>(id)) {
      AddLabel(pile->rec.x, pile->rec.y, Volume(PileVolume(id)), kind);
    } else if (const auto* cap = BlockAs<V_qelAppDais>(id)) {
      const auto* def = BlockAs<V_ClsData_Def_Dais>(cap->rec.idDef);
      const auto* node = BlockAs<V_qelAppNode>(cap->rec.idNode);
      if (def == nullptr || node == nullptr) continue;
      CString text;
      text.Format(L"承台%.2f，桩%.2f", cap->GetDefArea(), cap->GetPileVolume());
      // A cap has no position of its own: it stands at its node, shifted by its eccentricities ex
      // and ey.
      AddLabel(node->rec.x + cap->rec.ex, node->rec.y + cap->rec.ey, text, kind);
    } else if (const auto* strip = BlockAs<V_qelAppTJ>(id)) {
      // The strip's concrete volume, at its label point.
      if (strip->GetDef() == nullptr) continue;
      w3nPoint3d at;
      double angle = 0.0;
      strip->GetLabelPosition(at, angle, 0);
      AddLabel(at.x, at.y, Volume(strip->GetDefArea()), kind);
    } else if (const auto* column = BlockAs<V_qelAppColumn>(id)) {
      // Columns carry the piers of their group: a column without a pier is no foundation concrete.
      const V_ClsData_Def_ZD* pier = column->GetRefEntity();
      if (pier == nullptr) continue;
      w3nPoint3d at;
      double angle = 0.0;
      column->GetLabelPosition(at, angle, 0);
      AddLabel(at.x, at.y, Volume(column->GetDefArea() + column->PierVolume(*pier)), kind);
    } else if (BlockAs<V_qelAppFBeam>(id) != nullptr || BlockAs<V_qelAppWall>(id) != nullptr ||
               BlockAs<V_qelAppLL>(id) != nullptr) {
      // Foundation beams, walls and V_qelAppLL need the same three calls, so they are read through
      // their common base.
      const auto* member = BlockAs<v_AppEntityBase>(id);
      if (member->GetDef() == nullptr) continue;
      w3nPoint3d at;
      double angle = 0.0;
      member->GetLabelPosition(at, angle, 0);
      AddLabel(at.x, at.y, Volume(member->GetDefArea()), kind);
    } else if (const auto* raft = BlockAs<V_qelAppRaft>(id)) {
      // Main slabs and waterproof slabs only.
      const int type = raft->rec.GetRegionType();
      if (type != 0 && type != 1) continue;
      std::vector<zorPoint2D> pts;
      int count = 0;
      raft->rec.GetOutlineVertices(pts, count, 1.0);
      // Fewer than three vertices enclose no area, so there is no centre to label.
      if (count < 3) continue;
      const zorPoint2D c = zorMath::PolygonCenter(pts.data(), count);
      AddLabel(c.x, c.y, Volume(raft->GetDefArea()), kind);
    } else {
      continue;
    }
    ++added;
  }
  return added;
}

int ClearTempLabelLayer() {
  BeginEditEntityNested();
  SetCurrentLayerByKind(kTempLayer);
  DeleteLayerEntities(kTempLayer);
  EndEditEntityNested();
  return 1;
}

void cmdVolume::Do() {
  // Registered ahead of the dialog, so the cleaner is in place even when the dialog is cancelled.
  QRegisterCommandLifeCleaner(&ClearTempLabelLayer);
  cmdBase::Do();
  int kinds[9];
  if (!ShowVolumeDialog(kinds)) return;
  // One edit bracket spans all kinds; DrawVolumeLabels opens none itself.
  BeginEditEntityNested();
  SetCurrentLayerByKind(kTempLayer);
  for (int i = 0; i < 9; ++i)
    if (kinds[i]) DrawVolumeLabels(kKinds[i].kind);
  EndEditEntityNested();
}

namespace {

// Declared before the registration that takes its address, as globals in one file are initialised
// in order.
cmdVolume g_volume;
const w3nRegistCommand g_regVolume(L"dravo_calVolume", &g_volume, 20);

}  // namespace
