/*
 * Changes one property of many members at a time, with five operations built on the same cycle.
 * BeginPick opens an edit bracket that lasts until EndPick, labels the visible members with their
 * present values and opens a panel. Each confirmed selection reads the panel, writes the value to
 * the members whose kind is allowed and draws the labels afresh. EndPick removes the labels, gives
 * back the pick locks and closes the bracket, so the edits of one command form one bracket. Kinds
 * are bits, and a bit set in a panel's mask means that kind is locked.
 */
#include "edit/clsModify.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/AdditionalLoadPanels.h"
#include "dlg/ModifyPanels.h"
#include "ops/clsEditBase.h"
#include "entities/EntityServices.h"
#include "entities/EntityUtilities.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppPile.h"
#include "entities/V_qelAppTJ.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/huxColor.h"
#include "framework/CommandFunc.h"
#include "w3n/w3nInterfaceMgr.h"

#include <numbers>

namespace {

// All five operations draw on this one label layer and clear it as a whole, so nothing that must
// last may be put there.
constexpr int kLabelKind = 989;
constexpr std::uint32_t kWhite = 0xFFFFFF;
const w3nPoint3d kNormalZ{0, 0, 1};

// The label of a member at its label point, turned along it (never upside down).
std::uint64_t LabelAt(std::uint64_t layer, const v_AppEntityBase& e, const CString& text, double height,
                      std::uint32_t colour) {
  w3nPoint3d at{};
  double angle = 0;
  e.GetLabelPosition(at, angle, 1);
  // The angle is held in whole degrees and turned into radians for the text: 90 becomes 1.571. The
  // entity id is returned so that a caller can recolour the label.
  const int degrees = NormalizeAngleDeg(angle);
  return CreateMText(layer, text, at, degrees * std::numbers::pi / 180.0, height, 2, kNormalZ, colour);
}

void SetIndexColour(std::uint64_t entity, int index) {
  // Searches the whole drawing for the id; an id that is not found changes nothing.
  for (drawing::Entity& e : drawing::Current().entities)
    if (e.id == entity) e.color.SetColorIndex(index);
}

// Walks a copy of the id list, so f may change the group's membership. A missing group does
// nothing, and ids that do not resolve to a T are skipped.
template <class T, class F>
void ForEach(int kind, F f) {
  if (const w3nDbGroup* group = GetMemberGroup(kind))
    for (const w3nUniqueID& id : std::vector<w3nUniqueID>(group->Members()))
      if (T* t = BlockAs<T>(id)) f(*t);
}

// The blocks of a selection, each still in the drawing.
std::vector<w3nDbBlock*> Blocks(const std::vector<w3nDbBlock*>& objects) {
  std::vector<w3nDbBlock*> blocks;
  for (w3nDbBlock* object : objects) {
    w3nDbBlock* block = nullptr;
    if (clsAppBase::GetPickedBlock(object, block) != 0 && block != nullptr) blocks.push_back(block);
  }
  return blocks;
}

// Whatever f changes must also be recalculated inside f, before Close, as the callers below do
// with their range and level updates.
template <class T, class F>
void Change(T& entity, F f) {
  entity.OpenforWrite(true, true);
  f(entity);
  entity.Close();
}

// The mean of the corners, not the centre of area. Corners (0,0), (6000,0), (6000,3000), (0,3000)
// give (3000,1500); one more point at (3000,0) on the lower edge moves it to (3000,1200). An empty
// outline gives the origin, which avoids a division by zero.
zorPoint2D OutlineCentre(const V_qelAppRaft& raft) {
  const std::vector<zorPoint2D>& outline = raft.GetPlanOutline();
  zorPoint2D c(0, 0);
  if (outline.empty()) return c;
  for (const zorPoint2D& p : outline) c = zorPoint2D(c.x + p.x, c.y + p.y);
  return zorPoint2D(c.x / outline.size(), c.y / outline.size());
}

}  // namespace

// Bit 0 is the start hinge and bit 1 the end hinge; higher bits are ignored, so 6 reads as 2, end
// hinged.
const wchar_t* HingeLabelWord(int bits) {
  switch (bits & 3) {
    case 1: return L"起点铰接";
    case 2: return L"终点铰接";
    case 3: return L"两端铰接";
    default: return L"两端刚接";
  }
}

clsModifyBase::clsModifyBase() = default;
clsModifyBase::~clsModifyBase() = default;

// Held by the object and not by a scope, because it has to stay open across every selection of the
// loop.
void clsModifyBase::OpenBracket() { m_bracket = std::make_unique<EditBracket>(); }

void clsModifyBase::CloseBracket() { m_bracket.reset(); }

void clsModifyBase::RedrawLabels() {
  // The old labels go first, otherwise the new values would be drawn over them.
  DeleteLayerEntities(kLabelKind);
  DrawLabels();
}

// Eccentricity.

clsModifyEccentric::~clsModifyEccentric() { CloseModifyEccentricDlg(m_pDlg); }

int clsModifyEccentric::BeginPick() {
  OpenBracket();
  DrawLabels();
  CreateModifyEccentricDlg(m_pDlg);
  if (m_pDlg != nullptr) SetPickableLayers(m_pDlg->m_nMask, 0);
  return 0;
}

void clsModifyEccentric::EndPick() {
  CloseModifyEccentricDlg(m_pDlg);
  RestorePickableLayers();
  DeleteLayerEntities(kLabelKind);
  CloseBracket();
}

void clsModifyEccentric::DrawLabels() {
  const std::uint64_t layer = SetCurrentLayerByKind(kLabelKind);
  const int shown = GetVisibleKinds();
  CString text;
  // Only kinds now visible are labelled, so no label stands beside a hidden member.
  if (shown & 0x400)
    ForEach<V_qelAppLL>(kKindLL, [&](V_qelAppLL& t) {
      text.Format(L"{\\H1.0x;%1d}", t.rec.ec);
      LabelAt(layer, t, text, 240, kWhite);
    });
  if (shown & 0x80)
    ForEach<V_qelAppFBeam>(kKindFBeam, [&](V_qelAppFBeam& b) {
      text.Format(L"{\\H1.0x;%1d}", b.rec.ec);
      LabelAt(layer, b, text, 240, kWhite);
    });
  w3nInterfaceMgr::Regen();
}

void clsModifyEccentric::OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  long ecc = 0;
  int mask = 0;
  if (!GetModifyEccentricValues(m_pDlg, ecc, mask)) return;
  for (w3nDbBlock* block : Blocks(objects)) {
    // The mask is read again at each confirmation, so a member picked before its kind was locked
    // is left as it was.
    if (auto* tie = V_qelAppLL::AsAppLL(block); tie != nullptr && (mask & 0x400) == 0)
      Change(*tie, [&](V_qelAppLL& t) { t.rec.ec = static_cast<std::int32_t>(ecc); });
    else if (auto* beam = V_qelAppFBeam::AsAppFBeam(block); beam != nullptr && (mask & 0x80) == 0)
      Change(*beam, [&](V_qelAppFBeam& b) { b.rec.ec = static_cast<std::int32_t>(ecc); });
  }
  RedrawLabels();
}

// Hinges.

clsModifyHinge::~clsModifyHinge() { CloseModifyHingeDlg(m_pDlg); }

int clsModifyHinge::BeginPick() {
  OpenBracket();
  DrawLabels();
  CreateModifyHingeDlg(m_pDlg);
  if (m_pDlg != nullptr) SetPickableLayers(m_pDlg->m_nMask, 0);
  return 0;
}

void clsModifyHinge::EndPick() {
  CloseModifyHingeDlg(m_pDlg);
  RestorePickableLayers();
  DeleteLayerEntities(kLabelKind);
  CloseBracket();
}

void clsModifyHinge::DrawLabels() {
  const std::uint64_t layer = SetCurrentLayerByKind(kLabelKind);
  if (GetVisibleKinds() & 0x400)
    ForEach<V_qelAppLL>(kKindLL, [&](V_qelAppLL& t) {
      CString text;
      text.Format(L"{\\H1.0x;%s}", HingeLabelWord(t.rec.iHinge));
      const std::uint64_t id = LabelAt(layer, t, text, 240, kWhite);
      const int ends = t.rec.iHinge & 3;
      // One hinged end and two hinged ends get different colours; a beam rigid at both ends keeps
      // the white it was drawn in.
      if (ends == 1 || ends == 2) SetIndexColour(id, 13);
      else if (ends == 3) SetIndexColour(id, 12);
    });
  w3nInterfaceMgr::Regen();
}

void clsModifyHinge::OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  int start = 0, end = 0;
  int mask = 0;
  if (!GetModifyHingeValues(m_pDlg, start, end, mask)) return;
  // Only tie beams have hinges here, so a lock on them ends the edit before any member is opened.
  if ((mask & 0x400) != 0) return;
  for (w3nDbBlock* block : Blocks(objects))
    if (auto* tie = V_qelAppLL::AsAppLL(block))
      Change(*tie, [&](V_qelAppLL& t) {
        // Both ends are written each time: an end the panel gives as 0 becomes rigid even if it
        // was hinged before.
        t.rec.SetStartHinged(start != 0);
        t.rec.SetEndHinged(end != 0);
      });
  RedrawLabels();
}

// First-step height.

clsModifyStep1H::~clsModifyStep1H() { CloseModifyStep1HDlg(m_pDlg); }

int clsModifyStep1H::BeginPick() {
  OpenBracket();
  DrawLabels();
  CreateModifyStep1HDlg(m_pDlg);
  if (m_pDlg != nullptr) SetPickableLayers(m_pDlg->m_nMask, 0);
  return 0;
}

void clsModifyStep1H::EndPick() {
  CloseModifyStep1HDlg(m_pDlg);
  RestorePickableLayers();
  DeleteLayerEntities(kLabelKind);
  CloseBracket();
}

void clsModifyStep1H::DrawLabels() {
  const std::uint64_t layer = SetCurrentLayerByKind(kLabelKind);
  const int shown = GetVisibleKinds();
  CString text;
  if (shown & 0x20)
    ForEach<V_qelAppDais>(kKindDais, [&](V_qelAppDais& c) {
      // The cast cuts off the fraction, so 350.7 is shown as 350.
      text.Format(L"{\\H0.8x;%ld}", static_cast<long>(c.GetFirstStepHeight()));
      LabelAt(layer, c, text, 300, kWhite);
    });
  if (shown & 8)
    ForEach<V_qelAppDJ>(kKindDJ, [&](V_qelAppDJ& f) {
      text.Format(L"{\\H0.8x;%ld}", static_cast<long>(f.GetFirstStepHeight()));
      LabelAt(layer, f, text, 300, kWhite);
    });
  w3nInterfaceMgr::Regen();
}

void clsModifyStep1H::OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  int h = 0;
  int mask = 0;
  if (!GetModifyStep1HValues(m_pDlg, h, mask)) return;
  for (w3nDbBlock* block : Blocks(objects)) {
    // A footing or cap has to recompute its levels after the new height, within the same open and
    // close. A member of a locked kind falls through to the other tests, matches none and stays
    // unchanged.
    if (auto* footing = V_qelAppDJ::AsAppDJ(block); footing != nullptr && (mask & 8) == 0)
      Change(*footing, [&](V_qelAppDJ& f) {
        f.SetFirstStepHeight(h);
        f.RefreshBoxAndLevels();
      });
    else if (auto* cap = V_qelAppDais::AsAppDais(block); cap != nullptr && (mask & 0x20) == 0)
      Change(*cap, [&](V_qelAppDais& c) {
        c.SetFirstStepHeight(h);
        c.ApplyEdit();
      });
    else if (auto* column = dynamic_cast<V_qelAppColumn*>(block);
             column != nullptr && (mask & 4) == 0 && column->GetRefEntity() != nullptr)
      // The pier's first step: its block height (upper pier) or its height (lower pier).
      Change(*column, [&](V_qelAppColumn& c) { c.SetPierHeight(h); });
  }
  RedrawLabels();
}

// Bottom elevation.

clsSetBotElevat::~clsSetBotElevat() { CloseBotElevateDlg(m_pDlg); }

int clsSetBotElevat::BeginPick() {
  // No mask is applied here; the ticked kinds are checked when a selection is confirmed.
  CreateBotElevateDlg(m_pDlg);
  OpenBracket();
  DrawLabels();
  return 0;
}

void clsSetBotElevat::EndPick() {
  DeleteLayerEntities(kLabelKind);
  CloseBracket();
  RestorePickableLayers();
  CloseBotElevateDlg(m_pDlg);
}

void clsSetBotElevat::DrawLabels() {
  const std::uint64_t layer = SetCurrentLayerByKind(kLabelKind);
  const int shown = GetVisibleKinds();
  CString text;
  auto bottom = [&](v_AppEntityBase& e) {
    // The range is recalculated first so that the label shows the present level. Elevations are in
    // millimetres and labels in metres with one decimal: -1560 is shown as -1.6.
    e.CalcuZRange();
    text.Format(L"{\\H0.8x;%.1f}", e.GetElevation(0) / 1000.0);
    LabelAt(layer, e, text, 300, kWhite);
  };
  if (shown & 0x40)
    ForEach<V_qelAppRaft>(kKindRaft, [&](V_qelAppRaft& r) {
      // Regions of type 2 and up get no label, matching the edit below, which does not change them
      // either.
      if (r.rec.GetRegionType() >= 2) return;
      r.CalcuZRange();
      text.Format(L"{\\H0.8x;%.1f}", r.GetElevation(0) / 1000.0);
      const zorPoint2D c = OutlineCentre(r);
      CreateMText(layer, text, {c.x, c.y, 0}, 0.0, 300, 2, kNormalZ, kWhite);
    });
  if (shown & 0x20) ForEach<V_qelAppDais>(kKindDais, bottom);
  if (shown & 8) ForEach<V_qelAppDJ>(kKindDJ, bottom);
  if (shown & 0x80) ForEach<V_qelAppFBeam>(kKindFBeam, bottom);
  if (shown & 0x1000) ForEach<V_qelAppTJ>(kKindTJ, bottom);
  if (shown & 0x10)
    ForEach<V_qelAppPile>(kKindPile, [&](V_qelAppPile& p) {
      // For piles the label is the stored top level, the same value the edit sets, and not the
      // bottom as for the other kinds.
      text.Format(L"{\\H0.8x;%.1f}", p.rec.z / 1000.0);
      w3nPoint3d at{};
      double angle = 0;
      p.GetLabelPosition(at, angle, 1);
      CreateMText(layer, text, at, 0.0, 300, 2, kNormalZ, kWhite);
    });
  if (shown & 0x400) ForEach<V_qelAppLL>(kKindLL, bottom);
  w3nInterfaceMgr::Regen();
}

void clsSetBotElevat::OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  int t[7] = {};
  if (!GetBotElevateValues(m_pDlg, t[0], t[1], t[2], t[3], t[4], t[5], t[6], m_dElevation, m_nTopFlag)) return;
  for (int i = 0; i < 7; ++i) m_ticks[i] = t[i] != 0;
  const bool dj = m_ticks[0], beam = m_ticks[1], raft = m_ticks[2], cap = m_ticks[3], pile = m_ticks[4],
             tie = m_ticks[5], strip = m_ticks[6];
  // A footing or cap carries the columns of its node on its top: a top above their base would
  // give them a negative height. Such a value changes no member.
  for (w3nDbBlock* block : Blocks(objects)) {
    v_AppEntityBase* e = v_AppEntityBase::AsAppEntityBase(block);
    const bool carrier = (dj && V_qelAppDJ::AsAppDJ(block) != nullptr) || (cap && V_qelAppDais::AsAppDais(block) != nullptr);
    if (e == nullptr || !carrier) continue;
    const double height = e->GetDefHeight();
    // Brought to millimetres to compare with the column base. In top mode, value 0 and height 600
    // give a bottom of -600 and a top of 0.
    const double bottom = (m_nTopFlag == 1 ? m_dElevation - height / 1000.0 : m_dElevation) * 1000.0;
    const double base = e->GetBaseElevation();
    // One millimetre of overlap is allowed. A top of -900 passes with a base at -900 but fails
    // with one at -1000, since -900 is above -999.
    if (bottom + height <= base + 1.0) continue;
    CString reason;
    reason.Format(Say(L"构件顶标高%.3fm高于其上柱底%.3fm，柱高将为负，不能修改底标高!",
                      L"The member's top at %.3f m would rise above the column base at %.3f m it carries (a negative "
                      L"column height): the bottom elevation is not changed!"),
                  (bottom + height) / 1000.0, base / 1000.0);
    CommandFunc::FailCommand(reason);
    return;
  }
  // Gathers only the members really changed. Their walls are updated in a second pass, when every
  // bottom has its final level, so that no wall is fitted to a neighbour still waiting for its
  // change.
  std::vector<v_AppEntityBase*> changed;
  for (w3nDbBlock* block : Blocks(objects)) {
    v_AppEntityBase* e = v_AppEntityBase::AsAppEntityBase(block);
    if (e == nullptr) continue;
    // In top mode the value is the member's top: its bottom lies one definition height lower.
    const double b = m_nTopFlag == 1 ? m_dElevation - e->GetDefHeight() / 1000.0 : m_dElevation;
    if (auto* f = V_qelAppDJ::AsAppDJ(block); dj && f) {
      Change(*f, [&](V_qelAppDJ& x) { x.rec.dBotElevat = b, x.rec.isBGAbs = 1; x.RefreshBoxAndLevels(); });
    } else if (auto* fb = V_qelAppFBeam::AsAppFBeam(block); beam && fb) {
      Change(*fb, [&](V_qelAppFBeam& x) { x.rec.dBotElevat = b, x.rec.isBGAbs = 1; x.CalcuZRange(); });
    } else if (auto* r = V_qelAppRaft::AsAppRaft(block); raft && r) {
      if (r->rec.GetRegionType() >= 2) continue;  // thickened zones, openings and pits follow their slab
      Change(*r, [&](V_qelAppRaft& x) { x.rec.BotElevat = b, x.rec.isBGAbs = 1; x.CalcuZRange(); });
      // Runs after the slab is closed, so the dependent regions and strips are worked out from its
      // new level.
      r->UpdateChildRegions();
      r->RefreshPostCastStrips();
    } else if (auto* c = V_qelAppDais::AsAppDais(block); cap && c) {
      Change(*c, [&](V_qelAppDais& x) { x.rec.dBotElevat = b, x.rec.isBGAbs = 1; x.ApplyEdit(); });
    } else if (auto* p = V_qelAppPile::AsAppPile(block); pile && p) {
      // Whatever the choice, a pile takes the value as its top.
      Change(*p, [&](V_qelAppPile& x) { x.rec.z = m_dElevation * 1000.0; x.CalcuZRange(); });
    } else if (auto* s = V_qelAppTJ::AsAppTJ(block); strip && s) {
      Change(*s, [&](V_qelAppTJ& x) { x.rec.dBotElevat = b, x.rec.isBGAbs = 1; x.CalcuZRange(); });
    } else if (auto* t = V_qelAppLL::AsAppLL(block); tie && t) {
      Change(*t, [&](V_qelAppLL& x) { x.rec.dBotElevat = b, x.rec.isBGAbs = 1; x.CalcuZRange(); });
    } else {
      // Members of an unticked or other kind end here and are not added to the list for the wall
      // update.
      continue;
    }
    changed.push_back(e);
  }
  RedrawLabels();
  // The walls re-fit to the members under them.
  for (v_AppEntityBase* e : changed) e->UpdateLinkedWalls();
  w3nInterfaceMgr::Regen();
}

// Additional line loads of tie beams.

clsModifyLoad::~clsModifyLoad() { CloseModifyLoadPanel(m_pDlg); }

int clsModifyLoad::BeginPick() {
  OpenBracket();
  DrawLabels();
  OpenModifyLoadPanel(m_pDlg);
  if (m_pDlg != nullptr) SetPickableLayers(m_pDlg->m_nMask, 0);
  return 0;
}

void clsModifyLoad::EndPick() {
  CloseModifyLoadPanel(m_pDlg);
  RestorePickableLayers();
  DeleteLayerEntities(kLabelKind);
  CloseBracket();
}

void clsModifyLoad::DrawLabels() {
  const std::uint64_t layer = SetCurrentLayerByKind(kLabelKind);
  if (GetVisibleKinds() & 0x400)
    ForEach<V_qelAppLL>(kKindLL, [&](V_qelAppLL& t) {
      CString text;
      text.Format(L"{\\H1.0x;%.2f}", t.rec.fMD);
      LabelAt(layer, t, text, 240, kWhite);
      // The leading paragraph mark starts a new line, so the live load appears below the dead load
      // although both texts have the same insertion point.
      text.Format(L"{\\P\\H1.0x;%.2f}", t.rec.fML);
      LabelAt(layer, t, text, 240, kWhite);
    });
  w3nInterfaceMgr::Regen();
}

void clsModifyLoad::OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  double dead = 0, live = 0;
  int mask = 0;
  // The mask is looked at only once the panel has been read successfully.
  if (!GetModifyLoadValues(m_pDlg, dead, live, mask) || (mask & 0x400) != 0) return;
  for (w3nDbBlock* block : Blocks(objects))
    if (auto* tie = V_qelAppLL::AsAppLL(block))
      Change(*tie, [&](V_qelAppLL& t) {
        // Both loads are replaced, not added to: entering 5 over a load of 3 leaves 5, and 0
        // removes it.
        t.rec.fMD = dead;
        t.rec.fML = live;
      });
  RedrawLabels();
}

void ModifyEccentricCommand() {
  clsModifyEccentric op;
  // The operation lives only for this call, and its destructor closes a panel still open when the
  // loop returns; the commands below work the same way.
  op.SelectObjectsLoop(Say(L"请选择要修改偏心距的构件！", L"Pick the members whose eccentricity to change!"));
}

void ModifyLoadCommand() {
  clsModifyLoad op;
  op.SelectObjectsLoop(Say(L"请选择要修改荷载的构件！", L"Pick the members whose loads to change!"));
}

void ModifyHingeCommand() {
  clsModifyHinge op;
  op.SelectObjectsLoop(Say(L"请选择要修改铰接属性的构件！", L"Pick the members whose hinges to change!"));
}

void ModifyStep1HCommand() {
  clsModifyStep1H op;
  op.SelectObjectsLoop(Say(L"请选择要修改一阶高的构件！", L"Pick the members whose first step height to change!"));
}

void ModifyBotElevateCommand() {
  clsSetBotElevat op;
  op.SelectObjectsLoop(Say(L"请选择要修改底标高的构件！", L"Pick the members whose bottom elevation to change!"));
}
