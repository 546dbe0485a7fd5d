/*
 * Brings the superstructure's loads onto the foundation model's nodes and grid segments. They come
 * either from the analysis results file, whose damaged contents are rolled back, or storey by
 * storey from the superstructure model. Storey placement assigns its load slots, uses the wall's
 * segment and superstructure index, then resets both. LinkWallsToGrid matches walls to grid lines
 * and arcs again and drops those without a match. DistributeWallLoads adds the wall loads through
 * the links set there, so it has to follow both the linking and the assigning steps.
 */
#include "import/UpperLoads.h"

#include "common/CommonGeom.h"
#include "dlgbase/V_Dlg_Base.h"
#include "entities/PluginLoadModel.h"
#include "hostapi/VezaHost.h"
#include "precalc/ClassUpperImport.h"
#include "import/UpperMemberLoads.h"
#include "import/UpperResultsFile.h"
#include "loads/JCLoadModel.h"
#include "model/JCData_DataSource.h"
#include "precalc/PreCalLoadComb.h"
#include "session/ModellerGlobals.h"
#include "superstructure/QELCad.h"
#include "superstructure/qelTransLoad.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Outcome of the latest import. Both import paths set it to Missing on entry, so an early return
// cannot leave the result of a previous run.
UpperLoadsResult g_lastResult = UpperLoadsResult::Missing;

// What the member-load section and the combination blocks change, to be put back when the file
// turns out to be damaged.
struct LoadSnapshot {
  // Copies the data in full, so it has to be built before the case register is cleared or a member
  // load is read. Anything changed earlier than this is not undone by Restore.
  explicit LoadSnapshot(const ClassUpperImport& ctx)
      : nodes(ctx.nodes), wallLoads(ctx.wallLoads), arcWallLoads(ctx.arcWallLoads),
        cases(std::make_unique<UserCaseRegister>(g_UserCases)) {
    std::copy(std::begin(g_LoadCaseUsed), std::end(g_LoadCaseUsed), flags);
  }
  // Replaces whole vectors, so references or pointers into the nodes and wall loads must not be
  // held across this call.
  void Restore(ClassUpperImport& ctx) {
    ctx.nodes = nodes;
    ctx.wallLoads = wallLoads;
    ctx.arcWallLoads = arcWallLoads;
    g_UserCases = *cases;
    std::copy(std::begin(flags), std::end(flags), g_LoadCaseUsed);
  }
  std::vector<UpNode> nodes;
  std::vector<UpWallLoad> wallLoads;
  std::vector<UpArcWallLoad> arcWallLoads;
  std::unique_ptr<UserCaseRegister> cases;
  int flags[kUpLoadSlots];
};

// The path is taken from the file itself, so the callers report first and close afterwards.
void ReportDamaged(const CFile& file) {
  CString text;
  if (QGetLanguageCode() == 1)
    text.Format(L"The superstructure results file %s is incomplete or damaged; no loads were read from it.",
                file.GetFilePath().GetString());
  else
    text.Format(L"上部结构计算结果文件 %s 不完整或已损坏，未读入其中的荷载。", file.GetFilePath().GetString());
  w3nInterfaceMgr::SetCmdLinePrompt(text);
}

// Maps a case kind of the results file to a kind of the user case register. The numbering has
// gaps: 4 stays 4 but 5 becomes 6, and -1 means the case is not registered.
int UserKindOf(int upperKind) {
  switch (upperKind) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 4;
    case 5: return 6;
    case 6: return 7;
    default: return -1;
  }
}

// Head after the leading word and version, the cases (foundation path).
bool ReadCases(UpperResultsReader& in, int version) {
  // Files up to this version carry no case list, which is not an error: the register simply stays
  // empty.
  if (version <= 20131018) return true;
  const bool named = version > 20131211;
  int n = 0;
  // The second argument matches the fixed part of one record: four ints make 16 bytes, and the
  // name length of newer versions makes it 20.
  if (!in.Count(n, named ? 20 : 16)) return false;
  UserCaseRegister& r = g_UserCases;
  for (int i = 0; i < n; ++i) {
    int kind = 0, number = 0, code = 0, xfc = 0;
    if (!in.Int(kind) || !in.Int(number) || !in.Int(code) || !in.Int(xfc)) return false;
    std::wstring name;
    if (named) {
      int len = 0;
      if (!in.Int(len) || !in.Name(len, name)) return false;
    }
    // Soil and water are marked before the filter below, so such a case counts as present even
    // when its code keeps it from being registered.
    if (kind == 9) r.Mark_Soil_Have = 1;
    if (kind == 10) r.Mark_Water_Have = 1;
    // The record has already been read to its end here, name included; skipping earlier would
    // leave the reader in the middle of it.
    if (code != 0 || (kind == 2 && xfc == 1)) continue;
    const int user = UserKindOf(kind);
    if (user >= 0) r.Register(user, name);
  }
  return true;
}

// Node coordinates are in millimetres, the result in metres. An invalid node index gives 0, which
// the wall placement treats as a segment that cannot carry a load.
double NodeDistanceM(const ClassUpperImport& ctx, int a, int b) {
  const int n = static_cast<int>(ctx.nodes.size());
  if (a < 0 || b < 0 || a >= n || b >= n) return 0;
  const UpNode& p = ctx.nodes[static_cast<std::size_t>(a)];
  const UpNode& q = ctx.nodes[static_cast<std::size_t>(b)];
  return std::hypot(q.x - p.x, q.y - p.y) / 1000.0;
}

}  // namespace

UpperLoadsResult LastUpperLoadsResult() { return g_lastResult; }

bool ImportUpperLoads(ClassUpperImport& ctx) {
  // The other path keeps its own result state and also fills the combinations; the rest of this
  // function serves only the case where they are made here.
  if (g_DataSource.IsNotLoadCombByJC()) return ImportUpperLoadsV2(ctx) == 1;
  g_lastResult = UpperLoadsResult::Missing;
  bool refused = false;
  const std::unique_ptr<CFile> opened = OpenUpperResultsFile(ctx.mode, &refused);
  if (!opened) {
    // A refused file is told apart from an absent one, so the caller can see that there was
    // something to read.
    if (refused) g_lastResult = UpperLoadsResult::Damaged;
    return false;
  }
  CFile& file = *opened;
  UpperResultsReader in(file);
  int lead = 1;
  // The leading word must be 0. This is tested before the snapshot because nothing has been
  // changed yet and there is nothing to restore.
  if (!in.Int(lead) || lead != 0) {
    file.Close();
    g_lastResult = UpperLoadsResult::Rejected;
    return false;
  }
  LoadSnapshot before(ctx);
  int version = 20110101;
  UserCaseRegister& r = g_UserCases;
  r.ClearCases();
  bool ok = in.Int(version) && ReadCases(in, version);
  if (ok) {
    // A use flag left from an earlier import is dropped when soil or water is not marked as
    // present.
    if (r.Mark_Soil_Have == 0) r.Mark_Soil_Use = 0;
    if (r.Mark_Water_Have == 0) r.Mark_Water_Use = 0;
    // Merge settings past the number of registered cases belong to no case. With two dead cases,
    // entries 0 and 1 are kept and those from 2 on are cleared; live cases follow the same rule.
    for (int i = r.counts[0]; i < UserCaseRegister::kCasesPerKind; ++i) r.deadMerge[i] = 0;
    for (int i = r.counts[1]; i < UserCaseRegister::kCasesPerKind; ++i) r.liveMerge[i] = 0;
    ok = ReadMemberLoadSection(ctx, in, version, UpperLoadPath::Foundation, nullptr);
    // The combinations are made here; their blocks are only checked to be whole.
    if (ok && version > 20190312)
      ok = SkipCombinationBlock(in) && SkipCombinationBlock(in) && SkipCombinationBlock(in);
  }
  if (!ok) {
    before.Restore(ctx);
    ReportDamaged(file);
    file.Close();
    g_lastResult = UpperLoadsResult::Damaged;
    return false;
  }
  file.Close();
  g_lastResult = UpperLoadsResult::Read;
  return true;
}

// Returns 1 on success and 0 otherwise, with the reason in g_lastResult. The model takes the head
// of the file and the cases, and the version used below comes from it rather than from the reader.
int ImportUpperLoadsV2(ClassUpperImport& ctx) {
  g_lastResult = UpperLoadsResult::Missing;
  bool refused = false;
  const std::unique_ptr<CFile> opened = OpenUpperResultsFile(ctx.mode, &refused);
  if (!opened) {
    if (refused) g_lastResult = UpperLoadsResult::Damaged;
    return 0;
  }
  CFile& file = *opened;
  JCLoadModel* model = GetPluginLoadModel();
  if (model->InitLoadCase_FroDsnjcd(&file, 1) == 0) {
    ReportDamaged(file);
    file.Close();
    g_lastResult = UpperLoadsResult::Rejected;
    return 0;
  }
  // This path depends on the combination blocks, which files up to this version do not have. It
  // leaves before the nodes and wall loads are touched.
  if (model->m_nDataVersion <= 20190312) {
    file.Close();
    w3nInterfaceMgr::SetCmdLinePrompt(Say(L"上部计算结果文件版本旧，不含荷载组合数据，请重新完成上部计算!!!",
                                          L"The superstructure results file is of an old version without load "
                                          L"combinations: run the superstructure analysis again!"));
    g_lastResult = UpperLoadsResult::OldVersion;
    return 0;
  }
  LoadSnapshot before(ctx);
  UpperResultsReader in(file);
  bool ok = ReadMemberLoadSection(ctx, in, model->m_nDataVersion, UpperLoadPath::Superstructure, model);
  g_PreCalLoadComb.Reset();
  int rows = 0;
  // The blocks follow one another in the file, so their order is fixed and the first failure stops
  // the chain. The same rows variable passes through the three calls and ends as the total count.
  ok = ok && ReadCombinationBlock(ctx, in, *model, rows, 900, 2) && ReadCombinationBlock(ctx, in, *model, rows, 996, 1) &&
       ReadCombinationBlock(ctx, in, *model, rows, 1000, 0);
  if (!ok) {
    before.Restore(ctx);
    // The blocks read before the failure may already have filled rows, so the combinations are
    // emptied again along with restoring the loads.
    g_PreCalLoadComb.Reset();
    ReportDamaged(file);
    file.Close();
    g_lastResult = UpperLoadsResult::Damaged;
    return 0;
  }
  g_PreCalLoadComb.count = rows;
  // Only a prompt: the import still ends as Read and returns 1.
  if (rows > 996) {
    CString text;
    text.Format(QGetLanguageCode() == 1
                    ? L"The foundation program reads at most %d load combinations: check whether there are more!!!"
                    : L"基础程序最多可读入%d个荷载组合，请检查是否存在荷载数目超限情况!!!",
                997);
    w3nInterfaceMgr::SetCmdLinePrompt(text);
  }
  file.Close();
  g_lastResult = UpperLoadsResult::Read;
  return 1;
}

// Slot of the storey dead load; the live load goes into the slot after it. A position from the
// load model is therefore accepted only if the next slot exists too, else the pair is 8 and 9.
int StoreyDeadSlot() {
  if (g_DataSource.IsNotLoadCombByJC()) {
    const int pos = GetPluginLoadModel()->GetPMDeadPos();
    if (pos >= 0 && pos + 1 < kUpLoadSlots) return pos;
  }
  return 8;
}

// Puts the storey's point loads on the nodes from firstNode on, with the moments from the column's
// eccentricity. The slots are assigned, not added to, so this must run before
// PlaceStoreyWallLoads, which adds shares of fully open walls to the same node slots.
void PlaceStoreyPointLoads(ClassUpperImport& ctx, int storey, int firstNode, const double* dead, const double* live,
                           int count) {
  const int d = StoreyDeadSlot();
  for (std::size_t i = static_cast<std::size_t>(std::max(firstNode, 0)); i < ctx.nodes.size(); ++i) {
    UpNode& n = ctx.nodes[i];
    // upperIndex is the node's position in the dead and live arrays; nodes without a valid one
    // keep their loads.
    const int u = n.upperIndex;
    if (u < 0 || u >= count) continue;
    if (g_LoadCaseUsed[0] == 0 && std::fabs(dead[u]) > 0.001) g_LoadCaseUsed[0] = 1;
    double ax = 0, ay = 0;
    // The first column of this storey standing on the node gives the offset; without one the
    // moments are zero. Column storeys count from 1, hence storey + 1.
    for (const UpColumn& c : ctx.columns) {
      if (c.storey != storey + 1 || c.nj != static_cast<int>(i)) continue;
      const double a = c.ang * kPi / 180.0;
      // Rotates the eccentricity from the column's axes to the global ones, in metres. With ex =
      // 200, ey = 0 and ang = 90, ax is 0.2 and ay is 0, so a dead load of 100 gives -20 in
      // component 1 and 0 in component 2.
      ax = (c.ex * std::sin(a) + c.ey * std::cos(a)) / 1000.0;
      ay = (c.ex * std::cos(a) - c.ey * std::sin(a)) / 1000.0;
      break;
    }
    n.loads.v[0][d] = static_cast<float>(dead[u]);
    n.loads.v[1][d] = static_cast<float>(-dead[u] * ax);
    n.loads.v[2][d] = static_cast<float>(dead[u] * ay);
    n.loads.v[0][d + 1] = static_cast<float>(live[u]);
    n.loads.v[1][d + 1] = static_cast<float>(-live[u] * ax);
    n.loads.v[2][d + 1] = static_cast<float>(live[u] * ay);
  }
}

// Turns each wall's total load into a load per metre of its grid segment. Parts 0 and 1 add up to
// the dead load, 2 and 3 to the live load. The walls must still carry segment and upperIndex from
// their creation.
void PlaceStoreyWallLoads(ClassUpperImport& ctx, int storey, int firstWall, const double* const part[4], int count) {
  const int d = StoreyDeadSlot();
  const std::size_t first = static_cast<std::size_t>(std::max(firstWall, 0));
  auto lineLength = [&ctx](int segment) {
    if (segment < 0 || segment >= static_cast<int>(ctx.gridLines.size())) return 0.0;
    const UpGridLine& g = ctx.gridLines[static_cast<std::size_t>(segment)];
    return NodeDistanceM(ctx, g.nbg, g.ned);
  };
  for (std::size_t i = first; i < ctx.walls.size(); ++i) {
    const UpWall& w = ctx.walls[i];
    const int u = w.upperIndex;
    if (w.segment < 0 || u < 0 || u >= count) continue;
    const double D = part[0][u] + part[1][u], L = part[2][u] + part[3][u];
    if (g_LoadCaseUsed[0] == 0 && std::fabs(D) > 0.001) g_LoadCaseUsed[0] = 1;
    if (w.segmentKind == 2) {
      if (w.segment >= static_cast<int>(ctx.gridArcs.size())) continue;
      UpGridArc& a = ctx.gridArcs[static_cast<std::size_t>(w.segment)];
      double sweep = a.endAngle - a.startAngle;
      // An arc may pass the zero angle: from 1.5 pi to 0.5 pi the difference is -pi, and a full
      // turn added gives the true sweep of pi.
      if (a.startAngle > a.endAngle) sweep += 2 * kPi;
      const double length = sweep * a.radius / 1000.0;
      if (length <= 0) continue;
      a.loads.v[0][d] = static_cast<float>(D / length);
      a.loads.v[0][d + 1] = static_cast<float>(L / length);
      continue;
    }
    if (w.segment >= static_cast<int>(ctx.gridLines.size())) continue;
    UpGridLine& g = ctx.gridLines[static_cast<std::size_t>(w.segment)];
    double length = 0;
    if (w.splitParent < 0) {
      if (w.openingMark == 2) {
        // A wall that is all opening stands on its two end nodes.
        for (int node : {w.nbg, w.ned}) {
          if (node < 0 || node >= static_cast<int>(ctx.nodes.size())) continue;
          UpNode& n = ctx.nodes[static_cast<std::size_t>(node)];
          // Added, because several such walls can meet at one node and the node may already hold
          // its point load.
          n.loads.v[0][d] += static_cast<float>(D / 2);
          n.loads.v[0][d + 1] += static_cast<float>(L / 2);
        }
        continue;
      }
      length = lineLength(w.segment);
    } else {
      // The pieces of a split wall share the wall's load over its length without the opening.
      const UpWall* other = nullptr;
      // The other piece is looked for only directly after or before this one, and must share its
      // upperIndex, so the order of the pieces in the wall list matters. A load of 80 on pieces of
      // 1.5 m and 2.5 m gives 20 per metre on both.
      if (i + 1 < ctx.walls.size() && ctx.walls[i + 1].upperIndex == u && ctx.walls[i + 1].splitParent >= 0)
        other = &ctx.walls[i + 1];
      else if (i > first && ctx.walls[i - 1].upperIndex == u && ctx.walls[i - 1].splitParent >= 0)
        other = &ctx.walls[i - 1];
      length = lineLength(w.segment) + (other != nullptr && other->segmentKind == 1 ? lineLength(other->segment) : 0.0);
    }
    if (length <= 0) continue;
    g.loads.v[0][d] = static_cast<float>(D / length);
    g.loads.v[0][d + 1] = static_cast<float>(L / length);
  }
  // A separate loop, because the search for the other piece reads the neighbours' indices.
  // Clearing segment also makes later storeys skip these walls; from here on upperIndex holds the
  // storey number, counted from 1, and no longer an array position.
  for (std::size_t i = first; i < ctx.walls.size(); ++i) {
    ctx.walls[i].segment = -1;
    ctx.walls[i].upperIndex = storey + 1;
  }
}

// Fetches one storey's loads from the superstructure model and places them, points before walls.
// firstNode and firstWall are where this storey's entries begin in ctx.
void ImportStoreyLoads(ClassUpperImport& ctx, int storey, int firstNode, int firstWall) {
  int nodes = 0;
  qelGetJd(nodes);
  int* wallCount = nullptr;
  qelGetNWall(&wallCount);
  const int walls = wallCount != nullptr ? *wallCount : 0;
  const int v = storey + 1;
  {
    // The buffers are filled with zeros and have 100 spare entries. Their full size is passed on
    // as the count, so an index in the spare part is accepted and reads whatever the call left
    // there.
    std::vector<double> dead(static_cast<std::size_t>(std::max(nodes, 0)) + 100, 0.0), live(dead.size(), 0.0);
    StructModelTransLoad::qelGetLoadPoint(v, dead.data(), live.data());
    PlaceStoreyPointLoads(ctx, storey, firstNode, dead.data(), live.data(), static_cast<int>(dead.size()));
  }
  std::vector<double> parts[4];
  for (auto& p : parts) p.assign(static_cast<std::size_t>(std::max(walls, 0)) + 100, 0.0);
  StructModelTransLoad::qelGetLoadWall(v, parts[0].data(), parts[1].data(), parts[2].data(), parts[3].data());
  const double* const part[4] = {parts[0].data(), parts[1].data(), parts[2].data(), parts[3].data()};
  PlaceStoreyWallLoads(ctx, storey, firstWall, part, static_cast<int>(parts[0].size()));
}

// Matches walls to segments by their end nodes in either direction; lines are tried before arcs,
// and the first match wins. Wall indices taken before this call are no longer valid, since
// unmatched walls are erased.
void LinkWallsToGrid(ClassUpperImport& ctx) {
  for (UpWall& w : ctx.walls) w.segment = -1;
  for (UpWall& w : ctx.walls) {
    for (std::size_t k = 0; k < ctx.gridLines.size() && w.segment < 0; ++k) {
      const UpGridLine& g = ctx.gridLines[k];
      if (g.nbg == w.nbg && g.ned == w.ned) {
        w.segment = static_cast<int>(k);
      } else if (g.nbg == w.ned && g.ned == w.nbg) {
        w.segment = static_cast<int>(k);
        std::swap(w.nbg, w.ned);  // the wall takes the line's direction
      }
      if (w.segment >= 0) w.segmentKind = 1;
    }
    for (std::size_t k = 0; k < ctx.gridArcs.size() && w.segment < 0; ++k) {
      const UpGridArc& a = ctx.gridArcs[k];
      if (a.nbg == w.nbg && a.ned == w.ned) {
        w.segment = static_cast<int>(k);
      } else if (a.nbg == w.ned && a.ned == w.nbg) {
        w.segment = static_cast<int>(k);
        std::swap(w.nbg, w.ned);
      }
      if (w.segment >= 0) w.segmentKind = 2;
    }
  }
  std::erase_if(ctx.walls, [](const UpWall& w) { return w.segment < 0; });
  // Links are set after the removal so that they name the walls kept; a segment whose wall was
  // removed (all opening) carries none.
  for (UpGridLine& g : ctx.gridLines) g.wallLink = -1;
  for (UpGridArc& a : ctx.gridArcs) a.wallLink = -1;
  for (std::size_t i = 0; i < ctx.walls.size(); ++i) {
    const UpWall& w = ctx.walls[i];
    // When two walls lie on the same segment, the later one in the list keeps the link. The erase
    // above guarantees that segment is a valid index here.
    if (w.segmentKind == 2) ctx.gridArcs[static_cast<std::size_t>(w.segment)].wallLink = static_cast<int>(i);
    else ctx.gridLines[static_cast<std::size_t>(w.segment)].wallLink = static_cast<int>(i);
  }
}

namespace {

struct Pt {
  double x = 0, y = 0;
};

// An invalid index yields the origin, not an error.
Pt NodePoint(const ClassUpperImport& ctx, int i) {
  if (i < 0 || i >= static_cast<int>(ctx.nodes.size())) return {};
  const UpNode& n = ctx.nodes[static_cast<std::size_t>(i)];
  return {n.x, n.y};
}

double Dist(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool HoldsGroup(const int* numbers, int count, int group) {
  for (int i = 0; i < count && i < kUpWallNumbers; ++i)
    if (numbers[i] == group) return true;
  return false;
}

// The corners may come in either order. The margin, in millimetres, keeps points on axis-parallel
// lines from failing through rounding, where the box has no width.
bool InBox(Pt p, Pt a, Pt b, double widen) {
  return p.x >= std::min(a.x, b.x) - widen && p.x <= std::max(a.x, b.x) + widen && p.y >= std::min(a.y, b.y) - widen &&
         p.y <= std::max(a.y, b.y) + widen;
}

// The part of the line p1-p2 that the load a-b covers once projected on the line's carrier, its end
// nearer p1 first; false when none.
bool WallOverlapOnLine(const UpWallLoad& load, Pt p1, Pt p2, int group, Pt& c1, Pt& c2) {
  if (!HoldsGroup(load.wallNumbers, load.wallNumberCount, group)) return false;
  const double len = Dist(p1, p2);
  if (len < 0.001) return false;
  const double ux = (p2.x - p1.x) / len, uy = (p2.y - p1.y) / len;
  // Signed distance in millimetres from p1 along the line; at() is the inverse and returns a point
  // on the line's carrier.
  auto along = [&](Pt p) { return (p.x - p1.x) * ux + (p.y - p1.y) * uy; };
  auto at = [&](double s) { return Pt{p1.x + s * ux, p1.y + s * uy}; };
  const double sa = along({load.x1, load.y1}), sb = along({load.x2, load.y2});
  const double loadLo = std::min(sa, sb), loadHi = std::max(sa, sb);
  std::vector<double> s = {0.0, len, sa, sb};
  std::sort(s.begin(), s.end());
  std::vector<double> distinct;
  for (double v : s)
    if (distinct.empty() || v - distinct.back() >= 0.001) distinct.push_back(v);
  const std::size_t inner = distinct.size() >= 2 ? distinct.size() - 2 : 0;
  double lo = 0, hi = 0;
  // Load and line have the same ends, so the whole line is covered.
  if (inner == 0) {
    lo = 0;
    hi = len;
  } else if (inner == 1) {
    // One end is shared, so the shorter range lies inside the longer one or only touches it. On a
    // line of 0 to 6000, a load of 0 to 4000 has its middle at 2000 and covers 0 to 4000; a load
    // of 6000 to 9000 has it at 7500 and is rejected.
    const bool lineShorter = len <= loadHi - loadLo;
    const double shortLo = lineShorter ? 0 : loadLo, shortHi = lineShorter ? len : loadHi;
    const double longLo = lineShorter ? loadLo : 0, longHi = lineShorter ? loadHi : len;
    const Pt middle = at((shortLo + shortHi) / 2);
    if (!InBox(middle, at(longLo), at(longHi), 1.0)) return false;
    lo = shortLo;
    hi = shortHi;
  } else {
    // With four distinct positions the candidate lies between the middle two. For a line of 0 to
    // 6000, a load of 4000 to 9000 gives 4000 to 6000; a load of 7000 to 9000 gives the gap 6000
    // to 7000, whose middle is off the line. Overlaps of 10 mm or less are ignored.
    lo = distinct[1];
    hi = distinct[2];
    if (!InBox(at((lo + hi) / 2), p1, p2, 1.0) || hi - lo <= 10.0) return false;
  }
  c1 = at(lo);
  c2 = at(hi);
  return true;
}

// -2 a and b one point; 0 p and q project on one point of a→b; -1 p→q runs against a→b; else 1.
int SideOfLine(Pt p, Pt q, Pt a, Pt b) {
  const double len = Dist(a, b);
  if (len < 0.001) return -2;
  const double d = ((q.x - p.x) * (b.x - a.x) + (q.y - p.y) * (b.y - a.y)) / len;
  if (std::fabs(d) < 1e-6) return 0;
  return d < 0 ? -1 : 1;
}

// The run is the stretch between the outermost nodes of the lines a load covers. Projections and
// loadMiddle are in millimetres from the load's start, and t may be negative; l alone is in
// metres.
struct RunGeometry {
  Pt a;              // load start, origin of the projections
  double ex, ey;     // unit direction of the load
  double t = 0, c = 0;  // projections of the run's ends
  double l = 0;      // run length, m
  double loadMiddle = 0;
  double along(Pt p) const { return (p.x - a.x) * ex + (p.y - a.y) * ey; }
};

// Per-metre loads N, Mx, My, Qx, Qy that one wall load puts on one covered line for one slot.
void LineWallLoadOnSegment(const RunGeometry& run, const UpWallLoad& w, int j, Pt lineStart, Pt lineEnd, Pt c1,
                           Pt c2, double out[5]) {
  for (int k = 0; k < 5; ++k) out[k] = 0;
  if (Dist(c1, c2) < 0.001) return;
  // The order of components differs: wall loads hold Mx, My, N, Qx, Qy, while the result and the
  // grid loads hold N first.
  const double Mw = w.loads.v[0][j], Myw = w.loads.v[1][j], Nw = w.loads.v[2][j], Qxw = w.loads.v[3][j],
               Qyw = w.loads.v[4][j];
  const double l = run.l;
  const double m = run.along(c1), o = run.along(c2), E = run.along(lineStart), F = run.along(lineEnd);
  double A = std::min((m - run.t) / 1000.0, l), v = std::min((o - run.t) / 1000.0, l), B = (o - m) / 1000.0;
  // When the load covers just part of the line, the whole line is used instead, because the result
  // is a load per metre over its full length.
  if (std::fabs(m - E) >= 1e-6 || std::fabs(o - F) >= 1e-6) {
    A = (E - run.t) / 1000.0;
    v = (F - run.t) / 1000.0;
    B = (F - E) / 1000.0;
  }
  // A line running against the load takes moments and shears with the opposite sign, as they refer
  // to the line's own direction.
  const double s = o < m ? -1.0 : 1.0;
  // Moment about the middle of the run: the wall's own moment plus N times the distance between
  // the two middles. A load of 60 over 0 to 4000 on a run of 0 to 6000 gives 1 m times 60 = 60.
  const double H = ((run.c + run.t) / 2 - run.loadMiddle) * Nw / 1000.0 + s * Mw;
  const double I = -12.0 * H / (l * l * l);
  auto q = [&](double x) { return I * l / 2 * (2 * x / l - 1); };
  // Mean of the linear load over the line plus the even share. For that load of 60 on two lines of
  // 3 m, q is 10 at the start, 0 in the middle and -10 at the end, so the lines get 15 and 5 per
  // metre, together 45 + 15 = 60.
  out[0] = (q(v) + q(A)) / 2 + Nw / l;
  // The moment is shared by the cube of the length ratio; the sign of B cancels out. A line half
  // as long as the run takes one eighth of H.
  out[1] = std::fabs(B) > 1e-12 ? H / B * std::pow(B / l, 3) : 0.0;
  out[2] = s * Myw / l;
  out[3] = s * Qxw / l;
  out[4] = s * Qyw / l;
}

// False when no wall of the load's groups lies along it.
bool DistributeStraightWallLoad(ClassUpperImport& ctx, const UpWallLoad& w) {
  const Pt a{w.x1, w.y1}, b{w.x2, w.y2};
  // A load shorter than this is dropped but reported as handled, so it does not appear among the
  // unplaced loads.
  if (std::fabs(b.x - a.x) + std::fabs(b.y - a.y) < 10.0) return true;
  const double len = Dist(a, b);
  if (len < 0.001) return true;
  RunGeometry run;
  run.a = a;
  run.ex = (b.x - a.x) / len;
  run.ey = (b.y - a.y) / len;
  run.loadMiddle = len / 2;

  struct Covered {
    std::size_t line;
    Pt c1, c2;
  };
  std::vector<Covered> covered;
  int startNode = -1, endNode = -1;
  double lowest = 0, highest = 0;
  for (std::size_t k = 0; k < ctx.gridLines.size(); ++k) {
    const UpGridLine& g = ctx.gridLines[k];
    if (g.wallLink < 0 || g.wallLink >= static_cast<int>(ctx.walls.size())) continue;
    const int group = ctx.walls[static_cast<std::size_t>(g.wallLink)].loadGroup;
    Covered part{k, {}, {}};
    if (!WallOverlapOnLine(w, NodePoint(ctx, g.nbg), NodePoint(ctx, g.ned), group, part.c1, part.c2)) continue;
    covered.push_back(part);
    // The outermost nodes along the load's direction become the ends of the run, which can
    // therefore reach beyond the load itself.
    for (int node : {g.nbg, g.ned}) {
      const double p = run.along(NodePoint(ctx, node));
      if (startNode < 0 || p < lowest) {
        lowest = p;
        startNode = node;
      }
      if (endNode < 0 || p > highest) {
        highest = p;
        endNode = node;
      }
    }
  }
  if (covered.empty()) return false;
  Pt runStart = a, runEnd = b;
  if (startNode >= 0 && endNode >= 0 && startNode != endNode) {
    runStart = NodePoint(ctx, startNode);
    runEnd = NodePoint(ctx, endNode);
  }
  run.t = run.along(runStart);
  run.c = run.along(runEnd);
  run.l = Dist(runStart, runEnd) / 1000.0;
  if (run.l <= 0) return true;

  struct Row {
    std::size_t line;
    double len;
    double v[kUpLoadSlots][5];
  };
  // Results are held back until every covered line is known, since the totals below are needed
  // before anything is written to the grid.
  std::vector<Row> rows(covered.size());
  for (std::size_t r = 0; r < covered.size(); ++r) {
    const UpGridLine& g = ctx.gridLines[covered[r].line];
    const Pt p = NodePoint(ctx, g.nbg), q = NodePoint(ctx, g.ned);
    const double ec = ctx.walls[static_cast<std::size_t>(g.wallLink)].ec;
    Row& row = rows[r];
    row.line = covered[r].line;
    // Length is negative for a line running against the run. Its shears are negative too, so the
    // products in the sums below add up instead of cancelling.
    row.len = Dist(p, q) / 1000.0 * (SideOfLine(p, q, runStart, runEnd) == -1 ? -1.0 : 1.0);
    for (int j = 0; j < kUpLoadSlots; ++j) {
      LineWallLoadOnSegment(run, w, j, p, q, covered[r].c1, covered[r].c2, row.v[j]);
      // The wall's eccentricity ec, in millimetres, adds a moment from N: 100 mm with N = 20 per
      // metre takes 2 off My.
      row.v[j][2] -= ec * row.v[j][0] / 1000.0;
    }
  }
  for (int j = 0; j < kUpLoadSlots; ++j) {
    double sumN = 0, sumQx = 0, sumQy = 0;
    for (const Row& row : rows) {
      sumN += std::fabs(row.len) * row.v[j][0];
      sumQx += row.len * row.v[j][3];
      sumQy += row.len * row.v[j][4];
    }
    // Brings the sums back to the load's own totals when the lines leave gaps in the run. An even
    // 10 per metre on 3 m and 2 m gives 50; for a load of 60 the factor is 1.2. It is never
    // negative, and sums up to 1 are left alone to avoid dividing by almost nothing.
    const double fN = std::fabs(sumN) > 1 ? std::fabs(w.loads.v[2][j] / sumN) : 1.0;
    const double fQx = std::fabs(sumQx) > 1 ? std::fabs(w.loads.v[3][j] / sumQx) : 1.0;
    const double fQy = std::fabs(sumQy) > 1 ? std::fabs(w.loads.v[4][j] / sumQy) : 1.0;
    for (const Row& row : rows) {
      UpLoads& L = ctx.gridLines[row.line].loads;
      // Added, so several wall loads can share one line and storey loads already there are kept.
      L.v[0][j] += static_cast<float>(fN * row.v[j][0]);
      L.v[1][j] += static_cast<float>(row.v[j][1]);
      L.v[2][j] += static_cast<float>(row.v[j][2]);
      L.v[3][j] += static_cast<float>(fQx * row.v[j][3]);
      L.v[4][j] += static_cast<float>(fQy * row.v[j][4]);
    }
  }
  return true;
}

bool AnyLoad(const UpLoads& loads) {
  for (const auto& component : loads.v)
    for (float v : component)
      if (v != 0) return true;
  return false;
}

std::wstring WallLoadText(const int* groups, int count, const wchar_t* where) {
  std::wstring list;
  for (int i = 0; i < count; ++i) list += (i > 0 ? L"," : L"") + std::to_wstring(groups[i]);
  return QGetLanguageCode() == 1 ? L"wall of load group " + list + L" " + where + L": no wall of that group along it"
                                 : L"荷载组" + list + L"的墙" + where + L"：沿线无该组的墙";
}

std::wstring Mm(double v) {
  wchar_t text[32];
  std::swprintf(text, 32, L"%.0f", v);
  return text;
}

// Counterclockwise sweep in radians. Equal angles mean a full circle when wrapWhenEqual is set,
// else an empty arc.
double Sweep(double start, double end, bool wrapWhenEqual) {
  double s = end - start;
  if (wrapWhenEqual ? end <= start : end < start) s += 2 * kPi;
  return s;
}

// Per-metre loads of one arc wall load on one grid arc for one slot.
void ArcWallLoadOnSegment(const UpArcWallLoad& w, int j, const UpGridArc& arc, double out[5]) {
  for (int k = 0; k < 5; ++k) out[k] = 0;
  const double Mw = w.loads.v[0][j], Myw = w.loads.v[1][j], Nw = w.loads.v[2][j], Qxw = w.loads.v[3][j],
               Qyw = w.loads.v[4][j];
  const double lambda = Sweep(w.startAngle, w.endAngle, false) * w.radius / 1000.0;
  if (lambda <= 0) return;
  // When the arc and the load have the same angles, the load is simply spread evenly over its
  // length.
  if (std::fabs(arc.startAngle - w.startAngle) < 1e-6 && std::fabs(arc.endAngle - w.endAngle) < 1e-6) {
    out[0] = Nw / lambda;
    out[1] = Mw / lambda;
    out[2] = Myw / lambda;
    out[3] = Qxw / lambda;
    out[4] = Qyw / lambda;
    return;
  }
  // Writes N and Mw as a load varying linearly from q1 at the start to q2 at the end. With a
  // length of 6 m and Mw = 36 the slope is 2, so the ends differ from the mean by +6 and -6.
  const double slope = 12.0 * Mw / (lambda * lambda * lambda);
  double q1 = Nw / lambda + lambda / 2 * slope, q2 = Nw / lambda - lambda / 2 * slope;
  const double as = arc.startAngle;
  const double ae = as + Sweep(arc.startAngle, arc.endAngle, false);
  auto unwrap = [as](double x) {
    x = AngleFrom(x, as, 2 * kPi);
    // An angle more than half a turn past the arc's start is taken as lying before it, so a load
    // that begins ahead of the arc gets a negative position.
    if (x - as > kPi) x -= 2 * kPi;
    return x;
  };
  const double middle = (as + ae) / 2;
  double p1 = (unwrap(w.startAngle) - middle) * arc.radius / 1000.0;
  double p2 = (unwrap(w.endAngle) - middle) * arc.radius / 1000.0;
  // The intensities are swapped with their positions, since each belongs to its own end.
  if (p2 < p1) {
    std::swap(p1, p2);
    std::swap(q1, q2);
  }
  const double h = (ae - as) * w.radius / 1000.0;
  if (h <= 0 || p1 >= h / 2 || p2 <= -h / 2) return;
  auto value = [&](double x) { return p2 - p1 < 0.001 ? q1 : q1 + (q2 - q1) * (x - p1) / (p2 - p1); };
  // Cuts the load to the arc, with positions counted from the arc's middle. For h = 6 and a load
  // from -5 to 1, the covered part is -3 to 1.
  const double e1 = std::max(p1, -h / 2), e2 = std::min(p2, h / 2);
  if (e2 - e1 < 0.001) return;
  const double g1 = value(e1), g2 = value(e2);
  // The covered resultant is spread over the whole arc: an even 10 per metre on 4 m of a 6 m arc
  // gives about 6.67.
  out[0] = (g1 + g2) / 2 * (e2 - e1) / h;
  out[1] = ((g1 + g2) / 2 * (e2 - e1) * (e1 + e2) / 2 + (g2 - g1) * (e2 - e1) * (e2 - e1) / 12) / lambda;
  out[2] = Myw / lambda;
  out[3] = Qxw / lambda;
  out[4] = Qyw / lambda;
}

}  // namespace

// Adds the straight and arc wall loads to the grid. Loads with no matching wall are listed in
// unplacedLoads, but only if they hold a value other than zero.
void DistributeWallLoads(ClassUpperImport& ctx) {
  for (const UpWallLoad& w : ctx.wallLoads)
    if (!DistributeStraightWallLoad(ctx, w) && AnyLoad(w.loads)) {
      const std::wstring where = (QGetLanguageCode() == 1 ? L"from (" : L"（") + Mm(w.x1) + L", " + Mm(w.y1) +
                                 (QGetLanguageCode() == 1 ? L") mm to (" : L" mm）至（") + Mm(w.x2) + L", " + Mm(w.y2) +
                                 (QGetLanguageCode() == 1 ? L") mm" : L" mm）");
      ctx.unplacedLoads.push_back(WallLoadText(w.wallNumbers, w.wallNumberCount, where.c_str()));
    }
  // The arcs form the outer loop, so whether a load found a wall is known only after the last arc;
  // hence the marks and the separate report at the end.
  std::vector<char> placed(ctx.arcWallLoads.size(), 0);
  for (UpGridArc& arc : ctx.gridArcs) {
    if (arc.wallLink < 0 || arc.wallLink >= static_cast<int>(ctx.walls.size())) continue;
    const int group = ctx.walls[static_cast<std::size_t>(arc.wallLink)].loadGroup;
    for (std::size_t a = 0; a < ctx.arcWallLoads.size(); ++a) {
      const UpArcWallLoad& w = ctx.arcWallLoads[a];
      if (!HoldsGroup(w.wallNumbers, w.wallNumberCount, group)) continue;
      placed[a] = 1;
      const double chord =
          2 * w.radius * std::sin(std::min(Sweep(w.startAngle, w.endAngle, true), 2 * kPi) / 2);
      // Scales by arc length over chord: a half circle has pi r over 2 r, about 1.571. A full
      // circle has practically no chord, and the factor then stays 1.
      const double k = std::fabs(chord) > 1e-9 ? Sweep(w.startAngle, w.endAngle, true) * w.radius / chord : 1.0;
      for (int j = 0; j < kUpLoadSlots; ++j) {
        double v[5];
        ArcWallLoadOnSegment(w, j, arc, v);
        for (int c = 0; c < 5; ++c) arc.loads.v[c][j] += static_cast<float>(k * v[c]);
      }
    }
  }
  for (std::size_t a = 0; a < ctx.arcWallLoads.size(); ++a)
    if (!placed[a] && AnyLoad(ctx.arcWallLoads[a].loads))
      ctx.unplacedLoads.push_back(WallLoadText(ctx.arcWallLoads[a].wallNumbers, ctx.arcWallLoads[a].wallNumberCount,
                                               QGetLanguageCode() == 1 ? L"(arc)" : L"（弧墙）"));
}
