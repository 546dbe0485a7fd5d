// Raft strips on the result drawing: moments, shears and their envelopes, steel areas and ratios, the
// panel punching and shear ratios, and the plate labels of the strips.
#include "drawing/raft/RaftStripDraw.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "classlib/CException.h"
#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/FootingViewText.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "members/diliang/CDiliang.h"
#include "members/raft/RaftCheckRoom.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLoadComb.h"
#include "model/CSlabSect.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"
#include "model/DrawLayers.h"
#include "model/StripPlateServices.h"

namespace {

// Draws the raft strips of a model as text values at their column, wall, room or grid line, with
// the draw kind choosing which result is shown. DrawAllRaftStrips walks the strip lists and hands
// each entry to the drawing function of its type. Such a function first applies the printer
// switches and the model selector, then checks the index of its host member, then builds the texts
// by draw kind, and last sets the layer and places the texts. The layer is chosen before the text
// is added, and the returned entity ids carry the strip number as extended data. Steel ratios are
// fractions here, so 0.04 means 4 %.
constexpr double kStripOverRatio = 0.04;

// Attaches one integer under the given key. An id of 0 means that no entity was created, so
// callers can pass the result of a text call straight in without testing it.
void StripTag(std::uint64_t id, const wchar_t* key, int n) {
  if (id == 0) return;
  huxXDataArray xd;
  xd.Add(huxXData(n, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, key, xd);
}

// Model selector: 0 main-model strips only, 1 waterproof-slab strips only, else both.
bool StripShownByModel(const CZiziRedave& d, int fsb) {
  const int sel = d.printer->nModel;
  if (sel == 0 && fsb != 0) return false;
  if (sel == 1 && fsb == 0) return false;
  return true;
}

// The lists hold zero-based combination indices. The copy gives callers one contiguous block whose
// pointer and length go to the envelope functions; callers leave early when it is empty.
std::vector<int> StripBasicCombs(const RunContext& run, int fsb) {
  const CArray<int, int>& l = fsb != 0 ? run.combs.FsbBasicCombs : run.combs.BasicCombs;
  std::vector<int> v;
  for (INT_PTR i = 0; i < l.GetSize(); ++i) v.push_back(l[i]);
  return v;
}

CString StripForce(const CZiziRedave& d, double v) { return footview::FormatValue(d, footview::kOtherValue, v); }

// The printed combination number is one-based while comb is an index: 153.6 with comb 4 gives
// "154(5)". The value is rounded to a whole number, whatever decimals are set on the drawer.
CString StripEnvelope(double v, int comb) {
  CString s;
  s.Format(L"%.0f(%d)", v, comb + 1);
  return s;
}

// Steel area in cm²/m or ratio in percent of one face, with the face's combination when asked.
CString StripSteel(const CZiziRedave& d, const CSlabSect* s, bool top, bool ratio) {
  // A missing section gives an empty string, so in a two-row text the other row still keeps its
  // place.
  if (s == nullptr) return CString();
  // Ratios are stored as fractions and areas in units a hundred times smaller than those shown:
  // 0.0125 prints as 1.25 %, and 1571 mm² becomes 15.71 cm².
  const double v = ratio ? (top ? s->GetRsu() : s->GetRsd()) * 100 : (top ? s->GetAsu() : s->GetAsd()) * 0.01;
  CString out = footview::FormatValue(d, ratio ? footview::kRatioValue : footview::kAreaValue, v);
  if (d.showWorstComb != 0) {
    CString c;
    c.Format(L"(%d)", (top ? s->nCombU : s->nCombD) + 1);
    out += c;
  }
  return out;
}

// Tests both faces with a strict comparison, so a ratio of exactly 0.04 still passes. A null
// section never counts as over the limit.
bool StripSectOver(const CSlabSect* s) {
  return s != nullptr && (s->GetRsu() > kStripOverRatio || s->GetRsd() > kStripOverRatio);
}

void StripUseLayer(const CZiziRedave& d, bool fail) { footview::UseValueLayer(d, fail); }

std::uint64_t StripText(const CZiziRedave& d, const CString& s, const gePoint2d& p, int align, double angle) {
  return footview::AddFootText(d, s, p, align, 0.4 * d.textSize, angle);
}

// Multi-row version of StripText at the same 0.4 text height; rows are separated by "\\P" in the
// string. It returns 0 when the entity could not be added, which StripTag then ignores.
std::uint64_t StripMText(const CZiziRedave& d, const CString& s, const gePoint2d& p, int align, double angle) {
  huxMText t;
  t.SetTextString(s.GetString());
  t.SetAlignMode(align);
  t.SetTextStyle(d.layer->textStyle);
  t.SetPosition(p.x, p.y);
  t.SetHeight(0.4 * d.textSize);
  t.SetRotation(angle);
  t.SetWidthFactor(0.7);
  std::uint64_t id = 0;
  return GraphicFunc::AddMText(t, &id) == 0 ? id : 0;
}

// AngleTo14 changes its argument in place. Taking the angle by value leaves the caller's copy
// untouched, so it can still be used for geometry.
double StripRead(double a) {
  AngleTo14(a);
  return a;
}

// Plate list of the strip's model: the waterproof slab's for a strip on it.
const CFeaPlateArray* StripPlates(const RunContext* run, int fsb) {
  if (fsb != 0) return run != nullptr && run->fsb != nullptr ? &run->fsb->m_aFeaPlate : nullptr;
  return run != nullptr ? &run->model.m_aFeaPlate : nullptr;
}

// Plate outlines of the strip with a label at each centre.
void StripLabels(const CZiziRedave& d, const CIntArray& plates, int fsb, const wchar_t* format, int n, double raise) {
  const CFeaPlateArray* m = StripPlates(d.run, fsb);
  if (m == nullptr) return;
  CString label;
  label.Format(format, n + 1);
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const int k = plates[i];
    // A plate number that no longer fits the list is skipped, so one bad entry does not stop the
    // remaining plates from being drawn. A bad column, wall, room or grid line index throws
    // instead.
    if (k < 0 || k >= m->GetSize() || (*m)[k] == nullptr) continue;
    const CFeaPlate& p = *(*m)[k];
    const int nv = p.m_poly.GetCount();
    // An outline needs at least two vertices. The label below is placed either way, as it depends
    // only on the plate's centre and angle.
    if (nv >= 2) {
      std::vector<double> x(static_cast<size_t>(nv)), y(static_cast<size_t>(nv));
      for (int j = 0; j < nv; ++j) x[static_cast<size_t>(j)] = p.m_poly[j].x, y[static_cast<size_t>(j)] = p.m_poly[j].y;
      std::uint64_t id = 0;
      // The outline carries the plate's own index, and the key tells which model's plate list that
      // index belongs to.
      if (GraphicFunc::AddPolyCurve2d(nv, x.data(), y.data(), &id, 1) == 0)
        StripTag(id, fsb != 0 ? L"qz_FsbPlate" : L"qz_FeaPlate", p.m_nIndex);
    }
    footview::AddFootText(d, label, gePoint2d(p.m_pt.x, p.m_pt.y + raise * d.textSize), 33, 0.2 * d.textSize,
                          StripRead(p.m_dAngle));
  }
}

// Gives the selected result to the force branches. Both outputs are written even when the answer
// is false, so callers must test the return value before using them.
bool StripCurrent(const CZiziRedave& d, int& comb, int& kind) {
  comb = d.nCurResult;
  kind = d.nCurResultKind;
  return comb >= 0 && (kind == 0 || kind == 1);
}

}  // namespace

// ---- column strips ----

void DrawColumnSlab(const CColumnSlab& s, CZiziRedave* drawer) {
  const CZiziRedave& d = *drawer;
  if ((s.nFlag & 1) != 0 || s.arrPlate.GetSize() == 0 || d.printer->bColumn == 0) return;
  if (!StripShownByModel(d, s.bFsb) || drawer->run == nullptr) return;
  // The index is checked after the switches above, so a bad column number throws only for a strip
  // that would really be drawn.
  if (s.nColumn < 0 || s.nColumn >= drawer->run->model.m_aColumn.GetSize()) AfxThrowInvalidArgException();
  const CColumn& col = *drawer->run->model.m_aColumn[s.nColumn];
  const CColumnDef* def = col.GetColumnDef(drawer->run->model);
  // Without a column definition both sizes are 0 and the two texts fall on the column point
  // itself.
  const double B = def != nullptr ? def->B : 0.0, H = def != nullptr ? def->H : 0.0;
  const double a = col.m_dAng, ca = std::cos(a), sa = std::sin(a);
  // The x text stands 5 % beyond the half width, along the column's own axis. With B = 600 and no
  // rotation it lies 315 to the right of the column point.
  const gePoint2d px(col.m_pt.x + 1.05 * B / 2 * ca, col.m_pt.y + 1.05 * B / 2 * sa);
  double ay = a + std::numbers::pi / 2;
  // AngleTo14_EX may turn the text angle, and its result says whether it did. A turned text is
  // moved to the opposite side of the column. With H = 500 and no rotation the point is 262.5
  // above the column point, or 262.5 below it when turned. The sine and cosine were taken from the
  // original angle, so turning the text does not disturb the geometry.
  const int turned = AngleTo14_EX(ay);
  const double side = turned != 0 ? -1.0 : 1.0;
  const gePoint2d py(col.m_pt.x - side * 1.05 * H / 2 * sa, col.m_pt.y + side * 1.05 * H / 2 * ca);
  const double ax = StripRead(a);
  CString tx, ty;
  bool fail = false, steel = false;
  const int kind = d.printer->nDrawKind;
  int comb = -1, set = -1;
  if (kind == 401 || kind == 908 || kind == 405 || kind == 912) {
    if (!StripCurrent(d, comb, set)) return;
    double x = 0, y = 0;
    if (kind == 401 || kind == 908)
      s.GetMaxMoment(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, x, y, comb, set);
    else
      s.GetMaxShear(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, x, y, comb, set);
    tx = StripForce(d, x), ty = StripForce(d, y);
  } else if (kind == 402 || kind == 909 || kind == 406 || kind == 913) {
    // The strip's own model decides the combination list. With no basic combinations there is
    // nothing to envelope, and the function leaves before any text is placed.
    const std::vector<int> list = StripBasicCombs(*drawer->run, s.bFsb);
    if (list.empty()) return;
    if (kind == 402 || kind == 909) {
      const StripPairEnvelope e = s.GetMaxMomentOfCombs(
          StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, list.data(), static_cast<int>(list.size()));
      tx = StripEnvelope(e.m[0], e.comb[0]), ty = StripEnvelope(e.m[1], e.comb[1]);
    } else {
      const StripPairEnvelope e = s.GetMaxShearOfCombs(
          StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, list.data(), static_cast<int>(list.size()));
      tx = StripEnvelope(e.m[1], e.comb[1]), ty = StripEnvelope(e.m[0], e.comb[0]);
    }
  } else if (kind == 802 || kind == 850 || kind == 803 || kind == 851) {
    const bool ratio = kind == 803 || kind == 851;
    tx = StripSteel(d, s.pSect[0], false, ratio), ty = StripSteel(d, s.pSect[1], false, ratio);
    // Only the bottom face is printed for column strips, so only the bottom ratio decides the
    // layer. The test applies to the area kinds too: an area can land on the failing layer because
    // its ratio exceeds the limit.
    fail = (s.pSect[0] != nullptr && s.pSect[0]->GetRsd() > kStripOverRatio) ||
           (s.pSect[1] != nullptr && s.pSect[1]->GetRsd() > kStripOverRatio);
    steel = true;
  } else {
    // A draw kind without a column strip value leaves here, before the layer is switched.
    return;
  }
  StripUseLayer(d, fail);
  const std::uint64_t idx = StripText(d, tx, px, 32, ax);
  const std::uint64_t idy = StripText(d, ty, py, 32, ay);
  if (steel) StripTag(idx, L"qz_ColumnSlabPJ", s.nId), StripTag(idy, L"qz_ColumnSlabPJ", s.nId);
}

// ---- wall strips ----

void DrawWallSlab(const CWallSlab& s, CZiziRedave* drawer) {
  const CZiziRedave& d = *drawer;
  if ((s.nFlag & 1) != 0 || s.arrPlate.GetSize() == 0 || d.printer->bWall == 0) return;
  if (!StripShownByModel(d, s.bFsb) || drawer->run == nullptr) return;
  // Plate outlines and W labels are drawn before the draw kind is looked at, so they appear even
  // for kinds that have no wall value.
  if (d.printer->IsShowMemberLabel() != 0) {
    const CFeaPlateArray* m = StripPlates(drawer->run, s.bFsb);
    for (INT_PTR i = 0; i < s.arrPlate.GetSize(); ++i) {
      const int k = s.arrPlate[i];
      // The plate list itself can be null, hence the test inside the loop along with the index
      // range and the entry.
      if (m == nullptr || k < 0 || k >= m->GetSize() || (*m)[k] == nullptr) continue;
      const CFeaPlate& p = *(*m)[k];
      p.DrawPlate(drawer);
      CString label;
      label.Format(L"W%d", s.nId + 1);
      footview::AddFootText(d, label, gePoint2d(p.m_pt.x, p.m_pt.y + 0.2 * d.textSize), 33, 0.2 * d.textSize,
                            StripRead(p.m_dAngle));
    }
  }
  if (s.nWall < 0 || s.nWall >= drawer->run->model.m_aShearWall.GetSize()) AfxThrowInvalidArgException();
  const CShearWall& w = *drawer->run->model.m_aShearWall[s.nWall];
  gePoint2d a, b;
  w.GetBgPoint(a);
  w.GetEdPoint(b);
  double ang = std::atan2(b.y - a.y, b.x - a.x) + std::numbers::pi / 2;
  // A thickness of zero or less counts as 0, which puts the text at the wall's midpoint.
  const double t = w.m_nThick > 0 ? w.m_nThick : 0.0;
  const gePoint2d mid((a.x + b.x) / 2, (a.y + b.y) / 2);
  const gePoint2d p(mid.x + 0.55 * t * std::cos(ang - std::numbers::pi / 2),
                    mid.y + 0.55 * t * std::sin(ang - std::numbers::pi / 2));
  // The angle may be turned for reading only after the text point is computed, because the point
  // is derived from the unturned angle. For a wall from (0,0) to (4000,0) with thickness 200, the
  // angle is 90° and the point (2110,0).
  AngleTo14(ang);
  const int kind = d.printer->nDrawKind;
  CString text;
  bool fail = false, steel = false;
  int comb = -1, set = -1;
  if (kind == 401 || kind == 908 || kind == 405 || kind == 912) {
    if (!StripCurrent(d, comb, set)) return;
    double v = 0;
    if (kind == 401 || kind == 908)
      s.GetMaxMoment(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, v, comb, set);
    else
      s.GetMaxShear(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, v, comb, set);
    // A single wall force is printed as a whole number directly, without the drawer's number
    // format that StripForce applies for the other strips.
    text.Format(L"%.0f", v);
  } else if (kind == 402 || kind == 909 || kind == 406 || kind == 913) {
    const std::vector<int> list = StripBasicCombs(*drawer->run, s.bFsb);
    if (list.empty()) return;
    double v = 0;
    int c = -1;
    if (kind == 402 || kind == 909)
      s.GetMaxMomentOfCombs(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, v, c, list.data(),
                            static_cast<int>(list.size()));
    else
      s.GetMaxShearOfCombs(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, v, c, list.data(),
                           static_cast<int>(list.size()));
    text = StripEnvelope(v, c);
  } else if (kind == 802 || kind == 850 || kind == 803 || kind == 851) {
    text = StripSteel(d, s.pSect, false, kind == 803 || kind == 851);
    fail = s.pSect != nullptr && s.pSect->GetRsd() > kStripOverRatio;
    // The tag goes on the area kinds only; a wall ratio text is left without extended data.
    steel = kind == 802 || kind == 850;
  } else {
    return;
  }
  StripUseLayer(d, fail);
  const std::uint64_t id = StripText(d, text, p, 32, ang);
  if (steel) StripTag(id, L"qz_WallSlabPJ", s.nId);
}

// ---- grid strips ----

void DrawGridSlab(const CGridSlab& s, CZiziRedave* drawer) {
  const CZiziRedave& d = *drawer;
  if (s.arrPlate.GetSize() == 0 || d.printer->bRaft == 0) return;
  if (!StripShownByModel(d, s.bFsb) || drawer->run == nullptr) return;
  if (s.nZivLine < 0 || s.nZivLine >= drawer->run->model.m_aZivLine.GetSize()) AfxThrowInvalidArgException();
  const CZivLine& line = *drawer->run->model.m_aZivLine[s.nZivLine];
  if (d.printer->IsShowMemberLabel() != 0) {
    UseResultLayer(d.layer->resultLayer, L"计算结果1");
    // The override colour applies to the labels and outlines and must be cleared right after them,
    // otherwise the grid line and the values that follow would take it as well.
    GraphicFunc::SetOverrideColor(huxColor::ColorCFG[14]);
    StripLabels(d, s.arrPlate, s.bFsb, L"Gr%d", s.nId, 0.2);
    GraphicFunc::ClearOverrideColor();
  }
  const int kind = d.printer->nDrawKind;
  // Kinds for which the grid line is drawn. The list is wider than the value branches below: 405,
  // 406, 606, 912 and 913 get the line alone and leave at the final else.
  static const int kStripKinds[] = {401, 402, 405, 406, 606, 802, 803, 850, 851, 908, 909, 912, 913};
  bool listed = false;
  for (int k : kStripKinds) listed = listed || k == kind;
  if (!listed) return;
  // Outline: the grid line, dash-dot on the strip layer.
  UseResultLayer(d.layer->slabStripLayer, L"板带");
  const gePoint2dArray& pts = line.GetPosArray();
  std::uint64_t id = 0;
  if (line.IsArcGrid() && pts.GetSize() >= 3) {
    const geArc2d& arc = line.GetArc2d();
    // The arc is passed on as a start angle and an end angle with the sweep added. A clockwise arc
    // therefore has to begin at its far end: start 90° with sweep 60° is drawn from 30° to 90°.
    const double a0 = arc.IsClockwise() ? arc.StartAngle() - arc.Sweep() : arc.StartAngle();
    GraphicFunc::AddArc2d(arc.Center().x, arc.Center().y, arc.Radius(), a0, a0 + arc.Sweep(), &id);
  } else if (pts.GetSize() >= 2) {
    GraphicFunc::AddLine2d(pts[0], pts[1], &id);
  }
  // The id stays 0 when the grid line had too few points or the entity failed, and then there is
  // nothing to give a line type.
  if (id != 0 && d.layer->dashDotType != 0) GraphicFunc::SetEntLineTypeAt(id, d.layer->dashDotType);
  // Both texts are centred between the two end points of this line, for arc grids as well, so on
  // an arc they need not lie on the curve.
  const geLine2d& chord = line.GetLine2d();
  const gePoint2d a = chord.Point1(), b = chord.Point2();
  const gePoint2d mid((a.x + b.x) / 2, (a.y + b.y) / 2);
  const double dir = std::atan2(b.y - a.y, b.x - a.x);
  CString t1, t2;
  bool fail = false, steel = false;
  int comb = -1, set = -1;
  if (kind == 401 || kind == 908) {
    if (!StripCurrent(d, comb, set)) return;
    double lo[2] = {}, hi[2] = {};
    s.GetMinMoment(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, lo, comb, set);
    s.GetMaxMoment(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, hi, comb, set);
    // The smaller moment is the first row and the larger the second. Index 0 is the text along the
    // grid line, index 1 the text across it.
    t1 = StripForce(d, lo[0]) + L"\\P" + StripForce(d, hi[0]);
    t2 = StripForce(d, lo[1]) + L"\\P" + StripForce(d, hi[1]);
  } else if (kind == 402 || kind == 909) {
    const std::vector<int> list = StripBasicCombs(*drawer->run, s.bFsb);
    if (list.empty()) return;
    double lo[2] = {}, hi[2] = {};
    int cl[2] = {-1, -1}, ch[2] = {-1, -1};
    s.GetMinMomentOfCombs(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, lo, cl, list.data(),
                          static_cast<int>(list.size()));
    s.GetMaxMomentOfCombs(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, hi, ch, list.data(),
                          static_cast<int>(list.size()));
    // Differs from StripEnvelope in that the value passes through StripForce and so follows the
    // drawer's number format; only the combination number is added here.
    auto env = [&](double v, int c) {
      CString r;
      r.Format(L"%s(%d)", StripForce(d, v).GetString(), c + 1);
      return r;
    };
    t1 = env(lo[0], cl[0]) + L"\\P" + env(hi[0], ch[0]);
    t2 = env(lo[1], cl[1]) + L"\\P" + env(hi[1], ch[1]);
  } else if (kind == 802 || kind == 850 || kind == 803 || kind == 851) {
    const bool ratio = kind == 803 || kind == 851;
    // The top face is the first row and the bottom face the second. Since both are shown, both
    // faces of both sections decide the layer below.
    t1 = StripSteel(d, s.pSect[0], true, ratio) + L"\\P" + StripSteel(d, s.pSect[0], false, ratio);
    t2 = StripSteel(d, s.pSect[1], true, ratio) + L"\\P" + StripSteel(d, s.pSect[1], false, ratio);
    fail = StripSectOver(s.pSect[0]) || StripSectOver(s.pSect[1]);
    steel = !ratio;
  } else {
    return;
  }
  StripUseLayer(d, fail);
  const std::uint64_t i1 = StripMText(d, t1, mid, 32, StripRead(dir));
  double across = dir + std::numbers::pi / 2;
  const int turned = AngleTo14_EX(across);
  // The two texts share one insertion point. When the cross text is turned for reading, its
  // alignment is swapped together with its angle; the two must change as a pair.
  const std::uint64_t i2 = StripMText(d, t2, mid, turned != 0 ? 49 : 17, across);
  if (steel) StripTag(i1, L"qz_GridSlabPJ", s.nId), StripTag(i2, L"qz_GridSlabPJ", s.nId);
}

// ---- room strips ----

CString RoomCheckText(int punched, double punchRatio, int sheared, double shearRatio, bool& fail) {
  CString t;
  // The output is reset first, so a caller's old value cannot survive when neither check applies.
  fail = false;
  if (punched != 0) {
    t.Format(L"Rp/Fl=%.2f", punchRatio);
    // The limit matches the two printed decimals: 0.996 shows as 1.00 and passes, 0.994 shows as
    // 0.99 and fails.
    fail = fail || punchRatio < 0.995;
  }
  if (sheared != 0) {
    CString v;
    // The row break belongs to the shear part, so a panel with only a shear check gets an empty
    // first row and its shear ratio stays on the second.
    v.Format(L"\\PRv/Vs=%.2f", shearRatio);
    t += v;
    fail = fail || shearRatio < 0.995;
  }
  return t;
}

void DrawRoomSlab(const CRoomSlab& s, CZiziRedave* drawer) {
  const CZiziRedave& d = *drawer;
  if (d.printer->bRaft == 0 || !StripShownByModel(d, s.bFsb) || drawer->run == nullptr) return;
  if (d.printer->IsShowMemberLabel() != 0) {
    UseResultLayer(d.layer->failLayer, L"不符合要求的计算结果");
    StripLabels(d, s.arrPlate, s.bFsb, L"Rm%d", s.nId, 0.0);
  }
  if (s.nRoom < 0 || s.nRoom >= drawer->run->model.m_aZivRoom.GetSize()) AfxThrowInvalidArgException();
  const CZivRoom& room = *drawer->run->model.m_aZivRoom[s.nRoom];
  const gePoint2d c = room.m_ptCenter;
  const double a = s.GetAngle(drawer->run->model), a2 = a + std::numbers::pi / 2;
  const int kind = d.printer->nDrawKind;
  int comb = -1, set = -1;
  if (kind == 606) {
    RoomPunchResult p;
    RoomShearResult v;
    const int punched = RoomSlabCheckPunching(drawer->run->model, drawer->run->combs, s, p);
    const int sheared = RoomSlabCheckShear(drawer->run->model, drawer->run->combs, s, v);
    // Both checks report 0 when they do not apply; with neither there is no text and the layer is
    // left as it was.
    if (punched == 0 && sheared == 0) return;
    bool fail = false;
    const CString t = RoomCheckText(punched, p.dRatio, sheared, v.dRatio, fail);
    StripUseLayer(d, fail);
    StripTag(StripMText(d, t, c, 33, a), L"qz_Room", s.nId);
    return;
  }
  if (kind == 401 || kind == 908) {
    if (!StripCurrent(d, comb, set)) return;
    double lx = 0, ly = 0, hx = 0, hy = 0;
    s.GetMinMoment(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, lx, ly, comb, set);
    s.GetMaxMoment(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, hx, hy, comb, set);
    StripUseLayer(d, false);
    // The two directions share the room centre and are told apart by angle and alignment: the
    // first runs along the strip angle, the second at a right angle to it.
    StripMText(d, StripForce(d, lx) + L"\\P" + StripForce(d, hx), c, 48, a);
    StripMText(d, StripForce(d, ly) + L"\\P" + StripForce(d, hy), c, 16, a2);
  } else if (kind == 402 || kind == 909) {
    const std::vector<int> list = StripBasicCombs(*drawer->run, s.bFsb);
    if (list.empty()) return;
    double lo[2] = {}, hi[2] = {};
    int cl[2] = {-1, -1}, ch[2] = {-1, -1};
    s.GetMinMomentOfCombs(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, lo, cl, list.data(),
                          static_cast<int>(list.size()));
    s.GetMaxMomentOfCombs(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, hi, ch, list.data(),
                          static_cast<int>(list.size()));
    StripUseLayer(d, false);
    StripMText(d, StripEnvelope(lo[0], cl[0]) + L"\\P" + StripEnvelope(hi[0], ch[0]), c, 48, a);
    StripMText(d, StripEnvelope(lo[1], cl[1]) + L"\\P" + StripEnvelope(hi[1], ch[1]), c, 16, a2);
  } else if (kind == 405 || kind == 912) {
    if (!StripCurrent(d, comb, set)) return;
    double x = 0, y = 0;
    s.GetMaxShear(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, x, y, comb, set);
    StripUseLayer(d, false);
    StripText(d, StripForce(d, x), c, 48, a);
    StripText(d, StripForce(d, y), c, 16, a2);
  } else if (kind == 406 || kind == 913) {
    const std::vector<int> list = StripBasicCombs(*drawer->run, s.bFsb);
    if (list.empty()) return;
    double m[2] = {};
    int cm[2] = {-1, -1};
    s.GetMaxShearOfCombs(StripModels{drawer->run->model, drawer->run->fsb, drawer->run->stripPlates}, m, cm, list.data(),
                         static_cast<int>(list.size()));
    StripUseLayer(d, false);
    StripText(d, StripEnvelope(m[0], cm[0]), c, 48, a);
    StripText(d, StripEnvelope(m[1], cm[1]), c, 16, a2);
  } else if (kind == 802 || kind == 850 || kind == 803 || kind == 851) {
    const bool ratio = kind == 803 || kind == 851;
    // Sections are stored in pairs, one per direction. Range 1 shows entries 2 and 3, any other
    // setting entries 0 and 1.
    const int first = d.roomRebarRange == 1 ? 2 : 0;
    const CSlabSect* sx = s.pSect[first];
    const CSlabSect* sy = s.pSect[first + 1];
    // The layer follows the sections shown.
    StripUseLayer(d, StripSectOver(sx) || StripSectOver(sy));
    const std::uint64_t i1 = StripMText(d, StripSteel(d, sx, true, ratio) + L"\\P" + StripSteel(d, sx, false, ratio), c, 48, a);
    const std::uint64_t i2 = StripMText(d, StripSteel(d, sy, true, ratio) + L"\\P" + StripSteel(d, sy, false, ratio), c, 16, a2);
    if (!ratio) StripTag(i1, L"qz_RoomSlabPJ", s.nId), StripTag(i2, L"qz_RoomSlabPJ", s.nId);
  }
}

// The per-type functions use the drawer without testing it, so the null test here protects them
// all. Null list entries are skipped. Ground beam strips draw themselves through their own
// DrawResult.
void DrawAllRaftStrips(CZiziRedave* drawer) {
  if (drawer == nullptr || drawer->run == nullptr) return;
  const CBaseModel& m = drawer->run->model;
  for (const CColumnSlab* s : m.m_aColumnSlab)
    if (s != nullptr) DrawColumnSlab(*s, drawer);
  for (const CWallSlab* s : m.m_aWallSlab)
    if (s != nullptr) DrawWallSlab(*s, drawer);
  for (const CRoomSlab* s : m.m_aRoomSlab)
    if (s != nullptr) DrawRoomSlab(*s, drawer);
  for (const CGridSlab* s : m.m_aGridSlab)
    if (s != nullptr) DrawGridSlab(*s, drawer);
  for (const CDiliangSlab* s : m.m_aDiliangSlab)
    if (s != nullptr) s->DrawResult(drawer);
}
