/*
 * Fills the import context from the superstructure, storey by storey: the lowest one whole, higher
 * ones only where they reach outside the outline of the grid gathered so far. ReadUpperStructure
 * drives the work. For a storey it accepts, it makes the floor current, builds the outline, then
 * reads grids, walls, columns, braces and loads in that order, because the later steps look up
 * nodes and segments the earlier ones stored. All of them meet in the context's node array, where
 * FindUpNode joins points by plan distance. Indexes into that array are 0-based, while floor lists
 * and the end nodes of axes count from 1.
 */
#include "import/UpperStoreys.h"

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "entities/PluginGlobals.h"
#include "import/CarryOver.h"
#include "precalc/ClassUpperImport.h"
#include "import/SuperstructureImport.h"
#include "import/UpperLoads.h"
#include "import/UpperResultsFile.h"
#include "import/UpperWalls.h"
#include "precalc/FoundationParams.h"
#include "session/ModellerGlobals.h"
#include "superstructure/QELCad.h"
#include "superstructure/qelTransLoad.h"

#include <cmath>
#include <cwchar>
#include <string>

using zorZiv::zorPoint3D;

namespace {

zorPoint3D Plan(const UpNode& n) { return zorPoint3D(n.x, n.y, 0.0); }

zorPoint3D FloorPoint(const QelJd* nodes, int count, int number) {
  // A number outside the list gives a point at 1e30, which FindUpNode matches with no node.
  if (nodes == nullptr || number < 1 || number > count) return zorPoint3D(1e30, 1e30, 0);
  return zorPoint3D(nodes[number - 1].x, nodes[number - 1].y, 0.0);
}

bool Joins(int a, int b, int nbg, int ned) { return (nbg == a && ned == b) || (nbg == b && ned == a); }

bool FileExists(const CString& path) {
  const DWORD a = GetFileAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

CString ModelDatabasePath() {
  CString folder = g_WorkPath;
  if (folder.GetLength() > 0 && folder[folder.GetLength() - 1] != L'\\') folder += L"\\";
  return folder + L"Dravo_0.mdb";
}

// The grid read so far (lines, and arcs as their chords) into the region workspace; true when it
// has an outline.
bool FindOutline(ClassUpperImport& ctx) {
  const int nodes = static_cast<int>(ctx.nodes.size()) + 10000;
  const int segments = static_cast<int>(ctx.gridLines.size() + ctx.gridArcs.size()) + 10000;
  // The workspace allocated here stays in use after the return, since CoveredBelow and the wall
  // and column readers query the outline; the storey loop frees it.
  if (ctx.AllocRegionWorkspace(nodes, 0, segments, 0, 0) != ClassJCCom::kRegionAllocated) return false;
  auto add = [&](int a, int b) {
    ctx.AddRegionSegment(Plan(ctx.nodes[static_cast<std::size_t>(a)]), Plan(ctx.nodes[static_cast<std::size_t>(b)]),
                         0);
  };
  for (const UpGridLine& g : ctx.gridLines) add(g.nbg, g.ned);
  for (const UpGridArc& g : ctx.gridArcs) add(g.nbg, g.ned);
  ctx.BuildGridRegions();
  return ctx.HasOutline();
}

// Whether an upper storey's grid line from p to q brings nothing new: both ends inside or on the
// outline, a straight line over a lower storey's line, or an arc over an existing arc's ends.
bool CoveredBelow(const ClassUpperImport& ctx, int storey, const zorPoint3D& p, const zorPoint3D& q, bool arc) {
  // Only the two ends are tested, so a line that leaves the outline between two covered ends still
  // counts as covered.
  if (ctx.PointInOutline(p) != 0 && ctx.PointInOutline(q) != 0) return true;
  if (!arc) {
    for (const UpGridLine& g : ctx.gridLines) {
      const UpNode& a = ctx.nodes[static_cast<std::size_t>(g.nbg)];
      const UpNode& b = ctx.nodes[static_cast<std::size_t>(g.ned)];
      // A line touching a node this storey brought is not a lower storey's line. Without this
      // test, overlapping lines of the storey being read would hide one another.
      if (a.storey == storey || b.storey == storey) continue;
      if (ClassGeometory::IsCollinearSegment(Plan(a), Plan(b), p, q) &&
          ClassGeometory::IsOverlappingSegment(Plan(a), Plan(b), p, q))
        return true;
    }
    return false;
  }
  for (const UpGridArc& g : ctx.gridArcs) {
    const zorPoint3D a = Plan(ctx.nodes[static_cast<std::size_t>(g.nbg)]);
    const zorPoint3D b = Plan(ctx.nodes[static_cast<std::size_t>(g.ned)]);
    // The ends may match in either direction. Radius and centre are not compared, so two arcs over
    // the same ends count as one.
    if ((a.DistanceTo(p) < 0.001 && b.DistanceTo(q) < 0.001) || (a.DistanceTo(q) < 0.001 && b.DistanceTo(p) < 0.001))
      return true;
  }
  return false;
}

bool HasSegment(const ClassUpperImport& ctx, int a, int b) {
  // Only segments without a wall count here. One that already carries a wall is left for
  // CoveredBelow to judge.
  for (const UpGridLine& g : ctx.gridLines)
    if (g.wallLink == -1 && Joins(a, b, g.nbg, g.ned)) return true;
  for (const UpGridArc& g : ctx.gridArcs)
    if (g.wallLink == -1 && Joins(a, b, g.nbg, g.ned)) return true;
  return false;
}

// The grid lines of the current floor into the context (storey v).
void ReadStoreyGrids(ClassUpperImport& ctx, int v, const QelJd* nodes, int nodeCount) {
  int axisCount = 0, gridCount = 0;
  const QelZx* axes = qelGetZx(axisCount);
  const QelWg* grids = qelGetWg(gridCount);
  for (int r = 0; r < gridCount; ++r) {
    int axis = 0, n1 = grids[r].node1, n2 = grids[r].node2;
    double cx = 0, cy = 0, radius = 0;
    // qelNetcoo takes the 1-based grid number and supplies the axis, the end nodes and, for an
    // arc, centre and radius; a grid line it refuses is left out.
    if (!qelNetcoo(r + 1, axis, n1, n2, cx, cy, radius)) continue;
    if (n1 < 1 || n1 > nodeCount || n2 < 1 || n2 > nodeCount) continue;
    const zorPoint3D p = FloorPoint(nodes, nodeCount, n1), q = FloorPoint(nodes, nodeCount, n2);
    const int a = FindUpNode(ctx, p), b = FindUpNode(ctx, q);
    // The duplicate and outline tests come before AddUpNode, so that a skipped line leaves no
    // unused nodes behind.
    if (a >= 0 && b >= 0 && HasSegment(ctx, a, b)) continue;
    const bool arc = radius > 0.001;
    if (v != 0 && CoveredBelow(ctx, v, p, q, arc)) continue;
    const int nbg = AddUpNode(ctx, p, n1 - 1, nodes[n1 - 1].id, v, 0);
    const int ned = AddUpNode(ctx, q, n2 - 1, nodes[n2 - 1].id, v, 0);
    // A full node array ends the whole grid step, the axis passes below included.
    if (nbg < 0 || ned < 0) return;
    const QelZx* onAxis = axis >= 1 && axis <= axisCount ? &axes[axis - 1] : nullptr;
    // A grid line without axis carries axis -1 and the name "NO".
    const int axisId = onAxis ? onAxis->id : -1;
    wchar_t name[6];
    UpperGridName(onAxis ? onAxis->name : nullptr, onAxis != nullptr, name);
    if (arc) {
      UpGridArc g;
      g.upperIndex = r;
      g.nbg = nbg;
      g.ned = ned;
      // The centre is stored as a node too, without an upper index or id (-1), and may merge with
      // a node already within the tolerance. The angles below are therefore measured from the
      // stored centre.
      g.centre = AddUpNode(ctx, zorPoint3D(cx, cy, 0.0), -1, -1, v, 0);
      if (g.centre < 0) return;
      g.radius = radius;
      const zorPoint3D c = Plan(ctx.nodes[static_cast<std::size_t>(g.centre)]);
      g.startAngle = ClassGeometory::GetLineAngle(c, Plan(ctx.nodes[static_cast<std::size_t>(nbg)]));
      g.endAngle = ClassGeometory::GetLineAngle(c, Plan(ctx.nodes[static_cast<std::size_t>(ned)]));
      g.nceng = v;
      g.naxis = axisId;
      g.id_old = grids[r].id;
      std::wcscpy(g.cName, name);
      if (!ctx.AddGridArc(g)) return;
    } else {
      UpGridLine g;
      g.upperIndex = r;
      g.nbg = nbg;
      g.ned = ned;
      g.nceng = v;
      g.naxis = axisId;
      g.id_old = grids[r].id;
      g.JcAdd = 0;
      std::wcscpy(g.cName, name);
      if (!ctx.AddGridLine(g)) return;
    }
    // Axis ends are 1-based, hence the +1. AddUpAxis ignores an id it already has, so the ends of
    // the first grid line stand until the pass below corrects them.
    if (onAxis) AddUpAxis(ctx, nbg + 1, ned + 1, v, onAxis->id, onAxis->ik, name);
  }
  // An axis brought by its first grid line ends at its own end nodes, not at that line's.
  for (UpAxis& a : ctx.axes) {
    if (a.storey != v) continue;
    for (int k = 0; k < axisCount; ++k) {
      const QelZx& x = axes[k];
      if (x.id != a.id_old || x.node1 < 1 || x.node1 > nodeCount || x.node2 < 1 || x.node2 > nodeCount) continue;
      // The axis ends are only looked up, not added. If either is not in the context, or both fall
      // on one node, the axis keeps the ends of its first grid line.
      const int j1 = FindUpNode(ctx, FloorPoint(nodes, nodeCount, x.node1));
      const int j2 = FindUpNode(ctx, FloorPoint(nodes, nodeCount, x.node2));
      if (j1 >= 0 && j2 >= 0 && j1 != j2) a.j1 = j1 + 1, a.j2 = j2 + 1;
      break;
    }
  }
  // Axes no grid line brought: their own end nodes and the name "NO".
  if (axisCount == static_cast<int>(ctx.axes.size())) return;
  for (int k = 0; k < axisCount; ++k) {
    const QelZx& x = axes[k];
    bool known = false;
    for (const UpAxis& a : ctx.axes) known = known || a.id_old == x.id;
    if (known || x.node1 <= 0) continue;
    if (x.node1 > nodeCount || x.node2 < 1 || x.node2 > nodeCount) continue;
    const int j1 = AddUpNode(ctx, FloorPoint(nodes, nodeCount, x.node1), x.node1 - 1, nodes[x.node1 - 1].id, v, 0);
    const int j2 = AddUpNode(ctx, FloorPoint(nodes, nodeCount, x.node2), x.node2 - 1, nodes[x.node2 - 1].id, v, 0);
    if (j1 < 0 || j2 < 0) return;
    AddUpAxis(ctx, j1 + 1, j2 + 1, v, x.id, x.ik, L"NO");
  }
}

}  // namespace

bool SetUpperProject() {
  qelSetPrjName(GetProjectPathName());
  CopyStoreyListParameters();
  return true;
}

// Has to run before UpperStoreyList, which works from these values. Where the database or a row is
// missing, the parameter block keeps what it held.
void ReadStoreyParameters() {
  const CString path = ModelDatabasePath();
  if (!FileExists(path)) return;
  zorDAODatabase db;
  if (!db.Open(path, L"", L"")) return;
  {
    zorDAORecordset rs(&db);
    CString sql;
    sql.Format(L"select * from %s order by ID", L"CalPara");
    if (rs.Open(dbOpenDynaset, sql)) {
      auto text = [&rs](const wchar_t* col) {
        COleVariant v;
        // A field that cannot be read or is not a string yields an empty text, which matches no
        // section or key.
        return rs.GetFieldValue(col, v) && v.vt == VT_BSTR ? std::wstring(v.bstrVal) : std::wstring();
      };
      for (; !rs.IsEOF(); rs.MoveNext()) {
        if (text(L"strSecName") != L"JcPara") continue;
        const std::wstring key = text(L"strName");
        int* field = key == L"nCeng_All"   ? &g_FoundationParams.jc.nCeng_All
                     : key == L"nCeng_zqw" ? &g_FoundationParams.jc.nCeng_zqw
                     : key == L"nums_zqw"  ? &g_FoundationParams.jc.nums_zqw
                                           : nullptr;
        // The values are stored as text; wcstol turns "3" into 3, and a text without leading
        // digits into 0.
        if (field != nullptr) *field = static_cast<int>(std::wcstol(text(L"strValue").c_str(), nullptr, 10));
      }
      rs.Close();
    }
  }
  db.Close();
}

std::vector<int> UpperStoreyList(const FoundationJcPara& p) {
  std::vector<int> list;
  if (p.nCeng_zqw != 0) {
    const int listed[9] = {p.n1_zqw, p.n2_zqw, p.n3_zqw, p.n4_zqw, p.n5_zqw, p.n6_zqw, p.n7_zqw, p.n8_zqw, p.n9_zqw};
    // Listed storeys count from 1: nums_zqw 2 with n1_zqw 1 and n2_zqw 3 gives {0, 2}. An entry of
    // 0 becomes -1, which the storey loop skips.
    for (int i = 0; i < p.nums_zqw && i < 9; ++i) list.push_back(listed[i] - 1);
  } else {
    for (int v = 0; v < p.nCeng_All; ++v) list.push_back(v);
  }
  return list;
}

int FindUpNode(const ClassUpperImport& ctx, const zorPoint3D& p) {
  for (std::size_t i = 0; i < ctx.nodes.size(); ++i) {
    const UpNode& n = ctx.nodes[i];
    // The distance is |dx| + |dy|, height ignored: offsets of 12 and 8 give 20 and match, 12 and 9
    // give 21 and do not.
    if (std::fabs(n.x - p.x) + std::fabs(n.y - p.y) < kUpNodeTolerance) return static_cast<int>(i);
  }
  return -1;
}

int AddUpNode(ClassUpperImport& ctx, const zorPoint3D& p, int upperIndex, int idOld, int storey, int JcAdd) {
  const int found = FindUpNode(ctx, p);
  // A match is returned unchanged, so a shared node keeps the storey, id and elevation of whoever
  // brought it first.
  if (found >= 0) return found;
  UpNode n;
  n.x = p.x;
  n.y = p.y;
  n.z = p.z;
  n.elevation = static_cast<float>(p.z);
  n.upperIndex = upperIndex;
  n.id_old = idOld;
  n.storey = storey;
  n.JcAdd = JcAdd;
  n.memberAngle = 0;
  n.liveReduction = 1.0f;
  n.floorsAbove = JcAdd == 1 ? -2 : 1;
  if (!ctx.AddNode(n)) return -1;
  return static_cast<int>(ctx.nodes.size()) - 1;
}

void UpperGridName(const wchar_t* axisName, bool onAxis, wchar_t out[6]) {
  const std::wstring name = axisName ? axisName : L"";
  const std::wstring chosen = !onAxis || name.empty() ? L"NO" : name.size() <= 5 ? name : L"No";
  // Five characters plus the closing zero fill the array of six. "A-12" is kept, while the six
  // characters of "A-1234" give "No".
  std::wcsncpy(out, chosen.c_str(), 5);
  out[5] = 0;
}

void AddUpAxis(ClassUpperImport& ctx, int j1, int j2, int storey, int id, int ik, const wchar_t* name) {
  // Ids are compared across all storeys read so far, so the first storey to bring an axis owns it.
  for (const UpAxis& a : ctx.axes)
    if (a.id_old == id) return;
  UpAxis a;
  a.j1 = j1;
  a.j2 = j2;
  a.storey = storey;
  a.id_old = id;
  a.ik = ik;
  const std::wstring n = name ? name : L"";
  std::wcsncpy(a.cName, n.size() <= 5 ? n.c_str() : L"No", 5);
  a.cName[5] = 0;
  ctx.AddAxis(a);
}

void ReadUpperStructure(ClassUpperImport& ctx) {
  ctx.readFromUpper = 1;
  ReadStoreyParameters();
  const std::vector<int> list = UpperStoreyList(g_FoundationParams.jc);
  ReadUpperFoundationDefs(ctx);
  if (g_DataSource.IsNotLoadCombByJC()) InitUpperLoadCases(ctx, 1);
  for (const int v : list) {
    const QelLayer* layer = qelGetLayer();
    // Guards the list entries: -1 from an unset number and storeys above the model are passed
    // over.
    if (layer == nullptr || layer->present == 0 || v < 0 || v >= layer->count) continue;
    const int floor = layer->storeys[v].floor;
    if (qelGetBzcId(floor) == -1) continue;
    // Makes this floor the current one, so it has to come before the qelGet calls that fetch its
    // nodes, grids and members.
    qelRedlyr(floor);
    UpperStoreyRead s;
    s.storey = v;
    // Metres become whole millimetres, any remaining fraction cut off: 3.6 gives 3600.
    s.elevation = static_cast<int>(layer->storeys[v].elevation * 1000.0);
    ReadUpperStoreyFoundations(ctx, s.elevation, floor);
    // The outline must be built before this storey adds its own grid. A storey without one is
    // skipped, though its foundations have already been read above.
    if (v != 0 && !FindOutline(ctx)) {
      ctx.FreeRegionWorkspace(1, 0, 1, 0, 0);
      continue;
    }
    int nodeCount = 0;
    const QelJd* nodes = qelGetJd(nodeCount);
    // The buffer has 100 entries to spare for the call and is then cut to the counts really given,
    // at most one per node; it ends up empty when none are given.
    s.floorsAbove.assign(static_cast<std::size_t>(nodeCount) + 100, 0);
    const int given = StructModelTransLoad::qelJDUpFlrNums(v + 1, s.floorsAbove.data(), nodeCount + 100);
    s.floorsAbove.resize(static_cast<std::size_t>(given > 0 ? std::min(given, nodeCount) : 0));
    float table[7] = {1, 1, 1, 1, 1, 1, 1};
    if (qelGetSPara(404, table, 7) >= 7) std::copy(std::begin(table), std::end(table), s.reduction);
    // Marks where this storey's additions begin. The elevation loop, the load import and the
    // lowest storey's members rely on these indexes.
    s.firstNode = static_cast<int>(ctx.nodes.size());
    s.firstWall = static_cast<int>(ctx.walls.size());
    if (v == 0) {
      // The lowest storey's nodes are appended without matching by distance, so node number k sits
      // at firstNode + k - 1. Columns and braces use that rule; merging close nodes here would
      // break it.
      for (int k = 0; k < nodeCount; ++k) {
        UpNode n;
        n.x = nodes[k].x;
        n.y = nodes[k].y;
        n.z = 0;
        n.upperIndex = k;
        n.id_old = nodes[k].id;
        n.storey = 0;
        n.JcAdd = 0;
        n.floorsAbove = k < static_cast<int>(s.floorsAbove.size()) ? s.floorsAbove[static_cast<std::size_t>(k)] : 1;
        if (!ctx.AddNode(n)) break;
      }
    }
    ReadStoreyGrids(ctx, v, nodes, nodeCount);
    ReadStoreyWalls(ctx, s);
    // Runs after the walls because door openings add nodes as well. Nodes that lower storeys
    // brought lie before firstNode and keep their elevation.
    for (std::size_t i = static_cast<std::size_t>(s.firstNode); i < ctx.nodes.size(); ++i)
      ctx.nodes[i].elevation = static_cast<float>(s.elevation);
    ReadStoreyColumns(ctx, s);
    ReadStoreyBraces(ctx, s);
    ImportStoreyLoads(ctx, v, s.firstNode, s.firstWall);
    ctx.CompactImportArrays();
    if (v != 0) ctx.FreeRegionWorkspace(1, 0, 1, 0, 0);
  }
  // Waits until the loop is over, since braces of every storey carry their mark until then.
  CompleteColumnsAndBraces(ctx);
  if (ctx.reader != nullptr) ctx.reader->ReadBaseNodes(ctx.nodes);
  MergeExistingFoundation(ctx);
}
