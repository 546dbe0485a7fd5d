// The basic drawing commands answered from the prompt: points, two-point lines, connected lines
// with a line taken back and a closed polyline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "w3n/w3nBasicCmds.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace {

// Replaces the queue of prompt answers, then lets a command's Do() consume them while small
// subclasses record what its callbacks deliver. The queue is shared by the whole process, so
// Answer empties it before filling it, and each test clears it at the end to keep unused answers
// from reaching a later one.
void Answer(std::initializer_list<const wchar_t*> answers) {
  headless::ClearAnswers();
  for (const wchar_t* a : answers) headless::PushAnswer(headless::Kind::Prompt, a);
}

class Points : public w3nPointCmd {
 public:
  void OnPointAdded(const w3nDbPoint& p, const w3nUniqueID&) override { xs.push_back(p.GetPoint().x); }
  std::vector<double> xs;
};

class SegLines : public w3nSegLineCmd {
 public:
  void OnLineAdded(const w3nDbLine& l, const w3nUniqueID&) override { ends.push_back(l.GetEndVertex().y); }
  std::vector<double> ends;
};

class Lines : public w3nLineCmd {
 public:
  void OnLineAdded(const w3nDbLine& l, const w3nUniqueID&) override { ++added, lastStart = l.GetStartVertex().x; }
  void OnLineUndone(const w3nDbLine&) override { ++undone; }
  int added = 0, undone = 0;
  // Starts at a value no line in the test begins at, so a missing callback cannot pass as a
  // result.
  double lastStart = -1;
};

class Polylines : public w3n2dPolyLineCmd {
 public:
  void OnPolylineAdded(const w3nDb2dPolyLine& p, const w3nUniqueID&) override { got.push_back(p); }
  std::vector<w3nDb2dPolyLine> got;
};

TEST(BasicCmds, PointsAndTwoPointLinesUntilAWord) {
  Points points;
  // The word ends the command, so the point after it must stay unread.
  Answer({L"1,0", L"2,0", L"enter", L"9,9"});
  points.Do();
  EXPECT_EQ(points.xs, (std::vector<double>{1, 2}));
  SegLines seg;
  Answer({L"0,0", L"0,5", L"1,1", L"1,7", L"3,3", L"cancel"});  // the third line lacks its end
  seg.Do();
  EXPECT_EQ(seg.ends, (std::vector<double>{5, 7}));
  headless::ClearAnswers();
}

TEST(BasicCmds, ConnectedLinesTakeTheLastBack) {
  Lines lines;
  // The lines are 0 to 10, 10 to 20 (taken back) and 10 to 30: three additions and one undo.
  Answer({L"0,0", L"10,0", L"20,0", L"u", L"30,0", L"enter"});
  lines.Do();
  EXPECT_EQ(lines.added, 3);
  EXPECT_EQ(lines.undone, 1);
  EXPECT_EQ(lines.lastStart, 10.0);  // 30,0 continues from the point before the line taken back
  headless::ClearAnswers();
}

TEST(BasicCmds, PolylineClosedByCAndNothingOnCancel) {
  Polylines poly;
  Answer({L"0,0", L"10,0", L"10,10", L"c"});
  poly.Do();
  ASSERT_EQ(poly.got.size(), 1u);
  // Closing is kept as a flag; the first vertex is not repeated as a fourth.
  EXPECT_EQ(poly.got[0].GetVertices().size(), 3u);
  EXPECT_TRUE(poly.got[0].IsClosed());
  Answer({L"0,0", L"10,0", L"cancel"});
  poly.Do();
  Answer({L"0,0", L"enter"});  // one point is no polyline
  poly.Do();
  // The same object ran three times, so the count of 1 is the first run's polyline alone.
  EXPECT_EQ(poly.got.size(), 1u);
  headless::ClearAnswers();
}

}  // namespace
