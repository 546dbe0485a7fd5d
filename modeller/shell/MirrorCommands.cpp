#include "shell/MirrorCommands.h"
#include "shell/CommandObjects.h"

#include "hostapi/VezaHost.h"
#include "dlgbase/V_Dlg_Base.h"
#include "entities/CommandDisplay.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"
#include "entities/GridNetwork.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppPile.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "framework/CommandFunc.h"
#include "w3n/w3nDbText.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbBlockMesh.h"
#include "w3n/w3nDragFilterView.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

namespace {

void MirrorRegion(V_qelAppRaft& raft, const w3nMatrix3d& m);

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
      w3nInterfaceMgr::RefuseInput(Say(L"点无效", L"Invalid point"));
      continue;
    }
    p[k].z = 0.0;
    if ((k >= 1 && Same(p[k], p[0])) || (k == 2 && Same(p[2], p[1]))) {
      w3nInterfaceMgr::RefuseInput(Say(L"点必须互不相同", L"The points must differ"));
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
        w3nInterfaceMgr::RefuseInput(Say(L"三点共线，不能确定镜像面", L"The three points are in line and give no mirror plane"));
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
      w3nInterfaceMgr::RefuseWord(LastWordTrimmed().GetString(), false);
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
    w3nInterfaceMgr::RefuseInput(Say(L"点无效", L"Invalid point"));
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
        w3nInterfaceMgr::RefuseInput(Say(L"点必须互不相同", L"The points must differ"));
        continue;
      }
      if (w3nInterfaceMgr::GetLastReTurnDatas() == kKeyEsc) return leave(-1);
      w3nInterfaceMgr::RefuseInput(Say(L"点无效", L"Invalid point"));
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
    w3nInterfaceMgr::RefuseInput(Say(L"请回答是(Y)或否(N)", L"answer Yes (Y) or No (N)"));
  }
  w3nInterfaceMgr::ClearTempData();
  MirrorObjects(selection, matrix, start, end, bDelete);
  w3nInterfaceMgr::Regen();
}

namespace {

// A member's plan frame (angle, offsets along and across it) under a plan mirror. The image of
// the frame turns the other way round: a shape symmetric about its own x axis takes the mirrored
// direction and the across offset changes sign; one symmetric about its own y axis the opposite
// direction and the along offset changes sign. False for a shape neither (the image would need
// a mirrored definition).
bool MirrorPlanFrame(const w3nMatrix3d& m, bool symmetricX, bool symmetricY, double& ang, double& ex, double& ey) {
  const w3nPoint3d u = Direction(m, {std::cos(ang), std::sin(ang), 0});
  const w3nPoint3d v = Direction(m, {-std::sin(ang), std::cos(ang), 0});
  double a = std::atan2(u.y, u.x);
  const bool turned = -v.x * std::sin(a) + v.y * std::cos(a) < 0;
  if (turned) {
    if (symmetricX) {
      ey = -ey;
    } else if (symmetricY) {
      a += std::numbers::pi;
      ex = -ex;
    } else {
      return false;
    }
  }
  a = std::fmod(a, 2 * std::numbers::pi);
  if (a < 0) a += 2 * std::numbers::pi;
  if (std::fabs(a) < 1e-9 || std::fabs(a - 2 * std::numbers::pi) < 1e-9) a = 0;
  ang = a;
  return true;
}

// Whether the cap's piles and bottom outline stay the same under y → −y (flipX false) or x → −x.
bool CapSymmetric(const V_ClsData_Def_Dais& def, bool flipX) {
  std::vector<zorPoint2D> points;
  for (auto p = def.GetFirstPile(); p != def.GetPileListEnd(); ++p) points.push_back({p->x, p->y});
  const std::size_t piles = points.size();
  std::vector<zorPoint2D> outline;
  def.GetOutlinePoints2D(outline, 0);
  auto has = [](const std::vector<zorPoint2D>& set, std::size_t from, std::size_t to, const zorPoint2D& q) {
    for (std::size_t i = from; i < to; ++i)
      if (std::fabs(set[i].x - q.x) < 1.0 && std::fabs(set[i].y - q.y) < 1.0) return true;
    return false;
  };
  for (const zorPoint2D& p : points)
    if (!has(points, 0, piles, flipX ? zorPoint2D(-p.x, p.y) : zorPoint2D(p.x, -p.y))) return false;
  for (const zorPoint2D& p : outline)
    if (!has(outline, 0, outline.size(), flipX ? zorPoint2D(-p.x, p.y) : zorPoint2D(p.x, -p.y))) return false;
  return true;
}

// The node standing at the image of a node; null when the model has none there.
V_qelAppNode* ImageNode(const w3nUniqueID& node, const w3nMatrix3d& m) {
  double x = 0, y = 0;
  GetNodePlanPosition(node, x, y);
  const w3nPoint3d p = TransformPoint({x, y, 0}, m);
  return FindNodeAtPoint(zorPoint2D(p.x, p.y));
}

// One member of the selection and what its mirror adds.
struct MirrorItem {
  w3nUniqueID source;
  std::unique_ptr<w3nDbBlock> image;
  int kind = 0;
  V_qelAppNode* node = nullptr;
  w3nUniqueID replaced = w3nUniqueID::ERR;
};

// The image of a footing or cap: the node at the image of its node, the plan frame mirrored.
// Empty with the reason when there is no such node, the node holds a foundation member already, or
// the definition is not symmetric.
template <class T>
CString NodeMemberImage(const T& source, const w3nMatrix3d& m, bool symmetricX, bool symmetricY, MirrorItem& item) {
  item.node = ImageNode(source.rec.idNode, m);
  double x = 0, y = 0;
  GetNodePlanPosition(source.rec.idNode, x, y);
  // (+ 0.0: no "-0" in the message.)
  const w3nPoint3d at = TransformPoint({x, y, 0}, m);
  const double ax = std::round(at.x) + 0.0, ay = std::round(at.y) + 0.0;
  CString reason;
  if (item.node == nullptr) {
    reason.Format(Say(L"镜像点(%.0f,%.0f)处没有节点", L"no node at the image point (%.0f, %.0f)"), ax, ay);
    return reason;
  }
  // A member of the same kind and definition at the image node gives way to the image, as a
  // placement of that definition there would; any other foundation member there refuses it.
  int other = 0;
  const w3nDbBlock* there = source.GetMemberKind() == kKindDJ ? item.node->FindLinkedFooting(kKindDJ, other, 0)
                                                              : item.node->FindLinkedMember(kKindDais);
  const auto* same = dynamic_cast<const T*>(there);
  if (same != nullptr && same->Getid() != source.Getid() && same->rec.idDef == source.rec.idDef) item.replaced = same->Getid();
  const int others = (kKindDJ | kKindDais | 0x1000) & ~(item.replaced.IsErr() ? 0 : source.GetMemberKind());
  const int kinds = item.node->GetLinkedKinds();
  if (item.node->Getid() != source.rec.idNode && (kinds & others) != 0) {
    reason.Format(Say(L"镜像点(%.0f,%.0f)处的节点上已有基础", L"the node at the image point (%.0f, %.0f) has a foundation already"),
                  ax, ay);
    return reason;
  }
  auto* image = static_cast<T*>(source.Clone());
  item.image.reset(image);
  if (!MirrorPlanFrame(m, symmetricX, symmetricY, image->rec.ang, image->rec.ex, image->rec.ey)) {
    item.image.reset();
    return Say(L"其定义不对称", L"its definition is not symmetric");
  }
  image->rec.idNode = item.node->Getid();
  return reason;
}

}  // namespace

void cmdMirrorCmd::MirrorObjects(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& matrix,
                                 const w3nPoint3d&, const w3nPoint3d&, bool bDeleteSource) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  // Every image is made first: one that cannot be made refuses the whole mirror, the model unchanged.
  std::vector<MirrorItem> items;
  int skipped = 0;
  for (const w3nUniqueID& id : selection) {
    const w3nDbBlock* block = db->GetBlock(id);
    if (block == nullptr) continue;
    MirrorItem item;
    item.source = id;
    CString reason;
    CString what;
    if (const auto* pile = dynamic_cast<const V_qelAppPile*>(block)) {
      auto* image = new V_qelAppPile;
      image->rec = pile->rec;
      const w3nPoint3d p = TransformPoint({pile->rec.x, pile->rec.y, pile->rec.z}, matrix);
      image->rec.x = p.x;
      image->rec.y = p.y;
      item.image.reset(image);
      item.kind = kPile;
      if (!PileSpotFree(p.x, p.y, bDeleteSource ? selection : std::vector<w3nUniqueID>{})) return;
    } else if (const auto* raft = dynamic_cast<const V_qelAppRaft*>(block)) {
      V_qelAppRaft* image = raft->Clone();
      MirrorRegion(*image, matrix);
      item.image.reset(image);
      if (!MainSlabSpotFree(*image, bDeleteSource ? selection : std::vector<w3nUniqueID>{})) return;
      item.kind = raft->rec.GetRegionType() == 1 ? 0x4000 : kRaft;
    } else if (const auto* footing = V_qelAppDJ::AsAppDJ(const_cast<w3nDbBlock*>(block))) {
      const V_ClsData_Def_DJ* def = footing->GetDefDJ();
      what.Format(Say(L"独基DJ－%u", L"footing DJ-%u"), GetEntityNumber(footing));
      if (!footing->furtherNodes.empty())
        reason = Say(L"它是多柱联合基础", L"it is a combined footing");
      else
        reason = NodeMemberImage(*footing, matrix, def == nullptr || def->ecy == 0, def == nullptr || def->ecx == 0, item);
      item.kind = kKindDJ;
    } else if (const auto* cap = dynamic_cast<const V_qelAppDais*>(block)) {
      const V_ClsData_Def_Dais* def = cap->GetDef();
      what.Format(Say(L"承台%u", L"pile cap %u"), GetEntityNumber(cap));
      reason = NodeMemberImage(*cap, matrix, def == nullptr || CapSymmetric(*def, false),
                               def == nullptr || CapSymmetric(*def, true), item);
      item.kind = kKindDais;
    } else if (const auto* text = dynamic_cast<const w3nDbText*>(block)) {
      auto* image = static_cast<w3nDbText*>(text->Clone());
      if (image == nullptr) continue;
      const w3nPoint3d p = TransformPoint({text->x, text->y, 0}, matrix);
      image->x = p.x;
      image->y = p.y;
      item.image.reset(image);
    } else {
      // Members of the superstructure and those laid along grid lines have no image of their own.
      ++skipped;
      continue;
    }
    if (!reason.IsEmpty()) {
      CString line;
      line.Format(Say(L"%ls不能镜像：%ls！", L"%ls cannot be mirrored: %ls!"), what.GetString(), reason.GetString());
      CommandFunc::FailCommand(line);
      return;
    }
    items.push_back(std::move(item));
  }
  if (skipped > 0) {
    CString line;
    line.Format(Say(L"%d个对象不是可镜像的基础构件，未镜像", L"%d object(s) are no foundation members that mirror: not mirrored"),
                skipped);
    w3nInterfaceMgr::SetCmdLinePrompt(line);
  }
  if (items.empty()) {
    CommandFunc::FailCommand(Say(L"没有可镜像的对象！", L"Nothing to mirror!"));
    return;
  }
  BeginEditEntityNested();
  for (MirrorItem& item : items) {
    const w3nDbBlock* source = db->GetBlock(item.source);
    if (bDeleteSource && item.node != nullptr && source != nullptr) {
      // A footing or cap on the axis is its own image: the source goes before its image comes.
      if (auto* e = v_AppEntityBase::AsAppEntityBase(db->GetBlock(item.source))) e->Erase();
      db->EraseBlock(item.source);
      item.source = w3nUniqueID::ERR;
    }
    if (!item.replaced.IsErr() && item.replaced != item.source && db->GetBlock(item.replaced) != nullptr)
      EraseLinkedMember(item.replaced);
    w3nUniqueID added;
    if (auto* pile = dynamic_cast<V_qelAppPile*>(item.image.get())) {
      double z = pile->rec.z;
      if (pile->FindRaftBottom(z)) pile->rec.z = z;
      AddEntityByKind(kPile, item.image.release(), added, 0);
    } else if (auto* raft = dynamic_cast<V_qelAppRaft*>(item.image.get())) {
      raft->rec.lID = GetFreeRaftNo();
      V_qelAppRaft* parent = raft->rec.GetRegionType() >= 2 ? raft->FindHostMainSlab() : nullptr;
      if (parent != nullptr) raft->rec.nMainRaftId = parent->rec.lID;
      AddEntityByKind(item.kind, item.image.release(), added, 0);
      if (parent != nullptr) {
        db->OpenForWrite(parent->Getid());
        parent->UpdateChildRegions();
      }
    } else if (item.node != nullptr) {
      AddEntityByKind(item.kind, item.image.release(), added, 0);
      item.node->AddLinkedId(added, 1);
      if (auto* footing = BlockAs<V_qelAppDJ>(added)) footing->RefreshBoxAndLevels();
      if (auto* cap = BlockAs<V_qelAppDais>(added)) cap->SeatColumnsOnTop();
    } else {
      // A drawing object goes on its source's layer.
      db->AddBlock(item.image.release());
    }
  }
  if (bDeleteSource)
    for (const MirrorItem& item : items) {
      if (item.source == w3nUniqueID::ERR) continue;
      if (auto* e = v_AppEntityBase::AsAppEntityBase(db->GetBlock(item.source))) e->Erase();
      db->EraseBlock(item.source);
    }
  EndEditEntityNested();
}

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
  for (const w3nUniqueID& id : selection)
    if (const auto* source = BlockAs<V_qelAppPile>(id)) {
      const w3nPoint3d p = TransformPoint({source->rec.x, source->rec.y, source->rec.z}, matrix);
      if (!PileSpotFree(p.x, p.y, bDeleteSource ? selection : std::vector<w3nUniqueID>{})) return;
    }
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
  for (const w3nUniqueID& id : selection)
    if (const auto* source = BlockAs<V_qelAppRaft>(id)) {
      std::unique_ptr<V_qelAppRaft> image(source->Clone());
      MirrorRegion(*image, matrix);
      if (!MainSlabSpotFree(*image, bDeleteSource ? selection : std::vector<w3nUniqueID>{})) return;
    }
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
