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

namespace raft_regions_mesh_test {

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

struct Box {
    double x0, y0, x1, y1;
    bool Holds(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

// Meshes the model at `project` through the export at size h and checks the plates: their area,
// none centred in the opening, the thickened area's section, orientation, corners within 5..175
// degrees, no edge on three plates and at least 60 % quadrilaterals.
void MeshAndCheck(const std::string& folder, const std::wstring& modelDb, int h, double areaM2, const Box& opening,
                  const Box& thickened, double thickMm) {
    const std::string tag = std::to_string(h);
    SCOPED_TRACE("h " + tag);
    std::filesystem::copy_file(BuildDir() + "/bin/qeljc/ZIZAZEDU02.mdb", folder + "/raft" + tag + ".mdb");
    std::filesystem::copy_file(BuildDir() + "/bin/qeljc/ZIZAZEDU04.mdb", folder + "/slab" + tag + ".mdb");
    const std::wstring raftDb = ToWindowsPath(folder + "/raft" + tag + ".mdb");
    NewGrid(h, CString(modelDb.c_str()), CString(raftDb.c_str()), CString(ToWindowsPath(folder + "/slab" + tag + ".mdb").c_str()),
            0, 0);
    const std::vector<Plate> plates = ReadPlates(raftDb);
    ASSERT_FALSE(plates.empty());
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
        if (opening.Holds(cx, cy)) ++inOpening;
        if (std::fabs(p.thickness - (thickened.Holds(cx, cy) ? thickMm : 600)) > 0.5) ++wrongSection;
    }
    EXPECT_NEAR(area / 1e6, areaM2, areaM2 * 1e-6);
    EXPECT_EQ(inOpening, 0);
    EXPECT_EQ(wrongSection, 0);
    EXPECT_EQ(clockwise, 0);
    EXPECT_EQ(badAngle, 0);
    int overUsed = 0;
    for (const auto& [e, n] : edgeUse) overUsed += n > 2;
    EXPECT_EQ(overUsed, 0);
    EXPECT_GE(quads, 0.6 * static_cast<double>(plates.size())) << quads << " of " << plates.size();
}

}  // namespace

TEST(RaftRegionsMesh, PlatesCarryTheirSectionsAndStayWellShaped) {
    const std::string folder = meshtest::FreshFolder("raft-regions");
    const std::wstring project = ToWindowsPath(folder + "/project");
    ASSERT_TRUE(fixtures::BuildRaftExample(project, ToWindowsPath(BuildDir() + "/bin/qeljc"), AddRegions));
    // 14 m x 14 m less the 4 m x 2 m opening: 196 - 8 = 188 m²; 600 mm slab + 400 mm stored for the
    // thickened area.
    for (int h : {1000, 500})
        MeshAndCheck(folder, project + L"\\Dravo_0.MDB", h, 188.0, Box{7000, 2000, 11000, 4000}, Box{1000, 7000, 4000, 10000},
                     1000);
}

TEST(RaftRegionsMesh, LShapedRaftWithAnOpeningHasNoPlateInTheOpening) {
    // L of 12 m x 10 m less its 6 m x 5 m upper right quarter, 600 mm at -1.6 m, an opening of
    // 2 m x 3 m at its inner corner: 120 - 30 - 6 = 84 m².
    const std::string folder = meshtest::FreshFolder("raft-l-opening");
    const std::wstring model = meshtest::MakeModel(folder, [](fixtures::ModelDbBuilder& b) {
        const int raft = b.AddRaft(600, -1.6, {{0, 0}, {12000, 0}, {12000, 5000}, {6000, 5000}, {6000, 10000}, {0, 10000}});
        b.AddRaftRegion(raft, 1, 0, -1.6, {{2000, 2000}, {4000, 2000}, {4000, 5000}, {2000, 5000}});
    });
    for (int h : {1000, 500}) MeshAndCheck(folder, model, h, 84.0, Box{2000, 2000, 4000, 5000}, Box{0, 0, 0, 0}, 600);
}

// A raft of 150 m x 150 m at 0.3 m is 500 x 500 = 250,000 plates, more than the mesher once held
// (219,999): meshed whole, its plates cover the raft, 22,500 m².
TEST(RaftRegionsMesh, ARaftBeyondTheOldPlateLimitIsMeshedWhole) {
    const std::string folder = meshtest::FreshFolder("raft-150m");
    const std::wstring model = meshtest::MakeModel(folder, [](fixtures::ModelDbBuilder& b) {
        b.AddRaft(600, -1.6, {{0, 0}, {150000, 0}, {150000, 150000}, {0, 150000}});
    });
    std::filesystem::copy_file(BuildDir() + "/bin/qeljc/ZIZAZEDU02.mdb", folder + "/raft.mdb");
    std::filesystem::copy_file(BuildDir() + "/bin/qeljc/ZIZAZEDU04.mdb", folder + "/slab.mdb");
    const std::wstring raftDb = ToWindowsPath(folder + "/raft.mdb");
    CString error;
    ASSERT_EQ(NewGrid(300, CString(model.c_str()), CString(raftDb.c_str()),
                      CString(ToWindowsPath(folder + "/slab.mdb").c_str()), 0, 0, &error),
              1)
        << error.GetString();
    const std::vector<Plate> plates = ReadPlates(raftDb);
    EXPECT_GT(plates.size(), 219999u);
    double area = 0;
    for (const Plate& p : plates) area += std::fabs(SignedArea(p));
    EXPECT_NEAR(area / 1e6, 22500.0, 22500.0 * 1e-9);
}

}  // namespace raft_regions_mesh_test
