#include "checks/clsOptimization.h"

#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_ZD.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppColumn.h"
#include "ops/clsAppRaft.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCleanTol = 5.0;       // mm
constexpr double kLeastArea = 1.0e6;    // mm², 1 m²
constexpr double kPolygonTol = 0.1;     // mm

double AbsArea(const std::vector<zorPoint2D>& p) {
  return std::fabs(zorMath::PolygonArea(p.data(), static_cast<int>(p.size())));
}

int Relation(const std::vector<zorPoint2D>& a, const std::vector<zorPoint2D>& b) {
  return zorMath::PolygonRelation(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                                  kPolygonTol);
}

// The largest piece of a boolean operation (1 intersection, 3 union); empty when none.
std::vector<zorPoint2D> LargestPiece(const std::vector<zorPoint2D>& a, const std::vector<zorPoint2D>& b, int op) {
  const auto pieces = zorMath::PolygonOp(a, b, op, kPolygonTol);
  const int best = zorMath::PolygonMaxArea(pieces);
  return best < 0 ? std::vector<zorPoint2D>{} : pieces[static_cast<std::size_t>(best)];
}

void CleanPoints(std::vector<zorPoint2D>& p) {
  int n = static_cast<int>(p.size());
  if (n > 0) zorMath::PolygonCleanPt(p.data(), n, 5, kCleanTol);
  p.resize(static_cast<std::size_t>(std::max(n, 0)));
}

}  // namespace

// ---- clsOptimization ----

void clsOptimization::ReportProgress(int total, int current) {
  m_total = total;
  m_current = current;
  const double fraction = total == 0 ? 0.0 : static_cast<double>(current) / total;
  if (m_callback != nullptr) m_callback(fraction, m_context);
}

BOOL clsOptimization::CanRun() {
  if (m_kind == 0) return 0;
  const w3nDbGroup* g = GetEntityGroupByKind(m_kind);
  return g != nullptr && g->GetCount() > 0 ? 1 : 0;
}

// ---- clsOptimizeRaft ----

void clsOptimizeRaft::Collect() {
  m_regions.clear();
  if (!CanRun()) return;
  for (V_qelAppRaft* raft : GroupMembersAs<V_qelAppRaft>(kKindRaft)) {
    Region r;
    r.entity = raft;
    r.outline = raft->DiscretizeOutline();
    r.area = r.outline.size() < 3 ? -100 : AbsArea(r.outline);
    r.type = raft->rec.GetRegionType();
    m_regions.push_back(std::move(r));
  }
}

void clsOptimizeRaft::MoveZonesToSmallestSlab() {
  for (Region& zone : m_regions) {
    if (zone.type != 2) continue;
    V_qelAppRaft* parent = zone.entity->FindParentRegion();
    if (parent == nullptr) continue;
    double best = 0;
    for (const Region& r : m_regions)
      if (r.entity == parent) best = r.area;
    const Region* chosen = nullptr;
    for (const Region& slab : m_regions) {
      if (slab.type != 0 || slab.entity == parent || !(slab.area > 0) || !(slab.area < best)) continue;
      const bool holds = std::all_of(zone.outline.begin(), zone.outline.end(), [&](const zorPoint2D& p) {
        return zorMath::PolygonPtIn(p, slab.outline.data(), static_cast<int>(slab.outline.size()), kPolygonTol,
                                    zorUtil::GetPrecision()) != 0;
      });
      if (!holds) continue;
      chosen = &slab;
      best = slab.area;
    }
    if (chosen != nullptr) V_qelAppRaft::SetParentRaft(zone.entity, chosen->entity);
  }
}

void clsOptimizeRaft::CutBackToParents() {
  const int total = static_cast<int>(m_regions.size());
  for (int i = 0; i < total; ++i) {
    Region& region = m_regions[static_cast<std::size_t>(i)];
    if (region.erase != 0) continue;
    if (region.type >= 2 && region.type <= 4) {
      V_qelAppRaft* parent = region.entity->FindParentRegion();
      const Region* slab = nullptr;
      for (const Region& r : m_regions)
        if (parent != nullptr && r.entity == parent) slab = &r;
      if (slab != nullptr) {
        const int relation = Relation(region.outline, slab->outline);
        if (relation == 0) {
          region.erase = 1;
        } else if (relation == 2) {
          std::vector<zorPoint2D> piece = LargestPiece(region.outline, slab->outline, 1);
          CleanPoints(piece);
          if (piece.size() > 3 && AbsArea(piece) > kLeastArea) {
            region.entity->OpenforWrite(true, true);
            region.entity->SetOutlinePoints(piece);
            region.entity->Close();
            region.outline = piece;
            region.area = AbsArea(piece);
          } else {
            region.erase = 1;
          }
        }
      }
    }
    ReportProgress(total, i);
  }
}

void clsOptimizeRaft::EraseMarked() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (auto it = m_regions.rbegin(); it != m_regions.rend(); ++it) {
    if (it->erase == 0) continue;
    const w3nUniqueID id = it->entity->Getid();
    it->entity->Erase();
    if (db->GetBlock(id) != nullptr) db->EraseBlock(id);
  }
  m_regions.clear();
}

void clsOptimizeRaft::Run() {
  Collect();
  MoveZonesToSmallestSlab();
  CutBackToParents();
  EraseMarked();
}

// ---- clsOptimizeZD ----

void clsOptimizeZD::Collect() {
  m_piers.clear();
  m_merged.clear();
  m_failed = 0;
  if (!CanRun()) return;
  for (V_qelAppColumn* column : GroupMembersAs<V_qelAppColumn>(kKindPier)) {
    const V_ClsData_Def_ZD* def = column->GetRefEntity();
    if (def == nullptr) continue;
    w3nPoint3d corners[4];
    int count = 0;
    if (column->GetPierOutline(corners, count) == 0) continue;
    Pier p;
    for (int k = 0; k < count; ++k) p.outline.emplace_back(corners[k].x, corners[k].y);
    p.entity = column;
    p.height = def->GetTotalHeight();
    p.direction = def->kind;
    m_piers.push_back(std::move(p));
  }
}

int clsOptimizeZD::MergeOverlappingPiers(int testOnly) {
  const int n = static_cast<int>(m_piers.size());
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) {
      ReportProgress(2 * n, n * pass + i);
      Pier& q = m_piers[static_cast<std::size_t>(i)];
      if (q.direction != pass) continue;
      for (int j = i + 1; j < n; ++j) {
        Pier& r = m_piers[static_cast<std::size_t>(j)];
        if (r.direction != pass) continue;
        if (!(Relation(q.outline, r.outline) > 0)) continue;
        const std::vector<zorPoint2D>& a = q.merged != nullptr ? q.merged->points : q.outline;
        const std::vector<zorPoint2D>& b = r.merged != nullptr ? r.merged->points : r.outline;
        std::vector<zorPoint2D> united = LargestPiece(a, b, 3);
        Merged* target = r.merged != nullptr ? r.merged : q.merged;
        if (target == nullptr) {
          m_merged.push_back(std::make_unique<Merged>());
          target = m_merged.back().get();
        }
        // Piers that referred to another group now share this one.
        Merged* other = target == r.merged ? q.merged : r.merged;
        target->points = std::move(united);
        if (other != nullptr && other != target)
          for (Pier& p : m_piers)
            if (p.merged == other) p.merged = target;
        q.merged = r.merged = target;
        q.height = r.height = std::max(q.height, r.height);
        if (testOnly != 0) return 1;
      }
    }
  return 0;
}

bool clsOptimizeZD::CreateThickenedZone(std::vector<zorPoint2D> outline, int direction, double thickness) {
  int count = static_cast<int>(outline.size());
  V_qelAppRaft* slab = nullptr;
  if (FindParentSlab(outline, count, slab, 2) == 0 || slab == nullptr) return false;
  outline.resize(static_cast<std::size_t>(std::max(count, 0)));
  if (outline.size() < 3) return false;
  zorMath::PolygonSort(outline.data(), static_cast<int>(outline.size()), 1, 4);
  auto* zone = new V_qelAppRaft;
  zone->SetOutlinePoints(outline);
  V_ClsData_RaftSlab& r = zone->rec;
  const V_ClsData_RaftSlab& s = slab->rec;
  r.lID = GetFreeRaftNo();
  r.nMainRaftId = s.lID;
  r.nCeng = 1;
  r.nDire = direction;
  r.thick = static_cast<std::int32_t>(std::lround(thickness));
  if (direction == 1) r.BotElevat = s.BotElevat - r.thick / 1000.0;
  else if (direction == 2) r.BotElevat = s.BotElevat + s.thick / 1000.0;
  r.isBGAbs = s.isBGAbs, r.EndH = s.EndH, r.nFirst = s.nFirst;
  r.fk = s.fk, r.amb = s.amb, r.amd = s.amd, r.padd = s.padd, r.padd_os = s.padd_os;
  if (r.FLD < 0) r.FLD = s.FLD;
  if (r.FLL < 0) r.FLL = s.FLL;
  if (r.RfGrade < 0) r.RfGrade = s.RfGrade;
  if (r.RfLoad < 0) r.RfLoad = s.RfLoad;
  if (r.RebarAngle < 0) r.RebarAngle = s.RebarAngle;
  w3nUniqueID id;
  AddEntityByKind(kKindRaft, zone, id, 0);
  return true;
}

void clsOptimizeZD::CreateZones() {
  w3nDbGroup* rafts = GetEntityGroupByKind(kKindRaft);
  if (rafts != nullptr) rafts->OpenforWrite(true, true);
  for (Pier& p : m_piers) {
    if (p.merged == nullptr || p.merged->used != 0) continue;
    p.merged->used = 1;
    std::vector<zorPoint2D> points = p.merged->points;
    if (!zorMath::PolygonSelfIns(points.data(), static_cast<int>(points.size()), kPolygonTol)) CleanPoints(points);
    p.merged->zoneMade = CreateThickenedZone(points, p.direction == 0 ? 2 : 1, p.height);
    if (p.merged->zoneMade) continue;
    // The group stays as piers: listed, so that the engineer sees which ones.
    ++m_failed;
    const V_qelAppColumn* second = nullptr;
    int count = 0;
    for (const Pier& o : m_piers)
      if (o.merged == p.merged) {
        ++count;
        if (o.entity != p.entity && second == nullptr) second = o.entity;
      }
    CString message;
    message.Format(L"柱墩-所在柱编号:%-4u等%d个相交柱墩未能转换为加厚区（其下没有筏板，或与洞口、电梯井、降板区相交）\r\n",
                   MemberNumber(p.entity), count);
    WriteReport(message);
    AddIssue(p.entity, second, 4, L"柱墩转加厚区", message);
  }
  if (GetEntityGroupByKind(kKindRaft) != nullptr) GetEntityGroupByKind(kKindRaft)->Close();
}

void clsOptimizeZD::ClearMergedPiers() {
  for (Pier& p : m_piers) {
    if (p.merged == nullptr || !p.merged->zoneMade) continue;
    p.entity->OpenforWrite(true, true);
    p.entity->ClearPier();
    p.entity->Close();
  }
}

void clsOptimizeZD::Run() {
  Collect();
  MergeOverlappingPiers(0);
  CreateZones();
  ClearMergedPiers();
  m_piers.clear();
  m_merged.clear();
}
