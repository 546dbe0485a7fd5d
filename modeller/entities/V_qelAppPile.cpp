#include "entities/V_qelAppPile.h"

#include "data/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "data/RaftEntities.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/FoundationServices.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kInsideTolerance = 0.001;

std::wstring Format(const wchar_t* format, auto... values) {
  wchar_t buffer[512];
  std::swprintf(buffer, 512, format, values...);
  return buffer;
}

}  // namespace

V_ClsData_Def_Pile* V_qelAppPile::GetDef() const { return BlockAs<V_ClsData_Def_Pile>(rec.idDef); }

void V_qelAppPile::CalcuZRange() {
  m_top = rec.z;
  m_bottom = rec.z - 1000.0 * rec.dLength;
}

double V_qelAppPile::GetVolume() const {
  const V_ClsData_Def_Pile* def = GetDef();
  return def != nullptr ? def->GetSectionArea() * rec.dLength : 0.0;
}

bool V_qelAppPile::FindRaftBottom(double& elevation) const {
  const zorPoint2D p(rec.x, rec.y);
  if (const w3nDbGroup* rafts = GetMemberGroup(kKindRaft)) {
    // Downward thickened zones first, then every other region: a pile under such a zone stands at
    // the zone's bottom, not at its slab's.
    for (int pass = 0; pass < 2; ++pass)
      for (const w3nUniqueID& id : rafts->Members()) {
        if (id.IsErr()) continue;
        const auto* r = BlockAs<V_qelAppRaft>(id);
        if (r == nullptr) continue;
        const bool first = r->rec.GetRegionType() == 2 && r->rec.nDire == 1;
        if (first != (pass == 0)) continue;
        if (r->IsPointInside(p, kInsideTolerance) == 0) continue;
        elevation = r->GetRegionLevel(0, 0);
        return true;
      }
  }
  if (const w3nDbGroup* beams = GetMemberGroup(kKindFBeam))
    for (const w3nUniqueID& id : beams->Members()) {
      if (id.IsErr()) continue;
      auto* beam = dynamic_cast<v_AppEntityBase*>(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(id));
      if (beam == nullptr) continue;
      beam->CalcuZRange();
      double top = 0.0, bottom = 0.0;
      if (!GetZRangeIfInside(*beam, p, top, bottom)) continue;
      elevation = bottom;
      return true;
    }
  return false;
}

bool V_qelAppPile::FollowMemberBottom(const v_AppEntityBase* member) {
  double top = 0.0, bottom = 0.0;
  if (member == nullptr || !GetZRangeIfInside(*member, zorPoint2D(rec.x, rec.y), top, bottom)) return false;
  if (auto* self = BlockAs<V_qelAppPile>(Getid()); self == this)
    w3nDbAdministrator::GetWorkingDataBase()->OpenForWrite(Getid());
  rec.z = bottom;
  CalcuZRange();
  return true;
}

bool V_qelAppPile::IsInPolygon(const zorPoint2D* points, int count) const {
  if (points == nullptr || count < 3) return false;
  return zorMath::PolygonPtIn(zorPoint2D(rec.x, rec.y), points, count, zorZiv::zorUtil::GetPrecision()) != 0;
}

std::wstring V_qelAppPile::GetLabelText() const {
  const V_ClsData_Def_Pile* def = GetDef();
  return def != nullptr ? std::wstring(def->GetTitle().GetString()) : std::wstring();
}

void V_qelAppPile::GetLabelPosition(zorPoint3D& point, double& angle, bool bRecalc) {
  if (bRecalc) CalcuZRange();
  const V_ClsData_Def_Pile* def = GetDef();
  const double b = def != nullptr ? def->B : 0.0;
  point = zorPoint3D(rec.x, rec.y - b / 2.0, m_top);
  angle = 0.0;
}

void V_qelAppPile::ShowTip(std::wstring& text) const {
  text.clear();
  const V_ClsData_Def_Pile* def = GetDef();
  if (def == nullptr) return;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPile);
  const long defNo = defs != nullptr ? defs->IndexOf(def->Getid()) + 1 : 0;
  const long number = static_cast<long>(GetNumber());
  const int kind = std::abs(def->kind);
  if (kind >= 1 && kind <= 6)
    text = Format(L"桩 类型:%ld 编号:%ld \n桩径:%ld 承载力（竖）:%.2f", defNo, number,
                  static_cast<long>(def->GetTotalLength()), def->F1);
  else if (kind == 7)
    text = Format(L"桩 类型:%ld 编号:%ld \n桩右半径:%ld 左圆半径:%ld 承载力（竖）:%.2f", defNo, number,
                  static_cast<long>(def->B), static_cast<long>(def->H), def->F1);
  else if (kind == 8)
    text = Format(L"锚杆 类型:%ld 编号:%ld \n直径:%ld 拔承载力:%.2f", defNo, number,
                  static_cast<long>(def->GetTotalLength()), def->F2);
}

bool V_qelAppPile::HasAngleRow() const {
  const V_ClsData_Def_Pile* def = GetDef();
  return def != nullptr && def->kind == 1;
}

double V_qelAppPile::GetPropertyValue(long id) const {
  switch (id) {
    case 10003: return RadToDeg(rec.ang);
    case 10004: return rec.x;
    case 10005: return rec.y;
    case 10006: return rec.z / 1000.0;
    case 18001: return rec.dLength;
    default: return 0.0;
  }
}

int V_qelAppPile::ChangePropertyValue(long id, double value) {
  switch (id) {
    case 10003: rec.ang = DegToRad(value); return 1;
    case 10004: rec.x = value; return 1;
    case 10005: rec.y = value; return 1;
    case 10006: rec.z = value * 1000.0; return 1;
    case 18001: rec.dLength = value; return 1;
    default: return 0;
  }
}

void V_qelAppPile::Draw(w3nDrawContext& dc) const {
  const V_ClsData_Def_Pile* def = GetDef();
  // A pile whose definition is missing keeps a 400 mm circle, so that it can be picked.
  if (def == nullptr) {
    dc.Circle(rec.x, rec.y, 200.0);
    return;
  }
  const int kind = std::abs(def->kind);
  if (kind == 1) {
    zorPoint3D corners[4];
    zorMathNormal::GetRectPt(zorPoint3D(rec.x, rec.y, rec.z), def->B, def->B, corners, rec.ang);
    std::vector<double> xy;
    for (const zorPoint3D& c : corners) xy.push_back(c.x), xy.push_back(c.y);
    dc.Polyline(xy, true);
  } else {
    // Definitions of kind 0 (as the fixtures and older files store them) are drawn round too.
    dc.Circle(rec.x, rec.y, def->B > 0 ? def->B / 2.0 : 200.0);
  }
}
