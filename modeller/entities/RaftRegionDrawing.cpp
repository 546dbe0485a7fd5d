// Raft regions: their solids, property panel, erasing, and the slab's hand-over of its
// sub-regions and post-cast strips.
#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"
#include "entities/EntityUtilities.h"
#include "entities/MemberKinds.h"
#include "entities/PluginGlobals.h"
#include "winapi/FileApi.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSlabColour = 30, kPitColour = 10;

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

std::vector<V_qelAppRaft*> RegionsOfGroup() {
  std::vector<V_qelAppRaft*> out;
  if (const w3nDbGroup* g = GetMemberGroup(kKindRaft))
    for (const w3nUniqueID& id : g->Members())
      if (auto* r = BlockAs<V_qelAppRaft>(id)) out.push_back(r);
  return out;
}

std::vector<V_qelAppRaftHJD*> Strips() {
  std::vector<V_qelAppRaftHJD*> out;
  if (const w3nDbGroup* g = GetMemberGroup(kKindHouJiaoDai))
    for (const w3nUniqueID& id : g->Members())
      if (auto* s = BlockAs<V_qelAppRaftHJD>(id)) out.push_back(s);
  return out;
}

// Sub-regions of a main slab by its raft number, in group order.
std::vector<V_qelAppRaft*> SubRegionsOf(const V_qelAppRaft& slab) {
  std::vector<V_qelAppRaft*> out;
  for (V_qelAppRaft* r : RegionsOfGroup())
    if (r != &slab && r->rec.nMainRaftId != -1 && r->rec.nMainRaftId == slab.rec.lID) out.push_back(r);
  return out;
}

void EraseEntity(w3nDbBlock* block) {
  if (block != nullptr && block->GetDataBase() != nullptr) block->GetDataBase()->EraseBlock(block->Getid());
}

// Opens a block unless it is open already; Close only what it opened.
struct WriteBracket {
  explicit WriteBracket(w3nDbBlock* b) : block(b), opened(b->IsOpenForWrite() == 0) {
    if (opened) block->OpenforWrite(true, true);
  }
  ~WriteBracket() {
    if (opened) block->Close();
  }
  w3nDbBlock* block;
  bool opened;
};

// Counter-clockwise, starting at the point of least y (least x on ties within 0.001).
std::vector<w3nPoint3d> NormalisedRing(std::vector<zorPoint2D> pts, double z) {
  if (pts.size() >= 3 && zorMath::PolygonArea(pts.data(), static_cast<int>(pts.size())) < 0)
    std::reverse(pts.begin(), pts.end());
  std::size_t start = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const zorPoint2D& p = pts[i];
    const zorPoint2D& s = pts[start];
    if (p.y < s.y - 0.001 || (std::abs(p.y - s.y) <= 0.001 && p.x < s.x)) start = i;
  }
  std::rotate(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(start), pts.end());
  std::vector<w3nPoint3d> out;
  for (const zorPoint2D& p : pts) out.push_back({p.x, p.y, z});
  return out;
}

}  // namespace

void V_qelAppRaft::ReDraw() {
  const int type = rec.GetRegionType();
  SetLayerId(w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(type == 1 ? 0x4000 : kKindRaft)),
                         type == 1 ? 0x4000 : kKindRaft));
  switch (type) {
    case 0: {
      if (rec.thick == 0) rec.thick = 1;
      std::vector<std::vector<zorPoint2D>> holes;
      for (V_qelAppRaft* r : SubRegionsOf(*this))
        if (r->rec.GetRegionType() == 3) {
          std::vector<zorPoint2D> hole = r->DiscretizeOutline();
          if (hole.size() >= 3) holes.push_back(std::move(hole));
        }
      DrawRegionSolid(holes);
      break;
    }
    case 1:
    case 2: DrawRegionSolid({}); break;
    case 4: DrawPit(); break;
    default: break;
  }
}

// The mesh keeps no face with holes: each opening's walls are appended to the slab's solid and
// its loop, clockwise, to the slab's plan outline, so that the plan shows the hole.
void V_qelAppRaft::DrawRegionSolid(const std::vector<std::vector<zorPoint2D>>& holes) {
  CalcuZRange();
  const std::vector<zorPoint2D> outline = DiscretizeOutline();
  m_showIndex = GetPartCount();
  std::vector<w3nPoint3d> section;
  for (const zorPoint2D& p : outline) section.push_back({p.x, p.y, 0.0});
  const int index = AppendStrecthMesh(static_cast<int>(section.size()), section.data(), {0, 0, m_bottom},
                                      {0, 0, m_bottom + rec.thick}, kSlabColour, GetLayerId());
  w3nDbMeshPart* part = GetPart(index);
  if (part == nullptr) return;
  for (const std::vector<zorPoint2D>& hole : holes) {
    std::vector<w3nPoint3d> ring = NormalisedRing(hole, 0.0);
    std::reverse(ring.begin(), ring.end());
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      const w3nPoint3d& a = ring[i];
      const w3nPoint3d& b = ring[(i + 1) % n];
      const double z0 = m_bottom, z1 = m_bottom + rec.thick;
      part->faces.push_back({{a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}});
      part->edges.push_back({w3nPoint3d{a.x, a.y, z0}, w3nPoint3d{b.x, b.y, z0}});
      part->edges.push_back({w3nPoint3d{a.x, a.y, z1}, w3nPoint3d{b.x, b.y, z1}});
      part->edges.push_back({w3nPoint3d{a.x, a.y, z0}, w3nPoint3d{a.x, a.y, z1}});
    }
    part->planRings.push_back(std::move(ring));
  }
}

void V_qelAppRaft::DrawPit() {
  const double b = BottomElevationByMode(rec.isBGAbs, rec.BotElevat * 1000.0, rec.EndH * 1000.0, rec.thick);
  m_bottom = b;
  const std::vector<zorPoint2D> outline = DiscretizeOutline();
  auto extrude = [&](const std::vector<w3nPoint3d>& ring, double from, double height) {
    std::vector<w3nPoint3d> section;
    for (const w3nPoint3d& p : ring) section.push_back({p.x, p.y, 0.0});
    AppendStrecthMesh(static_cast<int>(section.size()), section.data(), {0, 0, from}, {0, 0, from + height}, kPitColour,
                      GetLayerId());
  };
  m_showIndex = GetPartCount();
  const int kind = rec.GetRegionKind();
  if (kind == 5 || kind == 6) {
    extrude(NormalisedRing(outline, b), b, rec.lBotH);
    return;
  }
  extrude(NormalisedRing(outline, 0.0), b + rec.lBotH, rec.thick - rec.lBotH);
  std::vector<w3nPoint3d> ring1 = NormalisedRing(GetOffsetOutline(rec.lOutB), b);
  std::vector<w3nPoint3d> ring2 = NormalisedRing(GetOffsetOutline(rec.thick * rec.b_h + rec.lOutB), b + rec.thick);
  if (ring1.size() > 1000 || ring2.size() > 1000) return;
  if (ring1.size() == ring2.size() && ring1.size() >= 3) {
    std::vector<w3nPoint3d> both = ring1;
    both.insert(both.end(), ring2.begin(), ring2.end());
    AppendPyramid(static_cast<int>(ring1.size()), both.data(), kPitColour, GetLayerId());
    return;
  }
  extrude(ring1, b, rec.thick - rec.lBotH);
  extrude(ring2, b + rec.lBotH, rec.thick - rec.lBotH);
}

void V_qelAppRaft::GetPitOuterOutline(std::vector<zorPoint3D>& points, int& count) const {
  const std::vector<zorPoint2D> ring = GetOffsetOutline(rec.thick * rec.b_h + rec.lOutB);
  points.assign(ring.size() * 3, zorPoint3D{});
  for (std::size_t i = 0; i < ring.size(); ++i) points[i] = {ring[i].x, ring[i].y, 0.0};
  count = static_cast<int>(ring.size());
}

void V_qelAppRaft::DeletePreparedDataFile() {
  const CString path = GetProjectWorkPath() + L"\\基础计算及结果输出\\dravo.pre";
  DeleteFileW(path.GetString());  // no such file: nothing to prepare again
}

bool V_qelAppRaft::GetPostCastStrips(std::vector<V_qelAppRaftHJD*>& out) const {
  bool any = false;
  for (V_qelAppRaftHJD* s : Strips())
    if (s->rec.idRaft == Getid()) {
      out.push_back(s);
      any = true;
    }
  return any;
}

void V_qelAppRaft::RefreshPostCastStrips() {
  std::vector<V_qelAppRaftHJD*> strips;
  GetPostCastStrips(strips);
  for (V_qelAppRaftHJD* s : strips) {
    s->OpenforWrite(true, true);
    s->Close();
  }
}

bool V_qelAppRaft::TransferDependents(V_qelAppRaft* oldSlab, V_qelAppRaft* newSlab) {
  if (oldSlab == nullptr || newSlab == nullptr) return false;
  std::vector<V_qelAppRaft*> children;
  if (oldSlab->GetChildRegions(children)) {
    for (V_qelAppRaft* c : children) {
      WriteBracket open(c);
      c->rec.nMainRaftId = newSlab->rec.lID;
    }
    return true;
  }
  std::vector<V_qelAppRaftHJD*> strips;
  if (!oldSlab->GetPostCastStrips(strips)) return false;
  for (V_qelAppRaftHJD* s : strips) {
    WriteBracket open(s);
    s->rec.idRaft = newSlab->Getid();
  }
  return true;
}

void V_qelAppRaft::SetParentRaft(V_qelAppRaft* region, V_qelAppRaft* slab) {
  if (region == nullptr || slab == nullptr || region->rec.GetRegionType() < 2 || slab->rec.GetRegionType() != 0) return;
  if (region->rec.GetRegionType() != 2) return;
  WriteBracket open(region);
  V_ClsData_RaftSlab& r = region->rec;
  const V_ClsData_RaftSlab& s = slab->rec;
  r.nMainRaftId = s.lID;
  region->FollowParentElevation(slab);
  r.nCeng = 1;
  r.nFirst = s.nFirst;
  r.isBGAbs = s.isBGAbs;
  r.EndH = s.EndH;
  r.fk = s.fk, r.amb = s.amb, r.amd = s.amd, r.padd = s.padd, r.padd_os = s.padd_os;
  region->RebuildPlanOutline();
  region->CalcuZRange();
  region->UpdateLinkedWalls();
  region->UpdateLinkedPiles(region);
}

void V_qelAppRaft::DissolveSubRegions(int flag) {
  if (flag != 1) return;
  for (V_qelAppRaft* c : SubRegionsOf(*this)) {
    if (c->rec.GetRegionType() != 2) {
      EraseEntity(c);
      continue;
    }
    WriteBracket open(c);
    V_ClsData_RaftSlab& z = c->rec;
    if (z.nDire == 2) z.BotElevat -= rec.thick / 1000.0;
    z.nCeng = 0;
    z.nMainRaftId = -1;
    z.thick += rec.thick;
    z.CopyParameters(rec);
  }
  std::vector<V_qelAppRaftHJD*> strips;
  GetPostCastStrips(strips);
  for (V_qelAppRaftHJD* s : strips) EraseEntity(s);
}

void V_qelAppRaft::EraseWithDependents() {
  for (V_qelAppRaft* c : SubRegionsOf(*this)) EraseEntity(c);
  std::vector<V_qelAppRaftHJD*> strips;
  GetPostCastStrips(strips);
  for (V_qelAppRaftHJD* s : strips) EraseEntity(s);
}

// The entity destroys itself: nothing of it may be touched afterwards.
void V_qelAppRaft::Erase() {
  const int type = rec.GetRegionType();
  if (type == 0) {
    EraseWithDependents();
  } else if (type == 4) {
    if (V_qelAppRaft* slab = FindParentRegion()) {
      slab->OpenforWrite(true, true);
      slab->Close();
    }
  }
  EraseEntity(this);
}

// ---- property panel ----

void V_qelAppRaft::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  using Row = VexPropertyItemInfo;
  auto choice = [](const wchar_t* caption, int id) { return Row::Row(caption, id, 0); };
  rows.push_back(Row::Heading(L"布置信息"));
  const int type = rec.GetRegionType();
  if (type == 0 || type == 1) {
    if (rec.isBGAbs == 1) rows.push_back(Row::Row(L"底标高(m)", 10007, 4));
    if (rec.isBGAbs == 0) rows.push_back(Row::Row(L"底标高(相对柱底)(m)", 10007, 4));
    rows.push_back(Row::Row(type == 0 ? L"筏板厚(mm)" : L"防水板厚(mm)", 10008, 4));
    rows.push_back(choice(L"类型", 18301));
    rows.push_back(Row::Heading(L"计算信息"));
    rows.push_back(Row::Row(L"板面恒载(kN/m2)", 18102, 4));
    rows.push_back(Row::Row(L"板面活载(kN/m2)", 18103, 4));
    if (type == 0) {
      const int basis = g_JcPara.istander;
      if (basis == 2) {
        rows.push_back(Row::Row(L"地基承载力设计值(kPa)", 18206, 4));
      } else if (basis == 1 || basis == 3) {
        rows.push_back(Row::Row(L"粘聚力标准值ck(kPa)", 18200, 4));
        rows.push_back(Row::Row(L"内摩擦角标准值φk(°)", 18201, 4));
      } else {
        rows.push_back(Row::Row(L"地基承载力特征值fak (kPa)", 18202, 4));
        rows.push_back(Row::Row(L"宽度修正系数ηb", 18200, 4));
        rows.push_back(Row::Row(L"深度修正系数ηd", 18201, 4));
      }
    }
    rows.push_back(Row::Row(L"基础埋置深度(m)", 18204, 4));
    rows.push_back(Row::Row(L"覆土重量(kPa)", 18203, 4));
    rows.push_back(Row::Row(L"配筋方向(度)", 18107, 4));
    rows.push_back(choice(L"人防等级", 18105));
    rows.push_back(Row::Row(L"底板等效静荷载(kPa)", 18106, 4));
    rows.push_back(choice(L"同总参数(人防)", 18108));
  } else if (type == 2) {
    rows.push_back(Row::Row(L"加厚厚度(mm)", 10008, 4));
    rows.push_back(choice(L"加厚方向", 18104));
    rows.push_back(Row::Heading(L"计算信息"));
    rows.push_back(Row::Row(L"板面恒载(kN/m2)", 18102, 4));
    rows.push_back(Row::Row(L"板面活载(kN/m2)", 18103, 4));
  } else if (type == 4) {
    rows.push_back(Row::Row(L"加厚厚度(mm)", 10008, 4));
    rows.push_back(Row::Row(L"电梯井侧坡度B/H", 18601, 4));
    rows.push_back(Row::Row(L"底板厚度(mm)", 18602, 4));
    rows.push_back(Row::Row(L"坑口挑出宽度(mm)", 18603, 4));
  }
  for (Row& r : rows)
    if (r.kind != -1) r.button = 1;
}

void V_qelAppRaft::GetInformofPropertyItemCtrl(long id, std::vector<VexPropertyItemData>& choices) const {
  std::wstring list;
  switch (id) {
    case 18301: list = L"筏板,防水板,"; break;
    case 18104: list = L"下部加厚,上部加厚,"; break;
    case 18105: list = L"非人防,4级(核),4B级(核),5级(核),5级(常规),6级(核),6级(常规),6B级(核),"; break;
    case 18108: list = L"是,否,"; break;
    default: return;
  }
  std::size_t from = 0;
  for (std::size_t at = list.find(L','); at != std::wstring::npos; from = at + 1, at = list.find(L',', from)) {
    VexPropertyItemData d;
    d.SetText(list.substr(from, at - from).c_str());
    choices.push_back(d);
  }
}

int V_qelAppRaft::GetPropertyValue(long id, VexPropertyItemData& value) const {
  const V_qelAppRaft* slab = rec.GetRegionType() >= 2 ? FindParentRegion() : nullptr;
  // Below -9998 a sub-region shows its slab's value; without a slab the value stays unset.
  auto inherited = [&](double own, double V_ClsData_RaftSlab::*field, int type) {
    value.type = type;
    if (own >= -9998) value.value = own;
    else if (slab != nullptr) value.value = slab->rec.*field;
    return 1;
  };
  auto global = [&](double own, double globalValue) {
    value.type = 5;
    value.value = own > 99998 ? globalValue : own;
    return 1;
  };
  auto number = [&](double v, int type) {
    value.type = type;
    value.value = v;
    return 1;
  };
  switch (id) {
    case 10007: return number(rec.BotElevat, 5);
    case 10008: return number(rec.thick, 3);
    case 18102: return inherited(rec.FLD, &V_ClsData_RaftSlab::FLD, 5);
    case 18103: return inherited(rec.FLL, &V_ClsData_RaftSlab::FLL, 5);
    case 18106: return inherited(rec.RfLoad, &V_ClsData_RaftSlab::RfLoad, 5);
    case 18107: return inherited(rec.RebarAngle, &V_ClsData_RaftSlab::RebarAngle, 5);
    case 18105:
      value.type = 3;
      if (rec.RfGrade >= -9998) value.value = rec.RfGrade;
      else if (slab != nullptr) value.value = slab->rec.RfGrade;
      return 1;
    case 18200: return global(rec.amb, g_JcPara.amb);
    case 18201: return global(rec.amd, g_JcPara.amd);
    case 18202:
    case 18206: return global(rec.fk, g_JcPara.fk);
    case 18204: return global(rec.padd_os, g_JcPara.fk_dd);
    case 18203: return number(std::abs(rec.padd) < 0.001 ? 0.0 : rec.padd, 5);
    case 18601: return number(rec.b_h, 5);
    case 18602: return number(rec.lBotH, 3);
    case 18603: return number(rec.lOutB, 3);
    case 18104:
      value.type = 3;
      if (rec.nDire == 1 || rec.nDire == 2) value.value = rec.nDire - 1;
      return 1;
    case 18108: return number(rec.bRfPara ? 0 : 1, 3);
    case 18301: return number(rec.nCeng == -1 ? 1 : 0, 3);
    default: return 0;
  }
}

int V_qelAppRaft::ChangePropertyValue(long id, const VexPropertyItemData& value) {
  const double v = value.value;
  const int choice = static_cast<int>(std::lround(v));
  auto levelChain = [&] {
    RebuildPlanOutline();
    CalcuZRange();
    UpdateLinkedWalls();
    UpdateLinkedPiles(this);
    UpdateChildRegions();
    RefreshPostCastStrips();
    RefreshHaunchedGridLines(this);
  };
  // Values of the prepared analysis data: a change beyond 0.01 makes it be prepared again.
  auto analysisValue = [&](double& field) {
    if (std::abs(v - field) > 0.01) DeletePreparedDataFile();
    field = v;
    return 1;
  };
  switch (id) {
    case 10007:
      rec.BotElevat = v;
      levelChain();
      return 1;
    case 10008:
      rec.thick = static_cast<std::int32_t>(std::lround(v));
      if (rec.GetRegionType() <= 1) {
        levelChain();
      } else {
        FollowParentElevation(FindParentRegion());
        if (rec.nDire == 1) {
          RebuildPlanOutline();
          CalcuZRange();
          UpdateLinkedPiles(this);
          RefreshHaunchedGridLines(this);
        }
      }
      return 1;
    case 18102: return analysisValue(rec.FLD);
    case 18103: return analysisValue(rec.FLL);
    case 18106: return analysisValue(rec.RfLoad);
    case 18107: return analysisValue(rec.RebarAngle);
    case 18203: return analysisValue(rec.padd);
    case 18105:
      if (choice != rec.RfGrade) DeletePreparedDataFile();
      rec.RfGrade = choice;
      return 1;
    case 18108:
      if (choice == 0 || choice == 1) {
        if ((choice == 0) != rec.bRfPara) DeletePreparedDataFile();
        rec.bRfPara = choice == 0;
      }
      return 1;
    case 18104:
      if (choice == 0 || choice == 1) rec.nDire = choice + 1;
      FollowParentElevation(FindParentRegion());
      RebuildPlanOutline();
      CalcuZRange();
      UpdateLinkedWalls();
      UpdateLinkedPiles(this);
      return 1;
    case 18200: rec.amb = v; return 1;
    case 18201: rec.amd = v; return 1;
    case 18202:
    case 18206: rec.fk = v; return 1;
    case 18204: rec.padd_os = v; return 1;
    case 18301:
      if (choice == 0) {
        rec.nCeng = 0;
        rec.nMainRaftId = -1;
        SetLayerId(w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(kKindRaft)), kKindRaft));
      } else if (choice == 1) {
        DissolveSubRegions(1);
        rec.nCeng = -1;
        rec.nMainRaftId = -2;
        SetLayerId(w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(0x4000)), 0x4000));
      }
      return 1;
    case 18601: rec.b_h = v; return 1;
    case 18602:
    case 18603:
      (id == 18602 ? rec.lBotH : rec.lOutB) = static_cast<std::int32_t>(std::lround(v));
      RebuildPlanOutline();
      CalcuZRange();
      UpdateLinkedWalls();
      UpdateLinkedPiles(this);
      return 1;
    default: return 0;
  }
}

// ---- post-cast strips and assist lines ----

void V_qelAppRaftHJD::ReDraw() {
  SetLayerId(w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(kKindHouJiaoDai)), kKindHouJiaoDai));
  std::vector<zorPoint3D> band;
  double thickness = 0.0;
  if (!GetBand(band, thickness) || thickness <= 0) return;
  std::vector<w3nPoint3d> section;
  for (const zorPoint3D& p : band) section.push_back({p.x, p.y, 0.0});
  const double bottom = band.front().z;
  m_bottom = bottom, m_top = bottom + thickness;
  m_showIndex = GetPartCount();
  AppendStrecthMesh(static_cast<int>(section.size()), section.data(), {0, 0, bottom}, {0, 0, bottom + thickness},
                    kSlabColour, GetLayerId());
}

void V_qelAppRaftHJD::Erase() { EraseEntity(this); }

void V_qelAppRaftHJD::GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const {
  rows.push_back(VexPropertyItemInfo::Heading(L"布置信息"));
  rows.push_back(VexPropertyItemInfo::Row(L"宽度(mm)", 10004, 4));
}

int V_qelAppRaftHJD::GetPropertyValue(long id, VexPropertyItemData& value) const {
  if (id != 10004) return 0;
  value.type = 3;
  value.value = rec.ww;
  return 1;
}

void V_qelAppRaftHJD::ShowTip(CString& text) const {
  CString s;
  s.Format(L"后浇带  宽%ld(mm)", static_cast<long>(rec.ww));
  text = s.GetString();
}

// A line whose raft is gone lies at level 0.
void V_qelAppAssistLine::ReDraw() {
  SetLayerId(w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(65)), 65));
  double bottom = 0.0;
  if (const auto* raft = BlockAs<V_qelAppRaft>(rec.idRaft))
    bottom = BottomElevationByMode(raft->rec.isBGAbs, raft->rec.BotElevat * 1000.0, raft->rec.EndH * 1000.0,
                                   raft->rec.thick);
  std::vector<w3nPoint3d> points;
  for (const zorPoint3D& p : rec.points) points.push_back({p.x, p.y, bottom});
  m_bottom = m_top = bottom;
  if (points.size() >= 2)
    AppendPolyLine(static_cast<int>(points.size()), points.data(), false, 0, GetLayerId());
}

void V_qelAppAssistLine::Erase() { EraseEntity(this); }
