/*
 * Places a pile cap from its node, its record and a shared definition, and supplies its outline,
 * levels, pile positions, solids, tip and property values. The definition's outline points and
 * piles are relative to the node and pass through Place; StepPoints turns them into rings for the
 * drawing and the hit test. UpdateOutline and CalcuZRange keep the bottom ring with its box and
 * the levels as stored state, which does not follow an edit by itself, so geometry edits through
 * the property values end in ApplyEdit. Changing the first step's height points the cap at an
 * equal or new definition.
 */
#include "entities/V_qelAppDais.h"

#include "w3n/w3nDragFilterView.h"

#include "data/GlobalParameters.h"

#include "data/CalParaRecords.h"
#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/CapPolygonGeometry.h"
#include "entities/MemberKinds.h"
#include "entities/CapRegionServices.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityUtilities.h"
#include "entities/V_qelAppPile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace {

// GetStepOutline reports this number for a circular cap without building the ring, so it has to
// stay the one StepPoints passes on.
constexpr int kCirclePoints = 24;
constexpr double kProjectValueLimit = 99998.0;
constexpr int kCapLabelSwitch = 3;
constexpr int kBodyColour = 30;
constexpr int kDoubleType = 5, kIntType = 3;

// A member's own soil value, or the project's when it is not set (above 99998).
double OwnOrProject(double own, double project) { return own > kProjectValueLimit ? project : own; }

// Holds at most 511 characters and the terminator. Wide strings are passed with %ls, the standard
// specifier for them.
std::wstring Format(const wchar_t* format, auto... values) {
  wchar_t buffer[512];
  std::swprintf(buffer, 512, format, values...);
  return buffer;
}

}  // namespace

V_ClsData_Def_Dais* V_qelAppDais::GetDef() const {
  // The cast gives null for a definition of another type as well, so callers need just one null
  // test.
  return dynamic_cast<V_ClsData_Def_Dais*>(LookUpDefinition(rec.idDef));
}

zorPoint2D V_qelAppDais::NodePoint() const {
  const auto* node = BlockAs<V_qelAppNode>(rec.idNode);
  // A missing node yields a default point instead of an error, so callers cannot tell the two
  // apart from the result.
  return node != nullptr ? zorPoint2D(node->rec.x, node->rec.y) : zorPoint2D();
}

zorPoint2D V_qelAppDais::Place(double px, double py) const {
  const zorPoint2D n = NodePoint();
  zorPoint2D p(n.x + px, n.y + py);
  // The point is turned about the node first and the eccentricity added afterwards, in plan
  // directions. With a quarter turn, ex 200 and the point (1000, 0), the result is 200 along x and
  // 1000 along y from the node; the other order would swing the eccentricity round too.
  p.Rotate(rec.ang, n);
  return {p.x + rec.ex, p.y + rec.ey};
}

std::vector<zorPoint2D> V_qelAppDais::StepPoints(int step) const {
  std::vector<zorPoint2D> out;
  const V_ClsData_Def_Dais* def = GetDef();
  // The definition's step arrays are read for indices 0 to 2 only; anything else gives an empty
  // ring, which callers take as no outline.
  if (def == nullptr || step < 0 || step > 2) return out;
  if (def->ns == 0) {
    const zorPoint2D n = NodePoint();
    // D is a diameter, hence the half. The centre is the node plus the eccentricity and needs no
    // turning; the angle is handed on for the points of the ring.
    const zorCircle circle(zorPoint2D(n.x + rec.ex, n.y + rec.ey), def->D[static_cast<std::size_t>(step)] / 2.0);
    circle.GetPoly(kCirclePoints, out, rec.ang);
    return out;
  }
  for (const zorPoint3D& p : def->outline[static_cast<std::size_t>(step)]) out.push_back(Place(p.x, p.y));
  return out;
}

double V_qelAppDais::BottomElevation() const {
  // Computed afresh and not stored, so const methods can have a current bottom without touching
  // m_bottom. The record's metres become millimetres: -2.0 goes in as -2000.
  return BottomElevationByMode(rec.isBGAbs, 1000.0 * rec.dBotElevat, GetBaseElevation(), GetDefHeight());
}

void V_qelAppDais::CalcuZRange() {
  m_bottom = BottomElevation();
  m_top = m_bottom + GetDefHeight();
}

double V_qelAppDais::GetDefHeight() const {
  const V_ClsData_Def_Dais* def = GetDef();
  return def != nullptr ? def->GetTotalHeight() : 0.0;
}

double V_qelAppDais::GetBaseElevation() const {
  double x = 0.0, y = 0.0, z = 0.0;
  GetNodePosition(rec.idNode, x, y, z, 1);
  return z;
}

double V_qelAppDais::GetDefArea() const {
  const V_ClsData_Def_Dais* def = GetDef();
  return def != nullptr ? def->GetArea() : 0.0;
}

void V_qelAppDais::Erase() {
  // Only the node's link is removed; the record keeps its node id and its definition id.
  if (auto* node = BlockAs<V_qelAppNode>(rec.idNode)) node->RemoveLinkedId(Getid());
}

void V_qelAppDais::UpdateOutline(double) const {
  // Const methods call this to renew the stored ring before they read it. The argument has no
  // influence on the result.
  m_outline = StepPoints(0);
  m_outlineCount = static_cast<int>(m_outline.size());
  if (m_outline.empty()) {
    // An empty ring also clears the box, so nothing of an earlier outline remains, and the count
    // of 0 makes IsPointInside answer 0.
    m_box1 = m_box2 = zorPoint3D();
    return;
  }
  double xmin = std::numeric_limits<double>::max(), xmax = -xmin, ymin = xmin, ymax = -xmin;
  for (const zorPoint2D& p : m_outline) {
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  }
  // The corners are stored as upper left and lower right, not as minimum and maximum.
  m_box1 = zorPoint3D(xmin, ymax, 0.0);
  m_box2 = zorPoint3D(xmax, ymin, 0.0);
}

int V_qelAppDais::IsPointInside(const zorPoint2D& p, double tolerance) const {
  // The stored outline is used as it is, so a cap whose outline was not yet built, or was not
  // renewed after a change, is tested in that state.
  if (m_outlineCount < 3) return 0;
  // Rebuilds the lower left and upper right corners from the stored pair: x of the first with y of
  // the second, then the reverse.
  const zorRect2D box(zorPoint2D(m_box1.x, m_box2.y), zorPoint2D(m_box2.x, m_box1.y));
  if (!box.PtIn(p, tolerance)) return 0;
  return zorMath::PolygonPtIn(p, m_outline.data(), m_outlineCount, zorZiv::zorUtil::GetPrecision()) != 0 ? 1 : 0;
}

int V_qelAppDais::GetStepOutline(std::vector<zorPoint3D>* points, int& count, int step) const {
  const V_ClsData_Def_Dais* def = GetDef();
  // Without a target only the count is given. The return value is 1 in any case, so an unknown
  // step or a missing definition shows in a count of 0.
  if (points == nullptr) {
    count = def == nullptr || step < 0 || step > 2 ? 0
            : def->ns == 0                         ? kCirclePoints
                                                   : static_cast<int>(def->outline[static_cast<std::size_t>(step)].size());
    return 1;
  }
  const std::vector<zorPoint2D> pts = StepPoints(step);
  points->clear();
  for (const zorPoint2D& p : pts) points->emplace_back(p.x, p.y, 0.0);
  count = static_cast<int>(pts.size());
  return 1;
}

void V_qelAppDais::GetCentre(double& x, double& y, double& z) const {
  const zorPoint2D n = NodePoint();
  x = n.x + rec.ex;
  y = n.y + rec.ey;
  // This z is the base elevation at the node, not the bottom of the cap.
  z = GetBaseElevation();
}

void V_qelAppDais::GetPileRecords(std::vector<V_ClsData_App_Pile>& list) const {
  const V_ClsData_Def_Dais* def = GetDef();
  if (def == nullptr) return;
  const double bottom = BottomElevation();
  for (const V_ClsData_App_Pile& p : def->piles) {
    // Works on a copy, because the definition's piles are relative and shared by the caps that use
    // it. Records are appended; whatever the list already holds stays.
    V_ClsData_App_Pile copy = p;
    const zorPoint2D at = Place(p.x, p.y);
    copy.x = at.x;
    copy.y = at.y;
    copy.z = bottom;
    // The length of the cap replaces the one in the definition's pile, so caps with one definition
    // can have piles of different length.
    copy.dLength = rec.idaispilelen;
    list.push_back(copy);
  }
}

int V_qelAppDais::GetPileCount() const {
  const V_ClsData_Def_Dais* def = GetDef();
  return def != nullptr ? def->GetPileCount() : 0;
}

// A definition without piles has no first pile to read: volume 0.
double V_qelAppDais::GetPileVolume() const {
  const V_ClsData_Def_Dais* def = GetDef();
  if (def == nullptr || def->GetPileCount() == 0) return 0.0;
  // The first pile's section stands for all of them and is multiplied by the count, so the figure
  // presumes one pile definition per cap.
  const auto* pile = BlockAs<V_ClsData_Def_Pile>(def->GetFirstPile()->idDef);
  return pile != nullptr ? pile->GetSectionArea() * rec.idaispilelen * def->GetPileCount() : 0.0;
}

void V_qelAppDais::GetColumnOffsets(double& dAng, double& dx, double& dy) const {
  const auto* node = BlockAs<V_qelAppNode>(rec.idNode);
  const auto* column = node != nullptr ? dynamic_cast<const V_qelAppColumn*>(node->FindLinkedMember(4)) : nullptr;
  // Without a node, or a column on it, the offsets are given relative to the node.
  if (column == nullptr) {
    dAng = rec.ang, dx = rec.ex, dy = rec.ey;
    return;
  }
  dAng = rec.ang - column->rec.ang;
  dx = rec.ex - column->rec.ex;
  dy = rec.ey - column->rec.ey;
}

int V_qelAppDais::GetFirstStepHeight() const {
  const V_ClsData_Def_Dais* def = GetDef();
  return def != nullptr ? def->H[0] : 0;
}

void V_qelAppDais::SetFirstStepHeight(int h) {
  const V_ClsData_Def_Dais* def = GetDef();
  if (def == nullptr) return;
  // Edits a local copy, since other caps may point at the same definition. Only this cap's idDef
  // changes afterwards.
  V_ClsData_Def_Dais edited;
  edited.CopyValues(*def);
  edited.H[0] = h;
  rec.idDef = EqualOrNewDefinition(edited);
}

w3nUniqueID V_qelAppDais::EqualOrNewDefinition(const V_ClsData_Def_Dais& edited) {
  w3nUniqueID id = w3nUniqueID::ERR;
  // A return of 0 and an id still at ERR both mean that no equal definition exists. The values are
  // then copied into a new block, so the argument need not outlive the call.
  if (FindSameDefinition(kKindDais, &edited, id, 1) == 0 || id.IsErr()) {
    auto* added = new V_ClsData_Def_Dais;
    added->CopyValues(edited);
    id = w3nDbAdministrator::GetWorkingDataBase()->AddBlock(added);
    GetDefinitionGroup(kKindDais, true)->Append(id);
  }
  return id;
}

void V_qelAppDais::ApplyEdit() {
  // The outline and the levels are renewed first, so that m_top is current when the linked walls
  // are updated.
  UpdateOutline(0.0);
  CalcuZRange();
  UpdateLinkedWalls();
}

void V_qelAppDais::SeatColumnsOnTop() {
  // Has to run before the node is told, since both calls pass on the stored m_top.
  CalcuZRange();
  if (auto* node = BlockAs<V_qelAppNode>(rec.idNode)) {
    node->UpdateLinkedColumnHeight(m_top, 0);
    node->UpdateLinkedWallsHeight(m_top);
  }
}

void V_qelAppDais::GetLabelText(CString& text) const {
  const V_ClsData_Def_Dais* def = GetDef();
  text = def != nullptr ? def->GetTitle() : CString();
}

void V_qelAppDais::GetLabelPosition(w3nPoint3d& point, double& angle, int bRecalc) const {
  UpdateOutline(0.0);
  const int n = m_outlineCount;
  // Both results are cleared first, so a cap without a usable outline gives a zero point and angle
  // instead of leftovers.
  point = w3nPoint3d{};
  angle = 0.0;
  if (n < 2) return;
  zorPoint2D lowest;
  int c = 0;
  LowestPoint2D(m_outline, lowest, c);
  // The neighbours wrap round the ring: with four points and c = 0 they are 1 and 3.
  const int next = (c + 1) % n, previous = c == 0 ? n - 1 : c - 1;
  // Takes the lower neighbour, and the next one when both are level, so the label follows the
  // lower of the two edges at that corner.
  const zorPoint2D& from = m_outline[static_cast<std::size_t>(m_outline[next].y > m_outline[previous].y ? previous : next)];
  const zorPoint2D& to = m_outline[static_cast<std::size_t>(c)];
  angle = from.RadianTo(to, 0.0);
  // The label sits at the middle of the edge, 10 further in x. With bRecalc the bottom is computed
  // for this point alone and m_bottom stays unchanged.
  point = w3nPoint3d{(from.x + to.x) / 2.0 + 10.0, (from.y + to.y) / 2.0, bRecalc != 0 ? BottomElevation() : m_bottom};
}

void V_qelAppDais::ShowTip(CString& tip) const {
  tip.Empty();
  const V_ClsData_Def_Dais* def = GetDef();
  if (def == nullptr) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDais);
  const long defNo = defs != nullptr ? defs->IndexOf(def->Getid()) + 1 : 0;
  // A cap without piles has no first pile definition: size 0.
  long size = 0;
  if (def->GetPileCount() > 0)
    if (const auto* pile = BlockAs<V_ClsData_Def_Pile>(def->GetFirstPile()->idDef)) size = pile->GetTotalLength();
  std::wstring text = Format(L"承台 类型:%ld 编号:%ld \n桩数:%ld 桩径:%ld \n", defNo, static_cast<long>(GetNumber()),
                static_cast<long>(def->GetPileCount()), size);
  const std::wstring suffix = ElevationModeSuffix(rec.isBGAbs == 0 ? 0 : 1);
  const auto& p = def->outline[0];
  // Edge length between two bottom-ring points; an index beyond the ring gives 0, so a short
  // outline still yields a tip.
  auto dist = [&](std::size_t a, std::size_t b) {
    return a < p.size() && b < p.size() ? std::hypot(p[b].x - p[a].x, p[b].y - p[a].y) : 0.0;
  };
  // ns chooses the wording: 0 shows the diameter, 2 the edges 1–2 and 0–1 as length and width,
  // other positive values the edge 0–1 as side length, and negative ones the height alone.
  if (def->ns == 0)
    text += Format(L"直径:%.0f,底标高%ls:%.2f", def->D[0], suffix.c_str(), rec.dBotElevat);
  else if (def->ns == 2)
    text += Format(L"长:%.0f 宽:%.0f 总高:%.0f,底标高%ls:%.2f", dist(1, 2), dist(0, 1), def->GetTotalHeight(),
                   suffix.c_str(), rec.dBotElevat);
  else if (def->ns > 0)
    text += Format(L"边长:%.0f 总高:%.0f,底标高%ls:%.2f", dist(0, 1), def->GetTotalHeight(), suffix.c_str(),
                   rec.dBotElevat);
  else
    text += Format(L"总高:%.0f,底标高%ls:%.2f", def->GetTotalHeight(), suffix.c_str(), rec.dBotElevat);
  tip = text.c_str();
}

double V_qelAppDais::GetPropertyValue(long id) const {
  const JcParaRec& g = g_JcPara;
  switch (id) {
    case 10003: return RadToDeg(rec.ang);
    case 10004: return rec.ex;
    case 10005: return rec.ey;
    case 10007: return rec.dBotElevat;
    case 18001: return rec.idaispilelen;
    case 18200: return OwnOrProject(rec.amb, g.amb);
    case 18201: return OwnOrProject(rec.amd, g.amd);
    case 18202:
    case 18206: return OwnOrProject(rec.fk, g.fk);
    case 18203: return OwnOrProject(rec.padd, g.padd);
    case 18204: return OwnOrProject(rec.fk_dd, g.fk_dd);
    case 18205: return OwnOrProject(rec.hsoil_dd, g.Elev_InRoom);
    case 18207: return GetFirstStepHeight();
    default: return 0.0;
  }
}

int V_qelAppDais::ChangePropertyValue(long id, double value) {
  // Cases that break alter the position, level or height of the cap and go on to ApplyEdit. Those
  // that return 1 at once only store a value that moves neither outline nor top.
  switch (id) {
    case 10003: rec.ang = DegToRad(value); break;
    case 10004: rec.ex = value; break;
    case 10005: rec.ey = value; break;
    case 10007: rec.dBotElevat = value; break;
    case 18001: rec.idaispilelen = value; return 1;
    case 18200: rec.amb = value; return 1;
    case 18201: rec.amd = value; return 1;
    case 18202:
    case 18206: rec.fk = value; return 1;
    case 18203: rec.padd = value; return 1;
    case 18204: rec.fk_dd = value; return 1;
    case 18205: rec.hsoil_dd = value; return 1;
    case 18207: SetFirstStepHeight(static_cast<int>(std::lround(value))); break;
    default: return 0;
  }
  ApplyEdit();
  return 1;
}

// Steps from the bottom up, each a solid between two rings of one vertex count: a stepped step
// between its own outline at its foot and head, a sloped one from the step below to its own.
void V_qelAppDais::ReDraw() {
  const V_ClsData_Def_Dais* def = GetDef();
  if (def == nullptr) return;
  // Comes first because the pile-length text, the steps and the piles are all set out from
  // m_bottom.
  CalcuZRange();
  if (g_nShowPileLength == 1) {
    double x = 0.0, y = 0.0, z = 0.0;
    GetNodePosition(rec.idNode, x, y, z, 1);
    const w3nPoint3d at{x, y, m_bottom};
    CString text;
    text.Format(L"%.2f", rec.idaispilelen);
    const w3nUniqueID layer(static_cast<std::int64_t>(SetCurrentLayerByKind(1000)), 1000);
    AppendText(text.GetString(), at, 300.0, 0.0, 0.0, 0, {0, 0, 1}, {1, 0, 0}, 0, w3nUniqueID::ERR, at, layer);
  }
  UpdateOutline(0.0);
  // At least one step is drawn even for a count of 0, and never more than the three that
  // StepPoints accepts.
  const int steps = std::clamp(static_cast<int>(def->nstep), 1, 3);
  const bool sloped = def->means == 1 || def->means == 11;
  const zorPoint2D shift(def->ecx, def->ecy);
  double level = m_bottom;
  for (int k = 0; k < steps; ++k) {
    const double h = def->H[static_cast<std::size_t>(k)];
    std::vector<zorPoint2D> lower = StepPoints(sloped && k > 0 ? k - 1 : k), upper = StepPoints(k);
    if (k > 0) {
      for (zorPoint2D& p : upper) p.x += shift.x, p.y += shift.y;
      // A stepped solid moves both rings, which keeps its sides upright. A sloped second step
      // moves only its head, as its foot must stay on the unshifted bottom step.
      if (!sloped)
        for (zorPoint2D& p : lower) p.x += shift.x, p.y += shift.y;
    }
    // Vertices are paired by index, so the shorter ring sets the number; below three there is no
    // solid.
    const std::size_t n = std::min(lower.size(), upper.size());
    if (n >= 3) {
      std::vector<w3nPoint3d> rings;
      // The upper ring goes in first and the lower one after it in the same order, so point i
      // stands above point i + n.
      for (std::size_t i = 0; i < n; ++i) rings.push_back({upper[i].x, upper[i].y, level + h});
      for (std::size_t i = 0; i < n; ++i) rings.push_back({lower[i].x, lower[i].y, level});
      // The show box: the bottom step of a one-step cap, the step below the top otherwise.
      if (steps == 1 || k < steps - 1) m_showIndex = GetPartCount();
      AppendPyramid(static_cast<int>(n), rings.data(), kBodyColour, m_layerId);
    }
    // Raised even when a step gave no solid, so the steps above keep their height.
    level += h;
  }
  // The piles hang from the cap bottom over the cap's pile length.
  for (const V_ClsData_App_Pile& p : def->piles) {
    const auto* pileDef = BlockAs<V_ClsData_Def_Pile>(p.idDef);
    // A pile whose definition cannot be found is left out; the others are still drawn.
    if (pileDef == nullptr) continue;
    const zorPoint2D at = Place(p.x, p.y);
    // The pile length is held in metres: 12.5 becomes 12500. The pile's own angle is added to the
    // cap's, so it turns with the cap.
    V_qelAppPile::AppendPileSolid(*this, *pileDef, w3nPoint3d{at.x, at.y, m_bottom}, 1000.0 * rec.idaispilelen,
                                  rec.ang + p.ang, p.ang, false, m_layerId);
  }
  if (g_MemberLabelSwitches[kCapLabelSwitch] != 0) CreateLabel();
}

void V_qelAppDais::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  using Row = VexPropertyItemInfo;
  rows.push_back(Row::Heading(L"布置信息"));
  // Modes other than 0 and 1 get no level row at all, so the level cannot be typed for them here.
  if (rec.isBGAbs == 1) rows.push_back(Row::Row(L"底标高(m)", 10007, 4));
  if (rec.isBGAbs == 0) rows.push_back(Row::Row(L"底标高(相对柱底)(m)", 10007, 4));
  rows.push_back(Row::Row(L"相对节点偏心X", 10004, 4));
  rows.push_back(Row::Row(L"相对节点偏心Y", 10005, 4));
  rows.push_back(Row::Row(L"角度(°)", 10003, 4));
  rows.push_back(Row::Row(L"桩长(m)", 18001, 4));
  rows.push_back(Row::Heading(L"计算信息"));
  const int basis = g_JcPara.istander;
  if (basis == 2) {
    rows.push_back(Row::Row(L"地基承载力设计值(kPa)", 18206, 4));
  } else if (basis == 1 || basis == 3) {
    rows.push_back(Row::Row(L"粘聚力标准值ck(kPa)", 18200, 4));
    rows.push_back(Row::Row(L"内摩擦角标准值φk(°)", 18201, 4));
    rows.push_back(Row::Row(L"基础埋置深度(m)", 18204, 4));
    rows.push_back(Row::Row(L"覆土厚度(m)", 18205, 4));
  } else {
    rows.push_back(Row::Row(L"地基承载力特征值fak (kPa)", 18202, 4));
    rows.push_back(Row::Row(L"宽度修正系数ηb", 18200, 4));
    rows.push_back(Row::Row(L"深度修正系数ηd", 18201, 4));
    rows.push_back(Row::Row(L"基础埋置深度(m)", 18204, 4));
    rows.push_back(Row::Row(L"覆土厚度(m)", 18205, 4));
  }
  rows.push_back(Row::Heading(L"定义信息"));
  rows.push_back(Row::Row(L"一阶高(mm)", 18207, 4));
  rows.push_back(Row::Row(L"更改截面", 10200, 7));
}

int V_qelAppDais::GetPropertyValue(long id, VexPropertyItemData& value) const {
  // Every id is answered with 1; one that is not known comes out as a double of 0.
  value.type = id == 18207 ? kIntType : kDoubleType;
  value.value = GetPropertyValue(id);
  return 1;
}

int V_qelAppDais::ChangePropertyValue(long id, const VexPropertyItemData& value) {
  // Handled before the plain overload, which does not know this id and would return 0.
  if (id == 10200) {
    Refresh();
    return 1;
  }
  return ChangePropertyValue(id, value.value);
}

// Until its first ReDraw (a cap read straight from the tables) the cap shows its bottom step and
// its piles in plan.
void V_qelAppDais::Draw(w3nDrawContext& dc) const {
  // Once solids exist they stand for the cap, and this plan sketch would be drawn on top of them.
  if (GetPartCount() > 0) return;
  const V_ClsData_Def_Dais* def = GetDef();
  if (def == nullptr) return;
  std::vector<double> xy;
  for (const zorPoint2D& p : StepPoints(0)) xy.push_back(p.x), xy.push_back(p.y);
  // Six numbers are three points, the fewest that enclose an area.
  if (xy.size() >= 6) dc.Polyline(xy, true);
  for (const V_ClsData_App_Pile& p : def->piles) {
    const zorPoint2D at = Place(p.x, p.y);
    const auto* pileDef = BlockAs<V_ClsData_Def_Pile>(p.idDef);
    // B serves as the diameter, so 600 gives a radius of 300. Without a definition or a positive B
    // a radius of 200 keeps the pile visible.
    dc.Circle(at.x, at.y, pileDef != nullptr && pileDef->B > 0 ? pileDef->B / 2.0 : 200.0);
  }
}

void V_qelAppDais::DrawNumber(w3nDragFilterView& view) const {
  UpdateOutline(0.0);
  const std::vector<zorPoint2D>& outline = GetOutline();
  // Only the first four points are searched, so on a 24-point circle the number sits at one of
  // those.
  const int n = std::min<int>(4, static_cast<int>(outline.size()));
  if (n == 0) return;
  int low = 0;
  for (int i = 1; i < n; ++i) {
    const zorPoint2D& p = outline[static_cast<std::size_t>(i)];
    const zorPoint2D& q = outline[static_cast<std::size_t>(low)];
    // Heights within 0.001 count as level and the larger x wins: between (0, 0) and (2000, 0.0005)
    // the second is taken, although it is slightly higher.
    if (p.y < q.y - 0.001 || (std::abs(p.y - q.y) <= 0.001 && p.x > q.x)) low = i;
  }
  const zorPoint2D& at = outline[static_cast<std::size_t>(low)];
  const zorPoint2D& before = outline[static_cast<std::size_t>(low == 0 ? n - 1 : low - 1)];
  const double angle = std::atan2(at.y - before.y, at.x - before.x);
  if (rec.nMarkCho != 0) view.SetTextColor(255, 0, 0);
  else view.SetTextColor(205, 137, 66);
  // The member number is the cap's place in its group (ids read from the model carry none).
  const w3nDbGroup* caps = GetMemberGroup(kKindDais);
  const int place = caps != nullptr ? caps->IndexOf(Getid()) : -1;
  CString number;
  number.Format(L"%u", place >= 0 ? static_cast<unsigned>(place + 1) : GetNumber());
  view.DrawText(at.x, at.y, 0.6 * g_dDrawingHeight, angle, number.GetString());
}
