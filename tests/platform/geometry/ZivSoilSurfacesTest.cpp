// Layered-surface soil model: loading a geological file and the levels at plan points.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "geometry/Ziv.h"
#include "winapi/PathMap.h"

namespace {
// The results are one-based: with three surfaces loaded the tests read slots 1 to 3 and leave slot
// 0 alone.
struct Query {
    int n = 0;
    double levels[50] = {}, qsk[50] = {}, qpk[50] = {}, es[50] = {}, gamma[50] = {}, state[50] = {}, phi[50] = {}, c[50] = {};
    int aux[50] = {}, kinds[50] = {};
    double water = 0;
    int At(double x, double y) {
        return ZivSoilSurfaceLevels(x, y, n, levels, aux, kinds, qsk, qpk, es, gamma, state, phi, c, water);
    }
};

// The stream is a temporary, so the text is flushed and closed before the path is returned. The
// file is written under its native path, while the loader gets the Windows form of it.
std::wstring WriteFile(const std::string& name, const std::string& text) {
    std::string path = (veza_test::PrivateTemp().string() + "/") + name;
    std::ofstream(path) << text;
    return ToWindowsPath(path);
}
}  // namespace

TEST(ZivSoilSurfaces, LevelsBetweenSurfacePoints) {
    std::wstring path = WriteFile("surfaces.txt",
                                  "Y layered\n"
                                  "WATER -1.5\n"
                                  "SURFACE 0 0 0 0 0 0 0 0   # ground\n"
                                  "0 0 0\n10 0 0\n"
                                  "SURFACE 3 40 0 6 18.5 0.8 20 15\n"
                                  "0 0 -5\n10 0 -7\n"
                                  "SURFACE 5 60 1500 12 19 0.6 30 0\n"
                                  "0 0 -4\n10 0 -12\n");
    // The loader returns the number of surfaces and keeps the model itself; the At calls below
    // pass no handle and read whatever was loaded last.
    ASSERT_EQ(ZivLoadSoilSurfaces(path.c_str()), 3);
    Query q;
    // Midway the second surface is the mean of −5 and −7; at x = 0 the third (−4) lies above the
    // second (−5) and is held down to it.
    struct Case { double x; double l2, l3; };
    // The file's elevations come back multiplied by 1000. At x = 5 the third surface is (−4 − 12)
    // / 2 = −8, hence −8000.
    const Case cases[] = {{5, -6000, -8000}, {0, -5000, -5000}, {10, -7000, -12000}};
    for (const Case& c : cases) {
        ASSERT_EQ(q.At(c.x, 0), 3);
        EXPECT_NEAR(q.levels[1], 0, 1e-9);
        EXPECT_NEAR(q.levels[2], c.l2, 1e-6) << c.x;
        EXPECT_NEAR(q.levels[3], c.l3, 1e-6) << c.x;
    }
    EXPECT_EQ(q.kinds[2], 3);
    EXPECT_EQ(q.qsk[2], 40);
    EXPECT_EQ(q.qpk[3], 1500);
    EXPECT_EQ(q.gamma[2], 18.5);
    EXPECT_EQ(q.c[2], 15);
    // The water level keeps the file's figure, without the factor of 1000 applied to the surface
    // levels.
    EXPECT_EQ(q.water, -1.5);

    // This text has no "Y layered" heading and is refused with −1, not with a count of 0.
    EXPECT_EQ(ZivLoadSoilSurfaces(WriteFile("boreholes.txt", "B 3\n1 2 3\n").c_str()), -1);
    EXPECT_EQ(q.At(5, 0), 0);   // the model held was emptied
    EXPECT_EQ(ZivLoadSoilSurfaces(L"Z:\\no\\such\\file.txt"), -1);
}
