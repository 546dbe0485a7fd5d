// A closed polygon entered point by point: closing, taking a point back, cancelling.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/jcPolyGonBoxCmd.h"
#include "winapi/Headless.h"

namespace polygon_input_test {

struct Result {
  int rc = 0;
  std::vector<w3nPoint3d> points;
  int status = 0;
  std::size_t notTaken = 0;
};

Result Enter(const std::vector<std::wstring>& answers) {
  headless::ClearAnswers();
  Result r;
  headless::SetLogSink([&r](const std::wstring& l) {
    if (l == L"输入无效") ++r.notTaken;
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
  return r;
}

TEST(PolygonInput, ClosingTakingBackAndCancelling) {
  // "c" with two points is not taken; with three it closes.
  Result r = Enter({L"0,0", L"1000,0", L"c", L"1000,1000", L"c"});
  EXPECT_EQ(r.rc, 3);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.notTaken, 1u);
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

}  // namespace polygon_input_test
