#include "shell/MirrorCommands.h"

#include "hostapi/VezaHost.h"
#include "dlgbase/V_Dlg_Base.h"
#include "entities/CommandDisplay.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbBlockMesh.h"
#include "w3n/w3nDragFilterView.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

constexpr int kPile = 16;
constexpr int kRaft = 64;
constexpr int kKeyEnter = 13, kKeyEsc = 27, kKeySpace = 32;
// Points closer than this are one point; normals shorter than this (relative) come from collinear points.
constexpr double kSamePoint = 1e-6;
constexpr double kCollinear = 1e-9;

bool IsEnterKey(int key) { return key == kKeyEnter || key == kKeySpace || key == 2; }

CString LastWordTrimmed() {
  const auto& words = w3nInterfaceMgr::GetReturnWords();
  CString w = words.empty() ? CString() : CString(words.back().c_str());
  w.Trim();
  return w;
}

bool Same(const w3nPoint3d& a, const w3nPoint3d& b) {
  return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint && std::fabs(a.z - b.z) < kSamePoint;
}

void Prompt(const wchar_t* text) { w3nInterfaceMgr::SetCmdLinePrompt(text); }

// Matrices of the row-vector convention: a point times A · B goes through A first.
w3nMatrix3d Mul(const w3nMatrix3d& a, const w3nMatrix3d& b) {
  w3nMatrix3d m;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double t = 0.0;
      for (int k = 0; k < 4; ++k) t += a.m[i][k] * b.m[k][j];
      m.m[i][j] = t;
    }
  return m;
}

w3nMatrix3d Mul(std::initializer_list<w3nMatrix3d> ms) {
  w3nMatrix3d m;
  for (const w3nMatrix3d& f : ms) m = Mul(m, f);
  return m;
}

// The identity with −1 at [axis][axis].
w3nMatrix3d Flip(int axis) {
  w3nMatrix3d m;
  m.m[axis][axis] = -1.0;
  return m;
}

w3nPoint3d Unit(const w3nPoint3d& v) {
  const double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return len > 0 ? w3nPoint3d{v.x / len, v.y / len, v.z / len} : w3nPoint3d{};
}

w3nPoint3d Direction(const w3nMatrix3d& m, const w3nPoint3d& v) {
  return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0], v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
          v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

// The rotation about the origin taking direction a onto direction b (about a × b; opposite
// directions turn half round about an axis square to a).
w3nMatrix3d Rotate(const w3nPoint3d& from, const w3nPoint3d& to) {
  const w3nPoint3d a = Unit(from), b = Unit(to);
  w3nPoint3d k{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  const double sine = std::sqrt(k.x * k.x + k.y * k.y + k.z * k.z);
  const double cosine = a.x * b.x + a.y * b.y + a.z * b.z;
  w3nMatrix3d m;
  if (sine < 1e-12) {
    if (cosine > 0) return m;
    // Half a turn about an axis square to a.
    k = std::fabs(a.x) < 0.9 ? w3nPoint3d{0, -a.z, a.y} : w3nPoint3d{a.z, 0, -a.x};
    k = Unit(k);
  } else {
    k = {k.x / sine, k.y / sine, k.z / sine};
  }
  const double angle = std::atan2(sine, cosine);
  const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  const double col[3][3] = {{t * k.x * k.x + c, t * k.x * k.y - s * k.z, t * k.x * k.z + s * k.y},
                            {t * k.x * k.y + s * k.z, t * k.y * k.y + c, t * k.y * k.z - s * k.x},
                            {t * k.x * k.z - s * k.y, t * k.y * k.z + s * k.x, t * k.z * k.z + c}};
  // Row vectors: the transpose of the column form.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m.m[i][j] = col[j][i];
  return m;
}

const w3nPoint3d kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

void OpenPickableKind(int kind) {
  ResetCommandDisplay();
  SetPickableLayers(kind, 1);
}

}  // namespace

w3nPoint3d TransformPoint(const w3nPoint3d& p, const w3nMatrix3d& m) {
  return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
          p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
          p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

MirrorCamera GetMirrorCamera() { return MirrorCamera{}; }

void BuildMirrorMatrix(w3nMatrix3d& out, const w3nPoint3d& p1, const w3nPoint3d& p2, bool bPlane,
                       const w3nPoint3d& dirA, const w3nPoint3d&, const MirrorCamera& camera) {
  const w3nMatrix3d t = w3nMatrix3d::Translate(-p1.x, -p1.y, -p1.z), back = w3nMatrix3d::Translate(p1.x, p1.y, p1.z);
  if (bPlane) {
    out = Mul({t, Rotate(dirA, kZ), Flip(2), Rotate(kZ, dirA), back});
    return;
  }
  const w3nPoint3d f = Unit({p2.x - p1.x, p2.y - p1.y, p2.z - p1.z});
  if (camera.useUcsWorkingPlane) {
    // Into the working plane's axes, mirrored there about the plane through the axis and its normal.
    const w3nPoint3d& n = camera.ucsNormal;
    const w3nMatrix3d l = Rotate(n, kZ);
    const w3nPoint3d xw = Direction(l, camera.ucsX);
    const w3nMatrix3d h = Rotate(xw, kX);
    const w3nPoint3d fl = Direction(Mul(l, h), f);
    out = Mul({t, l, h, Rotate(fl, kY), Flip(0), Rotate(kY, fl), Rotate(kX, xw), Rotate(kZ, n), back});
    return;
  }
  switch (camera.projectionMode) {
    case 2:
    case 3:
      out = Mul({t, Rotate(f, kZ), Flip(1), Rotate(kZ, f), back});
      return;
    case 4:
    case 5:
      out = Mul({t, Rotate(f, kX), Flip(2), Rotate(kX, f), back});
      return;
    default:
      out = Mul({t, Rotate(f, kY), Flip(0), Rotate(kY, f), back});
  }
}

w3nMatrix3d BuildMirrorMatrix(const w3nPoint3d& p1, const w3nPoint3d& p2, bool bPlane, const w3nPoint3d& n) {
  w3nMatrix3d m;
  if (bPlane)
    BuildMirrorMatrix(m, p1, {}, true, n, {});
  else
    BuildMirrorMatrix(m, p1, p2, false, kZ, kX);
  return m;
}

std::vector<std::unique_ptr<w3nDbBlock>> ClonesForPreview(const std::vector<w3nUniqueID>& selection) {
  std::vector<std::unique_ptr<w3nDbBlock>> clones;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : selection) {
    const w3nDbBlock* source = db->GetBlock(id);
    w3nDbBlock* clone = source != nullptr ? source->Clone() : nullptr;
    if (clone == nullptr) continue;
    // A copy carries its record, not its drawing.
    clone->ReDraw();
    clones.emplace_back(clone);
  }
  return clones;
}

CMyCallBack::CMyCallBack(const w3nPoint3d& start, std::vector<std::unique_ptr<w3nDbBlock>> clones,
                         const MirrorCamera& camera)
    : m_start(start), m_cursorAtStart(start), m_cursor(start), m_clones(std::move(clones)), m_camera(camera) {}

CMyCallBack::~CMyCallBack() = default;

void CMyCallBack::OnDraw(w3nDrawContext* view, const w3nPoint3d& cursor) {
  m_cursor = cursor;
  m_cursorAtStart = {cursor.x, cursor.y, m_start.z};
  if (m_firstDraw) {
    BeginCreateTempDataOnce(1);
    w3nDragFilterView temp;
    for (const auto& clone : m_clones) {
      clone->Draw(temp);
      if (const auto* mesh = dynamic_cast<const w3nDbBlockMesh*>(clone.get()))
        for (const w3nDbMeshPart& part : mesh->Parts())
          if (part.GetShowInfo() != nullptr) part.DrawPlan(temp);
    }
    EndCreateTempDataOnce();
    m_firstDraw = false;
  }
  const int mode = m_camera.projectionMode;
  const bool axis = std::fabs(m_cursorAtStart.x - m_start.x) > kSamePoint || std::fabs(m_cursorAtStart.y - m_start.y) > kSamePoint;
  if (axis && (mode == 6 || m_camera.useUcsWorkingPlane || (mode >= 0 && mode <= 3))) {
    w3nMatrix3d m;
    BuildMirrorMatrix(m, m_start, m_cursorAtStart, false, kZ, kX, m_camera);
    w3nInterfaceMgr::TransformTempDataBy(m);
  }
  // The rubber band, drawn last.
  if (view != nullptr) view->Line(m_start.x, m_start.y, m_cursorAtStart.x, m_cursorAtStart.y);
}

int GetMirrorPlaneByThreePoints(w3nPoint3d& point, w3nPoint3d& normal) {
  const wchar_t* const kPrompts[3] = {Say(L"请输入镜像面上的第一个点", L"First point on the mirror plane"),
                                      Say(L"请输入镜像面上的第二个点", L"Second point on the mirror plane"),
                                      Say(L"请输入镜像面上的第三个点", L"Third point on the mirror plane")};
  w3nPoint3d p[3];
  for (int k = 0; k < 3;) {
    const int rc = w3nInterfaceMgr::GetSCPoint(p[k].x, p[k].y, nullptr, kPrompts[k], 34);
    if (rc == W3N_RT_CANCEL) return 64;
    if (rc != W3N_RT_NORMAL) {
      const int key = w3nInterfaceMgr::GetLastReTurnDatas();
      if (key == kKeyEsc) return kKeyEsc;
      if (IsEnterKey(key)) Prompt(Say(L"点无效", L"Invalid point"));
      continue;
    }
    p[k].z = 0.0;
    if ((k >= 1 && Same(p[k], p[0])) || (k == 2 && Same(p[2], p[1]))) {
      Prompt(Say(L"点必须互不相同", L"The points must differ"));
      continue;
    }
    if (k == 2) {
      const double ax = p[1].x - p[0].x, ay = p[1].y - p[0].y, az = p[1].z - p[0].z;
      const double bx = p[2].x - p[0].x, by = p[2].y - p[0].y, bz = p[2].z - p[0].z;
      normal = {ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx};
      const double len = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
      const double scale = std::sqrt(ax * ax + ay * ay + az * az) * std::sqrt(bx * bx + by * by + bz * bz);
      // Three points on one line hold no plane (a zero normal would mirror through nothing).
      if (len <= kCollinear * scale) {
        Prompt(Say(L"三点共线，不能确定镜像面，请重新输入第三个点",
                   L"The three points are in line and give no mirror plane: enter the third point again"));
        continue;
      }
      normal = {normal.x / len, normal.y / len, normal.z / len};
    }
    ++k;
  }
  point = p[0];
  return 0;
}

void cmdMirrorCmd::Do() {
  m_result = 0;
  if (!IsCommandValid()) {
    m_result = -5;
    return;
  }
  // 1. Selection.
  std::vector<w3nUniqueID> selection;
  std::size_t lastPick = 0;
  for (;;) {
    std::vector<w3nUniqueID> picked;
    const int rc = w3nInterfaceMgr::PickSCObject(picked, nullptr, Say(L"选择对象", L"Select objects"), 32);
    if (rc == W3N_RT_CANCEL) {
      m_result = -4;
      return;
    }
    if (rc == W3N_RT_KEYWORD) {
      const int key = w3nInterfaceMgr::GetLastReTurnDatas();
      if (IsEnterKey(key)) {
        m_result = -3;
        return;
      }
      if (key == kKeyEsc) {
        m_result = -1;
        return;
      }
      continue;
    }
    for (const w3nUniqueID& id : picked)
      if (std::find(selection.begin(), selection.end(), id) == selection.end()) selection.push_back(id);
    lastPick = picked.size();
    if (!selection.empty()) break;
  }
  CString found;
  found.Format(QGetLanguageCode() == 1 ? L"%d object(s) found, %d object(s) in all" : L"找到%d个对象，共%d个对象",
               static_cast<int>(lastPick), static_cast<int>(selection.size()));
  Prompt(found);
  OnSelectionDone();

  // 2. Axis start, or "M" for the plane of three points.
  w3nPoint3d start, end, normal;
  bool plane = false;
  for (;;) {
    const int rc = w3nInterfaceMgr::GetSCPoint(
        start.x, start.y, nullptr,
        Say(L"选择镜像轴的起点[镜像面(M)]:", L"Start point of the mirror axis [Mirror plane(M)]:"), 36);
    if (rc == W3N_RT_CANCEL) {
      m_result = -4;
      return;
    }
    if (rc == W3N_RT_NORMAL) break;
    const int key = w3nInterfaceMgr::GetLastReTurnDatas();
    if (key == kKeyEsc) {
      m_result = -1;
      return;
    }
    if (IsEnterKey(key)) continue;
    const CString word = LastWordTrimmed();
    if (word == L"M" || word == L"m") {
      const int r = GetMirrorPlaneByThreePoints(start, normal);
      if (r != 0) {
        m_result = -4;
        return;
      }
      plane = true;
      break;
    }
    Prompt(Say(L"点无效", L"Invalid point"));
  }
  start.z = 0.0;

  // 3. Axis end, over the preview of the selection mirrored about the axis to the cursor; the
  // temporary graphics go on every way out from here.
  CMyCallBack preview(start, ClonesForPreview(selection));
  const auto leave = [this](int result) {
    w3nInterfaceMgr::ClearTempData();
    m_result = result;
  };
  if (!plane) {
    for (;;) {
      const int rc = w3nInterfaceMgr::GetSCPoint(end.x, end.y, &preview,
                                                 Say(L"选择镜像轴的终点", L"End point of the mirror axis"), 32);
      if (rc == W3N_RT_CANCEL) return leave(-4);
      if (rc == W3N_RT_NORMAL) {
        end.z = 0.0;
        if (!Same(end, start)) break;
        Prompt(Say(L"点必须互不相同", L"The points must differ"));
        continue;
      }
      if (w3nInterfaceMgr::GetLastReTurnDatas() == kKeyEsc) return leave(-1);
      Prompt(Say(L"点无效", L"Invalid point"));
    }
  }
  w3nMatrix3d matrix;
  if (plane)
    BuildMirrorMatrix(matrix, start, {}, true, normal, {});
  else
    BuildMirrorMatrix(matrix, start, end, false, kZ, kX);

  // 4. Whether the sources go.
  bool bDelete = false;
  for (;;) {
    std::wstring answer;
    const int rc = w3nInterfaceMgr::GetSCString(
        answer, Say(L"要删除源对象吗[是(Y)/否(N)]:", L"Delete the source objects? [Yes(Y)/No(N)]:"), 32);
    if (rc == W3N_RT_CANCEL) return leave(-4);
    const int key = w3nInterfaceMgr::GetLastReTurnDatas();
    if (IsEnterKey(key)) break;
    if (key == kKeyEsc) return leave(-1);
    CString a = answer.c_str();
    a.Trim();
    if (a == L"Y" || a == L"y") {
      bDelete = true;
      break;
    }
    if (a == L"N" || a == L"n") break;
    Prompt(Say(L"输入无效，请重新输入", L"Invalid input, enter again"));
  }
  w3nInterfaceMgr::ClearTempData();
  MirrorObjects(selection, matrix, start, end, bDelete);
  w3nInterfaceMgr::Regen();
}

void cmdMirrorCmd::MirrorObjects(const std::vector<w3nUniqueID>&, const w3nMatrix3d&, const w3nPoint3d&,
                                 const w3nPoint3d&, bool) {}

void cmdMirrorPile::Do() {
  // Points of the axis lie in the plan, whatever the work plane's elevation.
  const int workPlaneHeight = w3nInterfaceMgr::isUsingWorkPlaneHeight();
  w3nInterfaceMgr::useWorkPlaneHeight(0);
  OpenPickableKind(kPile);
  cmdMirrorCmd::Do();
  w3nInterfaceMgr::useWorkPlaneHeight(workPlaneHeight);
  RestorePickableLayers();
}

void cmdMirrorPile::OnSelectionDone() { RestorePickableLayers(); }

void cmdMirrorPile::MirrorObjects(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& matrix,
                                  const w3nPoint3d&, const w3nPoint3d&, bool bDeleteSource) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<w3nUniqueID> sources;
  for (const w3nUniqueID& id : selection) {
    const auto* source = BlockAs<V_qelAppPile>(id);
    if (source == nullptr) continue;
    const w3nPoint3d p = TransformPoint({source->rec.x, source->rec.y, source->rec.z}, matrix);
    auto* pile = new V_qelAppPile;
    pile->rec = source->rec;
    pile->rec.x = p.x;
    pile->rec.y = p.y;
    double z = pile->rec.z;
    if (pile->FindRaftBottom(z)) pile->rec.z = z;
    w3nUniqueID added;
    AddEntityByKind(kPile, pile, added, 0);
    sources.push_back(id);
  }
  if (bDeleteSource)
    for (const w3nUniqueID& id : sources) db->EraseBlock(id);
}

void cmdMirrorRaft::Do(std::uint64_t, std::int64_t) {
  // Option 5: every pass is an undo step of its own.
  int r = 0;
  do {
    w3nDbAdministrator::BeginReadyUndo(L"DRAVO_RAFEDIT_MIRROR");
    Do();
    r = GetReturnValue();
    w3nDbAdministrator::EndReadyUndo();
  } while (r == 0 || r == -2);
  if (r == -1 || r == -3) w3nInterfaceMgr::RunCmdFromName(L"dravo_null");
}

void cmdMirrorRaft::Do() {
  OpenPickableKind(kRaft);
  cmdMirrorCmd::Do();
  RestorePickableLayers();
}

void cmdMirrorRaft::OnSelectionDone() { RestorePickableLayers(); }

void V_qelAppRaft::TransformOutline(const w3nMatrix3d& matrix) {
  for (V_ClsData_CornerPoint& c : rec.corners) {
    const w3nPoint3d p = TransformPoint({c.ptx, c.pty, 0.0}, matrix);
    const w3nPoint3d q = TransformPoint({c.cx, c.cy, 0.0}, matrix);
    c.ptx = p.x, c.pty = p.y, c.cx = q.x, c.cy = q.y;
  }
}

namespace {

// Corners and arc centres mirrored in plan; a mirror turns arcs the other way round.
void MirrorRegion(V_qelAppRaft& raft, const w3nMatrix3d& m) {
  raft.TransformOutline(m);
  for (V_ClsData_CornerPoint& c : raft.rec.corners) c.rad = -c.rad;
}

}  // namespace

void cmdMirrorRaft::MirrorObjects(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& matrix,
                                  const w3nPoint3d&, const w3nPoint3d&, bool bDeleteSource) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<w3nUniqueID> sources;
  for (const w3nUniqueID& id : selection) {
    const auto* source = BlockAs<V_qelAppRaft>(id);
    if (source == nullptr) continue;
    V_qelAppRaft* clone = source->Clone();
    MirrorRegion(*clone, matrix);
    clone->rec.lID = GetFreeRaftNo();
    V_qelAppRaft* parent = nullptr;
    if (clone->rec.GetRegionType() >= 2) {
      parent = clone->FindHostMainSlab();
      if (parent != nullptr) clone->rec.nMainRaftId = parent->rec.lID;
    }
    w3nUniqueID added;
    AddEntityByKind(kRaft, clone, added, 0);
    if (parent != nullptr) {
      db->OpenForWrite(parent->Getid());
      parent->UpdateChildRegions();
    }
    sources.push_back(id);
  }
  if (bDeleteSource)
    for (const w3nUniqueID& id : sources) db->EraseBlock(id);
}

namespace {

cmdMirrorCmd g_mirror;
cmdMirrorPile g_mirrorPile;
cmdMirrorRaft g_mirrorRaft;

const w3nRegistCommand g_regMirror(L"jcMirror", &g_mirror);
const w3nRegistCommand g_regMirrorPile(L"dravo_pile_mirror", &g_mirrorPile);
const w3nRegistCommand g_regMirrorRaft(L"dravo_raft_mirror", &g_mirrorRaft, 5);

}  // namespace
