// The raft example with an opening and a thickened area, meshed through the library's export.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "MesherTestSupport.h"
#include "NewGrid.h"
#include "dao/zorDAORecordset.h"
#include "examples/ExampleProjects.h"

namespace {

// Opening 4 m x 2 m, thickened area 3 m x 3 m (bottom -2.0 m) in the 14 m x 14 m raft of 600 mm. The
// model stores a thickened area's extra thickness: 400 mm, making 1000 mm in all.
void AddRegions(fixtures::ModelDbBuilder& b, int raft) {
    b.AddRaftRegion(raft, 1, 0, -1.6, {{7000, 2000}, {11000, 2000}, {11000, 4000}, {7000, 4000}});
    b.AddRaftRegion(raft, 1, 400, -2.0, {{1000, 7000}, {4000, 7000}, {4000, 10000}, {1000, 10000}});
}

struct Plate {
    std::vector<double> x, y;
    double thickness;
};

std::vector<Plate> ReadPlates(const std::wstring& meshDb) {
    meshtest::OpenDb m(meshDb);
    std::vector<double> nx, ny, sections;
    zorDAORecordset p(&m.db);
    p.Open(dbOpenDynaset, L"select * from Elem_Point order by ID");
    for (; !p.IsEOF(); p.MoveNext()) {
        nx.push_back(p.GetFieldValue(L"pt0_x").ToDouble());
        ny.push_back(p.GetFieldValue(L"pt0_y").ToDouble());
    }
    zorDAORecordset s(&m.db);
    s.Open(dbOpenDynaset, L"select * from JXW_BZB order by ID");
    for (; !s.IsEOF(); s.MoveNext()) sections.push_back(s.GetFieldValue(L"TTB").ToDouble());
    std::vector<Plate> plates;
    zorDAORecordset d(&m.db);
    d.Open(dbOpenDynaset, L"select * from Elem_Data order by ID");
    for (; !d.IsEOF(); d.MoveNext()) {
        Plate pl;
        for (const wchar_t* c : {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3"}) {
            const long long n = d.GetFieldValue(c).ToInt64();
            if (n < 0) continue;
            EXPECT_LT(n, static_cast<long long>(nx.size()));
            if (n >= static_cast<long long>(nx.size())) continue;
            pl.x.push_back(nx[static_cast<size_t>(n)]);
            pl.y.push_back(ny[static_cast<size_t>(n)]);
        }
        const long long sec = d.GetFieldValue(L"nSection").ToInt64();
        pl.thickness = sec >= 0 && sec < static_cast<long long>(sections.size()) ? sections[static_cast<size_t>(sec)] : -1;
        plates.push_back(pl);
    }
    return plates;
}

double SignedArea(const Plate& p) {
    double s = 0;
    for (size_t i = 0; i < p.x.size(); ++i) {
        size_t j = (i + 1) % p.x.size();
        s += p.x[i] * p.y[j] - p.x[j] * p.y[i];
    }
    return s / 2;
}

}  // namespace

TEST(RaftRegionsMesh, PlatesCarryTheirSectionsAndStayWellShaped) {
    const std::string folder = meshtest::FreshFolder("raft-regions");
    const std::wstring project = ToWindowsPath(folder + "/project");
    ASSERT_TRUE(fixtures::BuildRaftExample(project, ToWindowsPath(meshtest::BuildDir() + "/bin/qeljc"), AddRegions));
    for (int h : {1000, 500}) {
        const std::string tag = std::to_string(h);
        std::filesystem::copy_file(meshtest::BuildDir() + "/bin/qeljc/ZIZAZEDU02.mdb", folder + "/raft" + tag + ".mdb");
        std::filesystem::copy_file(meshtest::BuildDir() + "/bin/qeljc/ZIZAZEDU04.mdb", folder + "/slab" + tag + ".mdb");
        const std::wstring raftDb = ToWindowsPath(folder + "/raft" + tag + ".mdb");
        NewGrid(h, CString((project + L"\\Dravo_0.MDB").c_str()), CString(raftDb.c_str()),
                CString(ToWindowsPath(folder + "/slab" + tag + ".mdb").c_str()), 0, 0);
        const std::vector<Plate> plates = ReadPlates(raftDb);
        ASSERT_FALSE(plates.empty()) << h;
        double area = 0;
        int quads = 0, badAngle = 0, clockwise = 0, inOpening = 0, wrongSection = 0;
        std::map<std::pair<long, long>, int> nodeOf;
        std::map<std::pair<int, int>, int> edgeUse;
        auto node = [&](double x, double y) {
            auto key = std::make_pair(std::lround(x), std::lround(y));
            auto it = nodeOf.find(key);
            if (it != nodeOf.end()) return it->second;
            const int id = static_cast<int>(nodeOf.size());
            nodeOf.emplace(key, id);
            return id;
        };
        for (const Plate& p : plates) {
            const double a = SignedArea(p);
            area += std::fabs(a);
            if (a <= 0) ++clockwise;
            if (p.x.size() == 4) ++quads;
            double cx = 0, cy = 0;
            for (size_t i = 0; i < p.x.size(); ++i) {
                cx += p.x[i] / static_cast<double>(p.x.size());
                cy += p.y[i] / static_cast<double>(p.y.size());
                const size_t n = p.x.size(), ip = (i + n - 1) % n, in = (i + 1) % n;
                // Interior angle of a counter-clockwise plate.
                const double ux = p.x[in] - p.x[i], uy = p.y[in] - p.y[i], vx = p.x[ip] - p.x[i], vy = p.y[ip] - p.y[i];
                double ang = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180 / 3.14159265358979323846;
                if (ang < 0) ang += 360;
                if (ang < 5 || ang > 175) ++badAngle;
                const int u = node(p.x[i], p.y[i]), v = node(p.x[in], p.y[in]);
                ++edgeUse[std::minmax(u, v)];
            }
            if (cx > 7000 && cx < 11000 && cy > 2000 && cy < 4000) ++inOpening;
            const bool thick = cx > 1000 && cx < 4000 && cy > 7000 && cy < 10000;
            // 600 mm slab + 400 mm stored for the thickened area.
            if (std::fabs(p.thickness - (thick ? 1000 : 600)) > 0.5) ++wrongSection;
        }
        // 14 m x 14 m less the 4 m x 2 m opening: 196 - 8 = 188 m², and nothing meshed in the opening.
        EXPECT_NEAR(area / 1e6, 188.0, 188.0 * 1e-6) << h;
        EXPECT_EQ(inOpening, 0) << h;
        EXPECT_EQ(wrongSection, 0) << h;
        EXPECT_EQ(clockwise, 0) << h;
        EXPECT_EQ(badAngle, 0) << h;
        int overUsed = 0;
        for (const auto& [e, n] : edgeUse) overUsed += n > 2;
        EXPECT_EQ(overUsed, 0) << h;
        EXPECT_GE(quads, 0.6 * static_cast<double>(plates.size())) << h << ": " << quads << " of " << plates.size();
    }
}
