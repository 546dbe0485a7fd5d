// Drawing of columns and their piers on the result drawing.
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/LocalCoordSystem.h"
#include "drawing/MemberOutline.h"
#include "geometry/gePolygon2d.h"
#include "geometry/gePolyCurve.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"

namespace {
constexpr double kColumnDrawPi = 3.14159265358979323846;

struct LayerStyle {
  const wchar_t* name;
  huxColor color;
  int weight;
};

// Layer of the drawer's table by name, made with its configured look when the drawing lacks it.
std::uint64_t UseLayer(const LayerStyle& style) {
  std::uint64_t id = 0;
  // A nonzero return means the name was not found. An existing layer therefore keeps the colour
  // and weight it already has; the style counts only at creation.
  if (GraphicFunc::GetLayerIDByName(style.name, &id) != 0) {
    huxLayer layer;
    layer.SetName(style.name);
    layer.SetColor(style.color);
    layer.SetLineWeight(style.weight);
    GraphicFunc::SetLayer(layer, 1, &id);
  }
  GraphicFunc::SetCurrentLayer(id);
  return id;
}

const LayerStyle kColumnLayer{L"柱", huxColor(255, 255, 0), 18};
const LayerStyle kResultLayer{L"计算结果2", huxColor(170, 170, 170), 18};

// One period of the pattern is 200 + 100 + 20 + 100 = 420 drawing units. If no id is written the
// result stays 0, which Tag takes as "leave the line type alone".
std::uint64_t DashDotLineType() {
  huxLineType type;
  type.SetName(L"dravo_dash_dot");
  type.SetDashes({200.0, -100.0, 20.0, -100.0});
  std::uint64_t id = 0;
  GraphicFunc::AddLineType(type, &id);
  return id;
}

using Quad = std::vector<gePoint2d>;

// Rectangle w × h about o turned by a, corners (w/2, h/2), (−w/2, h/2), (−w/2, −h/2), (w/2, −h/2).
Quad Rect(const gePoint2d& o, double w, double h, double a) {
  const double c = std::cos(a), s = std::sin(a);
  const double q[4][2] = {{w / 2, h / 2}, {-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}};
  Quad out;
  for (const auto& p : q) out.emplace_back(o.x + p[0] * c - p[1] * s, o.y + p[0] * s + p[1] * c);
  return out;
}

// Tags a drawn entity with the column's number (and a line type); nothing when the drawing failed.
void Tag(int result, const std::uint64_t& id, int number, std::uint64_t lineType = 0) {
  if (result != 0) return;
  huxXDataArray data;
  data.Add(huxXData(number, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(id, L"qz_ColumnPier", data);
  if (lineType) GraphicFunc::SetEntLineTypeAt(id, lineType);
}

int AddClosed(const Quad& q, std::uint64_t* id) { return GraphicFunc::AddPolyCurve2d(q, id, 1); }

// Both numbers are handed over every time; a format with a single placeholder simply ignores the
// second one.
std::wstring Format(const wchar_t* format, double a, double b = 0.0) {
  wchar_t buf[256];
  std::swprintf(buf, 256, format, a, b);
  return buf;
}
}  // namespace

void CColumn::DrawColumnPier(CZiziRedave* drawer) const {
  if (drawer && drawer->ShowsLocalSystem(1)) {
    UseLayer(kColumnLayer);
    DrawLocalCoordSystem(drawer, m_pt, geVector2d(std::cos(m_dAng), std::sin(m_dAng)),
                         geVector2d(-std::sin(m_dAng), std::cos(m_dAng)), 200.0);
  }
  CColumnPierDef* pier = GetPierDefPtr(drawer->run->model);
  if (!pier) return;
  const CColumnDef* def = GetColumnDef(drawer->run->model);
  const Quad column = Rect(m_ptCenter, def->B, def->H, m_dAng);
  Quad top, bottom;
  // The meaning of h1 depends on the kind: for a lower pier it is the slope angle in degrees,
  // otherwise it is the end height in mm.
  if (pier->kind == CColumnPierDef::kLower) {
    // Keeps the tangent below well away from zero. The raised value is written through the
    // definition pointer, so it outlasts this call.
    if (pier->h1 < 15) pier->h1 = 15;
    // Total widening of the lower rectangle, counted over both sides, hence the factor 2. With h =
    // 300 and an angle of 45°, s is 600, so a side of 1000 grows to 1600.
    const double s = 2.0 * pier->h / std::tan(pier->h1 * kColumnDrawPi / 180.0);
    top = Rect(m_pt, pier->x, pier->y, m_dAng);
    if (s > 0.001) bottom = Rect(m_pt, pier->x + s, pier->y + s, m_dAng);
  } else {
    // The column rectangle is centred on m_ptCenter and the pier rectangle on m_pt, so with an
    // eccentric column the two need not be concentric.
    top = column;
    bottom = Rect(m_pt, pier->x, pier->y, m_dAng);
  }
  UseLayer(kColumnLayer);
  const std::uint64_t dashDot = DashDotLineType();
  const bool sloped = std::abs(pier->h1 - pier->h) > 1;
  std::uint64_t id = 0;
  if (pier->kind == CColumnPierDef::kLower) {
    Tag(AddClosed(top, &id), id, m_nIndex, dashDot);
    // bottom stays empty when the widening is 0.001 or less; the slope lines index its corners and
    // must stay inside this check.
    if (!bottom.empty()) {
      Tag(AddClosed(bottom, &id), id, m_nIndex);
      if (sloped)
        for (int i = 0; i < 4; ++i) Tag(GraphicFunc::AddLine2d(top[i], bottom[i], &id), id, m_nIndex, dashDot);
    }
  } else {
    // The B × H rectangle is left out for sections whose outline is used as it is, but slope lines
    // still start from its corners. This outline asks for no id and gets no tag.
    if (!def->sect.IsOutlineAsIs()) AddClosed(column, nullptr);
    Tag(AddClosed(bottom, &id), id, m_nIndex);
    // h1 is the end height here, so a difference from h of at most 1 mm means upright faces and no
    // slope lines.
    if (sloped)
      for (int i = 0; i < 4; ++i) Tag(GraphicFunc::AddLine2d(column[i], bottom[i], &id), id, m_nIndex);
  }
}

void CColumn::DrawID(CZiziRedave* drawer) const {
  if (!drawer) return;
  UseLayer(kColumnLayer);
  double angle = m_dAng;
  // AngleTo14 changes its argument, so it is given a copy and m_dAng stays as it was.
  AngleTo14(angle);
  wchar_t text[32];
  // The visible number counts from one while Tag stores the raw index: index 0 reads Z-1 but is
  // tagged 0.
  std::swprintf(text, 32, L"Z-%d", m_nIndex + 1);
  GraphicFunc::AddText(text, m_pt.x, m_pt.y, nullptr, 33, drawer->m_nTextStyle, 0.4 * drawer->textSize, angle);
}

void CColumn::DrawModelInfo(CZiziRedave* drawer) const {
  if (!drawer) return;
  // Bit mask of the lines to print: 2 number, 4 section and pier, 8 angle, 16 eccentricities. A
  // value of 6 gives number, section and pier. The order of the lines is fixed by the code below,
  // with the pier last.
  const int bits = drawer->printer->nColumnLabels;
  const CColumnDef* def = GetColumnDef(drawer->run->model);
  std::wstring text;
  // \P is the paragraph break of multi-line text, so each item ends its own line.
  auto line = [&text](const std::wstring& s) { text += s + L"\\P"; };
  if (bits & 2) {
    wchar_t number[32];
    std::swprintf(number, 32, L"Z-%d", m_nIndex + 1);
    line(number);
  }
  if (bits & 4) {
    if (def->sect.IsRect())
      line(Format(L"矩形 B*H %.0f*%.0fmm", def->sect.GetValue1(), def->sect.GetValue2()));
    else if (def->sect.IsCircle())
      line(Format(L"圆形 直径 %.0fmm", def->sect.GetValue1()));
    else
      line(L"异形柱");
  }
  // Tiny values are replaced by zero because a small negative one would otherwise be printed as
  // "-0".
  if (bits & 8) line(Format(L"x轴角度: %.0f度", std::fabs(m_dAng) < 1e-6 ? 0.0 : m_dAng * 180.0 / kColumnDrawPi));
  if (bits & 16)
    line(Format(L"沿轴偏心: %.0fmm, 偏轴偏心: %.0fmm", std::fabs(m_dEx) < 1e-6 ? 0.0 : m_dEx,
                std::fabs(m_dEy) < 1e-6 ? 0.0 : m_dEy));
  const CColumnPierDef* pier = GetPierDefPtr(drawer->run->model);
  if ((bits & 4) && pier) {
    // The pier fields go straight to %d, so changing their type means changing both formats as
    // well.
    wchar_t buf[128];
    if (pier->kind == CColumnPierDef::kLower)
      std::swprintf(buf, 128, L"下柱墩 长%dmm 宽%dmm 高%dmm 坡角%d度", pier->x, pier->y, pier->h, pier->h1);
    else
      std::swprintf(buf, 128, L"上柱墩 长%dmm 宽%dmm 高%dmm 端高%dmm", pier->x, pier->y, pier->h, pier->h1);
    line(buf);
  }
  // Leaves before a layer is made or selected when no bit produced any text.
  if (text.empty()) return;
  double angle = 0.0;
  gePoint2d at;
  GetTextPara(drawer->run->model, 0.0, 1.05, angle, at);
  UseLayer(kResultLayer);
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

void CColumn::DrawRange(CZiziRedave* drawer) const {
  const CColumnSlabArray& strips = drawer->run->model.m_aColumnSlab;
  // A negative index, one past the end or an empty slot all mean that the column has no strip, and
  // then no range is drawn.
  if (m_nColumnSlab < 0 || m_nColumnSlab >= strips.GetSize() || !strips.GetAt(m_nColumnSlab)) return;
  // The support length is in metres; GetRange gets half of it in mm, so the default 1.0 becomes
  // 500.
  const double widthM = drawer->run->model.m_pCalPara ? drawer->run->model.m_pCalPara->dSupportLen : 1.0;
  gePolyCurve outline;
  GetRange(drawer->run->model, outline, widthM * 1000.0 / 2.0, 1);
  UseLayer({L"范围轮廓", huxColor::ColorCFG[13], 50});
  GraphicFunc::AddPolyCurve2d(outline, nullptr, 1.0);
}

void CColumn::Draw(CZiziRedave* drawer) const {
  gePolyCurve outline;
  // The column's contour comes from the same GetRange that DrawRange uses, here with a distance of
  // 0.
  GetRange(drawer->run->model, outline, 0.0, 0);
  gePolygon2d poly;
  // Fewer than three vertices enclose no area, so nothing is drawn.
  if (outline.AsPolygon(poly) < 3) return;
  DrawTaggedOutline(poly, drawer != nullptr ? drawer->layer->columnLayer : 0, L"柱", L"qz_Column", m_nIndex);
}
