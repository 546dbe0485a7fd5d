// The plan under the foundation results on the raft example: its two walls and its named axes on the model
// and punching drawings, run through the host as a user would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

using Points = std::vector<std::pair<double, double>>;

// A picture in drawing units: the SVG's x is x − x0 and its y is (y0 + h) − y (its <desc> says both).
struct Picture {
  explicit Picture(const std::string& svg) : text(svg) {
    std::smatch m;
    static const std::regex frame("x0 = (-?[0-9.]+), y0 \\+ h = (-?[0-9.]+)");
    ok = std::regex_search(text, m, frame);
    if (ok) {
      x0 = std::stod(m[1]);
      top = std::stod(m[2]);
    }
  }
  // Vertices of every straight-edged path, in drawing units.
  std::vector<Points> Paths() const {
    std::vector<Points> out;
    static const std::regex path(" d=\"(M[-0-9., LZ]+)\"");
    static const std::regex vertex("(-?[0-9.]+),(-?[0-9.]+)");
    for (std::sregex_iterator it(text.begin(), text.end(), path), end; it != end; ++it) {
      const std::string d = (*it)[1];
      Points pts;
      for (std::sregex_iterator v(d.begin(), d.end(), vertex); v != end; ++v)
        pts.push_back({std::stod((*v)[1]) + x0, top - std::stod((*v)[2])});
      out.push_back(pts);
    }
    return out;
  }
  // Positions of the texts that read exactly `label`, in drawing units.
  Points Texts(const std::string& label) const {
    Points out;
    static const std::regex t("<text[^>]* transform=\"translate\\((-?[0-9.]+),(-?[0-9.]+)\\)[^>]*>([^<]*)</text>");
    for (std::sregex_iterator it(text.begin(), text.end(), t), end; it != end; ++it)
      if ((*it)[3] == label) out.push_back({std::stod((*it)[1]) + x0, top - std::stod((*it)[2])});
    return out;
  }
  std::string text;
  bool ok = false;
  double x0 = 0.0, top = 0.0;
};

bool Near(const std::pair<double, double>& a, const std::pair<double, double>& b) {
  return std::fabs(a.first - b.first) < 1.0 && std::fabs(a.second - b.second) < 1.0;
}

// A closed path through exactly these corners, in any order of start.
bool HasOutline(const Picture& p, const Points& corners) {
  for (const Points& path : p.Paths()) {
    if (path.size() != corners.size() + 1 || !Near(path.front(), path.back())) continue;
    bool all = true;
    for (const auto& c : corners) {
      bool found = false;
      for (const auto& v : path) found = found || Near(v, c);
      all = all && found;
    }
    if (all) return true;
  }
  return false;
}

bool HasText(const Picture& p, const std::string& label, std::pair<double, double> at) {
  for (const auto& t : p.Texts(label))
    if (Near(t, at)) return true;
  return false;
}

// Walls of 300 mm on the grid lines of axis A from (0, 0) to (6000, 0) and on to (12000, 0): outlines
// y = ±150 over x 0-6000 and 6000-12000. Axes: the nodes span 0-12000 and the raft outline -1000 to 13000
// in both directions; the axes reach 2000 beyond, to -3000 and 15000, and each name stands in a circle
// of radius 500 (the drawing's text size) beyond both ends: A (y = 0), B (6000), C (12000) at x = -3500
// and 15500; 1 (x = 0), 2 (6000), 3 (12000) at y = -3500 and 15500.
void ExpectWallsAndAxes(const Picture& p) {
  ASSERT_TRUE(p.ok);
  EXPECT_TRUE(HasOutline(p, {{0, -150}, {6000, -150}, {6000, 150}, {0, 150}}));
  EXPECT_TRUE(HasOutline(p, {{6000, -150}, {12000, -150}, {12000, 150}, {6000, 150}}));
  const char* rows[] = {"A", "B", "C"};
  const char* cols[] = {"1", "2", "3"};
  for (int i = 0; i < 3; ++i) {
    for (double end : {-3500.0, 15500.0}) {
      EXPECT_TRUE(HasText(p, rows[i], {end, 6000.0 * i})) << rows[i] << " at x " << end;
      EXPECT_TRUE(HasText(p, cols[i], {6000.0 * i, end})) << cols[i] << " at y " << end;
    }
  }
}

TEST(UpperPlanExample, ModelAndPunchingDrawingsOfTheRaftShowItsWallsAndNamedAxes) {
  TempDir copy;
  fs::copy(ExampleProject("raft"), copy.native(), fs::copy_options::recursive);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nBasePunch\nDrawBaseFea\n";
  int status = -1;
  const std::string out =
      RunVeza("--project " + copy.native() + " --script " + script + " --svg " + copy.native() + "/svg", status);
  ASSERT_EQ(status, 0) << out;
  // Data generation ends on the model drawing.
  {
    SCOPED_TRACE("model");
    ExpectWallsAndAxes(Picture(copy.read("svg/01-BaseGenData.svg")));
  }
  {
    SCOPED_TRACE("punching");
    ExpectWallsAndAxes(Picture(copy.read("svg/03-BasePunch.svg")));
  }
  // The mesh view keeps the axes and leaves the wall bodies out.
  const Picture mesh(copy.read("svg/04-DrawBaseFea.svg"));
  ASSERT_TRUE(mesh.ok);
  EXPECT_FALSE(HasOutline(mesh, {{0, -150}, {6000, -150}, {6000, 150}, {0, 150}}));
  EXPECT_TRUE(HasText(mesh, "A", {-3500.0, 0.0}));
}

}  // namespace
