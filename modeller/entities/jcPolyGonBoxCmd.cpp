/*
 * Reads a polygon through point prompts. GetPolyGonPointsArrary takes the first point in one loop,
 * then adds points, takes them back or closes in a second. Each further point goes to three places
 * that must stay in step: list, which becomes the result, the global temporary polyline, and the
 * preview's own points. Since every cancel returns 0, g_PolygonInputStatus is what tells them
 * apart.
 */
#include "entities/jcPolyGonBoxCmd.h"

#include "classlib/CString.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#include <cmath>
#include <memory>
#include <vector>

int g_PolygonInputStatus = 0;
w3nDb2dPolyLine* g_PolygonTempPolyline = nullptr;

namespace {

constexpr int kKeyEscBox = 27;
constexpr double kSamePointBox = 1e-6;

// Compares x and y separately and leaves z out.
bool SameBoxPoint(const w3nPoint3d& a, const w3nPoint3d& b) {
  return std::fabs(a.x - b.x) < kSamePointBox && std::fabs(a.y - b.y) < kSamePointBox;
}

// An answer not taken fails the command with what was wrong with it.
void NotTaken(const CString& why) { w3nInterfaceMgr::RefuseInput(why.GetString()); }

// Gives an empty string when no words were returned.
CString LastWord() {
  const auto& words = w3nInterfaceMgr::GetReturnWords();
  CString word = words.empty() ? CString() : CString(words.back().c_str());
  word.Trim();
  return word;
}

CString TooFewPoints(std::size_t given) {
  CString why;
  why.Format(QGetLanguageCode() == 1 ? L"a polygon needs at least 3 points; %d given" : L"多边形至少需要3个点，只输入了%d个",
             static_cast<int>(given));
  return why;
}

// The temporary polyline lives from the first point to the end of the input, on every path.
struct TempPolyline {
  // Only one may exist at a time, because constructor and destructor both write the same global
  // pointer.
  TempPolyline() {
    g_PolygonTempPolyline = new w3nDb2dPolyLine;
    g_PolygonTempPolyline->SetClosed(true);
  }
  ~TempPolyline() {
    delete g_PolygonTempPolyline;
    g_PolygonTempPolyline = nullptr;
  }
};

// Lets a cancel path set its status and return 0 in one statement.
int Cancelled(int status) {
  g_PolygonInputStatus = status;
  return 0;
}

}  // namespace

jcPolyGonBoxCmd::CMyCallBack::CMyCallBack(const w3nPoint3d& first) {
  m_points.reserve(100);
  m_points.push_back(first);
}

void jcPolyGonBoxCmd::CMyCallBack::Append(const w3nPoint3d& p, const w3nDb2dPolyLine* polyline) {
  m_points.push_back(p);
  // The array may move when it grows past the reserved 100 points, so its address is taken afresh
  // after each change.
  InitializeTempCur(polyline, m_points.data(), static_cast<int>(m_points.size()));
}

void jcPolyGonBoxCmd::CMyCallBack::PopLast(const w3nDb2dPolyLine* polyline) {
  // The first point stays, so the preview is never empty.
  if (m_points.size() > 1) m_points.pop_back();
  InitializeTempCur(polyline, m_points.data(), static_cast<int>(m_points.size()));
}

void jcPolyGonBoxCmd::CMyCallBack::OnDraw(w3nDrawContext* view, const w3nPoint3d& cursor) {
  if (view == nullptr) return;
  std::vector<double> xy;
  xy.reserve(2 * m_points.size() + 2);
  for (const w3nPoint3d& p : m_points) xy.insert(xy.end(), {p.x, p.y});
  // The cursor goes in as the last vertex: two points and the cursor make six values, drawn as a
  // closed triangle.
  xy.insert(xy.end(), {cursor.x, cursor.y});
  view->Polyline(xy, true);
}

// points and count are written only after the second loop has ended normally, which is why a
// cancel leaves the caller's values alone.
int jcPolyGonBoxCmd::GetPolyGonPointsArrary(w3nPoint3d*& points, std::size_t& count) {
  g_PolygonInputStatus = 0;
  w3nPoint3d first;
  for (;;) {
    const int rc = w3nInterfaceMgr::GetSCPoint(first.x, first.y, nullptr, w3nInterfaceMgr::GetMessageW(1030), 32);
    if (rc == W3N_RT_CANCEL) return Cancelled(-2);
    if (rc == W3N_RT_NORMAL) break;
    const int key = w3nInterfaceMgr::GetLastReTurnDatas();
    if (key == kKeyEscBox) return Cancelled(-1);
    // Enter or Space before there is a first point ends the input with its own status.
    if (key == 13 || key == 32) return Cancelled(-3);
    w3nInterfaceMgr::RefuseWord(LastWord().GetString(), true);
  }
  // The preview goes before the polyline it shows, on every way out.
  const TempPolyline temp;
  std::vector<w3nPoint3d> list{first};
  g_PolygonTempPolyline->AppendVertex(first);
  CMyCallBack preview(first);
  preview.InitializeTempCur(g_PolygonTempPolyline, &first, 1);
  for (;;) {
    w3nPoint3d p;
    const int rc = w3nInterfaceMgr::GetSCPoint(p.x, p.y, &preview, w3nInterfaceMgr::GetMessageW(1032), 36);
    if (rc == W3N_RT_CANCEL) return Cancelled(-2);
    if (rc == W3N_RT_NORMAL) {
      // The closing pick is not stored: A, B, C, D and then A again give a count of 4. With three
      // points or fewer in the list, a pick on the first point is added like any other.
      if (list.size() > 3 && SameBoxPoint(p, list.front())) break;
      list.push_back(p);
      g_PolygonTempPolyline->AppendVertex(p);
      preview.Append(p, g_PolygonTempPolyline);
      continue;
    }
    const int key = w3nInterfaceMgr::GetLastReTurnDatas();
    if (key == kKeyEscBox) return Cancelled(-1);
    // Enter or Space closes a polygon of three points or more.
    if ((key == 13 || key == 32) && list.size() >= 3) break;
    const CString word = LastWord();
    const bool undo = word == L"U" || word == L"u", close = word == L"C" || word == L"c";
    // Undo takes the point from all three copies. With only the first point left it falls through
    // to the refusal below, and the prompt comes again.
    if (undo && list.size() > 1) {
      list.pop_back();
      g_PolygonTempPolyline->popVertex();
      preview.PopLast(g_PolygonTempPolyline);
      continue;
    }
    if (close && list.size() >= 3) break;
    if (undo)
      NotTaken(QGetLanguageCode() == 1 ? L"no point to take back: only the first point is given" : L"只有第一点，没有可放弃的点");
    else if (close || key == 13 || key == 32)
      NotTaken(TooFewPoints(list.size()));
    else
      w3nInterfaceMgr::RefuseWord(word.GetString(), true);
  }
  count = list.size();
  // The result is a separate array, because list ends with this call.
  points = new w3nPoint3d[count];
  for (std::size_t i = 0; i < count; ++i) points[i] = list[i];
  g_PolygonInputStatus = 0;
  return static_cast<int>(count);
}
