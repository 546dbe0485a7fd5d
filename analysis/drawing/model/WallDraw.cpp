// Walls on the result drawing: outline, openings, labels, model information and strip ranges.
#include <cmath>
#include <string>

#include "drawing/CZiziRedave.h"
#include "drawing/LocalCoordSystem.h"
#include "geometry/gePolyCurve.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "model/CCalPara.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/DrawLayers.h"

namespace {

constexpr double kHalfPi = 1.57079632679489661923;

const CBaseLayer* Layers(const CZiziRedave* drawer) { return drawer != nullptr ? drawer->layer.get() : nullptr; }

// The member pointer picks one id from the drawer's layer table. Without a table the id passed on
// is 0 and the name goes with it.
void UseWallLayer(const CZiziRedave* d, std::uint64_t CBaseLayer::*member, const wchar_t* name) {
  const CBaseLayer* t = Layers(d);
  UseResultLayer(t != nullptr ? t->*member : 0, name);
}

// Direction of the arc at parameter t (counter-clockwise travel turns left of the radius).
double ArcDirection(const geArc2d& arc, double t) {
  const gePoint2d p = arc.PointAt(t);
  const double radial = std::atan2(p.y - arc.Center().y, p.x - arc.Center().x);
  // At the point straight to the right of the centre, counter-clockwise travel gives +90° and
  // clockwise −90°. The sum is not brought back into one turn, so it can go beyond ±180°.
  return arc.IsClockwise() ? radial - kHalfPi : radial + kHalfPi;
}

void AddArc(const geArc2d& arc) {
  const gePoint2d s = arc.StartPoint(), e = arc.EndPoint();
  const gePoint2d& c = arc.Center();
  double a0 = std::atan2(s.y - c.y, s.x - c.x), a1 = std::atan2(e.y - c.y, e.x - c.x);
  // A clockwise arc run from its end to its start is counter-clockwise, so after the swap a0 to a1
  // has the same sense for both kinds.
  if (arc.IsClockwise()) std::swap(a0, a1);
  GraphicFunc::AddArc2d(c.x, c.y, arc.Radius(), a0, a1);
}

// The member pointer selects which parameter to read; the fallback covers a missing run as well as
// missing parameters.
double CalLen(const RunContext* run, double CCalPara::*field, double fallback) {
  const CCalPara* p = run != nullptr ? run->model.m_pCalPara : nullptr;
  return p != nullptr ? p->*field : fallback;
}

}  // namespace

bool CShearWall::HasWallSlab(const CBaseModel& model) const {
  const CWallSlabArray& strips = model.m_aWallSlab;
  return m_nWallSlab >= 0 && m_nWallSlab < strips.GetSize() && strips.GetAt(m_nWallSlab) != nullptr;
}

void CShearWall::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  const CBasePrinter& state = *drawer->printer;
  // Draws either the axis or the wall details, never both; the number and the drawing kind below
  // are handled independently of this choice.
  if (state.bWall) state.bWallAxisOnly ? DrawWallMesh(drawer) : DrawWall(drawer);
  if (state.bWallNum) DrawID(drawer);
  switch (state.nDrawKind) {
    case 101:
      DrawModelInfo(drawer);
      break;
    case 1006:
      DrawRange(drawer);
      break;
    case 1008:
      DrawStripRange(drawer);
      break;
    default:
      break;
  }
}

void CShearWall::DrawLocalAxes(CZiziRedave* drawer) const {
  if (!drawer->ShowsLocalSystem(2)) return;
  if (m_bArc) {
    const double a = ArcDirection(m_arc, 0.5);
    DrawLocalCoordSystem(drawer, m_arc.PointAt(0.5), geVector2d(std::cos(a), std::sin(a)),
                         geVector2d(-std::sin(a), std::cos(a)), 200.0);
    return;
  }
  const double len = m_line.Length();
  if (len <= 0.0) return;
  const geVector2d d((m_line.Point2().x - m_line.Point1().x) / len, (m_line.Point2().y - m_line.Point1().y) / len);
  // Local y runs along the wall and local x points to its right. A wall along +X gets x = (0, −1),
  // which fits the −90° that DrawModelInfo prints for it.
  DrawLocalCoordSystem(drawer, m_line.PointAt(0.5), geVector2d(d.y, -d.x), d, 200.0);
}

void CShearWall::DrawWall(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseWallLayer(drawer, &CBaseLayer::wallOpeningLayer, L"墙洞口");
  DrawLocalAxes(drawer);
  // A wall without an opening gets only its local axes from this method.
  if (nlen_hole < 1e-6) return;
  const double length = m_bArc ? m_arc.Length() : m_line.Length();
  if (length <= 0.0) return;
  const double t = GetDefThick(drawer->run->model);
  // Start and end of the opening as fractions of the wall length: a start at 1000 and a length of
  // 1500 on a 5000 wall give 0.2 and 0.5.
  const double t1 = ndist_bg / length, t2 = (ndist_bg + nlen_hole) / length;
  // Two lines on the wall faces and two inside: for t = 300 they lie at ±150 and ±60. The set is
  // symmetric, so it does not matter which side counts as positive.
  for (double shift : {t / 2, -t / 2, 0.2 * t, -0.2 * t}) {
    if (m_bArc) {
      // OffsetBy changes the arc in place, so the part is cut afresh from m_arc each time;
      // otherwise the shifts would add up.
      geArc2d part = m_arc.PartOfArc(t1, t2);
      part.OffsetBy(shift);
      AddArc(part);
    } else {
      const gePoint2d a = m_line.PointAt(t1), b = m_line.PointAt(t2);
      const double dx = (m_line.Point2().x - m_line.Point1().x) / m_line.Length();
      const double dy = (m_line.Point2().y - m_line.Point1().y) / m_line.Length();
      // Positive shifts to the left of the axis.
      GraphicFunc::AddLine2d(a.x - dy * shift, a.y + dx * shift, b.x - dy * shift, b.y + dx * shift);
    }
  }
}

void CShearWall::DrawWallMesh(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseWallLayer(drawer, &CBaseLayer::shearWallLayer, L"剪力墙");
  const CZivLine* grid = drawer->run->model.m_aZivLine.GetAt(ngrid);
  // The grid line decides between straight and arc here, while DrawWall and DrawLocalAxes go by
  // m_bArc, so the two have to agree.
  if (!grid->IsArcGrid()) {
    GraphicFunc::AddLine2d(m_line);
    GraphicFunc::AddPoint2d(m_line.Point1().x, m_line.Point1().y);
    GraphicFunc::AddPoint2d(m_line.Point2().x, m_line.Point2().y);
  } else {
    AddArc(m_arc);
  }
  DrawLocalAxes(drawer);
}

void CShearWall::DrawID(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  UseWallLayer(drawer, &CBaseLayer::shearWallLayer, L"剪力墙");
  gePoint2d at;
  double angle = 0.0;
  // Fills both the position and the angle, which have to be set before the text is added.
  GetTextPos_Parallel(drawer->run->model, at, angle);
  wchar_t text[32];
  std::swprintf(text, 32, L"W-%d", m_nIndex + 1);
  GraphicFunc::AddText(text, at.x, at.y, nullptr, 17, drawer->m_nTextStyle, 0.4 * drawer->textSize, angle);
}

void CShearWall::DrawModelInfo(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  // Walls read the same bit mask as columns: 2 number, 4 thickness, 8 angle, 16 eccentricity. Here
  // each item starts with the break instead of ending with it.
  const int bits = drawer->printer->nColumnLabels;
  std::wstring text;
  wchar_t buf[128];
  if (bits & 2) {
    std::swprintf(buf, 128, L"\\PW-%d", m_nIndex + 1);
    text += buf;
  }
  if (bits & 4) {
    std::swprintf(buf, 128, L"\\P厚度: %dmm", GetDefPtr(drawer->run->model)->lW);
    text += buf;
  }
  if (bits & 8) {
    // The printed angle is that of the axis across the wall, a quarter turn back from its
    // direction, so a wall along +X shows −90.
    double a = (m_bArc ? ArcDirection(m_arc, 0.5) : m_line.Direction1()) - kHalfPi;
    // Stops a tiny negative angle from being printed as "-0".
    if (std::fabs(a) < 1e-6) a = 0.0;
    std::swprintf(buf, 128, L"\\Px轴角度: %.0f度", a * 180.0 / (2.0 * kHalfPi));
    text += buf;
  }
  if (bits & 16) {
    std::swprintf(buf, 128, L"\\P偏心距: %dmm", ec);
    text += buf;
  }
  // With no text there is no need to select the result layer or work out a position.
  if (text.empty()) return;
  UseWallLayer(drawer, &CBaseLayer::result2Layer, L"计算结果2");
  gePoint2d at;
  double angle = 0.0;
  GetTextPos_Parallel(drawer->run->model, at, angle);
  huxMText mtext;
  mtext.SetTextString(text.c_str());
  mtext.SetAlignMode(17);
  mtext.SetPosition(at.x, at.y);
  mtext.SetRotation(angle);
  mtext.SetTextStyle(drawer->m_nTextStyle);
  mtext.SetHeight(0.4 * drawer->textSize);
  mtext.SetWidthFactor(0.7);
  GraphicFunc::AddMText(mtext);
}

void CShearWall::DrawRange(CZiziRedave* drawer) const {
  if (!HasWallSlab(drawer->run->model)) return;
  const double b = CalLen(drawer->run, &CCalPara::dSupportLen, 1.0) * 1000.0;
  gePolyCurve outline;
  // b is the support length in mm. With 1.0 m and a wall 300 thick, the distances are 500 and (300
  // + 1000) / 2 = 650, that is half the wall plus half the support length.
  GetOutline(drawer->run->model, outline, b / 2.0, (GetDefThick(drawer->run->model) + b) / 2.0);
  const CBaseLayer* t = Layers(drawer);
  UseResultLayer(t != nullptr ? t->rangeLayer : 0, L"范围轮廓", 13, 50);
  GraphicFunc::AddPolyCurve2d(outline, nullptr, 1.0);
}

void CShearWall::DrawStripRange(CZiziRedave* drawer) const {
  if (drawer == nullptr || !HasWallSlab(drawer->run->model)) return;
  const CCalPara* para = drawer->run->model.m_pCalPara;
  // Without parameters the span ratio mode applies.
  const int byRatio = para != nullptr ? para->nSupportLenMode : 1;
  if (ngrid < 0 || ngrid >= drawer->run->model.m_aZivLine.GetSize()) return;
  const CZivLine* grid = drawer->run->model.m_aZivLine[ngrid];
  if (grid == nullptr) return;
  gePolyCurve outline;
  // Mode 0 takes a fixed support length, converted from metres to mm. Other modes take a share of
  // the span, 0.333 by default, from the grid line, and if that yields no outline nothing is
  // drawn.
  if (byRatio == 0) {
    GetOutline(drawer->run->model, outline, CalLen(drawer->run, &CCalPara::dSupportLen, 1.0) * 1000.0, 50.0);
  } else if (!grid->GetStripOutline(drawer->run->model, outline, CalLen(drawer->run, &CCalPara::dSupportSpanRatio, 0.333), 50.0)) {
    return;
  }
  drawer->DrawMemberAxisMark(outline, *grid);
}

void CFillWall::Draw(CZiziRedave* drawer) const {
  if (drawer == nullptr) return;
  const CBasePrinter& state = *drawer->printer;
  if (state.bWall) {
    UseWallLayer(drawer, &CBaseLayer::fillWallLayer, L"填充墙");
    std::vector<gePoint2d> pts;
    for (int i = 0; i < m_poly.GetCount(); ++i) pts.push_back(m_poly[i]);
    GraphicFunc::AddPolyCurve2d(pts, nullptr, 1);
  }
  if (state.bWallNum) {
    UseWallLayer(drawer, &CBaseLayer::fillWallLayer, L"填充墙");
    wchar_t text[32];
    // The index is printed as it is, so these numbers start at 0, while shear walls start at W-1.
    std::swprintf(text, 32, L"%d", m_nIndex);
    GraphicFunc::AddText(text, m_pt.x, m_pt.y, nullptr, 17, drawer->m_nTextStyle, drawer->textSize, 0.0);
  }
}

void CZivLine::DrawStripOutline(CZiziRedave* drawer) const {
  if (drawer == nullptr || drawer->run == nullptr) return;
  const CGridSlabArray& strips = drawer->run->model.m_aGridSlab;
  if (m_nGridSlab < 0 || m_nGridSlab >= strips.GetSize() || strips[m_nGridSlab] == nullptr) return;
  const int selector = drawer->printer->nModel;
  const int fsb = strips[m_nGridSlab]->bFsb;
  // Selector 0 keeps strips without bFsb and selector 1 those with it; other values let both
  // through.
  if ((selector == 0 && fsb) || (selector == 1 && !fsb)) return;
  const CCalPara* para = drawer->run->model.m_pCalPara;
  gePolyCurve outline;
  // Same choice of mode as CShearWall::DrawStripRange, but the fixed length goes to the grid
  // line's own band outline.
  if ((para != nullptr ? para->nSupportLenMode : 1) == 0) {
    GetBandOutline(outline, CalLen(drawer->run, &CCalPara::dSupportLen, 1.0) * 1000.0, 50.0);
  } else if (!GetStripOutline(drawer->run->model, outline, CalLen(drawer->run, &CCalPara::dSupportSpanRatio, 0.333), 50.0)) {
    return;
  }
  drawer->DrawMemberAxisMark(outline, *this);
}
