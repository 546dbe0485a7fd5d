/*
 * Lets the user overwrite up to five soil values on picked members while text labels show the
 * values in force. SoilFields reduces the different member records to one set of pointers, so the
 * label code and the write code exist once. BeginPick opens the window, the bracket and the
 * labels; OnSelectObjects reads the window, writes the ticked values through those pointers and
 * redraws the labels; EndPick takes it all down again. g_JcPara supplies the method that decides
 * which field the first value goes to, and the fallback for unset fields.
 */
#include "edit/clsModifyProperty.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/V_Dlg_ModifyProperty.h"
#include "entities/EntityServices.h"
#include "entities/EntityUtilities.h"
#include "entities/MemberKinds.h"
#include "hostapi/VezaHost.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppTJ.h"
#include "w3n/w3nInterfaceMgr.h"

#include <numbers>

namespace {

constexpr int kLabelKind = 989;
// Lies just under the 99999 that marks a field as unset, so the test is a plain comparison and not
// an equality of doubles.
constexpr double kUnset = 99998.0;

// The five soil fields of a member; rafts have no soil thickness (null).
struct SoilFields {
  double* fk;
  double* amb;
  double* amd;
  double* depth;
  double* soil;
};

// The pointers lead into the member's own record: they hold only while that member lives, and a
// write through them changes it.
template <class T>
SoilFields FieldsOf(T& rec) {
  return {&rec.fk, &rec.amb, &rec.amd, &rec.fk_dd, &rec.hsoil_dd};
}

bool CohesionMethod(int method) { return method == 1 || method == 3; }

double Shown(double own, double project) { return own > kUnset ? project : own; }

// The first number comes from amb under methods 1 and 3 and from fk otherwise. With method 0, fk
// at 99999 and a project fk of 180, the label starts with 180.0; a member with its own 150 starts
// with 150.0.
CString LabelText(const SoilFields& f, bool raft) {
  const int method = g_JcPara.istander;
  const bool ck = CohesionMethod(method);
  const double c = ck ? Shown(*f.amb, g_JcPara.amb) : Shown(*f.fk, g_JcPara.fk);
  const double d = Shown(*f.depth, g_JcPara.fk_dd);
  const double e = f.soil != nullptr ? Shown(*f.soil, g_JcPara.Elev_InRoom) : 0.0;
  const double fd = Shown(*f.amd, g_JcPara.amd), g = Shown(*f.amb, g_JcPara.amb);
  const bool longForm = method == 0 || method == 4;
  CString text;
  if (raft)
    longForm ? text.Format(L"{\\H0.8x;%.1f ; %.1f; %.2f; %.2f}", c, d, fd, g) : text.Format(L"{\\H0.8x;%.1f ; %.1f}", c, d);
  else
    longForm ? text.Format(L"{\\H0.8x;%.1f ; %.1f ; %.2f; %.2f; %.2f}", c, d, e, fd, g)
             : text.Format(L"{\\H0.8x;%.1f ; %.1f ; %.2f}", c, d, e);
  return text;
}

template <class T, class F>
void ForEach(int kind, F f) {
  // Walks a copy of the ids, so a callback that changes the group can't upset the loop; ids that
  // don't resolve to a T are skipped.
  if (const w3nDbGroup* group = GetMemberGroup(kind))
    for (const w3nUniqueID& id : std::vector<w3nUniqueID>(group->Members()))
      if (T* t = BlockAs<T>(id)) f(*t);
}

}  // namespace

clsModifyProperty::~clsModifyProperty() { CloseWindow(); }

// A second call does nothing, which matters because both EndPick and the destructor come here.
// Settings are saved first, while the window still exists.
void clsModifyProperty::CloseWindow() {
  if (m_pDlg == nullptr) return;
  if (m_pDlg->GetSafeHwnd() != nullptr) {
    m_pDlg->SaveSettings();
    m_pDlg->DestroyWindow();
  }
  delete m_pDlg;
  m_pDlg = nullptr;
}

int clsModifyProperty::BeginPick() {
  if (m_pDlg == nullptr) {
    // Its settings are loaded (and its lock mask applied) before the script's answer.
    m_pDlg = new V_Dlg_ModifyProperty;
    // A failed creation leaves m_pDlg null; the labels still appear, but OnSelectObjects then
    // changes nothing.
    if (!m_pDlg->Create(V_Dlg_ModifyProperty::IDD, CWnd::FromHandle(QGetActiveViewhWnd()))) {
      delete m_pDlg;
      m_pDlg = nullptr;
    } else {
      m_pDlg->ShowWindow(SW_SHOW);
    }
  }
  OpenBracket();
  DrawLabels();
  return 0;
}

void clsModifyProperty::EndPick() {
  // The labels go before the bracket closes, so drawing and removing them fall in the same edit.
  DeleteLayerEntities(kLabelKind);
  CloseBracket();
  CloseWindow();
  RestorePickableLayers();
}

void clsModifyProperty::DrawLabels() {
  const std::uint64_t layer = SetCurrentLayerByKind(kLabelKind);
  const int shown = GetVisibleKinds();
  const w3nPoint3d normal{0, 0, 1};
  auto label = [&](v_AppEntityBase& e, const SoilFields& f) {
    w3nPoint3d at{};
    double angle = 0;
    e.GetLabelPosition(at, angle, 1);
    const int degrees = NormalizeAngleDeg(angle);
    CreateMText(layer, LabelText(f, false), at, degrees * std::numbers::pi / 180.0, 300, 2, normal, 0xFFFFFF);
  };
  if (shown & 0x40)
    ForEach<V_qelAppRaft>(kKindRaft, [&](V_qelAppRaft& r) {
      if (r.rec.GetRegionType() != 0) return;  // main slabs only
      SoilFields f{&r.rec.fk, &r.rec.amb, &r.rec.amd, &r.rec.padd, nullptr};
      const std::vector<zorPoint2D>& outline = r.GetPlanOutline();
      // Mean of the outline's vertices, not the centre of its area; the check for an empty outline
      // avoids a division by zero.
      double x = 0, y = 0;
      for (const zorPoint2D& p : outline) x += p.x, y += p.y;
      if (!outline.empty()) x /= outline.size(), y /= outline.size();
      CreateMText(layer, LabelText(f, true), {x, y, 0}, 0.0, 300, 2, normal, 0xFFFFFF);
    });
  if (shown & 0x20) ForEach<V_qelAppDais>(kKindDais, [&](V_qelAppDais& c) { label(c, FieldsOf(c.rec)); });
  if (shown & 8) ForEach<V_qelAppDJ>(kKindDJ, [&](V_qelAppDJ& f) { label(f, FieldsOf(f.rec)); });
  if (shown & 0x80) ForEach<V_qelAppFBeam>(kKindFBeam, [&](V_qelAppFBeam& b) { label(b, FieldsOf(b.rec)); });
  if (shown & 0x1000) ForEach<V_qelAppTJ>(kKindTJ, [&](V_qelAppTJ& s) { label(s, FieldsOf(s.rec)); });
  w3nInterfaceMgr::Regen();
}

void clsModifyProperty::OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  double v[5] = {};
  int flags[10] = {};
  // flags 0 to 4 tick the member kinds and 5 to 9 the values, in the order of the tests below.
  if (m_pDlg == nullptr || !m_pDlg->GetValues(v[0], v[1], v[2], v[3], v[4], flags, true, true)) return;
  bool kinds[5] = {}, params[5] = {};
  for (int i = 0; i < 5; ++i) kinds[i] = flags[i] != 0, params[i] = flags[5 + i] != 0;
  if (!(params[0] || params[1] || params[2] || params[3] || params[4])) return;
  const bool ck = CohesionMethod(g_JcPara.istander);
  for (w3nDbBlock* object : objects) {
    w3nDbBlock* block = nullptr;
    if (GetPickedBlock(object, block) == 0 || block == nullptr) continue;
    SoilFields f{};
    v_AppEntityBase* member = nullptr;
    if (auto* dj = V_qelAppDJ::AsAppDJ(block); kinds[0] && dj) {
      f = FieldsOf(dj->rec), member = dj;
    } else if (auto* beam = V_qelAppFBeam::AsAppFBeam(block); kinds[1] && beam) {
      f = FieldsOf(beam->rec), member = beam;
    } else if (auto* raft = V_qelAppRaft::AsAppRaft(block); kinds[2] && raft) {
      if (raft->rec.GetRegionType() > 1) continue;  // thickened zones, openings and pits
      f = {&raft->rec.fk, &raft->rec.amb, &raft->rec.amd, &raft->rec.padd, nullptr}, member = raft;
    } else if (auto* cap = V_qelAppDais::AsAppDais(block); kinds[3] && cap) {
      f = FieldsOf(cap->rec), member = cap;
    } else if (auto* strip = V_qelAppTJ::AsAppTJ(block); kinds[4] && strip) {
      f = FieldsOf(strip->rec), member = strip;
    } else {
      continue;
    }
    member->OpenforWrite(true, true);
    if (params[0]) *(ck ? f.amb : f.fk) = v[0];
    if (params[1]) *f.depth = v[1];
    if (params[2] && f.soil != nullptr) *f.soil = v[2];
    // Methods 1 and 3 keep the first value in amb, so the fourth and fifth are ignored there and
    // can't overwrite it.
    if (params[3] && !ck) *f.amd = v[3];
    if (params[4] && !ck) *f.amb = v[4];  // after the first value: with both ticked amb holds ηb
    member->Close();
  }
  RedrawLabels();
}

void cmdModifyProperty::Do() {
  clsModifyProperty op;
  op.SelectObjectsLoop(Say(L"请选择要修改地基承载力的构件！", L"Pick the members whose bearing capacity to change!"));
}
