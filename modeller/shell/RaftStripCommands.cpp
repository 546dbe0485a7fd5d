/*
 * Turns a drawn polyline into strips or assist lines on the raft slabs it crosses. OnPolylineAdded
 * flattens the points to z = 0, collects the main slabs, clips the line to each slab and around
 * its openings, and passes the pieces to the virtual CreateStripEntities, the one step in which
 * the two commands differ. The geometry rests on SplitAtOutline, which cuts the line at an outline
 * and flags each segment as inside or outside. Both command objects are registered by name when
 * the module's statics are initialised.
 */
#include "shell/RaftStripCommands.h"

#include "entities/CommandDisplay.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"
#include "framework/CommandFunc.h"
#include "w3n/w3nInterfaceMgr.h"

#include <cmath>

using zorZiv::zorLine2D;
using zorZiv::zorMath;
using zorZiv::zorPoint2D;
using zorZiv::zorPoint3D;

namespace {

constexpr int kHouJiaoDai = 0x8000;
constexpr int kAssistLine = 65;
// A region type, compared with GetRegionType, whereas the two constants above are entity kinds for
// AddEntityByKind.
constexpr int kOpening = 3;
constexpr std::int32_t kStripWidthMm = 1000;
constexpr double kSplitTol = 0.001;

std::vector<zorPoint2D> OutlineOf(const w3nUniqueID& region) {
  std::vector<zorPoint2D> pts;
  int count = 0;
  if (const auto* raft = BlockAs<V_qelAppRaft>(region)) raft->rec.GetOutlineVertices(pts, count, 1.0);
  // Trims the vector to the reported count. A block that is not a raft leaves the outline empty,
  // which SplitAtOutline answers with no segments.
  pts.resize(static_cast<std::size_t>(std::max(count, 0)));
  return pts;
}

struct Segment {
  zorPoint3D a, b;
  bool inside;
};

// The polyline cut at the outline, each piece flagged by where its middle lies.
std::vector<Segment> SplitAtOutline(const RaftStripPiece& points, const std::vector<zorPoint2D>& outline) {
  std::vector<Segment> segments;
  if (outline.size() < 3) return segments;
  const int n = static_cast<int>(outline.size());
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const zorPoint3D& p = points[i];
    const zorPoint3D& q = points[i + 1];
    std::vector<zorPoint2D> cuts;
    zorMath::PolygonLineIns(outline.data(), n, zorLine2D(zorPoint2D(p.x, p.y), zorPoint2D(q.x, q.y)), cuts, kSplitTol);
    // The stations follow the order in which the cuts come back, so the split relies on
    // PolygonLineIns giving them from p towards q.
    std::vector<zorPoint3D> stations{p};
    for (const zorPoint2D& c : cuts)
      if (!c.QEqual(zorPoint2D(stations.back().x, stations.back().y), kSplitTol) &&
          !c.QEqual(zorPoint2D(q.x, q.y), kSplitTol))
        stations.emplace_back(c.x, c.y, 0.0);
    stations.push_back(q);
    for (std::size_t k = 0; k + 1 < stations.size(); ++k) {
      // One middle point decides for the whole segment, since no outline crossing lies within it.
      // For a square from 0 to 10 and a line from (-5,5) to (15,5), the cuts at x = 0 and 10 give
      // middles at -2.5, 5 and 12.5: outside, inside, outside.
      const zorPoint2D mid((stations[k].x + stations[k + 1].x) / 2, (stations[k].y + stations[k + 1].y) / 2);
      segments.push_back({stations[k], stations[k + 1], zorMath::PolygonPtIn(mid, outline.data(), n, kSplitTol) != 0});
    }
  }
  return segments;
}

double Length(const Segment& s) { return std::hypot(s.b.x - s.a.x, s.b.y - s.a.y); }

}  // namespace

void CollectRaftsCrossedByPolyline(const RaftStripPiece& points, int regionType, std::vector<w3nUniqueID>& rafts) {
  const w3nDbGroup* group = GetMemberGroup(kKindRaft);
  if (group == nullptr) return;
  for (const w3nUniqueID& id : group->Members()) {
    const auto* raft = BlockAs<V_qelAppRaft>(id);
    if (raft == nullptr || raft->rec.GetRegionType() != regionType) continue;
    double run = 0.0;
    for (const Segment& s : SplitAtOutline(points, OutlineOf(id))) {
      run = s.inside ? run + Length(s) : 0.0;
      // The first inside segment with a length is enough, and the break keeps a raft from being
      // listed twice. A line that only touches the outline at a point adds no length and does not
      // count.
      if (run > 0.0) {
        rafts.push_back(id);
        break;
      }
    }
  }
}

void ClipPolylineByRaft(const RaftStripPiece& points, const w3nUniqueID& region, std::vector<RaftStripPiece>& pieces,
                        int bInside, int& result) {
  const std::vector<Segment> segments = SplitAtOutline(points, OutlineOf(region));
  bool anyIn = false, anyOut = false;
  RaftStripPiece run;
  // Ends the current run and keeps it if it has two points or more. It is called at each change to
  // the unwanted side and once after the loop, for a run that reaches the line's end.
  auto close = [&] {
    if (run.size() >= 2) pieces.push_back(run);
    run.clear();
  };
  for (const Segment& s : segments) {
    (s.inside ? anyIn : anyOut) = true;
    if (s.inside == (bInside != 0)) {
      // Segments join end to end, so only the first of a run adds its start point.
      if (run.empty()) run.push_back(s.a);
      run.push_back(s.b);
    } else {
      close();
    }
  }
  close();
  // No segments at all, as with an outline of fewer than three points, also gives 1, and then
  // pieces gets nothing even when the outside was asked for.
  result = anyIn ? (anyOut ? 3 : 2) : 1;
}

std::vector<RaftStripPiece> ClipStripToRaft(const RaftStripPiece& points, const w3nUniqueID& slab) {
  std::vector<RaftStripPiece> pieces;
  int result = 1;
  ClipPolylineByRaft(points, slab, pieces, 1, result);
  // A result of 1 means no part lies in the slab, so pieces is still empty.
  if (result != 2 && result != 3) return pieces;
  const auto* raft = BlockAs<V_qelAppRaft>(slab);
  const w3nDbGroup* group = GetMemberGroup(kKindRaft);
  if (raft == nullptr || group == nullptr) return pieces;
  for (const w3nUniqueID& id : group->Members()) {
    const auto* child = BlockAs<V_qelAppRaft>(id);
    // Only openings that belong to this slab count, matched by nMainRaftId against the slab's lID.
    if (child == nullptr || id == slab || child->rec.nMainRaftId != raft->rec.lID ||
        child->rec.GetRegionType() != kOpening)
      continue;
    // Each opening cuts what the previous ones left. A piece from x = 0 to 10 with an opening from
    // 4 to 6 becomes 0-4 and 6-10; a second opening from 7 to 8 then gives 0-4, 6-7 and 8-10.
    std::vector<RaftStripPiece> kept;
    for (const RaftStripPiece& piece : pieces) {
      std::vector<RaftStripPiece> outside;
      int r = 1;
      ClipPolylineByRaft(piece, id, outside, 0, r);
      // The piece itself is kept rather than the clipped runs, because an opening without a usable
      // outline also gives 1 but returns no runs.
      if (r == 1) {
        kept.push_back(piece);
      } else {
        // The runs outside the opening take the piece's place; a piece wholly inside it goes.
        kept.insert(kept.end(), outside.begin(), outside.end());
      }
    }
    pieces = kept;
  }
  return pieces;
}

void cmdRaftHJD::Do() {
  ResetCommandDisplay();
  // Checked before the edit is begun, so this early return leaves no Begin without its End.
  if (!CheckRaftExists()) {
    CommandFunc::FailCommand(L"");
    return;
  }
  BeginEditEntityNested();
  w3n2dPolyLineCmd::Do();
  EndEditEntityNested();
}

void cmdRaftHJD::OnPolylineAdded(const w3nDb2dPolyLine& polyline, const w3nUniqueID&) {
  RaftStripPiece points;
  for (const w3nPoint3d& p : polyline.GetVertices()) points.emplace_back(p.x, p.y, 0.0);
  if (!points.empty()) {
    std::vector<w3nUniqueID> slabs;
    // Region type 0 selects the main slabs. A line across two slabs is clipped to each in turn, so
    // every entity refers to the one slab it lies on.
    CollectRaftsCrossedByPolyline(points, 0, slabs);
    for (const w3nUniqueID& slab : slabs) {
      const std::vector<RaftStripPiece> pieces = ClipStripToRaft(points, slab);
      if (!pieces.empty()) CreateStripEntities(pieces, slab);
    }
  }
  w3nInterfaceMgr::Regen();
}

void cmdRaftHJD::CreateStripEntities(const std::vector<RaftStripPiece>& pieces, const w3nUniqueID& raft) {
  for (const RaftStripPiece& piece : pieces) {
    auto* strip = new V_qelAppRaftHJD;
    // Ties the strip to its slab by ID.
    strip->rec.idRaft = raft;
    strip->rec.points = piece;
    strip->rec.ww = kStripWidthMm;
    w3nUniqueID id;
    AddEntityByKind(kHouJiaoDai, strip, id, 0);
  }
}

// Overrides only the creation step, so drawing, slab search and clipping are those of cmdRaftHJD.
void cmdRaftGridAssist::CreateStripEntities(const std::vector<RaftStripPiece>& pieces, const w3nUniqueID& raft) {
  for (const RaftStripPiece& piece : pieces) {
    auto* line = new V_qelAppAssistLine;
    line->rec.idRaft = raft;
    line->rec.points = piece;
    line->rec.ww = 0;
    w3nUniqueID id;
    AddEntityByKind(kAssistLine, line, id, 0);
  }
}

namespace {

// The command objects stand before their registrations because statics in one source file are
// initialised in order, and each registration takes the address of its command.
cmdRaftHJD g_raftHjd;
cmdRaftGridAssist g_raftAssist;
const w3nRegistCommand g_regRaftHjd(L"dravo_raft_app_hjd", &g_raftHjd);
const w3nRegistCommand g_regRaftAssist(L"dravo_raft_app_assist_line", &g_raftAssist);

}  // namespace
