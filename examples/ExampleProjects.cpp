#include "examples/ExampleProjects.h"

#include <cmath>
#include <fstream>
#include <utility>
#include <vector>

#include "examples/ModelDbBuilder.h"
#include "examples/ResultDbBuilder.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"

namespace fixtures {

const wchar_t* const kResultFolder = L"基础计算及结果输出";

// Geological data of the examples without a raft, in the borehole form: four boreholes at the corners of a
// 32 m square around the grid (two triangles), ground 0.0 m, water -3.0 m; fill to -1.0 m (Es 4 MPa,
// 18 kN/m³), silty clay to -8.0 m (-8.5 m at the third borehole; Es 7.5 MPa, 19 kN/m³, IL 0.6), medium sand
// to -18 m (Es 18 MPa, 20 kN/m³, N 20), round gravel to -40 m (Es 35 MPa, 21 kN/m³, N 35), with their
// shaft and end resistances.
bool WriteSiteGeology(const std::wstring& project) {
  std::ofstream f(ToNativePath(project + L"\\" + kGeologyFile));
  f << "4 2 4 0.0 0 0 0\n";
  f << "1 1 2 3\n";
  f << "2 1 3 4\n";
  f << "1 4 73 77\n";
  const double holes[4][2] = {{-10.0, -10.0}, {22.0, -10.0}, {22.0, 22.0}, {-10.0, 22.0}};
  for (int k = 0; k < 4; ++k) {
    f << k + 1 << " " << holes[k][0] << " " << holes[k][1] << " 0.0 -3.0\n";
    f << "1 -1.0 4.0 18.0 0.0 10.0 10.0\n";
    f << "2 " << (k == 2 ? "-8.5" : "-8.0") << " 7.5 19.0 0.6 15.0 20.0\n";
    f << "3 -18.0 18.0 20.0 20.0 30.0 0.0\n";
    f << "4 -40.0 35.0 21.0 35.0 35.0 0.0\n";
  }
  f << "Fs,Fp\n";
  f << "1 0 0 0 4.0 18.0 10.0 10.0 0.0\n";
  f << "2 55 0 0 7.5 19.0 15.0 20.0 0.6\n";
  f << "3 64 3000 0 18.0 20.0 30.0 0.0 20.0\n";
  f << "4 140 6000 0 35.0 21.0 35.0 0.0 35.0\n";
  f.close();
  return !f.fail();
}

// Examples without a raft: the geology above for their settlements; with uniformSprings the analysis takes
// the uniform "fSOILK" and "fPILEK" ("nKMETHOD" 1) instead of springs from the settlements.
void UseSiteGeology(ModelDbBuilder& b, bool uniformSprings) {
  b.SetGeologyFile(kGeologyFile);
  if (uniformSprings) b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1");
}

namespace {

constexpr double kSpan = 6000.0;  // grid spacing, mm

// The shared 3×3 grid: nodes row by row (node = 3 j + i), axes 1-3 along x and A-C along y,
// grid lines: the six along x (0-5), then the six along y (6-11). Columns on the given nodes.
void BuildGrid(ModelDbBuilder& b, const std::vector<int>& columnNodes) {
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) b.AddNode(i * kSpan, j * kSpan);
  const wchar_t* rows[3] = {L"A", L"B", L"C"};
  const wchar_t* cols[3] = {L"1", L"2", L"3"};
  for (int j = 0; j < 3; ++j) b.AddAxis(3 * j, 3 * j + 2, rows[j]);
  for (int i = 0; i < 3; ++i) b.AddAxis(i, 6 + i, cols[i]);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 2; ++i) b.AddGridLine(3 * j + i, 3 * j + i + 1, j);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) b.AddGridLine(3 * j + i, 3 * (j + 1) + i, 3 + i);
  const int def = b.AddColumnDef(600, 600);
  for (int n : columnNodes) b.AddColumn(n, def);
}

// Column loads: dead, live and a wind case; the three standard combinations and a wind one.
void BuildLoads(ModelDbBuilder& b, const std::vector<int>& columnNodes) {
  for (int n : columnNodes) {
    b.SetNodeLoad(n, Dead, N, 1200.0);
    b.SetNodeLoad(n, Live, N, 400.0);
    b.SetNodeLoad(n, WindX, My, 50.0);
    b.SetNodeLoad(n, WindX, Qx, 20.0);
  }
  for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 5, 1.0);
  b.SetLoadChoice({0, 1, 1, 0, 0, 0, 0});
  b.AddCombination(2, {{Dead, 1.3}, {Live, 1.5}});
  b.AddCombination(2, {{Dead, 1.3}, {Live, 1.05}, {WindX, 1.5}});
  b.AddCombination(1, {{Dead, 1.0}, {Live, 1.0}});
  b.AddCombination(0, {{Dead, 1.0}, {Live, 0.5}});
}

bool MakeFolders(const std::wstring& project) {
  CreateDirectoryW(project.c_str(), nullptr);
  CreateDirectoryW((project + L"\\" + kResultFolder).c_str(), nullptr);
  return GetFileAttributesW(project.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The result folder gets the copies that data generation makes.
bool CopyToResultFolder(const std::wstring& project) {
  bool ok = true;
  for (const wchar_t* name : {L"Dravo_0.MDB", L"Dravo_1.MDB"}) {
    ok = CopyFileW((project + L"\\" + name).c_str(), (project + L"\\" + kResultFolder + L"\\" + name).c_str(),
                   FALSE) && ok;
  }
  return ok;
}

// Geological data of the raft example in the borehole form: three boreholes whose triangle covers the
// raft, ground 0.0 m, water -3.0 m; clay to -12 m (Es 8 MPa, 19 kN/m³), medium sand to -40 m (Es 20 MPa,
// 20 kN/m³), with their shaft and end resistances.
bool WriteRaftGeology(const std::wstring& project) {
  std::ofstream f(ToNativePath(project + L"\\" + kGeologyFile));
  f << "3 1 2 0.0 0 0 0\n";
  f << "1 1 2 3\n";
  f << "4 73\n";
  const double holes[3][2] = {{-10.0, -10.0}, {30.0, -10.0}, {6.0, 35.0}};
  for (int k = 0; k < 3; ++k) {
    f << k + 1 << " " << holes[k][0] << " " << holes[k][1] << " 0.0 -3.0\n";
    f << "1 -12.0 8.0 19.0 0.5 15.0 25.0\n";
    f << "2 -40.0 20.0 20.0 20.0 30.0 0.0\n";
  }
  f << "Fs,Fp\n";
  f << "1 50 0 0 8.0 19.0 15.0 25.0 0.5\n";
  f << "2 70 3000 0 20.0 20.0 30.0 0.0 20.0\n";
  f.close();
  return !f.fail();
}

// Footings example members: two-step footings on the corners, four-pile caps on the other nodes,
// columns on all nine nodes. Returns the pile definition.
const std::vector<int> footingNodes = {0, 2, 6, 8};
const std::vector<int> capNodes = {1, 3, 4, 5, 7};
const std::vector<Point2> piles = {{-800, -800}, {800, -800}, {800, 800}, {-800, 800}};
constexpr double pileLength = 12.0;

int BuildFootingsModel(ModelDbBuilder& b) {
  const std::vector<int> columnNodes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  BuildGrid(b, columnNodes);
  const int footingDef = b.AddFootingDef({{2400, 2400, 400}, {1200, 1200, 300}});
  for (int n : footingNodes) b.AddFooting(n, footingDef, -1.5);
  const int pileDef = b.AddPileDef(400, 800.0);
  const int capDef = b.AddCapDef(2400, 2400, 1000, piles, pileDef, pileLength);
  for (int n : capNodes) b.AddCap(n, capDef, -2.0, pileLength);
  BuildLoads(b, columnNodes);
  return pileDef;
}

}  // namespace

bool BuildRaftExample(const std::wstring& project, const std::wstring& qeljc) {
  return BuildRaftExample(project, qeljc, nullptr);
}

namespace {
// The raft example's project with a raft of the given thickness (mm); meshExtra adds to its mesh.
bool BuildRaftProject(const std::wstring& project, const std::wstring& qeljc, int thickness,
                      void (*extra)(ModelDbBuilder&, int), void (*meshExtra)(MeshDbBuilder&) = nullptr) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  // Walls on the two grid lines of axis A (nodes 0-1-2); columns on the other six nodes.
  const std::vector<int> columnNodes = {3, 4, 5, 6, 7, 8};
  BuildGrid(b, columnNodes);
  const int wallDef = b.AddWallDef(300);
  b.AddWall(0, wallDef);
  b.AddWall(1, wallDef);
  const std::vector<Point2> outline = {{-1000, -1000}, {13000, -1000}, {13000, 13000}, {-1000, 13000}};
  const int raft = b.AddRaft(thickness, -1.6, outline);
  if (extra) extra(b, raft);
  BuildLoads(b, columnNodes);
  for (int g : {0, 1}) {  // wall loads, kN/m
    b.SetGridLoad(g, Dead, N, 150.0);
    b.SetGridLoad(g, Live, N, 30.0);
  }
  b.SetParameter(L"RaftCalPara", L"Grid_Len", L"2.000000");
  b.SetGeologyFile(kGeologyFile);
  if (!b.Finish() || !WriteRaftGeology(project)) return false;

  // Mesh: one region, one section, 2 m quadrilaterals whose lines pass through the grid nodes.
  MeshDbBuilder m;
  if (!m.Create(qeljc + L"\\ZIZAZEDU02.mdb", project + L"\\Dravo_1.MDB")) return false;
  const int poly = m.AddPolygon(outline);
  const int section = m.AddSection(thickness, -1.6);
  const std::vector<double> lines = {-1000, 0, 2000, 4000, 6000, 8000, 10000, 12000, 13000};
  m.AddQuadMesh(lines, lines, poly, section, 0, {{{0, 0}, {6000, 0}}, {{6000, 0}, {12000, 0}}}, {0, 1});
  if (meshExtra) meshExtra(m);
  if (!m.Finish()) return false;
  return CopyToResultFolder(project);
}
}  // namespace

bool BuildRaftExample(const std::wstring& project, const std::wstring& qeljc, void (*extra)(ModelDbBuilder&, int)) {
  return BuildRaftProject(project, qeljc, 600, extra);
}

bool BuildPileRaftExample(const std::wstring& project, const std::wstring& qeljc) {
  return BuildRaftExample(project, qeljc, [](ModelDbBuilder& b, int raft) {
    const int pileDef = b.AddPileDef(600, 2000.0);
    for (double y : {0.0, 4000.0, 8000.0, 12000.0})
      for (double x : {0.0, 4000.0, 8000.0, 12000.0}) b.AddPile(x, y, pileDef, 15.0);
    // Thickened by 400 mm beyond the slab under node 4.
    b.AddRaftRegion(raft, 1, 400, -2.0, {{4800, 4800}, {7200, 4800}, {7200, 7200}, {4800, 7200}});
  });
}

bool BuildAuditExample(const std::wstring& project, const std::wstring& qeljc) {
  const bool model = BuildRaftProject(project, qeljc, 350, [](ModelDbBuilder& b, int) {
    const int pileDef = b.AddPileDef(600, 2000.0);
    for (double y : {0.0, 12000.0})
      for (double x : {0.0, 12000.0}) b.AddPile(x, y, pileDef, 15.0);
    b.SetParameter(L"MaterialPara", L"nBetonLevel4", L"25");
  }, [](MeshDbBuilder& m) {
    // The four piles of the raft in the mesh (the audit model takes its piles from there).
    for (double y : {0.0, 12000.0})
      for (double x : {0.0, 12000.0}) m.AddPile(0, x, y, 0, 0.0, 15.0);
  });
  if (!model) return false;
  ResultDbBuilder results(ResultDbBuilder::Results);
  AddAuditResultRows(results);
  ResultDbBuilder drawing(ResultDbBuilder::DrawingModel);
  AddAuditDrawingRows(drawing);
  ResultDbBuilder plan(ResultDbBuilder::Plan);
  AddAuditPlanRows(plan);
  const std::wstring calc = project + L"\\" + kResultFolder;
  const std::wstring drawings = project + L"\\基础施工图";
  CreateDirectoryW(drawings.c_str(), nullptr);
  return results.Write(calc + L"\\dravo_1.vdb") && drawing.Write(calc + L"\\dravo.vdb") &&
         plan.Write(drawings + L"\\JCPlan.vdb");
}

bool BuildFootingsExample(const std::wstring& project, const std::wstring& qeljc) {
  return BuildFootingsProject(project, qeljc, nullptr);
}

bool BuildTieBeamsExample(const std::wstring& project, const std::wstring& qeljc) {
  return BuildFootingsProject(project, qeljc, [](ModelDbBuilder& b) {
    const int def = b.AddTieBeamDef(300, 600);
    for (int grid : {0, 1, 6, 7}) b.AddTieBeam(grid, def, -1.0, 10.0, 5.0);
  });
}

bool BuildFootingsProject(const std::wstring& project, const std::wstring& qeljc, void (*extra)(ModelDbBuilder&)) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  const int pileDef = BuildFootingsModel(b);
  if (extra) extra(b);
  UseSiteGeology(b);
  if (!b.Finish() || !WriteSiteGeology(project)) return false;

  // Mesh database: the outlines of footings and caps as region polygons, the cap piles.
  MeshDbBuilder m;
  if (!m.Create(qeljc + L"\\ZIZAZEDU02.mdb", project + L"\\Dravo_1.MDB")) return false;
  auto square = [](double cx, double cy, double half) {
    return std::vector<Point2>{{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half},
                               {cx - half, cy + half}};
  };
  auto nodeX = [](int n) { return (n % 3) * kSpan; };
  auto nodeY = [](int n) { return (n / 3) * kSpan; };
  for (int n : footingNodes) m.AddPolygon(square(nodeX(n), nodeY(n), 1200));
  for (size_t c = 0; c < capNodes.size(); ++c) {
    const int n = capNodes[c];
    m.AddPolygon(square(nodeX(n), nodeY(n), 1200));
    for (const Point2& p : piles)
      m.AddPile(10000 + static_cast<int>(c), nodeX(n) + p.x, nodeY(n) + p.y, pileDef, 0.0, pileLength);
  }
  if (!m.Finish()) return false;
  return CopyToResultFolder(project);
}

bool BuildPilesExample(const std::wstring& project, const std::wstring& qeljc) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  const std::vector<int> columnNodes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  BuildGrid(b, columnNodes);
  const int pileDef = b.AddPileDef(400, 800.0);
  for (int n : columnNodes) b.AddPile((n % 3) * kSpan, (n / 3) * kSpan, pileDef, pileLength);
  b.AddPile(kSpan + 1000.0, kSpan, pileDef, pileLength);  // 1000 beside the centre pile: below 3 d = 1200
  BuildLoads(b, columnNodes);
  UseSiteGeology(b);
  if (!b.Finish() || !WriteSiteGeology(project)) return false;
  if (!CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), (project + L"\\Dravo_1.MDB").c_str(), FALSE)) return false;
  return CopyToResultFolder(project);
}

bool BuildCapsExample(const std::wstring& project, const std::wstring& qeljc) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  const std::vector<int> nodes = {0, 2, 4, 6, 8};
  BuildGrid(b, nodes);
  const int pileDef = b.AddPileDef(400, 800.0);
  auto rect = [](double hx, double hy) {
    return std::vector<Point2>{{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  };
  // Equilateral three-pile cap: piles on a circle of 1600/√3, the outline 500 beyond each pile.
  constexpr double kPi = 3.14159265358979323846;
  std::vector<Point2> triPiles, triOutline;
  for (int k = 0; k < 3; ++k) {
    const double t = kPi / 2 + k * 2 * kPi / 3, r = 1600 / std::sqrt(3.0);
    const Point2 p{r * std::cos(t), r * std::sin(t)};
    triPiles.push_back(p);
    for (double d : {-kPi / 3, kPi / 3}) triOutline.push_back({p.x + 500 * std::cos(t + d), p.y + 500 * std::sin(t + d)});
  }
  std::vector<Point2> circle;
  for (int i = 0; i < 12; ++i) circle.push_back({1500 * std::cos(i * kPi / 6), 1500 * std::sin(i * kPi / 6)});
  const std::vector<Point2> four = {{-800, -800}, {800, -800}, {800, 800}, {-800, 800}};
  struct Cap {
    int node;
    std::vector<Point2> outline, piles;
    int def;
  };
  std::vector<Cap> caps = {
      {0, rect(1400, 500), {{-900, 0}, {900, 0}}, b.AddCapDef(10, {{rect(1400, 500), 1000}}, {{-900, 0}, {900, 0}}, pileDef, pileLength)},
      {2, triOutline, triPiles, b.AddCapDef(10, {{triOutline, 1000}}, triPiles, pileDef, pileLength)},
      {4, rect(1200, 1200), four, b.AddCapDef(10, {{rect(1200, 1200), 600}, {rect(600, 600), 400}}, four, pileDef, pileLength)},
      {6, circle, {{-700, -700}, {700, -700}, {700, 700}, {-700, 700}},
       b.AddCapDef(10, {{{}, 1000, 3000.0}}, {{-700, -700}, {700, -700}, {700, 700}, {-700, 700}}, pileDef, pileLength)},
      {8, rect(1200, 1200), four, b.AddCapDef(10, {{rect(1200, 1200), 1000}}, four, pileDef, pileLength)},
  };
  for (const Cap& c : caps) b.AddCap(c.node, c.def, -2.0, pileLength);
  b.AddWall(5, b.AddWallDef(250));
  BuildLoads(b, nodes);
  UseSiteGeology(b);
  if (!b.Finish() || !WriteSiteGeology(project)) return false;

  MeshDbBuilder m;
  if (!m.Create(qeljc + L"\\ZIZAZEDU02.mdb", project + L"\\Dravo_1.MDB")) return false;
  for (size_t i = 0; i < caps.size(); ++i) {
    const double x = (caps[i].node % 3) * kSpan, y = (caps[i].node / 3) * kSpan;
    std::vector<Point2> outline;
    for (const Point2& p : caps[i].outline) outline.push_back({x + p.x, y + p.y});
    m.AddPolygon(outline);
    for (const Point2& p : caps[i].piles)
      m.AddPile(10000 + static_cast<int>(i), x + p.x, y + p.y, pileDef, 0.0, pileLength);
  }
  if (!m.Finish()) return false;
  return CopyToResultFolder(project);
}

bool BuildWaterproofExample(const std::wstring& project, const std::wstring& qeljc) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  BuildFootingsModel(b);
  const std::vector<Point2> outline = {{-1000, -1000}, {13000, -1000}, {13000, 13000}, {-1000, 13000}};
  b.AddWaterproofSlab(250, -1.0, outline);
  UseSiteGeology(b);
  if (!b.Finish() || !WriteSiteGeology(project)) return false;
  if (!CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), (project + L"\\Dravo_1.MDB").c_str(), FALSE)) return false;
  return CopyToResultFolder(project);
}

bool BuildWaterproofFootingsExample(const std::wstring& project, const std::wstring& qeljc) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  BuildGrid(b, footingNodes);
  const int footingDef = b.AddFootingDef({{2400, 2400, 400}, {1200, 1200, 300}});
  for (int n : footingNodes) b.AddFooting(n, footingDef, -1.5);
  BuildLoads(b, footingNodes);
  const std::vector<Point2> outline = {{-1000, -1000}, {13000, -1000}, {13000, 13000}, {-1000, 13000}};
  b.AddWaterproofSlab(250, -1.0, outline);
  b.SetParameter(L"RaftCalPara", L"nWaterLoad", L"1");  // the slab's cases act in every combination
  UseSiteGeology(b);
  if (!b.Finish() || !WriteSiteGeology(project)) return false;
  if (!CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), (project + L"\\Dravo_1.MDB").c_str(), FALSE)) return false;
  return CopyToResultFolder(project);
}

bool BuildFootingKindsExample(const std::wstring& project, const std::wstring& qeljc) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  const std::vector<int> columnNodes = {0, 2, 4, 8};
  BuildGrid(b, columnNodes);
  const int stepped = b.AddFootingDef(2, {{2400, 2400, 300}, {1700, 1700, 300}, {1000, 1000, 300}}, {});
  const int fiveSteps =
      b.AddFootingDef(2, {{3400, 3400, 250}, {2800, 2800, 250}, {2200, 2200, 250}, {1600, 1600, 250}, {1000, 1000, 250}},
                      {});
  FootingBeams beams;
  beams.b1 = beams.b2 = 500;
  beams.h1 = beams.h2 = 900;
  beams.dis1 = beams.dis2 = 800;
  const int twoBeams = b.AddFootingDef(9, {{3000, 4000, 500}}, beams);
  const int wall = b.AddFootingDef(2, {{2000, 2000, 500}}, {});
  const int lifted = b.AddFootingDef(0, {{2400, 2400, 400}, {600, 600, 300}}, {});
  b.AddFooting(0, stepped, -1.5);
  b.AddFooting(2, fiveSteps, -2.0);
  b.AddFooting(4, twoBeams, -1.5);
  b.AddFooting(6, wall, -1.5);
  b.AddFooting(8, lifted, -1.5);
  const int wallDef = b.AddWallDef(300);
  b.AddWall(4, wallDef);
  BuildLoads(b, columnNodes);
  b.SetGridLoad(4, Dead, N, 150.0);
  b.SetGridLoad(4, Live, N, 30.0);
  b.SetNodeLoad(8, Dead, My, 900.0);
  UseSiteGeology(b);
  if (!b.Finish() || !WriteSiteGeology(project)) return false;
  if (!CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), (project + L"\\Dravo_1.MDB").c_str(), FALSE)) return false;
  return CopyToResultFolder(project);
}

bool BuildBeamFootingExample(const std::wstring& project, const std::wstring& qeljc) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  // The footing's own node at the centre, then the four column nodes on the beam lines y = 0 and 1500.
  const int centre = b.AddNode(2500.0, 750.0);
  std::vector<int> columnNodes;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {5000.0, 0.0}, {0.0, 1500.0}, {5000.0, 1500.0}})
    columnNodes.push_back(b.AddNode(x, y));
  const int axisA = b.AddAxis(columnNodes[0], columnNodes[1], L"A");
  const int axisB = b.AddAxis(columnNodes[2], columnNodes[3], L"B");
  const int axis1 = b.AddAxis(columnNodes[0], columnNodes[2], L"1");
  const int axis2 = b.AddAxis(columnNodes[1], columnNodes[3], L"2");
  b.AddGridLine(columnNodes[0], columnNodes[1], axisA);
  b.AddGridLine(columnNodes[2], columnNodes[3], axisB);
  b.AddGridLine(columnNodes[0], columnNodes[2], axis1);
  b.AddGridLine(columnNodes[1], columnNodes[3], axis2);
  const int column = b.AddColumnDef(500, 500);
  for (int n : columnNodes) b.AddColumn(n, column);
  FootingBeams beams;
  beams.b1 = beams.b2 = 600;
  beams.h1 = beams.h2 = 1200;
  beams.dis1 = beams.dis2 = 750;
  const int def = b.AddFootingDef(9, {{6000, 3000, 500}}, beams);
  b.AddFooting(centre, def, -1.5);
  for (int n : columnNodes) {
    b.SetNodeLoad(n, Dead, N, 500.0);
    b.SetNodeLoad(n, Live, N, 150.0);
  }
  // A two-column footing of one beam along x: centre (12000, 750), columns 2000 each side on the beam.
  const int oneCentre = b.AddNode(12000.0, 750.0);
  const int left = b.AddNode(10000.0, 750.0), right = b.AddNode(14000.0, 750.0);
  b.AddGridLine(left, right, b.AddAxis(left, right, L"C"));
  for (int n : {left, right}) {
    b.AddColumn(n, column);
    b.SetNodeLoad(n, Dead, N, 400.0);
    b.SetNodeLoad(n, Live, N, 100.0);
  }
  FootingBeams one;
  one.b1 = 600;
  one.h1 = 1000;
  b.AddFooting(oneCentre, b.AddFootingDef(8, {{5000, 2000, 500}}, one), -1.5);
  for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 5, 1.0);
  b.AddCombination(2, {{Dead, 1.3}, {Live, 1.5}});
  b.AddCombination(2, {{Dead, 1.0}, {Live, 1.5}});
  b.AddCombination(1, {{Dead, 1.0}, {Live, 1.0}});
  b.AddCombination(0, {{Dead, 1.0}, {Live, 0.5}});
  UseSiteGeology(b);
  if (!b.Finish() || !WriteSiteGeology(project)) return false;
  if (!CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), (project + L"\\Dravo_1.MDB").c_str(), FALSE)) return false;
  return CopyToResultFolder(project);
}

bool BuildStripsExample(const std::wstring& project, const std::wstring& qeljc) {
  return BuildStripsExample(project, qeljc, nullptr);
}

bool BuildStripsExample(const std::wstring& project, const std::wstring& qeljc, int (*stripDef)(ModelDbBuilder&)) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  BuildGrid(b, {});
  const int def = stripDef != nullptr ? stripDef(b) : b.AddRectStripFootingDef(2000, 500);
  BeamBearing bearing;
  bearing.fk = 150.0;
  bearing.amb = 0.3;
  bearing.amd = 1.6;
  bearing.fkDd = 1.5;
  const int wallDef = b.AddWallDef(240);
  for (int g : {0, 1, 6, 7}) {
    b.AddWall(g, wallDef);
    b.AddStripFooting(g, def, -1.5, bearing);
  }
  BuildLoads(b, {});
  for (int g : {0, 1, 6, 7}) {
    b.SetGridLoad(g, Dead, N, 150.0);
    b.SetGridLoad(g, Live, N, 30.0);
  }
  UseSiteGeology(b);
  if (!b.Finish() || !WriteSiteGeology(project)) return false;
  if (!CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), (project + L"\\Dravo_1.MDB").c_str(), FALSE)) return false;
  return CopyToResultFolder(project);
}

bool BuildWallBetweenColumnsProject(const std::wstring& project, const std::wstring& qeljc) {
  return BuildWallBetweenColumnsProject(project, qeljc, ColumnPairLoads{});
}

bool BuildWallBetweenColumnsProject(const std::wstring& project, const std::wstring& qeljc,
                                    const ColumnPairLoads& loads) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  const int left = b.AddNode(0.0, 0.0), right = b.AddNode(kSpan, 0.0);
  const int grid = b.AddGridLine(left, right, b.AddAxis(left, right, L"A"));
  const int column = b.AddColumnDef(500, 500);
  for (int n : {left, right}) {
    b.AddColumn(n, column);
    b.SetNodeLoad(n, Dead, N, n == left ? loads.leftDead : loads.rightDead);
    b.SetNodeLoad(n, Live, N, n == left ? loads.leftLive : loads.rightLive);
    b.SetLoadPoint(n, 5, 1.0);
  }
  b.AddWall(grid, b.AddWallDef(240));
  b.SetGridLoad(grid, Dead, N, 150.0);
  b.SetGridLoad(grid, Live, N, 30.0);
  b.AddCombination(2, {{Dead, 1.3}, {Live, 1.5}});
  b.AddCombination(1, {{Dead, 1.0}, {Live, 1.0}});
  b.AddCombination(0, {{Dead, 1.0}, {Live, 0.5}});
  if (!b.Finish()) return false;
  if (!CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), (project + L"\\Dravo_1.MDB").c_str(), FALSE)) return false;
  const std::wstring name = project.substr(project.find_last_of(L"\\") + 1);
  return CopyToResultFolder(project) && WriteExampleSuperstructure(project, name);
}

bool BuildBeamsExample(const std::wstring& project, const std::wstring& qeljc) {
  if (!MakeFolders(project)) return false;
  ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", project + L"\\Dravo_0.MDB")) return false;
  const std::vector<int> columnNodes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  BuildGrid(b, columnNodes);
  // Inverted-T beams on all twelve grid lines; the beam on grid line 0 overhangs its start by 1 m.
  const int def = b.AddBeamDef(500, 1000, 2000, 400, 250);
  BeamBearing bearing;
  bearing.fk = 150.0;
  bearing.amb = 0.3;
  bearing.amd = 1.6;
  bearing.fkDd = 1.5;
  const double overhang = 1000.0;
  for (int g = 0; g < b.GridLineCount(); ++g) b.AddBeam(g, def, -1.5, bearing, g == 0 ? overhang : 0.0, 0.0);
  BuildLoads(b, columnNodes);
  UseSiteGeology(b, false);  // beams on springs from their settlements
  if (!b.Finish() || !WriteSiteGeology(project)) return false;

  // Mesh database: 1 m beam elements along every grid line, outside every region polygon.
  MeshDbBuilder m;
  if (!m.Create(qeljc + L"\\ZIZAZEDU02.mdb", project + L"\\Dravo_1.MDB")) return false;
  for (int n = 0; n < 9; ++n) m.AddNode((n % 3) * kSpan, (n / 3) * kSpan, -1, -1);
  const int pieces = 6;
  int grid = 0;
  auto line = [&](int n0, int n1) {
    const double x0 = (n0 % 3) * kSpan, y0 = (n0 / 3) * kSpan, x1 = (n1 % 3) * kSpan, y1 = (n1 / 3) * kSpan;
    int prev = n0;
    for (int k = 1; k <= pieces; ++k) {
      const int next = k == pieces ? n1 : m.AddNode(x0 + (x1 - x0) * k / pieces, y0 + (y1 - y0) * k / pieces, -1, -1);
      m.AddBeamEdge(prev, next, grid, grid);
      prev = next;
    }
    ++grid;
  };
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 2; ++i) line(3 * j + i, 3 * j + i + 1);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) line(3 * j + i, 3 * (j + 1) + i);
  const int tip = m.AddNode(-overhang, 0.0, -1, -1);
  m.AddBeamEdge(tip, 0, 0, 0);
  if (!m.Finish()) return false;
  return CopyToResultFolder(project);
}

}  // namespace fixtures
