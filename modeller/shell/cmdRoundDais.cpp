/*
 * Builds a pile cap from a polyline picked through pile centres. The picked points become lines,
 * free ends are lengthened, and the chains are offset and united into one outline. The piles
 * inside that outline decide the rest: corners are trimmed against them, a definition is made or
 * an equal one reused, and the cap is placed on the node nearest the outline's centre. The
 * parameter window stays open during the picking because its values are read only when the cap is
 * created. Definition geometry is relative to the outline's centre, while the cap record holds the
 * offset from node to centre.
 */
#include "shell/cmdRoundDais.h"

#include "common/CommonGeom.h"
#include "dlgbase/V_Dlg_Base.h"
#include "data/CalParaRecords.h"
#include "entities/CommandDisplay.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "dlg/CapPlacementWindows.h"
#include "entities/CapRegionServices.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppColumn.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>

using zorZiv::zorLine2D;
using zorZiv::zorMath;
using zorZiv::zorPoint2D;
using zorZiv::zorPoint3D;
using zorZiv::zorPolyCurve2D;

namespace {

// The limit itself is allowed: 100 piles pass, 101 are refused.
constexpr int kMaxCapPiles = 100;
constexpr int kOutlineCapacity = 5000;
// Marks a cap value as not set.
constexpr double kNotAssigned = 99999.0;
// Angles within this (radians) count as parallel sides.
constexpr double kParallel = 0.08748866352;
constexpr double kPi = 3.14159265358979323846;

double Precision() { return zorZiv::zorUtil::GetPrecision(); }

bool SameEnd(const zorPoint2D& a, const zorPoint2D& b) { return a.QEqual(b, Precision()); }

// A line end that no other line of the list shares.
bool IsFreeEnd(const std::vector<zorLine2D>& lines, std::size_t self, const zorPoint2D& p) {
  // Both ends of every other line are tested, so the direction in which lines were drawn does not
  // matter; self is left out because a line always touches its own end.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (i != self && (SameEnd(lines[i].start, p) || SameEnd(lines[i].end, p))) return false;
  return true;
}

double LargestPileSize() {
  // Stays 0 when there is no pile definition.
  double size = 0.0;
  if (const w3nDbGroup* defs = GetDefinitionGroup(kKindPile))
    for (const w3nUniqueID& id : defs->Members())
      if (const auto* def = BlockAs<V_ClsData_Def_Pile>(id)) size = std::max(size, static_cast<double>(def->GetTotalLength()));
  return size;
}

double PileSizeOf(const w3nUniqueID& pileId) {
  const auto* pile = BlockAs<V_qelAppPile>(pileId);
  const auto* def = pile ? BlockAs<V_ClsData_Def_Pile>(pile->rec.idDef) : nullptr;
  // A missing pile or definition gives 0.
  return def ? def->GetTotalLength() : 0.0;
}

DaisAutoParaRec ReadCapAutoParameters() {
  CalParaSet set;
  clsJcModelDb db;
  // With no model name, or a database that does not open, the default CalParaSet is returned.
  if (!g_CurDbName.IsEmpty() && db.Open(g_CurDbName, 0)) db.ReadCalPara(0, set);
  db.Close();
  return set.dais;
}

// A cap already standing on the node goes; the new one is linked to it.
void PlaceCapEntity(V_qelAppDais* cap, const w3nUniqueID& nodeId) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  auto* node = dynamic_cast<V_qelAppNode*>(db->OpenForWrite(nodeId));
  if (const w3nDbGroup* caps = GetMemberGroup(kKindDais)) {
    // A copy is walked, so that erasing blocks cannot disturb the loop through the group's own
    // list.
    const std::vector<w3nUniqueID> existing = caps->Members();
    for (const w3nUniqueID& id : existing)
      if (const auto* old = BlockAs<V_qelAppDais>(id); old != nullptr && old->rec.idNode == nodeId) db->EraseBlock(id);
  }
  w3nUniqueID id;
  // The id exists only after this call, so the link to the node has to follow it.
  AddEntityByKind(kKindDais, cap, id, 0);
  if (node != nullptr) node->AddLinkedId(id);
  // Its outline and piles placed, its range, and the walls and columns on it seated on its top.
  cap->ApplyEdit();
}

// The outline, the piles and the node: the definition (an equal one when it exists) and the cap.
void CreateCapFromOutline(std::vector<zorPoint2D> outline, double edge, V_Dlg_SetAppPara_RoundDais* wnd) {
  std::vector<w3nUniqueID> piles;
  // Piles are gathered with the outline as offset, before cleaning and corner cutting change it.
  CollectPilesInRegion(outline, piles, 1);
  if (piles.empty()) {
    w3nInterfaceMgr::SetCmdLinePrompt(Say(L"围区内没有发现桩！", L"No pile found inside the fence!"));
    return;
  }
  if (static_cast<int>(piles.size()) > kMaxCapPiles) {
    MessageBoxW(QGetMainhWnd(), QGetLanguageCode() == 1 ? L"No more than 100 piles inside the fence!" : L"围区内的桩数不能大于100根！", ModellerCaption(),
                MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  int count = static_cast<int>(outline.size());
  zorMath::PolygonCleanPt(outline.data(), count, 5, Precision());
  // PolygonCleanPt works in place and lowers count, so the vector is cut to match; fewer than
  // three points left means no cap.
  outline.resize(static_cast<std::size_t>(count));
  if (count < 3) return;
  zorMath::PolygonSort(outline.data(), count, 4, 4);
  const zorPoint2D c = zorMath::PolygonCenter(outline.data(), count);
  // The nearest node is taken whatever its distance; the offset goes into ex and ey below.
  const w3nUniqueID nodeId = FindNearestNode(c);
  // A cap stands on a node: without one nothing is created.
  const auto* node = BlockAs<V_qelAppNode>(nodeId);
  if (node == nullptr) {
    w3nInterfaceMgr::SetCmdLinePrompt(
        Say(L"工程中没有节点，不能布置承台！", L"The project has no nodes: no cap can be placed!"));
    return;
  }
  const auto* first = BlockAs<V_qelAppPile>(piles.front());
  // The first pile's length is recorded for the whole cap.
  const double dLength = first->rec.dLength;
  // The window's values; without a window, or when its controls do not read, 0, 0 and 500.
  double bottom = 0.0;
  int isBGAbs = 0, heightMm = 500;
  if (wnd == nullptr || !GetRoundDaisParaValues(wnd, bottom, isBGAbs, heightMm)) bottom = 0.0, isBGAbs = 0, heightMm = 500;

  // Three piles in a triangle get the special outline. If that fails, outline is still unchanged,
  // because BuildThreePileOutline replaces it only on success, and the general corner cutting
  // takes over.
  if (piles.size() != 3 || outline.size() != 3 || !BuildThreePileOutline(outline, piles, edge))
    CutAcuteCapCorners(outline, piles, edge);

  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  auto* def = new V_ClsData_Def_Dais;
  // A free polygon is marked by its corner count made negative, so five corners give -5;
  // AlignCapToPier replaces this with 2 for an aligned rectangle.
  def->ns = -static_cast<std::int32_t>(outline.size());
  def->means = 10;
  def->nstep = 1;
  def->npile = static_cast<std::int32_t>(piles.size());
  def->H[0] = heightMm;
  def->ecx = def->ecy = 0;
  TakePilesIntoCapDefinition(*def, piles, c);
  // Stored relative to the centre: with c at (1000, 2000), the point (1600, 2500) becomes (600,
  // 500).
  for (const zorPoint2D& p : outline) def->outline[0].push_back(zorPoint3D(p.x - c.x, p.y - c.y, 0.0));
  // A rectangle around one pier, parallel to it, is defined in the pier's axes and turned with it.
  double angle = 0.0;
  std::vector<w3nUniqueID> piers;
  CollectPiersInRegion(outline, piers);
  // AlignCapToPier sets angle before its checks, so after a refusal it has to be put back to 0, or
  // an unturned definition would be placed turned.
  if (piers.size() != 1 || !AlignCapToPier(piers.front(), *def, angle)) angle = 0.0;

  // Outlines compared: a polygon cap of another shape is another definition.
  w3nUniqueID defId;
  // On a match defId names the existing definition and the new one is deleted; otherwise the
  // database receives it and it must not be deleted here.
  if (FindSameDefinition(kKindDais, def, defId, 1) == 1) {
    delete def;
  } else {
    defId = GetDefinitionGroup(kKindDais, true)->Append(db->AddBlock(def));
  }

  auto* cap = new V_qelAppDais;
  // The inverse of how the cap is located: node plus ex and ey gives the outline's centre.
  cap->rec.ex = c.x - node->rec.x;
  cap->rec.ey = c.y - node->rec.y;
  cap->rec.ang = angle;
  cap->rec.isBGAbs = isBGAbs;
  cap->rec.dBotElevat = bottom;
  cap->rec.idNode = nodeId;
  cap->rec.idDef = defId;
  cap->rec.nMarkCho = 0;
  cap->rec.idaispilelen = dLength;
  // All six start as not set, then exactly one of fk and amb is filled: amb when istander is 1 or
  // 3, fk otherwise.
  cap->rec.padd = cap->rec.fk = cap->rec.amb = cap->rec.amd = cap->rec.fk_dd = cap->rec.hsoil_dd = kNotAssigned;
  if (g_JcPara.istander != 1 && g_JcPara.istander != 3)
    cap->rec.fk = g_JcPara.fk;
  else
    cap->rec.amb = g_JcPara.amb;
  // Called last, since it runs ApplyEdit on the record filled above.
  PlaceCapEntity(cap, nodeId);
}

// The cut point of a corner: its nearest pile's centre moved by e towards it.
bool CornerCutPoint(const zorPoint2D& corner, const std::vector<w3nUniqueID>& piles, double e, zorPoint2D& at) {
  zorPoint2D centre;
  double d = 0.0;
  // A distance of 0 is refused: the corner would lie on the pile centre and give no direction to
  // move in.
  if (!FindNearestPile(centre, corner, piles, d) || d <= 0.0) return false;
  // With the centre at (0, 0), the corner at (300, 400), d = 500 and e = 250, the cut point is
  // (150, 200).
  at = zorPoint2D(centre.x + (corner.x - centre.x) / d * e, centre.y + (corner.y - centre.y) / d * e);
  return true;
}

// The corner v between prev and next cut by the line through its cut point along dir: the points
// on the side from prev and on the side to next.
bool CornerCutPoints(const zorPoint2D& prev, const zorPoint2D& v, const zorPoint2D& next, const zorPoint2D& dir,
                     const std::vector<w3nUniqueID>& piles, double e, zorPoint2D& onPrev, zorPoint2D& onNext) {
  zorPoint2D at;
  if (!CornerCutPoint(v, piles, e, at)) return false;
  const zorLine2D cut(at, zorPoint2D(at.x + dir.x, at.y + dir.y));
  // Both sides must meet the cut line; a side nearly parallel to it makes the whole cut fail.
  return zorMath::LineLineIns(cut, zorLine2D(prev, v), onPrev, Precision(), kParallel) &&
         zorMath::LineLineIns(cut, zorLine2D(v, next), onNext, Precision(), kParallel);
}

// Not scaled to unit length, as only the direction of the cut line is used.
zorPoint2D Direction(const zorPoint2D& from, const zorPoint2D& to) { return zorPoint2D(to.x - from.x, to.y - from.y); }

}  // namespace

bool BuildThreePileOutline(std::vector<zorPoint2D>& outline, const std::vector<w3nUniqueID>& piles, double e) {
  if (outline.size() != 3) return false;
  double angle[3];
  for (std::size_t k = 0; k < 3; ++k) {
    const zorPoint2D& a = outline[(k + 2) % 3];
    const zorPoint2D& v = outline[k];
    const zorPoint2D& b = outline[(k + 1) % 3];
    // The change of heading at v, between the side arriving from a and the side leaving to b.
    double turn = std::atan2(b.y - v.y, b.x - v.x) - std::atan2(v.y - a.y, v.x - a.x);
    // Headings jump at half a circle: 170° followed by -70° gives -240°, which is the same turn as
    // 120°.
    if (std::fabs(turn) > kPi) turn = AngleUpTo(turn, kPi, 2 * kPi);
    // The interior angle. An equilateral triangle turns 120° at each corner and gives 60°; the
    // absolute value makes the drawing direction irrelevant.
    angle[k] = 180.0 - std::fabs(turn) * 180.0 / kPi;
  }
  // The apex is the corner left over when two angles differ by less than 5°. Angles of 70°, 68°
  // and 42° make corner 2 the apex; the first pair that fits wins, and with no such pair the
  // triangle is refused.
  std::size_t l = 0;
  if (std::fabs(angle[0] - angle[1]) < 5.0)
    l = 2;
  else if (std::fabs(angle[0] - angle[2]) < 5.0)
    l = 1;
  else if (std::fabs(angle[1] - angle[2]) < 5.0)
    l = 0;
  else
    return false;
  const zorPoint2D L = outline[l], M = outline[(l + 1) % 3];
  zorPoint2D T = outline[(l + 2) % 3];
  // The triangle made isosceles about its apex.
  const double lm = L.DistanceTo(M), lt = L.DistanceTo(T);
  if (lm <= 0.0 || lt <= 0.0) return false;
  // T slides along its side until it is as far from the apex L as M is: with lm = 3000 and lt =
  // 3100 the side shrinks by 3000/3100.
  T = zorPoint2D(L.x + (T.x - L.x) * lm / lt, L.y + (T.y - L.y) * lm / lt);
  // Each corner cut parallel to the side opposite it, in the outline's order.
  std::vector<zorPoint2D> cut(6);
  // Each corner yields two points, so the triangle becomes a hexagon; one failed cut gives up the
  // whole shape.
  if (!CornerCutPoints(T, L, M, Direction(M, T), piles, e, cut[0], cut[1]) ||
      !CornerCutPoints(L, M, T, Direction(T, L), piles, e, cut[2], cut[3]) ||
      !CornerCutPoints(M, T, L, Direction(L, M), piles, e, cut[4], cut[5]))
    return false;
  zorMath::PolygonSort(cut.data(), 6, 1, 4);
  outline = cut;
  return true;
}

bool AlignCapToPier(const w3nUniqueID& pier, V_ClsData_Def_Dais& definition, double& angle) {
  const auto* column = BlockAs<V_qelAppColumn>(pier);
  if (column == nullptr) return false;
  // Written even when a later check returns false, so callers must use angle only on success.
  angle = column->rec.ang;
  // Rounded to whole degrees: 0.4° and 359.7° both count as 0 and need no turning.
  const long g = std::lround(angle * 180.0 / kPi) % 360;
  if (g == 0 || definition.outline[0].size() != 4) return false;
  zorPoint2D cap[4], own[4];
  for (std::size_t i = 0; i < 4; ++i) cap[i] = zorPoint2D(definition.outline[0][i].x, definition.outline[0][i].y);
  if (!zorMath::IsRectangle(cap, 4, 0.01)) return false;
  w3nPoint3d corners[4];
  int count = 0;
  if (!column->GetPierOutline(corners, count)) return false;
  for (std::size_t i = 0; i < 4; ++i) own[i] = zorPoint2D(corners[i].x, corners[i].y);
  // Both outlines must run the same way round, because side k of one is compared with side k of
  // the other.
  zorMath::AnticlockPt(cap, 4);
  zorMath::AnticlockPt(own, 4);
  // Sides that cross (not parallel to the pier's) leave the cap as drawn.
  for (std::size_t k = 0; k < 4; ++k) {
    zorPoint2D x;
    if (zorMath::LineLineIns(zorLine2D(cap[k], cap[(k + 1) % 4]), zorLine2D(own[k], own[(k + 1) % 4]), x, 0.01, kParallel))
      return false;
  }
  // Turned back by the pier's angle, which the caller then stores in the cap record, so the cap
  // appears where it was drawn.
  definition.RotateBy(-angle);
  definition.ns = 2;
  return true;
}

void PrepareChainLines(const std::vector<zorLine2D>& lines, std::vector<zorLine2D>& out, double a) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    zorLine2D l = lines[i];
    const double angle = l.Radian();
    const double cx = std::cos(angle) * a, cy = std::sin(angle) * a;
    // Only free ends move, by a along the line; shared ends stay, so the chain remains joined. A
    // lone line from (0, 0) to (1000, 0) with a = 300 becomes (-300, 0) to (1300, 0).
    if (IsFreeEnd(lines, i, lines[i].start)) l.start = zorPoint2D(l.start.x - cx, l.start.y - cy);
    if (IsFreeEnd(lines, i, lines[i].end)) l.end = zorPoint2D(l.end.x + cx, l.end.y + cy);
    out.push_back(l);
  }
}

bool OffsetChainsToPolygon(const std::vector<zorLine2D>& lines, double a, std::vector<zorPoint2D>& outline) {
  if (lines.empty()) return false;
  std::vector<zorPolyCurve2D> chains;
  for (const zorLine2D& l : lines) {
    zorPolyCurve2D pc;
    pc.Add(l.start);
    pc.Add(l.end);
    chains.push_back(pc);
  }
  // Lines that meet are joined first, so that each connected chain is offset as one curve.
  zorZiv::zorMergeCurve::MergerPlCurve(chains, Precision());
  outline.clear();
  for (const zorPolyCurve2D& chain : chains) {
    zorPolyCurve2D band;
    // Ends cut square at the chain's ends, which PrepareChainLines has moved out already.
    if (!chain.Offset(a, band, false)) return false;
    std::vector<zorPoint2D> pts;
    int n = 0;
    band.GetPt(pts, n, 0, 0.5235, 0.00872670164);
    pts.resize(static_cast<std::size_t>(n));
    // The first band starts the outline; later ones are united with it.
    if (outline.empty()) {
      outline = pts;
      continue;
    }
    const auto united = zorMath::PolygonOp(outline, pts, 3, Precision());
    // Only the largest piece is kept, so a band that does not touch the rest is dropped if it is
    // the smaller one.
    const int largest = zorMath::PolygonMaxArea(united);
    if (largest < 0) return false;
    outline = united[static_cast<std::size_t>(largest)];
  }
  if (outline.size() > static_cast<std::size_t>(kOutlineCapacity) || !SimplifyPolygon(outline)) return false;
  int count = static_cast<int>(outline.size());
  zorMath::PolygonCleanParallel(outline.data(), count, 200);
  zorMath::PolygonCleanPt(outline.data(), count, 5, 200);
  outline.resize(static_cast<std::size_t>(count));
  // Cleaning can remove points, so the outline is checked again for at least three.
  return count >= 3;
}

void cmdRoundDais::Do() {
  ResetCommandDisplay();
  // Opened before the picking and closed after it, so m_pWnd can be read while the cap is built.
  CreateRoundDaisParaDlg(m_pWnd, L"(逐个点取桩心形成一个多边形)");
  w3n2dPolyLineCmd::Do();
  CloseRoundDaisParaDlg(m_pWnd);
}

void cmdRoundDais::OnPolylineAdded(const w3nDb2dPolyLine& polyline, const w3nUniqueID&) {
  std::vector<zorPoint2D> points;
  // The height is dropped; the cap is worked out in plan.
  for (const w3nPoint3d& p : polyline.GetVertices()) points.emplace_back(p.x, p.y);
  w3nInterfaceMgr::Regen();
  if (!points.empty()) BuildCapFromPileChain(points);
  w3nInterfaceMgr::Regen();
}

void cmdRoundDais::BuildCapFromPileChain(const std::vector<zorPoint2D>& points) {
  if (points.size() < 2) return;
  std::vector<zorLine2D> lines;
  // Repeated points are skipped, since a line without length has no direction to be extended in.
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    if (!points[i].QEqual(points[i + 1], Precision())) lines.emplace_back(points[i], points[i + 1]);
  zorZiv::zorMathLine::ClearRepeatLine(lines, Precision());
  const double pilebj = ReadCapAutoParameters().pilebj;
  m_edge = pilebj;
  // A negative value is a multiple of the pile size: first around the largest size to find the
  // piles, then around the size of the first pile found.
  double a = pilebj >= 0 ? pilebj : LargestPileSize() * std::fabs(pilebj);
  // A fixed distance needs one pass. A multiple needs a second, because the pile size is known
  // only once piles have been found.
  const int passes = pilebj >= 0 ? 1 : 2;
  for (int pass = 1; pass <= passes; ++pass) {
    std::vector<zorLine2D> extended;
    PrepareChainLines(lines, extended, a);
    std::vector<zorPoint2D> outline;
    if (!OffsetChainsToPolygon(extended, a, outline)) return;
    if (pass < passes) {
      std::vector<w3nUniqueID> piles;
      CollectPilesInRegion(outline, piles, 1);
      if (piles.empty()) return;
      // With pilebj = -1 and a largest size of 800, the first pass uses 800; if the first pile
      // found measures 500, the second pass and m_edge use 500.
      a = std::fabs(pilebj) * PileSizeOf(piles.front());
      m_edge = a;
      continue;
    }
    // Reached in the last pass only, with m_edge as the final distance.
    CreateCapFromOutline(outline, m_edge, m_pWnd);
  }
}

namespace {

// Stands before its registration, which keeps its address.
cmdRoundDais g_roundDais;
const w3nRegistCommand g_regRoundDais(L"dravo_dais_round", &g_roundDais);

}  // namespace
