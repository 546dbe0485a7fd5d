// A closed polygon entered point by point: closing, taking a point back, cancelling; the
// temporary polyline in the view while the points are picked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/DrawingDatabase.h"
#include "entities/jcPolyGonBoxCmd.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace polygon_input_test {

struct Result {
  int rc = 0;
  std::vector<w3nPoint3d> points;
  int status = 0;
  std::size_t notTaken = 0;
  // At each further point's prompt: the vertices of the temporary polylines in the view.
  std::vector<std::vector<std::vector<double>>> shown;
};

// The view's temporary polylines, each as x0, y0, x1, y1, ...
std::vector<std::vector<double>> TempPolylines() {
  std::vector<std::vector<double>> out;
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (e.xdata.count(L"W3NTMP") == 0 || e.kind != huxEntityKind::PolyCurve2d) continue;
    EXPECT_TRUE(e.closed);
    std::vector<double> xy;
    for (const auto& v : e.verts) xy.insert(xy.end(), {v.x, v.y});
    out.push_back(xy);
  }
  return out;
}

Result Enter(const std::vector<std::wstring>& answers) {
  headless::ClearAnswers();
  Result r;
  headless::SetLogSink([&r](const std::wstring& l) {
    if (l == L"输入无效") ++r.notTaken;
    if (l.starts_with(L"[prompt] 指定下一点")) r.shown.push_back(TempPolylines());
  });
  for (const auto& a : answers) headless::PushAnswer(headless::Kind::Prompt, a);
  w3nPoint3d* points = nullptr;
  std::size_t count = 99;
  r.rc = jcPolyGonBoxCmd::GetPolyGonPointsArrary(points, count);
  if (r.rc) r.points.assign(points, points + count);
  else EXPECT_EQ(count, 99u);  // untouched
  delete[] points;
  r.status = g_PolygonInputStatus;
  headless::SetLogSink({});
  headless::ClearAnswers();
  EXPECT_EQ(g_PolygonTempPolyline, nullptr);
  EXPECT_TRUE(TempPolylines().empty());
  return r;
}

TEST(PolygonInput, ClosingTakingBackAndCancelling) {
  // "c" with three points closes.
  Result r = Enter({L"0,0", L"1000,0", L"1000,1000", L"c"});
  EXPECT_EQ(r.rc, 3);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.notTaken, 0u);
  ASSERT_EQ(r.points.size(), 3u);
  EXPECT_EQ(r.points[2].y, 1000.0);

  // The first point again after two further points is a new vertex; after three it closes.
  r = Enter({L"0,0", L"1000,0", L"0,0", L"1000,1000", L"0,0"});
  ASSERT_EQ(r.points.size(), 4u);
  EXPECT_EQ(r.points[2].x, 0.0);
  EXPECT_EQ(r.points[3].x, 1000.0);

  // "u" after the third point removes it.
  r = Enter({L"0,0", L"1000,0", L"1000,1000", L"u", L"0,1000", L"c"});
  ASSERT_EQ(r.points.size(), 3u);
  EXPECT_EQ(r.points[2].x, 0.0);
  EXPECT_EQ(r.points[2].y, 1000.0);

  // Esc after several points (this platform closes the input on Esc), Enter at the first point,
  // answers run out.
  r = Enter({L"0,0", L"1000,0", L"1000,1000", L"esc"});
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(r.status, -2);
  r = Enter({L"enter"});
  EXPECT_EQ(r.status, -3);
  r = Enter({L"0,0", L"1000,0"});
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(r.status, -2);
}

// An answer not taken fails the input with its reason and takes none of the answers after it: the
// polygon is cancelled, the failure counted.
TEST(PolygonInput, ARefusedAnswerEndsTheInputWithItsReason) {
  const struct {
    std::vector<std::wstring> answers;
    const wchar_t* reason;
  } cases[] = {
      {{L"0,0", L"1000,0", L"c", L"1000,1000", L"c"}, L"多边形至少需要3个点，只输入了2个"},
      {{L"0,0", L"1000,0", L"enter", L"1000,1000", L"enter"}, L"多边形至少需要3个点，只输入了2个"},
      {{L"0,0", L"u", L"1000,0", L"1000,1000", L"c"}, L"只有第一点，没有可放弃的点"},
      {{L"x", L"0,0", L"1000,0", L"1000,1000", L"c"}, L"“x”不是点"},
      {{L"0,0", L"1000,0", L"v", L"1000,1000", L"c"}, L"“v”不是点"},
  };
  for (const auto& c : cases) {
    std::vector<std::wstring> log;
    const unsigned failures = headless::FailureCount();
    headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
    headless::ClearAnswers();
    for (const auto& a : c.answers) headless::PushAnswer(headless::Kind::Prompt, a);
    w3nPoint3d* points = nullptr;
    std::size_t count = 0;
    const int rc = jcPolyGonBoxCmd::GetPolyGonPointsArrary(points, count);
    delete[] points;
    headless::SetLogSink({});
    EXPECT_EQ(rc, 0) << c.reason;
    EXPECT_EQ(headless::PendingAnswers(), 0u);
    EXPECT_EQ(headless::FailureCount(), failures + 1) << c.reason;
    bool named = false;
    for (const auto& l : log)
      if (l.find(L"answer refused") != std::wstring::npos && l.find(c.reason) != std::wstring::npos) named = true;
    EXPECT_TRUE(named) << c.reason;
    headless::ClearAnswers();
  }
}

using Shown = std::vector<std::vector<double>>;

TEST(PolygonInput, TemporaryPolylineFollowsThePointsAndGoesAtTheEnd) {
  // Each further point is asked over the closed polyline of the points so far; "u" takes the
  // last vertex out of it; the polyline is gone after the last point.
  Result r = Enter({L"0,0", L"1000,0", L"1000,1000", L"u", L"0,1000", L"c"});
  ASSERT_EQ(r.shown.size(), 5u);
  EXPECT_EQ(r.shown[0], (Shown{{0, 0}}));
  EXPECT_EQ(r.shown[1], (Shown{{0, 0, 1000, 0}}));
  EXPECT_EQ(r.shown[2], (Shown{{0, 0, 1000, 0, 1000, 1000}}));
  EXPECT_EQ(r.shown[3], (Shown{{0, 0, 1000, 0}}));
  EXPECT_EQ(r.shown[4], (Shown{{0, 0, 1000, 0, 0, 1000}}));
  // Esc and a closed input leave none behind either (checked in Enter).
  r = Enter({L"0,0", L"1000,0", L"1000,1000", L"esc"});
  EXPECT_EQ(r.shown.back(), (Shown{{0, 0, 1000, 0, 1000, 1000}}));
  r = Enter({L"0,0", L"1000,0"});
  EXPECT_EQ(r.status, -2);
}

class Recorder : public w3nDrawContext {
 public:
  void Point(double, double) override {}
  void Line(double, double, double, double) override {}
  void Polyline(const std::vector<double>& xy, bool closed) override { lines.push_back({xy, closed}); }
  void Circle(double, double, double) override {}
  std::vector<std::pair<std::vector<double>, bool>> lines;
};

TEST(PolygonInput, RubberBandClosesThroughTheCursor) {
  jcPolyGonBoxCmd::CMyCallBack preview({0, 0, 0});
  w3nDb2dPolyLine polyline;
  polyline.SetClosed(true);
  polyline.AppendVertex({0, 0, 0});
  polyline.AppendVertex({1000, 0, 0});
  preview.Append({1000, 0, 0}, &polyline);
  EXPECT_EQ(preview.GetTempCurCount(), 2);
  Recorder view;
  preview.OnDraw(&view, {500, 800, 0});
  ASSERT_EQ(view.lines.size(), 1u);
  EXPECT_EQ(view.lines[0].first, (std::vector<double>{0, 0, 1000, 0, 500, 800}));
  EXPECT_TRUE(view.lines[0].second);
  // 150 points: the cursor still follows the last one.
  for (int i = 2; i < 150; ++i) preview.Append({double(i), 1, 0}, &polyline);
  view.lines.clear();
  preview.OnDraw(&view, {-1, -1, 0});
  ASSERT_EQ(view.lines[0].first.size(), 302u);
  EXPECT_EQ(view.lines[0].first[298], 149.0);
  EXPECT_EQ(view.lines[0].first[300], -1.0);
}

}  // namespace polygon_input_test
