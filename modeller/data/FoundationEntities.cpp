#include "data/FoundationEntities.h"

#include "classlib/CException.h"
#include "data/MemberGroups.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

namespace {

// An id list: its count, then the ids. A count beyond the stream ends with the archive exception.
void SerializeIds(w3nSerializeFilter* f, std::vector<w3nUniqueID>& ids) {
  if (f->IsStoring()) {
    *f << static_cast<std::uint32_t>(ids.size());
    for (const w3nUniqueID& id : ids) *f << id;
    return;
  }
  std::uint32_t count = 0;
  *f >> count;
  ids.clear();
  for (std::uint32_t i = 0; i < count; ++i) {
    w3nUniqueID id;
    *f >> id;
    ids.push_back(id);
  }
}

bool Small(double v, double tol) { return std::fabs(v) < tol; }

}  // namespace

void OffsetPointPolar(double along, double across, double ang, double& x, double& y) {
  x += along * std::cos(ang) + across * std::cos(ang + std::numbers::pi / 2);
  y += along * std::sin(ang) + across * std::sin(ang + std::numbers::pi / 2);
}

void ProjectToAxis(double x, double y, double ang, double& along, double& across) {
  const double turn = std::remainder(ang, 2 * std::numbers::pi);
  if (Small(turn, 0.001)) {
    along = x;
    across = y;
    return;
  }
  along = x * std::cos(ang) + y * std::sin(ang);
  across = -x * std::sin(ang) + y * std::cos(ang);
}

w3nDbBlock* FindLinkedMember(const LinkedMembers& links, int kind) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : links.GetLinkedIds())
    if (w3nDbBlock* b = db->GetBlock(id); b != nullptr && b->GetMemberKind() == kind) return b;
  return nullptr;
}

V_qelAppNet* FindGridTo(const V_qelAppNode& node, const w3nUniqueID& self, const w3nUniqueID& other) {
  for (const w3nUniqueID& id : node.links.GetLinkedIds()) {
    auto* grid = BlockAs<V_qelAppNet>(id);
    if (grid == nullptr) continue;
    const w3nUniqueID& a = grid->rec.idStart;
    const w3nUniqueID& b = grid->rec.idEnd;
    if ((a == self && b == other) || (a == other && b == self)) return grid;
  }
  return nullptr;
}

double NodeBaseElevation(const w3nUniqueID& nodeId) {
  const auto* node = BlockAs<V_qelAppNode>(nodeId);
  if (node == nullptr) return 0.0;
  double z = node->rec.z;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : node->links.GetLinkedIds()) {
    const w3nDbBlock* b = db->GetBlock(id);
    if (const auto* c = dynamic_cast<const V_qelAppColumn*>(b)) z = std::min(z, node->rec.z + c->rec.ez / 1000.0);
    else if (const auto* w = dynamic_cast<const V_qelAppWall*>(b)) z = std::min(z, node->rec.z + w->rec.ez / 1000.0);
  }
  return z;
}

void V_qelAppDJ::Serialize(w3nSerializeFilter* f) {
  rec.Serialize(f);
  SerializeIds(f, furtherNodes);
}

void V_qelAppDJ::GetOffsetToColumn(const V_ClsData_App_Column& c, double& ang, double& ex, double& ey) const {
  if (Small(c.ex, 0.001) && Small(c.ey, 0.001) && Small(c.ang, 0.001)) {
    ang = rec.ang;
    ex = rec.ex;
    ey = rec.ey;
    return;
  }
  double cx = 0, cy = 0, fx = 0, fy = 0;
  OffsetPointPolar(c.ex, c.ey, c.ang, cx, cy);
  OffsetPointPolar(rec.ex, rec.ey, rec.ang, fx, fy);
  ProjectToAxis(fx - cx, fy - cy, rec.ang, ex, ey);
  ang = rec.ang - c.ang;
}

void V_qelAppDJ::CombineOffset(const V_ClsData_App_Column& c) {
  if (Small(rec.ex, 0.01) && Small(rec.ey, 0.01) && Small(rec.ang, 0.01)) {
    rec.ex = c.ex;
    rec.ey = c.ey;
    rec.ang = c.ang;
    return;
  }
  if (Small(c.ex, 0.01) && Small(c.ey, 0.01) && Small(c.ang, 0.01)) return;
  rec.ang += c.ang;
  double x = 0, y = 0;
  OffsetPointPolar(c.ex, c.ey, c.ang, x, y);
  OffsetPointPolar(rec.ex, rec.ey, rec.ang, x, y);
  ProjectToAxis(x, y, rec.ang, rec.ex, rec.ey);
}

void V_qelAppFBeam::Serialize(w3nSerializeFilter* f) {
  rec.Serialize(f);
  if (f->IsStoring()) {
    *f << static_cast<std::uint32_t>(haunches.size());
    for (const BeamHaunch& h : haunches) {
      *f << static_cast<std::int32_t>(h.node) << static_cast<std::int32_t>(h.dir);
      for (int v : h.sizes) *f << static_cast<std::int32_t>(v);
    }
    return;
  }
  std::uint32_t count = 0;
  *f >> count;
  // A beam holds at most two haunches: a larger count is a damaged file.
  if (count > 2) AfxThrowArchiveException(CArchiveException::badIndex);
  haunches.assign(count, BeamHaunch());
  for (BeamHaunch& h : haunches) {
    std::int32_t node = 0, dir = 0;
    *f >> node >> dir;
    h.node = node;
    h.dir = dir;
    for (int& v : h.sizes) {
      std::int32_t s = 0;
      *f >> s;
      v = s;
    }
  }
}

CString V_qelAppFBeam::GetHaunchText() const {
  CString text;
  for (const BeamHaunch& h : haunches) {
    CString part;
    part.Format(L"%ld,%d,", h.node, h.dir);
    text += part;
    for (int v : h.sizes) {
      part.Format(L"%d,", v);
      text += part;
    }
  }
  return text;
}

void V_qelAppFBeam::SetHaunchText(const CString& text) {
  haunches.clear();
  if (text.IsEmpty()) return;
  std::vector<long> values;
  const wchar_t* p = text;
  while (*p != 0) {
    wchar_t* end = nullptr;
    values.push_back(std::wcstol(p, &end, 10));
    p = end;
    while (*p != 0 && *p != L',') ++p;
    if (*p == L',') ++p;
  }
  const int count = values.size() <= 8 ? 1 : 2;
  values.resize(16, 0);
  for (int i = 0; i < count; ++i) {
    BeamHaunch h;
    h.node = values[static_cast<std::size_t>(8 * i)];
    h.dir = static_cast<int>(values[static_cast<std::size_t>(8 * i + 1)]);
    for (int k = 0; k < 6; ++k) h.sizes[static_cast<std::size_t>(k)] = static_cast<int>(values[static_cast<std::size_t>(8 * i + 2 + k)]);
    haunches.push_back(h);
  }
}

void V_qelAppTJ::Serialize(w3nSerializeFilter* f) {
  rec.Serialize(f);
  SerializeIds(f, furtherGrids);
}

void V_qelAppWall::Serialize(w3nSerializeFilter* f) {
  std::int32_t kind = m_kind;
  if (f->IsStoring())
    *f << kind;
  else
    *f >> kind;
  m_kind = kind == 512 ? 512 : 256;
  rec.Serialize(f);
}
