// The picks of the operation loops: one pick with its point and key code, a selection ended by a
// key, objects inside a polygon, the pick states and the selection set.
#include "framework/CommandFunc.h"
#include "framework/PickInput.h"
#include "geometry/zorZiv.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/huxSelection.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>

namespace {

std::vector<w3nResBuf>& Buffers() {
  static std::vector<w3nResBuf> buffers;
  return buffers;
}

w3nPoint3d& LastPoint() {
  static w3nPoint3d point;
  return point;
}

int& PickState() {
  static int state = 0;
  return state;
}

w3nDragRecord& DragRecord() {
  static w3nDragRecord record;
  return record;
}

std::vector<w3nUniqueID>& Selection() {
  static std::vector<w3nUniqueID> ids;
  return ids;
}

// Rubber-band graphics of the pick callbacks: counted, never kept.
class DragView : public w3nDrawContext {
 public:
  void SetColor(int red, int green, int blue) override {
    m_colour = static_cast<std::uint32_t>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
  }
  void Point(double, double) override { Count(m_colour); }
  void Line(double, double, double, double) override { Count(m_colour); }
  void Polyline(const std::vector<double>&, bool) override { Count(m_colour); }
  void Circle(double, double, double) override { Count(m_colour); }
  void Text(double, double, double, const std::wstring&, std::uint32_t colour) override { Count(colour); }

 private:
  static void Count(std::uint32_t colour) {
    ++DragRecord().primitives;
    DragRecord().colour = colour;
  }
  std::uint32_t m_colour = 0xffffff;
};

// Key code of a typed word in the operation picks: Enter and Space confirm (2), Esc 27.
int KeyCode(const CString& word) {
  if (word == L"enter" || word == L"space") return 2;
  if (word == L"esc") return 27;
  return 0;
}

// One pick answer: 0 taken (objects appended, each once), 1 a word, -1 cancelled.
int AskPick(const wchar_t* prompt, std::vector<w3nDbBlock*>& blocks, CString& word, w3nPoint3d& point) {
  huxSelection picked;
  const int rc = CommandFunc::GetEntitiesM(picked, prompt);
  if (rc == CMD_INPUT_CANCEL) return -1;
  word = kovpick::GetLastInputWord();
  if (!word.IsEmpty()) return 1;
  point = {};
  kovpick::GetLastPickPoint(point.x, point.y);
  LastPoint() = point;
  const w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (std::size_t i = 0; i < picked.size(); ++i) {
    const w3nUniqueID id = w3nInterfaceMgr::ObjectOfEntity(picked[i]);
    w3nDbBlock* block = id == w3nUniqueID::ERR ? nullptr : db->GetBlock(id);
    if (block != nullptr && std::find(blocks.begin(), blocks.end(), block) == blocks.end()) blocks.push_back(block);
  }
  return 0;
}

void SetKey(int code) { Buffers() = {{W3N_RB_KEY, code}}; }

}  // namespace

int w3nInterfaceMgr::PickSCObject(int& code, std::vector<w3nDbBlock*>& blocks, w3nPoint3d& point,
                                  w3nCallBack* callback, const wchar_t* prompt) {
  for (;;) {
    CString word;
    const int rc = AskPick(prompt, blocks, word, point);
    if (rc < 0) {
      code = 27;
      SetKey(code);
      return W3N_PICK_CANCEL;
    }
    if (rc == 1) {
      code = KeyCode(word);
      if (code == 0) {
        RefuseWord(word.GetString(), false);
        continue;
      }
      SetKey(code);
      return code == 27 ? W3N_PICK_CANCEL : W3N_RT_KEYWORD;
    }
    code = 1;
    SetKey(code);
    DragRecord() = {};
    if (callback != nullptr) {
      DragView view;
      callback->OnDraw(&view, point);
      if (!blocks.empty()) callback->OnDraw(&view, blocks.front(), point);
    }
    return W3N_PICK_DONE;
  }
}

int w3nInterfaceMgr::PickSCObject(std::vector<w3nDbBlock*>& objects, w3nCallBack*, const wchar_t* prompt, int) {
  for (;;) {
    CString word;
    w3nPoint3d point;
    const int rc = AskPick(prompt, objects, word, point);
    if (rc < 0) {
      Buffers().clear();
      return W3N_PICK_CANCEL;
    }
    if (rc == 1) {
      SetKey(KeyCode(word));
      return W3N_PICK_INPUT;
    }
    // Single picks (state 16) end the input with code 1; otherwise the selection grows, and
    // with state 32 each pick that grows it ends the input with code 1 too.
    if ((PickState() & 16) != 0) {
      SetKey(1);
      return W3N_PICK_INPUT;
    }
    for (w3nDbBlock* block : objects) SelectObject(block);
    if ((PickState() & 32) != 0) {
      SetKey(1);
      return W3N_PICK_INPUT;
    }
  }
}

int w3nInterfaceMgr::PickSCLine(std::vector<w3nDbBlock*>& objects, std::vector<w3nPoint3d>& points, w3nPoint3d& point,
                                w3nCallBack* callback, const wchar_t* prompt) {
  points.clear();
  int code = 0;
  const int rc = PickSCObject(code, objects, point, callback, prompt);
  if (rc != W3N_PICK_DONE || objects.empty()) return rc;
  const w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nUniqueID first = w3nUniqueID::ERR;
  for (const w3nUniqueID& id : db->BlockIds())
    if (db->GetBlock(id) == objects.front()) first = id;
  // Every straight piece of the object's primitives in plan; the one nearest the pick point.
  double best = -1;
  auto consider = [&](double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    if (len2 < 1e-12) return;
    double t = ((point.x - ax) * dx + (point.y - ay) * dy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = ax + t * dx - point.x, ey = ay + t * dy - point.y, d = ex * ex + ey * ey;
    if (best >= 0 && d >= best) return;
    best = d;
    points = {{ax, ay, 0}, {bx, by, 0}};
  };
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (first == w3nUniqueID::ERR || ObjectOfEntity(e.id) != first) continue;
    if (e.kind == huxEntityKind::Line && e.pts.size() >= 2) consider(e.pts[0].x, e.pts[0].y, e.pts[1].x, e.pts[1].y);
    const std::size_t nv = e.verts.size(), n3 = e.pts3.size();
    for (std::size_t i = 0; i + 1 < nv || (e.closed && nv > 2 && i < nv); ++i) {
      const auto& a = e.verts[i];
      const auto& b = e.verts[(i + 1) % nv];
      consider(a.x, a.y, b.x, b.y);
    }
    for (std::size_t i = 0; i + 1 < n3 || (e.closed && n3 > 2 && i < n3); ++i) {
      const auto& a = e.pts3[i];
      const auto& b = e.pts3[(i + 1) % n3];
      consider(a.x, a.y, b.x, b.y);
    }
  }
  return rc;
}

int w3nInterfaceMgr::GetReTurnDatas(const w3nResBuf*& buffer) {
  buffer = Buffers().empty() ? nullptr : Buffers().data();
  return static_cast<int>(Buffers().size());
}

w3nPoint3d w3nInterfaceMgr::GetLastPickPoint() { return LastPoint(); }

void w3nInterfaceMgr::ObjectsInPolygon(const w3nPoint3d* points, std::size_t count, std::vector<w3nDbBlock*>& objects) {
  if (points == nullptr || count < 3) return;
  std::vector<zorZiv::zorPoint2D> ring;
  for (std::size_t i = 0; i < count; ++i) ring.emplace_back(points[i].x, points[i].y);
  const int n = static_cast<int>(ring.size());
  const double precision = zorZiv::zorUtil::GetPrecision();
  auto inside = [&](double x, double y) {
    return zorZiv::zorMath::PolygonPtIn(zorZiv::zorPoint2D(x, y), ring.data(), n, precision) != 0;
  };
  // Every vertex of every primitive of an object must lie inside; one outside drops the object.
  std::vector<std::int64_t> order, outside;
  for (const drawing::Entity& e : drawing::Current().entities) {
    const w3nUniqueID id = ObjectOfEntity(e.id);
    if (id == w3nUniqueID::ERR) continue;
    const std::int64_t h = id.GetHandle();
    if (std::find(order.begin(), order.end(), h) == order.end()) order.push_back(h);
    bool in = true;
    for (const auto& p : e.pts) in = in && inside(p.x, p.y);
    for (const auto& v : e.verts) in = in && inside(v.x, v.y);
    if (e.kind == huxEntityKind::Circle && !e.pts.empty())
      in = in && inside(e.pts[0].x - e.radius, e.pts[0].y) && inside(e.pts[0].x + e.radius, e.pts[0].y) &&
           inside(e.pts[0].x, e.pts[0].y - e.radius) && inside(e.pts[0].x, e.pts[0].y + e.radius);
    if (!in) outside.push_back(h);
  }
  const w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (std::int64_t h : order)
    if (std::find(outside.begin(), outside.end(), h) == outside.end())
      if (w3nDbBlock* block = db->GetBlock(w3nUniqueID(h)))
        if (std::find(objects.begin(), objects.end(), block) == objects.end()) objects.push_back(block);
}

void w3nInterfaceMgr::SetPickState(int state, int on) {
  if (on)
    PickState() |= state;
  else
    PickState() &= ~state;
}

void w3nInterfaceMgr::RecoverPrimPickState() { PickState() = 0; }

int w3nInterfaceMgr::GetPickState() { return PickState(); }

w3nDragRecord w3nInterfaceMgr::GetLastDragRecord() { return DragRecord(); }

void w3nInterfaceMgr::ClearSelectObjects() { Selection().clear(); }

void w3nInterfaceMgr::SelectObject(w3nDbBlock* block) {
  if (block == nullptr) return;
  const w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : db->BlockIds())
    if (db->GetBlock(id) == block) {
      if (std::find(Selection().begin(), Selection().end(), id) == Selection().end()) Selection().push_back(id);
      return;
    }
}

const std::vector<w3nUniqueID>& w3nInterfaceMgr::GetSelectObjects() { return Selection(); }
