// The result drawer: shown result, draw state, layers and the draw cycle.
#include "drawing/CZiziRedave.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <utility>
#include <vector>

#include "drawing/CDrawTitle.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZudDrawer.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "drawing/CBasePrinter.h"
#include "drawing/UpperPlan.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/KovStPlan.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "winapi/PathMap.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CResult.h"
#include "model/CWall.h"
#include "model/RunContext.h"

CZiziRedave* g_pDrawer = nullptr;
int g_bAbortOnRedraw = 1;

// The layer table is built by its member initializer before this body runs, so it can be used
// here.
CZiziRedave::CZiziRedave() { layer->ShowAll(); }

// Defined here rather than in the header because destroying punchTitle needs the complete
// CDrawTitle type, which the header only declares.
CZiziRedave::~CZiziRedave() = default;

// Model selector 0 takes the plates of the main model, 1 those of the waterproof slab if the run
// has one. Other selectors, a missing run or switched-off plates return before the progress bar is
// opened, so each opened bar is also restored.
void CZiziRedave::DrawContourPlates() {
  CFeaPlateArray* plates = nullptr;
  if (printer->nModel == 0 && run != nullptr) plates = &run->model.m_aFeaPlate;
  if (printer->nModel == 1 && run != nullptr && run->fsb != nullptr) plates = &run->fsb->m_aFeaPlate;
  if (plates == nullptr || printer->bFeaPlate == 0) return;
  const int kind = printer->nDrawKind;
  CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Drawing the plate elements" : L"正在绘制板元", 0, 100);
  CommandFunc::SetProgressBarPos(0);
  for (const CFeaPlate* p : *plates) {
    // The non-FEA base test applies to main-model plates only; slab plates are drawn without it.
    if (p == nullptr || (printer->nModel == 0 && p->IsInNonFeaBase(run->model) != 0)) continue;
    if (kind == 950) p->Draw3DSettle(this);
    if (kind == 951 || kind == 980) p->Draw3DDisp(this);
  }
  CommandFunc::SetProgressBarPos(100);
  CommandFunc::RestoreProgressBar();
}

void CZiziRedave::DrawContourBeams() {
  CFeaBeamArray* beams = nullptr;
  if (printer->nModel == 0 && run != nullptr) beams = &run->model.m_aFeaBeam;
  if (printer->nModel == 1 && run != nullptr && run->fsb != nullptr) beams = &run->fsb->m_aFeaBeam;
  const int kind = printer->nDrawKind;
  if (beams == nullptr || printer->bFeaBeam == 0 || (kind != 951 && kind != 980)) return;
  CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Drawing the beam elements" : L"正在绘制梁元", 0, 100);
  CommandFunc::SetProgressBarPos(0);
  const INT_PTR count = beams->GetSize();
  // Limits the bar to about 100 steps. With 250 beams the threshold grows by 2.5, so it moves at
  // beams 0, 3, 5, 8 and so on; the start below zero lets beam 0 count. With 50 beams it moves
  // once per beam, and the final call for position 100 fills the remainder.
  double next = -0.1;
  for (INT_PTR i = 0; i < count; ++i) {
    if (static_cast<double>(i) > next) {
      CommandFunc::OffsetProgressBar(1);
      next += static_cast<double>(count) / 100.0;
    }
    if (const CFeaBeam* b = beams->GetAt(i)) b->DrawDisp3D(this);
  }
  CommandFunc::SetProgressBarPos(100);
  CommandFunc::RestoreProgressBar();
}

extern "C" void DrawTestLine() {
  GraphicFunc::OpenCurrentDB(1);
  GraphicFunc::AddLine2d(0.0, 0.0, 10000.0, 10000.0);
  GraphicFunc::CloseCurrentDB();
}

// Stores the offsets instead of working them out at each print, so it must run again after a digit
// count or the carry digit changes.
void CZiziRedave::UpdateRoundOffsets() {
  // "大于(X)进位": a value carries when the digit after the last one shown is greater than X, so that the
  // default X = 4 rounds to nearest (no offset), X = 0 carries any following digit from 1 and X = 9 or 10
  // truncates.
  const int carry = run != nullptr && run->model.m_pCalPara != nullptr ? run->model.m_pCalPara->nRoundDigits : 4;
  // The order must match roundOffset: main bars, stirrups, ratios, forces. FormatForce reads entry
  // 3.
  const int digits[4] = {mainBarDigits, stirrupDigits, ratioDigits, nDecimals};
  for (int i = 0; i < 4; ++i)
    roundOffset[i] = carry == 4 ? 0.0 : (4 - std::min(carry, 9)) * std::pow(10.0, -(digits[i] + 1));
}

CString CZiziRedave::FormatForce(double value) const {
  // Keeps the printed decimals within 0 to 9 whatever the setting holds.
  const int d = nDecimals < 0 ? 0 : (nDecimals > 9 ? 9 : nDecimals);
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.*f", d, value + roundOffset[3]);
  return CString(buf);
}

void CZiziRedave::CalcTitlePosition() {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // A nonzero return is treated as no extents and the box collapses to the origin, which puts the
  // title at (0, -2500) for the default text size of 500. The box covers only what is drawn so
  // far, so later entities do not move the title.
  if (GraphicFunc::GetBoundBox(x0, y0, x1, y1) != 0) x0 = y0 = x1 = y1 = 0.0;
  titlePos.x = (x0 + x1) * 0.5;
  titlePos.y = y0 - 5.0 * textSize;
}

namespace {
// The upper-structure plan of the current model: its columns (kind 11) and shear walls (kind 1), numbered
// from 1 in list order.
std::vector<stpPlanMember> UpperPlanMembers(const RunContext* run) {
  std::vector<stpPlanMember> out;
  if (run == nullptr) return out;
  const CBaseModel* m = &run->model;
  const auto add = [&](int kind, int number, const gePolygon2d& poly) {
    // An outline with fewer than three points encloses no area and is dropped.
    if (poly.GetCount() < 3) return;
    stpPlanMember member;
    member.kind = kind;
    member.number = number;
    for (int i = 0; i < poly.GetCount(); ++i) member.x.push_back(poly[i].x), member.y.push_back(poly[i].y);
    out.push_back(std::move(member));
  };
  for (int i = 0; i < m->m_aColumn.GetSize(); ++i) {
    const CColumn* c = m->m_aColumn[i];
    if (c == nullptr) continue;
    gePolyCurve outline;
    c->GetRange(*m, outline, 0.0, 0);
    gePolygon2d poly;
    outline.AsPolygon(poly);
    // The number comes from the list index, not from the count of members added, so skipped
    // entries leave gaps: with the second column null, the others remain 1 and 3.
    add(11, i + 1, poly);
  }
  for (int i = 0; i < m->m_aShearWall.GetSize(); ++i) {
    const CShearWall* w = m->m_aShearWall[i];
    if (w == nullptr) continue;
    gePolygon2d poly;
    w->GetOutlinePolygon(*m, poly, 0.0, 0.0);
    add(1, i + 1, poly);
  }
  return out;
}
}  // namespace

void CZiziRedave::DrawUpperPlan() {
  const CBasePrinter& s = *printer;
  const int grid = s.bAxis, columns = s.bColumn, walls = s.bWall;
  // In these draw kinds the walls are left out of the plan even when their switch is on.
  const int mesh = s.nDrawKind == 102 || s.nDrawKind == 112 || s.nDrawKind == 113 || (s.nDrawKind >= 114 && s.nDrawKind <= 116) ||
                   s.nDrawKind == 902;
  if (grid == 0 && columns == 0 && walls == 0) return;
  stpPlanDrawMode mode;
  mode.SetToPredefinedMode(3);
  const bool hide1 = grid == 0, hide2 = columns == 0, hide3 = mesh != 0 || walls == 0;
  if (hide1) mode.HideGroup(1);
  if (hide2) mode.HideGroup(2);
  if (hide3) mode.HideGroup(3);
  // Catches what the first test lets through: only walls switched on, in a kind that hides them,
  // for example 114.
  if (hide1 && hide2 && hide3) return;
  mode.SetGroupFlag(1, 2);
  // Members and axes are handed over first, since DrawPlanBase itself receives only the mode and a
  // number.
  SetPlanMembers(UpperPlanMembers(run));
  SetPlanAxes(UpperPlanAxes(run), textSize);
  DrawPlanBase(mode, 3);
}

void CZiziRedave::InsertRefDrawing() {
  if (strRefPath.IsEmpty()) return;
  std::error_code ec;
  // The error-code overload does not throw; a path that cannot be queried counts as absent and the
  // view is drawn without the reference.
  if (!std::filesystem::exists(ToNativePath(strRefPath.GetString()), ec)) return;
  GraphicFunc::InsertRefDrawing(strRefPath.GetString(), ptRef1, ptRef2, dRef1, dRef2, dRef3);
}

void CZiziRedave::CreatePunchTitle() {
  std::unique_ptr<CDrawTitle> t = CDrawTitle::Create(printer->nDrawKind);
  // A new block starts again from ratio 50.0 and member -1. For other kinds the existing block is
  // kept, not cleared.
  if (t) punchTitle = std::move(t);
}

namespace {
// First combination result of the kind, -1 when none.
int FirstCombOfKind(const CBaseModel& m, int kind) {
  for (int i = 0; i < m.m_aCombResult.GetSize(); ++i) {
    const CResult* r = m.m_aCombResult[i];
    // Returns the result's own number rather than its list index, because nCurResult is looked up
    // by number through FindResult.
    if (r != nullptr && r->nType == kind) return r->nNumber;
  }
  return -1;
}

// With keepAny, any selection that names an existing result stays, even a load case. Without it,
// only a combination of the requested type stays. If the model has no such combination, the
// selection is left unchanged.
void SelectCombOfKind(CZiziRedave& d, const CBaseModel* m, int kind, bool keepAny) {
  const CResult* cur = m->FindResult(d.nCurResult, d.nCurResultKind);
  if (cur != nullptr && (keepAny || (d.nCurResultKind == 1 && cur->nType == kind))) return;
  const int n = FirstCombOfKind(*m, kind);
  if (n < 0) return;
  d.nCurResult = n;
  d.nCurResultKind = 1;
}

void SelectDeadCaseOf(CZiziRedave& d, const CBaseModel* m) {
  // The load type searched for depends on whether the model uses the upper load combinations; if
  // no case has it, the selection stays as it was.
  const int type = m->IsUpperLoadComb() != 0 ? 101 : 109;
  for (int i = 0; i < m->m_aCaseResult.GetSize(); ++i) {
    const CResult* r = m->m_aCaseResult[i];
    if (r != nullptr && r->nType == type) {
      d.nCurResult = r->nNumber;
      d.nCurResultKind = 0;
      return;
    }
  }
}
}  // namespace

void CZiziRedave::GetBasicComb(const CBaseModel& model) { SelectCombOfKind(*this, &model, 1, true); }
void CZiziRedave::GetStandardComb(const CBaseModel& model) { SelectCombOfKind(*this, &model, 2, true); }
// Stricter than the two above: with a standard combination selected, GetBasicComb keeps it, while
// this one switches to the first combination of type 3.
void CZiziRedave::GetQuasiComb(const CBaseModel& model) { SelectCombOfKind(*this, &model, 3, false); }

void CZiziRedave::SelectFsbCaseIfNone(const CFsbModel* fsb) {
  if (fsb == nullptr || fsb->FindResult(nCurResult, nCurResultKind) != nullptr) return;
  for (const CResult* r : fsb->m_aCaseResult) {
    if (r == nullptr) continue;
    nCurResult = r->nNumber;
    // The kind is taken from the result itself, so that number and kind together find the same
    // entry again.
    nCurResultKind = r->nSet;
    return;
  }
}

void CZiziRedave::SelectDeadCaseIfNone(const CBaseModel& model) {
  // Acts only when nothing is selected now and nothing was selected at the last drawing.
  if (nCurResult != savedNumber || nCurResultKind != savedSet || nCurResult != -1) return;
  SelectDeadCaseOf(*this, &model);
}

void CZiziRedave::SelectDeadCase(const CBaseModel& model) {
  // A selection changed since the last drawing is respected; an unchanged one is replaced. With
  // (3, 1) saved, a current (3, 1) gives way to the dead case, but (5, 1) stays.
  if (nCurResult != savedNumber || nCurResultKind != savedSet) return;
  SelectDeadCaseOf(*this, &model);
}

// Uses nCurResult as an index into the load case list without consulting nCurResultKind, so the
// answer is meaningful only while a load case is selected. A null entry also gives -1.
int CZiziRedave::GetLoadCaseKind(const CBaseModel& model) const {
  const CBaseModel* m = &model;
  if (nCurResult < 0 || nCurResult >= m->m_aCaseResult.GetSize()) return -1;
  const CResult* r = m->m_aCaseResult[nCurResult];
  return r != nullptr ? r->nType : -1;
}
